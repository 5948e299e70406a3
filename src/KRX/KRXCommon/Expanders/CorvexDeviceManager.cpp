/*
 * Runs the message link to up to two expanders: it finds them, gives them ids, configures their
 * cards, watches their status and updates their firmware. The Add methods queue messages;
 * SetupUSBMessageIfRequired hands the driver one transfer per call and moves a sent message to the
 * awaiting list. ProcessCorvexReturnBytes takes in poll answers and messages and matches replies
 * to that list by id. AgeAwaitingReplies queues an unanswered message again until its retries run
 * out. mLock guards the awaiting list, and some paths take it twice, so it must be recursive.
 */
#include "KRX/KRXCommon/Expanders/CorvexDeviceManager.h"

#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/EventLogger.h"
#include "KRX/KRXCommon/Expanders/CorvexDriver.h"
#include "KRX/KRXCommon/Expanders/CorvexNetObject.h"

#include <QElapsedTimer>

#include <cstdio>
#include <cstring>

// The expander firmware is opaque data of a known size; it is held zero-filled
// and, in the editor, never written since no expander is ever found.
const UBYTE cCorvexDeviceManager::mZv32Firmware[cCorvexDeviceManager::kFirmwareBytes] = {};

// Indexed by the device type of a discovery reply. The version pair is compared with the one an
// expander reports, and a difference starts an update. Code that indexes the table checks the type
// against these two rows, so a new row means changing those checks too.
const cCorvexDeviceManager::sDeviceTableEntry cCorvexDeviceManager::mCorvexDevices[2] = {
    {0, "Zv-32 Proto", {32, 32}, {0x31, 0x39}},
    {1, "Zv-32", {32, 32}, {0x31, 0x39}},
};

namespace CorvexDeviceManagerText {
const char kCommands[cCorvexDeviceManager::eCommandCount][32] = {
    "Reserved, No Command", "Soft Reset", "Discovery", "Assign ID", "Unused", "Enter Update Mode", "Update Data",
    "Set Device Config", "Get Device Status", "Mic Pre Settings", "Channel Names", "Remote MIIM Command",
    "Discovery Reply", "Assign ID Reply", "Confirmation Message", "MIIM Reply", "Device Poke",
    "Device Status Message", "Channel Names Checksum", "Set MAC Address", "Set SRC Bypass",
    "Set Digital Output rate", "Configure Line Out",
};
const char kCards[eCorvexCardTypes][16] = {
    "Not Fitted", "Mic In", "Line Out", "Digital In", "Digital Out", "Mic In Qev", "Line Out Qev",
};

qint64 MonotonicMs()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

// Bytes of a received message each command needs before its fields are read
// (the length byte counts the bytes after byte 0).
UBYTE NeededLength(UBYTE command)
{
    // For a discovery reply, 17 is the index of its fourth card type; for a device status, 11 is
    // the byte with the slot bits. A handler that reads further needs its number raised here.
    switch (command) {
    case cCorvexDeviceManager::eConfirmation:
        return 5;
    case cCorvexDeviceManager::eDeviceStatusMessage:
        return 11;
    case cCorvexDeviceManager::eDiscoveryReply:
        return 17;
    default:
        return 3;
    }
}

// Commands sent to every device whose confirmation from any one of them settles them.
bool SettledByAnyReply(UBYTE command)
{
    switch (command) {
    case cCorvexDeviceManager::eAssignID:
    case cCorvexDeviceManager::eMicPreSettings:
    case cCorvexDeviceManager::eSetSRCBypass:
    case cCorvexDeviceManager::eSetDigitalOutputRate:
    case cCorvexDeviceManager::eConfigureLineOut:
        return true;
    default:
        return false;
    }
}

void FormatMac(cMacAddress mac, char* text, size_t size)
{
    snprintf(text, size, "%02X:%02X:%02X:%02X:%02X:%02X", UBYTE(mac >> 40), UBYTE(mac >> 32), UBYTE(mac >> 24),
             UBYTE(mac >> 16), UBYTE(mac >> 8), UBYTE(mac));
}
} // namespace CorvexDeviceManagerText

cCorvexDeviceManager::cCorvexDeviceManager(cCorvexDriver* driver)
    : mDriver(driver), mMonitorChannel(0), mMessageId(0), mUpdateState(eIdle), mUpdateDevice(0), mUpdateStarted(0),
      mUpdateBytesToSend(0), mUpdateConfirmed(new bool[kUpdateMessages]()), mUpdateFinished{false, false},
      mLatestDiscoveryMac(0), mOlderDiscoveryMac(0), mDiscoveryCounter(1), mPollCounter(2), mStatusCounter(0),
      mConsecutiveTransfers(0), mPollInterval(5), mPendingBytes(0), mReadAgain(false), mMessageExpected(false),
      mClock(&CorvexDeviceManagerText::MonotonicMs)
{
}

cCorvexDeviceManager::~cCorvexDeviceManager() = default;

void cCorvexDeviceManager::GetCommandString(UBYTE code, char* text)
{
    strcpy(text, code < eCommandCount ? CorvexDeviceManagerText::kCommands[code] : "Invalid Command");
}

