/*
 * Draws the dynamic EQ graph and lets a touch drag a band's frequency. Setters, meters and drags
 * store a value, flag what is stale and ask for a repaint; paintEvent then does the pending work
 * in a fixed order: scale and column tables, static gain, s-plane response, curves. The all-pass
 * response depends on frequency, type and Q, so a new gain or meter value reuses it and reruns
 * FillCurve alone. Meter messages arrive through cDynEQMeterNetObject, which keeps the values
 * until the next paint reads them.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/DynEQWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace DynEQWidgetLocal {
// The constants the band responses are defined with, not a more exact pi.
constexpr double kTwoPiColumns = 2 * 3.141592654;
// Exactly twice the pi above, so a column at the band's own frequency gets the same w as w0 and
// the bell's real part is exactly zero there.
constexpr double kTwoPiCentre = 6.283185308;
// Limit in dB, either way, for both the static gain and the metered gain.
constexpr double kGainLimit = 15.0;
const char* const kDynEQWidgetFile = "KRX/KRXCommon/TouchScreen/FXUnits/DynEQWidget";

struct sDynEQBandColours {
    QColor mHandle;
    QColor mCurve;
    QColor mFill;
};
const sDynEQBandColours kDynEQBandColours[cDynEQWidget::kNumberOfBands] = {
    {{255, 0, 255, 255}, {130, 0, 130, 255}, {255, 0, 255, 150}},
    {{16, 176, 177, 255}, {13, 100, 100, 255}, {16, 176, 177, 150}},
    {{0, 0, 255, 255}, {0, 0, 130, 255}, {0, 0, 255, 150}},
    {{255, 0, 0, 255}, {130, 0, 0, 255}, {255, 0, 0, 150}},
};
const QColor kDynEQBypassLine(80, 80, 80, 255);
const QColor kDynEQBypassFill(140, 140, 140, 120);
} // namespace DynEQWidgetLocal

using namespace DynEQWidgetLocal;

// ------------------------------------------------------------ meter object

cDynEQMeterNetObject::cDynEQMeterNetObject(const char* name, UBYTE updateDivider, cDynEQWidget* graph)
    : cNetObject(name, 0, false, false), mGraph(graph), mMeters(updateDivider, kStartUpCountdown)
{
}

cDynEQMeterNetObject::~cDynEQMeterNetObject()
{
    Unregister();
}

void cDynEQMeterNetObject::EntrypointMessage(cQZNetMessage& message)
{
    if (cFXGraphMeters::IsMeterMethod(message.mMethod)) {
        MeterValue(message, UBYTE(message.mMethod - kFirstMeterMethod));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cDynEQMeterNetObject::MeterValue(cQZNetMessage& message, UBYTE band)
{
    if (mMeters.Store(message, band, "cDynEQMeterNetObject", kMeterOffset) && mGraph)
        mGraph->RequestRepaint();
}

// A band without a readable meter counts as 0, which puts its dynamic curve on the 0 dB row.
SWORD cDynEQMeterNetObject::GetMeterValue(UBYTE band) const
{
    SWORD value = 0;
    return mMeters.Read(band, value) ? value : SWORD(0);
}

// ------------------------------------------------------------ graph

cDynEQWidget::cDynEQWidget(iDynEQFreqDriver* driver, const char* meterName, eDynEQModes mode,
                           const sGraphStyleData* style, const sGainFreqGraphLineDataWithLegend* lines,
                           QWidget* parent)
    : QWidget(parent), mDriver(driver), mMode(mode), mStyle(*style), mLines(*lines)
{
    setStyleSheet("background-color: rgb(50, 250, 50);");
    // Qt does not clear the background first; paintEvent covers the whole widget with the scale
    // pixmap.
    setAttribute(Qt::WA_OpaquePaintEvent);
    InitBasedOnNumberOfBands();
    mLowestCode = FreqToUWORD(mLowestFrequency);
    mHighestCode = FreqToUWORD(mHighestFrequency);
    for (int b = 0; b < kNumberOfBands; ++b) {
        cDynEQBand* band = mBands[size_t(b)].get();
        band->SetRange(kBandLowFreq, kBandHighFreq, kBandLowGain, kBandHighGain);
        band->SetColours(kDynEQBandColours[b].mHandle, kDynEQBandColours[b].mCurve, kDynEQBandColours[b].mFill);
    }
    InitBasedOnSize();
    // Made last, when the bands and the scale that its repaints rely on exist.
    mMeterObject = std::make_unique<cDynEQMeterNetObject>(meterName, mNumberOfBands, this);
}

cDynEQWidget::~cDynEQWidget()
{
    // Unregistered first: no meter reaches a graph that is going.
    mMeterObject.reset();
}

void cDynEQWidget::InitBasedOnNumberOfBands()
{
    mBands.clear();
    for (int b = 0; b < mNumberOfBands; ++b)
        mBands.push_back(std::make_unique<cDynEQBand>(this, b));
}

// The scale comes first because SetPixelWidth places curves and handles with it. If the range were
// +20 to -20 dB on 400 rows, a dB would take 10 rows and 0 dB would lie on row 200.
void cDynEQWidget::InitBasedOnSize()
{
    mWidth = width();
    mHeight = height();
    mPixelsPerDB = mHeight / (mHighestGain - mLowestGain);
    mZeroDBPosition = mHighestGain * mPixelsPerDB;
    for (auto& band : mBands)
        band->SetPixelWidth(mWidth);
}

// Linear in the code, thus logarithmic in frequency. The signed subtraction lets a code below the
// lowest one give a negative column; nothing is clamped here.
double cDynEQWidget::GetGraphPosFromFreq(UWORD code) const
{
    const int span = int(mHighestCode) - int(mLowestCode);
    if (span == 0)
        return 0.0;
    return double((int(code) - int(mLowestCode)) * mWidth) / span;
}

UWORD cDynEQWidget::GetFreqFromGraphPos(double x) const
{
    if (mWidth == 0)
        return mLowestCode;
    return UWORD(int(mLowestCode + (int(mHighestCode) - int(mLowestCode)) * x / mWidth));
}

// At or beyond a limit column the exact limit code is returned, since the limit columns were
// truncated to whole pixels. With codes 13000 to 53000 on 400 columns, limit 21398 lies at 83.98,
// is stored as 83, and would convert back to 21300, below the limit.
UWORD cDynEQWidget::GetFreqFromGraphPos(cDynEQBand* band) const
{
    if (band->mDragX <= band->mLowFreqX)
        return band->mLowFreq;
    if (band->mDragX >= band->mHighFreqX)
        return band->mHighFreq;
    return GetFreqFromGraphPos(band->mDragX);
}

void cDynEQWidget::RequestRepaint()
{
    ++mRepaintRequests;
    // The shared repaint hook does nothing: the graph asks Qt itself, from
    // the meter object's thread through the GUI thread's queue.
    if (QThread::currentThread() == thread())
        update();
    else
        QMetaObject::invokeMethod(this, [this]() { update(); }, Qt::QueuedConnection);
}

bool cDynEQWidget::CheckBand(int band, const char* what) const
{
    if (band >= 0 && band < mNumberOfBands)
        return true;
    DebugErrTrace(kDynEQWidgetFile, __LINE__, __PRETTY_FUNCTION__, "Band out of range! %sBand: %d", what, band);
    return false;
}

void cDynEQWidget::SelectBand(cDynEQBand* band)
{
    mSelectedBand = band;
    RequestRepaint();
}

// An unchanged value returns early and costs no repaint; a new one only marks the static gain,
// which the next paint recomputes along with the handle's height. SetRatioG and SetThreshdBFS work
// the same way.
void cDynEQWidget::SetAboveBelow(int band, bool above)
{
    if (!CheckBand(band, "AboveBelow "))
        return;
    cDynEQBand* b = GetBand(band);
    if (b->mAboveBelow == above)
        return;
    b->mAboveBelow = above;
    b->SetStaticGainCalculationDirty();
    RequestRepaint();
}

void cDynEQWidget::SetRatioG(int band, double ratioG)
{
    if (!CheckBand(band, "RatioG "))
        return;
    cDynEQBand* b = GetBand(band);
    if (b->mRatioG == ratioG)
        return;
    b->mRatioG = ratioG;
    b->SetStaticGainCalculationDirty();
    RequestRepaint();
}

void cDynEQWidget::SetThreshdBFS(int band, double thresholdDbfs)
{
    if (!CheckBand(band, "ThreshdBFS "))
        return;
    cDynEQBand* b = GetBand(band);
    if (b->mThreshold == thresholdDbfs)
        return;
    b->mThreshold = thresholdDbfs;
    b->SetStaticGainCalculationDirty();
    RequestRepaint();
}

void cDynEQWidget::SetFreq(int band, UWORD code)
{
    if (!CheckBand(band, ""))
        return;
    cDynEQBand* b = GetBand(band);
    b->SetFreq(code);
    b->SetDragPointX(GetGraphPosFromFreq(code), false);
    RequestSPlaneCalculation(b, true);
}

void cDynEQWidget::SetEQTypeAndQ(int band, cDynEQBand::eDynEQBandType type, int q)
{
    if (!CheckBand(band, ""))
        return;
    cDynEQBand* b = GetBand(band);
    b->SetEQType(type);
    b->mQ = q;
    // Requested again after mQ is stored: SetEQType makes no request before the pixel width is
    // set, and its own request comes before the new Q.
    RequestSPlaneCalculation(b, true);
}

void cDynEQWidget::SetEQBandIn(int band, bool in)
{
    if (!CheckBand(band, ""))
        return;
    cDynEQBand* b = GetBand(band);
    if (b->mBandIn == in)
        return;
    b->mBandIn = in;
    RequestRepaint();
}

void cDynEQWidget::SetBypass(bool bypass)
{
    mBypass = bypass;
    RequestRepaint();
}

void cDynEQWidget::RequestSPlaneCalculation(cDynEQBand* band, bool repaint)
{
    band->mSPlaneDirty = true;
    if (repaint)
        RequestRepaint();
}

void cDynEQWidget::UpdateScale()
{
    mScaleDirty = true;
    RequestRepaint();
}

void cDynEQWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    InitBasedOnSize();
    // The column tables depend on the width, so CreateScale must rebuild them before the bands are
    // computed.
    mScaleDirty = true;
    RequestRepaint();
}

// ------------------------------------------------------------ computations

void cDynEQWidget::UpdateStaticGainCalculation(cDynEQBand* band)
{
    {
        std::lock_guard<std::mutex> lock(band->mStaticGainLock);
        if (!band->mStaticGainDirty)
            return;
        // Cleared before the inputs are read, so a change made after this run marks the band
        // again.
        band->mStaticGainDirty = false;
        // Above mode uses the threshold, below mode its negated distance from -80 dB. With
        // threshold -20 and mRatioG 0.5, above gives p = -10 and a gain of +10 dB; below gives -60
        // * 0.5 = -30, so +30, clamped to 15.
        const double level = band->mAboveBelow ? band->mThreshold : -80.0 - band->mThreshold;
        const double p = level * band->mRatioG;
        band->mStaticGain = std::clamp(-p, -kGainLimit, kGainLimit);
        band->mCurveDirty = true;
    }
    // Done after the block, so this never holds both band locks at once.
    band->SetDragPointY(GetGraphPosFromGain(band->mStaticGain));
}

void cDynEQWidget::UpdateSPlaneCalculation(cDynEQBand* band)
{
    band->mSPlaneDirty = false;
    const double w0 = UWORDToFreq(band->mFrequency) * kTwoPiCentre;
    const int n = std::min<int>(band->mPixelWidth, int(mOmega.size()));
    const double* omega = mOmega.data();
    const double* omega2 = mOmegaSquared.data();
    std::complex<double>* out = band->mSPlaneResponse.data();
    // One loop per type: the column loop carries no branch.
    switch (band->mBandType) {
    // The response is -1 where the band's gain applies in full and +1 where the level stays at 0
    // dB: the low shelf runs from -1 at w = 0 towards +1, the high shelf the other way.
    case cDynEQBand::DYN_EQ_LOW_SHELF:
        for (int j = 0; j < n; ++j)
            out[j] = std::complex<double>(-w0, omega[j]) / std::complex<double>(w0, omega[j]);
        break;
    case cDynEQBand::DYN_EQ_HIGH_SHELF:
        for (int j = 0; j < n; ++j)
            out[j] = std::complex<double>(w0, -omega[j]) / std::complex<double>(w0, omega[j]);
        break;
    default: {
        // mQ is in 1/256 steps: 512 is a Q of 2 and gives a bandwidth of half w0. At the centre re
        // is 0, so the quotient is -1; far from it the quotient nears +1. The shelves do not use
        // mQ.
        const double bandwidth = w0 / (band->mQ / 256.0);
        const double w02 = w0 * w0;
        for (int j = 0; j < n; ++j) {
            const double re = w02 - omega2[j];
            const double im = bandwidth * omega[j];
            out[j] = std::complex<double>(re, -im) / std::complex<double>(re, im);
        }
        break;
    }
    }
}

// Mixes gain and unity through the all-pass value a: H = (1 - a) / 2 * g + (1 + a) / 2, with g the
// linear gain. For +6 dB g is about 1.995: a = -1 yields 1.995, back to 6 dB, and a = +1 yields 1,
// or 0 dB.
void cDynEQWidget::FillCurve(cDynEQBand* band, double gain, std::vector<double>& curve) const
{
    const double half = std::pow(10.0, gain / 20.0) / 2;
    const int n = int(std::min(curve.size(), band->mSPlaneResponse.size()));
    const std::complex<double>* a = band->mSPlaneResponse.data();
    double* y = curve.data();
    const double top = mHighestGain;
    const double scale = mPixelsPerDB;
    for (int j = 0; j < n; ++j) {
        const double re = (1.0 - a[j].real()) * half + (a[j].real() + 1.0) * 0.5;
        const double im = -a[j].imag() * half + a[j].imag() * 0.5;
        const double m = std::hypot(re, im);
        // log10(0) is minus infinity and would give an infinite row, so a zero magnitude counts as
        // -80 dB.
        const double level = m == 0.0 ? -80.0 : 20.0 * std::log10(m);
        y[j] = (top - level) * scale;
    }
}

void cDynEQWidget::CalculateBand(cDynEQBand* band)
{
    band->mCurveDirty = false;
    FillCurve(band, band->mStaticGain, band->mStaticCurve);
}

void cDynEQWidget::CalculateDynamics(cDynEQBand* band)
{
    // The meter value is in 1/256 dB: 1536 is 6 dB.
    FillCurve(band, std::clamp(band->mDynamicGain / 256.0, -kGainLimit, kGainLimit), band->mDynamicCurve);
}

// ------------------------------------------------------------ painting

void cDynEQWidget::CreateScale()
{
    // Caches the grid and legends in a pixmap, so that a repaint for a meter copies them instead
    // of drawing each line.
    mScaleDirty = false;
    mScalePixmap = QPixmap(size());
    mScalePixmap.fill(mStyle.mBackgroundColour);
    const sFont& font = mStyle.mFont;
    CacheFontMetrics(font);
    const QFontMetrics metrics(font.mQFont);
    int widestGain = 0;
    for (int i = 0; i < mLines.mNumGainLegend; ++i)
        widestGain = std::max(widestGain, metrics.horizontalAdvance(mLines.mGainLegend[i].mText));
    mLabelColumnWidth = mStyle.mGainLegendLeftMargin + widestGain + mStyle.mGainLegendGap;
    const int gridBottom = mHeight - font.mHeight - mStyle.mFrequencyLegendGap - mStyle.mFrequencyLegendBottomMargin;

    // A widget without area has a null pixmap, which cannot be painted on; the tables below are
    // still sized.
    if (!mScalePixmap.isNull()) {
        QPainter painter(&mScalePixmap);
        const sGainFreqGraphLineData* lines = mLines.mLineData;
        auto drawSet = [&](QColor colour, const UWORD* freqs, int numFreqs, const int32_t* gains, int numGains) {
            painter.setPen(QPen(colour, 1));
            for (int i = 0; i < numFreqs; ++i) {
                const double x = GetGraphPosFromFreq(freqs[i]);
                painter.drawLine(QPointF(x, 0), QPointF(x, gridBottom));
            }
            for (int i = 0; i < numGains; ++i) {
                const double y = GetGraphPosFromGain(gains[i]);
                painter.drawLine(QPointF(mLabelColumnWidth, y), QPointF(mWidth - 1, y));
            }
        };
        if (lines) {
            drawSet(mStyle.mGridColour, lines->mFrequencyLines, lines->mNumFrequencyLines, lines->mGainLines,
                    lines->mNumGainLines);
            // Drawn second, so the major lines cover fine lines at the same place, such as 1 kHz.
            drawSet(mStyle.mMajorGridColour, lines->mMajorFrequencyLines, lines->mNumMajorFrequencyLines,
                    lines->mMajorGainLines, lines->mNumMajorGainLines);
        }
        painter.setFont(font.mQFont);
        painter.setPen(mStyle.mTextColour);
        const int baseline = mHeight - font.mDescent - mStyle.mFrequencyLegendBottomMargin;
        for (int i = 0; i < mLines.mNumFrequencyLegend; ++i) {
            const sGraphLegend& legend = mLines.mFrequencyLegend[i];
            const int x = int(GetGraphPosFromFreq(UWORD(legend.mValue))) - metrics.horizontalAdvance(legend.mText) / 2;
            painter.drawText(x, baseline, legend.mText);
        }
        for (int i = 0; i < mLines.mNumGainLegend; ++i) {
            const sGraphLegend& legend = mLines.mGainLegend[i];
            const int x = mStyle.mGainLegendLeftMargin + widestGain - metrics.horizontalAdvance(legend.mText);
            painter.drawText(x, int(GetGraphPosFromGain(legend.mValue) + font.mAscent / 2), legend.mText);
        }
    }

    mFillOutlineX.resize(size_t(mWidth) + 2);
    for (int i = 0; i < mWidth; ++i)
        mFillOutlineX[size_t(i)] = i;
    mFillOutlineX[size_t(mWidth)] = mWidth - 1;
    mFillOutlineX[size_t(mWidth) + 1] = 0;
    mOmega.resize(size_t(mWidth));
    mOmegaSquared.resize(size_t(mWidth));
    const int span = int(mHighestCode) - int(mLowestCode);
    for (int j = 0; j < mWidth; ++j) {
        // Same mapping as GetFreqFromGraphPos, so curves line up with grid and handles. The square
        // is kept for the bell's real part.
        const UWORD code = UWORD(int(mLowestCode + double(span) * j / mWidth));
        const double w = kTwoPiColumns * UWORDToFreq(code);
        mOmega[size_t(j)] = w;
        mOmegaSquared[size_t(j)] = w * w;
    }
}

void cDynEQWidget::PaintBandCurve(QPainter& painter, cDynEQBand* band)
{
    const bool coloured = !mBypass && band->mBandIn;
    painter.setPen(QPen(coloured ? band->mCurveColour : kDynEQBypassLine, 1));
    const std::vector<double>& y = band->mStaticCurve;
    for (int i = 0; i + 1 < int(y.size()); ++i)
        painter.drawLine(QPointF(i, y[size_t(i)]), QPointF(i + 1, y[size_t(i) + 1]));
}

void cDynEQWidget::PaintBandDynamicCurve(QPainter& painter, cDynEQBand* band)
{
    const std::vector<double>& y = band->mDynamicCurve;
    if (y.empty())
        return;
    // The outline follows the curve, goes to the 0 dB row at the last column and returns along it
    // to column 0.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(0, y[0]);
    for (size_t i = 1; i < y.size(); ++i)
        path.lineTo(double(i), y[i]);
    path.lineTo(double(y.size()) - 1, mZeroDBPosition);
    path.lineTo(0, mZeroDBPosition);
    path.closeSubpath();
    const bool coloured = !mBypass && band->mBandIn;
    painter.fillPath(path, coloured ? band->mFillColour : kDynEQBypassFill);
}

void cDynEQWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mScaleDirty)
        CreateScale();
    painter.drawPixmap(0, 0, mScalePixmap);

    for (auto& owned : mBands) {
        cDynEQBand* band = owned.get();
        // Runs first: it may set mCurveDirty, which is tested below, and it sets the handle's
        // height.
        if (band->mStaticGainDirty)
            UpdateStaticGainCalculation(band);
        // Kept in a local because UpdateSPlaneCalculation clears the flag, yet the static curve
        // must be recomputed from the new response further down.
        const bool sPlaneDirty = band->mSPlaneDirty;
        const SWORD meter = mMeterObject->GetMeterValue(UBYTE(band->mBandNumber));
        if (sPlaneDirty) {
            UpdateSPlaneCalculation(band);
            band->mDynamicGain = meter;
            CalculateDynamics(band);
        } else if (meter != band->mDynamicGain) {
            band->mDynamicGain = meter;
            CalculateDynamics(band);
        }
        if (sPlaneDirty || band->mCurveDirty)
            CalculateBand(band);
    }

    // Bands that are out (every band when bypassed) first, those in on top.
    for (int pass = 0; pass < 2; ++pass) {
        const bool inPass = pass == 1;
        if (inPass && mBypass)
            break;
        for (auto& band : mBands)
            if (mBypass || band->mBandIn == inPass)
                PaintBandCurve(painter, band.get());
        for (auto& band : mBands)
            if (mBypass || band->mBandIn == inPass)
                PaintBandDynamicCurve(painter, band.get());
    }

    // The fills reach the 0 dB row, so the line is drawn again over them.
    painter.setPen(QPen(mStyle.mMajorGridColour, 1));
    painter.drawLine(QPointF(mLabelColumnWidth, mZeroDBPosition), QPointF(mWidth - 1, mZeroDBPosition));

    const double s = cScreenScaling::GetScalingFactor();
    // A transparent brush leaves the handles as rings with the curves visible inside.
    painter.setBrush(QColor(0, 0, 0, 0));
    for (auto& band : mBands) {
        painter.setPen(QPen(QBrush(band->mHandleColour), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawEllipse(QPointF(band->mDragX, band->mDragY), 8 * s, 8 * s);
    }
}

// ------------------------------------------------------------ touch

void cDynEQWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->pos();
    // A handle must be nearer than this to be caught; each hit lowers it, so the nearest band
    // wins. The scan runs from the last band down with a strict comparison, so of two equally near
    // handles the higher-numbered one, painted on top, is taken.
    int limit = int(32 * cScreenScaling::GetScalingFactor());
    cDynEQBand* hit = nullptr;
    for (int b = mNumberOfBands - 1; b >= 0; --b) {
        cDynEQBand* band = GetBand(b);
        const int distance = cUIUtility::GetLocationDelta(at, band->GetRect());
        if (distance < limit) {
            hit = band;
            limit = distance;
        }
    }
    if (!hit) {
        if (mSelectedBand) {
            mSelectedBand = nullptr;
            RequestRepaint();
        }
        return;
    }
    // Keeps the grip point: a handle at x 100 touched at 105 gives -5, so a move to 125 puts it at
    // 120, without a jump.
    mDragOffsetX = hit->mDragX - at.x();
    mDragOffsetY = hit->mDragY - at.y();
    if (hit != mSelectedBand)
        SelectBand(hit);
}

void cDynEQWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !mSelectedBand)
        return;
    cDynEQBand* band = mSelectedBand;
    // The column is clamped first, then read back as a code, so the driver receives a frequency
    // within the band's range. The drag changes no gain: the height follows from threshold, ratio
    // and mode.
    band->SetDragPointX(mDragOffsetX + event->pos().x(), true);
    band->SetFreq(GetFreqFromGraphPos(band));
    if (mDriver)
        mDriver->FrequencyDraged(band->mBandNumber, band->mFrequency);
    RequestSPlaneCalculation(band, true);
}

void cDynEQWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mSelectedBand = nullptr;
    RequestRepaint();
}
