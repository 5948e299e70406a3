#pragma once
// A knob without end stops: no position, only an angle that wraps round a
// full turn, and every movement reported as a signed number of steps (a
// delta) to the registered listeners. Mouse drags and deltas from the network
// (through the infinite-delta driver, on the syscall thread) both turn it and
// both reach the same listeners. Drawn from an image set like the image-drawn
// rotary; without one it shows nothing.
//
// The listener list is the only state under a lock, held while the listeners
// run: a listener that registers, unregisters or applies a delta to the same
// widget from inside DeltaChanged is refused with a log instead of
// deadlocking on it. The angle and the rotated-picture flag are atomics.
#include "QtGUIComponents/Widgets/AffinePotImages.h"

#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class cInfiniteRotaryWidget;
struct sRotaryBodyPixmaps;

class cDeltaChangeListener
{
public:
    virtual ~cDeltaChangeListener() = default;
    // Every delta of a widget the listener is registered with, on the thread
    // that applied it.
    virtual void DeltaChanged(cInfiniteRotaryWidget* source, short delta) = 0;
};

class cInfiniteRotaryWidget : public QWidget
{
    Q_OBJECT
public:
    explicit cInfiniteRotaryWidget(QWidget* parent = nullptr);
    cInfiniteRotaryWidget(sAffinePotImages* images, bool fixSize, QWidget* parent = nullptr);
    ~cInfiniteRotaryWidget() override;

    void PrimaryInit();
    void Init(sAffinePotImages* images, bool fixSize);

    // Turns by delta x the set's step angle and tells every listener.
    void ApplyDelta(short delta);
    int GetAngle() const { return mAngle.load(std::memory_order_relaxed); }
    // The last mouse delta, then 0.
    short GetDeltaValue();

    void ListenToDeltaChanges(cDeltaChangeListener* listener);
    void StopListeningToDeltaChanges(cDeltaChangeListener* listener);
    int ListenerCount();

    void PublicToggleConnection();
    void PublicRequestConnection();
    void PublicRequestDisconnection();
    void SetExternalControlSuspended(bool suspended);
    void SetMouseControlSuspended(bool suspended) { mMouseControlSuspended = suspended; }
    // Lets presses and the public requests ask for the external controller;
    // off unless a screen turns it on.
    void SetExternalControlEnabled(bool enabled) { mExternalControlEnabled = enabled; }
    void MakeRigid(int width, int height);
    // The dial's geometry from the widget's size, as when no set is given.
    void UpdateRadius();

    bool IsAttached() const { return mAttached; }
    bool IsDragging() const { return mDragging; }
    sAffinePotImages* GetImages() const { return mImages; }
    float GetRadius() const { return mRadius; }
    float GetDiameter() const { return mDiameter; }
    float GetHorizontalInset() const { return mHorizontalInset; }
    float GetVerticalInset() const { return mVerticalInset; }
    bool IsRotatedValid() const { return mRotatedValid.load(std::memory_order_relaxed); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void RequestPixmapUpdate();
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void ConnectionChanged(bool ConnectedToExternalControl);
    // The angle in degrees, 0 to 359.
    void PositionChanged(float Position);
    // First thing in the destructor, so whatever feeds the widget from another
    // thread lets it go while it is still whole.
    void AboutToBeDeleted();

public slots:
    void ConnectedToExternalControl();
    void DisconnectedFromExternalControl();
    void CreateRotary();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void CreateRotaryFromImages();
    void CalculateRotatedRotary();
    void PaintImagedRotary(QPainter& painter);
    // True (and logged) when this thread is inside this widget's listeners.
    bool RefuseFromInsideListeners(const char* operation) const;

    std::unique_ptr<sRotaryBodyPixmaps> mBodyPixmaps;
    short mLastDelta;
    sAffinePotImages* mImages;
    std::atomic<int> mAngle;
    QPixmap mDialPixmap;
    std::atomic<bool> mRotatedValid;
    QPixmap mRotatedPixmap;
    std::vector<cDeltaChangeListener*> mListeners;
    std::mutex mListenerMutex;
    // The thread running this widget's listeners, if any.
    std::atomic<std::thread::id> mNotifyingThread;
    bool mDragging;
    bool mAttached;
    bool mExternalControlSuspended;
    bool mMouseControlSuspended;
    bool mExternalControlEnabled;
    QPoint mLastMousePosition;
    QPoint mSavedCursorPosition;
    bool mPointerHidden;
    float mRadius;
    float mDiameter;
    float mVerticalInset;
    float mHorizontalInset;
};
