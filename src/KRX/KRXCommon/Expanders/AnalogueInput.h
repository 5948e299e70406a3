#pragma once
// One analogue input (a preamp of the rack, of the surface or of an expander
// card): keeps gain, pad and phantom power in the storage image, answers the
// store methods and drives the input through its driver. A pad or phantom
// change mutes the input while the relays switch.
#include "QZNet/Core/NetObject.h"

class cAnalogueInputDriverBase;
class cNonVolatileStorageManager;

class cAnalogueInput : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 4;
    static constexpr UWORD kGain = 0x1001;
    static constexpr UWORD kPhantomPower = 0x1002;
    static constexpr UWORD kPad = 0x1003;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 5;
    static constexpr GAIN kDefaultGain = 6912; // 27 dB
    // Ticks from the mute to the relay switch, and from the switch to the unmute.
    static constexpr UBYTE kMuteTicks = 5;
    static constexpr UBYTE kSettleTicks = 20;

    enum eSwitchState : ULONG { eIdle = 0, eMuting = 1, eSwitch = 2, eSettling = 3 };

    cAnalogueInput(cNonVolatileStorageManager& storage, cAnalogueInputDriverBase* driver, UBYTE number,
                   const char* name);
    ~cAnalogueInput() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void GetStatus(const cQZNetMessage& request);
    void SetStatus(const cQZNetMessage& message);
    void ResetStatus();
    void LoadDefaults() { ResetStatus(); }

    // Local changes: stored, applied and informed to every subscriber.
    void SetGain(GAIN gain);
    void SetPad(bool on);
    void SetPhPwr(bool on);
    void SetRecallFilter(bool filtered) { mRecallFilter = filtered; }

    GAIN GetGain() const { return *mGain; }
    bool GetPad() const { return *mPad != 0; }
    bool GetPhantomPower() const { return *mPhantom != 0; }
    bool GetRecallFilter() const { return mRecallFilter; }
    UBYTE GetNumber() const { return mNumber; }
    eSwitchState GetSwitchState() const { return eSwitchState(mSwitchState); }

private:
    // One tick's step of a pad or phantom power switch.
    void AdvanceSwitching();
    void StartSwitching();
    void InformGain();
    void InformFlag(UWORD method, bool value);

    cAnalogueInputDriverBase* mDriver;
    UBYTE mNumber;
    UWORD* mHeadGuard;
    SWORD* mGain;
    UBYTE* mPad;
    UBYTE* mPhantom;
    UWORD* mTailGuard;
    bool mRecallFilter;
    ULONG mSwitchState;
    UBYTE mCountdown;
};
