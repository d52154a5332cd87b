#pragma once
// The rules and texts of the search field: when its clear button shows, and what it is called.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The clear button shows while there is any text at all, a lone blank included: the text is searched for
// as typed, so a blank is something to clear.
bool searchFieldShowsClear(const QString &text);

class SearchFieldRules : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SearchField)
    QML_SINGLETON
    Q_PROPERTY(QString clearLabel READ clearLabel CONSTANT FINAL)

public:
    using QObject::QObject;

    Q_INVOKABLE bool showsClear(const QString &text) const { return searchFieldShowsClear(text); }
    // "Clear search", in English in both languages, as the rest of the search field.
    QString clearLabel() const { return QStringLiteral("Clear search"); }
};

} // namespace orvane