void cCorvexDeviceManager::GetCardDescriptionString(UBYTE type, char* text)
{
    strcpy(text, type < eCorvexCardTypes ? CorvexDeviceManagerText::kCards[type] : "Invalid Card ID");
}

UBYTE cCorvexDeviceManager::GetNumberOfAudioInputBlocks(UBYTE type)
{
    return type < 2 ? UBYTE(mCorvexDevices[type].mChannels[0] / 8) : 0;
}

UBYTE cCorvexDeviceManager::NextMessageID()
{
    // Ids run from 0 to 254 and 254 is followed by 0, so 255 is not given out. A reply is matched
    // to its message by this id.
    mMessageId = UBYTE((mMessageId + 1) % 255);
    return mMessageId;
}

cCorvexDeviceManager::sCorvexMessage cCorvexDeviceManager::MakeMessage(UBYTE command, UBYTE destination, UBYTE length,
                                                                       UBYTE id)
{
    sCorvexMessage message;
    message.mBytes[0] = length;
    message.mBytes[1] = destination;
    message.mBytes[2] = id;
    message.mBytes[3] = command;
    // The length byte does not count itself: a length of 14 means bytes 0 to 14, so 15 are sent.
    message.mBytesToSend = UBYTE(length + 1);
    return message;
}

void cCorvexDeviceManager::AddMessageToQueue(sCorvexMessage& message, bool /*retry*/)
{
    if (mCorvexMessageQueue.size() >= size_t(kMaxQueued)) {
        QZ_ERROR("mCorvexMessageQueue is full with %d elements.", int(mCorvexMessageQueue.size()));
        return;
    }
    mCorvexMessageQueue.push_back(message);
}

void cCorvexDeviceManager::StopRetries(const std::function<bool(const sCorvexMessage&)>& match)
{
    // The entries stay in the list so that a reply can still be matched. With no retries allowed,
    // AgeAwaitingReplies drops them at their timeout, even if they have been sent again before.
    QMutexLocker guard(&mLock);
    for (sCorvexMessage& awaiting : mCorvexMessagesAwaitingReply)
        if (match(awaiting))
            awaiting.mRetriesAllowed = 0;
}

template <typename tFill>
void cCorvexDeviceManager::QueueReplacing(UBYTE command, UBYTE block, tFill fill)
{
    // One queued message per command and block is enough, since fill writes the current state of
    // the whole block. If the last id was 7, this takes 8; when a queued message is reused the
    // counter goes back to 7, and from 0 it goes back to 254.
    const UBYTE id = NextMessageID();
    for (sCorvexMessage& queued : mCorvexMessageQueue) {
        if (queued.Command() != command || queued.mBytes[4] != block)
            continue;
        // The queued message takes the new content and keeps its id; the new
        // one took no id of its own after all.
        fill(queued, queued.Id());
        mMessageId = UBYTE(mMessageId == 0 ? 254 : mMessageId - 1);
        return;
    }
    // An outdated setting awaiting its reply is not sent again.
    StopRetries([&](const sCorvexMessage& m) { return m.Command() == command && m.mBytes[4] == block; });
    sCorvexMessage message;
    fill(message, id);
    AddMessageToQueue(message, false);
}

void cCorvexDeviceManager::FillMicPre(sCorvexMessage& m, UBYTE block, UBYTE id) const
{
    m = MakeMessage(eMicPreSettings, kEveryDevice, 14, id);
    m.mBytes[4] = block;
    // A block is eight inputs, written highest first with the two pad and phantom bytes in
    // between. Block 2 starts at input 16: byte 5 holds the code of input 23, byte 14 that of
    // input 16, and bytes 7 and 12 take the driver's pad and phantom bytes 5 and 4.
    const UBYTE first = UBYTE(block * 8);
    auto gain = [&](int i) { return mDriver ? mDriver->GetMicPreCode(UBYTE(first + i)) : UBYTE(0); };
    auto padPhantom = [&](int half) {
        return mDriver ? mDriver->GetPadPhantomByte(UBYTE(block * 2 + half)) : cCorvexDriver::kPadsOnPhantomOff;
    };
    m.mBytes[5] = gain(7);
    m.mBytes[6] = gain(6);
    m.mBytes[7] = padPhantom(1);
    m.mBytes[8] = gain(5);
    m.mBytes[9] = gain(4);
    m.mBytes[10] = gain(3);
    m.mBytes[11] = gain(2);
    m.mBytes[12] = padPhantom(0);
    m.mBytes[13] = gain(1);
    m.mBytes[14] = gain(0);
}

void cCorvexDeviceManager::FillSRCBypass(sCorvexMessage& m, UBYTE block, UBYTE id) const
{
    m = MakeMessage(eSetSRCBypass, kEveryDevice, 8, id);
    m.mBytes[4] = block;
    // Bit k stands for the driver's entry block * 4 + k. In block 2 with entries 9 and 11
    // bypassed, byte 5 becomes 0x0A. The bits are ORed in, so byte 5 has to come from MakeMessage
    // as zero.
    for (int k = 0; k < 4; ++k)
        if (mDriver && mDriver->GetSRCBypass(UBYTE(block * 4 + k)))
            m.mBytes[5] |= UBYTE(1 << k);
}

