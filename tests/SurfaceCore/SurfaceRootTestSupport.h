#pragma once
// The surface root with its real panel drivers, on the strip test surface's
// probes for the mix rack; shared by the root's tests and those of the layers above.
#include "Strips/SurfaceChannelsTestSupport.h"
#include "SurfaceServicesRecorder.h"
#include "Patch/PatchTestSupport.h"

#include "support/MixerConfigurations.h"

#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Expanders/AnalogueInput.h"
#include "KRX/Surface/Core/AudioIO/SurfaceChannelMapper.h"
#include "KRX/Surface/Core/AudioIO/SurfaceCorvexAnalogueInputDriver.h"
#include "KRX/Surface/Core/AudioIO/SurfaceDigitalDrivers.h"
#include "KRX/Surface/Core/Hardware/SurfaceHSLinkStatusDriver.h"
#include "KRX/KRXCommon/OptionCards/MADIOptionCardDriver.h"
#include "KRX/KRXCommon/OptionCards/PortBAdapter.h"
#include "KRX/KRXCommon/OptionCards/PortBPlusManager.h"
#include "QZNet/Core/QZNetMethods.h"
#include "KRX/Surface/Core/AudioIO/SurfaceMicPreDriver.h"
#include "KRX/KRXCommon/Expanders/CorvexStatusManager.h"
#include "KRX/Surface/Core/Colours/SurfaceChannelColours.h"
#include "KRX/Surface/Core/Identity/SurfaceIdentification.h"
#include "KRX/Surface/Core/Panel/DisplayADriver.h"
#include "KRX/Surface/Core/Panel/FaderCalibrationManager.h"
#include "KRX/Surface/Core/Panel/MotorFaderUSBDriver.h"
#include "KRX/Surface/Core/Panel/RotaryUSBDriver.h"
#include "KRX/Surface/Core/Panel/SwitchLEDUSBDriver.h"
#include "KRX/Surface/Core/Patch/PatchChannelSources.h"
#include "KRX/Surface/Core/Root/Surface.h"
#include "KRX/Surface/Core/Root/SurfaceHardwareDiscovery.h"
#include "KRX/Surface/Core/Scenes/SurfaceSceneSafeManager.h"
#include "KRX/KRXCommon/Scene/KRXSceneStorageManager.h"
#include "KRX/KRXCommon/Storage/StorageGuards.h"
#include "KRX/StageBox/Core/Scenes/KRXStageBoxSceneManager.h"
#include "KRX/StageBox/Core/Scenes/StageBoxSceneHost.h"
#include "QZNet/Core/NetObjectHashMap.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QZNet/QT/UnitFinder.h"
#include "KRX/KRXCommon/SettingsKeys.h"

#include <QCoreApplication>
#include <QSettings>
#include <QUdpSocket>
#include <cstring>
#include <gtest/gtest.h>

namespace SurfaceRootTestFile {
constexpr const char* kPanelPrefix = "Control Surface ";
// The rack's selector for this surface: named like the panel, but the rack's.
constexpr const char* kRackSelector = "Control Surface Channel Selector 01";
inline bool Registered(const std::string& name) { return gRegistryRouter->FindObjectByName(name.c_str()) != nullptr; }
// What the root builds once the rack has answered: no probe stands in for them.
inline const char* const kPhaseTwoObjects[] = {"Surface Switch Manager", "Control Surface Channel Selector Lite"};
inline bool BuiltInPhaseTwo(const std::string& name)
{
    for (const char* object : kPhaseTwoObjects)
        if (name == object)
            return true;
    return false;
}

// The rack as its scene manager sees it: the default configuration, no option
// cards, and recall filters that reach no engine object.
class cSurfaceRootTestRackScenes : public cStageBoxSceneHost
{
public:
    sMixerConfigurationSettings GetMixerConfiguration() const override { return sMixerConfigurationSettings(); }
    sInputConfigurationSettings GetInputConfiguration() const override { return sInputConfigurationSettings(); }
    std::vector<std::string> GetOptionCardObjectNames() const override { return {}; }
    void SetRecallFilters(cStageBoxSceneSafesOrRecallFilter&) override {}
};
} // namespace SurfaceRootTestFile

