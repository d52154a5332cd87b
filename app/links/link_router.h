#pragma once
// Receives every link that reaches the app (its command line, a second launch, a search result, a tapped
// alert) and publishes what the roots must do with it. Each request stays pending until a root answers
// it, so a root that appears after the link arrived still sees it.

#include "link_grammar.h"
#include "native_link.h"

#include <QObject>
#include <QUrl>

#include <optional>

namespace orvane {

class LinkRouter : public QObject
{
    Q_OBJECT
    // The title to show in the linked-detail sheet; `valid` is false while there is none.
    Q_PROPERTY(orvane::NativeLink link READ linkValue NOTIFY linkChanged FINAL)
    // Set by a "downloads" link until the root has opened the downloads library.
    Q_PROPERTY(bool downloadsRequested READ downloadsRequested NOTIFY downloadsRequestedChanged FINAL)
    // Set by a "home" link until the root has gone to Home.
    Q_PROPERTY(bool homeRequested READ homeRequested NOTIFY homeRequestedChanged FINAL)
    // How opened links are read; the layout chooser sets it for the root it shows.
    Q_PROPERTY(Rules rules READ rules WRITE setRules NOTIFY rulesChanged FINAL)

public:
    enum class Rules { Phone, Shell };
    Q_ENUM(Rules)

    explicit LinkRouter(LinkHosts hosts, QObject *parent = nullptr);

    const std::optional<NativeLink> &link() const { return m_link; }
    NativeLink linkValue() const { return m_link.value_or(NativeLink{}); }
    bool downloadsRequested() const { return m_downloadsRequested; }
    bool homeRequested() const { return m_homeRequested; }
    Rules rules() const { return m_rules; }
    void setRules(Rules rules);

    // An opened link: from the command line, a second launch or the system. Returns whether it was one of
    // the app's links; anything else changes nothing.
    Q_INVOKABLE bool open(const QUrl &url);
    // The link of a tapped alert. Returns true when it named a title, which is then shown and the caller
    // clears its pending value; otherwise nothing changes and the value may stay pending.
    Q_INVOKABLE bool openAlertLink(const QUrl &url);
    // A chosen search result ("anime-21").
    Q_INVOKABLE bool openSpotlightItem(const QString &identifier);

    // The root closed the linked-detail sheet.
    Q_INVOKABLE void dismissLink();
    // The root has opened the downloads library, or gone to Home.
    Q_INVOKABLE void acknowledgeDownloads();
    Q_INVOKABLE void acknowledgeHome();

signals:
    void linkChanged();
    void downloadsRequestedChanged();
    void homeRequestedChanged();
    void rulesChanged();
    // Any accepted link, so that the app can bring its window forward.
    void routed();

private:
    void showTitle(qint64 animeId);
    void setLink(std::optional<NativeLink> link);
    void setDownloadsRequested(bool requested);
    void setHomeRequested(bool requested);

    LinkHosts m_hosts;
    Rules m_rules = Rules::Phone;
    std::optional<NativeLink> m_link;
    bool m_downloadsRequested = false;
    bool m_homeRequested = false;
};

} // namespace orvane
