#pragma once
// One anime title as the catalogue knows it: the record that nearly every screen shows, that the catalogue
// snapshot and the watch history store, and that the hand parser builds from the service's and AniList's
// loose JSON.

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <optional>

namespace orvane {

struct Anime
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QUrl cover READ coverUrl CONSTANT FINAL)
    Q_PROPERTY(QUrl banner READ bannerUrl CONSTANT FINAL)
    Q_PROPERTY(QString synopsis MEMBER synopsis CONSTANT FINAL)
    Q_PROPERTY(qint64 episodes MEMBER episodes CONSTANT FINAL)
    Q_PROPERTY(QVariant availableEpisodes READ availableEpisodesValue CONSTANT FINAL)
    Q_PROPERTY(QStringList genres MEMBER genres CONSTANT FINAL)
    Q_PROPERTY(bool hasHungarian MEMBER hasHungarian CONSTANT FINAL)
    Q_PROPERTY(QString status MEMBER status CONSTANT FINAL)
    Q_PROPERTY(QVariant score READ scoreValue CONSTANT FINAL)
    Q_PROPERTY(QVariant year READ yearValue CONSTANT FINAL)
    Q_PROPERTY(QString format READ formatText CONSTANT FINAL)
    Q_PROPERTY(QVariant nextEpisode READ nextEpisodeValue CONSTANT FINAL)
    Q_PROPERTY(QVariant nextEpisodeAt READ nextEpisodeAtValue CONSTANT FINAL)
    Q_PROPERTY(QString releaseSummary READ releaseSummary CONSTANT FINAL)

public:
    // The longest title and synopsis kept, in grapheme clusters; parse elides a longer one, so that no card
    // or page lays out a text of any length a feed sends.
    static constexpr int titleLimit = 300;
    static constexpr int synopsisLimit = 8000;

    qint64 id = 0; // AniList id; 1 or more when parsed
    QString title;
    std::optional<QUrl> cover;               // https only when parsed
    std::optional<QUrl> banner;              // https only when parsed
    QString synopsis;                        // as received, markup included
    qint64 episodes = 0;                     // planned count; 0 when unknown
    std::optional<qint64> availableEpisodes; // out now; absent when it cannot be worked out
    QStringList genres;
    bool hasHungarian = false;
    QString status = QStringLiteral("UNKNOWN");
    std::optional<double> score; // 0 to 10
    std::optional<qint64> year;
    std::optional<QString> format;
    std::optional<qint64> nextEpisode;
    std::optional<double> nextEpisodeAt; // seconds since 1970-01-01 UTC

    // Builds a title from a service or AniList object; nullopt only when the object has no usable id.
    // `nowSeconds` (since 1970) decides which scheduled episodes have aired.
    static std::optional<Anime> parse(const QJsonObject &object, double nowSeconds);

    // The stored form: the field names as keys, absent optionals left out. fromJson is strict and throws
    // json::JsonError for a missing required member or any member of the wrong kind.
    QJsonObject toJson() const;
    static Anime fromJson(const QJsonObject &object);

    // "3 / 12 episodes", "3 released" or "Released count unavailable".
    QString releaseSummary() const;

    friend bool operator==(const Anime &, const Anime &) = default;

private:
    QUrl coverUrl() const { return cover.value_or(QUrl()); }
    QUrl bannerUrl() const { return banner.value_or(QUrl()); }
    QVariant availableEpisodesValue() const;
    QVariant scoreValue() const;
    QVariant yearValue() const;
    QString formatText() const { return format.value_or(QString()); }
    QVariant nextEpisodeValue() const;
    QVariant nextEpisodeAtValue() const;
};

size_t qHash(const Anime &anime, size_t seed = 0);

// The synopsis as shown: tags removed, then "&amp;", "&#039;" and "&quot;" replaced, in that order, and
// nothing else (no trimming, no other entities).
QString cleanSynopsis(const QString &synopsis);

} // namespace orvane
