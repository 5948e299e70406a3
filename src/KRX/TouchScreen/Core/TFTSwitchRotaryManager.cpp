/*
 * Turns presses of the screen-select keys into one current state and keeps the key lights in step
 * with it. Presses come from the surface through EntrypointMessage or from the interface through
 * TFTSwitchChangedFromUI, and both emit RequestTFTStateChange, whose queued connection runs
 * SetTFTState on this object's thread. There the old light goes out, the next state is chosen and
 * stored, the dialog is told and the new light goes on. Beside this, a held Setup Surface key is
 * counted by ActionTick, which finally queues SetupTimer.
 */
#include "KRX/TouchScreen/Core/TFTSwitchRotaryManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"

#include <QByteArray>

namespace {

// The key and LED objects of the surface, in screen-select state order.
const char* const kTFTSwitchKeyNames[kNumberOfTFTSwitches] = {
    "Processing", "Meters", "FX", "IO", "Scenes", "Ganging", "Setup MixRack", "Setup Surface", "Setup Utility", "Routing",
};

QByteArray TFTSurfaceObject(const char* key, const char* kind)
{
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return QByteArray(surface ? surface->GetHostPrefix() : "") + "Control Surface " + key + " " + kind;
}

} // namespace

cTFTSwitchRotaryManager::cTFTSwitchRotaryManager(cUserInterfaceDialog* dialog, int appType)
    : QObject(nullptr), cNetObject(kObjectName, kNumberOfParameters, true, false), mDialog(dialog), mAppType(appType)
{
    // A queued connection has to copy its arguments into an event, for which Qt must know the
    // type, so it is registered before the connections are made.
    qRegisterMetaType<eTFTSwitchStates>("eTFTSwitchStates");
    connect(this, &cTFTSwitchRotaryManager::RequestTFTStateChange, this, &cTFTSwitchRotaryManager::SetTFTState,
            Qt::QueuedConnection);
    if (mDialog)
        connect(this, &cTFTSwitchRotaryManager::TFTSwitchStateChanged, mDialog,
                &cUserInterfaceDialog::TFTSwitchStateChanged, Qt::QueuedConnection);
    // State n uses switch parameter 0x1001 + n and LED parameter 0x100B + n, so FX, at index 2,
    // has 0x1003 and 0x100D. The LED links are made for all ten states, Processing included, on
    // the settings screen too.
    for (int state = 0; state < kNumberOfTFTSwitches; ++state) {
        // The settings-screen application has no Processing key of its own.
        if (state != TFT_SWITCH_PROCESSING || mAppType != APP_SETTINGS_SCREEN)
            CreateAssignmentsUtility(TFTSurfaceObject(kTFTSwitchKeyNames[state], "Switch").constData(), 0x1000,
                                     GetObjectName(), UWORD(kFirstSwitchParameter + state), false, 0, 0);
        CreateAssignmentsUtility(GetObjectName(), UWORD(kFirstLEDParameter + state),
                                 TFTSurfaceObject(kTFTSwitchKeyNames[state], "LED").constData(), 0x1000, false, 0, 1);
    }
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    const QByteArray bankSwitcher = QByteArray(surface ? surface->GetHostPrefix() : "") + "Bank Switcher Manager";
    CreateAssignmentsUtility(GetObjectName(), kDeselectChannelParameter, bankSwitcher.constData(), 0x1005, false, 0, 0);
    if (cUIManagerHolder::HasInstance())
        connect(cUIManagerHolder::Instance(), &cUIManagerHolder::TFTSwitchChanged, this,
                &cTFTSwitchRotaryManager::HolderSwitchChanged);
    connect(this, &cTFTSwitchRotaryManager::SetupTimerOnEventThread, this, &cTFTSwitchRotaryManager::SetupTimer,
            Qt::QueuedConnection);
}

cTFTSwitchRotaryManager::~cTFTSwitchRotaryManager()
{
    // State 10 has no LED of its own: the Processing LED's method goes out.
    SendLED(mCurrentState.load(), false);
    Unregister();
}

UWORD cTFTSwitchRotaryManager::GetLEDMethod(eTFTSwitchStates state)
{
    if (state >= 0 && state < kNumberOfTFTSwitches)
        return UWORD(kFirstLEDParameter + state);
    // A state without a key falls back to the first LED, so callers that must not touch that light
    // check for TFT_SWITCH_HOME first.
    return kFirstLEDParameter;
}

void cTFTSwitchRotaryManager::SendLED(eTFTSwitchStates state, bool on)
{
    const UBYTE value = on ? 1 : 0;
    cSyscallPollLocker lock;
    InformBytes(GetLEDMethod(state), &value, 1);
}

void cTFTSwitchRotaryManager::StartSetupHold(bool held)
{
    // The count is cleared at both the start and the end of a hold, so ticks left from a short
    // press do not shorten the next one.
    mHoldTicks.store(0, std::memory_order_relaxed);
    mSetupHeld.store(held, std::memory_order_relaxed);
}

