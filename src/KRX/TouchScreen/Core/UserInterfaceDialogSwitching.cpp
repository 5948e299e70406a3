// The touch-screen dialog's choice of what the main area shows: the
// screen-select state's form, the channel selection's effect on the
// Processing state, screen-state requests, help and the surface lock.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/HelpViewer.h"
#include "KRX/TouchScreen/Core/MenuHandlers.h"
#include "KRX/TouchScreen/Core/TFTSwitchRotaryManager.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Core/UtilityWestMenuHandlers.h"
#include "KRX/TouchScreen/Forms/FXForm.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "KRX/TouchScreen/Forms/ProcessingForm.h"
#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

// Picks the handler whose form stands for a screen-select state. The result may be null, since a
// member stays null while its handler has not been built, so callers test it before use.
cMenuHandlerBase* cUserInterfaceDialog::GetMenuHandlerForState(eTFTSwitchStates state) const
{
    switch (state) {
    // The Processing state has two faces: with a channel selected it gives the processing handler,
    // otherwise the home handler. ChangeChannel and ShowHomeScreen both depend on this.
    case TFT_SWITCH_PROCESSING:
        if (mCurrentChannel && mProcessingMenuHandler)
            return mProcessingMenuHandler;
        return mHomeMenuHandler;
    case TFT_SWITCH_METERS: return mMeteringMenuHandler;
    case TFT_SWITCH_FX: return mFXMenuHandler;
    case TFT_SWITCH_IO: return mOutputsMenuHandler;
    case TFT_SWITCH_SCENES: return mScenesMenuHandler;
    case TFT_SWITCH_GANGING: return mGangingMenuHandler;
    case TFT_SWITCH_SETUP_MIXRACK: return mMixrackSetupMenuHandler;
    case TFT_SWITCH_SETUP_SURFACE: return mSurfaceSetupMenuHandler;
    case TFT_SWITCH_SETUP_UTILITY: return mUtilitySetupMenuHandler;
    case TFT_SWITCH_ROUTING: return mRoutingMenuHandler;
    // A processing screen gets no handler for the Home state, even if mHomeMenuHandler is set.
    // ShowFullscreen reads the member directly instead.
    case TFT_SWITCH_HOME: return mType == eTouchScreenProcessing ? nullptr : mHomeMenuHandler;
    }
    return nullptr;
}

// A state that was never given a flag counts as not full screen; find is used so that asking adds
// no entry to the map.
bool cUserInterfaceDialog::GetFullscreenFlag(eTFTSwitchStates state) const
{
    const auto found = mFullscreenFlags.find(state);
    return found != mFullscreenFlags.end() && found->second;
}

// Both positions are emptied before the form goes in, because the last form may have been in
// either one: a page going from full screen to normal must leave the first before it takes the
// second. The handler must not be null.
void cUserInterfaceDialog::ShowHandlerForm(cMenuHandlerBase* handler, bool fullscreen)
{
    HideForm(FORM_POSITION_FULL_SCREEN);
    HideForm(FORM_POSITION_MAIN);
    ShowForm(handler->GetCurrentForm(), fullscreen ? FORM_POSITION_FULL_SCREEN : FORM_POSITION_MAIN);
}

void cUserInterfaceDialog::TFTSwitchStateChanged(eTFTSwitchStates state)
{
    // The login list covers the screen until a user logs in, and while nobody
    // is logged in every right is held: a screen key beside it must not open
    // a page under it. The page shown after the login is the dialog's own.
    if (mLoginMenuHandler)
        return;
    // While transitions are disabled only the newest request is kept: Scenes followed by FX leaves
    // FX in mDeferredTFTState, and DisableScreenTransition(false) then shows FX alone.
    if (mScreenTransitionDisabled) {
        mDeferredTFTState = state;
        mSwitchPending = true;
        return;
    }
    if (cMenuHandlerBase* handler = GetMenuHandlerForState(state))
        ShowHandlerForm(handler, GetFullscreenFlag(state));
    // The state is recorded even when it has no handler here. In that case the form already
    // showing stays, and later channel changes are judged against the new state.
    mCurrentTFTState = state;
}

