#pragma once
// A surface for the strip tests: recording panel drivers, a strip container
// filled with base-class strip controls, probes for every panel object the
// banks and the bank switcher manager link to, and the manager itself.
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "KRX/Surface/Core/Strips/BankSwitcher.h"
#include "KRX/Surface/Core/Strips/BankSwitcherManager.h"
#include "KRX/Surface/Core/Strips/ChannelListener.h"
#include "KRX/Surface/Core/Strips/ChannelStripControl.h"
#include "KRX/Surface/Core/Strips/StripPanelDrivers.h"
#include "KRX/Surface/Core/Strips/StripServices.h"
#include "KRX/Surface/Core/Strips/SurfaceChannelsInterface.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// One LCD display of four strips: the last text of each (position, rect), the
// icons and every lower-display call.
class cStripTestDisplay : public cStripDisplayDriver
{
public:
    void SetText(UBYTE position, eLCDRect rect, const char* text, UBYTE, UBYTE) override
    {
        mTexts[{position, rect}] = text;
        ++mTextWrites;
    }
    void SetIcon(UBYTE position, eLCDIcon icon, bool on) override { mIcons[{position, icon}] = on; }
    void SetDCA(UBYTE position, bool on) override { mIcons[{position, eLCDIconDCA}] = on; }
    void EyebrowOff(UBYTE position) override { Lower(position, "off", 0); }
    void ShowGain(UBYTE position, UBYTE segments) override { Lower(position, "gain", segments); }
    void ShowTrim(UBYTE position, UBYTE segments) override { Lower(position, "trim", segments); }
    void ShowPan(UBYTE position, UBYTE segments) override { Lower(position, "pan", segments); }
    void ShowLev(UBYTE position, UBYTE segments) override { Lower(position, "lev", segments); }
    void ShowGeneric(UBYTE position, UBYTE segments) override { Lower(position, "generic", segments); }

    std::map<std::pair<int, int>, std::string> mTexts;
    std::map<std::pair<int, int>, bool> mIcons;
    std::map<int, std::string> mLower;
    int mTextWrites = 0;

private:
    void Lower(UBYTE position, const char* what, UBYTE segments)
    {
        mLower[position] = std::string(what) + " " + std::to_string(segments);
    }
};

class cStripTestLEDs : public cStripLEDDriver
{
public:
    void SetLCDisplayColour(UBYTE strip, eLCDBacklightColours colour) override { mColour[strip] = colour; }
    void SetChannelPeakLED(UBYTE strip, bool on) override
    {
        mPeak[strip] = on;
        ++mPeakWrites[strip];
    }
    void SetGRMeterLEDs(UBYTE strip, UBYTE count) override { mGR[strip] = count; }

    std::map<int, int> mColour;
    std::map<int, bool> mPeak;
    std::map<int, int> mPeakWrites;
    std::map<int, int> mGR;
};

class cStripTestPermissions : public cStripPermissions
{
public:
    bool GetCurrentUserPermission(eUserPermissions permission) override { return !mDenied.count(int(permission)); }
    void PermissionBlocked() override { ++mBlocked; }
    std::set<int> mDenied;
    int mBlocked = 0;
};

class cStripTestRack : public cStripRackContext
{
public:
    const char* GetMixRackPrefix() const override { return ""; }
    const sMixerConfigurationSettings& GetMixerConfiguration() const override { return mMixer; }
    const sInputConfigurationSettings& GetInputConfiguration() const override { return mInputs; }
    UBYTE GetChannelSelectorInstanceNumber() const override { return 0; }
    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInputs;
};

// Base-class strip controls for a set of channels, rebuilt on a new input or
// mixer configuration like the real container; counts the forwarded calls.
class cStripTestChannels : public cSurfaceChannelsInterface
{
public:
    cStripTestChannels(cBankSwitcherManager* manager, cStripRackContext* rack) : mManager(manager), mRack(rack) {}

    void InitialEnquiryComplete(cMarraChannelMapperDiscovery*) override { Build(); }
    cChannelStripControl* GetChannel(eChannelStripType type, UBYTE number) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dsp) override;
    void RotaryFunctionChange() override { ++mCalls["RotaryFunctionChange"]; }
    void ViewChanged() override;
    void NewRotaryMode(eCustomRotaryId) override { ++mCalls["NewRotaryMode"]; }
    void NoSendsOnFadersChanged() override { ++mCalls["NoSendsOnFadersChanged"]; }
    void SceneSafeAssignChanged() override;
    void TalkbackAssignChanged() override;
    void FreezeAssignOff() override;
    void ChannelColoursChanged() override { ++mCalls["ChannelColoursChanged"]; }
    void NewOutputPatch() override { ++mCalls["NewOutputPatch"]; }
    void NewIPChannelPatch() override { ++mCalls["NewIPChannelPatch"]; }
    void LinkInputPreAmp(UBYTE input, UBYTE remove) override
    {
        ++mCalls["LinkInputPreAmp"];
        Log("strips input", input, remove);
    }
    void LinkExternalInput(UBYTE mix, UBYTE remove) override
    {
        ++mCalls["LinkExternalInput"];
        Log("strips mix", mix, remove);
    }
    void NewInputConfiguration() override
    {
        ++mCalls["NewInputConfiguration"];
        Build();
    }
    void NewMixerConfiguration(bool fromShowRecall) override
    {
        ++mCalls["NewMixerConfiguration"];
        if (!fromShowRecall)
            Build();
    }
    void ShowRecalling() override { ++mCalls["ShowRecalling"]; }
    void PAFLNumberChanged(UBYTE number) override
    {
        ++mCalls["PAFLNumberChanged"];
        mPAFLNumber = number;
    }
    void SetRecallFilters(cSurfaceSceneSafesOrRecallFilter&) override { ++mCalls["SetRecallFilters"]; }

    std::map<std::string, int> mCalls;
    // When set, the preamp-link calls are appended as "<what> <number> <remove>".
    std::vector<std::string>* mLog = nullptr;
    UBYTE mPAFLNumber = 0;
    int mBuilds = 0;

