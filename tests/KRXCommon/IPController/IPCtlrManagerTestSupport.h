#pragma once
// What the remote-controller manager tests share: a minimal derived manager as
// the rack and the surface make theirs, a stand-in for the controller on the
// far side of a network connection (its registry and identity object answer
// through the fake network layer), and a fixture with the engine objects the
// managers' controls link to.
#include "KRX/KRXCommon/IPController/IPCtlrManagerBase.h"
#include "KRX/KRXCommon/IPController/IPCtlrManagerHolderBase.h"
#include "KRX/KRXCommon/IPController/IPCtlrSoftSettingFactories.h"
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Diagnostics/TestDottedIPAddress.h"
#include "KRX/KRXCommon/SoftControls/IPCtlrSoftControls.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/KRXCommon/SoftControls/SoftControlFactoryBase.h"
#include "KRX/KRXCommon/SoftSettings/SoftSetting.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/ChannelMapperProbe.h"
#include "support/FakeNetworkLayer.h"
#include "support/MixerConfigurations.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <QDir>
#include <QString>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace IPCtlrTest {

using tBytes = std::vector<UBYTE>;

// The soft control factory of the test managers: the remote controllers' own
// layer and LCD view keys, everything else as the base factory builds it.
class cControlFactory : public cSoftControlFactoryBase
{
public:
    explicit cControlFactory(const char* managerName) : mManagerName(managerName) {}
    cSoftControl* FromSoftSetting(const cSoftSetting* setting, UWORD index, bool ledSlot, cSoftLEDCallback* callback,
                                  const char* ownerText, cSoftControlAssignmentHelpers* helpers) override
    {
        ++mBuilt[{ledSlot, index}];
        if (setting && (setting->GetFunction() == eSoftFunctionLayerChange ||
                        setting->GetFunction() == eSoftFunctionLCDView)) {
            char name[cNetObject::kMaxNameLength + 1];
            if (!CheckArgumentsAndName(name, sizeof name, setting, helpers, ownerText, ledSlot, index))
                return nullptr;
            if (setting->GetFunction() == eSoftFunctionLayerChange)
                return new cIPCtlrLayerSoftControl(name, setting, index, ledSlot, callback, mManagerName.c_str());
            return new cIPCtlrLCDViewSoftControl(name, setting, index, ledSlot, callback, mManagerName.c_str());
        }
        return cSoftControlFactoryBase::FromSoftSetting(setting, index, ledSlot, callback, ownerText, helpers);
    }

    // Controls built, by (LED slot, index).
    std::map<std::pair<bool, UWORD>, int> mBuilt;

private:
    std::string mManagerName;
};

// A manager as the rack makes one, with a TCP port of the test's choosing for
// dotted addresses.
class cTestManager : public cIPCtlrManagerBase
{
public:
    cTestManager(const char* name, eIPControllerManagerType model, UWORD index, cNonVolatileStorageManager& storage,
                 UWORD testPort = cTestDottedIPAddress::kPort)
        : cIPCtlrManagerBase(name, "Stagebox", model, index, storage), mTestPort(testPort)
    {
        mMixer = WorkedExampleMixerConfiguration();
        const std::string helperName = std::string(name) + " Helpers";
        mAssignmentHelpers = std::make_unique<cSoftControlAssignmentHelpers>(
            helperName.c_str(), "", "StageBox Metering Repeater", "MIDI Manager", "Scene Manager", mMixer, mInput);
        mSoftControlFactory = std::make_unique<cControlFactory>(name);
        mSoftSettingFactory = std::make_unique<cIPCtlrStageBoxSoftSettingFactory>();
        mAssignmentHelpers->AddShortFXListener(this);
        SetupLayers();
        InitSoftControls();
        InitSoftContinuousControllers();
    }
    ~cTestManager() override
    {
        mAssignmentHelpers->RemoveShortFXListener(this);
        DeleteControls();
    }

    void MixerConfigurationChanged(bool deferred) override { UpdateToMixerConfig(mMixer, deferred); }
    void InputConfigurationChanged() override { UpdateToInputConfigAndOptionalyMixerConfig(mInput, mMixer); }
    const char* GetMeteringRepeaterName() const override { return "StageBox Metering Repeater"; }

    cControlFactory& Factory() { return static_cast<cControlFactory&>(*mSoftControlFactory); }

    // The firmware folder of the test (the real one lies beside the program).
    static QString FirmwareFolder() { return QDir::currentPath() + "/Device Firmware/"; }
    static QString FirmwareFile(int unitType, bool binary)
    {
        return FirmwareFolder() + QString("Lumo%1Firmware%2").arg(unitType == 3 ? 6 : 8).arg(binary ? ".bin" : "Version.txt");
    }

    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInput;
    int mTestersMade = 0;

protected:
    QString FirmwareVersionPath() const override { return FirmwareFile(static_cast<int>(GetUnitType()), false); }
    QString FirmwareBinaryPath() const override { return FirmwareFile(static_cast<int>(GetUnitType()), true); }
    cTestDottedIPAddress* CreateDottedIPAddressTester(const char* address) override
    {
        ++mTestersMade;
        return new cTestDottedIPAddress(address, nullptr, mTestPort);
    }

private:
    UWORD mTestPort;
};

