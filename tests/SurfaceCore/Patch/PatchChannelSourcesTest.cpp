/*
 * Drives the patch sources with card states from a real status manager instead of the test
 * expanders. Card and presence updates go straight into the manager, while the input table travels
 * from the probe rack over the links to the discovery object. The sources combine both, so an
 * answer about a channel needs its patch entry as well as the state of the device behind it.
 */
#include "PatchTestSupport.h"

#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/Expanders/CorvexStatusManager.h"
#include "KRX/KRXCommon/Expanders/CorvexTypes.h"
#include "KRX/Surface/Core/Patch/CorvexPatchExpanderStatus.h"
#include "KRX/Surface/Core/Patch/PatchChannelSources.h"

class PatchChannelSourcesTest : public cQZNetTest
{
protected:
    void DestroyObjects() override
    {
        // Undone in reverse order of creation, so the discovery goes before the rack and manager
        // it was connected to.
        mDiscovery.reset();
        mRackMapper.reset();
        mSurfaceManager.reset();
    }
    std::unique_ptr<cCorvexStatusManager> mSurfaceManager;
    std::unique_ptr<cProbeNetObject> mRackMapper;
    std::unique_ptr<cChannelMapperDiscovery> mDiscovery;
};

TEST_F(PatchChannelSourcesTest, ExpanderCardsAndPreAmpsThroughTheStatusManager)
{
    mSurfaceManager = std::make_unique<cCorvexStatusManager>(nullptr, "Patch Test Corvex Status Manager");
    cCorvexPatchExpanderStatus surface(mSurfaceManager.get());
    cCorvexPatchExpanderStatus none(nullptr);
    mRackMapper = MakeRackChannelMapper();
    mDiscovery = std::make_unique<cChannelMapperDiscovery>("Channel Mapper Discovery", nullptr, &surface, &none);
    LinkAll();
    cPatchChannelSources sources(mDiscovery.get(), &surface, &none);

    mSurfaceManager->UpdateIOCard(0, 1, eCorvexCardMicIn);
    mSurfaceManager->UpdateIOCard(0, 2, eCorvexCardDigitalIn);
    mSurfaceManager->UpdateIOCard(0, 3, eCorvexCardDigitalOut);
    // Not connected yet: no card counts.
    EXPECT_EQ(cStripChannelSources::eExpanderCardNone, sources.GetExpanderCard(true, 0, 1));
    mSurfaceManager->UpdateDevicePresent(0, true);
    EXPECT_TRUE(sources.IsExpanderDeviceConnected(true, 0));
    EXPECT_FALSE(sources.IsExpanderDeviceConnected(false, 0));
    EXPECT_EQ(cStripChannelSources::eExpanderCardAnalogueInput, sources.GetExpanderCard(true, 0, 1));
    EXPECT_EQ(cStripChannelSources::eExpanderCardDigitalInput, sources.GetExpanderCard(true, 0, 2));
    EXPECT_EQ(cStripChannelSources::eExpanderCardOther, sources.GetExpanderCard(true, 0, 3));
    // The false side was built on a null manager and has no cards, whatever the other side
    // reports.
    EXPECT_EQ(cStripChannelSources::eExpanderCardNone, sources.GetExpanderCard(false, 0, 1));

    // Input 3 from surface socket 20 (expander card 1): a preamp through the real manager.
    mRackMapper->SetParameter(0x1000, PatchTable(128, {{3, {eAudioSourceNetworkPort, 20}}}), true);
    // The table is delivered by the pump. Entry 3 sits at bytes 9 to 11, holding the type, 0 and
    // 20.
    Pump();
    EXPECT_EQ(sAudioSource(eAudioSourceNetworkPort, 20), sources.GetInputChannelSource(3));
    // Channel 200 lies beyond the 128 entries and reads as no source.
    EXPECT_EQ(sAudioSource(), sources.GetInputChannelSource(200));
    EXPECT_TRUE(sources.HasChannelGotMicPre(eAudioChannelInput, 3));
    EXPECT_TRUE(sources.HasChannelGotTrim(eAudioChannelInput, 3));
    mSurfaceManager->UpdateDevicePresent(0, false);
    EXPECT_FALSE(sources.HasChannelGotMicPre(eAudioChannelInput, 3));
    EXPECT_FALSE(sources.HasChannelGotTrim(eAudioChannelInput, 4));
}