void cUserInterfaceDialog::SetTFTState(eTFTSwitchStates state)
{
    if ((mType == eTouchScreenSettings || mType == eTouchScreenUnified) && mTFTSwitchRotaryManager)
        mTFTSwitchRotaryManager->SetTFTState(state);
}

// Stores the flag and shows the state's form in the matching position at once. mCurrentTFTState is
// not changed.
void cUserInterfaceDialog::ShowFullscreen(eTFTSwitchStates state, bool Fullscreen)
{
    cMenuHandlerBase* handler = state == TFT_SWITCH_HOME ? mHomeMenuHandler : GetMenuHandlerForState(state);
    mFullscreenFlags[state] = Fullscreen;
    if (handler)
        ShowHandlerForm(handler, Fullscreen);
}

// Only remembers the choice; it takes effect the next time the state's form is shown.
void cUserInterfaceDialog::SetFullscreen(eTFTSwitchStates state, bool Fullscreen)
{
    mFullscreenFlags[state] = Fullscreen;
}

// This is a plain flag, not a count: a repeated call with the same value does nothing, and one
// enabling call undoes any number of disabling ones.
void cUserInterfaceDialog::DisableScreenTransition(bool Disable)
{
    if (Disable == mScreenTransitionDisabled)
        return;
    mScreenTransitionDisabled = Disable;
    // Runs on each real change of the flag, on disabling as well as on enabling.
    if (cUIManagerHolder::HasInstance())
        if (cExternalControllerManagerBase* manager = cUIManagerHolder::Instance()->GetExternalControllerManager())
            manager->DisconnectCurrentWidget();
    if (!Disable && mSwitchPending) {
        // The replay goes through the normal slot, which would defer the request again if
        // mScreenTransitionDisabled were still set; that is why the flag is written earlier.
        // Clearing mSwitchPending first makes the request run once.
        mSwitchPending = false;
        TFTSwitchStateChanged(mDeferredTFTState);
    }
}

void cUserInterfaceDialog::ChangeChannel(cChannel* channel)
{
    cChannel* previous = mCurrentChannel;
    // Must be set before GetMenuHandlerForState is called below, which reads it to choose between
    // the home and processing handlers.
    mCurrentChannel = channel;
    // True when a selection appears, disappears, or was empty and stays empty. Going from one
    // channel to another skips this block, because the same handler still serves the state.
    if ((previous == nullptr) != (channel == nullptr) || (!previous && !channel)) {
        cMenuHandlerBase* handler = nullptr;
        if (!(mCurrentTFTState == TFT_SWITCH_HOME && mType == eTouchScreenProcessing))
            handler = GetMenuHandlerForState(mCurrentTFTState);
        // Only the home and processing pages depend on the selection; with Meters showing, for
        // example, this is false and the main area is left alone. A null handler can equal a null
        // member here, so the next line tests the handler as well.
        const bool follows = handler == mHomeMenuHandler || handler == mProcessingMenuHandler;
        if (handler && mType != eTouchScreenSettings && follows)
            ShowHandlerForm(handler, GetFullscreenFlag(mCurrentTFTState));
    }
    if (mType == eTouchScreenSettings || mType == eTouchScreenUnified || mType == eTouchScreenExternal)
        FollowShortFXUnit(channel);
}

