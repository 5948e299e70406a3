#pragma once
// "Highpass Filter Input Channel %02d": the state of an input channel's
// high-pass filter (two cascaded biquads as ten words, with the frequency,
// slope and bypass the words were designed from) kept in the storage image and
// written to its driver.
#include "KRX/StageBox/Core/Processing/AudioObject.h"

class cHighPassFilterDriver;
class cNonVolatileStorageManager;

class cHighPassFilter : public cAudioObject
{
public:
    static constexpr UWORD kNumberOfParameters = 1;
    static constexpr UWORD kHPFSet = 0x1000;
    static constexpr UWORD kSetLength = 44;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 45;
    static constexpr int kWords = 10;
    static constexpr UWORD kDefaultFrequency = 21398; // 100 Hz

    cHighPassFilter(const char* name, cHighPassFilterDriver* driver, cNonVolatileStorageManager& storage);
    ~cHighPassFilter() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetHPF(const cQZNetMessage& message);
    void SetStatus(const cQZNetMessage& message);
    void GetStatus(const cQZNetMessage& request);
    void LoadDefaults();
    void Reset();
    void InformObjectsOfNewSettings();
    void SetRecallFilter(bool filtered) { mRecallFiltered = filtered; }

    SLONG GetWord(int index) const { return mWords[index]; }
    UWORD GetFrequency() const { return *mFrequency; }
    UBYTE GetType() const { return *mType; }
    bool IsBypassed() const { return *mBypass != 0; }

private:
    // The HPF set into the own message from `offset`; its length must be set.
    void FillSet(int offset);
    // Reads a set from `offset`; true when anything differed. Writes the driver when the words did.
    bool ReadSet(const cQZNetMessage& message, int offset, bool writeAlways);
    void WriteDriver();

    UWORD* mHeadGuard;
    SLONG* mWords;
    UWORD* mFrequency;
    UBYTE* mType;
    UBYTE* mBypass;
    UWORD* mTailGuard;
    bool mRecallFiltered;
    cHighPassFilterDriver* mDriver;
};
