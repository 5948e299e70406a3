/*
 * Builds the de-esser panel in three passes and then reacts to one event, the link switch. Widgets
 * are created as children of the panel, placed at fixed pixel positions and then bound to the
 * unit's parameter slots: channel 1's knobs take slots 0 to 2, channel 2's take 3 to 5, and the
 * link switch takes 6. The linked knobs have no slot; signals tie them to channel 1's knobs, whose
 * drivers carry the value. Channel 2's knobs and the linked ones occupy the same places, so
 * LinkPressed shows one set and hides the other.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/DeEsserControlUnit.h"

#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXListenSwitchWidgetDriver.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"

#include <cstdio>

namespace DeEsserLocal {
struct sDeEsserRect {
    int x, y, w, h;
};
// Indexed by knob number, so the order has to agree with the pot images in CreateComponents and
// the slots in CreateControls: entry 1 is the frequency knob.
const sDeEsserRect kDeEsserChannel1[3] = {{46, 150, 112, 112}, {175, 33, 112, 112}, {177, 150, 112, 112}};
// These places serve twice, for channel 2's knobs and for the linked knobs that replace them.
const sDeEsserRect kDeEsserChannel2[3] = {{511, 150, 112, 112}, {639, 33, 112, 112}, {642, 150, 112, 112}};
// Rising thresholds for the stepped meters, all inside the -9984 to -4352 range given to Init. The
// number of entries must match the 9 passed to SetStepped. The gaps narrow from 1280 at the bottom
// to 255 at the top, so the scale is finer there.
GAIN kDeEsserThresholds[9] = {-9702, -8422, -7142, -6630, -6118, -5606, -5094, -4838, -4583};
} // namespace DeEsserLocal

using namespace DeEsserLocal;

// The order of the three calls matters: layout and binding both use the widget pointers that
// CreateComponents fills in.
cDeEsserControlUnit::cDeEsserControlUnit(const char* name, cFormBase* parent, cFXUnit* unit)
    : cFXControlUnitBase(name, parent, unit, eFXUnitDeEsser)
{
    SetHelpTag(QStringLiteral("FXDeEsser"));
    if (cFXImages* images = cFXScreenKit::Images())
        CreateBackgroundPixmap(images->GetDeEsserFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cDeEsserControlUnit::~cDeEsserControlUnit()
{
    // Net-object drivers outside the widget tree: deleted under the poll lock.
    cSyscallPollLocker lock;
    // Taken by reference so that the null is written back into the array and no stale pointer
    // stays behind.
    for (cFXListenSwitchWidgetDriver*& driver : mListenDrivers) {
        delete driver;
        driver = nullptr;
    }
}

// Creates the widgets and the signal links between them. The knobs' and switches' drivers come
// later, in CreateControls; the meters' drivers are made here, along with their widgets.
void cDeEsserControlUnit::CreateComponents()
{
    cFXImages* images = cFXScreenKit::Images();
    mUnitInputName = cFXScreenKit::CreateUnitInputName(this, cFXScreenKit::FontStyle(47));
    mLibraryScroller = cFXScreenKit::CreateLibraryScroller(this, cFXScreenKit::FontStyle(49), &mLibraryDriver);
    sAffinePotImages* pots[kKnobs] = {images->GetDeEsserRedAffinePot(), images->GetDeEsserGreenAffinePot(),
                                       images->GetDeEsserBlackAffinePot()};
    for (int k = 0; k < kKnobs; ++k) {
        mChannel1[size_t(k)] = new cRotaryValueWidget(this);
        mChannel1[size_t(k)]->SetAffinePotImages(pots[k], false);
    }
    for (int k = 0; k < kKnobs; ++k) {
        mLinked[size_t(k)] = new cRotaryValueWidget(this);
        mLinked[size_t(k)]->SetAffinePotImages(pots[k], false);
    }
    for (int k = 0; k < kKnobs; ++k) {
        mChannel2[size_t(k)] = new cRotaryWidget(this);
        mChannel2[size_t(k)]->SetAffinePotImages(pots[k], false);
    }
    cFontManager* fonts = cFontManager::Instance();
    for (cTwinTextWidget*& readout : mReadouts)
        readout = new cTwinTextWidget(fonts->mStyleWhite12, fonts->mStyleWhite8DemiBold, this);
    mLinkSwitch = new cUserControlSwitch(images->GetDeEsserSwitch(), this);
    for (cSwitchWidget*& listen : mListen) {
        listen = new cSwitchWidget(this);
        listen->SetSwitchImages(images->GetDeEsserListenSwitch());
    }
    // Counted from zero: the metering link uses it as it is, while the names add one, so unit 0
    // appears as 1 in its net-object names.
    const UBYTE unit = GetFXUnit()->GetFXUnitNumber();
    const eMeterType points[2] = {eMeterType(36), eMeterType(38)};
    for (int c = 0; c < 2; ++c) {
        cMeterWidget* meter = new cMeterWidget(this);
        meter->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed, QSizePolicy::DefaultType));
        meter->SetStepped(9, kDeEsserThresholds, cBasicMeterWidget::eHorizontalMeter);
        meter->Init(-9984, -4352, cMeterWidget::eMeterStyleGainReductionOffset, images->GetDeEsserMeterImages(), 4608);
        // The name is cut to this length by snprintf if it is too long; the unit number and the
        // meter number keep the names of the two meters apart.
        char name[cFXUnit::kNetObjectNameLength];
        std::snprintf(name, sizeof(name), "%s %d Output Meter %d", GetName(), unit + 1, c == 0 ? 1 : 3);
        auto* driver = new cMeterWidgetDriverWrapper(meter, name);
        driver->SetAttackAndDecayStep(32767, -384);
        driver->Link("Metering Repeater", cMeteringUtility::GetParamPoint(points[c], unit), 0);
        mMeters[size_t(c)] = meter;
    }

    // The linked knobs and channel 1's move together; the linked knob shows
    // and asks for channel 1's external control.
    for (int k = 0; k < kKnobs; ++k) {
        // Position and connection state travel by signals because the linked knob is never bound
        // to a slot. Turning it moves channel 1's knob, and that knob's driver is the one attached
        // to the parameter.
        cRotaryValueWidget* left = mChannel1[size_t(k)];
        cRotaryValueWidget* linked = mLinked[size_t(k)];
        connect(left, &cRotaryValueWidget::PositionUpdated, linked, &cRotaryValueWidget::UpdateToPosSlot);
        connect(linked, &cRotaryValueWidget::PositionUpdated, left, &cRotaryValueWidget::UpdateToPosSlot);
        connect(left, &cUserControl::ConnectionChanged, linked, &cRotaryValueWidget::ExternalControlSlaved);
        connect(linked, &cUserControl::ToggleConnection, left, &cUserControl::ToggleConnection);
    }
    // Touching a frequency readout acts as a connection toggle on the knob it belongs to, so the
    // number and the knob work as one control.
    connect(mReadouts[kChannel1Readout], &cTwinTextWidget::MousePressed, mChannel1[kFrequencyKnob],
            &cUserControl::PublicToggleConnection);
    connect(mReadouts[kChannel2Readout], &cTwinTextWidget::MousePressed, mChannel2[kFrequencyKnob],
            &cUserControl::PublicToggleConnection);
    connect(mReadouts[kLinkedReadout], &cTwinTextWidget::MousePressed, mLinked[kFrequencyKnob],
            &cUserControl::PublicToggleConnection);
    // The panel starts in the unlinked arrangement, the same one LinkPressed produces for state 0.
    for (cRotaryValueWidget* linked : mLinked)
        linked->hide();
    mReadouts[kLinkedReadout]->hide();
    // Connected before CreateControls binds the switch, so a state change signalled during or
    // after binding already reaches LinkPressed.
    connect(mLinkSwitch, &cUserControlSwitch::StateChangedSignal, this, &cDeEsserControlUnit::LinkPressed);
}

void cDeEsserControlUnit::LayoutComponents()
{
    cFXScreenKit::Place(mLibraryScroller, 336, 220, 119, 20);
    cFXScreenKit::Place(mUnitInputName, 336, 198, 119, 20);
    for (int k = 0; k < kKnobs; ++k) {
        const sDeEsserRect& a = kDeEsserChannel1[k];
        const sDeEsserRect& b = kDeEsserChannel2[k];
        cFXScreenKit::Place(mChannel1[size_t(k)], a.x, a.y, a.w, a.h);
        cFXScreenKit::Place(mChannel2[size_t(k)], b.x, b.y, b.w, b.h);
        // Exactly over channel 2's knob; only one of the two may be visible at a time.
        cFXScreenKit::Place(mLinked[size_t(k)], b.x, b.y, b.w, b.h);
    }
    cFXScreenKit::Place(mReadouts[kChannel1Readout], 167, 50, 40, 24);
    cFXScreenKit::Place(mReadouts[kChannel2Readout], 631, 50, 40, 24);
    // Same place as channel 2's readout, with visibility switched in LinkPressed.
    cFXScreenKit::Place(mReadouts[kLinkedReadout], 631, 50, 40, 24);
    cFXScreenKit::Place(mLinkSwitch, 350, 35, 95, 33);
    cFXScreenKit::Place(mListen[0], 80, 28, 47, 60);
    cFXScreenKit::Place(mListen[1], 544, 28, 47, 60);
    cFXScreenKit::Place(mMeters[0], 47, 125, 117, 13);
    cFXScreenKit::Place(mMeters[1], 510, 125, 117, 13);
}

// Attaches the widgets to the unit's parameters. A readout can only be connected once its knob has
// been bound, since it takes the value interpreter from the knob's driver.
void cDeEsserControlUnit::CreateControls()
{
    for (int k = 0; k < kKnobs; ++k) {
        mChannel1Drivers[size_t(k)] = cFXScreenKit::BindToSlot(this, mChannel1[size_t(k)], UWORD(k));
        // Channel 1's frequency feeds two readouts, its own and the linked one, so the linked
        // number is right as soon as it is shown.
        if (k == kFrequencyKnob)
            for (int r : {kChannel1Readout, kLinkedReadout})
                mReadouts[size_t(r)]->ConnectToValueInterpreter(mChannel1Drivers[size_t(k)]->GetValueInterpreter());
        // The linked knob gets no binding that would set this, so mouse control is enabled here
        // explicitly.
        mLinked[size_t(k)]->SetMouseControlSuspended(false);
    }
    for (int k = 0; k < kKnobs; ++k) {
        // Channel 2 follows channel 1 in the slots: its frequency knob, k = 1, takes slot 3 + 1 =
        // 4.
        mChannel2Drivers[size_t(k)] = cFXScreenKit::BindToSlot(this, mChannel2[size_t(k)], UWORD(kKnobs + k));
        if (k == kFrequencyKnob)
            mReadouts[kChannel2Readout]->ConnectToValueInterpreter(mChannel2Drivers[size_t(k)]->GetValueInterpreter());
    }
    cFXScreenKit::BindSwitchToSlot(this, mLinkSwitch, kLinkSlot);
    // Held to the end of the method, so the listen drivers are created under the same lock that
    // the destructor takes to delete them.
    cSyscallPollLocker lock;
    const UBYTE unit = GetFXUnit()->GetFXUnitNumber();
    const eMonitorSourcePoint points[2] = {eMonitorFXPoint3, eMonitorFXPoint4};
    for (int c = 0; c < 2; ++c) {
        char name[cFXUnit::kNetObjectNameLength];
        std::snprintf(name, sizeof(name), "%s %d Listen Switch %d", GetName(), unit + 1, int(points[c]));
        mListenDrivers[size_t(c)] = new cFXListenSwitchWidgetDriver(name, mListen[size_t(c)], points[c], unit);
    }
}

// Swaps channel 2's controls for the linked ones or back. It changes only what is shown and
// connected; no parameter value is written here.
void cDeEsserControlUnit::LinkPressed()
{
    const bool linked = mLinkSwitch->GetCurrentState() != 0;
    for (int k = 0; k < kKnobs; ++k) {
        mChannel2[size_t(k)]->setVisible(!linked);
        mLinked[size_t(k)]->setVisible(linked);
        // A knob about to be hidden gives up its external control, which would otherwise stay
        // assigned to something the user can't see. Nothing similar is needed when unlinking,
        // because the linked knobs borrow the connection of channel 1's knobs, which stay visible.
        if (linked)
            mChannel2[size_t(k)]->PublicRequestDisconnection();
    }
    mReadouts[kChannel2Readout]->setVisible(!linked);
    mReadouts[kLinkedReadout]->setVisible(linked);
}
