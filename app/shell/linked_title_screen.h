#pragma once
// A title known only by its catalogue id, opened on the stack the viewer is looking at (the episode of a
// chat's card). Its page loads the title while shown, with the loading line or the failure and its Retry,
// and once the title has loaded it hands it on, so that the title's own page takes its place.

#include "app/client/anime.h"
#include "app/links/linked_detail_model.h"
#include "app/navigation/page_lifecycle.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace orvane {

class CatalogModel;

class LinkedTitleScreen : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator.")
    Q_PROPERTY(QString loadingText READ loadingText CONSTANT FINAL)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged FINAL)
public:
    // Called when the title has loaded: puts the title's page in this one's place, and says whether it
    // could (a page that is not on top is left as it is, to try again when it next loads).
    using Loaded = std::function<bool(LinkedTitleScreen &, const Anime &)>;

    LinkedTitleScreen(CatalogModel &catalog, qint64 animeId, Loaded loaded, QObject *parent = nullptr);
    ~LinkedTitleScreen() override;

    qint64 animeId() const { return m_detail.animeId(); }
    static QString loadingText() { return LinkedDetailModel::loadingText(); }
    QString error() const { return m_detail.error(); }
    Q_INVOKABLE void retry() { m_detail.retry(); }

signals:
    void errorChanged();

private:
    void detailChanged();

    LinkedDetailModel m_detail;
    Loaded m_loaded;
    bool m_handedOn = false;
};

} // namespace orvane
