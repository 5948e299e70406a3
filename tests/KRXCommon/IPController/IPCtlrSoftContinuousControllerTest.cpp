#include "KRX/KRXCommon/IPController/IPCtlrSoftContinuousController.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"

#include "KRXCommon/IPController/IPCtlrTestSupport.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/NetObjectFixture.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using tLinks = std::vector<std::string>;

// A queued link command as one line: source, destination, then b(oth ways),
// r(emove) and s(ync) where set.
std::string LinkLine(const char* source, UWORD sourceParameter, const char* destination, UWORD destinationParameter,
                     bool bothWays, bool remove, bool sync)
{
    char line[400];
    std::snprintf(line, sizeof(line), "%s:%04X -> %s:%04X%s%s%s", source, sourceParameter, destination,
                  destinationParameter, bothWays ? " b" : "", remove ? " r" : "", sync ? " s" : "");
    return line;
}

class IPCtlrSoftContinuousControllerTest : public cNetObjectFixture
{
protected:
    static constexpr const char* kManagerName = "Stagebox IP Ctlr Lumo6 Manager 01";
    static constexpr const char* kNamePrefix = "Stagebox Lumo6 - 1";
    static constexpr UWORD kValueBase = 0x111B;

    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mHelpers = std::make_unique<sIPCtlrTestHelpers>();
        LinkAll();
    }
    void DestroyObjects() override
    {
        mControllers.clear();
        mHelpers.reset();
        cNetObjectFixture::DestroyObjects();
    }

    cSoftControlAssignmentHelpers& Helpers() { return *mHelpers->Get(); }

    // A controller on encoder e; the links it queued are taken, not made.
    cIPCtlrSoftContinuousController* Make(cIPCtlrContinuousControllerSetting setting, UBYTE encoder)
    {
        mControllers.push_back(std::make_unique<cIPCtlrSoftContinuousController>(
            setting, kManagerName, static_cast<UWORD>(kValueBase + encoder), kNamePrefix, nullptr,
            eIPControllerLumo6, 0, encoder, &Helpers()));
        return mControllers.back().get();
    }

    tLinks TakeLinks()
    {
        tLinks links;
        for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands())
            links.push_back(LinkLine(c.mSourcePath, c.mSourceParameter, c.mDestinationPath, c.mDestinationParameter,
                                     c.mBidirectional != 0, c.mRemove != 0, c.mSync != 0));
        gSystemBuilder->AbortAllLinksAndExitbusy();
        Pump();
        return links;
    }

    std::string Gain(const sChannelStripKey& key)
    {
        char name[cSoftControlAssignmentHelpers::kNameBufferSize];
        Helpers().GetGainNetObjectName(name, key);
        return name;
    }

    std::unique_ptr<sIPCtlrTestHelpers> mHelpers;
    std::vector<std::unique_ptr<cIPCtlrSoftContinuousController>> mControllers;
};

TEST_F(IPCtlrSoftContinuousControllerTest, EngineParameterLinkByFunction)
{
    const sChannelStripKey input(eInputChannelStrip, 4);
    const sChannelStripKey group(eMonoGroupChannelStrip, 1);
    const sChannelStripKey aux(eMonoAuxChannelStrip, 0);
    char zero[cSoftControlAssignmentHelpers::kNameBufferSize];
    Helpers().GetZerodBNetObjectName(zero);
    char sendGain[cSoftControlAssignmentHelpers::kNameBufferSize];
    Helpers().GetSendGainNetObjectName(sendGain, input, aux);
    char pan[cSoftControlAssignmentHelpers::kNameBufferSize];
    Helpers().GetPanNetObjectName(pan, group);
    char sendPan[cSoftControlAssignmentHelpers::kNameBufferSize];
    Helpers().GetSendPanNetObjectName(sendPan, input, aux);
    ASSERT_NE(Helpers().GetSendPanParameter(input, aux), 0);

    struct sCase {
        cIPCtlrContinuousControllerSetting setting;
        tLinks links;
    };
    const UWORD value = kValueBase + 3;
    const sCase cases[] = {
        {cIPCtlrContinuousControllerSetting(),
         {LinkLine(zero, 0x1004, kManagerName, value, false, false, true)}},
        {cIPCtlrContinuousControllerSetting(eIPCtlrCCInputLevel, input, {}, 0x5800, 0x8A00, true),
         {LinkLine(Gain(input).c_str(), Helpers().GetGainParameter(input), kManagerName, value, true, false, true)}},
        {cIPCtlrContinuousControllerSetting(eIPCtlrCCMixLevel, group, {}, 0x5800, 0x8A00, true),
         {LinkLine(Gain(group).c_str(), Helpers().GetGainParameter(group), kManagerName, value, true, false, true)}},
        {cIPCtlrContinuousControllerSetting(eIPCtlrCCAuxSendLevel, input, aux, 0x5800, 0x8A00, true),
         {LinkLine(sendGain, Helpers().GetSendGainParameter(input, aux), kManagerName, value, true, false, true)}},
        {cIPCtlrContinuousControllerSetting(eIPCtlrCCPan, group, {}, 0, 74, false),
         {LinkLine(pan, Helpers().GetPanParameter(group), kManagerName, value, true, false, true)}},
        {cIPCtlrContinuousControllerSetting(eIPCtlrCCAuxSendPan, input, aux, 0, 74, false),
         {LinkLine(sendPan, Helpers().GetSendPanParameter(input, aux), kManagerName, value, true, false, true)}},
        {cIPCtlrContinuousControllerSetting(eIPCtlrCCGain, sChannelStripKey(eInputChannelStrip, 3), {}, 0x8500,
                                            0xBC00, false),
         {LinkLine("StageBox Analogue Input, Number 04", 0x1001, kManagerName, value, true, false, true)}},
        // Gain on a group, a level on a channel this configuration lacks, a function from a later version.
        {cIPCtlrContinuousControllerSetting(eIPCtlrCCGain, group, {}, 0x8500, 0xBC00, false), {}},
        {cIPCtlrContinuousControllerSetting(eIPCtlrCCMixLevel, sChannelStripKey(eMonoGroupChannelStrip, 9), {},
                                            0x5800, 0x8A00, true),
         {}},
        {cIPCtlrContinuousControllerSetting(static_cast<eIPCtlrContinuousControllerFunction>(12), input, {}, 0, 1,
                                            false),
         {}},
    };
    for (const auto& c : cases) {
        Make(c.setting, 3);
        EXPECT_EQ(TakeLinks(), c.links) << c.setting.GetFunction();
    }
}

