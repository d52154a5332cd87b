#pragma once
// Sharing on the desktop: one dialog that copies a text, a link or a file to the clipboard or saves it as
// a file the viewer picks. What is shared is set by the screen; the dialog says what happened.

#include "platform/task_scope.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class ShareModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString text READ text NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString suggestedFileName READ suggestedFileName NOTIFY contentChanged FINAL)
    // The suggested file in the viewer's downloads folder, where the file dialog opens.
    Q_PROPERTY(QUrl suggestedFile READ suggestedFile NOTIFY contentChanged FINAL)
    Q_PROPERTY(bool presented READ isPresented NOTIFY presentedChanged FINAL)
    // What the last step did ("Copied to the clipboard."), or why saving failed; empty before that.
    Q_PROPERTY(QString status READ status NOTIFY statusChanged FINAL)
    Q_PROPERTY(bool failed READ failed NOTIFY statusChanged FINAL)
    Q_PROPERTY(QString heading READ heading CONSTANT FINAL)
    Q_PROPERTY(QString copyLabel READ copyLabel CONSTANT FINAL)
    Q_PROPERTY(QString saveLabel READ saveLabel CONSTANT FINAL)
    Q_PROPERTY(QString doneLabel READ doneLabel CONSTANT FINAL)
public:
    explicit ShareModel(QObject *parent = nullptr);

    QString title() const { return m_title; }
    QString text() const { return m_text; }
    QString suggestedFileName() const;
    QUrl suggestedFile() const;
    bool isPresented() const { return m_presented; }
    QString status() const { return m_status; }
    bool failed() const { return m_failed; }
    static QString heading();
    static QString copyLabel();
    static QString saveLabel();
    static QString doneLabel();

    // Opens the dialog for `text`, named `title` (the file name is made from it).
    void share(const QString &title, const QString &text);
    // Opens the dialog for the file at `path`, shown as `title`: Copy puts the file on the clipboard, Save as
    // copies it, off the main thread, to the file the viewer chooses.
    void shareFile(const QString &title, const QString &path);
    QString sharedFile() const { return m_file; }
    Q_INVOKABLE void copy();
    // Saves to the file the viewer chose; true when the whole text was written, or a shared file's copy began.
    Q_INVOKABLE bool saveTo(const QUrl &file);
    Q_INVOKABLE void close();

signals:
    void contentChanged();
    void presentedChanged();
    void statusChanged();

private:
    void setStatus(const QString &status, bool failed);
    void saveFileTo(const QString &destination);

    QString m_title;
    QString m_text;
    QString m_file; // set when a file is shared
    bool m_presented = false;
    QString m_status;
    bool m_failed = false;
    TaskScope m_saving;
};

} // namespace orvane
