// The selected channel from the surface's Sel keys and from the touch screen,
// through the surface's "Control Surface Channel Selector Lite" and the rack's
// "Control Surface Channel Selector 01" to the channels' processing objects:
// a page linked to the Lite sees the selected channel's values, and a value
// the page sends reaches that channel's processing object and no other.
#include "SurfaceChannelsTestSupport.h"

#include "support/MixerConfigurations.h"

#include "KRX/KRXCommon/ChannelMapper/ChannelMapperBase.h"
#include "KRX/StageBox/Core/ChannelSelector/ChannelSelector.h"
#include "KRX/Surface/Core/ChannelSelector/ChannelSelectorLite.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/SystemBuilder.h"

#include <cstdio>
#include <functional>

namespace SelectedChannelFollowFile {

// The rack's patch as the selector reads it: nothing patched.
class cUnpatchedRackMapper : public cChannelMapperBase
{
public:
    explicit cUnpatchedRackMapper(const sMixerConfigurationSettings& mixer)
        : cChannelMapperBase("Select Follow Rack Patch", 1, false)
    {
        mMixerConfiguration = mixer;
        for (sAudioSource*& table : mSourceTables)
            table = mUnpatched;
    }

private:
    sAudioSource mUnpatched[kInputChannels];
};

// The parametric EQ's low-mid gain: the intermediate's parameter and the
// selector row every EQ page, graph and overview links to.
constexpr UWORD kEngineLowMidGain = 4103;
constexpr UWORD kSelectorLowMidGain = 4142;
constexpr UWORD kPageField = 0x1000;
constexpr const char* kPageName = "Select Follow PEQ Page";
constexpr const char* kSelectKey = "Control Surface Channel %02d Select Switch";

struct sCase {
    const char* mWhat;
    eChannelStripType mType;
    UBYTE mNumber;
    const char* mEngine;
};

// Mono groups 0-1, stereo group 2, mono FX sends 4-5, mono auxes 6-7, stereo
// FX send 8, stereo aux 10, mains 12-13; inputs 5 and 6 a stereo pair.
const sCase kCases[] = {
    {"input 2", eInputChannelStrip, 1, "Parametric EQ, Input Channel 02 - Intermediate"},
    {"input 25", eInputChannelStrip, 24, "Parametric EQ, Input Channel 25 - Intermediate"},
    {"stereo input 5/6", eInputChannelStrip, 4, "Parametric EQ, Input Channel 05 - Intermediate"},
    {"mono aux 2", eMonoAuxChannelStrip, 1, "Parametric EQ, Mix Channel 08 - Intermediate"},
    {"stereo group 1", eStereoGroupChannelStrip, 0, "Parametric EQ, Mix Channel 03 - Intermediate"},
    {"FX return 3", eFXReturnChannelStrip, 2, "Parametric EQ, FX Return 03 - Intermediate"},
};
const sCase kInput1 = {"input 1", eInputChannelStrip, 0, "Parametric EQ, Input Channel 01 - Intermediate"};

} // namespace SelectedChannelFollowFile

class SelectedChannelFollowTest : public cSurfaceChannelsTest
{
protected:
    void SetUp() override
    {
        using namespace SelectedChannelFollowFile;
        cSurfaceChannelsTest::SetUp();
        mRack.mMixer = WorkedExampleMixerConfiguration();
        mRack.mInputs.mIPStereoConfiguration.mStereo[2] = 1;
        UseRealBusStrips();
        Build();

        // Each channel's EQ keeps a low-mid gain of its own.
        UWORD gain = 0x4100;
        auto engine = [&](const sCase& c) {
            auto probe = std::make_unique<cProbeNetObject>(c.mEngine, UWORD(0x30));
            probe->SetParameter(kEngineLowMidGain, Word(gain), false);
            mGains[c.mEngine] = gain;
            gain = UWORD(gain + 0x0111);
            mEngines[c.mEngine] = std::move(probe);
        };
        engine(kInput1);
        for (const sCase& c : kCases)
            engine(c);

        // The real selectors in place of the strip surface's stand-ins.
        mProbes.erase(cChannelSelectorLite::kObjectName);
        mProbes.erase("Control Surface Channel Selector 01");
        mRackPatch = std::make_unique<cUnpatchedRackMapper>(mRack.mMixer);
        mRackSelector = std::make_unique<cChannelSelector>("Control Surface Channel Selector 01", "", mRack.mMixer,
                                                           mRack.mInputs.mIPStereoConfiguration, *mRackPatch, nullptr,
                                                           nullptr, nullptr);
        // The rack links every channel's processing; only the EQs this test
        // stands in for are linked.
        KeepLinksToTheEngineStandIns();
        mLite = std::make_unique<cChannelSelectorLite>(cChannelSelectorLite::kObjectName, &mRack, nullptr, nullptr,
                                                       nullptr);
        // As the surface root joins the selector to the bank switcher manager.
        CreateAssignmentsUtility(cChannelSelectorLite::kObjectName, cChannelSelectorLite::M_CHANNEL_SELECT,
                                 cBankSwitcherManager::kObjectName, cBankSwitcherManager::M_SELECTED_CHANNEL, true, 0,
                                 1);
        // A page's field, linked as the EQ pages link theirs.
        mPage = std::make_unique<cProbeNetObject>(kPageName, UWORD(1));
        CreateAssignmentsUtility(cChannelSelectorLite::kObjectName, kSelectorLowMidGain, kPageName, kPageField, true, 0,
                                 1);
        LinkAll(2000);

        std::vector<sChannelStripKey> keys = {sChannelStripKey(kInput1.mType, kInput1.mNumber)};
        for (const sCase& c : kCases)
            keys.push_back(sChannelStripKey(c.mType, c.mNumber));
        AssignLeftLayer0(keys);
        LinkAll();
    }
    void DestroyObjects() override
    {
        mPage.reset();
        mLite.reset();
        mRackSelector.reset();
        mRackPatch.reset();
        mEngines.clear();
        cSurfaceChannelsTest::DestroyObjects();
    }

