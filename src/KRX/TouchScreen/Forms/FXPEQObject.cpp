/*
 * Shows and controls the four band parametric EQ of one FX return, either as value boxes with
 * shelf switches or as a graph. Construction builds the widgets and creates drivers under names
 * derived from mName; SetFXUnit then links those drivers to the parameters of the return's
 * intermediate object. CreateAssignments both makes and removes the links, so a change of unit
 * must remove the old ones while mFXUnit and mChannel still describe the old unit. Show, Hide and
 * the graph mode switch decide what is visible and detach value boxes from the external
 * controllers before hiding them.
 */
#include "KRX/TouchScreen/Forms/FXPEQObject.h"

#include "KRX/KRXCommon/CopyPaste/CopyPasteResetTypes.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GUIMeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/EQTypeSwitchDriverWrapper.h"
#include "KRX/TouchScreen/Core/EQUserControlVisibilityManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlVisibilityDriver.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>

namespace FXPEQObjectLocal {
// The gain range is symmetric around 0x8000, with 0x0F00 on either side, and is shared by all
// bands.
constexpr UWORD kGainLower = 0x7100;
constexpr UWORD kGainUpper = 0x8F00;
constexpr GAIN kMeterMinimum = -12288;
constexpr GAIN kMeterMaximum = 0;
// The intermediate's parameters; band b adds b.
constexpr UWORD kInOut = 4099;
// Each group is indexed by band, so the gains occupy 4102 to 4105 and the frequencies 4106 to
// 4109.
constexpr UWORD kGain = 4102;
constexpr UWORD kFrequency = 4106;
constexpr UWORD kWidth = 4110;
constexpr UWORD kLFType = 4114;
// Equals kLFType + 3, and 3 is the index of the highest band. The two type parameters are used as
// they stand, without adding a band.
constexpr UWORD kHFType = 4117;
constexpr UWORD kRange = 4126;
// A panel object's value.
constexpr UWORD kValue = 4096;

// The token becomes part of widget and driver names, lower and upper limit the band's frequency
// box, and x places its panel in unscaled units.
struct sBand {
    const char* token;
    const char* style;
    UWORD lower, upper;
    int x;
};
// The position in this table is the band number used for widgets, drivers and parameter offsets,
// so the order must stay LF, LM, HM, HF. Neighbouring frequency ranges overlap: LF reaches 26007
// while LM begins at 14420. Panels are 90 wide and start 100 apart, leaving gaps of 10.
const sBand kBands[cFXPEQObject::kBands] = {
    {"LF", "PEQ_BAND_1", 10699, 26007, 180},
    {"LM", "PEQ_BAND_2", 14420, 36707, 280},
    {"HM", "PEQ_BAND_3", 32098, 54709, 380},
    {"HF", "PEQ_BAND_4", 41314, 56622, 480},
};

// Coordinates are unscaled and relative to the parent, which also owns the new widget.
template <typename tWidget> tWidget* Place(QWidget* parent, const QString& name, int x, int y, int w, int h)
{
    auto* widget = new tWidget(parent);
    widget->setObjectName(name);
    widget->setGeometry(cScreenScaling::GetScaledGeometry(x, y, w, h));
    return widget;
}

// Rounds to the nearest pixel: at scale 1.5 a width of 55 becomes 82.5 and then 83.
QSize ScaledSize(int w, int h)
{
    const double s = cScreenScaling::GetScalingFactor();
    return QSize(qRound(w * s), qRound(h * s));
}
} // namespace FXPEQObjectLocal

// Builds the controls without choosing a unit, so nothing is linked until SetFXUnit is called. A
// name "A" makes driver names that start with "A FX".
cFXPEQObject::cFXPEQObject(cFormBase* form, const char* name) : cColouredWidget(form, QColor(0, 0, 0, 0))
{
    Build(form);
    mName = QString::asprintf("%s FX", name ? name : "").toLatin1();
    CreateUI();
    // Two different calls: Hide detaches the value boxes and hides the inner widgets, while
    // QWidget's hide takes this object itself off the screen.
    Hide();
    hide();
}

cFXPEQObject::cFXPEQObject(cFormBase* form, UBYTE unit) : cColouredWidget(form, QColor(0, 0, 0, 0))
{
    Build(form);
    // Must be set before CreateUI, which builds the driver names from it. Unit 0 gives "FX 1". A
    // later SetFXUnit changes the links but not these names.
    mName = QString::asprintf("FX %d", int(unit) + 1).toLatin1();
    CreateUI();
    SetFXUnit(unit);
    Hide();
    hide();
}

