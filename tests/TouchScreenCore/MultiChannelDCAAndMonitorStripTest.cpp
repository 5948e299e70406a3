// The Bank page's DCA and monitor strips: the DCA's member rows following
// the DCA driver holder in relevant-channel order, its fader-to-zero switch
// linked with the mix rack's DCA object; the monitor strip's one switch per
// channel that can feed a monitor, linked with the routing parameters of the
// strip's monitor and rebuilt on every configuration change; and both strips
// loaded into the page's slots.
#include "KRX/KRXCommon/TouchScreen/UIManagers/MultiChannelDCADriverHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelDCAStripBackEnd.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelMonitorStripBackEnd.h"
#include "MultiChannelTestSupport.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "UIManagers/DCAMixersStandIn.h"

#include <QColor>
#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// source, parameter, destination, parameter, remove, sync, both ways
using tDCAMonitorLink = std::tuple<std::string, UWORD, std::string, UWORD, int, int, int>;

const std::string kFaderToZero = "MultiChannel DCA Fader To Zero";
const std::string kMonitorMember = "MultiChannel Monitor Member";
constexpr UWORD kDCAObjectParameters = 4530 + 24 - 4096;
// The routing records' first parameters of an input and an FX return to a monitor.
constexpr UWORD kInputToMonitorBase = 0xEA80;
constexpr UWORD kFXReturnToMonitorBase = 0x46A0;

using BankPageTest::FindItem;

class MultiChannelDCAAndMonitorStripTest : public cMultiChannelPageTest
{
protected:
    void SetUp() override
    {
        cMultiChannelPageTest::SetUp();
        if (IsSkipped())
            return;
        // The fader-to-zero switches link with it.
        mDCAObject = EngineProbe("DCA Levels and Mutes", kDCAObjectParameters);
        for (UWORD dca = 0; dca < 24; ++dca)
            mDCAObject->SetParameter(UWORD(4530 + dca), {0}, false);
        // The stand-in mixers hold the DCA parameters, not every monitor's.
        AllowError("Add Parameter out of range");
        AllowError("Remove Parameter out of range");
        AllowError("DestinationMethod: 4096, SourceMethod:");
        AllowError(", Method: 4096");
        LinkAll();
        Pump();
    }
    void DestroyStrips() override
    {
        mDCA.reset();
        mMonitor.reset();
        mDrivers.clear();
    }
    // The mix rack's mixers holding DCA memberships and monitor routing.
    cDCAMixerStandIn* Mixer(const char* name) const { return mPeers->mDCAMixers.Find(name); }
    cQtSignalSlotSwitchDriver* Driver()
    {
        mDrivers.push_back(std::make_unique<cQtSignalSlotSwitchDriver>());
        return mDrivers.back().get();
    }
    // The link commands queued since the last settle to switches whose names
    // begin with `to`, each as a tuple.
    std::vector<tDCAMonitorLink> Queued(const std::string& to = "MultiChannel") const
    {
        std::vector<tDCAMonitorLink> links;
        for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands())
            if (std::string(c.mDestinationPath).rfind(to, 0) == 0)
                links.emplace_back(c.mSourcePath, c.mSourceParameter, c.mDestinationPath, c.mDestinationParameter,
                               c.mRemove, c.mSync, c.mBidirectional);
        return links;
    }
    cMultiChannelDCADriverHolder* DCAHolder() const { return mHolder->GetMultiChannelDCADriverHolder(); }
    int RelevantIndex(cChannel* channel) const { return DCAHolder()->GetRelevantChannels().indexOf(channel); }
    QList<cChannel*> Rows() const
    {
        QList<cChannel*> rows;
        for (int row = 0; row < mDCA->GetOnChannelList()->count(); ++row)
            rows.append(mDCA->GetOnChannelList()->at(row));
        return rows;
    }
    // A DCA strip on strip 4 showing DCA `number`, its switch handed over after the index.
    void MakeDCAStrip(int number)
    {
        mDCA = std::make_unique<cMultiChannelDCAStripBackEnd>();
        mDCA->setStripIndex(4);
        mDCA->setDcaFaderToZeroDriver(Driver());
        mDCA->setDCAChannel(Channel(eDCAChannelStrip, UBYTE(number)));
        LinkAll();
        Pump();
    }
    cChannel* Wedge() const { return Channel(eMonoWedgeChannelStrip, 0); }
    cChannel* IEM() const { return Channel(eStereoIEMChannelStrip, 0); }

    cProbeNetObject* mDCAObject = nullptr;
    std::unique_ptr<cMultiChannelDCAStripBackEnd> mDCA;
    std::unique_ptr<cMultiChannelMonitorStripBackEnd> mMonitor;
    std::vector<std::unique_ptr<cQtSignalSlotSwitchDriver>> mDrivers;
};

