#pragma once
// "East Page %d %s Peak LED": turns a compressor block's meter levels into a
// held on/off peak state for the In block's peak LED. Levels arrive on 4096
// (left or only side) and 4097 (right side, stored only); a ready-made state
// arrives and leaves on 4098. The state goes on at the first level at or over
// the threshold and off after kHoldLevels levels below it in a row; levels in
// between send nothing.
#include "QZNet/Core/NetObject.h"

#include <atomic>

class cEastPeakIntermediate : public cNetObject
{
public:
    static constexpr UWORD M_LEVEL = 0x1000;
    static constexpr UWORD M_RIGHT_LEVEL = 0x1001;
    static constexpr UWORD M_STATE = 0x1002;
    // Levels are 1/256 dB: -767 lies just above -3 dB.
    static constexpr SWORD kThreshold = -767;
    static constexpr UBYTE kHoldLevels = 19;

    explicit cEastPeakIntermediate(const char* name);
    ~cEastPeakIntermediate() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Set by the owner, on the GUI thread, when the metered channel is stereo.
    void SetStereo(bool stereo) { mStereo.store(stereo, std::memory_order_relaxed); }
    bool GetPeak() const { return mPeak; }

    void ProcessPeak(SWORD level);

private:
    void SendState();

    bool mPeak = false;
    UBYTE mHold = 0;
    SWORD mRightLevel = -32767;
    std::atomic<bool> mStereo{false};
};
