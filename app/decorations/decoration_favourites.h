#pragma once
// The decorations the viewer starred in the picker: a set of ids kept under one settings key across
// launches. It stores ids only and knows nothing of the catalogue.

#include <QObject>
#include <QSet>
#include <QString>

namespace orvane {

class Settings;

class DecorationFavourites : public QObject
{
    Q_OBJECT
public:
    static inline const QString key = QStringLiteral("decorations.favourites.v1");

    // Reads the set; a missing value, or anything but a list of texts, reads as no favourites. Nothing is
    // written until the first toggle.
    explicit DecorationFavourites(Settings &settings, QObject *parent = nullptr);

    const QSet<QString> &ids() const { return m_ids; }
    bool contains(const QString &id) const { return m_ids.contains(id); }
    // Adds or removes the id, announces the change, then stores the whole set.
    Q_INVOKABLE void toggle(const QString &id);

signals:
    void changed();

private:
    Settings &m_settings;
    QSet<QString> m_ids;
};

} // namespace orvane
