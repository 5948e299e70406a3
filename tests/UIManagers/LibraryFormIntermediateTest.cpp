// The library key's intermediate between the surface's "Control Surface
// Libraries Switch" and the library popups: the link it makes per screen,
// presses turned back off while no page has a usable library, and the lamp
// set from the forms' reports.
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryFormIntermediate.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <memory>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;

class LibraryFormIntermediateTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        mKey = std::make_unique<cProbeNetObject>(cLibraryFormIntermediate::kSwitchName, 1);
    }
    void Make(eTouchScreenType type)
    {
        mIntermediate = std::make_unique<cLibraryFormIntermediate>(nullptr, type);
        QObject::connect(mIntermediate.get(), &cLibraryFormIntermediate::LibrarySwitchStatusChanged,
                         [this](bool status) { mStatus.push_back(status); });
        LinkAll();
        mKey->ClearReceived();
    }
    void DestroyObjects() override
    {
        mIntermediate.reset();
        mKey.reset();
        cSurfaceDiscovery::DeleteInstance();
    }
    void Press(UBYTE state)
    {
        mKey->SetParameter(0x1000, {state}, true);
        Pump();
    }
    std::vector<tBytes> KeyStates() const { return mKey->DataReceivedWithMethod(0x1000); }

    std::unique_ptr<cProbeNetObject> mKey;
    std::unique_ptr<cLibraryFormIntermediate> mIntermediate;
    std::vector<bool> mStatus;
};

TEST_F(LibraryFormIntermediateTest, UntilAPageHasALibraryEveryPressIsTurnedBackOff)
{
    Make(eTouchScreenUnified);
    EXPECT_TRUE(mIntermediate->IsDisabled());
    Press(1);
    EXPECT_EQ(KeyStates(), std::vector<tBytes>({{0}}));
    EXPECT_TRUE(mStatus.empty());

    // A page with a library, its popup closed: the lamp off, presses pass.
    mIntermediate->SetLibrarySwitchDisabled(false, false);
    Pump();
    mKey->ClearReceived();
    Press(1);
    Press(0);
    EXPECT_EQ(mStatus, std::vector<bool>({true, false}));
    EXPECT_TRUE(KeyStates().empty());

    // A show recall turns the key off and back to ignoring presses.
    mIntermediate->SetLibrarySwitchDisabled(true, false);
    Pump();
    EXPECT_EQ(KeyStates(), std::vector<tBytes>({{0}}));
    Press(1);
    EXPECT_EQ(mStatus.size(), 2u);
}

TEST_F(LibraryFormIntermediateTest, TheLampFollowsThePopupAndTheFormsReports)
{
    Make(eTouchScreenProcessing);
    struct sCase {
        bool disabled;
        bool shown;
        UBYTE lamp;
    };
    const sCase cases[] = {{false, true, 1}, {false, false, 0}, {true, true, 0}, {true, false, 0}};
    for (const sCase& c : cases) {
        mKey->ClearReceived();
        mIntermediate->SetLibrarySwitchDisabled(c.disabled, c.shown);
        Pump();
        EXPECT_EQ(KeyStates(), std::vector<tBytes>({{c.lamp}})) << c.disabled << c.shown;
        EXPECT_EQ(mIntermediate->IsDisabled(), c.disabled);
    }
    // The popup's closed state lights the lamp exactly while it is not closed,
    // whatever the disabled flag.
    mKey->ClearReceived();
    mIntermediate->SetLibrarySwitchOff(false);
    mIntermediate->SetLibrarySwitchOff(true);
    Pump();
    EXPECT_EQ(KeyStates(), std::vector<tBytes>({{1}, {0}}));
}

TEST_F(LibraryFormIntermediateTest, ASettingsScreenLinksNothingUntilAsked)
{
    Make(eTouchScreenSettings);
    mIntermediate->SetLibrarySwitchDisabled(false, true);
    Pump();
    EXPECT_TRUE(KeyStates().empty());
    Press(1);
    EXPECT_TRUE(mStatus.empty());

    mIntermediate->CreateAssignments();
    LinkAll();
    Press(1);
    EXPECT_EQ(mStatus, std::vector<bool>({true}));
}

TEST_F(LibraryFormIntermediateTest, AnEmptyKeyMessageIsRefused)
{
    Make(eTouchScreenUnified);
    mIntermediate->SetLibrarySwitchDisabled(false, false);
    Pump();
    ExpectError("Library Form Intermediate");
    mKey->SetParameter(0x1000, {}, true);
    Pump();
    EXPECT_TRUE(mStatus.empty());
}

} // namespace
