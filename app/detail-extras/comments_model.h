#pragma once
// The comments block's side in C++: the list of one title's comments, the draft and the state of a send.
// It loads each time the block is shown; a send or a delete finishes even when the block goes first (it
// runs in a task scope that outlives the block) and then changes nothing.

#include "comments.h"

#include "app/client/anime.h"
#include "platform/task_scope.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class APIClient;

class CommentsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 animeId READ animeId WRITE setAnimeId NOTIFY animeIdChanged FINAL)
    // The shown title; only its id counts.
    Q_PROPERTY(orvane::Anime anime READ anime WRITE setAnime NOTIFY animeIdChanged FINAL)
    // Whether the block is on screen; showing loads, hiding stops the load.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged FINAL)
    Q_PROPERTY(orvane::CommentListModel *comments READ comments CONSTANT FINAL)
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged FINAL)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged FINAL)
    Q_PROPERTY(bool canSend READ canSend NOTIFY canSendChanged FINAL)
    Q_PROPERTY(bool empty READ empty NOTIFY emptyChanged FINAL)
    Q_PROPERTY(QString heading READ heading CONSTANT FINAL)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT FINAL)
    Q_PROPERTY(QString sendLabel READ sendLabel CONSTANT FINAL)
    Q_PROPERTY(QString deleteLabel READ deleteLabel CONSTANT FINAL)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT FINAL)

public:
    struct Services
    {
        APIClient &api;
        // Sends and deletes run here, so that leaving the title does not cut them off.
        TaskScope &outliving;
    };

    static inline const QString path = QStringLiteral("/api/comments");

    // The app's services, as the composition root handed them over.
    explicit CommentsModel(QObject *parent = nullptr);
    CommentsModel(Services services, QObject *parent = nullptr);

    qint64 animeId() const { return m_animeId; }
    void setAnimeId(qint64 id);
    Anime anime() const { return m_anime; }
    void setAnime(const Anime &anime);
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    CommentListModel *comments() { return &m_comments; }
    QString draft() const { return m_draft; }
    void setDraft(const QString &draft);
    QString error() const { return m_error; }
    bool busy() const { return m_busy; }
    bool signedIn() const;
    bool canSend() const { return !m_busy && commentSendable(m_draft); }
    bool empty() const { return m_comments.count() == 0; }

    static QString heading() { return QStringLiteral("Comments"); }
    static QString placeholder() { return QStringLiteral("Write a comment"); }
    static QString sendLabel() { return QStringLiteral("Send"); }
    static QString deleteLabel() { return QStringLiteral("Delete"); }
    static QString emptyText() { return QStringLiteral("No comments yet."); }

    Q_INVOKABLE void send();
    Q_INVOKABLE void remove(qint64 commentId);

    // The steps themselves, for whoever awaits them.
    QCoro::Task<> load(std::stop_token stop);
    QCoro::Task<> sendDraft(std::stop_token stop);
    QCoro::Task<> deleteComment(qint64 commentId, std::stop_token stop);

signals:
    void animeIdChanged();
    void shownChanged();
    void draftChanged();
    void errorChanged();
    void busyChanged();
    void signedInChanged();
    void canSendChanged();
    void emptyChanged();

private:
    // The list reload of a send or delete, which may outlive this object: `self` tells.
    static QCoro::Task<> reload(QPointer<CommentsModel> self, APIClient &api, qint64 animeId, std::stop_token stop);
    void showComments(const QList<NativeComment> &comments);
    void applyOwnership();
    void setError(const QString &error);
    void setBusy(bool busy);
    void startLoad();

    Services m_services;
    CommentListModel m_comments;
    QList<NativeComment> m_loaded;
    qint64 m_animeId = 0;
    Anime m_anime;
    bool m_shown = false;
    QString m_draft;
    QString m_error;
    bool m_busy = false;
    // The load of one showing; hiding stops it.
    TaskScope m_shownTasks;
};

} // namespace orvane
