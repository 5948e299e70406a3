/*
 * Splits the work between two classes: a cell knows its number, its state and how to draw itself,
 * while the calendar holds the date, the range and the meaning of a cell's place. A cell reports a
 * press by its day number and the calendar answers by setting cell states, so a cell does not
 * select itself. Construct the calendar and call Init once before using the child getters, which
 * return null until then.
 */
#pragma once
// A month calendar for the touch screen: the selected date as a title, the
// weekday names, six weeks of day cells and buttons to the previous and next
// month. A tap on a day within the allowed range selects it.
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QDate>
#include <QPixmap>
#include <QWidget>

class cTextDisplay;
class cSwitchWidget;
class QSpacerItem;
class QVBoxLayout;

enum eCellStyle { CELL_STYLE_PLAIN = 0, CELL_STYLE_SHADED = 1 };
// The order matters: cCalendarCellWidget::SetState shows the number for the values from
// CELL_OUT_OF_RANGE to CELL_SELECTED.
enum eCalendarCellState { CELL_EMPTY = 0, CELL_OUT_OF_RANGE = 1, CELL_NORMAL = 2, CELL_SELECTED = 3 };

class cCalendarCellWidget : public QWidget
{
    Q_OBJECT
public:
    cCalendarCellWidget(const sFontStyle& font, QWidget* parent, eCellStyle style);

    void SetNumber(int day);
    int GetNumber() const { return mNumber; }
    void SetState(eCalendarCellState state);
    eCalendarCellState GetState() const { return mState; }
    void CreatePixmaps();
    bool PixmapsAreValid() const;
    cTextDisplay* GetNumberDisplay() const { return mNumberDisplay; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Carries the day of the month set by SetNumber, not the cell's index in the grid.
    void CellSelected(int CellNumber);

protected:
    virtual void EmptyHook() {}
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    cTextDisplay* mNumberDisplay;
    int mNumber = 0;
    eCalendarCellState mState = CELL_EMPTY;
    // One picture per state, rebuilt together at the cell's current size.
    QPixmap mEmptyPixmap, mOutOfRangePixmap, mNormalPixmap, mSelectedPixmap;
    eCellStyle mCellStyle;
};

class cCalendarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit cCalendarWidget(QWidget* parent = nullptr);

    void Init(const sFontStyle& titleFont, const sFontStyle& weekdayFont, const sFontStyle& cellFont,
              QString buttonStyle, const sFontStyle& buttonFont, const sFontStyle& buttonOnFont, eCellStyle cellStyle);

    QDate SelectedDate() const { return mSelectedDate; }
    QDate MinimumDate() const { return mMinimumDate; }
    QDate MaximumDate() const { return mMaximumDate; }
    Qt::DayOfWeek FirstDayOfWeek() const { return mFirstDayOfWeek; }
    bool IsDateEditEnabled() const { return mDateEditEnabled; }
    void SetMinimumDate(const QDate& date);
    void SetMaximumDate(const QDate& date);
    void SetDateEditEnabled(bool enabled) { mDateEditEnabled = enabled; }
    void SetFirstDayOfWeek(Qt::DayOfWeek day);

    // Index 0 is the top left cell and 41 the bottom right, counted row by row; other values give
    // null.
    cCalendarCellWidget* GetCellAtIndex(int index) const;
    cTextDisplay* GetWeekdayLabel(int i) const { return i >= 0 && i < 7 ? mWeekdayLabels[i] : nullptr; }
    cTextDisplay* GetTitle() const { return mTitle; }
    cSwitchWidget* GetNextButton() const { return mNextButton; }
    cSwitchWidget* GetPreviousButton() const { return mPreviousButton; }
    int FirstCell() const { return mFirstCell; }
    int LastCell() const { return mLastCell; }
    int LastRow() const { return mLastRow; }

    void UpdateHeader();
    void UpdateDayLabels();
    void UpdateGrid();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Emitted when the year or month of the selection changes, just before SelectedDateChanged.
    // The latter is also sent when the same day is selected again.
    void CurrentPageChanged(int Year, int Month);
    void SelectedDateChanged();

public slots:
    void SetSelectedDate(QDate Date);
    void SetCurrentPage(int Year, int Month);
    void SetDateRange(QDate Minimum, QDate Maximum);
    void ShowNextMonth();
    void ShowNextYear();
    void ShowPreviousMonth();
    void ShowPreviousYear();
    void ShowToday();
    void SetSelectedCell(int CellNumber);

protected:
    void resizeEvent(QResizeEvent*) override {}

private:
    void CreateUI(const sFontStyle& titleFont, const sFontStyle& weekdayFont, const sFontStyle& cellFont,
                  QString buttonStyle, const sFontStyle& buttonFont, const sFontStyle& buttonOnFont,
                  eCellStyle cellStyle);
    QDate Clamped(const QDate& date) const;
    cCalendarCellWidget* CellOfDay(int day) const;

    QVBoxLayout* mMainLayout = nullptr;
    // The child pointers stay null until CreateUI, and the update methods test for that so they
    // can run before Init. The widgets are deleted with this one through Qt's parent ownership.
    cTextDisplay* mTitle = nullptr;
    QSpacerItem* mUpperSpacer = nullptr;
    cTextDisplay* mWeekdayLabels[7] = {};
    cCalendarCellWidget* mCells[6][7] = {};
    cSwitchWidget* mNextButton = nullptr;
    cSwitchWidget* mPreviousButton = nullptr;
    QSpacerItem* mLowerSpacer = nullptr;
    QSpacerItem* mButtonSpacer = nullptr;
    bool mDateEditEnabled = true;
    // The default range is wide enough that a calendar without limits of its own accepts dates in
    // everyday use.
    QDate mMinimumDate{-4713, 1, 2};
    QDate mMaximumDate{7999, 12, 31};
    // Today as of construction; it does not move on at midnight.
    QDate mSelectedDate = QDate::currentDate();
    Qt::DayOfWeek mFirstDayOfWeek = Qt::Monday;
    // Cell index of day 1 and of the month's last day, and the week row of the latter, counted
    // from 0. UpdateGrid sets all three, even before the cells exist.
    int mFirstCell = 0;
    int mLastCell = 0;
    int mLastRow = 0;
};
