#pragma once
// The surface's PAFL combination keys (functions 6 and 18): one press switches
// on the channel's PAFL together with selecting the channel, selecting it as
// the mix and recalling a scene, as the combination type and scene say; the next
// takes them back. The key stays lit only while all it switched on still holds.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/SoftControls/SoftControl.h"
#include "KRX/KRXCommon/SoftSettings/SoftFunction.h"

class cSoftControlAssignmentHelpers;

class cPAFLComboSoftControl : public cSoftControl
{
public:
    static constexpr UWORD kNumberOfParameters = 4;
    static constexpr UWORD kPAFLParameter = 0x1000;
    static constexpr UWORD kChannelSelectParameter = 0x1001;
    static constexpr UWORD kMixSelectParameter = 0x1002;
    static constexpr UWORD kSceneParameter = 0x1003;
    static constexpr UWORD kNumberOfScenes = 500;

    cPAFLComboSoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                          cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);

    void EntrypointMessage(cQZNetMessage& message) override;
    void SwitchStateChangedAction(bool pressed) override;
    bool MixerConfigurationDependent() const override;
    bool InputConfigurationDependent() const override;

    bool IsOn() const { return mOn; }
    bool GetPAFLState() const { return mPAFLState; }

private:
    bool DoesSel() const { return mComboType == ePAFLComboSelectAndMix || mComboType == ePAFLComboSelectOnly; }
    bool DoesMix() const { return mComboType == ePAFLComboSelectAndMix || mComboType == ePAFLComboMixOnly; }
    bool DoesSceneRecall() const { return mScene < kNumberOfScenes; }
    void UpdateToggleState();
    void SendPAFLSelectMessage(bool on);
    void SendChannelSelectMessage(const sChannelStripKey& key);
    void SendMixSelectMessage(const sChannelStripKey& key);
    void SendSceneRecallMessage(UWORD scene);

    cSoftControlAssignmentHelpers* mHelpers;
    sChannelStripKey mChannel;
    ePAFLComboType mComboType;
    UWORD mScene;
    bool mOn;
    bool mPAFLState;
    sChannelStripKey mSelectedChannel;
    sChannelStripKey mSelectedMix;
    UWORD mCurrentScene;
    UBYTE mPAFLOffset;
    bool mFollowSurface;
};
