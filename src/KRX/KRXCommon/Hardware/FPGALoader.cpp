#include "KRX/KRXCommon/Hardware/FPGALoader.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"

#include <algorithm>
#include <vector>

namespace FPGALoaderLocal {
// The header every frame of the loader starts with: its length, high byte first.
std::vector<UBYTE> FPGALoaderFrame(int length)
{
    std::vector<UBYTE> frame(static_cast<size_t>(length), 0);
    frame[0] = static_cast<UBYTE>(length >> 8);
    frame[1] = static_cast<UBYTE>(length);
    return frame;
}
constexpr UBYTE kFPGALoaderRegisterFrame = 2;
constexpr UBYTE kFPGALoaderDataFrame = 3;
constexpr int kFPGALoaderDataHeader = 4;
} // namespace FPGALoaderLocal

cFPGALoader::cFPGALoader(cUSBManager* manager, UBYTE device, const UBYTE* image, ULONG size, bool shortFirstBlock,
                         UBYTE unused1, bool framed, UBYTE writeAddress, UBYTE readAddress, UBYTE writeLength,
                         UBYTE readLength, UBYTE programMask, UBYTE initMask, UBYTE doneMask, UBYTE unused2,
                         UWORD unused3, UWORD control, UBYTE pinValue)
    : cUSBDriverBase(manager), mDevice(device), mImage(image), mSize(image ? size : 0),
      mShortFirstBlock(shortFirstBlock), mUnused1(unused1), mFramed(framed), mWriteAddress(writeAddress),
      mReadAddress(readAddress), mWriteLength(writeLength), mReadLength(readLength), mProgramMask(programMask),
      mInitMask(initMask), mDoneMask(doneMask), mUnused2(unused2), mUnused3(unused3), mControl(control),
      mPinValue(pinValue), mFirstBlock(true), mState(eStateProgramLow), mBytesSent(0), mBytesRemaining(mSize),
      mSuccess(false), mInitPolls(0)
{
    // A null image has nothing to send, whatever size came with it.
    if (!image && size != 0)
        QZ_ERROR("FPGA - no image for device %d", device);
    AddDriver(kDriverId, 0);
    if (mFramed)
        USBStart();
    else
        LoadByPins();
}

cFPGALoader::~cFPGALoader()
{
    RemoveDriver();
}

void cFPGALoader::LoadByPins()
{
    if (!mUSBManager)
        return;
    mUSBManager->USBSetPortPin(mProgramMask, false);
    mUSBManager->USBSetPortPin(mProgramMask, true);
    while (!mUSBManager->USBGetPortPin(mInitMask)) {
        if (++mInitPolls >= kMaxInitPolls) {
            QZ_ERROR("FPGA - init line never rose, programming failed");
            return;
        }
    }
    USBStart();
    if (!mUSBManager->USBGetPortPin(mDoneMask)) {
        QZ_ERROR("FPGA - programming failed");
        return;
    }
    mSuccess = true;
}

UWORD cFPGALoader::SendFPGAData()
{
    if (mBytesRemaining == 0)
        return 0;
    const ULONG limit = (mFirstBlock && mShortFirstBlock) ? kBlockSize - 1 : kBlockSize;
    const UWORD block = static_cast<UWORD>(std::min(limit, mBytesRemaining));
    mFirstBlock = false;
    // The block goes to the device as one frame: header, device number, the bytes.
    const int length = FPGALoaderLocal::kFPGALoaderDataHeader + block;
    std::vector<UBYTE> frame = FPGALoaderLocal::FPGALoaderFrame(length);
    frame[2] = FPGALoaderLocal::kFPGALoaderDataFrame;
    frame[3] = mDevice;
    std::copy(mImage + mBytesSent, mImage + mBytesSent + block, frame.begin() + FPGALoaderLocal::kFPGALoaderDataHeader);
    if (!WriteFrame(kDriverId, frame.data(), static_cast<UWORD>(length)))
        QZ_ERROR("Error Tx File");
    mBytesSent += block;
    mBytesRemaining -= block;
    return block;
}

