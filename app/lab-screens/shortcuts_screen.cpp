/*
 * Turns the pin store, the catalogue's titles and the watch log into the rows and texts the
 * Shortcuts room shows, and its buttons into links opened or copied. Data comes in through
 * setTitles, setWatchLog and the store's pinsChanged signal; publishPins and publishCandidates
 * then rebuild their list whole and emit a signal for the texts that go with it. The slot, share
 * and test actions work on m_pinned, the last published pins, so publishPins has to run after a
 * change of pins or titles. Opening and copying go through the two callbacks in Services, and
 * m_copied remembers which copy came last.
 */
#include "shortcuts_screen.h"

#include "app/lab/lab_dates.h"
#include "app/lab/title_search.h"
#include "platform/numbers.h"

#include <algorithm>

namespace orvane {

namespace {

// Both role enums start just above Qt::UserRole, clear of Qt's own roles. Their numbers overlap,
// which does no harm because each list has its own data() and roleNames(); a new role needs an
// entry in both.
enum SlotRole {
    PositionRole = Qt::UserRole + 1,
    SlotIdRole,
    SlotTitleRole,
    SlotCoverRole,
    FilledRole,
    SlotLabelRole,
    SlotAccessibleNameRole
};
enum PickRole { PickIdRole = Qt::UserRole + 1, PickTitleRole, PickCoverRole, PinnedRole, PickAccessibleNameRole };

// The first two are values of m_copied, which the view can read through the copied property, and
// the last two are menu keys that onPinAction compares. The two sets are never mixed.
const QString continueKey = QStringLiteral("cont");
const QString schemeKey = QStringLiteral("scheme");
const QString unpinAction = QStringLiteral("unpin");
const QString copyLinkAction = QStringLiteral("copy");

// Gives each title its own copied key: id 21 becomes "pin21", so copying another pin's link counts
// as a change in copy().
QString pinKey(qint64 id)
{
    return QStringLiteral("pin") + QString::number(id);
}

// A title without a cover gives an empty text, the rows' sign for no picture.
QString coverText(const Anime &anime)
{
    return anime.cover.value_or(QUrl()).toString();
}

} // namespace

QHash<int, QByteArray> ListTraits<ShortcutSlotRow>::roleNames()
{
    return {{PositionRole, "position"},
            {SlotIdRole, "animeId"},
            {SlotTitleRole, "title"},
            {SlotCoverRole, "cover"},
            {FilledRole, "filled"},
            {SlotLabelRole, "label"},
            {SlotAccessibleNameRole, "accessibleName"}};
}

QVariant ListTraits<ShortcutSlotRow>::data(const ShortcutSlotRow &row, int role)
{
    switch (role) {
    case PositionRole:
        return row.position;
    case SlotIdRole:
        return row.animeId;
    case SlotTitleRole:
        return row.title;
    case SlotCoverRole:
        return row.cover;
    case FilledRole:
        // An id of 0 alone marks an empty slot. The title is not asked, so a pinned title whose
        // name is empty still counts as filled here and in the two texts below.
        return row.animeId != 0;
    case SlotLabelRole:
        return row.animeId != 0 ? row.title : QStringLiteral("Empty");
    case SlotAccessibleNameRole:
        return row.animeId != 0 ? QStringLiteral("Open ") + row.title : QStringLiteral("Empty slot, pin a title");
    default:
        return {};
    }
}

QHash<int, QByteArray> ListTraits<ShortcutPickRow>::roleNames()
{
    return {{PickIdRole, "animeId"},
            {PickTitleRole, "title"},
            {PickCoverRole, "cover"},
            {PinnedRole, "pinned"},
            {PickAccessibleNameRole, "accessibleName"}};
}

QVariant ListTraits<ShortcutPickRow>::data(const ShortcutPickRow &row, int role)
{
    switch (role) {
    case PickIdRole:
        return row.id;
    case PickTitleRole:
        return row.title;
    case PickCoverRole:
        return row.cover;
    case PinnedRole:
        return row.pinned;
    case PickAccessibleNameRole:
        return row.pinned ? row.title + QStringLiteral(", pinned") : row.title;
    default:
        return {};
    }
}

// The parameter is moved from in the initialiser, so the body must use m_services and not
// services. The connections come before the first publish, and that publish already fills the slot
// list with empty rows, since no titles have been handed over yet.
ShortcutsScreen::ShortcutsScreen(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
    connect(&m_services.store, &Shortcuts15Store::pinsChanged, this, [this] {
        publishPins();
        // The picker's rows carry a pinned mark of their own, so a change of pins has to rebuild
        // them as well as the slots.
        publishCandidates();
    });
    // Only a slot with a title has a menu; an empty one's subject is empty.
    connect(&m_pinMenu, &MenuModel::aboutToOpen, this, [this](const QString &subject) {
        if (subject.isEmpty())
            m_pinMenu.setActions({});
        else
            m_pinMenu.setActions({{unpinAction, QStringLiteral("Unpin"), QStringLiteral("pin"), true},
                                  {copyLinkAction, QStringLiteral("Copy link"), QStringLiteral("link")}});
    });
    connect(&m_pinMenu, &MenuModel::triggered, this, &ShortcutsScreen::onPinAction);
    // This covers a sheet that closes by itself; closePicker also dismisses the sheet, and its
    // guard ends the round trip.
    connect(&m_pickerSheet, &PresentationModel::dismissed, this, &ShortcutsScreen::closePicker);
    publishPins();
}

QString ShortcutsScreen::continueTitle() const
{
    return m_continue ? m_continue->title : QString();
}

QString ShortcutsScreen::continueEpisode() const
{
    if (!m_continue)
        return {};
    return QStringLiteral("Episode ") + QString::number(m_continue->episode)
        + (m_continue->completed ? QStringLiteral(" · finished") : QString());
}

QString ShortcutsScreen::continueDate() const
{
    return m_continue ? labDateTimeText(m_continue->date, LabDateLength::mediumLength, LabDateLength::shortLength)
                      : QString();
}

// The cover is looked up by id in the catalogue at each read. It stays empty until setTitles has
// delivered the entry's title.
QString ShortcutsScreen::continueCover() const
{
    if (!m_continue)
        return {};
    const qint64 id = m_continue->animeID;
    const auto title = std::find_if(m_titles.cbegin(), m_titles.cend(), [id](const Anime &a) { return a.id == id; });
    return title != m_titles.cend() ? coverText(*title) : QString();
}

// This can differ from hasFirstPin, which goes by m_pinned: with pins stored but no titles loaded,
// the button reads "Change pins" while the share row's title is empty.
QString ShortcutsScreen::pinsButtonText() const
{
    // Stored pins count, also those whose titles are not loaded.
    return m_services.store.pins().isEmpty() ? QStringLiteral("Pin a title") : QStringLiteral("Change pins");
}

QString ShortcutsScreen::shareRowTitle() const
{
    return m_pinned.isEmpty() ? QString() : QStringLiteral("Share ") + m_pinned.first().title;
}

// The ids are fixed and do not follow the pins, in keeping with the property being CONSTANT.
QStringList ShortcutsScreen::schemeExamples() const
{
    const ShortcutLinks &links = m_services.links;
    return {links.appLink(21).toString(), links.homeLink().toString(), links.watchLink(21, 1).toString()};
}

QString ShortcutsScreen::continueCopyText() const
{
    return m_copied == continueKey ? QStringLiteral("Copied") : QStringLiteral("Copy link");
}

QString ShortcutsScreen::continueCopySymbol() const
{
    return m_copied == continueKey ? QStringLiteral("checkmark") : QStringLiteral("link");
}

QString ShortcutsScreen::schemeCopyText() const
{
    return m_copied == schemeKey ? QStringLiteral("Copied") : QStringLiteral("Copy scheme");
}

QString ShortcutsScreen::schemeCopySymbol() const
{
    return m_copied == schemeKey ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc");
}

// Emits nothing itself: publishCandidates sends pickerChanged, which is also the query's signal.
void ShortcutsScreen::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    publishCandidates();
}

