// The gain-reduction histories: one driver per input compressor, input gate
// and mix compressor, linked only where the mix rack's configuration has the
// processing, rebuilt on a change, and lent to the page's widget.
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/HistogramManager.h"
#include "QtGUIComponents/QZNetDrivers/HistogramDriverQObject.h"
#include "QtGUIComponents/Widgets/HistogramWidget.h"
#include "QZNet/Core/MeterNet.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/QZTestFixture.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace {

// Checks which mixes and inputs get a working gain-reduction history driver, what each driver is
// linked to, and how a widget passes from one driver to the next. The fixture stores a mixer and
// stereo configuration in the discovery singleton, the manager reads it when it is built or told
// of a change, and its links land in the system builder's queue. The tests inspect that queue
// instead of waiting for links to complete. The queue is shared, so a test empties it just before
// the action whose links it wants to see.
class HistogramManagerTest : public cQZNetTest
{
protected:
    void DestroyObjects() override
    {
        // The manager goes first, while the system builder and the discovery singleton still
        // exist. Links still queued are dropped after that, so none of them carries over into the
        // next test.
        mManager.reset();
        gSystemBuilder->AbortAllLinksAndExitbusy();
        cDiscovery::DeleteInstance();
    }
    // Gives discovery a mix rack without any real one: both configurations are packed into
    // messages and stored as if they had been received. Call it before building the manager, or
    // follow it with the manager's New...Configuration calls.
    static void MakeRack(const sMixerConfigurationSettings& mixer, const std::vector<int>& stereoPairs)
    {
        cDiscovery::Instance()->Connect("", nullptr, false);
        cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        cQZNetMessage message(12);
        mixer.PackQZNetMessage(message, 0);
        message.SetDataBufferUBYTE(0, 11);
        rack->StoreMixerConfiguration(&message);
        // One flag per pair of neighbouring inputs, so 64 flags cover 128 inputs. Index 0 is
        // inputs 1 and 2, index 1 is inputs 3 and 4; an index must stay below 64.
        std::vector<UBYTE> flags(64, 0);
        for (int pair : stereoPairs)
            flags[size_t(pair)] = 1;
        cQZNetMessage inputs(64);
        inputs.SetData(flags.data(), 64);
        rack->StoreInputStereoConfiguration(&inputs);
    }
    // The queued links into one driver: (source path, source parameter).
    static std::set<std::pair<std::string, UWORD>> LinksInto(const std::string& driver)
    {
        // A set makes the comparison independent of the order of queueing, and a source queued
        // twice counts once.
        std::set<std::pair<std::string, UWORD>> links;
        for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands())
            if (driver == c.mDestinationPath)
                links.insert({c.mSourcePath, c.mSourceParameter});
        return links;
    }
    static std::string NameOf(const cHistogramDriverQObject* driver)
    {
        return driver->GetDisplayDriver()->GetNetObject()->GetObjectName();
    }

    std::unique_ptr<cHistogramManager> mManager;
};

// The expected lists follow from counting through the buses in a fixed order: a mono bus takes one
// mix number, a stereo bus two, and a stereo bus is listed by the lower one. Four mono groups take
// 0 to 3, so two stereo groups start at 4 and 6.
TEST(HistogramMixWalkTest, OnlyBusesWithACompressorByTheirLeftMix)
{
    struct sCase
    {
        const char* mName;
        std::function<void(sMixerConfigurationSettings&)> mSet;
        QList<int> mMixes;
    };
    const sCase cases[] = {
        {"4 mono and 2 stereo groups",
         [](sMixerConfigurationSettings& s) { s.mNumberOfMonoGroups = 4, s.mNumberOfStereoGroups = 2; },
         {0, 1, 2, 3, 4, 6}},
        {"FX sends are skipped, auxes are not",
         [](sMixerConfigurationSettings& s) {
             // The group is mix 0, the mono FX sends use up 1 and 2, the mono auxes are 3 and 4,
             // the stereo FX send uses up 5 and 6, and the stereo auxes start at 7 and 9. Skipped
             // buses still advance the count.
             s.mNumberOfMonoGroups = 1, s.mNumberOfMonoFXSends = 2, s.mNumberOfMonoAuxes = 2,
             s.mNumberOfStereoFXSends = 1, s.mNumberOfStereoAuxes = 2;
         },
         {0, 3, 4, 7, 9}},
        {"stereo mains by their left mix, PAFL pairs skipped, then matrices",
         [](sMixerConfigurationSettings& s) {
             // The stereo main takes 0 and 1, the PAFL pair 2 and 3, the mono matrix 4, and the
             // stereo matrix starts at 5.
             s.mMainMixMode = eMainMixLR, s.mMainLRStereo = true, s.mNumberOfPAFLs = 1,
             s.mNumberOfMonoMatrices = 1, s.mNumberOfStereoMatrices = 1;
         },
         {0, 4, 5}},
        {"nothing", [](sMixerConfigurationSettings&) {}, {}},
    };
    for (const sCase& c : cases) {
        sMixerConfigurationSettings settings;
        c.mSet(settings);
        EXPECT_EQ(cHistogramManager::MixesWithCompressor(settings), c.mMixes) << c.mName;
    }
}

