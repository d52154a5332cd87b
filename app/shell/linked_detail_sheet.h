#pragma once
// The sheet every root shows for a title link (QML singleton `LinkedDetail`). A routed link presents it
// over the root with a loading page that fetches the title by its id; once loaded, the title's own page,
// made by the navigator like any other, takes the loading page's place as the first page of the sheet's
// stack. A newer link starts again with its own loading page; dismissing the sheet ends the link. While
// the player is open a new link's sheet waits under it, so that playback is never covered.

#include "app/links/linked_detail_model.h"
#include "app/navigation/navigation_stack.h"
#include "app/navigation/presentation.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace orvane {

class CatalogModel;
class DetailScreen;
class LinkRouter;
class Navigator;
class PageLifecycle;

class LinkedDetailSheet : public QObject
{
    Q_OBJECT
    Q_PROPERTY(orvane::PresentationModel *sheet READ sheet CONSTANT FINAL)
    // The sheet's stack, set by the view that draws it; its first page is the loading page.
    Q_PROPERTY(orvane::NavigationStackModel *stack READ stack WRITE setStack NOTIFY stackChanged FINAL)
    // What the loading page shows: the line while the title loads, or the failure with its Retry.
    Q_PROPERTY(QString loadingText READ loadingText CONSTANT FINAL)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged FINAL)
    // The identifier of the link on screen; empty while there is none.
    Q_PROPERTY(QString linkId READ linkId NOTIFY linkIdChanged FINAL)
public:
    LinkedDetailSheet(LinkRouter &links, Navigator &navigator, CatalogModel &catalog, QObject *parent = nullptr);
    ~LinkedDetailSheet() override;

    PresentationModel *sheet() { return &m_sheet; }
    NavigationStackModel *stack() const { return m_stack; }
    void setStack(NavigationStackModel *stack);
    static QString loadingText() { return LinkedDetailModel::loadingText(); }
    QString error() const { return m_detail ? m_detail->error() : QString(); }
    QString linkId() const { return m_linkId; }

    // The player is open (or closed again): a link that arrives meanwhile is presented once it closes.
    void setCovered(bool covered);
    // The loading page's Retry.
    Q_INVOKABLE void retry();
    // Why the episode a link's title was opened for could not play: shown on that title's page, at once when
    // it is on screen, else once it has loaded.
    void showPlaybackFailure(qint64 animeId, const QString &text);

signals:
    void stackChanged();
    void errorChanged();
    void linkIdChanged();

private:
    void followLink();
    void sheetPresentedChanged();
    // Puts the page that suits the current link in the stack: the title once loaded, else the loading page.
    void showPage();
    void presentIfDue();
    void deliverPlaybackFailure();

    LinkRouter &m_links;
    Navigator &m_navigator;
    CatalogModel &m_catalog;
    PresentationModel m_sheet;
    QPointer<NavigationStackModel> m_stack;
    std::unique_ptr<LinkedDetailModel> m_detail;
    QString m_linkId;
    bool m_titleShown = false;
    QPointer<DetailScreen> m_title; // the title's page once made
    std::optional<std::pair<qint64, QString>> m_playbackFailure;
    bool m_covered = false;
};

} // namespace orvane
