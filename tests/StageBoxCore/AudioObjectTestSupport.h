#pragma once
// A fixture for the engine's processing blocks: the object network, a storage
// image in the temporary folder, the FPGA processors and one DSP core on a USB
// manager whose recorder shows every word queued, and probes to link to.
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Hardware/USBWriteRecorder.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"
#include "KRX/StageBox/Core/DSPM5637x.h"
#include "KRX/StageBox/Core/FPGAInputProc.h"
#include "KRX/StageBox/Core/FPGAMixProc.h"
#include "KRX/StageBox/Core/USBDriverDSP.h"
#include "KRX/StageBox/Core/USBDriverFDSP.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include "support/MixerConfigurations.h"
#include "support/NetObjectFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using tBytes = std::vector<UBYTE>;

class cProcessingTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mManager = std::make_unique<cUSBManager>("Rack");
        mManager->SetWriteRecorder(&mSink);
        mFDSP = std::make_unique<cUSBDriverFDSP>(mManager.get());
        mDSPTransport = std::make_unique<cUSBDriverDSP>(mManager.get(), 0);
        mInput = std::make_unique<cFPGAInputProc>(mFDSP.get());
        mMix = std::make_unique<cFPGAMixProc>(mFDSP.get());
        mDSP = std::make_unique<cDSPM5637x>(mDSPTransport.get(), 0);
        // What the processors write of their own while they are built is not the blocks' business.
        mSink.Clear();
        OpenStorage();
    }

    void TearDown() override
    {
        cNetObjectFixture::TearDown();
        mStorage.reset();
        mDSP.reset();
        mMix.reset();
        mInput.reset();
        mDSPTransport.reset();
        mFDSP.reset();
        mManager.reset();
    }

    void DestroyObjects() override
    {
        cNetObjectFixture::DestroyObjects();
        mPairsIdentity.reset();
    }

    // Stores the input pairing in a rack identity (made on first use), where
    // the processing blocks read it.
    void SetStereoPairs(const std::vector<int>& stereoPairs)
    {
        if (!mPairsIdentity)
            mPairsIdentity = std::make_unique<cNolbaIdentification>(nullptr, *mStorage);
        cQZNetMessage message(InputConfigurationCodec::kMessageSize);
        FillInputPairsMessage(message, stereoPairs);
        mPairsIdentity->SetInputConfiguration(message, true);
    }

    // (Re)opens the image file: a restart of the unit keeps what was stored.
    void OpenStorage()
    {
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Audio Core SRAM", 0x10000, false, true);
    }

    // Parameter messages (method 4096 and up) a probe received, in order.
    static std::vector<cQZNetMessage> Params(const cProbeNetObject* probe) { return ::Params(probe); }

    static tBytes Word(UWORD w) { return ::Word(w); }

    // Each parameter one byte short of its length must be refused by the object's own
    // length check, before any field is read (a one-byte parameter arrives empty).
    struct sLength
    {
        UWORD mMethod;
        UWORD mLength;
    };
    void ExpectRefusedWhenShort(cProbeNetObject* from, const cNetObject* to, const std::vector<sLength>& lengths)
    {
        for (const sLength& l : lengths) {
            const std::string fragment = std::string("Message too short: \"") + to->GetObjectName() +
                                         "\" Method: " + std::to_string(l.mMethod) + ",";
            AllowError(fragment);
            const int before = ErrorCount(fragment);
            Send(from, to, l.mMethod, tBytes(size_t(l.mLength - 1), 0x5A));
            EXPECT_EQ(ErrorCount(fragment), before + 1) << to->GetObjectName() << ", method " << l.mMethod;
        }
    }

    // FPGA entries of a processor as (address, words).
    std::vector<cUSBRecordingSink::sFDSPWrite> Writes(eFPGAProcessors processor) const
    {
        return mSink.FDSPWrites(processor);
    }
    static cUSBRecordingSink::sFDSPWrite W(UWORD address, std::vector<ULONG> data)
    {
        return {0, address, std::move(data)};
    }
    // The same ignoring the processor field.
    static void ExpectWrites(const std::vector<cUSBRecordingSink::sFDSPWrite>& actual,
                             const std::vector<cUSBRecordingSink::sFDSPWrite>& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].mAddress, expected[i].mAddress) << "entry " << i;
            EXPECT_EQ(actual[i].mData, expected[i].mData) << "entry " << i;
        }
    }

    cUSBRecordingSink mSink;
    std::unique_ptr<cUSBManager> mManager;
    std::unique_ptr<cUSBDriverFDSP> mFDSP;
    std::unique_ptr<cUSBDriverDSP> mDSPTransport;
    std::unique_ptr<cFPGAInputProc> mInput;
    std::unique_ptr<cFPGAMixProc> mMix;
    std::unique_ptr<cDSPM5637x> mDSP;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cNolbaIdentification> mPairsIdentity;
};
