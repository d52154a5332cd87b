/*
 * Supplies the designer's fixed texts and small calculations as free functions that keep no state.
 * DesignerScreen feeds them the ledger's xp and the look's tagline and pinned badges, and passes
 * their results to QML.
 */
#include "designer_rules.h"

#include "app/credits/credit_store.h"
#include "platform/text.h"

namespace orvane {

QString layoutDescription(ProfileLayout8 layout)
{
    switch (layout) {
    case ProfileLayout8::classic:
        return QStringLiteral("Banner on top, centred avatar. The layout the app shipped with.");
    case ProfileLayout8::poster:
        return QStringLiteral("Tall banner, the avatar overlaps it like a film poster.");
    case ProfileLayout8::compact:
        return QStringLiteral("No banner. Avatar beside the name, for people who scroll fast.");
    case ProfileLayout8::cinematic:
        return QStringLiteral("Wide banner with the name over the image and the stats underneath.");
    }
    // Reached only by a value outside the four cases. With no default in the switch, a compiler
    // can warn when a new layout lacks its text.
    return {};
}

QStringList defaultGenreChoices()
{
    return {QStringLiteral("Action"),       QStringLiteral("Adventure"),     QStringLiteral("Comedy"),
            QStringLiteral("Drama"),        QStringLiteral("Fantasy"),       QStringLiteral("Romance"),
            QStringLiteral("Sci-Fi"),       QStringLiteral("Slice of Life"), QStringLiteral("Sports"),
            QStringLiteral("Supernatural"), QStringLiteral("Mystery"),       QStringLiteral("Mecha")};
}

qint64 previewLevel(qint64 xp)
{
    return CreditStore::levelFor(std::max<qint64>(xp, 0));
}

double previewProgress(qint64 xp)
{
    // The remainder keeps the sign of xp, so a negative one is raised to 0 first. With 500 xp a
    // level, 1250 leaves 250 and gives 0.5; the result stays below 1.
    return double(std::max<qint64>(xp, 0) % CreditStore::xpPerLevel) / double(CreditStore::xpPerLevel);
}

QString cutTagline(const QString &tagline)
{
    // A text within the limit comes back unchanged, which cutLongTagline relies on to tell whether
    // there is anything to store.
    return graphemeCount(tagline) > taglineLimit ? firstGraphemes(tagline, taglineLimit) : tagline;
}

QString taglineCounter(const QString &tagline)
{
    return QString::number(graphemeCount(tagline)) + QStringLiteral("/60");
}

QString pinnedCounter(const QStringList &pinned)
{
    return QString::number(pinned.size()) + QStringLiteral("/4 pinned");
}

} // namespace orvane
