/*
 * Builds the bands, axes and drivers of an EQ graph, holds its look settings and selection, and
 * turns touches into band values. Init has to come first: it creates the bands for a mode, sizes
 * them, then links each one to a driver as its watcher. Values arrive through the setters, which
 * store them in a band, move its handle and request a new calculation; a drag goes the other way,
 * from handle pixel to value. Atomic dirty flags tell the painting which cached parts, the scale
 * or the overview, are out of date.
 */
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/HeapTrimmer.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/PEQBand.h"
#include "KRX/KRXQtGUIComponents/PEQGraphMetaTypes.h"
#include "KRX/KRXQtGUIComponents/PEQGraph.h"
#include "KRX/KRXQtGUIComponents/ParametricWidgetDrivers.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/WidgetRepaint.h"

#include <QEvent>
#include <QHideEvent>
#include <QMouseEvent>

#include <cmath>

namespace ParametricWidgetLocal {
// The types each band may take, in switching order.
constexpr UBYTE kLowBandTypes[] = {cPEQBand::LOW_SHELF, cPEQBand::BELL, cPEQBand::HIGH_PASS};
constexpr UBYTE kBellTypes[] = {cPEQBand::BELL};
constexpr UBYTE kHighBandTypes[] = {cPEQBand::HIGH_SHELF, cPEQBand::BELL, cPEQBand::LOW_PASS};
constexpr UBYTE kHighPassOnly[] = {cPEQBand::HIGH_PASS};
constexpr UBYTE kLowPassOnly[] = {cPEQBand::LOW_PASS};
// Gains are held in steps of 1/256 dB, so 15 dB is 3840; SetGain divides by 256.0 to get back to
// dB.
constexpr SWORD kBandGain15dB = 15 * 256;

// mTypes points at one of the static arrays above, and mTypeCount has to match that array's
// length, since the pointer carries no size.
struct sFourBandSetUp {
    const UBYTE* mTypes;
    UBYTE mTypeCount;
    UWORD mMinFreq;
    UWORD mMaxFreq;
    QRgb mColour;
};
// The row number is the band index. Neighbouring ranges overlap on purpose of reach: bands 0 and 1
// can both be placed anywhere from 14420 to 26007.
const sFourBandSetUp kFourBands[4] = {
    {kLowBandTypes, 3, 10699, 26007, qRgb(192, 70, 255)},
    {kBellTypes, 1, 14420, 36707, qRgb(50, 190, 190)},
    {kBellTypes, 1, 32098, 54709, qRgb(50, 100, 190)},
    {kHighBandTypes, 3, 41314, 56622, qRgb(250, 60, 60)},
};
} // namespace ParametricWidgetLocal