TEST_F(HistogramManagerTest, EveryDriverExistsOnlyConfiguredOnesAreLinked)
{
    sMixerConfigurationSettings mixer;
    mixer.mNumberOfMonoGroups = 4;
    mixer.mNumberOfStereoGroups = 2;
    MakeRack(mixer, {0}); // inputs 1 and 2 are a pair
    Pump();
    // Empties the queue of anything making the rack put there, so what is found later comes from
    // the manager's constructor.
    gSystemBuilder->AbortAllLinksAndExitbusy();
    mManager = std::make_unique<cHistogramManager>();
    // Drivers are made for the full 128 inputs and 64 mixes whatever the configuration; a caller
    // gets null only for an index past the end.
    for (int n = 0; n < 128; ++n) {
        ASSERT_NE(mManager->GetInputCompressorDriver(n), nullptr);
        ASSERT_NE(mManager->GetInputGateDriver(n), nullptr);
        EXPECT_EQ(mManager->GetInputGateDriver(n)->GetHistory()->Capacity(), 500u);
    }
    for (int m = 0; m < 64; ++m)
        ASSERT_NE(mManager->GetMixCompressorDriver(m), nullptr);
    EXPECT_EQ(mManager->GetInputCompressorDriver(128), nullptr);
    EXPECT_EQ(mManager->GetMixCompressorDriver(64), nullptr);
    EXPECT_EQ(NameOf(mManager->GetInputCompressorDriver(0)), "Input 1 Comp GR Histogram Meter");
    EXPECT_EQ(NameOf(mManager->GetInputGateDriver(127)), "Input 128 Gate GR Histogram Meter");
    EXPECT_EQ(NameOf(mManager->GetMixCompressorDriver(63)), "Mix 64 Comp GR Histogram Meter");

    using tLinks = std::set<std::pair<std::string, UWORD>>;
    // A linked driver has two sources: its meter point on the repeater, chosen by meter type and
    // zero-based channel, and the bypass of the processing itself. Names count from one, so input
    // 1 uses point 0.
    EXPECT_EQ(LinksInto("Input 1 Comp GR Histogram Meter"),
              (tLinks{{"Metering Repeater", cMeteringUtility::GetParamPoint(eMeterType(9), 0)},
                      {"Compressor, Input Channel 01", 0x1007}}));
    EXPECT_EQ(LinksInto("Input 1 Gate GR Histogram Meter"),
              (tLinks{{"Metering Repeater", cMeteringUtility::GetParamPoint(eMeterType(8), 0)},
                      {"Gate, Input Channel 01 - Intermediate", 0x1005}}));
    EXPECT_TRUE(LinksInto("Input 2 Comp GR Histogram Meter").empty());
    EXPECT_TRUE(LinksInto("Input 2 Gate GR Histogram Meter").empty());
    // Input 4 is outside the one stereo pair, so it is linked although its number is even.
    EXPECT_EQ(LinksInto("Input 4 Comp GR Histogram Meter").size(), 2u);
    // Mix 7 has index 6, the left mix of the second stereo group, hence meter point 6.
    EXPECT_EQ(LinksInto("Mix 7 Comp GR Histogram Meter"),
              (tLinks{{"Metering Repeater", cMeteringUtility::GetParamPoint(eMeterType(18), 6)},
                      {"Compressor, Mix Channel 07 - Intermediate", 0x1007}}));
    // Indices 5 and 7 are the right halves of the two stereo groups, and 8 lies beyond the last
    // configured bus.
    for (int mix : {5, 7, 8})
        EXPECT_TRUE(LinksInto("Mix " + std::to_string(mix + 1) + " Comp GR Histogram Meter").empty()) << mix;
}

