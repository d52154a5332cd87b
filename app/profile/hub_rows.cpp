// The Profile tab's row tables.

#include "hub_rows.h"

#include "platform/language.h"

#include <tuple>

namespace orvane {

namespace {

// Builds the five row tables of the Profile tab and answers the list model's questions about a
// row. Each table function makes its rows with screenRow, adjusts those that are more than a plain
// screen row, and hands the list to present, which drops what the context rules out. Nothing is
// kept between calls, so a change of account, screens or language shows only once the tables are
// built again. Role numbers start above Qt::UserRole, clear of Qt's built-in roles.
enum RowRole { IdRole = Qt::UserRole + 1, LabelRole, SymbolRole, KindRole, TrailingRole, BadgeRole };

// Leaves kind at Screen and trailing at None, the HubRow defaults. A caller that passes an empty
// screen must therefore set another kind before present sees the row, or hasScreen is asked about
// an empty name. Labels are read as UTF-8 because some carry a middle dot; the other texts are
// read as Latin-1.
HubRow screenRow(const char *id, const char *label, const char *symbol, const char *screen, bool needsAccount = false)
{
    HubRow row;
    row.id = QString::fromLatin1(id);
    row.label = QString::fromUtf8(label);
    row.symbol = QString::fromLatin1(symbol);
    row.target = QString::fromLatin1(screen);
    row.needsAccount = needsAccount;
    return row;
}

// Keeps the rows whose screen exists and whose account condition holds.
QList<HubRow> present(const QList<HubRow> &rows, const HubRowContext &context)
{
    QList<HubRow> kept;
    for (const HubRow &row : rows) {
        // The account condition holds for every kind of row, so it is tested before the conditions
        // that depend on the kind.
        if (row.needsAccount && !context.signedIn)
            continue;
        // An empty hasScreen counts as having no screens. Testing it first matters, as calling an
        // empty std::function throws.
        if (row.kind == HubRow::Kind::Screen && !(context.hasScreen && context.hasScreen(row.target)))
            continue;
        if (row.kind == HubRow::Kind::Link && row.target.isEmpty())
            continue;
        if (row.kind == HubRow::Kind::WhatsNew && !context.whatsNew)
            continue;
        // Appending in input order keeps the order in which each table lists its rows.
        kept.append(row);
    }
    return kept;
}

} // namespace

// These names are what a QML delegate reads. The identifier goes out as `rowId`, since QML
// reserves `id`. Target, subject and needsAccount have no role here: a row is activated by its
// identifier and looked up again.
QHash<int, QByteArray> ListTraits<HubRow>::roleNames()
{
    return {{IdRole, "rowId"},  {LabelRole, "label"},       {SymbolRole, "symbol"},
            {KindRole, "kind"}, {TrailingRole, "trailing"}, {BadgeRole, "badge"}};
}

QVariant ListTraits<HubRow>::data(const HubRow &row, int role)
{
    switch (role) {
    case IdRole:
        return row.id;
    case LabelRole:
        return row.label;
    case SymbolRole:
        return row.symbol;
    case KindRole:
        // The enum leaves as its number, for example 3 for Link, so inserting or reordering
        // enumerators changes what QML receives.
        return int(row.kind);
    case TrailingRole:
        return int(row.trailing);
    case BadgeRole:
        return row.badge;
    default:
        // Any other role, Qt::DisplayRole included, yields an invalid QVariant.
        return {};
    }
}

QList<HubRow> creditsRows(const HubRowContext &context)
{
    HubRow shop = screenRow("profile.shop", "Credit shop \u00b7 decorations", "star.circle.fill", "CreditShop");
    shop.trailing = HubRow::Trailing::CollectionCount;
    HubRow decorations = screenRow("profile.decorations", "Avatar decorations", "sparkles", "");
    // With this kind, present no longer asks hasScreen about the row, so the empty target does not
    // remove it.
    decorations.kind = HubRow::Kind::DecorationSheet;
    decorations.trailing = HubRow::Trailing::Avatar;
    // With every screen available this gives ten rows signed in and eight signed out, since the
    // last two need an account.
    return present(
        {shop, decorations, screenRow("profile.stats", "Statistics & badges", "chart.bar.fill", "Statistics"),
         screenRow("profile.studio8", "Studio 8 \u00b7 profile designer", "slider.horizontal.3", "Designer"),
         screenRow("profile.homelayout", "Home layout", "rectangle.3.group", "HomeLayout"),
         screenRow("profile.captions", "Subtitles & captions", "textformat.size", "CaptionStudio"),
         screenRow("profile.playback", "Playback speed & seek", "speedometer", "PlaybackExtras"),
         screenRow("profile.history", "Watch history", "clock.arrow.circlepath", "HistorySearch"),
         screenRow("profile.studio", "Customise profile", "paintpalette", "ProfileStudio", true),
         screenRow("profile.editProfile", "Edit profile", "person.crop.circle.badge.pencil", "EditProfile", true)},
        context);
}

QList<HubRow> libraryRows(const HubRowContext &context)
{
    // No row here needs an account, so the list is the same signed in or out and depends on
    // hasScreen alone.
    return present({screenRow("profile.radar", "For You \u00b7 Orvane Radar", "sparkles", "ForYou"),
                    screenRow("profile.alerts", "Episode alerts", "bell.badge", "Alerts"),
                    screenRow("settings.notifications", "Subtitle notifications", "bell.and.waves.left.and.right",
                              "NotificationSettings"),
                    screenRow("settings.subtitleRadar", "Subtitle radar", "captions.bubble", "SubtitleRadar"),
                    screenRow("profile.watchlist", "Watchlist", "bookmark", "Watchlist"),
                    screenRow("profile.continue", "Continue watching & history", "clock.arrow.circlepath", "History"),
                    screenRow("profile.downloads", "Downloads", "arrow.down.circle", "Downloads")},
                   context);
}

QList<HubRow> communityRows(const HubRowContext &context)
{
    HubRow friends = screenRow("profile.friends", "Friends & user search", "person.2", "Friends");
    // The trailing value does more than choose a decoration: ProfileScreen::setShown looks for it
    // to decide which count to fetch.
    friends.trailing = HubRow::Trailing::RequestBadge;
    HubRow messages = screenRow("profile.messages", "Messages", "bubble.left.and.bubble.right", "Messages");
    messages.trailing = HubRow::Trailing::UnreadBadge;
    HubRow publicProfile = screenRow("profile.publicProfile", "Public profile & activity", "person.text.rectangle",
                                     "PublicProfile", true);
    // Signed out this reads "0", but the row needs an account and is then dropped. The non-empty
    // subject makes ProfileScreen::activate open the screen with the id.
    publicProfile.subject = QString::number(context.viewerId);
    // The edit form is also listed by creditsRows. Its identifier differs here because
    // ProfileScreen::rowById searches all the tables and takes the first match.
    return present({friends, messages,
                    screenRow("profile.community.editProfile", "Edit profile", "person.crop.circle.badge.pencil",
                              "EditProfile", true),
                    screenRow("profile.anilist", "AniList link & sync", "link", "AniList", true), publicProfile},
                   context);
}

QList<HubRow> exploreRows(const HubRowContext &context)
{
    HubRow movies = screenRow("profile.movies", "Movies", "film", "");
    movies.kind = HubRow::Kind::Movies;
    return present({movies, screenRow("profile.schedule", "Release schedule", "calendar", "Schedule"),
                    screenRow("profile.manga", "Manga", "book", "Manga")},
                   context);
}

QList<HubRow> appRows(const HubRowContext &context)
{
    // The lab's release counts its tools once; the badge names that fixed figure.
    HubRow lab = screenRow("profile.lab15", "Orvane Lab", "flask.fill", "Lab");
    lab.trailing = HubRow::Trailing::Badge;
    lab.badge = QStringLiteral("150");
    HubRow settings = screenRow("profile.settings", "", "gearshape", "Settings");
    // The label is translated once, as the row is built, so a new interface language needs a
    // rebuild of the rows.
    settings.label = translateText(QStringLiteral("Settings"));
    HubRow releases = screenRow("profile.releases", "", "sparkles.tv.fill", "Releases");
    releases.label = translateText(QStringLiteral("New in Hungarian"));
    HubRow whatsNew = screenRow("profile.whatsNew", "", "party.popper", "");
    // The version is joined to both texts before the language is chosen; version 2.2.4 gives
    // "What's new in 2.2.4" in English.
    whatsNew.label = bilingualText(QStringLiteral("What's new in ") + context.version,
                                   QStringLiteral("\u00dajdons\u00e1gok: ") + context.version);
    whatsNew.kind = HubRow::Kind::WhatsNew;
    HubRow widgets = screenRow("widgets.setup", "", "square.grid.2x2", "WidgetSetup");
    widgets.label = translateText(QStringLiteral("Home Screen widget"));
    QList<HubRow> information;
    // Each std::tuple deduces three const char pointers whatever the length of its texts, so the
    // elements share one type and can stand in one braced list.
    for (const auto &[id, label, kind] :
         {std::tuple{"profile.faq", "FAQ", "faq"}, std::tuple{"profile.privacy", "Privacy Policy", "privacy"},
          std::tuple{"profile.dmca", "DMCA", "dmca"}}) {
        HubRow row = screenRow(id, "", "", "Information");
        row.label = translateText(QString::fromLatin1(label));
        // The three pages share the Information screen, and the subject tells them apart: the FAQ
        // row opens it about "faq".
        row.subject = QString::fromLatin1(kind);
        information.append(row);
    }
    HubRow contact = screenRow("profile.contact", "", "", "");
    contact.label = translateText(QStringLiteral("Contact"));
    contact.kind = HubRow::Kind::Link;
    // An empty link, which contactLink returns for an unusable address, makes present leave this
    // row out.
    contact.target = context.contactLink;
    HubRow signOut = screenRow("profile.signOut", "", "", "", true);
    signOut.label = translateText(QStringLiteral("Sign out"));
    signOut.kind = HubRow::Kind::SignOut;
    // The indices 0 to 2 match the three tuples above. A further information page needs its own
    // entry here, and removing one would leave an index out of range.
    return present(
        {lab, settings, releases, whatsNew, widgets, information[0], information[1], information[2], contact, signOut},
        context);
}

} // namespace orvane
