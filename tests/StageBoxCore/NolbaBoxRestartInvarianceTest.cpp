// "Never lose a show": what a user sets on the rack must read back the same
// after the rack stops and starts again on the same storage image. A seeded
// run of user changes goes through the messages a surface sends; every
// object's parameters are then read the way a peer reads them (a link with
// sync, which sends the value at once), the rack is restarted, and they are
// read again and compared byte for byte.
#include "KRX/KRXCommon/IPController/IPCtlrManagerBase.h"
#include "KRX/KRXCommon/Scene/SceneManager.h"
#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"
#include "KRX/StageBox/Core/Mixers/FXMixer.h"
#include "KRX/StageBox/Core/Mixers/InputMixer.h"
#include "KRX/StageBox/Core/Mixers/MixMixer.h"
#include "KRX/StageBox/Core/Processing/Compressor.h"
#include "KRX/StageBox/Core/Processing/Delay.h"
#include "KRX/StageBox/Core/Processing/DirectOutput.h"
#include "QZNet/Core/QZNetMethods.h"

#include "NolbaBoxTestSupport.h"

#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <typeinfo>

namespace {

// One parameter's value as a peer linked to it is sent it.
struct sRestartParameterKey
{
    std::string mObject;
    UWORD mMethod;
    bool operator<(const sRestartParameterKey& other) const
    {
        return mObject != other.mObject ? mObject < other.mObject : mMethod < other.mMethod;
    }
};
using tRestartSnapshot = std::map<sRestartParameterKey, std::vector<UBYTE>>;

const char* const kRestartRefusals[] = {
    "Unknown Method",
    "Version number mismatch",
    "FXManager control parameters setting - NYI",
    "ERROR: Method 0x",
    "should not get this message",
    "Insert needs to be assigned via the channel mapper",
    "max allowed is",
    "Value Out of Range",
    "Invalid Mix Send Source",
    "Forcing Muted audio source",
    "NumberOfLayers is less than the minimum possible value",
    "Bad conversion to boolean",
    "Source number out of range",
    "Message too short",
    "Option Card ID cannot be set",
    "is not terminated within",
};


// The input pairs made stereo in the run, and their right sides.
const std::vector<int> kRestartStereoPairs = {2, 6, 10};
const char* const kRestartRightInputs[] = {"Input Channel 06", "Input Channel 14", "Input Channel 22"};


// Parameters no surface sends to, left out of the changes.
bool RestartNotSentBySurface(const sRestartParameterKey& key)
{
    const std::string& name = key.mObject;
    // The right side of a stereo mix or input pair follows its left side by
    // links made at every start: a surface sends to the left side.
    if (name.size() > 6 && name.compare(name.size() - 6, 6, " Right") == 0)
        return true;
    for (const char* right : kRestartRightInputs)
        if (name.find(right) != std::string::npos)
            return true;
    // The mixers' raw gain matrices are computed from the records (fader,
    // sends, pans) and computed again at start.
    if (name == "Input Mixer")
        return key.mMethod < cInputMixer::M_MAIN_GAIN;
    if (name == "FX Return Mixer")
        return key.mMethod < cFXMixer::M_MAIN_GAIN;
    if (name == "Mix Mixer")
        return key.mMethod < cMixMixer::M_MAIN_GAIN;
    // Each channel's direct output takes its source, fader and mute
    // following and compensation from the global direct outputs' links at
    // start: the surface sets the global object, not the copies.
    if (name.rfind("Direct Output, ", 0) == 0)
        return key.mMethod != M_DIRECT_OUTPUT_TRIM;
    // An insert is assigned by patching it (the channel mapper tells it),
    // not by a value sent to it.
    if (name.rfind("Insert", 0) == 0 && name.find(" - Intermediate") != std::string::npos)
        return key.mMethod == 0x1000;
    return false;
}

// What lives in memory only and is made afresh at every start, left out of
// the comparison (and of the changes).
bool RestartInMemoryOnly(const sRestartParameterKey& key)
{
    const std::string& name = key.mObject;
    // A delay's mute on change is not stored: the delay settings push it
    // at start.
    if (key.mMethod == M_DELAY_MUTE_ON_CHANGE && name.find("Delay") != std::string::npos &&
        dynamic_cast<cDelay*>(gRegistryRouter->FindObjectByName(name.c_str())))
        return true;
    // A graphic EQ's narrow cut is the front end's, kept by the
    // intermediate only.
    if (name.rfind("Graphic EQ, ", 0) == 0 && name.find(" - Intermediate") != std::string::npos)
        return key.mMethod == 0x1004;
    // Which expanders and cards are there, and who they are, is what they
    // report after every start.
    if (name == "Stagebox Corvex Status Manager" || name.find("Option Card Status") != std::string::npos)
        return true;
    // Whether the clock is locked is what the clock hardware says.
    if (name == "PLL Locked Source")
        return true;
    // The compressor takes its attack, recovery, burn and transient states
    // only in its type 2; its intermediate keeps what it was sent in any
    // type, and is synced from the compressor at start.
    if (name.rfind("Compressor, ", 0) == 0 && name.find(" - Intermediate") != std::string::npos)
        return key.mMethod >= M_COMPRESSOR_ATTACK_STATE && key.mMethod <= M_COMPRESSOR_TRANSIENT_STATE;
    // Hands out a channel selector to a surface that asks: who is connected
    // lives in memory and starts free at every start, and the selectors
    // beyond the first are made on demand.
    if (name == "Channel Selector Manager" || name.rfind("Control Surface Channel Selector ", 0) == 0)
        return true;
    // Live meter levels.
    if (name == "StageBox Metering Repeater")
        return true;
    // Every start names the two monitor channels "Wedge" and "IEM" afresh.
    if (name == "Monitor Channel Name Colour Manager")
        return key.mMethod < 0x1002;
    // The scene manager starts with nothing recalled.
    if (name == "StageBox Scene Manager")
        return key.mMethod == M_SCENE_RECALL || key.mMethod == M_SCENE_LAST_RECALLED ||
               key.mMethod == M_SCENE_LAST_EMBEDDED_RECALLED;
    // A remote controller's encoder keeps the last position it was sent
    // (an assigned one is synced from the parameter it controls when it is
    // linked at start): no stored setting.
    if (name.rfind("StageBox Lumo", 0) != 0)
        return false;
    if (auto* manager = dynamic_cast<cIPCtlrManagerBase*>(gRegistryRouter->FindObjectByName(name.c_str())))
        return key.mMethod >= manager->GetEncoderValueBase() && key.mMethod < manager->GetEncoderRangeBase();
    return false;
}

// Another value near the one read that a surface could send as well: a
// switch turned over, a choice a step back toward the first, a level or a
// position a few steps toward the middle of its range, one byte of a block
// (past its leading bypass and type) a step toward its middle.
std::vector<UBYTE> RestartNearbyValue(std::vector<UBYTE> value, std::mt19937& random)
{
    if (value.size() == 1) {
        value[0] = value[0] <= 1 ? UBYTE(value[0] ^ 1) : UBYTE(value[0] - 1);
    } else if (value.size() == 2) {
        const UWORD word = UWORD(value[0] << 8 | value[1]);
        // Level codes 0 and 1 both mean off: a level at off moves further.
        const int step = int((word == 0 ? 2 : 1) + random() % 4);
        const UWORD moved = UWORD(word < 0x8000 ? word + step : word - step);
        value = {UBYTE(moved >> 8), UBYTE(moved & 0xFF)};
    } else if (value.size() > 2) {
        UBYTE& byte = value[2 + random() % (value.size() - 2)];
        byte = UBYTE(byte < 0x80 ? byte + 1 : byte - 1);
    }
    return value;
}

void RestartExpectSame(const tRestartSnapshot& before, const tRestartSnapshot& after)
{
    const auto hex = [](const std::vector<UBYTE>& bytes) {
        std::string text;
        char pair[4];
        for (UBYTE x : bytes) {
            std::snprintf(pair, sizeof pair, "%02X", x);
            text += pair;
        }
        return text;
    };
    for (const auto& entry : before) {
        if (RestartInMemoryOnly(entry.first))
            continue;
        auto it = after.find(entry.first);
        if (it == after.end())
            ADD_FAILURE() << "gone: \"" << entry.first.mObject << "\" 0x" << std::hex << entry.first.mMethod;
        else if (it->second != entry.second)
            ADD_FAILURE() << "changed: \"" << entry.first.mObject << "\" 0x" << std::hex << entry.first.mMethod
                          << " " << hex(entry.second) << " -> " << hex(it->second);
    }
    for (const auto& entry : after)
        if (!RestartInMemoryOnly(entry.first) && !before.count(entry.first))
            ADD_FAILURE() << "new: \"" << entry.first.mObject << "\" 0x" << std::hex << entry.first.mMethod;
}

class NolbaBoxRestartInvarianceTest : public cNolbaBoxFixture
{
protected:
    void DestroyObjects() override
    {
        mReader.reset();
        cNolbaBoxFixture::DestroyObjects();
    }

