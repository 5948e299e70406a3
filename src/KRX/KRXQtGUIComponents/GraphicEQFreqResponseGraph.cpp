/*
 * Shows the frequency response of a graphic EQ over a bar display of meter levels. Filter
 * coefficients come in as fixed-point words and pass through a signal to the widget's thread,
 * where one band's curve and the running sum of all bands are recalculated. Meter levels go into
 * atomics with dirty flags instead, and the paint reads them. Scale, bars and curves each have
 * their own pixmap, rebuilt by paintEvent only when marked dirty. Init sizes the arrays before it
 * creates the two drivers that feed them.
 */
#include "KRX/KRXQtGUIComponents/GraphicEQFreqResponseGraph.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/DynamicsGraphStyle.h"
#include "KRX/KRXQtGUIComponents/GraphicEQWidget.h"
#include "KRX/KRXQtGUIComponents/ImageManager.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KTS-Standards/ValueEncodings.h"
#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/Syscall.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Band centres in Hz, a third of an octave apart, indexed by band. The length of this table is
// also the largest band count Init accepts.
const double kGEQBandFrequencies[] = {31.25, 39.37, 49.6,  62.5,    78.75,   99.2, 125,  157.49, 198.4, 250,
                                      314.98, 396.85, 500, 629.963, 793.702, 1000, 1260, 1587,   1999,  2519,
                                      3174,  3999,  5038,  6347,    7997,    10080, 12699, 16000};
constexpr int kGEQBandFrequencyCount = int(sizeof(kGEQBandFrequencies) / sizeof(kGEQBandFrequencies[0]));
constexpr double kFixedPointScale = 1.0 / 268435456.0; // 2^-28
// The engine adds 8 to every truncated coefficient word. Read as part of the
// value it lifts a flat EQ by up to 1.5 dB at its lowest bands, whose poles
// lie next to 1 at 96 kHz: it is taken off again before the word is read.
constexpr double kWordRoundingOffset = 8.0;
// The word 268435464 loses its 8 and becomes exactly 1.0.
double CoefficientOfWord(SLONG word) { return (double(word) - kWordRoundingOffset) * kFixedPointScale; }
constexpr double kSampleRate = 96000.0;
constexpr int kRTABarBottomMargin = 16;

} // namespace

cGraphicEQFreqResponseGraph::cGraphicEQFreqResponseGraph(QWidget* parent) : QWidget(parent)
{
    cImageManager* images = cImageManager::Instance();
    mLEDOffPixmap = QPixmap::fromImage(images->mRTALEDOff);
    mLEDOnPixmap = QPixmap::fromImage(images->mRTALEDOn);
    mFontStyle = cProjectFontManager::Instance()->mStyleArial9Bold_FFFFFF;
}

cGraphicEQFreqResponseGraph::~cGraphicEQFreqResponseGraph()
{
    // Both drivers call into this widget: they go while it is whole.
    if (cGraphicEQWidgetBase::mDriver) {
        // Both base classes have a member mDriver, so each has to be named with its class.
        cSyscallPollLocker lock;
        delete cGraphicEQWidgetBase::mDriver;
        cGraphicEQWidgetBase::mDriver = nullptr;
    }
    if (cRTAWidgetBase::mDriver) {
        cSyscallPollLocker lock;
        delete cRTAWidgetBase::mDriver;
        cRTAWidgetBase::mDriver = nullptr;
    }
}

double cGraphicEQFreqResponseGraph::GetBandFrequency(int band)
{
    return band >= 0 && band < kGEQBandFrequencyCount ? kGEQBandFrequencies[band] : 0.0;
}

