#pragma once
// The state of one presented layer over a screen: a sheet (with its medium and large heights on a phone,
// a centred card on a wider window) or a full-screen cover. It knows whether it is shown, at which height,
// and when the viewer may dismiss it: Escape, a tap outside and a drag down are requests that a sheet
// holding unsaved input can refuse; the screen itself can always dismiss.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class PresentationModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool presented READ isPresented NOTIFY presentedChanged FINAL)
    // True from the first presentation on: a layer makes its content when it is first wanted, not with
    // the screen under it, and keeps it.
    Q_PROPERTY(bool wasPresented READ wasPresented NOTIFY wasPresentedChanged FINAL)
    Q_PROPERTY(Detent detent READ detent WRITE setDetent NOTIFY detentChanged FINAL)
    // Offers the medium height as well as the large one (phone sheets only).
    Q_PROPERTY(bool resizable READ resizable WRITE setResizable NOTIFY detentChanged FINAL)
    // One height of the sheet's own, in points, in place of the medium and large ones (a phone's sheet
    // and a card alike); 0 for none. It grows to what its content needs, so that a longer text never
    // pushes a control out of it, and a window too short for it gets the height that the large one has.
    Q_PROPERTY(qreal fixedHeight READ fixedHeight WRITE setFixedHeight NOTIFY detentChanged FINAL)
    // Escape, a tap outside and a drag down do not dismiss (the screen still can).
    Q_PROPERTY(bool dismissDisabled READ dismissDisabled WRITE setDismissDisabled NOTIFY dismissDisabledChanged FINAL)
    // How far the sheet is held below (positive) or above (negative) its place by a drag.
    Q_PROPERTY(qreal dragOffset READ dragOffset WRITE setDragOffset NOTIFY dragOffsetChanged FINAL)
    Q_PROPERTY(bool dragging READ dragging NOTIFY dragOffsetChanged FINAL)
public:
    enum Detent { Medium, Large };
    Q_ENUM(Detent)

    // A sheet in a window at least this wide is a centred card.
    static constexpr qreal cardFromWidth = 700;
    static constexpr qreal cardMaxWidth = 560;
    static constexpr qreal cardMaxHeight = 680;
    static constexpr qreal cardMargin = 48;
    // The large sheet leaves this much of the screen above it, so the screen under it shows.
    static constexpr qreal largeTopGap = 48;
    static constexpr qreal mediumShare = 0.52;
    // A drag goes to the next height or dismisses past this share of the sheet, or flung this fast.
    static constexpr qreal dragShare = 0.25;
    static constexpr qreal flingVelocity = 1000; // pixels per second
    static constexpr qreal growDistance = 60;

    explicit PresentationModel(QObject *parent = nullptr);

    bool isPresented() const { return m_presented; }
    bool wasPresented() const { return m_wasPresented; }
    Detent detent() const { return m_detent; }
    void setDetent(Detent detent);
    bool resizable() const { return m_resizable; }
    void setResizable(bool resizable);
    qreal fixedHeight() const { return m_fixedHeight; }
    void setFixedHeight(qreal height);
    bool dismissDisabled() const { return m_dismissDisabled; }
    void setDismissDisabled(bool disabled);
    qreal dragOffset() const { return m_dragOffset; }
    void setDragOffset(qreal offset);
    bool dragging() const { return m_dragging; }

    // Presents at the large height, or at the medium one when the sheet is resizable.
    Q_INVOKABLE void present();
    Q_INVOKABLE void dismiss();
    // Escape, a tap outside, a drag down: dismisses unless that is disabled; returns whether it did.
    Q_INVOKABLE bool requestDismiss();
    // The end of a drag on the sheet's grabber or body.
    Q_INVOKABLE void releaseDrag(qreal velocity, qreal sheetHeight);

    // Geometry for a window of the given size.
    Q_INVOKABLE bool isCard(qreal windowWidth) const { return isCardWindow(windowWidth); }
    static bool isCardWindow(qreal windowWidth);
    Q_INVOKABLE qreal sheetWidth(qreal windowWidth) const;
    // `needed` is the height that the sheet's content takes, read only with a height of its own.
    Q_INVOKABLE qreal sheetHeight(qreal windowWidth, qreal windowHeight, qreal needed = 0) const;

signals:
    void presentedChanged();
    void wasPresentedChanged();
    void detentChanged();
    void dismissDisabledChanged();
    void dragOffsetChanged();
    // The layer went away, by the viewer or by the screen.
    void dismissed();

private:
    bool m_presented = false;
    bool m_wasPresented = false;
    Detent m_detent = Large;
    bool m_resizable = false;
    qreal m_fixedHeight = 0;
    bool m_dismissDisabled = false;
    qreal m_dragOffset = 0;
    bool m_dragging = false;
};

} // namespace orvane
