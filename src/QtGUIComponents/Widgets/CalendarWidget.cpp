/*
 * Draws a month as a fixed grid of 42 day cells and keeps one selected date that also decides
 * which month is shown. Taps, the month buttons and the date slots lead to SetSelectedDate, which
 * clamps the date to the allowed range, refreshes the title and the cells and then emits the
 * signals. A move within the month restyles two cells, while a move to another month goes through
 * UpdateGrid. Init creates the child widgets; before it, the date code runs without them.
 */
#include "QtGUIComponents/Widgets/CalendarWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QLocale>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

namespace {
struct sCalendarCellLook
{
    QColor mBorder;
    QColor mFill;
};

sCalendarCellLook CalendarCellLook(eCalendarCellState state, eCellStyle style)
{
    const bool shaded = style == CELL_STYLE_SHADED;
    const QColor border = shaded ? QColor(188, 190, 192) : QColor(255, 255, 255);
    switch (state) {
    case CELL_NORMAL:
        return {border, shaded ? QColor(82, 84, 83) : QColor(0, 0, 0)};
    case CELL_SELECTED:
        return {shaded ? QColor(185, 223, 249) : QColor(255, 255, 255),
                shaded ? QColor(0, 174, 239) : QColor(255, 0, 0)};
    // Serves CELL_OUT_OF_RANGE: a border with a fully transparent fill, so what lies behind the
    // cell shows through.
    default:
        return {border, QColor(0, 0, 0, 0)};
    }
}

// Begins with Monday, so the index is the Qt::DayOfWeek value minus one.
const char* const kCalendarDayNames[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
} // namespace

cCalendarCellWidget::cCalendarCellWidget(const sFontStyle& font, QWidget* parent, eCellStyle style)
    : QWidget(parent), mNumberDisplay(new cTextDisplay(QString(), font, this)), mCellStyle(style)
{
    mNumberDisplay->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mNumberDisplay->setGeometry(rect());
    // With this policy the size hint is the upper limit, and minimumSizeHint, which returns the
    // same size, is the lower one, so a layout keeps the cell square. At a scaling factor of 1.5
    // its side is 150 pixels.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
}

QSize cCalendarCellWidget::sizeHint() const
{
    const int side = int(std::lround(cScreenScaling::GetScalingFactor() * 100));
    return QSize(side, side);
}

QSize cCalendarCellWidget::minimumSizeHint() const
{
    return sizeHint();
}

void cCalendarCellWidget::SetNumber(int day)
{
    mNumber = day;
    mNumberDisplay->SetText(QString::number(day));
}

void cCalendarCellWidget::SetState(eCalendarCellState state)
{
    mState = state;
    if (state == CELL_EMPTY)
        mNumberDisplay->hide();
    else if (state >= CELL_OUT_OF_RANGE && state <= CELL_SELECTED)
        mNumberDisplay->show();
    update();
}

void cCalendarCellWidget::CreatePixmaps()
{
    // A zero-sized pixmap is null and would make PixmapsAreValid fail, so the size is at least 1
    // by 1.
    const QSize size = this->size().expandedTo(QSize(1, 1));
    auto make = [&](eCalendarCellState state, bool drawn) {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        if (drawn) {
            const sCalendarCellLook look = CalendarCellLook(state, mCellStyle);
            QPainter painter(&pixmap);
            cDrawingUtility::SetHighQuality(painter);
            painter.setPen(QPen(look.mBorder, 2));
            painter.setBrush(look.mFill);
            painter.drawRect(QRect(QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1)));
        }
        return pixmap;
    };
    // Left wholly transparent: an empty cell has neither border nor fill.
    mEmptyPixmap = make(CELL_EMPTY, false);
    mOutOfRangePixmap = make(CELL_OUT_OF_RANGE, true);
    mNormalPixmap = make(CELL_NORMAL, true);
    mSelectedPixmap = make(CELL_SELECTED, true);
}