// Can succeed only once, as a non-zero mNumberOfBands marks the widget as set up. A refused band
// count leaves it at zero, so Init may be tried again.
void cGraphicEQFreqResponseGraph::Init(QString name, UBYTE bands)
{
    if (mNumberOfBands != 0) {
        QZ_ERROR("Trying to setup %s on a previously set up cGraphicEQFreqResponseGraph!", qPrintable(name));
        return;
    }
    if (bands == 0 || bands > kGEQBandFrequencyCount) {
        QZ_ERROR("cGraphicEQFreqResponseGraph::Init: %d bands out of range", int(bands));
        return;
    }
    mNumberOfBands = bands;
    mRTABandOffset = kRTABandOffset;
    mRTALevels.reset(new std::atomic<SWORD>[bands]);
    mRTABandDirty.reset(new std::atomic<bool>[bands]);
    for (int b = 0; b < bands; ++b) {
        mRTALevels[size_t(b)].store(-32767, std::memory_order_relaxed);
        mRTABandDirty[size_t(b)].store(true, std::memory_order_relaxed);
    }
    mRTABars.assign(bands, QRectF());
    // Needs the band count, the dirty flags and the bars from above, because it lays out and marks
    // every band.
    Resize();
    // An auto connection runs the slot directly on the widget's own thread and queues it from any
    // other. The curve arrays are therefore touched on one thread only and need no lock.
    connect(this, &cGraphicEQFreqResponseGraph::RequestBiQuadCalculation, this,
            &cGraphicEQFreqResponseGraph::CalculateBiQuad, Qt::AutoConnection);
    connect(this, &cGraphicEQFreqResponseGraph::RequestGraphRedraw, this,
            &cGraphicEQFreqResponseGraph::SetGraphIsDirty, Qt::AutoConnection);
    const QByteArray geqName = QString("%1 GEQ Freq Response Graph").arg(name).toLatin1();
    // The drivers come last, so that their first calls find arrays and connections in place.
    cGraphicEQWidgetBase::CreateDriver(geqName.constData(), bands);
    // The meter counts kRTABandOffset bands before the first one shown here, so it has that many
    // more.
    cRTAWidgetBase::CreateDriver(name, UBYTE(bands + kRTABandOffset));
}

void cGraphicEQFreqResponseGraph::SetName(const char* name) { setObjectName(QString::fromLatin1(name)); }

void cGraphicEQFreqResponseGraph::SetBypassed(bool bypassed)
{
    mBypassed.store(bypassed, std::memory_order_relaxed);
    emit RequestGraphRedraw();
}

// Converts the words and passes them on; nothing is calculated on the calling thread. The curve is
// redrawn only once RequestInvalidateGraph is called too, so several bands can change for one
// redraw.
void cGraphicEQFreqResponseGraph::SetGraphData(int band, SLONG a0, SLONG a1, SLONG a2, SLONG b1, SLONG b2)
{
    emit RequestBiQuadCalculation(band, CoefficientOfWord(a0), CoefficientOfWord(a1), CoefficientOfWord(a2),
                                  CoefficientOfWord(b1), CoefficientOfWord(b2));
}

void cGraphicEQFreqResponseGraph::RequestInvalidateGraph() { emit RequestGraphRedraw(); }

void cGraphicEQFreqResponseGraph::SetFillSeparateCurves(bool FillCurves)
{
    mFillSeparateCurves = FillCurves;
    emit RequestGraphRedraw();
}

// Runs on the widget's thread through RequestGraphRedraw, which lets mGraphDirty be a plain flag.
void cGraphicEQFreqResponseGraph::SetGraphIsDirty()
{
    mGraphDirty = true;
    RequestRepaint();
}

void cGraphicEQFreqResponseGraph::UpdateScale()
{
    mScaleDirty = true;
    RequestRepaint();
}

void cGraphicEQFreqResponseGraph::RequestRepaint() { DynamicsGraphStyle::RequestRepaint(this); }

// The frequency limits enter both the column frequencies and the bar positions, so everything
// Resize derives has to be renewed.
void cGraphicEQFreqResponseGraph::SetGraphMinFreq(float hz)
{
    mMinFreq = hz;
    Resize();
    RequestRepaint();
}

