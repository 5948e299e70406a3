/*
 * Keeps a list of notifications as one tall strip of equal rows and shows the part that starts at
 * the pixel offset mPixelsOffset. The outer widget owns that state and takes the touches; the
 * inner box reads it through getters while painting. Every change of the items or of the size runs
 * through Recompute, which derives list height, offset range and scroller step in that order. A
 * touch becomes a drag, which moves the offset and collects speed samples, or stays a tap, which
 * emits ItemClicked. When a drag ends with speed left, a timer carries the offset on until the
 * speed is used up.
 */
#include "KRX/TouchScreen/Core/NotificationListboxWidget.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Core/DeviceStatusNotification.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
double ListboxScale() { return cScreenScaling::GetScalingFactor(); }
int ListboxScaled(double value) { return static_cast<int>(value * ListboxScale()); }

// The count starts at the first call, so only the difference between two readings has a meaning.
qint64 ListboxMonotonicMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}
} // namespace

// The box.

cNotificationListboxBoxWidget::cNotificationListboxBoxWidget(cNotificationListboxWidget* list)
    : QWidget(list), mList(list)
{
    // Qt does not clear the background of an opaque widget, so paintEvent has to fill the whole
    // rectangle first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setStyleSheet("background-color: rgb(50, 250, 50);");
}

UBYTE cNotificationListboxBoxWidget::GetScrollerWidth() const { return static_cast<UBYTE>(6 * ListboxScale()); }

UBYTE cNotificationListboxBoxWidget::GetScrollerHeight() const { return static_cast<UBYTE>(26 * ListboxScale()); }

// The groove takes its length from the box's current height, so this has to run after the box has
// been given its geometry.
void cNotificationListboxBoxWidget::CreatePixmaps()
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mScroller = factory->GetListboxSlider(QSize(qRound(6 * ListboxScale()), qRound(26 * ListboxScale())), "Indicator");
    mGroove = factory->GetListboxSliderGroove(QSize(ListboxScaled(8), height() - 2 * ListboxScaled(2)), "Vertical");
}

// Divides the list offset by the scroller step, which is the number of list pixels per scroller
// pixel. At scale 1, with a box of 226 and a list of 626, the maximum offset is 400, the travel
// 200 and the step 2, so offset 100 puts the scroller at y 50. The first test also keeps the
// division from meeting a zero step.
QRect cNotificationListboxBoxWidget::GetScrollerRect() const
{
    if (mList->GetMaximumOffset() == 0 || mList->GetScrollerStep() <= 0.0f)
        return QRect();
    int y = static_cast<UWORD>(mList->GetPixelsOffset() / mList->GetScrollerStep());
    y = qMin(y, height() - ListboxScaled(26));
    return QRect(QPoint(width() - ListboxScaled(7), y), mScroller.size());
}

void cNotificationListboxBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0));
    if (mShowScroller)
        painter.drawPixmap(width() - ListboxScaled(8), ListboxScaled(1), mGroove);
    const QList<cDeviceStatusNotification*>& items = mList->GetItems();
    mRowsPainted = 0;
    if (items.isEmpty())
        return;
    if (mShowScroller && mList->GetMaximumOffset() != 0)
        painter.drawPixmap(GetScrollerRect().topLeft(), mScroller);
    const QColor grey(189, 189, 189);
    painter.setPen(grey);
    painter.setBrush(grey);
    const sFontStyle& style = mList->GetFontStyle();
    if (style.mFont)
        painter.setFont(style.mFont->mQFont);
    if (style.mColour)
        painter.setPen(*style.mColour);
    // Only the rows that meet the box are painted.
    const int itemHeight = mList->GetItemHeight();
    const int offset = mList->GetPixelsOffset();
    // The first row may start above the box. With offset 50 and rows of 36, painting starts with
    // index 1 at y -14.
    QRect row(0, -(offset % itemHeight), width() - ListboxScaled(6), itemHeight);
    for (int index = offset / itemHeight; row.top() < height() && index < items.size(); ++index) {
        items[index]->CustomPaint(painter, row);
        row.translate(0, itemHeight);
        ++mRowsPainted;
    }
}

// The list.

cNotificationListboxWidget::cNotificationListboxWidget(QWidget* parent)
    : QWidget(parent), mBox(new cNotificationListboxBoxWidget(this)), mClock(ListboxMonotonicMs)
{
    setAttribute(Qt::WA_TranslucentBackground);
    mFontStyle = cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial12_FFFFFF;
    mDecelerationTimer.setInterval(kDecelerationIntervalMs);
    connect(&mDecelerationTimer, &QTimer::timeout, this, &cNotificationListboxWidget::DecelerationTimeout);
    SetItemHeight();
    SetMaxListHeight();
}

void cNotificationListboxWidget::SetFontStyle(const sFontStyle& style)
{
    mFontStyle = style;
    SetItemHeight();
    SetMaxListHeight();
}