TEST_F(IPCtlrSoftContinuousControllerTest, NameAndColourSourcesByStripType)
{
    auto* controller = Make(cIPCtlrContinuousControllerSetting(), 0);
    TakeLinks();
    struct sCase {
        sChannelStripKey key;
        const char* object;
        UWORD name, colour;
    };
    const sCase cases[] = {
        {{eStereoIEMChannelStrip, 3}, "Monitor Channel Name Colour Manager", 0x1001, 0x1003},
        {{eMonoWedgeChannelStrip, 1}, "Monitor Channel Name Colour Manager", 0x1001, 0x1003},
        {{eDCAChannelStrip, 5}, "DCA Channel Name Colour Manager", 0x1005, 0x101D},
        {{eMainChannelStrip, 1}, "Main Channel Name Colour Manager", 0x1001, 0x1007},
        {{eStereoAuxChannelStrip, 0}, "Stereo Aux Channel Name Colour Manager", 0x1000, 0x1020},
        {{eMonoFXSendChannelStrip, 2}, "Mono FX Send Channel Name Colour Manager", 0x1002, 0x1012},
        {{eFXReturnChannelStrip, 7}, "FX Return Channel Name Colour Manager", 0x1007, 0x1017},
    };
    for (const auto& c : cases) {
        controller->NewSetting(*std::make_unique<cIPCtlrContinuousControllerSetting>(eIPCtlrCCPan, c.key,
                                                                                    sChannelStripKey(), 0, 74,
                                                                                    false));
        TakeLinks();
        controller->LinkToChannelNameColourManager(1);
        const char* screen = "Stagebox Lumo6 - 1 LCD Screen Manager 01";
        EXPECT_EQ(TakeLinks(), (tLinks{LinkLine(c.object, c.name, screen, 0x100F, false, true, true),
                                       LinkLine(c.object, c.colour, screen, 0x100D, false, true, true)}))
            << c.key.mType;
    }
    controller->NewSetting(*std::make_unique<cIPCtlrContinuousControllerSetting>(
        eIPCtlrCCPan, sChannelStripKey(eMIDIChannelStrip, 0), sChannelStripKey(), 0, 74, false));
    TakeLinks();
    controller->LinkToChannelNameColourManager(0);
    EXPECT_TRUE(TakeLinks().empty());
}

TEST_F(IPCtlrSoftContinuousControllerTest, NewSettingRemovesTheOldLinksFirst)
{
    const sChannelStripKey input(eInputChannelStrip, 0);
    auto* controller = Make(cIPCtlrContinuousControllerSetting(eIPCtlrCCGain, input, {}, 0x8500, 0xBC00, false), 6);
    TakeLinks();
    controller->SetDirty(1);
    cIPCtlrContinuousControllerSetting unused;
    controller->NewSetting(unused);
    char zero[cSoftControlAssignmentHelpers::kNameBufferSize];
    Helpers().GetZerodBNetObjectName(zero);
    const UWORD value = kValueBase + 6;
    EXPECT_EQ(TakeLinks(), (tLinks{LinkLine("StageBox Analogue Input, Number 01", 0x1001, kManagerName, value, true,
                                            true, true),
                                   LinkLine(zero, 0x1004, kManagerName, value, false, false, true)}));
    EXPECT_EQ(controller->GetDirty(), 0);
    EXPECT_TRUE(controller->GetSetting() == unused);

    // Removal around configuration changes uses any non-zero flag.
    controller->ConfigureFromSetting(255);
    const tLinks removed = TakeLinks();
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_NE(removed[0].find(" r"), std::string::npos);
}

TEST_F(IPCtlrSoftContinuousControllerTest, ConfigurationDependence)
{
    struct sCase {
        sChannelStripKey channel, receive;
        bool mixer, input;
    };
    const sCase cases[] = {
        {{eInputChannelStrip, 0}, {}, false, true},
        {{eInputChannelStrip, 0}, {eMonoAuxChannelStrip, 0}, true, true},
        {{eStereoGroupChannelStrip, 0}, {}, true, false},
        {{eMainChannelStrip, 0}, {}, true, false},
        {{eStereoMatrixChannelStrip, 0}, {}, true, false},
        {{eFXReturnChannelStrip, 0}, {eMonoFXSendChannelStrip, 1}, true, false},
        {{eDCAChannelStrip, 0}, {}, false, false},
        {{eMonoWedgeChannelStrip, 0}, {}, false, false},
    };
    for (const auto& c : cases) {
        auto* controller = Make(cIPCtlrContinuousControllerSetting(eIPCtlrCCPan, c.channel, c.receive, 0, 74, false),
                                0);
        EXPECT_EQ(controller->MixerConfigurationDependent(), c.mixer) << c.channel.mType << " " << c.receive.mType;
        EXPECT_EQ(controller->InputConfigurationDependent(), c.input) << c.channel.mType;
    }
    TakeLinks();
}

} // namespace
