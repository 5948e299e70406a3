#pragma once
// Loads one FPGA bitstream through the unit's USB device: drives the FPGA's
// program, init and done lines and streams the image in blocks. A loader lives
// for one load; the load runs inside the constructor and the caller reads
// Succeeded() afterwards.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"

class cFPGALoader : public cUSBDriverBase
{
public:
    static constexpr UBYTE kDriverId = 16;
    static constexpr UWORD kBlockSize = 512;
    // How many times the init line or an init reply is polled before the load
    // is given up: a board that never raises init must not hang the caller.
    static constexpr int kMaxInitPolls = 1000;

    enum eState : UBYTE {
        eStateProgramLow = 0,
        eStateWaitInitLow = 1,
        eStateProgramRelease = 2,
        eStateWaitInitHigh = 3,
        eStateData = 4,
        eStateReadDone = 5,
        eStateFinished = 6,
    };

    cFPGALoader(cUSBManager* manager, UBYTE device, const UBYTE* image, ULONG size, bool shortFirstBlock,
                UBYTE unused1, bool framed, UBYTE writeAddress, UBYTE readAddress, UBYTE writeLength,
                UBYTE readLength, UBYTE programMask, UBYTE initMask, UBYTE doneMask, UBYTE unused2, UWORD unused3,
                UWORD control, UBYTE pinValue);
    ~cFPGALoader() override;

    bool USBSetup() override;
    void USBReturn() override;
    // Advances the data position by one block and returns the block's size.
    UWORD SendFPGAData();

    bool Succeeded() const { return mSuccess; }
    UBYTE GetState() const { return mState; }
    ULONG GetBytesSent() const { return mBytesSent; }
    ULONG GetBytesRemaining() const { return mBytesRemaining; }
    UWORD GetUnusedWord() const { return mUnused3; }

    // The frames the framed state machine writes, built for the given value.
    static int WriteFrameLength(UBYTE writeLength) { return writeLength + 10; }
    static int ReadFrameLength(UBYTE readLength) { return readLength + 10; }

private:
    void LoadByPins();
    bool SendWriteFrame(UBYTE value);
    bool SendReadFrame();
    // Reads the reply of a read frame; false when none came. `last` gets its last byte.
    bool ReadReply(UBYTE& last);
    // Counts a poll of the init line; gives the load up once the bound is reached.
    void CountInitPoll();

    UBYTE mDevice;
    const UBYTE* mImage;
    ULONG mSize;
    bool mShortFirstBlock;
    UBYTE mUnused1;
    bool mFramed;
    UBYTE mWriteAddress;
    UBYTE mReadAddress;
    UBYTE mWriteLength;
    UBYTE mReadLength;
    UBYTE mProgramMask;
    UBYTE mInitMask;
    UBYTE mDoneMask;
    UBYTE mUnused2;
    UWORD mUnused3;
    UWORD mControl;
    UBYTE mPinValue;
    bool mFirstBlock;
    UBYTE mState;
    ULONG mBytesSent;
    ULONG mBytesRemaining;
    bool mSuccess;
    int mInitPolls;
};
