#pragma once
// The scrolling list of a device status panel's temporary notifications: the
// finger drags the list, a flick keeps it moving and slows it step by step, a
// tap reports the touched notification, and a thin scroller on the right
// shows the position. Each row paints itself; the inner box paints the rows,
// the scroller and its groove, the outer widget the background and the touches.
#include "Common/Qt/QZTypes.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <functional>

class cDeviceStatusNotification;
class cNotificationListboxWidget;

class cNotificationListboxBoxWidget : public QWidget
{
    Q_OBJECT
public:
    explicit cNotificationListboxBoxWidget(cNotificationListboxWidget* list);

    void CreatePixmaps();
    QRect GetScrollerRect() const;
    UBYTE GetScrollerWidth() const;
    UBYTE GetScrollerHeight() const;
    void SetShowScroller(bool show) { mShowScroller = show; }
    bool IsScrollerShown() const { return mShowScroller; }
    // The rows the last paint drew, for the painting's own checks.
    int GetRowsPaintedLastTime() const { return mRowsPainted; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    cNotificationListboxWidget* mList;
    QPixmap mScroller;
    QPixmap mGroove;
    bool mShowScroller = true;
    int mRowsPainted = 0;
};

class cNotificationListboxWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int mPixelsOffset READ GetPixelsOffset WRITE SetPixelsOffset)
public:
    // Millisecond clock of the velocity samples; tests set their own.
    using tClock = std::function<qint64()>;

    static constexpr int kDecelerationIntervalMs = 40;
    static constexpr int kTapDistance = 10;
    static constexpr double kMaximumSampleVelocity = 12.0;
    static constexpr int kMaximumSamples = 10;
    static constexpr int kSampleLifetimeMs = 200;
    static constexpr double kMaximumFlickVelocity = 40.0;
    static constexpr double kDecelerationStep = 3.0;

    explicit cNotificationListboxWidget(QWidget* parent);

    void AddItem(cDeviceStatusNotification* item);
    void RemoveItem(cDeviceStatusNotification* item);
    void RemoveAndDeleteAllItems();
    void SetFontStyle(const sFontStyle& style);
    void SetItemHeight();
    void SetMaxListHeight();
    void SetScrollerStep();
    int GetIndexOfItemAtLocation(int y, bool negativeIfOutside, bool lastIfBeyond) const;
    QString GetItemDescriptionAtIndex(int index) const;
    bool IndexIsInBounds(int index) const { return index >= 0 && index < mItems.size(); }
    void ValidateOffset();
    int ValidateThisOffset(int offset) const;
    void PrivateItemClicked(int index);
    void ReleaseTouchedIndex();
    void SetClock(tClock clock) { mClock = std::move(clock); }

    int GetPixelsOffset() const { return mPixelsOffset; }
    void SetPixelsOffset(int offset);
    const QList<cDeviceStatusNotification*>& GetItems() const { return mItems; }
    int GetItemHeight() const { return mItemHeight; }
    int GetListHeight() const { return mListHeight; }
    int GetMaximumOffset() const { return mMaximumOffset; }
    float GetScrollerStep() const { return mScrollerStep; }
    double GetVelocity() const { return mVelocity; }
    const QList<double>& GetVelocitySamples() const { return mVelocitySamples; }
    bool IsDragging() const { return mDragging; }
    bool IsFlicking() const { return mDecelerationTimer.isActive(); }
    const sFontStyle& GetFontStyle() const { return mFontStyle; }
    cNotificationListboxBoxWidget* GetBox() const { return mBox; }
    // Speeds of the samples, newest first, weighted, in pixels per timer step.
    double WeightedAverageMouseVelocity() const;

signals:
    void ItemClicked(cDeviceStatusNotification* Notification);

public slots:
    void UpdateList();
    void DecelerationTimeout();
    void ListItemDescriptionChanged();
    void ListModified();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Recompute();
    void AdjustVelocityCache(const QPoint& point);
    void StopFlick();
    qint64 Now() const { return mClock(); }

    QList<cDeviceStatusNotification*> mItems;
    cNotificationListboxBoxWidget* mBox;
    sFontStyle mFontStyle;
    int mItemHeight = 0;
    int mListHeight = 0;
    int mMaximumOffset = 0;
    float mScrollerStep = 0.0f;
    int mPixelsOffset = 0;
    QPixmap mBackground;
    QPoint mLastPoint;
    bool mDragging = false;
    QPoint mDragStart;
    qint64 mDragStartTime = 0;
    QPoint mLastSample;
    qint64 mLastSampleTime = 0;
    QList<double> mVelocitySamples;
    double mVelocity = 0.0;
    QTimer mDecelerationTimer;
    tClock mClock;
};
