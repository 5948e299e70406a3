#pragma once
// One row of the event log: weekday, time of day, an icon for notifications
// and errors, and the source's prefix with the event's text; ordered by the
// event's time, an invalid time counting as older than every valid one. The
// sorted list box keeps its rows newest first.
#include "KRX/KRXCommon/EventLog/TraceEvent.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "QtGUIComponents/Widgets/ListItems.h"

#include <QColor>
#include <QDateTime>
#include <QPixmap>

class cEventLogListItem : public cAbstractListItem
{
    Q_OBJECT
public:
    cEventLogListItem(const sTraceEvent& Event, const QString& Prefix, bool Historic);

    QString GetDescription() override { return mDescription; }
    void CustomPaint(QPainter& painter, QRect& rect) override;
    // Where a row drawn in `rect` puts its day, time, icon and description.
    struct sRowPlaces {
        QRect mDay, mTime, mIcon, mDescription;
    };
    static sRowPlaces RowPlaces(const QRect& rect);

    const QDateTime& GetTime() const { return mTime; }
    SLONG GetLevel() const { return mLevel; }
    QString GetDayName() const { return mDayName; }
    QString GetTimeText() const { return mTimeText; }
    const QPixmap& GetIcon() const { return mIcon; }
    // Live rows are white, rows of a historic log a lighter grey.
    QColor GetTextColour() const { return mTextColour; }

private:
    QDateTime mTime;
    QString mDescription;
    QString mDayName;
    QString mTimeText;
    QPixmap mIcon;
    SLONG mLevel;
    QColor mTextColour;
};

// The order of two event times, an invalid time the oldest.
bool EventLogTimeLess(const QDateTime& a, const QDateTime& b);
bool EventLogTimeMore(const QDateTime& a, const QDateTime& b);
bool CompareMoreThan(cAbstractListItem* a, cAbstractListItem* b);
bool CompareLessThan(cAbstractListItem* a, cAbstractListItem* b);

class cSortedListboxWidget : public cKRXListboxWidget
{
    Q_OBJECT
public:
    explicit cSortedListboxWidget(QWidget* parent);

    // No row selected or touched, the top in view; announces nothing.
    void DeSelect();
    // Repaints the list once, after bulk changes made without repaints.
    void RepaintList();

public slots:
    // Newest first; rows of equal times keep their order.
    void SortList();
};
