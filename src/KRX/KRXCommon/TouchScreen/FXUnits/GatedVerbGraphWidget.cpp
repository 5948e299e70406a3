/*
 * Draws the gate's envelope from four values that hidden value widgets and their drivers keep up
 * to date. Any change of a value only asks for a repaint; the paint then reads all four again and
 * builds the path from them. Lengths are worked out in design pixels at two milliseconds each and
 * scaled to the widget's size. The scale factors and fixed lines come from the size step, which
 * must run after each change of size and before the path or the mark is asked for.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/GatedVerbGraphWidget.h"

#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/GatedVerbControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FXCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QPainter>

#include <cmath>
#include <cstdio>

namespace GatedVerbGraphWidgetLocal {
// The bottom of every drawn value's range: 16 raw units per millisecond above it.
constexpr int kZeroValue = 32768;
constexpr int kLimitMs = 500;
const QColor kEnvelopeColour(155, 215, 255, 210);
const QColor kMarkTextColour(25, 56, 93);

// Rounds halves away from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
int Round(double v) { return int(v >= 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5)); }

QPen Pen(const QColor& colour)
{
    return QPen(QBrush(colour), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
} // namespace GatedVerbGraphWidgetLocal

constexpr std::array<UWORD, 4> cGatedVerbGraphWidget::kSlots;

cGatedVerbGraphWidget::cGatedVerbGraphWidget(cGatedVerbControlUnit* screen, cFXUnit* unit)
    : QWidget(screen), mScreen(screen), mUnit(unit)
{
    SetSizeProperties();
    // These widgets are never seen; they give each driver a control to work with.
    for (auto& value : mValues) {
        value = new cValueWidget(this);
        value->Init(cFontManager::Instance()->mStyleWhite13, cValueWidgetBase::eDisplayStyle(0));
        value->hide();
    }
    CreateControls();
}

void cGatedVerbGraphWidget::CreateControls()
{
    const eIFXDSPProgType program = mUnit->GetIFXDSPProgType();
    cExternalControllerManagerBase* manager = cUIManagerHolder::Instance()->GetExternalControllerManager();
    for (size_t i = 0; i < kSlots.size(); ++i) {
        const UWORD slot = kSlots[i];
        const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(program, slot);
        char name[cFXUnit::kNetObjectNameLength];
        // The name is built from the screen's name, the unit and slot numbers counted from 1, and
        // the ending "Graph": slot 2 of unit 0 ends in "1 ParamControl 3Graph".
        std::snprintf(name, sizeof(name), "%s %d ParamControl %dGraph", mScreen->GetName(),
                      mUnit->GetFXUnitNumber() + 1, slot + 1);
        mDrivers[i] = new cUserControlDriverWrapper(sFXCCFormat::GetQZCCFormat(type.meFormat), mValues[i], name,
                                                    type.mMin, type.mMax, false, manager, cUserControl::LINEAR);
        char target[cFXUnit::kNetObjectNameLength];
        mUnit->GetFXCCNameToLinkTo(target, slot);
        mDrivers[i]->LinkRange(target, mUnit->GetFXCCRangeParamToLinkTo(slot), 0);
        mDrivers[i]->Link(target, mUnit->GetFXCCValueParamToLinkTo(slot), 0, true);
        mValues[i]->ConnectToValueInterpreter(mDrivers[i]->GetValueInterpreter());
    }
    // One changed value moves every later part of the envelope, so each of the four asks for a
    // repaint of the whole graph.
    for (cUserControlDriverWrapper* driver : mDrivers)
        connect(driver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                &cGatedVerbGraphWidget::Update);
}

void cGatedVerbGraphWidget::SetSizeProperties()
{
    // The factors as the panel's layout has them, not 1/355 and 1/95.
    mScaleX = width() * 0.002817;
    mScaleY = height() * 0.010526;
    mLeft = GetRelativeX(5);
    mRight = GetRelativeX(344);
    mZeroLine = GetRelativeY(78);
    mAxisLine = mZeroLine + 1;
    mTickTop = mZeroLine + 2;
    mTickBottom = mZeroLine + 1 + GetRelativeY(2);
    mLabelLine = GetRelativeY(93);
}

int cGatedVerbGraphWidget::GetRelativeX(int x) const { return GatedVerbGraphWidgetLocal::Round(x * mScaleX); }

int cGatedVerbGraphWidget::GetRelativeY(int y) const { return GatedVerbGraphWidgetLocal::Round(y * mScaleY); }

UWORD cGatedVerbGraphWidget::Value(int i) const
{
    return mDrivers[size_t(i)]->GetValueInterpreter()->GetCurrentValue();
}

// The integer division drops anything under a whole design pixel before scaling. A raw 34368 lies
// 1600 above the bottom, which is 100 ms and gives 50 design pixels; 32799 lies 31 above it and
// gives 0.
int cGatedVerbGraphWidget::Length(int i) const
{
    const int designPixels = (int(Value(i)) - GatedVerbGraphWidgetLocal::kZeroValue) / 32;
    return GatedVerbGraphWidgetLocal::Round(designPixels * mScaleX);
}

int cGatedVerbGraphWidget::GateStart() const { return mLeft + Length(0) + 1; }

// Each corner starts from the end of the part before. At design size, with 40 ms pre-delay, 20
// attack, 100 hold and 60 release, the lengths are 20, 10, 50 and 30: the attack starts at x 26,
// reaches the top at 36, holds until 86 and is back on the zero line at 116. The last corners run
// along the axis, so the outline closes with a strip one pixel high.
QPainterPath cGatedVerbGraphWidget::EnvelopePath() const
{
    const int p = Length(0), a = Length(1), h = Length(2), r = Length(3);
    const int s = GateStart();
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(mLeft, mZeroLine);
    path.lineTo(mLeft + p, mZeroLine);
    path.lineTo(s, mZeroLine);
    path.lineTo(s + a, 0);
    path.lineTo(s + a + h, 0);
    path.lineTo(s + a + h + r, mZeroLine);
    path.lineTo(s + a + h + r + 1, mZeroLine);
    path.lineTo(mRight, mZeroLine);
    path.lineTo(mRight, mAxisLine);
    path.lineTo(mLeft, mAxisLine);
    path.closeSubpath();
    return path;
}

// Counting starts at index 1, as the pre-delay is not part of the gate time. Raw values 34368,
// 36768 and 35168 make 100 + 250 + 150 = 500 ms, which already shows the mark. It then stands 251
// design pixels after the attack's start, just past the 250 that 500 ms take up.
int cGatedVerbGraphWidget::LimitMarkX() const
{
    using GatedVerbGraphWidgetLocal::kZeroValue;
    int ms = 0;
    for (int i = 1; i < 4; ++i)
        ms += (int(Value(i)) - kZeroValue) / 16;
    return ms >= GatedVerbGraphWidgetLocal::kLimitMs ? GateStart() + GetRelativeX(251) : -1;
}

void cGatedVerbGraphWidget::Update() { update(); }

void cGatedVerbGraphWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SetSizeProperties();
    Update();
}

void cGatedVerbGraphWidget::paintEvent(QPaintEvent*)
{
    using namespace GatedVerbGraphWidgetLocal;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(Pen(kEnvelopeColour));
    const QPainterPath envelope = EnvelopePath();
    painter.fillPath(envelope, QBrush(kEnvelopeColour));
    painter.drawPath(envelope);

    painter.setFont(cFontManager::Instance()->mFont10.mQFont);
    const struct {
        int x;
        const char* text;
    } labels[] = {{3, "0"}, {71, "150"}, {146, "300"}, {221, "450"}, {296, "600"}};
    // The y given to drawText is the baseline of the text, so the labels stand on this line.
    for (const auto& label : labels)
        painter.drawText(QPoint(GetRelativeX(label.x), mLabelLine), QString::fromLatin1(label.text));
    // Ticks lie 75 design pixels apart, which is 150 ms. The first, at 6, is where the attack
    // starts when the pre-delay is 0.
    for (int x : {6, 81, 156, 231, 306})
        painter.drawLine(GetRelativeX(x), mTickTop, GetRelativeX(x), mTickBottom);

    // The mark comes last so that it lies over the envelope, and its parts are all placed relative
    // to this x.
    const int q = LimitMarkX();
    if (q < 0)
        return;
    painter.drawText(QPoint(q + GetRelativeX(1), GetRelativeY(21)), QStringLiteral("M"));
    painter.drawText(QPoint(q + GetRelativeX(2), GetRelativeY(36)), QStringLiteral("A"));
    painter.drawText(QPoint(q + GetRelativeX(2), GetRelativeY(50)), QStringLiteral("X"));
    QPainterPath triangle;
    triangle.setFillRule(Qt::WindingFill);
    triangle.moveTo(q, GetRelativeY(67));
    triangle.lineTo(q + GetRelativeX(6), GetRelativeY(53));
    triangle.lineTo(q + GetRelativeX(7), GetRelativeY(53));
    triangle.lineTo(q + GetRelativeX(12), GetRelativeY(67));
    triangle.closeSubpath();
    painter.fillPath(triangle, QBrush(kEnvelopeColour));
    // The exclamation mark lies on the triangle just filled in the envelope's colour, so it needs
    // the dark pen to be seen.
    painter.setFont(cFontManager::Instance()->mFont7Bold.mQFont);
    painter.setPen(Pen(kMarkTextColour));
    painter.drawText(QPoint(q + GetRelativeX(5), GetRelativeY(66)), QStringLiteral("!"));
}
