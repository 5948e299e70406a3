/*
 * Builds the four-band panel and keeps the graph, the fades and the threshold marks in step with
 * the bound controller values. The constructor runs four stages in a fixed order: widgets,
 * positions, drivers, then signals with one initial push of the states. From then on a change
 * arrives in a per-band slot, which reads the current value again, converts it to graph units and
 * calls a setter of the graph. The way back is FrequencyDraged, which posts a dragged frequency to
 * the band's controller. Meter values take neither path: they are linked to the metering repeater
 * while the widgets are created. Page and graph size are local view states that the layout methods
 * read.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/DynamicEQ4ControlUnit.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/DynEQGraphData.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXListenSwitchWidgetDriver.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXQtGUIComponents/FXThresholdMeterWidget.h"
#include "KRX/KRXQtGUIComponents/TransparentMouseWidget.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <cstdio>

namespace DynamicEQ4Local {
const char* const kDynamicEQ4File = "KRX/KRXCommon/TouchScreen/FXUnits/DynamicEQ4ControlUnit";
// 24 cuts, the neutral step 24 and 24 boosts. RatioG mirrors an index with 48 - index, so that 48
// has to stay one less than this count.
constexpr int kDynEQCutBoostSteps = 49;
constexpr int kDynEQNoChange = 24;
// The compression ratios of cut/boost steps 0 to 23, mirrored for the boosts.
const double kDynEQRatios[kDynEQNoChange] = {25,  18,  12,  8,   6,    5,    4,    3.5,  3,    2.6,  2.3,  2,
                                             1.8, 1.7, 1.6, 1.5, 1.4, 1.32, 1.26, 1.2, 1.16, 1.12, 1.08, 1.04};
// Indexed by width step, in units of 1/256: step 5 holds 256 for a Q of 1.0, step 20 holds 512 for
// 2.0 and step 31 holds 2560 for 10.0.
const int kDynEQQTable[33] = {148, 161, 179, 204, 230, 256, 281, 307, 320, 332, 345, 358, 371, 384,  396,  409, 422,
                              455, 473, 493, 512, 549, 588, 667, 817, 960, 1116, 1280, 1475, 1817, 2215, 2560, 3077};
// Type of band 0; LinkBandMeter adds the band index, so the bands use 36 to 39 here and 40 to 43
// for the gain meters. The four types of a group have to stay consecutive.
constexpr int kDynEQThresholdMeterType = 36;
constexpr int kDynEQGainMeterType = 40;
// Together with the Y table this gives a two-by-two block: bands 0 and 1 in the upper row, 2 and 3
// in the lower.
const int kDynEQBandInX[4] = {672, 733, 672, 733};
const int kDynEQBandInY[4] = {17, 17, 66, 66};
} // namespace DynamicEQ4Local

using namespace DynamicEQ4Local;

// Returns 1 - 1/ratio, negative for cuts and positive for boosts. Step 0 has ratio 25 and gives
// -0.96, step 23 has 1.04 and gives about -0.04, and step 48 mirrors step 0 with +0.96.
double cDynamicEQ4ControlUnit::RatioG(int index)
{
    // The neutral step has no table entry, so it must be caught here: index 24 would read one past
    // the end of the 24 ratios in either branch below.
    if (index < 0 || index >= kDynEQCutBoostSteps || index == kDynEQNoChange)
        return 0.0;
    if (index < kDynEQNoChange)
        return -(1.0 - 1.0 / kDynEQRatios[index]);
    // Steps 25 to 48 map to entries 23 down to 0, so the boost grows stronger with the index: step
    // 25 uses 1.04, step 48 uses 25.
    return 1.0 - 1.0 / kDynEQRatios[48 - index];
}

int cDynamicEQ4ControlUnit::QTimes256(int width)
{
    // A step outside the table falls back to the entry of step 0, which is 148 or a Q of about
    // 0.58.
    if (width < 0 || width > 32)
        return kDynEQQTable[0];
    return kDynEQQTable[width];
}

// The order of the four calls matters. Layout places widgets that must exist, binding hands those
// widgets to drivers, and the last stage dereferences the drivers to connect them and to read
// their first values.
cDynamicEQ4ControlUnit::cDynamicEQ4ControlUnit(const char* name, cFormBase* parent, cFXUnit* unit)
    : cFXControlUnitBase(name, parent, unit, eFXUnitDynamicEQ4)
{
    SetHelpTag(QStringLiteral("FXDynamicEQ4"));
    if (cFXImages* images = cFXScreenKit::Images())
        CreateBackgroundPixmap(images->GetDynamicEQFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
    ConnectSignalsAndInitStates();
}

// Deletes the listen drivers by hand, under the same kind of lock they were created with. This
// body runs before QWidget's destructor deletes the child widgets, so each driver goes while its
// switch still exists.
cDynamicEQ4ControlUnit::~cDynamicEQ4ControlUnit()
{
    cSyscallPollLocker lock;
    for (sBand& band : mBands) {
        delete band.mListenDriver;
        band.mListenDriver = nullptr;
    }
}

// Wraps a meter in a driver and links it to the metering repeater. Names count unit and band from
// one while the parameter point takes the unit from zero: for unit 0 and band 2 the name ends in 3
// and a gain meter uses type 42. The format must take a string and two ints in that order, and
// snprintf cuts a name that exceeds the buffer.
cMeterWidgetDriverWrapper* cDynamicEQ4ControlUnit::LinkBandMeter(cMeterWidgetBase* meter, const char* format,
                                                                 int type, int band)
{
    const UBYTE unit = GetFXUnit()->GetFXUnitNumber();
    char name[cFXUnit::kNetObjectNameLength];
    std::snprintf(name, sizeof(name), format, GetName(), unit + 1, band + 1);
    auto* driver = new cMeterWidgetDriverWrapper(meter, name);
    driver->Link("Metering Repeater", cMeteringUtility::GetParamPoint(eMeterType(type + band), unit), 0);
    return driver;
}

// Creation order sets the stacking here, since Qt puts a new child above its older siblings. The
// pot marks therefore come before the knob, and the fades, made later in CreateComponents, lie
// above these controls.
void cDynamicEQ4ControlUnit::CreateBandComponents(int n)
{
    cFXImages* images = cFXScreenKit::Images();
    sBand& band = mBands[size_t(n)];
    const sFontStyle& plain = cFXScreenKit::FontStyle(53);
    band.mRelease = new cUserControlSwitch(images->GetDynamicEQReleaseSwitch(), this);
    band.mRelease->SetFonts(plain, plain, plain);
    band.mRelease->SetLabelText("Std9", "Fast9");
    band.mAboveBelow = new cUserControlSwitch(images->GetDynamicEQAboveBelowSwitch(), this);
    band.mPotMarks = new cImageWidget(this);
    band.mPotMarks->SetImage(images->GetDynamicEQPotMarks(), cImageWidget::STRETCHED);
    // The marks' rectangle reaches over the knob's surroundings, so clicks on it have to pass
    // through to what lies beneath.
    band.mPotMarks->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The panel's style sheet would fill the picture's transparent parts.
    band.mPotMarks->setStyleSheet("background-color: transparent;");
    band.mCutBoost = new cRotaryWidget(this);
    band.mCutBoost->SetAffinePotImages(images->GetDynamicEQTFTControlAffinePot(), false);
    band.mThreshold = new cValueWidget(cFXScreenKit::FontStyle(55), cFXScreenKit::FontStyle(56),
                                       images->GetDynamicEQSquareTFTControlImages(), this);
    band.mListen = new cSwitchWidget(this);
    band.mListen->SetSwitchImages(images->GetDynamicEQGreyGreenSwitch());
    band.mListen->SetFonts(plain, plain, plain);
    band.mListen->SetLabelText("Listen", "Listen");
    band.mFrequency = new cValueWidget(cFXScreenKit::FontStyle(55), cFXScreenKit::FontStyle(56),
                                       images->GetDynamicEQTFTControlImages(), this);
    band.mWidth = new cValueWidget(cFXScreenKit::FontStyle(55), cFXScreenKit::FontStyle(56),
                                   images->GetDynamicEQTFTControlImages(), this);
    for (cValueWidget* widget : {band.mThreshold, band.mFrequency, band.mWidth})
        widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    band.mThresholdMeter = new cFXThresholdMeterWidget(-18176, 512, this);
    LinkBandMeter(band.mThresholdMeter, "%s FX:%d Threshold Meter %d", kDynEQThresholdMeterType, n);
    // A child of the threshold widget, not of the panel. It is thus hidden and moved with that
    // widget, and the page switch doesn't need to list it.
    band.mFocusedMeter = new cFXThresholdFocusedMeterWidget(-6912, -3072, band.mThreshold);
    LinkBandMeter(band.mFocusedMeter, "%s FX:%d ThrshFoc Meter %d", kDynEQThresholdMeterType, n);
    // Creates a black frame with a horizontal meter inside and stores both in the band through the
    // pointer references. The cut and boost meters are linked to the same gain point, and their
    // ranges decide which of them shows the value.
    const auto gainMeter = [&](cColouredWidget*& frame, cMeterWidget*& meter, GAIN low, GAIN high,
                               cMeterWidget::eMeterStyle style, const char* format) {
        frame = new cColouredWidget(this, QColor(0, 0, 0, 255));
        meter = new cMeterWidget(frame);
        meter->SetAlignment(cBasicMeterWidget::eHorizontalMeter);
        meter->Init(low, high, style, nullptr, 4608);
        LinkBandMeter(meter, format, kDynEQGainMeterType, n);
    };
    // The meter values carry the gain minus 18 dB in 1/256 dB. So -8448 is -33 + 18 = -15 dB, and
    // the upper end -4646 lies just below 0 dB.
    gainMeter(band.mCutFrame, band.mCutMeter, -8448, -4646, cMeterWidget::eMeterStyleSquareGreenDown,
              "%s FX:%d Cut Meter %d");
    // Takes over where the cut meter ends: -4608 stands for 0 dB and -768 for -3 + 18 = +15 dB.
    gainMeter(band.mBoostFrame, band.mBoostMeter, -4608, -768, cMeterWidget::eMeterStyleSquareRed,
              "%s FX:%d Boost Meter %d");
}

// Creates the widgets from back to front: controls, fades, the large graph's background, the graph
// and last the mode area. Changing this order changes what covers what, since the large graph
// hides the band panels merely by lying above them.
void cDynamicEQ4ControlUnit::CreateComponents()
{
    cFXImages* images = cFXScreenKit::Images();
    const sFontStyle& plain = cFXScreenKit::FontStyle(53);
    mUnitInputName = cFXScreenKit::CreateUnitInputName(this, cFXScreenKit::FontStyle(50));
    mLibraryScroller = cFXScreenKit::CreateLibraryScroller(this, cFXScreenKit::FontStyle(52), &mLibraryDriver);
    mSideChain = new cUserControlSwitch(images->GetDynamicEQGreySwitch(), this);
    mSideChain->SetFonts(plain, plain, plain);
    mSideChain->SetLabelText("Parallel", "Cascade");
    for (int n = 0; n < kNumberOfBands; ++n) {
        cUserControlSwitch* in = new cUserControlSwitch(images->GetDynamicEQInSwitch(), this);
        in->SetFonts(cFXScreenKit::FontStyle(54), plain, plain);
        in->SetLabelText("In", "In");
        mBands[size_t(n)].mBandIn = in;
    }
    mBypass = new cUserControlSwitch(images->GetDynamicEQGreyRedSwitch(), this);
    mBypass->SetFonts(plain, plain, plain);
    mBypass->SetLabelText("Bypass", "Bypass");
    for (int n = 0; n < kNumberOfBands; ++n)
        CreateBandComponents(n);
    mTrim = new cValueWidget(cFXScreenKit::FontStyle(55), cFXScreenKit::FontStyle(56),
                             images->GetDynamicEQSmallTFTControlImages(), this);
    mTrim->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    mPages = new cRadioButtonContainer(this);
    mThreshPage = new cSwitchWidget(this);
    mFilterPage = new cSwitchWidget(this);
    for (cSwitchWidget* page : {mThreshPage, mFilterPage}) {
        page->SetSwitchImages(images->GetDynamicEQGreyGreenSwitch());
        page->SetFonts(plain, plain, plain);
    }
    mThreshPage->SetLabelText("Thresh", "Thresh");
    mFilterPage->SetLabelText("Filter", "Filter");

    const char* tapNames[2] = {"%s %d Left Tap Meter", "%s %d Right Tap Meter"};
    const eMeterType tapPoints[2] = {cFXScreenKit::kLeftTapMeter, cFXScreenKit::kRightTapMeter};
    for (size_t side = 0; side < 2; ++side) {
        mTapFrames[side] = new cColouredWidget(this, QColor(0, 0, 0, 255));
        mTapMeters[side] = new cMeterWidget(mTapFrames[side]);
        mTapMeters[side]->Init(-12288, 0, cMeterWidget::eMeterStyleSquareThreeColour, nullptr, 4608);
        cFXScreenKit::BindTapMeter(this, mTapMeters[side], tapNames[side], tapPoints[side]);
    }
    // A separate loop after the band controls, so that each fade lies above them. A faded band
    // still takes input, because the picture lets mouse events through.
    for (sBand& band : mBands) {
        band.mFade = new cImageWidget(this);
        band.mFade->SetImage(images->GetDynamicEQPanelFade(), cImageWidget::STRETCHED);
        band.mFade->setAttribute(Qt::WA_TransparentForMouseEvents);
        band.mFade->setStyleSheet("background-color: transparent;");
    }
    mLargeGraphBackground = new cImageWidget(this);
    mLargeGraphBackground->SetImage(images->GetDynamicEQLargeGraphBackground(), cImageWidget::STRETCHED);

    char meterName[cFXUnit::kNetObjectNameLength];
    std::snprintf(meterName, sizeof(meterName), "%s DynEQ %d Meter Netobject", GetName(),
                  GetFXUnit()->GetFXUnitNumber() + 1);
    const sGraphStyleData style = cDynEQGraphData::Style();
    // The unit passes itself as the frequency driver, so a drag in the graph comes back through
    // FrequencyDraged.
    mGraph = new cDynEQWidget(this, meterName, cDynEQWidget::DYN_EQ_MODE_NORMAL, &style, &cDynEQGraphData::Lines(),
                              this);
    // Routes the gain meter of band n to method 256 + n of the graph's meter object; band 2, for
    // instance, goes from type 42 to method 258. The assignments address the object by meterName,
    // so it has to be the same string the graph was given.
    for (int n = 0; n < kNumberOfBands; ++n)
        CreateAssignmentsUtility("Metering Repeater",
                                 cMeteringUtility::GetParamPoint(eMeterType(kDynEQGainMeterType + n),
                                                                 GetFXUnit()->GetFXUnitNumber()),
                                 meterName, UWORD(cDynEQMeterNetObject::kFirstMeterMethod + n), false, 0, 0);
    // Created last, so it lies above the other children and gets the taps in its corner.
    mGraphModeArea = new cTransparentMouseWidget(this);

    mPages->AddButton(mThreshPage);
    mPages->AddButton(mFilterPage);
    // Selected before the connection is made, so this call cannot reach the slot; the page is set
    // up explicitly below, once the band widgets and the button container exist.
    mPages->SetSelectedButtonIndex(0);
    connect(mPages, QOverload<UBYTE>::of(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cDynamicEQ4ControlUnit::SetParamPageVisible);
    SetParamPageVisible(0);
    mLargeGraph = false;
}

// Can be called again at run time: the graph's height and the threshold meters' place follow the
// current mode and page instead of being reset. Positions of band n are those of band 0 shifted by
// 131 per band, 393 for band 3. The controls of the two pages share the same area and rely on
// SetParamPageVisible to show one set at a time.
void cDynamicEQ4ControlUnit::LayoutComponents()
{
    cFXScreenKit::Place(mGraphModeArea, 0, 0, 130, 80);
    cFXScreenKit::Place(mLargeGraphBackground, 133, 3, 523, 266);
    LayoutGraph();
    cFXScreenKit::Place(mLibraryScroller, 5, 86, 124, 30);
    cFXScreenKit::Place(mUnitInputName, 5, 61, 124, 20);
    cFXScreenKit::Place(mTrim, 676, 154, 60, 33);
    cFXScreenKit::Place(mSideChain, 30, 143, 73, 28);
    cFXScreenKit::Place(mThreshPage, 30, 190, 73, 28);
    cFXScreenKit::Place(mFilterPage, 30, 230, 73, 28);
    cFXScreenKit::Place(mBypass, 687, 226, 73, 28);
    for (int n = 0; n < kNumberOfBands; ++n) {
        sBand& band = mBands[size_t(n)];
        const int dx = 131 * n;
        cFXScreenKit::Place(band.mBandIn, kDynEQBandInX[n], kDynEQBandInY[n], 40, 29);
        cFXScreenKit::Place(band.mFade, 137 + dx, 153, 123, 113);
        cFXScreenKit::Place(band.mRelease, 141 + dx, 158, 45, 30);
        cFXScreenKit::Place(band.mCutBoost, 216 + dx, 160, 34, 34);
        cFXScreenKit::Place(band.mPotMarks, 206 + dx, 155, 53, 52);
        cFXScreenKit::Place(band.mAboveBelow, 210 + dx, 223, 46, 39);
        cFXScreenKit::Place(band.mCutFrame, 140 + dx, 207, 48, 9);
        cFXScreenKit::Place(band.mBoostFrame, 209 + dx, 207, 48, 9);
        for (cColouredWidget* frame : {band.mCutFrame, band.mBoostFrame}) {
            QWidget* meter = frame == band.mCutFrame ? static_cast<QWidget*>(band.mCutMeter) : band.mBoostMeter;
            // Leaves a border of 2 pixels on each side of the meter. The size is read from the
            // frame, so the frame must have been placed first.
            meter->setGeometry(2, 2, frame->width() - 4, frame->height() - 4);
        }
        cFXScreenKit::Place(band.mThreshold, 139 + dx, 219, 51, 44);
        // Has no dx, because the position is relative to the band's threshold widget.
        cFXScreenKit::Place(band.mFocusedMeter, 42, 5, 4, 34);
        cFXScreenKit::Place(band.mFrequency, 144 + dx, 161, 73, 28);
        cFXScreenKit::Place(band.mWidth, 144 + dx, 196, 73, 28);
        cFXScreenKit::Place(band.mListen, 144 + dx, 231, 73, 28);
    }
    cFXScreenKit::Place(mTapFrames[0], 746, 137, 10, 59);
    cFXScreenKit::Place(mTapFrames[1], 756, 137, 10, 59);
    // The two tap frames touch. The left meter leaves 2 pixels at its outer edge and 1 at the
    // inner, the right one the reverse, so the gap between the meters is 2 pixels wide, as the
    // outer borders are.
    mTapMeters[0]->setGeometry(2, 2, mTapFrames[0]->width() - 3, mTapFrames[0]->height() - 4);
    mTapMeters[1]->setGeometry(1, 2, mTapFrames[1]->width() - 3, mTapFrames[1]->height() - 4);
    LayoutThresholdMeters();
}

// Only the height differs between the modes. The small graph ends at 5 + 140 = 145, above the band
// panels that start at 153; the large one ends at 267 and covers the fades, which end at 266.
void cDynamicEQ4ControlUnit::LayoutGraph()
{
    mLargeGraphBackground->setVisible(mLargeGraph);
    cFXScreenKit::Place(mGraph, 137, 5, 515, mLargeGraph ? 262 : 140);
}

// The threshold meters stay visible on both pages but move. On the first page they stand in the
// gap between the cut and boost frames (188 to 209 for band 0), on the filter page to the right of
// the value widgets, which end at 217.
void cDynamicEQ4ControlUnit::LayoutThresholdMeters()
{
    const bool thresh = mPages->GetSelectedButtonIndex() == 0;
    for (int n = 0; n < kNumberOfBands; ++n)
        cFXScreenKit::Place(mBands[size_t(n)].mThresholdMeter, (thresh ? 192 : 230) + 131 * n, thresh ? 190 : 174,
                            15, 73);
}

// Binds each control to its slot, where a per-band slot is the group's base plus the band index.
// The drivers that feed the graph are kept in the band, since the change handlers read their
// values from there.
void cDynamicEQ4ControlUnit::CreateControls()
{
    cFXUnit* unit = GetFXUnit();
    for (int n = 0; n < kNumberOfBands; ++n)
        mBands[size_t(n)].mReleaseDriver =
            cFXScreenKit::BindSwitchToSlot(this, mBands[size_t(n)].mRelease, UWORD(kReleaseSlot + n));
    for (int n = 0; n < kNumberOfBands; ++n)
        mBands[size_t(n)].mAboveBelowDriver =
            cFXScreenKit::BindSwitchToSlot(this, mBands[size_t(n)].mAboveBelow, UWORD(kAboveBelowSlot + n));
    for (int n = 0; n < kNumberOfBands; ++n)
        mBands[size_t(n)].mCutBoostDriver =
            cFXScreenKit::BindToSlot(this, mBands[size_t(n)].mCutBoost, UWORD(kCutBoostSlot + n));
    for (int n = 0; n < kNumberOfBands; ++n) {
        sBand& band = mBands[size_t(n)];
        band.mThresholdDriver = cFXScreenKit::BindToSlot(this, band.mThreshold, UWORD(kThresholdSlot + n), false);
        band.mThreshold->ConnectToValueInterpreter(band.mThresholdDriver->GetValueInterpreter());
    }
    for (int n = 0; n < kNumberOfBands; ++n) {
        sBand& band = mBands[size_t(n)];
        band.mFrequencyDriver = cFXScreenKit::BindToSlot(this, band.mFrequency, UWORD(kFrequencySlot + n), false);
        band.mFrequency->ConnectToValueInterpreter(band.mFrequencyDriver->GetValueInterpreter());
    }
    for (int n = 0; n < kNumberOfBands; ++n) {
        sBand& band = mBands[size_t(n)];
        // The outer bands get their own representation, because width step 0 turns them into
        // shelves, as WidthChanged does for the graph.
        sRepresentedData* data = (n == 0 || n == 3) ? cFXGUIIdentity::GetDynEQ4ShelfWidthRepresentedData()
                                                    : cFXGUIIdentity::GetDynEQ4WidthRepresentedData();
        band.mWidthDriver = cFXScreenKit::BindRepresenterToSlot(this, band.mWidth, UWORD(kWidthSlot + n), data);
    }
    cUserControlDriverWrapper* trim = cFXScreenKit::BindToSlot(this, mTrim, kTrimSlot, false);
    mTrim->ConnectToValueInterpreter(trim->GetValueInterpreter());
    cFXScreenKit::BindSwitchToSlot(this, mSideChain, kSideChainSlot);
    for (int n = 0; n < kNumberOfBands; ++n)
        mBands[size_t(n)].mBandInDriver =
            cFXScreenKit::BindSwitchToSlot(this, mBands[size_t(n)].mBandIn, UWORD(kBandInSlot + n));
    {
        // The listen switches have no slot; their drivers are net objects named with the numbers
        // 12 to 15. They are created under the poll lock and belong to this class, which deletes
        // them in its destructor.
        cSyscallPollLocker lock;
        for (int n = 0; n < kNumberOfBands; ++n) {
            char name[cFXUnit::kNetObjectNameLength];
            std::snprintf(name, sizeof(name), "%s %d Listen Switch %d", GetName(), unit->GetFXUnitNumber() + 1,
                          12 + n);
            mBands[size_t(n)].mListenDriver = new cFXListenSwitchWidgetDriver(
                name, mBands[size_t(n)].mListen, eMonitorSourcePoint(eMonitorFXPoint1 + n), unit->GetFXUnitNumber());
        }
    }
    cFXScreenKit::BindSwitchToSlot(this, mBypass, kBypassSlot);
}

// Needs the drivers from CreateControls. The signals are connected to slots without arguments, so
// the band index is fixed by the choice of slot, and the handler fetches the value itself.
void cDynamicEQ4ControlUnit::ConnectSignalsAndInitStates()
{
    connect(mGraphModeArea, &cTransparentMouseWidget::Pressed, this, &cDynamicEQ4ControlUnit::ToggleGraphMode);
    using tSlot = void (cDynamicEQ4ControlUnit::*)();
    const tSlot blocks[kNumberOfBands] = {&cDynamicEQ4ControlUnit::BlockBand0, &cDynamicEQ4ControlUnit::BlockBand1,
                                          &cDynamicEQ4ControlUnit::BlockBand2, &cDynamicEQ4ControlUnit::BlockBand3};
    // Row v belongs to drivers[v] in the loop below. Both lists have to keep the same order, or a
    // value would reach another parameter's handler.
    const tSlot values[5][kNumberOfBands] = {
        {&cDynamicEQ4ControlUnit::Band0AboveBelowChanged, &cDynamicEQ4ControlUnit::Band1AboveBelowChanged,
         &cDynamicEQ4ControlUnit::Band2AboveBelowChanged, &cDynamicEQ4ControlUnit::Band3AboveBelowChanged},
        {&cDynamicEQ4ControlUnit::Band0CutBoostChanged, &cDynamicEQ4ControlUnit::Band1CutBoostChanged,
         &cDynamicEQ4ControlUnit::Band2CutBoostChanged, &cDynamicEQ4ControlUnit::Band3CutBoostChanged},
        {&cDynamicEQ4ControlUnit::Band0FrequencyChanged, &cDynamicEQ4ControlUnit::Band1FrequencyChanged,
         &cDynamicEQ4ControlUnit::Band2FrequencyChanged, &cDynamicEQ4ControlUnit::Band3FrequencyChanged},
        {&cDynamicEQ4ControlUnit::Band0WidthChanged, &cDynamicEQ4ControlUnit::Band1WidthChanged,
         &cDynamicEQ4ControlUnit::Band2WidthChanged, &cDynamicEQ4ControlUnit::Band3WidthChanged},
        {&cDynamicEQ4ControlUnit::Band0ThresholdChanged, &cDynamicEQ4ControlUnit::Band1ThresholdChanged,
         &cDynamicEQ4ControlUnit::Band2ThresholdChanged, &cDynamicEQ4ControlUnit::Band3ThresholdChanged}};
    for (int n = 0; n < kNumberOfBands; ++n) {
        sBand& band = mBands[size_t(n)];
        connect(band.mBandIn, &cUserControlSwitch::StateChangedSignal, this, blocks[n]);
        // Bypass goes to all four block slots as well, because a band's fade depends on bypass and
        // on its own in switch.
        connect(mBypass, &cUserControlSwitch::StateChangedSignal, this, blocks[n]);
        cUserControlDriverWrapper* drivers[5] = {band.mAboveBelowDriver, band.mCutBoostDriver, band.mFrequencyDriver,
                                                 band.mWidthDriver, band.mThresholdDriver};
        for (int v = 0; v < 5; ++v)
            connect(drivers[v]->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this, values[v][n]);
    }
    connect(mBypass, &cUserControlSwitch::StateChangedSignal, this, &cDynamicEQ4ControlUnit::Bypass);
    // Pushes the present states once. Values that were already set before the connections were
    // made would otherwise not reach the graph or the fades until they next change.
    for (int n = 0; n < kNumberOfBands; ++n)
        BlockBand(n);
    Bypass();
    for (int n = 0; n < kNumberOfBands; ++n) {
        AboveBelowChanged(n);
        CutBoostChanged(n);
        FrequencyChanged(n);
        WidthChanged(n);
        ThresholdChanged(n);
    }
}

// Zero lies at 32768 and one step is 16 units, so 33152 gives 384 / 16 = 24, the neutral cut/boost
// step. The division truncates toward zero, and values below 32768 give negative steps.
int cDynamicEQ4ControlUnit::Step(cUserControlDriverWrapper* wrapper)
{
    return (int(wrapper->GetValueInterpreter()->GetCurrentValue()) - 32768) / 16;
}

// The fade shows when the band is out or the whole unit is bypassed. The graph gets just the
// band's own state here, as Bypass reports the other separately.
void cDynamicEQ4ControlUnit::BlockBand(int n)
{
    sBand& band = mBands[size_t(n)];
    const UBYTE in = band.mBandIn->GetCurrentState();
    band.mFade->setVisible(in == 0 || mBypass->GetCurrentState() != 0);
    mGraph->SetEQBandIn(n, in != 0);
}

void cDynamicEQ4ControlUnit::Bypass()
{
    mGraph->SetBypass(mBypass->GetCurrentState() != 0);
}

// Step 0 means above; every other step means below.
void cDynamicEQ4ControlUnit::AboveBelowChanged(int n)
{
    mGraph->SetAboveBelow(n, Step(mBands[size_t(n)].mAboveBelowDriver) == 0);
}

void cDynamicEQ4ControlUnit::CutBoostChanged(int n)
{
    const int v = Step(mBands[size_t(n)].mCutBoostDriver);
    // A step outside 0 to 48 is replaced by step 0 before the lookup.
    mGraph->SetRatioG(n, RatioG(v >= 0 && v < kDynEQCutBoostSteps ? v : 0));
}

void cDynamicEQ4ControlUnit::FrequencyChanged(int n)
{
    // The frequency goes to the graph as the raw controller code, without conversion to steps.
    mGraph->SetFreq(n, mBands[size_t(n)].mFrequencyDriver->GetValueInterpreter()->GetCurrentValue());
}

// Step 0 selects a low shelf on band 0 and a high shelf on band 3; on the two middle bands it is a
// bell like the other steps. The Q is passed in all cases, 148 for step 0.
void cDynamicEQ4ControlUnit::WidthChanged(int n)
{
    const int v = Step(mBands[size_t(n)].mWidthDriver);
    cDynEQBand::eDynEQBandType type = cDynEQBand::DYN_EQ_BELL;
    if (v == 0 && n == 0)
        type = cDynEQBand::DYN_EQ_LOW_SHELF;
    else if (v == 0 && n == 3)
        type = cDynEQBand::DYN_EQ_HIGH_SHELF;
    mGraph->SetEQTypeAndQ(n, type, QTimes256(v));
}

// One step is 1 dB, or 256 units. The meters take the plain value, the graph takes it 18 dB lower:
// step -30 gives -7680 for the meters and (-7680 - 4608) / 256 = -48 for the graph. The casts to
// SWORD hold steps from -128 to 127.
void cDynamicEQ4ControlUnit::ThresholdChanged(int n)
{
    sBand& band = mBands[size_t(n)];
    const int t = Step(band.mThresholdDriver) * 256;
    band.mThresholdMeter->SetThreshold(SWORD(t));
    band.mFocusedMeter->SetThreshold(SWORD(t));
    mGraph->SetThreshdBFS(n, (t - 4608) / 256.0);
}

// Page 0 shows the threshold controls, any other value the filter controls. The rotary and value
// widgets being hidden are also asked to disconnect. The threshold meters are in neither list, as
// they only change place.
void cDynamicEQ4ControlUnit::SetParamPageVisible(UBYTE ParamPage)
{
    const bool filter = ParamPage != 0;
    for (sBand& band : mBands) {
        // The list type is spelled out because the pointers have different classes, from which a
        // plain braced list could not deduce one element type.
        for (QWidget* w : std::initializer_list<QWidget*>{band.mRelease, band.mCutBoost, band.mPotMarks,
                                                          band.mAboveBelow, band.mCutFrame, band.mBoostFrame,
                                                          band.mThreshold})
            w->setVisible(!filter);
        for (QWidget* w : std::initializer_list<QWidget*>{band.mFrequency, band.mWidth, band.mListen})
            w->setVisible(filter);
        if (filter) {
            band.mCutBoost->PublicRequestDisconnection();
            band.mThreshold->PublicRequestDisconnection();
        } else {
            band.mFrequency->PublicRequestDisconnection();
            band.mWidth->PublicRequestDisconnection();
        }
    }
    LayoutThresholdMeters();
}

void cDynamicEQ4ControlUnit::ToggleGraphMode()
{
    mLargeGraph = !mLargeGraph;
    // The large graph covers the controls of both pages, so all of them are asked to disconnect
    // whichever page is selected. Going back to the small graph requests nothing; the selected
    // page has stayed the same.
    if (mLargeGraph)
        for (sBand& band : mBands) {
            band.mCutBoost->PublicRequestDisconnection();
            band.mThreshold->PublicRequestDisconnection();
            band.mFrequency->PublicRequestDisconnection();
            band.mWidth->PublicRequestDisconnection();
        }
    LayoutGraph();
}

void cDynamicEQ4ControlUnit::FrequencyDraged(int band, UWORD frequency)
{
    if (band < 0 || band >= kNumberOfBands) {
        DebugErrTrace(kDynamicEQ4File, __LINE__, __PRETTY_FUNCTION__, "Unhandled Band Index: %d", band);
        return;
    }
    // The graph is not touched here. It gets the new frequency through FrequencyChanged when the
    // driver's interpreter reports the change, the same way as for a turn of the control.
    mBands[size_t(band)].mFrequencyDriver->PostContinuousControllerValue(frequency);
}
