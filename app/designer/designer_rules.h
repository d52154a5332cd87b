#pragma once
// The designer screen's rules: the titles of every choice, the layouts' descriptions, the genres offered,
// the tagline's limit, the level shown in the preview and the counters under the fields.

#include "app/profile-look/studio8.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace orvane {

// One choice of a grid or picker: its raw value (what is stored) and its title (what is shown).
struct DesignerOption
{
    Q_GADGET
    Q_PROPERTY(QString raw MEMBER raw CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
public:
    QString raw;
    QString title;
    friend bool operator==(const DesignerOption &, const DesignerOption &) = default;
};

inline constexpr int taglineLimit = 60;

// Every case of the choice in its order, with its title: the raw value with a capital first letter
// ("Sci-fi" style titles do not occur among them).
template<typename Choice>
QList<DesignerOption> designerOptions()
{
    QList<DesignerOption> options;
    for (const QString &raw : allRawValues<Choice>())
        options.append({raw, raw.left(1).toUpper() + raw.mid(1)});
    return options;
}

QString layoutDescription(ProfileLayout8 layout);
QStringList defaultGenreChoices();

// xp div 500 plus 1; and how far into that level, 0 ... 1 (a negative xp counts as none).
qint64 previewLevel(qint64 xp);
double previewProgress(qint64 xp);

// The tagline as the designer keeps it: at most 60 characters as people count them.
QString cutTagline(const QString &tagline);
// "12/60".
QString taglineCounter(const QString &tagline);
// "3/4 pinned", counting every stored entry.
QString pinnedCounter(const QStringList &pinned);

} // namespace orvane