bool cFPGALoader::SendWriteFrame(UBYTE value)
{
    const int length = WriteFrameLength(mWriteLength);
    std::vector<UBYTE> frame = FPGALoaderLocal::FPGALoaderFrame(length);
    frame[2] = FPGALoaderLocal::kFPGALoaderRegisterFrame;
    frame[6] = mWriteLength;
    frame[7] = mWriteAddress;
    frame[8] = static_cast<UBYTE>((mControl >> 8) | 1);
    frame[9] = static_cast<UBYTE>(mControl);
    frame[static_cast<size_t>(9 + mWriteLength)] = value;
    const bool written = WriteFrame(kDriverId, frame.data(), static_cast<UWORD>(length));
    if (!written)
        QZ_ERROR("Error Tx File");
    return written;
}

bool cFPGALoader::SendReadFrame()
{
    const int length = ReadFrameLength(mReadLength);
    std::vector<UBYTE> frame = FPGALoaderLocal::FPGALoaderFrame(length);
    frame[2] = FPGALoaderLocal::kFPGALoaderRegisterFrame;
    frame[6] = mReadLength;
    frame[7] = mReadAddress;
    frame[8] = static_cast<UBYTE>(mControl >> 8);
    frame[9] = static_cast<UBYTE>(mControl);
    // The pin value sits where a write frame keeps its value; a write longer
    // than the read would put it past the end of the frame, so it is left out.
    const int valueAt = 9 + mWriteLength;
    if (valueAt < length)
        frame[static_cast<size_t>(valueAt)] = mPinValue;
    const bool written = WriteFrame(kDriverId, frame.data(), static_cast<UWORD>(length));
    if (!written)
        QZ_ERROR("Error Tx File");
    return written;
}

bool cFPGALoader::ReadReply(UBYTE& last)
{
    if (mReadLength == 0)
        return false;
    std::vector<UBYTE> reply(mReadLength, 0);
    if (!ReadFrame(kDriverId, reply.data(), mReadLength))
        return false;
    last = reply.back();
    return true;
}

void cFPGALoader::CountInitPoll()
{
    if (++mInitPolls < kMaxInitPolls)
        return;
    QZ_ERROR("FPGA - init line never answered, programming failed");
    mSuccess = false;
    mState = eStateFinished;
}

bool cFPGALoader::USBSetup()
{
    // Loading by pins only streams the data: true while blocks remain.
    if (!mFramed)
        return SendFPGAData() != 0;
    switch (mState) {
    case eStateProgramLow: SendWriteFrame(static_cast<UBYTE>(mPinValue & ~mProgramMask)); return true;
    case eStateWaitInitLow:
    case eStateWaitInitHigh:
    case eStateReadDone: SendReadFrame(); return true;
    case eStateProgramRelease: SendWriteFrame(mPinValue); return true;
    case eStateData: SendFPGAData(); return true;
    case eStateFinished: return false;
    default: QZ_ERROR("Unknown state"); return true;
    }
}

void cFPGALoader::USBReturn()
{
    if (!mFramed)
        return;
    UBYTE last = 0;
    switch (mState) {
    case eStateProgramLow: mState = eStateProgramRelease; break;
    case eStateWaitInitLow:
        if (ReadReply(last) && (last & mInitMask) == 0)
            mState = eStateProgramRelease;
        else
            CountInitPoll();
        break;
    case eStateProgramRelease: mState = eStateWaitInitHigh; break;
    case eStateWaitInitHigh:
        if (ReadReply(last) && (last & mInitMask) != 0)
            mState = eStateData;
        else
            CountInitPoll();
        break;
    case eStateData:
        if (mBytesRemaining == 0)
            mState = eStateReadDone;
        break;
    case eStateReadDone:
        // No reply counts as not done.
        mSuccess = ReadReply(last) && (last & mDoneMask) != 0;
        mState = eStateFinished;
        break;
    default:
        // An unknown state would otherwise be asked again for ever.
        mState = eStateFinished;
        break;
    }
}
