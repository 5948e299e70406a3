/*
 * Declares the driver that turns individual card settings into two bytes and holds the latest
 * status. Its net object feeds the setters and polls GetMADIStatus, while the USB side calls
 * USBSetup and USBReturn.
 */
#pragma once
// The MADI card behind a Port B adapter: its settings as one configuration
// byte plus an input routing byte, and its three status bytes.
#include "KRX/KRXCommon/OptionCards/OptionCardDriverBase.h"

class cMADIOptionCardStatus;

// Two bits of the configuration byte carry this value, so only 0 to 3 survive packing.
enum eMADISyncSource : ULONG { eMADISyncSource0 = 0, eMADISyncSource1 = 1, eMADISyncSource2 = 2, eMADISyncSource3 = 3 };
enum eMADIAuxBNCMode : ULONG { eMADIAuxBNCMode0 = 0, eMADIAuxBNCMode1 = 1, eMADIAuxBNCMode2 = 2, eMADIAuxBNCMode3 = 3 };
enum eMADILink : ULONG { eMADILinkA = 0, eMADILinkB = 1 };

class cMADIOptionCardDriver : public cOptionCardDriverBase
{
public:
    static constexpr UBYTE kStatusBytes = 3;
    static constexpr ULONG kFPGAImageBytes = 149520;
    static const UBYTE mMADI_OPTION_CARD_FPGA_U[kFPGAImageBytes];

    cMADIOptionCardDriver(cUSBManager* manager, UBYTE slotAddress);
    ~cMADIOptionCardDriver() override;

    bool USBSetup() override;
    void USBReturn() override;
    void SetupCard() override;
    void CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE slot) override;
    cNetObject* GetNetObject() const override;
    void SetRecallFilter(bool filtered) override;

    void SetSyncSource(eMADISyncSource source);
    void SetEnableRedundant(bool on);
    void SetAuxBNCMode(eMADIAuxBNCMode mode);
    void SetDefaultRXPort(eMADILink port);
    void SetInputRoutingByte(UBYTE routing);
    // Also asks the next transfer for fresh status.
    ULONG GetMADIStatus();

    UBYTE GetConfigByte() const { return mConfigByte; }
    UBYTE GetInputRoutingByte() const { return mInputRouting; }
    bool IsTransferPending() const { return mTransferPending; }

private:
    // Must follow every change to a packed setting, since USBSetup sends only the packed byte.
    void UpdateConfigByte();

    // Owned; null until CreateNetObjects is called.
    cMADIOptionCardStatus* mNetObject;
    // Starts true, so the first USBSetup sends the initial settings.
    bool mTransferPending;
    eMADISyncSource mSyncSource;
    bool mRedundant;
    eMADIAuxBNCMode mAuxBNCMode;
    eMADILink mDefaultRXPort;
    UBYTE mConfigByte;
    // Replaced as a set after a successful read; zero until then.
    UBYTE mStatus[kStatusBytes];
    UBYTE mInputRouting;
    bool mFirstTransferDone;
};
