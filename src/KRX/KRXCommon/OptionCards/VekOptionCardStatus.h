#pragma once
// "Vek Option Card Status. Option Card, %02d": the Vek card's net object. It
// stores the user's settings (default receive port, redundancy, input routing
// mode), applies them to the driver, reports the card's status twice a second
// and distributes the card's MAC address.
#include "KRX/KRXCommon/OptionCards/VekOptionCardDriver.h"
#include "QZNet/Core/NetObject.h"

class cNonVolatileStorageManager;

enum eVekInputRoutingMode : ULONG {
    eVekRoutingLink1 = 0, // inputs 1-64 from link 1
    eVekRoutingSplit = 1, // 1-32 from link 1, 33-64 from link 2
};

class cVekOptionCardStatus : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 5;
    static constexpr UWORD kDefaultRXPort = 0x1000;
    static constexpr UWORD kCardStatus = 0x1001;
    static constexpr UWORD kMACAddress = 0x1002;
    static constexpr UWORD kRedundancy = 0x1003;
    static constexpr UWORD kRoutingMode = 0x1004;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 4;
    static constexpr UWORD kReportLength = 15;
    static constexpr UWORD kReportTicks = 25;

    cVekOptionCardStatus(cNonVolatileStorageManager& storage, const char* name, cVekOptionCardDriver* driver);
    ~cVekOptionCardStatus() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void GetStatus(const cQZNetMessage& request);
    void SetStatus(const cQZNetMessage& message);
    // False (and nothing changes) for a mode the card does not have.
    bool SetInputRoutingMode(ULONG mode);
    void SetDefaultRXPort(UBYTE port);
    void SetEnableRedundant(UBYTE on);
    void SetMAC(const cVekOptionCardDriver::sVekMAC& mac);
    void DistributeNewMAC(const cVekOptionCardDriver::sVekMAC& mac);
    void SetRecallFilter(bool filtered) { mRecallFilter = filtered; }

    bool GetDefaultRXPort() const { return *mDefaultRXPort != 0; }
    bool GetRedundancy() const { return *mRedundancy != 0; }
    ULONG GetRoutingMode() const { return *mRoutingMode; }

private:
    // Hands a stored mode to the driver; an unknown one is logged and the
    // driver keeps its routing.
    void DriveRouting();

    cVekOptionCardDriver* mDriver;
    UWORD mTicks;
    bool mRecallFilter;
    UWORD* mHeadGuard;
    UBYTE* mDefaultRXPort;
    UBYTE* mRedundancy;
    ULONG* mRoutingMode;
    UWORD* mTailGuard;
};
