#pragma once
// The download options sheet of one title: save the episode the title page shows or the whole season,
// in the chosen caption language. The language is the title page's own: the sheet tells the page of a
// choice the viewer makes here, and of nothing else (a model made afresh starts from the page's language).

#include "app/client/anime.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class Downloads;

// The episodes a choice saves: the one shown (1), or every episode out now (2).
QList<int> episodesToSave(const Anime &anime, int initialEpisode, int selection);

class DownloadOptionsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by DownloadScreens.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QList<QString> selectionLabels READ selectionLabels CONSTANT FINAL)
    Q_PROPERTY(int selection READ selection WRITE setSelection NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QList<QString> languageLabels READ languageLabels CONSTANT FINAL)
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY languageChanged FINAL)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString message READ message NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool canDownload READ canDownload NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QString confirmLabel READ confirmLabel NOTIFY selectionChanged FINAL)

public:
    static inline const QStringList languageCodes{QStringLiteral("hun"), QStringLiteral("eng")};

    DownloadOptionsModel(Downloads &downloads, Anime anime, int initialEpisode, QString language,
                         QObject *parent = nullptr);

    QString title() const { return m_anime.title; }
    QStringList selectionLabels() const;
    int selection() const { return m_selection; }
    void setSelection(int selection);
    QStringList languageLabels() const { return {QStringLiteral("Hungarian"), QStringLiteral("English")}; }
    int languageIndex() const { return int(languageCodes.indexOf(m_language)); }
    QString language() const { return m_language; }
    void setLanguage(const QString &language);
    Q_INVOKABLE void pickLanguage(int index);
    bool busy() const { return m_busy; }
    QString message() const { return m_message; }
    QString error() const { return m_error; }
    bool canDownload() const;
    QString confirmLabel() const;

    // Queues the chosen episodes; the message or the error says what happened.
    Q_INVOKABLE void confirm();

signals:
    void selectionChanged();
    void languageChanged();
    void stateChanged();

private:
    QPointer<Downloads> m_downloads;
    Anime m_anime;
    int m_initialEpisode;
    QString m_language;
    int m_selection = 1;
    bool m_busy = false;
    QString m_message;
    QString m_error;
};

} // namespace orvane
