// How the EQ graph draws itself: a cached scale (border, background, grid and
// axis labels) and over it the filter curves, the band areas, their sum and
// the drag handles.
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/PEQBand.h"
#include "KRX/KRXQtGUIComponents/PEQGraph.h"
#include "KRX/KRXQtGUIComponents/ProjectGradients.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreter.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>

#include <cmath>

namespace ParametricWidgetPaintingLocal {
const QColor kBackground(11, 11, 11);
const QColor kMajorGrid(90, 90, 90);
const QColor kBypassedOutline(82, 87, 92);
const QColor kBypassedFill(82, 87, 92, 150);
const QColor kSumOutline(255, 255, 120, 180);
const QColor kSumFill(255, 255, 120, 100);
const QColor kBypassedSumFill(200, 200, 200, 80);
// CreateScale pairs entry i of these lists with text i of GainLabelTexts or FrequencyLabelTexts,
// which walk the same lists. Adding a value here therefore adds both its line and its label.
constexpr int kStandardGains[] = {12, 6, 0, -6, -12};
constexpr int kReducedGains[] = {0, -6, -12, -20};
// The minor lists leave out 0, whose line is drawn by the second pass in the major colour.
constexpr int kStandardMinorGains[] = {12, 6, -6, -12};
constexpr int kReducedMinorGains[] = {-6, -12, -20};
constexpr double kStandardLabels[] = {50, 100, 200, 500, 1000, 2000, 5000, 10000};
constexpr double kAltLabels[] = {100, 1000, 10000};

QColor MinorGridColour()
{
    // A factor of 200 halves the brightness, from 29 to about 14, which is barely above the
    // background's 11.
    return QColor(29, 29, 29).darker(200);
}

QPen GridPen(const QColor& colour, double width)
{
    // A square cap lengthens a line by half the pen's width at both ends. PaintFrequencyGrid pulls
    // its ends in by halfPen to make up for that.
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

template <size_t N>
void PaintGainLines(QPainter& painter, const cPEQGraph* graph, const int (&gains)[N], double border, int width,
                    double halfPen, bool skipOthersThanZero)
{
    for (int dB : gains) {
        if (skipOthersThanZero && dB != 0)
            continue;
        // Cutting to a whole row and adding half the pen keeps the line on full pixels: with a pen
        // of 1, a position of 40.7 is drawn at 40.5 and fills row 40 instead of blurring over two.
        const int y = int(graph->GetGraphPosFromGain(dB));
        painter.drawLine(QPointF(border, y + halfPen), QPointF(width - border, y + halfPen));
    }
}
} // namespace ParametricWidgetPaintingLocal

// Draws the vertical lines for one pass. The counter follows the leading digit of the frequency
// and marks a decade when it reaches 10. It is not reset between the passes: on a graph from 20 Hz
// to 20 kHz the dim pass ends on 10 kHz, leaves 1 behind, and the next pass counts 2 for 20 Hz
// again.
void cParametricWidget::PaintFrequencyGrid(QPainter& painter, int& counter, bool dimPass, int bottom, double halfPen)
{
    const float maxHz = float(mGraph->GetMaxHz());
    // The step is the power of ten at or below f, which gives 20, 30 and so on to 100, then 200,
    // 300. The test for f > 0 keeps log10 within its domain; a graph starting at 0 Hz gets no
    // vertical lines.
    for (float f = float(mGraph->GetMinHz()); f < maxHz && f > 0;
         f += float(std::pow(10.0, std::floor(std::log10(double(f)))))) {
        // Counted before the border test, so that lines hidden by the border still count towards
        // the next decade.
        ++counter;
        const int x = int(mGraph->GetGraphPosFromFreq(FreqToUWORD(f)));
        if (x < mBorderWidth)
            continue;
        const bool decade = counter >= 10;
        if (decade)
            counter = 1;
        // The dim pass leaves the decades out. The major pass draws them, and the lines between
        // them as well if no dim pass has done so.
        const bool draw = dimPass ? !decade : (decade || !mDimMinorGridLines);
        if (draw)
            painter.drawLine(QPointF(x + halfPen, mBorderWidth + halfPen), QPointF(x + halfPen, bottom - halfPen));
    }
}

void cParametricWidget::CreateScale()
{
    using namespace ParametricWidgetPaintingLocal;
    // Cleared before drawing, so that a mark set while the scale is being drawn survives and leads
    // to another rebuild. Clearing it at the end would lose that mark.
    mScaleDirty.store(false, std::memory_order_relaxed);
    mScalePixmap = QPixmap(size());
    // A new pixmap has undefined contents. With the border hidden, this colour is what remains
    // visible outside mClipPath.
    mScalePixmap.fill(mOpaqueCornerColour);
    QPainter painter(&mScalePixmap);
    cDrawingUtility::SetHighQuality(painter);
    const QRect whole(QPoint(0, 0), size());
    if (!mHideBorder)
        painter.fillRect(whole, cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(size())));
    painter.fillPath(mClipPath, kBackground);
    // Leaves out the axis labels as well as the grid.
    if (mHideAllGridLines)
        return;
    painter.setClipPath(mClipPath);
    if (mScaleFont)
        painter.setFont(*mScaleFont);
    const double s = cScreenScaling::GetScalingFactor();
    const int bottom = int(height() - mBorderWidth);
    // Never thinner than one pixel, so the lines keep their strength at scaling factors below 1.
    const double penWidth = std::max(1.0, s);
    const double halfPen = penWidth / 2;
    int counter = 1;
    // Dim lines go first, so that the major lines run over them where they cross.
    if (mDimMinorGridLines) {
        painter.setPen(GridPen(MinorGridColour(), penWidth));
        PaintFrequencyGrid(painter, counter, true, bottom, halfPen);
        if (mReducedGainRange)
            PaintGainLines(painter, mGraph, kReducedMinorGains, mBorderWidth, width(), halfPen, false);
        else
            PaintGainLines(painter, mGraph, kStandardMinorGains, mBorderWidth, width(), halfPen, false);
    }
    painter.setPen(GridPen(kMajorGrid, penWidth));
    PaintFrequencyGrid(painter, counter, false, bottom, halfPen);
    // When the dim pass has run, the last argument limits this to the 0 dB line; the other gains
    // are already drawn.
    if (mReducedGainRange)
        PaintGainLines(painter, mGraph, kReducedGains, mBorderWidth, width(), halfPen, mDimMinorGridLines);
    else
        PaintGainLines(painter, mGraph, kStandardGains, mBorderWidth, width(), halfPen, mDimMinorGridLines);

