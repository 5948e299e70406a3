// "Never lose a show": what a user sets on the rack must read back the same
// after the rack stops and starts again on the same storage image. A seeded
// run of user changes goes through the messages a surface sends; every
// object's parameters are then read the way a peer reads them (a link with
// sync, which sends the value at once), the rack is restarted, and they are
// read again and compared byte for byte.
#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"
#include "KRX/StageBox/Core/Mixers/FXMixer.h"
#include "KRX/StageBox/Core/Mixers/InputMixer.h"
#include "KRX/StageBox/Core/Mixers/MixMixer.h"
#include "KRX/StageBox/Core/Processing/Compressor.h"
#include "KRX/StageBox/Core/Processing/Delay.h"
#include "KRX/StageBox/Core/Processing/DirectOutput.h"
#include "QZNet/Core/QZNetMethods.h"

#include "NolbaBoxTestSupport.h"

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
};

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

// The input pairs made stereo in the run, and their right sides.
const std::vector<int> kRestartStereoPairs = {2, 6, 10};
const char* const kRestartRightInputs[] = {"Input Channel 06", "Input Channel 14", "Input Channel 22"};


// Parameters that are no setting of the user's, left out of the changes.
bool RestartNoUserSetting(const sRestartParameterKey& key)
{
    const std::string& name = key.mObject;
    // The mixers' raw gain matrices are computed from the records (fader,
    // sends, pans) and computed again at start: no surface sets them.
    if (name == "Input Mixer")
        return key.mMethod < cInputMixer::M_MAIN_GAIN;
    if (name == "FX Return Mixer")
        return key.mMethod < cFXMixer::M_MAIN_GAIN;
    if (name == "Mix Mixer")
        return key.mMethod < cMixMixer::M_MAIN_GAIN;
    // Mute on change lives in memory and is pushed from the delay settings.
    if (name.rfind("Delay, ", 0) == 0 || name.rfind("Mix Delay, ", 0) == 0)
        return key.mMethod == M_DELAY_MUTE_ON_CHANGE;
    // Each channel's direct output takes its source, fader and mute
    // following and compensation from the global direct outputs' links at
    // start: the surface sets the global object, not the copies.
    if (name.rfind("Direct Output, ", 0) == 0)
        return key.mMethod != M_DIRECT_OUTPUT_TRIM;
    // An insert is assigned by patching it (the channel mapper tells it),
    // not by a value sent to it.
    if (name.rfind("Insert", 0) == 0 && name.find(" - Intermediate") != std::string::npos)
        return key.mMethod == 0x1000;
    // Hands out a channel selector to a surface that asks: who is connected
    // lives in memory and starts free at every start, and the selectors
    // beyond the first are made on demand.
    if (name == "Channel Selector Manager" || name.rfind("Control Surface Channel Selector ", 0) == 0)
        return true;
    // Which expanders and cards are there is what the expanders report.
    if (name == "Stagebox Corvex Status Manager")
        return true;
    // The right side of a stereo mix or input pair follows its left side by
    // links made at every start: a surface sends to the left side.
    if (name.size() > 6 && name.compare(name.size() - 6, 6, " Right") == 0)
        return true;
    for (const char* right : kRestartRightInputs)
        if (name.find(right) != std::string::npos)
            return true;
    // The compressor takes its attack, recovery, burn and transient states
    // only in its type 2; its intermediate keeps what it was sent in any type.
    if (name.rfind("Compressor, ", 0) == 0 && name.find(" - Intermediate") != std::string::npos)
        return key.mMethod >= M_COMPRESSOR_ATTACK_STATE && key.mMethod <= M_COMPRESSOR_TRANSIENT_STATE;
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
        const int step = int(1 + random() % 4);
        const UWORD moved = UWORD(word < 0x8000 ? word + step : word - step);
        value = {UBYTE(moved >> 8), UBYTE(moved & 0xFF)};
    } else if (value.size() > 2) {
        UBYTE& byte = value[2 + random() % (value.size() - 2)];
        byte = UBYTE(byte < 0x80 ? byte + 1 : byte - 1);
    }
    return value;
}

