#pragma once
// "Insert ...": an insert point's state (bypass and professional level kept in
// the storage image, the assignment made by the channel mapper) and the switch
// that mutes the return and dry path before it changes the signal path.
#include "QZNet/Core/NetObject.h"

class cInsertDriver;
class cNonVolatileStorageManager;

class cInsertNetObject : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 3;
    static constexpr UWORD kAssigned = 0x1000;
    static constexpr UWORD kBypass = 0x1001;
    static constexpr UWORD kProfessional = 0x1002;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 3;
    static constexpr SWORD kMuteLevel = -16384;
    static constexpr UBYTE kMuteTicks = 3;

    cInsertNetObject(const char* name, cInsertDriver* driver, cNonVolatileStorageManager& storage, bool forceDefaults);
    ~cInsertNetObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    void SetAssigned(bool assigned);
    void SetStatus(const cQZNetMessage& message);
    void GetStatus(const cQZNetMessage& request);
    void Reset();
    void SetRecallFilter(bool filtered) { mRecallFilter = filtered; }

    bool IsAssigned() const { return mAssigned; }
    bool IsBypassed() const { return *mBypass != 0; }
    bool IsProfessional() const { return *mProfessional != 0; }

private:
    void ArmSwitch();
    void Inform(UWORD method, bool value);

    cInsertDriver* mDriver;
    bool mAssigned;
    UWORD* mHeadGuard;
    UBYTE* mBypass;
    UBYTE* mProfessional;
    UWORD* mTailGuard;
    ULONG mSwitchState;
    UBYTE mCountdown;
    bool mRecallFilter;
};
