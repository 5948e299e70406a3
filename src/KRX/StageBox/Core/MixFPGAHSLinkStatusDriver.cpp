/*
 * Tracks a changed LED mask through two steps. Step 1 is the resting state; after SetMaskByte the
 * next USBReturn moves to step 0, and the one after returns to 1 and clears the change flag.
 */
#include "KRX/StageBox/Core/MixFPGAHSLinkStatusDriver.h"

#include "Common/Qt/DebugTrace.h"

cMixFPGAHSLinkStatusDriver::cMixFPGAHSLinkStatusDriver(cUSBManager* manager)
    : cUSBDriverBase(manager), mStep(1), mMaskByte(7), mMaskChanged(false)
{
    AddDriver(kDriverId, kKickPeriod);
}

cMixFPGAHSLinkStatusDriver::~cMixFPGAHSLinkStatusDriver()
{
    RemoveDriver();
}

void cMixFPGAHSLinkStatusDriver::SetMaskByte(UBYTE mask)
{
    // The low three bits are always set: mask 2 gives 23. Only the mask's low five bits survive,
    // so 32 gives 7 again.
    mMaskByte = UBYTE(mask * 8 + 7);
    mMaskChanged = true;
}

void cMixFPGAHSLinkStatusDriver::USBReturn()
{
    if (mStep == 0) {
        mStep = 1;
        mMaskChanged = false;
    } else if (mStep == 1 && mMaskChanged) {
        mStep = 0;
    }
}

bool cMixFPGAHSLinkStatusDriver::SetLEDMask()
{
    const UBYTE frame[15] = {0x00, 0x0F, 0x02, 0x00, 0x00, 0x00, 0x05, 0x5F,
                             0x01, 0x00, 0xE1, 0x00, 0x00, 0x00, mMaskByte};
    // A failed write is only logged; the result is true regardless.
    if (!WriteFrame(kDriverId, frame, sizeof(frame)))
        QZ_ERROR("Error Tx File");
    return true;
}

bool cMixFPGAHSLinkStatusDriver::ReadStatus()
{
    UBYTE frame[24] = {0x00, 0x18, 0x02, 0x00, 0x00, 0x00, 0x0E, 0x5F, 0x00, 0x00, 0xE0};
    if (!WriteFrame(kDriverId, frame, sizeof(frame)))
        QZ_ERROR("Error Tx File");
    return true;
}