    painter.setPen(mScaleTextColour ? *mScaleTextColour : QColor(Qt::white));
    if (isEnabled() || mAlwaysLabelAxes) {
        const QStringList texts = FrequencyLabelTexts(mUseAltFreqValues);
        for (int i = 0; i < texts.size(); ++i) {
            const double hz = mUseAltFreqValues ? kAltLabels[i] : kStandardLabels[i];
            const float x = mGraph->GetGraphPosFromFreq(FreqToUWORD(hz));
            // A box of 23 columns starting 11 to the left is centred on the line: for x = 100 it
            // covers 89 to 111.
            painter.drawText(QRect(int(x - 11), height() - 13, 23, 10), Qt::AlignCenter, texts[i]);
        }
    }
    // mAlwaysLabelAxes does not apply here: a disabled graph can keep its frequency labels but not
    // its gain labels.
    if (isEnabled()) {
        const QStringList texts = GainLabelTexts(mReducedGainRange);
        for (int i = 0; i < texts.size(); ++i) {
            const int dB = mReducedGainRange ? kReducedGains[i] : kStandardGains[i];
            const int y = int(mGraph->GetGraphPosFromGain(dB));
            painter.drawText(QRect(3, y - 5, 15, 10), Qt::AlignRight | Qt::AlignVCenter, texts[i]);
        }
    }
}

QStringList cParametricWidget::FrequencyLabelTexts(bool altFreqValues)
{
    using namespace ParametricWidgetPaintingLocal;
    QStringList texts;
    if (altFreqValues)
        for (double hz : kAltLabels)
            texts << QZCCValueInterpreter::GetFrequencyString(hz, true);
    else
        for (double hz : kStandardLabels)
            texts << QZCCValueInterpreter::GetFrequencyString(hz, true);
    return texts;
}

