// The south meter bank view: which strips each bank shows and in which order,
// the link commands of a strip against the metering repeater and the
// channel's dynamics objects, the hidden-FX filter, which configuration
// changes rebuild which banks, and how a rebuild and a view's end wait for the
// system builder without sleeping, no longer than a bound.
#include "KRX/TouchScreen/Forms/South/Views/Meters/ChannelSpacerObject.h"
#include "KRX/TouchScreen/Forms/South/Views/Meters/SouthFXProxy.h"
#include "KRX/TouchScreen/Forms/South/Views/Meters/SouthMeterBackend.h"
#include "KRX/TouchScreen/Forms/South/Views/Meters/SouthMeterDisplay.h"

#include "FrontEndPageTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/CustomMeteringManagerClient.h"
#include "MeteringScreensTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Forms/Processing/BuilderIdleWait.h"
#include "QZNet/Core/NetObjectHashMap.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "support/QmlMessageCatcher.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QSignalSpy>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct sLink
{
    std::string mSource;
    UWORD mSourceParameter;
    std::string mDestination;
    UWORD mDestinationParameter;
    bool mBidirectional;
    bool mSync;
    bool operator==(const sLink& o) const
    {
        return std::tie(mSource, mSourceParameter, mDestination, mDestinationParameter, mBidirectional, mSync) ==
               std::tie(o.mSource, o.mSourceParameter, o.mDestination, o.mDestinationParameter, o.mBidirectional,
                        o.mSync);
    }
};

std::ostream& operator<<(std::ostream& os, const sLink& l)
{
    return os << l.mSource << ":" << l.mSourceParameter << " -> " << l.mDestination << ":" << l.mDestinationParameter
              << (l.mBidirectional ? " both" : " one") << (l.mSync ? " sync" : "");
}

class SouthMeterDisplayTest : public cFrontEndPageTest
{
protected:
    void SetUp() override
    {
        cFrontEndPageTest::SetUp();
        // The meters' pictures are painted on QML's loading thread: one still
        // loading when the test before ended finds the factory gone.
        AllowError("No graphics factory installed");
    }
    void TearDown() override
    {
        // The views go while the fonts and picture factories they use remain.
        if (!IsSkipped()) {
            LinkStrips();
            mViews.clear();
            Pump();
        }
        cFrontEndPageTest::TearDown();
    }
    // The engine's dynamics objects each strip's switches link to stand
    // here as probes, made as the queued commands name them; then every
    // link is made.
    void LinkStrips()
    {
        MakeStandIns();
        LinkAll(20000);
    }
    void MakeStandIns()
    {
        for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands()) {
            const std::string source = c.mSourcePath;
            if (mStandIns.count(source) || gRegistryRouter->FindObjectByName(source.c_str()))
                continue;
            cProbeNetObject* probe = Probe(source.c_str(), 8);
            for (UWORD p = 4096; p < 4104; ++p)
                probe->SetParameter(p, {0}, false);
            mStandIns[source] = probe;
        }
    }
    // Each view gets an index of its own unless the test names one.
    cSouthMeterDisplay* Make(cSouthMeterConfigData::eSouthMeterBank bank, int viewIndex = -1)
    {
        if (viewIndex < 0)
            viewIndex = mNextIndex += 4;
        cSouthMeterConfigData config(bank);
        mViews.push_back(std::make_unique<cSouthMeterDisplay>(viewIndex, &config));
        return mViews.back().get();
    }
    // The link commands queued now whose destination starts with the prefix
    // or whose source is the prefix.
    static std::vector<sLink> QueuedLinks(const std::string& destinationPrefix)
    {
        std::vector<sLink> links;
        for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands()) {
            const std::string destination = c.mDestinationPath;
            if (destination.compare(0, destinationPrefix.size(), destinationPrefix) == 0 && !c.mRemove)
                links.push_back({c.mSourcePath, c.mSourceParameter, destination, c.mDestinationParameter,
                                 c.mBidirectional != 0, c.mSync != 0});
        }
        return links;
    }
    static std::vector<cChannel*> Strips(cSouthMeterDisplay* view)
    {
        std::vector<cChannel*> channels;
        for (int row = 0; row < view->GetStripModel()->count(); ++row)
            channels.push_back(qobject_cast<cChannel*>(view->GetStripModel()->at(row)->unwrap()));
        return channels;
    }
    static std::vector<cChannel*> Shown(cSouthMeterDisplay* view)
    {
        std::vector<cChannel*> channels;
        cSouthFXProxy* filter = view->GetChannels();
        const int role = view->GetStripModel()->roleForName("qtObject");
        for (int row = 0; row < filter->rowCount(); ++row) {
            auto* strip = qvariant_cast<QObject*>(filter->data(filter->index(row, 0), role));
            channels.push_back(qobject_cast<cChannel*>(static_cast<cSouthMeterBackend*>(strip)->unwrap()));
        }
        return channels;
    }
    static std::vector<cChannel*> Visible(const QList<cChannel*>& list)
    {
        return std::vector<cChannel*>(list.begin(), list.end());
    }

    // Deletes what was deleted later, wherever the test stands.
    static void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Stand-ins for the dynamics objects of channels a rebuild will link, so
    // whenever the builder reaches those commands it finds them.
    void StandInsFor(const QList<cChannel*>& channels)
    {
        for (cChannel* channel : channels)
            for (const std::string& name : {channel->HasComp() ? std::string(channel->GetCompIntermediateName()) : "",
                                           channel->HasGate() ? std::string(channel->GetGateIntermediateName()) : ""}) {
                if (name.empty() || mStandIns.count(name) || gRegistryRouter->FindObjectByName(name.c_str()))
                    continue;
                cProbeNetObject* probe = Probe(name.c_str(), 8);
                for (UWORD p = 4096; p < 4104; ++p)
                    probe->SetParameter(p, {0}, false);
                mStandIns[name] = probe;
            }
    }
    // Every builder wait parked on the application: the disposals of views
    // that went while the builder was busy.
    static QList<cBuilderIdleWait*> Disposals()
    {
        return QCoreApplication::instance()->findChildren<cBuilderIdleWait*>(QString(), Qt::FindDirectChildrenOnly);
    }

    std::map<std::string, cProbeNetObject*> mStandIns;
    int mNextIndex = 100;
    std::vector<std::unique_ptr<cSouthMeterDisplay>> mViews;
};