    // Links a reader to every parameter of every object with sync, records
    // the values sent, and takes the links away again.
    tRestartSnapshot Snapshot()
    {
        // Objects refuse a sync on their commands and on what they only
        // pass on, each with a logged error: what they answer is enough.
        VerifyAndClearErrors();
        AllowError("");
        mReader = std::make_unique<cProbeNetObject>("Restart Snapshot Reader", 0);
        std::map<UWORD, std::string> names;
        for (UWORD handle = 1; handle <= cRegistryRouter::kHandleCount; ++handle) {
            cNetObject* object = gRegistryRouter->GetObject(handle);
            if (!object || dynamic_cast<cProbeNetObject*>(object))
                continue;
            names[handle] = object->GetObjectName();
            for (UWORD index = 0; index < object->GetNumberOfParameters(); ++index)
                Link(handle, UWORD(PARAMETER_BASE + index), M_OBJECT_ADD_TO_INFORM_LIST);
            Pump(cAudioCoreTest::kPumpLimit);
        }
        tRestartSnapshot snapshot;
        for (const cQZNetMessage& message : mReader->Received()) {
            if (message.mMethod < PARAMETER_BASE)
                continue;
            auto name = names.find(message.mSource);
            if (name == names.end())
                continue;
            snapshot[{name->second, message.mMethod}] = cProbeNetObject::Bytes(message);
        }
        for (const auto& entry : names) {
            cNetObject* object = gRegistryRouter->GetObject(entry.first);
            for (UWORD index = 0; object && index < object->GetNumberOfParameters(); ++index)
                Link(entry.first, UWORD(PARAMETER_BASE + index), M_OBJECT_REMOVE_FROM_INFORM_LIST);
            Pump(cAudioCoreTest::kPumpLimit);
        }
        mReader.reset();
        VerifyAndClearErrors();
        return snapshot;
    }

