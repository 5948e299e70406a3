/*
 * Runs a cSurfaceSoftControlManager with 26 switches and 26 LEDs on an image file in the test's
 * temporary directory, with probes standing in for the objects around it. Assignments go in as a
 * status block through SendStatus and come back through Status, while RecordsOf gives the bytes to
 * look for in the image itself. Open and Close replace the manager and its storage together and
 * leave the probes alive, so a test can close, change the file and open again.
 */
#pragma once
// The soft control manager on a storage image of its own, with probes for
// the key and LED objects and the objects its controls link to, and helpers
// for status blocks and settings of several kinds.
#include "KRX/Surface/SoftControls/MixRackConfigurationSource.h"
#include "KRX/Surface/SoftControls/SoftControlManager.h"

#include "KRX/KRXCommon/SoftControls/ChannelToggleSoftControls.h"
#include "KRX/KRXCommon/SoftControls/SoftControl.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/CustomMIDISoftSetting.h"
#include "KRX/KRXCommon/SoftSettings/PAFLSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/SceneSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/TapTempoSoftSetting.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include "TestMixRack.h"
#include "support/ChannelMapperProbe.h"
#include "support/MixerConfigurations.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;
using tSetting = std::unique_ptr<cSoftSetting>;

// Keys are counted from 0 in the code but from 1 in object names: key 0 with "Control Surface User
// %02d LED" gives "Control Surface User 01 LED". Names longer than 63 characters are cut.
inline std::string KeyName(const char* format, int key)
{
    char name[64];
    std::snprintf(name, sizeof(name), format, key + 1);
    return name;
}

// A status block of the given settings: switches first, then LEDs.
inline cQZNetMessage StatusOf(UBYTE version, UWORD switches, UWORD leds, const std::vector<const cSoftSetting*>& settings)
{
    // The header takes 5 bytes: the version at 0, the switch count at 1 and the LED count at 3,
    // two bytes each. The settings' sizes are added up first because the message gets its full
    // length before anything is written. The counts are written as given, so the caller must make
    // them add up to the number of settings.
    UWORD length = 5;
    for (const cSoftSetting* s : settings)
        length = static_cast<UWORD>(length + s->GetSizeofData());
    cQZNetMessage message;
    message.SetLength(length);
    message.SetDataBufferUBYTE(version, 0);
    message.SetDataBufferUWORD(switches, 1);
    message.SetDataBufferUWORD(leds, 3);
    // PackMessage moves `position` on past what it wrote, so the settings follow each other
    // without gaps.
    UWORD position = 5;
    for (const cSoftSetting* s : settings)
        s->PackMessage(message, position);
    return message;
}

inline tBytes BytesOf(const cQZNetMessage& message) { return cProbeNetObject::Bytes(message); }

class cSoftControlManagerTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mMapper = MakeChannelMapperProbe();
        mInputs = std::make_unique<cProbeNetObject>("Input Mixer", 0x3000);
        mScenes = std::make_unique<cProbeNetObject>("Surface Scene Manager", 1);
        mScenes->SetParameter(0x1000, Word(0), false);
        mMIDI = std::make_unique<cProbeNetObject>("Surface MIDI Manager", 2);
        mGlobalTap = std::make_unique<cProbeNetObject>("FX Global Tap Tempo", 1);
        mRepeater = std::make_unique<cProbeNetObject>("Metering Repeater", 0x800);
        for (int key = 0; key < 26; ++key) {
            mSwitches.push_back(std::make_unique<cProbeNetObject>(KeyName("Control Surface User %02d Switch", key).c_str(), 1));
            mSwitches.back()->SetParameter(0x1000, {0}, false);
            mLEDs.push_back(std::make_unique<cProbeNetObject>(KeyName("Control Surface User %02d LED", key).c_str(), 1));
        }
        mReader = std::make_unique<cProbeNetObject>("Status Reader", 0x80);
        // Comes last because Open links the manager, and the probes it links to must exist by
        // then.
        Open();
    }
    void DestroyObjects() override
    {
        mManager.reset();
        mMapper.reset();
        mInputs.reset();
        mScenes.reset();
        mMIDI.reset();
        mGlobalTap.reset();
        mRepeater.reset();
        mSwitches.clear();
        mLEDs.clear();
        mReader.reset();
    }
    void TearDown() override
    {
        cQZNetTest::TearDown();
        // The storage outlives the base class's teardown, as the manager was built on it.
        mStorage.reset();
    }
    QString Image() const { return TempPath() + "/Surface SRAM"; }
    // Closes the manager and its image, so the image file can be read or replaced.
    void Close()
    {
        mManager.reset();
        Pump();
        mStorage.reset();
    }
    // The 35-byte records of these settings, one after the other, as the
    // manager keeps them in the image.
    static QByteArray RecordsOf(const std::vector<tSetting>& settings)
    {
        QByteArray records;
        for (const tSetting& setting : settings) {
            // Zeroed for each setting, so the bytes a short setting leaves unused are 0. Records
            // have a fixed size: slot 10 starts at byte 350, whatever the kinds before it.
            UBYTE record[cSoftSetting::kRecordSize] = {};
            UWORD position = 0;
            setting->WriteToBBSRAM(record, position, sizeof(record));
            records.append(reinterpret_cast<const char*>(record), int(sizeof(record)));
        }
        return records;
    }
    // Builds the manager anew on the image file; `clear` starts from a zeroed image.
    void Open(bool clear = false)
    {
        // The old manager and storage are gone before the file is opened again, so two storage
        // managers never share it. Without `clear` the new manager reads back what the last one
        // stored.
        mManager.reset();
        Pump();
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Surface SRAM", 0x4000, clear, true);
        mManager = std::make_unique<cSurfaceSoftControlManager>(26, 26, *mStorage, mRack);
        LinkAll();
    }
    tBytes Status()
    {
        // Clearing first makes the reply at index 0 the answer to this request and not an older
        // one.
        mReader->ClearReceived();
        mReader->Send(0, mManager->GetHandle(), M_ALL_GET_CURRENT_STORE);
        Pump();
        return BytesOf(mReader->ReceivedWithMethod(M_REPLY_OK).at(0));
    }
    void SendStatus(UWORD method, const cQZNetMessage& status)
    {
        // This only delivers the message. A test that needs the resulting controls runs Tick and
        // LinkAll afterwards, as the scene recall tests do.
        mReader->Send(0, mManager->GetHandle(), method, BytesOf(status));
        Pump();
    }
    // Three distinct settings per key index for switches and LEDs.
    static std::vector<tSetting> Assignments(int count, UWORD sceneBase)
    {
        std::vector<tSetting> settings;
        for (int i = 0; i < count; ++i) {
            // The kind follows from i % 3: index 0 is a scene recall of sceneBase, 1 a MIDI
            // setting with data byte 1, 2 a tap tempo with true and 5 one with false. Tap tempo
            // settings then repeat, so 8 equals 2. Another sceneBase changes just the scene
            // recalls.
            switch (i % 3) {
            case 0: settings.emplace_back(new cSceneRecallSoftSetting(static_cast<UWORD>(sceneBase + i), eRGBLEDGreen)); break;
            case 1: settings.emplace_back(new cCustomMIDISoftSetting({0x90, UBYTE(i)}, {0x80, UBYTE(i)}, eRGBLEDCyan)); break;
            default: settings.emplace_back(new cTapTempoSoftSetting(true, 0, i % 2 == 0, eRGBLEDYellow)); break;
            }
        }
        return settings;
    }
    // The pointers are borrowed: `settings` keeps ownership and must outlive the returned list.
    static std::vector<const cSoftSetting*> Pointers(const std::vector<tSetting>& settings)
    {
        std::vector<const cSoftSetting*> out;
        for (const auto& s : settings)
            out.push_back(s.get());
        return out;
    }

    // Declared before the storage and the manager, so it is destroyed after the manager that was
    // built on it.
    cTestMixRack mRack;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSurfaceSoftControlManager> mManager;
    std::unique_ptr<cProbeNetObject> mMapper, mInputs, mScenes, mMIDI, mGlobalTap, mRepeater, mReader;
    std::vector<std::unique_ptr<cProbeNetObject>> mSwitches, mLEDs;
};

} // namespace
