/*
 * Holds one signed turn count for each rotary index of the board and owns the rotary drivers that
 * use them. AddRotaryTurns puts turns in and wakes the drivers on that index; a driver takes them
 * out through GetRotaryDelta, which leaves 0 behind. The counts and the transfer request are
 * guarded by mTurnLock. The constructor builds the drivers before it registers with the USB
 * manager, and the destructor unregisters before it frees them. The Enable operations reach the
 * processing rotaries through mProcessing, which borrows pointers owned by mFixedRotaries.
 */
#include "KRX/Surface/Core/Panel/RotaryUSBDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/Surface/Core/Panel/KRXMultiContinuousControllerDriver.h"
#include "KRX/Surface/Core/Panel/RotaryDriver.h"
#include "QZNet/Core/MultiCCDriverChild.h"
#include "QZNet/Core/NetObject.h"

#include <QByteArray>
#include <QMutexLocker>

#include <cstring>

namespace RotaryUSBDriverLocal {
struct sProcessingRotary {
    const char* mName;
    UWORD mMinimum, mMaximum;
    // Board index, 14 to 29 in this table with no value twice. The soft and screen rotaries take 0
    // to 13 and the strips start at 30, so no two rotaries share a count.
    UBYTE mIndex;
};
// In the order of cRotaryUSBDriver::eProcessingRotary.
constexpr sProcessingRotary kProcessingRotaries[cRotaryUSBDriver::eProcessingRotaries] = {
    {"Control Surface Preamp Gain Rotary", 0x8500, 0xBC00, 26},
    {"Control Surface Preamp Trim Rotary", 0x6800, 0x9800, 27},
    {"Control Surface HPF Rotary", 10699, 41314, 28},
    {"Control Surface LPF Rotary", 10699, 56622, 29},
    {"Control Surface PEQ LF Gain Rotary", 0x7100, 0x8F00, 23},
    {"Control Surface PEQ LM Gain Rotary", 0x7100, 0x8F00, 18},
    {"Control Surface PEQ HM Gain Rotary", 0x7100, 0x8F00, 21},
    {"Control Surface PEQ HF Gain Rotary", 0x7100, 0x8F00, 16},
    {"Control Surface PEQ LF Freq Rotary", 10699, 26007, 24},
    {"Control Surface PEQ LM Freq Rotary", 14420, 36707, 19},
    {"Control Surface PEQ HM Freq Rotary", 32098, 54709, 14},
    {"Control Surface PEQ HF Freq Rotary", 41314, 56622, 17},
    {"Control Surface PEQ LF Width Rotary", 0, 6272, 22},
    {"Control Surface PEQ LM Width Rotary", 0, 6272, 25},
    {"Control Surface PEQ HM Width Rotary", 0, 6272, 20},
    {"Control Surface PEQ HF Width Rotary", 0, 6272, 15},
};

struct sSoftRotary {
    const char* mName;
    UBYTE mIndex;
};
// Each block ends with its screen rotary.
constexpr sSoftRotary kSoftRotaries[2][7] = {
    {{"Control Surface Processing Soft Upper 1 Rotary", 10}, {"Control Surface Processing Soft Upper 2 Rotary", 11},
     {"Control Surface Processing Soft Upper 3 Rotary", 12}, {"Control Surface Processing Soft Lower 1 Rotary", 13},
     {"Control Surface Processing Soft Lower 2 Rotary", 7},  {"Control Surface Processing Soft Lower 3 Rotary", 8},
     {"Control Surface Processing TFT Rotary", 9}},
    {{"Control Surface Settings Soft Upper 1 Rotary", 3}, {"Control Surface Settings Soft Upper 2 Rotary", 4},
     {"Control Surface Settings Soft Upper 3 Rotary", 5}, {"Control Surface Settings Soft Lower 1 Rotary", 6},
     {"Control Surface Settings Soft Lower 2 Rotary", 0}, {"Control Surface Settings Soft Lower 3 Rotary", 1},
     {"Control Surface Settings TFT Rotary", 2}},
};
} // namespace RotaryUSBDriverLocal

