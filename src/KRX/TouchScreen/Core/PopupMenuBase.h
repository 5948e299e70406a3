#pragma once
// The base of the touch screen's pull-out menus: a panel on one edge of its
// parent (a form or the touch-screen dialog), hidden beyond that edge while
// closed, that slides in when opened, by an animation or under the finger. It
// may carry a pull-out button (a tab that stays at the edge while closed),
// passes touches outside its contents through to the widgets underneath, can
// fade its parent with the slide, and takes a swipe that crosses the edge from
// outside as the start of a drag. The derived class supplies the contents and
// the layer the panel is shown on.
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QMouseEvent;
class QParallelAnimationGroup;
class cListSelectionWidget;

class cPopupMenuBase : public QWidget, public cHelpLinkedObject
{
    Q_OBJECT
public:
    enum PulloutSide : qint32 { North = 0, South = 1, East = 2, West = 3 };

    static constexpr int kAnimationMs = 400;
    static constexpr double kFadeAlpha = 170.0;
    // Finger movements shorter than this along the slide are ignored.
    static constexpr int kMinimumDragStep = 4;

    // A null parent is logged and construction goes on.
    cPopupMenuBase(QWidget* parent, PulloutSide side);
    ~cPopupMenuBase() override;

    // Takes the contents, sized, and lays out the panel, the slide and the
    // buttons from the sizes of the contents and of the parent.
    void SetMenuContainer(QWidget* container, bool withButton);

    void AbortOpening();
    void AbortClosing();
    void AbortAnimation();
    // How far the slide is from closed towards open, at most 1.
    float GetCurrentOpenFraction() const;
    void AddListSelectionWidget(cListSelectionWidget* widget);
    void RemoveListSelectionWidget(cListSelectionWidget* widget);
    // Moves the slide by a drag step along its axis (down or right positive).
    void Move(int step);

    // The widget that receives the touches passed through, its own event
    // filter target for edge swipes: the touch-screen dialog. Set by the
    // application when the dialog exists; GUI thread only.
    static void SetWatchedWindow(QObject* window);

    PulloutSide GetSide() const { return mSide; }
    QWidget* GetSlideWidget() const { return mSlideWidget; }
    QWidget* GetMenuContainer() const { return mMenuContainer; }
    cSwitchWidget* GetPulloutButton() const { return mPulloutButton; }
    cSwitchWidget* GetEdgeButton() const { return mEdgeButton.data(); }
    QPoint GetClosedPosition() const { return mClosedPosition; }
    QPoint GetOpenPosition() const { return mOpenPosition; }
    bool IsOpen() const { return mOpen; }
    bool IsOpening() const { return mOpening; }
    bool IsClosing() const { return mClosing; }
    bool IsClosed() const { return mClosed; }
    bool IsEdgeSwipeInProgress() const { return mEdgeSwipeInProgress; }
    QParallelAnimationGroup* GetAnimation() const { return mAnimation; }
    QObject* GetClickTarget() const { return mClickTarget; }

signals:
    void StoppedOpening();
    void StoppedClosing();
    void IsOpenHasChanged(bool IsOpen);
    void IsClosedHasChanged(bool IsClosed);

public slots:
    virtual void Open();
    virtual void Close();
    void ForceClose();
    void ToggleDisplayState();
    void ExternalCloseRequest(QPoint Point);
    void FinishedOpening();
    void FinishedClosing();
    void AnimationDeleted();
    void ClickTargetDestroyed(QObject* Target);

protected:
    // Puts the panel on the layer it is shown on; called when the menu starts
    // to leave the closed state.
    virtual void AddToLayer() = 0;
    // Takes it off again once fully closed.
    virtual void RemoveFromLayer() = 0;

    // The step of opening that leaves the closed state.
    void DoAddLayer();
    void PrivateClose(bool animated);
    // Swipes over the watched window that cross the edge button's outer edge.
    void HandleBorderSwipe(QMouseEvent* event);
    // Sends the touch to the widget under it, as if this widget were not there.
    bool PassClicksThrough(QWidget* widget, QMouseEvent* event);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Set by a derived class to fade its parent's "Alpha" with the slide.
    bool mFadeParent = false;

private:
    bool IsVertical() const { return mSide == North || mSide == South; }
    int Along(const QPoint& point) const { return IsVertical() ? point.y() : point.x(); }
    void StartAnimation(const QPoint& target, double alphaTarget, const char* finishedSlot);
    void DisconnectExternalController();
    void SetParentAlpha(double alpha);
    bool HandleButtonEvent(cSwitchWidget* button, QEvent* event);
    void ReleaseDecision();
    void DeleteButtons();

    PulloutSide mSide;
    QWidget* mSlideWidget;
    QWidget* mMenuContainer = nullptr;
    cSwitchWidget* mPulloutButton = nullptr;
    // On the parent, which may delete it before the menu.
    QPointer<cSwitchWidget> mEdgeButton;
    QPoint mClosedPosition;
    QPoint mOpenPosition;
    QSize mContainerSize;
    QSize mButtonSize;
    bool mOpen = false;
    bool mOpening = false;
    bool mClosing = false;
    bool mClosed = true;
    QParallelAnimationGroup* mAnimation = nullptr;
    QPoint mLastDragPosition;
    QPoint mLastDragStep;
    QPointer<QObject> mWatchedWindow;
    bool mSwipeStartValid = false;
    QPoint mSwipeStart;
    bool mEdgeSwipeInProgress = false;
    QObject* mClickTarget = nullptr;
    QList<cListSelectionWidget*> mListSelectionWidgets;
};
