/*
 * Runs a toggle key that joins a channel's PAFL with optional channel select, mix select and scene
 * recall. The constructor reads the setting and links the parts it needs. Incoming messages store
 * the reported state of each part, and UpdateToggleState works out from them whether the key is
 * on. A press works the other way: it flips the state first, sends what is needed to reach it and
 * records the sent values without waiting for reports.
 */
#include "KRX/Surface/SoftControls/PAFLComboSoftControl.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/KRXCommon/SoftControls/SoftControlLinks.h"
#include "KRX/KRXCommon/SoftSettings/PAFLSoftSettings.h"
#include "KRX/Surface/SoftControls/SurfaceSelectionSoftControls.h"
#include "KTS-Standards/ValueEncodings.h"

cPAFLComboSoftControl::cPAFLComboSoftControl(const char* name, const cSoftSetting* setting, UWORD index,
                                             bool ledSlot, cSoftLEDCallback* callback,
                                             cSoftControlAssignmentHelpers* helpers)
    : cSoftControl(name, kNumberOfParameters, setting, index, ledSlot, callback), mHelpers(helpers),
      mComboType(ePAFLComboSelectAndMix), mScene(0xFFFF), mOn(false), mPAFLState(false), mCurrentScene(0),
      mPAFLOffset(0), mFollowSurface(false)
{
    // A setting of another type leaves the initial values in place and makes no links. The initial
    // scene 0xFFFF is not below kNumberOfScenes (500), so it means no scene recall.
    const auto* combo = SettingAs<cPAFLComboSoftSetting>();
    if (!combo)
        return;
    mComboType = combo->GetComboType();
    mScene = combo->GetSceneNumber();
    mPAFLOffset = combo->GetPAFLNumber();
    mFollowSurface = combo->GetFollowSurface();
    mChannel = SurfaceSoftControls::AdjustedChannel(GetSetting(), helpers);
    if (mFollowSurface)
        QZ_ERROR("mFollowSurface NYI!");

    const char* self = GetObjectName();
    // The two selection links are made only once the PAFL link has succeeded. The scene link
    // further down does not depend on it.
    if (helpers && SoftControlLinks::IsPAFLNumberValid(mPAFLOffset)) {
        char pafl[SoftControlLinks::kNameSize];
        helpers->GetPAFLNetObjectName(pafl, mChannel);
        if (SoftControlLinks::LinkBothWays(pafl, helpers->GetPAFLParameter(mChannel, mPAFLOffset), self,
                                           kPAFLParameter, true)) {
            if (DoesSel())
                SoftControlLinks::LinkBothWays(SurfaceSoftControls::kBankSwitcherManager,
                                               cSelSoftControl::kBankSwitcherSelectedChannel, self,
                                               kChannelSelectParameter, true);
            if (DoesMix())
                SoftControlLinks::LinkBothWays(SurfaceSoftControls::kBankSwitcherManager,
                                               cMixSoftControl::kBankSwitcherSelectedMix, self, kMixSelectParameter,
                                               true);
        }
    }
    if (DoesSceneRecall())
        SoftControlLinks::LinkBothWays("Surface Scene Manager", 0x1000, self, kSceneParameter, true);
}

// Exactly one of these two is true for a given key: an input channel follows the input
// configuration, and every other strip type follows the mixer configuration.
bool cPAFLComboSoftControl::MixerConfigurationDependent() const { return mChannel.mType != eInputChannelStrip; }
bool cPAFLComboSoftControl::InputConfigurationDependent() const { return mChannel.mType == eInputChannelStrip; }

