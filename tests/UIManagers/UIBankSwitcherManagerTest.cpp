// The touch screen's mirror of the surface's banks, against stand-ins of the
// surface's bank switchers and bank switcher manager: the layout of each
// surface model, tables from the surface (applied, passed on, never sent
// back, short ones dropped), strip assignment tasks (applied at once, sent on
// the next tick, undone newest first), layers, links and the smaller visibleSignals.
#include "KRX/KRXCommon/TouchScreen/RemoteSurfaceHardwareDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"
#include "UIManagers/SurfaceStandIn.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

using cManager = cUIBankSwitcherManager;
using sEvent = cManager::sUIStripAssignmentEvent;
constexpr const char* kName = "UI Bank Switcher Manager";

class cRecordingListener : public cBankConfigurationChangeListener
{
public:
    void BankConfigurationChanged(QVector<sEvent> events) override { mCalls.append(events); }
    QList<QVector<sEvent>> mCalls;
};

sChannelStripKey Key(int type, int number) { return sChannelStripKey(eChannelStripType(type), UBYTE(number)); }

// A strip table as the surface sends it, all empty but the given strips of layer `layer`.
std::vector<UBYTE> Table(int strips, int layer = 0, std::vector<std::pair<int, sChannelStripKey>> keys = {})
{
    std::vector<UBYTE> table(size_t(strips * 12), 0);
    for (const auto& key : keys) {
        const size_t offset = size_t(2 * (layer * strips + key.first));
        table[offset] = UBYTE(key.second.mType);
        table[offset + 1] = key.second.mNumber;
    }
    return table;
}

class UIBankSwitcherManagerTest : public cQZNetTest
{
protected:
    void DestroyObjects() override
    {
        mManager.reset();
        mSubscriber.reset();
        mSurface.reset();
    }
    // The manager for a surface model, linked to a stand-in of that surface.
    void Make(eUnitType type)
    {
        mManager.reset();
        mSurface.reset();
        mHardware = std::make_unique<cRemoteSurfaceHardwareDiscovery>("");
        mHardware->SetSurfaceUnitType(type);
        mStrips = {0, 0, 0};
        for (eBank bank : mHardware->GetBankList())
            mStrips[bank] = mHardware->GetNumberOfStripsForBank(bank);
        mSurface = std::make_unique<sSurfaceStandIn>();
        mSurface->Preset(mStrips);
        mManager = std::make_unique<cManager>(kName, mHardware.get());
        mManager->ListenToBankConfigurationChanges(&mListener);
        mManager->ListenToBankConfigurationChanges(&mOrigin);
        LinkAll();
        mListener.mCalls.clear();
        mOrigin.mCalls.clear();
        for (int bank = 0; bank < 3; ++bank)
            mSurface->Switcher(bank)->ClearReceived();
    }
    // Another subscriber of the manager's strip tables.
    void Subscribe()
    {
        mSubscriber = std::make_unique<cProbeNetObject>("Strip Table Subscriber", 3);
        for (UWORD bank = 0; bank < 3; ++bank)
            CreateAssignmentsUtility(kName, UWORD(0x1000 + bank), "Strip Table Subscriber", UWORD(0x1000 + bank), false,
                                     0, 0);
        LinkAll();
    }
    std::vector<std::vector<UBYTE>> Sent(int bank, UWORD method = 0x1001)
    {
        return mSurface->Switcher(bank)->DataReceivedWithMethod(method);
    }

    std::unique_ptr<cRemoteSurfaceHardwareDiscovery> mHardware;
    std::vector<int> mStrips;
    std::unique_ptr<sSurfaceStandIn> mSurface;
    std::unique_ptr<cManager> mManager;
    std::unique_ptr<cProbeNetObject> mSubscriber;
    cRecordingListener mListener;
    cRecordingListener mOrigin;
};