TEST_F(SouthMeterDisplayTest, AStereoInputIsOneStripLinkedOnBothChannelsInputPoints)
{
    cChannel* left = Input(0);
    cChannel* right = Input(1);
    ASSERT_TRUE(left->IsStereo());
    ASSERT_EQ(left->GetPairedChannel(), right);
    cSouthMeterDisplay* view = Make(cSouthMeterConfigData::eInputs, 9);
    EXPECT_EQ(Strips(view), Visible(mChannels->GetVisibleInputChannels()));
    ASSERT_EQ(Strips(view).front(), left);
    EXPECT_EQ(Strips(view)[1], Input(2)); // the pair stands once

    const UWORD inputPoint = UWORD(cSouthMeterConfigData::kDefaultInputMeterPoint);
    const std::vector<sLink> expected = {
        {"Metering Repeater", cMeteringUtility::GetParamPoint(eMeterType(inputPoint), 0), "meter_view_9_meter_0",
         4097, false, false},
        {"Metering Repeater", cMeteringUtility::GetParamPoint(eMeterType(inputPoint), 1),
         "stereo_meter_view_9_meter_0", 4097, false, false},
        {"Metering Repeater", cMeteringUtility::GetParamPoint(left->GetCompGRMeterPoint()),
         "meterCompGR_view_9_meter_0", 4096, false, false},
        {left->GetCompIntermediateName(), 4103, "compIn_view_9_meter_0", 4096, true, true},
        {"Metering Repeater", cMeteringUtility::GetParamPoint(left->GetGateGRMeterPoint()),
         "meterGateGR_view_9_meter_0", 4096, false, false},
        {left->GetGateIntermediateName(), 4101, "gateIn_view_9_meter_0", 4096, true, true},
    };
    std::vector<sLink> strip0;
    for (const sLink& link : QueuedLinks(""))
        if (link.mDestination.size() > 8 && link.mDestination.substr(link.mDestination.size() - 8) == "_meter_0")
            strip0.push_back(link);
    EXPECT_EQ(strip0, expected);

    // A mono input has one 9-wide meter: no right link is queued.
    EXPECT_TRUE(QueuedLinks("stereo_meter_view_9_meter_1").empty());

    // The links are made: a reading at the repeater reaches the strip's drivers.
    LinkStrips();
    cSouthMeterBackend* strip = view->GetStripModel()->at(0);
    EXPECT_EQ(strip->leftMeterBackend()->GetBottomOfMeter(), -12288);
    EXPECT_EQ(strip->compGRMeterBackend()->GetBottomOfMeter(), -6400);
    const UWORD rightPoint = cMeteringUtility::GetParamPoint(eMeterType(inputPoint), 1);
    mMeters->SetParameter(rightPoint, {0xF4, 0x00, 0xF8, 0x00}, true); // -12 dB, peak -8 dB
    Pump();
    EXPECT_EQ(strip->rightMeterBackend()->GetValue(), -3072);
    EXPECT_EQ(strip->leftMeterBackend()->GetValue(), MINUS_INFINITY);
    // The compressor's in switch follows its intermediate object.
    mStandIns.at(left->GetCompIntermediateName())->SetParameter(4103, {1}, true);
    Pump();
    EXPECT_TRUE(strip->compInBackend()->GetValue());
    EXPECT_FALSE(strip->gateInBackend()->GetValue());
}

TEST_F(SouthMeterDisplayTest, EachBankListsItsChannelsInOrder)
{
    QList<cChannel*> mono, stereo;
    for (cChannel* send : mChannels->GetVisibleFXSendChannels())
        (send->GetChannelStripKey().mType == eMonoFXSendChannelStrip ? mono : stereo).append(send);
    ASSERT_FALSE(mChannels->GetVisibleFXReturnChannels().isEmpty());
    const QList<cChannel*> fx = mono + stereo + mChannels->GetVisibleFXReturnChannels();
    QList<cChannel*> mixes;
    for (cChannel* mix : mChannels->GetVisibleMixOutputChannels())
        if (!mix->IsFXSend())
            mixes.append(mix);

    const struct
    {
        cSouthMeterConfigData::eSouthMeterBank mBank;
        QList<cChannel*> mExpected;
    } cases[] = {
        {cSouthMeterConfigData::eInputs, mChannels->GetVisibleInputChannels()},
        {cSouthMeterConfigData::eFX, fx},
        {cSouthMeterConfigData::eMixes, mixes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mBank));
        cSouthMeterDisplay* view = Make(c.mBank);
        EXPECT_EQ(Strips(view), Visible(c.mExpected));
        EXPECT_FALSE(view->IsBuilding());
        LinkStrips();
    }
}