    void KeepLinksToTheEngineStandIns()
    {
        const std::vector<sParameterLinkingCommand> queued = gSystemBuilder->GetQueuedCommands();
        gSystemBuilder->AbortAllLinksAndExitbusy();
        Pump();
        for (const sParameterLinkingCommand& command : queued)
            if (mEngines.count(command.mSourcePath))
                gSystemBuilder->AddLinkCommandToList(command, command.mBidirectional != 0);
        LinkAll(2000);
    }

    // The Sel key of the left bank's strip that shows the channel, pressed.
    void PressSelKey(const SelectedChannelFollowFile::sCase& c)
    {
        cBankSwitcher* left = Bank(eBankLeft);
        cChannelStripControl* strip = Channels()->GetChannel(c.mType, c.mNumber);
        ASSERT_NE(nullptr, strip) << c.mWhat;
        for (UBYTE s = 0; s < left->GetNumberOfStrips(); ++s) {
            if (left->GetShownControl(s) != strip)
                continue;
            const int surfaceStrip = left->GetStripOffset() + s;
            StripProbe(SelectedChannelFollowFile::kSelectKey, surfaceStrip)
                ->Send(0, left->GetHandle(), UWORD(cBankSwitcher::S_SELECT + s), {1});
            LinkAll();
            return;
        }
        ADD_FAILURE() << c.mWhat << " is not shown on the left bank";
    }
    // The touch screen's channel picker, as the interface's select listener sends it.
    void SelectOnTouchScreen(const SelectedChannelFollowFile::sCase& c)
    {
        SendTo(mManager.get(), cBankSwitcherManager::M_SELECTED_CHANNEL, {UBYTE(c.mType), c.mNumber, 0});
        LinkAll();
    }
    UWORD PageShows() const
    {
        const auto got = mPage->DataReceivedWithMethod(SelectedChannelFollowFile::kPageField);
        if (got.empty() || got.back().size() < 2)
            return 0;
        return UWORD(got.back()[0] << 8 | got.back()[1]);
    }
    // The engine objects that were sent a low-mid gain, and the last one each got.
    std::map<std::string, UWORD> EnginesWritten() const
    {
        std::map<std::string, UWORD> written;
        for (const auto& entry : mEngines) {
            const auto got = entry.second->DataReceivedWithMethod(SelectedChannelFollowFile::kEngineLowMidGain);
            if (!got.empty() && got.back().size() >= 2)
                written[entry.first] = UWORD(got.back()[0] << 8 | got.back()[1]);
        }
        return written;
    }
    void ClearEngines()
    {
        for (auto& entry : mEngines)
            entry.second->ClearReceived();
    }
    // Selected by `select`, the page shows the channel's gain, and a gain
    // turned on the page reaches the channel's EQ alone.
    void ExpectPageFollows(const SelectedChannelFollowFile::sCase& c, const char* how, UWORD turned)
    {
        EXPECT_EQ(mGains[c.mEngine], PageShows()) << c.mWhat << " selected " << how;
        EXPECT_EQ(c.mType, mManager->GetSelectedChannel()->GetStripType()) << c.mWhat;
        ClearEngines();
        mPage->SetParameter(SelectedChannelFollowFile::kPageField, Word(turned), true);
        LinkAll();
        EXPECT_EQ((std::map<std::string, UWORD>{{c.mEngine, turned}}), EnginesWritten()) << c.mWhat << " " << how;
        mGains[c.mEngine] = turned;
    }

    std::map<std::string, std::unique_ptr<cProbeNetObject>> mEngines;
    std::map<std::string, UWORD> mGains;
    std::unique_ptr<SelectedChannelFollowFile::cUnpatchedRackMapper> mRackPatch;
    std::unique_ptr<cChannelSelector> mRackSelector;
    std::unique_ptr<cChannelSelectorLite> mLite;
    std::unique_ptr<cProbeNetObject> mPage;
};

TEST_F(SelectedChannelFollowTest, ASelKeyOrTheTouchScreensChoiceShowsAndEditsThatChannelOnly)
{
    using namespace SelectedChannelFollowFile;
    struct sWay {
        const char* mHow;
        std::function<void(const sCase&)> mSelect;
    };
    const sWay ways[] = {{"by its Sel key", [this](const sCase& c) { PressSelKey(c); }},
                         {"on the touch screen", [this](const sCase& c) { SelectOnTouchScreen(c); }}};
    UWORD turned = 0x6000;
    for (const sWay& way : ways)
        for (const sCase& c : kCases) {
            // From input 1 each time: a page left on input 1 shows its values.
            way.mSelect(kInput1);
            ExpectPageFollows(kInput1, way.mHow, turned++);
            way.mSelect(c);
            ExpectPageFollows(c, way.mHow, turned++);
        }
}