TEST_F(MultiChannelDCAAndMonitorStripTest, DCAMembersKeepRelevantIndexOrderAndARepeatGivesOneRow)
{
    ASSERT_NE(DCAHolder(), nullptr);
    ASSERT_NE(Mixer("Input Mixer"), nullptr);
    ASSERT_NE(Mixer("Mix Mixer"), nullptr);
    MakeDCAStrip(3);
    EXPECT_TRUE(Rows().isEmpty());
    cChannel* input5 = Channel(eInputChannelStrip, 5);
    cChannel* input9 = Channel(eInputChannelStrip, 9);
    cChannel* group = Channel(eMonoGroupChannelStrip, 0);
    ASSERT_LT(RelevantIndex(input5), RelevantIndex(input9));
    ASSERT_LT(RelevantIndex(input9), RelevantIndex(group));

    // Members join on the engine out of order: the rows follow the indexes.
    Mixer("Mix Mixer")->SetMember(UWORD(0xA500 + group->GetMixNumber() + 3 * 64), true);
    Mixer("Input Mixer")->SetMember(UWORD(0xDA00 + 9 * 32 + 3), true);
    Mixer("Input Mixer")->SetMember(UWORD(0xDA00 + 5 * 32 + 3), true);
    // The same input joining DCA 4 is not this strip's business.
    Mixer("Input Mixer")->SetMember(UWORD(0xDA00 + 7 * 32 + 4), true);
    Pump();
    EXPECT_EQ(Rows(), QList<cChannel*>({input5, input9, group}));
    EXPECT_EQ(mDCA->GetMemberIndexes(), QList<int>({RelevantIndex(input5), RelevantIndex(input9), RelevantIndex(group)}));

    // The same membership reported again gives no second row.
    emit DCAHolder()->DriverValueChanged(3, input9, RelevantIndex(input9), true);
    emit DCAHolder()->DriverValueChanged(3, input5, RelevantIndex(input5), true);
    EXPECT_EQ(Rows(), QList<cChannel*>({input5, input9, group}));

    // A member leaving drops its row and its index; the channel stays the
    // channel manager's, unowned by the model or QML.
    QPointer<cChannel> left = input9;
    Mixer("Input Mixer")->SetMember(UWORD(0xDA00 + 9 * 32 + 3), false);
    Pump();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Rows(), QList<cChannel*>({input5, group}));
    EXPECT_EQ(mDCA->GetMemberIndexes(), QList<int>({RelevantIndex(input5), RelevantIndex(group)}));
    ASSERT_FALSE(left.isNull());
    for (cChannel* member : Rows()) {
        EXPECT_EQ(member->parent(), nullptr);
        EXPECT_EQ(QQmlEngine::objectOwnership(member), QQmlEngine::CppOwnership);
    }

    // Another DCA shows its own members; back on DCA 3 the list comes from
    // the holder in one insertion.
    mDCA->setDCAChannel(Channel(eDCAChannelStrip, 4));
    EXPECT_TRUE(Rows().isEmpty());
    // DCA 4's switches are made on this first ask and learn their values.
    LinkAll();
    Pump();
    EXPECT_EQ(Rows(), QList<cChannel*>({Channel(eInputChannelStrip, 7)}));
    QSignalSpy inserted(mDCA->GetOnChannelList(), &QAbstractItemModel::rowsInserted);
    mDCA->setDCAChannel(Channel(eDCAChannelStrip, 3));
    EXPECT_EQ(Rows(), QList<cChannel*>({input5, group}));
    EXPECT_EQ(inserted.count(), 1);
    // A channel that is no DCA is no DCA channel: no rows.
    mDCA->setDCAChannel(input5);
    EXPECT_EQ(mDCA->GetDCAChannel(), nullptr);
    EXPECT_TRUE(Rows().isEmpty());
    emit DCAHolder()->DriverValueChanged(3, input5, RelevantIndex(input5), true);
    EXPECT_TRUE(Rows().isEmpty());
    LinkAll();
}

