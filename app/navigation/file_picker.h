#pragma once
// What a screen's "Choose …" button opens: the desktop's own chooser, asked through the platform, or,
// where the desktop has none, Qt's dialog, which the QML side shows when `fallbackWanted` says so. Either
// way the chosen file comes back as `picked`; a cancelled choice sends nothing.

#include "platform/file_chooser.h"

#include <QObject>
#include <QQuickItem>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class FilePickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged FINAL)
    // The filter of Qt's dialog, the same one the desktop's chooser is given.
    Q_PROPERTY(QStringList nameFilters READ nameFilters CONSTANT FINAL)
    // Where Qt's dialog opens: the viewer's pictures folder.
    Q_PROPERTY(QUrl startFolder READ startFolder CONSTANT FINAL)
public:
    static const QString imagesName;
    static const QStringList imagePatterns;

    explicit FilePickerModel(QObject *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    static QStringList nameFilters();
    static QUrl startFolder();

    // Asks for a picture over the window that `from` is in, with the installed chooser (navigation_install.h);
    // with none installed, QML is told so and nothing opens.
    Q_INVOKABLE void open(QQuickItem *from);
    // The choice made in Qt's dialog.
    Q_INVOKABLE void accept(const QUrl &file);

signals:
    void titleChanged();
    void picked(const QUrl &file);
    void fallbackWanted();

private:
    QString m_title;
};

} // namespace orvane
