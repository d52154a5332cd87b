#pragma once
// The user's defaults: one typed store in a JSON file. Flags, integers, reals, texts, data, dates, lists
// and maps stay distinct, so a value read back has the type it was written with; a value of another type
// reads as absent and the caller's default applies. Reads come from memory; writes are coalesced into one
// atomic file replacement shortly after the last change, and flushed when the app quits.

#include <QByteArray>
#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>
#include <variant>

namespace orvane {

class Settings : public QObject
{
    Q_OBJECT
public:
    using Value = std::variant<bool, qint64, double, QString, QByteArray, QDateTime, QJsonArray, QJsonObject>;

    // What a settings file held when it was read: its values, or that it could not be read as settings.
    struct Stored
    {
        QString path;
        QHash<QString, Value> values;
        bool readable = true;

        std::optional<QByteArray> data(const QString &key) const;
    };

    // Reads `filePath` at once. A file that cannot be read as settings is renamed aside, never overwritten,
    // and the store starts empty. An empty path keeps everything in memory (for tests).
    explicit Settings(QString filePath, QObject *parent = nullptr);
    // Takes the file as readAhead() read it, once that read is done.
    explicit Settings(QFuture<Stored> stored, QObject *parent = nullptr);
    ~Settings() override;

    std::optional<bool> flag(const QString &key) const;
    std::optional<qint64> integer(const QString &key) const;
    std::optional<double> real(const QString &key) const;
    std::optional<QString> text(const QString &key) const;
    std::optional<QByteArray> data(const QString &key) const;
    std::optional<QDateTime> date(const QString &key) const;
    std::optional<QJsonArray> list(const QString &key) const;
    std::optional<QJsonObject> map(const QString &key) const;

    bool flag(const QString &key, bool fallback) const { return flag(key).value_or(fallback); }

    void setFlag(const QString &key, bool value) { set(key, value); }
    void setInteger(const QString &key, qint64 value) { set(key, value); }
    void setReal(const QString &key, double value) { set(key, value); }
    void setText(const QString &key, const QString &value) { set(key, value); }
    void setData(const QString &key, const QByteArray &value) { set(key, value); }
    void setDate(const QString &key, const QDateTime &value) { set(key, value); }
    void setList(const QString &key, const QJsonArray &value) { set(key, value); }
    void setMap(const QString &key, const QJsonObject &value) { set(key, value); }

    void remove(const QString &key);
    bool contains(const QString &key) const { return m_values.contains(key); }
    QStringList keys() const;
    // Every key with its value as it stands now. A copy, which may be read on another thread.
    QHash<QString, Value> values() const { return m_values; }

    // Writes pending changes now. Returns false when the file could not be replaced; the values stay in
    // memory and the next change tries again.
    bool flush();

    QString filePath() const { return m_path; }
    // Where an unreadable file was moved at start, else empty.
    QString setAsidePath() const { return m_setAside; }
    // How many times the file has been written since start; the benchmark reads it.
    int diskWrites() const { return m_diskWrites; }

    static constexpr int coalesceMilliseconds = 400;

    // Reads and decodes `filePath` on a thread of its own, for a process that has other work to do before it
    // needs its settings; the read starts at once, however busy the shared pool is. Nothing is written or
    // moved until a Settings takes the result.
    static QFuture<Stored> readAhead(const QString &filePath);

signals:
    void changed(const QString &key);

private:
    void set(const QString &key, Value value);
    void scheduleWrite();
    static Stored read(const QString &filePath);
    void take(Stored stored);
    // Writes the document as its compact JSON, a value at a time; false when the device refused a write.
    bool serialise(QIODevice &out) const;

    QString m_path;
    QString m_setAside;
    QHash<QString, Value> m_values;
    QTimer m_writeTimer;
    bool m_dirty = false;
    int m_diskWrites = 0;
};

} // namespace orvane
