#pragma once
// The face of one expander link on the object network: the stereo-link flags
// of the link's 20 channel pairs (kept in the storage image, part of scenes),
// the link's local status and one device status record per expander port.
// In the editor the device records are built from the offline system's
// settings: per port whether an expander is connected and which card sits in
// each slot.
#include "KRX/KRXCommon/Expanders/CorvexTypes.h"
#include "QZNet/Core/NetObject.h"

class cCorvexDriver;
class cNonVolatileStorageManager;

class cCorvexNetObject : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 23;
    static constexpr UWORD kStereoLink = 0x1000; // + pair
    static constexpr UWORD kLocalStatus = 4116;
    static constexpr UWORD kDeviceStatus = 4117; // + port
    static constexpr UWORD kDeviceStatusLength = 26;
    static constexpr UWORD kLocalStatusLength = 5;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 1 + CorvexLayout::kStereoPairs;
    // The surface's link reads the settings of ports 2 and 3.
    static constexpr const char* kSurfaceName = "Surface Corvex NetObject";
    static constexpr UBYTE kSurfacePortOffset = 2;

    cCorvexNetObject(cNonVolatileStorageManager& storage, cCorvexDriver* driver, const char* name);
    ~cCorvexNetObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void ResetBatteryBackedMembers();
    void SetStereoLink(UBYTE pair, bool linked);
    bool GetStereoLink(UBYTE pair) const;
    // Mark for publishing on the next tick.
    void CorvexDeviceStatusChanged(UBYTE port);
    void CorvexLocalStatusChanged() { mLocalStatusChanged = true; }

    sDiscoveredCorvexDevice LoadDeviceDetailsFromSettings(UBYTE port) const;
    void BuildDeviceStatusMessage(UBYTE port, cQZNetMessage& message);
    void BuildLocalStatusMessage(cQZNetMessage& message) const;
    void GetStatus(const cQZNetMessage& request);
    void SetStatus(const cQZNetMessage& message);
    void ResetStatus();
    void LoadDefaults() { ResetStatus(); }
    void SetRecallFilter(bool filtered) { mRecallFilter = filtered; }
    // The port number the settings keys use for one of this link's ports.
    UBYTE SettingsPort(UBYTE port) const { return UBYTE(port + mSettingsPortOffset); }

private:
    void InformPair(UBYTE pair);

    cCorvexDriver* mDriver;
    UWORD* mHeadGuard;
    bool* mStereoLinks;
    UWORD* mTailGuard;
    bool mPortChanged[CorvexLayout::kPorts];
    bool mLocalStatusChanged;
    bool mRecallFilter;
    UBYTE mSettingsPortOffset;
};