// The holder as the rack makes it: 16 Lumo6 and 16 Lumo8 test managers.
class cTestHolder : public cIPCtlrManagerHolderBase
{
public:
    cTestHolder(const char* name, cNonVolatileStorageManager& storage) : cIPCtlrManagerHolderBase(name)
    {
        char managerName[cNetObject::kMaxNameLength + 1];
        for (UBYTE model = 0; model < kNumberOfModels; ++model) {
            for (UBYTE index = 0; index < kManagersPerModel; ++index) {
                std::snprintf(managerName, sizeof managerName, "StageBox Lumo%d Manager %02d", model ? 8 : 6,
                              index + 1);
                SetIPCtlrManager(static_cast<eIPControllerManagerType>(model), index,
                                 std::make_unique<cTestManager>(managerName, static_cast<eIPControllerManagerType>(model),
                                                                index, storage));
            }
        }
    }
    void ActionTick() override
    {
        ++mTicks;
        cIPCtlrManagerHolderBase::ActionTick();
    }
    // Puts a new manager into a slot that already holds one.
    void Replace(eIPControllerManagerType model, UBYTE index, std::unique_ptr<cIPCtlrManagerBase> manager)
    {
        SetIPCtlrManager(model, index, std::move(manager));
    }
    int mTicks = 0;
};

// The controller at the far end of connection kConnection: its registry
// answers finds with a handle per object name, its identity object answers
// as configured, and everything it is sent is recorded.
class cFakeController
{
public:
    static constexpr UWORD kConnection = 5;
    static constexpr UWORD kIdentityHandle = 0x40;

    explicit cFakeController(cFakeNetworkLayer& network) : mNetwork(network) {}

    // Answers what was sent to the controller since the last call, then
    // pumps, until nothing new goes out; returns the number of messages read.
    int Serve(const std::function<int(int)>& pump)
    {
        int read = 0;
        for (int round = 0; round < 5000 && mRead < mNetwork.mSent.size(); ++round) {
            while (mRead < mNetwork.mSent.size()) {
                const cQZNetMessage message = mNetwork.mSent[mRead++];
                ++read;
                if (message.mConnectionId == kConnection)
                    Answer(message);
            }
            pump(200000);
        }
        return read;
    }

    // Identity requests of one method, in order.
    std::vector<cQZNetMessage> IdentityRequests(UWORD method) const
    {
        std::vector<cQZNetMessage> found;
        for (const cQZNetMessage& message : mIdentity)
            if (message.mMethod == method)
                found.push_back(message);
        return found;
    }

    bool mAnswer = true;       // the identity object answers at all
    bool mFindAnswer = true;   // the registry finds the identity object
    tBytes mUnitType = {3};
    std::string mVersion = "V1.30";
    std::string mName = "Lumo-1";
    tBytes mNetworkSettings = {0, 192, 168, 1, 40, 255, 255, 255, 0, 192, 168, 1, 1};
    std::vector<std::string> mFinds;           // object names found, in order
    std::vector<cQZNetMessage> mIdentity;      // requests to the identity object
    std::vector<cQZNetMessage> mOtherMessages; // links and values to the controller's other objects
    std::map<UWORD, std::string> mHandles;     // handle -> object name

private:
    void Reply(const cQZNetMessage& request, UWORD method, const tBytes& data)
    {
        cQZNetMessage reply;
        reply.mConnectionId = kConnection;
        reply.mDestination = request.mSource;
        reply.mSource = request.mDestination;
        reply.mMethod = method;
        reply.SetData(data.data(), static_cast<UWORD>(data.size()));
        gRegistryRouter->PostLocalMessage(reply);
    }

    void Answer(const cQZNetMessage& message)
    {
        if (message.mMethod == M_REG_FIND_OBJECT && message.mDestination == REGISTRY_HANDLE) {
            const std::string name(message.GetDataBufferString(0));
            mFinds.push_back(name);
            if (name == "IP Controller Identity") {
                if (mFindAnswer)
                    Reply(message, M_REPLY_OK, {UBYTE(kIdentityHandle >> 8), UBYTE(kIdentityHandle & 0xFF)});
                else
                    Reply(message, M_REPLY_FAIL, {});
                return;
            }
            UWORD handle = 0;
            for (const auto& entry : mHandles)
                if (entry.second == name)
                    handle = entry.first;
            if (!handle) {
                handle = static_cast<UWORD>(0x100 + mHandles.size());
                mHandles[handle] = name;
            }
            Reply(message, M_REPLY_OK, {UBYTE(handle >> 8), UBYTE(handle & 0xFF)});
            return;
        }
        if (message.mDestination != kIdentityHandle) {
            mOtherMessages.push_back(message);
            return;
        }
        mIdentity.push_back(message);
        if (!mAnswer)
            return;
        switch (message.mMethod) {
        case 0x1000: Reply(message, M_REPLY_OK, mUnitType); break;
        case 0x1001: Reply(message, M_REPLY_OK, tBytes(mVersion.begin(), mVersion.end())); break;
        case 0x1002:
        case 0x1003: Reply(message, M_REPLY_OK, {}); break;
        case 0x1004: {
            tBytes name(mName.begin(), mName.end());
            name.push_back(0);
            Reply(message, M_REPLY_OK, name);
            break;
        }
        case 0x1006: Reply(message, M_REPLY_OK, mNetworkSettings); break;
        default: break; // set name, set network settings and restart are not answered
        }
    }

