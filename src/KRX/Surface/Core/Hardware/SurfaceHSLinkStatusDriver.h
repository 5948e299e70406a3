#pragma once
// Drives the high-speed link status lights. The option cards decide which
// links light; the always-present link's bit (4) is kept in every mask. The
// board frames exist for a board that answers; the editor never sends them.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"

class cSurfaceHSLinkStatusDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kDriverId = 21;
    static constexpr UBYTE kKickPeriod = 250;
    static constexpr UBYTE kAlwaysOnMask = 4;
    static constexpr UWORD kLEDMaskFrameLength = 12;
    static constexpr UWORD kReadStatusFrameLength = 13;

    explicit cSurfaceHSLinkStatusDriver(cUSBManager* manager);
    ~cSurfaceHSLinkStatusDriver() override;

    bool USBSetup() override { return false; }
    void USBReturn() override;

    void SetMaskByte(UBYTE mask);

    // The two board frames; false (logged) on a short write.
    bool SetLEDMask();
    bool ReadStatus();

    UBYTE GetLEDMask() const { return mLEDMask; }
    bool IsMaskPending() const { return mMaskPending; }
    ULONG GetPollState() const { return mPollState; }

private:
    bool Send(const UBYTE* frame, UWORD length);

    ULONG mPollState;
    UBYTE mLEDMask;
    bool mMaskPending;
};