// The sign is dropped, so the standard range reads 12, 6, 0, 6, 12 from the top and the reduced
// one 0, 6, 12, 20.
QStringList cParametricWidget::GainLabelTexts(bool reducedGainRange)
{
    using namespace ParametricWidgetPaintingLocal;
    QStringList texts;
    if (reducedGainRange)
        for (int dB : kReducedGains)
            texts << QString::number(std::abs(dB));
    else
        for (int dB : kStandardGains)
            texts << QString::number(std::abs(dB));
    return texts;
}

void cParametricWidget::PaintScale(QPainter& painter)
{
    // The pixmap keeps the size the widget had when it was made, so a resize has to mark the scale
    // dirty.
    if (IsScaleDirty())
        CreateScale();
    painter.drawPixmap(0, 0, mScalePixmap);
}

// Bands are calculated at paint time, so several requests between two paints cost one calculation.
// A recalculated band makes the sum stale, which is why this has to run before UpdateOverview.
void cParametricWidget::RecalculatePEQBands()
{
    for (cPEQBand* band : qAsConst(mPEQBands))
        if (band->IsCalculationPending()) {
            band->UpdateSPlaneCalculation(mGraph);
            mOverviewDirty.store(true, std::memory_order_relaxed);
        }
}

void cParametricWidget::UpdateOverview()
{
    // Reads and clears the flag in one step, so a mark set by another thread cannot fall between
    // the two and be lost.
    if (!mOverviewDirty.exchange(false, std::memory_order_relaxed))
        return;
    const size_t columns = mOverviewResponse.size();
    std::fill(mOverviewResponse.begin(), mOverviewResponse.end(), 0.0);
    for (const cPEQBand* band : qAsConst(mPEQBands)) {
        if (band->GetBandBypass() != 0)
            continue;
        const std::vector<double>& response = band->GetResponse();
        const size_t n = std::min(columns, response.size());
        // The responses are in dB, so filters in series add up: +6 and -2 in a column give +4.
        // Bypassed bands are skipped and count as 0 dB.
        for (size_t i = 0; i < n; ++i)
            mOverviewResponse[i] += response[i];
    }
    for (size_t i = 0; i < columns && i < mOverviewYCoords.size(); ++i)
        mOverviewYCoords[i] = mGraph->GetGraphPosFromGain(mOverviewResponse[i]);
}

void cParametricWidget::PaintPEQBandCurve(QPainter& painter, const cPEQBand* band)
{
    using namespace ParametricWidgetPaintingLocal;
    // A graph without columns has no curve to end a path on.
    if (band->GetYCoords().empty())
        return;
    QColor fill = band->GetColour();
    fill.setAlpha(100);
    // The grey replaces the whole colour and brings its own alpha of 150, so it must come after
    // the alpha of 100 is set.
    if (IsBypassed() || band->GetBandBypass() != 0)
        fill = kBypassedFill;
    // Restoring the painter removes the clip again; otherwise the handles drawn later would be cut
    // off at the edge of the graph.
    painter.save();
    painter.setClipPath(mClipPath);
    painter.fillPath(CurvePath(band->GetYCoords()), fill);
    painter.restore();
}

// With fill, the area under the sum is painted too. Without it only the outline is drawn, so the
// separate band areas beneath stay visible.
void cParametricWidget::PaintOverview(QPainter& painter, bool fill)
{
    using namespace ParametricWidgetPaintingLocal;
    if (mOverviewYCoords.empty())
        return;
    const bool bypassed = IsBypassed();
    const QPainterPath path = CurvePath(mOverviewYCoords);
    QPen pen(bypassed ? kBypassedOutline : kSumOutline, 2);
    painter.save();
    painter.setClipPath(mClipPath);
    if (fill) {
        painter.setPen(pen);
        painter.setBrush(bypassed ? kBypassedSumFill : kSumFill);
        painter.drawPath(path);
    } else {
        painter.strokePath(path, pen);
    }
    painter.restore();
}

