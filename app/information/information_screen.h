#pragma once
// An information page's side in C++: its title, the note about this app (the FAQ's and the privacy
// page's), the snapshot line, its entries (the FAQ's fold open and shut one by one, starting shut) and the
// contact link. The entries are read from the app's file each time the page is made; nothing is written.

#include "information.h"

#include "app/navigation/page_lifecycle.h"
#include "platform/keyed_list_model.h"

#include <QSet>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace orvane {

// One entry as the page lists it; its identity is its title followed by its text, and the place of a
// repeated one.
struct InformationRow
{
    QString key;
    QString title;
    QString text;
    bool expanded = false;
    friend bool operator==(const InformationRow &, const InformationRow &) = default;
};

template<>
struct ListTraits<InformationRow>
{
    using Key = QString;
    static Key key(const InformationRow &row) { return row.key; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const InformationRow &row, int role);
};

class InformationRowList : public KeyedListModel<InformationRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by an information page.")
public:
    using KeyedListModel<InformationRow>::KeyedListModel;
};

class InformationScreen : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator or InformationScreens.")
    Q_PROPERTY(QString kind READ kindText CONSTANT FINAL)
    Q_PROPERTY(QString pageTitle READ pageTitle CONSTANT FINAL)
    Q_PROPERTY(bool collapsible READ collapsible CONSTANT FINAL)
    Q_PROPERTY(QString note READ note CONSTANT FINAL)
    Q_PROPERTY(bool noteIsWarning READ noteIsWarning CONSTANT FINAL)
    Q_PROPERTY(QString snapshot READ snapshot CONSTANT FINAL)
    Q_PROPERTY(orvane::InformationRowList *entries READ entries CONSTANT FINAL)
    Q_PROPERTY(QString contactText READ contactText CONSTANT FINAL)
    Q_PROPERTY(bool hasContact READ hasContact CONSTANT FINAL)

public:
    struct Services
    {
        QString contactAddress;
        QUrl contactLink; // empty when the address cannot make one
        std::function<void(const QUrl &)> openUrl;
        QString file = QString::fromLatin1(websiteInformationPath);
    };

    InformationScreen(Services services, InformationKind kind, QObject *parent = nullptr);

    InformationKind kind() const { return m_kind; }
    QString kindText() const { return informationRawValue(m_kind); }
    QString pageTitle() const { return informationTitle(m_kind); }
    bool collapsible() const { return m_kind == InformationKind::faq; }
    // Empty for the DMCA page, which has no note.
    QString note() const;
    // The FAQ's note stands out in orange.
    bool noteIsWarning() const { return m_kind == InformationKind::faq; }
    static QString snapshot();
    InformationRowList *entries() { return &m_entries; }
    QString contactText() const;
    bool hasContact() const { return m_services.contactLink.isValid() && !m_services.contactLink.isEmpty(); }

    // Opens or shuts a FAQ entry; the other pages' entries are always open.
    Q_INVOKABLE void toggle(const QString &key);
    Q_INVOKABLE void openContact();

private:
    Services m_services;
    InformationKind m_kind;
    QList<InformationEntry> m_read;
    QSet<QString> m_expanded;
    InformationRowList m_entries;

    void publish();
};

} // namespace orvane
