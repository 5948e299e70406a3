#pragma once
// A digital clock: hours and minutes on one dark panel, seconds on another,
// in a silver frame. Only the fields whose value changed are written again.
#include <QTime>
#include <QWidget>

#include <functional>

class QTimer;
class cStyledPanel;
class cTextDisplay;

class cClockWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kUpdateIntervalMs = 500;
    using tTimeSource = std::function<QTime()>;

    explicit cClockWidget(QWidget* parent = nullptr);

    // Where the time comes from (the network-time client when there is one);
    // the computer's local time when empty.
    void SetTimeSource(tTimeSource source);

    cTextDisplay* GetHoursField() const { return mHoursField; }
    cTextDisplay* GetMinutesField() const { return mMinutesField; }
    cTextDisplay* GetSecondsField() const { return mSecondsField; }
    QTimer* GetTimer() const { return mTimer; }
    // How many times each field was written: hours, minutes, seconds.
    int GetWrites(int field) const { return field >= 0 && field < 3 ? mWrites[field] : 0; }

signals:
    // A new time was written: what shows the clock elsewhere (the editor's
    // miniature of the touch screen) takes it now, in the same repaint.
    void TimeShown();

public slots:
    void UpdateTime();

private:
    cTextDisplay* MakeField(QWidget* panel, const char* name, QRect geometry);

    QTimer* mTimer;
    cStyledPanel* mFrame;
    cTextDisplay* mHoursField;
    cTextDisplay* mMinutesField;
    cTextDisplay* mSecondsField;
    tTimeSource mTimeSource;
    int mLastHour = 25;
    int mLastMinute = 60;
    int mLastSecond = 60;
    int mWrites[3] = {0, 0, 0};
};
