#pragma once
// The expander link protocol, above the link's USB driver: a bounded queue of
// link messages, a list of messages awaiting a reply with time-outs and
// retries, discovery of the two expanders, configuration of their cards,
// status polling, disconnect detection and the firmware update of a device.
// In the editor the USB device is never opened, so no expander is ever found;
// the protocol is built all the same and driven by tests through a stand-in.
#include "KRX/KRXCommon/Expanders/CorvexTypes.h"

#include <QRecursiveMutex>

#include <deque>
#include <functional>
#include <list>
#include <memory>

class cCorvexDriver;

class cCorvexDeviceManager
{
public:
    static constexpr int kMessageBytes = 26;
    static constexpr int kMaxQueued = 64;
    static constexpr int kMaxAwaiting = 64;
    static constexpr SLONG kDefaultTimeoutMs = 200;
    static constexpr UBYTE kDefaultRetries = 5;
    static constexpr SLONG kKickMs = 20;
    static constexpr UBYTE kEveryDevice = 255;
    static constexpr UBYTE kPollCommand = 255;
    static constexpr int kDiscoveryCalls = 50;
    static constexpr int kStatusCalls = 50;
    static constexpr int kMaxConsecutiveTransfers = 80;
    static constexpr SLONG kHeardTimeoutMs = 8000;
    static constexpr SLONG kDiscoveryPeriodMs = 1000;
    static constexpr qint64 kUpdateTimeoutMs = 60000;
    static constexpr size_t kUpdateInFlight = 11;

    static constexpr ULONG kFirmwareBytes = 464752;
    static constexpr ULONG kFlashBase = 0x80000;
    static constexpr ULONG kFlashEnd = kFlashBase + kFirmwareBytes; // 0xF1770
    static constexpr int kUpdateChunk = 16;
    static constexpr int kUpdateMessages = kFirmwareBytes / kUpdateChunk; // 29,047
    static const UBYTE mZv32Firmware[kFirmwareBytes];

    enum eCommand : UBYTE {
        eReserved = 0,
        eSoftReset = 1,
        eDiscovery = 2,
        eAssignID = 3,
        eUnused = 4,
        eEnterUpdateMode = 5,
        eUpdateData = 6,
        eSetDeviceConfig = 7,
        eGetDeviceStatus = 8,
        eMicPreSettings = 9,
        eChannelNames = 10,
        eRemoteMIIMCommand = 11,
        eDiscoveryReply = 12,
        eAssignIDReply = 13,
        eConfirmation = 14,
        eMIIMReply = 15,
        eDevicePoke = 16,
        eDeviceStatusMessage = 17,
        eChannelNamesChecksum = 18,
        eSetMACAddress = 19,
        eSetSRCBypass = 20,
        eSetDigitalOutputRate = 21,
        eConfigureLineOut = 22,
        eCommandCount = 23,
    };
    enum eManagerUpdateState : SLONG { eIdle = 0, eWaitingForUpdateMode = 1, eSendingData = 2, eAllDataSent = 3 };

    // One link message and its bookkeeping; only the first 26 bytes travel.
    struct sCorvexMessage {
        UBYTE mBytes[kMessageBytes] = {};
        UBYTE mBytesToSend = 0;
        bool mReplyExpected = true;
        SLONG mTimeWaited = 0;
        UBYTE mRetries = 0;
        SLONG mTimeout = kDefaultTimeoutMs;
        UBYTE mRetriesAllowed = kDefaultRetries;

        UBYTE Length() const { return mBytes[0]; }
        UBYTE Destination() const { return mBytes[1]; }
        UBYTE Id() const { return mBytes[2]; }
        UBYTE Command() const { return mBytes[3]; }
    };

    struct sDeviceTableEntry {
        UBYTE mTypeId;
        char mName[32];
        UBYTE mChannels[2];
        UBYTE mFirmwareVersion[2];
    };
    static const sDeviceTableEntry mCorvexDevices[2];

    // Milliseconds on a monotonic clock; tests set their own.
    using tClock = std::function<qint64()>;

    explicit cCorvexDeviceManager(cCorvexDriver* driver);
    virtual ~cCorvexDeviceManager();

    // The monitor mixers' channel names; the rack's manager sends them.
    virtual void SendXqNames() {}

    static void GetCommandString(UBYTE code, char* text);
    static void GetCardDescriptionString(UBYTE type, char* text);
    static UBYTE GetNumberOfAudioInputBlocks(UBYTE type);

    UBYTE NextMessageID();
    void AddMessageToQueue(sCorvexMessage& message, bool retry);