cRotaryUSBDriver::cRotaryUSBDriver(const cSurfaceHardwareDiscoveryBase& hardware, cUSBManager* manager,
                                   cSwitchLEDUSBDriver* board)
    : cUSBDriverBase(manager), mSurfaceLock(false), mTransferPending(false), mBuilt(false), mSwitchLEDBoard(board)
{
    std::memset(mTurns, 0, sizeof(mTurns));
    const eUnitType unitType = hardware.GetUnitType();
    // Strip 0 has an index on each supported model, so 0xFF here means the model is unknown.
    // Returning now leaves mBuilt false, no rotaries and nothing registered with the manager.
    if (ChannelRotaryIndex(unitType, 0) == 0xFF) {
        QZ_ERROR("Unknown Surface Type %d", static_cast<int>(unitType));
        return;
    }
    const UBYTE strips = hardware.GetTotalNumberOfStrips();
    for (UBYTE s = 0; s < strips; ++s) {
        // Strips count from 0 but names from 01: strip 0 becomes "Control Surface Channel Rotary
        // 01".
        const QByteArray name = "Control Surface Channel Rotary " + QByteArray::number(s + 1).rightJustified(2, '0');
        mChannelRotaries.emplace_back(
            new cKRXMultiContinuousControllerDriver(name.constData(), this, ChannelRotaryIndex(unitType, s)));
    }
    for (int r = 0; r < eProcessingRotaries; ++r) {
        const auto& def = RotaryUSBDriverLocal::kProcessingRotaries[r];
        // The processing-section visibility enables them for the selected channel.
        auto* rotary = new cRotaryDriver(def.mName, def.mMinimum, def.mMaximum, this, def.mIndex, false);
        mProcessing[r] = rotary;
        mFixedRotaries.emplace_back(rotary);
        // Listed by index so that AddRotaryTurns can mark its net object for a tick when turns
        // arrive.
        mFixedRotariesByIndex[def.mIndex].push_back(rotary);
    }
    for (const auto& block : RotaryUSBDriverLocal::kSoftRotaries) {
        // The first six entries are soft rotaries; entry 6 is the screen rotary, which is built
        // below and stays out of mFixedRotariesByIndex.
        for (int r = 0; r < 6; ++r) {
            auto* soft = new cRotaryWithDeltaDriver(block[r].mName, 0, 0xFFFF, this, block[r].mIndex, true);
            mFixedRotaries.emplace_back(soft);
            mFixedRotariesByIndex[block[r].mIndex].push_back(soft);
        }
        // Left polled: its object also watches its subscribers on every tick.
        auto* screen = new cRotaryWithDeltaAndInformWatchDriver(block[6].mName, 0, 0xFFFF, this, block[6].mIndex, true);
        screen->UseSlowDeltaGeneration();
        mFixedRotaries.emplace_back(screen);
    }
    mBuilt = true;
    AddDriver(kUSBOrderKey, 1);
    {
        // The inner scope releases the lock before USBStart, because USBSetup takes the same lock.
        QMutexLocker lock(&mTurnLock);
        mTransferPending = true;
    }
    USBStart();
    QMutexLocker lock(&mTurnLock);
    // Turns counted while the board was starting are dropped, so the rotaries begin without a
    // jump.
    std::memset(mTurns, 0, sizeof(mTurns));
}

cRotaryUSBDriver::~cRotaryUSBDriver()
{
    // Unregistering comes first: the rotaries freed below hold a pointer to this board.
    RemoveDriver();
    mChannelRotaries.clear();
    mFixedRotaries.clear();
}

// The Lindaro indices have a gap: strips 0 to 19 give 30 to 49, then strips 20 to 27 give 54 to
// 61. Mavrel strip 35 gives 65, the last index of the board. The 0xFF for other strips lies beyond
// kRotaries, so the count functions ignore it.
UBYTE cRotaryUSBDriver::ChannelRotaryIndex(eUnitType unitType, UBYTE strip)
{
    switch (unitType) {
    case eUnitTypeKestrowSurface: return strip < 20 ? UBYTE(42 + strip) : UBYTE(0xFF);
    case eUnitTypeLindaroSurface:
        return strip < 20 ? UBYTE(30 + strip) : strip < 28 ? UBYTE(54 + strip - 20) : UBYTE(0xFF);
    case eUnitTypeMavrelSurface: return strip < 36 ? UBYTE(30 + strip) : UBYTE(0xFF);
    default: return 0xFF;
    }
}

// Answers true once per request. Both flags are cleared together, so requests made before the next
// call merge into one.
bool cRotaryUSBDriver::USBSetup()
{
    QMutexLocker lock(&mTurnLock);
    if (!mTransferPending && !mKick)
        return false;
    mTransferPending = false;
    mKick = false;
    return true;
}

SBYTE cRotaryUSBDriver::GetRotaryDelta(UBYTE index)
{
    if (index >= kRotaries)
        return 0;
    QMutexLocker lock(&mTurnLock);
    // Read and clear share one lock; turns added between two separate locks would be lost. A
    // second read straight afterwards gives 0.
    const SBYTE turns = mTurns[index];
    mTurns[index] = 0;
    return turns;
}