TEST_F(MultiChannelDCAAndMonitorStripTest, AResyncRequestRebuildsTheRowsFromTheHolder)
{
    MakeDCAStrip(2);
    Mixer("Input Mixer")->SetMember(UWORD(0xDA00 + 11 * 32 + 2), true);
    Pump();
    ASSERT_EQ(Rows(), QList<cChannel*>({Channel(eInputChannelStrip, 11)}));
    // A new configuration throws the holder's switches away: the rows go and
    // come back once the holder has been asked again.
    emit mHolder->MixerConfigurationChanged(false);
    Pump();
    LinkAll();
    Pump();
    EXPECT_EQ(DCAHolder()->GetNumberOfDrivers(2), DCAHolder()->GetRelevantChannels().size());
    EXPECT_EQ(Rows(), QList<cChannel*>({Channel(eInputChannelStrip, 11)}));
}

TEST_F(MultiChannelDCAAndMonitorStripTest, TheFaderToZeroSwitchLinksBothWaysWithTheDCAObject)
{
    cProbeNetObject* dcaObject = mDCAObject;
    dcaObject->SetParameter(4530 + 3, {1}, false);
    dcaObject->SetParameter(4530 + 7, {0}, false);
    LinkAll();
    mDCA = std::make_unique<cMultiChannelDCAStripBackEnd>();
    mDCA->setStripIndex(2);
    cQtSignalSlotSwitchDriver* driver = Driver();
    mDCA->setDcaFaderToZeroDriver(driver);
    EXPECT_EQ(driver->GetNetObjectName(), "MultiChannel DCA Fader To Zero 2");
    EXPECT_TRUE(Queued(kFaderToZero).empty());
    mDCA->setDCAChannel(Channel(eDCAChannelStrip, 3));
    const std::string name = "MultiChannel DCA Fader To Zero 2";
    EXPECT_EQ(Queued(kFaderToZero), (std::vector<tDCAMonitorLink>{tDCAMonitorLink{"DCA Levels and Mutes", 4533, name, 4096, 0, 1, 1}}));
    LinkAll();
    Pump();
    EXPECT_TRUE(driver->GetValue());
    EXPECT_TRUE(mDCA->IsLinkMade());

    // Another DCA: the old link goes, the new one is made; the same index
    // again changes nothing but retries a link that exists.
    mDCA->setDCAChannel(Channel(eDCAChannelStrip, 7));
    mDCA->setStripIndex(2);
    EXPECT_EQ(Queued(kFaderToZero), (std::vector<tDCAMonitorLink>{tDCAMonitorLink{"DCA Levels and Mutes", 4533, name, 4096, 1, 1, 1},
                                            tDCAMonitorLink{"DCA Levels and Mutes", 4537, name, 4096, 0, 1, 1}}));
    LinkAll();
    Pump();
    EXPECT_FALSE(driver->GetValue());
    // The switch taken away takes its link with it, so a later switch is
    // linked afresh.
    mDCA->setDcaFaderToZeroDriver(nullptr);
    EXPECT_EQ(Queued(kFaderToZero), (std::vector<tDCAMonitorLink>{tDCAMonitorLink{"DCA Levels and Mutes", 4537, name, 4096, 1, 1, 1}}));
    EXPECT_FALSE(mDCA->IsLinkMade());
    LinkAll();
    mDCA->setDcaFaderToZeroDriver(driver);
    EXPECT_EQ(Queued(kFaderToZero), (std::vector<tDCAMonitorLink>{tDCAMonitorLink{"DCA Levels and Mutes", 4537, name, 4096, 0, 1, 1}}));
    LinkAll();
    // No DCA: only the removal.
    mDCA->setDCAChannel(Channel(eInputChannelStrip, 0));
    EXPECT_EQ(Queued(kFaderToZero), (std::vector<tDCAMonitorLink>{tDCAMonitorLink{"DCA Levels and Mutes", 4537, name, 4096, 1, 1, 1}}));
    EXPECT_FALSE(mDCA->IsLinkMade());
    LinkAll();
}

