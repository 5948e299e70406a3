// The month calendar: grid placement, turning months, ranges and taps.
#include "QtGUIComponents/Widgets/CalendarWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "CountingFactories.h"
#include "SignalLog.h"
#include "WidgetTestSupport.h"

#include <QLocale>

namespace {

// Drives one calendar through its public setters and synthetic mouse events, then reads the result
// back from its cells, labels and signals. Day numbers become grid positions as FirstCell() + day
// - 1, so a lookup depends on the month shown at that moment. The counting factories stand in for
// the picture sources while the calendar exists.
class CalendarWidgetTest : public cFontsTest
{
protected:
    void SetUp() override
    {
        cFontsTest::SetUp();
        const sFontStyle& font = mFonts->mStyleWhite10;
        mCalendar.Init(font, font, font, "MOMENTARY", font, font, CELL_STYLE_PLAIN);
    }
    // A press alone has to choose the day; no release follows. In June 2026, which starts on a
    // Monday, Tap(12) presses cell 0 + 12 - 1 = 11. The cell pointer is not checked, so the day
    // must fall inside the 42-cell grid.
    void Tap(int day)
    {
        cCalendarCellWidget* cell = mCalendar.GetCellAtIndex(mCalendar.FirstCell() + day - 1);
        SendMouse(*cell, QEvent::MouseButtonPress, QPoint(2, 2));
    }
    void Click(cSwitchWidget* button)
    {
        SendMouse(*button, QEvent::MouseButtonPress, QPoint(5, 5));
        SendMouse(*button, QEvent::MouseButtonRelease, QPoint(5, 5));
    }

    // Both factories are declared before the calendar, so they are installed before it is built
    // and removed after it is destroyed.
    cInstalledGraphicsFactory mGraphics;
    cInstalledSwitchImageFactory mSwitchImages;
    cCalendarWidget mCalendar;
};

TEST_F(CalendarWidgetTest, TheFirstOfTheMonthSitsUnderItsWeekday)
{
    // With Monday as column 0, March 2026 starts in cell 6 and ends in 6 + 31 - 1 = 36, and 36 / 7
    // gives row 5.
    struct
    {
        QDate date;
        int first, last, row;
    } cases[] = {
        {QDate(2026, 3, 15), 6, 36, 5},  // the 1st is a Sunday
        {QDate(2026, 8, 1), 5, 35, 5},   // 31 days from a Saturday use all six rows
        {QDate(2027, 2, 10), 0, 27, 3},  // a common February from a Monday
    };
    for (const auto& c : cases) {
        mCalendar.SetSelectedDate(c.date);
        EXPECT_EQ(mCalendar.FirstCell(), c.first) << c.date.toString().toStdString();
        EXPECT_EQ(mCalendar.LastCell(), c.last);
        EXPECT_EQ(mCalendar.LastRow(), c.row);
        // When the 1st is in cell 0 there is no cell before it, so the check falls back to 41, the
        // grid's last cell, which February 2027 leaves empty.
        EXPECT_EQ(mCalendar.GetCellAtIndex(c.first - 1 < 0 ? 41 : c.first - 1)->GetState(), CELL_EMPTY);
        EXPECT_EQ(mCalendar.GetCellAtIndex(c.first)->GetNumber(), 1);
        EXPECT_EQ(mCalendar.GetCellAtIndex(c.last)->GetNumber(), c.date.daysInMonth());
        EXPECT_EQ(mCalendar.GetCellAtIndex(c.first + c.date.day() - 1)->GetState(), CELL_SELECTED);
    }
    EXPECT_EQ(mCalendar.GetCellAtIndex(42), nullptr);
    EXPECT_EQ(mCalendar.GetCellAtIndex(-1), nullptr);
}

TEST_F(CalendarWidgetTest, TheWeekdayRowFollowsTheFirstDayOfWeek)
{
    EXPECT_EQ(mCalendar.GetWeekdayLabel(0)->GetText(), "Mon");
    mCalendar.SetSelectedDate(QDate(2026, 3, 15));
    // The date is already set, so the change itself has to lay the grid out again: 1 March 2026
    // moves from column 6 to column 0.
    mCalendar.SetFirstDayOfWeek(Qt::Sunday);
    QStringList names;
    for (int i = 0; i < 7; ++i)
        names << mCalendar.GetWeekdayLabel(i)->GetText();
    EXPECT_EQ(names, QStringList({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
    EXPECT_EQ(mCalendar.FirstCell(), 0);
}

TEST_F(CalendarWidgetTest, TurningKeepsTheDayOrTakesTheMonthsLast)
{
    mCalendar.SetSelectedDate(QDate(2026, 1, 31));
    // Recording starts after the date is set, so the single entry expected below comes from the
    // button.
    auto pages = RecordSignal(&mCalendar, &cCalendarWidget::CurrentPageChanged);
    Click(mCalendar.GetNextButton());
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2026, 2, 28));
    ASSERT_EQ(pages->size(), 1u);
    EXPECT_EQ(*pages->begin(), std::make_tuple(2026, 2));

    // The same turn in a leap year ends on the 29th, so the last day is worked out from the target
    // month and its year.
    mCalendar.SetSelectedDate(QDate(2028, 1, 31));
    mCalendar.ShowNextMonth();
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2028, 2, 29));