cFXPEQObject::~cFXPEQObject()
{
    // The visibility drivers are net objects the syscall thread delivers to.
    cSyscallPollLocker lock;
    for (cUserControlVisibilityDriver*& driver : mVisibilityDrivers) {
        // Each driver goes before the manager it was given at creation, so no driver is left
        // pointing to a deleted manager.
        delete driver;
        driver = nullptr;
    }
    for (cEQUserControlVisibilityManager*& manager : mVisibilityManagers) {
        delete manager;
        manager = nullptr;
    }
}

// Runs before CreateUI because the drivers are handed mControllers. Without a UI manager holder
// the pointer isn't set here, and the methods that use it directly test it first.
void cFXPEQObject::Build(cFormBase* form)
{
    mOwnerForm = form;
    setObjectName("cFXPEQObject");
    setFixedSize(FXPEQObjectLocal::ScaledSize(700, 256));
    if (cUIManagerHolder::HasInstance())
        mControllers = cUIManagerHolder::Instance()->GetExternalControllerManager();
}

// The format must contain exactly one %s, which takes mName. The result is a temporary, so a
// constData pointer taken from it in a call is valid only until that statement ends.
QByteArray cFXPEQObject::Named(const char* format) const
{
    return QString::asprintf(format, mName.constData()).toLatin1();
}

// Needs two %s, for mName and the band token: "%s PEQ %s Freq TFT Edit Box" with "FX 1" and band 0
// gives "FX 1 PEQ LF Freq TFT Edit Box".
QByteArray cFXPEQObject::BandNamed(const char* format, int band) const
{
    return QString::asprintf(format, mName.constData(), FXPEQObjectLocal::kBands[band].token).toLatin1();
}

// Creates a highlight for copy, paste and reset and registers it with the manager, if there is
// one. The rectangle is in unscaled units.
cCPRHighlightWidget* cFXPEQObject::MakeHighlight(QWidget* parent, int target, const QRect& rect)
{
    auto* highlight = new cCPRHighlightWidget(parent, eCopyPasteResetTarget(0), QString(), QString(), QColor(0, 0, 0, 0));
    highlight->SetTarget(eCopyPasteResetTarget(target));
    // A default QRect is not valid, so passing one skips geometry, icon size and font and leaves
    // the size to the caller, as the graph's highlight does.
    if (rect.isValid()) {
        highlight->setGeometry(cScreenScaling::GetScaledGeometry(rect));
        highlight->SetIndicatorIconSize(FXPEQObjectLocal::ScaledSize(120, 20));
        if (const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance())
            highlight->SetFontStyle(fonts->mLabelStyle);
        highlight->SetImageOffset(0);
    }
    if (cUIManagerHolder::HasInstance())
        if (cUICopyPasteResetManager* manager = cUIManagerHolder::Instance()->GetUICopyPasteResetManager())
            manager->ConnectCPRHighlightWidget(highlight);
    return highlight;
}

