#pragma once
// The terms the viewer searched for, newest first, offered again as chips while the search field is
// empty. One store for the process, kept in the settings as a list of texts.

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class Settings;

// `terms` with `term` remembered: trimmed, at the front, without any term equal to it ignoring case, at
// most `limit` long. A term of fewer than 2 characters (as people count them) leaves the list as it was
// and gives nothing.
std::optional<QStringList> withRecentTerm(const QStringList &terms, const QString &term, int limit);

class RecentSearches : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app has one store of recent searches.")
    Q_PROPERTY(QStringList terms READ terms NOTIFY termsChanged FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString clearLabel READ clearLabel CONSTANT FINAL)

public:
    static inline const QString key = QStringLiteral("search.recents");
    static constexpr int limit = 8;

    // Reads the stored list as it is; a value that is not a list of texts reads as none.
    explicit RecentSearches(Settings &settings, QObject *parent = nullptr);

    QStringList terms() const { return m_terms; }
    static QString title() { return QStringLiteral("Recent searches"); }
    static QString clearLabel() { return QStringLiteral("Clear"); }

    Q_INVOKABLE void add(const QString &term);
    // Forgets every term and removes the stored value.
    Q_INVOKABLE void clear();

signals:
    void termsChanged();

private:
    Settings &m_settings;
    QStringList m_terms;
};

} // namespace orvane
