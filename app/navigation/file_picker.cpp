/*
 * Asks the installed chooser for a picture and turns its answer into signals. A chosen file is
 * sent as `picked`, and an unavailable chooser sends `fallbackWanted`, after which the fallback
 * dialog's file comes in through accept() and leaves by the same signal.
 */
#include "file_picker.h"

#include "navigation_install.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

namespace orvane {

const QString FilePickerModel::imagesName = QStringLiteral("Images");
const QStringList FilePickerModel::imagePatterns
    = {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"), QStringLiteral("*.webp"),
       QStringLiteral("*.gif"), QStringLiteral("*.bmp"),  QStringLiteral("*.tif"), QStringLiteral("*.tiff")};

FilePickerModel::FilePickerModel(QObject *parent) : QObject(parent) {}

void FilePickerModel::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
}

QStringList FilePickerModel::nameFilters()
{
    // Gives "Images (*.jpg *.jpeg … *.tiff)", the form in which Qt's file dialogs read a name and
    // its patterns.
    return {QStringLiteral("%1 (%2)").arg(imagesName, imagePatterns.join(u' '))};
}

QUrl FilePickerModel::startFolder()
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
}

void FilePickerModel::open(QQuickItem *from)
{
    FileChooser *chooser = NavigationServices::fileChooser;
    if (!chooser) {
        reportNotInstalled(NavigationServices::fileChooser.name(), qmlEngine(this));
        return;
    }
    // The title is read at this moment, so a later setTitle() does not change a question already
    // asked. `from` may be null; the question then has no window to take its parent from.
    const FileChooser::Question question{m_title, imagesName, imagePatterns,
                                         FileChooser::parentWindowOf(from ? from->window() : nullptr)};
    // The answer may come after the screen is gone.
    chooser->open(question, [self = QPointer<FilePickerModel>(this)](const FileChooser::Answer &answer) {
        if (!self)
            return;
        switch (answer.outcome) {
        case FileChooser::Outcome::Chosen:
            emit self->picked(answer.file);
            break;
        case FileChooser::Outcome::Unavailable:
            emit self->fallbackWanted();
            break;
        case FileChooser::Outcome::Cancelled:
            break;
        }
    });
}

void FilePickerModel::accept(const QUrl &file)
{
    // An empty URL names no file, so it is dropped and listeners of `picked` get a URL with
    // content.
    if (!file.isEmpty())
        emit picked(file);
}

} // namespace orvane