bool cCalendarCellWidget::PixmapsAreValid() const
{
    return !mEmptyPixmap.isNull() && !mOutOfRangePixmap.isNull() && !mNormalPixmap.isNull() &&
           !mSelectedPixmap.isNull();
}

// The pixmaps are prepared at the cell's new size here, so paintEvent copies them without scaling.
void cCalendarCellWidget::resizeEvent(QResizeEvent*)
{
    mNumberDisplay->setGeometry(rect());
    CreatePixmaps();
}

void cCalendarCellWidget::mousePressEvent(QMouseEvent*)
{
    if (mState == CELL_NORMAL || mState == CELL_SELECTED)
        emit CellSelected(mNumber);
}

void cCalendarCellWidget::paintEvent(QPaintEvent*)
{
    if (!PixmapsAreValid())
        return;
    const QPixmap* pixmap = &mEmptyPixmap;
    if (mState == CELL_OUT_OF_RANGE)
        pixmap = &mOutOfRangePixmap;
    else if (mState == CELL_NORMAL)
        pixmap = &mNormalPixmap;
    else if (mState == CELL_SELECTED)
        pixmap = &mSelectedPixmap;
    QPainter painter(this);
    painter.drawPixmap(rect(), *pixmap, pixmap->rect());
}

cCalendarWidget::cCalendarWidget(QWidget* parent) : QWidget(parent) {}

QSize cCalendarWidget::sizeHint() const
{
    const int side = int(std::lround(cScreenScaling::GetScalingFactor() * 150));
    return QSize(side, side);
}

QSize cCalendarWidget::minimumSizeHint() const
{
    return sizeHint();
}

// Call once: the labels and cells must exist before the two updates can fill them, and Qt refuses
// a second layout on the same widget.
void cCalendarWidget::Init(const sFontStyle& titleFont, const sFontStyle& weekdayFont, const sFontStyle& cellFont,
                           QString buttonStyle, const sFontStyle& buttonFont, const sFontStyle& buttonOnFont,
                           eCellStyle cellStyle)
{
    CreateUI(titleFont, weekdayFont, cellFont, buttonStyle, buttonFont, buttonOnFont, cellStyle);
    UpdateDayLabels();
    UpdateGrid();
}

void cCalendarWidget::CreateUI(const sFontStyle& titleFont, const sFontStyle& weekdayFont,
                               const sFontStyle& cellFont, QString buttonStyle, const sFontStyle& buttonFont,
                               const sFontStyle& buttonOnFont, eCellStyle cellStyle)
{
    mMainLayout = new QVBoxLayout(this);
    mMainLayout->setSpacing(4);

    auto* titleRow = new QHBoxLayout();
    mTitle = new cTextDisplay(QLocale::system().toString(mSelectedDate, QLocale::LongFormat), titleFont, this);
    mTitle->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    titleRow->addWidget(mTitle);
    mMainLayout->addLayout(titleRow);

    mUpperSpacer = new QSpacerItem(0, 10, QSizePolicy::Fixed, QSizePolicy::Fixed);
    mMainLayout->addSpacerItem(mUpperSpacer);

    auto* grid = new QGridLayout();
    for (int i = 0; i < 7; ++i) {
        mWeekdayLabels[i] = new cTextDisplay(QString(), weekdayFont, this);
        grid->addWidget(mWeekdayLabels[i], 0, i);
    }
    for (int week = 0; week < 6; ++week)
        for (int day = 0; day < 7; ++day) {
            auto* cell = new cCalendarCellWidget(cellFont, this, cellStyle);
            cell->SetState(CELL_EMPTY);
            connect(cell, &cCalendarCellWidget::CellSelected, this, &cCalendarWidget::SetSelectedCell);
            mCells[week][day] = cell;
            grid->addWidget(cell, week + 1, day);
        }
    mMainLayout->addLayout(grid);

    mLowerSpacer = new QSpacerItem(0, 10, QSizePolicy::Fixed, QSizePolicy::Fixed);
    mMainLayout->addSpacerItem(mLowerSpacer);

    auto* buttons = new QHBoxLayout();
    auto makeButton = [&](const QString& label) {
        auto* button = new cSwitchWidget(this);
        button->SetStyle(buttonStyle);
        button->SetFonts(buttonFont, buttonOnFont, buttonFont);
        button->SetLabelText(label, label);
        button->setFixedSize(100, 40);
        return button;
    };
    mPreviousButton = makeButton("<<");
    mNextButton = makeButton(">>");
    mButtonSpacer = new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    buttons->addWidget(mPreviousButton);
    buttons->addSpacerItem(mButtonSpacer);
    buttons->addWidget(mNextButton);
    mMainLayout->addLayout(buttons);
    connect(mPreviousButton, &cSwitchWidget::Pressed, this, &cCalendarWidget::ShowPreviousMonth);
    connect(mNextButton, &cSwitchWidget::Pressed, this, &cCalendarWidget::ShowNextMonth);
}

