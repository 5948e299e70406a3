/*
 * Init builds two displays as children of the widget and hands them to a layout, which wraps each
 * in a QWidgetItem for Qt's size queries and keeps the plain pointer for placing. Qt calls
 * setGeometry, which leaves the arithmetic to cUIUtility::LayoutTwinTextDisplays. Texts and the
 * active colour bypass the widget: signals of the interpreter and the control go straight to the
 * displays' slots. The displays exist only after Init, so connecting comes after it.
 */
#include "QtGUIComponents/Widgets/TwinTextWidget.h"

#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UserControl.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"

#include <QMouseEvent>
#include <QWidgetItem>

#include <algorithm>

cTwinTextLayout::cTwinTextLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

cTwinTextLayout::~cTwinTextLayout()
{
    // Deleting a QWidgetItem leaves its widget alone, so the displays live on. QLayout's
    // destructor does not delete the items, so it is done here.
    delete mFirstItem;
    delete mSecondItem;
}

void cTwinTextLayout::SetTextDisplays(cTextDisplay* first, cTextDisplay* second, cUIUtility::eAlignment alignment)
{
    delete mFirstItem;
    delete mSecondItem;
    mFirstDisplay = first;
    mSecondDisplay = second;
    mFirstItem = first ? new QWidgetItem(first) : nullptr;
    mSecondItem = second ? new QWidgetItem(second) : nullptr;
    mAlignment = alignment;
    invalidate();
}

void cTwinTextLayout::addItem(QLayoutItem* item)
{
    // The items come only from the two displays; one handed over otherwise is
    // the layout's to delete, as Qt's layouts take ownership of what they add.
    delete item;
}

int cTwinTextLayout::count() const
{
    return (mFirstItem ? 1 : 0) + (mSecondItem ? 1 : 0);
}

QLayoutItem* cTwinTextLayout::itemAt(int index) const
{
    // The items that remain, in order, as Qt walks a layout: when the first
    // has been taken the second is item 0.
    QLayoutItem* items[2] = {mFirstItem, mSecondItem};
    int present = 0;
    for (QLayoutItem* item : items) {
        if (!item)
            continue;
        if (present == index)
            return item;
        ++present;
    }
    return nullptr;
}

QLayoutItem* cTwinTextLayout::takeAt(int index)
{
    QLayoutItem* item = itemAt(index);
    if (!item)
        return nullptr;
    // The display pointer goes with its item, so setGeometry no longer places a display that has
    // left. Qt also takes items this way when a child widget is destroyed, and a pointer kept here
    // would then dangle. The caller owns the returned item.
    if (item == mFirstItem) {
        mFirstItem = nullptr;
        mFirstDisplay = nullptr;
    } else {
        mSecondItem = nullptr;
        mSecondDisplay = nullptr;
    }
    invalidate();
    return item;
}

Qt::Orientations cTwinTextLayout::expandingDirections() const
{
    return Qt::Orientations();
}

QSize cTwinTextLayout::sizeHint() const
{
    return minimumSize();
}

QSize cTwinTextLayout::minimumSize() const
{
    // Items of 60x30 and 20x12 give 80x30. With neither item and zero margins the result is -1 by
    // -1, an invalid QSize, which Qt reads as no size asked for.
    const QSize first = mFirstItem ? mFirstItem->minimumSize() : QSize(-1, -1);
    const QSize second = mSecondItem ? mSecondItem->minimumSize() : QSize(0, -1);
    const QMargins margins = contentsMargins();
    return QSize(first.width() + second.width() + margins.left() + margins.right(),
                 std::max({first.height(), second.height(), -1}) + margins.top() + margins.bottom());
}

void cTwinTextLayout::setGeometry(const QRect& rect)
{
    // The base class stores the rectangle that geometry() later hands to FontSizeAdjusterChanged.
    QLayout::setGeometry(rect);
    cUIUtility::LayoutTwinTextDisplays(rect, mFirstDisplay, mSecondDisplay, mAlignment);
}

void cTwinTextLayout::FontSizeAdjusterChanged()
{
    cUIUtility::LayoutTwinTextDisplays(geometry(), mFirstDisplay, mSecondDisplay, mAlignment);
}

cTwinTextWidget::cTwinTextWidget(QWidget* parent) : QWidget(parent)
{
}

cTwinTextWidget::cTwinTextWidget(const sFontStyle& valueStyle, const sFontStyle& unitsStyle, QWidget* parent)
    : QWidget(parent)
{
    Init(valueStyle, unitsStyle);
}

void cTwinTextWidget::Init(const sFontStyle& valueStyle, const sFontStyle& unitsStyle)
{
    // Call Init once: QWidget::setLayout refuses a second layout while one is installed, so a
    // second pair of displays would not be placed by it.
    mValueDisplay = new cTextDisplay(QString(), valueStyle, this);
    mUnitsDisplay = new cTextDisplay(QString(), unitsStyle, this);
    auto* layout = new cTwinTextLayout;
    layout->SetTextDisplays(mValueDisplay, mUnitsDisplay, cUIUtility::ALIGN_CENTRE);
    setLayout(layout);
    cUIUtility::SetTransparent(this);
}

void cTwinTextWidget::ConnectDisplaysToValueInterpreter(cValueInterpreterQObject* interpreter, cTextDisplay* value,
                                                        cTextDisplay* units)
{
    if (!interpreter)
        return;
    if (value)
        connect(interpreter, &cValueInterpreterQObject::ValueTextChanged, value, &cTextDisplay::TextChanged);
    if (units)
        connect(interpreter, &cValueInterpreterQObject::UnitsTextChanged, units, &cTextDisplay::TextChanged);
    // Comes last because a signal emitted before the connections exist would not reach the
    // displays.
    interpreter->Broadcast();
}

void cTwinTextWidget::ConnectDisplaysToExternalControlState(cUserControl* control, cTextDisplay* value,
                                                            cTextDisplay* units)
{
    if (!control)
        return;
    // With UniqueConnection a repeated call for the same control and display adds nothing, so
    // SetActive runs once per change.
    for (cTextDisplay* display : {value, units})
        if (display)
            connect(control, &cUserControl::DisplayAsConnected, display, &cTextDisplay::SetActive,
                    Qt::UniqueConnection);
}

void cTwinTextWidget::ConnectToValueInterpreter(cValueInterpreterQObject* interpreter)
{
    // Before Init there is nothing to feed, and the interpreter is not made to broadcast either.
    if (mValueDisplay)
        ConnectDisplaysToValueInterpreter(interpreter, mValueDisplay, mUnitsDisplay);
}

void cTwinTextWidget::ConnectToExternalControlState(cUserControl* control)
{
    ConnectDisplaysToExternalControlState(control, mValueDisplay, mUnitsDisplay);
}

void cTwinTextWidget::SetBackground(QColor colour)
{
    if (mValueDisplay)
        mValueDisplay->SetBackground(colour);
    if (mUnitsDisplay)
        mUnitsDisplay->SetBackground(colour);
}

void cTwinTextWidget::mousePressEvent(QMouseEvent* event)
{
    // The base handler is not called, so a press of any button stays accepted and does not travel
    // on to the parent widget.
    if (event->button() == Qt::LeftButton)
        emit MousePressed();
}
