#pragma once
// The USB driver of one expander link. It keeps what the link's cards are to
// be set to (preamp codes, pads and phantom power, SRC bypass, output rates),
// runs the link's transfer states and hands the protocol to its device
// manager. It creates and owns the link's net object.
#include "KRX/KRXCommon/Expanders/CorvexDeviceManager.h"
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"

class cCorvexNetObject;
class cNonVolatileStorageManager;

class cCorvexDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kRackDriverId = 33;
    static constexpr int kMacAddresses = 5;
    static constexpr int kLocalFlags = 5;
    static constexpr int kHeaderBytes = 4;
    static constexpr int kMaxMessageBytes = 25;
    static constexpr UBYTE kPadsOnPhantomOff = 0xAA;

    enum eTransferState : UBYTE {
        eStartWrite = 0,
        eRunning = 1,
        eLocalStatus = 2,
        eLocalStatusError = 3,
        eStartRead = 4,
    };
    enum eDirection : UBYTE { eWrite = 0, eRead = 1 };

    cCorvexDriver(cUSBManager* manager, const char* netObjectName, cNonVolatileStorageManager& storage,
                  cMacAddress macBase, UBYTE id, bool first, bool second);
    ~cCorvexDriver() override;

    void SetDeviceManager(cCorvexDeviceManager* manager) { mDeviceManager = manager; }
    cCorvexDeviceManager* GetDeviceManager() const { return mDeviceManager; }
    // Registers for transfers once the device manager is set.
    void Initialised();

    void SetMicPreData(UBYTE input, UBYTE code);
    void SetPad(UBYTE input, bool on);
    void SetPhPwr(UBYTE input, bool on);
    void SetSRCBypass(UBYTE input, bool bypass);
    void SetSampleRate(UBYTE output, eDigitalOutputSampleRate rate);
    bool GetStereoLink(UBYTE pair) const;
    sDiscoveredCorvexDevice GetDeviceDetails(UBYTE device) const;
    void TriggerGetLocalStatus() { mLocalStatusRequest = true; }
    void UpdateCompleteStateSent(UBYTE device);

    bool SendCorvexMessage(const cCorvexDeviceManager::sCorvexMessage& message);
    bool CheckForNewMessage();
    bool ReadCorvexMessage(UBYTE count);
    bool ReadLocalStatus(UWORD address, UBYTE count);
    bool SetEthernetHeaders();
    bool ResetCorvexRx();
    bool ResetCorvexTx();

    bool USBSetup() override;
    void USBReturn() override;

    cCorvexNetObject* GetNetObject() const { return mNetObject; }
    UBYTE GetMicPreCode(UBYTE input) const { return mMicPreCodes[input % CorvexLayout::kAnalogueInputs]; }
    // Pad and phantom power of four inputs: input k has phantom in bit 2k and pad in bit 2k+1.
    UBYTE GetPadPhantomByte(UBYTE index) const { return mPadPhantom[index % kPadPhantomBytes]; }
    bool GetSRCBypass(UBYTE input) const { return mSRCBypass[input % CorvexLayout::kDigitalChannels]; }
    eDigitalOutputSampleRate GetSampleRate(UBYTE output) const
    {
        return mSampleRates[output % CorvexLayout::kDigitalChannels];
    }
    bool GetLocalLinkFlag(int flag) const { return mLocalFlags[flag % kLocalFlags]; }
    cMacAddress GetMacAddress(int index) const { return mMacAddresses[index % kMacAddresses]; }
    eTransferState GetTransferState() const { return eTransferState(mTransferState); }
    UBYTE GetId() const { return mId; }

private:
    static constexpr int kPadPhantomBytes = CorvexLayout::kAnalogueInputs / 4;
    // Sets up one transfer: the header and, when writing, the message bytes.
    bool StartTransfer(eDirection direction, UBYTE length, const UBYTE* message = nullptr, UBYTE messageBytes = 0);
    bool DevicesListening() const;
    void SetPadPhantomBit(UBYTE input, int bit, bool on);
    void FinishLocalStatus(const UBYTE* bytes, int count);

    cCorvexDeviceManager* mDeviceManager;
    cCorvexNetObject* mNetObject;
    UBYTE mMicPreCodes[CorvexLayout::kAnalogueInputs];
    UBYTE mPadPhantom[kPadPhantomBytes];
    bool mSRCBypass[CorvexLayout::kDigitalChannels];
    eDigitalOutputSampleRate mSampleRates[CorvexLayout::kDigitalChannels];
    cMacAddress mMacAddresses[kMacAddresses];
    cMacAddress mBroadcastMac;
    UBYTE mTransferState;
    UBYTE mLocalStatusStep;
    bool mLocalFlags[kLocalFlags];
    bool mLocalStatusRequest;
    UBYTE mTransferLength;
    UBYTE mId;
    eDirection mDirection;
};