// The added constant keeps the row height above zero, which the divisions by mItemHeight rely on.
void cNotificationListboxWidget::SetItemHeight()
{
    const QFontMetrics metrics(mFontStyle.mFont ? mFontStyle.mFont->mQFont : font());
    mItemHeight = metrics.ascent() + metrics.descent() + 1 + 20;
}

// An empty list gives -4, which ValidateThisOffset and SetScrollerStep turn into a range of zero.
void cNotificationListboxWidget::SetMaxListHeight() { mListHeight = mItems.size() * mItemHeight - 4; }

int cNotificationListboxWidget::ValidateThisOffset(int offset) const
{
    // The lower bound is applied last, so that a list shorter than the box stays at 0. A list of
    // 176 in a box of 92 allows 0 to 84; a list of 56 would give -36 and ends at 0.
    return qMax(0, qMin(offset, mListHeight - mBox->height()));
}

void cNotificationListboxWidget::ValidateOffset() { mPixelsOffset = ValidateThisOffset(mPixelsOffset); }

// Needs an up-to-date mListHeight. It ends by clamping the offset, so a list that has become
// shorter is pulled back into view.
void cNotificationListboxWidget::SetScrollerStep()
{
    mMaximumOffset = qMax(0, mListHeight - mBox->height());
    const int travel = mBox->height() - mBox->GetScrollerHeight();
    mScrollerStep = travel > 0 ? float(mMaximumOffset) / float(travel) : 0.0f;
    ValidateOffset();
}

void cNotificationListboxWidget::Recompute()
{
    SetMaxListHeight();
    SetScrollerStep();
    mBox->SetShowScroller(mListHeight >= height());
    mBox->update();
}

void cNotificationListboxWidget::AddItem(cDeviceStatusNotification* item)
{
    mItems.append(item);
    Recompute();
}

// Only takes the pointer out of the list; the notification itself is not deleted, unlike in
// RemoveAndDeleteAllItems.
void cNotificationListboxWidget::RemoveItem(cDeviceStatusNotification* item)
{
    mItems.removeOne(item);
    Recompute();
}

void cNotificationListboxWidget::RemoveAndDeleteAllItems()
{
    const QList<cDeviceStatusNotification*> items = mItems;
    // The list is emptied before the items are deleted, so nothing that runs during their
    // destruction can find a dangling pointer in it.
    mItems.clear();
    qDeleteAll(items);
    Recompute();
}

void cNotificationListboxWidget::ListModified()
{
    Recompute();
    update();
}

void cNotificationListboxWidget::UpdateList() { mBox->update(); }

void cNotificationListboxWidget::ListItemDescriptionChanged() { mBox->update(); }

void cNotificationListboxWidget::ReleaseTouchedIndex() { mBox->update(); }

void cNotificationListboxWidget::SetPixelsOffset(int offset)
{
    mPixelsOffset = offset;
    mBox->update();
}

QString cNotificationListboxWidget::GetItemDescriptionAtIndex(int index) const
{
    return IndexIsInBounds(index) ? mItems[index]->GetDescription() : QString();
}

// Above the first row the answer is -1 or 0. Below the last row it is -1, the last index or, with
// both flags false, the item count, which is not a valid index. An empty list gives -1 whatever
// the flags say.
int cNotificationListboxWidget::GetIndexOfItemAtLocation(int y, bool negativeIfOutside, bool lastIfBeyond) const
{
    if (mItems.isEmpty())
        return -1;
    const int index = (y + mPixelsOffset - 2) / mItemHeight;
    // The sign is tested on the sum, because integer division rounds towards zero and would turn
    // -5 / 36 into row 0.
    if (y + mPixelsOffset - 2 < 0)
        return negativeIfOutside ? -1 : 0;
    if (index < mItems.size())
        return index;
    if (negativeIfOutside)
        return -1;
    return lastIfBeyond ? mItems.size() - 1 : mItems.size();
}

void cNotificationListboxWidget::PrivateItemClicked(int index)
{
    // A tap below the last row gives an index past the end and emits nothing.
    if (IndexIsInBounds(index))
        emit ItemClicked(mItems[index]);
}

void cNotificationListboxWidget::StopFlick()
{
    mDecelerationTimer.stop();
    mVelocity = 0.0;
}

// Speeds are in pixels per millisecond and positive when the finger moves up, which is also the
// direction of a growing offset: from y 100 to 80 in 10 ms gives 2.0. A pause longer than
// kSampleLifetimeMs drops all the samples, so a finger that rests before lifting causes no flick.
// Samples beyond the speed limit are left out, not clamped.
void cNotificationListboxWidget::AdjustVelocityCache(const QPoint& point)
{
    const qint64 now = Now();
    const qint64 elapsed = now - mLastSampleTime;
    if (elapsed > kSampleLifetimeMs) {
        mVelocitySamples.clear();
    } else if (elapsed > 0) {
        const double velocity = double(mLastSample.y() - point.y()) / double(elapsed);
        if (velocity >= -kMaximumSampleVelocity && velocity <= kMaximumSampleVelocity) {
            mVelocitySamples.prepend(velocity);
            if (mVelocitySamples.size() > kMaximumSamples)
                mVelocitySamples.removeLast();
        }
    }
    mLastSample = point;
    mLastSampleTime = now;
}