void cCorvexDeviceManager::FillOutputRate(sCorvexMessage& m, UBYTE block, UBYTE id) const
{
    m = MakeMessage(eSetDigitalOutputRate, kEveryDevice, 8, id);
    m.mBytes[4] = block;
    SLONG r[4];
    for (int k = 0; k < 4; ++k)
        r[k] = mDriver ? mDriver->GetSampleRate(UBYTE(block * 4 + k)) : eDigitalOutputSampleRate3;
    auto code = [](SLONG rate) { return rate >= 0 && rate <= 3 ? UBYTE(3 - rate) : UBYTE(0); };
    // One bit per output in a nibble: bit (3 - rate), bit 0 for an unknown rate.
    auto bit = [](SLONG rate, int base) { return UBYTE(rate >= 0 && rate <= 3 ? 1 << (base + 3 - rate) : 1 << base); };
    // Rates 3, 2, 0 and an unknown one give codes 0, 1, 3 and 0, so byte 5 is 0x34. Byte 6 holds
    // the bits of outputs 2 and 3, here 0x18, and byte 7 those of outputs 0 and 1, here 0x21. Byte
    // 8 becomes 0x01, which tells a rate of 3 from an unknown one with the same code and bit.
    for (int k = 0; k < 4; ++k)
        m.mBytes[5] |= UBYTE(code(r[k]) << (2 * k));
    m.mBytes[6] = UBYTE(bit(r[2], 0) | bit(r[3], 4));
    m.mBytes[7] = UBYTE(bit(r[0], 0) | bit(r[1], 4));
    for (int k = 0; k < 4; ++k)
        if (r[k] == 3)
            m.mBytes[8] |= UBYTE(1 << k);
}

void cCorvexDeviceManager::AddMicPreMessage(UBYTE block)
{
    // The driver is read now and not when the message is sent, so the caller must have stored the
    // new value in the driver before this call.
    QueueReplacing(eMicPreSettings, block, [&](sCorvexMessage& m, UBYTE id) { FillMicPre(m, block, id); });
}

void cCorvexDeviceManager::AddSRCBypassMessage(UBYTE block)
{
    QueueReplacing(eSetSRCBypass, block, [&](sCorvexMessage& m, UBYTE id) { FillSRCBypass(m, block, id); });
}

void cCorvexDeviceManager::AddDigitalOutputSampleRateMessage(UBYTE block)
{
    QueueReplacing(eSetDigitalOutputRate, block, [&](sCorvexMessage& m, UBYTE id) { FillOutputRate(m, block, id); });
}

void cCorvexDeviceManager::AddLineOutMessage(UBYTE block)
{
    sCorvexMessage m = MakeMessage(eConfigureLineOut, kEveryDevice, 4, NextMessageID());
    m.mBytes[4] = block;
    AddMessageToQueue(m, false);
}

void cCorvexDeviceManager::AddConfigMessage(UBYTE device, UBYTE slot, UBYTE config)
{
    // Retries of an older config for the same device and slot are stopped first; one sent after
    // the new message would put the old config back.
    StopRetries([&](const sCorvexMessage& m) {
        return m.Command() == eSetDeviceConfig && m.Destination() == device && m.mBytes[4] == slot;
    });
    sCorvexMessage m = MakeMessage(eSetDeviceConfig, device, 5, NextMessageID());
    m.mBytes[4] = slot;
    m.mBytes[5] = config;
    AddMessageToQueue(m, false);
}

void cCorvexDeviceManager::AddDiscoveryMessage()
{
    sCorvexMessage m = MakeMessage(eDiscovery, kEveryDevice, 3, NextMessageID());
    AddMessageToQueue(m, false);
}

void cCorvexDeviceManager::AddDevicePokeMessage()
{
    sCorvexMessage m = MakeMessage(eDevicePoke, kEveryDevice, 3, NextMessageID());
    AddMessageToQueue(m, false);
}

void cCorvexDeviceManager::AddAssignIDMessage(cMacAddress mac, UBYTE id)
{
    sCorvexMessage m = MakeMessage(eAssignID, kEveryDevice, 10, NextMessageID());
    for (int i = 0; i < 6; ++i)
        m.mBytes[4 + i] = UBYTE(mac >> (8 * i));
    m.mBytes[10] = id;
    AddMessageToQueue(m, false);
}

void cCorvexDeviceManager::AddGetDeviceStatusMessage(UBYTE device)
{
    sCorvexMessage m = MakeMessage(eGetDeviceStatus, device, 3, NextMessageID());
    AddMessageToQueue(m, false);
}

void cCorvexDeviceManager::AddDeviceResetMessage(UBYTE device)
{
    sCorvexMessage m = MakeMessage(eSoftReset, device, 3, NextMessageID());
    AddMessageToQueue(m, false);
}

void cCorvexDeviceManager::AddSetMACMessage(cMacAddress mac)
{
    sCorvexMessage m = MakeMessage(eSetMACAddress, kEveryDevice, 9, NextMessageID());
    for (int i = 0; i < 6; ++i)
        m.mBytes[4 + i] = UBYTE(mac >> (8 * i));
    AddMessageToQueue(m, false);
}

