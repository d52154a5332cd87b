#pragma once
// The Collections+ screen of one list: its note, its titles in order (each opening the title's screen,
// moved by drag, by its menu or by Alt with the arrow keys, and removed by swipe or menu), the list's
// menu (rename, add titles, pin, archive, duplicate, export, delete) and the add-titles search over the
// catalogue. The list is read afresh from the store by its id on every change, so a list gone from the
// store (deleted, replaced by an import) leaves a screen titled "List" with nothing in it.

#include "collection_prompt.h"
#include "collection_rows.h"

#include "app/client/anime.h"
#include "app/lab-kit/lab_text.h"
#include "app/navigation/menu_model.h"
#include "app/navigation/page_lifecycle.h"
#include "app/navigation/presentation.h"
#include "app/navigation/row_drag.h"
#include "app/navigation/share_model.h"

#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace orvane {

class Collections15Store;

// The add-titles search: the catalogue less the hidden titles; with a query (trimmed of spaces and tabs),
// every title whose name holds it in any letter case; without one, the first 60.
QList<Anime> collectionSearch(const QList<Anime> &titles, const QSet<qint64> &hidden, const QString &query);
constexpr int collectionSearchShown = 60;

class CollectionDetailScreen : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by CollectionScreens.")
    Q_PROPERTY(QString heading READ title NOTIFY titleChanged FINAL)
    Q_PROPERTY(bool missing READ missing NOTIFY listChanged FINAL)
    // Set once the list was deleted from this screen, which then closes.
    Q_PROPERTY(bool finished READ isFinished NOTIFY finishedChanged FINAL)
    Q_PROPERTY(QString noteDraft READ noteDraft WRITE setNoteDraft NOTIFY noteDraftChanged FINAL)
    Q_PROPERTY(QString countText READ countText NOTIFY listChanged FINAL)
    Q_PROPERTY(bool empty READ empty NOTIFY listChanged FINAL)
    Q_PROPERTY(orvane::CollectionItemRows *items READ items CONSTANT FINAL)
    Q_PROPERTY(orvane::MenuModel *menu READ menu CONSTANT FINAL)
    Q_PROPERTY(orvane::MenuModel *itemMenu READ itemMenu CONSTANT FINAL)
    Q_PROPERTY(orvane::ShareModel *share READ share CONSTANT FINAL)
    Q_PROPERTY(orvane::CollectionPrompt *renamePrompt READ renamePrompt CONSTANT FINAL)
    Q_PROPERTY(orvane::PresentationModel *adding READ adding CONSTANT FINAL)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged FINAL)
    Q_PROPERTY(orvane::CollectionSearchRows *results READ results CONSTANT FINAL)
public:
    struct Services
    {
        Collections15Store &store;
        std::function<QList<Anime>()> catalogue;
        std::function<void(const QString &screen, const QString &subject)> open;
    };

    CollectionDetailScreen(Services services, const QUuid &listID, QObject *parent = nullptr);

    static QString missingTitle() { return QStringLiteral("List"); }
    Q_INVOKABLE static QString aboutHeading() { return QStringLiteral("About"); }
    Q_INVOKABLE static QString notePlaceholder() { return QStringLiteral("List note"); }
    Q_INVOKABLE static QString saveNoteLabel() { return QStringLiteral("Save note"); }
    Q_INVOKABLE static QString emptyFooter() { return QStringLiteral("Empty. Add something from search above."); }
    Q_INVOKABLE static QString menuLabel() { return QStringLiteral("List actions"); }
    Q_INVOKABLE static QString addingTitle() { return QStringLiteral("Add titles"); }
    Q_INVOKABLE static QString searchPrompt() { return QStringLiteral("Search the catalogue"); }
    Q_INVOKABLE static QString doneLabel() { return QStringLiteral("Done"); }
    Q_INVOKABLE static QString addedLabel() { return QStringLiteral("In this list"); }

    bool missing() const;
    bool isFinished() const { return m_finished; }
    QString noteDraft() const { return m_noteDraft; }
    void setNoteDraft(const QString &text);
    QString countText() const;
    bool empty() const;
    CollectionItemRows *items() { return &m_items; }
    MenuModel *menu() { return &m_menu; }
    MenuModel *itemMenu() { return &m_itemMenu; }
    ShareModel *share() { return &m_share; }
    CollectionPrompt *renamePrompt() { return &m_rename; }
    PresentationModel *adding() { return &m_adding; }
    QString query() const { return m_query; }
    void setQuery(const QString &query);
    CollectionSearchRows *results() { return &m_results; }

    Q_INVOKABLE void saveNote();
    // Moves the item at `from` so that it stands at `to` once moved; nothing without the list.
    Q_INVOKABLE void moveItem(int from, int to);
    // An item dragged by its grip is `steps` rows on: the rows show it where it would land, nothing is stored.
    Q_INVOKABLE void dragItem(const QString &animeID, int steps);
    // An item dragged by its grip `steps` rows on and let go; past an end it goes to that end.
    Q_INVOKABLE void dropItem(const QString &animeID, int steps);
    Q_INVOKABLE static QString reorderName(const QString &title) { return Lab15::reorderName(title); }
    // Alt+Up and Alt+Down move the item with that id by one place; false for other keys.
    Q_INVOKABLE bool handleItemKey(const QString &animeID, int key, int modifiers);
    Q_INVOKABLE void openItem(const QString &animeID);
    // Adds the catalogue title to the list; a title the list holds stays as it is.
    Q_INVOKABLE void addResult(const QString &animeID);

signals:
    void listChanged();
    void noteDraftChanged();
    void queryChanged();
    void finishedChanged();

private:
    void refresh();
    void refreshResults();
    void refreshMenu();
    void perform(const QString &key);
    void performOnItem(const QString &key, const QString &animeID);
    int indexOf(qint64 animeID) const;

    Services m_services;
    QUuid m_listID;
    QString m_noteDraft;
    QString m_query;
    bool m_finished = false;
    CollectionItemRows m_items;
    RowDrag m_drag;
    CollectionSearchRows m_results;
    MenuModel m_menu, m_itemMenu;
    ShareModel m_share;
    CollectionPrompt m_rename;
    PresentationModel m_adding;
};

} // namespace orvane
