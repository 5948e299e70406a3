/*
 * Keeps the bands of an EQ graph, links them to a driver and turns their responses into pixels.
 * Driver signals go through the SetBand slots into the bands; band edits go back through signal
 * mappers that add the band's index. Changes are not computed at once: dirty flags collect them
 * until a single-shot timer runs InternalActionTick, which resamples dirty bands, sums the
 * combined curve and announces a new scale. Bands must be appended before setQMLPEQObjectAndStart,
 * which wires them and creates the timer. Band positions double as driver indices.
 */
#include "QtGUIComponents/qml/PEQQmlBackEnd.h"

#include "Common/Qt/DebugTrace.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/PEQDriverInterface.h"
#include "QtGUIComponents/qml/PEQQmlBandBase.h"
#include "QtGUIComponents/qml/PEQScaleText.h"

#include <QSignalMapper>
#include <QTimer>

#include <cmath>

cPEQQmlBackEnd::cPEQQmlBackEnd(QQuickItem* parent)
    : QQuickItem(parent), mFreqCodeMin(FreqToUWORD(20.0)), mFreqCodeMax(FreqToUWORD(20000.0))
{
    // Without this flag Qt Quick treats the item as having nothing to draw, and update() would
    // have no visible effect.
    setFlag(ItemHasContents, true);
    connect(this, &QQuickItem::heightChanged, this, &cPEQQmlBackEnd::qmlSizeChanged);
    connect(this, &QQuickItem::widthChanged, this, &cPEQQmlBackEnd::qmlSizeChanged);
}

cPEQQmlBackEnd::~cPEQQmlBackEnd() { ClearScaleTexts(); }

// The list is emptied and announced before the objects are deleted, so that QML bindings re-read
// an empty list and let go of the old texts while they still exist.
void cPEQQmlBackEnd::ClearScaleTexts()
{
    const QList<cPEQScaleText*> old = mScaleTexts;
    mScaleTexts.clear();
    emit scaleTextListChanged();
    qDeleteAll(old);
}

// ---- list properties ----

QQmlListProperty<cPEQQmlBandBase> cPEQQmlBackEnd::bandList()
{
    return QQmlListProperty<cPEQQmlBandBase>(this, this, &cPEQQmlBackEnd::AppendBandTo, &cPEQQmlBackEnd::BandCount,
                                             &cPEQQmlBackEnd::BandAt, &cPEQQmlBackEnd::ClearBandList);
}

QQmlListProperty<cPEQScaleText> cPEQQmlBackEnd::scaleTextList()
{
    // Built without append and clear functions, so this list is read-only for QML; the band list
    // above can be filled from it.
    return QQmlListProperty<cPEQScaleText>(this, this, &cPEQQmlBackEnd::ScaleTextCount,
                                           &cPEQQmlBackEnd::ScaleTextAt);
}

void cPEQQmlBackEnd::AppendBandTo(QQmlListProperty<cPEQQmlBandBase>* list, cPEQQmlBandBase* band)
{
    static_cast<cPEQQmlBackEnd*>(list->data)->AppendBand(band);
}

int cPEQQmlBackEnd::BandCount(QQmlListProperty<cPEQQmlBandBase>* list)
{
    return static_cast<cPEQQmlBackEnd*>(list->data)->mBandList.size();
}

cPEQQmlBandBase* cPEQQmlBackEnd::BandAt(QQmlListProperty<cPEQQmlBandBase>* list, int index)
{
    const auto& bands = static_cast<cPEQQmlBackEnd*>(list->data)->mBandList;
    return index >= 0 && index < bands.size() ? bands.at(index) : nullptr;
}

void cPEQQmlBackEnd::ClearBandList(QQmlListProperty<cPEQQmlBandBase>* list)
{
    static_cast<cPEQQmlBackEnd*>(list->data)->ClearBands();
}

int cPEQQmlBackEnd::ScaleTextCount(QQmlListProperty<cPEQScaleText>* list)
{
    return static_cast<cPEQQmlBackEnd*>(list->data)->mScaleTexts.size();
}

cPEQScaleText* cPEQQmlBackEnd::ScaleTextAt(QQmlListProperty<cPEQScaleText>* list, int index)
{
    const auto& texts = static_cast<cPEQQmlBackEnd*>(list->data)->mScaleTexts;
    return index >= 0 && index < texts.size() ? texts.at(index) : nullptr;
}

