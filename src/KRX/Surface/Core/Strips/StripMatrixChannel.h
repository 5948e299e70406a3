#pragma once
// The strip control of a matrix. A matrix receives from the other mixes, so
// the strip keeps, for every group, FX send, aux and main, whether it feeds
// the matrix and whether before its fader; while the matrix is the current
// mix its own on and pre keys switch all those feeds at once.
#include "KRX/Surface/Core/Strips/MixStripKeys.h"

class cStripMatrixChannel : public cMixStripKeys
{
public:
    static constexpr UWORD kNumberOfParameters = 310; // 0x1000 to 0x1135
    enum eMatrixParameter : UWORD {
        M_SOURCE_ON = 0x1034,  // + source mix number
        M_SOURCE_PRE = 0x1074, // + source mix number
        M_UNUSED_FIRST = 0x10B4,
        M_UNUSED_LAST = 0x1133,
    };

    cStripMatrixChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager, cStripRackContext* rack,
                        cChannelMapperDiscovery* discovery, const cPatchExpanderStatus* surfaceExpanders,
                        const cPatchExpanderStatus* rackExpanders);
    ~cStripMatrixChannel() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel) override;
    // The faders of a matrix strip never show sends.
    void NoSendsOnFadersChanged() override {}
    void SurfacePanRotary(UWORD value, cChannelListener* listener) override;
    void ToggleOn(cChannelListener* listener) override;
    void TogglePre() override;

    void CreateMatrixSourceAssignments(const char* prefix);
    int GetNumberOfSources() const { return mSources; }
    bool GetSourceAssign(UBYTE a) const { return a < kMixes && mSourceAssign[a]; }
    bool GetSourcePre(UBYTE a) const { return a < kMixes && mSourcePre[a]; }
    void SetGlobalAssign(bool on);
    void SetGlobalPre(bool pre);

private:
    bool IsThisMatrixCurrent() const
    {
        return mCurrentMixChannelType == mConfig.mType && mCurrentMixNumber == mConfig.mNumber;
    }
    void ShowKeysAndFader(cChannelListener* listener);
    void SetAll(bool pre, bool value);

    int mSources = 0;
    bool mSourceAssign[kMixes] = {};
    bool mSourcePre[kMixes] = {};
    bool mGlobalAssignNext = false;
    bool mGlobalPreNext = true;
};