void cCorvexDeviceManager::AddPollForReceivedMessage()
{
    // This entry is not sent as a message: SetupUSBMessageIfRequired recognises kPollCommand and
    // calls CheckForNewMessage. It needs no id of its own, as no reply is awaited for it.
    sCorvexMessage m = MakeMessage(kPollCommand, kEveryDevice, 3, 0);
    m.mReplyExpected = false;
    AddMessageToQueue(m, false);
}

cCorvexDeviceManager::sCorvexMessage cCorvexDeviceManager::CreateReadMessage() const
{
    sCorvexMessage m;
    m.mBytes[0] = UBYTE(mPendingBytes | 0x80);
    m.mBytesToSend = UBYTE(mPendingBytes + 1);
    m.mReplyExpected = false;
    m.mTimeout = 250;
    m.mRetriesAllowed = kDefaultRetries;
    return m;
}

// ---- Firmware update ----

void cCorvexDeviceManager::AddEnterUpdateMessage(UBYTE device)
{
    if (device >= CorvexLayout::kPorts)
        return;
    sCorvexMessage m = MakeMessage(eEnterUpdateMode, device, 3, NextMessageID());
    AddMessageToQueue(m, false);
    // The whole update is timed from here; SetupUSBMessageIfRequired compares this time with
    // kUpdateTimeoutMs.
    mUpdateStarted = mClock();
    mUpdateState = eWaitingForUpdateMode;
    mUpdateDevice = device;
    mDevices[device].mUpdateState = sDiscoveredCorvexDevice::eUpdateEntering;
    TellNetObject(device);
    mUpdateBytesToSend = SLONG(kFirmwareBytes);
    std::fill(mUpdateConfirmed.get(), mUpdateConfirmed.get() + kUpdateMessages, false);
}

bool cCorvexDeviceManager::HasUpdateDataPending() const
{
    // AddUpdateDataMessage calls this with mLock held. Both lists are searched because a chunk
    // that timed out moves from the awaiting list back to the queue.
    QMutexLocker guard(&mLock);
    for (const sCorvexMessage& m : mCorvexMessagesAwaitingReply)
        if (m.Command() == eUpdateData)
            return true;
    for (const sCorvexMessage& m : mCorvexMessageQueue)
        if (m.Command() == eUpdateData)
            return true;
    return false;
}

void cCorvexDeviceManager::AddUpdateDataMessage()
{
    if (mUpdateState == eSendingData) {
        sCorvexMessage m = MakeMessage(eUpdateData, mUpdateDevice, 24, NextMessageID());
        m.mTimeout = 800;
        // The bytes still to send fix both positions: at the start the offset is 0 and the address
        // is kFirmwareBytes below kFlashEnd, and the image ends right at kFlashEnd. The count must
        // therefore be lowered after both are computed.
        const ULONG address = kFlashEnd - ULONG(mUpdateBytesToSend);
        const ULONG offset = kFirmwareBytes - ULONG(mUpdateBytesToSend);
        m.mBytes[4] = 0;
        m.mBytes[5] = 2;
        m.mBytes[6] = UBYTE(address >> 16);
        m.mBytes[7] = UBYTE(address >> 8);
        m.mBytes[8] = UBYTE(address);
        // The last chunk may be shorter than kUpdateChunk. With a length byte of 24 the data has
        // bytes 9 to 24, so a chunk can be 16 bytes at most.
        const int count = mUpdateBytesToSend < kUpdateChunk ? int(mUpdateBytesToSend) : kUpdateChunk;
        memcpy(m.mBytes + 9, mZv32Firmware + offset, size_t(count));
        mUpdateBytesToSend -= kUpdateChunk;
        if (mUpdateBytesToSend <= 0) {
            mUpdateBytesToSend = 0;
            mUpdateState = eAllDataSent;
        }
        AddMessageToQueue(m, false);
        return;
    }
    if (mUpdateState != eAllDataSent)
        return;
    // The closing message, marked by 1 in byte 4 where data has 0, waits until no chunk is queued
    // or awaiting its confirmation. A confirmed chunk calls this method again, so the last one
    // gets past this test.
    QMutexLocker guard(&mLock);
    if (HasUpdateDataPending())
        return;
    sCorvexMessage m = MakeMessage(eUpdateData, mUpdateDevice, 24, NextMessageID());
    m.mTimeout = 800;
    m.mBytes[4] = 1;
    m.mBytes[5] = 2;
    AddMessageToQueue(m, false);
    mDevices[mUpdateDevice].mUpdateState = sDiscoveredCorvexDevice::eUpdateComplete;
    // Keeps DisconnectDevice from clearing eUpdateComplete when the updated device drops off the
    // link; the next accepted discovery takes the flag back.
    mUpdateFinished[mUpdateDevice] = true;
    mPollInterval = 5;
    mUpdateState = eIdle;
}