// The surface root with its real panel drivers, on the strip test surface's
// probes for the mix rack and for the objects the root does not build yet.
class cSurfaceRootTest : public cSurfaceChannelsTest
{
protected:
    void DestroyObjects() override
    {
        mSurface.reset();
        mRackSceneManager.reset();
        mRackSceneStore.reset();
        cSurfaceChannelsTest::DestroyObjects();
    }
    void CreateProbes()
    {
        CreatePanelProbes();
        mProbes.erase("Surface Switch Manager");
        // The root builds the "Control Surface ..." objects of its panel; those
        // of objects still to be written come back once the root is built.
        for (auto it = mProbes.begin(); it != mProbes.end();) {
            if (it->first.rfind(SurfaceRootTestFile::kPanelPrefix, 0) == 0 &&
                it->first != SurfaceRootTestFile::kRackSelector) {
                mPanelNames.emplace_back(it->first, it->second->GetNumberOfParameters());
                it = mProbes.erase(it);
            } else {
                ++it;
            }
        }
        CreateRackProbes();
        // The rack objects the root links with sync answer like the engine's.
        struct sEngineProbe {
            const char* mName;
            UWORD mParameters;
        };
        for (const sEngineProbe& engine : {sEngineProbe{"Metering Repeater", 0x960},
                                           sEngineProbe{SurfaceRootTestFile::kRackSelector, 0x80},
                                           sEngineProbe{"Channel Mapper", 0x100}}) {
            mProbes[engine.mName].reset();
            mProbes[engine.mName] = std::make_unique<cChannelsTestEngine>(engine.mName, engine.mParameters);
        }
        for (UWORD r = 0; r < 16; ++r) {
            mProbes["Channel Mapper"]->SetParameter(UWORD(0x10A0 + r), {1}, false);
            mProbes["Channel Mapper"]->SetParameter(UWORD(0x10B0 + r), {1}, false);
        }
        // The talkback key and its LED follow the rack's talkback state.
        for (UWORD talk : {0x105C, 0x105E})
            mProbes["Channel Mapper"]->SetParameter(talk, {0}, false);
        for (const auto& block : cSurfaceChannelColours::kBlocks)
            if (!RackProbe(block.mManagerName))
                mRackProbes[block.mManagerName] = std::make_unique<cChannelsTestEngine>(block.mManagerName, 0x100);
        for (const char* name : {"User Profile Manager", "Audio Clock Source", "Word Clock Out"})
            mRackProbes[name] = std::make_unique<cChannelsTestEngine>(name, 0x10);
        // The rack's real scene manager on the rack's scene folder: the
        // surface's scene intermediary reads its scene headers and drives it.
        if (!mRackSceneManager) {
            mRackSceneStore = std::make_unique<cKRXSceneStorageManager>(cKRXSceneStorageManager::eStageBoxScenes);
            mRackSceneManager = std::make_unique<cKRXStageBoxSceneManager>("StageBox Scene Manager", &mRackScenes,
                                                                           mRackSceneStore.get());
        }
        // The application's watcher of USB drives: no drive.
        mProbes["USB Hotplug File Manager"] = std::make_unique<cProbeNetObject>("USB Hotplug File Manager", 1);
        mProbes["USB Hotplug File Manager"]->SetParameter(0x1000, {0}, false);
        mRackProbes["Stagebox Corvex NetObject"] = std::make_unique<cChannelsTestEngine>("Stagebox Corvex NetObject", 0x20);
        // The FX sends' strips follow their FX returns' sends.
        // What the mix, DCA and monitor strips link to on the rack.
        for (const char* name : {"FX Return Mixer", "Mix Mixer", "FX Send Mixer", "Monitor Mixer"})
            mRackProbes[name] = std::make_unique<cChannelsTestEngine>(name, 0xF000);
        for (const char* name : {"DCA Channel Name Colour Manager", "Monitor Channel Name Colour Manager",
                                 "Mono Aux Channel Name Colour Manager", "Stereo Aux Channel Name Colour Manager",
                                 "Mono FX Send Channel Name Colour Manager",
                                 "Stereo FX Send Channel Name Colour Manager"})
            if (!RackProbe(name))
                mRackProbes[name] = std::make_unique<cChannelsTestEngine>(name, 0x100);
        mProbes["DCA Levels and Mutes"].reset();
        mProbes["DCA Levels and Mutes"] = std::make_unique<cChannelsTestEngine>("DCA Levels and Mutes", 0x200);
        for (UWORD b = 0; b < 10; ++b)
            mProbes["DCA Levels and Mutes"]->SetParameter(UWORD(0x118A + b), {0}, false);
        char compressor[64];
        for (int m = 1; m <= 64; ++m) {
            std::snprintf(compressor, sizeof(compressor), "Compressor, Mix Channel %02d - Intermediate", m);
            mRackProbes[compressor] = std::make_unique<cChannelsTestEngine>(compressor, 8);
        }
    }
    void Start()
    {
        if (mRackProbes.empty())
            CreateProbes();
        mSurface = std::make_unique<cSurface>(&mApplication, nullptr, mFactories);
        ProbeWhatThePanelLacks();
        mSurface->SetStripBuilder(&mChannelsFactory->mBuilder);
        mSurface->InitialEnquiryComplete(mRack);
        LinkAll(3000);
    }
    void Stop()
    {
        mSurface.reset();
        Pump();
        // Another model may build what this one lacked.
        for (const auto& entry : mPanelNames)
            mProbes.erase(entry.first);
    }
    void SetConsoleID(int id) { QSettings().setValue(SETTING_CONSOLE_ID, id); }
    void ProbeWhatThePanelLacks()
    {
        for (const auto& [name, parameters] : mPanelNames)
            if (!SurfaceRootTestFile::Registered(name) && !SurfaceRootTestFile::BuiltInPhaseTwo(name))
                mProbes[name] = std::make_unique<cProbeNetObject>(name.c_str(), parameters);
    }
    cSurfaceChannels* RootChannels() const { return mSurface->GetSurfaceChannels(); }
    cMotorFaderUSBDriver* FaderBoard(size_t index) const { return mSurface->GetMotorFaderUSBDrivers().at(index); }

    SurfaceRootTestFile::cSurfaceRootTestRackScenes mRackScenes;
    std::unique_ptr<cKRXSceneStorageManager> mRackSceneStore;
    std::unique_ptr<cKRXStageBoxSceneManager> mRackSceneManager;
    cRecordingSurfaceApplication mApplication;
    // What the surfaces this fixture starts are given; none by default.
    sSurfaceFactories mFactories;
    std::unique_ptr<cSurface> mSurface;
    std::vector<std::pair<std::string, UWORD>> mPanelNames;
};
