// "Never lose a show": what a user sets on the rack must read back the same
// after the rack stops and starts again on the same storage image. A seeded
// run of user changes goes through the messages a surface sends; every
// object's parameters are then read the way a peer reads them, the rack is
// restarted, and they are read again and compared byte for byte.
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
#include "support/RestartSnapshot.h"

#include <functional>
#include <iterator>
#include <random>

namespace {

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

class NolbaBoxRestartInvarianceTest : public cNolbaBoxFixture
{
protected:
    // Links a reader to every parameter of every object with sync, records
    // the values sent, and takes the links away again.
    tRestartSnapshot Snapshot()
    {
        VerifyAndClearErrors();
        AllowError("");
        tRestartSnapshot snapshot = RestartSnapshot::ReadEveryParameter([this] { Pump(cAudioCoreTest::kPumpLimit); });
        VerifyAndClearErrors();
        return snapshot;
    }

    // Seeded changes near the values read, then the ticks that carry what
    // waits for them (the graphic EQs' coefficients, the delays' changes) to
    // the stored objects.
    void MakeRestartChanges(const tRestartSnapshot& values, int count, std::mt19937& random)
    {
        const UWORD identity = mBox->GetIdentification()->GetHandle();
        AllowRefusals();
        RestartSnapshot::SendChanges(
            values, count, random,
            [identity](const sRestartParameterKey& key) {
                cNetObject* object = gRegistryRouter->FindObjectByName(key.mObject.c_str());
                return object->GetHandle() == identity || RestartNotSentBySurface(key) || RestartInMemoryOnly(key);
            },
            [this] { Pump(cAudioCoreTest::kPumpLimit); });
        Tick(40);
        LinkAll(cAudioCoreTest::kLinkTicks);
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
        RestartSnapshot::ExpectSame(before, now, RestartInMemoryOnly);
    }
}

} // namespace