TEST_F(MultiChannelDCAAndMonitorStripTest, TheStripIndexNamesTheSwitchOnlyWhenItCameFirst)
{
    // The switch before the index: unnamed and unlinked, even once the index comes.
    mDCA = std::make_unique<cMultiChannelDCAStripBackEnd>();
    cQtSignalSlotSwitchDriver* early = Driver();
    mDCA->setDcaFaderToZeroDriver(early);
    mDCA->setDCAChannel(Channel(eDCAChannelStrip, 1));
    mDCA->setStripIndex(-1);
    EXPECT_EQ(mDCA->GetStripIndex(), -1);
    mDCA->setStripIndex(6);
    EXPECT_TRUE(early->GetNetObjectName().isEmpty());
    EXPECT_TRUE(Queued(kFaderToZero).empty());
    EXPECT_FALSE(mDCA->IsLinkMade());

    // A later index is logged and used; a switch handed over then is named with it.
    ExpectError("Strip index should not be changed");
    QSignalSpy changed(mDCA.get(), &cMultiChannelDCAStripBackEnd::stripIndexChanged);
    mDCA->setStripIndex(8);
    EXPECT_EQ(mDCA->GetStripIndex(), 8);
    EXPECT_EQ(changed.count(), 1);
    cQtSignalSlotSwitchDriver* named = Driver();
    mDCA->setDcaFaderToZeroDriver(named);
    EXPECT_EQ(named->GetNetObjectName(), "MultiChannel DCA Fader To Zero 8");
    EXPECT_EQ(Queued(kFaderToZero), (std::vector<tDCAMonitorLink>{tDCAMonitorLink{"DCA Levels and Mutes", 4531, "MultiChannel DCA Fader To Zero 8",
                                                  4096, 0, 1, 1}}));
    LinkAll();
}

// A back end whose driver list can be put out of step with its channels.
class cUnevenMonitorStrip : public cMultiChannelMonitorStripBackEnd
{
public:
    void DropLastDriver() { delete mDrivers.takeLast(); }
    void Link() { CreateAssignments(false); }
};

