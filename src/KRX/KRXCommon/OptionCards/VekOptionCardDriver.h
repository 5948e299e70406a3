#pragma once
// The Vek network card: two links carrying 64 channels. The driver keeps the
// card's settings register, input routing and MAC address, writes them with a
// short sequence of board frames (the MAC lives in a serial EEPROM on the
// card) and reads the card's status.
#include "KRX/KRXCommon/OptionCards/OptionCardDriverBase.h"

class cVekOptionCardStatus;

class cVekOptionCardDriver : public cOptionCardDriverBase
{
public:
    struct sVekMAC {
        UBYTE mBytes[6];
    };
    struct sVekStatus {
        UBYTE mS1 = 0, mS2 = 0, mS3 = 0, mS4 = 0;
        ULONG mV1 = 0; // 24 bits used
        UWORD mV2 = 0;
        ULONG mV3 = 0; // 24 bits used
    };
    // The step of the frame sequence: the MAC write runs 3, 6, 4, 7, 5, 2,
    // then the settings (8) and a status read (9).
    enum eState : ULONG {
        eReadMAC = 2,
        eWriteEnable = 3,
        eWriteEnableAgain = 4,
        eWriteDisable = 5,
        eClearProtection = 6,
        eWriteMAC = 7,
        eWriteSettings = 8,
        eReadStatus = 9,
    };
    static constexpr UBYTE kDefaultSettings = 0xC1;
    static constexpr UBYTE kSplitRouting = 0xF0;
    static constexpr UBYTE kMACReplyBytes = 12;
    static constexpr UBYTE kStatusReplyBytes = 18;

    cVekOptionCardDriver(cUSBManager* manager, UBYTE slotAddress);
    ~cVekOptionCardDriver() override;

    bool USBSetup() override;
    void USBReturn() override;
    void CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE slot) override;
    cNetObject* GetNetObject() const override;
    void SetRecallFilter(bool filtered) override;

    void SetVekTXConnectionType(UBYTE type);
    void SetInterfaceMode(UBYTE mode);
    void SetDefaultRXPort(bool port);
    void SetPLLEnabled(bool on);
    void SetBridgeEnabled(bool on);
    void SetEnableRedundant(bool on);
    void SetInputRouting(UBYTE routing);
    void SetMAC(const sVekMAC& mac);
    // Asks for a fresh status read and answers the status as last read.
    sVekStatus GetVekStatus();

    UBYTE GetSettings() const { return mSettings; }
    UBYTE GetInputRouting() const { return mInputRouting; }
    const sVekMAC& GetMAC() const { return mMAC; }
    eState GetState() const { return eState(mState); }
    bool IsWritePending() const { return mWritePending; }
    cVekOptionCardStatus* GetStatusObject() const { return mStatusObject; }

private:
    void SetSettingsBits(UBYTE mask, UBYTE bits);
    void SendStateFrame();

    UBYTE mSettings;
    UBYTE mInputRouting;
    sVekStatus mStatus;
    bool mWritePending;
    bool mAwaitingReply;
    bool mStatusRead;
    ULONG mState;
    sVekMAC mMAC;
    cVekOptionCardStatus* mStatusObject;
};