// mBandList and mBandVector take the same bands in the same order: the first serves QML, the
// second is indexed by driver band number. Changing one without the other would break that match.
// A null band is skipped.
void cPEQQmlBackEnd::AppendBand(cPEQQmlBandBase* band)
{
    if (!band)
        return;
    band->SetBackEnd(this);
    mBandList.append(band);
    mBandVector.push_back(band);
}

void cPEQQmlBackEnd::ClearBands()
{
    mBandList.clear();
    mBandVector.clear();
}

// ---- simple properties ----

void cPEQQmlBackEnd::setCombinedColor(const QColor& c)
{
    mCombinedColor = c;
    emit combinedColorChanged();
}

void cPEQQmlBackEnd::setCombinedFillColor(const QColor& c)
{
    mCombinedFillColor = c;
    emit combinedFillColorChanged();
}

void cPEQQmlBackEnd::setFillCurves(bool fill)
{
    mFillCurves = fill;
    emit fillCurvesChanged();
}

void cPEQQmlBackEnd::setAllowSizeChanges(bool allow)
{
    mAllowSizeChanges = allow;
    // Size changes were ignored while this was off, so the item's present size is picked up here.
    if (allow)
        qmlSizeChanged();
}

void cPEQQmlBackEnd::setXScaleMargin(float margin)
{
    if (margin == mXScaleMargin)
        return;
    mXScaleMargin = margin;
    emit xScaleMarginChanged();
    UpdateScale();
}

void cPEQQmlBackEnd::setYScaleMargin(float margin)
{
    if (margin == mYScaleMargin)
        return;
    mYScaleMargin = margin;
    emit yScaleMarginChanged();
    UpdateScale();
}

void cPEQQmlBackEnd::setShowDragHandles(bool show)
{
    if (show == mShowDragHandles)
        return;
    mShowDragHandles = show;
    emit showDragHandlesChanged();
}

void cPEQQmlBackEnd::setDrawCombinedCurve(bool draw)
{
    if (draw == mDrawCombinedCurve)
        return;
    mDrawCombinedCurve = draw;
    emit drawCombinedCurveChanged();
}

// Rounded to the middle of a pixel row exactly as UpdateScale rounds the zero line, so that
// whatever is placed here meets that line.
double cPEQQmlBackEnd::zeroYPos() const { return std::floor(YOfGain(0.0)) + 0.5; }

// ---- axes ----

float cPEQQmlBackEnd::YOfGain(double dB) const
{
    // Rows count downwards from the top of the gain axis. With a top of 20 dB and 5 pixels per dB,
    // 6 dB lands at 14 * 5 + 0.5 = 70.5.
    return static_cast<float>((mGainAxisMax - dB) * mPixelsPerDB + 0.5);
}

// The way back from YOfGain without its half pixel, in 1/256 dB rather than dB: on the same
// example axis, row 70 gives (20 - 14) * 256 = 1536. Rows below the graph count as the bottom row.
double cPEQQmlBackEnd::GainAtRow(double y) const
{
    return (mGainAxisMax - std::min(y, static_cast<double>(mHeight)) / mPixelsPerDB) * 256.0;
}

UWORD cPEQQmlBackEnd::FrequencyCodeAtColumn(int x) const
{
    // Before the first usable size there is no width to divide by.
    if (mWidth <= 0)
        return mFreqCodeMin;
    const int column = std::min(x, mWidth);
    // Linear in frequency codes, not in hertz; XOfFrequencyCode uses the same mapping, so the two
    // must be changed together.
    return static_cast<UWORD>(mFreqCodeMin + ((mFreqCodeMax - mFreqCodeMin) * column) / mWidth);
}

float cPEQQmlBackEnd::XOfFrequencyCode(UWORD code) const
{
    // Signed on purpose of the range: a code below the axis minimum gives a negative x, which
    // UpdateScale then rejects for its grid lines.
    const int scaled = (static_cast<int>(code) - mFreqCodeMin) * mWidth;
    return static_cast<float>(scaled) / static_cast<float>(mFreqCodeMax - mFreqCodeMin);
}

// ---- start-up, driver and size ----

