// The Zorel reverbs' panel: six main controls, the expert area paged four at
// a time, its page button dead while expert mode is off, and a change to
// another reverb program that keeps the page and the mode.
#include "FXScreenTestSupport.h"
#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/Zorel1FXControlUnit.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/TouchScreen/Forms/FXForm.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QZNet/Core/NetObject.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QTest>

namespace {

// Drives the reverb panel through the factory that the FX form uses and reads the result back from
// its widgets. Make loads a program into the fixture's unit, builds the panel for it and shows it;
// Press then clicks the expert and page buttons, and ShownExpert tells which expert controls ended
// up on screen. For a change of program the order is Load first, then ResetControlUnit, and
// expectations are read after both. The panel lives in mScreen until DestroyScreens lets it go.
class Zorel1FXScreenTest : public cFXScreenTest
{
protected:
    void DestroyScreens() override { mScreen.reset(); }
    // Gives null when the factory makes a different panel type for the program, so callers assert
    // on the result before using it.
    cZorel1FXControlUnit* Make(eIFXDSPProgType program)
    {
        Load(program);
        mScreen.reset(dynamic_cast<cZorel1FXControlUnit*>(cFXForm::CreateFXControlUnit("FXForm", mOwner.get(), Unit())));
        if (mScreen) {
            // isVisible is true only when the ancestors are shown as well, so the owner is shown
            // along with the panel.
            mOwner->resize(800, 300);
            mOwner->show();
            mScreen->show();
        }
        return mScreen.get();
    }
    // The expert controls on screen.
    std::vector<int> ShownExpert() const
    {
        // Indices are gathered in ascending order, which lets the tests compare them with a plain
        // list.
        std::vector<int> shown;
        for (int i = 0; i < cZorel1FXControlUnit::kExpertControls; ++i)
            if (mScreen->GetExpertControl(i)->isVisible())
                shown.push_back(i);
        return shown;
    }
    // A disabled widget drops mouse events, so pressing a dead button is a valid way to prove that
    // nothing happens.
    void Press(cSwitchWidget* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        Pump();
    }

    std::unique_ptr<cZorel1FXControlUnit> mScreen;
};

TEST_F(Zorel1FXScreenTest, TheHallShowsItsMainControlsAndTheBlankExpertArea)
{
    cZorel1FXControlUnit* screen = Make(IFX_PROG_HALL);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mOwner.get()));
    EXPECT_EQ(screen->GetHelpTag(), "FXZorel1");
    EXPECT_EQ(screen->GetTitle()->GetText(), cFXGUIIdentity::GetNameAsQString(IFX_PROG_HALL) + " :");
    EXPECT_FALSE(screen->IsExpert());
    for (int k = 0; k < cZorel1FXControlUnit::kMainControls; ++k) {
        // Object names count from 1 across both areas: main controls 0 to 5 are ParamControl 1 to
        // 6, and expert controls 0 to 17 follow as 7 to 24.
        EXPECT_STREQ(screen->GetMainDriver(k)->GetAudioObject()->GetObjectName(),
                     ("FXForm Zorel 3 ParamControl " + std::to_string(k + 1)).c_str());
        EXPECT_EQ(screen->GetMainLabel(k)->GetText(),
                  cFXGUIIdentity::GetParameterNameAsQString(cFXProgramDefine::GetIFXParameter(IFX_PROG_HALL, UWORD(k))));
        EXPECT_TRUE(screen->GetMainLabel(k)->isVisible());
    }
    // The loop compares one lookup with another; this literal pins a real name, so a shift in both
    // lookups would still be noticed.
    EXPECT_EQ(screen->GetMainLabel(3)->GetText(), "Decay Time");
    EXPECT_STREQ(screen->GetExpertDriver(0)->GetAudioObject()->GetObjectName(), "FXForm Zorel 3 ParamControl 7");
    EXPECT_STREQ(screen->GetExpertDriver(17)->GetAudioObject()->GetObjectName(), "FXForm Zorel 3 ParamControl 24");
    EXPECT_EQ(screen->GetMainControl(2)->geometry(), QRect(331, 16, 92, 62));
    // Expert control 5 is hidden at this point, but its geometry is already set and can be read.
    EXPECT_EQ(screen->GetExpertControl(5)->geometry(), QRect(446, 178, 92, 62));

    // Expert off: the placeholders, no page name, the page button dead.
    for (int n = 0; n < 4; ++n) {
        EXPECT_TRUE(screen->GetPlaceholder(n)->isVisible());
        EXPECT_FALSE(screen->GetPlaceholder(n)->isEnabled());
    }
    EXPECT_TRUE(ShownExpert().empty());
    EXPECT_FALSE(screen->GetPageName()->isVisible());
    EXPECT_FALSE(screen->GetPageSwitch()->isEnabled());
    Press(screen->GetPageSwitch());
    EXPECT_EQ(screen->GetPage(), 0);
}