void cRotaryUSBDriver::ResetRotaryDelta(UBYTE index)
{
    if (index >= kRotaries)
        return;
    QMutexLocker lock(&mTurnLock);
    mTurns[index] = 0;
}

void cRotaryUSBDriver::AddRotaryTurns(UBYTE index, int turns)
{
    if (index >= kRotaries)
        return;
    QMutexLocker lock(&mTurnLock);
    // Summed as int so the limits can be tested before narrowing: 120 held plus 20 new is 140 and
    // is stored as 127, where a signed byte would have wrapped to a negative turn.
    int sum = int(mTurns[index]) + turns;
    if (sum > 127)
        sum = 127;
    if (sum < -128)
        sum = -128;
    mTurns[index] = static_cast<SBYTE>(sum);
    // Released before the rotaries are told, since reading the new count needs this lock.
    lock.unlock();
    // Only the rotaries on this index can read differently now.
    for (const auto& rotary : mChannelRotaries)
        if (rotary->GetRotaryIndex() == index)
            rotary->TurnsArrived();
    for (cAudioDriver* rotary : mFixedRotariesByIndex[index])
        if (cNetObject* object = rotary->GetAudioObject())
            object->MarkForTick();
}

// Null for a value past the enum's last rotary, and also when the constructor stopped at an
// unknown model.
cRotaryDriver* cRotaryUSBDriver::GetProcessingRotary(eProcessingRotary rotary) const
{
    return rotary < eProcessingRotaries ? mProcessing[rotary] : nullptr;
}

cKRXMultiContinuousControllerDriver* cRotaryUSBDriver::GetChannelRotary(UBYTE strip) const
{
    return strip < mChannelRotaries.size() ? mChannelRotaries[strip].get() : nullptr;
}

std::vector<cContinuousControllerDriver*> cRotaryUSBDriver::GetControllerDrivers() const
{
    std::vector<cContinuousControllerDriver*> drivers;
    for (const auto& rotary : mChannelRotaries)
        for (UBYTE c = 0; c < rotary->GetNumberOfChildren(); ++c)
            drivers.push_back(rotary->GetChild(c));
    // The fixed rotaries are held by their common base, so the cast picks out the value drivers.
    // The pointers returned stay owned by the board.
    for (const auto& rotary : mFixedRotaries)
        if (auto* driver = dynamic_cast<cContinuousControllerDriver*>(rotary.get()))
            drivers.push_back(driver);
    return drivers;
}

void cRotaryUSBDriver::EnableRotary(eProcessingRotary rotary, bool enabled)
{
    if (rotary < eProcessingRotaries && mProcessing[rotary])
        mProcessing[rotary]->SetEnabled(enabled);
}

void cRotaryUSBDriver::EnablePreAmpGainControl(bool enabled) { EnableRotary(ePreAmpGain, enabled); }

void cRotaryUSBDriver::EnablePreAmpTrimControl(bool enabled) { EnableRotary(ePreAmpTrim, enabled); }

void cRotaryUSBDriver::EnableHPFControls(bool enabled) { EnableRotary(eHPF, enabled); }

void cRotaryUSBDriver::EnableLPFControls(bool enabled) { EnableRotary(eLPF, enabled); }

void cRotaryUSBDriver::EnablePEQLFGainControl(bool enabled) { EnableRotary(ePEQLFGain, enabled); }

void cRotaryUSBDriver::EnablePEQHFGainControl(bool enabled) { EnableRotary(ePEQHFGain, enabled); }

void cRotaryUSBDriver::EnablePEQLFWidthControl(bool enabled) { EnableRotary(ePEQLFWidth, enabled); }

void cRotaryUSBDriver::EnablePEQHFWidthControl(bool enabled) { EnableRotary(ePEQHFWidth, enabled); }

void cRotaryUSBDriver::EnablePEQControls(bool enabled)
{
    if (!enabled) {
        EnablePEQLFGainControl(false);
        EnablePEQHFGainControl(false);
    }
    // The four frequency rotaries are all here, LF and HF included; only the LF and HF gain and
    // width are left out. A caller that enables the PEQ must therefore decide those four
    // separately.
    for (eProcessingRotary r : {ePEQLMGain, ePEQHMGain, ePEQLFFreq, ePEQLMFreq, ePEQHMFreq, ePEQHFFreq, ePEQLMWidth,
                                ePEQHMWidth})
        EnableRotary(r, enabled);
    if (!enabled) {
        EnablePEQLFWidthControl(false);
        EnablePEQHFWidthControl(false);
    }
}