// Widgets come first, then highlights, formats and drivers, because CreateShelf needs a band's
// boxes and gain highlight and CreateBandDrivers needs the formats.
void cFXPEQObject::CreateUI()
{
    using namespace FXPEQObjectLocal;
    const double s = cScreenScaling::GetScalingFactor();
    mBackground = Place<cStyledPanel>(this, "mBackground", 5, 5, 690, 246);
    mBackground->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mGraph = Place<cParametricWidget>(mBackground, "mPEQGraph", 125, 10, 500, 226);
    mMeters[0] = Place<cStereoReadyMeterContainer>(mBackground, "mInMeter", 83, 17, 16, 212);
    mMeters[1] = Place<cStereoReadyMeterContainer>(mBackground, "mOutMeter", 650, 17, 16, 212);
    const sFontStyle& font = cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial14_FFFFFF;
    for (int band = 0; band < kBands; ++band) {
        const QString token = QString::fromLatin1(FXPEQObjectLocal::kBands[band].token);
        // The 90 by 140 panel holds three boxes of 80 by 40 with 5 units around and between them:
        // 5 + 40 + 5 + 40 + 5 + 40 + 5 = 140.
        cStyledPanel* panel =
            Place<cStyledPanel>(mBackground, QString("m%1BandPanel").arg(token), FXPEQObjectLocal::kBands[band].x, 53, 90, 140);
        panel->SetStyle("TRANSPARENT");
        mBandPanels[size_t(band)] = panel;
        mFrequencyBoxes[size_t(band)] = Place<cValueWidget>(panel, QString("m%1FrequencyBox").arg(token), 5, 5, 80, 40);
        mWidthBoxes[size_t(band)] = Place<cValueWidget>(panel, QString("m%1WidthBox").arg(token), 5, 50, 80, 40);
        mGainBoxes[size_t(band)] = Place<cValueWidget>(panel, QString("m%1GainBox").arg(token), 5, 95, 80, 40);
        for (cValueWidget* box : {mFrequencyBoxes[size_t(band)], mWidthBoxes[size_t(band)], mGainBoxes[size_t(band)]}) {
            box->Init(font, cValueWidget::DISPLAY_STYLE_NORMAL);
            box->SetCustomStyle(QString::fromLatin1(FXPEQObjectLocal::kBands[band].style));
            box->setFixedSize(ScaledSize(80, 40));
        }
    }
    // Index 0 is the low shelf, left of the LF panel, and index 1 the high shelf, right of the HF
    // panel. The same indices are used for the switches, drivers and visibility managers.
    for (bool high : {false, true}) {
        cStyledPanel* panel = Place<cStyledPanel>(mBackground, high ? "mHFShelfPanel" : "mLFShelfPanel",
                                                  high ? 580 : 113, 66, 56, 116);
        panel->SetStyle("TRANSPARENT");
        mShelfPanels[high ? 1 : 0] = panel;
        cSwitchWidget* key = Place<cSwitchWidget>(panel, high ? "mHFShelfSwitch" : "mLFShelfSwitch", 5, 5, 46, 106);
        key->SetNumberOfStates(cEQTypeSwitchDriver::kPositions);
        key->SetStyle(high ? "HF_EQ_TYPE_SWITCH" : "LF_EQ_TYPE_SWITCH", false);
        mShelfSwitches[high ? 1 : 0] = key;
    }

    mGraphModeSwitch = new cSwitchWidget(mBackground);
    mGraphModeSwitch->setObjectName("mGraphModeSwitch");
    mGraphModeSwitch->setFixedSize(ScaledSize(55, 30));
    mGraphModeSwitch->move(int(14 * s), int(14 * s));
    ApplySwitchStyleByName(mGraphModeSwitch, "LATCHING_GREY_GREEN");
    // The label names the view a press leads to: state 0 shows the value boxes and reads "Graph",
    // state 1 shows the graph and reads "Param".
    mGraphModeSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "Graph", "Button label"),
                                   QCoreApplication::translate("cUICommonTr", "Param", "Button label"));
    connect(mGraphModeSwitch, &cSwitchWidget::StateChangedSignal, this, &cFXPEQObject::GraphModeSwitchChanged);

    mInOutSwitch = new cSwitchWidget(mBackground);
    mInOutSwitch->setObjectName("mInOutSwitch");
    mInOutSwitch->setFixedSize(ScaledSize(55, 30));
    mInOutSwitch->move(int(14 * s), int(108 * s));
    ApplySwitchStyleByName(mInOutSwitch, "LATCHING_GREY_GREEN");
    mInOutSwitch->SetLabelText("Out", "In");
    mInOutSwitch->SetInverted(true);
    mInOutDriver = new cSwitchControlDriverWrapper(mInOutSwitch, Named("%s PEQ In Out Switch").constData());

    // The empty rectangle is deliberate: this highlight covers the whole graph, so its size is
    // copied from the graph, already scaled.
    mGraphHighlight = MakeHighlight(mGraph, eCPRTargetFXPEQ, QRect());
    mGraphHighlight->setObjectName("mCPRParametricHighlightWidget");
    mGraphHighlight->setFixedSize(mGraph->size());
    const int grow = int(8 * s);
    mGraphSwitchHighlight = MakeHighlight(mBackground, eCPRTargetFXPEQ,
                                          QRect(14 - grow, 14 - grow, 55 + 2 * grow, 30 + 2 * grow));
    mGraphSwitchHighlight->setObjectName("mCPRGraphSwitchHighlightWidget");
    for (int band = 0; band < kBands; ++band) {
        const int g = band == kBands - 1 ? 5 : int(5 * s);
        // Adding the band number relies on the gain targets being consecutive in the enumeration
        // and in the order LF, LM, HM, HF.
        cCPRHighlightWidget* highlight = MakeHighlight(mBandPanels[size_t(band)], eCPRTargetFXPEQLFGain + band,
                                                       QRect(5 - g, 95 - g, 80 + 2 * g, 40 + 2 * g));
        highlight->setObjectName(QString("mCPR%1GainHighlightWidget").arg(FXPEQObjectLocal::kBands[band].token));
        highlight->SetRoundedCornerFlags(6);
        // The gains of one band can only be reset.
        highlight->mCopyDisabled = true;
        highlight->mPasteDisabled = true;
        mGainHighlights[size_t(band)] = highlight;
    }

    // The drivers get raw pointers to these formats, while ownership stays with this object. Both
    // must exist before the first CreateBandDrivers call.
    mFrequencyFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::FREQ_HZ, cQZCCFormat::NO_DECIMAL_PLACES, false);
    mGainFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::GAIN_OFFSET_DB, cQZCCFormat::ONE_DECIMAL_PLACE, false);
    CreateShelf(false);
    for (int band = 0; band < kBands - 1; ++band)
        CreateBandDrivers(band);
    CreateShelf(true);
    CreateBandDrivers(kBands - 1);

    mGraph->Init(Named("%s PEQ Graph Widget").constData(), PEQ_MODE_FOUR_BANDS, nullptr, nullptr);
    mGraph->SetFillSeparateCurves(true);
    // Meter 0 shows the signal before the EQ and meter 1 the signal after it; CreateAssignments
    // relies on the same order.
    for (int i = 0; i < 2; ++i) {
        mMeters[size_t(i)]->Init(kMeterMinimum, kMeterMaximum);
        mMeters[size_t(i)]->ShowScaleNumbers(true);
        mMeterDrivers[size_t(i)] = new cStereoReadyMeterDriverWrapper(
            mMeters[size_t(i)], Named(i ? "%s PEQ Out Meter" : "%s PEQ In Meter").constData());
        mMeterDrivers[size_t(i)]->SetStereo(true);
    }
    // Covers the background panel, and with it every control in it, for users without the FX
    // parameter permission.
    new cPermissionBlockingWidget(mBackground, mOwnerForm, eUP_FXParameters);
}

