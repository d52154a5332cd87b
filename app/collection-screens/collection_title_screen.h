#pragma once
// The Collections+ screen of one title: its tags, its private note, its rewatch count and whether it is
// hidden from the room. What it shows is the store's, for the title in every list; the two drafts are the
// screen's own, and the note's draft is read from the store again each time the screen is shown.

#include "app/navigation/page_lifecycle.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class Collections15Store;

class CollectionTitleScreen : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by CollectionScreens.")
    Q_PROPERTY(QString heading READ title NOTIFY titleChanged FINAL)
    Q_PROPERTY(QStringList tags READ tags NOTIFY storeChanged FINAL)
    Q_PROPERTY(QString tagDraft READ tagDraft WRITE setTagDraft NOTIFY tagDraftChanged FINAL)
    Q_PROPERTY(bool canAddTag READ canAddTag NOTIFY tagDraftChanged FINAL)
    Q_PROPERTY(QString noteDraft READ noteDraft WRITE setNoteDraft NOTIFY noteDraftChanged FINAL)
    Q_PROPERTY(QString rewatchText READ rewatchText NOTIFY storeChanged FINAL)
    Q_PROPERTY(bool hidden READ isHidden NOTIFY storeChanged FINAL)
public:
    CollectionTitleScreen(Collections15Store &store, qint64 animeID, QObject *parent = nullptr);

    qint64 animeID() const { return m_animeID; }
    QStringList tags() const;
    QString tagDraft() const { return m_tagDraft; }
    void setTagDraft(const QString &text);
    // Not while the draft holds nothing but spaces and tabs.
    bool canAddTag() const;
    QString noteDraft() const { return m_noteDraft; }
    void setNoteDraft(const QString &text);
    QString rewatchText() const;
    bool isHidden() const;

    Q_INVOKABLE static QString tagsHeading() { return QStringLiteral("Tags"); }
    Q_INVOKABLE static QString tagPlaceholder() { return QStringLiteral("Add a tag"); }
    Q_INVOKABLE static QString addTagLabel() { return QStringLiteral("Add"); }
    Q_INVOKABLE static QString noteHeading() { return QStringLiteral("Private note"); }
    Q_INVOKABLE static QString saveNoteLabel() { return QStringLiteral("Save note"); }
    Q_INVOKABLE static QString rewatchesHeading() { return QStringLiteral("Rewatches"); }
    Q_INVOKABLE static QString countLabel() { return QStringLiteral("Count"); }
    Q_INVOKABLE static QString addRewatchLabel() { return QStringLiteral("Add a rewatch"); }
    Q_INVOKABLE static QString resetRewatchesLabel() { return QStringLiteral("Reset the rewatch count"); }
    Q_INVOKABLE static QString hideLabel() { return QStringLiteral("Hide this title everywhere"); }
    Q_INVOKABLE static QString hideFooter()
    {
        return QStringLiteral(
            "Hidden titles disappear from Collection lists, search in Collections+ and the Taste Engine.");
    }
    // What assistive tools read for a tag's remove button and for the count.
    Q_INVOKABLE static QString removeTagLabel(const QString &tag) { return QStringLiteral("Remove the tag ") + tag; }
    Q_INVOKABLE QString countDescription() const { return QStringLiteral("Rewatches: ") + rewatchText(); }

    Q_INVOKABLE void addTag();
    Q_INVOKABLE void removeTag(const QString &tag);
    Q_INVOKABLE void saveNote();
    Q_INVOKABLE void addRewatch();
    Q_INVOKABLE void resetRewatches();
    // Changes the store only when `on` differs from what it holds.
    Q_INVOKABLE void setHidden(bool on);

    // The title's name as the lists hold it; "Title" when no list holds it any more.
    static QString titleOf(const Collections15Store &store, qint64 animeID);

signals:
    void storeChanged();
    void tagDraftChanged();
    void noteDraftChanged();

private:
    Collections15Store &m_store;
    qint64 m_animeID;
    QString m_tagDraft;
    QString m_noteDraft;
};

} // namespace orvane