    cFakeNetworkLayer& mNetwork;
    size_t mRead = 0;
};

// The fixture: router, builder, fake network, the storage image and the
// engine objects the default controls link to.
class cManagerTest : public cQZNetTest
{
protected:
    static constexpr UWORD kWatcherParameters = 0x200;

    void SetUp() override
    {
        cQZNetTest::SetUp();
        mNetwork = std::make_unique<cFakeNetworkLayer>();
        mNetwork->mHosts["Lumo-1"] = cFakeController::kConnection;
        mController = std::make_unique<cFakeController>(*mNetwork);
        mProbes.push_back(MakeChannelMapperProbe());
        auto zero = std::make_unique<cProbeNetObject>("Zero dB Mic-Pre", 0x10);
        zero->SetParameter(0x1004, {0x80, 0x00}, false);
        mProbes.push_back(std::move(zero));
        mWatcher = std::make_unique<cProbeNetObject>("Watcher", kWatcherParameters);
        OpenStorage(false);
    }
    void DestroyObjects() override
    {
        mHolder.reset();
        mManager.reset();
        mWatcher.reset();
        mProbes.clear();
        mStorage.reset();
    }
    void TearDown() override
    {
        cQZNetTest::TearDown();
        mController.reset();
        mNetwork.reset();
    }

    void OpenStorage(bool clear)
    {
        mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/IPCtlr SRAM", 0x60000, clear, false);
    }

    cTestManager& Make(eIPControllerManagerType model = eIPControllerLumo6, const char* host = nullptr)
    {
        mManager = std::make_unique<cTestManager>(model == eIPControllerLumo6 ? "StageBox Lumo6 Manager 01"
                                                                              : "StageBox Lumo8 Manager 01",
                                                  model, 0, *mStorage);
        LinkAll();
        if (host)
            mManager->SetTargetHostName(host);
        Pump();
        return *mManager;
    }

    // Links the manager's parameter to the same parameter of the watcher.
    void Watch(UWORD parameter, bool sync = false, cNetObject* source = nullptr)
    {
        source = source ? source : mManager.get();
        CreateAssignmentsUtility(source->GetObjectName(), parameter, "Watcher", parameter, false, 0, sync ? 1 : 0);
        LinkAll();
    }
    std::vector<tBytes> Seen(UWORD parameter) const { return mWatcher->DataReceivedWithMethod(parameter); }

    // Ticks n times, serving the controller after each tick.
    void TickServed(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            Tick();
            Serve();
        }
    }
    void Serve()
    {
        mController->Serve([this](int limit) { return Pump(limit); });
    }
    // Ticks until the manager's first attempt (251 ticks from a fresh start),
    // then until the links it made are done.
    void FirstAttempt()
    {
        TickServed(cIPCtlrManagerBase::kRetryTicks + 1);
        SettleLinks();
    }
    // Serves the controller and ticks until the system builder is idle (bounded).
    void SettleLinks()
    {
        for (int i = 0; i < 200 && gSystemBuilder->IsBusy(); ++i)
            TickServed();
        ASSERT_FALSE(gSystemBuilder->IsBusy());
    }

    // Sends a message to the manager as if from the controller.
    void FromController(UWORD method, const tBytes& data)
    {
        cQZNetMessage message;
        message.mConnectionId = cFakeController::kConnection;
        message.mDestination = mManager->GetHandle();
        message.mSource = 0x200;
        message.mMethod = method;
        message.SetData(data.data(), static_cast<UWORD>(data.size()));
        gRegistryRouter->PostLocalMessage(message);
        Pump();
    }
    // Sends a message to an object from the watcher (a local object).
    void FromWatcher(cNetObject& to, UWORD method, const tBytes& data) { mWatcher->Send(0, to.GetHandle(), method, data); Pump(); }

    std::unique_ptr<cFakeNetworkLayer> mNetwork;
    std::unique_ptr<cFakeController> mController;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::vector<std::unique_ptr<cProbeNetObject>> mProbes;
    std::unique_ptr<cProbeNetObject> mWatcher;
    std::unique_ptr<cTestManager> mManager;
    std::unique_ptr<cTestHolder> mHolder;
};

inline tBytes Text(const std::string& text)
{
    tBytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

} // namespace IPCtlrTest
