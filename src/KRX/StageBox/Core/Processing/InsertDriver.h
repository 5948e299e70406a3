#pragma once
// Writes an insert point's three FPGA coefficients (send level, return level,
// dry path) and owns its "Insert" net object.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/AudioDriver.h"

class cFPGAAudioProc;
class cInsertNetObject;
class cNonVolatileStorageManager;

class cInsertDriver : public cAudioDriver
{
public:
    // Coefficients of the signal path: send in 2^30, return in 2^26, dry path in 2^28.
    static constexpr ULONG kReturnUnity = 0x04000000;
    static constexpr ULONG kSendUnity = 0x40000000;
    static constexpr ULONG kReturnConsumer = 0x0F8967FE; // +11.786 dB
    static constexpr ULONG kSendConsumer = 0x107A213C;   // -11.786 dB
    static constexpr ULONG kBypassUnity = 0x10000000;

    cInsertDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* processor, ULONG sendAddress,
                  ULONG returnAddress, ULONG bypassAddress, bool forceDefaults);
    ~cInsertDriver() override;

    void AssignInsert(bool assigned);
    void Reset();
    void SetRecallFilter(bool filtered);
    void MuteReturn(SWORD level);
    void SetBypassAndLevel(bool assigned, bool bypass, bool professional);
    cInsertNetObject* GetInsert() const;

private:
    UWORD mSendAddress;
    UWORD mReturnAddress;
    UWORD mBypassAddress;
    cFPGAAudioProc* mProcessor;
};