void cGraphicEQFreqResponseGraph::SetGraphMaxFreq(float hz)
{
    mMaxFreq = hz;
    Resize();
    RequestRepaint();
}

void cGraphicEQFreqResponseGraph::SetFontStyle(sFontStyle style)
{
    mFontStyle = style;
    mScaleDirty = true;
    RequestRepaint();
}

// Rows grow downwards from kTopDB, so a higher gain gives a smaller result. The added 0.5 puts the
// line on the middle of its pixel row.
double cGraphicEQFreqResponseGraph::GetGraphPosFromGain(double dB) const
{
    return float((mHeight / kDBRange) * (kTopDB - dB) + 0.5);
}

// Interpolates between the encoded words of the limits: mMinFreq lands on 0 and mMaxFreq on
// mWidth, one past the last column. The limits must encode to different words, or the division has
// a zero divisor.
double cGraphicEQFreqResponseGraph::GetGraphPosFromFreq(float hz) const
{
    const float low = float(FreqToUWORD(mMinFreq));
    const float high = float(FreqToUWORD(mMaxFreq));
    return (float(FreqToUWORD(hz)) - low) * float(mWidth) / (high - low);
}

int cGraphicEQFreqResponseGraph::XOfFrequency(double hz) const
{
    // Rounds to the nearest column: 10.4 gives 10 and 10.5 gives 11.
    return int(std::floor(GetGraphPosFromFreq(float(hz)) + 0.5));
}

int cGraphicEQFreqResponseGraph::GetBandX(int band) const { return XOfFrequency(GetBandFrequency(band)); }

QPixmap cGraphicEQFreqResponseGraph::GetRTALEDImage(bool on) const { return on ? mLEDOnPixmap : mLEDOffPixmap; }

// Gives 0 for a band out of range, which is also the top of the range NewMeterValue stores.
SWORD cGraphicEQFreqResponseGraph::GetRTALevel(int band) const
{
    return band >= 0 && band < mNumberOfBands ? mRTALevels[size_t(band)].load(std::memory_order_relaxed) : 0;
}

double cGraphicEQFreqResponseGraph::GetSumDB(int column) const
{
    return column >= 0 && column < int(mSumDB.size()) ? mSumDB[size_t(column)] : 0.0;
}

double cGraphicEQFreqResponseGraph::GetBandDB(int band, int column) const
{
    if (band < 0 || band >= int(mBandDB.size()) || column < 0 || column >= int(mBandDB[size_t(band)].size()))
        return 0.0;
    return mBandDB[size_t(band)][size_t(column)];
}

float cGraphicEQFreqResponseGraph::GetSumRow(int column) const
{
    return column >= 0 && column < int(mSumRows.size()) ? mSumRows[size_t(column)] : 0.0f;
}

// Reallocates all that depends on the size or the frequency limits. Band and sum values both
// restart at 0 dB, which keeps the sum equal to its bands; a band stays flat until CalculateBiQuad
// runs for it again.
void cGraphicEQFreqResponseGraph::Resize()
{
    mArraysAllocated = false;
    mWidth = UWORD(std::max(0, width()));
    mHeight = UWORD(std::max(0, height()));
    mPixelsPerDB = float(mHeight / kDBRange);
    mPixelsPerRTAStep = float(mHeight / double(kRTASteps));
    const float flat = mPixelsPerDB * float(kTopDB) + 0.5f;
    mBandDB.assign(mNumberOfBands, std::vector<double>(mWidth, 0.0));
    mBandRows.assign(mNumberOfBands, std::vector<float>(mWidth, flat));
    mSumRows.assign(mWidth, flat);
    mSumDB.assign(mWidth, 0.0);
    mZInverse.resize(mWidth);
    // Logarithmic step per column, so that the first column is mMinFreq and the last mMaxFreq.
    // With limits of 20 and 20000 Hz and 301 columns the step is 0.01, and column 100 stands for
    // 200 Hz. The lower bound of 1 covers widths of 0 and 1.
    const double span = std::log10(double(mMaxFreq) / double(mMinFreq)) / std::max(1, mWidth - 1);
    for (int i = 0; i < mWidth; ++i) {
        const double f = mMinFreq * std::pow(10.0, i * span);
        const double omega = 6.283185308 * f * (1.0 / kSampleRate);
        // Stores z^-1 on the unit circle for each column. It depends on the frequency alone, so
        // computing it here spares CalculateBiQuad the sine and cosine.
        mZInverse[size_t(i)] = 1.0 / std::complex<double>(std::cos(omega), std::sin(omega));
    }
    mScaleDirty = true;
    RefreshRTAData();
    mGraphDirty = true;
    mArraysAllocated = true;
}