TEST_F(MultiChannelDCAAndMonitorStripTest, MonitorSwitchesAreNamedAndLinkedOnceIndexAndMonitorAreKnown)
{
    mMonitor = std::make_unique<cMultiChannelMonitorStripBackEnd>();
    const QList<cChannel*> relevant = mMonitor->GetRelevantChannels();
    ASSERT_EQ(mMonitor->GetDrivers().size(), relevant.size());
    // Every input first, once each, then other channels that can feed a
    // monitor: no DCA, no monitor.
    const int inputs = mHolder->GetChannelManager()->GetChannels(eInputChannelStrip).size();
    ASSERT_GT(inputs, 0);
    ASSERT_GT(relevant.size(), inputs);
    for (int row = 0; row < relevant.size(); ++row) {
        EXPECT_EQ(relevant[row]->IsInputKind(), row < inputs) << row;
        EXPECT_FALSE(relevant[row]->IsDCAKind() || relevant[row]->IsMonitorKind()) << row;
        EXPECT_EQ(relevant.indexOf(relevant[row]), row);
    }
    cChannel* input9 = Channel(eInputChannelStrip, 9);
    cChannel* fxReturn = Channel(eFXReturnChannelStrip, 2);
    const int input9Row = relevant.indexOf(input9);
    const int fxReturnRow = relevant.indexOf(fxReturn);
    ASSERT_GE(input9Row, 0);
    ASSERT_GE(fxReturnRow, 0);

    // The monitor before the index: nothing named, nothing linked.
    mMonitor->setMonitorChannel(IEM());
    EXPECT_TRUE(mMonitor->GetDrivers()[0]->GetNetObjectName().isEmpty());
    EXPECT_TRUE(Queued(kMonitorMember).empty());
    EXPECT_FALSE(mMonitor->AreLinksMade());
    // The index names every switch and links each with its routing parameter.
    mMonitor->setStripIndex(5);
    EXPECT_EQ(mMonitor->GetDrivers()[0]->GetNetObjectName(), "MultiChannel Monitor Member 5 0");
    EXPECT_EQ(mMonitor->GetDrivers().last()->GetNetObjectName(),
              QString("MultiChannel Monitor Member 5 %1").arg(relevant.size() - 1));
    const std::vector<tDCAMonitorLink> links = Queued(kMonitorMember);
    ASSERT_EQ(links.size(), size_t(relevant.size()));
    struct sCase {
        int row;
        UWORD parameter;
    };
    // The IEM is the second receiver of each record: one whole sender range on.
    for (const sCase& c : {sCase{input9Row, UWORD(kInputToMonitorBase + input9->GetChannelNumber() + 128)},
                           sCase{fxReturnRow, UWORD(kFXReturnToMonitorBase + fxReturn->GetChannelNumber() + 32)}}) {
        EXPECT_EQ(links[size_t(c.row)],
                  (tDCAMonitorLink{relevant[c.row]->GetMixerName(), c.parameter,
                                   QString("MultiChannel Monitor Member 5 %1").arg(c.row).toStdString(), 4096, 0, 1, 1}))
            << c.row;
    }
    EXPECT_TRUE(mMonitor->AreLinksMade());
    // A second index is logged and names nothing again.
    ExpectError("Strip index should not be changed");
    mMonitor->setStripIndex(6);
    EXPECT_EQ(mMonitor->GetStripIndex(), 6);
    EXPECT_EQ(mMonitor->GetDrivers()[0]->GetNetObjectName(), "MultiChannel Monitor Member 5 0");
    EXPECT_EQ(Queued(kMonitorMember).size(), links.size());

    // The wedge in its place: the IEM's links go, the wedge's come.
    mMonitor->setMonitorChannel(Wedge());
    const std::vector<tDCAMonitorLink> moved = Queued(kMonitorMember);
    ASSERT_EQ(moved.size(), 3 * size_t(relevant.size()));
    const size_t removal = size_t(relevant.size()) + size_t(input9Row);
    const size_t making = 2 * size_t(relevant.size()) + size_t(input9Row);
    EXPECT_EQ(std::get<1>(moved[removal]), kInputToMonitorBase + input9->GetChannelNumber() + 128);
    EXPECT_EQ(std::get<4>(moved[removal]), 1);
    EXPECT_EQ(std::get<1>(moved[making]), kInputToMonitorBase + input9->GetChannelNumber());
    EXPECT_EQ(std::get<4>(moved[making]), 0);
    // A channel that is no monitor counts as none: only the removals.
    mMonitor->setMonitorChannel(Channel(eInputChannelStrip, 0));
    EXPECT_EQ(mMonitor->GetMonitorChannel(), nullptr);
    EXPECT_EQ(Queued(kMonitorMember).size(), 4 * size_t(relevant.size()));
    EXPECT_FALSE(mMonitor->AreLinksMade());
    LinkAll();
}

TEST_F(MultiChannelDCAAndMonitorStripTest, AMonitorSwitchFollowsTheRoutingOnTheEngine)
{
    cProbeNetObject* fxReturns = Mixer("FX Return Mixer");
    ASSERT_NE(fxReturns, nullptr);
    mMonitor = std::make_unique<cMultiChannelMonitorStripBackEnd>();
    mMonitor->setStripIndex(1);
    mMonitor->setMonitorChannel(Wedge());
    LinkAll();
    Pump();
    cChannel* fx1 = Channel(eFXReturnChannelStrip, 1);
    cChannel* fx3 = Channel(eFXReturnChannelStrip, 3);
    cQtSignalSlotSwitchDriver* routed = mMonitor->GetDrivers()[mMonitor->GetRelevantChannels().indexOf(fx1)];
    cQtSignalSlotSwitchDriver* other = mMonitor->GetDrivers()[mMonitor->GetRelevantChannels().indexOf(fx3)];
    EXPECT_FALSE(routed->GetValue());
    fxReturns->SetParameter(UWORD(kFXReturnToMonitorBase + fx1->GetChannelNumber()), {1}, true);
    Pump();
    EXPECT_TRUE(routed->GetValue());
    EXPECT_FALSE(other->GetValue());
}