cCalendarCellWidget* cCalendarWidget::GetCellAtIndex(int index) const
{
    if (index < 0 || index > 41)
        return nullptr;
    return mCells[index / 7][index % 7];
}

// Needs mFirstCell as UpdateGrid set it for the month shown. With day 1 in cell 2, day 15 is cell
// 2 + 15 - 1 = 16, which is week row 2, column 2.
cCalendarCellWidget* cCalendarWidget::CellOfDay(int day) const
{
    return GetCellAtIndex(mFirstCell + day - 1);
}

// Raises the maximum along with the minimum when it would fall below it; SetMaximumDate does the
// converse.
void cCalendarWidget::SetMinimumDate(const QDate& date)
{
    mMinimumDate = date;
    if (mMaximumDate < date)
        mMaximumDate = date;
}

void cCalendarWidget::SetMaximumDate(const QDate& date)
{
    mMaximumDate = date;
    if (mMinimumDate > date)
        mMinimumDate = date;
}

// The maximum is applied last and wins over a reversed pair: 20 May to 10 May leaves both limits
// at 10 May. This stores the limits alone; the cells take them up at the next UpdateGrid.
void cCalendarWidget::SetDateRange(QDate Minimum, QDate Maximum)
{
    SetMinimumDate(Minimum);
    SetMaximumDate(Maximum);
}

void cCalendarWidget::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (day == mFirstDayOfWeek)
        return;
    mFirstDayOfWeek = day;
    UpdateDayLabels();
    UpdateGrid();
}

void cCalendarWidget::UpdateHeader()
{
    if (mTitle)
        mTitle->SetText(QLocale::system().toString(mSelectedDate, QLocale::LongFormat));
}

void cCalendarWidget::UpdateDayLabels()
{
    // For a week that starts on Sunday (7), label 0 gets index (0 + 7 - 1) % 7 = 6, which is
    // "Sun".
    for (int i = 0; i < 7; ++i)
        if (mWeekdayLabels[i])
            mWeekdayLabels[i]->SetText(kCalendarDayNames[(i + int(mFirstDayOfWeek) - 1) % 7]);
}

void cCalendarWidget::UpdateGrid()
{
    const QDate first(mSelectedDate.year(), mSelectedDate.month(), 1);
    // Counts the empty cells before day 1; adding 7 keeps the difference from going negative. If
    // day 1 is a Wednesday (3) and weeks start on Sunday (7), the result is (3 + 7 - 7) % 7 = 3;
    // with 30 days the last cell is then 32, in row 4.
    mFirstCell = (first.dayOfWeek() + 7 - int(mFirstDayOfWeek)) % 7;
    mLastCell = mFirstCell + first.daysInMonth() - 1;
    mLastRow = mLastCell / 7;
    // Before Init the cells are null. CreateUI fills the whole array in one go, so testing the
    // first cell is enough.
    if (!mCells[0][0])
        return;
    for (int index = 0; index < 42; ++index) {
        cCalendarCellWidget* cell = GetCellAtIndex(index);
        if (index < mFirstCell || index > mLastCell) {
            cell->SetState(CELL_EMPTY);
            cell->SetNumber(0);
            cell->CreatePixmaps();
            continue;
        }
        const int day = index - mFirstCell + 1;
        const QDate date(first.year(), first.month(), day);
        cell->SetNumber(day);
        cell->CreatePixmaps();
        cell->SetState(date < mMinimumDate || date > mMaximumDate ? CELL_OUT_OF_RANGE : CELL_NORMAL);
    }
    // Done last, since the loop has just given the selected day a plain range state.
    CellOfDay(mSelectedDate.day())->SetState(CELL_SELECTED);
}

