#pragma once
// The three records of friends and messages: a user as the friends, request and search lists show them,
// a conversation of the conversation list, and one message of a conversation. Each has a lenient reader
// for the service's rows that gives nothing when a required member is missing or of the wrong kind.

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace orvane {

// The longest texts these records keep, in grapheme clusters: a longer one is elided where it is read, so
// that no list lays out a text of any length the service sends. A message the app sends holds at most
// 2,083 (its quote line with the 2,000 typed), so a whole message always fits.
inline constexpr int socialNameLimit = 100;
inline constexpr int chatPreviewLimit = 200;
inline constexpr int chatMessageLimit = 4000;
// Another person's about-me text and status line on their profile (a save accepts 300 and 80).
inline constexpr int profileBioLimit = 600;
inline constexpr int profileStatusLimit = 160;

struct SocialUser
{
    qint64 id = 0;
    QString name;                  // the username: shown, and the key of a conversation in the messages calls
    std::optional<QString> avatar; // a data URL or a remote address; absent for the default picture

    // "id", else "requester_id", must be a whole number and "username" a text.
    static std::optional<SocialUser> parse(const QJsonObject &row);

    friend bool operator==(const SocialUser &, const SocialUser &) = default;
};
size_t qHash(const SocialUser &user, size_t seed = 0);

struct ChatThread
{
    qint64 id = 0;    // the service's conversation row; only the list's identity
    QString username; // the other participant
    std::optional<QString> avatar;
    QString last; // the latest message's text, "" when the service sent none
    std::optional<QDateTime> lastAt;
    bool mine = false; // the viewer wrote the latest message
    qint64 unread = 0;

    // "id" must be a whole number and "username" a text; the rest take their defaults.
    static std::optional<ChatThread> parse(const QJsonObject &row);

    friend bool operator==(const ChatThread &, const ChatThread &) = default;
};
size_t qHash(const ChatThread &thread, size_t seed = 0);

struct ChatMessage
{
    // Only copies the viewer has just written are not yet delivered.
    enum class Delivery { Sending, Sent, Failed };

    qint64 id = 0;                // negative for a local copy the service has not confirmed yet
    QString text;                 // "" for a message that carries only an attachment
    std::optional<QString> image; // a picture or a voice note as a data URL
    bool mine = false;
    std::optional<QDateTime> at;
    Delivery delivery = Delivery::Sent;

    // "id" must be a whole number; every message read from the service is delivered.
    static std::optional<ChatMessage> parse(const QJsonObject &row);

    friend bool operator==(const ChatMessage &, const ChatMessage &) = default;
};

} // namespace orvane
