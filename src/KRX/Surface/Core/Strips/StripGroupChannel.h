#pragma once
// The strip control of a mono or stereo group. On top of the mix strip it
// keeps which inputs and FX returns feed the group, its sends to the auxes
// and FX sends and its main-mix settings; while the group is itself the
// current mix its on key feeds every input and return into it, or none.
#include "KRX/Surface/Core/Strips/MixStripKeys.h"

class cStripGroupChannel : public cMixStripKeys
{
public:
    static constexpr UWORD kNumberOfParameters = 726; // 0x1000 to 0x12D5
    static constexpr int kInputs = 128;
    static constexpr int kFXReturns = 32;
    enum eGroupParameter : UWORD {
        M_INPUT_FEED = 0x1136,     // + input channel
        M_FX_RETURN_FEED = 0x11B6, // + FX return mixer channel
        M_SEND_ON = 0x11D6,        // + mix number
        M_SEND_PRE = 0x1216,
        M_SEND_LEVEL = 0x1256,
        M_SEND_PAN = 0x1296,
    };

    cStripGroupChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager, cStripRackContext* rack,
                       cChannelMapperDiscovery* discovery, const cPatchExpanderStatus* surfaceExpanders,
                       const cPatchExpanderStatus* rackExpanders);
    ~cStripGroupChannel() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(eCustomRotaryId id) override;
    void ChannelColoursChanged() override;
    void NoSendsOnFadersChanged() override;
    void SurfacePanRotary(UWORD value, cChannelListener* listener) override;
    void SurfaceSORRotary(UWORD value, cChannelListener* listener) override;
    void SurfaceFader(UWORD value, cChannelListener* listener) override;
    void SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener) override;
    void ToggleOn(cChannelListener* listener) override;
    void TogglePre() override;
    void UpdateMainOn() override;
    bool IsMainPan() override;
    bool GetPanValue(UWORD& value) override;

    void CreateGroupAssignments(const char* prefix);

    bool GetInputAssign(UBYTE channel) const { return channel < kInputs && mInputAssign[channel]; }
    bool GetFXReturnAssign(UBYTE index) const { return index < kFXReturns && mFXReturnAssign[index]; }
    bool GetAuxAssign(UBYTE m) const { return m < kMixes && mAuxAssign[m]; }
    bool GetAuxPre(UBYTE m) const { return m < kMixes && mAuxPre[m]; }
    UWORD GetAuxGain(UBYTE m) const { return m < kMixes ? mAuxGain[m] : 0; }
    UWORD GetAuxPan(UBYTE m) const { return m < kMixes ? mAuxPan[m] : 0; }
    bool GetGlobalAssignNext() const { return mGlobalAssignNext; }

    void SetInputAssign(bool on, UBYTE channel);
    void SetFXReturnAssign(bool on, UBYTE index);
    void SetGlobalAssign(bool on);
    void SetAuxGain(UWORD level, UBYTE m);
    void SetAuxPan(UWORD pan, UBYTE m);

private:
    // An aux or FX send is the current mix: its send from this group is shown.
    bool CurrentMixIsSend() const;
    bool IsThisGroupCurrent() const;
    // The mix number a custom rotary in "Send Level" mode sends to; 255 when
    // its channel does not exist in the configuration or the mode is another.
    UBYTE CustomSendTarget(eCustomRotaryId id) const;
    // The keys and fader for the current mix; on one listener or, with none, on all.
    void ShowKeysAndFader(cChannelListener* listener);
    void ShowSendOnFader(UWORD value);
    // The custom rotaries in "Send Level" mode whose target is mix m take its
    // send level; a selected one also shows it on the lower display.
    void ShowSendOnCustomRotaries(UBYTE m, UWORD value);
    // The rotary display of a custom rotary in "Send Level" mode.
    sRotaryDisplay CustomSendDisplay(eCustomRotaryId id) const;

    bool mInputAssign[kInputs] = {};
    bool mFXReturnAssign[kFXReturns] = {};
    bool mAuxAssign[kMixes] = {};
    bool mAuxPre[kMixes] = {};
    UWORD mAuxGain[kMixes] = {};
    UWORD mAuxPan[kMixes] = {};
    bool mGlobalAssignNext = true;
};
