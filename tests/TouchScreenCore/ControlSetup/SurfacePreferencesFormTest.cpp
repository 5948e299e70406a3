// The surface preferences page: the bank link switches of a two-bank
// surface, the question before leaving an edited rotary, and a change from
// the surface replacing an edit.
#include "KRX/KRXCommon/TouchScreen/RemoteSurfaceHardwareDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Forms/Setup/Control/CustomRotarySelectWidget.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SurfacePreferencesForm.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QZNet/Core/RegistryRouter.h"
#include "support/ProbeNetObject.h"
#include "../ChannelModelTestSupport.h"
#include "../TextFitTestSupport.h"

#include <QDir>

namespace {

// Checks a surface preferences page against the bank switcher and rotary managers behind it.
// Make() builds the page in a form holder, shows it and links it to its objects; after that Tap()
// and Choose() act as the user. Traffic is checked both ways: a press on the page is read back
// from a manager, and a value set on a manager is read back from the page. Pump() has to run
// between such an action and its check.
class SurfacePreferencesFormTest : public cChannelModelTest
{
protected:
    void BeforeHolder() override
    {
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        // The unit type is set before Make() builds the page; the first test relies on it for the
        // hidden middle switch and the two bank labels.
        cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetRemoteSurfaceHardwareDiscovery()
            ->SetSurfaceUnitType(eUnitTypeKestrowSurface);
    }
    void DestroyObjects() override
    {
        // The page goes with the form holder, so this pointer is cleared first and never dangles.
        // The discovery singleton goes last, after the base class has destroyed its own objects.
        mPage = nullptr;
        mFormHolder.reset();
        cChannelModelTest::DestroyObjects();
        cSurfaceDiscovery::DeleteInstance();
    }
    cSurfacePreferencesForm* Make()
    {
        mPage = new cSurfacePreferencesForm(nullptr);
        mFormHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, mPage, QSize(790, 600));
        mFormHolder->AboutToShowForm();
        mFormHolder->show();
        // The peers' stand-in bank switcher manager does not hand out the two
        // preferences' current values when linked.
        AllowError("UpdateNewObject needs overloading");
        LinkAll();
        Pump();
        return mPage;
    }
    // Selects in the list as a user would. The page may hold the move back for an unapplied edit,
    // so callers check Shown() or the popup afterwards.
    void Choose(int rotary)
    {
        mPage->GetUI()->mCustomRotarySelectionList->SetCurrentIndex(rotary);
        Pump();
    }
    // Asks about visibility relative to the page, so the answer does not depend on the page itself
    // being on screen.
    bool Shown(int rotary) const { return mPage->GetRotary(rotary)->isVisibleTo(mPage); }
    cUICustomRotaryManager* Rotaries() const { return mHolder->GetUICustomRotaryManager(); }

    cSurfacePreferencesForm* mPage = nullptr; // the holder's
    std::unique_ptr<cFormHolder> mFormHolder;
};

TEST_F(SurfacePreferencesFormTest, ATwoBankSurfaceHidesTheMiddleSwitch)
{
    // The switches start from the links the manager holds, bank by bank.
    mHolder->GetUIBankSwitcherManager()->SetBankLayerLinked(0, true);
    mHolder->GetUIBankSwitcherManager()->SetBankLayerLinked(2, false);
    Pump();
    Make();
    EXPECT_TRUE(mPage->GetUI()->mLeftBankLinkSwitch->GetIsOn());
    EXPECT_FALSE(mPage->GetUI()->mRightBankLinkSwitch->GetIsOn());
    // Unlinked here so that linking bank 0 again further down is a real change for the left switch
    // to follow.
    mHolder->GetUIBankSwitcherManager()->SetBankLayerLinked(0, false);
    Pump();
    EXPECT_FALSE(mPage->GetUI()->mMiddleBankLinkSwitch->isVisibleTo(mPage));
    // Labels do not follow the manager's numbers: bank 0 reads "Bank 1", while bank 2, the right
    // switch, reads "Bank 2".
    EXPECT_EQ(mPage->GetUI()->mLeftBankLinkSwitch->GetLabelText(), "Bank 1");
    EXPECT_EQ(mPage->GetUI()->mRightBankLinkSwitch->GetLabelText(), "Bank 2");
    const bool before = mHolder->GetUIBankSwitcherManager()->GetBankLayerLinked(2);
    Tap(mPage->GetUI()->mRightBankLinkSwitch);
    Pump();
    EXPECT_NE(mHolder->GetUIBankSwitcherManager()->GetBankLayerLinked(2), before);
    mHolder->GetUIBankSwitcherManager()->SetBankLayerLinked(0, true);
    Pump();
    EXPECT_TRUE(mPage->GetUI()->mLeftBankLinkSwitch->GetIsOn());
    ExpectError("Unknown bank 5");
    mPage->LayerLinkChanged(5, true);
}