// Starts with an empty bar image, which is why every band is marked: UpdateRTAPixmap skips the
// unmarked ones.
void cGraphicEQFreqResponseGraph::RefreshRTAData()
{
    mRTAPixmap = QPixmap(std::max<int>(1, mWidth), std::max<int>(1, mHeight));
    mRTAPixmap.fill(Qt::transparent);
    // Three pixels wide around the band's x, and ending above the bottom margin where the band
    // labels stand.
    mRTABarTemplate = QRectF(-1.0, 0, 3.0, mHeight - kRTABarBottomMargin);
    for (int b = 0; b < mNumberOfBands; ++b) {
        mRTABars[size_t(b)] = mRTABarTemplate.translated(GetBandX(b), 0);
        mRTABandDirty[size_t(b)].store(true, std::memory_order_relaxed);
    }
    mRTADirty.store(true, std::memory_order_relaxed);
}

// Evaluates one band's filter at each column and updates the sum without visiting the other bands.
// The indices are checked because the arrays are accessed unchecked below.
void cGraphicEQFreqResponseGraph::CalculateBiQuad(int BandNum, double a0, double a1, double a2, double b1, double b2)
{
    if (!mArraysAllocated || BandNum < 0 || BandNum >= mNumberOfBands) {
        QZ_ERROR("cGraphicEQFreqResponseGraph::CalculateBiQuad: band %d out of range", BandNum);
        return;
    }
    std::vector<double>& bandDB = mBandDB[size_t(BandNum)];
    std::vector<float>& bandRows = mBandRows[size_t(BandNum)];
    for (int i = 0; i < mWidth; ++i) {
        const std::complex<double> z = mZInverse[size_t(i)];
        const std::complex<double> z2 = z * z;
        // The feedback coefficients are subtracted, so b1 and b2 carry the opposite sign to the
        // usual denominator form 1 + b1 z^-1 + b2 z^-2.
        const std::complex<double> h = (a0 + a1 * z + a2 * z2) / (1.0 - b1 * z - b2 * z2);
        const double magnitude = std::abs(h);
        // The logarithm of zero is minus infinity. Once in the sum, it would turn the next
        // difference into NaN for good, so -80 dB stands in for it.
        const double dB = magnitude == 0.0 ? -80.0 : 20.0 * std::log10(magnitude);
        // Swaps the band's old share for the new one: a sum of 5 dB becomes 6.5 when the band goes
        // from 2 to 3.5. The old value must still be in bandDB here, so it is overwritten
        // afterwards.
        mSumDB[size_t(i)] += dB - bandDB[size_t(i)];
        bandDB[size_t(i)] = dB;
        bandRows[size_t(i)] = float(mPixelsPerDB * (kTopDB - dB) + 0.5);
        mSumRows[size_t(i)] = float(mPixelsPerDB * (kTopDB - mSumDB[size_t(i)]) + 0.5);
    }
}

void cGraphicEQFreqResponseGraph::MarkBandDirty(int index)
{
    mRTABandDirty[size_t(index)].store(true, std::memory_order_relaxed);
    mRTADirty.store(true, std::memory_order_relaxed);
    RequestRepaint();
}

