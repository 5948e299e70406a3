// Whole surfaces started with the real soft controls: the soft rotaries, the
// Home key manager and the user keys in their places, linked to the panel,
// obeying recall filters and keeping their state in the surface's image.
#include "SurfaceCore/SurfaceRootTestSupport.h"

#include "KRX/KRXCommon/Clock/WordClockBNCController.h"
#include "KRX/Surface/Core/Panel/RadioSwitchManager.h"
#include "KRX/Surface/SoftControls/SoftControlManager.h"
#include "KRX/Surface/SoftControls/SoftRotaryControlManager.h"
#include "KRX/Surface/SoftControls/SurfaceSoftControlsCreator.h"
#include "QZNet/Core/SwitchObject.h"
#include "KRX/KRXCommon/SettingsKeys.h"

namespace SurfaceRootSoftControlsTestFile {
cNetObject* Find(const char* name) { return gRegistryRouter->FindObjectByName(name); }
UWORD Handle(const char* name)
{
    cNetObject* object = Find(name);
    EXPECT_NE(nullptr, object) << name;
    return object ? object->GetHandle() : 0;
}
} // namespace SurfaceRootSoftControlsTestFile

class cSurfaceRootSoftControlsTest : public cSurfaceRootTest
{
protected:
    void SetUp() override
    {
        cSurfaceRootTest::SetUp();
        mFactories.mSoftControls = &mCreator;
    }
    template <class tObject>
    static tObject* FindAs(const char* name)
    {
        auto* object = dynamic_cast<tObject*>(SurfaceRootSoftControlsTestFile::Find(name));
        EXPECT_NE(nullptr, object) << name;
        return object;
    }
    // Presses and releases a key on the processing board, a tick each, after
    // a tick in which every key reads the board for the first time.
    void PressAndRelease(UBYTE byte, UBYTE mask)
    {
        Tick();
        cSwitchLEDUSBDriver* board = mSurface->GetSwitchLEDDriver();
        const UBYTE old = board->CopySwitchImage()[byte];
        board->SetSwitchImageByte(byte, UBYTE(old & ~mask)); // active low
        Tick();
        Pump();
        board->SetSwitchImageByte(byte, old);
        Tick();
        Pump();
    }

    cSurfaceSoftControlsCreator mCreator;
};

// Per model: the soft controls and the word clock BNC controller exist under
// their names, registered in the order the surface builds them, every link
// made (the builder idle, no error line) and nothing left after teardown.
TEST_F(cSurfaceRootSoftControlsTest, StartedSurfaceHasItsSoftControlsInOrder)
{
    using SurfaceRootSoftControlsTestFile::Handle;
    const char* const objects[] = {"Soft Rotaries Control Manager", "Home Key Manager", "Surface Soft Controls",
                                   "Surface Word Clock BNC controller"};
    // Each pair in build order.
    const std::pair<const char*, const char*> order[] = {
        {"MIDI Strip Name Colour Manager", "Soft Rotaries Control Manager"},
        {"Soft Rotaries Control Manager", "Surface Scene Manager"},
        {"Surface MIDI Manager", "Home Key Manager"},
        {"Home Key Manager", "Bank Switcher Manager"},
        {"Surface Word Clock Out Sync", "Surface Word Clock BNC controller"},
        {"Surface Word Clock BNC controller", "Surface Soft Controls"},
        {"Surface Soft Controls", "Copy Paste Reset Manager"},
    };
    for (int consoleID : {8, 10}) {
        SCOPED_TRACE(consoleID);
        SetConsoleID(consoleID);
        Start();
        LinkAll(20000);
        EXPECT_FALSE(gSystemBuilder->IsBusy());
        for (const char* name : objects)
            EXPECT_TRUE(SurfaceRootTestFile::Registered(name)) << name;
        for (const auto& [before, after] : order)
            EXPECT_LT(Handle(before), Handle(after)) << before << " before " << after;
        EXPECT_EQ(SurfaceRootSoftControlsTestFile::Find("Home Key Manager"), mSurface->GetHomeKeyManager());
        auto* keys = FindAs<cSurfaceSoftControlManager>("Surface Soft Controls");
        ASSERT_NE(nullptr, keys);
        EXPECT_EQ(26, keys->GetSwitchCount());
        EXPECT_EQ(26, keys->GetLEDCount());
        Stop();
        for (const char* name : objects)
            EXPECT_FALSE(SurfaceRootTestFile::Registered(name)) << name;
    }
    QSettings().remove(SETTING_CONSOLE_ID);
}

