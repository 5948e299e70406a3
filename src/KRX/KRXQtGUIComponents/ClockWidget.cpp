/*
 * Builds the clock face in code and keeps it current from a repeating timer. The constructor lays
 * out the frame, panels and text fields, shows a first time and then starts the timer, whose
 * timeouts run UpdateTime. That method asks the time source, compares hour, minute and second with
 * the values last shown, and rewrites the fields that differ.
 */
#include "KRX/KRXQtGUIComponents/ClockWidget.h"

#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QTimer>

namespace {
// Pads with a leading zero to two decimal digits, so 7 gives "07" and the text keeps its width.
QString ClockDigits(int value) { return QString("%1").arg(value, 2, 10, QChar('0')); }
} // namespace

cClockWidget::cClockWidget(QWidget* parent) : QWidget(parent), mTimer(new QTimer(this))
{
    setObjectName("cClockWidget");
    resize(215, 63);
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName("horizontalLayout");
    outer->setSpacing(5);
    outer->setContentsMargins(0, 0, 0, 0);
    mFrame = new cStyledPanel(this);
    mFrame->setObjectName("mFrame");
    mFrame->SetStyle("CLOCK_SILVER_BORDER");
    outer->addWidget(mFrame);
    auto* inner = new QHBoxLayout(mFrame);
    inner->setObjectName("horizontalLayout_4");
    inner->setSpacing(5);
    inner->setContentsMargins(5, 5, 5, 5);
    auto* hoursMinutes = new cStyledPanel(mFrame);
    hoursMinutes->setObjectName("mHoursMinutesPanel");
    hoursMinutes->SetStyle("DEFAULT");
    hoursMinutes->SetBackground(Qt::black);
    hoursMinutes->setMinimumSize(128, 53);
    auto* seconds = new cStyledPanel(mFrame);
    seconds->setObjectName("mSecondsPanel");
    seconds->SetStyle("DEFAULT");
    seconds->SetBackground(Qt::black);
    seconds->setMinimumSize(62, 53);
    inner->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    inner->addWidget(hoursMinutes);
    inner->addWidget(seconds);
    inner->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    // The fields have fixed places without a layout: 9 + 44 = 53 starts the separator, 53 + 22 =
    // 75 starts the minutes, which end at 119 and leave 9 pixels on the right of 128.
    mHoursField = MakeField(hoursMinutes, "mHoursField", QRect(9, 2, 44, 49));
    cTextDisplay* separator = MakeField(hoursMinutes, "mSeparator", QRect(53, 2, 22, 49));
    separator->SetText(":");
    mMinutesField = MakeField(hoursMinutes, "mMinutesField", QRect(75, 2, 44, 49));
    mSecondsField = MakeField(seconds, "mSecondsField", QRect(9, 2, 44, 49));
    for (cTextDisplay* field : {mHoursField, mMinutesField, mSecondsField})
        field->SetBackground(Qt::black);

    // Needs all three fields in place. The starting values 25, 60 and 60 occur in no valid time,
    // so this first call fills every field without waiting for the timer.
    UpdateTime();
    connect(mTimer, &QTimer::timeout, this, &cClockWidget::UpdateTime);
    mTimer->start(kUpdateIntervalMs);
}

cTextDisplay* cClockWidget::MakeField(QWidget* panel, const char* name, QRect geometry)
{
    auto* field = new cTextDisplay(QString(), cFontManager::Instance()->mStyleWhite20, panel);
    field->setObjectName(name);
    field->setGeometry(geometry);
    field->setMinimumSize(geometry.size());
    field->SetAlignment(Qt::AlignCenter);
    return field;
}

// Takes effect at the next UpdateTime, at most about one timer interval later.
void cClockWidget::SetTimeSource(tTimeSource source) { mTimeSource = std::move(source); }

void cClockWidget::UpdateTime()
{
    const QTime now = mTimeSource ? mTimeSource() : QTime::currentTime();
    const int values[3] = {now.hour(), now.minute(), now.second()};
    int* last[3] = {&mLastHour, &mLastMinute, &mLastSecond};
    cTextDisplay* fields[3] = {mHoursField, mMinutesField, mSecondsField};
    bool written = false;
    for (int i = 0; i < 3; ++i) {
        if (values[i] == *last[i])
            continue;
        *last[i] = values[i];
        fields[i]->SetText(ClockDigits(values[i]));
        ++mWrites[i];
        written = true;
    }
    // One signal covers the whole pass, even when 09:59:59 turns to 10:00:00 and all three fields
    // change.
    if (written)
        emit TimeShown();
}