// Each of the two display switches writes its own preference of the
// surface's bank switcher manager.
TEST_F(SurfacePreferencesFormTest, EachDisplaySwitchSendsItsOwnPreference)
{
    Make();
    // The cast gives null for a missing object and for one of another type; the assertion below
    // stops the test before either is used.
    auto* switcher = dynamic_cast<cProbeNetObject*>(gRegistryRouter->FindObjectByName("Bank Switcher Manager"));
    ASSERT_NE(switcher, nullptr);
    const std::pair<cSwitchWidget*, UWORD> switches[] = {
        {mPage->GetUI()->mParameterOnLCDSwitch, cSurfacePreferencesForm::kParameterOnLCDParameter},
        {mPage->GetUI()->mNoSendsOnFadersSwitch, cSurfacePreferencesForm::kNoSendsOnFadersParameter}};
    for (const auto& pressed : switches) {
        SCOPED_TRACE(pressed.second);
        // Lets earlier traffic arrive before the record is cleared, so what is found afterwards
        // comes from this tap alone.
        Tick();
        Pump();
        switcher->ClearReceived();
        Tap(pressed.first);
        Tick();
        Pump();
        // The pressed switch's parameter must have data and the other must have none, so both a
        // lost send and one to the wrong preference fail.
        for (const auto& other : switches)
            EXPECT_EQ(switcher->DataReceivedWithMethod(other.second).empty(), other.second != pressed.second);
    }
}

TEST_F(SurfacePreferencesFormTest, LeavingAnEditedRotaryAsksFirst)
{
    Make();
    EXPECT_TRUE(Shown(0));
    Choose(1);
    EXPECT_TRUE(Shown(1)) << "a clean editor never asks";
    EXPECT_FALSE(Shown(0));

    // Picking a function without applying it is what makes this editor dirty.
    mPage->GetRotary(1)->GetFunctionList()->SetCurrentIndex(eCustomRotaryChannelLevel);
    Choose(2);
    ASSERT_TRUE(mPage->GetUnsavedPopup()->IsDisplaying());
    EXPECT_TRUE(Shown(1));
    Tap(mPage->GetUnsavedPopup()->GetButtons().at(2)); // Cancel
    Pump();
    // The list had already moved to 2, so Cancel has to put it back to 1 as well as keep the edit.
    EXPECT_EQ(mPage->GetUI()->mCustomRotarySelectionList->CurrentIndex(), 1);
    EXPECT_TRUE(mPage->GetRotary(1)->IsFormDirty());

    Choose(1); // the same rotary again asks as well
    ASSERT_TRUE(mPage->GetUnsavedPopup()->IsDisplaying());
    Tap(mPage->GetUnsavedPopup()->GetButtons().at(1)); // Discard
    Pump();
    EXPECT_FALSE(mPage->GetRotary(1)->IsFormDirty());

    mPage->GetRotary(1)->GetFunctionList()->SetCurrentIndex(eCustomRotaryDirectOut);
    Choose(3);
    ASSERT_TRUE(mPage->GetUnsavedPopup()->IsDisplaying());
    Tap(mPage->GetUnsavedPopup()->GetButtons().at(0)); // Apply
    Pump();
    // Editor index 1 is eCustomRotary2, as the ids are named from one. Apply stores the setting
    // and then completes the held move to rotary 3.
    EXPECT_EQ(Rotaries()->GetCustomRotarySetting(eCustomRotary2).mMode, eCustomRotaryDirectOut);
    EXPECT_TRUE(Shown(3));
    EXPECT_FALSE(Shown(1));
}

TEST_F(SurfacePreferencesFormTest, AChangeFromTheSurfaceReplacesAnEdit)
{
    Make();
    mPage->GetRotary(0)->GetFunctionList()->SetCurrentIndex(eCustomRotaryDirectOut);
    // The setting arrives through the manager while editor 0 holds an unapplied Direct Out. The
    // manager's value wins without a question and the editor counts as clean again.
    Rotaries()->SetCustomRotarySetting(eCustomRotary1, {eCustomRotaryCompressorThreshold, {}, eRGBLEDOff});
    Pump();
    EXPECT_EQ(mPage->GetRotary(0)->GetFunctionList()->CurrentIndex(), eCustomRotaryCompressorThreshold);
    EXPECT_FALSE(mPage->GetRotary(0)->IsFormDirty());
    ExpectError("Unknown Custom Rotary ID 7");
    mPage->CustomRotarySettingChanged(eCustomRotaryId(7), {});
}


TEST_F(SurfacePreferencesFormTest, TextFitEveryTextReadsWhole)
{
    Make();
    SettleLayouts();
    // The picture is saved only when the variable names a directory; the test's result does not
    // depend on it.
    if (const char* dir = getenv("VORDA_TEST_CAPTURE"))
        mFormHolder->grab().save(QDir(dir).filePath("SurfacePreferences.png"));
    EXPECT_EQ(TextCutsUnder(mPage, "surface preferences"), "");
}

} // namespace