TEST_F(HistogramManagerTest, ConfigurationChangesRebuildTheDrivers)
{
    // Built before any rack configuration is stored, so no mix has a compressor to link to yet.
    mManager = std::make_unique<cHistogramManager>();
    EXPECT_TRUE(LinksInto("Mix 1 Comp GR Histogram Meter").empty());
    gSystemBuilder->AbortAllLinksAndExitbusy();
    sMixerConfigurationSettings mixer;
    mixer.mNumberOfMonoGroups = 1;
    MakeRack(mixer, {});
    Pump();
    // Clears the queue again, so the links counted below can only come from the two notifications
    // that follow.
    gSystemBuilder->AbortAllLinksAndExitbusy();
    mManager->NewMixerConfiguration(false);
    EXPECT_EQ(mManager->GetMixerConfigurationChanges(), 1);
    EXPECT_EQ(LinksInto("Mix 1 Comp GR Histogram Meter").size(), 2u);
    // Only the mixes were rebuilt.
    EXPECT_TRUE(LinksInto("Input 1 Comp GR Histogram Meter").empty());
    // No pair was configured, so input 1 is linked by this call; the mixer notification above left
    // it alone.
    mManager->NewInputConfiguration();
    EXPECT_EQ(LinksInto("Input 1 Comp GR Histogram Meter").size(), 2u);
    EXPECT_EQ(mManager->GetInputConfigurationChanges(), 1);
}

// Records what the manager hands a widget.
class cRecordingHistogramWidget : public cHistogramWidget
{
public:
    using cHistogramWidget::cHistogramWidget;
    void SetConnected(bool connected) override
    {
        // Recorded before forwarding, so the lists show the calls in the order they arrived while
        // the base widget still behaves as usual.
        mConnected.push_back(connected);
        cHistogramWidget::SetConnected(connected);
    }
    void SetDisplayStateToggle(bool toggle) override
    {
        mToggles.push_back(toggle);
        cHistogramWidget::SetDisplayStateToggle(toggle);
    }
    std::vector<bool> mConnected, mToggles;
};

TEST_F(HistogramManagerTest, WidgetMovesFromOneDriverToAnother)
{
    mManager = std::make_unique<cHistogramManager>();
    cHistogramDriverQObject* input = mManager->GetInputCompressorDriver(3);
    cHistogramDriverQObject* mix = mManager->GetMixCompressorDriver(2);
    AllowError("No graphics factory installed"); // the widget's pictures do not matter here
    cRecordingHistogramWidget widget;
    // With no old driver there is nothing to disconnect; the widget is marked connected and takes
    // over the new driver's display state.
    cHistogramManager::MoveWidget(&widget, nullptr, input);
    EXPECT_EQ(widget.mConnected, std::vector<bool>{true});
    EXPECT_EQ(widget.mToggles, std::vector<bool>{input->GetDisplayState()});
    cHistogramManager::MoveWidget(&widget, input, mix);
    // The old driver no longer reaches the widget, the new one does.
    EXPECT_FALSE(QObject::disconnect(input, &cHistogramDriverQObject::CacheUpdated, &widget,
                                     &cHistogramWidget::CacheUpdated));
    // QObject::disconnect returns true only if it removed a connection, so it serves as the probe
    // here. It also really cuts that connection, which is why EnabledChanged is probed:
    // CacheUpdated stays connected for the next move to remove, and the check after that move
    // keeps its meaning.
    EXPECT_TRUE(QObject::disconnect(mix, &cHistogramDriverQObject::EnabledChanged, &widget,
                                    &cHistogramWidget::EnabledChanged));
    // To a channel without that processing: disconnected, its state left alone.
    cHistogramManager::MoveWidget(&widget, mix, nullptr);
    EXPECT_FALSE(QObject::disconnect(mix, &cHistogramDriverQObject::CacheUpdated, &widget,
                                     &cHistogramWidget::CacheUpdated));
    // Three moves but two entries: moving to null makes no SetConnected call, not even with false.
    EXPECT_EQ(widget.mConnected, (std::vector<bool>{true, true}));
}

} // namespace
