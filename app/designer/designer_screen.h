#pragma once
// The designer screen's C++ side: the preview header's inputs from the account and the ledger, the titles
// and descriptions of every choice, the genres and earned badges offered, and the counters under the
// fields. Every control writes the shared look directly; this keeps the one rule the look itself does
// not: a tagline that a change makes longer than 60 characters is cut back to its first 60.

#include "designer_rules.h"
#include "studio_presets.h"

#include "app/profile-look/view/header_rules.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace orvane {

class APIClient;
class CreditStore;
class Settings;
class Studio8;

struct DesignerOptionForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::DesignerOption)
    QML_VALUE_TYPE(designerOption)
};

class DesignerScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by Designer.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    // The preview.
    Q_PROPERTY(QString previewName READ previewName NOTIFY accountChanged FINAL)
    Q_PROPERTY(QString previewAvatar READ previewAvatar NOTIFY accountChanged FINAL)
    Q_PROPERTY(QString previewBanner READ previewBanner NOTIFY accountChanged FINAL)
    Q_PROPERTY(QString previewStatus READ previewStatus NOTIFY accountChanged FINAL)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY accountChanged FINAL)
    Q_PROPERTY(double level READ level NOTIFY ledgerChanged FINAL)
    Q_PROPERTY(double progress READ progress NOTIFY ledgerChanged FINAL)
    Q_PROPERTY(double balance READ balance NOTIFY ledgerChanged FINAL)
    Q_PROPERTY(double streak READ streak NOTIFY ledgerChanged FINAL)
    Q_PROPERTY(double episodes READ episodes NOTIFY ledgerChanged FINAL)
    Q_PROPERTY(QStringList earnedBadgeIds READ earnedBadgeIds NOTIFY ledgerChanged FINAL)
    Q_PROPERTY(QList<orvane::ProfileBadge> earnedBadges READ earnedBadgeList NOTIFY ledgerChanged FINAL)
    // The choices.
    Q_PROPERTY(QList<orvane::DesignerOption> layouts READ layouts CONSTANT FINAL)
    Q_PROPERTY(QList<orvane::DesignerOption> shapes READ shapes CONSTANT FINAL)
    Q_PROPERTY(QStringList shapeTitles READ shapeTitles CONSTANT FINAL)
    Q_PROPERTY(QList<orvane::DesignerOption> rings READ rings CONSTANT FINAL)
    Q_PROPERTY(QList<orvane::DesignerOption> patterns READ patterns CONSTANT FINAL)
    Q_PROPERTY(QStringList densityTitles READ densityTitles CONSTANT FINAL)
    Q_PROPERTY(QStringList genreChoices READ genreChoices CONSTANT FINAL)
    Q_PROPERTY(QString layoutDescription READ layoutDescription NOTIFY lookChanged FINAL)
    Q_PROPERTY(int shapeIndex READ shapeIndex NOTIFY lookChanged FINAL)
    Q_PROPERTY(int densityIndex READ densityIndex NOTIFY lookChanged FINAL)
    Q_PROPERTY(QString taglineCounter READ taglineCounter NOTIFY lookChanged FINAL)
    Q_PROPERTY(QString pinnedCounter READ pinnedCounter NOTIFY lookChanged FINAL)
    Q_PROPERTY(bool canFollowTheme READ canFollowTheme NOTIFY lookChanged FINAL)
    Q_PROPERTY(orvane::StudioPresetStore8 *presets READ presets CONSTANT FINAL)

public:
    struct Services
    {
        Studio8 &studio;
        // The store the look writes to: a cut follows the write of the text it cuts.
        Settings &settings;
        CreditStore &store;
        StudioPresetStore8 &presets;
        APIClient *api = nullptr; // none: nobody is signed in
    };

    explicit DesignerScreen(Services services, QObject *parent = nullptr);

    static QString title() { return QStringLiteral("Studio 8"); }
    QString previewName() const;
    QString previewAvatar() const;
    QString previewBanner() const;
    QString previewStatus() const;
    bool signedIn() const;
    double level() const;
    double progress() const;
    double balance() const;
    double streak() const;
    double episodes() const;
    QStringList earnedBadgeIds() const;
    QList<ProfileBadge> earnedBadgeList() const { return earnedBadges(earnedBadgeIds()); }

    static QList<DesignerOption> layouts() { return designerOptions<ProfileLayout8>(); }
    static QList<DesignerOption> shapes() { return designerOptions<AvatarShape8>(); }
    static QStringList shapeTitles();
    static QList<DesignerOption> rings() { return designerOptions<AvatarRing8>(); }
    static QList<DesignerOption> patterns() { return designerOptions<ProfilePattern8>(); }
    static QStringList densityTitles();
    static QStringList genreChoices() { return defaultGenreChoices(); }
    QString layoutDescription() const;
    int shapeIndex() const;
    int densityIndex() const;
    QString taglineCounter() const;
    QString pinnedCounter() const;
    bool canFollowTheme() const;
    StudioPresetStore8 *presets() { return &m_services.presets; }

    // The pickers answer with an index into their titles.
    Q_INVOKABLE void chooseShape(int index);
    Q_INVOKABLE void chooseDensity(int index);
    // "Done": leaves the screen; nothing is left to save.
    Q_INVOKABLE void done() { emit closeRequested(); }

signals:
    void accountChanged();
    void ledgerChanged();
    void lookChanged();
    void closeRequested();

private:
    void cutLongTagline();

    Services m_services;
};

} // namespace orvane
