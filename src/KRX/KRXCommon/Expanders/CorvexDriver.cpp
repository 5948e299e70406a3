/*
 * Runs one expander link as a state machine: USBSetup starts the transfer the current state calls
 * for, and USBReturn takes its result and picks the next state. Start-up is one write and one
 * read, after which the device manager decides what each running turn transfers. A requested local
 * status read interrupts that for three transfers. The setters store their value here first and
 * queue a message for the affected card block when a device is present, so values set with no
 * expander attached are kept.
 */
#include "KRX/KRXCommon/Expanders/CorvexDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Expanders/CorvexNetObject.h"

#include <algorithm>
#include <cstring>

cCorvexDriver::cCorvexDriver(cUSBManager* manager, const char* netObjectName, cNonVolatileStorageManager& storage,
                             cMacAddress macBase, UBYTE id, bool first, bool second)
    : cUSBDriverBase(manager), mDeviceManager(nullptr), mNetObject(nullptr), mBroadcastMac(0xFFFFFFFFFFFFULL),
      mTransferState(eStartWrite), mLocalStatusStep(0), mLocalStatusRequest(false), mTransferLength(0), mId(id),
      mDirection(eWrite)
{
    memset(mMicPreCodes, 0, sizeof(mMicPreCodes));
    memset(mPadPhantom, kPadsOnPhantomOff, sizeof(mPadPhantom));
    std::fill(std::begin(mSRCBypass), std::end(mSRCBypass), false);
    std::fill(std::begin(mSampleRates), std::end(mSampleRates), eDigitalOutputSampleRate3);
    std::fill(std::begin(mLocalFlags), std::end(mLocalFlags), false);
    // Addresses are handed out without gaps: a slot that is not used gets 0 and takes no address
    // from the base. With first false and second true, slots 0, 2 and 4 get m, m + 1 and m + 2.
    const cMacAddress m = macBase;
    if (!first && !second) {
        const cMacAddress macs[kMacAddresses] = {m, m + 1, m + 2, m + 3, m + 4};
        std::copy(std::begin(macs), std::end(macs), mMacAddresses);
    } else if (!first) {
        const cMacAddress macs[kMacAddresses] = {m, 0, m + 1, 0, m + 2};
        std::copy(std::begin(macs), std::end(macs), mMacAddresses);
    } else if (!second) {
        const cMacAddress macs[kMacAddresses] = {m, m + 1, 0, 0, 0};
        std::copy(std::begin(macs), std::end(macs), mMacAddresses);
    } else {
        const cMacAddress macs[kMacAddresses] = {0, m, 0, 0, 0};
        std::copy(std::begin(macs), std::end(macs), mMacAddresses);
    }
    // Created last because it is given this driver, whose arrays are filled by now.
    mNetObject = new cCorvexNetObject(storage, this, netObjectName);
}

cCorvexDriver::~cCorvexDriver()
{
    // The driver is removed before the net object is deleted, since a returning status transfer
    // calls that object through FinishLocalStatus.
    RemoveDriver();
    delete mNetObject;
}

void cCorvexDriver::Initialised()
{
    AddDriver(mId, 1);
}

bool cCorvexDriver::DevicesListening() const
{
    return mDeviceManager && mDeviceManager->AreAnyDevicesPresent();
}

// Eight inputs share a card block, so input 13 queues a message for block 1. Inputs out of range
// are ignored.
void cCorvexDriver::SetMicPreData(UBYTE input, UBYTE code)
{
    if (input >= CorvexLayout::kAnalogueInputs)
        return;
    mMicPreCodes[input] = code;
    if (DevicesListening())
        mDeviceManager->AddMicPreMessage(UBYTE(input / 8));
}

void cCorvexDriver::SetPadPhantomBit(UBYTE input, int bit, bool on)
{
    if (input >= CorvexLayout::kAnalogueInputs)
        return;
    // Four inputs share a byte, two bits each, phantom power below pad. The pad of input 6 is bit
    // 2 * 2 + 1 = 5 of byte 1, mask 0x20; the other inputs' bits stay as they are.
    const UBYTE mask = UBYTE(1 << (2 * (input % 4) + bit));
    UBYTE& byte = mPadPhantom[input / 4];
    byte = on ? UBYTE(byte | mask) : UBYTE(byte & ~mask);
    if (DevicesListening())
        mDeviceManager->AddMicPreMessage(UBYTE(input / 8));
}

void cCorvexDriver::SetPad(UBYTE input, bool on)
{
    SetPadPhantomBit(input, 1, on);
}

void cCorvexDriver::SetPhPwr(UBYTE input, bool on)
{
    SetPadPhantomBit(input, 0, on);
}

void cCorvexDriver::SetSRCBypass(UBYTE input, bool bypass)
{
    if (input >= CorvexLayout::kDigitalChannels)
        return;
    mSRCBypass[input] = bypass;
    // Digital channels come four to a block, so input 5 belongs to block 1.
    if (DevicesListening())
        mDeviceManager->AddSRCBypassMessage(UBYTE(input / 4));
}

void cCorvexDriver::SetSampleRate(UBYTE output, eDigitalOutputSampleRate rate)
{
    if (output >= CorvexLayout::kDigitalChannels)
        return;
    mSampleRates[output] = rate;
    if (DevicesListening())
        mDeviceManager->AddDigitalOutputSampleRateMessage(UBYTE(output / 4));
}

bool cCorvexDriver::GetStereoLink(UBYTE pair) const
{
    return mNetObject && mNetObject->GetStereoLink(pair);
}

