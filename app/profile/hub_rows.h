#pragma once
// The rows of the Profile tab's navigation sections, as data: what each row reads, where it leads and
// when it exists. A row that leads to a screen exists only while that screen does; rows that need an
// account exist only while signed in.

#include "platform/keyed_list_model.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace orvane {

struct HubRow
{
    Q_GADGET
    QML_VALUE_TYPE(hubRow)
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(int kind READ kindValue CONSTANT FINAL)
    Q_PROPERTY(int trailing READ trailingValue CONSTANT FINAL)
    Q_PROPERTY(QString target MEMBER target CONSTANT FINAL)
    Q_PROPERTY(QString badge MEMBER badge CONSTANT FINAL)
public:
    enum class Kind {
        Screen,          // pushes the screen named `target`, about `subject` when it has one
        Movies,          // pushes the browse screen in its movies mode
        DecorationSheet, // presents the hub's decoration sheet
        Link,            // hands the address `target` to the desktop
        SignOut,         // signs out, with no question
        WhatsNew,        // shows this version's What's New again
    };
    enum class Trailing { None, CollectionCount, Avatar, Badge, UnreadBadge, RequestBadge };

    QString id; // the row's identifier (its objectName)
    QString label;
    QString symbol; // empty for a title-only row
    Kind kind = Kind::Screen;
    Trailing trailing = Trailing::None;
    QString target;
    // What a Screen row's screen is about: an information page's kind, a public profile's user id; empty
    // for a screen opened by its name alone.
    QString subject;
    QString badge; // the capsule's text of a Badge row
    bool needsAccount = false;

    int kindValue() const { return int(kind); }
    int trailingValue() const { return int(trailing); }
    friend bool operator==(const HubRow &, const HubRow &) = default;
};

template<>
struct ListTraits<HubRow>
{
    using Key = QString;
    static Key key(const HubRow &row) { return row.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const HubRow &row, int role);
};

// One section's rows, as its view shows them.
class HubRowList : public KeyedListModel<HubRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Profile tab.")
public:
    using KeyedListModel<HubRow>::KeyedListModel;
};

struct HubRowContext
{
    bool signedIn = false;
    std::function<bool(const QString &)> hasScreen;
    QString contactLink;   // empty without a contact address
    qint64 viewerId = 0;   // the signed-in account's id
    QString version{};     // the app's version, which the What's New row names
    bool whatsNew = false; // whether the hub can bring What's New back
};

// "Credits & profile": shop, decorations, statistics, designer, home layout, captions, playback, history,
// and, signed in, the profile studio and the edit form.
QList<HubRow> creditsRows(const HubRowContext &context);
// "Your library": recommendations, alerts, subtitle notifications and radar, watchlist, history, downloads.
QList<HubRow> libraryRows(const HubRowContext &context);
// "Community": friends and user search, messages and, signed in, the edit form, the AniList link and
// the viewer's own public profile.
QList<HubRow> communityRows(const HubRowContext &context);
// "Explore": movies, the release schedule and manga.
QList<HubRow> exploreRows(const HubRowContext &context);
// "OrvaneAnime": the lab, settings, the Hungarian releases, What's New, the widget help, the FAQ, privacy
// and DMCA pages, contact and, signed in, signing out. The lab's label is as written; the others follow the
// interface language.
QList<HubRow> appRows(const HubRowContext &context);

} // namespace orvane
