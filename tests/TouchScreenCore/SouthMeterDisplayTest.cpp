// The south meter bank view: which strips each bank shows and in which order,
// the link commands of a strip against the metering repeater and the
// channel's dynamics objects, the hidden-FX filter, which configuration
// changes rebuild which banks, and the bounded wait for the system builder.
#include "KRX/TouchScreen/Forms/South/Views/Meters/ChannelSpacerObject.h"
#include "KRX/TouchScreen/Forms/South/Views/Meters/SouthFXProxy.h"
#include "KRX/TouchScreen/Forms/South/Views/Meters/SouthMeterBackend.h"
#include "KRX/TouchScreen/Forms/South/Views/Meters/SouthMeterDisplay.h"

#include "FrontEndPageTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"

#include <QPointer>
#include <QQuickItem>

#include <map>
#include <memory>
#include <string>
#include <tuple>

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
        if (IsSkipped())
            return;
        // Time passes only when the bound is asked for: a test that would
        // wait on a busy builder ends at once, with the error logged.
        cSouthMeterDisplay::SetClock([this]() { return mNow += 500; });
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
        cSouthMeterDisplay::SetClock(nullptr);
    }
    // The engine's dynamics objects each strip's switches link to stand
    // here as probes, made as the queued commands name them; then every
    // link is made.
    void LinkStrips()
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
        LinkAll(20000);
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

    std::map<std::string, cProbeNetObject*> mStandIns;
    qint64 mNow = 0;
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
    int countSignals = 0;
    // The count lives on this frame: the connection goes with it, before the
    // view's own clear-up signals again.
    QObject scope;
    QObject::connect(view->GetChannels(), &cSouthFXProxy::rowCountChanged, &scope, [&countSignals] { ++countSignals; });

    // The first return goes hidden: absent from the page, the rest keep their rows.
    cChannel* hidden = returns.first();
    const int row = int(std::find(all.begin(), all.end(), hidden) - all.begin());
    hidden->IsShortFXReturnChangedSlot(false);
    std::vector<cChannel*> expected = all;
    expected.erase(expected.begin() + row);
    EXPECT_EQ(Shown(view), expected);
    EXPECT_EQ(view->GetChannels()->count(), int(all.size()) - 1);
    EXPECT_GE(countSignals, 1);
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
        if (first)
            EXPECT_EQ(view->GetStripModel()->at(0) != first.data(), c.mOnInput);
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

TEST_F(SouthMeterDisplayTest, TheClearWaitsForTheBuilderOnlyUpToItsBound)
{
    // The builder goes idle while the view waits: no error, the clear goes on.
    cSouthMeterDisplay* view = Make(cSouthMeterConfigData::eInputs);
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    int calls = 0;
    cSouthMeterDisplay::SetClock([&calls]() {
        if (++calls == 3)
            gSystemBuilder->AbortAllLinksAndExitbusy(); // as if the last command were resolved
        return qint64(0);
    });
    EXPECT_TRUE(cSouthMeterDisplay::WaitForBuilderIdle());
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(ErrorCount("System builder still busy"), 0);

    // A builder that never goes idle: the rebuild goes on at the bound, logged.
    CreateAssignmentsUtility("No Such Object", 4096, "Nor This One", 4096, false, 0, 0);
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    qint64 now = 0;
    cSouthMeterDisplay::SetClock([&now]() { return now += 100; });
    ExpectError("System builder still busy after 2000 ms");
    emit cUIManagerHolder::Instance()->InputConfigurationChanged();
    EXPECT_GE(now, 2000);
    EXPECT_LE(now, 2200);
    EXPECT_FALSE(view->IsBuilding());
    EXPECT_GT(view->GetStripModel()->count(), 0);
    gSystemBuilder->AbortAllLinksAndExitbusy();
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

} // namespace
