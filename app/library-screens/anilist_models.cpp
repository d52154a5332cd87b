#include "anilist_models.h"

#include "app/anilist/anilist_sync_model.h"

namespace orvane {

AniListModels::AniListModels(QUrl serviceBase, QString callbackScheme, WebSignIn &signIn, Clock &clock, QObject *parent)
    : QObject(parent), m_serviceBase(std::move(serviceBase)), m_callbackScheme(std::move(callbackScheme)),
      m_signIn(signIn), m_clock(clock)
{
}

AniListModels::~AniListModels()
{
    // What still runs is stopped here; its coroutines unwind later without touching the models.
    for (const auto &model : m_models)
        model->stopAll();
}

AniListSyncModel *AniListModels::acquire()
{
    m_models.push_back(std::make_unique<AniListSyncModel>(m_serviceBase, m_callbackScheme, m_signIn, m_clock));
    return m_models.back().get();
}

void AniListModels::release(AniListSyncModel *model)
{
    model->stopRefresh();
    if (model->operationsRunning() == 0) {
        drop(model);
        return;
    }
    // The signal comes from inside the operation's coroutine: the model goes on a later turn.
    connect(model, &AniListSyncModel::operationsEnded, this,
            [this, model] { QMetaObject::invokeMethod(this, [this, model] { drop(model); }, Qt::QueuedConnection); });
}

void AniListModels::drop(AniListSyncModel *model)
{
    std::erase_if(m_models, [model](const auto &kept) { return kept.get() == model; });
}

} // namespace orvane
