// Metered and switched tiles over the holder's channel model: which meters a
// channel gets, their net-object names, the links they ask the system builder
// for, relinking on a change of the global metering source, the reduction
// column's place on the scale, and the switched tile's one driver.
#include "ChannelStripsFixture.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/GUIMeteringUtility.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWithAssignmentSwitch.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/ScaleUtility.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QSpacerItem>
#include <QVBoxLayout>

#include <set>
#include <string>

namespace {

class MeteredTilesTest : public cChannelStripsTest
{
protected:
    // The links queued since the last call, as "source param -> destination param".
    std::vector<std::string> NewLinks()
    {
        std::vector<std::string> links;
        const std::vector<sParameterLinkingCommand> queued = gSystemBuilder->GetQueuedCommands();
        // Starts at the count seen by the previous call, so a link is reported once. A call whose
        // result is dropped just skips what is queued so far.
        for (size_t i = mSeen; i < queued.size(); ++i) {
            const sParameterLinkingCommand& c = queued[i];
            // The object name is followed by a space and the parameter. Meter names end in a space
            // themselves, so a meter's text reads with two spaces before its parameter, as in Comp
            // GR Meter  4102.
            links.push_back(std::string(c.mRemove ? "unlink " : "") + c.mSourcePath + " " +
                            std::to_string(c.mSourceParameter) + " -> " + c.mDestinationPath + " " +
                            std::to_string(c.mDestinationParameter));
        }
        mSeen = queued.size();
        return links;
    }
    static std::string RepeaterLink(const sMeterPoint& point, const std::string& meter)
    {
        // Leaves out the destination parameter, so it serves as a fragment for Contains and not as
        // a whole link.
        return std::string("Metering Repeater ") + std::to_string(cMeteringUtility::GetParamPoint(point)) +
               " -> " + meter;
    }
    static bool Contains(const std::vector<std::string>& links, const std::string& fragment)
    {
        for (const std::string& link : links)
            if (link.find(fragment) != std::string::npos)
                return true;
        return false;
    }
    // Stand-ins for the objects the meters link to, so that the links made
    // at the end of a test find them.
    // The holder's own repeater and the engine stand-ins' intermediates are
    // used where they exist.
    void Peer(const char* name, UWORD parameter)
    {
        if (!name || mPeerNames.count(name) || gRegistryRouter->FindObjectByName(name))
            return;
        mPeerNames.insert(name);
        mPeerObjects.push_back(std::make_unique<cProbeNetObject>(name, 10));
        // Sets one parameter to 0 so that the link has something to read; callers that need other
        // values set them afterwards.
        mPeerObjects.back()->SetParameter(parameter, {0}, false);
    }
    void PeersOf(const cChannelStripWithMeters& tile)
    {
        // Invalid and blank tiles may have no channel, so the pointer is tested before its
        // dynamics are asked for.
        cChannel* channel = tile.GetChannel();
        // 4103 for the compressor and 4101 for the gate are the source parameters that the
        // reduction meters' links name.
        if (channel && channel->HasComp())
            Peer(channel->GetCompIntermediateName(), 4103);
        if (channel && channel->HasGate())
            Peer(channel->GetGateIntermediateName(), 4101);
    }
    void DestroyObjects() override
    {
        mPeerObjects.clear();
        cChannelStripsTest::DestroyObjects();
    }
    size_t mSeen = 0;
    std::set<std::string> mPeerNames;
    std::vector<std::unique_ptr<cProbeNetObject>> mPeerObjects;
};

TEST_F(MeteredTilesTest, WhichMetersAChannelGets)
{
    struct sCase {
        sChannelStripKey key;
        bool main, comp, gate;
    };
    const sCase cases[] = {
        {Key(1, 0), true, true, true},    // an input: level, compressor and gate
        {Key(2, 0), true, true, false},   // a group: compressor only
        {Key(4, 2), false, false, false}, // no such aux: the invalid tile
        {{}, false, false, false},        // a blank place
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(int(c.key.mType));
        // The last two arguments are the tile's width, 27, and the width of its level meter, 10.
        cChannelStripWithMeters tile(c.key, "Input", true, nullptr, 27, 10);
        EXPECT_EQ(tile.GetMainMeter() != nullptr, c.main);
        EXPECT_EQ(tile.GetCompMeter() != nullptr, c.comp);
        EXPECT_EQ(tile.GetGateMeter() != nullptr, c.gate);
        // These three hold for each kind in the table, the invalid and the blank tile included.
        EXPECT_FALSE(tile.PaintsFrame());
        EXPECT_FALSE(tile.IsFixedSize());
        EXPECT_TRUE(tile.HasSeparateLines());
        if (c.main)
            EXPECT_EQ(tile.GetMainMeter()->width(), 10);
        // Done inside the loop, since the tile and its meters are gone at the end of the pass.
        PeersOf(tile);
        LinkAll();
    }
    // An FX send has no dynamics: a level meter and no reduction column. (It
    // follows the global mix source here: the touch screen's repeater holds
    // no FX send points of its own.)
    // The stand-in holds the points the mirror is given: the links ask for them.
    Peer(cMeteringSourcesSlaveQObject::kEngineObjectName, 4096);
    mPeerObjects.back()->SetParameter(4096, {UBYTE(eMeterInputPostDelay)}, false);
    mPeerObjects.back()->SetParameter(4097, {UBYTE(eMeterMixPostFader)}, false);
    cMeteringSourcesSlaveQObject sources("Strip Test FX Metering Sources", nullptr);
    sources.SetMeteringSourceType(eMeterMixPostFader, cMeteringSourcesSlaveQObject::METER_LOCATION_MIX);
    cChannelStripWithMeters send(Key(6, 0), "FX", true, &sources, 27, 10);
    EXPECT_NE(send.GetMainMeter(), nullptr);
    EXPECT_EQ(send.GetCompMeter(), nullptr);
    EXPECT_EQ(send.GetGateMeter(), nullptr);
    // The spacer belongs to the reduction column, so without a compressor or gate meter there is
    // none.
    EXPECT_EQ(send.GetGRSpacer(), nullptr);
    LinkAll();
}

TEST_F(MeteredTilesTest, NamesAndLinksOfAnInputsMeters)
{
    // Drops the links queued during set-up, so that the list read below holds only this tile's.
    NewLinks();
    cChannelStripWithMeters tile(Key(1, 0), "Input", true, nullptr, 27, 10);
    cChannel* input = Channel(eInputChannelStrip, 0);
    // The name is built from the given prefix, the strip type and the channel number counted from
    // 1, so Key(1, 0) gives Input 1 1. The trailing space is part of it.
    EXPECT_EQ(tile.GetMainMeter()->objectName(), "Input 1 1 Main Meter ");
    EXPECT_EQ(tile.GetCompMeter()->objectName(), "Input 1 1 Comp GR Meter ");
    EXPECT_EQ(tile.GetGateMeter()->objectName(), "Input 1 1 Gate GR Meter ");
    EXPECT_EQ(std::string(tile.GetCompMeterDriver()->GetObjectName()), "Input 1 1 Comp GR Meter ");
    EXPECT_EQ(tile.GetGateMeter()->size(), QSize(6, 6));
    EXPECT_EQ(tile.GetCompMeter()->width(), 6);
    EXPECT_GE(tile.GetCompMeter()->minimumHeight(), 62);
    // Read before the stereo tile is made, so its links do not mix with these.
    const std::vector<std::string> links = NewLinks();
    EXPECT_TRUE(Contains(links, RepeaterLink(input->GetMainMeterPoint(), "Input 1 1 Main Meter ")));
    EXPECT_TRUE(Contains(links, RepeaterLink(input->GetCompGRMeterPoint(), "Input 1 1 Comp GR Meter ")));
    EXPECT_TRUE(Contains(links, RepeaterLink(input->GetGateGRMeterPoint(), "Input 1 1 Gate GR Meter ")));
    // A reduction meter takes two links: its level point from the repeater, checked above, and a
    // second one from the intermediate object of its compressor or gate.
    EXPECT_TRUE(Contains(links, "Compressor, Input Channel 01 - Intermediate 4103 -> Input 1 1 Comp GR Meter  4102"));
    EXPECT_TRUE(Contains(links, "Gate, Input Channel 01 - Intermediate 4101 -> Input 1 1 Gate GR Meter  4102"));

    // A stereo input's meter shows both sides.
    cChannelStripWithMeters stereo(Key(1, 4), "Input", true, nullptr, 27, 10);
    EXPECT_TRUE(stereo.GetMainMeterDriver()->IsStereo());
    EXPECT_FALSE(tile.GetMainMeterDriver()->IsStereo());
    PeersOf(tile);
    PeersOf(stereo);
    LinkAll();
}

TEST_F(MeteredTilesTest, AChangeOfTheMixSourceRelinksMixTilesOnly)
{
    Peer(cMeteringSourcesSlaveQObject::kEngineObjectName, 4096);
    mPeerObjects.back()->SetParameter(4096, {UBYTE(eMeterInputPostPEQ)}, false);
    mPeerObjects.back()->SetParameter(4097, {UBYTE(eMeterMixPostComp)}, false);
    cMeteringSourcesSlaveQObject sources("Strip Test Metering Sources", nullptr);
    // Both sources are set before the tiles exist, so the first links of the tiles already use
    // these points.
    sources.SetMeteringSourceType(eMeterInputPostPEQ, cMeteringSourcesSlaveQObject::METER_LOCATION_INPUT);
    sources.SetMeteringSourceType(eMeterMixPostComp, cMeteringSourcesSlaveQObject::METER_LOCATION_MIX);
    NewLinks();
    cChannelStripWithMeters input(Key(1, 2), "Ip", true, &sources, 27, 10);
    cChannelStripWithMeters aux(Key(4, 1), "Mix", true, &sources, 27, 10);
    cChannelStripWithMeters dca(Key(13, 0), "DCA", true, &sources, 27, 10);
    cChannel* auxChannel = Channel(eMonoAuxChannelStrip, 1);
    const std::string auxName = aux.GetMainMeter()->objectName().toStdString();
    std::vector<std::string> links = NewLinks();
    EXPECT_TRUE(Contains(links, RepeaterLink({eMeterInputPostPEQ, 2}, "Ip 1 3 Main Meter ")));
    // The aux is addressed by its channel's own number, not by the 1 in its key.
    EXPECT_TRUE(Contains(links, RepeaterLink({eMeterMixPostComp, auxChannel->GetChannelNumber()}, auxName)));
    // The DCA follows neither location.
    EXPECT_FALSE(Contains(links, "DCA "));

    sources.SetMeteringSourceType(eMeterMixPostFader, cMeteringSourcesSlaveQObject::METER_LOCATION_MIX);
    links = NewLinks();
    // Relinking first has to undo the link to the old point, so an unlink is queued beside the new
    // link.
    EXPECT_TRUE(Contains(links, "unlink Metering Repeater"));
    EXPECT_TRUE(Contains(links, RepeaterLink({eMeterMixPostFader, auxChannel->GetChannelNumber()}, auxName)));
    // The input tile listens to the same object but follows the other location, so its name must
    // not turn up in the new links.
    EXPECT_FALSE(Contains(links, "Ip 1 3"));
    EXPECT_FALSE(Contains(links, "DCA "));

    sources.SetMeteringSourceType(eMeterInputTrim, cMeteringSourcesSlaveQObject::METER_LOCATION_INPUT);
    links = NewLinks();
    EXPECT_TRUE(Contains(links, RepeaterLink({eMeterInputTrim, 2}, "Ip 1 3 Main Meter ")));
    // The other way round: a change of the input source leaves the aux meter alone.
    EXPECT_FALSE(Contains(links, auxName));
    for (const cChannelStripWithMeters* tile : {&input, &aux, &dca})
        PeersOf(*tile);
    LinkAll();
}

TEST_F(MeteredTilesTest, TheReductionBarStartsAtZeroDecibelsAndSpansTwenty)
{
    cChannelStripWithMeters tile(Key(1, 0), "Input", true, nullptr, 27, 10);
    // The tile is 240 higher than 98, and those 240 pixels are the height the scale is worked out
    // for below.
    tile.resize(27, 98 + 240);
    QResizeEvent event(tile.size(), QSize());
    // Qt holds back the resize event of a widget that is not shown, so it is sent by hand to have
    // the column laid out.
    QApplication::sendEvent(&tile, &event);
    const int zero = cScaleUtility::GetHeightFromGain(0, -7680, 4608, 240);
    // Gains are in steps of 256 to the decibel: -5120 is -20 dB, on a scale from -30 dB (-7680) to
    // +18 dB (4608).
    const int minus20 = cScaleUtility::GetHeightFromGain(-5120, -7680, 4608, 240);
    EXPECT_EQ(tile.GetGRSpacer()->sizeHint().height(), 240 - zero - 6);
    // The scale's 48 dB over 240 pixels make 5 pixels a decibel, so 20 dB take 100 and the bar is
    // 102 high with its 2 extra pixels.
    EXPECT_EQ(tile.GetCompMeter()->height(), 2 + zero - minus20);
    EXPECT_EQ(zero - minus20, 100);
    PeersOf(tile);
    LinkAll();
}

TEST_F(MeteredTilesTest, ASwitchedTileHasOneDriver)
{
    cChannelStripWithAssignmentSwitch tile(Key(4, 0), true);
    ASSERT_NE(tile.GetSwitch(), nullptr);
    EXPECT_EQ(tile.GetWidth(), 27);
    EXPECT_TRUE(tile.IsFixedSize());
    EXPECT_EQ(tile.GetNameOrientation(), Qt::Horizontal);
    EXPECT_EQ(tile.GetPanelLayout()->itemAt(0)->widget(), tile.GetSwitch());
    tile.CreateSwitchWidgetDriver("Strip Test Assign Switch 1");
    cSwitchControlDriverWrapper* driver = tile.GetSwitchDriver();
    ASSERT_NE(driver, nullptr);
    // Announced before the second call, which logs the error and leaves the first driver in place.
    ExpectError("SwitchWidgetDriver already exists!");
    tile.CreateSwitchWidgetDriver("Strip Test Assign Switch 2");
    EXPECT_EQ(tile.GetSwitchDriver(), driver);
    // The driver carries the switch's value to a linked parameter.
    auto target = std::make_unique<cProbeNetObject>("Strip Test Target", 10);
    // The target must be registered under this name before LinkAll carries out the link.
    driver->Link("Strip Test Target", 4096, 0, 0);
    LinkAll();
    // The parameter's value reaches the switch.
    target->SetParameter(4096, {1}, true);
    Pump();
    // 1 is sent before 0, so the switch has to change state twice and a value left from the start
    // cannot pass for a delivered one.
    EXPECT_EQ(tile.GetSwitch()->GetCurrentState(), 1);
    target->SetParameter(4096, {0}, true);
    Pump();
    EXPECT_EQ(tile.GetSwitch()->GetCurrentState(), 0);
}

} // namespace
