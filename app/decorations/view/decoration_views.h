#pragma once
// Answers the avatar's and the decoration drawing's questions in QML (singleton `DecorationViews`): which
// decorations an equipped text stacks and at what size, the picture on the service an avatar text names,
// and how far beyond its square a drawing's item reaches. It needs no service, so any view may place an
// avatar.

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

class DecorationViews : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double artExtent READ artExtent CONSTANT FINAL)

public:
    explicit DecorationViews(QObject *parent = nullptr) : QObject(parent) {}
    static DecorationViews *create(QQmlEngine *, QJSEngine *) { return new DecorationViews; }

    // How much larger than its drawing a decoration's item is.
    static double artExtent();

    // The avatar's layers, bottom first: ids and their sizes as fractions of the avatar's side.
    Q_INVOKABLE QStringList layerIds(const QString &equipped) const;
    // The drawing size of a decoration in an avatar, as a share of the avatar's side.
    Q_INVOKABLE double layerSize(const QString &id) const;
    // The picture on the service an avatar text names, or empty.
    Q_INVOKABLE QString remotePicture(const QString &raw) const;
};

} // namespace orvane
