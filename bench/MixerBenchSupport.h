/*
 * Builds the parts a mixer benchmark needs, wired as in the rack, with construction and teardown
 * in a fixed order. The network object has to exist before a rig and outlive it, because the rig
 * polls the global router at both ends of its life. Benchmarks then work through the mixer pointer
 * the driver hands out.
 */
#pragma once
// What the mixer benchmarks share: the object network and the rack's engine
// as far as the input mixer (FPGA mixer, DCA object, input mixer driver).
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Scene/StageBoxSceneSafesOrRecallFilter.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/FPGAMixer.h"
#include "KRX/StageBox/Core/Mixers/DCALevelsAndMutes.h"
#include "KRX/StageBox/Core/Mixers/InputMixerDriver.h"
#include "KRX/StageBox/Core/USBDriverFDSP.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <QDir>

#include <memory>

struct sMixerBenchNetwork {
    sMixerBenchNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sMixerBenchNetwork() { UninitialiseSyscall(); }
};

// The rack's engine as far as the input mixer: FPGA mixer, DCA object, driver.
struct sMixerBenchRig {
    explicit sMixerBenchRig(const sMixerConfigurationSettings& configuration)
        : mConfiguration(configuration), mManager("Bench Rack"), mTransport(&mManager),
          mStorage(QDir::tempPath() + "/vorda_mixer_bench_sram", 0x100000, true, true),
          mFPGAMixer(&mTransport, configuration)
    {
        mDCA = std::make_unique<cDCALevelsAndMutes>(mStorage, mConfiguration, mRecall, mUpdate);
        mDriver = std::make_unique<cInputMixerDriver>(mStorage, mDCA.get(), nullptr, mRecall, mUpdate, &mFPGAMixer,
                                                      mConfiguration, mInputs);
        mMixer = mDriver->GetInputMixer();
        // Called once the driver has its mixer, so there is one to tell; the poll then runs what
        // has been posted before a benchmark starts timing.
        mDCA->TellMixersOfSettings();
        gRegistryRouter->SyscallPoll();
    }
    ~sMixerBenchRig()
    {
        // The driver was given a raw pointer to the DCA object, so it goes first. The last poll
        // runs while the storage, transport and FPGA mixer still stand, as members are destroyed
        // after this body.
        mDriver.reset();
        mDCA.reset();
        gRegistryRouter->SyscallPoll();
    }

    sMixerConfigurationSettings mConfiguration;
    sInputConfigurationSettings mInputs;
    cStageBoxSceneSafesOrRecallFilter mRecall;
    cStageBoxSceneSafesOrRecallFilter mUpdate;
    cUSBManager mManager;
    cUSBDriverFDSP mTransport;
    cNonVolatileStorageManager mStorage;
    cFPGAMixer mFPGAMixer;
    std::unique_ptr<cDCALevelsAndMutes> mDCA;
    std::unique_ptr<cInputMixerDriver> mDriver;
    // Borrowed from mDriver, so it must not be used once the driver is reset.
    cInputMixer* mMixer = nullptr;
};