void cCorvexDeviceManager::CancelUpdate()
{
    if (cEventLogger* logger = cEventLogger::Instance())
        logger->EventLoggerReportEvent("Corvex Device Update Failed");
    {
        // A confirmation that arrives late then finds no entry, so an erased eEnterUpdateMode
        // message cannot bring the state back to eSendingData.
        QMutexLocker guard(&mLock);
        mCorvexMessagesAwaitingReply.remove_if(
            [](const sCorvexMessage& m) { return m.Command() == eEnterUpdateMode || m.Command() == eUpdateData; });
    }
    mUpdateState = eIdle;
    mDevices[mUpdateDevice].mUpdateState = sDiscoveredCorvexDevice::eUpdateFailed;
    TellNetObject(mUpdateDevice);
    mPollInterval = 5;
}

void cCorvexDeviceManager::ResetUpdateState(UBYTE device)
{
    if (device >= CorvexLayout::kPorts ||
        mDevices[device].mUpdateState != sDiscoveredCorvexDevice::eUpdateComplete) {
        QZ_ERROR("Attempting to reset from invalid update state");
        return;
    }
    mDevices[device].mUpdateState = sDiscoveredCorvexDevice::eUpdateNone;
}

bool cCorvexDeviceManager::IsUpdateConfirmed(int index) const
{
    return index >= 0 && index < kUpdateMessages && mUpdateConfirmed[index];
}

// ---- Scheduler ----

void cCorvexDeviceManager::AgeAwaitingReplies()
{
    bool giveUpUpdate = false;
    {
        QMutexLocker guard(&mLock);
        for (auto it = mCorvexMessagesAwaitingReply.begin(); it != mCorvexMessagesAwaitingReply.end();) {
            if (it->mTimeWaited < it->mTimeout) {
                it->mTimeWaited += kKickMs;
                ++it;
                continue;
            }
            sCorvexMessage message = *it;
            it = mCorvexMessagesAwaitingReply.erase(it);
            // Equal counts mean the retries are used up. A message stopped by StopRetries after it
            // was already sent again has 0 allowed and some made; it matches neither branch and is
            // dropped without ending an update.
            if (message.mRetries == message.mRetriesAllowed) {
                if (UpdateRunning() &&
                    (message.Command() == eEnterUpdateMode || message.Command() == eUpdateData))
                    giveUpUpdate = true;
            } else if (message.mRetriesAllowed > 0) {
                ++message.mRetries;
                AddMessageToQueue(message, true);
            }
        }
    }
    // Done after the loop, since CancelUpdate removes entries from the same list and could leave
    // the iterator dangling.
    if (giveUpUpdate)
        CancelUpdate();
}

void cCorvexDeviceManager::RunDiscoveryCycle()
{
    if (!UpdateRunning())
        AddDiscoveryMessage();
    // A discovered address is remembered as latest for its cycle and as older through the next
    // one, unless other addresses push it out sooner. Repeated replies in that time are ignored; a
    // later one is looked at again.
    mOlderDiscoveryMac = mLatestDiscoveryMac;
    mLatestDiscoveryMac = 0;
    for (int d = 0; d < CorvexLayout::kPorts; ++d) {
        if (!mDevices[d].mPresent)
            continue;
        // ProcessCorvexReturnBytes sets the time back to 0 when the device is heard. A silent one
        // gains kDiscoveryPeriodMs per cycle until it reaches the limit and is disconnected.
        if (mDevices[d].mTimeSinceHeard >= kHeardTimeoutMs)
            DisconnectDevice(d);
        else
            mDevices[d].mTimeSinceHeard += kDiscoveryPeriodMs;
    }
}

bool cCorvexDeviceManager::TakeTransfer(bool result)
{
    if (result)
        ++mConsecutiveTransfers;
    return result;
}

