#pragma once
// Loads the five FPGAs of a mix rack in their fixed order, each only when the
// one before it loaded, and keeps the code of the first failure. The editor
// never creates it; the images stay data.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"

class cMixRackFPGAProgramming : public cUSBDriverBase
{
public:
    // The id under which the board type is read.
    static constexpr UBYTE kDriverId = 21;

    enum eError : UBYTE {
        eErrorNone = 0,
        eErrorMixFPGA = 7,
        eErrorGigaVekFPGA = 8,
        eErrorCorvexFPGA = 9,
        eErrorAudioSlaveFPGA = 10,
        eErrorDSPFxFPGA = 11,
    };

    static const UBYTE* const mMixRackFPGAImage;
    static const UBYTE* const mGigaVekFPGAImageLX9;
    static const UBYTE* const mGigaVekFPGAImageLX16;
    static const UBYTE* const mT2CorvexFPGAImage;
    static const UBYTE* const mAudioSlaveFPGAImage;
    static const UBYTE* const mDSPFxFPGAImage;

    cMixRackFPGAProgramming(cUSBManager* manager, bool lx9);
    ~cMixRackFPGAProgramming() override;

    bool USBSetup() override;
    void USBReturn() override;

    UBYTE GetErrorCode() const { return mErrorCode; }
    UBYTE GetBoardType() const { return mBoardType; }
    bool IsKnownBoard() const { return mKnownBoard; }

private:
    UBYTE mBoardType;
    bool mAnswered;
    bool mKnownBoard;
    UBYTE mErrorCode;
};
