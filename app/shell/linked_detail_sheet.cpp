/*
 * Shows the title a link names in a sheet with its own page stack. A changed link starts a new
 * load; the stack holds a loading page until the title's page replaces it. The link, the stack and
 * the cover may come in any order, so each setter does the step that has become possible.
 */
#include "linked_detail_sheet.h"

#include "app/detail/detail_screen.h"
#include "app/links/link_router.h"
#include "app/navigation/navigation_stack.h"
#include "app/navigation/navigator.h"
#include "app/navigation/page_lifecycle.h"

namespace orvane {

LinkedDetailSheet::LinkedDetailSheet(LinkRouter &links, Navigator &navigator, CatalogModel &catalog, QObject *parent)
    : QObject(parent), m_links(links), m_navigator(navigator), m_catalog(catalog)
{
    connect(&m_links, &LinkRouter::linkChanged, this, &LinkedDetailSheet::followLink);
    connect(&m_sheet, &PresentationModel::presentedChanged, this, &LinkedDetailSheet::sheetPresentedChanged);
    // Picks up a link that was already waiting, for which no signal will come.
    followLink();
}

LinkedDetailSheet::~LinkedDetailSheet() = default;

void LinkedDetailSheet::setStack(NavigationStackModel *stack)
{
    if (m_stack == stack)
        return;
    m_stack = stack;
    emit stackChanged();
    if (m_stack && !m_linkId.isEmpty())
        showPage();
}

void LinkedDetailSheet::setCovered(bool covered)
{
    if (m_covered == covered)
        return;
    m_covered = covered;
    presentIfDue();
}

void LinkedDetailSheet::retry()
{
    if (m_detail)
        m_detail->retry();
}

void LinkedDetailSheet::followLink()
{
    const std::optional<NativeLink> &link = m_links.link();
    const QString id = link ? link->idText() : QString();
    if (id == m_linkId)
        return;
    // Set before the sheet is dismissed, so that sheetPresentedChanged finds an empty id and does
    // not dismiss the link a second time.
    m_linkId = id;
    emit linkIdChanged();
    if (!link) {
        m_sheet.dismiss();
        return;
    }
    // Each link loads on its own: the previous one's load stops as its model goes.
    m_detail = std::make_unique<LinkedDetailModel>(m_catalog);
    connect(m_detail.get(), &LinkedDetailModel::errorChanged, this, &LinkedDetailSheet::errorChanged);
    connect(m_detail.get(), &LinkedDetailModel::animeChanged, this, &LinkedDetailSheet::showPage);
    // The signals are connected first, so a change made by this call is not missed.
    m_detail->setAnimeId(link->animeId);
    m_titleShown = false;
    // The old title's page must not receive a failure while the new link loads.
    m_title = nullptr;
    emit errorChanged();
    showPage();
    presentIfDue();
}

void LinkedDetailSheet::sheetPresentedChanged()
{
    // Dismissed by the viewer (Escape, a tap outside, a drag): the link has been answered.
    if (!m_sheet.isPresented() && !m_linkId.isEmpty())
        m_links.dismissLink();
}

void LinkedDetailSheet::showPage()
{
    if (!m_stack || !m_detail)
        return;
    if (m_detail->loaded()) {
        // Later changes of the loaded title must not replace its page and lose what was opened on
        // the stack.
        if (m_titleShown)
            return;
        const Navigator::Page page = m_navigator.make({Navigator::Kind::Title, *m_detail->anime(), 1, 0, {}, {}, {}});
        // Without a component the stack keeps what it shows, and the next change of the title
        // tries again.
        if (!page.component)
            return;
        m_titleShown = true;
        m_stack->replaceAll(page.component, page.lifecycle);
        m_title = qobject_cast<DetailScreen *>(page.lifecycle);
        deliverPlaybackFailure();
        return;
    }
    // A fresh loading page, whose showing and hiding start and stop the load of this link.
    auto *loading = new PageLifecycle;
    loading->setTitle(QStringLiteral("Anime"));
    LinkedDetailModel *detail = m_detail.get();
    followPage(detail, loading);
    m_stack->replaceAll(nullptr, loading);
}

void LinkedDetailSheet::showPlaybackFailure(qint64 animeId, const QString &text)
{
    // Kept until a title's page exists, since playback may fail while the page is still loading. A
    // newer failure replaces a waiting one.
    m_playbackFailure = {animeId, text};
    deliverPlaybackFailure();
}

void LinkedDetailSheet::deliverPlaybackFailure()
{
    if (!m_playbackFailure || !m_title)
        return;
    if (m_title->currentAnime().id == m_playbackFailure->first)
        m_title->showPlaybackFailure(m_playbackFailure->second);
    // Dropped even when the ids differ: a failure of title 7 is not kept for later once the page
    // shows title 9.
    m_playbackFailure.reset();
}

void LinkedDetailSheet::presentIfDue()
{
    // Covering only delays the sheet: a link that arrives meanwhile is presented when the cover
    // goes, and a sheet already up stays.
    if (!m_linkId.isEmpty() && !m_covered && !m_sheet.isPresented())
        m_sheet.present();
}

} // namespace orvane