bool cCorvexDeviceManager::SetupUSBMessageIfRequired(bool kick)
{
    if (kick) {
        if (UpdateRunning() && mClock() - mUpdateStarted > kUpdateTimeoutMs)
            DisconnectDevice(mUpdateDevice);
        AgeAwaitingReplies();
        if (++mDiscoveryCounter >= kDiscoveryCalls) {
            mDiscoveryCounter = 0;
            RunDiscoveryCycle();
        }
        if (mDriver) {
            // Flags 0 and 1 belong to device 0, flags 2 and 3 to device 1; a device counts as gone
            // when both of its flags are down. DisconnectDevice does nothing for an absent device,
            // so it can be called on each kick.
            if (!mDriver->GetLocalLinkFlag(0) && !mDriver->GetLocalLinkFlag(1))
                DisconnectDevice(0);
            if (!mDriver->GetLocalLinkFlag(2) && !mDriver->GetLocalLinkFlag(3))
                DisconnectDevice(1);
        }
        if (++mStatusCounter >= kStatusCalls) {
            mStatusCounter = 0;
            for (int d = 0; d < CorvexLayout::kPorts; ++d)
                if (mDevices[d].mPresent && mDevices[d].mUpdateState != sDiscoveredCorvexDevice::eUpdateEntering)
                    AddGetDeviceStatusMessage(UBYTE(d));
            if (mDriver)
                mDriver->TriggerGetLocalStatus();
        }
        if (!UpdateRunning())
            SendXqNames();
        if (++mPollCounter >= mPollInterval) {
            mPollCounter = 0;
            AddPollForReceivedMessage();
        }
    }
    // One chunk is added per call while neither list holds more than kUpdateInFlight messages.
    // This starts the data flow, which the confirmations then keep up as well.
    if (mUpdateState == eSendingData) {
        QMutexLocker guard(&mLock);
        if (mCorvexMessagesAwaitingReply.size() <= kUpdateInFlight && mCorvexMessageQueue.size() <= kUpdateInFlight)
            AddUpdateDataMessage();
    }
    // After kMaxConsecutiveTransfers the run is broken off with one false, though messages may
    // still be queued; the next call carries on with them.
    if (mConsecutiveTransfers >= kMaxConsecutiveTransfers) {
        mConsecutiveTransfers = 0;
        return false;
    }
    // The last poll answer asked for another look. One byte is read with mMessageExpected still
    // false, so the result is again taken as a poll answer.
    if (mReadAgain) {
        mReadAgain = false;
        mPendingBytes = 0;
        return TakeTransfer(mDriver && mDriver->ReadCorvexMessage(1));
    }
    // An announced message is fetched before anything new is sent. mMessageExpected makes
    // ProcessCorvexReturnBytes treat the next bytes as that message, and clearing the count keeps
    // it from being read twice.
    if (mPendingBytes != 0) {
        mMessageExpected = true;
        const UBYTE count = mPendingBytes;
        mPendingBytes = 0;
        return TakeTransfer(mDriver && mDriver->ReadCorvexMessage(count));
    }
    if (mCorvexMessageQueue.empty()) {
        mConsecutiveTransfers = 0;
        return false;
    }
    sCorvexMessage message = mCorvexMessageQueue.front();
    mCorvexMessageQueue.pop_front();
    if (mDriver) {
        if (message.Command() == kPollCommand)
            mDriver->CheckForNewMessage();
        else
            mDriver->SendCorvexMessage(message);
    }
    if (message.mReplyExpected) {
        // A retried message still carries the time of its last wait, which would make it time out
        // at the next kick.
        message.mTimeWaited = 0;
        QMutexLocker guard(&mLock);
        // The message has already been taken off the queue at this point. Without a place in the
        // list it gets no retry, and its reply will find no match.
        if (mCorvexMessagesAwaitingReply.size() >= size_t(kMaxAwaiting))
            QZ_ERROR("mCorvexMessagesAwaitingReply is full with %d elements.",
                     int(mCorvexMessagesAwaitingReply.size()));
        else
            mCorvexMessagesAwaitingReply.push_back(message);
    }
    return TakeTransfer(true);
}

// ---- Received bytes ----

void cCorvexDeviceManager::ProcessCorvexReturnBytes(const UBYTE* bytes, UBYTE count)
{
    if (count == 0) {
        // The read brought nothing back: nothing to take apart.
        mMessageExpected = false;
        return;
    }
    if (!mMessageExpected) {
        if (count < 4) {
            QZ_ERROR("Expander poll answer of %d bytes dropped", int(count));
            return;
        }
        // Byte 3 of a poll answer is the number of bytes waiting; 255 asks for another read and 0
        // leaves nothing to fetch.
        if (bytes[3] == 255) {
            mReadAgain = true;
            mPendingBytes = 0;
        } else if (bytes[3] >= kMessageBytes) {
            // No link message is that long: reading it would run past the message.
            QZ_ERROR("Expander link announced a message of %d bytes; ignored", int(bytes[3]));
        } else {
            mPendingBytes = bytes[3];
        }
        return;
    }
    // Cleared before the checks, so that after a dropped message the next bytes are read as a poll
    // answer again.
    mMessageExpected = false;
    // The message starts after the transfer header; its length byte counts
    // the bytes after it, and none may lie past what was read.
    if (count < 4 + 4 || bytes[4] + 5 > count || bytes[4] < CorvexDeviceManagerText::NeededLength(bytes[4 + 3])) {
        // A confirmation with a length byte of 5 needs 10 bytes read: four of header, the length
        // byte and five more. Nine bytes end here.
        QZ_ERROR("Expander message dropped: %d bytes read, length byte %d", int(count), count > 4 ? int(bytes[4]) : -1);
        return;
    }
    sCorvexMessage reply;
    memcpy(reply.mBytes, bytes + 4, size_t(count - 4 < kMessageBytes ? count - 4 : kMessageBytes));
    for (sDiscoveredCorvexDevice& device : mDevices)
        if (device.mPresent && device.mId == reply.mBytes[4])
            device.mTimeSinceHeard = 0;
    switch (reply.Command()) {
    case eConfirmation:
    case eDeviceStatusMessage: {
        bool found = false;
        sCorvexMessage awaited;
        {
            QMutexLocker guard(&mLock);
            for (auto it = mCorvexMessagesAwaitingReply.begin(); it != mCorvexMessagesAwaitingReply.end();) {
                if (it->Id() != reply.Id()) {
                    ++it;
                    continue;
                }
                // The first match is copied, as its entry may be erased below and the handler runs
                // after the lock is released.
                if (!found)
                    awaited = *it;
                found = true;
                // Several devices may answer a message sent to all of them.
                if (it->Destination() != kEveryDevice || CorvexDeviceManagerText::SettledByAnyReply(it->Command()))
                    it = mCorvexMessagesAwaitingReply.erase(it);
                else
                    ++it;
            }
        }
        // A reply whose id fits no waiting message is ignored, for instance the second answer to a
        // message that the first one settled. This holds for device status messages too.
        if (!found)
            return;
        if (reply.Command() == eDeviceStatusMessage)
            ProcessDeviceStatus(reply);
        else
            ProcessConfirmation(awaited);
        return;
    }
    case eDiscoveryReply:
        // During an update a newly found device could start a second one and overwrite
        // mUpdateDevice, so discovery replies are ignored.
        if (!UpdateRunning())
            ProcessDiscoveryReply(reply);
        return;
    default:
        return;
    }
}

