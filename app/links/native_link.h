#pragma once
// A title that a link asked to open: the linked-detail sheet shows it. Every routed link gets a fresh
// identifier, so opening the same title again presents a new sheet with a fresh load.

#include <QMetaType>
#include <QString>
#include <QUuid>

#include <optional>

namespace orvane {

struct NativeLink
{
    Q_GADGET
    Q_PROPERTY(qint64 animeId MEMBER animeId CONSTANT FINAL)
    Q_PROPERTY(QString id READ idText CONSTANT FINAL)
    Q_PROPERTY(bool valid READ valid CONSTANT FINAL)

public:
    qint64 animeId = 0; // above 0 in every link that `make` returns; 0 in the empty value
    QUuid id;

    // A link to `animeId` with a new random identifier; nothing for an id of 0 or below.
    static std::optional<NativeLink> make(qint64 animeId);

    bool valid() const { return animeId > 0; }
    QString idText() const { return id.toString(QUuid::WithoutBraces); }

    friend bool operator==(const NativeLink &, const NativeLink &) = default;
};

} // namespace orvane

Q_DECLARE_METATYPE(orvane::NativeLink)