TEST_F(SouthMeterDisplayTest, HiddenFXLeaveThePageButKeepTheirNumbering)
{
    QList<cChannel*> returns = mChannels->GetVisibleFXReturnChannels();
    ASSERT_GE(returns.size(), 2);
    for (cChannel* ret : returns)
        ret->IsShortFXReturnChangedSlot(true);
    for (cChannel* send : mChannels->GetVisibleFXSendChannels())
        send->IsShortFXSendChangedSlot(true);
    cSouthMeterDisplay* view = Make(cSouthMeterConfigData::eFX, 3);
    const std::vector<cChannel*> all = Strips(view);
    EXPECT_EQ(Shown(view), all);
    // Disconnected with the test's end, before the view goes.
    QSignalSpy countSignals(view->GetChannels(), &cSouthFXProxy::rowCountChanged);

    // The first return goes hidden: absent from the page, the rest keep their rows.
    cChannel* hidden = returns.first();
    const int row = int(std::find(all.begin(), all.end(), hidden) - all.begin());
    hidden->IsShortFXReturnChangedSlot(false);
    std::vector<cChannel*> expected = all;
    expected.erase(expected.begin() + row);
    EXPECT_EQ(Shown(view), expected);
    EXPECT_EQ(view->GetChannels()->count(), int(all.size()) - 1);
    EXPECT_GE(countSignals.count(), 1);
    // Driver names follow the unfiltered rows.
    EXPECT_EQ(view->GetStripModel()->at(row + 1)->leftMeterBackend()->GetNetObjectName(),
              QString::asprintf("meter_view_3_meter_%d", row + 1));
    hidden->IsShortFXReturnChangedSlot(true);
    EXPECT_EQ(Shown(view), all);
}

TEST_F(SouthMeterDisplayTest, ConfigurationChangesRebuildOnlyTheBanksTheyTouch)
{
    const struct
    {
        cSouthMeterConfigData::eSouthMeterBank mBank;
        bool mOnInput;
        bool mOnMixer;
    } cases[] = {
        {cSouthMeterConfigData::eInputs, true, false}, {cSouthMeterConfigData::eFX, false, true},
        {cSouthMeterConfigData::eMixes, false, true},  {cSouthMeterConfigData::eUser1, true, true},
        {cSouthMeterConfigData::eUser4, true, true},
    };
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mBank));
        cSouthMeterDisplay* view = Make(c.mBank);
        LinkStrips();
        int builds = 0;
        QObject::connect(view, &cSouthMeterDisplay::StripsBuilt, view, [&builds] { ++builds; });
        QPointer<cSouthMeterBackend> first = view->GetStripModel()->at(0);
        emit holder->InputConfigurationChanged();
        EXPECT_EQ(builds, c.mOnInput ? 1 : 0);
        // A rebuild replaces the strips; none keeps them.
        if (first) {
            EXPECT_EQ(view->GetStripModel()->at(0) != first.data(), c.mOnInput);
        }
        LinkStrips();
        builds = 0;
        emit holder->MixerConfigurationChanged(false);
        EXPECT_EQ(builds, c.mOnMixer ? 1 : 0);
        LinkStrips();
        // Only a custom view's own bank rebuilds it.
        builds = 0;
        for (UBYTE index = 0; index < 4; ++index)
            view->CustomMeterBankChanged({}, index);
        const bool custom = c.mBank >= cSouthMeterConfigData::eUser1;
        EXPECT_EQ(builds, custom ? 1 : 0);
        LinkStrips();
        mViews.clear();
        Pump();
    }
}

// The view without drivers: the same strips on the same page, no net object
// registered and no link queued, after a rebuild too.
TEST_F(SouthMeterDisplayTest, AViewWithoutDriversShowsTheSameStripsAndLinksNothing)
{
    cSouthMeterDisplay* whole = Make(cSouthMeterConfigData::eFX);
    LinkStrips();
    const std::vector<cChannel*> strips = Strips(whole);
    ASSERT_FALSE(strips.empty());
    const UINT objects = gRegistryRouter->NameMap().GetCount();
    const ULONG links = gSystemBuilder->GetRequestedCount();
    const cSouthMeterConfigData config(cSouthMeterConfigData::eFX);
    auto bare = std::make_unique<cSouthMeterDisplay>(mNextIndex += 4, &config, cSouthMeterDisplay::eViewOnly);
    EXPECT_EQ(gRegistryRouter->NameMap().GetCount(), objects);
    EXPECT_EQ(gSystemBuilder->GetRequestedCount(), links);
    ASSERT_NE(bare->rootObject(), nullptr);
    EXPECT_EQ(Strips(bare.get()), strips);
    EXPECT_EQ(Shown(bare.get()), Shown(whole));
    for (int row = 0; row < bare->GetStripModel()->count(); ++row) {
        const cSouthMeterBackend* strip = bare->GetStripModel()->at(row);
        EXPECT_EQ(strip->leftMeterBackend(), nullptr);
        EXPECT_EQ(strip->rightMeterBackend(), nullptr);
        EXPECT_EQ(strip->compGRMeterBackend(), nullptr);
        EXPECT_EQ(strip->gateInBackend(), nullptr);
    }
    emit cUIManagerHolder::Instance()->MixerConfigurationChanged(false);
    LinkStrips();
    EXPECT_EQ(Strips(bare.get()), strips);
    EXPECT_EQ(bare->GetStripModel()->at(0)->leftMeterBackend(), nullptr);
    EXPECT_TRUE(QueuedLinks("meter_view_" + std::to_string(bare->GetViewIndex()) + "_").empty());
    bare.reset();
    Pump();
}