private:
    void Log(const char* what, int number, int remove)
    {
        if (mLog)
            mLog->push_back(std::string(what) + " " + std::to_string(number) + " " + std::to_string(remove));
    }
    void Build();
    template <typename F> void ForEach(F call)
    {
        for (auto& entry : mStrips)
            call(entry.second.get());
    }
    cBankSwitcherManager* mManager;
    cStripRackContext* mRack;
    std::map<std::pair<int, int>, std::unique_ptr<cChannelStripControl>> mStrips;
};

// Channel colours read from a table the test fills; unset channels are 0.
class cStripTestColours : public cSurfaceChannelColoursInterface
{
public:
    explicit cStripTestColours(const std::map<std::pair<int, int>, UBYTE>& table) : mTable(table) {}
    UBYTE GetChannelColour(eChannelStripType type, UBYTE number) override
    {
        auto found = mTable.find({int(type), int(number)});
        return found == mTable.end() ? 0 : found->second;
    }

private:
    const std::map<std::pair<int, int>, UBYTE>& mTable;
};

class cStripTestFactory : public cSurfaceStripsFactory
{
public:
    explicit cStripTestFactory(cStripRackContext* rack) : mRack(rack) {}
    std::unique_ptr<cSurfaceChannelsInterface> CreateSurfaceChannels(cBankSwitcherManager* manager,
                                                                     cNonVolatileStorageManager&, UBYTE) override
    {
        auto channels = std::make_unique<cStripTestChannels>(manager, mRack);
        mChannels = channels.get();
        return channels;
    }
    std::unique_ptr<cSurfaceChannelColoursInterface> CreateChannelColours(cBankSwitcherManager*) override
    {
        ++mColoursCreated;
        return std::make_unique<cStripTestColours>(mColourTable);
    }
    cStripTestChannels* mChannels = nullptr;
    int mColoursCreated = 0;
    std::map<std::pair<int, int>, UBYTE> mColourTable;

private:
    cStripRackContext* mRack;
};

// The fixture: a surface of one model, built and linked.
class cStripSurfaceTest : public cQZNetTest
{
protected:
    void SetUp() override;
    void DestroyObjects() override;

    // Builds storage, panel, manager and start; links everything.
    void BuildSurface(eUnitType model, bool clearStorage = true);
    // Tears the manager down, keeping the storage file.
    void DestroySurface();
    void CreatePanelProbes();

    cBankSwitcher* Bank(eBank bank) const { return mManager->GetBank(bank); }
    cChannelStripControl* Strip(eChannelStripType type, UBYTE number) const
    {
        return mFactory->mChannels->GetChannel(type, number);
    }
    cChannelStripControl* Unassigned() const { return Strip(eNoChannelStrip, 0); }
    cProbeNetObject* Probe(const std::string& name) const;
    // The probe of a per-strip panel object, by format and surface strip (from 0).
    cProbeNetObject* StripProbe(const char* format, int surfaceStrip) const;
    // Sends to the manager or a bank from the sender probe and delivers.
    void SendTo(cNetObject* to, UWORD method, const std::vector<UBYTE>& data);
    // The data of every parameter message a probe received on `method`.
    std::vector<std::vector<UBYTE>> Got(cProbeNetObject* probe, UWORD method = 0x1000) const
    {
        return probe->DataReceivedWithMethod(method);
    }
    void ClearProbes();
    // A probe linked to one parameter of an object, for what has no panel object.
    cProbeNetObject* WatchParameter(cNetObject* object, UWORD parameter);
    // Assigns layer 0 of the left bank, strip by strip; the rest stays empty.
    void AssignLeftLayer0(const std::vector<sChannelStripKey>& keys);
    const std::string& Text(int surfaceStrip, eLCDRect rect)
    {
        return mDisplays[surfaceStrip / 4].mTexts[{surfaceStrip % 4, rect}];
    }

    eUnitType mModel = eUnitTypeKestrowSurface;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cSurfaceHardwareDiscoveryBase mHardware;
    cStripTestRack mRack;
    cStripTestPermissions mPermissions;
    cStripTestLEDs mLEDs;
    cStripTestDisplay mDisplays[9];
    cStripDisplayDriver* mDisplayPointers[9] = {};
    std::unique_ptr<cStripTestFactory> mFactory;
    // When set, the manager builds its strips with this factory instead.
    cSurfaceStripsFactory* mFactoryOverride = nullptr;
    std::unique_ptr<cBankSwitcherManager> mManager;
    std::map<std::string, std::unique_ptr<cProbeNetObject>> mProbes;
    std::unique_ptr<cProbeNetObject> mSender;
    std::vector<std::unique_ptr<cProbeNetObject>> mParameterWatches;
};
