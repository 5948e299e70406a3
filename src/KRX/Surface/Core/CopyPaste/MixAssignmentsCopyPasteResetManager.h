#pragma once
// "Mix Assignments Copy Paste Reset Manager": a channel's routing as the strip
// controls hold it, packed into one status block (get status), applied from a
// block (set status) or put back to its defaults (reset), through the strips'
// setters so that the engine and every listener follow.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "QZNet/Core/NetObject.h"

#include <vector>

class cBankSwitcherManager;
class cChannelStripControl;
class cStripAuxChannel;
class cMixStrip;
class cStripFXReturnChannel;
class cStripMatrixChannel;
class cStripGroupChannel;
class cStripInputChannel;
class cStripRackContext;
class cSurfaceChannelsInterface;

class cMixAssignmentsCopyPasteResetManager : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Mix Assignments Copy Paste Reset Manager";
    static constexpr UBYTE kVersion = 1;
    static constexpr int kInputBlockLength = 424;
    static constexpr UWORD kCentrePan = 37;

    // None of the collaborators is owned; any may be none.
    cMixAssignmentsCopyPasteResetManager(cBankSwitcherManager* bankSwitcherManager, cSurfaceChannelsInterface* channels,
                                         const cStripRackContext* rack, const sIPStereoConfigurationData& inputs);
    ~cMixAssignmentsCopyPasteResetManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void SetInputConfigurationSettings(const sIPStereoConfigurationData& inputs);

    static bool CanCopyPasteChannelType(UBYTE type);
    static bool CanResetChannelType(UBYTE type);
    static bool AreCompatibleChannelTypes(UBYTE a, UBYTE b);
    static UWORD GetStatusPrefixLength() { return 3; }

    const std::vector<UBYTE>& GetInputStartList() const { return mInputStartList; }
    // The block length of a channel type's layout; 0 for a type without one here.
    int GetBlockLength(UBYTE type) const;

private:
    void GetStatus(const cQZNetMessage& message);
    void SetStatus(const cQZNetMessage& message);
    void ResetStatus(const cQZNetMessage& message);
    void BuildInputStartList();
    void RefrechSurface();
    UBYTE MainMixMode() const;
    // The strip that holds the channel's assignments, or none (logged).
    cChannelStripControl* FindStrip(UBYTE type, UBYTE number) const;
    std::vector<cStripInputChannel*> GetAllInputChannelStrips() const;
    std::vector<cStripGroupChannel*> GetAllGroupChannelStrips() const;
    std::vector<cChannelStripControl*> GetAllAudioChannelStrips() const;
    std::vector<cMixStrip*> GetMatrixSourceStrips() const;
    template <typename F> void ForEachBusSend(F visit) const;

    template <class tStrip> void GetInputChannelStatus(const tStrip& strip, std::vector<UBYTE>& block) const;
    void GetGroupChannelStatus(const cStripGroupChannel& strip, std::vector<UBYTE>& block) const;
    void GetDCAChannelStatus(UBYTE dca, std::vector<UBYTE>& block) const;
    void SetGroupChannelStatus(cStripGroupChannel& strip, const UBYTE* body);
    void ResetGroupChannel(cStripGroupChannel& strip);
    void GetAuxChannelStatus(const cStripAuxChannel& strip, std::vector<UBYTE>& block) const;
    void SetAuxChannelStatus(cStripAuxChannel& strip, const UBYTE* body);
    void ResetAuxChannel(cStripAuxChannel& strip);
    template <class tStrip> void SetInputChannelStatus(tStrip& strip, const UBYTE* body);
    void SetDCAChannelStatus(UBYTE dca, const UBYTE* body);
    void ResetInputChannel(cStripInputChannel& strip);
    void ResetFXReturnChannel(cStripFXReturnChannel& strip);
    // Feeds every input and FX return into the main, and no group.
    void ResetMainChannel(UBYTE main);
    // Main level 0, pan centre and, in 5.1, the surround defaults.
    void ResetMainLevelAndPan(cChannelStripControl& strip, UBYTE lcrMode);
    void GetMatrixChannelStatus(const cStripMatrixChannel& matrix, std::vector<UBYTE>& block) const;
    void SetMatrixChannelStatus(cStripMatrixChannel& matrix, const UBYTE* body);
    void ResetMatrixChannel(cStripMatrixChannel& matrix);
    // The main settings and DCA membership an input or FX return is reset to.
    void ResetMainsAndDCAs(cChannelStripControl& strip, UBYTE lcrMode);
    void ResetDCAChannel(UBYTE dca);

    cBankSwitcherManager* mBankSwitcherManager;
    cSurfaceChannelsInterface* mChannels;
    const cStripRackContext* mRack;
    sIPStereoConfigurationData mInputs;
    std::vector<UBYTE> mInputStartList;
    sChannelStripKey mRequested;
};
