#pragma once
// The errors that asynchronous calls throw. Every Failure carries one finished sentence for the viewer;
// Cancelled is deliberately not a Failure, so that `catch (const Failure &)` never swallows a stop.

#include <QString>
#include <exception>

namespace orvane {

class Failure : public std::exception
{
public:
    // The sentence shown to the viewer, already in the language in force.
    virtual QString text() const = 0;
    const char *what() const noexcept override;

private:
    mutable QByteArray m_what;
};

// A failure with one fixed sentence.
class AppFailure : public Failure
{
public:
    explicit AppFailure(QString message) : m_message(std::move(message)) {}
    QString text() const override { return m_message; }

private:
    QString m_message;
};

// A service reply whose status was outside 200-299 and whose body named no error of its own.
class HTTPStatusFailure : public Failure
{
public:
    explicit HTTPStatusFailure(int status) : m_status(status) {}
    int status() const { return m_status; }
    QString text() const override;

private:
    int m_status;
};

// A transfer that did not produce a reply. The kinds are ours; the transfer layer maps Qt's errors.
class TransferFailure : public Failure
{
public:
    enum class Kind {
        NotConnected, // no network path at all
        ConnectionLost,
        TimedOut,
        CannotConnect,
        HostNotFound,
        InsecureConnection, // certificate or TLS handshake refused
        InsecureRedirect,   // a redirect away from https
        TooLarge,           // the body grew past the caller's cap
        BadReply,           // the peer spoke something that is not HTTP
        Other,
    };
    explicit TransferFailure(Kind kind) : m_kind(kind) {}
    Kind kind() const { return m_kind; }
    // True for the kinds that mean "no usable path to the host", which callers treat as offline.
    bool isOfflineKind() const;
    QString text() const override;

private:
    Kind m_kind;
};

// Thrown by every awaitable of the platform layer when it resumes after its stop was requested.
class Cancelled : public std::exception
{
public:
    const char *what() const noexcept override { return "cancelled"; }
};

} // namespace orvane