// The Home key on the board takes the page, view and encoder selectors back
// to their first choice and switches both help keys off.
TEST_F(cSurfaceRootSoftControlsTest, HomeKeyResetsTheSelectors)
{
    Start();
    const char* const groups[] = {"Control Surface Encoder Function Switch Manager",
                                  "Control Surface Settings East Page Switch Manager",
                                  "Control Surface Processing East Page Switch Manager",
                                  "Control Surface View Switch Manager"};
    const char* const helps[] = {"Control Surface Processing Help Switch", "Control Surface Settings Help Switch"};
    for (const char* name : groups) {
        auto* group = FindAs<cRadioSwitchManager>(name);
        ASSERT_NE(nullptr, group);
        SendTo(group, cRadioSwitchManager::M_SELECTION, {2});
        EXPECT_EQ(2, group->GetSelection()) << name;
    }
    for (const char* name : helps) {
        auto* help = FindAs<cSwitchObject>(name);
        ASSERT_NE(nullptr, help);
        SendTo(help, 0x1000, {1});
        EXPECT_EQ(1, help->GetValue()) << name;
    }
    // The Home key: byte 3, bit 5 of the processing board's switches.
    PressAndRelease(3, 32);
    for (const char* name : groups)
        EXPECT_EQ(0, FindAs<cRadioSwitchManager>(name)->GetSelection()) << name;
    for (const char* name : helps)
        EXPECT_EQ(0, FindAs<cSwitchObject>(name)->GetValue()) << name;
}

// A recall's filter reaches the real soft rotary manager and user keys, the
// surface's own safes included.
TEST_F(cSurfaceRootSoftControlsTest, RecallFiltersReachTheSoftControls)
{
    Start();
    auto* rotaries = FindAs<cSoftRotaryControlManager>("Soft Rotaries Control Manager");
    auto* keys = FindAs<cSurfaceSoftControlManager>("Surface Soft Controls");
    ASSERT_NE(nullptr, rotaries);
    ASSERT_NE(nullptr, keys);
    cSurfaceSceneSafesOrRecallFilter scene;
    scene.mOther.mFlag[sSurfaceOtherSceneSafeRecallFilters::eSoftRotaryControls] = true;
    scene.mSoftKey[4] = true;
    mSurface->GetSurfaceSceneSafeManager()->SetSoftkeySafe(25, true);
    mSurface->SetRecallFilters(scene);
    EXPECT_TRUE(rotaries->GetRecallFilter());
    for (UWORD key = 0; key < cSurfaceSceneSafesOrRecallFilter::kSoftKeys; ++key)
        EXPECT_EQ(key == 4 || key == 25, keys->GetRecallFilter(key)) << key;
    cSurfaceSceneSafesOrRecallFilter none;
    mSurface->SetRecallFilters(none);
    EXPECT_FALSE(rotaries->GetRecallFilter());
    EXPECT_FALSE(keys->GetRecallFilter(4));
    EXPECT_TRUE(keys->GetRecallFilter(25));
}

// The soft rotary pages and the word clock direction are in the surface's
// image: a restart of the run loop finds them as they were left.
TEST_F(cSurfaceRootSoftControlsTest, SoftRotaryPagesAreKeptAcrossARestart)
{
    Start();
    auto* rotaries = FindAs<cSoftRotaryControlManager>("Soft Rotaries Control Manager");
    ASSERT_NE(nullptr, rotaries);
    std::vector<UBYTE> page(sSoftPage::kMessageSize, 0);
    page[0] = eSoftRotaryBlockGateUpper;
    page[1] = eSoftRotaryFollowSel;
    page[sSoftControlBlock::kNumberOfFields] = eSoftRotaryBlockGateLower;
    SendTo(rotaries, 0x1001, page);
    ASSERT_EQ(eSoftRotaryBlockGateUpper, rotaries->GetPage(1).mUpper.mFields[0]);
    SendTo(mSurface->GetWordClockBNCController(), cWordClockBNCController::M_BNC_DIRECTION, {0});
    Stop();
    Start();
    rotaries = FindAs<cSoftRotaryControlManager>("Soft Rotaries Control Manager");
    ASSERT_NE(nullptr, rotaries);
    const sSoftPage kept = rotaries->GetPage(1);
    EXPECT_EQ(eSoftRotaryBlockGateUpper, kept.mUpper.mFields[0]);
    EXPECT_EQ(eSoftRotaryFollowSel, kept.mUpper.mFields[1]);
    EXPECT_EQ(eSoftRotaryBlockGateLower, kept.mLower.mFields[0]);
    EXPECT_FALSE(mSurface->GetWordClockBNCController()->GetDirection());
}