QDate cCalendarWidget::Clamped(const QDate& date) const
{
    if (date < mMinimumDate)
        return mMinimumDate;
    if (date > mMaximumDate)
        return mMaximumDate;
    return date;
}

// An invalid date is ignored without a signal. The signals go out last, so connected slots find
// the date, title and cells already updated.
void cCalendarWidget::SetSelectedDate(QDate Date)
{
    if (!Date.isValid())
        return;
    const QDate previous = mSelectedDate;
    mSelectedDate = Clamped(Date);
    if (previous.year() == mSelectedDate.year() && previous.month() == mSelectedDate.month()) {
        UpdateHeader();
        if (mCells[0][0]) {
            // The old day is reset before the new one is marked: when both are the same day, the
            // cell must end up selected.
            CellOfDay(previous.day())->SetState(CELL_NORMAL);
            CellOfDay(mSelectedDate.day())->SetState(CELL_SELECTED);
        }
        emit SelectedDateChanged();
        return;
    }
    UpdateHeader();
    UpdateGrid();
    emit CurrentPageChanged(mSelectedDate.year(), mSelectedDate.month());
    emit SelectedDateChanged();
}

void cCalendarWidget::SetCurrentPage(int Year, int Month)
{
    if (Month < 1 || Month > 12) {
        QZ_ERROR("Month out of range: %d", Month);
        return;
    }
    const QDate first(Year, Month, 1);
    // QDate has no year 0, so stepping back a year from year 1 stops here and leaves the selection
    // alone.
    if (!first.isValid())
        return;
    // Keeps the day where the month allows it: going from 31 January to February gives min(31, 28)
    // = 28 in a common year. The 31 is not remembered, so a further step leads to 28 March.
    const int day = qMin(mSelectedDate.day(), first.daysInMonth());
    // A page beyond the range lands on the limit. With a maximum of 10 June, asking for July while
    // in June selects 10 June, so the page stays and SelectedDateChanged is the one signal sent.
    SetSelectedDate(Clamped(QDate(Year, Month, day)));
}

void cCalendarWidget::ShowNextMonth()
{
    if (mSelectedDate.month() == 12)
        SetCurrentPage(mSelectedDate.year() + 1, 1);
    else
        SetCurrentPage(mSelectedDate.year(), mSelectedDate.month() + 1);
}

void cCalendarWidget::ShowPreviousMonth()
{
    if (mSelectedDate.month() == 1)
        SetCurrentPage(mSelectedDate.year() - 1, 12);
    else
        SetCurrentPage(mSelectedDate.year(), mSelectedDate.month() - 1);
}

void cCalendarWidget::ShowNextYear()
{
    SetCurrentPage(mSelectedDate.year() + 1, mSelectedDate.month());
}

void cCalendarWidget::ShowPreviousYear()
{
    SetCurrentPage(mSelectedDate.year() - 1, mSelectedDate.month());
}

void cCalendarWidget::ShowToday()
{
    SetSelectedDate(QDate::currentDate());
}

void cCalendarWidget::SetSelectedCell(int CellNumber)
{
    // Blocks taps on the cells; the month buttons and the other date slots still move the date.
    if (!mDateEditEnabled)
        return;
    SetSelectedDate(QDate(mSelectedDate.year(), mSelectedDate.month(), CellNumber));
}