TEST_F(MultiChannelDCAAndMonitorStripTest, AConfigurationChangeBringsNewNamedSwitchesLinkedAgain)
{
    mMonitor = std::make_unique<cMultiChannelMonitorStripBackEnd>();
    mMonitor->setStripIndex(3);
    mMonitor->setMonitorChannel(Wedge());
    LinkAll();
    Pump();
    const int count = mMonitor->GetDrivers().size();
    QList<QPointer<cQtSignalSlotSwitchDriver>> old;
    for (cQtSignalSlotSwitchDriver* driver : mMonitor->GetDrivers())
        old.append(driver);
    QSignalSpy drivers(mMonitor.get(), &cMultiChannelMonitorStripBackEnd::driversChanged);
    QSignalSpy channels(mMonitor.get(), &cMultiChannelMonitorStripBackEnd::relevantChannelsChanged);

    for (int change = 0; change < 2; ++change) {
        if (change == 0)
            emit mHolder->MixerConfigurationChanged(false);
        else
            emit mHolder->InputConfigurationChanged();
        // Queued: nothing happens inside the emitting call.
        EXPECT_EQ(drivers.count(), change);
        QCoreApplication::sendPostedEvents(mMonitor.get(), QEvent::MetaCall);
        EXPECT_EQ(drivers.count(), change + 1);
        EXPECT_EQ(channels.count(), change + 1);
        for (const QPointer<cQtSignalSlotSwitchDriver>& driver : old)
            EXPECT_TRUE(driver.isNull());
        ASSERT_EQ(mMonitor->GetDrivers().size(), count);
        EXPECT_EQ(mMonitor->GetDrivers()[7]->GetNetObjectName(), "MultiChannel Monitor Member 3 7");
        const std::vector<tDCAMonitorLink> links = Queued(kMonitorMember);
        ASSERT_EQ(links.size(), size_t(count));
        cChannel* input7 = Channel(eInputChannelStrip, 7);
        const int row = mMonitor->GetRelevantChannels().indexOf(input7);
        ASSERT_GE(row, 0);
        EXPECT_EQ(links[size_t(row)],
                  (tDCAMonitorLink{input7->GetMixerName(), UWORD(kInputToMonitorBase + input7->GetChannelNumber()),
                                   QString("MultiChannel Monitor Member 3 %1").arg(row).toStdString(), 4096, 0, 1, 1}));
        LinkAll();
        Pump();
        old.clear();
        for (cQtSignalSlotSwitchDriver* driver : mMonitor->GetDrivers())
            old.append(driver);
    }
}

TEST_F(MultiChannelDCAAndMonitorStripTest, SwitchesOutOfStepWithTheChannelsMakeNoLinks)
{
    auto* uneven = new cUnevenMonitorStrip();
    mMonitor.reset(uneven);
    uneven->DropLastDriver();
    ExpectError("Relevant channels size does not match drivers");
    uneven->setMonitorChannel(Wedge());
    uneven->setStripIndex(0);
    uneven->Link();
    EXPECT_TRUE(Queued(kMonitorMember).empty());
    EXPECT_FALSE(uneven->AreLinksMade());
}

