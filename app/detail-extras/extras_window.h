#pragma once
// The blocks under a title, opened alone: "--screen=DetailExtras" shows them for the catalogue's first
// title, and a related or recommended title opens its blocks on a page of its own, for
// screenshots and flows.

#include "app/client/anime.h"
#include "app/navigation/page_lifecycle.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

class CatalogModel;

// The page of one title's blocks; the window's first page has none and follows the catalogue.
class ExtrasPage : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator.")
    Q_PROPERTY(orvane::Anime anime READ anime CONSTANT FINAL)
public:
    explicit ExtrasPage(Anime anime, QObject *parent = nullptr);
    Anime anime() const { return m_anime; }

private:
    Anime m_anime;
};

class ExtrasPreview : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(orvane::Anime firstTitle READ firstTitle NOTIFY firstTitleChanged FINAL)
    Q_PROPERTY(bool hasTitle READ hasTitle NOTIFY firstTitleChanged FINAL)
public:
    explicit ExtrasPreview(CatalogModel &catalog, QObject *parent = nullptr);
    static ExtrasPreview *create(QQmlEngine *, QJSEngine *);

    // A window this wide shows the comments beside the other blocks.
    static constexpr qreal twoColumnWidth = 900;
    Q_INVOKABLE static int columnsFor(qreal width) { return width >= twoColumnWidth ? 2 : 1; }

    Anime firstTitle() const;
    bool hasTitle() const;

signals:
    void firstTitleChanged();

private:
    CatalogModel &m_catalog;
};

} // namespace orvane
