// The interface's managers and engine clients, whole as the manager holder
// makes them, stormed with malformed messages from a peer: any method with
// any data must be refused or clamped with a logged error, never crash, hang
// or read past what was sent.
#include "KRX/KRXCommon/TouchScreen/UIManagers/HistogramManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUnitNameNetObject.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SideChainSelectQObject.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/TouchScreenMeteringRepeater.h"
#include "QZNet/Core/RegistryRouter.h"
#include "UIManagers/UIManagerHolderFixture.h"
#include "support/InterfacePeerMessageStorm.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <set>

namespace {

class InterfacePeerMessageStormTest : public UIManagerHolderTest
{
protected:
    // The storm's reports name option cards, units and channels that no
    // stand-in plays: the links the managers then ask for stay unmade, and
    // the holder goes with them pending.
    void DestroyObjects() override
    {
        Tick(3);
        DestroyHolder();
    }
};

TEST_F(InterfacePeerMessageStormTest, EveryObjectTheHolderMakesSurvivesEveryMethodWithAnyData)
{
    const std::vector<UWORD> before = cInterfacePeerMessageStorm::Handles([](cNetObject*) { return true; });
    const std::set<UWORD> standIns(before.begin(), before.end());
    cUIManagerHolder::Instance()->InitialEnquiryComplete();
    LinkAll();

    cInterfacePeerMessageStorm storm(20270104);
    const std::vector<UWORD> made = cInterfacePeerMessageStorm::Handles(
        [&](cNetObject* object) { return !standIns.count(object->GetHandle()); });
    ASSERT_GT(made.size(), 40u);
    const std::vector<UWORD> targets = storm.SampleByClass(made, 2);
    const std::map<QString, qint64> stored = cInterfacePeerMessageStorm::StoredFiles(TempPath());
    ASSERT_FALSE(stored.empty());

    // Every refusal is allowed here: what each says is checked by its class's
    // own tests. Counted, then forgotten object by object.
    AllowError("");
    long sent = 0;
    int refusedShort = 0;
    const auto start = std::chrono::steady_clock::now();
    for (UWORD handle : targets) {
        cNetObject* object = gRegistryRouter->GetObject(handle);
        sent += storm.StormObject(handle, cInterfacePeerMessageStorm::Methods(object), [this] { Pump(); });
        Tick();
        refusedShort += ErrorCount("too short");
        Logger().Clear();
    }
    std::fprintf(stderr, "Storm: %zu of %zu objects, %ld messages, %lld ms\n", targets.size(), made.size(), sent,
            (long long)std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    EXPECT_GT(refusedShort, 0);
    // What is left still answers: the holder's objects are all there.
    for (UWORD handle : made)
        EXPECT_NE(gRegistryRouter->GetObject(handle), nullptr) << handle;
    cInterfacePeerMessageStorm::ExpectKept(stored, TempPath());
}

// The managers the pages make for themselves, each on its own.
class InterfacePeerMessageStormOwnTest : public cOneObjectStormTest
{
};

TEST_P(InterfacePeerMessageStormOwnTest, SurvivesEveryMethodWithAnyData)
{
    StormTheObjects();
}

INSTANTIATE_TEST_SUITE_P(
    PageManagers, InterfacePeerMessageStormOwnTest,
    ::testing::Values(
        sStormedObject{"SideChainSelect", [] { return Stormed(new cSideChainSelectQObject(nullptr, "East Page 1 Top SideChainSource")); }},
        sStormedObject{"MeteringRepeater", [] { return Stormed(new cTouchScreenMeteringRepeater("Metering Repeater", true)); }},
        sStormedObject{"Histograms", [] { return Stormed(new cHistogramManager()); }},
        sStormedObject{"UnitName", [] {
                           return Stormed(new cIPCtlrUnitNameNetObject("IPCtlr Surface UI Unit Name NetObject",
                                                                       "Surface IP Ctlr Manager Holder"));
                       }}),
    StormedObjectName);

} // namespace