// What is compared after the restart: the objects that live in memory only
// are made afresh at every start.
bool RestartComparedAfterRestart(const sRestartParameterKey& key)
{
    const std::string& name = key.mObject;
    // The selectors beyond the first are made for surfaces that ask, and
    // the manager's count of them starts from one.
    if (name == "Channel Selector Manager" || name.rfind("Control Surface Channel Selector ", 0) == 0)
        return false;
    // Live meter levels.
    if (name == "StageBox Metering Repeater")
        return false;
    // The network remote controllers' managers are left to their own tests:
    // their key and encoder states show the controls they are assigned to.
    if (name.rfind("StageBox Lumo", 0) == 0)
        return false;
    // Pushed from the left side by the links made at every start.
    if (name.size() > 6 && name.compare(name.size() - 6, 6, " Right") == 0)
        return false;
    return !RestartNoUserSetting(key);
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
        if (!RestartComparedAfterRestart(entry.first))
            continue;
        auto it = after.find(entry.first);
        if (it == after.end())
            ADD_FAILURE() << "gone: \"" << entry.first.mObject << "\" 0x" << std::hex << entry.first.mMethod;
        else if (it->second != entry.second)
            ADD_FAILURE() << "changed: \"" << entry.first.mObject << "\" 0x" << std::hex << entry.first.mMethod
                          << " " << hex(entry.second) << " -> " << hex(it->second);
    }
    for (const auto& entry : after)
        if (RestartComparedAfterRestart(entry.first) && !before.count(entry.first))
            ADD_FAILURE() << "new: \"" << entry.first.mObject << "\" 0x" << std::hex << entry.first.mMethod;
}

TEST_F(NolbaBoxRestartInvarianceTest, ARestartChangesNoParameterTheUserSet)
{
    Build();
    ASSERT_EQ(mBox->GetBootStatusCode(), 0u);
    std::mt19937 random(20270104);
    const UWORD identity = mBox->GetIdentification()->GetHandle();
    for (int round = 0; round < 3; ++round) {
        const tRestartSnapshot now = Snapshot();
        std::vector<std::pair<sRestartParameterKey, std::vector<UBYTE>>> all(now.begin(), now.end());
        mReader = std::make_unique<cProbeNetObject>("Restart Change Sender", 0);
        AllowRefusals();
        for (int change = 0; change < 4000; ++change) {
            const auto& picked = all[random() % all.size()];
            cNetObject* object = gRegistryRouter->FindObjectByName(picked.first.mObject.c_str());
            if (!object || object->GetHandle() == identity || RestartNoUserSetting(picked.first))
                continue;
            mReader->Send(0, object->GetHandle(), picked.first.mMethod, RestartNearbyValue(picked.second, random));
            Pump(cAudioCoreTest::kPumpLimit);
        }
        // The engine's ticks carry what waits for them (the graphic EQs'
        // coefficients, the delays' changes) to the stored objects.
        Tick(40);
        LinkAll(cAudioCoreTest::kLinkTicks);
        mReader.reset();
        if (round == 0) {
            StoreMixerConfiguration(WorkedExampleMixerConfiguration());
        } else if (round == 1) {
            cQZNetMessage pairs(InputConfigurationCodec::kMessageSize);
            FillInputPairsMessage(pairs, kRestartStereoPairs);
            mBox->GetIdentification()->SetInputConfiguration(pairs, false);
            Pump(cAudioCoreTest::kPumpLimit);
            LinkAll(cAudioCoreTest::kLinkTicks);
        }
    }
    const tRestartSnapshot before = Snapshot();
    Restart();
    const tRestartSnapshot after = Snapshot();
    EXPECT_GT(before.size(), 100000u);
    RestartExpectSame(before, after);
}

} // namespace
