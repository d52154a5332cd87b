#pragma once
// The state and the work of the two wide roots, the wide-phone rail and the split sidebar: the selected
// section and the catalogue load when a shell is shown.

#include "sections.h"

#include "platform/task_scope.h"

#include <QObject>

namespace orvane {

class CatalogModel;

class ShellModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString selection READ selection NOTIFY selectionChanged FINAL)
    // The selected section's title in the language in force, for the title bar beside the rail or sidebar.
    Q_PROPERTY(QString selectionLabel READ selectionLabel NOTIFY selectionLabelChanged FINAL)
    Q_PROPERTY(orvane::SectionListModel *sections READ sections CONSTANT FINAL)
    // The sections chosen so far, one bit each in their order: a section's pages are built when it is
    // first chosen and kept.
    Q_PROPERTY(int visitedSections READ visitedSections NOTIFY selectionChanged FINAL)
public:
    explicit ShellModel(CatalogModel &catalog, QObject *parent = nullptr);

    QString selection() const { return rawValue(m_selection); }
    QString selectionLabel() const;
    SectionListModel *sections() { return &m_sections; }
    int visitedSections() const { return m_visited; }

    // Only the exact English title of a section selects it.
    Q_INVOKABLE void select(const QString &rawValue);
    // The shell appeared: the catalogue loads once the window has drawn its first frame (see
    // PhoneRootModel::shown). Stopped when it goes.
    Q_INVOKABLE void shown();
    Q_INVOKABLE void hidden();
    void windowDrawn();
    // The number of followed series, which the sidebar's Alerts row counts.
    void setFollowed(qsizetype followed) { m_sections.setFollowed(followed); }
    // The interface language changed: the section labels and the title beside them read it again at once.
    void retranslate();

signals:
    void selectionChanged();
    void selectionLabelChanged();
    // The shell is on screen with the window drawn (see PhoneRootModel::appeared).
    void appeared();

private:
    CatalogModel &m_catalog;
    void refresh();

    TaskScope m_viewTasks;
    bool m_shown = false;
    bool m_windowDrawn = false;
    OrvaneSection m_selection = OrvaneSection::Home;
    int m_visited = 1 << int(OrvaneSection::Home);
    SectionListModel m_sections;
};

} // namespace orvane
