#pragma once
// Zoom and pan over a grid of equal cells larger than the screen (the
// patching matrices; QML type PinchZoom). The item draws nothing and moves
// nothing itself: it publishes a zoom, a scale origin and an offset, and the
// content binds them into its transform (scale by `zoom` about `origin`, then
// translate by `offset`).
//
// Fingers drag the content, one axis at a time until the drag is clearly
// diagonal, with a rubber band where the content would leave the view's
// edges; on release it coasts and settles inside the view with a whole number
// of cells to the edge. A tap on a zoomed-out view zooms in about the tapped
// point; the wheel zooms about the pointer. A touch that becomes a drag or
// uses two fingers is taken from the cell underneath, so a cell reacts only
// to a plain tap. A plain mouse acts as one finger. Every programmatic change
// is a short property animation. GUI thread only.
#include <QEasingCurve>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QQuickItem>
#include <QTouchEvent>

class QPropertyAnimation;

class cQuickPinchZoom : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY zoomChanged)
    Q_PROPERTY(double minZoom READ minZoom WRITE setMinZoom NOTIFY minZoomChanged)
    Q_PROPERTY(double maxZoom READ maxZoom WRITE setMaxZoom NOTIFY maxZoomChanged)
    Q_PROPERTY(double minZoomOvershoot READ minZoomOvershoot WRITE setMinZoomOvershoot NOTIFY minZoomOvershootChanged)
    Q_PROPERTY(double maxZoomOvershoot READ maxZoomOvershoot WRITE setMaxZoomOvershoot NOTIFY maxZoomOvershootChanged)
    Q_PROPERTY(double scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(QPointF origin READ origin WRITE setOrigin NOTIFY originChanged)
    Q_PROPERTY(bool pinching READ pinching WRITE setPinching NOTIFY pinchingChanged)
    Q_PROPERTY(QPointF offset READ offset WRITE setOffset NOTIFY offsetChanged)
    Q_PROPERTY(bool swiping READ swiping WRITE setSwiping NOTIFY swipingChanged)
    Q_PROPERTY(double contentWidth READ contentWidth WRITE setContentWidth NOTIFY contentWidthChanged)
    Q_PROPERTY(double contentHeight READ contentHeight WRITE setContentHeight NOTIFY contentHeightChanged)
    Q_PROPERTY(int cellSize READ cellSize WRITE setCellSize NOTIFY cellSizeChanged)
    Q_PROPERTY(bool navigationEnabled READ navigationEnabled WRITE setNavigationEnabled NOTIFY
                   navigationEnabledChanged)
public:
    static constexpr int kAnimationMs = 200;
    // A touch whose centroid moved further than this (horizontal plus
    // vertical) is a drag.
    static constexpr double kTapDistance = 20.0;
    // Below this zoom a tap zooms in to kTapZoom instead of reaching a cell.
    static constexpr double kTapZoomBelow = 0.4;
    static constexpr double kTapZoom = 0.8;
    static constexpr double kFlickSteps = 8.0;
    static constexpr double kAxisLockLimit = 60.0;
    // Wheel eighths of a degree per unit of zoom: one notch is 0.125.
    static constexpr double kWheelDivisor = 960.0;

    explicit cQuickPinchZoom(QQuickItem* parent = nullptr);

    double zoom() const { return mZoom; }
    double minZoom() const { return mMinZoom; }
    double maxZoom() const { return mMaxZoom; }
    double minZoomOvershoot() const { return mMinZoomOvershoot; }
    double maxZoomOvershoot() const { return mMaxZoomOvershoot; }
    double scaleFactor() const { return mScaleFactor; }
    QPointF origin() const { return mOrigin; }
    bool pinching() const { return mPinching; }
    QPointF offset() const { return mOffset; }
    bool swiping() const { return mSwiping; }
    double contentWidth() const { return mContentWidth; }
    double contentHeight() const { return mContentHeight; }
    int cellSize() const { return mCellSize; }
    bool navigationEnabled() const { return mNavigationEnabled; }

    // The offset that brings the content back inside the view at zoom `z`.
    QPointF ClampOffsetValue(QPointF offset, double z) const;
    // One coordinate of a target offset moved so that a whole number of
    // zoomed cells lies between the view's edge and the grid.
    double SnapValueToCell(double value, double originCoordinate, double z) const;

public slots:
    void setZoom(double value);
    void setMinZoom(double value);
    void setMaxZoom(double value);
    void setScaleFactor(double value);
    void setMinZoomOvershoot(double value);
    void setMaxZoomOvershoot(double value);
    void setCellSize(int value);
    void setPinching(bool value);
    void setSwiping(bool value);
    void setNavigationEnabled(bool value);
    void setOffset(QPointF value);
    void setOrigin(QPointF value);
    void setContentWidth(double value);
    void setContentHeight(double value);

    void zoomTo(double NewZoom);
    void zoomToAt(double NewZoom, QPointF Centre, QEasingCurve::Type CurveType);
    void zoomToAt(double NewZoom, QPointF Centre);
    void centreOn(double X, double Y);
    void centreOnX(double X);
    void centreOnY(double Y);
    void ClampZoom();
    void ClampOffset();
    void NormaliseOrigin();

signals:
    void zoomChanged(double Zoom);
    void minZoomChanged(double MinZoom);
    void maxZoomChanged(double MaxZoom);
    void scaleFactorChanged(double ScaleFactor);
    void minZoomOvershootChanged(double MinZoomOvershoot);
    void maxZoomOvershootChanged(double MaxZoomOvershoot);
    void originChanged(QPointF Origin);
    void pinchingChanged(bool Pinching);
    void offsetChanged(QPointF Offset);
    void swipingChanged(bool Swiping);
    void contentWidthChanged(double ContentWidth);
    void contentHeightChanged(double ContentHeight);
    void cellSizeChanged(int CellSize);
    void navigationEnabledChanged(bool NavigationEnabled);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    // The mouse on the item itself, or after a drag was taken from a cell,
    // acts as one finger too.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Stores a plain property and announces it when it changed (a NaN always
    // counts as a change).
    template <typename T> void Store(T& field, T value, void (cQuickPinchZoom::*changed)(T))
    {
        if (value == field)
            return;
        field = value;
        emit(this->*changed)(value);
    }
    void OwnMouseEvent(QMouseEvent* event);
    using tPoints = QList<QTouchEvent::TouchPoint>;

    void BeginGesture(const tPoints& points);
    void UpdateGesture(const tPoints& points);
    void EndGesture(const tPoints& points);
    bool IsEventWanted(QTouchEvent* event);
    // The mouse as one touch point; an empty event of type None for a mouse
    // event made from a touch. The caller owns the result.
    QTouchEvent* ConstructTouchEvent(QMouseEvent* event);
    void Flick();
    void CancelAnimations();
    void UpdateOrigin(QPointF position);
    QPropertyAnimation* AnimateZoomTo(double target, QEasingCurve::Type curve);
    QPropertyAnimation* AnimateOffsetTo(QPointF target, QEasingCurve::Type curve);
    QPointF Snapped(QPointF target, double z) const;
    QPointF PositionOf(const QTouchEvent::TouchPoint& point) const;
    QList<QPointF> AllPointsPos(const tPoints& points) const;
    QList<QPointF> AllUnreleasedPointsPos(const tPoints& points) const;
    QList<QPointF> PreExistingPointsPos(const tPoints& points) const;
    static QPointF Centre(const QList<QPointF>& positions);

    double mZoom = 0.4;
    double mMinZoom = 0.2;
    double mMaxZoom = 1.0;
    double mMinZoomOvershoot = 0.15;
    double mMaxZoomOvershoot = 1.2;
    double mScaleFactor = 100.0;
    QPointF mOrigin;
    bool mPinching = false;
    QPointF mOffset;
    bool mSwiping = false;
    double mContentWidth;
    double mContentHeight;
    int mCellSize;
    bool mNavigationEnabled = true;

    QPointF mStartCentre;
    QMap<int, QPointF> mPointPositions;
    QPointF mVelocity;
    bool mAxesUnlocked = false;
    QTouchEvent::TouchPoint mMouseTouchPoint;
};