void cCorvexDeviceManager::ProcessConfirmation(const sCorvexMessage& sent)
{
    switch (sent.Command()) {
    case eEnterUpdateMode:
        mUpdateState = eSendingData;
        // Polling on each kick instead of each fifth brings in the confirmations that drive the
        // data flow sooner. The end or failure of the update sets 5 again.
        mPollInterval = 1;
        return;
    case eUpdateData: {
        const ULONG address = (ULONG(sent.mBytes[6]) << 16) | (ULONG(sent.mBytes[7]) << 8) | sent.mBytes[8];
        const long index = (long(address) - long(kFlashBase)) / kUpdateChunk;
        if (index >= 0 && index < kUpdateMessages)
            mUpdateConfirmed[index] = true;
        // The confirmed message has left the awaiting list by now, so in eAllDataSent the last
        // confirmation finds nothing pending and queues the closing message.
        if (mUpdateState == eSendingData || mUpdateState == eAllDataSent)
            AddUpdateDataMessage();
        return;
    }
    default:
        return;
    }
}

void cCorvexDeviceManager::ProcessDiscoveryReply(const sCorvexMessage& reply)
{
    const UBYTE* b = reply.mBytes;
    cMacAddress mac = 0;
    for (int i = 0; i < 6; ++i)
        mac |= cMacAddress(b[4 + i]) << (8 * i);
    const bool repeat = mac == mLatestDiscoveryMac || mac == mOlderDiscoveryMac;
    const UBYTE port = b[13];
    const bool flag0 = mDriver && mDriver->GetLocalLinkFlag(0);
    const bool flag1 = mDriver && mDriver->GetLocalLinkFlag(1);
    const bool flag2 = mDriver && mDriver->GetLocalLinkFlag(2);
    const bool flag3 = mDriver && mDriver->GetLocalLinkFlag(3);
    // A port whose two link flags are both down is not taken, since the next kick would disconnect
    // the device again.
    if (port == 0 && !flag0 && !flag1)
        return;
    if (repeat)
        return;
    if (!flag2 && port == 1 && !flag3)
        return;
    // Remembered before the device is accepted or refused, so that repeated replies of a refused
    // one are ignored as well.
    mOlderDiscoveryMac = mLatestDiscoveryMac;
    mLatestDiscoveryMac = mac;
    const UBYTE type = b[10];
    if ((mDevices[0].mPresent && port == 0) || type > 1 || (mDevices[1].mPresent && port == 1))
        return;
    const UBYTE position = port <= 1 ? port : 0;
    sDiscoveredCorvexDevice& device = mDevices[position];
    device.mDeviceType = type;
    device.mId = position;
    device.mPort = port;
    device.mLink = port <= 1 ? port : CorvexLayout::kNoDevice;
    device.mMacAddress = mac;
    device.mTimeSinceHeard = 0;
    device.mPresent = true;
    for (int s = 0; s < CorvexLayout::kSlotsPerDevice; ++s)
        device.mCardType[s] = b[14 + s];
    TellNetObject(position);
    mUpdateFinished[position] = false;
    // Messages leave the queue in order, so the id goes out before the configuration or update
    // messages that follow.
    AddAssignIDMessage(mac, position);
    if (b[11] == mCorvexDevices[type].mFirmwareVersion[0] && b[12] == mCorvexDevices[type].mFirmwareVersion[1])
        SetupDeviceAtPosition(position);
    else
        AddEnterUpdateMessage(device.mId);
    if ((b[6] == 0 && b[5] == 0 && b[4] == 0) || (b[6] == 0xFF && b[5] == 0xFF && b[4] == 0xFF))
        if (cEventLogger* logger = cEventLogger::Instance())
            logger->EventLoggerReportErrorEvent("Discovered device MAC address is not set");
}

void cCorvexDeviceManager::SetupDeviceAtPosition(int device)
{
    if (device < 0 || device >= CorvexLayout::kPorts)
        return;
    const sDiscoveredCorvexDevice& d = mDevices[device];
    // Blocks are numbered across both devices, four to each: slot 2 of device 1 is block 6.
    for (int s = 0; s < CorvexLayout::kSlotsPerDevice; ++s)
        ConfigureNewCard(UBYTE(device * 4 + s), d.mCardType[s]);
    char mac[24];
    CorvexDeviceManagerText::FormatMac(d.mMacAddress, mac, sizeof(mac));
    QZ_EVENT("Found %s %s, MAC Address: %s", device == 0 ? "Zv1" : "Zv2",
             d.mDeviceType < 2 ? mCorvexDevices[d.mDeviceType].mName : "", mac);
}

