/*
 * Loads, sends and deletes the comments of one title and keeps the row list in step with the
 * signed-in user. Loads run in the model's own scope and are cancelled on hiding or a change of
 * title; sends and deletes run in a scope that outlives the model, so they reach it through a
 * QPointer that is tested after each wait. Both end in the same reload, which drops a reply for a
 * title no longer shown.
 */
#include "comments_model.h"

#include "extras_services.h"

#include "app/client/api_client.h"
#include "app/client/reply_reading.h"
#include "platform/failure.h"

namespace orvane {

CommentsModel::CommentsModel(QObject *parent)
    : CommentsModel(Services{*DetailExtrasServices::api, *DetailExtrasServices::tasks}, parent)
{
}

CommentsModel::CommentsModel(Services services, QObject *parent) : QObject(parent), m_services(services)
{
    // Signing in or out changes which rows offer deletion, so the rows are rebuilt from the
    // comments already held, without a request.
    connect(&m_services.api, &APIClient::userChanged, this, [this] {
        applyOwnership();
        emit signedInChanged();
    });
    connect(&m_comments, &CommentListModel::countChanged, this, &CommentsModel::emptyChanged);
}

void CommentsModel::setAnime(const Anime &anime)
{
    // Stored before the id is set, because animeIdChanged, emitted inside setAnimeId, also
    // announces this property.
    m_anime = anime;
    setAnimeId(anime.id);
}

void CommentsModel::setAnimeId(qint64 id)
{
    if (m_animeId == id)
        return;
    m_animeId = id;
    emit animeIdChanged();
    // Another title's comments are not this one's, nor is its error.
    m_shownTasks.cancelAll();
    showComments({});
    setError({});
    startLoad();
}

void CommentsModel::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
    if (shown)
        startLoad();
    else
        m_shownTasks.cancelAll(); // a stopped load leaves no error behind
}

void CommentsModel::startLoad()
{
    if (!m_shown || m_animeId < 1)
        return;
    // The earlier load is stopped first, so that two loads do not compete to fill the list.
    m_shownTasks.cancelAll();
    m_shownTasks.start([this](std::stop_token stop) { return load(stop); });
}

void CommentsModel::setDraft(const QString &draft)
{
    if (m_draft == draft)
        return;
    // canSend is derived from the draft and the busy flag, so it is compared before and after.
    // Going from "" to "a" emits both signals; going from "a" to "ab" emits only draftChanged.
    const bool couldSend = canSend();
    m_draft = draft;
    emit draftChanged();
    if (couldSend != canSend())
        emit canSendChanged();
}

bool CommentsModel::signedIn() const
{
    return m_services.api.user().has_value();
}

void CommentsModel::send()
{
    if (!canSend())
        return;
    m_services.outliving.start([self = QPointer(this)](std::stop_token stop) -> QCoro::Task<> {
        if (self)
            co_await self->sendDraft(stop);
    });
}

void CommentsModel::remove(qint64 commentId)
{
    m_services.outliving.start([self = QPointer(this), commentId](std::stop_token stop) -> QCoro::Task<> {
        if (self)
            co_await self->deleteComment(commentId, stop);
    });
}

QCoro::Task<> CommentsModel::load(std::stop_token stop)
{
    co_await reload(QPointer(this), m_services.api, m_animeId, stop);
}

QCoro::Task<> CommentsModel::reload(QPointer<CommentsModel> self, APIClient &api, qint64 animeId, std::stop_token stop)
{
    // Static, with the api and the id as arguments, so that nothing is read from the model after
    // the wait unless self still holds.
    try {
        const QByteArray body
            = co_await api.request(path, "GET", {{QStringLiteral("animeId"), QString::number(animeId)}}, {}, stop);
        // The block may have gone, or moved to another title, while the reply was on its way.
        if (!self || self->m_animeId != animeId)
            co_return;
        // Parsed before anything is shown: a body that throws here leaves the present list in
        // place.
        const QList<NativeComment> comments = parseCommentsReply(body);
        self->showComments(comments);
        self->setError({});
    } catch (const Failure &failure) {
        if (self && self->m_animeId == animeId)
            self->setError(failure.text());
    }
}

QCoro::Task<> CommentsModel::sendDraft(std::stop_token stop)
{
    const QPointer self(this);
    // Taken before the first wait, after which the model may be gone or on another title; the
    // reload then asks for the title that was commented on.
    APIClient &api = m_services.api;
    const qint64 animeId = m_animeId;
    // Makes canSend false, so a second send() returns at once until this one ends.
    setBusy(true);
    try {
        const QJsonObject body{{QStringLiteral("animeId"), animeId}, {QStringLiteral("text"), commentToSend(m_draft)}};
        // The returned object is not needed; the call is made because an unreadable reply throws
        // and then counts as a failed send.
        replyObject(co_await api.request(path, "POST", {}, body, stop));
        if (!self)
            co_return; // the block went meanwhile: nobody is left to show the list to
        self->setDraft({});
        // A failed reload is caught inside reload, so it shows an error although the comment was
        // posted and the draft is already cleared.
        co_await reload(self, api, animeId, stop);
    } catch (const Failure &failure) {
        // What was typed stays, for another try.
        if (self)
            self->setError(failure.text());
    } catch (const Cancelled &) {
        if (self)
            self->setBusy(false);
        // Passed on so that the scope sees the stop; the busy flag is reset above because the
        // reset after the try block is skipped on this path.
        throw;
    }
    if (self)
        self->setBusy(false);
}

QCoro::Task<> CommentsModel::deleteComment(qint64 commentId, std::stop_token stop)
{
    const QPointer self(this);
    APIClient &api = m_services.api;
    const qint64 animeId = m_animeId;
    try {
        replyObject(
            co_await api.request(path, "DELETE", {{QStringLiteral("id"), QString::number(commentId)}}, {}, stop));
        // The row is not taken out locally; it goes when the reloaded list arrives without it.
        if (self)
            co_await reload(self, api, animeId, stop);
    } catch (const Failure &failure) {
        if (self)
            self->setError(failure.text());
    }
}

void CommentsModel::showComments(const QList<NativeComment> &comments)
{
    // Kept apart from the rows so that ownership can be worked out again when the user changes.
    m_loaded = comments;
    applyOwnership();
}

void CommentsModel::applyOwnership()
{
    std::optional<qint64> viewer;
    if (const auto &user = m_services.api.user())
        viewer = user->id;
    QList<CommentRow> rows;
    rows.reserve(m_loaded.size());
    for (const NativeComment &comment : std::as_const(m_loaded))
        rows.append({comment, ownsComment(viewer, comment)});
    m_comments.setItems(rows);
}

void CommentsModel::setError(const QString &error)
{
    if (m_error == error)
        return;
    m_error = error;
    emit errorChanged();
}

void CommentsModel::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    const bool couldSend = canSend();
    m_busy = busy;
    emit busyChanged();
    if (couldSend != canSend())
        emit canSendChanged();
}

} // namespace orvane