sDiscoveredCorvexDevice cCorvexDriver::GetDeviceDetails(UBYTE device) const
{
    return mDeviceManager ? mDeviceManager->GetDeviceDetails(device) : sDiscoveredCorvexDevice();
}

void cCorvexDriver::UpdateCompleteStateSent(UBYTE device)
{
    if (mDeviceManager)
        mDeviceManager->ResetUpdateState(device);
}

// The length counts the header too and must not be less than kHeaderBytes, or the payload size in
// the fourth byte wraps. For a read it is also how much USBReturn fetches, while the frame written
// here is just the header.
bool cCorvexDriver::StartTransfer(eDirection direction, UBYTE length, const UBYTE* message, UBYTE messageBytes)
{
    mDirection = direction;
    mTransferLength = length;
    // The header says which way the link is to move how many bytes.
    UBYTE frame[kHeaderBytes + kMaxMessageBytes] = {mId, UBYTE(direction), 0, UBYTE(length - kHeaderBytes)};
    if (message)
        memcpy(frame + kHeaderBytes, message, messageBytes);
    WriteFrame(mId, frame, UWORD(kHeaderBytes + messageBytes));
    return true;
}

bool cCorvexDriver::SendCorvexMessage(const cCorvexDeviceManager::sCorvexMessage& message)
{
    // The clamp keeps the copy in StartTransfer inside its frame buffer.
    const UBYTE count = std::min<UBYTE>(message.mBytesToSend, kMaxMessageBytes);
    return StartTransfer(eWrite, UBYTE(count + kHeaderBytes), message.mBytes, count);
}

bool cCorvexDriver::CheckForNewMessage()
{
    return StartTransfer(eRead, kHeaderBytes);
}

bool cCorvexDriver::ReadCorvexMessage(UBYTE count)
{
    return StartTransfer(eRead, UBYTE(count + 5));
}

bool cCorvexDriver::ReadLocalStatus(UWORD /*address*/, UBYTE count)
{
    return StartTransfer(eRead, UBYTE(count + kHeaderBytes));
}

bool cCorvexDriver::SetEthernetHeaders()
{
    return StartTransfer(eWrite, kHeaderBytes);
}

bool cCorvexDriver::ResetCorvexRx()
{
    return StartTransfer(eWrite, kHeaderBytes);
}

bool cCorvexDriver::ResetCorvexTx()
{
    return StartTransfer(eRead, kHeaderBytes);
}

bool cCorvexDriver::USBSetup()
{
    switch (mTransferState) {
    case eStartWrite:
        return SetEthernetHeaders();
    case eStartRead:
        return ResetCorvexTx();
    case eRunning: {
        if (!mDeviceManager)
            return false;
        // The kick is cleared before the manager runs, so it counts for one turn and a kick raised
        // during the call is kept for the next.
        const bool kick = mKick;
        mKick = false;
        return mDeviceManager->SetupUSBMessageIfRequired(kick);
    }
    case eLocalStatus: {
        static const UBYTE kStepLengths[3] = {10, 7, 7};
        // The lengths are whole transfers; ReadLocalStatus adds the header back, so the three
        // steps move 10, 7 and 7 bytes.
        return ReadLocalStatus(mLocalStatusStep, UBYTE(kStepLengths[mLocalStatusStep % 3] - kHeaderBytes));
    }
    case eLocalStatusError:
        return ResetCorvexRx();
    default:
        mTransferState = eRunning;
        return false;
    }
}

// Gets the bytes of the third status step. A failed read arrives as a count of 0 and is dropped
// here, leaving the flags unchanged.
void cCorvexDriver::FinishLocalStatus(const UBYTE* bytes, int count)
{
    if (count < 6) {
        QZ_ERROR("Expander link status of %d bytes dropped", count);
        mTransferState = eRunning;
        return;
    }
    // Any of the low three bits diverts to the error state before the flags are looked at.
    // USBSetup then sends a reset, and its return leads back to running without repeating the
    // status read.
    if (bytes[4] & 0x07) {
        mTransferState = eLocalStatusError;
        return;
    }
    for (int i = 0; i < kLocalFlags; ++i) {
        const bool flag = (bytes[5] >> i) & 1;
        if (flag != mLocalFlags[i]) {
            // Stored before the net object is told, so it can already see the new value. It is
            // told once for each flag that changed.
            mLocalFlags[i] = flag;
            if (mNetObject)
                mNetObject->CorvexLocalStatusChanged();
        }
    }
    mTransferState = eRunning;
}

void cCorvexDriver::USBReturn()
{
    UBYTE bytes[256] = {};
    int count = 0;
    // After a write or a failed read the count stays 0 and the buffer zeroed. A transfer length
    // fits in a byte, so it cannot exceed the buffer.
    if (mDirection == eRead && ReadFrame(mId, bytes, mTransferLength))
        count = mTransferLength;
    switch (mTransferState) {
    case eStartWrite:
        mTransferState = eStartRead;
        return;
    case eStartRead:
    case eLocalStatusError:
        mTransferState = eRunning;
        return;
    case eRunning:
        if (mDirection == eRead && mDeviceManager)
            mDeviceManager->ProcessCorvexReturnBytes(bytes, UBYTE(count));
        // A status request waits until a running transfer has come back, so it does not cut into
        // start-up or error recovery.
        if (mLocalStatusRequest) {
            mLocalStatusRequest = false;
            mTransferState = eLocalStatus;
        }
        return;
    case eLocalStatus:
        // The first two steps just advance the counter, even if their read failed; the third
        // resets it for the next request and has its bytes decoded.
        if (++mLocalStatusStep < 3)
            return;
        mLocalStatusStep = 0;
        FinishLocalStatus(bytes, count);
        return;
    default:
        return;
    }
}