TEST_F(SouthMeterDisplayTest, StripKeysKeepGapsAndARebuildTakesNewNames)
{
    cSouthMeterDisplay* view = Make(cSouthMeterConfigData::eUser2, 11);
    LinkStrips();
    // Input 5, an empty slot, then a second group.
    const cSouthMeterDisplay::tStripKeys set = {
        {sChannelStripKey(eInputChannelStrip, 4), sChannelStripKey(eNoChannelStrip, 0)},
        {sChannelStripKey(eInputChannelStrip, 6)},
    };
    view->RebuildChannelObjectList(set);
    EXPECT_EQ(view->GetViewIndex(), 12);
    ASSERT_EQ(view->GetStripModel()->count(), 3);
    EXPECT_EQ(Strips(view)[0], mChannels->GetChannel(eInputChannelStrip, 4));
    auto* gap = qobject_cast<cChannelSpacerObject*>(view->GetStripModel()->at(1)->unwrap());
    ASSERT_NE(gap, nullptr);
    EXPECT_FALSE(gap->IsValid());
    EXPECT_FLOAT_EQ(gap->GetWidth(), 1.0f);
    EXPECT_EQ(view->GetStripModel()->at(1)->leftMeterBackend(), nullptr);
    EXPECT_FALSE(view->GetStripModel()->at(1)->hidden());
    EXPECT_EQ(Strips(view)[2], mChannels->GetChannel(eInputChannelStrip, 6));
    EXPECT_EQ(view->GetStripModel()->at(2)->leftMeterBackend()->GetNetObjectName(), "meter_view_12_meter_2");
}

// A hidden view makes its strips in slices in the background. A show recall
// remakes the south area's views: a view that goes while its strips are still
// loading takes their context away at once, and each strip would go on loading
// in a context that is gone and be given up with a message.
TEST_F(SouthMeterDisplayTest, AViewThatGoesWhileItsStripsAreHalfLoadedLeavesNoMessage)
{
    const cSouthMeterDisplay::tStripKeys keys = {
        {sChannelStripKey(eInputChannelStrip, 6), sChannelStripKey(eInputChannelStrip, 14),
         sChannelStripKey(eInputChannelStrip, 19)},
    };
    cSouthMeterDisplay* view = Make(cSouthMeterConfigData::eUser3, 21);
    LinkStrips();
    view->resize(1024, 166);
    Pump();
    QQmlIncubationController* incubation = view->engine()->incubationController();
    ASSERT_NE(incubation, nullptr);
    view->RebuildChannelObjectList(keys);
    ASSERT_EQ(incubation->incubatingObjectCount(), 3);
    // A slice that is over at once: the first strip has begun and waits for more.
    std::atomic<bool> more{false};
    incubation->incubateWhile(&more);
    ASSERT_EQ(incubation->incubatingObjectCount(), 3);

    // Qt reports a strip given up half way as information, which the
    // fixture's catcher lets pass: every message is caught here.
    auto catcher = std::make_unique<cEveryMessageCatcher>();
    mViews.clear();
    LinkStrips();
    FlushDeletes();
    Pump();
    const QStringList messages = catcher->Take();
    catcher.reset();
    EXPECT_EQ(incubation->incubatingObjectCount(), 0);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();

    // The view made in its place shows the same strips.
    cSouthMeterDisplay* again = Make(cSouthMeterConfigData::eUser3, 31);
    again->RebuildChannelObjectList(keys);
    LinkStrips();
    again->resize(1024, 166);
    again->show();
    Pump();
    QQuickItem* row = again->rootObject()->findChild<QQuickItem*>("southMeterRow");
    ASSERT_NE(row, nullptr);
    int strips = 0;
    for (QQuickItem* loader : row->childItems())
        for (QQuickItem* strip : loader->childItems())
            strips += strip->objectName() == "southChannelStrip" ? 1 : 0;
    EXPECT_EQ(strips, 3);
}

TEST_F(SouthMeterDisplayTest, ARightHandSideIsMeteredThroughItsPair)
{
    cSouthMeterDisplay* view = Make(cSouthMeterConfigData::eUser2, 20);
    LinkStrips();
    view->RebuildChannelObjectList(cSouthMeterDisplay::tStripKeys{
        {sChannelStripKey(eInputChannelStrip, 1), sChannelStripKey(eInputChannelStrip, 6)}});
    ASSERT_EQ(view->GetViewIndex(), 21);
    EXPECT_EQ(Strips(view), (std::vector<cChannel*>{Input(1), mChannels->GetChannel(eInputChannelStrip, 6)}));

    // The right side's strip meters the pair: both sides, and the left's dynamics.
    const UWORD inputPoint = UWORD(cSouthMeterConfigData::kDefaultInputMeterPoint);
    EXPECT_EQ(QueuedLinks("meter_view_21_meter_0"),
              (std::vector<sLink>{{"Metering Repeater", cMeteringUtility::GetParamPoint(eMeterType(inputPoint), 0),
                                   "meter_view_21_meter_0", 4097, false, false}}));
    EXPECT_EQ(QueuedLinks("stereo_meter_view_21_meter_0"),
              (std::vector<sLink>{{"Metering Repeater", cMeteringUtility::GetParamPoint(eMeterType(inputPoint), 1),
                                   "stereo_meter_view_21_meter_0", 4097, false, false}}));
    const std::vector<sLink> comp = QueuedLinks("compIn_view_21_meter_0");
    ASSERT_EQ(comp.size(), 1u);
    EXPECT_EQ(comp[0].mSource, Input(0)->GetCompIntermediateName());
    LinkStrips();
}

