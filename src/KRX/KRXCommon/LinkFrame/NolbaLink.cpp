/*
 * Keeps a list of the devices on a link chain and converts it to and from frames. NolbaLinkTxRx
 * builds the outgoing frame from the list; ExtractNolbaLinkData then checks the returned frame
 * against that same list, stores the status bytes, and shortens the chain or lengthens it by one
 * device. The list starts empty, so a chain is discovered one device per returned frame. Meter
 * levels reach a frame through the data bytes of the device at mMeterDevice.
 */
#include "KRX/KRXCommon/LinkFrame/NolbaLink.h"

#include "Common/Qt/DebugTrace.h"

#include <cstring>

cNolbaLink::cNolbaLink(UBYTE firstByte, UBYTE channelBlockNumber)
    : mFirstByte(firstByte), mNumberOfDevices(0), mMeterDevice(0), mChannelBlockNumber(channelBlockNumber)
{
    memset(mMeterLevels, 0, sizeof(mMeterLevels));
}

UBYTE cNolbaLink::MeterLevelCode(SWORD level)
{
    // The limits are -3, -15 and -48 dB in 1/256 dB steps: -10 dB is -2560 and gives 3. The codes
    // do not rise with the level, so they cannot be compared as numbers.
    if (level >= -768)
        return 1;
    if (level >= -3840)
        return 3;
    if (level >= -12288)
        return 2;
    return 0;
}

UBYTE cNolbaLink::CommandBlockSize(UBYTE code)
{
    // These sizes must match the blocks written in NolbaLinkTxRx, and the largest, 12, is also
    // built into kMaxFrameLength.
    switch (code) {
    case 77: return 4;
    case 90: return 3;
    case 124: return 6;
    case 131: return 5;
    case 178: return 12;
    default: return 0;
    }
}

UBYTE cNolbaLink::ReplyBlockSize(UBYTE code)
{
    // The size counts the device code itself: 2 means the code and one status byte.
    switch (code) {
    case 77:
    case 124:
    case 178: return 2;
    case 90:
    case 131: return 4;
    default: return 0;
    }
}

void cNolbaLink::PackMeters(int group)
{
    const UBYTE* m = mMeterLevels + 4 * group;
    // The first meter of the group lands in the top bits: codes 1, 3, 2, 0 give 0x78.
    const UBYTE packed = static_cast<UBYTE>((m[0] << 6) | (m[1] << 4) | (m[2] << 2) | m[3]);
    mDevices[mMeterDevice < kMaxDevices ? mMeterDevice : 0].mData[3 + group] = packed;
}

void cNolbaLink::SetOutputExpanderMeter(UBYTE meter, SWORD level)
{
    if (meter < kMeters)
        mMeterLevels[meter] = MeterLevelCode(level);
    PackMeters(meter < 4 ? 0 : 1);
}

UBYTE cNolbaLink::NolbaLinkTxRx(UBYTE* frame)
{
    int commandBytes = 0;
    int replyBytes = 0;
    for (UBYTE i = 0; i < mNumberOfDevices; ++i) {
        commandBytes += CommandBlockSize(mDevices[i].mDeviceCode);
        replyBytes += ReplyBlockSize(mDevices[i].mDeviceCode);
    }
    if (mNumberOfDevices < kMaxDevices)
        ++replyBytes; // room for the code of a newly attached device
    // One length must serve both directions. A single device 90 takes 3 command bytes but needs 4
    // + 1 for the reply, so the frame has 5 + 2 = 7 bytes.
    const int length = (commandBytes > replyBytes ? commandBytes : replyBytes) + 2;
    memset(frame, 0, length);

    // Blocks are laid from the end backwards, so the first device's block is last in the frame and
    // spare bytes stay zero ahead of the blocks.
    int end = length; // one past the last byte of the next block
    for (UBYTE i = 0; i < mNumberOfDevices; ++i) {
        const sCLinkDev& device = mDevices[i];
        const UBYTE size = CommandBlockSize(device.mDeviceCode);
        UBYTE* block = frame + end - size;
        switch (device.mDeviceCode) {
        case 77:
            block[0] = 0x6D;
            block[1] = device.GetByte(4);
            block[2] = device.GetByte(5);
            block[3] = 0x92;
            break;
        case 90:
            block[0] = 0xA5;
            // This device takes the two meter bytes inverted and in the opposite order to the
            // others.
            block[1] = static_cast<UBYTE>(~device.GetByte(5));
            block[2] = static_cast<UBYTE>(~device.GetByte(4));
            break;
        case 124:
            block[0] = 0x6D;
            block[1] = 0xEE;
            block[2] = 0xEE;
            block[3] = device.GetByte(4);
            block[4] = device.GetByte(5);
            block[5] = 0x92;
            break;
        case 131:
            block[0] = 0x4D;
            block[1] = 0x00;
            block[2] = device.GetByte(4);
            block[3] = device.GetByte(5);
            block[4] = 0xB2;
            break;
        case 178:
            block[0] = 0x4D;
            memset(block + 1, 0, 8);
            block[9] = device.GetByte(4);
            block[10] = device.GetByte(5);
            block[11] = 0xB2;
            break;
        default:
            break;
        }
        end -= size;
    }
    return static_cast<UBYTE>(length);
}

void cNolbaLink::EmptyFrom(UBYTE index)
{
    for (UBYTE i = index; i < kMaxDevices; ++i)
        mDevices[i] = sCLinkDev();
    // The index of the first emptied entry is also the number of devices left.
    mNumberOfDevices = index;
}

void cNolbaLink::ExtractNolbaLinkData(UBYTE* frame, UBYTE length)
{
    // Replies follow the two lead bytes with the first device first, the reverse of the command
    // order.
    int position = 2;
    for (UBYTE i = 0; i < mNumberOfDevices; ++i) {
        sCLinkDev& device = mDevices[i];
        const UBYTE size = ReplyBlockSize(device.mDeviceCode);
        // The position is tested before the frame is read there. A different code in this place
        // also ends the chain, and the devices behind it have to be found again one by one.
        if (position >= length || frame[position] != device.mDeviceCode || size == 0) {
            // The chain ends where a known device no longer answers.
            EmptyFrom(i);
            return;
        }
        if (position + size > length) {
            QZ_ERROR("Link frame of %d bytes too short for device %d", length, device.mDeviceCode);
            EmptyFrom(i);
            return;
        }
        // A reply block never holds more than the device record keeps.
        for (UBYTE s = 1; s < size && s <= sizeof(device.mData); ++s)
            device.mData[s - 1] = static_cast<UBYTE>(~frame[position + s]);
        position += size;
    }
    if (mNumberOfDevices >= kMaxDevices || position >= length)
        return;
    // Only the code of a new device is read now; its status follows once the next frame has room
    // for its whole reply block.
    const UBYTE code = frame[position];
    if (ReplyBlockSize(code) == 0) {
        // 0 is the idle byte of an empty place; anything else is a device we do not know.
        if (code != 0)
            QZ_ERROR("Unknown link device code %d", code);
        return;
    }
    sCLinkDev& added = mDevices[mNumberOfDevices];
    added = sCLinkDev();
    added.mDeviceCode = code;
    // The device of these two kinds attached last takes over the meters.
    if (code == 77 || code == 124)
        mMeterDevice = mNumberOfDevices;
    ++mNumberOfDevices;
}