cParametricWidget::cParametricWidget(QWidget* parent) : cParametricWidgetBase(parent)
{
    // The value signals may be emitted on the syscall thread and reach their
    // receivers queued.
    RegisterPEQGraphMetaTypes();
    // Never thinner than one pixel: a scaling factor of 0.5 still gives 1.0, while 1.5 gives 1.5.
    mBorderWidth = std::max(1.0, cScreenScaling::GetScalingFactor());
    // Without a font manager both pointers stay null until SetFontStyle supplies them. They point
    // into the manager's style and copy nothing, so that style has to outlive its use here.
    if (cProjectFontManager* fonts = cProjectFontManager::Instance()) {
        mScaleFont = &fonts->mStyleArial9Bold_FFFFFF.mFont->mQFont;
        mScaleTextColour = fonts->mStyleArial9Bold_FFFFFF.mColour;
    }
    setStyleSheet("background-color: rgb(50, 250, 50);");
    // Qt no longer clears the background before a paint event, so the painting has to cover every
    // pixel of the widget itself, corners included.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

cParametricWidget::~cParametricWidget()
{
    {
        // No tick of the network thread may reach a band once it is gone.
        cSyscallPollLocker lock;
        // The bands drop their watcher pointers before the drivers are deleted, so none is left
        // pointing at a dead driver. Drivers that the mode never created are null, and deleting
        // null does nothing.
        WatchBands(false);
        delete mPEQDriver;
        delete mHPFDriver;
        delete mLPFDriver;
        mPEQDriver = nullptr;
        mHPFDriver = nullptr;
        mLPFDriver = nullptr;
    }
    // The bands can go outside the lock, as no driver is left to reach them from a poll.
    delete mHPFBand;
    delete mLPFBand;
    qDeleteAll(mPEQBands);
    mPEQBands.clear();
    CleanUpBasedOnSize();
}

void cParametricWidget::Init(const char* peqName, ePEQModes mode, const char* hpfName, const char* lpfName)
{
    using namespace ParametricWidgetLocal;
    // Refused before anything is touched, so the bands, drivers and mode of the first call stay as
    // they are.
    if (mInitialised) {
        QZ_ERROR("Trying to setup %s on a previously set up %s!", peqName ? peqName : "(null)", "cParametricWidget");
        return;
    }
    mMode = mode;
    // Modes 0 and 1 and values above 9 have no case of their own and land in the default branch,
    // which gives them four bands plus both filters. Mode 2 shares the branch but gets the four
    // bands alone.
    switch (int(mode)) {
    case PEQ_MODE_FOUR_BANDS:
    default: {
        const bool filters = mode != PEQ_MODE_FOUR_BANDS;
        if (filters)
            CreateFilterBands(true, true, true);
        InitBasedOnNumberOfBands(4);
        for (int band = 0; band < 4; ++band) {
            const sFourBandSetUp& setUp = kFourBands[band];
            SetUpPEQBand(band, setUp.mTypeCount, setUp.mTypes, setUp.mMinFreq, setUp.mMaxFreq, -kBandGain15dB,
                         kBandGain15dB, QColor(setUp.mColour));
        }
        mGraph->SetGainRange(-20, 20);
        mReducedGainRange = false;
        break;
    }
    case PEQ_MODE_SIDECHAIN_FILTERS:
        // Here the two filters are ordinary parametric bands limited to one type each, so mHPFBand
        // and mLPFBand stay null and the parametric driver serves them.
        InitBasedOnNumberOfBands(2);
        SetUpPEQBand(0, 1, kHighPassOnly, 10699, 47406, -kBandGain15dB, kBandGain15dB, QColor(60, 230, 60));
        SetUpPEQBand(1, 1, kLowPassOnly, 22611, 56622, -kBandGain15dB, kBandGain15dB, QColor(250, 60, 60));
        break;
    case PEQ_MODE_HPF:
    case PEQ_MODE_NARROW_HPF: CreateFilterBands(true, false, false); break;
    case PEQ_MODE_FILTERS: CreateFilterBands(true, true, false); break;
    case PEQ_MODE_SIDECHAIN_HPF:
        InitBasedOnNumberOfBands(1);
        SetUpPEQBand(0, 1, kHighPassOnly, 10699, 41314, -20 * 256, 5 * 256, QColor(192, 70, 255));
        break;
    case PEQ_MODE_LPF:
    case PEQ_MODE_NARROW_LPF: CreateFilterBands(false, true, false); break;
    }
    // Modes 3 to 9 take the axis from -25 to +6 dB; the four-band layouts keep -20 to +20. The
    // range has to be settled before InitBasedOnSize, which places the 0 dB row from it.
    if (mReducedGainRange || (int(mode) >= PEQ_MODE_SIDECHAIN_FILTERS && int(mode) <= PEQ_MODE_NARROW_LPF)) {
        mGraph->SetGainRange(-25, 6);
        mReducedGainRange = true;
    }
    InitBasedOnSize();
    mScaleDirty.store(true, std::memory_order_relaxed);
    // Queued, so BypassEvent runs later in this widget's own thread even when SetBypass is called
    // from another one.
    connect(this, &cParametricWidget::BypassSignal, this, &cParametricWidget::BypassEvent, Qt::QueuedConnection);

    // Held to the end of Init, so that a poll cannot meet a driver whose band is not yet watched
    // or a graph that is only half set up.
    cSyscallPollLocker lock;
    // A driver is made only for the kinds of band that exist, so the name for an absent kind goes
    // unused and may be null.
    if (!mPEQBands.isEmpty())
        mPEQDriver = new cParametricWidgetDriver(peqName, UBYTE(mPEQBands.size()), this);
    if (mHPFBand)
        mHPFDriver = new cHPFWidgetDriver(hpfName, this);
    if (mLPFBand)
        mLPFDriver = new cLPFWidgetDriver(lpfName, this);
    // The watchers need the drivers made just above, and ReSend comes last, when bands, axes and
    // watchers are all in place.
    WatchBands(true);
    mInitialised = true;
    if (mPEQDriver)
        mPEQDriver->ReSend();
    if (mHPFDriver)
        mHPFDriver->ReSend();
    if (mLPFDriver)
        mLPFDriver->ReSend();
}

bool cParametricWidget::InitParametricOnly(const char* peqName, ePEQModes mode)
{
    // Read before the call, because Init sets mInitialised: the first call returns true, a second
    // one false.
    const bool first = !mInitialised;
    // The qualified name runs this class's Init even when a derived class overrides it, so such an
    // override can call this method without ending up in itself again.
    cParametricWidget::Init(peqName, mode, nullptr, nullptr);
    return first;
}

void cParametricWidget::WatchBands(bool on)
{
    // Each band is paired with the driver of its own kind. Passing false clears the pointers
    // whether or not the drivers still exist.
    for (cPEQBand* band : mPEQBands)
        band->SetValueWatcher(on ? mPEQDriver : nullptr);
    if (mHPFBand)
        mHPFBand->SetValueWatcher(on ? mHPFDriver : nullptr);
    if (mLPFBand)
        mLPFBand->SetValueWatcher(on ? mLPFDriver : nullptr);
}

void cParametricWidget::UseOverlayLook()
{
    SetFillSeparateCurves(true);
    DimMinorGridLines(true);
}

void cParametricWidget::CreateFilterBands(bool hpf, bool lpf, bool filledOnly)
{
    // Their handles sit on the 0 dB row: the gain range is 0 to 0 dB.
    if (hpf) {
        mHPFBand = new cHPFBand(this, filledOnly);
        mHPFBand->SetGainRange(0, 0);
    }
    if (lpf) {
        mLPFBand = new cLPFBand(this, filledOnly);
        mLPFBand->SetGainRange(0, 0);
    }
}

void cParametricWidget::SetUpPEQBand(int band, UBYTE typeCount, const UBYTE* types, UWORD minFreq, UWORD maxFreq,
                                     SWORD minGain, SWORD maxGain, QColor colour)
{
    cPEQBand* peqBand = mPEQBands[band];
    peqBand->SetAvailableEQTypes(typeCount, types);
    peqBand->SetRange(minFreq, maxFreq, minGain, maxGain);
    peqBand->SetColour(colour);
}

void cParametricWidget::InitBasedOnNumberOfBands(UBYTE count)
{
    // Replaces the whole list, so band pointers handed out earlier become invalid. The new bands
    // still need their types, range and colour from SetUpPEQBand and their width from
    // InitBasedOnSize.
    qDeleteAll(mPEQBands);
    mPEQBands.clear();
    for (int i = 0; i < count; ++i)
        mPEQBands.append(new cPEQBand(this));
}

void cParametricWidget::InitBasedOnSize()
{
    // The graph is resized first because the column count, the 0 dB row and the bands' pixel
    // widths below are all taken from it.
    mGraph->Resize(size());
    const size_t columns = mGraph->GetColumns();
    // Until the first calculation the sum is a flat line: each column starts on the 0 dB row, cut
    // to a whole pixel, with a response of 0.
    mOverviewYCoords.assign(columns, float(int(mGraph->GetGraphPosFromGain(0))));
    mOverviewResponse.assign(columns, 0.0);
    if (mHPFBand)
        mHPFBand->SetPixelWidth(mGraph);
    if (mLPFBand)
        mLPFBand->SetPixelWidth(mGraph);
    for (cPEQBand* band : qAsConst(mPEQBands))
        band->SetPixelWidth(mGraph);
    mOverviewDirty.store(true, std::memory_order_relaxed);
    mClipPath = QPainterPath();
    // Insets the curves by the border on all four sides: a 200 by 100 widget with a 1 pixel border
    // leaves 198 by 98 starting at (1, 1).
    mClipPath.addRect(QRectF(mBorderWidth, mBorderWidth, width() - 2 * mBorderWidth, height() - 2 * mBorderWidth));
}

void cParametricWidget::CleanUpBasedOnSize()
{
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<float>().swap(mOverviewYCoords);
    std::vector<double>().swap(mOverviewResponse);
}

void cParametricWidget::RequestRepaint()
{
    RequestWidgetRepaint(this);
}

void cParametricWidget::SetFillSeparateCurves(bool fill)
{
    // Only a repaint is needed, since this changes how curves are filled; the setters below that
    // affect the grid, labels or border also mark the cached scale as dirty.
    mFillSeparateCurves = fill;
    RequestRepaint();
}

void cParametricWidget::SetUseAltFreqValues(bool use)
{
    mUseAltFreqValues = use;
    mScaleDirty.store(true, std::memory_order_relaxed);
    RequestRepaint();
}

void cParametricWidget::DimMinorGridLines(bool dim)
{
    mDimMinorGridLines = dim;
    mScaleDirty.store(true, std::memory_order_relaxed);
    RequestRepaint();
}

void cParametricWidget::HideAllGridLines(bool hide)
{
    mHideAllGridLines = hide;
    mScaleDirty.store(true, std::memory_order_relaxed);
    RequestRepaint();
}

void cParametricWidget::SetAlwaysLabelAxes(bool always)
{
    mAlwaysLabelAxes = always;
    mScaleDirty.store(true, std::memory_order_relaxed);
    RequestRepaint();
}

void cParametricWidget::HideBorder(bool hide)
{
    mHideBorder = hide;
    mScaleDirty.store(true, std::memory_order_relaxed);
    RequestRepaint();
}

void cParametricWidget::SetOpaqueCornerColour(QColor colour)
{
    // The widget has promised Qt opaque painting, so a translucent corner would let stale pixels
    // show through.
    colour.setAlpha(255);
    mOpaqueCornerColour = colour;
    mScaleDirty.store(true, std::memory_order_relaxed);
    RequestRepaint();
}

void cParametricWidget::SetFontStyle(sFontStyle style)
{
    // A style without a font keeps the previous font, but its colour pointer is taken over even
    // when null. Both are kept as pointers, so what they point to has to stay alive.
    if (style.mFont)
        mScaleFont = &style.mFont->mQFont;
    mScaleTextColour = style.mColour;
    // With the grid hidden or the widget disabled the redraw is skipped without losing the new
    // style: showing the grid again or enabling the widget marks the scale dirty anyway.
    if (!mHideAllGridLines && isEnabled()) {
        mScaleDirty.store(true, std::memory_order_relaxed);
        RequestRepaint();
    }
}

void cParametricWidget::UpdateScale()
{
    if (mHideAllGridLines || !isEnabled())
        return;
    mScaleDirty.store(true, std::memory_order_relaxed);
    RequestRepaint();
}

cPEQBand* cParametricWidget::CheckedBand(UBYTE band) const
{
    // An empty list refuses every index, so the filter-only modes are covered by the same test.
    if (band >= mPEQBands.size()) {
        QZ_ERROR("Band out of range!");
        return nullptr;
    }
    return mPEQBands[band];
}

void cParametricWidget::SetGain(UBYTE band, GAIN gain)
{
    cPEQBand* peqBand = CheckedBand(band);
    if (!peqBand)
        return;
    // The value and the handle are stored before the signal goes out, so a directly connected
    // receiver reads the new state. Dividing by 256.0 keeps the fraction: a gain of 640 is placed
    // at 2.5 dB, where an integer division would give 2.
    peqBand->StoreGain(gain);
    peqBand->StorePointY(SLONG(mGraph->GetGraphPosFromGain(gain / 256.0)));
    emit GainChanged(band, gain);
    RequestSPlaneCalculation(peqBand);
}

void cParametricWidget::SetFreq(UBYTE band, UWORD freq)
{
    cPEQBand* peqBand = CheckedBand(band);
    if (!peqBand)
        return;
    // Same order as in SetGain, but along the other axis: a frequency moves only the handle's X
    // and leaves its Y alone.
    peqBand->StoreFreq(freq);
    peqBand->StorePointX(SLONG(mGraph->GetGraphPosFromFreq(freq)));
    emit FrequencyChanged(band, freq);
    RequestSPlaneCalculation(peqBand);
}

void cParametricWidget::SetQ(UBYTE band, UWORD width)
{
    cPEQBand* peqBand = CheckedBand(band);
    if (!peqBand)
        return;
    // The handle shows frequency and gain only, so a new width moves nothing; it just changes the
    // curve, which has to be calculated again.
    peqBand->StoreWidth(width);
    RequestSPlaneCalculation(peqBand);
}

void cParametricWidget::SetFreqRange(UBYTE band, UWORD minimum, UWORD maximum)
{
    cPEQBand* peqBand = CheckedBand(band);
    if (!peqBand)
        return;
    peqBand->SetFreqRange(minimum, maximum);
    peqBand->SetFreqRangeCoords();
}

void cParametricWidget::SetEQType(UBYTE band, UBYTE type)
{
    cPEQBand* peqBand = CheckedBand(band);
    if (!peqBand)
        return;
    peqBand->SetEQType(type);
    emit EQTypeChanged(band);
}

void cParametricWidget::SetBandBypass(UBYTE band, UBYTE bypass)
{
    cPEQBand* peqBand = CheckedBand(band);
    if (!peqBand)
        return;
    peqBand->SetBandBypass(bypass);
    // A band switched in or out changes the sum of the curves, so the overview has to be built
    // again before it is next drawn.
    mOverviewDirty.store(true, std::memory_order_relaxed);
    RequestRepaint();
}

namespace ParametricWidgetLocal {
// A value of a band that may be missing (an index out of range): 0 then.
template <typename Getter>
auto BandValue(const cPEQBand* band, Getter get) -> decltype((band->*get)())
{
    using Value = decltype((band->*get)());
    // The cast gives 0 the getter's own return type. With four bands, GetGraphFreq(7) logs an
    // error through CheckedBand and returns 0, which a caller cannot tell from a stored 0.
    return band ? (band->*get)() : Value(0);
}
} // namespace ParametricWidgetLocal

GAIN cParametricWidget::GetGraphGain(UBYTE band) const
{
    return ParametricWidgetLocal::BandValue(CheckedBand(band), &cPEQBand::GetGain);
}

UWORD cParametricWidget::GetGraphFreq(UBYTE band) const
{
    return ParametricWidgetLocal::BandValue(CheckedBand(band), &cPEQBand::GetFreq);
}

UWORD cParametricWidget::GetGraphQ(UBYTE band) const
{
    return ParametricWidgetLocal::BandValue(CheckedBand(band), &cPEQBand::GetWidth);
}

UWORD cParametricWidget::GetFreqRangeMin(UBYTE band) const
{
    return ParametricWidgetLocal::BandValue(CheckedBand(band), &cPEQBand::GetMinFreq);
}

UWORD cParametricWidget::GetFreqRangeMax(UBYTE band) const
{
    return ParametricWidgetLocal::BandValue(CheckedBand(band), &cPEQBand::GetMaxFreq);
}

UBYTE cParametricWidget::GetEQType(UBYTE band) const
{
    return ParametricWidgetLocal::BandValue(CheckedBand(band), &cPEQBand::GetEQType);
}

UBYTE cParametricWidget::GetBandBypass(UBYTE band) const
{
    return ParametricWidgetLocal::BandValue(CheckedBand(band), &cPEQBand::GetBandBypass);
}

void cParametricWidget::SetGraphFreqRange(UWORD minimum, UWORD maximum)
{
    mGraph->SetFreqRange(minimum, maximum);
}

void cParametricWidget::SetBypass(bool bypass)
{
    // Stored before the signal is emitted, so the queued BypassEvent and the repaint it asks for
    // find the new state.
    mBypass.store(bypass, std::memory_order_relaxed);
    emit BypassSignal();
}

void cParametricWidget::BypassEvent()
{
    mScaleDirty.store(true, std::memory_order_relaxed);
    RequestRepaint();
}

cHPFBand* cParametricWidget::GetPreampHPFBand() const
{
    // Logs but still returns null, so each caller has to test the pointer; the HPF methods below
    // then do nothing or return a default.
    if (!mHPFBand)
        QZ_ERROR("HPF not available - will return null!");
    return mHPFBand;
}

cLPFBand* cParametricWidget::GetPreampLPFBand() const
{
    if (!mLPFBand)
        QZ_ERROR("LPF not available - will return null!");
    return mLPFBand;
}

UWORD cParametricWidget::GetHPFGraphFreq() const
{
    const cHPFBand* band = GetPreampHPFBand();
    return band ? band->GetGraphFreq() : UWORD(0);
}

eHighPassType cParametricWidget::GetHPFType() const
{
    const cHPFBand* band = GetPreampHPFBand();
    // Without a high-pass band the answer is the 12 dB Butterworth type, not an error value.
    return band ? band->GetHPFType() : HPF_12DB_BUTTERWORTH;
}

void cParametricWidget::SetHPFFreq(UWORD freq)
{
    if (cHPFBand* band = GetPreampHPFBand())
        band->SetPFFreq(freq);
}

void cParametricWidget::SetHPFType(eHighPassType type)
{
    if (cHPFBand* band = GetPreampHPFBand())
        band->SetHPFType(type);
}

void cParametricWidget::SetHPFBypass(UBYTE bypass)
{
    if (cHPFBand* band = GetPreampHPFBand())
        band->SetBypassed(bypass != 0);
}

UWORD cParametricWidget::GetLPFGraphFreq() const
{
    const cLPFBand* band = GetPreampLPFBand();
    return band ? band->GetGraphFreq() : UWORD(0);
}

void cParametricWidget::SetLPFFreq(UWORD freq)
{
    if (cLPFBand* band = GetPreampLPFBand())
        band->SetPFFreq(freq);
}

void cParametricWidget::SetLPFBypass(UBYTE bypass)
{
    if (cLPFBand* band = GetPreampLPFBand())
        band->SetBypassed(bypass != 0);
}

void cParametricWidget::ExternalSelectPEQBand(UBYTE Band)
{
    // Unlike SelectBand this emits no signal, so code that sets the selection from outside does
    // not get its own change reported back.
    if (Band >= mPEQBands.size()) {
        QZ_ERROR("Unhandled band:%d", int(Band));
        return;
    }
    mSelectedBand = Band;
    RequestRepaint();
}

void cParametricWidget::ExternalSelectHPFBand()
{
    // The selection is set even if the mode has no such filter; mouseMoveEvent tests the band
    // pointer before it drags.
    mSelectedBand = kHPFBandSelected;
    RequestRepaint();
}

void cParametricWidget::ExternalSelectLPFBand()
{
    mSelectedBand = kLPFBandSelected;
    RequestRepaint();
}

void cParametricWidget::SelectBand(SWORD band, bool emitSignal)
{
    // Set before the signals, so a receiver that calls GetSelectedBand already gets the new band.
    mSelectedBand = band;
    if (emitSignal) {
        if (band == kLPFBandSelected)
            emit LPFBandSelected();
        else if (band == kHPFBandSelected)
            emit HPFBandSelected();
        else if (band != kNoBandSelected)
            emit PEQBandSelected(SBYTE(band));
    }
    RequestRepaint();
}

QRect cParametricWidget::GetRect(const cCurveData* band)
{
    const double s = cScreenScaling::GetScalingFactor();
    // The handle point is the centre of the square: at a scaling factor of 1, a point at (100, 50)
    // gives a 16 by 16 square starting at (92, 42).
    return QRect(int(band->GetPointX() - 8 * s), int(band->GetPointY() - 8 * s), int(16 * s), int(16 * s));
}

void cParametricWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mInitialised || !isEnabled())
        return;
    const QPoint touch = event->localPos().toPoint();
    const cCurveData* chosen = nullptr;
    SWORD candidate = kNoBandSelected;
    // True when exactly one of the two filters exists and there are no parametric bands; with both
    // filters the nearest handle has to be found.
    if (mPEQBands.isEmpty() && (mHPFBand != nullptr) != (mLPFBand != nullptr)) {
        // A graph of one filter alone takes any touch.
        chosen = mHPFBand ? static_cast<const cCurveData*>(mHPFBand) : mLPFBand;
        candidate = mHPFBand ? kHPFBandSelected : kLPFBandSelected;
    } else {
        // The threshold starts as the reach of a touch and shrinks to the best distance so far. At
        // factor 1, distances of 20, 12 and 12 pick the second handle: the comparison is strict,
        // so on a tie the earlier one wins, and the filters are tried before the bands.
        int threshold = int(32 * cScreenScaling::GetScalingFactor());
        auto consider = [&](const cCurveData* band, SWORD index) {
            const int distance = cUIUtility::GetLocationDelta(touch, GetRect(band));
            if (distance < threshold) {
                threshold = distance;
                chosen = band;
                candidate = index;
            }
        };
        if (mHPFBand && mHPFBand->IsVisible())
            consider(mHPFBand, kHPFBandSelected);
        if (mLPFBand && mLPFBand->IsVisible())
            consider(mLPFBand, kLPFBandSelected);
        for (int i = 0; i < mPEQBands.size(); ++i)
            consider(mPEQBands[i], SWORD(i));
    }
    if (chosen) {
        // Keeps the gap between finger and handle so the handle does not jump: a handle at 100
        // touched at 106 gives -6, and moving the finger to 120 puts it at 114.
        mDragOffsetX = chosen->GetPointX() - touch.x();
        mDragOffsetY = chosen->GetPointY() - touch.y();
        SelectBand(candidate, true);
    } else {
        // A touch out of reach clears the selection without a signal, and later moves of that
        // touch are then ignored.
        mSelectedBand = kNoBandSelected;
        RequestRepaint();
    }
}