// Both strips in the page's slots: a DCA strip listing its members under the
// fader-to-zero box, a monitor strip showing only the routed channels' rows.
TEST_F(MultiChannelDCAAndMonitorStripTest, DCAAndMonitorSlotsLoadTheirStrips)
{
    cProbeNetObject* dcaObject = mDCAObject;
    dcaObject->SetParameter(4530 + 3, {1}, false);
    Mixer("Input Mixer")->SetMember(UWORD(0xDA00 + 6 * 32 + 3), true);
    cChannel* fx1 = Channel(eFXReturnChannelStrip, 1);
    Mixer("FX Return Mixer")->SetMember(UWORD(kFXReturnToMonitorBase + fx1->GetChannelNumber()), true);
    FillMiddleBank({sChannelStripKey(eInputChannelStrip, 4), sChannelStripKey(eDCAChannelStrip, 3),
                    sChannelStripKey(eMonoWedgeChannelStrip, 0)});
    cMultiChannelWidget* widget = ShowMiddleBankPage();
    for (int pass = 0; pass < 20; ++pass)
        QCoreApplication::processEvents();
    QQuickItem* root = widget->rootObject();
    ASSERT_NE(root, nullptr);
    auto loaded = [root](int slot, const char* loader) -> QQuickItem* {
        QQuickItem* found = FindItem(FindItem(root, QString("Strip%1").arg(slot)), loader);
        return found ? found->property("item").value<QQuickItem*>() : nullptr;
    };
    // Each kind only in its own slot.
    EXPECT_EQ(loaded(0, "DCAStripLoader"), nullptr);
    EXPECT_EQ(loaded(2, "DCAStripLoader"), nullptr);
    EXPECT_EQ(loaded(1, "MonitorStripLoader"), nullptr);
    QQuickItem* dca = loaded(1, "DCAStripLoader");
    QQuickItem* monitor = loaded(2, "MonitorStripLoader");
    ASSERT_NE(dca, nullptr);
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(dca->property("localMyChannel").value<cChannel*>(), Channel(eDCAChannelStrip, 3));
    EXPECT_EQ(monitor->property("localMyChannel").value<cChannel*>(), Wedge());
    EXPECT_TRUE(dca->isVisible());
    EXPECT_TRUE(monitor->isVisible());

    auto* dcaBackEnd = dca->findChild<cMultiChannelDCAStripBackEnd*>();
    ASSERT_NE(dcaBackEnd, nullptr);
    EXPECT_EQ(dcaBackEnd->GetStripIndex(), 1);
    EXPECT_EQ(dcaBackEnd->GetDcaFaderToZeroDriver()->GetNetObjectName(), "MultiChannel DCA Fader To Zero 1");
    QQuickItem* box = FindItem(dca, "FaderToZeroBox");
    ASSERT_NE(box, nullptr);
    EXPECT_DOUBLE_EQ(box->opacity(), 1.0);
    dcaObject->SetParameter(4530 + 3, {0}, true);
    Pump();
    EXPECT_DOUBLE_EQ(box->opacity(), 0.2);
    // One member row, its name after the channel's short type.
    QQuickItem* column = FindItem(dca, "MemberList");
    ASSERT_NE(column, nullptr);
    int rows = 0;
    std::function<void(QQuickItem*)> count = [&](QQuickItem* item) {
        if (item->objectName() == "MemberName") {
            ++rows;
            cChannel* member = Channel(eInputChannelStrip, 6);
            EXPECT_TRUE(item->property("text").toString().endsWith(member->GetName()) ||
                        item->property("text").toString().endsWith("..."))
                << item->property("text").toString().toStdString();
            // The row behind the name: the member's colour, faded.
            EXPECT_EQ(item->parentItem()->property("color").value<QColor>(), member->getQColorWithAlpha(100));
        }
        for (QQuickItem* child : item->childItems())
            count(child);
    };
    count(column);
    EXPECT_EQ(rows, 1);

    auto* monitorBackEnd = monitor->findChild<cMultiChannelMonitorStripBackEnd*>();
    ASSERT_NE(monitorBackEnd, nullptr);
    EXPECT_EQ(monitorBackEnd->GetDrivers()[2]->GetNetObjectName(), "MultiChannel Monitor Member 2 2");
    // Every relevant channel has a row; only the routed input's shows.
    int shown = 0, all = 0;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (item->objectName() == "MemberName") {
            ++all;
            if (item->parentItem()->isVisible())
                ++shown;
        }
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    visit(FindItem(monitor, "MemberList"));
    EXPECT_EQ(all, monitorBackEnd->GetRelevantChannels().size());
    EXPECT_EQ(shown, 1);
    cChannel* fx3 = Channel(eFXReturnChannelStrip, 3);
    Mixer("FX Return Mixer")->SetMember(UWORD(kFXReturnToMonitorBase + fx3->GetChannelNumber()), true);
    Pump();
    shown = all = 0;
    visit(FindItem(monitor, "MemberList"));
    EXPECT_EQ(shown, 2);
    const QString shots = qEnvironmentVariable("VORDA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        widget->grabFramebuffer().save(QDir(shots).filePath("BankPageDCAAndMonitor.png"));
}

} // namespace
