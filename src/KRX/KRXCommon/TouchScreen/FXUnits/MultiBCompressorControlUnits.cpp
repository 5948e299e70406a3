/*
 * Builds and runs the touch-screen panel of a multi-band compressor effect, in a four-band and a
 * three-band form that share this code and differ by a layout table and a few tests of the band
 * count. The constructor creates the widgets, places them, binds them to parameter slots and then
 * connects the signals, each stage using what the one before it made. From then on parameter
 * changes arrive through the drivers' value interpreters, and the handlers copy them to the graph,
 * meters and labels. Two hidden controls add link and relative editing, turning one drag into a
 * change on the same control of the bands.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/MultiBCompressorControlUnits.h"

#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXListenSwitchWidgetDriver.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/MultiBCompWidget.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXQtGUIComponents/FXMouseRedirectingValueWidget.h"
#include "KRX/KRXQtGUIComponents/FXThresholdMeterWidget.h"
#include "KRX/KRXQtGUIComponents/TransparentMouseWidget.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <cstdio>

namespace MultiBCompressorLocal {
// Screen position and parameter band are the same number here. In the pixel columns each band has
// a 138-wide panel, starting at 100, 247, 394 and 541, and a 63-wide listen area that begins 37 or
// 38 further right.
const cMultiBCompressorControlUnit::sLayout kMBCFourLayout = {
    eFXUnitMultiBandCompFour, "FXMBCFour", 4, {0, 1, 2, 3}, {138, 285, 431, 578}, {100, 247, 394, 541},
    {210, 357, 503}, "%s FX:%d Link TFT Control", "%s FX:%d Rel TFT Control"};
// The parameter bands are 0, 1 and 3, so the third screen position drives parameter band 3 and
// band 2 is skipped. The trailing 0 in the band lists is padding, which the loops over mBands
// don't reach.
const cMultiBCompressorControlUnit::sLayout kMBCThreeLayout = {
    eFXUnitMultiBandCompThree, "FXMBCThree", 3, {0, 1, 3, 0}, {177, 359, 542, 0}, {139, 320, 501, 0},
    {267, 448, 0}, "%s FX:%d Link Control", "%s FX:%d Rel Control"};
// Base value for four consecutive meter types, one per parameter band: 36 to 39. The gain meters
// follow directly at 40 to 43, so a band number above 3 would run from one group into the other.
constexpr int kMBCThresholdMeterType = 36;
constexpr int kMBCGainMeterType = 40;
// Ascending, in three rows of nine. The last value of each row (21398, 36707, 52014) appears again
// in the list of major lines, so a change to one of these has to be made in both tables.
const UWORD kMBCFrequencyLines[] = {10699, 13395, 15307, 16791, 18002, 19028, 19915, 20698, 21398,
                                    26007, 28702, 30615, 32098, 33310, 34335, 35223, 36005, 36707,
                                    41314, 44009, 45922, 47406, 48617, 49643, 50530, 51313, 52014};
// Unlike the frequency tables, the major line at 0 is not repeated in this list.
const int32_t kMBCGainLines[] = {-12, -6, 6, 12};
const UWORD kMBCMajorFrequencyLines[] = {21398, 36707, 52014};
const int32_t kMBCMajorGainLines[] = {0};
const QColor kMBCLinkColour(255, 200, 0);
const QColor kMBCLabelColour(255, 255, 255);
// The parameter types of the active controls 1 to 5.
const eIFXDSPParamType kMBCActiveControlTypes[6] = {eIFXDSPParamType(0),   eIFXDSPParamType(122),
                                                     eIFXDSPParamType(123), eIFXDSPParamType(121),
                                                     eIFXDSPParamType(124), eIFXDSPParamType(125)};
} // namespace MultiBCompressorLocal

using namespace MultiBCompressorLocal;

cMultiBCompressorFourControlUnit::cMultiBCompressorFourControlUnit(const char* name, cFormBase* parent, cFXUnit* unit)
    : cMultiBCompressorControlUnit(name, parent, unit, kMBCFourLayout)
{
}

cMultiBCompressorThreeControlUnit::cMultiBCompressorThreeControlUnit(const char* name, cFormBase* parent,
                                                                     cFXUnit* unit)
    : cMultiBCompressorControlUnit(name, parent, unit, kMBCThreeLayout)
{
}

// Any band count other than 4 is treated as the three-band form. mBands gets its full size here
// and isn't resized later, so the signal handlers can keep a band's position and index the vector
// with it.
cMultiBCompressorControlUnit::cMultiBCompressorControlUnit(const char* name, cFormBase* parent, cFXUnit* unit,
                                                           const sLayout& layout)
    : cFXControlUnitBase(name, parent, unit, layout.mType), mLayout(layout), mBands(size_t(layout.mBands))
{
    SetHelpTag(QString::fromLatin1(layout.mHelpKey));
    if (cFXImages* images = cFXScreenKit::Images())
        CreateBackgroundPixmap(layout.mBands == 4 ? images->GetMultiBCompFourFXUnitBackground()
                                                  : images->GetMultiBCompThreeFXUnitBackground());
    // Has to run before CreateComponents, because the meter names and meter types made there are
    // computed from mParameterBand, as are the listen switch names in CreateControls.
    for (int p = 0; p < layout.mBands; ++p)
        mBands[size_t(p)].mParameterBand = layout.mParameterBands[size_t(p)];
    // The order of these four calls is fixed. Placement needs the widgets, binding needs them too,
    // and LinkSignalsAndInit reads current values through the drivers that CreateControls stores
    // in each band.
    CreateComponents();
    LayoutComponents();
    CreateControls();
    LinkSignalsAndInit();
}

cMultiBCompressorControlUnit::~cMultiBCompressorControlUnit()
{
    // Net-object drivers outside the widget tree: deleted under the poll lock.
    cSyscallPollLocker lock;
    // The lock is held until the destructor body ends, so it covers the whole loop and is released
    // before the members and the base class are destroyed. Deleting a null driver does nothing.
    for (sBand& band : mBands) {
        delete band.mListenDriver;
        band.mListenDriver = nullptr;
    }
}

// Fills in one band. mPanel and mAttackBox must already exist, since they become the parents of
// the widgets made here. The p argument is the screen position; the meters are looked up by the
// band's parameter band instead.
void cMultiBCompressorControlUnit::CreateBandComponents(int p)
{
    cFXImages* images = cFXScreenKit::Images();
    sBand& band = mBands[size_t(p)];
    const sFontStyle& value = cFXScreenKit::FontStyle(63);
    const sFontStyle& units = cFXScreenKit::FontStyle(64);
    auto control = [&](QWidget* parent, sValueWidgetImages* set) {
        auto* widget = new cFXMouseRedirectingValueWidget(value, units, set, parent);
        widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return widget;
    };
    band.mBandIn = new cUserControlSwitch(images->GetMBCInSwitch(), band.mPanel);
    band.mGain = control(band.mPanel, images->GetMBCSmallTFTControlImages());
    band.mRatio = control(band.mPanel, images->GetMBCSmallTFTControlImages());
    band.mThreshold = control(band.mPanel, images->GetMBCSquareTFTControlImages());

    const UBYTE unit = GetFXUnit()->GetFXUnitNumber();
    // Names the meter driver and links it to the matching metering point. For the third band of
    // the three-band form on unit 0, the parameter band is 3, so the name ends in "FX:1 Thresh
    // Meter 4" and the meter type is 36 + 3 = 39. snprintf cuts a name that is too long instead of
    // writing past the buffer.
    const auto link = [&](cMeterWidgetBase* meter, const char* format) {
        char name[cFXUnit::kNetObjectNameLength];
        std::snprintf(name, sizeof(name), format, GetName(), unit + 1, band.mParameterBand + 1);
        auto* driver = new cMeterWidgetDriverWrapper(meter, name);
        driver->Link("Metering Repeater",
                     cMeteringUtility::GetParamPoint(eMeterType(kMBCThresholdMeterType + band.mParameterBand), unit),
                     0);
    };
    // The two limits are -73 and 2 times 256, and 256 is also the factor ThresholdChanged applies
    // to the value it sends to this meter.
    band.mThresholdMeter = new cFXThresholdMeterWidget(-18688, 512, band.mPanel);
    link(band.mThresholdMeter, "%s FX:%d Thresh Meter %d");
    // Covers a narrower span than the meter above: -27 to -12 times 256. Its parent is the
    // threshold control, so it moves with that control and its coordinates are relative to it.
    band.mFocusedMeter = new cFXThresholdFocusedMeterWidget(-6912, -3072, band.mThreshold);
    link(band.mFocusedMeter, "%s FX:%d ThrshFoc Meter %d");

    // The labels sit in the attack box, so they are seen only while their band is the active one.
    // TypeStateChanged switches them between active and inactive, and the link label is also shown
    // or hidden by SetControlMode.
    auto label = [&](const char* text, int style, QColor active) {
        auto* display = new cTextDisplay(QString::fromLatin1(text), cFXScreenKit::FontStyle(style), band.mAttackBox);
        display->SetAlignment(Qt::AlignCenter);
        display->SetActiveColour(active);
        return display;
    };
    band.mLinkLabel = label("Link", 62, kMBCLinkColour);
    band.mLinkLabel->hide();
    band.mAttackLabel = label("Attack", 61, kMBCLabelColour);
    band.mReleaseLabel = label("Release", 61, kMBCLabelColour);
    band.mAttack = control(band.mAttackBox, images->GetMBCAttackRelTFTControlImages());
    band.mRelease = control(band.mAttackBox, images->GetMBCAttackRelTFTControlImages());
}

// Creation order is also stacking order: Qt draws a later sibling above an earlier one. The graph
// therefore comes after its background and after the band panels, and each shade comes after the
// controls it has to cover.
void cMultiBCompressorControlUnit::CreateComponents()
{
    cFXImages* images = cFXScreenKit::Images();
    const sFontStyle& button = cFXScreenKit::FontStyle(60);
    mUnitInputName = cFXScreenKit::CreateUnitInputName(this, cFXScreenKit::FontStyle(57));
    mLibraryScroller = cFXScreenKit::CreateLibraryScroller(this, cFXScreenKit::FontStyle(59), &mLibraryDriver);
    // Splits a multi-state parameter into two widgets. The hidden switch holds the state and is
    // bound to the slot, while the visible momentary button just advances it. The button's text is
    // written by SlopeStateChanged or TypeStateChanged, not by the switch.
    const auto stateButton = [&](cUserControlSwitch*& state, cSwitchWidget*& press, UBYTE states) {
        state = new cUserControlSwitch(states, this);
        state->hide();
        press = new cSwitchWidget(this);
        press->SetSwitchImages(images->GetMBCGreyGreenMomentrySwitch());
        press->SetMomentary(true);
        press->SetFonts(button, button);
    };
    stateButton(mSlopeState, mSlopeButton, 3);
    stateButton(mTypeState, mTypeButton, 6);
    mKnee = new cUserControlSwitch(images->GetMBCGreyGreenLatchingSwitch(), this);
    mKnee->SetFonts(button, button);
    mKnee->SetLabelText("Hard Knee", "Soft Knee");
    mBypass = new cUserControlSwitch(images->GetMBCGreyRedLatchingSwitch(), this);
    mBypass->SetFonts(button, button);
    mBypass->SetLabelText("Bypass", "Bypass");
    mTrim = new cValueWidget(cFXScreenKit::FontStyle(63), cFXScreenKit::FontStyle(64),
                             images->GetMBCTrimTFTControlImages(), this);
    mTrim->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    const bool four = mLayout.mBands == 4;
    // Ordered by screen position. With three bands the middle image moves in at index 1 and the
    // high one at index 2; the empty fourth image isn't used because the loop below stops at
    // mBands.
    const QImage boxes[4] = {images->GetMultiBCompLFAttackBox(),
                             four ? images->GetMultiBCompLMAttackBox() : images->GetMultiBCompMFAttackBox(),
                             four ? images->GetMultiBCompHMAttackBox() : images->GetMultiBCompHFAttackBox(),
                             four ? images->GetMultiBCompHFAttackBox() : QImage()};
    for (int p = 0; p < mLayout.mBands; ++p) {
        sBand& band = mBands[size_t(p)];
        band.mAttackBox = new cImageWidget(this);
        band.mAttackBox->SetImage(boxes[p], cImageWidget::STRETCHED);
        // The attack boxes share one place on the screen, so just one may be visible. Position 0
        // starts shown, which matches the band selected at the end of set-up.
        band.mAttackBox->setVisible(p == 0);
    }
    for (sBand& band : mBands)
        band.mListenArea = new cTransparentMouseWidget(this);
    for (sBand& band : mBands)
        band.mPanel = new cTransparentMouseWidget(this);
    for (sBand& band : mBands) {
        band.mListen = new cSwitchWidget(band.mListenArea);
        band.mListen->SetSwitchImages(images->GetMBCPFLSwitch());
    }
    for (int k = 0; k < NumberOfCrossOvers(); ++k) {
        mCrossOvers[size_t(k)] = new cValueWidget(cFXScreenKit::FontStyle(63), cFXScreenKit::FontStyle(64),
                                                  images->GetMBCFrequencyTFTControlImages(), this);
        mCrossOvers[size_t(k)]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // Runs after the loops above because every band's panel and attack box must exist by now.
    for (int p = 0; p < mLayout.mBands; ++p)
        CreateBandComponents(p);

    const char* tapNames[2] = {"%s %d Left Tap Meter", "%s %d Right Tap Meter"};
    const eMeterType tapPoints[2] = {cFXScreenKit::kLeftTapMeter, cFXScreenKit::kRightTapMeter};
    for (size_t side = 0; side < 2; ++side) {
        mTapFrames[side] = new cColouredWidget(this, QColor(0, 0, 0));
        mTapMeters[side] = new cMeterWidget(mTapFrames[side]);
        mTapMeters[side]->Init(-12288, 0, cMeterWidget::eMeterStyleSquareThreeColour, nullptr, 4608);
        cFXScreenKit::BindTapMeter(this, mTapMeters[side], tapNames[side], tapPoints[side]);
    }
    // The shades are added once all other children of the panel and attack box exist, so that they
    // lie on top of them. Being transparent to the mouse, they dim a band without blocking its
    // controls: a bypassed band can still be edited.
    for (sBand& band : mBands) {
        band.mFade = new cImageWidget(band.mPanel);
        band.mFade->SetImage(images->GetMBCBandPanelFade(), cImageWidget::STRETCHED);
        band.mAttackFade = new cImageWidget(band.mAttackBox);
        band.mAttackFade->SetImage(images->GetMBCAttackRelPanelFade(), cImageWidget::STRETCHED);
        for (cImageWidget* fade : {band.mFade, band.mAttackFade}) {
            fade->setAttribute(Qt::WA_TransparentForMouseEvents);
            // The panel's style sheet would fill the shade's transparent parts.
            fade->setStyleSheet("background-color: transparent;");
        }
    }
    mLinkSwitch = new cSwitchWidget(this);
    mLinkSwitch->SetSwitchImages(images->GetMBCLinkSwitch());
    mRelativeSwitch = new cSwitchWidget(this);
    mRelativeSwitch->SetSwitchImages(images->GetMBCRelativeSwitch());
    mGraphBackground = new cImageWidget(this);
    mGraphBackground->SetImage(images->GetMultiBCompLargeGraphBackground(), cImageWidget::STRETCHED);

    char meterName[cFXUnit::kNetObjectNameLength];
    const UBYTE unit = GetFXUnit()->GetFXUnitNumber();
    std::snprintf(meterName, sizeof(meterName), "%s %d Meter Netobject", GetName(), unit + 1);
    // The four counts must equal the lengths of the arrays passed: 27 frequency lines, 4 gain
    // lines, 3 major frequency lines and 1 major gain line. Being static, the object is built once
    // and shared by the panels.
    static const sGainFreqGraphLineData lines(kMBCFrequencyLines, kMBCGainLines, kMBCMajorFrequencyLines,
                                              kMBCMajorGainLines, 27, 4, 3, 1);
    const sGraphStyleData style(cFontManager::Instance()->mFont8, 0, 3, 1, 0, QColor(85, 85, 85),
                                QColor(125, 125, 125), QColor(0, 0, 0), QColor(145, 145, 145));
    mGraph = new cMultiBCompWidget(meterName, four ? cMultiBCompWidget::MBC_FOUR_BANDS : cMultiBCompWidget::MBC_THREE_BANDS,
                                   &style, &lines, this);
    // Routes each gain meter straight to a method of the graph's net object. The source is chosen
    // by parameter band and the target by screen position: in the three-band form, position 2
    // reads meter type 43 but feeds kFirstMeterMethod + 2.
    for (int p = 0; p < mLayout.mBands; ++p)
        CreateAssignmentsUtility(
            "Metering Repeater",
            cMeteringUtility::GetParamPoint(eMeterType(kMBCGainMeterType + mBands[size_t(p)].mParameterBand), unit),
            meterName, UWORD(cMultiBCompMeterNetObject::kFirstMeterMethod + p), false, 0, 0);
    mGraphModeArea = new cTransparentMouseWidget(this);

    cExternalControllerManagerBase* manager = cUIManagerHolder::Instance()->GetExternalControllerManager();
    // Makes a control that is not shown and stands for whichever parameter is being edited in link
    // or relative mode. It starts with the full range of 0 to 65535; SetActiveControl narrows that
    // to the parameter's own range.
    const auto hidden = [&](cFXMouseRedirectingValueWidget*& control, cUserControlDriverWrapper*& driver,
                            const char* format) {
        control = new cFXMouseRedirectingValueWidget(cFXScreenKit::FontStyle(63),
                                                     cValueWidgetBase::DISPLAY_STYLE_NORMAL, this);
        control->hide();
        char name[cFXUnit::kNetObjectNameLength];
        std::snprintf(name, sizeof(name), format, GetName(), unit + 1);
        driver = new cUserControlDriverWrapper(&FORMAT_DONT_INTERPRET, control, name, 0, 65535, false, manager,
                                               cUserControl::LINEAR);
    };
    hidden(mLinkControl, mLinkDriver, mLayout.mLinkControlName);
    hidden(mRelativeControl, mRelativeDriver, mLayout.mRelativeControlName);
}

// Coordinates are relative to the parent widget, so those of the listen switch, the panel
// controls, the attack box contents and the shades count from the corner of their own container
// and not from the screen's.
void cMultiBCompressorControlUnit::LayoutComponents()
{
    using Kit = cFXScreenKit;
    Kit::Place(mGraphModeArea, 684, 0, 106, 40);
    Kit::Place(mGraphBackground, 99, 36, 581, 235);
    LayoutGraph();
    Kit::Place(mLibraryScroller, 685, 180, 99, 20);
    Kit::Place(mUnitInputName, 685, 205, 99, 28);
    Kit::Place(mSlopeButton, 12, 5, 75, 27);
    Kit::Place(mTypeButton, 12, 48, 75, 27);
    Kit::Place(mKnee, 12, 90, 75, 27);
    Kit::Place(mLinkSwitch, 687, 41, 47, 35);
    Kit::Place(mRelativeSwitch, 736, 41, 47, 35);
    Kit::Place(mBypass, 698, 238, 75, 27);
    Kit::Place(mTrim, 691, 118, 57, 27);
    for (int k = 0; k < NumberOfCrossOvers(); ++k)
        Kit::Place(mCrossOvers[size_t(k)], mLayout.mCrossOverX[size_t(k)], 5, 65, 27);
    // Only the widths and heights of these two rectangles are used, as offsets for the band-in
    // switch; their positions are dropped.
    const QRect inTopLeft = cFXGUIIdentity::GetResizedRect(6, 14, 10, 10);
    const QRect inBottomRight = cFXGUIIdentity::GetResizedRect(46, 41, 10, 2);
    for (int p = 0; p < mLayout.mBands; ++p) {
        sBand& band = mBands[size_t(p)];
        Kit::Place(band.mAttackBox, 2, 132, 93, 138);
        Kit::Place(band.mListenArea, mLayout.mListenAreaX[size_t(p)], 0, 63, 35);
        Kit::Place(band.mListen, 30, 10, 30, 17);
        Kit::Place(band.mPanel, mLayout.mBandPanelX[size_t(p)], 175, 138, 94);
        Kit::Place(band.mBandIn, 6, 14, 50, 29);
        band.mBandIn->SetOffsets(inTopLeft.height(), inBottomRight.width(), inBottomRight.height(), inTopLeft.width());
        Kit::Place(band.mGain, 80, 15, 54, 27);
        Kit::Place(band.mRatio, 80, 63, 54, 27);
        Kit::Place(band.mThreshold, 5, 46, 55, 44);
        Kit::Place(band.mFocusedMeter, 45, 5, 4, 34);
        Kit::Place(band.mThresholdMeter, 62, 15, 15, 75);
        Kit::Place(band.mLinkLabel, 5, 12, 25, 15);
        Kit::Place(band.mAttackLabel, 9, 35, 75, 15);
        Kit::Place(band.mReleaseLabel, 9, 84, 75, 15);
        Kit::Place(band.mAttack, 9, 50, 75, 27);
        Kit::Place(band.mRelease, 9, 99, 75, 27);
        Kit::Place(band.mFade, 2, 2, 134, 90);
        Kit::Place(band.mAttackFade, 3, 3, 87, 132);
    }
    Kit::Place(mTapFrames[0], 757, 101, 10, 59);
    Kit::Place(mTapFrames[1], 767, 101, 10, 59);
    // Read after the frames are placed, since the meters are sized from the real frame size. With
    // a width of 10, both meters are 7 wide: the left one leaves 2 outside and 1 inside, the right
    // one 1 inside and 2 outside, which gives an even black border around the pair.
    const int w = mTapFrames[0]->width();
    const int h = mTapFrames[0]->height();
    mTapMeters[0]->setGeometry(2, 2, w - 3, h - 4);
    mTapMeters[1]->setGeometry(1, 2, w - 3, h - 4);
}

// The small graph ends at 40 + 128 = 168, just above the band panels at 175. The large one ends at
// 267 and covers them, and only then is its separate background shown.
void cMultiBCompressorControlUnit::LayoutGraph()
{
    mGraphBackground->setVisible(mLargeGraph);
    cFXScreenKit::Place(mGraph, 103, 40, 573, mLargeGraph ? 227 : 128);
}

void cMultiBCompressorControlUnit::CreateControls()
{
    cFXUnit* unit = GetFXUnit();
    {
        // Held just while the listen drivers are created; the block ends before the slots are
        // bound.
        cSyscallPollLocker lock;
        for (sBand& band : mBands) {
            char name[cFXUnit::kNetObjectNameLength];
            // Numbered by parameter band from 12: 12 to 15 with four bands, and 12, 13 and 15 with
            // three.
            std::snprintf(name, sizeof(name), "%s %d Listen Switch %d", GetName(), unit->GetFXUnitNumber() + 1,
                          12 + band.mParameterBand);
            band.mListenDriver = new cFXListenSwitchWidgetDriver(
                name, band.mListen, eMonitorSourcePoint(eMonitorFXPoint1 + band.mParameterBand),
                unit->GetFXUnitNumber());
        }
    }
    // Binds a widget to a parameter slot and also connects it to the driver's interpreter. The
    // driver is returned because the change handlers and the link and relative editing read and
    // write the parameter through it.
    const auto shown = [this](cValueWidgetBase* widget, UWORD slot) {
        cUserControlDriverWrapper* wrapper = cFXScreenKit::BindToSlot(this, widget, slot, false);
        widget->ConnectToValueInterpreter(wrapper->GetValueInterpreter());
        return wrapper;
    };
    // The slots run by screen position: the three-band program leaves the
    // fourth of each group empty, though its high band is parameter band 3.
    for (int b = 0; b < mLayout.mBands; ++b) {
        sBand& band = mBands[size_t(b)];
        band.mThresholdDriver = shown(band.mThreshold, UWORD(kThresholdSlot + b));
        band.mBandInDriver = cFXScreenKit::BindSwitchToSlot(this, band.mBandIn, UWORD(kBandInSlot + b));
        band.mGainDriver = shown(band.mGain, UWORD(kGainSlot + b));
        // The ratio goes through a table of represented data instead of the plain binding used for
        // its neighbours, but it yields the same kind of driver.
        band.mRatioDriver = cFXScreenKit::BindRepresenterToSlot(this, band.mRatio, UWORD(kRatioSlot + b),
                                                                cFXGUIIdentity::GetMBCRatioRepresentedData());
        band.mAttackDriver = shown(band.mAttack, UWORD(kAttackSlot + b));
        band.mReleaseDriver = shown(band.mRelease, UWORD(kReleaseSlot + b));
    }
    for (int k = 0; k < NumberOfCrossOvers(); ++k)
        mCrossOverDrivers[size_t(k)] = shown(mCrossOvers[size_t(k)], UWORD(kCrossOverSlot + k));
    cFXScreenKit::BindSwitchToSlot(this, mSlopeState, kSlopeSlot);
    shown(mTrim, kTrimSlot);
    cFXScreenKit::BindSwitchToSlot(this, mTypeState, kTypeSlot);
    cFXScreenKit::BindSwitchToSlot(this, mKnee, kKneeSlot);
    cFXScreenKit::BindSwitchToSlot(this, mBypass, kBypassSlot);
}

// Connects the handlers, then calls each of them once by hand, so that the graph, labels and
// shades match the stored parameters before anything changes.
void cMultiBCompressorControlUnit::LinkSignalsAndInit()
{
    connect(mGraphModeArea, &cTransparentMouseWidget::Pressed, this, &cMultiBCompressorControlUnit::ToggleGraphMode);
    connect(mSlopeButton, &cSwitchWidget::Pressed, mSlopeState, &cUserControlSwitch::AdvanceState);
    // Queued, so the handler runs from the event loop after the switch has finished its own work.
    // It reads the state at that moment, so after several quick presses the label ends on the
    // latest state. The type switch below works the same way.
    connect(mSlopeState, &cUserControlSwitch::StateChangedSignal, this,
            &cMultiBCompressorControlUnit::SlopeStateChanged, Qt::QueuedConnection);
    connect(mTypeButton, &cSwitchWidget::Pressed, mTypeState, &cUserControlSwitch::AdvanceState);
    connect(mTypeState, &cUserControlSwitch::StateChangedSignal, this, &cMultiBCompressorControlUnit::TypeStateChanged,
            Qt::QueuedConnection);
    for (int p = 0; p < mLayout.mBands; ++p) {
        sBand& band = mBands[size_t(p)];
        // A band's shade depends on its own switch and on the common bypass, so BlockBand is
        // connected to both. One press of bypass runs it for every band.
        connect(band.mBandIn, &cUserControlSwitch::StateChangedSignal, this, [this, p]() { BlockBand(p); });
        connect(mBypass, &cUserControlSwitch::StateChangedSignal, this, [this, p]() { BlockBand(p); });
        for (cTransparentMouseWidget* area : {band.mListenArea, band.mPanel})
            connect(area, &cTransparentMouseWidget::Pressed, this, [this, p]() { SetActiveBand(UBYTE(p)); });
        connect(band.mListen, &cSwitchWidget::Pressed, this, [this, p]() { SetActiveBand(UBYTE(p)); });
        connect(band.mBandIn, &cUserControlSwitch::Pressed, this, [this, p]() { SetActiveBand(UBYTE(p)); });
        // Attack and release are left out because they lie in the attack box, which is visible
        // only when its band is already active.
        for (cFXMouseRedirectingValueWidget* control : {band.mGain, band.mRatio, band.mThreshold})
            connect(control, &cValueWidgetBase::Pressed, this, [this, p]() { SetActiveBand(UBYTE(p)); });
        BlockBand(p);
    }
    LinkBandEditing();
    SlopeStateChanged();
    TypeStateChanged();
    // Band 0 selected and normal mode applied in full.
    mActiveBand = 1;
    // SetActiveBand returns early if the band doesn't change, so mActiveBand is first set to a
    // different value to make this call take effect.
    SetActiveBand(0);
    // Set to a mode other than normal for the same reason: SetControlMode would otherwise return
    // before it set up mouse redirection, the two switches and the link labels.
    mControlMode = MBC_LINK;
    mActiveControl = MBC_NONE;
    SetControlMode(MBC_NORMAL);
    for (int p = 0; p < mLayout.mBands; ++p) {
        connect(mBands[size_t(p)].mThresholdDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged,
                this, [this, p]() { ThresholdChanged(p); });
        ThresholdChanged(p);
    }
    for (int k = 0; k < NumberOfCrossOvers(); ++k)
        connect(mCrossOverDrivers[size_t(k)]->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                [this, k]() { FrequencyChanged(k); });
    // Each call sends all the cross-over values, not just its own, so every cross-over driver has
    // to be bound by this point.
    for (int k = 0; k < NumberOfCrossOvers(); ++k)
        FrequencyChanged(k);
    for (int p = 0; p < mLayout.mBands; ++p) {
        connect(mBands[size_t(p)].mGainDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                [this, p]() { GainChanged(p); });
        GainChanged(p);
    }
    for (int p = 0; p < mLayout.mBands; ++p) {
        connect(mBands[size_t(p)].mRatioDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                [this, p]() { RatioChanged(p); });
        RatioChanged(p);
    }
}

// Shows the attack box of one band and hides the rest. An unknown position is ignored, so one box
// stays visible.
void cMultiBCompressorControlUnit::SetActiveBand(UBYTE position)
{
    if (position == mActiveBand || position >= mBands.size())
        return;
    for (sBand& band : mBands)
        band.mAttackBox->hide();
    mActiveBand = position;
    mBands[position].mAttackBox->show();
}

// The large graph hides the gain, threshold and ratio controls, so they are released from external
// control first; otherwise a knob could go on changing a value that can't be seen. Attack and
// release lie to the left of the graph and keep their connection. Going back to the small graph
// does not reconnect anything.
void cMultiBCompressorControlUnit::ToggleGraphMode()
{
    mLargeGraph = !mLargeGraph;
    if (mLargeGraph)
        for (sBand& band : mBands)
            for (cFXMouseRedirectingValueWidget* control : {band.mGain, band.mThreshold, band.mRatio})
                control->PublicRequestDisconnection();
    LayoutGraph();
}

void cMultiBCompressorControlUnit::SlopeStateChanged()
{
    const UBYTE s = mSlopeState->GetCurrentState();
    const QString name = cFXGUIIdentity::GetMBCSlopeName(eMBCompSlopeMode(s));
    mSlopeButton->SetLabelText(name, name);
    mGraph->SetMBCSlopeMode(eMBCompSlopeMode(s));
}

void cMultiBCompressorControlUnit::TypeStateChanged()
{
    const UBYTE t = mTypeState->GetCurrentState();
    // A state outside 0 to 5 falls back to type 0. Types without manual controls have attack and
    // release disabled in all bands, not just in the active one.
    const sMBCType type = cFXGUIIdentity::GetMBCType(t < 6 ? t : 0);
    mTypeButton->SetLabelText(type.name, type.name);
    for (sBand& band : mBands) {
        for (cTextDisplay* label : {band.mLinkLabel, band.mAttackLabel, band.mReleaseLabel})
            label->SetActive(type.manualControls);
        band.mAttack->setEnabled(type.manualControls);
        band.mRelease->setEnabled(type.manualControls);
    }
}

void cMultiBCompressorControlUnit::BlockBand(int p)
{
    sBand& band = mBands[size_t(p)];
    const UBYTE in = band.mBandIn->GetCurrentState();
    const UBYTE bypassed = mBypass->GetCurrentState();
    // A band is dimmed if the unit is bypassed or the band is switched out. The graph gets the two
    // facts separately, so it still knows which bands are in while the unit is bypassed.
    const bool dim = bypassed != 0 || in == 0;
    band.mFade->setVisible(dim);
    band.mAttackFade->setVisible(dim);
    mGraph->SetBypass(bypassed != 0);
    mGraph->SetMBCBandIn(UBYTE(p), in != 0);
}

void cMultiBCompressorControlUnit::ThresholdChanged(int p)
{
    sBand& band = mBands[size_t(p)];
    const int v = band.mThresholdDriver->GetValueInterpreter()->GetCurrentValue();
    // The parameter is stored with an offset of 32768 and 16 counts to a step, and the meters and
    // graph take 256 to a step. For v = 32448: -320 / 16 = -20, times 256 gives -5120. The
    // division comes first and rounds toward zero, so anything finer than 16 counts is dropped.
    const SWORD g = SWORD(((v - 32768) / 16) * 256);
    band.mThresholdMeter->SetThreshold(g);
    band.mFocusedMeter->SetThreshold(g);
    mGraph->SetThreshold(UBYTE(p), double(g));
}

void cMultiBCompressorControlUnit::GainChanged(int p)
{
    const UWORD v = mBands[size_t(p)].mGainDriver->GetValueInterpreter()->GetCurrentValue();
    mGraph->SetGain(UBYTE(p), cFXProgramDefine::GetFromOffsetHalved(v));
}

void cMultiBCompressorControlUnit::RatioChanged(int p)
{
    const int v = mBands[size_t(p)].mRatioDriver->GetValueInterpreter()->GetCurrentValue();
    // Uses the same offset and 16 counts to a step, but without the factor of 256: 32928 gives 10.
    // The result is unsigned, so this relies on v being at least 32768.
    mGraph->SetRatio(UBYTE(p), UWORD((v - 32768) / 16));
}

void cMultiBCompressorControlUnit::FrequencyChanged(int k)
{
    // Passes the stored words on unconverted. The graph gets every cross-over together, with k
    // telling it which one changed. The third word is read only with four bands, as the three-band
    // call takes two.
    auto word = [this](int c) { return mCrossOverDrivers[size_t(c)]->GetValueInterpreter()->GetCurrentValue(); };
    if (mLayout.mBands == 4)
        mGraph->SetFourBandFreqs(cMultiBCompWidget::eMBCFreqParam(k), word(0), word(1), word(2));
    else
        mGraph->SetThreeBandFreqs(cMultiBCompWidget::eMBCFreqParam(k), word(0), word(1));
}

// ------------------------------------------------------------ band editing

void cMultiBCompressorControlUnit::LinkBandEditing()
{
    for (int p = 0; p < mLayout.mBands; ++p) {
        const sBand& band = mBands[size_t(p)];
        const std::pair<cFXMouseRedirectingValueWidget*, eMBCActiveControl> controls[] = {
            {band.mAttack, MBC_ATTACK}, {band.mRelease, MBC_RELEASE}, {band.mThreshold, MBC_THRESHOLD},
            {band.mGain, MBC_GAIN},     {band.mRatio, MBC_RATIO}};
        for (const auto& entry : controls) {
            const eMBCActiveControl type = entry.second;
            connect(entry.first, &cValueWidgetBase::Pressed, this,
                    [this, type, p]() { SetActiveControl(type, SBYTE(p)); });
            // All five controls pass their mouse events to the link control, but only threshold,
            // gain and ratio pass them to the relative one as well. Nothing here depends on the
            // mode: SetControlMode turns redirection on or off at the source, and the two change
            // handlers ignore the control that doesn't belong to the current mode.
            std::vector<cFXMouseRedirectingValueWidget*> targets{mLinkControl};
            if (type >= MBC_THRESHOLD)
                targets.push_back(mRelativeControl);
            for (cFXMouseRedirectingValueWidget* target : targets) {
                connect(entry.first, &cFXMouseRedirectingValueWidget::RedirectingMousePressEvent, target,
                        &cFXMouseRedirectingValueWidget::RedirectedMousePressEvent);
                connect(entry.first, &cFXMouseRedirectingValueWidget::RedirectingMouseReleaseEvent, target,
                        &cFXMouseRedirectingValueWidget::RedirectedMouseReleaseEvent);
                connect(entry.first, &cFXMouseRedirectingValueWidget::RedirectingMouseMoveEvent, target,
                        &cFXMouseRedirectingValueWidget::RedirectedMouseMoveEvent);
            }
        }
    }
    // Qt calls slots in the order they were connected. The mode change, which disconnects both
    // hidden controls, thus runs before the toggle of the connection in the next line. Swapping
    // the two would let the mode change undo the toggle. The relative switch is wired in the same
    // order.
    connect(mLinkSwitch, &cSwitchWidget::Pressed, this, &cMultiBCompressorControlUnit::LinkPressed);
    connect(mLinkSwitch, &cSwitchWidget::Pressed, mLinkControl, &cUserControl::PublicToggleConnection);
    connect(mRelativeSwitch, &cSwitchWidget::Pressed, this, &cMultiBCompressorControlUnit::RelativePressed);
    connect(mRelativeSwitch, &cSwitchWidget::Pressed, mRelativeControl, &cUserControl::PublicToggleConnection);
    for (cFXMouseRedirectingValueWidget* hidden : {mLinkControl, mRelativeControl})
        connect(hidden, &cUserControl::ConnectionChanged, this, &cMultiBCompressorControlUnit::LinkRelConectionChanged);
    connect(mLinkDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cMultiBCompressorControlUnit::LinkedControlChange);
    connect(mRelativeDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cMultiBCompressorControlUnit::RelativeControlChange);
}

// Returns null for MBC_NONE, so that value must be ruled out before the result is used.
cUserControlDriverWrapper* cMultiBCompressorControlUnit::DriverOf(eMBCActiveControl control, const sBand& band) const
{
    switch (control) {
    case MBC_ATTACK: return band.mAttackDriver;
    case MBC_RELEASE: return band.mReleaseDriver;
    case MBC_THRESHOLD: return band.mThresholdDriver;
    case MBC_GAIN: return band.mGainDriver;
    case MBC_RATIO: return band.mRatioDriver;
    default: return nullptr;
    }
}

// Collects one kind of control from all bands, or every kind for MBC_NONE. With four bands that is
// 4 widgets for MBC_GAIN and 20 for MBC_NONE.
std::vector<cFXMouseRedirectingValueWidget*> cMultiBCompressorControlUnit::ControlsOf(eMBCActiveControl control) const
{
    std::vector<cFXMouseRedirectingValueWidget*> controls;
    for (const sBand& band : mBands) {
        const std::pair<cFXMouseRedirectingValueWidget*, eMBCActiveControl> all[] = {
            {band.mAttack, MBC_ATTACK}, {band.mRelease, MBC_RELEASE}, {band.mThreshold, MBC_THRESHOLD},
            {band.mGain, MBC_GAIN},     {band.mRatio, MBC_RATIO}};
        for (const auto& entry : all)
            if (control == MBC_NONE || entry.second == control)
                controls.push_back(entry.first);
    }
    return controls;
}

// Link and relative exclude each other. Pressing one switch while the other mode is on goes
// straight across, and a second press of the same switch returns to normal.
void cMultiBCompressorControlUnit::LinkPressed()
{
    SetControlMode(mControlMode == MBC_LINK ? MBC_NORMAL : MBC_LINK);
}

void cMultiBCompressorControlUnit::RelativePressed()
{
    SetControlMode(mControlMode == MBC_RELATIVE ? MBC_NORMAL : MBC_RELATIVE);
}

void cMultiBCompressorControlUnit::SetControlMode(eMBCControlMode mode)
{
    if (mode == mControlMode)
        return;
    cExternalControllerManagerBase* manager = cUIManagerHolder::Instance()->GetExternalControllerManager();
    if (manager) {
        manager->DisconnectThisWidget(mLinkControl);
        manager->DisconnectThisWidget(mRelativeControl);
    }
    // Clears the active control and its highlighting, so the new mode starts with nothing selected
    // until a control is touched.
    LinkRelConectionChanged(false);
    mActiveControl = MBC_NONE;
    mControlMode = mode;
    for (const sBand& band : mBands) {
        for (cFXMouseRedirectingValueWidget* control : {band.mAttack, band.mRelease})
            control->SetMouseRedirectingEnabled(mode == MBC_LINK);
        for (cFXMouseRedirectingValueWidget* control : {band.mGain, band.mThreshold, band.mRatio})
            control->SetMouseRedirectingEnabled(mode != MBC_NORMAL);
    }
    // Cross-overs and trim exist once for the unit and have no counterpart in other bands, so they
    // give up external control in both modes. Attack and release take part in linking but not in
    // relative editing, so they are released just for the latter.
    if (mode != MBC_NORMAL && manager) {
        for (int k = 0; k < NumberOfCrossOvers(); ++k)
            manager->DisconnectThisWidget(mCrossOvers[size_t(k)]);
        manager->DisconnectThisWidget(mTrim);
        if (mode == MBC_RELATIVE)
            for (const sBand& band : mBands) {
                manager->DisconnectThisWidget(band.mAttack);
                manager->DisconnectThisWidget(band.mRelease);
            }
    }
    mLinkSwitch->SetState(mode == MBC_LINK ? 1 : 0);
    mRelativeSwitch->SetState(mode == MBC_RELATIVE ? 1 : 0);
    for (const sBand& band : mBands)
        band.mLinkLabel->setVisible(mode == MBC_LINK);
}

// Only the loss of a connection is handled here. Highlighting on connection is done by
// SetActiveControl, which knows the kind of control that was touched.
void cMultiBCompressorControlUnit::LinkRelConectionChanged(bool ConnectedToExternalControl)
{
    if (ConnectedToExternalControl)
        return;
    mActiveControl = MBC_NONE;
    for (cFXMouseRedirectingValueWidget* control : ControlsOf(MBC_NONE))
        control->DisplayAsDisconnectedFromExternalControl();
}

// Attaches the hidden control of the current mode to the parameter just touched: it takes over
// that parameter's range and the touched band's value, asks for the external connection and
// highlights the same control in every band. In normal mode it just clears any selection.
void cMultiBCompressorControlUnit::SetActiveControl(eMBCActiveControl control, SBYTE position)
{
    if (mControlMode == MBC_NORMAL) {
        LinkRelConectionChanged(false);
        mActiveControl = MBC_NONE;
        return;
    }
    if (mControlMode == MBC_RELATIVE && (control == MBC_ATTACK || control == MBC_RELEASE))
        control = MBC_NONE;
    const bool link = mControlMode == MBC_LINK;
    cFXMouseRedirectingValueWidget* target = link ? mLinkControl : mRelativeControl;
    cUserControlDriverWrapper* targetDriver = link ? mLinkDriver : mRelativeDriver;
    LinkRelConectionChanged(false);
    if (control == MBC_NONE || control > MBC_RATIO || position < 0 || position >= int(mBands.size())) {
        mActiveControl = position < 0 || position >= int(mBands.size()) ? MBC_NONE : control;
        return;
    }
    const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(kMBCActiveControlTypes[control]);
    const UWORD v = DriverOf(control, mBands[size_t(position)])->GetValueInterpreter()->GetCurrentValue();
    // Loading the hidden control with v can trigger its change handler although nobody has moved
    // anything. Link mode remembers v so that this echo can be recognised. Relative mode uses v as
    // its starting point, which makes the echo a difference of 0. Without this, a mere touch could
    // copy one band's value to the others.
    if (link) {
        mLinkEchoValue = v;
        mLinkEchoPending = true;
    } else {
        mLastRelativeValue = v;
    }
    targetDriver->PostContinuousControllerRangeAndValue(type.mMin, type.mMax, v);
    target->PublicRequestConnection();
    for (cFXMouseRedirectingValueWidget* shown : ControlsOf(control))
        shown->DisplayAsConnectedToExternalControl();
    // Set last, because LinkRelConectionChanged resets it to MBC_NONE whenever a connection is
    // lost. While it is still MBC_NONE, both change handlers return without writing to any band.
    mActiveControl = control;
}

void cMultiBCompressorControlUnit::LinkedControlChange()
{
    if (mControlMode != MBC_LINK)
        return;
    const UWORD v = mLinkDriver->GetValueInterpreter()->GetCurrentValue();
    // Ignores the loaded value until a different one arrives. If 33000 was loaded, 33000 is
    // skipped, then 33016 is written to all bands and ends the wait, so a later return to 33000
    // counts as a real change.
    if (mLinkEchoPending && v == mLinkEchoValue)
        return;
    mLinkEchoPending = false;
    if (mActiveControl == MBC_NONE)
        return;
    const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(kMBCActiveControlTypes[mActiveControl]);
    // Limits the value to the parameter's range before it is written, so every band receives the
    // same permitted value.
    const UWORD clamped = cFXProgramDefine::RangeLimitValue(v, type.mMin, type.mMax);
    for (const sBand& band : mBands)
        DriverOf(mActiveControl, band)->PostContinuousControllerValue(clamped);
}

void cMultiBCompressorControlUnit::RelativeControlChange()
{
    if (mControlMode != MBC_RELATIVE)
        return;
    const UWORD v = mRelativeDriver->GetValueInterpreter()->GetCurrentValue();
    const int d = int(v) - int(mLastRelativeValue);
    if (d == 0)
        return;
    // Updated before the check of the active control, so that movement made while nothing suitable
    // is selected isn't added to a later difference.
    mLastRelativeValue = v;
    if (mActiveControl < MBC_THRESHOLD || mActiveControl > MBC_RATIO)
        return;
    const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(kMBCActiveControlTypes[mActiveControl]);
    // Bands keep their distance from each other. A move from 33000 to 33160 adds 160 to each, so
    // bands at 33000 and 33500 go to 33160 and 33660.
    for (const sBand& band : mBands)
        SetToRelativeValue(DriverOf(mActiveControl, band), d, type.mMin, type.mMax);
}

void cMultiBCompressorControlUnit::SetToRelativeValue(cUserControlDriverWrapper* driver, int difference, UWORD lower,
                                                      UWORD upper)
{
    // Added as int, so the sum can go below 0 or above 65535 without wrapping before it is
    // limited: 100 with a difference of -300 gives -200, which becomes the lower limit. Each band
    // is limited on its own, so the distance between bands shrinks once one of them reaches an
    // end.
    const int value = int(driver->GetValueInterpreter()->GetCurrentValue()) + difference;
    driver->PostContinuousControllerValue(cFXProgramDefine::RangeLimitValue(value, lower, upper));
}
