#include "linked_title_screen.h"

namespace orvane {

LinkedTitleScreen::LinkedTitleScreen(CatalogModel &catalog, qint64 animeId, Loaded loaded, QObject *parent)
    : PageLifecycle(parent), m_detail(catalog), m_loaded(std::move(loaded))
{
    // Named as the title's page that follows it is, so that the bar stays as it is when that page comes.
    setTitle(QStringLiteral("Anime"));
    setLargeTitle(false);
    m_detail.setAnimeId(animeId);
    connect(&m_detail, &LinkedDetailModel::errorChanged, this, &LinkedTitleScreen::errorChanged);
    connect(&m_detail, &LinkedDetailModel::animeChanged, this, &LinkedTitleScreen::detailChanged);
    // Each showing loads afresh; hiding stops the load.
    followPage(&m_detail, this);
}

LinkedTitleScreen::~LinkedTitleScreen() = default;

void LinkedTitleScreen::detailChanged()
{
    // Handed on once: the page that takes this one's place is the title's from then on.
    if (!m_detail.loaded() || m_handedOn || !m_loaded)
        return;
    m_handedOn = m_loaded(*this, *m_detail.anime());
}

} // namespace orvane
