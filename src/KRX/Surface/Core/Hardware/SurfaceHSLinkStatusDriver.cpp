/*
 * Keeps the light mask and a small poll state that tracks whether a new mask is pending, and
 * builds the two board frames that carry the mask. Both frames go through Send, which logs a
 * failed write and passes the result back.
 */
#include "KRX/Surface/Core/Hardware/SurfaceHSLinkStatusDriver.h"

#include "Common/Qt/DebugTrace.h"

cSurfaceHSLinkStatusDriver::cSurfaceHSLinkStatusDriver(cUSBManager* manager)
    : cUSBDriverBase(manager), mPollState(1), mLEDMask(kAlwaysOnMask), mMaskPending(false)
{
    AddDriver(kDriverId, kKickPeriod);
}

cSurfaceHSLinkStatusDriver::~cSurfaceHSLinkStatusDriver() { RemoveDriver(); }

void cSurfaceHSLinkStatusDriver::SetMaskByte(UBYTE mask)
{
    // The fixed bit is merged in here, so a mask of 3 is stored as 7 and 0 as 4.
    mLEDMask = static_cast<UBYTE>(mask | kAlwaysOnMask);
    mMaskPending = true;
}

void cSurfaceHSLinkStatusDriver::USBReturn()
{
    // A pending mask takes two returns: the first moves state 1 to 0, the second moves it back to
    // 1 and clears the flag. With nothing pending, state 1 stays.
    if (mPollState == 0) {
        mPollState = 1;
        mMaskPending = false;
    } else if (mPollState == 1 && mMaskPending) {
        mPollState = 0;
    }
}

bool cSurfaceHSLinkStatusDriver::Send(const UBYTE* frame, UWORD length)
{
    if (!WriteFrame(kDriverId, frame, length)) {
        QZ_ERROR("Error Tx File");
        return false;
    }
    return true;
}

bool cSurfaceHSLinkStatusDriver::SetLEDMask()
{
    const UBYTE frame[kLEDMaskFrameLength] = {0x00, 0x0C, 0x02, 0x00, 0x00, 0x00, 0x02, 0x22, 0x1D, 0x00, 0x11, mLEDMask};
    return Send(frame, kLEDMaskFrameLength);
}

bool cSurfaceHSLinkStatusDriver::ReadStatus()
{
    const UBYTE frame[kReadStatusFrameLength] = {0x00, 0x0D, 0x02, 0x00, 0x00, 0x00, 0x03,
                                                 0x22, 0x1C, 0x00, 0x11, 0x00, mLEDMask};
    return Send(frame, kReadStatusFrameLength);
}
