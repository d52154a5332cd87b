#pragma once
// The gallery: every widget kind in every family it comes in, each previewed with its empty entry (a preview
// never fetches nor reads a cache), how many of it are on the desktop, and the actions that add one or take
// one away; and the switch of the login entry.

#include "login_entry.h"

#include "widgets/core/widget_kind.h"
#include "widgets/core/widget_timeline.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace orvane::widgets {

class WidgetHost;

class GalleryModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool startsAtLogin READ startsAtLogin WRITE setStartsAtLogin NOTIFY startsAtLoginChanged FINAL)
    Q_PROPERTY(int placedCount READ placedCount NOTIFY placedCountChanged FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString loginText READ loginText CONSTANT FINAL)
    Q_PROPERTY(QString addText READ addText CONSTANT FINAL)
    Q_PROPERTY(QString removeText READ removeText CONSTANT FINAL)
    QML_ELEMENT
    QML_UNCREATABLE("The program makes the gallery")
public:
    enum Role {
        KindRole = Qt::UserRole,
        DisplayNameRole,
        DescriptionRole,
        FamilyRole,
        FamilyTitleRole,
        WidthRole,
        HeightRole,
        PlacedRole,
        TimelineRole,
        ViewRole,
        AddLabelRole,
        RemoveLabelRole,
        PlacedTextRole,
    };

    GalleryModel(WidgetHost &host, WidgetContext &context, LoginEntry loginEntry, QObject *parent = nullptr);
    ~GalleryModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool startsAtLogin() const { return m_loginEntry.enabled(); }
    void setStartsAtLogin(bool on);
    int placedCount() const;
    // The gallery's own texts, in the desktop's language; the widgets themselves speak English.
    QString title() const;
    QString loginText() const;
    QString addText() const;
    QString removeText() const;

    // Puts one more of the row's widget on the desktop.
    Q_INVOKABLE void add(int row);
    // Takes the last placed one of the row's widget away.
    Q_INVOKABLE void remove(int row);

signals:
    void startsAtLoginChanged();
    void placedCountChanged();

private:
    struct Entry
    {
        const WidgetKind *kind;
        Family family;
        WidgetTimeline *preview; // owned by the model, showing the empty entry
    };

    WidgetHost &m_host;
    LoginEntry m_loginEntry;
    std::vector<Entry> m_entries;
};

} // namespace orvane::widgets