// Takes the meter's band number, drops the bands before the offset and past the last one, and
// limits the level to -kRTASteps..0.
void cGraphicEQFreqResponseGraph::NewMeterValue(UBYTE band, GAIN level)
{
    const int index = int(band) - mRTABandOffset;
    if (index < 0 || index >= mNumberOfBands)
        return;
    const SWORD clamped = SWORD(std::max<int>(-kRTASteps, std::min<int>(0, level)));
    // An unchanged level ends here, which saves a repaint for each steady band.
    if (mRTALevels[size_t(index)].exchange(clamped, std::memory_order_relaxed) == clamped)
        return;
    MarkBandDirty(index);
}

// Only marks the band; which one is the peak is asked of GetPeakBand while drawing. Hiding a peak
// needs the same step, since the bar has to go back to its normal colour.
void cGraphicEQFreqResponseGraph::ShowPeakBand(UBYTE band)
{
    const int index = int(band) - mRTABandOffset;
    if (index >= 0 && index < mNumberOfBands)
        MarkBandDirty(index);
}

void cGraphicEQFreqResponseGraph::HidePeakBand(UBYTE band) { ShowPeakBand(band); }

void cGraphicEQFreqResponseGraph::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Before Init there are no bands to lay out; Init calls Resize itself.
    if (mNumberOfBands == 0)
        return;
    Resize();
    RequestRepaint();
}

void cGraphicEQFreqResponseGraph::UpdateScalePixmap()
{
    mScaleDirty = false;
    const int w = mWidth;
    const int h = mHeight;
    mScalePixmap = QPixmap(std::max(1, w), std::max(1, h));
    mScalePixmap.fill(QColor(11, 11, 11));
    QPainter painter(&mScalePixmap);
    const QColor dim(14, 14, 14);
    if (mFontStyle.mFont)
        painter.setFont(mFontStyle.mFont->mQFont);
    const QColor text = mFontStyle.mColour ? *mFontStyle.mColour : QColor(Qt::white);
    for (int b = 0; b < mNumberOfBands; ++b) {
        const int x = GetBandX(b);
        painter.setPen(dim);
        painter.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, h - kRTABarBottomMargin));
        painter.setPen(text);
        // A QRect built from two corners includes both, so the label box is 25 pixels wide and
        // centred on the band's line.
        painter.drawText(QRect(QPoint(x - 12, h - 13), QPoint(x + 12, h - 4)), Qt::AlignCenter,
                         cGraphicEQWidget::GetBandLabel(b));
    }
    for (int level : {18, 12, 6, 0, -6, -12, -18}) {
        // The 0.5 in the formula makes the truncation round to the nearest row.
        const int row = int(float(mPixelsPerDB * (kTopDB - level) + 0.5));
        const bool labelled = level == 0 || std::abs(level) == 12;
        painter.setPen(level == 0 ? QColor(90, 90, 90) : (std::abs(level) == 12 ? QColor(29, 29, 29) : dim));
        painter.drawLine(QPointF(kLeftMargin, row + 0.5), QPointF(w, row + 0.5));
        if (labelled) {
            painter.setPen(text);
            painter.drawText(QRect(QPoint(3, row - 5), QPoint(14, row + 4)), Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(std::abs(level)));
        }
    }
    painter.setPen(text);
    painter.drawText(QRect(QPoint(w - 70, 10), QPoint(w - 11, 19)), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("PAFL RTA"));
}