TEST_F(SouthMeterDisplayTest, MixesMeterAtTheViewsMixPointAndStereoReturnsAtTheirOwn)
{
    cSouthMeterConfigData config(cSouthMeterConfigData::eMixes);
    config.mMixMeterPoint = 14;
    mViews.push_back(std::make_unique<cSouthMeterDisplay>(31, &config));
    cSouthMeterDisplay* mixes = mViews.back().get();
    ASSERT_FALSE(Strips(mixes).empty());
    cChannel* mix = Strips(mixes).front();
    EXPECT_EQ(QueuedLinks("meter_view_31_meter_0"),
              (std::vector<sLink>{{"Metering Repeater", cMeteringUtility::GetParamPoint(eMeterType(14),
                                                                                        mix->GetChannelNumber()),
                                   "meter_view_31_meter_0", 4097, false, false}}));
    // A mix's compressor reduction is metered too.
    ASSERT_TRUE(mix->HasComp());
    EXPECT_EQ(QueuedLinks("meterCompGR_view_31_meter_0"),
              (std::vector<sLink>{{"Metering Repeater", cMeteringUtility::GetParamPoint(mix->GetCompGRMeterPoint()),
                                   "meterCompGR_view_31_meter_0", 4096, false, false}}));
    LinkStrips();

    // A stereo FX return's right side meters at that side's own point.
    cSouthMeterDisplay* fx = Make(cSouthMeterConfigData::eFX, 41);
    const std::vector<cChannel*> strips = Strips(fx);
    int row = -1;
    for (int i = 0; i < int(strips.size()); ++i)
        if (strips[i]->GetChannelStripKey().mType == eFXReturnChannelStrip && strips[i]->IsStereo()) {
            row = i;
            break;
        }
    ASSERT_GE(row, 0);
    cChannel* right = strips[row]->GetPairedChannel();
    ASSERT_NE(right, nullptr);
    const std::string name = "stereo_meter_view_41_meter_" + std::to_string(row);
    EXPECT_EQ(QueuedLinks(name), (std::vector<sLink>{{"Metering Repeater",
                                                      cMeteringUtility::GetParamPoint(right->GetMainMeterPoint()),
                                                      name, 4097, false, false}}));
    LinkStrips();
}

// With the whole UI manager holder: the custom banks come from its client.
class SouthMeterDisplayCustomBankTest : public cMeteringScreenTest
{
protected:
    void DestroyMeteringPages() override { mView.reset(); }
    std::unique_ptr<cSouthMeterDisplay> mView;
};

TEST_F(SouthMeterDisplayCustomBankTest, ACustomViewShowsItsOwnBankAndLeavesOutKeysPastTheMIDIStrips)
{
    cCustomMeteringManagerClient* client = mHolder->GetCustomMeteringManagerClient();
    ASSERT_NE(client, nullptr);
    cChannelManager* channels = mHolder->GetChannelManager();
    client->NewCustomMeteringSet({{sChannelStripKey(eInputChannelStrip, 4)}}, 0);
    client->NewCustomMeteringSet({{sChannelStripKey(eInputChannelStrip, 2),
                                   sChannelStripKey(static_cast<eChannelStripType>(eMIDIChannelStrip + 1), 0),
                                   sChannelStripKey(eInputChannelStrip, 6)}},
                                 1);
    client->NewCustomMeteringSet({{sChannelStripKey(eInputChannelStrip, 9)}}, 2);
    cSouthMeterConfigData config(cSouthMeterConfigData::eUser2);
    mView = std::make_unique<cSouthMeterDisplay>(51, &config);
    QQmlObjectListModel<cSouthMeterBackend>* strips = mView->GetStripModel();
    ASSERT_EQ(strips->count(), 2);
    EXPECT_EQ(strips->at(0)->unwrap(), channels->GetChannel(eInputChannelStrip, 2));
    EXPECT_EQ(strips->at(1)->unwrap(), channels->GetChannel(eInputChannelStrip, 6));
    LinkAll(20000);
    Pump();
}

TEST_F(SouthMeterDisplayTest, AnotherKindOfRecordKeepsTheStrips)
{
    cSouthMeterDisplay* view = Make(cSouthMeterConfigData::eInputs);
    LinkStrips();
    QPointer<cSouthMeterBackend> first = view->GetStripModel()->at(0);
    ExpectError("Unexpected data type");
    cValuesOnlyConfigData values;
    view->SetConfig(&values);
    EXPECT_EQ(view->GetStripModel()->at(0), first.data());
    cSouthMeterConfigData mixes(cSouthMeterConfigData::eMixes);
    mixes.mMixMeterPoint = 14;
    view->SetConfig(&mixes);
    EXPECT_EQ(view->GetMixMeterPoint(), 14);
    EXPECT_NE(view->GetStripModel()->at(0), first.data());
}

