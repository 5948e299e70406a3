#pragma once
// "Processing Ordering Select, Input Channel %02d": whether an input channel
// runs its parametric EQ before its compressor (the default) or after it.
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/AudioDriver.h"

class cFPGAAudioProc;
class cNonVolatileStorageManager;
class cProcessingOrderingSelectDriver;

class cProcessingOrderingSelect : public cNetObject
{
public:
    static constexpr UWORD kPEQThenCompressor = 0x1000;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 2;

    cProcessingOrderingSelect(const char* name, cProcessingOrderingSelectDriver* driver,
                              cNonVolatileStorageManager& storage);
    ~cProcessingOrderingSelect() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetStatus(const cQZNetMessage& message);
    void GetStatus(const cQZNetMessage& request);
    void LoadDefaults();
    void Reset();
    void SetPEQComp(bool peqFirst);
    void SetRecallFilter(bool filtered) { mRecallFilter = filtered; }
    bool GetPEQComp() const { return *mPEQFirst != 0; }

private:
    void Inform();

    UWORD* mHeadGuard;
    UBYTE* mPEQFirst;
    UWORD* mTailGuard;
    cProcessingOrderingSelectDriver* mDriver;
    bool mRecallFilter;
};

// Writes the order flag (0 or 2^28) to the FPGA input processor and owns the net object.
class cProcessingOrderingSelectDriver : public cAudioDriver
{
public:
    cProcessingOrderingSelectDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                                    UWORD address);
    ~cProcessingOrderingSelectDriver() override;

    void Reset();
    void SetRecallFilter(bool filtered);
    void SetPEQComp(bool peqFirst);
    cProcessingOrderingSelect* GetSelect() const { return static_cast<cProcessingOrderingSelect*>(mAudioObject); }

private:
    cFPGAAudioProc* mProcessor;
    UWORD mAddress;
};