// Creates the type switch driver of an outer band, band 0 or the last one, plus the manager that
// receives the band's boxes and gain highlight, and the driver through which the shelf type
// reaches that manager.
void cFXPEQObject::CreateShelf(bool high)
{
    const int band = high ? kBands - 1 : 0;
    const size_t side = high ? 1 : 0;
    mShelfDrivers[side] = new cEQTypeSwitchDriverWrapper(
        mShelfSwitches[side], Named(high ? "%s PEQ High Shelf Switch" : "%s PEQ Low Shelf Switch").constData(),
        high ? cEQTypeSwitchDriver::eHighFrequency : cEQTypeSwitchDriver::eLowFrequency);
    mVisibilityManagers[side] = new cEQUserControlVisibilityManager(mControllers, nullptr);
    mVisibilityManagers[side]->Init(mFrequencyBoxes[size_t(band)], mWidthBoxes[size_t(band)], mGainBoxes[size_t(band)],
                                    mGainHighlights[size_t(band)]);
    // Taken before the net object is created, matching the lock held when the destructor deletes
    // it.
    cSyscallPollLocker lock;
    mVisibilityDrivers[side] = new cUserControlVisibilityDriver(
        mVisibilityManagers[side],
        Named(high ? "%s PEQ High Shelf Visibility Manager" : "%s PEQ Low Shelf Visibility Manager").constData());
}