    mCalendar.SetSelectedDate(QDate(2026, 12, 15));
    mCalendar.ShowNextMonth();
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2027, 1, 15));
    Click(mCalendar.GetPreviousButton());
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2026, 12, 15));
    mCalendar.ShowPreviousYear();
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2025, 12, 15));
}

TEST_F(CalendarWidgetTest, DaysOutsideTheRangeCannotBeChosen)
{
    mCalendar.SetSelectedDate(QDate(2026, 6, 20));
    mCalendar.SetDateRange(QDate(2026, 6, 10), QDate(2026, 12, 31));
    // The grid is refreshed explicitly before the cell states are read, so the test does not
    // depend on SetDateRange doing it.
    mCalendar.UpdateGrid();
    for (int day = 1; day <= 9; ++day)
        EXPECT_EQ(mCalendar.GetCellAtIndex(mCalendar.FirstCell() + day - 1)->GetState(), CELL_OUT_OF_RANGE) << day;
    // The minimum itself, 10 June, is selectable: the range includes its ends.
    EXPECT_EQ(mCalendar.GetCellAtIndex(mCalendar.FirstCell() + 9)->GetState(), CELL_NORMAL);
    // A tap on a day below the minimum leaves the selection alone, whereas the setter further down
    // moves such a date to the minimum.
    Tap(5);
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2026, 6, 20));
    Tap(12);
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2026, 6, 12));
    EXPECT_EQ(mCalendar.GetCellAtIndex(mCalendar.FirstCell() + 19)->GetState(), CELL_NORMAL);
    mCalendar.SetSelectedDate(QDate(2026, 6, 5));
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2026, 6, 10));

    // The new minimum lies after the old maximum of 31 December 2026, so the maximum is raised to
    // the same day and the range is not inverted.
    mCalendar.SetMinimumDate(QDate(2027, 3, 1));
    EXPECT_EQ(mCalendar.MaximumDate(), QDate(2027, 3, 1));
}

TEST_F(CalendarWidgetTest, TapsNeedDateEditing)
{
    mCalendar.SetSelectedDate(QDate(2026, 6, 20));
    mCalendar.SetDateEditEnabled(false);
    Tap(3);
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2026, 6, 20));
    // Repeating the same tap with just this switch changed shows that the switch, not the position
    // or the range, blocked the first one.
    mCalendar.SetDateEditEnabled(true);
    Tap(3);
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2026, 6, 3));
}

TEST_F(CalendarWidgetTest, SelectingTheSameDateAnnouncesItAgain)
{
    mCalendar.SetSelectedDate(QDate(2026, 6, 20));
    auto changed = RecordSignal(&mCalendar, &cCalendarWidget::SelectedDateChanged);
    auto pages = RecordSignal(&mCalendar, &cCalendarWidget::CurrentPageChanged);
    mCalendar.SetSelectedDate(QDate(2026, 6, 20));
    EXPECT_EQ(changed->size(), 1u);
    EXPECT_TRUE(pages->empty());
    // The expected title is built with the system locale, so the check does not depend on the
    // language of the machine running it.
    EXPECT_EQ(mCalendar.GetTitle()->GetText(), QLocale::system().toString(QDate(2026, 6, 20), QLocale::LongFormat));
}

TEST_F(CalendarWidgetTest, MonthsOutsideOneToTwelveAreRefused)
{
    mCalendar.SetSelectedDate(QDate(2026, 6, 20));
    ExpectError("Month out of range: 13");
    ExpectError("Month out of range: 0");
    mCalendar.SetCurrentPage(2026, 13);
    mCalendar.SetCurrentPage(2026, 0);
    EXPECT_EQ(mCalendar.SelectedDate(), QDate(2026, 6, 20));
}

TEST_F(CalendarWidgetTest, CellsPaintTheirStatesLook)
{
    cCalendarCellWidget plain(mFonts->mStyleWhite10, nullptr, CELL_STYLE_PLAIN);
    plain.resize(30, 30);
    plain.CreatePixmaps();
    plain.SetState(CELL_SELECTED);
    EXPECT_EQ(RenderWidget(plain).pixelColor(15, 15), QColor(255, 0, 0));
    plain.SetState(CELL_NORMAL);
    EXPECT_EQ(RenderWidget(plain).pixelColor(15, 3), QColor(0, 0, 0));

    cCalendarCellWidget shaded(mFonts->mStyleWhite10, nullptr, CELL_STYLE_SHADED);
    shaded.resize(30, 30);
    shaded.CreatePixmaps();
    shaded.SetState(CELL_SELECTED);
    EXPECT_EQ(RenderWidget(shaded).pixelColor(15, 3), QColor(0, 174, 239));
    // An empty cell paints nothing, so alpha is checked instead of a colour.
    shaded.SetState(CELL_EMPTY);
    EXPECT_EQ(qAlpha(RenderWidget(shaded).pixel(15, 15)), 0);
}

} // namespace