void cPAFLComboSoftControl::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < kPAFLParameter || method > kSceneParameter) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    // The PAFL state takes one byte; a selection takes a type byte and a number byte, and a scene
    // number takes one 16-bit word.
    const UWORD needed = method == kPAFLParameter ? 1 : 2;
    if (!message.RequireLength(needed, GetObjectName()))
        return;
    switch (method) {
    case kPAFLParameter: mPAFLState = UBYTEToBool(message.GetDataBufferUBYTE(0)); break;
    case kChannelSelectParameter:
        mSelectedChannel = sChannelStripKey(static_cast<eChannelStripType>(message.GetDataBufferUBYTE(0)),
                                            message.GetDataBufferUBYTE(1));
        break;
    case kMixSelectParameter:
        mSelectedMix = sChannelStripKey(static_cast<eChannelStripType>(message.GetDataBufferUBYTE(0)),
                                        message.GetDataBufferUBYTE(1));
        break;
    // Only kSceneParameter gets here, as the range test above has already passed other methods to
    // the base class.
    default: mCurrentScene = message.GetDataBufferUWORD(0); break;
    }
    UpdateToggleState();
}

void cPAFLComboSoftControl::UpdateToggleState()
{
    // A part that the combination leaves out counts as fulfilled. For example, a select-only key
    // without a scene has mixActive and sceneMatches true, so it is on while PAFL is on and its
    // channel is selected. Selecting another channel sets selMismatch and darkens the key,
    // although PAFL is still on.
    const bool selMismatch = DoesSel() && mChannel != mSelectedChannel;
    const bool mixActive =
        (DoesMix() && mHelpers) ? mHelpers->MixSelectActiveForChannel(mSelectedMix, mChannel) : true;
    const bool sceneMatches = !DoesSceneRecall() || mScene == mCurrentScene;
    mOn = mPAFLState && mixActive && sceneMatches && !selMismatch;
    SetLEDState(mOn);
}

void cPAFLComboSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed || !mHelpers)
        return;
    // The toggle follows the combined state, not PAFL alone. If PAFL is on but another channel has
    // been selected, mOn is false, so the press switches on: it sends no PAFL message and only
    // restores the parts that differ.
    const bool wasOn = mOn;
    mOn = !wasOn;
    // Switching off aims at a default-constructed channel key and the helpers' default mix, not at
    // whatever was selected before the key was switched on.
    const sChannelStripKey channelTarget = wasOn ? sChannelStripKey() : mChannel;
    const sChannelStripKey mixTarget = wasOn ? mHelpers->GetDefaultMixKey() : mChannel;
    if (mPAFLState != mOn) {
        SendPAFLSelectMessage(mOn);
        mPAFLState = mOn;
    }
    // The stored selection is updated with the send, so a second press before any report arrives
    // compares against what was last sent.
    if (DoesSel() && channelTarget != mSelectedChannel) {
        SendChannelSelectMessage(channelTarget);
        mSelectedChannel = channelTarget;
    }
    if (DoesMix() && mixTarget != mSelectedMix) {
        SendMixSelectMessage(mixTarget);
        mSelectedMix = mixTarget;
    }
    // Unlike the other parts, the scene is sent even when it is already the current one. Switching
    // off sends no scene, so the recall is not undone.
    if (DoesSceneRecall() && mOn) {
        SendSceneRecallMessage(mScene);
        mCurrentScene = mScene;
    }
    SetLEDState(mOn);
}

void cPAFLComboSoftControl::SendPAFLSelectMessage(bool on) { SendUBYTE(kPAFLParameter, BoolToUBYTE(on)); }

void cPAFLComboSoftControl::SendChannelSelectMessage(const sChannelStripKey& key)
{
    if (!mHelpers) {
        QZ_ERROR("SoftControlAssignmentHelpers is NULL");
        return;
    }
    SurfaceSoftControls::SendSelection(*this, kChannelSelectParameter, key, mHelpers->GetChannelNumber2(key));
}

void cPAFLComboSoftControl::SendMixSelectMessage(const sChannelStripKey& key)
{
    if (!mHelpers) {
        QZ_ERROR("SoftControlAssignmentHelpers is NULL");
        return;
    }
    SurfaceSoftControls::SendSelection(*this, kMixSelectParameter, key, mHelpers->GetMixChannelNumber(key));
}

void cPAFLComboSoftControl::SendSceneRecallMessage(UWORD scene) { SendUWORD(kSceneParameter, scene); }
