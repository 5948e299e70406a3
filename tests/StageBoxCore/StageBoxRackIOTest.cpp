// The rack's expander and option-card side as the audio core builds, drives
// and destroys it: the objects at their places in the build order, the option
// card drivers the settings call for, recall filters reaching the real objects,
// and a teardown that leaves nothing behind.
#include "KRX/KRXCommon/Expanders/AnalogueInput.h"
#include "KRX/KRXCommon/Expanders/CorvexDriver.h"
#include "KRX/KRXCommon/Expanders/Zv32DigitalInput.h"
#include "KRX/KRXCommon/Expanders/Zv32DigitalOutput.h"
#include "KRX/KRXCommon/OptionCards/PortBPlusManager.h"
#include "KRX/StageBox/Core/Expanders/StageBoxCorvexAnalogueInputDriver.h"
#include "KRX/StageBox/Core/Expanders/StageBoxCorvexDeviceManager.h"
#include "KRX/StageBox/Core/Expanders/StageBoxCorvexDigitalDrivers.h"
#include "KRX/StageBox/Core/Expanders/StageBoxMicPreDriver.h"

#include "AudioCoreTestSupport.h"

#include <QSettings>

namespace {

class StageBoxRackIOTest : public cAudioCoreTest
{
protected:
    void BuildWithCards(const QStringList& cards)
    {
        // The card list is in place before Build runs. It stays in the settings afterwards, so
        // each call writes its own list, even an empty one.
        QSettings().setValue("Setup/MixRackOptionCards", cards);
        mRealRackIO = true;
        Build(WorkedExampleMixerConfiguration());
        // The rack root asks for the option cards' own objects after the engine.
        mCore->CreateNetObjects(*mStorage);
        Link();
        // An ASSERT in a helper returns only from the helper. The calling test carries on after
        // the failure is recorded.
        ASSERT_FALSE(gSystemBuilder->IsBusy());
    }
    // Gives null when the core has no rack IO or holds one of another type.
    cStageBoxRackIO* IO() const { return dynamic_cast<cStageBoxRackIO*>(mCore->GetRackIO()); }
    static UWORD RackIOHandle(const char* name)
    {
        cNetObject* object = gRegistryRouter->FindObjectByName(name);
        // EXPECT is used because ASSERT needs a function returning void. A missing object is
        // reported by name and yields handle 0, so the caller can go on comparing.
        EXPECT_NE(object, nullptr) << name;
        return object ? object->GetHandle() : 0;
    }
};

TEST_F(StageBoxRackIOTest, TheExpanderSideIsBuiltAtItsPlacesAndLinked)
{
    BuildWithCards({});
    cStageBoxRackIO* io = IO();
    ASSERT_NE(io, nullptr);
    ASSERT_NE(io->GetLinkDriver(), nullptr);
    // The manager is cast to the base type so that both sides compare as the same pointer type.
    EXPECT_EQ(io->GetLinkDriver()->GetDeviceManager(), static_cast<cCorvexDeviceManager*>(io->GetDeviceManager()));

    const char* order[] = {"Zero dB Mic-Pre",
                           "Stagebox Option Card Discovery",
                           "Input Channel Name Colour Manager",
                           "Channel Mapper",
                           "StageBox Analogue Input, Number 01",
                           "StageBox Analogue Input, Number 64",
                           "Stagebox Corvex NetObject",
                           "StageBox Corvex Analogue Input, Number 01",
                           "StageBox Corvex Analogue Input, Number 64",
                           "Input Type PEQ Attributes",
                           "StageBox Metering Repeater"};
    // Handles stand for build order here: each name must have a higher handle than the one before
    // it. Eleven names give ten comparisons, starting at index 1 because each looks back one
    // place.
    for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        EXPECT_LT(RackIOHandle(order[i - 1]), RackIOHandle(order[i])) << order[i];
    EXPECT_TRUE(mCore->GetSceneHost() != nullptr);
    EXPECT_TRUE(IO()->GetOptionCardObjectNames().empty());
}

// Card ids from the settings (hexadecimal, one per slot) to the objects the
// slots get, in slot order.
TEST_F(StageBoxRackIOTest, OptionCardSettingsGiveTheirDriversObjects)
{
    struct sCase
    {
        QStringList mCards;
        std::vector<std::string> mNames;
        // Objects a card makes that scenes do not hold.
        std::vector<std::string> mOthers;
    };
    // The number at the end of an object's name is the slot, counted from 1, with empty slots
    // included: in "0", "3", "4" the card 3 sits in slot 2 and gets "02", and card 4 gets "03". Id
    // "11" is hexadecimal, 17 in decimal; its object is expected to exist but not to be in the
    // scene list. Card 2 adds no name to either list.
    const sCase cases[] = {
        {{"4"}, {"MADI Set-up Option Card, 01"}, {}},
        {{"0", "3", "4"}, {"Vek Option Card Status. Option Card, 02", "MADI Set-up Option Card, 03"}, {}},
        {{"11", "0", "0"}, {}, {"PORT B GIGA VEK MAC Address Setup. Option Card, 01"}},
        {{"0", "0", "2"}, {}, {}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mCards.join(",").toStdString());
        BuildWithCards(c.mCards);
        // Comparing whole vectors checks the order as well as the names, and catches an extra
        // name.
        EXPECT_EQ(IO()->GetOptionCardObjectNames(), c.mNames);
        std::vector<std::string> all = c.mNames;
        all.insert(all.end(), c.mOthers.begin(), c.mOthers.end());
        for (const std::string& name : all)
            EXPECT_TRUE(Exists(name.c_str())) << name;
        Destroy();
        // The registry is polled before the lookups, so that they see its state after the
        // teardown.
        gRegistryRouter->SyscallPoll();
        for (const std::string& name : all)
            EXPECT_FALSE(Exists(name.c_str())) << name;
        // The next round's BuildWithCards uses mStorage again, so it is opened anew after Destroy.
        OpenStorage();
    }
}

TEST_F(StageBoxRackIOTest, RecallFiltersReachTheRackAndExpanderObjects)
{
    BuildWithCards({});
    cStageBoxRackIO* io = IO();
    sIOSceneSafeRecallFilter on;
    on.mFlag[0] = true;

    // Index 5 must reach that mic-pre input alone: not its neighbour 4, and not the expander input
    // that has the same number.
    mCore->IORecallFilterChanged(5, on);
    EXPECT_TRUE(io->GetMicPreDriver()->GetAnalogueInput(5)->GetRecallFilter());
    EXPECT_FALSE(io->GetMicPreDriver()->GetAnalogueInput(4)->GetRecallFilter());
    EXPECT_FALSE(io->GetAnalogueInputDriver()->GetAnalogueInput(5)->GetRecallFilter());

    // An even expander socket also filters the digital input it shares.
    mCore->CorvexIORecallFilterChanged(6, on);
    // Two analogue sockets share one digital input, so socket 6 maps to 6 / 2 = 3. Digital input 2
    // is checked to catch a result that is one too low.
    EXPECT_TRUE(io->GetAnalogueInputDriver()->GetAnalogueInput(6)->GetRecallFilter());
    EXPECT_TRUE(io->GetDigitalInputDriver()->GetZv32DigitalInput(3)->GetRecallFilter());
    EXPECT_FALSE(io->GetDigitalInputDriver()->GetZv32DigitalInput(2)->GetRecallFilter());
    mCore->CorvexIORecallFilterChanged(7, on);
    // Socket 7 is odd and passes nothing on. Digital input 4 would catch 7 being rounded up to 8 /
    // 2; input 3 can't be used for this, as socket 6 has already set its filter.
    EXPECT_FALSE(io->GetDigitalInputDriver()->GetZv32DigitalInput(4)->GetRecallFilter());

    sStageBoxOtherSceneSafeRecallFilter other;
    other.mFlag[sStageBoxOtherSceneSafeRecallFilter::eDigitalOutputSampleRate] = true;
    mCore->OtherRecallFilterChanged(other);
    // One flag covers the digital outputs as a group; outputs 0 and 31 are checked as the two ends
    // of the range.
    EXPECT_TRUE(io->GetDigitalOutputDriver()->GetZv32DigitalOutput(0)->GetRecallFilter());
    EXPECT_TRUE(io->GetDigitalOutputDriver()->GetZv32DigitalOutput(31)->GetRecallFilter());
}

TEST_F(StageBoxRackIOTest, TheTeardownDeletesTheExpanderSideAndLeavesNothing)
{
    // Counted before the build, so the last line can tell whether anything built since then is
    // still alive.
    const int before = cNetObject::LiveObjectCount();
    BuildWithCards({"4", "3"});
    // Fetched before the teardown and read after it: DestroyAudioCoreObjects deletes what the rack
    // IO holds and clears its pointers, while the rack IO itself is still there to be asked.
    cStageBoxRackIO* io = IO();
    mCore->DestroyAudioCoreObjects();
    EXPECT_EQ(io->GetOptionCardManager(), nullptr);
    EXPECT_EQ(io->GetMicPreDriver(), nullptr);
    EXPECT_EQ(io->GetLinkDriver(), nullptr);
    EXPECT_EQ(io->GetDeviceManager(), nullptr);
    EXPECT_EQ(io->GetAnalogueInputDriver(), nullptr);
    EXPECT_EQ(io->GetDigitalInputDriver(), nullptr);
    EXPECT_EQ(io->GetDigitalOutputDriver(), nullptr);
    // Null pointers alone would not show that the objects are gone, so they are also looked up by
    // name. Card 4 is in the first slot here, hence "01".
    EXPECT_FALSE(Exists("Stagebox Corvex NetObject"));
    EXPECT_FALSE(Exists("StageBox Analogue Input, Number 01"));
    EXPECT_FALSE(Exists("Stagebox Option Card Discovery"));
    EXPECT_FALSE(Exists("MADI Set-up Option Card, 01"));
    Destroy();
    EXPECT_EQ(cNetObject::LiveObjectCount(), before);
}

} // namespace