void ShortcutsScreen::setTitles(const QList<Anime> &titles)
{
    m_titles = titles;
    publishPins();
    publishCandidates();
    emit continueChanged(); // the cover comes from the catalogue
}

void ShortcutsScreen::setWatchLog(const QList<WatchTick> &watchLog)
{
    const std::optional<WatchTick> entry = shortcutsContinueEntry(watchLog);
    // Two empty entries compare equal too, so a log that still yields nothing to continue causes
    // no signal.
    if (entry == m_continue)
        return;
    m_continue = entry;
    emit continueChanged();
}

void ShortcutsScreen::publishPins()
{
    // Has to be set before the rows and the signal, because hasFirstPin and shareRowTitle read
    // m_pinned when pinsChanged arrives.
    m_pinned = shortcutsPinnedTitles(m_services.store.pins(), m_titles);
    QList<ShortcutSlotRow> rows;
    // Makes one row per slot however many titles there are. With two pinned titles, positions 0
    // and 1 are filled and position 2 gets id 0.
    for (int position = 0; position < Shortcuts15Store::pinSlots; ++position) {
        if (position < m_pinned.size()) {
            const Anime &anime = m_pinned.at(position);
            rows.append({position, anime.id, anime.title, coverText(anime)});
        } else {
            rows.append({position, 0, {}, {}});
        }
    }
    m_slots.setItems(rows);
    emit pinsChanged();
}

