#pragma once
// A sign-in that happens on a web page: the page opens in the desktop's browser, and the sign-in ends when
// the browser comes back to the app through the app's own URL scheme, or when the viewer cancels it in the
// app. One sign-in waits at a time; the link that ends it is taken by it and reaches nothing else.

#include <QCoroTask>
#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>
#include <stop_token>

namespace orvane {

class WebSignIn : public QObject
{
    Q_OBJECT
    // A sign-in page is open and the app waits for the browser to come back.
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged FINAL)

public:
    // Shows a page; returns false when nothing could show it. The desktop's browser by default.
    using Opener = std::function<bool(const QUrl &)>;
    static bool openInBrowser(const QUrl &page);

    explicit WebSignIn(QString callbackScheme, Opener opener = openInBrowser, QObject *parent = nullptr);
    ~WebSignIn() override;

    bool waiting() const { return m_pending != nullptr; }
    // What shows the next pages; the flows put the test in the browser's place.
    void setOpener(Opener opener) { m_opener = std::move(opener); }

    // Opens `page` and waits. Returns the address the browser came back with, or nothing when the viewer
    // cancelled, the page could not be opened, or another sign-in replaced this one. Throws Cancelled on a
    // stop.
    QCoro::Task<std::optional<QUrl>> run(QUrl page, std::stop_token stop);

    // Every link that reaches the app passes here first. Returns true when it ended the waiting sign-in.
    bool offer(const QUrl &link);
    // The viewer gave up in the app.
    Q_INVOKABLE void cancel();

signals:
    void waitingChanged();

private:
    struct Pending;
    void finish(std::optional<QUrl> result);

    QString m_scheme;
    Opener m_opener;
    Pending *m_pending = nullptr;
};

} // namespace orvane
