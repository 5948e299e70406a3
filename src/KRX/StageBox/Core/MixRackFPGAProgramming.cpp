#include "KRX/StageBox/Core/MixRackFPGAProgramming.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/FPGALoader.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/StageBox/Core/FirmwareImages.h"

const UBYTE* const cMixRackFPGAProgramming::mMixRackFPGAImage = nullptr;
const UBYTE* const cMixRackFPGAProgramming::mGigaVekFPGAImageLX9 = GIGAVEK_FPGA_IMAGE_LX9;
const UBYTE* const cMixRackFPGAProgramming::mGigaVekFPGAImageLX16 = GIGAVEK_FPGA_IMAGE_LX16;
const UBYTE* const cMixRackFPGAProgramming::mT2CorvexFPGAImage = T2CORVEX_FPGA_IMAGE;
const UBYTE* const cMixRackFPGAProgramming::mAudioSlaveFPGAImage = AUDIO_SLAVE_FPGA_IMAGE;
const UBYTE* const cMixRackFPGAProgramming::mDSPFxFPGAImage = DSP_FX_FPGA_IMAGE;

namespace MixRackFPGAProgrammingLocal {
struct sMixRackFPGAStep {
    UBYTE mDevice;
    const UBYTE* mImage;
    ULONG mSize;
    UBYTE mWriteAddress;
    UBYTE mReadAddress;
    UBYTE mReadLength;
    UBYTE mProgramMask;
    UBYTE mInitMask;
    UBYTE mDoneMask;
    UWORD mWord;
    const char* mFailure;
    UBYTE mErrorCode;
};
constexpr UWORD kMixRackFPGAControl = 5120;
constexpr UBYTE kMixRackFPGAPinValue = 255;
constexpr UBYTE kMixRackFPGAWriteLength = 1;
constexpr UBYTE kMixRackFPGADSPFxStep = 4;
} // namespace MixRackFPGAProgrammingLocal

cMixRackFPGAProgramming::cMixRackFPGAProgramming(cUSBManager* manager, bool lx9)
    : cUSBDriverBase(manager), mBoardType(0), mAnswered(false), mKnownBoard(false), mErrorCode(eErrorNone)
{
    using MixRackFPGAProgrammingLocal::sMixRackFPGAStep;
    // The board type, read the way the hardware discovery reads it.
    AddDriver(kDriverId, 0);
    USBStart();
    RemoveDriver();
    mKnownBoard = mBoardType == 17 || mBoardType == 18 || mBoardType == 19;

    if (mUSBManager) {
        mUSBManager->USBSetPortPin(11, true);
        mUSBManager->USBSetPortPin(73, false);
        mUSBManager->USBSetPortPin(17, false);
    }

    const sMixRackFPGAStep steps[] = {
        {14, mMixRackFPGAImage, 0, 34, 15, 2, 1, 1, 2, 1024, "Mix FPGA Programming failed", eErrorMixFPGA},
        {9, lx9 ? mGigaVekFPGAImageLX9 : mGigaVekFPGAImageLX16, lx9 ? kGigaVekFPGAImageLX9Bytes : kGigaVekFPGAImageLX16Bytes,
         34, 15, 2, 2, 4, 8, 2048, "Giga Vek FPGA Programming failed", eErrorGigaVekFPGA},
        {12, mT2CorvexFPGAImage, kT2CorvexFPGAImageBytes, 34, 15, 2, 4, 16, 32, 2048, "Corvex FPGA Programming failed",
         eErrorCorvexFPGA},
        {58, mAudioSlaveFPGAImage, kAudioSlaveFPGAImageBytes, 36, 36, 1, 1, 128, 64, 2048,
         "Audio Slave FPGA Programming failed", eErrorAudioSlaveFPGA},
        {23, mDSPFxFPGAImage, kDSPFxFPGAImageBytes, 21, 21, 1, 1, 64, 128, 3072, "DSP Fx FPGA Programming failed",
         eErrorDSPFxFPGA},
    };
    for (UBYTE index = 0; index < sizeof(steps) / sizeof(steps[0]); ++index) {
        const sMixRackFPGAStep& step = steps[index];
        if (index == MixRackFPGAProgrammingLocal::kMixRackFPGADSPFxStep && mUSBManager)
            mUSBManager->USBSetPortPin(17, true);
        const cFPGALoader loader(mUSBManager, step.mDevice, step.mImage, step.mSize, false, 0, true,
                                 step.mWriteAddress, step.mReadAddress, MixRackFPGAProgrammingLocal::kMixRackFPGAWriteLength,
                                 step.mReadLength, step.mProgramMask, step.mInitMask, step.mDoneMask, 0, step.mWord,
                                 MixRackFPGAProgrammingLocal::kMixRackFPGAControl,
                                 MixRackFPGAProgrammingLocal::kMixRackFPGAPinValue);
        if (!loader.Succeeded()) {
            QZ_ERROR("%s", step.mFailure);
            mErrorCode = step.mErrorCode;
            return;
        }
    }
}

cMixRackFPGAProgramming::~cMixRackFPGAProgramming()
{
    RemoveDriver();
}

bool cMixRackFPGAProgramming::USBSetup()
{
    return !mAnswered;
}

void cMixRackFPGAProgramming::USBReturn()
{
    mAnswered = true;
}