void cCorvexDeviceManager::ConfigureNewCard(UBYTE block, UBYTE cardType)
{
    switch (cardType) {
    case eCorvexCardMicIn:
    case eCorvexCardMicInQev:
        AddMicPreMessage(block);
        return;
    case eCorvexCardLineOut:
    case eCorvexCardLineOutQev:
        AddLineOutMessage(block);
        return;
    case eCorvexCardDigitalIn:
        AddSRCBypassMessage(block);
        return;
    case eCorvexCardDigitalOut:
        AddDigitalOutputSampleRateMessage(block);
        return;
    default:
        return;
    }
}

void cCorvexDeviceManager::ProcessDeviceStatus(const sCorvexMessage& reply)
{
    const UBYTE* b = reply.mBytes;
    const UBYTE id = b[4];
    if (id >= CorvexLayout::kPorts)
        return;
    sDiscoveredCorvexDevice& device = mDevices[id];
    bool changed = false;
    for (int s = 0; s < CorvexLayout::kSlotsPerDevice; ++s) {
        const UBYTE type = b[7 + s];
        const UBYTE block = UBYTE(id * 4 + s);
        // Bytes 7 to 10 hold the card types. A new type has the slot configured and reported; a
        // set bit for the slot in byte 11 has an unchanged card configured again without a report.
        if (type != device.mCardType[s]) {
            ConfigureNewCard(block, type);
            changed = true;
        } else if ((b[11] & (1 << s)) && type != eCorvexCardNotFitted) {
            ConfigureNewCard(block, type);
        }
        device.mCardType[s] = type;
    }
    const UBYTE bits = b[6];
    const bool flags[7] = {(bits & 0x01) != 0, (bits & 0x02) != 0, (bits & 0x04) != 0, (bits & 0x08) != 0,
                           (bits & 0x10) != 0, (bits & 0x20) != 0, (bits & 0x40) != 0};
    // The order has to follow the bits of byte 6: a value of 0x31 sets mLinkA, mLocked and
    // mPSU1Good and clears the other four.
    bool* stored[7] = {&device.mLinkA, &device.mLinkB, &device.mFlag2, &device.mFlag3,
                       &device.mLocked, &device.mPSU1Good, &device.mPSU2Good};
    for (int i = 0; i < 7; ++i) {
        if (*stored[i] != flags[i])
            changed = true;
        *stored[i] = flags[i];
    }
    if (changed)
        TellNetObject(id);
}

void cCorvexDeviceManager::DisconnectDevice(int device)
{
    if (device < 0 || device >= CorvexLayout::kPorts || !mDevices[device].mPresent)
        return;
    sDiscoveredCorvexDevice& d = mDevices[device];
    d.mDeviceType = CorvexLayout::kNoDevice;
    d.mLink = CorvexLayout::kNoDevice;
    d.mPresent = false;
    if (!mUpdateFinished[device])
        d.mUpdateState = sDiscoveredCorvexDevice::eUpdateNone;
    d.mLocked = false;
    d.mPSU1Good = false;
    d.mPSU2Good = false;
    // CancelUpdate sets eUpdateFailed, so it has to come after the update state is cleared above,
    // or the failure would be lost.
    if (UpdateRunning() && mUpdateDevice == device) {
        AddDeviceResetMessage(UBYTE(device));
        CancelUpdate();
    }
    // Retries to this device stop; those of messages sent to every device go on, as the other one
    // may still need them.
    StopRetries([&](const sCorvexMessage& m) { return m.Destination() == device; });
    TellNetObject(UBYTE(device));
}

// ---- Queries ----

sDiscoveredCorvexDevice cCorvexDeviceManager::GetDeviceDetails(UBYTE device) const
{
    return device < CorvexLayout::kPorts ? mDevices[device] : sDiscoveredCorvexDevice();
}

bool cCorvexDeviceManager::GetDevicePresent(UBYTE device) const
{
    return device < CorvexLayout::kPorts && mDevices[device].mPresent;
}

bool cCorvexDeviceManager::AreAnyDevicesPresent() const
{
    return mDevices[0].mPresent || mDevices[1].mPresent;
}

void cCorvexDeviceManager::LoadOfflineCorvexDevice(UBYTE device)
{
    TellNetObject(device);
}

void cCorvexDeviceManager::TellNetObject(UBYTE device)
{
    if (mDriver && mDriver->GetNetObject())
        mDriver->GetNetObject()->CorvexDeviceStatusChanged(device);
}

std::list<cCorvexDeviceManager::sCorvexMessage> cCorvexDeviceManager::GetAwaitingReply() const
{
    // The list is copied under the lock, so the caller can walk it without holding mLock.
    QMutexLocker guard(&mLock);
    return mCorvexMessagesAwaitingReply;
}
