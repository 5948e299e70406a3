/*
 * Formats an event once, when its row is made, then paints the row from the stored texts and icon.
 * The time comparisons here serve both orders in use: oldest first for the form's tables and
 * newest first for the list box. The list box keeps its selection as an index, so sorting has to
 * find the selected row again afterwards.
 */
#include "KRX/TouchScreen/Forms/EventLogListItem.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Returns a reference, so a row of another type, or a null one, gets a static invalid time that
// outlives the call.
const QDateTime& EventLogItemTime(cAbstractListItem* item)
{
    static const QDateTime invalid;
    auto* row = qobject_cast<cEventLogListItem*>(item);
    return row ? row->GetTime() : invalid;
}

// Rounded to the nearest pixel: a factor of 1.3 gives 36.4 and so 36.
int EventLogItemIconSide() { return int(std::lround(28 * cScreenScaling::GetScalingFactor())); }

} // namespace

bool EventLogTimeLess(const QDateTime& ta, const QDateTime& tb)
{
    if (!ta.isValid())
        return true;
    if (!tb.isValid())
        return false;
    return ta < tb;
}

// The mirror of EventLogTimeLess, which puts rows with an invalid time at the bottom of a
// newest-first list.
bool EventLogTimeMore(const QDateTime& ta, const QDateTime& tb)
{
    if (!ta.isValid())
        return false;
    if (!tb.isValid())
        return true;
    return ta > tb;
}

bool CompareMoreThan(cAbstractListItem* a, cAbstractListItem* b)
{
    return EventLogTimeMore(EventLogItemTime(a), EventLogItemTime(b));
}

bool CompareLessThan(cAbstractListItem* a, cAbstractListItem* b)
{
    return EventLogTimeLess(EventLogItemTime(a), EventLogItemTime(b));
}

// An event with an invalid time gets an empty day and time text. Levels other than notification
// and error leave the icon null, which CustomPaint checks for.
cEventLogListItem::cEventLogListItem(const sTraceEvent& Event, const QString& Prefix, bool Historic)
    : mTime(Event.mTime), mDescription(Prefix + " - " + QString::fromUtf8(Event.mText)),
      mDayName(QLocale().dayName(Event.mTime.date().dayOfWeek(), QLocale::LongFormat)),
      mTimeText(Event.mTime.time().toString("HH:mm:ss")), mLevel(Event.mLevel),
      mTextColour(Historic ? QColor(225, 225, 225) : QColor(255, 255, 255))
{
    const int side = EventLogItemIconSide();
    if (mLevel == EventLogger::eNotification || mLevel == EventLogger::eError)
        mIcon = cGraphicsFactory::Instance()->GetIcon(QSize(side, side),
                                                      mLevel == EventLogger::eError ? "CROSS" : "INFORMATION");
}

cEventLogListItem::sRowPlaces cEventLogListItem::RowPlaces(const QRect& rect)
{
    // Fixed for the run: the scaling factor is set once.
    static const UBYTE margin = UBYTE(int(2 * cScreenScaling::GetScalingFactor()));
    // Cut down, not rounded: 70 at a factor of 1.25 is 87.5 and gives 87. A UBYTE ends at 255, so
    // the column of 80 fits for factors below 3.2.
    static const UBYTE dayWidth = UBYTE(int(70 * cScreenScaling::GetScalingFactor()));
    static const UBYTE timeWidth = UBYTE(int(80 * cScreenScaling::GetScalingFactor()));
    const int iconSide = EventLogItemIconSide();
    const QRect inner = rect.adjusted(margin, margin, -margin, -margin);
    sRowPlaces places;
    places.mDay = QRect(inner.left(), inner.top(), dayWidth, inner.height());
    // QRect::right() is left + width - 1, so this column shares one pixel with the day. At factor
    // 1, a row 750 wide from x 0 has its day at 2 to 71, time at 71 to 150, icon at 151 to 178 and
    // description from 180 to 744.
    places.mTime = QRect(places.mDay.right(), inner.top(), timeWidth, inner.height());
    places.mIcon = QRect(places.mTime.right() + 1, inner.top(), iconSide, iconSide);
    const int textLeft = places.mIcon.right() + 1 + margin - 1;
    places.mDescription = QRect(textLeft, inner.top(), inner.width() - 1 - textLeft, inner.height());
    return places;
}

void cEventLogListItem::CustomPaint(QPainter& painter, QRect& rect)
{
    const sRowPlaces places = RowPlaces(rect);
    // Saved and restored so that this row's pen does not carry over to whatever is painted next.
    painter.save();
    painter.setPen(mTextColour);
    painter.drawText(places.mDay, Qt::AlignCenter, mDayName);
    painter.drawText(places.mTime, Qt::AlignCenter, mTimeText);
    if (!mIcon.isNull())
        painter.drawPixmap(places.mIcon, mIcon);
    // A logged line is often longer than the row (a file's path, a reason);
    // the whole text is in the exported logs.
    DrawLineElided(painter, places.mDescription, Qt::AlignLeft | Qt::AlignVCenter, mDescription);
    painter.restore();
}

cSortedListboxWidget::cSortedListboxWidget(QWidget* parent) : cKRXListboxWidget(parent) {}

void cSortedListboxWidget::SortList()
{
    // The row is remembered before the sort because the stored index would point to a different
    // row after it.
    cAbstractListItem* selected = GetSelectedItem();
    // Every row of this list is an event row: their times, read once each.
    std::stable_sort(mItems.begin(), mItems.end(), [](cAbstractListItem* a, cAbstractListItem* b) {
        return EventLogTimeMore(static_cast<cEventLogListItem*>(a)->GetTime(),
                                static_cast<cEventLogListItem*>(b)->GetTime());
    });
    if (selected)
        mSelectedIndex.store(mItems.indexOf(selected), std::memory_order_relaxed);
}

void cSortedListboxWidget::DeSelect()
{
    mSelectedIndex.store(-1, std::memory_order_relaxed);
    mTouchedIndex.store(-1, std::memory_order_relaxed);
    EnsureIndexIsVisible(0);
    RepaintList();
}

void cSortedListboxWidget::RepaintList() { Repaint(); }