TEST_F(Zorel1FXScreenTest, FivePressesOfPageWalkTheExpertPagesAndComeBack)
{
    cZorel1FXControlUnit* screen = Make(IFX_PROG_CLASSIC);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mOwner.get()));
    Press(screen->GetExpertSwitch());
    ASSERT_TRUE(screen->IsExpert());
    EXPECT_TRUE(screen->GetPageSwitch()->isEnabled());
    EXPECT_FALSE(screen->GetPlaceholder(0)->isVisible());
    struct sPage {
        const char* name;
        std::vector<int> shown;
    };
    const sPage pages[] = {{"Reflections", {0, 1, 2, 3}},   {"Echoes", {4, 5, 6, 7}},
                           {"Decay Texture", {8, 9, 10, 11}}, {"Decay Spectrum", {12, 13, 14, 15}},
                           {"Reflection/Decay Level", {16, 17}}, {"Reflections", {0, 1, 2, 3}}};
    // Each entry is checked before the press that leaves it. Eighteen controls at four a page fill
    // four pages and leave 16 and 17 for the fifth; the sixth entry proves the wrap to page 0. The
    // press after that last check leaves the panel on page 1 when expert mode goes off.
    for (const sPage& page : pages) {
        EXPECT_EQ(screen->GetPageName()->GetText(), page.name);
        EXPECT_TRUE(screen->GetPageName()->isVisible());
        EXPECT_EQ(ShownExpert(), page.shown) << page.name;
        for (int i : page.shown)
            EXPECT_TRUE(screen->GetExpertLabel(i)->isVisible());
        Press(screen->GetPageSwitch());
    }
    // Expert off again hides the page and brings the blanks back.
    Press(screen->GetExpertSwitch());
    EXPECT_FALSE(screen->IsExpert());
    EXPECT_TRUE(ShownExpert().empty());
    EXPECT_TRUE(screen->GetPlaceholder(3)->isVisible());
}

TEST_F(Zorel1FXScreenTest, AnotherReverbKeepsPageAndModeAndRenamesTheFirstPage)
{
    cZorel1FXControlUnit* screen = Make(IFX_PROG_CLASSIC);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mOwner.get()));
    Press(screen->GetExpertSwitch());
    // Slot 8 ("Shape") is the classic's own.
    EXPECT_TRUE(screen->GetExpertControl(2)->isEnabled());
    // Taken before the change of program, so that the equal count afterwards shows the reset
    // leaves no additional net objects behind.
    const int objects = cNetObject::LiveObjectCount();

    Load(IFX_PROG_EMT);
    screen->ResetControlUnit();
    EXPECT_TRUE(screen->IsExpert());
    EXPECT_EQ(screen->GetPage(), 0);
    EXPECT_EQ(screen->GetPageName()->GetText(), "Decay Delay");
    EXPECT_EQ(screen->GetTitle()->GetText(), cFXGUIIdentity::GetNameAsQString(IFX_PROG_EMT) + " :");
    // Its empty expert slots: disabled, their label shown as "Null".
    EXPECT_FALSE(screen->GetExpertControl(0)->isEnabled());
    // Unlike an empty main slot, whose label is hidden, an empty expert slot keeps its label on
    // screen.
    EXPECT_TRUE(screen->GetExpertLabel(0)->isVisible());
    EXPECT_EQ(screen->GetExpertLabel(0)->GetText(), "Null");
    // Expert control 2 is slot 6 + 2 = 8 counted from zero. This program fills that slot too,
    // under another name, and the page name reads the same as its label.
    EXPECT_TRUE(screen->GetExpertControl(2)->isEnabled());
    EXPECT_EQ(screen->GetExpertLabel(2)->GetText(), "Decay Delay");
    EXPECT_EQ(cNetObject::LiveObjectCount(), objects);

    // Moves off page 0 first; otherwise a reset that wrongly returned to the first page would pass
    // unnoticed.
    Press(screen->GetPageSwitch());
    Load(IFX_PROG_ROOM);
    screen->ResetControlUnit();
    EXPECT_EQ(screen->GetPage(), 1);
    EXPECT_EQ(screen->GetPageName()->GetText(), "Echoes");
    EXPECT_EQ(ShownExpert(), (std::vector<int>{4, 5, 6, 7}));
    // The room has no shape.
    EXPECT_FALSE(screen->GetExpertControl(2)->isEnabled());
}

TEST_F(Zorel1FXScreenTest, AnEmptyMainSlotHidesItsLabel)
{
    Load(IFX_PROG_EMPTY_RACK);
    // Built directly instead of through Make, so the panel type does not hang on the factory's
    // choice for this program. As a local it is destroyed before the fixture is torn down.
    cZorel1FXControlUnit screen("FXForm", mOwner.get(), Unit());
    mOwner->show();
    screen.show();
    for (int k = 0; k < cZorel1FXControlUnit::kMainControls; ++k) {
        EXPECT_FALSE(screen.GetMainLabel(k)->isVisible()) << k;
        EXPECT_FALSE(screen.GetMainControl(k)->isEnabled()) << k;
    }
}

} // namespace
