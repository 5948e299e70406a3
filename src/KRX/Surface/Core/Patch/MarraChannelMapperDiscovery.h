#pragma once
// "Channel Mapper Discovery": the surface's one patch mirror. It keeps the
// preamp links of the strips and of the channel selector in step with the
// rack's patch (removed before an entry changes, made again after it), sets a
// surface socket that becomes an insert return to fixed preamp settings, and
// tells the strips after every input-source or output-patch table.
#include "KRX/Surface/Core/Patch/ChannelMapperDiscovery.h"

#include <memory>

class cBankSwitcherManager;
class cSurfacePreAmpLinks;
class cZerodBInput;

class cMarraChannelMapperDiscovery : public cChannelMapperDiscovery
{
public:
    static constexpr const char* kObjectName = "Channel Mapper Discovery";
    // Spelled as the surface has always named it.
    static constexpr const char* kZerodBInputName = "Surace Zero dB Input";

    cMarraChannelMapperDiscovery(const char* name, cStripRackContext* rack,
                                 const cPatchExpanderStatus* surfaceExpanders,
                                 const cPatchExpanderStatus* rackExpanders, cBankSwitcherManager* bankSwitcher);
    ~cMarraChannelMapperDiscovery() override;

    void NewIPChannelPatch(cQZNetMessage& message) override;
    void NewLocalOutputPatch(cQZNetMessage& message) override;
    void NewGVekOutputPatch(cQZNetMessage& message) override;
    void NewCorvex1OutputPatch(cQZNetMessage& message) override;
    void NewCorvex2OutputPatch(cQZNetMessage& message) override;
    void NewXqOutputPatch(cQZNetMessage& message) override;
    void AboutToChangeSource(ePatchEvent event, sAudioSource* table, UWORD index, eChannelStripType type) override;
    void HaveChangedSource(ePatchEvent event, sAudioSource* table, UWORD index, eChannelStripType type) override;

    // Set by the surface once the channel selector exists; calls to it are skipped until then.
    void SetChannelSelector(cSurfacePreAmpLinks* selector) { mChannelSelector = selector; }
    void NewMixerConfiguration();
    void NewInputStereoConfiguration();

    void LinkInputMicPre(UBYTE channel, UBYTE remove);
    void LinkExternalInput(UBYTE mix, UBYTE remove);
    void LinkMicPreToZerodB(const sAudioSource& source, UBYTE remove);

private:
    // The external-input links of a mix channel and, for a stereo mix, its second half.
    void LinkMixChannelExternalInput(eChannelStripType type, UWORD index, UBYTE remove);
    // Sets the socket's preamp to the fixed values once: links made with sync, then removed.
    void SetSocketToZerodB(const sAudioSource& source);

    cBankSwitcherManager* mBankSwitcher;
    cSurfacePreAmpLinks* mChannelSelector = nullptr;
    std::unique_ptr<cZerodBInput> mZerodBInput;
};