// Creates the drivers for frequency, width and gain of one band. They have names but no parameters
// yet; CreateAssignments links them.
void cFXPEQObject::CreateBandDrivers(int band)
{
    using namespace FXPEQObjectLocal;
    const size_t b = size_t(band);
    mFrequencyDrivers[b] = new cUserControlDriverWrapper(
        mFrequencyFormat.get(), mFrequencyBoxes[b], BandNamed("%s PEQ %s Freq TFT Edit Box", band),
        FXPEQObjectLocal::kBands[band].lower, FXPEQObjectLocal::kBands[band].upper, false, mControllers,
        cUserControl::LINEAR);
    mFrequencyBoxes[b]->ConnectToValueInterpreter(mFrequencyDrivers[b]->GetValueInterpreter());
    // Width has no number format or limits. It shows entries of a table of represented values, so
    // no value interpreter is connected as for the other two boxes.
    mWidthDrivers[b] = new cUserControlDataRepresenter(mWidthBoxes[b], BandNamed("%s PEQ %s Width TFT Edit Box", band),
                                                       cProjectUIUtility::GetPEQWidthRepresentedData(), mControllers,
                                                       cUserControl::LINEAR, false, nullptr);
    mGainDrivers[b] =
        new cUserControlDriverWrapper(mGainFormat.get(), mGainBoxes[b], BandNamed("%s PEQ %s Gain TFT Edit Box", band),
                                      kGainLower, kGainUpper, false, mControllers, cUserControl::LINEAR);
    mGainBoxes[b]->ConnectToValueInterpreter(mGainDrivers[b]->GetValueInterpreter());
}

// Builds the name of the object that holds the EQ parameters, for instance "Parametric EQ, FX
// Return 01 - Intermediate" for unit 0, behind the rack's prefix if there is a rack. It is
// computed from the current mChannel and mFXUnit on each call, so the result changes as soon as
// these do.
QByteArray cFXPEQObject::IntermediateName() const
{
    QByteArray prefix;
    if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        prefix = rack->GetHostPrefix();
    // The channel's own strip number is preferred; if no channel was found, the unit number takes
    // its place. Both count from 0, the name from 1.
    const int number = mChannel ? int(mChannel->GetChannelStripKey().mNumber) + 1 : int(mFXUnit) + 1;
    return prefix + QString::asprintf("Parametric EQ, FX Return %02d - Intermediate", number).toLatin1();
}

// Moves the whole panel to another FX return. It can be called repeatedly, and also for the unit
// already set, since the old links are removed first.
void cFXPEQObject::SetFXUnit(UBYTE unit)
{
    // Must come before mFXUnit and mChannel change, because the links to remove are found through
    // the name built from them. On the first call there are none, which kNoUnit marks.
    if (mFXUnit != kNoUnit)
        CreateAssignments(255);
    mFXUnit = unit;
    // Cleared first, so that a failed lookup leaves no channel of the previous unit behind.
    mChannel = nullptr;
    if (cUIManagerHolder::HasInstance())
        if (cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager())
            mChannel = channels->GetChannel(eFXReturnChannelStrip, unit);
    // Built from the unit and not from mChannel, so the highlights are tied to the right strip
    // even when no channel object was found.
    const sChannelStripKey key{eFXReturnChannelStrip, unit};
    for (cCPRHighlightWidget* highlight : {mGraphHighlight, mGraphSwitchHighlight})
        highlight->SetChannelLocked(key);
    for (cCPRHighlightWidget* highlight : mGainHighlights)
        highlight->SetChannelLocked(key);
    CreateAssignments(0);
}