    void AddMicPreMessage(UBYTE block);
    void AddSRCBypassMessage(UBYTE block);
    void AddDigitalOutputSampleRateMessage(UBYTE block);
    void AddLineOutMessage(UBYTE block);
    void AddConfigMessage(UBYTE device, UBYTE slot, UBYTE config);
    void AddDiscoveryMessage();
    void AddDevicePokeMessage();
    void AddAssignIDMessage(cMacAddress mac, UBYTE id);
    void AddGetDeviceStatusMessage(UBYTE device);
    void AddDeviceResetMessage(UBYTE device);
    void AddSetMACMessage(cMacAddress mac);
    void AddPollForReceivedMessage();

    void AddEnterUpdateMessage(UBYTE device);
    void AddUpdateDataMessage();
    void CancelUpdate();
    void ResetUpdateState(UBYTE device);

    sCorvexMessage CreateReadMessage() const;

    bool SetupUSBMessageIfRequired(bool kick);
    void ProcessCorvexReturnBytes(const UBYTE* bytes, UBYTE count);
    void ProcessDiscoveryReply(const sCorvexMessage& reply);
    void ProcessConfirmation(const sCorvexMessage& sent);
    void ProcessDeviceStatus(const sCorvexMessage& reply);
    void SetupDeviceAtPosition(int device);
    void ConfigureNewCard(UBYTE block, UBYTE cardType);
    void DisconnectDevice(int device);

    sDiscoveredCorvexDevice GetDeviceDetails(UBYTE device) const;
    bool GetDevicePresent(UBYTE device) const;
    bool AreAnyDevicesPresent() const;
    void LoadOfflineCorvexDevice(UBYTE device);

    void SetClock(tClock clock) { mClock = std::move(clock); }

    // For diagnostics and tests.
    const std::deque<sCorvexMessage>& GetQueue() const { return mCorvexMessageQueue; }
    std::list<sCorvexMessage> GetAwaitingReply() const;
    SLONG GetUpdateState() const { return mUpdateState; }
    SLONG GetPollInterval() const { return mPollInterval; }
    SLONG GetBytesToSend() const { return mUpdateBytesToSend; }
    bool IsUpdateConfirmed(int index) const;
    UBYTE GetMessageIdCounter() const { return mMessageId; }

protected:
    // A message of `length` bytes after byte 0, addressed and numbered.
    static sCorvexMessage MakeMessage(UBYTE command, UBYTE destination, UBYTE length, UBYTE id);
    bool UpdateRunning() const { return mUpdateState != eIdle; }
    void TellNetObject(UBYTE device);

    cCorvexDriver* mDriver;
    sDiscoveredCorvexDevice mDevices[CorvexLayout::kPorts];
    UBYTE mMonitorChannel; // the next monitor-mixer channel whose name goes out

private:
    // Queueing with replacement: a queued message with the same command and
    // card block takes the new content; otherwise older ones awaiting a reply
    // stop retrying and the new one is queued.
    template <typename tFill>
    void QueueReplacing(UBYTE command, UBYTE block, tFill fill);
    void FillMicPre(sCorvexMessage& message, UBYTE block, UBYTE id) const;
    void FillSRCBypass(sCorvexMessage& message, UBYTE block, UBYTE id) const;
    void FillOutputRate(sCorvexMessage& message, UBYTE block, UBYTE id) const;
    // Stops the retries of every awaiting message that matches.
    void StopRetries(const std::function<bool(const sCorvexMessage&)>& match);
    void AgeAwaitingReplies();
    void RunDiscoveryCycle();
    bool HasUpdateDataPending() const;
    bool TakeTransfer(bool result);

    UBYTE mMessageId;
    std::deque<sCorvexMessage> mCorvexMessageQueue;
    std::list<sCorvexMessage> mCorvexMessagesAwaitingReply;
    SLONG mUpdateState;
    UBYTE mUpdateDevice;
    qint64 mUpdateStarted;
    SLONG mUpdateBytesToSend;
    std::unique_ptr<bool[]> mUpdateConfirmed;
    bool mUpdateFinished[CorvexLayout::kPorts];
    cMacAddress mLatestDiscoveryMac;
    cMacAddress mOlderDiscoveryMac;
    int mDiscoveryCounter;
    int mPollCounter;
    int mStatusCounter;
    int mConsecutiveTransfers;
    SLONG mPollInterval;
    UBYTE mPendingBytes;
    bool mReadAgain;
    bool mMessageExpected;
    mutable QRecursiveMutex mLock;
    tClock mClock;

    cCorvexDeviceManager(const cCorvexDeviceManager&) = delete;
    cCorvexDeviceManager& operator=(const cCorvexDeviceManager&) = delete;
};