void cParametricWidget::PaintPFBandCurve(QPainter& painter, const cPFBand* band)
{
    using namespace ParametricWidgetPaintingLocal;
    const std::vector<float>& rows = band->GetYCoords();
    if (!band->IsVisible() || rows.empty())
        return;
    const bool narrow = mMode == PEQ_MODE_NARROW_HPF || mMode == PEQ_MODE_NARROW_LPF;
    const int columns = int(rows.size());
    const double graphRows = mGraph->GetRows();
    QPainterPath path;
    // The curve is shifted so that the 0 dB row lies 2.5 pixels below the top. With YOrigin at 60
    // the offset is 57.5: row 60 is drawn at 2.5 and row 80 at 22.5. The area reaches from the
    // curve down to the bottom of the graph.
    if (narrow) {
        // The narrow graphs hang the curve from the top edge, whatever the axis.
        const double offset = mGraph->YOrigin() - 2.5;
        path.moveTo(0, graphRows);
        for (int i = 0; i < columns; ++i)
            path.lineTo(i, rows[size_t(i)] - offset);
        // Filling closes an open path with a straight line to its start. If the curve ends above
        // the bottom edge, that line would cut diagonally through the area, so the path first goes
        // straight down.
        if (graphRows > rows[size_t(columns - 1)] - offset)
            path.lineTo(columns, graphRows);
        path.moveTo(0, graphRows);
    } else {
        const double y0 = mGraph->YOrigin() + 0.5;
        path.moveTo(0, y0);
        for (int i = 0; i < columns; ++i)
            path.lineTo(i, rows[size_t(i)]);
        path.lineTo(columns, y0);
        path.moveTo(0, y0);
    }
    QColor fill;
    if (band->IsBypassed())
        fill = kBypassedFill;
    else {
        // When the curves are not filled separately, the filter takes the same yellow as the sum
        // and blends in with it.
        fill = narrow ? band->GetSmallColour() : (mFillSeparateCurves ? band->GetColour() : QColor(255, 255, 120));
        fill.setAlpha(100);
    }
    painter.save();
    painter.setClipPath(mClipPath);
    if (band->IsFilledOnly()) {
        painter.fillPath(path, fill);
    } else {
        painter.setBrush(fill);
        painter.setPen(QPen(band->IsBypassed() ? kBypassedOutline : kSumOutline, 2));
        painter.drawPath(path);
    }
    painter.restore();
}

void cParametricWidget::PaintHandle(QPainter& painter, const cCurveData* band, bool selected)
{
    const double s = cScreenScaling::GetScalingFactor();
    // The radius follows the screen scaling: 8 pixels at factor 1, 10 at 1.25. The circle is
    // centred on the band's point.
    const int r = int(8 * s);
    painter.setPen(QPen(band->GetColour(), 2 * s));
    painter.setBrush(selected ? band->GetColour().lighter(150) : QColor(Qt::transparent));
    painter.drawEllipse(QRectF(band->GetPointX() - r, band->GetPointY() - r, 2 * r, 2 * r));
}

// Later steps paint over earlier ones: scale, filter curves, band areas, sum, handles. Pending
// calculations run in between, before anything that reads their rows.
void cParametricWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    PaintScale(painter);
    if (!mInitialised)
        return;
    // A hidden filter stays pending and is calculated at the first paint after it becomes visible.
    if (mHPFBand && mHPFBand->IsVisible() && mHPFBand->IsCalculationPending())
        mHPFBand->UpdateSPlaneCalculation(mGraph);
    if (mLPFBand && mLPFBand->IsVisible() && mLPFBand->IsCalculationPending())
        mLPFBand->UpdateSPlaneCalculation(mGraph);
    RecalculatePEQBands();
    if (!mPEQBands.isEmpty())
        UpdateOverview();
    if (mHPFBand)
        PaintPFBandCurve(painter, mHPFBand);
    if (mLPFBand)
        PaintPFBandCurve(painter, mLPFBand);
    if (mFillSeparateCurves)
        for (const cPEQBand* band : qAsConst(mPEQBands))
            PaintPEQBandCurve(painter, band);
    // The sum of a single active band would be that band's own curve, so it is drawn from two
    // bands up.
    if (mPEQBands.size() > 1)
        PaintOverview(painter, !mFillSeparateCurves);
    // A disabled graph still shows its curves but has no handles.
    if (!isEnabled())
        return;
    if (mHPFBand && mHPFBand->IsVisible())
        PaintHandle(painter, mHPFBand, mSelectedBand == kHPFBandSelected);
    if (mLPFBand && mLPFBand->IsVisible())
        PaintHandle(painter, mLPFBand, mSelectedBand == kLPFBandSelected);
    // A band is selected by its index, so kHPFBandSelected and kLPFBandSelected must not equal a
    // band index.
    for (int i = 0; i < mPEQBands.size(); ++i)
        PaintHandle(painter, mPEQBands[i], mSelectedBand == i);
}
