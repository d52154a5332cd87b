/*
 * Shows and edits what the store holds about one title. Tags, rewatches and the hidden flag are
 * read from the store at each call, and its change signal makes QML read them again; edits go
 * straight back to the store under the title's id. Only the tag and note drafts live in the
 * screen, and they reach the store through addTag() and saveNote().
 */
#include "collection_title_screen.h"

#include "app/collections/collections_store.h"

namespace orvane {

// The store is held by reference and must outlive the screen.
CollectionTitleScreen::CollectionTitleScreen(Collections15Store &store, qint64 animeID, QObject *parent)
    : PageLifecycle(parent), m_store(store), m_animeID(animeID)
{
    setLargeTitle(false);
    setTitle(titleOf(store, animeID));
    connect(&store, &Collections15Store::changed, this, &CollectionTitleScreen::storeChanged);
    // An unsaved note is dropped each time the screen is shown again.
    connect(this, &PageLifecycle::shown, this, [this] { setNoteDraft(m_store.notes().value(m_animeID)); });
}

QString CollectionTitleScreen::titleOf(const Collections15Store &store, qint64 animeID)
{
    // The first match in list order gives the name when several lists hold the title.
    for (const Collection15 &list : store.lists()) {
        for (const Collection15Item &item : list.items) {
            if (item.animeID == animeID)
                return item.title;
        }
    }
    return QStringLiteral("Title");
}

QStringList CollectionTitleScreen::tags() const
{
    // A title without an entry yields an empty list here, and likewise "0" in rewatchText().
    return m_store.tags().value(m_animeID);
}

void CollectionTitleScreen::setTagDraft(const QString &text)
{
    // Setting the same text again emits nothing, which keeps a two-way binding with a text field
    // from going round in circles.
    if (text == m_tagDraft)
        return;
    m_tagDraft = text;
    emit tagDraftChanged();
}

bool CollectionTitleScreen::canAddTag() const
{
    // The store's own tag cleaning decides, so the button follows the same rule as that function:
    // the draft counts if anything of it is left.
    return !Collections15Store::cleanTags({m_tagDraft}).isEmpty();
}

void CollectionTitleScreen::setNoteDraft(const QString &text)
{
    if (text == m_noteDraft)
        return;
    m_noteDraft = text;
    emit noteDraftChanged();
}

QString CollectionTitleScreen::rewatchText() const
{
    return QString::number(m_store.rewatches().value(m_animeID));
}

bool CollectionTitleScreen::isHidden() const
{
    return m_store.hidden().contains(m_animeID);
}

void CollectionTitleScreen::addTag()
{
    if (!canAddTag())
        return;
    m_store.addTag(m_tagDraft, m_animeID);
    setTagDraft(QString());
}

void CollectionTitleScreen::removeTag(const QString &tag)
{
    m_store.removeTag(tag, m_animeID);
}

void CollectionTitleScreen::saveNote()
{
    m_store.setNote(m_noteDraft, m_animeID);
}

void CollectionTitleScreen::addRewatch()
{
    m_store.addRewatch(m_animeID);
}

void CollectionTitleScreen::resetRewatches()
{
    m_store.resetRewatches(m_animeID);
}

void CollectionTitleScreen::setHidden(bool on)
{
    // The store offers only a toggle. Without this comparison, asking twice for "hidden" would
    // show the title again.
    if (on != isHidden())
        m_store.toggleHidden(m_animeID);
}

} // namespace orvane
