// The soft rotary manager: its links to the surface's East panel objects, the
// relay between them and the touch-screen controls, the stored ring colours
// and the page.
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/TouchScreen/Core/TFTSoftRotaryManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <map>
#include <memory>
#include <string>

namespace {

using tBytes = std::vector<UBYTE>;

// The bare names double as keys of mSurface; SetUp() puts "Control Surface Settings " in front to
// get the names the manager looks for on a Unified screen.
const char* const kSurfaceObjects[] = {
    "East Page Switch Manager",
    "Soft Upper 1 Rotary", "Soft Upper 2 Rotary", "Soft Upper 3 Rotary",
    "Soft Lower 1 Rotary", "Soft Lower 2 Rotary", "Soft Lower 3 Rotary",
    "Soft Upper 1 Rotary LED", "Soft Upper 2 Rotary LED", "Soft Upper 3 Rotary LED",
    "Soft Lower 1 Rotary LED", "Soft Lower 2 Rotary LED", "Soft Lower 3 Rotary LED",
    "Soft Upper In Switch", "Soft Lower In Switch", "Soft Upper In LED", "Soft Lower In LED",
    "Soft Upper Peak LED", "Soft Lower Peak LED",
};

// A Unified screen beside the surface of this process: the surface objects, and a
// stand-in East block linked two-way to every parameter of the manager.
class TFTSoftRotaryManagerTest : public cQZNetTest
{
protected:
    // The order matters. The surface discovery, the surface objects and the page value come before
    // the manager, the signal is connected before LinkAll(), and what the rings receive is copied
    // before everything is cleared. Each test then starts linked and with empty message records.
    void SetUp() override
    {
        cQZNetTest::SetUp();
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        for (const char* object : kSurfaceObjects) {
            const std::string name = std::string("Control Surface Settings ") + object;
            mSurface[object] = std::make_unique<cProbeNetObject>(name.c_str(), 5);
        }
        // The page is set while no link exists, so the manager can get the 2 only through linking.
        mSurface["East Page Switch Manager"]->SetParameter(0x1000, {2}, false);
        mManager = std::make_unique<cTFTSoftRotaryManager>(eTouchScreenUnified);
        QObject::connect(mManager.get(), &cTFTSoftRotaryManager::SoftRotaryPage,
                         [this](UBYTE page) { mPages.push_back(page); });
        mBlock = std::make_unique<cProbeNetObject>("East Block", cTFTSoftRotaryManager::kNumberOfParameters);
        // Runs from 0x1004 to 0x1021 with the same number on both sides, thirty in all. The page
        // messages at 0x1003 are left out.
        for (UWORD p = 0x1004; p < 0x1022; ++p)
            CreateAssignmentsUtility("East Block", p, mManager->GetObjectName(), p, true, 0, 0);
        LinkAll();
        for (const char* ring : {"Soft Upper 1 Rotary LED", "Soft Upper 3 Rotary LED", "Soft Lower 2 Rotary LED"})
            mRingsAtLink[ring] = Surface(ring)->DataReceivedWithMethod(0x1000);
        for (auto& entry : mSurface)
            entry.second->ClearReceived();
        mBlock->ClearReceived();
    }
    // The manager goes while the surface objects it is linked to still exist, and the discovery
    // singleton goes last so that the next test connects anew.
    void DestroyObjects() override
    {
        mBlock.reset();
        mManager.reset();
        mSurface.clear();
        cSurfaceDiscovery::DeleteInstance();
    }
    // at() throws for a misspelt name, where operator[] would add a null entry.
    cProbeNetObject* Surface(const char* object) { return mSurface.at(object).get(); }