TEST_F(UIBankSwitcherManagerTest, EachSurfaceModelHasItsOwnBanksAndOnlyThoseAreLinked)
{
    const struct {
        eUnitType mType;
        std::vector<int> mStrips;
    } cases[] = {{eUnitTypeKestrowSurface, {12, 0, 8}},
                 {eUnitTypeLindaroSurface, {12, 8, 8}},
                 {eUnitTypeMavrelSurface, {12, 12, 12}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mType));
        mManager.reset();
        mSurface.reset();
        mHardware = std::make_unique<cRemoteSurfaceHardwareDiscovery>("");
        mHardware->SetSurfaceUnitType(c.mType);
        mSurface = std::make_unique<sSurfaceStandIn>();
        mSurface->Preset(c.mStrips);
        mManager = std::make_unique<cManager>(kName, mHardware.get());
        LinkAll();
        for (int bank = 0; bank < 3; ++bank) {
            SCOPED_TRACE(bank);
            const size_t links = mSurface->Switcher(bank)->ReceivedWithMethod(M_OBJECT_ADD_TO_INFORM_LIST).size();
            // Five links from each switcher of the surface, none from a missing one.
            EXPECT_EQ(links, c.mStrips[size_t(bank)] ? 5u : 0u);
            EXPECT_EQ(mManager->GetAssignedChannelStripKeys(eBank(bank), 5).size(), c.mStrips[size_t(bank)]);
            EXPECT_EQ(mManager->GetBankIndexForBank(eBank(bank)) >= 0, c.mStrips[size_t(bank)] > 0);
        }
    }
    // The smallest surface's middle bank reads as empty, logged.
    ExpectError("No Index Bank 1");
    ExpectError("Invalid Layer and Strip parameters passed into GetAssignedChannelStripKey");
    Make(eUnitTypeKestrowSurface);
    EXPECT_EQ(mManager->GetBankIndexForBank(eBankMiddle), -1);
    EXPECT_EQ(mManager->GetAssignedChannelStripKey(eBankMiddle, 0, 0), sChannelStripKey());
    EXPECT_EQ(mManager->GetBankIndexForBank(eBankRight), 1);
    EXPECT_EQ(mManager->GetVisibleChannelStripKey(eBankRight, 6, 0), sChannelStripKey());
    EXPECT_EQ(mManager->GetAssignedChannelStripKey(eBankRight, 0, 8), sChannelStripKey());
}

TEST_F(UIBankSwitcherManagerTest, ATableFromTheSurfaceIsAppliedPassedOnAndNeverSentBack)
{
    Make(eUnitTypeLindaroSurface);
    Subscribe();
    const std::vector<UBYTE> table = Table(8, 3, {{0, Key(1, 4)}, {7, Key(13, 23)}});
    mSurface->mMiddle->SetParameter(0x1001, table, true);
    Pump();
    EXPECT_EQ(mManager->GetAssignedChannelStripKey(eBankMiddle, 3, 7), Key(13, 23));
    EXPECT_EQ(mManager->GetAssignedChannelStripKeys(eBankMiddle, 3).first(), Key(1, 4));
    // Every listener hears it, the change made by no one of them.
    const QVector<sEvent> changes = {{eBankMiddle, 3, 0, Key(1, 4)}, {eBankMiddle, 3, 7, Key(13, 23)}};
    EXPECT_EQ(mListener.mCalls, QList<QVector<sEvent>>({changes}));
    EXPECT_EQ(mOrigin.mCalls, QList<QVector<sEvent>>({changes}));
    EXPECT_EQ(mSubscriber->DataReceivedWithMethod(0x1001), std::vector<std::vector<UBYTE>>({table}));
    Tick(3);
    EXPECT_TRUE(Sent(1).empty());

    // The same table again tells no one but is still passed on.
    mSurface->mMiddle->SetParameter(0x1001, table, true);
    Pump();
    EXPECT_EQ(mListener.mCalls.size(), 1);
    EXPECT_EQ(mSubscriber->DataReceivedWithMethod(0x1001).size(), 2u);

    // A short table is refused whole: nothing applied, nothing passed on.
    ExpectError("UI Bank Switcher Manager");
    std::vector<UBYTE> shortTable = Table(8, 0, {{1, Key(2, 2)}});
    shortTable.resize(95);
    mSurface->mMiddle->SetParameter(0x1001, shortTable, true);
    Pump();
    EXPECT_EQ(mManager->GetAssignedChannelStripKey(eBankMiddle, 0, 1), sChannelStripKey());
    EXPECT_EQ(mSubscriber->DataReceivedWithMethod(0x1001).size(), 2u);
    EXPECT_EQ(mListener.mCalls.size(), 1);
}

TEST_F(UIBankSwitcherManagerTest, TheVisibleTableSignalsOnceAndTellsNoListener)
{
    Make(eUnitTypeMavrelSurface);
    int visibleSignals = 0;
    QObject::connect(mManager.get(), &cManager::VisibleChannelStripsAssignmentsChanged, [&] { ++visibleSignals; });
    const std::vector<UBYTE> table = Table(12, 0, {{0, Key(1, 0)}, {11, Key(8, 0)}});
    mSurface->mRight->SetParameter(0x15B0, table, true);
    Pump();
    EXPECT_EQ(visibleSignals, 1);
    EXPECT_EQ(mManager->GetVisibleChannelStripKey(eBankRight, 0, 11), Key(8, 0));
    EXPECT_EQ(mManager->GetAssignedChannelStripKey(eBankRight, 0, 11), sChannelStripKey());
    EXPECT_TRUE(mListener.mCalls.isEmpty());
    mSurface->mRight->SetParameter(0x15B0, table, true);
    Pump();
    EXPECT_EQ(visibleSignals, 1);
}

