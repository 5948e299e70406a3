/*
 * Declares the gate object that takes network messages, keeps each setting behind a pointer and
 * hands changes to a cGateDriver. Each of the three times is held both as a time code and as a
 * coefficient, with a getter for each, so the two have to change together. The getters read
 * straight through the pointers, which must therefore be set before a getter runs.
 */
#pragma once
// The gate of an input channel: settings kept in the storage image, times
// turned into the dynamics engine's coefficients, everything written through
// the gate driver.
#include "KRX/StageBox/Core/Processing/AudioObject.h"

class cGateDriver;
class cNonVolatileStorageManager;

enum eGateMethod : UWORD {
    M_GATE_THRESHOLD = 0x1000,
    M_GATE_ATTACK = 0x1001,
    M_GATE_HOLD = 0x1002,
    M_GATE_DEPTH = 0x1003,
    M_GATE_RELEASE = 0x1004,
    M_GATE_ENABLE = 0x1005,
};

class cGate : public cAudioObject
{
public:
    static constexpr UWORD kNumberOfParameters = 6;
    static constexpr UBYTE kStatusVersion = 1;
    // The sum of a version byte, two 2-byte gains, three times with a 2-byte code and a 4-byte
    // coefficient each, and an enable byte: 1 + 4 + 18 + 1 = 24.
    static constexpr UWORD kStatusLength = 24;

    // At 256 units per dB, the scale of the driver's threshold offsets, -9216 is -36 dB. The
    // default depth of 5120 is 20 dB, kept positive and negated by the driver.
    static constexpr GAIN kDefaultThreshold = -9216;
    static constexpr GAIN kDefaultDepth = 5120;
    static constexpr UWORD kDefaultHold = 31374;
    static constexpr UWORD kDefaultRelease = 28852;
    static constexpr UWORD kDefaultAttack = 12072;

    cGate(const char* name, cGateDriver* driver, cNonVolatileStorageManager& storage);
    ~cGate() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void Reset();
    void LoadDefaults();
    // Writes all six driver operations from the stored state.
    void UpdateGate();
    void SetThreshold(GAIN threshold);
    void SetDepth(GAIN depth);
    void SetHold(UWORD timeCode);
    void SetAttack(UWORD timeCode);
    void SetRelease(UWORD timeCode);
    void SetEnable(bool gateIn);
    void InformObjectsOfNewSettings();
    void GetStatus(const cQZNetMessage& request);
    void SetStatus(const cQZNetMessage& message);

    static ULONG ConvertHoldTimeToCoeff(UWORD timeCode);
    static ULONG ConvertTimeToCoeff(UWORD timeCode);

    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    GAIN GetThreshold() const { return *mThreshold; }
    GAIN GetDepth() const { return *mDepth; }
    UWORD GetHold() const { return *mHold; }
    ULONG GetHoldCoefficient() const { return *mHoldCoefficient; }
    UWORD GetRelease() const { return *mRelease; }
    ULONG GetReleaseCoefficient() const { return *mReleaseCoefficient; }
    UWORD GetAttack() const { return *mAttack; }
    ULONG GetAttackCoefficient() const { return *mAttackCoefficient; }
    bool GetEnable() const { return mEnable[0] != 0; }

private:
    cGateDriver* mDriver;
    UWORD* mHeadGuard;
    SWORD* mThreshold;
    SWORD* mDepth;
    UWORD* mHold;
    ULONG* mHoldCoefficient;
    UWORD* mRelease;
    ULONG* mReleaseCoefficient;
    UWORD* mAttack;
    ULONG* mAttackCoefficient;
    UBYTE* mEnable;
    UWORD* mTailGuard;
    bool mRecallFilter;
};