void cPEQQmlBackEnd::setQMLPEQObjectAndStart(QQuickItem* item)
{
    mQmlParent = item;
    InitBasedOnSize();
    if (item)
        mOverviewMode = item->property("overviewMode").toBool();
    auto* freqMapper = new QSignalMapper(this);
    auto* gainMapper = new QSignalMapper(this);
    auto* widthMapper = new QSignalMapper(this);
    for (int i = 0; i < static_cast<int>(mBandVector.size()); ++i) {
        cPEQQmlBandBase* band = mBandVector[i];
        connect(band, &cPEQQmlBandBase::bypassedChanged, this, &QQuickItem::update);
        // The mappers identify a band by the sender of the signal and pass on its index; the value
        // itself is read from the band later, in the BandFreqChanged group of slots.
        connect(band, &cPEQQmlBandBase::FreqChanged, freqMapper, qOverload<>(&QSignalMapper::map));
        connect(band, &cPEQQmlBandBase::GainChanged, gainMapper, qOverload<>(&QSignalMapper::map));
        connect(band, &cPEQQmlBandBase::WidthChanged, widthMapper, qOverload<>(&QSignalMapper::map));
        freqMapper->setMapping(band, i);
        gainMapper->setMapping(band, i);
        widthMapper->setMapping(band, i);
    }
    connect(freqMapper, &QSignalMapper::mappedInt, this, &cPEQQmlBackEnd::BandFreqChanged);
    connect(gainMapper, &QSignalMapper::mappedInt, this, &cPEQQmlBackEnd::BandGainChanged);
    connect(widthMapper, &QSignalMapper::mappedInt, this, &cPEQQmlBackEnd::BandWidthChanged);
    mTickTimer = new QTimer(this);
    mTickTimer->setSingleShot(true);
    mTickTimer->setInterval(20);
    connect(mTickTimer, &QTimer::timeout, this, &cPEQQmlBackEnd::InternalActionTick);
    // Requests made earlier, such as the one from InitBasedOnSize above, had no timer to start.
    // This one picks up the flags they left.
    RequestTick();
}

// A running timer is left alone, not restarted. A burst of changes therefore shares one tick, due
// about 20 ms after the first, and a continuous drag cannot keep postponing it.
void cPEQQmlBackEnd::RequestTick()
{
    if (mTickTimer && !mTickTimer->isActive())
        mTickTimer->start();
}

// Null detaches the old driver and leaves the bands at their last values.
void cPEQQmlBackEnd::setDriver(cPEQDriverInterface* driver)
{
    if (driver == mDriver)
        return;
    if (mDriver)
        disconnect(mDriver, nullptr, this, nullptr);
    mDriver = driver;
    if (mDriver) {
        // Connected before the values are copied, so that a change arriving after the copy still
        // reaches the bands through a signal.
        ConnectDriver();
        cSyscallPollLocker lock;
        for (uint i = 0; i < static_cast<uint>(mBandVector.size()); ++i) {
            cPEQQmlBandBase* band = mBandVector[i];
            band->SetGain(static_cast<UWORD>(mDriver->GetGain(i)));
            band->SetFrequency(mDriver->GetFreq(i));
            band->SetWidth(mDriver->GetWidth(i));
            band->SetType(mDriver->GetType(i));
            band->SetFrequencyRangeMinMax(mDriver->GetFreqMin(i), mDriver->GetFreqMax(i));
            band->SetBypassed(mDriver->IsBypassed(i));
        }
        const bool fullyBypassed = mDriver->IsFullyBypassed();
        if (fullyBypassed != mFullyBypassed) {
            mFullyBypassed = fullyBypassed;
            // No band's own response depends on this flag, so mDirty alone is set: the tick
            // rebuilds the combined curve and repaints without resampling bands.
            mDirty = true;
            RequestTick();
        }
    }
    emit driverChanged();
}

void cPEQQmlBackEnd::ConnectDriver()
{
    connect(mDriver, &cPEQDriverInterface::GainChanged, this, &cPEQQmlBackEnd::SetBandGain);
    connect(mDriver, &cPEQDriverInterface::FreqChanged, this, &cPEQQmlBackEnd::SetBandFreq);
    connect(mDriver, &cPEQDriverInterface::WidthChanged, this, &cPEQQmlBackEnd::SetBandWidth);
    connect(mDriver, &cPEQDriverInterface::TypeChanged, this, &cPEQQmlBackEnd::SetBandType);
    connect(mDriver, &cPEQDriverInterface::FreqRangeChanged, this, &cPEQQmlBackEnd::SetBandFreqRange);
    connect(mDriver, &cPEQDriverInterface::BypassChanged, this, &cPEQQmlBackEnd::SetBypass);
    connect(mDriver, &cPEQDriverInterface::FullyBypassedChanged, this, &cPEQQmlBackEnd::SetFullyBypassed);
}