TEST_F(SouthMeterDisplayTest, ARebuildWaitsForTheBuilderWithoutSleepingAndTakesTheNewestRecord)
{
    const cQmlMessageCatcher messages;
    // The first strips' links are still queued: the rebuild waits for them.
    cSouthMeterDisplay* view = Make(cSouthMeterConfigData::eInputs);
    const std::vector<cChannel*> inputs = Strips(view);
    ASSERT_FALSE(inputs.empty());
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    QPointer<cSouthMeterBackend> first = view->GetStripModel()->at(0);
    emit cUIManagerHolder::Instance()->InputConfigurationChanged();
    EXPECT_TRUE(view->IsBuilding());
    EXPECT_TRUE(view->GetRebuildWait()->IsWaiting());
    EXPECT_EQ(view->GetStripModel()->at(0), first.data());
    // A record given meanwhile is the one the waiting rebuild shows.
    cSouthMeterConfigData mixes(cSouthMeterConfigData::eMixes);
    view->SetConfig(&mixes);
    EXPECT_EQ(view->GetStripModel()->at(0), first.data());

    // The links are made; at its next look the rebuild goes on, no error.
    StandInsFor(mChannels->GetVisibleMixOutputChannels());
    LinkStrips();
    view->GetRebuildWait()->Look();
    EXPECT_FALSE(view->IsBuilding());
    EXPECT_FALSE(view->GetRebuildWait()->IsWaiting());
    std::vector<cChannel*> expected;
    for (cChannel* mix : mChannels->GetVisibleMixOutputChannels())
        if (!mix->IsFXSend())
            expected.push_back(mix);
    EXPECT_EQ(Strips(view), expected);
    LinkStrips();
    FlushDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(ErrorCount("System builder still busy"), 0);
    // The old strips' meters, taken down, heard their visibility change last: quietly.
    const QStringList warnings = cQmlMessageCatcher::Take();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(SouthMeterDisplayTest, ABuilderThatStaysBusyHoldsARebuildOnlyUntilItsBound)
{
    cSouthMeterDisplay* view = Make(cSouthMeterConfigData::eMixes);
    LinkStrips();
    qint64 now = 0;
    view->GetRebuildWait()->SetClock([&now] { return now; });
    CreateAssignmentsUtility("No Such Object", 4096, "Nor This One", 4096, false, 0, 0);
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    QPointer<cSouthMeterBackend> first = view->GetStripModel()->at(0);
    emit cUIManagerHolder::Instance()->MixerConfigurationChanged(false);
    now = cBuilderIdleWait::kBoundMs - 1;
    view->GetRebuildWait()->Look();
    EXPECT_TRUE(view->IsBuilding());
    EXPECT_EQ(view->GetStripModel()->at(0), first.data());
    ExpectError("System builder still busy after 2000 ms");
    now = cBuilderIdleWait::kBoundMs;
    view->GetRebuildWait()->Look();
    EXPECT_FALSE(view->IsBuilding());
    EXPECT_NE(view->GetStripModel()->at(0), first.data());
    EXPECT_GT(view->GetStripModel()->count(), 0);
    gSystemBuilder->AbortAllLinksAndExitbusy();
    AllowError("No Such Object");
    AllowError("Can't find");
    AllowError("SourceParam");
}

TEST_F(SouthMeterDisplayTest, AViewThatGoesWhileItsLinksAreQueuedKeepsItsDriversUntilTheBuilderIsIdle)
{
    ASSERT_TRUE(Disposals().isEmpty());
    cSouthMeterDisplay* view = Make(cSouthMeterConfigData::eInputs, 41);
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    const QString left = view->GetStripModel()->at(0)->leftMeterBackend()->GetNetObjectName();
    EXPECT_EQ(left, "meter_view_41_meter_0");
    MakeStandIns();
    mViews.clear();
    // The commands naming them can still be worked off.
    EXPECT_NE(gRegistryRouter->FindObjectByName(left.toLatin1().constData()), nullptr);
    ASSERT_EQ(Disposals().size(), 1);
    LinkStrips();
    EXPECT_FALSE(gSystemBuilder->IsBusy());
    // Its timer may have looked already while the links were made.
    for (cBuilderIdleWait* wait : Disposals())
        wait->Look();
    FlushDeletes();
    EXPECT_EQ(gRegistryRouter->FindObjectByName(left.toLatin1().constData()), nullptr);
    EXPECT_TRUE(Disposals().isEmpty());
    EXPECT_EQ(ErrorCount("Can't find"), 0);

    // With the builder idle a view's drivers go with it.
    view = Make(cSouthMeterConfigData::eInputs, 45);
    LinkStrips();
    mViews.clear();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("meter_view_45_meter_0"), nullptr);
    EXPECT_TRUE(Disposals().isEmpty());
}

TEST_F(SouthMeterDisplayTest, ThePageLaysTheShownStripsSideBySide)
{
    for (cChannel* ret : mChannels->GetVisibleFXReturnChannels())
        ret->IsShortFXReturnChangedSlot(true);
    for (cChannel* send : mChannels->GetVisibleFXSendChannels())
        send->IsShortFXSendChangedSlot(true);
    cSouthMeterDisplay* view = Make(cSouthMeterConfigData::eFX);
    view->resize(1024, 166);
    view->show();
    Pump();
    QQuickItem* root = view->rootObject();
    ASSERT_NE(root, nullptr);
    QQuickItem* row = root->findChild<QQuickItem*>("southMeterRow");
    ASSERT_NE(row, nullptr);
    const int shown = view->GetChannels()->count();
    EXPECT_DOUBLE_EQ(row->width(), shown * 32.0);
    mChannels->GetVisibleFXReturnChannels().first()->IsShortFXReturnChangedSlot(false);
    Pump();
    EXPECT_DOUBLE_EQ(row->width(), (shown - 1) * 32.0);
    // Few strips: the row is centred between the scales.
    EXPECT_DOUBLE_EQ(row->x(), ((1024 - 40) - (shown - 1) * 32.0) / 2);
}

