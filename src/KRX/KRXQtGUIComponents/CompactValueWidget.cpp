/*
 * Sizes the value and units texts to their content, sets them side by side on a shared baseline
 * and fits the widget around them. LayoutTextDisplays does the placing and announces a changed
 * outer size; paintEvent fills the rounded background behind the texts.
 */
#include "KRX/KRXQtGUIComponents/CompactValueWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

cCompactValueWidget::cCompactValueWidget(QWidget* parent, int margin) : cValueWidgetBase(parent), mMargin(margin) {}

void cCompactValueWidget::Init(const sFontStyle& style, cValueWidgetBase::eDisplayStyle displayStyle)
{
    InitBase(style, style, displayStyle, nullptr);
    // Value to the right and units to the left: the texts meet at the edge the two displays share.
    mValueDisplay->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mUnitsDisplay->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    UpdateSizes();
}

void cCompactValueWidget::Init(const sFontStyle& valueStyle, const sFontStyle& unitsStyle,
                               cValueWidgetBase::eDisplayStyle displayStyle, sValueWidgetImages* images)
{
    InitBase(valueStyle, unitsStyle, displayStyle, images);
    mValueDisplay->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mUnitsDisplay->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QSize cCompactValueWidget::ContentSize(const cTextDisplay* display, const sFontStyle& style)
{
    if (!display || !style.mFont)
        return QSize();
    // The advance rounded up: a display a fraction of a pixel narrower than
    // its text would wrap it at a "/" or "." ("3/4" showing as "3/").
    const QFont& font = style.mFont->mQFont;
    return QSize(int(std::ceil(QFontMetricsF(font).horizontalAdvance(display->GetText()))),
                 QFontMetrics(font).height());
}

int cCompactValueWidget::Ascent(const sFontStyle& style)
{
    return style.mFont ? QFontMetrics(style.mFont->mQFont).ascent() : 0;
}

// Leaves the margin out; LayoutTextDisplays adds it on both sides. QWidget's own minimumSize is
// not virtual, so a call through a QWidget pointer gets that one instead.
QSize cCompactValueWidget::minimumSize() const
{
    if (!mValueDisplay || !mUnitsDisplay)
        return QSize();
    return (mValueDisplay->geometry() | mUnitsDisplay->geometry()).size();
}

void cCompactValueWidget::LayoutTextDisplays()
{
    if (!mValueDisplay || !mUnitsDisplay)
        return;
    mValueDisplay->setFixedSize(ContentSize(mValueDisplay, mValueFontStyle));
    mUnitsDisplay->setFixedSize(ContentSize(mUnitsDisplay, mUnitsFontStyle));
    const int valueAscent = Ascent(mValueFontStyle);
    const int unitsAscent = Ascent(mUnitsFontStyle);
    // The taller ascent sets the baseline and each display moves down by its shortfall. With
    // ascents 20 and 12 and margin 4, the tops are at 4 and 12, and both baselines fall at 24.
    const int baseline = std::max(valueAscent, unitsAscent);
    mValueDisplay->move(mMargin, baseline + mMargin - valueAscent);
    mUnitsDisplay->move(mMargin + mValueDisplay->width(), baseline + mMargin - unitsAscent);
    const QSize wanted = minimumSize() + QSize(2 * mMargin, 2 * mMargin);
    // Resizes before the signal so that listeners read the new size. A new text of equal size
    // emits nothing.
    if (wanted != size()) {
        setFixedSize(wanted);
        emit ContentChanged();
    }
}

void cCompactValueWidget::paintEvent(QPaintEvent*)
{
    // A zero margin means no background at all; otherwise the margin also sets the corner radius,
    // at twice its value.
    if (mMargin == 0)
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath background;
    background.addRoundedRect(QRectF(rect()), 2 * mMargin, 2 * mMargin);
    painter.fillPath(background, QColor(0, 0, 0, 110));
}
