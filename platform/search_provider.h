#pragma once
// Answers the desktop's search (org.gnome.Shell.SearchProvider2) from the app's search index file. The
// file is read on every query, so that a new index shows at once; it is small. Choosing a result or asking
// for more results is handed on as a signal, for the app to route.

#include "search_index.h"

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace orvane {

class SearchProvider : public QObject
{
    Q_OBJECT
public:
    // `iconName` is the themed icon shown beside each result.
    SearchProvider(QString indexPath, QString iconName, QObject *parent = nullptr);

    // Serves the interface at `path` on `connection` until this object goes; false when the path is taken.
    bool exportOn(QDBusConnection connection, const QString &path);

    // The object path under the app's own ("/app/orvane/SearchProvider").
    static QString objectPath(const QString &appId);

    // The identifiers of the entries that contain every term, best first: titles that begin with the first
    // term, then titles that contain every term, then entries that match only through their keywords.
    QStringList search(const QStringList &terms) const;

public slots:
    // org.gnome.Shell.SearchProvider2, called through the generated adaptor.
    QStringList GetInitialResultSet(const QStringList &terms);
    QStringList GetSubsearchResultSet(const QStringList &previousResults, const QStringList &terms);
    QList<QVariantMap> GetResultMetas(const QStringList &identifiers);
    void ActivateResult(const QString &identifier, const QStringList &terms, uint timestamp);
    void LaunchSearch(const QStringList &terms, uint timestamp);

signals:
    // Every query, so that a process started for the search alone knows it is still wanted.
    void queried();
    void resultActivated(const QString &identifier);
    // The viewer wants the app's own search for `terms`.
    void searchLaunched(const QStringList &terms);

private:
    QList<SearchEntry> entries() const;

    SearchIndexFile m_index;
    QString m_iconName;
};

} // namespace orvane