TEST_F(UIBankSwitcherManagerTest, TasksApplyAtOnceAreSentNextTickAndReturnTheirUndoNewestFirst)
{
    Make(eUnitTypeLindaroSurface);
    const QVector<sEvent> tasks = {{eBankLeft, 0, 2, Key(1, 10)},
                                 {eBankMiddle, 5, 7, Key(4, 1)},
                                 {eBankLeft, 0, 2, Key(1, 11)},
                                 {eBankMiddle, 6, 0, Key(1, 1)},
                                 {eBankRight, 0, 8, Key(1, 1)}};
    ExpectError("Invalid Layer and Strip parameters passed into PerformStripAssignTasks");
    const QVector<sEvent> undo = mManager->PerformStripAssignTasks(tasks, &mOrigin);
    EXPECT_EQ(ErrorCount("PerformStripAssignTasks"), 2);
    EXPECT_EQ(undo, QVector<sEvent>({{eBankLeft, 0, 2, Key(1, 10)},
                                   {eBankMiddle, 5, 7, Key(0, 0)},
                                   {eBankLeft, 0, 2, Key(0, 0)}}));
    EXPECT_EQ(mManager->GetAssignedChannelStripKey(eBankLeft, 0, 2), Key(1, 11));
    EXPECT_TRUE(mOrigin.mCalls.isEmpty());
    EXPECT_EQ(mListener.mCalls, QList<QVector<sEvent>>({tasks.mid(0, 3)}));
    Pump();
    EXPECT_TRUE(Sent(0).empty());

    // Both banks go out on the next tick, 12 bytes a strip, and only once.
    Tick();
    EXPECT_EQ(Sent(0), std::vector<std::vector<UBYTE>>({Table(12, 0, {{2, Key(1, 11)}})}));
    EXPECT_EQ(Sent(1), std::vector<std::vector<UBYTE>>({Table(8, 5, {{7, Key(4, 1)}})}));
    EXPECT_TRUE(Sent(2).empty());
    Tick(2);
    EXPECT_EQ(Sent(0).size() + Sent(1).size(), 2u);

    // Applying the undo list restores the tables.
    mManager->PerformStripAssignTasks(undo, nullptr);
    EXPECT_EQ(mManager->GetAssignedChannelStripKey(eBankLeft, 0, 2), sChannelStripKey());
    EXPECT_EQ(mManager->GetAssignedChannelStripKey(eBankMiddle, 5, 7), sChannelStripKey());
    EXPECT_EQ(mOrigin.mCalls.size(), 1);

    // A key the strip already carries changes nothing, but the others still hear of it.
    mListener.mCalls.clear();
    EXPECT_TRUE(mManager->PerformStripAssignTask({eBankRight, 1, 1, Key(0, 0)}, &mOrigin).isEmpty());
    EXPECT_EQ(mListener.mCalls, QList<QVector<sEvent>>({QVector<sEvent>()}));
    // Past a strip that keeps its key, later changes are still applied, heard
    // and undone, newest first.
    mListener.mCalls.clear();
    const QVector<sEvent> mixed = {{eBankLeft, 1, 0, Key(2, 3)},
                                   {eBankLeft, 1, 1, Key(0, 0)},
                                   {eBankMiddle, 4, 6, Key(5, 2)}};
    EXPECT_EQ(mManager->PerformStripAssignTasks(mixed, &mOrigin),
              QVector<sEvent>({{eBankMiddle, 4, 6, Key(0, 0)}, {eBankLeft, 1, 0, Key(0, 0)}}));
    EXPECT_EQ(mListener.mCalls, QList<QVector<sEvent>>({{mixed.at(0), mixed.at(2)}}));
    EXPECT_EQ(mManager->GetAssignedChannelStripKey(eBankMiddle, 4, 6), Key(5, 2));

    mManager->StopListeningToBankConfigurationChanges(&mListener);
    mManager->PerformStripAssignTask({eBankRight, 1, 1, Key(1, 2)}, &mOrigin);
    EXPECT_EQ(mListener.mCalls.size(), 1);
}