// Strips in sight of a shown view are made at once and follow their meters;
// the others are made in the background and follow none.
TEST_F(SouthMeterDisplayTest, OnlyTheStripsInSightOfAShownViewFollowTheirMeters)
{
    StandInsFor(mChannels->GetVisibleInputChannels());
    cSouthMeterDisplay* view = Make(cSouthMeterConfigData::eInputs);
    ASSERT_GT(view->GetChannels()->count(), 72) << "the Inputs bank must be wider than two pages";
    view->resize(1024, 166);
    Pump();
    QQuickItem* root = view->rootObject();
    ASSERT_NE(root, nullptr);
    auto* flick = root->findChild<QQuickItem*>("southMeterFlickable");
    ASSERT_NE(flick, nullptr);
    // The repeater's loaders are items of the row, not its QObject children.
    QQuickItem* row = root->findChild<QQuickItem*>("southMeterRow");
    ASSERT_NE(row, nullptr);
    // The strips made so far, by their place in the row, each with whether
    // it follows its meters.
    auto made = [row] {
        std::map<int, bool> strips;
        for (QQuickItem* loader : row->childItems())
            for (QQuickItem* strip : loader->childItems())
                if (strip->objectName() == "southChannelStrip")
                    strips[int(loader->x()) / 32] = strip->property("drivers").value<QObject*>() != nullptr;
        return strips;
    };
    auto following = [](const std::map<int, bool>& strips) {
        std::vector<int> list;
        for (const auto& strip : strips)
            if (strip.second)
                list.push_back(strip.first);
        return list;
    };
    auto range = [](int first, int last) {
        std::vector<int> list;
        for (int row = first; row <= last; ++row)
            list.push_back(row);
        return list;
    };
    auto loadersShown = [row] {
        int shown = 0;
        for (QQuickItem* loader : row->childItems())
            shown += loader->inherits("QQuickLoader") && loader->isVisible() ? 1 : 0;
        return shown;
    };

    // Hidden: whatever the background has made follows nothing.
    EXPECT_TRUE(following(made()).empty());
    EXPECT_EQ(loadersShown(), 0);

    // Shown: the strips whose x (plus the left scale) lies within the
    // 1024-wide window from the row's start, rows 0 to 31, are there at once.
    view->show();
    Pump();
    EXPECT_EQ(following(made()), range(0, 31));
    EXPECT_EQ(loadersShown(), 32);

    // Flicked 40 strips on: rows 39 to 71 come into sight; those left behind
    // follow no meters.
    flick->setProperty("contentX", 40 * 32);
    Pump();
    EXPECT_EQ(following(made()), range(39, 71));
    EXPECT_EQ(made().count(0), 1u);
    EXPECT_FALSE(made().at(0));

    // Hidden again: none follows its meters.
    view->hide();
    Pump();
    EXPECT_TRUE(following(made()).empty());
}

