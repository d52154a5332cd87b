#pragma once
// The Collections+ room: three counters (lists, titles, hidden), every list in its stored order (each
// opening its own screen, moved by drag, by its menu or by Alt with the arrow keys, deleted by swipe or
// menu), and the Manage section with "New list" and the import by paste. Only the store survives leaving
// the room: the import's outcome, the prompt and the pasted text start afresh each time it opens.

#include "collection_prompt.h"
#include "collection_rows.h"

#include "app/lab-kit/lab_text.h"
#include "app/navigation/menu_model.h"
#include "app/navigation/page_lifecycle.h"
#include "app/navigation/presentation.h"
#include "app/navigation/row_drag.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace orvane {

class Collections15Store;

class CollectionsScreen : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by CollectionScreens.")
    Q_PROPERTY(QString heading READ title NOTIFY titleChanged FINAL)
    Q_PROPERTY(QString listCount READ listCount NOTIFY storeChanged FINAL)
    Q_PROPERTY(QString titleCount READ titleCount NOTIFY storeChanged FINAL)
    Q_PROPERTY(QString hiddenCount READ hiddenCount NOTIFY storeChanged FINAL)
    Q_PROPERTY(orvane::CollectionListRows *lists READ lists CONSTANT FINAL)
    Q_PROPERTY(orvane::MenuModel *rowMenu READ rowMenu CONSTANT FINAL)
    Q_PROPERTY(orvane::CollectionPrompt *newList READ newList CONSTANT FINAL)
    Q_PROPERTY(orvane::PresentationModel *importing READ importing CONSTANT FINAL)
    Q_PROPERTY(QString importText READ importText WRITE setImportText NOTIFY importTextChanged FINAL)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged FINAL)
public:
    using Open = std::function<void(const QString &screen, const QString &subject)>;

    CollectionsScreen(Collections15Store &store, Open open, QObject *parent = nullptr);

    static QString heading() { return QStringLiteral("Collections+"); }
    Q_INVOKABLE static QString listsLabel() { return QStringLiteral("lists"); }
    Q_INVOKABLE static QString titlesLabel() { return QStringLiteral("titles"); }
    Q_INVOKABLE static QString hiddenLabel() { return QStringLiteral("hidden"); }
    // What assistive tools add to a pinned list's row, whose pin is only drawn.
    Q_INVOKABLE static QString pinnedDescription() { return QStringLiteral("Pinned"); }
    Q_INVOKABLE static QString listsHeading() { return QStringLiteral("Lists"); }
    Q_INVOKABLE static QString manageHeading() { return QStringLiteral("Manage"); }
    Q_INVOKABLE static QString manageFooter()
    {
        return QStringLiteral("A list can be duplicated, pinned, archived or deleted from its own screen. Import "
                              "expects the JSON the export produces.");
    }
    Q_INVOKABLE static QString newListLabel() { return QStringLiteral("New list"); }
    Q_INVOKABLE static QString importLabel() { return QStringLiteral("Import collections"); }
    Q_INVOKABLE static QString importTitle() { return QStringLiteral("Import"); }
    Q_INVOKABLE static QString importHelp()
    {
        return QStringLiteral("Paste an export below. It replaces every list, tag, note and rewatch count.");
    }
    Q_INVOKABLE static QString importButton() { return QStringLiteral("Import"); }
    Q_INVOKABLE static QString closeLabel() { return QStringLiteral("Close"); }
    static QString importedMessage() { return QStringLiteral("Collections imported."); }
    static QString refusedMessage() { return QStringLiteral("That is not a valid export."); }

    QString listCount() const;
    QString titleCount() const;
    QString hiddenCount() const;
    CollectionListRows *lists() { return &m_lists; }
    MenuModel *rowMenu() { return &m_rowMenu; }
    CollectionPrompt *newList() { return &m_newList; }
    PresentationModel *importing() { return &m_importing; }
    QString importText() const { return m_importText; }
    void setImportText(const QString &text);
    QString message() const { return m_message; }

    Q_INVOKABLE void createList();
    Q_INVOKABLE void openImport();
    // Imports the pasted text, says how it went and closes the sheet whatever the outcome.
    Q_INVOKABLE void runImport();
    Q_INVOKABLE void openList(const QString &id);
    Q_INVOKABLE void moveList(int from, int to);
    // A row dragged by its grip is `steps` rows on: the rows show it where it would land, nothing is stored.
    Q_INVOKABLE void dragList(const QString &id, int steps);
    // A row dragged by its grip `steps` rows on and let go; past an end it goes to that end.
    Q_INVOKABLE void dropList(const QString &id, int steps);
    Q_INVOKABLE static QString reorderName(const QString &name) { return Lab15::reorderName(name); }
    // Alt+Up and Alt+Down move the list with that id by one place; false for other keys.
    Q_INVOKABLE bool handleRowKey(const QString &id, int key, int modifiers);

signals:
    void storeChanged();
    void importTextChanged();
    void messageChanged();

private:
    void refresh();
    int indexOf(const QString &id) const;
    void performOnRow(const QString &key, const QString &id);

    Collections15Store &m_store;
    Open m_open;
    CollectionListRows m_lists;
    RowDrag m_drag;
    MenuModel m_rowMenu;
    CollectionPrompt m_newList;
    PresentationModel m_importing;
    QString m_importText;
    QString m_message;
};

} // namespace orvane