// Links with remove 0 and unlinks with 255. Both use the same list of calls, so a parameter added
// here is removed again without further code.
void cFXPEQObject::CreateAssignments(UBYTE remove)
{
    using namespace FXPEQObjectLocal;
    if (mFXUnit == kNoUnit)
        return;
    // Kept in a local because the raw pointer taken from it is used throughout the method; a
    // temporary would be gone after one statement.
    const QByteArray intermediateName = IntermediateName();
    const char* intermediate = intermediateName.constData();
    mInOutDriver->Link(intermediate, kInOut, remove, 1);
    for (int band = 0; band < kBands; ++band) {
        const size_t b = size_t(band);
        const UWORD offset = UWORD(band);
        // The parameter number is the group's base plus the band. Band 2, HM, uses range 4128,
        // frequency 4108, width 4112 and gain 4104.
        mFrequencyDrivers[b]->LinkRange(intermediate, UWORD(kRange + offset), remove);
        mFrequencyDrivers[b]->Link(intermediate, UWORD(kFrequency + offset), remove, true);
        mWidthDrivers[b]->Link(intermediate, UWORD(kWidth + offset), remove, true);
        mGainDrivers[b]->Link(intermediate, UWORD(kGain + offset), remove, true);
        if (band == 0) {
            mShelfDrivers[0]->Link(intermediate, kLFType, remove, 1);
            // The shelf type has two receivers on this panel: the switch that shows it and the
            // visibility manager that acts on the band's boxes. The high shelf is linked the same
            // way after the loop.
            CreateAssignmentsUtility(intermediate, kLFType,
                                     Named("%s PEQ Low Shelf Visibility Manager").constData(), kValue, false,
                                     remove, 1);
        }
    }
    mShelfDrivers[1]->Link(intermediate, kHFType, remove, 1);
    CreateAssignmentsUtility(intermediate, kHFType, Named("%s PEQ High Shelf Visibility Manager").constData(), kValue,
                             false, remove, 1);
    const QByteArray graphName = Named("%s PEQ Graph Widget");
    const char* graph = graphName.constData();
    // The graph receives the same parameters directly, under the same numbers as in the
    // intermediate, so it follows changes without passing through the value boxes.
    for (int band = 0; band < kBands; ++band) {
        const UWORD offset = UWORD(band);
        CreateAssignmentsUtility(intermediate, UWORD(kRange + offset), graph, UWORD(kRange + offset), false, remove, 1);
        CreateAssignmentsUtility(intermediate, UWORD(kFrequency + offset), graph, UWORD(kFrequency + offset), true,
                                 remove, 1);
        CreateAssignmentsUtility(intermediate, UWORD(kWidth + offset), graph, UWORD(kWidth + offset), true, remove, 1);
        CreateAssignmentsUtility(intermediate, UWORD(kGain + offset), graph, UWORD(kGain + offset), true, remove, 1);
        if (band == 0)
            CreateAssignmentsUtility(intermediate, kLFType, graph, kLFType, false, remove, 1);
    }
    CreateAssignmentsUtility(intermediate, kHFType, graph, kHFType, false, remove, 1);
    CreateAssignmentsUtility(intermediate, kInOut, graph, kInOut, true, remove, 1);
    // Meters have no remove argument and need a channel for their measuring points. They are
    // therefore unlinked both when links are removed and when no channel was found, so they don't
    // keep showing the previous unit.
    if (remove || !mChannel) {
        for (cStereoReadyMeterDriverWrapper* meter : mMeterDrivers)
            meter->UnlinkMeters();
        return;
    }
    cGUIMeteringUtility::LinkToMeteringRepeater(mMeterDrivers[0], mChannel->GetFXUnitPreEQMeterPoint());
    cGUIMeteringUtility::LinkToMeteringRepeater(mMeterDrivers[1], mChannel->GetFXUnitPostEQMeterPoint());
}

// Makes the inner widgets visible and restores the last chosen view. It doesn't show this object
// itself, which the constructors hid, so the owner also has to call show.
void cFXPEQObject::Show()
{
    if (mControllers)
        mControllers->DisconnectCurrentWidget();
    mInOutSwitch->show();
    for (cStereoReadyMeterContainer* meter : mMeters)
        meter->show();
    // Called directly, not by a signal, to show either the graph or the value boxes according to
    // the switch.
    GraphModeSwitchChanged();
}

// Detaches the boxes before hiding them, so no external controller stays bound to a control the
// user can't see. The graph mode switch keeps its state for the next Show.
void cFXPEQObject::Hide()
{
    DisconnectWidgets();
    mInOutSwitch->hide();
    for (cStereoReadyMeterContainer* meter : mMeters)
        meter->hide();
    mGraph->hide();
    for (cStyledPanel* panel : mBandPanels)
        panel->hide();
    for (cStyledPanel* panel : mShelfPanels)
        panel->hide();
}

void cFXPEQObject::GraphModeSwitchChanged()
{
    const bool graphMode = mGraphModeSwitch->GetCurrentState() != 0;
    // Going to the graph hides the value boxes, so they are detached first. The way back needs
    // nothing, as the graph isn't attached here.
    if (graphMode)
        DisconnectWidgets();
    mGraph->setVisible(graphMode);
    for (cStyledPanel* panel : mBandPanels)
        panel->setVisible(!graphMode);
    for (cStyledPanel* panel : mShelfPanels)
        panel->setVisible(!graphMode);
    cDrawingUtility::Update(mBackground);
}

// Releases the frequency, width and gain boxes of each band from the external controllers; without
// a controller manager there is nothing to release.
void cFXPEQObject::DisconnectWidgets()
{
    if (!mControllers)
        return;
    for (int band = 0; band < kBands; ++band)
        for (cValueWidget* box : {mFrequencyBoxes[size_t(band)], mWidthBoxes[size_t(band)], mGainBoxes[size_t(band)]})
            mControllers->DisconnectThisWidget(box);
}
