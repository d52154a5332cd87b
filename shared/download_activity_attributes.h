#pragma once
// The record of the downloads activity that the app publishes and the widget program draws: one fixed
// identifier and the state of the running batch. Both sides read and write it as JSON under these field
// names, so the layout here is the contract between them.

#include <QJsonObject>
#include <QString>

#include <optional>

namespace orvane {

struct DownloadActivityAttributes
{
    static inline const QString activityIdentifier = QStringLiteral("offline-downloads");
    // Where the app serves the activity on the session bus: this interface, under the app's own name, at
    // `busPath` of the app's identifier.
    static inline const QString busInterface = QStringLiteral("app.orvane.DownloadActivity");
    static QString busPath(const QString &appId);
    // The app's timing rules: each update is stale this long after it was sent, and a finished batch is
    // dismissed this long after its end.
    static constexpr qint64 staleAfterSeconds = 90;
    static constexpr qint64 dismissAfterSeconds = 60;

    struct ContentState
    {
        QString title; // of the item in work, at most 180 characters
        int episode = 0;
        int completed = 0;   // finished items of the batch
        int total = 0;       // items in the batch
        int failed = 0;      // failed items of the batch
        double progress = 0; // 0 to 1 over the whole batch
        QString phase;       // the item's status text, "Complete" or "Finished with errors"

        QJsonObject toJson() const;
        // Strict: every field present and of its kind; nullopt otherwise.
        static std::optional<ContentState> fromJson(const QJsonObject &object);
        friend bool operator==(const ContentState &, const ContentState &) = default;
    };

    QString identifier = activityIdentifier;

    QJsonObject toJson() const;
    static std::optional<DownloadActivityAttributes> fromJson(const QJsonObject &object);
};

} // namespace orvane
