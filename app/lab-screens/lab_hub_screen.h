#pragma once
// The lab hub's side in C++: the header's texts, the credits, watched-time and streak figures (which follow
// the credits ledger as it changes), one row for each room whose screen exists, in the room table's order,
// and the closing note. Opening a row asks the navigator for that room's screen.

#include "platform/keyed_list_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace orvane {

class CreditStore;

struct LabRoomRow
{
    QString rawValue;
    QString title;
    QString subtitle;
    QString symbol;
    QString count;
    QString screen;
    friend bool operator==(const LabRoomRow &, const LabRoomRow &) = default;
};

template<>
struct ListTraits<LabRoomRow>
{
    using Key = QString;
    static Key key(const LabRoomRow &row) { return row.rawValue; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const LabRoomRow &row, int role);
};

class LabRoomList : public KeyedListModel<LabRoomRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lab hub.")
public:
    using KeyedListModel<LabRoomRow>::KeyedListModel;
};

// The rows of the rooms whose screen `hasScreen` knows, in the table's order.
QList<LabRoomRow> labRoomRows(const std::function<bool(const QString &)> &hasScreen);

// The hub's fixed texts, as its view shows them.
struct LabHubTexts
{
    Q_GADGET
    QML_VALUE_TYPE(labHubTexts)
    Q_PROPERTY(QString credits MEMBER credits CONSTANT FINAL)
    Q_PROPERTY(QString watched MEMBER watched CONSTANT FINAL)
    Q_PROPERTY(QString streak MEMBER streak CONSTANT FINAL)
public:
    QString credits = QStringLiteral("credits");
    QString watched = QStringLiteral("watched");
    QString streak = QStringLiteral("streak");
};

class LabHubScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by LabScreens.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(orvane::LabHubTexts texts READ texts CONSTANT FINAL)
    Q_PROPERTY(QString version READ version CONSTANT FINAL)
    Q_PROPERTY(QString countText READ countText CONSTANT FINAL)
    Q_PROPERTY(QString heading READ heading CONSTANT FINAL)
    Q_PROPERTY(QString paragraph READ paragraph CONSTANT FINAL)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString watchedText READ watchedText NOTIFY figuresChanged FINAL)
    Q_PROPERTY(QString streakText READ streakText NOTIFY figuresChanged FINAL)
    Q_PROPERTY(orvane::LabRoomList *rooms READ rooms CONSTANT FINAL)
    Q_PROPERTY(QString note READ note CONSTANT FINAL)

public:
    struct Services
    {
        CreditStore &credits;
        std::function<bool(const QString &)> hasScreen;
        std::function<void(const QString &)> openScreen;
    };

    explicit LabHubScreen(Services services, QObject *parent = nullptr);

    static QString title() { return QStringLiteral("Orvane Lab"); }
    static LabHubTexts texts() { return {}; }
    static QString version();
    static QString countText();
    static QString heading() { return QStringLiteral("Nine rooms, one lab"); }
    static QString paragraph();
    QString balanceText() const;
    QString watchedText() const;
    QString streakText() const;
    LabRoomList *rooms() { return &m_rooms; }
    static QString note();

    // Opens the room of that raw value; a room with no row does nothing.
    Q_INVOKABLE void open(const QString &rawValue);

signals:
    void figuresChanged();

private:
    Services m_services;
    LabRoomList m_rooms;
};

} // namespace orvane