// The drag has already stored its values move by move, so nothing is left to do, and the band
// stays selected.
void cParametricWidget::mouseReleaseEvent(QMouseEvent*) {}

void cParametricWidget::mouseMoveEvent(QMouseEvent* event)
{
    // buttons() is tested because button() is always NoButton in a move event.
    if (!(event->buttons() & Qt::LeftButton) || !mInitialised || !isEnabled() || mSelectedBand == kNoBandSelected)
        return;
    const QPoint touch = event->localPos().toPoint();
    if (mSelectedBand == kHPFBandSelected) {
        if (mHPFBand)
            DragPFBand(mHPFBand, touch);
    } else if (mSelectedBand == kLPFBandSelected) {
        if (mLPFBand)
            DragPFBand(mLPFBand, touch);
    } else if (cPEQBand* band = mPEQBands.value(mSelectedBand, nullptr)) {
        DragPEQBand(band, touch);
    }
}

void cParametricWidget::DragPEQBand(cPEQBand* band, const QPoint& touch)
{
    SLONG oldX = 0, oldY = 0, newX = 0, newY = 0;
    {
        // The handle is moved and sanitised under one lock, so no other holder of the mutex sees a
        // half-finished position. The Unlocked setters are used because this thread already holds
        // it.
        QMutexLocker lock(&band->PositionMutex());
        oldX = band->GetPointX();
        oldY = band->GetPointY();
        band->StorePointXUnlocked(touch.x() + mDragOffsetX);
        // For a type without gain, a vertical drag leaves Y where it was.
        if (band->DoesEQTypeUseGain())
            band->StorePointYUnlocked(touch.y() + mDragOffsetY);
        band->SanitiseCoords();
        // Read again after SanitiseCoords, which may have altered the point, so the comparisons
        // below use the final position and not the finger's.
        newX = band->GetPointX();
        newY = band->GetPointY();
    }
    // A value is read back from the handle only along the axis it moved on:
    // the round trip through a pixel would otherwise change the other value
    // by a fraction of a dB or a few codes, and the driver would send it.
    if (newY != oldY && band->DoesEQTypeUseGain())
        band->StoreGain(GAIN(mGraph->GetGainFromGraphPos(band)));
    if (newX != oldX)
        band->StoreFreq(mGraph->GetFreqFromGraphPos(band));
    RequestSPlaneCalculation(band);
}

