#pragma once
// "MADI Set-up Option Card, %02d": the MADI card's net object. It keeps the
// card's settings in the storage image, takes part in scenes and shows, and
// publishes the card's status once a second.
#include "KRX/KRXCommon/OptionCards/MADIOptionCardDriver.h"
#include "QZNet/Core/NetObject.h"

class cNonVolatileStorageManager;

class cMADIOptionCardStatus : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 6;
    static constexpr UWORD kStatus = 4096;
    static constexpr UWORD kSyncSource = 4097;
    static constexpr UWORD kRedundant = 4098;
    static constexpr UWORD kAuxBNCMode = 4099;
    static constexpr UWORD kDefaultRXPort = 4100;
    static constexpr UWORD kInputRouting = 4101;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 6;
    static constexpr SLONG kStatusTicks = 50;

    cMADIOptionCardStatus(cNonVolatileStorageManager& storage, const char* name, cMADIOptionCardDriver* driver);
    ~cMADIOptionCardStatus() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void GetStatus(const cQZNetMessage& request);
    void SetStatus(const cQZNetMessage& message);
    void SetRecallFilter(bool filtered) { mRecallFilter = filtered; }

    // The stored byte of a setting, 4097 to 4101; false for any other parameter.
    bool SettingValue(UWORD method, UBYTE& value) const;

private:
    // Stores one setting as received (an aux BNC mode of 2 becomes 3), hands it
    // to the driver and answers the value kept.
    UBYTE ApplySetting(UWORD method, UBYTE value);

    cMADIOptionCardDriver* mDriver;
    SLONG mTicks;
    bool mRecallFilter;
    UWORD* mHeadGuard;
    ULONG* mSyncSource;
    UBYTE* mRedundant;
    ULONG* mAuxBNCMode;
    ULONG* mDefaultRXPort;
    UBYTE* mInputRouting;
    UWORD* mTailGuard;
};