void cPEQQmlBackEnd::InitBasedOnSize()
{
    // Has to precede UpdateScale, which places the gain lines with it. A 40 dB axis over 200
    // pixels gives 5 pixels per dB.
    mPixelsPerDB = static_cast<double>(mHeight) / (mGainAxisMax - mGainAxisMin);
    for (cPEQQmlBandBase* band : mBandVector)
        band->SetPixelWidth(mWidth);
    UpdateScale();
}

void cPEQQmlBackEnd::qmlSizeChanged()
{
    if (!mAllowSizeChanges)
        return;
    const int h = static_cast<int>(height());
    const int w = static_cast<int>(width());
    // Sizes are compared in whole pixels, so a fractional resize costs nothing. A zero or negative
    // size, as during layout, keeps the last usable one.
    if ((h == mHeight && w == mWidth) || h <= 0 || w <= 0)
        return;
    mHeight = h;
    mWidth = w;
    InitBasedOnSize();
    // Responses hold one value per column, so a new width makes the old samples unusable.
    for (cPEQQmlBandBase* band : mBandVector)
        band->SetDirty();
}

// ---- band values from the driver ----

bool cPEQQmlBackEnd::BandInRange(uint index, bool withIndex) const
{
    // The guard for the driver slots and the getters: a bad index is reported and the caller skips
    // the band, or returns 0 in the getters' case.
    if (index < mBandVector.size())
        return true;
    if (withIndex)
        QZ_ERROR("Band index out of range %d", static_cast<int>(index));
    else
        QZ_ERROR("Band index out of range");
    return false;
}

void cPEQQmlBackEnd::SetBandGain(uint index, GAIN gain)
{
    if (BandInRange(index, true))
        mBandVector[index]->SetGain(static_cast<UWORD>(gain));
}

void cPEQQmlBackEnd::SetBandFreq(uint index, UWORD freq)
{
    if (BandInRange(index, true))
        mBandVector[index]->SetFrequency(freq);
}

void cPEQQmlBackEnd::SetBandWidth(uint index, UWORD width)
{
    if (BandInRange(index, false))
        mBandVector[index]->SetWidth(width);
}

void cPEQQmlBackEnd::SetBandFreqRange(uint index, UWORD freqMin, UWORD freqMax)
{
    if (BandInRange(index, false))
        mBandVector[index]->SetFrequencyRangeMinMax(freqMin, freqMax);
}

void cPEQQmlBackEnd::SetBandType(uint index, UBYTE type)
{
    if (BandInRange(index, true))
        mBandVector[index]->SetType(type);
}

void cPEQQmlBackEnd::SetBypass(uint index, bool bypass)
{
    if (BandInRange(index, false))
        mBandVector[index]->SetBypassed(bypass);
}

void cPEQQmlBackEnd::SetFullyBypassed(bool bypass)
{
    if (bypass == mFullyBypassed)
        return;
    mFullyBypassed = bypass;
    mDirty = true;
    RequestTick();
}

// ---- user edits to the driver ----

GAIN cPEQQmlBackEnd::GetBandGain(uint i) const { return BandInRange(i, false) ? mBandVector[i]->Gain() : GAIN(0); }
UWORD cPEQQmlBackEnd::GetBandFreq(uint i) const
{
    return BandInRange(i, false) ? mBandVector[i]->Frequency() : UWORD(0);
}
UWORD cPEQQmlBackEnd::GetBandWidth(uint i) const { return BandInRange(i, false) ? mBandVector[i]->Width() : UWORD(0); }
UWORD cPEQQmlBackEnd::GetBandFreqRangeMin(uint i) const
{
    return BandInRange(i, false) ? mBandVector[i]->FrequencyRangeMinCode() : UWORD(0);
}
UWORD cPEQQmlBackEnd::GetBandFreqRangeMax(uint i) const
{
    return BandInRange(i, false) ? mBandVector[i]->FrequencyRangeMaxCode() : UWORD(0);
}
UBYTE cPEQQmlBackEnd::GetBandType(uint i) const { return BandInRange(i, false) ? mBandVector[i]->GetType() : UBYTE(0); }

