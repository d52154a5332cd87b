/*
 * Drives a demonstration of the interface's parts: sample rows, two dialogs, menus, a sheet, a
 * cover and pages that count their loads. The constructor fills the parts, connects their answers
 * to a text that tells the last action, and then shows the layer named in
 * NavigationServices::kitGallery. Dialogs and menus answer with keys, which text() turns into the
 * words shown. Page loads and refreshes are coroutines that wait on a clock in place of real work.
 */
#include "kit_gallery.h"

#include "navigation_install.h"

#include "platform/clock.h"

#include <QHash>

namespace orvane {

GalleryPageModel::GalleryPageModel(Clock &clock, const QString &title, QObject *parent)
    : PageLifecycle(parent), m_clock(clock)
{
    setTitle(title);
    setLargeTitle(false);
}

QString GalleryPageModel::status() const
{
    // Loading comes before the count, so a page shown again says "Loading…" even after earlier
    // loads. With three finished loads and none under way it says "Loaded 3 times while shown."
    if (m_loading)
        return KitGallery::text(QStringLiteral("loading"));
    // The text of one load has no number to fill in.
    if (m_finished == 1)
        return KitGallery::text(QStringLiteral("loadedOnce"));
    return KitGallery::text(QStringLiteral("loaded")).arg(m_finished);
}

QCoro::Task<> GalleryPageModel::whileShown(std::stop_token stop)
{
    // Counted before the wait, while m_finished is counted after it, so a load that was cut short
    // shows up as a difference between the two.
    ++m_started;
    m_loading = true;
    emit statusChanged();
    // Cancelled leaves from here when the page is hidden or closed: nothing below runs then.
    co_await m_clock.sleep(loadTime, stop);
    // The count and the flag both change before the signal, because status() reads the two
    // together.
    ++m_finished;
    m_loading = false;
    emit statusChanged();
}

KitGallery::KitGallery(QObject *parent)
    : QObject(parent), m_rows{QStringLiteral("Frieren · Episode 1"), QStringLiteral("Frieren · Episode 2"),
                              QStringLiteral("Dandadan · Episode 5"), QStringLiteral("Mushishi · Episode 12")},
      m_refresher([this](std::stop_token stop) { return refreshRows(std::move(stop)); })
{
    // Shown side by side as Cancel, Retry, with the focus on Retry at index 1.
    m_alert.setContent(text(QStringLiteral("alert.title")), text(QStringLiteral("alert.message")),
                       {{QStringLiteral("cancel"), text(QStringLiteral("cancel")), DialogAction::Cancel},
                        {QStringLiteral("retry"), text(QStringLiteral("retry")), DialogAction::Default}});
    // Set before the content, so the buttons below are ordered for a confirmation from the start.
    // On the still empty dialog this call puts in the stand-by "OK" button, which the next call
    // replaces.
    m_confirmation.setConfirmation(true);
    // The order stays Delete, Keep, Cancel. Keep has the default role, so it gets the first focus
    // and Enter does not delete.
    m_confirmation.setContent(text(QStringLiteral("confirm.title")), text(QStringLiteral("confirm.message")),
                              {{QStringLiteral("delete"), text(QStringLiteral("delete")), DialogAction::Destructive},
                               {QStringLiteral("keep"), text(QStringLiteral("keep")), DialogAction::Default},
                               {QStringLiteral("cancel"), text(QStringLiteral("cancel")), DialogAction::Cancel}});
    m_menu.setActions(
        {{QStringLiteral("share"), text(QStringLiteral("share")), QStringLiteral("square.and.arrow.up")},
         {QStringLiteral("download"), text(QStringLiteral("download")), QStringLiteral("square.and.arrow.down")},
         {QStringLiteral("delete"), text(QStringLiteral("delete")), QStringLiteral("trash"), true}});
    m_rowActions.setActions(
        {{QStringLiteral("share"), text(QStringLiteral("share")), QStringLiteral("square.and.arrow.up")},
         {QStringLiteral("remove"), text(QStringLiteral("remove")), QStringLiteral("trash"), true}});
    m_sheet.setResizable(true);
    // Key "share" with the subject "Mushishi · Episode 12" becomes "Share · Mushishi · Episode
    // 12"; a dialog's answer has no subject and gives the button's text alone. The connections
    // below copy this lambda, which is needed because they outlive the constructor.
    const auto announce = [this](const QString &key, const QString &subject) {
        setLastAction(subject.isEmpty() ? text(key) : text(key) + QStringLiteral(" · ") + subject);
    };
    connect(&m_alert, &DialogModel::chosen, this, [announce](const QString &key) { announce(key, {}); });
    connect(&m_confirmation, &DialogModel::chosen, this, [announce](const QString &key) { announce(key, {}); });
    connect(&m_menu, &MenuModel::triggered, this, [this, announce](const QString &key, const QString &subject) {
        // This menu can be opened without a subject; the gallery's own name is then shared.
        if (key == u"share")
            shareRow(subject.isEmpty() ? text(QStringLiteral("gallery")) : subject);
        announce(key, subject);
    });
    connect(&m_rowActions, &MenuModel::triggered, this, [this, announce](const QString &key, const QString &row) {
        // Rows are known by their text, so the first row equal to it goes. If there is none,
        // nothing changes and no signal is sent, yet the action is still announced.
        if (key == u"remove" && m_rows.removeOne(row))
            emit rowsChanged();
        if (key == u"share")
            shareRow(row);
        announce(key, row);
    });
    // Comes last because a layer shown here needs its content and connections in place. With no
    // value set, the empty name opens no layer.
    showRequested(NavigationServices::kitGallery.value_or(QString()));
}

bool KitGallery::requested()
{
    // A value that is set but empty counts as a request too: the gallery is wanted, with no layer
    // over it.
    return NavigationServices::kitGallery.has_value();
}

void KitGallery::showRequested(const QString &layer)
{
    // Share, menu, detail and the empty name keep the current tab. Every other name moves to tab
    // 1, including one that matches no branch below and so opens nothing.
    if (layer != u"share" && layer != u"menu" && layer != u"detail" && !layer.isEmpty())
        setTab(1);
    // The menu takes the second row as its subject and sharing takes the first. value() gives an
    // empty string for a missing index, so a short list would not fail here.
    if (layer == u"alert")
        m_alert.present();
    else if (layer == u"confirmation")
        m_confirmation.present();
    else if (layer == u"sheet")
        m_sheet.present();
    else if (layer == u"cover")
        m_cover.present();
    else if (layer == u"menu")
        m_rowActions.openAt(120, 200, m_rows.value(1));
    else if (layer == u"share")
        shareRow(m_rows.value(0));
    else if (layer == u"detail")
        m_opensDetail = true;
}

void KitGallery::setTab(int tab)
{
    if (m_tab == tab)
        return;
    m_tab = tab;
    emit tabChanged();
}

QString KitGallery::text(const QString &key)
{
    static const QHash<QString, QString> texts{
        {QStringLiteral("gallery"), QStringLiteral("Kit gallery")},
        {QStringLiteral("library"), QStringLiteral("Library")},
        {QStringLiteral("overlays"), QStringLiteral("Overlays")},
        {QStringLiteral("episode"), QStringLiteral("Episode")},
        {QStringLiteral("next"), QStringLiteral("Open the next page")},
        {QStringLiteral("loading"), QStringLiteral("Loading…")},
        {QStringLiteral("loaded"), QStringLiteral("Loaded %1 times while shown.")},
        {QStringLiteral("loadedOnce"), QStringLiteral("Loaded once while shown.")},
        {QStringLiteral("sheet"), QStringLiteral("Show a sheet")},
        {QStringLiteral("sheet.body"),
         QStringLiteral("Drag the grabber up for the large height, down to close. Escape or a tap outside "
                        "closes it too.")},
        {QStringLiteral("cover"), QStringLiteral("Show a full-screen cover")},
        {QStringLiteral("cover.body"), QStringLiteral("A cover fills the window until it is closed.")},
        {QStringLiteral("close"), QStringLiteral("Close")},
        {QStringLiteral("alert"), QStringLiteral("Show an alert")},
        {QStringLiteral("alert.title"), QStringLiteral("Playback failed")},
        {QStringLiteral("alert.message"), QStringLiteral("The stream could not be loaded. Try again?")},
        {QStringLiteral("confirmation"), QStringLiteral("Ask for a confirmation")},
        {QStringLiteral("confirm.title"), QStringLiteral("Delete this download?")},
        {QStringLiteral("confirm.message"), QStringLiteral("The episode is removed from this device.")},
        {QStringLiteral("menu"), QStringLiteral("More")},
        {QStringLiteral("context"), QStringLiteral("Right click, long press or press the Menu key here")},
        {QStringLiteral("shareSample"), QStringLiteral("Share a link")},
        {QStringLiteral("cancel"), QStringLiteral("Cancel")},
        {QStringLiteral("retry"), QStringLiteral("Retry")},
        {QStringLiteral("delete"), QStringLiteral("Delete")},
        {QStringLiteral("keep"), QStringLiteral("Keep")},
        {QStringLiteral("share"), QStringLiteral("Share")},
        {QStringLiteral("download"), QStringLiteral("Download")},
        {QStringLiteral("remove"), QStringLiteral("Remove")},
        {QStringLiteral("ok"), QStringLiteral("OK")},
        {QStringLiteral("pull"), QStringLiteral("Pull down or press F5 to refresh")},
        {QStringLiteral("refreshed"), QStringLiteral("Refreshed")},
    };
    // A key without an entry comes back as itself, so a missing text shows up on screen as its
    // key.
    return texts.value(key, key);
}

GalleryPageModel *KitGallery::makePage(const QString &title)
{
    // No parent is passed, so the caller has to take the page over.
    return new GalleryPageModel(SystemClock::instance(), title);
}

void KitGallery::shareRow(const QString &row)
{
    m_share.share(row, row);
}

void KitGallery::setLastAction(const QString &action)
{
    // Repeating the same action on the same subject leaves the text as it is and sends no signal.
    if (m_lastAction == action)
        return;
    m_lastAction = action;
    emit lastActionChanged();
}

QCoro::Task<> KitGallery::refreshRows(std::stop_token stop)
{
    // The row is added only after the wait; a refresh cancelled during it adds none and leaves the
    // counter alone.
    co_await SystemClock::instance().sleep(std::chrono::milliseconds(800), stop);
    // The first refresh puts "Refreshed · 1" on top, the next "Refreshed · 2". The running number
    // keeps these rows distinct, which matters because removal finds a row by its text.
    m_rows.prepend(QStringLiteral("%1 · %2").arg(text(QStringLiteral("refreshed"))).arg(++m_refreshes));
    emit rowsChanged();
}

} // namespace orvane