// Under the test display's 96 dots per inch the texts are drawn larger than
// the page was laid out for. Each must still read whole in its own room: a
// short name within its strip's name label, clear of its neighbours'; a name
// along its label; the scales' numbers inside their pictures; and the strips
// at either end of a long bank, flicked there, inside the window.
TEST_F(SouthMeterDisplayTest, EveryTextOfThePageReadsWholeInItsRoom)
{
    cChannel* long1 = Input(4);
    cChannel* narrow = Input(5);
    cChannel* single = Input(6);
    long1->SetName("MMMMMMMMM");
    narrow->SetName("iiiiiiiii");
    single->SetName("W");
    LinkAll();
    StandInsFor(mChannels->GetVisibleInputChannels());
    StandInsFor(mChannels->GetVisibleMixOutputChannels());
    StandInsFor(mChannels->GetVisibleFXReturnChannels());

    // What is wrong with the texts of one made strip, in its own terms.
    auto stripCuts = [](QQuickItem* strip, QStringList& cuts) {
        auto* channel = strip->property("channel").value<QObject*>();
        auto* shortName = strip->findChild<QQuickItem*>("stripShortName");
        auto* name = strip->findChild<QQuickItem*>("stripName");
        if (!channel || !shortName || !name) {
            cuts << "a strip without its channel or texts";
            return;
        }
        QQuickItem* label = name->parentItem();
        const QString shortText = shortName->property("text").toString();
        const qreal painted = shortName->property("contentWidth").toReal();
        const qreal left = shortName->x() + (shortName->width() - painted) / 2;
        if (shortText.isEmpty() || painted > shortName->width() + 0.01 || left < label->x() - 0.01 ||
            left + painted > label->x() + label->width() + 0.01)
            cuts << QString("\"%1\" spans %2..%3 over its label's %4..%5")
                        .arg(shortText)
                        .arg(left)
                        .arg(left + painted)
                        .arg(label->x())
                        .arg(label->x() + label->width());
        // Turned on its side, the name's length runs along the label's
        // height and its line across the label's width.
        const QString full = channel->property("name").toString();
        const QString shown = name->property("text").toString();
        const qreal length = name->property("contentWidth").toReal();
        const QFontMetricsF metrics(name->property("font").value<QFont>());
        const bool longest = shown.size() == std::min(5, full.size()) ||
                             metrics.horizontalAdvance(full.left(shown.size() + 1)) >= label->height() - 2 - 0.5;
        if (shown.isEmpty() || !full.startsWith(shown) || !longest ||
            (shown.size() > 1 && length >= label->height() - 2) ||
            name->property("contentHeight").toReal() > label->width())
            cuts << QString("name \"%1\" shows \"%2\", %3 long and %4 high on a %5 x %6 label")
                        .arg(full, shown)
                        .arg(length)
                        .arg(name->property("contentHeight").toReal())
                        .arg(label->width())
                        .arg(label->height());
    };

    for (const auto bank : {cSouthMeterConfigData::eInputs, cSouthMeterConfigData::eFX, cSouthMeterConfigData::eMixes}) {
        SCOPED_TRACE(int(bank));
        cSouthMeterDisplay* view = Make(bank);
        view->resize(1024, 166);
        view->show();
        Pump();
        QQuickItem* root = view->rootObject();
        ASSERT_NE(root, nullptr);
        auto* flick = root->findChild<QQuickItem*>("southMeterFlickable");
        QQuickItem* row = root->findChild<QQuickItem*>("southMeterRow");
        ASSERT_NE(flick, nullptr);
        ASSERT_NE(row, nullptr);

        // Every strip is made, in sight or in the background.
        std::map<int, QQuickItem*> strips;
        for (int round = 0; round < 50 && int(strips.size()) < view->GetChannels()->count(); ++round) {
            Pump();
            for (QQuickItem* loader : row->childItems())
                for (QQuickItem* strip : loader->childItems())
                    if (strip->objectName() == "southChannelStrip")
                        strips[int(loader->x()) / 32] = strip;
        }
        ASSERT_EQ(int(strips.size()), view->GetChannels()->count());
        QStringList cuts;
        QStringList shortNames;
        std::set<std::pair<qreal, qreal>> shortNameLines;
        for (const auto& strip : strips) {
            stripCuts(strip.second, cuts);
            auto* shortName = strip.second->findChild<QQuickItem*>("stripShortName");
            shortNames << shortName->property("text").toString();
            shortNameLines.insert({shortName->y(), shortName->height()});
        }
        EXPECT_TRUE(cuts.isEmpty()) << cuts.mid(0, 5).join('\n').toStdString();
        // A smaller short name keeps its line: every strip's meters stand
        // equally high.
        EXPECT_EQ(shortNameLines.size(), 1u);
        if (bank == cSouthMeterConfigData::eInputs) {
            EXPECT_TRUE(shortNames.contains("Ip128")) << shortNames.join(' ').toStdString();
            // Flicked to either end, the strip there stands whole in the window.
            for (const bool last : {false, true}) {
                flick->setProperty("contentX", last ? row->width() - flick->width() : 0.0);
                Pump();
                QQuickItem* end = strips.at(last ? int(strips.size()) - 1 : 0);
                const QRectF place = end->mapRectToItem(flick, QRectF(0, 0, end->width(), end->height()));
                EXPECT_TRUE(QRectF(0, 0, flick->width(), flick->height()).contains(place))
                    << (last ? "last " : "first ") << place.left() << ".." << place.right();
                EXPECT_TRUE(end->isVisible());
            }
        }
        if (bank == cSouthMeterConfigData::eFX) {
            EXPECT_TRUE(shortNames.contains("FXR16")) << shortNames.join(' ').toStdString();
            const QString shots = qEnvironmentVariable("VORDA_SCREENSHOT_DIR");
            if (!shots.isEmpty())
                view->grabFramebuffer().save(QDir(shots).filePath("SouthMeterBank.png"));
        }

        // The scales' pictures: within their columns, and no number runs
        // off the picture's edge that faces the page's edge.
        auto* provider = dynamic_cast<QQuickImageProvider*>(view->engine()->imageProvider("graphicsfactory"));
        ASSERT_NE(provider, nullptr);
        for (const char* side : {"leftMeterScale", "rightMeterScale"}) {
            SCOPED_TRACE(side);
            auto* scale = root->findChild<QQuickItem*>(side);
            ASSERT_NE(scale, nullptr);
            QQuickItem* column = scale->parentItem();
            EXPECT_GE(scale->x(), 0);
            EXPECT_LE(scale->x() + scale->width(), column->width());
            const QString source = scale->property("source").toUrl().toString();
            const QString prefix = "image://graphicsfactory/";
            ASSERT_TRUE(source.startsWith(prefix)) << source.toStdString();
            QSize size;
            const QImage picture =
                provider->requestPixmap(source.mid(prefix.size()), &size, scale->size().toSize()).toImage();
            ASSERT_EQ(picture.size(), scale->size().toSize());
            const bool left = std::string(side) == "leftMeterScale";
            const int edge = left ? 0 : picture.width() - 1;
            auto inked = [&picture](int y) {
                for (int x = 0; x < picture.width(); ++x)
                    if (qAlpha(picture.pixel(x, y)) > 0)
                        return true;
                return false;
            };
            int ink = 0;
            for (int y = 0; y < picture.height(); ++y)
                ink += qAlpha(picture.pixel(edge, y)) > 0 ? 1 : 0;
            // The rows of the topmost number, "+10".
            int top = 0;
            while (top < picture.height() && !inked(top))
                ++top;
            int bottom = top;
            while (bottom + 1 < picture.height() && inked(bottom + 1))
                ++bottom;
            ASSERT_LT(top, picture.height()) << "no numbers drawn";
            EXPECT_EQ(ink, 0) << "numbers cut at the picture's outer edge";
            // The scale reads the level meters' -48 dB to 0 dB as -30 dB to
            // +18 dB: its "+10" stands beside their -8 dB.
            QQuickItem* meter = strips.begin()->second->findChild<QQuickItem*>("leftLevelMeter");
            ASSERT_NE(meter, nullptr);
            const qreal minus8 = meter->mapToItem(root, QPointF(0, meter->height() * (1 - (12288 - 2048) / 12288.0))).y();
            const qreal plus10 = scale->mapToItem(root, QPointF(0, (top + bottom + 1) / 2.0)).y();
            EXPECT_NEAR(plus10, minus8, 5.0);
        }
        LinkStrips();
    }
}

} // namespace

