#pragma once
// The settings screen's side in C++: the app language, the three player switches, adult content in the
// catalogue, and clearing the watch history kept on this device. Every switch writes its key at once, where
// the player, the catalogue and the language functions read it; a change made elsewhere shows here at once.
// The texts marked for translation follow the language as soon as it changes.

#include "app/navigation/dialog_model.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class AnimeLibrary;
class Settings;

// The stored value of each choice of the language picker, in its order.
QStringList languageChoiceValues();
// The picker's row for a stored "app.language.v1"; -1 for a value that is none of the choices.
int languageChoiceIndex(const QString &stored);

class SettingsScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by SettingsScreens.")
    Q_PROPERTY(bool skip READ skip WRITE setSkip NOTIFY valuesChanged FINAL)
    Q_PROPERTY(bool skipOutro READ skipOutro WRITE setSkipOutro NOTIFY valuesChanged FINAL)
    Q_PROPERTY(bool autoNext READ autoNext WRITE setAutoNext NOTIFY valuesChanged FINAL)
    Q_PROPERTY(bool adult READ adult WRITE setAdult NOTIFY valuesChanged FINAL)
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY valuesChanged FINAL)
    Q_PROPERTY(QStringList languageLabels READ languageLabels CONSTANT FINAL)
    Q_PROPERTY(orvane::DialogModel *clearQuestion READ clearQuestion CONSTANT FINAL)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString languageHeader READ languageHeader NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString appLanguageTitle READ appLanguageTitle NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString languageNote READ languageNote NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString playerHeader READ playerHeader CONSTANT FINAL)
    Q_PROPERTY(QString skipTitle READ skipTitle NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString skipOutroTitle READ skipOutroTitle NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString autoNextTitle READ autoNextTitle NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString playerNote READ playerNote CONSTANT FINAL)
    Q_PROPERTY(QString catalogHeader READ catalogHeader NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString adultTitle READ adultTitle NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString historyHeader READ historyHeader NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString clearTitle READ clearTitle NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString historyNote READ historyNote CONSTANT FINAL)
    Q_PROPERTY(QString buildHeader READ buildHeader NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString buildNote READ buildNote CONSTANT FINAL)

public:
    static inline const QString skipIntroKey = QStringLiteral("player.skipIntro");
    static inline const QString skipOutroKey = QStringLiteral("player.skipOutro");
    static inline const QString autoNextKey = QStringLiteral("player.autoNext");
    static inline const QString adultKey = QStringLiteral("catalog.adult");
    static inline const QString clearAction = QStringLiteral("clear");

    struct Services
    {
        Settings &settings;
        AnimeLibrary &library;
    };

    explicit SettingsScreen(Services services, QObject *parent = nullptr);

    // The player treats a switch it finds no value for as on; adult content is off until chosen.
    bool skip() const;
    void setSkip(bool on);
    bool skipOutro() const;
    void setSkipOutro(bool on);
    bool autoNext() const;
    void setAutoNext(bool on);
    bool adult() const;
    void setAdult(bool on);
    int languageIndex() const;
    static QStringList languageLabels();
    DialogModel *clearQuestion() { return &m_clearQuestion; }

    QString title() const;
    QString languageHeader() const;
    QString appLanguageTitle() const;
    QString languageNote() const;
    static QString playerHeader() { return QStringLiteral("OrvanePlayer"); }
    QString skipTitle() const;
    QString skipOutroTitle() const;
    QString autoNextTitle() const;
    static QString playerNote();
    QString catalogHeader() const;
    QString adultTitle() const;
    QString historyHeader() const;
    QString clearTitle() const;
    static QString historyNote() { return QStringLiteral("Account watchlists are not deleted."); }
    QString buildHeader() const;
    static QString buildNote();

    // The picker's choice; choosing what is already stored changes nothing.
    Q_INVOKABLE void chooseLanguage(int index);
    // Shows the question before the history goes.
    Q_INVOKABLE void askToClearHistory();

signals:
    void valuesChanged();
    void textsChanged();

private:
    void clearWatchHistory();

    Services m_services;
    DialogModel m_clearQuestion;
};

} // namespace orvane
