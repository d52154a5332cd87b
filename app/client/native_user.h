#pragma once
// The signed-in account as the service describes it.

#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

namespace orvane {

struct NativeUser
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id FINAL)
    Q_PROPERTY(QString username MEMBER username FINAL)
    Q_PROPERTY(QString email READ emailText FINAL)
    Q_PROPERTY(QString avatar READ avatarText FINAL)
    Q_PROPERTY(qint64 credits MEMBER credits FINAL)
public:
    qint64 id = 0;
    QString username;
    std::optional<QString> email;
    std::optional<QString> bio;
    std::optional<QString> avatar;
    std::optional<QString> decoration;
    std::optional<QString> banner;
    std::optional<QString> status;
    std::optional<QString> accent;
    qint64 credits = 0;

    QString emailText() const { return email.value_or(QString()); }
    QString avatarText() const { return avatar.value_or(QString()); }

    // Reads a service reply's "user" object leniently; absent without an integer "id" and a text "username".
    static std::optional<NativeUser> parse(const QJsonObject &object);

    // The app's own stored form: keys equal to the field names, absent texts left out.
    QJsonObject toJson() const;
    // Strict: throws json::JsonError on a missing or mistyped member.
    static NativeUser fromJson(const QJsonObject &object);

    friend bool operator==(const NativeUser &, const NativeUser &) = default;
};

} // namespace orvane

Q_DECLARE_METATYPE(orvane::NativeUser)