void cParametricWidget::DragPFBand(cPFBand* band, const QPoint& touch)
{
    SLONG oldX = 0, newX = 0;
    {
        QMutexLocker lock(&band->PositionMutex());
        oldX = band->GetPointX();
        // Only X follows the finger: a filter handle has a frequency but no gain to drag.
        band->StorePointXUnlocked(touch.x() + mDragOffsetX);
        band->SanitiseCoords();
        newX = band->GetPointX();
    }
    // A finger that moves beyond the handle's limit leaves X unchanged, and the stored frequency
    // is then not rewritten.
    if (newX != oldX)
        band->StoreFreq(mGraph->GetFreqFromGraphPos(band));
    RequestSPlaneCalculation(band);
}

void cParametricWidget::resizeEvent(QResizeEvent* event)
{
    cParametricWidgetBase::resizeEvent(event);
    // The columns, pixel widths and clip path all depend on the size, so they are rebuilt before
    // the repaint is requested.
    InitBasedOnSize();
    mScaleDirty.store(true, std::memory_order_relaxed);
    RequestRepaint();
}

void cParametricWidget::hideEvent(QHideEvent* event)
{
    cParametricWidgetBase::hideEvent(event);
    // The processing pages keep their graphs, some forty of them, each
    // holding its scale at its own size (a page's large graph 0.7 MB): a
    // hidden page's graphs let their scale go and draw it again at their next
    // paint.
    if (!event->spontaneous() && !mScalePixmap.isNull()) {
        // The dirty flag has to go with the released pixmap, or the next paint would take the
        // missing scale for a current one. Hide events from the window system, such as minimising,
        // are spontaneous and keep it.
        mScalePixmap = QPixmap();
        mScaleDirty.store(true, std::memory_order_relaxed);
        cHeapTrimmer::Request();
    }
}

void cParametricWidget::changeEvent(QEvent* event)
{
    cParametricWidgetBase::changeEvent(event);
    // Also picks up scale changes that UpdateScale and SetFontStyle skipped while the widget was
    // disabled.
    if (event->type() == QEvent::EnabledChange) {
        mScaleDirty.store(true, std::memory_order_relaxed);
        RequestRepaint();
    }
}
