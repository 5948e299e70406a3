#pragma once
// The touch screen's metering repeater: the base repeater with the selected
// channel's compressor side-chain and post-compressor meters, which the
// processing pages show beside the compressor. The selection arrives from the
// surface's bank switcher manager; its stereo pairing is read from the mix
// rack's configurations as the rack's discovery object holds them.
#include "KRX/KRXCommon/Metering/MeteringRepeaterBase.h"

class cTouchScreenMeteringRepeater : public cMeteringRepeaterBase
{
public:
    static constexpr UWORD kNumberOfParameters = 2390;

    enum eTouchScreenMethods : UWORD {
        M_SEL_SIDE_CHAIN = 0x1954,
        M_SEL_POST_COMPRESSOR = 0x1955,
    };

    // `ownSettings` false: the derived class points the ballistics at its own
    // storage before any message can arrive.
    cTouchScreenMeteringRepeater(const char* name, bool ownSettings);

    void RepeatMeteringInputCompressorSC(const cQZNetMessage& message) override;
    void RepeatMeteringInputPostCompressor(const cQZNetMessage& message) override;
    void RepeatMeteringMixCompressorSC(const cQZNetMessage& message) override;
    void RepeatMeteringMixPostComp(const cQZNetMessage& message) override;
    void ChannelSelectSwitchPressed(cQZNetMessage& message) override;

    // Makes this repeater a mirror of the repeater named `sourceName`.
    void CreateMirrorAssignments(const char* sourceName, UBYTE remove, bool datagram);

    int GetSelectedType() const { return mSelectedType; }
    bool IsSideChainRestartPending() const { return mRestartSideChain; }
    bool IsPostCompressorRestartPending() const { return mRestartPostCompressor; }

protected:
    // The mix rack's current configurations; empty ones while there is no
    // discovery object.
    static const sMixerConfigurationSettings& RackMixerConfiguration();
    static const sInputConfigurationSettings& RackInputConfiguration();

private:
    // Groups, auxes, mains and matrices; not the wedge or IEM.
    // A group, aux, main or matrix whose values (both of a pair) lie in the block.
    bool CompressedMixSelected() const;
    // The selected channel's value, or the louder of a stereo pair.
    SWORD SelectedValue(const cQZNetMessage& block, bool louderOfPair) const;
    void SendSelected(UWORD method, SWORD value, bool& restart);

    int mSelectedType = 0;
    bool mRestartSideChain = true;
    bool mRestartPostCompressor = true;
};