    // Sends `count` seeded changes near the values of `values` (what a
    // snapshot read), each to an object that still exists.
    void MakeRestartChanges(const tRestartSnapshot& values, int count, std::mt19937& random)
    {
        const UWORD identity = mBox->GetIdentification()->GetHandle();
        std::vector<std::pair<sRestartParameterKey, std::vector<UBYTE>>> all(values.begin(), values.end());
        // Where each object's parameters start in the list: half of the
        // changes pick an object first, so that the few parameters of the
        // many small objects are changed as well as the mixers' thousands.
        std::vector<size_t> objectStarts;
        for (size_t i = 0; i < all.size(); ++i)
            if (i == 0 || all[i].first.mObject != all[i - 1].first.mObject)
                objectStarts.push_back(i);
        objectStarts.push_back(all.size());
        mReader = std::make_unique<cProbeNetObject>("Restart Change Sender", 0);
        AllowRefusals();
        for (int change = 0; change < count; ++change) {
            size_t index = random() % all.size();
            if (change % 2) {
                const size_t object = random() % (objectStarts.size() - 1);
                index = objectStarts[object] + random() % (objectStarts[object + 1] - objectStarts[object]);
            }
            const auto& picked = all[index];
            cNetObject* object = gRegistryRouter->FindObjectByName(picked.first.mObject.c_str());
            if (!object || object->GetHandle() == identity || RestartNotSentBySurface(picked.first) ||
                RestartInMemoryOnly(picked.first))
                continue;
            mReader->Send(0, object->GetHandle(), picked.first.mMethod, RestartNearbyValue(picked.second, random));
            Pump(cAudioCoreTest::kPumpLimit);
        }
        // The engine's ticks carry what waits for them (the graphic EQs'
        // coefficients, the delays' changes) to the stored objects.
        Tick(40);
        LinkAll(cAudioCoreTest::kLinkTicks);
        mReader.reset();
    }

    void Link(UWORD handle, UWORD method, UWORD request)
    {
        const UWORD reader = mReader->GetHandle();
        mReader->Send(0, handle, request,
                      {0, 0, UBYTE(reader >> 8), UBYTE(reader & 0xFF), UBYTE(method >> 8), UBYTE(method & 0xFF),
                       UBYTE(method >> 8), UBYTE(method & 0xFF), 0, 1});
    }

    // A step away from a value is now and then out of its range, or the
    // parameter is one the object only reports: refused or clamped with a
    // logged error, which leaves a state like any other. What was kept out
    // of range is clamped again, and logged, when the restart reads it.
    void AllowRefusals()
    {
        for (const char* refusal : kRestartRefusals)
            AllowError(refusal);
    }

    void Restart()
    {
        AllowRefusals();
        mBox.reset();
        Pump();
        Build();
    }

    std::unique_ptr<cProbeNetObject> mReader;
};

TEST_F(NolbaBoxRestartInvarianceTest, ARestartChangesNoParameterTheUserSet)
{
    Build();
    ASSERT_EQ(mBox->GetBootStatusCode(), 0u);
    std::mt19937 random(20270104);
    // Changes, then another configuration of the mix side or of the
    // inputs, more changes and another configuration, then a restart.
    const std::function<void()> inputPairs = [&] {
        cQZNetMessage pairs(InputConfigurationCodec::kMessageSize);
        FillInputPairsMessage(pairs, kRestartStereoPairs);
        mBox->GetIdentification()->SetInputConfiguration(pairs, false);
        Pump(cAudioCoreTest::kPumpLimit);
        LinkAll(cAudioCoreTest::kLinkTicks);
    };
    const std::vector<std::function<void()>> rounds[] = {
        {[&] { StoreMixerConfiguration(WorkedExampleMixerConfiguration()); }, inputPairs},
        {[&] { StoreMixerConfiguration(MakeMixerConfiguration(4, 2, 2, 2, 8, 2, eMainMixLRMsum, 1, 2, 2)); }},
    };
    tRestartSnapshot now = Snapshot();
    for (size_t round = 0; round < std::size(rounds); ++round) {
        SCOPED_TRACE(round);
        for (const std::function<void()>& configure : rounds[round]) {
            MakeRestartChanges(now, 1200, random);
            configure();
        }
        const tRestartSnapshot before = Snapshot();
        Restart();
        now = Snapshot();
        EXPECT_GT(before.size(), 100000u);
        RestartExpectSame(before, now);
    }
}

} // namespace