// The mapper supplies only the index; the current value is read from the band under the lock.
// Without a driver the edit simply stays in the band. The other slots of this group work alike.
void cPEQQmlBackEnd::BandFreqChanged(int index)
{
    if (!mDriver)
        return;
    cSyscallPollLocker lock;
    mDriver->SetBandFreq(index, GetBandFreq(index));
}

void cPEQQmlBackEnd::BandGainChanged(int index)
{
    if (!mDriver)
        return;
    cSyscallPollLocker lock;
    mDriver->SetBandGain(index, GetBandGain(index));
}

void cPEQQmlBackEnd::BandWidthChanged(int index)
{
    if (!mDriver)
        return;
    cSyscallPollLocker lock;
    mDriver->SetBandWidth(index, GetBandWidth(index));
}

void cPEQQmlBackEnd::BandFreqRangeChanged(int index)
{
    if (!mDriver)
        return;
    cSyscallPollLocker lock;
    // Both ends go in one call, so the driver is not given a new minimum with an old maximum.
    mDriver->SetBandFreqRange(index, GetBandFreqRangeMin(index), GetBandFreqRangeMax(index));
}

void cPEQQmlBackEnd::BandTypeChanged(int index)
{
    if (!mDriver)
        return;
    cSyscallPollLocker lock;
    mDriver->SetBandType(index, GetBandType(index));
}

void cPEQQmlBackEnd::setPinchDelta(double millimetres)
{
    // Selection is per band, so one pinch can act on several bands together.
    for (cPEQQmlBandBase* band : mBandVector)
        if (band->bandSelected())
            band->setPinchDelta(millimetres);
}

// ---- the tick ----

void cPEQQmlBackEnd::InternalActionTick()
{
    for (cPEQQmlBandBase* band : mBandVector) {
        if (!band->IsDirty())
            continue;
        band->UpdateSPlaneCalculation();
        // Cleared before UpdateQML, so that a band marked dirty again during the QML update keeps
        // its mark for the next tick.
        band->ClearDirty();
        band->UpdateQML();
        mDirty = true;
    }
    if (mDirty) {
        // Must follow the loop, since it sums the responses just sampled there.
        UpdateCombinedCalculation();
        mDirty = false;
        update();
    }
    // UpdateScale may run several times between ticks, as when both margins change; QML is told
    // once here. The text list is announced again because ClearScaleTexts announced it while
    // empty.
    if (mScaleChanged) {
        emit svgPathDataScaleMajorChanged();
        emit svgPathDataScaleMinorChanged();
        emit svgPathDataScaleZeroChanged();
        emit scaleTextListChanged();
        emit zeroYPosChanged();
        mScaleChanged = false;
    }
}

// A band not yet sampled at the current number of columns counts as flat
// (0 dB) where it has no value: it then changes the sum by nothing, which is
// what an unsampled band shows until its first computation.
void cPEQQmlBackEnd::UpdateCombinedCalculation()
{
    std::vector<QPointF> points;
    points.reserve(mWidth + 1);
    // Runs to mWidth inclusive, giving mWidth + 1 points so the curve reaches the right edge.
    // Responses are in dB, so adding them equals multiplying the filters' gains: +6 and -2 make
    // +4.
    for (int i = 0; i <= mWidth; ++i) {
        double sum = 0.0;
        for (const cPEQQmlBandBase* band : mBandVector) {
            if (!band->addToCombined() || band->bypassed())
                continue;
            const auto& response = band->Response();
            if (static_cast<size_t>(i) < response.size())
                sum += response[i];
        }
        points.emplace_back(i, YOfGain(sum));
    }
    mCombinedCurve = SimplifyCurve(points);
}

// Measures to the endless line through a and b, by taking from a - p its part along the line. For
// p (1,1), a (0,0), b (2,0), t is -0.5 and what remains is (0,-1), so the result is 1. If a and b
// coincide it is the distance to a.
double cPEQQmlBackEnd::PerpendicularDistanceSquared(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const double ex = b.x() - a.x(), ey = b.y() - a.y();
    const double apx = a.x() - p.x(), apy = a.y() - p.y();
    const double lengthSquared = ex * ex + ey * ey;
    if (lengthSquared == 0.0)
        return apx * apx + apy * apy;
    const double t = (apx * ex + apy * ey) / lengthSquared;
    const double dx = apx - t * ex, dy = apy - t * ey;
    return dx * dx + dy * dy;
}