void cUserInterfaceDialog::FollowShortFXUnit(cChannel* channel)
{
    if (!channel || !(channel->IsFXSend() || channel->IsFXReturnKind()) || !mFXMenuHandler ||
        !cUIManagerHolder::HasInstance())
        return;
    cFXRack* rack = cUIManagerHolder::Instance()->GetFXRack();
    const UBYTE number = channel->GetFXUnitNumber();
    cFXUnit* unit = rack ? rack->GetFXUnit(number) : nullptr;
    // A send is checked against the unit's send side and a return against its return side, so one
    // unit may be followed for one kind of channel and not for the other.
    if (!unit || !(channel->IsFXSend() ? unit->IsFXSendShort() : unit->IsFXReturnShort()))
        return;
    cFormHolder* holder = mFXMenuHandler->GetCurrentForm();
    auto* form = static_cast<cFXForm*>(mFXMenuHandler->GetFXForm());
    if (!holder || !form)
        return;
    // The second argument tells the form whether its holder is the one now in the main position.
    form->FXUnitSelected(number, holder == mFormPositions[FORM_POSITION_MAIN]);
    // A holder without a parent would become a window of its own when made visible, so it is put
    // into the main widget first.
    if (!holder->parentWidget() && mMainWidget)
        holder->setParent(mMainWidget);
    holder->move(int(FormPositionOrigin(FORM_POSITION_MAIN).x() * cScreenScaling::GetScalingFactor()), 0);
    // Outside the FX state the unit is selected and the holder placed, but it stays hidden, so the
    // page on screen is not covered.
    holder->setVisible(mCurrentTFTState == TFT_SWITCH_FX);
}

// Hides the form itself rather than its holder, so mFormPositions still lists the holder as shown.
// Without a selected channel the call does nothing.
void cUserInterfaceDialog::HideProcessing(bool Hide)
{
    if (!mCurrentChannel || !(mType == eTouchScreenProcessing || mType == eTouchScreenUnified))
        return;
    if (mProcessingMenuHandler && mProcessingMenuHandler->GetProcessingForm())
        static_cast<QWidget*>(mProcessingMenuHandler->GetProcessingForm())->setVisible(!Hide);
}

void cUserInterfaceDialog::ChangeProccessingTab(eProcessingState state)
{
    // The overview blocks, bank strips, south and west forms ask for a block's
    // page; only a processing screen that is showing takes the request.
    if (!mCurrentChannel || !(mType == eTouchScreenProcessing || mType == eTouchScreenUnified))
        return;
    cProcessingForm* form = mProcessingMenuHandler ? mProcessingMenuHandler->GetProcessingForm() : nullptr;
    // isVisible is also false when a parent is hidden, so a request that comes after
    // HideProcessing(true) is dropped, not kept for later.
    if (form && static_cast<QWidget*>(form)->isVisible())
        form->ChangeProccessingTab(state);
}

// Passes the request to the handler that owns the page; a screen without that handler ignores it.
// It does not switch the main area, which is the work of TFTSwitchStateChanged.
void cUserInterfaceDialog::SetScreenState(eScreenState state)
{
    // Unlike screen keys, requests made while transitions are disabled are dropped, not deferred.
    // The brightness request still connects its control, without changing the page.
    if (mScreenTransitionDisabled) {
        if (state == SCREEN_STATE_TFT_BRIGHTNESS && mSurfaceSetupMenuHandler)
            mSurfaceSetupMenuHandler->ConnectTFTBrightnessControl();
        return;
    }
    switch (int(state)) {
    case 0:
    case 8:
    case 11:
    case 12:
        if (mSurfaceSetupMenuHandler)
            mSurfaceSetupMenuHandler->SetScreenState(state);
        break;
    case 1:
        if (mSurfaceSetupMenuHandler) {
            mSurfaceSetupMenuHandler->SetScreenState(state);
            mSurfaceSetupMenuHandler->ConnectTFTBrightnessControl();
        }
        break;
    case 2:
    case 3:
    case 4:
    case 5:
        if (mUtilitySetupMenuHandler)
            mUtilitySetupMenuHandler->SetScreenState(state);
        break;
    // Accepted with no action, which keeps it out of the error trace in the default branch.
    case 6: break;
    case 7:
        if (mOutputsMenuHandler)
            mOutputsMenuHandler->SetScreenState(state);
        break;
    case 9:
        if (mScenesMenuHandler)
            mScenesMenuHandler->SetScreenState(state);
        break;
    case 10:
        if (mMixrackSetupMenuHandler)
            mMixrackSetupMenuHandler->SetScreenState(state);
        break;
    default: QZ_ERROR("Unknown screen state %d", int(state)); break;
    }
}

