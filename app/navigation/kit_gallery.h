#pragma once
// A hidden screen that shows the navigation and overlay components with sample content, reached only
// when the launch asks for it ("--kit-gallery"; the screenshots and the flow tests use it). Its pages do real
// work while shown: a sample load that a hidden page stops.

#include "dialog_model.h"
#include "menu_model.h"
#include "page_lifecycle.h"
#include "presentation.h"
#include "refresh_control.h"
#include "share_model.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class Clock;

// A sample page: each showing starts a load that takes `loadTime`, and hiding the page stops it.
class GalleryPageModel : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the gallery.")
    Q_PROPERTY(QString status READ status NOTIFY statusChanged FINAL)
    Q_PROPERTY(int loadsStarted READ loadsStarted NOTIFY statusChanged FINAL)
    Q_PROPERTY(int loadsFinished READ loadsFinished NOTIFY statusChanged FINAL)
public:
    static constexpr std::chrono::milliseconds loadTime{600};

    GalleryPageModel(Clock &clock, const QString &title, QObject *parent = nullptr);

    QString status() const;
    int loadsStarted() const { return m_started; }
    int loadsFinished() const { return m_finished; }

signals:
    void statusChanged();

protected:
    QCoro::Task<> whileShown(std::stop_token stop) override;

private:
    Clock &m_clock;
    int m_started = 0;
    int m_finished = 0;
    bool m_loading = false;
};

class KitGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool requested READ requested CONSTANT FINAL)
    // The library tab starts with a page pushed (the "detail" layer of the screenshots).
    Q_PROPERTY(bool opensDetail READ opensDetail CONSTANT FINAL)
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY tabChanged FINAL)
    Q_PROPERTY(QStringList rows READ rows NOTIFY rowsChanged FINAL)
    Q_PROPERTY(QString lastAction READ lastAction NOTIFY lastActionChanged FINAL)
    Q_PROPERTY(orvane::DialogModel *alert READ alert CONSTANT FINAL)
    Q_PROPERTY(orvane::DialogModel *confirmation READ confirmation CONSTANT FINAL)
    Q_PROPERTY(orvane::MenuModel *menu READ menu CONSTANT FINAL)
    Q_PROPERTY(orvane::MenuModel *rowActions READ rowActions CONSTANT FINAL)
    Q_PROPERTY(orvane::RefreshControl *refresher READ refresher CONSTANT FINAL)
    Q_PROPERTY(orvane::ShareModel *share READ share CONSTANT FINAL)
    Q_PROPERTY(orvane::PresentationModel *sheet READ sheet CONSTANT FINAL)
    Q_PROPERTY(orvane::PresentationModel *cover READ cover CONSTANT FINAL)
public:
    explicit KitGallery(QObject *parent = nullptr);

    // Asked for by the launch (NavigationServices::kitGallery).
    static bool requested();
    bool opensDetail() const { return m_opensDetail; }
    int tab() const { return m_tab; }
    void setTab(int tab);
    QStringList rows() const { return m_rows; }
    QString lastAction() const { return m_lastAction; }
    DialogModel *alert() { return &m_alert; }
    DialogModel *confirmation() { return &m_confirmation; }
    MenuModel *menu() { return &m_menu; }
    MenuModel *rowActions() { return &m_rowActions; }
    RefreshControl *refresher() { return &m_refresher; }
    ShareModel *share() { return &m_share; }
    PresentationModel *sheet() { return &m_sheet; }
    PresentationModel *cover() { return &m_cover; }

    // The fixed texts of the gallery by key ("sheet", "alert", ...).
    Q_INVOKABLE static QString text(const QString &key);
    // The C++ side of a new sample page; the stack that shows it takes it.
    Q_INVOKABLE orvane::GalleryPageModel *makePage(const QString &title);
    Q_INVOKABLE void shareRow(const QString &row);

signals:
    void tabChanged();
    void rowsChanged();
    void lastActionChanged();

private:
    void setLastAction(const QString &action);
    void showRequested(const QString &layer);
    QCoro::Task<> refreshRows(std::stop_token stop);

    int m_tab = 0;
    bool m_opensDetail = false;
    QStringList m_rows;
    int m_refreshes = 0;
    QString m_lastAction;
    DialogModel m_alert;
    DialogModel m_confirmation;
    MenuModel m_menu;
    MenuModel m_rowActions;
    RefreshControl m_refresher;
    ShareModel m_share;
    PresentationModel m_sheet;
    PresentationModel m_cover;
};

} // namespace orvane
