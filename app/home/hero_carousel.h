#pragma once
// The hero card's state and rules: which of the first six trending titles shows, the paging by arrows and
// swipes, the ten-second rotation while the home screen is on screen, and the tilt of a drag. The card's
// QML only draws what this says.

#include "app/client/anime.h"

#include "platform/task_scope.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <chrono>

namespace orvane {

class Clock;

// At most this many trending titles take turns in the hero.
inline constexpr int heroTitleLimit = 6;
inline constexpr std::chrono::seconds heroRotationPeriod{10};

// The card's height: short in a short window, a little lower in the wide-phone layout.
double heroHeight(bool compactHeight, bool widePhone);
// 0 to 1: how far a drag tilts the card; 0 without tilt.
double heroTiltProgress(double drag, bool tiltActive);
// Degrees about the vertical axis, at most 4 either way.
double heroTiltAngle(double drag, bool tiltActive);

class HeroCarousel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the home screen.")
    Q_PROPERTY(int slide READ slide NOTIFY slideChanged FINAL)
    // The names of the two paging arrows for assistive tools, the previous title's first.
    Q_PROPERTY(QStringList arrowNames READ arrowNames CONSTANT FINAL)
    // The label of the card's first pill.
    Q_PROPERTY(QString spotlightLabel READ spotlightLabel CONSTANT FINAL)
    Q_PROPERTY(int count READ count NOTIFY titlesChanged FINAL)
    Q_PROPERTY(bool present READ present NOTIFY titlesChanged FINAL)
    Q_PROPERTY(orvane::Anime anime READ anime NOTIFY slideChanged FINAL)
    Q_PROPERTY(QString artwork READ artwork NOTIFY slideChanged FINAL)
    Q_PROPERTY(QString scoreText READ scoreText NOTIFY slideChanged FINAL)
    Q_PROPERTY(QString yearText READ yearText NOTIFY slideChanged FINAL)
    Q_PROPERTY(QString synopsis READ synopsis NOTIFY slideChanged FINAL)
    Q_PROPERTY(bool interacting READ interacting NOTIFY dragChanged FINAL)
    Q_PROPERTY(double drag READ drag NOTIFY dragChanged FINAL)
public:
    static QStringList arrowNames() { return {QStringLiteral("Previous title"), QStringLiteral("Next title")}; }
    static QString spotlightLabel() { return QStringLiteral("ORVANE SPOTLIGHT"); }
    HeroCarousel(Clock &clock, QObject *parent = nullptr);

    // The whole trending list; the hero takes turns among its first six.
    void setTitles(const QList<Anime> &trending);
    // The rotation runs only while running; it restarts whenever the number of titles changes.
    void setRunning(bool running);

    int slide() const { return m_slide; }
    int count() const { return std::min(int(m_titles.size()), heroTitleLimit); }
    bool present() const { return !m_titles.isEmpty(); }
    // The title at the slide, or the last one while the slide points past a list that shrank.
    Anime anime() const;
    QString artwork() const;
    QString scoreText() const;
    QString yearText() const;
    QString synopsis() const;
    bool interacting() const { return m_drag != 0; }
    double drag() const { return m_drag; }

    Q_INVOKABLE void previous();
    Q_INVOKABLE void next();
    Q_INVOKABLE void step(int by);
    // A drag in progress, by its whole travel: the card follows it only while it is mainly horizontal.
    Q_INVOKABLE void dragMoved(double dx, double dy);
    // The drag let go: a swipe of 45 points or more along its last travel pages; the card returns to rest.
    Q_INVOKABLE void dragEnded();
    // The card went away under the finger.
    Q_INVOKABLE void dragCancelled();
    // The card's tilt for the drag now: 0 to 1, and degrees about the vertical axis.
    Q_INVOKABLE double tiltProgress(bool tiltActive) const { return heroTiltProgress(m_drag, tiltActive); }
    Q_INVOKABLE double tiltAngle(bool tiltActive) const { return heroTiltAngle(m_drag, tiltActive); }

    // One tick of the rotation (the task calls it every ten seconds).
    void rotate();

signals:
    void slideChanged();
    void titlesChanged();
    void dragChanged();

private:
    void setSlide(int slide);
    void restart();
    QCoro::Task<> rotation(std::stop_token stop);

    Clock &m_clock;
    QList<Anime> m_titles;
    int m_slide = 0;
    double m_drag = 0;
    double m_travelX = 0;
    double m_travelY = 0;
    bool m_running = false;
    TaskScope m_rotation;
};

} // namespace orvane