void cUserInterfaceDialog::ShowHomeScreen()
{
    if (!mTFTSwitchRotaryManager)
        return;
    if (mType == eTouchScreenSettings) {
        mTFTSwitchRotaryManager->SetTFTState(TFT_SWITCH_HOME);
    } else if (mType == eTouchScreenUnified) {
        // A unified screen reaches home through the Processing state with no channel selected, for
        // which GetMenuHandlerForState gives the home handler. A settings screen has the Home
        // state for this.
        mTFTSwitchRotaryManager->SetTFTState(TFT_SWITCH_PROCESSING);
        mTFTSwitchRotaryManager->DeselectChannel();
    }
}

void cUserInterfaceDialog::HardwareHomeSwitchPressed(bool Pressed)
{
    if (Pressed)
        ShowHomeScreen();
}

void cUserInterfaceDialog::SurfaceLockChanged(bool Locked)
{
    if (Locked) {
        if (mSurfaceLockMenuHandler)
            ShowForm(mSurfaceLockMenuHandler->GetCurrentForm(), FORM_POSITION_FULL_SCREEN);
    } else {
        HideForm(FORM_POSITION_FULL_SCREEN);
    }
}

// --- Help --------------------------------------------------------------------

QStringList cUserInterfaceDialog::BuildHelpPath(const cHelpLinkedObject* start)
{
    QStringList path;
    // A chain is a handful of nested forms; the bound stops a loop made by mistake.
    for (int depth = 0; start && depth < 64; ++depth, start = start->GetLinkedChild()) {
        path << start->GetHelpTag();
        if (!start->GetHelpSubTag().isEmpty())
            path << start->GetHelpSubTag();
    }
    return path;
}

// The path is rebuilt on each press, so that help opens for the forms showing at that moment; a
// release hides the viewer.
void cUserInterfaceDialog::HardwareHelpSwitchPressed(bool Pressed)
{
    if (mHelpViewer && Pressed) {
        UpdateHelpPath();
        mHelpViewer->Show();
    } else if (mHelpViewer) {
        mHelpViewer->Hide();
    }
}

void cUserInterfaceDialog::UpdateHelpPath()
{
    if (!mHelpViewer)
        return;
    cFormHolder* main = mFormPositions[FORM_POSITION_MAIN];
    // With nothing in the main position there is no page to describe: the switch is turned off and
    // the viewer keeps its previous path.
    if (!main) {
        mHelpSwitchDriver->setValue(false);
        return;
    }
    // The path runs from general to specific: the screen's tag, then the main form's chain, then
    // the south form's chain if there is one. Screen types not listed add no tag of their own.
    QStringList path;
    switch (mType) {
    case eTouchScreenUnified: path << "UnifiedScreen"; break;
    case eTouchScreenSettings: path << "SettingsScreen"; break;
    case eTouchScreenProcessing: path << "ProcessingScreen"; break;
    default: break;
    }
    path << BuildHelpPath(main->GetForm());
    if (cFormHolder* south = mFormPositions[FORM_POSITION_SOUTH])
        path << BuildHelpPath(south->GetForm());
    mHelpViewer->SetHelpPath(path);
}

void cUserInterfaceDialog::HideHelp()
{
    if (mHelpViewer)
        mHelpViewer->Hide();
}

void cUserInterfaceDialog::PushOverrideHelpTag(const QString& tag)
{
    if (!mHelpViewer)
        return;
    // The viewer is hidden before the tag changes, so that it is not left open on a page chosen
    // under the old tag. PopOverrideHelpTag keeps the same order.
    mHelpViewer->Hide();
    mHelpViewer->PushOverrideHelpTag(tag);
}

void cUserInterfaceDialog::PopOverrideHelpTag()
{
    if (!mHelpViewer)
        return;
    mHelpViewer->Hide();
    mHelpViewer->PopOverrideHelpTag();
}

void cUserInterfaceDialog::TurnHelpSwitchOff()
{
    mHelpSwitchDriver->setValue(false);
}
