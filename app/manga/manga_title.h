#pragma once
// One manga title of the manga section, as the service relays it from MangaDex: the list shows it, and
// its id keys the chapter feed and the reading position.

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QUrl>

#include <optional>

namespace orvane {

struct MangaTitle
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString status MEMBER status CONSTANT FINAL)
    Q_PROPERTY(QString statusLabel READ statusLabel CONSTANT FINAL)
    Q_PROPERTY(QString coverAddress READ coverAddress CONSTANT FINAL)
public:
    // The longest title and status kept, in grapheme clusters; parse elides longer ones.
    static constexpr int titleLimit = 300;
    static constexpr int statusLimit = 40;

    QString id;     // the MangaDex id, character for character as received
    QString title;  // "en", else another language's title, else "Manga"
    QString status; // as received; empty when the record has none
    std::optional<QUrl> cover;

    // One object of the relay's "data" array; nothing for a record whose id is no UUID or that has no
    // "attributes" object. `serviceBase` is the service's address, where the covers live.
    static std::optional<MangaTitle> parse(const QJsonObject &record, const QUrl &serviceBase);
    // "<base>/api/manga-cover/<id>/<file name>.256.jpg", with the id and the file name each encoded as one
    // path segment; nothing when the result is no secure address.
    static std::optional<QUrl> coverURL(const QUrl &serviceBase, const QString &id, const QString &fileName);

    // The status with every word's first letter upper case and the rest lower case.
    QString statusLabel() const;
    QString coverAddress() const { return cover ? cover->toString(QUrl::FullyEncoded) : QString(); }

    friend bool operator==(const MangaTitle &, const MangaTitle &) = default;
};

// "ongoing" and "COMPLETED" read "Ongoing" and "Completed"; words are split at spaces.
QString capitalisedWords(const QString &text);

// Whether `text` is a UUID in its usual written form: 8-4-4-4-12 hexadecimal digits.
bool isUuidText(const QString &text);

} // namespace orvane

Q_DECLARE_METATYPE(orvane::MangaTitle)