// Thins the curve in passes. Every second point is tested against its two neighbours and dropped
// if it lies within 0.1 pixel of the line joining them; passes repeat until one drops nothing.
// Five points in a straight line become three, then two. The first and last points stay.
std::vector<QPointF> cPEQQmlBackEnd::SimplifyCurve(const std::vector<QPointF>& points)
{
    constexpr double kThreshold = 0.1 * 0.1;
    std::vector<QPointF> current = points;
    if (current.size() <= 2)
        return current;
    for (;;) {
        std::vector<QPointF> next;
        next.reserve(current.size());
        size_t i = 0;
        for (; i + 2 < current.size(); i += 2) {
            next.push_back(current[i]);
            if (PerpendicularDistanceSquared(current[i + 1], current[i], current[i + 2]) >= kThreshold)
                next.push_back(current[i + 1]);
        }
        // The pair loop stops short of the end: one point is left over for an odd count, two for
        // an even one.
        for (; i < current.size(); ++i)
            next.push_back(current[i]);
        const bool removed = next.size() < current.size();
        current.swap(next);
        if (!removed)
            return current;
    }
}

void cPEQQmlBackEnd::UpdateScale()
{
    mScaleMinor.clear();
    mScaleMajor.clear();
    const int H = mHeight;
    const int My = static_cast<int>(mYScaleMargin);
    const int bottom = static_cast<int>(H - mXScaleMargin);
    int counter = 1;
    // The step is the decade of f, so lines fall at 20, 30 to 90, 100, 200 and so on. Starting
    // from 20, counter equals the leading digit and reaches 10 at 100, 1000 and 10000, which
    // become major lines.
    for (float f = static_cast<float>(mFreqAxisMin); f < mFreqAxisMax;
         f += static_cast<float>(std::pow(10.0, std::floor(std::log10(f))))) {
        const int x = static_cast<int>(XOfFrequencyCode(FreqToUWORD(f)));
        ++counter;
        // Lines inside the strip for the gain labels are left out, but counter has already
        // advanced, so skipping them does not shift the major lines.
        if (x >= My) {
            // The half pixel centres a one-pixel stroke on its column instead of spreading it over
            // two. Lines end above the strip for the frequency labels.
            const QString segment = QString("M %1,%2 L %3,%4 ").arg(x + 0.5).arg(0).arg(x + 0.5).arg(bottom);
            if (counter >= 10)
                mScaleMajor += segment;
            else
                mScaleMinor += segment;
        }
        if (counter >= 10)
            counter = 1;
    }

    ClearScaleTexts();
    static const struct {
        const char* text;
        double hertz;
    } kFrequencyLabels[] = {{"50", 50},     {"100", 100},   {"200", 200},   {"500", 500},
                            {"1k", 1000},   {"2k", 2000},   {"5k", 5000},   {"10k", 10000}};
    for (const auto& label : kFrequencyLabels)
        mScaleTexts.append(new cPEQScaleText(label.text, QPointF(XOfFrequencyCode(FreqToUWORD(label.hertz)),
                                                                 H - 0.5 * mXScaleMargin)));

    static const int kGainLines[] = {20, 12, 6, 0, -6, -12, -20};
    for (int n = 0; n < 7; ++n) {
        const int g = kGainLines[n];
        const float y = static_cast<float>((mGainAxisMax - g) * mPixelsPerDB + 0.5);
        // A line on the very top or bottom edge, or outside the graph, is dropped together with
        // its label.
        if (std::floor(y) <= 0 || std::ceil(y) >= H - 1)
            continue;
        const double Y = std::floor(y) + 0.5;
        // The zero line has its own path and starts at the left edge, through the label strip; the
        // others start after it.
        if (g == 0) {
            mScaleZero = QString("M %1,%2 L %3,%4 ").arg(0).arg(Y).arg(mWidth).arg(Y);
        } else {
            mScaleMinor += QString("M %1,%2 L %3,%4 ").arg(My).arg(Y).arg(mWidth).arg(Y);
        }
        // Labels carry no sign: from the fifth entry on the value is negated, so -12 reads "12".
        // The text uses the unrounded y.
        mScaleTexts.append(new cPEQScaleText(QString::number(n < 4 ? g : -g), QPointF(0.5 * My, y)));
    }
    // The paths are ready now, but QML hears of them at the tick. Before start-up there is no
    // timer, and the flag waits for the first one.
    mScaleChanged = true;
    RequestTick();
}