// Redraws just the marked bands into the kept image. The overall flag is cleared first, so a level
// that arrives during the loop raises it again and brings another paint.
void cGraphicEQFreqResponseGraph::UpdateRTAPixmap()
{
    mRTADirty.store(false, std::memory_order_relaxed);
    QPainter painter(&mRTAPixmap);
    // In source mode a transparent fill erases. With the default mode it would leave the old bar
    // standing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const UBYTE peak = GetPeakBand();
    const bool peakShown = peak != kNoPeakBand;
    for (int b = 0; b < mNumberOfBands; ++b) {
        if (!mRTABandDirty[size_t(b)].exchange(false, std::memory_order_relaxed))
            continue;
        const QRect bar = mRTABars[size_t(b)].toRect();
        painter.fillRect(bar, Qt::transparent);
        const int barHeight = bar.height();
        const int level = mRTALevels[size_t(b)].load(std::memory_order_relaxed);
        // Row where the bar begins, counted from its top. In a graph 200 high the bar has 184
        // rows: a level halfway down the range gives 184 - 100 = 84, and level 0 gives -16, which
        // is held at 0 for a full bar.
        const int top = std::max(0, std::min(barHeight, int(barHeight - (level + kRTASteps) * mPixelsPerRTAStep)));
        const bool isPeak = peakShown && peak == b + mRTABandOffset;
        painter.fillRect(QRect(bar.x(), bar.y() + top, bar.width(), barHeight - top),
                         isPeak ? QColor(180, 0, 0) : QColor(0, 120, 0));
        // The LED reaches one pixel past the bar on both sides, where the erase above does not go.
        // It is redrawn at the same place each time and so replaces its predecessor.
        const QRect led(int(std::floor(bar.x() - 0.5)), int(std::floor(bar.y() + 2)), 5, 5);
        painter.drawPixmap(led, isPeak ? mLEDOnPixmap : mLEDOffPixmap);
    }
}

void cGraphicEQFreqResponseGraph::UpdateGraphPixmap()
{
    mGraphDirty = false;
    const int w = mWidth;
    mGraphPixmap = QPixmap(std::max(1, w), std::max<int>(1, mHeight));
    mGraphPixmap.fill(Qt::transparent);
    // The paths start at column kLeftMargin, which a narrower graph does not have.
    if (w <= kLeftMargin)
        return;
    QPainter painter(&mGraphPixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    auto pathOf = [w](const std::vector<float>& rows) {
        QPainterPath path(QPointF(kLeftMargin, rows[kLeftMargin]));
        for (int i = kLeftMargin + 1; i < w; ++i)
            path.lineTo(i, rows[size_t(i)]);
        return path;
    };
    if (mFillSeparateCurves) {
        for (const std::vector<float>& rows : mBandRows) {
            const QPainterPath path = pathOf(rows);
            // Filling joins the curve's last point to its first with a straight line, so the area
            // between that line and the curve is tinted.
            painter.fillPath(path, QColor(255, 255, 255, 80));
            painter.strokePath(path, QPen(QColor(255, 255, 255, 150)));
        }
    }
    // The sum is drawn last, over the separate curves, and turns grey under bypass.
    painter.strokePath(pathOf(mSumRows), QPen(IsBypassed() ? QColor(82, 87, 92) : QColor(255, 255, 120, 180), 2,
                                              Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}

void cGraphicEQFreqResponseGraph::paintEvent(QPaintEvent*)
{
    const double s = cScreenScaling::GetScalingFactor();
    QPainter painter(this);
    painter.setPen(QPen(QColor(167, 169, 172), s, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Inset by half the pen width, so that the whole stroke falls inside the widget. The clip set
    // next keeps the pixmaps off this frame.
    painter.drawRect(QRectF(s / 2, s / 2, mWidth - s, mHeight - s));
    painter.setClipRect(QRectF(s, s, mWidth - 2 * s, mHeight - 2 * s));
    if (!mArraysAllocated)
        return;
    if (mScaleDirty)
        UpdateScalePixmap();
    if (mRTADirty.load(std::memory_order_relaxed))
        UpdateRTAPixmap();
    if (mGraphDirty)
        UpdateGraphPixmap();
    // The scale is opaque and has to be first; the bars and the curves are transparent where
    // nothing is drawn.
    painter.drawPixmap(0, 0, mScalePixmap);
    painter.drawPixmap(0, 0, mRTAPixmap);
    painter.drawPixmap(0, 0, mGraphPixmap);
}