TEST_F(UIBankSwitcherManagerTest, LayersAndLayerLinksGoBothWays)
{
    Make(eUnitTypeLindaroSurface);
    std::vector<std::pair<int, bool>> links;
    std::vector<std::pair<int, int>> layers;
    std::vector<std::pair<int, int>> pressed;
    std::vector<int> home;
    // A receiver on the message thread may read the links back as they change.
    QObject::connect(mManager.get(), &cManager::LayerLinkChanged, [&](UBYTE bank, bool linked) {
        links.emplace_back(bank, linked);
        EXPECT_EQ(mManager->GetBankLayerLinked(bank), linked);
    });
    QObject::connect(mManager.get(), &cManager::BankSwitcherLayerChange,
                     [&](eBank bank, UBYTE layer) { layers.emplace_back(bank, layer); });
    QObject::connect(mManager.get(), &cManager::BankSwitcherLayerPressed,
                     [&](eBank bank, UBYTE layer) { pressed.emplace_back(bank, layer); });
    QObject::connect(mManager.get(), &cManager::HomePressed, [&](UBYTE state) { home.push_back(state); });

    mSurface->mManager->SetParameter(0x1012, {0, 1, 1}, true);
    mSurface->mRight->SetParameter(0x1004, {4}, true);
    mSurface->mLeft->SetParameter(0x1006, {2}, true);
    mSurface->mHome->SetParameter(0x1000, {1}, true);
    mSurface->mMiddle->SetParameter(0x1005, {1}, true);
    Pump();
    EXPECT_EQ(links, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}}));
    EXPECT_EQ(layers, (std::vector<std::pair<int, int>>{{2, 4}}));
    // The reported layers are kept for views made later: the left bank's as
    // its switcher answered the link, the right bank's as it changed.
    EXPECT_EQ(mManager->GetBankLayer(eBankLeft), 0);
    EXPECT_EQ(mManager->GetBankLayer(eBankRight), 4);
    EXPECT_EQ(mManager->GetBankLayer(eBank(3)), -1);
    EXPECT_EQ(pressed, (std::vector<std::pair<int, int>>{{0, 2}}));
    EXPECT_EQ(home, std::vector<int>{1});
    EXPECT_TRUE(mManager->GetBankLayerDeselected(eBankMiddle));
    EXPECT_FALSE(mManager->GetBankLayerDeselected(eBankLeft));
    // A link report a bank short is refused whole.
    ExpectError("Method: 4099, Length: 2, Needed: 3");
    mSurface->mManager->SetParameter(0x1012, {0, 0}, true);
    Pump();
    EXPECT_EQ(links.size(), 2u);
    EXPECT_TRUE(mManager->GetBankLayerLinked(1));
    // Links from the surface are not sent back.
    Tick();
    EXPECT_TRUE(mSurface->mManager->ReceivedWithMethod(0x1012).empty());

    mManager->SetBankLayerLinked(0, true);
    EXPECT_EQ(links.back(), std::make_pair(0, true));
    EXPECT_TRUE(mManager->GetBankLayerLinked(0));
    Tick();
    EXPECT_EQ(mSurface->mManager->DataReceivedWithMethod(0x1012), std::vector<std::vector<UBYTE>>({{1, 1, 1}}));

    mManager->ChangeBankSwitcherLayer(eBankRight, 6);
    mManager->ChangeBankSwitcherLayer(eBankRight, 3);
    Pump();
    EXPECT_EQ(Sent(2, 0x1004), std::vector<std::vector<UBYTE>>({{3}}));
    EXPECT_EQ(layers.size(), 1u);
    // Only the surface's report moves it.
    EXPECT_EQ(mManager->GetBankLayer(eBankRight), 4);

    ExpectError("Invalid bank 3");
    mManager->SetBankLayerLinked(3, true);
    EXPECT_FALSE(mManager->GetBankLayerLinked(3));
}

TEST_F(UIBankSwitcherManagerTest, NoSendsOnFadersReachesTheGUIThreadOnlyWhenItChanges)
{
    Make(eUnitTypeKestrowSurface);
    int changes = 0;
    QObject::connect(mManager.get(), &cManager::NoSendsOnFadersChanged, [&] { ++changes; });
    for (UBYTE value : {1, 1, 0}) {
        mSurface->mManager->SetParameter(0x1013, {value}, true);
        Pump();
    }
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(mManager->GetNoSendsOnFaders());
    ExpectError("UI Bank Switcher Manager");
    mSurface->mManager->SetParameter(0x1013, {}, true);
    Pump();
    EXPECT_EQ(changes, 2);
}

TEST_F(UIBankSwitcherManagerTest, TasksOnTheGUIThreadAndTheTickNeverWaitOnEachOther)
{
    Make(eUnitTypeMavrelSurface);
    mManager->StopListeningToBankConfigurationChanges(&mListener);
    mManager->StopListeningToBankConfigurationChanges(&mOrigin);
    std::atomic<bool> done{false};
    std::thread gui([&] {
        for (int i = 0; i < 2000; ++i)
            mManager->PerformStripAssignTask({eBankLeft, 0, 0, Key(1, i % 64)}, nullptr);
        done = true;
    });
    while (!done)
        Tick();
    gui.join();
    Tick();
    // Whatever ticks the tables were busy on, the last assignment went out.
    const std::vector<std::vector<UBYTE>> sent = Sent(0);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), Table(12, 0, {{0, Key(1, 1999 % 64)}}));
}

} // namespace