void ShortcutsScreen::publishCandidates()
{
    QList<ShortcutPickRow> rows;
    // With the picker closed the rows stay empty, so no search runs when titles or pins change
    // behind it.
    if (m_picking) {
        for (const Anime &anime : labTitleSearch(m_titles, m_query, firstTitles))
            rows.append({anime.id, anime.title, coverText(anime), m_services.store.isPinned(anime.id)});
    }
    m_candidates.setItems(rows);
    // Sent even when the rows are the same, since picking and query share this signal and their
    // setters rely on it.
    emit pickerChanged();
}

void ShortcutsScreen::open(const QUrl &url)
{
    if (url.isValid() && m_services.open)
        m_services.open(url);
}

// The key names the button that shows "Copied". Copying the same link again writes the clipboard
// again but emits nothing, as the label already stands.
void ShortcutsScreen::copy(const QUrl &url, const QString &key)
{
    // A link that cannot be formed copies an empty text.
    if (m_services.copy)
        m_services.copy(url.isValid() ? url.toString() : QString());
    if (m_copied != key) {
        m_copied = key;
        emit copiedChanged();
    }
}

void ShortcutsScreen::openContinue()
{
    if (m_continue)
        open(m_services.links.appLink(m_continue->animeID));
}

void ShortcutsScreen::copyContinue()
{
    if (m_continue)
        copy(m_services.links.webLink(m_continue->animeID), continueKey);
}

void ShortcutsScreen::activateSlot(int position)
{
    // A position outside the list, negative ones included, counts as an empty slot and leads to
    // the picker.
    if (position >= 0 && position < m_pinned.size() && position < Shortcuts15Store::pinSlots)
        open(m_services.links.appLink(m_pinned.at(position).id));
    else
        openPicker();
}

void ShortcutsScreen::shareFirstPin()
{
    if (!m_pinned.isEmpty())
        m_share.share(m_pinned.first().title, m_services.links.shareText(m_pinned.first()));
}

void ShortcutsScreen::openWatchPage()
{
    if (!m_pinned.isEmpty())
        open(m_services.links.watchLink(m_pinned.first().id, 1));
}

void ShortcutsScreen::openHome()
{
    open(m_services.links.homeLink());
}

void ShortcutsScreen::copyScheme()
{
    // Does not go through copy(), which takes a QUrl: the pattern holds a literal "<id>" and is
    // handed on as plain text.
    if (m_services.copy)
        m_services.copy(m_services.links.appLinkPattern());
    if (m_copied != schemeKey) {
        m_copied = schemeKey;
        emit copiedChanged();
    }
}

void ShortcutsScreen::testDeepLink()
{
    if (!m_pinned.isEmpty())
        open(m_services.links.appLink(m_pinned.first().id));
}

void ShortcutsScreen::openPicker()
{
    // The member is cleared directly and not through setQuery, so the candidates are built once,
    // after m_picking is set, and before the sheet appears.
    m_query.clear();
    m_picking = true;
    publishCandidates();
    m_pickerSheet.present();
}

void ShortcutsScreen::closePicker()
{
    // Stops the second call when dismissing the sheet below sends dismissed back here. For that,
    // m_picking must be false before dismiss() is called.
    if (!m_picking)
        return;
    m_picking = false;
    publishCandidates();
    m_pickerSheet.dismiss();
}

// Touches no row itself; the slots and the picker's marks follow from the store's pinsChanged.
void ShortcutsScreen::togglePin(qint64 id)
{
    m_services.store.togglePin(id);
}

void ShortcutsScreen::onPinAction(const QString &key, const QString &subject)
{
    // The menu's subject is the title's id as text. An empty slot's subject is no number, so
    // nothing happens for it.
    const std::optional<qint64> id = parseDecimalInteger(subject);
    if (!id)
        return;
    // The store can only toggle here, so the pin is checked first: if the title was unpinned while
    // the menu was open, toggling would pin it again.
    if (key == unpinAction && m_services.store.isPinned(*id))
        m_services.store.togglePin(*id);
    else if (key == copyLinkAction)
        copy(m_services.links.webLink(*id), pinKey(*id));
}

} // namespace orvane
