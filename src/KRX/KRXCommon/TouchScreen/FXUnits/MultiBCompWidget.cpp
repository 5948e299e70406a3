/*
 * Keeps the model behind a multiband compressor graph and paints it as two stacked views. Setters
 * store a value, mark what depends on it as stale and ask for a repaint; the arithmetic waits for
 * the paint events. There, section responses are multiplied into band products, which feed the
 * crossover curves and, with gain and threshold applied, the summed overall curves. Each pass
 * clears its own flag and marks the next stage, so the passes must run in that order. Meter
 * messages take a shorter path: they mark just the dynamic curve, which scales the static band
 * functions by the live gains.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/MultiBCompWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>
#include <QPainterPath>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace MultiBCompWidgetLocal {
constexpr UWORD kMBCompFMin = 6091;  // 10 Hz
constexpr UWORD kMBCompFMax = 56621; // 20 kHz
constexpr double kMBCompPi = 3.141592654;
// Crossover spacing: a crossover keeps its neighbours at least this far apart.
constexpr double kMBCompSpreadUp = 2.414;
// Roughly the inverse of 2.414, but the product of the two is 0.9994, so a frequency sent up and
// back down returns slightly lower: 1000 Hz becomes 999.4 Hz.
constexpr double kMBCompSpreadDown = 0.414;
constexpr double kMBCompPotentialFloor = -18.0;
// The crossover parameter types "Freq 0" to "Freq 2".
const eIFXDSPParamType kMBCompCrossOverTypes[3] = {eIFXDSPParamType(126), eIFXDSPParamType(127),
                                                    eIFXDSPParamType(128)};
// Indexed by section, giving the band whose product that section feeds. The filter lists below
// hold the same relation from the band's side and must agree with it, or a changed section would
// mark the wrong band stale. Sections go in fours per crossover: two belong to the band below it
// and two to the band above.
const UBYTE kMBCompSectionBands3[8] = {0, 0, 1, 1, 1, 1, 2, 2};
const UBYTE kMBCompSectionBands4[12] = {0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3};
const UBYTE kMBCompBandLow[2] = {0, 1};
const UBYTE kMBCompBandMiddle0[4] = {2, 3, 4, 5};
const UBYTE kMBCompBandMiddle1[4] = {6, 7, 8, 9};
const UBYTE kMBCompBandHigh3[2] = {6, 7};
const UBYTE kMBCompBandHigh4[2] = {10, 11};
const QColor kMBCompColours3[3] = {{255, 0, 255}, {16, 176, 177}, {255, 0, 0}};
const QColor kMBCompColours4[4] = {{255, 0, 255}, {16, 176, 177}, {0, 0, 255}, {255, 0, 0}};
// The position in this table is the ratio index passed to SetRatio, so inserting or reordering
// entries changes what existing indices mean.
const double kMBCompRatios[cMultiBCompWidget::kNumberOfRatios] = {
    1,   1.025, 1.05, 1.075, 1.1, 1.125, 1.15, 1.175, 1.2, 1.25, 1.3, 1.35, 1.4, 1.45, 1.5, 1.55, 1.6, 1.65,
    1.7, 1.75,  1.8,  1.9,   2,   2.1,   2.2,  2.3,   2.4, 2.5,  2.6, 2.8,  3,   3.2,  3.4, 3.6,  3.8, 4,
    4.2, 4.4,   4.6,  4.8,   5,   5.2,   5.5,  6,     6.5, 7,    7.5, 8,    9,   10,   12,  16,   20};
const QColor kMBCompBypassGrey(140, 140, 140);

// The lowest and highest hertz of crossover k's parameter.
double MBCompLow(int k)
{
    return UWORDToFreq(cFXProgramDefine::GetParameterType(kMBCompCrossOverTypes[k]).mMin);
}
double MBCompHigh(int k)
{
    return UWORDToFreq(cFXProgramDefine::GetParameterType(kMBCompCrossOverTypes[k]).mMax);
}

void MBCompRequestUpdate(QWidget* widget)
{
    // The shared repaint hook does nothing: the views ask Qt themselves,
    // through the GUI thread's queue when called from elsewhere.
    if (QThread::currentThread() == widget->thread())
        widget->update();
    else
        QMetaObject::invokeMethod(widget, [widget]() { widget->update(); }, Qt::QueuedConnection);
}

// Draws vertical lines at frequency words and horizontal lines at dB values. The two views differ
// in their dB scale, so the caller passes the conversion to a row as a function.
void MBCompDrawGrid(QPainter& painter, QColor colour, const UWORD* freqs, int numFreqs, const int32_t* gains,
                    int numGains, int n, int height, double (*row)(const cMultiBCompWidget*, double),
                    const cMultiBCompWidget* graph)
{
    painter.setPen(QPen(colour, 1));
    for (int i = 0; i < numFreqs; ++i) {
        const double x = cMultiBCompWidget::GetGraphPosFromFreq(freqs[i], n);
        painter.drawLine(QPointF(x, 0), QPointF(x, height - 1));
    }
    for (int i = 0; i < numGains; ++i) {
        const double y = row(graph, gains[i]);
        painter.drawLine(QPointF(0, y), QPointF(n - 1, y));
    }
}
} // namespace MultiBCompWidgetLocal

using namespace MultiBCompWidgetLocal;

// ------------------------------------------------------------ meter object

cMultiBCompMeterNetObject::cMultiBCompMeterNetObject(const char* name, UBYTE meterCount,
                                                     cMultiBCompOverallGainCurveWidget* owner)
    : cNetObject(name, 0, false, false), mOwner(owner), mMeters(meterCount, kHoldOffCycles)
{
}

cMultiBCompMeterNetObject::~cMultiBCompMeterNetObject()
{
    // Done in the destructor body, while mMeters still exists and the overrides of this class are
    // still in force.
    Unregister();
}

void cMultiBCompMeterNetObject::EntrypointMessage(cQZNetMessage& message)
{
    if (cFXGraphMeters::IsMeterMethod(message.mMethod)) {
        // The meter index is the distance from the first meter method, so kFirstMeterMethod + 2
        // reaches meter 2.
        MeterValue(message, UBYTE(message.mMethod - kFirstMeterMethod));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cMultiBCompMeterNetObject::MeterValue(cQZNetMessage& message, UBYTE meter)
{
    // Store runs even with a null owner; what is skipped then is the repaint.
    if (mMeters.Store(message, meter, "cMultiBCompMeterNetObject", 0) && mOwner)
        mOwner->RepaintMeters();
}

double cMultiBCompMeterNetObject::GetMeterGain(UBYTE meter) const
{
    SWORD value = 0;
    // With no value to read the factor is 1.0, so the dynamic curve lies on the static one and the
    // reduction area has no height.
    if (!mMeters.Read(meter, value))
        return 1.0;
    // 5120 is 20 * 256: the value counts 1/256 dB and is turned into an amplitude factor. For
    // example, -1536 is -6 dB, which gives about 0.501.
    return std::pow(10.0, value / 5120.0);
}

// ------------------------------------------------------------ crossover view

cMultiBCompCrossOverWidget::cMultiBCompCrossOverWidget(cMultiBCompWidget* owner, const sGraphStyleData* style,
                                                       const sGainFreqGraphLineData* lines)
    : QWidget(owner), mOwner(owner), mStyle(*style), mLines(*lines)
{
    setStyleSheet("background-color: rgb(50, 250, 50);");
    // Qt does not clear the background for an opaque widget, so paintEvent has to cover every
    // pixel; the scale pixmap does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void cMultiBCompCrossOverWidget::SetScaleDirty()
{
    mScaleStale = true;
    MBCompRequestUpdate(this);
}

void cMultiBCompCrossOverWidget::SetBypass(bool bypass)
{
    if (bypass == mBypass)
        return;
    mBypass = bypass;
    MBCompRequestUpdate(this);
}

void cMultiBCompCrossOverWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SetScaleDirty();
}

void cMultiBCompCrossOverWidget::CreateScale()
{
    // Cleared before the null test, so a view of zero size does not retry on each paint. The next
    // resize marks the scale stale again.
    mScaleStale = false;
    mScalePixmap = QPixmap(size());
    // A pixmap of empty size is null and a QPainter cannot begin on it.
    if (mScalePixmap.isNull())
        return;
    mScalePixmap.fill(mStyle.mBackgroundColour);
    QPainter painter(&mScalePixmap);
    const int n = mOwner->GetGridSize();
    // Having no captures, the lambda converts to the plain function pointer that MBCompDrawGrid
    // takes; that is why the graph is passed as an argument.
    auto row = [](const cMultiBCompWidget* graph, double dB) { return graph->GetCrossOverGraphPosFromGain(dB); };
    MBCompDrawGrid(painter, mStyle.mGridColour, mLines.mFrequencyLines, mLines.mNumFrequencyLines, mLines.mGainLines,
                   mLines.mNumGainLines, n, height(), row, mOwner);
    // Drawn second so that major lines cover minor ones where they cross.
    MBCompDrawGrid(painter, mStyle.mMajorGridColour, mLines.mMajorFrequencyLines, mLines.mNumMajorFrequencyLines,
                   mLines.mMajorGainLines, mLines.mNumMajorGainLines, n, height(), row, mOwner);
}

void cMultiBCompCrossOverWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mScaleStale)
        CreateScale();
    painter.drawPixmap(0, 0, mScalePixmap);
    // Has to come before the flags are read: a recalculated section marks its band's product stale
    // here.
    mOwner->UpdatePEQBBands();
    // Only this view brings the sections into the band products. A crossover
    // or slope set from the message thread may reach the sections after the
    // overall view took its repaint for it: that view then drew the old
    // products and kept them until the next edit, so it is asked again
    // whenever this pass has new products for it.
    bool newProducts = false;
    for (UBYTE b = 0; b < mOwner->GetBandCount(); ++b)
        newProducts = newProducts || mOwner->GetBand(b)->mProductStale;
    // Clears the product flags, so the loop above must have read them by now.
    mOwner->UpdateMBCBandsForCrossOver();
    if (newProducts)
        mOwner->GetOverallView()->RequestRepaint();
    for (UBYTE b = 0; b < mOwner->GetBandCount(); ++b)
        PaintBandCurve(mOwner->GetBand(b), painter);
}

void cMultiBCompCrossOverWidget::PaintBandCurve(cMultiBCompBand* band, QPainter& painter)
{
    const std::vector<double>& c = band->mCrossOverCurve;
    if (c.empty())
        return;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(0, c[0]);
    for (size_t i = 1; i < c.size(); ++i)
        path.lineTo(double(i), c[i]);
    // The outline is closed one row below the view, which keeps its bottom edge out of sight and
    // leaves the curve and the fill showing.
    path.lineTo(double(c.size()) - 1, height() + 1);
    path.lineTo(0, height() + 1);
    path.closeSubpath();
    // A band turns grey either when the whole graph is bypassed or when that band alone is
    // switched out.
    const bool coloured = !mBypass && band->mBandIn;
    painter.setPen(QPen(coloured ? band->mLineColour : kMBCompBypassGrey, 1));
    painter.setBrush(coloured ? band->mFillColour : QColor(140, 140, 140, 120));
    painter.drawPath(path);
}

// ------------------------------------------------------------ overall view

cMultiBCompOverallGainCurveWidget::cMultiBCompOverallGainCurveWidget(cMultiBCompWidget* owner,
                                                                     const sGraphStyleData* style,
                                                                     const sGainFreqGraphLineData* lines,
                                                                     const char* meterName, UBYTE meterCount)
    : QWidget(owner), mOwner(owner), mStyle(*style), mLines(*lines)
{
    setStyleSheet("background-color: rgb(50, 250, 50);");
    setAttribute(Qt::WA_OpaquePaintEvent);
    mMeterObject = std::make_unique<cMultiBCompMeterNetObject>(meterName, meterCount, this);
}

cMultiBCompOverallGainCurveWidget::~cMultiBCompOverallGainCurveWidget()
{
    // Unregistered first: no meter reaches a view that is going.
    mMeterObject.reset();
}

void cMultiBCompOverallGainCurveWidget::RequestRepaint()
{
    MBCompRequestUpdate(this);
}

void cMultiBCompOverallGainCurveWidget::SetScaleDirty()
{
    mScaleStale = true;
    RequestRepaint();
}

void cMultiBCompOverallGainCurveWidget::SetBypass(bool bypass)
{
    if (bypass == mBypass)
        return;
    mBypass = bypass;
    RequestRepaint();
}

// Resizes the three curves together and marks them stale. PaintGRPolygon relies on their equal
// length and on mPolygonX having 2n + 1 entries.
void cMultiBCompOverallGainCurveWidget::SetPixelWidth(UWORD n)
{
    mGridSize = n;
    mStaticCurve.assign(n, 0.0);
    mDynamicCurve.assign(n, 0.0);
    mPotentialCurve.assign(n, 0.0);
    mPolygonX.clear();
    // The x values run right, back left and end at 0, matching the outline of the reduction area.
    // For n = 3 they are 0, 1, 2, 2, 1, 0, 0.
    for (UWORD i = 0; i < n; ++i)
        mPolygonX.push_back(i);
    // A signed counter is needed, since the loop ends by going below zero; this also makes n = 0
    // do nothing.
    for (int i = int(n) - 1; i >= 0; --i)
        mPolygonX.push_back(UWORD(i));
    mPolygonX.push_back(0);
    mStaticCurveStale = true;
    mDynamicCurveStale = true;
    mPotentialCurveStale = true;
}

void cMultiBCompOverallGainCurveWidget::RepaintMeters()
{
    // Marked before the repaint is requested. The other way round, a paint could slip in between,
    // find the curve fresh and leave the new value undrawn.
    mDynamicCurveStale = true;
    RequestRepaint();
}

void cMultiBCompOverallGainCurveWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SetScaleDirty();
}

double cMultiBCompOverallGainCurveWidget::RowOfSum(std::complex<double> sum) const
{
    const double m = cMultiBCompWidget::ComplexAbs(sum.real(), sum.imag());
    // The logarithm of zero is minus infinity, which cannot be drawn, so a zero sum is placed at
    // -140 dB. In a view 440 high, at 10 pixels per dB, 0 dB is row 180 and -140 dB is row 1580,
    // far below the bottom edge.
    return mOwner->GetOverallGainCurveGraphPosFromGain(m == 0.0 ? -140.0 : 20.0 * std::log10(m));
}

// The member pointer selects which band function is summed. Values are added as complex numbers
// before the magnitude is taken, so phase differences between bands can cancel. The band vectors
// must be at least as long as the curve; InitBasedOnSize gives both the same grid size.
void cMultiBCompOverallGainCurveWidget::FillSumCurve(std::vector<double>& curve,
                                                     std::vector<std::complex<double>> cMultiBCompBand::*function)
{
    for (size_t i = 0; i < curve.size(); ++i) {
        std::complex<double> sum;
        for (UBYTE b = 0; b < mOwner->GetBandCount(); ++b)
            sum += (mOwner->GetBand(b)->*function)[i];
        curve[i] = RowOfSum(sum);
    }
}

// Reads the bands' static functions, so UpdateMBCBandsForOverallGainCurve has to run first; that
// pass also sets the flag tested here.
void cMultiBCompOverallGainCurveWidget::UpdateMBCOverallStaticGainCurvePixelY()
{
    if (!mStaticCurveStale)
        return;
    mStaticCurveStale = false;
    FillSumCurve(mStaticCurve, &cMultiBCompBand::mStaticFunction);
}

void cMultiBCompOverallGainCurveWidget::UpdateMBCOverallPotentialGainCurvePixelY()
{
    if (!mPotentialCurveStale)
        return;
    mPotentialCurveStale = false;
    FillSumCurve(mPotentialCurve, &cMultiBCompBand::mPotentialFunction);
}

void cMultiBCompOverallGainCurveWidget::UpdateMBCOverallDynamicGainCurvePixelY()
{
    // The flag is cleared in the same atomic step that tests it, and before the meters are read. A
    // value arriving during the calculation sets it again and is drawn by the next paint; clearing
    // it afterwards would lose that value.
    if (!mDynamicCurveStale.exchange(false))
        return;
    const UBYTE bands = mOwner->GetBandCount();
    std::array<double, 4> gains{};
    // Each gain is read once per pass, so all points of the curve use the same set of meter
    // values. The array has room for the four bands of the larger layout.
    for (UBYTE b = 0; b < bands; ++b)
        gains[b] = mMeterObject->GetMeterGain(b);
    for (size_t i = 0; i < mDynamicCurve.size(); ++i) {
        std::complex<double> sum;
        for (UBYTE b = 0; b < bands; ++b)
            sum += mOwner->GetBand(b)->mStaticFunction[i] * std::complex<double>(gains[b], 0.0);
        mDynamicCurve[i] = RowOfSum(sum);
    }
}

void cMultiBCompOverallGainCurveWidget::CreateScale()
{
    mScaleStale = false;
    mScalePixmap = QPixmap(size());
    if (mScalePixmap.isNull())
        return;
    mScalePixmap.fill(mStyle.mBackgroundColour);
    QPainter painter(&mScalePixmap);
    const int n = mOwner->GetGridSize();
    auto row = [](const cMultiBCompWidget* graph, double dB) {
        return graph->GetOverallGainCurveGraphPosFromGain(dB);
    };
    MBCompDrawGrid(painter, mStyle.mGridColour, mLines.mFrequencyLines, mLines.mNumFrequencyLines, mLines.mGainLines,
                   mLines.mNumGainLines, n, height(), row, mOwner);
    MBCompDrawGrid(painter, mStyle.mMajorGridColour, mLines.mMajorFrequencyLines, mLines.mNumMajorFrequencyLines,
                   mLines.mMajorGainLines, mLines.mNumMajorGainLines, n, height(), row, mOwner);
}

// Fills the area between the static and the dynamic curve, so its height at each point shows the
// live gain reduction.
void cMultiBCompOverallGainCurveWidget::PaintGRPolygon(QPainter& painter)
{
    const size_t n = mStaticCurve.size();
    if (n == 0)
        return;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(mPolygonX[0], mStaticCurve[0]);
    for (size_t i = 1; i < n; ++i)
        path.lineTo(mPolygonX[i], mStaticCurve[i]);
    // Walks back from the right. With n = 3 and j = 0 the x entry is mPolygonX[3] = 2, paired with
    // mDynamicCurve[2], so both indices name the same column.
    for (size_t j = 0; j < n; ++j)
        path.lineTo(mPolygonX[n + j], mDynamicCurve[n - 1 - j]);
    path.lineTo(mPolygonX[2 * n], mStaticCurve[0]);
    path.closeSubpath();
    painter.setPen(QPen(mBypass ? QColor(173, 173, 173) : QColor(255, 0, 0), 1));
    painter.setBrush(mBypass ? QColor(173, 173, 173, 120) : QColor(255, 0, 0, 180));
    painter.drawPath(path);
}

void cMultiBCompOverallGainCurveWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mScaleStale)
        CreateScale();
    painter.drawPixmap(0, 0, mScalePixmap);
    // Comes before the three curve passes, because it refreshes the band functions they sum and
    // marks the curves that have changed. It works from the section responses as they stand and
    // does not recalculate them.
    mOwner->UpdateMBCBandsForOverallGainCurve();
    UpdateMBCOverallStaticGainCurvePixelY();
    UpdateMBCOverallPotentialGainCurvePixelY();
    UpdateMBCOverallDynamicGainCurvePixelY();
    auto segments = [&painter](const std::vector<double>& y, QColor colour) {
        painter.setPen(QPen(colour, 1));
        // Written as i + 1 < size because size - 1 would wrap round for an empty curve.
        for (size_t i = 0; i + 1 < y.size(); ++i)
            painter.drawLine(QPointF(double(i), y[i]), QPointF(double(i) + 1, y[i + 1]));
    };
    // The order sets the layers: potential gain at the back, the reduction area over it, the
    // static curve on top.
    segments(mPotentialCurve, mBypass ? QColor(80, 80, 80) : QColor(150, 150, 150));
    PaintGRPolygon(painter);
    segments(mStaticCurve, mBypass ? QColor(173, 173, 173) : QColor(200, 200, 0));
}

// ------------------------------------------------------------ graph

cMultiBCompWidget::cMultiBCompWidget(const char* meterName, eMBCBandNumber bands, const sGraphStyleData* style,
                                     const sGainFreqGraphLineData* lines, QWidget* parent)
    : QWidget(parent)
{
    setStyleSheet("background-color: rgb(50, 250, 50);");
    setAttribute(Qt::WA_OpaquePaintEvent);
    const bool three = bands == MBC_THREE_BANDS;
    const UBYTE* owners = three ? kMBCompSectionBands3 : kMBCompSectionBands4;
    const int sections = three ? 8 : 12;
    for (int s = 0; s < sections; ++s)
        mSections.push_back(std::make_unique<cMultiBCompSPlanePEQBand>(UBYTE(s), owners[s]));
    // Bands are added in rising frequency order, since their position is the band index used by
    // the setters, the meters and the owner tables.
    mBands.push_back(std::make_unique<cMultiBCompBand>(kMBCompBandLow, 2, 0));
    mBands.push_back(std::make_unique<cMultiBCompBand>(kMBCompBandMiddle0, 4, 1));
    if (three) {
        mBands.push_back(std::make_unique<cMultiBCompBand>(kMBCompBandHigh3, 2, 2));
    } else {
        mBands.push_back(std::make_unique<cMultiBCompBand>(kMBCompBandMiddle1, 4, 2));
        mBands.push_back(std::make_unique<cMultiBCompBand>(kMBCompBandHigh4, 2, 3));
    }
    for (size_t b = 0; b < mBands.size(); ++b)
        mBands[b]->SetLineColour(three ? kMBCompColours3[b] : kMBCompColours4[b]);
    // The views are created after the bands because the meter object needs the band count.
    // InitBasedOnSize follows because it reads both views' heights.
    mCrossOver = new cMultiBCompCrossOverWidget(this, style, lines);
    mOverall = new cMultiBCompOverallGainCurveWidget(this, style, lines, meterName, GetBandCount());
    InitBasedOnSize();
}

// The views are Qt children and are deleted by the QWidget base, after the bands and sections have
// gone. Their destructors must therefore not use the graph's model.
cMultiBCompWidget::~cMultiBCompWidget() = default;

double cMultiBCompWidget::GetGraphPosFromFreq(int word, int n)
{
    // Words are already logarithmic in frequency, so the position is linear in the word. With n =
    // 801, word 6091 is at 0 and word 31356, halfway along the span of 50530, is at 400.5.
    return double(n * (word - kMBCompFMin)) / (kMBCompFMax - kMBCompFMin);
}

UWORD cMultiBCompWidget::GetFreqFromGraphPos(int pos, int n)
{
    if (n == 0)
        return kMBCompFMin;
    // Integer division rounds down, so going to a word and back is not exact. Position 400 of 801
    // gives 6091 + 25233 = 31324.
    return UWORD(kMBCompFMin + pos * (kMBCompFMax - kMBCompFMin) / n);
}

// The share of the level above the threshold that the ratio removes: 0 for 1:1, 0.5 for 2:1 (index
// 22), 0.95 for 20:1. The index is not checked here; SetRatio does that before calling.
double cMultiBCompWidget::RatioMultiplier(UWORD index)
{
    return 1.0 - 1.0 / kMBCompRatios[index];
}

void cMultiBCompWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Resizeing();
}

void cMultiBCompWidget::Resizeing()
{
    const int w = width();
    const int h = height();
    // The lower view takes the remainder, so truncation leaves no gap: a height of 401 splits into
    // 300 and 101.
    const int split = int(0.75 * h);
    mOverall->setGeometry(0, 0, w, split);
    mCrossOver->setGeometry(0, split, w, h - split);
    // Needs the new geometry, as the dB scales come from the heights of the views.
    InitBasedOnSize();
    {
        QMutexLocker lock(&mFilterLock);
        for (auto& section : mSections)
            section->SetSPlaneStructDirty();
    }
    mCrossOver->SetScaleDirty();
    mOverall->SetScaleDirty();
}

void cMultiBCompWidget::InitBasedOnSize()
{
    // One point more than there are pixels, so the last line segment reaches the right edge. It
    // also keeps the grid size at 1 or more, so the division below is never by zero.
    mGridSize = UWORD(width() + 1);
    // The crossover view spans 6 dB, with 0 dB at row 0 and -6 dB at the bottom.
    mCrossOverScale = mCrossOver->height() / 6.0;
    // The overall view spans 44 dB, from +18 at the top to -26 at the bottom.
    mOverallScale = mOverall->height() / 44.0;
    mOmega.resize(mGridSize);
    mOmegaSquared.resize(mGridSize);
    for (int i = 0; i < mGridSize; ++i) {
        // The same mapping as GetFreqFromGraphPos, so curves line up with the grid. The last point
        // stays just below the top word: with 801 points it is 56557, not 56621.
        const UWORD word = UWORD(kMBCompFMin + ((kMBCompFMax - kMBCompFMin) * i) / mGridSize);
        const double f = UWORDToFreq(word);
        // Angular frequency, two pi times f. It and its square are kept per point because each
        // section's response is evaluated over the same points.
        mOmega[size_t(i)] = (f + f) * kMBCompPi;
        mOmegaSquared[size_t(i)] = mOmega[size_t(i)] * mOmega[size_t(i)];
    }
    for (auto& section : mSections) {
        section->SetPixelWidth(mGridSize);
        section->SetSPlaneStructDirty();
    }
    for (auto& band : mBands) {
        band->SetPixelWidth(mGridSize);
        // The new grid invalidates the product, and everything after it follows once the product
        // is rebuilt.
        band->mProductStale = true;
    }
    mOverall->SetPixelWidth(mGridSize);
}

// Setters call this before indexing mBands, as GetBand and the vector itself do no checking.
bool cMultiBCompWidget::CheckBand(UBYTE band) const
{
    if (band < GetBandCount())
        return true;
    QZ_ERROR("Band out of range! MBCBand: %d", band);
    return false;
}

void cMultiBCompWidget::RepaintViews()
{
    MBCompRequestUpdate(mCrossOver);
    mOverall->RequestRepaint();
}

void cMultiBCompWidget::SetThreshold(UBYTE band, double value)
{
    // 4608 is 18 * 256, so 2048 becomes -10 dB. Threshold, gain and ratio have no part in the
    // crossover curves, so these setters repaint the overall view alone.
    if (CheckBand(band) && mBands[band]->SetThreshold((value - 4608) / 256))
        mOverall->RequestRepaint();
}

void cMultiBCompWidget::SetGain(UBYTE band, double dB)
{
    // Stored as an amplitude factor: 6 dB becomes about 1.995.
    if (CheckBand(band) && mBands[band]->SetGain(std::pow(10.0, dB / 20)))
        mOverall->RequestRepaint();
}

void cMultiBCompWidget::SetRatio(UBYTE band, UWORD index)
{
    if (!CheckBand(band))
        return;
    // Only the table's 53 ratios: another index would read beyond it.
    if (index >= kNumberOfRatios) {
        QZ_ERROR("Ratio out of range! MBCBand: %d Ratio: %d", band, index);
        return;
    }
    if (mBands[band]->SetRatioMultiplier(RatioMultiplier(index)))
        mOverall->RequestRepaint();
}

void cMultiBCompWidget::SetMBCBandIn(UBYTE band, bool in)
{
    if (!CheckBand(band))
        return;
    cMultiBCompBand* b = mBands[band].get();
    if (b->mBandIn == in)
        return;
    b->mBandIn = in;
    {
        // The static pass tests and clears this flag under the same lock. mBandIn is already set,
        // so the pass that finds the flag uses the new state.
        QMutexLocker lock(&b->mGainLock);
        b->mStaticStale = true;
    }
    // Both views change: the crossover curve switches between colour and grey, and the static
    // function between the band's gain and unity.
    RepaintViews();
}

void cMultiBCompWidget::SetMBCSlopeMode(eMBCompSlopeMode mode)
{
    {
        // The mode and the stale marks change under one lock, so UpdatePEQBBands cannot see the
        // new mode with sections still unmarked.
        QMutexLocker lock(&mFilterLock);
        if (mode != mSlopeMode) {
            mSlopeMode = mode;
            for (auto& section : mSections)
                section->SetSPlaneStructDirty();
        }
    }
    RepaintViews();
}

void cMultiBCompWidget::SetBypass(bool bypass)
{
    mCrossOver->SetBypass(bypass);
    mOverall->SetBypass(bypass);
}

void cMultiBCompWidget::ApplyCrossOver(int crossover, UWORD word)
{
    QMutexLocker lock(&mFilterLock);
    // Crossover 1 covers sections 4 to 7, which are the two on either side of it. They change
    // under one lock so that a paint never combines old and new frequencies. The size test makes
    // crossover 2 do nothing on a graph with eight sections.
    for (int s = 4 * crossover; s < 4 * crossover + 4 && s < int(mSections.size()); ++s)
        mSections[size_t(s)]->SetFreq(word);
}

// Sets the sections of the changed crossover alone. The other frequency serves to work out how far
// this one may go, assuming the neighbour could be pushed as far as its own parameter limit.
void cMultiBCompWidget::SetThreeBandFreqs(eMBCFreqParam changed, UWORD crossover0, UWORD crossover1)
{
    const double R = kMBCompSpreadUp;
    const double r = kMBCompSpreadDown;
    const double f1 = UWORDToFreq(crossover0);
    const double f2 = UWORDToFreq(crossover1);
    auto apply = [this](int k, double x, double input, UWORD word) {
        // If the limit left the frequency alone, the original word is used, which avoids rounding
        // through hertz and back. The exact comparison works because min and max return the input
        // itself.
        ApplyCrossOver(k, x == input ? word : FreqToUWORD(x));
    };
    if (changed == MBC_CROSSOVER_0) {
        double x = f1;
        // c2 is where the upper neighbour would have to go. With 1000 Hz, a neighbour at 2000 Hz
        // and its limit at 2200 Hz, c2 is 2200 rather than 2414, so this crossover is held at
        // 0.414 * 2200 = 910.8 Hz.
        if (R * f1 > f2) {
            const double c2 = std::min(MBCompHigh(1), R * f1);
            x = std::min(f1, r * c2);
        }
        apply(0, x, f1, crossover0);
    } else if (changed == MBC_CROSSOVER_1) {
        double x = f2;
        // The mirror case, pushing downwards. With f2 = 1000, f1 = 800 and a lower limit of 500
        // Hz, c1 is 500 rather than 414, and f2 is raised to 2.414 * 500 = 1207 Hz.
        if (f1 > r * f2) {
            const double c1 = std::max(MBCompLow(0), r * f2);
            x = std::max(f2, R * c1);
        }
        apply(1, x, f2, crossover1);
    }
    RepaintViews();
}

void cMultiBCompWidget::SetFourBandFreqs(eMBCFreqParam changed, UWORD crossover0, UWORD crossover1,
                                         UWORD crossover2)
{
    const double R = kMBCompSpreadUp;
    const double r = kMBCompSpreadDown;
    const double f1 = UWORDToFreq(crossover0);
    const double f2 = UWORDToFreq(crossover1);
    const double f3 = UWORDToFreq(crossover2);
    auto apply = [this](int k, double x, double input, UWORD word) {
        ApplyCrossOver(k, x == input ? word : FreqToUWORD(x));
    };
    // Twelve sections are needed for three crossovers; with fewer, the call changes no frequency.
    if (GetSectionCount() < 12) {
        RepaintViews();
        return;
    }
    switch (changed) {
    case MBC_CROSSOVER_0: {
        double x = f1;
        // The push can carry on to the third crossover. With 1000, 2000 and 4000 Hz and a top
        // limit of 5000, c2 starts at 2414 and c3 stops at 5000. That pulls c2 back to 2070, and
        // f1 ends at 0.414 * 2070 = about 857 Hz.
        if (R * f1 > f2) {
            double c2 = std::min(MBCompHigh(1), R * f1);
            if (R * c2 > f3) {
                const double c3 = std::min(MBCompHigh(2), R * c2);
                c2 = std::min(c2, r * c3);
            }
            x = std::min(f1, r * c2);
        }
        apply(0, x, f1, crossover0);
        break;
    }
    case MBC_CROSSOVER_1: {
        double x = f2;
        // The middle crossover has a neighbour on each side; a single branch runs, and the lower
        // neighbour is tested first.
        if (f1 > r * f2) {
            const double c1 = std::max(MBCompLow(0), r * f2);
            x = std::max(f2, R * c1);
        } else if (R * f2 > f3) {
            const double c3 = std::min(MBCompHigh(2), R * f2);
            x = std::min(f2, r * c3);
        }
        apply(1, x, f2, crossover1);
        break;
    }
    case MBC_CROSSOVER_2: {
        double x = f3;
        // The same chain downwards. With f3 = 1000, f2 = 600, f1 = 300, crossover 0's limit at 200
        // and crossover 1's below 414, c2 starts at 414 and c1 stops at 200. That lifts c2 to
        // 482.8 and f3 to about 1165 Hz.
        if (f2 > r * f3) {
            double c2 = std::max(MBCompLow(1), r * f3);
            if (f1 > r * c2) {
                const double c1 = std::max(MBCompLow(0), r * c2);
                c2 = std::max(c2, R * c1);
            }
            x = std::max(f3, R * c2);
        }
        apply(2, x, f3, crossover2);
        break;
    }
    default: break;
    }
    RepaintViews();
}

// ------------------------------------------------------------ passes

double cMultiBCompWidget::ComplexAbs(double re, double im)
{
    // Both branches below divide by the larger part, which would be 0/0 here.
    if (re == 0.0 && im == 0.0)
        return 0.0;
    // Taking out the larger part keeps the squared quotient at 1 or less, so squaring cannot
    // overflow. For 3 and 4 this gives 4 * sqrt(0.5625 + 1) = 5.
    if (std::fabs(re) >= std::fabs(im))
        return std::fabs(re) * std::sqrt((im / re) * (im / re) + 1);
    return std::fabs(im) * std::sqrt((re / im) * (re / im) + 1);
}

void cMultiBCompWidget::UpdatePEQBBands()
{
    {
        // The lock covers the slope mode and the section parameters that setters change. The loop
        // over all grid points runs after it is released, so a setter does not wait for that.
        QMutexLocker lock(&mFilterLock);
        for (auto& section : mSections)
            section->UpdateSPlaneStruct(mSlopeMode);
    }
    for (auto& section : mSections)
        UpdateSplaneFunction(section.get());
}

void cMultiBCompWidget::UpdateSplaneFunction(cMultiBCompSPlanePEQBand* section)
{
    if (!section->mResponseStale)
        return;
    section->mResponseStale = false;
    const sMBCompSPlaneStruct& s = section->GetStruct();
    const size_t n = std::min(section->mResponse.size(), mOmega.size());
    for (size_t i = 0; i < n; ++i)
        section->mResponse[i] = s.SPlaneFunction(mOmega[i], mOmegaSquared[i]);
    // Passes the change on to the one band that uses this section; the others keep their products.
    if (section->GetOwningBand() < mBands.size())
        mBands[section->GetOwningBand()]->mProductStale = true;
}

void cMultiBCompWidget::UpdateMBCFunctionStash(cMultiBCompBand* band)
{
    if (!band->mProductStale)
        return;
    band->mProductStale = false;
    const UBYTE* filters = band->GetFilters();
    for (size_t i = 0; i < band->mProduct.size(); ++i) {
        // Starts from the first filter, so a band must have at least one. The complex product
        // keeps the phase, which the sums over the bands need later.
        std::complex<double> p = mSections[filters[0]]->mResponse[i];
        for (UBYTE f = 1; f < band->GetFilterCount(); ++f)
            p *= mSections[filters[f]]->mResponse[i];
        band->mProduct[i] = p;
    }
    // The crossover curve and the static function both derive from the product and have separate
    // flags, so whichever view rebuilds the product first leaves the other's work still marked.
    band->mCrossOverStale = true;
    QMutexLocker lock(&band->mGainLock);
    band->mStaticStale = true;
}

void cMultiBCompWidget::UpdateMBCCrossOverPixelY(cMultiBCompBand* band)
{
    if (!band->mCrossOverStale)
        return;
    band->mCrossOverStale = false;
    for (size_t i = 0; i < band->mProduct.size(); ++i) {
        const double m = ComplexAbs(band->mProduct[i].real(), band->mProduct[i].imag());
        // A zero product is drawn at -80 dB, more than 13 view heights down, since the view spans
        // 6 dB.
        band->mCrossOverCurve[i] = GetCrossOverGraphPosFromGain(m == 0.0 ? -80.0 : 20.0 * std::log10(m));
    }
}

void cMultiBCompWidget::UpdateMBCStaticGainFunctionStash(cMultiBCompBand* band)
{
    // Held from the flag test to the last point, so the gain cannot change under this lock partway
    // through a curve.
    QMutexLocker lock(&band->mGainLock);
    if (!band->mStaticStale)
        return;
    band->mStaticStale = false;
    // A band switched out passes at unity gain; it is not removed from the sum.
    const std::complex<double> g(band->mBandIn ? band->mGain : 1.0, 0.0);
    for (size_t i = 0; i < band->mProduct.size(); ++i)
        band->mStaticFunction[i] = band->mProduct[i] * g;
    band->mPotentialFunctionStale = true;
    // Static and dynamic curves both sum mStaticFunction, so both become stale when one band
    // changes.
    mOverall->mStaticCurveStale = true;
    mOverall->mDynamicCurveStale = true;
}

void cMultiBCompWidget::UpdateMBCPotentialGain(cMultiBCompBand* band)
{
    QMutexLocker lock(&band->mThresholdLock);
    if (!band->mPotentialGainStale)
        return;
    band->mPotentialGainStale = false;
    // This is the gain change for a signal at 0 dB: -10 dB at a ratio of 4:1 gives -10 * 0.75 =
    // -7.5 dB, a factor of about 0.42. Results below -18 dB are held there, about 0.126.
    const double dB = std::max(kMBCompPotentialFloor, band->mThreshold * band->mRatioMultiplier);
    band->mPotentialGain = std::complex<double>(std::pow(10.0, dB / 20), 0.0);
    band->mPotentialFunctionStale = true;
}

void cMultiBCompWidget::UpdateMBCPotentialGainFunctionStash(cMultiBCompBand* band)
{
    QMutexLocker lock(&band->mThresholdLock);
    if (!band->mPotentialFunctionStale)
        return;
    band->mPotentialFunctionStale = false;
    // Builds on the static function, so the static pass for this band must already have run.
    for (size_t i = 0; i < band->mStaticFunction.size(); ++i)
        band->mPotentialFunction[i] = band->mStaticFunction[i] * band->mPotentialGain;
    mOverall->mPotentialCurveStale = true;
}

void cMultiBCompWidget::UpdateMBCBandsForCrossOver()
{
    for (auto& band : mBands) {
        UpdateMBCFunctionStash(band.get());
        UpdateMBCCrossOverPixelY(band.get());
    }
}

void cMultiBCompWidget::UpdateMBCBandsForOverallGainCurve()
{
    // Within a band each call can mark the next one stale: product, static function, potential
    // gain, potential function. Another order would leave a curve one paint behind.
    for (auto& band : mBands) {
        UpdateMBCFunctionStash(band.get());
        UpdateMBCStaticGainFunctionStash(band.get());
        UpdateMBCPotentialGain(band.get());
        UpdateMBCPotentialGainFunctionStash(band.get());
    }
}
