#pragma once
// The surface's rotary-encoder board: the turn counts the board reports (66
// rotaries) and every rotary of the panel with its net object: one
// multi-function rotary per strip, the sixteen processing rotaries, and the
// soft and screen rotaries of the two blocks beside the screen. In the editor
// no board is opened: every count stays 0 and rotaries change only when their
// net objects are written.
//
// The counts are read and cleared by the dispatch thread and would be filled
// by the board transfer: both under the driver's lock.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"
#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"

#include <QMutex>

#include <memory>
#include <vector>

class cAudioDriver;
class cContinuousControllerDriver;
class cKRXMultiContinuousControllerDriver;
class cRotaryDriver;
class cSwitchLEDUSBDriver;

class cRotaryUSBDriver : public cUSBDriverBase
{
public:
    static constexpr int kRotaries = 66;
    static constexpr UBYTE kUSBOrderKey = 32;

    enum eProcessingRotary {
        ePreAmpGain, ePreAmpTrim, eHPF, eLPF,
        ePEQLFGain, ePEQLMGain, ePEQHMGain, ePEQHFGain,
        ePEQLFFreq, ePEQLMFreq, ePEQHMFreq, ePEQHFFreq,
        ePEQLFWidth, ePEQLMWidth, ePEQHMWidth, ePEQHFWidth,
        eProcessingRotaries
    };

    cRotaryUSBDriver(const cSurfaceHardwareDiscoveryBase& hardware, cUSBManager* manager, cSwitchLEDUSBDriver* board);
    ~cRotaryUSBDriver() override;

    bool USBSetup() override;
    void USBReturn() override {}

    // The detents turned since the last read (positive clockwise), then 0;
    // 0 for an index beyond the board.
    SBYTE GetRotaryDelta(UBYTE index);
    void ResetRotaryDelta(UBYTE index);
    // Adds the detents a transfer reported, saturating at the signed byte's ends.
    void AddRotaryTurns(UBYTE index, int turns);

    void EnablePreAmpGainControl(bool enabled);
    void EnablePreAmpTrimControl(bool enabled);
    void EnableHPFControls(bool enabled);
    void EnableLPFControls(bool enabled);
    void EnablePEQLFGainControl(bool enabled);
    void EnablePEQHFGainControl(bool enabled);
    void EnablePEQLFWidthControl(bool enabled);
    void EnablePEQHFWidthControl(bool enabled);
    // Disabling switches all twelve PEQ rotaries off; enabling leaves the LF
    // and HF gain and width rotaries to their own operations.
    void EnablePEQControls(bool enabled);

    void SetSurfaceLock(bool locked) { mSurfaceLock = locked; }
    bool GetSurfaceLock() const { return mSurfaceLock; }

    bool IsBuilt() const { return mBuilt; }
    cSwitchLEDUSBDriver* GetSwitchLEDBoard() const { return mSwitchLEDBoard; }
    cRotaryDriver* GetProcessingRotary(eProcessingRotary rotary) const;
    cKRXMultiContinuousControllerDriver* GetChannelRotary(UBYTE strip) const;
    // Every value driver of the board: the channel rotaries' children, then the
    // processing, soft and screen rotaries.
    std::vector<cContinuousControllerDriver*> GetControllerDrivers() const;
    // The board index of strip `strip`'s rotary (from 0) on a model; 0xFF when none.
    static UBYTE ChannelRotaryIndex(eUnitType unitType, UBYTE strip);

private:
    void EnableRotary(eProcessingRotary rotary, bool enabled);

    mutable QMutex mTurnLock;
    SBYTE mTurns[kRotaries];
    bool mSurfaceLock;
    bool mTransferPending;
    bool mBuilt;
    cSwitchLEDUSBDriver* mSwitchLEDBoard;
    std::vector<std::unique_ptr<cKRXMultiContinuousControllerDriver>> mChannelRotaries;
    cRotaryDriver* mProcessing[eProcessingRotaries] = {};
    std::vector<std::unique_ptr<cAudioDriver>> mFixedRotaries;
    // The fixed rotaries ticked only when told of turns, by board index.
    std::vector<cAudioDriver*> mFixedRotariesByIndex[kRotaries];
};
