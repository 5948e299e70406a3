#include "KRX/KRXCommon/SoftControls/ChannelToggleSoftControls.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/KRXCommon/SoftControls/SoftControlLinks.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/PAFLSoftSettings.h"
#include "KTS-Standards/ValueEncodings.h"

namespace ChannelToggleSoftControls {
sChannelStripKey ChannelOf(const cSoftSetting* setting)
{
    const auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(setting);
    return channel ? channel->GetChannel() : sChannelStripKey();
}
} // namespace ChannelToggleSoftControls

cChannelToggleSoftControl::cChannelToggleSoftControl(const char* name, const cSoftSetting* setting, UWORD index,
                                                     bool ledSlot, cSoftLEDCallback* callback,
                                                     cSoftControlAssignmentHelpers* helpers)
    : cSoftControl(name, 1, setting, index, ledSlot, callback), mHelpers(helpers), mState(false), mLinked(false)
{
    const sChannelStripKey channel = ChannelToggleSoftControls::ChannelOf(setting);
    mChannel = helpers ? helpers->AdjustChannelStripKey(channel) : channel;
}

void cChannelToggleSoftControl::LinkTo(const char* objectName, UWORD parameter)
{
    mLinked = SoftControlLinks::LinkBothWays(objectName, parameter, GetObjectName(), kFirstParameter, true);
}

void cChannelToggleSoftControl::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kFirstParameter) {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(1, GetObjectName()))
        return;
    mState = UBYTEToBool(message.GetDataBufferUBYTE(0));
    SetLEDState(LitFor(mState));
}

void cChannelToggleSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed || !mLinked)
        return;
    mState = !mState;
    SendUBYTE(kFirstParameter, BoolToUBYTE(mState));
    SetLEDState(LitFor(mState));
}

bool cChannelToggleSoftControl::MixerConfigurationDependent() const { return mChannel.mType != eInputChannelStrip; }

bool cChannelToggleSoftControl::InputConfigurationDependent() const { return mChannel.mType == eInputChannelStrip; }

// ---- mute

cMuteSoftControl::cMuteSoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                                   cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers)
    : cChannelToggleSoftControl(name, setting, index, ledSlot, callback, helpers)
{
    switch (GetSetting().GetFunction()) {
    case eSoftFunctionOn:
    case eSoftFunctionMute:
    case eSoftFunctionMuteGroup:
    case eSoftFunctionMuteGroupOn: break;
    default: QZ_ERROR("mFunction = %d", static_cast<int>(GetSetting().GetFunction()));
    }
    if (!helpers)
        return;
    char object[SoftControlLinks::kNameSize];
    helpers->GetMuteNetObjectName(object, mChannel);
    LinkTo(object, helpers->GetMuteParameter(mChannel));
}

bool cMuteSoftControl::LitFor(bool muted) const
{
    const eSoftFunction function = GetSetting().GetFunction();
    const bool inverted = function == eSoftFunctionOn || function == eSoftFunctionMuteGroupOn;
    return inverted ? !muted : muted;
}

// ---- PAFL

cPAFLSoftControl::cPAFLSoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                                   cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers)
    : cChannelToggleSoftControl(name, setting, index, ledSlot, callback, helpers), mPAFLNumber(0),
      mFollowSurface(false)
{
    const auto* pafl = dynamic_cast<const cPAFLSoftSetting*>(&GetSetting());
    if (!pafl || pafl->GetFunction() != eSoftFunctionPAFL) {
        QZ_ERROR("mFunction = %d", static_cast<int>(GetSetting().GetFunction()));
        if (!pafl)
            return;
    }
    mPAFLNumber = pafl->GetPAFLNumber();
    mFollowSurface = pafl->GetFollowSurface();
    if (mFollowSurface)
        QZ_ERROR("mFollowSurface NYI!");
    if (!helpers || !SoftControlLinks::IsPAFLNumberValid(mPAFLNumber))
        return;
    char object[SoftControlLinks::kNameSize];
    helpers->GetPAFLNetObjectName(object, mChannel);
    LinkTo(object, helpers->GetPAFLParameter(mChannel, mPAFLNumber));
}

// ---- talkback

cTalkbackAssignSoftControl::cTalkbackAssignSoftControl(const char* name, const cSoftSetting* setting, UWORD index,
                                                       bool ledSlot, cSoftLEDCallback* callback,
                                                       cSoftControlAssignmentHelpers* helpers)
    : cChannelToggleSoftControl(name, setting, index, ledSlot, callback, helpers)
{
    if (GetSetting().GetFunction() != eSoftFunctionTalkbackAssign)
        QZ_ERROR("mFunction = %d", static_cast<int>(GetSetting().GetFunction()));
    if (!helpers)
        return;
    char object[SoftControlLinks::kNameSize];
    helpers->GetTalkbackAssignNetObjectName(object, mChannel);
    LinkTo(object, helpers->GetTalkbackAssignParameter(mChannel));
}