void cTFTSwitchRotaryManager::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod < kFirstSwitchParameter || message.mMethod >= kFirstSwitchParameter + kNumberOfTFTSwitches) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(1, GetObjectName()))
        return;
    // The method gives the state directly: 0x1008 - 0x1001 = 7, the Setup Surface entry of the
    // name table.
    const auto state = eTFTSwitchStates(message.mMethod - kFirstSwitchParameter);
    const bool pressed = message.GetDataBufferUBYTE(0) != 0;
    if (state == TFT_SWITCH_SETUP_SURFACE) {
        if (pressed) {
            StartSetupHold(true);
            emit RequestTFTStateChange(state);
        } else if (mSetupHeld.load(std::memory_order_relaxed)) {
            StartSetupHold(false);
        }
        return;
    }
    // Pressing another key ends a running Setup Surface hold; releasing one does nothing.
    if (pressed) {
        StartSetupHold(false);
        emit RequestTFTStateChange(state);
    }
}

// Applies the rules of EntrypointMessage to presses made in the interface. The state change is
// queued here as well, so GetTFTState still returns the old state right after the call.
void cTFTSwitchRotaryManager::TFTSwitchChangedFromUI(eTFTSwitchStates State, bool Pressed)
{
    if (Pressed) {
        StartSetupHold(State == TFT_SWITCH_SETUP_SURFACE);
        emit RequestTFTStateChange(State);
    } else if (State == TFT_SWITCH_SETUP_SURFACE && mSetupHeld.load(std::memory_order_relaxed)) {
        StartSetupHold(false);
    }
}

void cTFTSwitchRotaryManager::HolderSwitchChanged(int State, bool Pressed)
{
    TFTSwitchChangedFromUI(eTFTSwitchStates(State), Pressed);
}

void cTFTSwitchRotaryManager::ActionTick()
{
    if (!mSetupHeld.load(std::memory_order_relaxed))
        return;
    // fetch_add returns the count before the increment, hence the + 1: ticks 1 to 49 return here
    // and the 50th goes on.
    if (mHoldTicks.fetch_add(1, std::memory_order_relaxed) + 1 < kSetupHoldTicks)
        return;
    // Ending the hold first makes it act once, however long the key stays down.
    StartSetupHold(false);
    // The press that began the hold may have left Setup Surface, if its key was already lit. On
    // the settings screen that press went to Home, so the state is asked for again, ahead of the
    // queued SetupTimer.
    if (mCurrentState.load() != TFT_SWITCH_SETUP_SURFACE)
        emit RequestTFTStateChange(TFT_SWITCH_SETUP_SURFACE);
    emit SetupTimerOnEventThread();
}

void cTFTSwitchRotaryManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    const eTFTSwitchStates current = mCurrentState.load();
    UBYTE value = 0;
    if (sourceMethod == kStateParameter)
        value = UBYTE(current);
    else if (sourceMethod >= kFirstLEDParameter && sourceMethod < kFirstLEDParameter + kNumberOfTFTSwitches)
        value = (current != TFT_SWITCH_HOME && sourceMethod == GetLEDMethod(current)) ? 1 : 0;
    else {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendBytes(connectionId, handle, destinationMethod, &value, 1);
}

bool cTFTSwitchRotaryManager::LoginListShown() const
{
    // Without a dialog there is no login list, so state changes are not held back.
    return mDialog && mDialog->GetLoginMenuHandler();
}

void cTFTSwitchRotaryManager::SetTFTState(eTFTSwitchStates State)
{
    if (mAppType == APP_SETTINGS_SCREEN && State == TFT_SWITCH_PROCESSING)
        return;
    // Until somebody logs in the login list covers the screen and a screen
    // key opens nothing under it: its state and light stay as they are, so
    // that the key lit after the login is the page's and the first press of
    // another key opens its page rather than going back.
    if (LoginListShown())
        return;
    const eTFTSwitchStates current = mCurrentState.load();
    if (current != TFT_SWITCH_HOME)
        SendLED(current, false);
    eTFTSwitchStates next = State;
    // In the editor a second press of FX puts out LED 0x100D, makes Processing the next state and
    // lights 0x100B. A second press of Processing keeps the state and deselects the channel
    // instead; its light is sent off and on again, and the signal is still emitted.
    if (State == current) {
        if (State == TFT_SWITCH_PROCESSING)
            DeselectChannel();
        else if (mAppType == APP_SETTINGS_SCREEN)
            next = TFT_SWITCH_HOME;
        else if (mAppType == APP_UNIFIED_SCREEN || mAppType == APP_EDITOR)
            next = TFT_SWITCH_PROCESSING;
    }
    mCurrentState.store(next);
    emit TFTSwitchStateChanged(next);
    if (next != TFT_SWITCH_HOME)
        SendLED(next, true);
}

void cTFTSwitchRotaryManager::DeselectChannel()
{
    const UBYTE none[3] = {0, 0, 0};
    cSyscallPollLocker lock;
    InformBytes(kDeselectChannelParameter, none, 3);
}

void cTFTSwitchRotaryManager::SetupTimer()
{
    // This call goes straight to the dialog and not through SetTFTState, so the login list has to
    // be checked here again.
    if (mDialog && !LoginListShown())
        mDialog->SetScreenState(SCREEN_STATE_TFT_BRIGHTNESS);
}