    std::map<std::string, std::unique_ptr<cProbeNetObject>> mSurface;
    std::unique_ptr<cTFTSoftRotaryManager> mManager;
    std::unique_ptr<cProbeNetObject> mBlock;
    std::vector<UBYTE> mPages;
    // What some LED rings were given when their links were made.
    std::map<std::string, std::vector<tBytes>> mRingsAtLink;
};

// Only the names: no surface objects exist, so the links stay unmade.
class TFTSoftRotaryNamesTest : public cQZNetTest
{
protected:
    void DestroyObjects() override { cSurfaceDiscovery::DeleteInstance(); }
};

TEST_F(TFTSoftRotaryNamesTest, NamesFollowTheScreenTypeAndTheSurfacesPrefix)
{
    // These errors are allowed, not required: with no surface objects the managers' links cannot
    // be made.
    AllowError("Can't find");
    AllowError("mSourcePath");
    AllowError("SourceParam");
    char path[cTFTSoftRotaryManager::kPathSize];
    cSurfaceDiscovery::Instance()->Connect("Desk", nullptr);
    {
        cTFTSoftRotaryManager unified(eTouchScreenUnified);
        EXPECT_STREQ(unified.GetObjectName(), "TFT Settings Soft Rotary Manager Name");
        // Indexes count from 0 and names from 1, so index 1 gives "Lower 2". Index 3 is past the
        // last rotary and must empty the buffer, not leave the earlier path in it.
        unified.FillRotaryPath(path, false, 1);
        EXPECT_STREQ(path, "Desk/Control Surface Settings Soft Lower 2 Rotary");
        unified.FillRotaryLEDPath(path, true, 3);
        EXPECT_STREQ(path, "");
    }
    cSurfaceDiscovery::Instance()->Connect("", nullptr);
    {
        cTFTSoftRotaryManager processing(eTouchScreenProcessing);
        EXPECT_STREQ(processing.GetObjectName(), "TFT Processing Soft Rotary Manager Name");
        processing.FillPageSwitchPath(path);
        EXPECT_STREQ(path, "Control Surface Processing East Page Switch Manager");
        processing.FillInSwitchLEDPath(path, true);
        EXPECT_STREQ(path, "Control Surface Processing Soft Upper In LED");
    }
    // The external screen type is reported as unknown. It still falls back to the Settings object
    // name, but its path comes out empty, so it names no surface object.
    ExpectError("Unknown touchscreen type: 3");
    cTFTSoftRotaryManager external(eTouchScreenExternal);
    EXPECT_STREQ(external.GetObjectName(), "TFT Settings Soft Rotary Manager Name");
    external.FillPeakLEDPath(path, false);
    EXPECT_STREQ(path, "");
    Tick(3);
}

// Each row: a surface object's parameter, the manager's parameter it is
// linked with, and which way values flow.
TEST_F(TFTSoftRotaryManagerTest, EveryLinkCarriesValuesTheRightWay)
{
    // The manager keeps two blocks of the same layout, and a lower parameter is its upper twin
    // plus 0x0F: the upper peak LED at 0x1010 pairs with the lower one at 0x101F. The rows take
    // samples from both blocks, and only the rotaries' 0x1000 flows both ways.
    const struct {
        const char* mObject;
        UWORD mSurfaceParameter;
        UWORD mManagerParameter;
        bool mFromSurface;
        bool mToSurface;
    } links[] = {
        {"Soft Upper 1 Rotary", 0x1002, 0x1004, false, true},
        {"Soft Lower 3 Rotary", 0x1002, 0x1015, false, true},
        {"Soft Upper 2 Rotary", 0x1000, 0x1008, true, true},
        {"Soft Lower 2 Rotary", 0x1000, 0x1017, true, true},
        {"Soft Upper 3 Rotary", 0x1004, 0x100C, true, false},
        {"Soft Lower 1 Rotary", 0x1004, 0x1019, true, false},
        {"Soft Upper 1 Rotary LED", 0x1000, 0x100D, false, true},
        {"Soft Lower 3 Rotary LED", 0x1000, 0x101E, false, true},
        {"Soft Upper Peak LED", 0x1000, 0x1010, false, true},
        {"Soft Lower Peak LED", 0x1000, 0x101F, false, true},
        {"Soft Upper In Switch", 0x1000, 0x1011, true, false},
        {"Soft Lower In Switch", 0x1000, 0x1020, true, false},
        {"Soft Upper In LED", 0x1000, 0x1012, false, true},
        {"Soft Lower In LED", 0x1000, 0x1021, false, true},
    };
    for (const auto& link : links) {
        SCOPED_TRACE(std::string(link.mObject) + " " + std::to_string(link.mManagerParameter));
        cProbeNetObject* surface = Surface(link.mObject);
        // The two directions use different values, 0x21 from the surface and 0x42 from the block,
        // so one cannot be taken for the other.
        surface->SetParameter(link.mSurfaceParameter, {0x21}, true);
        Pump();
        EXPECT_EQ(mBlock->DataReceivedWithMethod(link.mManagerParameter).size(), link.mFromSurface ? 1u : 0u);
        EXPECT_EQ(Params(surface).size(), 0u) << "a value never comes back to its sender";

        mBlock->Send(0, mManager->GetHandle(), link.mManagerParameter, {0x42});
        Pump();
        EXPECT_EQ(surface->DataReceivedWithMethod(link.mSurfaceParameter),
                  link.mToSurface ? std::vector<tBytes>{{0x42}} : std::vector<tBytes>{});
        // The count is unchanged from the first half, so the block does not get its own 0x42 back.
        EXPECT_EQ(mBlock->DataReceivedWithMethod(link.mManagerParameter).size(), link.mFromSurface ? 1u : 0u);
        surface->ClearReceived();
        mBlock->ClearReceived();
    }
}

TEST_F(TFTSoftRotaryManagerTest, LowerRotaryTwoReachesEverySubscriberButTheRotary)
{
    cProbeNetObject second("Second East Block", 0x18);
    CreateAssignmentsUtility(mManager->GetObjectName(), 0x1017, "Second East Block", 0x1017, false, 0, 0);
    LinkAll();
    Surface("Soft Lower 2 Rotary")->SetParameter(0x1000, {7}, true);
    Pump();
    EXPECT_EQ(mBlock->DataReceivedWithMethod(0x1017), std::vector<tBytes>{{7}});
    EXPECT_EQ(second.DataReceivedWithMethod(0x1017), std::vector<tBytes>{{7}});
    EXPECT_TRUE(Params(Surface("Soft Lower 2 Rotary")).empty());
    // Nothing else of the panel moved.
    for (auto& entry : mSurface)
        EXPECT_TRUE(Params(entry.second.get()).empty()) << entry.first;
    mBlock->ClearReceived();
    second.ClearReceived();
    // second is a local object, so it is unregistered before it leaves the scope, while the
    // manager still lives.
    second.Unregister();
}

TEST_F(TFTSoftRotaryManagerTest, ColoursAreSentOnceAndGivenToNewSubscribers)
{
    mManager->SetRotaryLEDColour(true, 1, eRGBLEDCyan);
    mManager->SetRotaryLEDColour(true, 1, eRGBLEDCyan);
    mManager->SetRotaryLEDColour(false, 0, eRGBLEDRed);
    Pump();
    EXPECT_EQ(Surface("Soft Upper 2 Rotary LED")->DataReceivedWithMethod(0x1000),
              std::vector<tBytes>{{eRGBLEDCyan}});
    EXPECT_EQ(Surface("Soft Lower 1 Rotary LED")->DataReceivedWithMethod(0x1000),
              std::vector<tBytes>{{eRGBLEDRed}});
    EXPECT_EQ(mManager->GetRotaryLEDColour(true, 1), eRGBLEDCyan);

    // An explicit send goes out though the colour is unchanged, which brings the count to 2.
    // Likewise the two TurnOff calls send their 0 though nothing had been lit.
    mManager->SendRotaryLEDState(true, 1);
    mManager->TurnOffInSwitchLED(false);
    mManager->TurnOffPeakLED(true);
    Pump();
    EXPECT_EQ(Surface("Soft Upper 2 Rotary LED")->DataReceivedWithMethod(0x1000).size(), 2u);
    EXPECT_EQ(Surface("Soft Lower In LED")->DataReceivedWithMethod(0x1000), std::vector<tBytes>{{0}});
    EXPECT_EQ(Surface("Soft Upper Peak LED")->DataReceivedWithMethod(0x1000), std::vector<tBytes>{{0}});

    cProbeNetObject ring("Another Ring", 1);
    // The last argument asks for the current value on linking. The upper second ring (0x100E) and
    // the lower first (0x101C) feed one probe parameter, so the answers come as cyan, then red.
    CreateAssignmentsUtility(mManager->GetObjectName(), 0x100E, "Another Ring", 0x1000, false, 0, 1);
    CreateAssignmentsUtility(mManager->GetObjectName(), 0x101C, "Another Ring", 0x1000, false, 0, 1);
    LinkAll();
    EXPECT_EQ(ring.DataReceivedWithMethod(0x1000), (std::vector<tBytes>{{eRGBLEDCyan}, {eRGBLEDRed}}));

    // Only the ring colours have a stored value to give.
    ExpectError("Method undefined at this level");
    // 0x1010 is the upper peak LED, for which no value is stored, so asking for it is an error.
    mManager->UpdateNewObject(0, ring.GetHandle(), 0x1000, 0x1010);
    ExpectError("Soft rotary index 3 out of range");
    mManager->SetRotaryLEDColour(false, 3, eRGBLEDRed);
    Pump();
    ring.Unregister();
}

TEST_F(TFTSoftRotaryManagerTest, EveryRingIsGivenItsColourWhenLinked)
{
    // Read from the copy made in SetUp(), since the probes were cleared afterwards. One entry per
    // ring means the colour was given once.
    for (const auto& ring : mRingsAtLink)
        EXPECT_EQ(ring.second, std::vector<tBytes>{{eRGBLEDOff}}) << ring.first;
}

TEST_F(TFTSoftRotaryManagerTest, ThePageChangesOnlyWhenItsMessageArrives)
{
    // The page switch manager's value came with the link.
    EXPECT_EQ(mManager->GetCurrentPage(), 2);
    EXPECT_EQ(mPages, std::vector<UBYTE>{2});
    mPages.clear();

    // Page 2 is current already, so nothing is sent and no signal follows.
    mManager->SetCurrentPage(2);
    Pump();
    EXPECT_TRUE(Params(Surface("East Page Switch Manager")).empty());
    EXPECT_TRUE(mPages.empty());

    mManager->SetCurrentPage(5);
    // SetCurrentPage() only asks. The page stays 2 until the page switch manager has taken the 5
    // and its message has come back, so the surface remains the one source of the page.
    EXPECT_EQ(mManager->GetCurrentPage(), 2);
    Pump();
    EXPECT_EQ(Surface("East Page Switch Manager")->DataReceivedWithMethod(0x1000), std::vector<tBytes>{{5}});
    EXPECT_EQ(mManager->GetCurrentPage(), 5);
    EXPECT_EQ(mPages, std::vector<UBYTE>{5});

    Surface("East Page Switch Manager")->SetParameter(0x1000, {1}, true);
    Pump();
    EXPECT_EQ(mManager->GetCurrentPage(), 1);
    EXPECT_EQ(mPages, (std::vector<UBYTE>{5, 1}));

    ExpectError("too short");
    // An empty message has no page byte; it must be refused with page 1 kept.
    Surface("East Page Switch Manager")->Send(0, mManager->GetHandle(), 0x1003, {});
    Pump();
    EXPECT_EQ(mManager->GetCurrentPage(), 1);
}

} // namespace