double cNotificationListboxWidget::WeightedAverageMouseVelocity() const
{
    // The five newest samples count fully, older ones half.
    static const double kWeights[kMaximumSamples] = {1, 1, 1, 1, 1, 0.5, 0.5, 0.5, 0.5, 0.5};
    double sum = 0.0, weights = 0.0;
    for (int i = 0; i < mVelocitySamples.size() && i < kMaximumSamples; ++i) {
        sum += kWeights[i] * mVelocitySamples[i];
        weights += kWeights[i];
    }
    if (weights == 0.0)
        return 0.0;
    // Multiplying by the timer interval turns pixels per millisecond into pixels per step: a mean
    // of 0.5 gives 20, while 1.5 would give 60 and is held at 40.
    return qBound(-kMaximumFlickVelocity, sum / weights * kDecelerationIntervalMs, kMaximumFlickVelocity);
}

void cNotificationListboxWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || mItems.isEmpty())
        return;
    mDragging = false;
    mLastPoint = event->localPos().toPoint();
    const int index = (mPixelsOffset + (mLastPoint.y() - ListboxScaled(2)) - 2) / mItemHeight;
    if (IndexIsInBounds(index))
        mItems[index]->MousePressed(mLastPoint.x() - ListboxScaled(4));
    mBox->update();
}

void cNotificationListboxWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || mItems.isEmpty())
        return;
    const QPoint position = event->localPos().toPoint();
    if (mDragging) {
        // A finger moving down lowers the offset, so the rows follow it.
        mPixelsOffset -= position.y() - mLastPoint.y();
        AdjustVelocityCache(position);
        ValidateOffset();
        mLastPoint = position;
        mBox->update();
        return;
    }
    const QRect area = rect();
    const bool inside = area.contains(position);
    const bool nearOutside = !inside && area.adjusted(-9, -9, 9, 9).contains(position);
    const bool movedFar = std::abs(position.y() - mLastPoint.y()) > kTapDistance;
    // A drag begins after more than kTapDistance of vertical movement inside the widget, or as
    // soon as the finger is within 9 pixels outside it. Until then the touch can still end as a
    // tap.
    if ((inside && movedFar) || nearOutside) {
        mDragging = true;
        // Measuring starts anew here, so the list does not jump by the distance that was needed to
        // recognise the drag.
        mLastPoint = position;
        mVelocitySamples.clear();
        mDragStart = mLastSample = position;
        mDragStartTime = mLastSampleTime = Now();
    }
}

void cNotificationListboxWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || mItems.isEmpty())
        return;
    const QPoint position = event->localPos().toPoint();
    if (mDragging) {
        AdjustVelocityCache(position);
        // A drag that ends close to where it began, or with no recent samples, leaves the list
        // where the finger put it.
        if (std::abs(position.y() - mDragStart.y()) < kTapDistance || mVelocitySamples.isEmpty()) {
            StopFlick();
            mPixelsOffset = ValidateThisOffset(mLastPoint.y() + mPixelsOffset - position.y());
        } else {
            // Starting the timer before the velocity is set does no harm, since its timeout
            // arrives only once control is back in the event loop.
            if (!mDecelerationTimer.isActive())
                mDecelerationTimer.start();
            mVelocity = WeightedAverageMouseVelocity();
        }
        mBox->update();
    } else {
        // A tap during a flick stops the list and also reports the row now under the finger.
        StopFlick();
        if (rect().contains(position))
            PrivateItemClicked((position.y() + mPixelsOffset - 2) / mItemHeight);
        else
            mBox->update();
    }
    mDragging = false;
}

// The speed drops by kDecelerationStep before each move. A velocity of 10 moves the list by 7, 4
// and 1 pixels and stops at the fourth timeout. At either end of the list the offset is clamped
// while the timer runs on until the speed is spent.
void cNotificationListboxWidget::DecelerationTimeout()
{
    if (mVelocity > 0.0) {
        mVelocity -= kDecelerationStep;
        if (mVelocity <= 0.0) {
            StopFlick();
            return;
        }
    } else if (mVelocity < 0.0) {
        mVelocity += kDecelerationStep;
        if (mVelocity >= 0.0) {
            StopFlick();
            return;
        }
    } else {
        StopFlick();
        return;
    }
    mPixelsOffset = ValidateThisOffset(mPixelsOffset + static_cast<int>(mVelocity));
    mBox->update();
}

void cNotificationListboxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, mBackground);
}

void cNotificationListboxWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The box gets its geometry first, because both CreatePixmaps and Recompute read its height.
    mBox->setGeometry(ListboxScaled(4), ListboxScaled(4), width() - ListboxScaled(8), height() - ListboxScaled(8));
    mBackground = cGraphicsFactory::Instance()->GetListboxBackground(size(), "DEFAULT");
    mBox->CreatePixmaps();
    Recompute();
}
