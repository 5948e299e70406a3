// The insert page over the real patch model: its switches on the channel
// selector, the pairing rules of its send and return lists, which choices
// Apply may hand over, what Apply and Unassign patch and switch, how it reads
// patches it cannot show, and the FX unit controls of an insert through one unit.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "KRX/TouchScreen/Forms/Processing/InsertForm.h"

#include "FrontEndPageTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Forms/FXInsertControlForm.h"
#include "KRX/TouchScreen/Forms/FXLibraryForm.h"
#include "KRX/TouchScreen/Forms/FXPEQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "UIManagers/FXManagersStandIn.h"
#include "support/ProbeNetObject.h"
#include "KRX/KRXQtGUIComponents/OverrideHelpTagHost.h"

#include <memory>

namespace {

// Counts the times the dialog's help is put away.
class CountingHelpHost : public cOverrideHelpTagHost
{
public:
    void PushOverrideHelpTag(const QString&) override {}
    void PopOverrideHelpTag() override {}
    void HideHelp() override { ++mHidden; }
    int mHidden = 0;
};

class InsertFormTest : public cFrontEndPageTest
{
protected:
    void DestroyPages() override
    {
        mHolderB.reset();
        mHolder.reset();
    }
    cInsertForm* Page(cChannel::eInsertPoint point = cChannel::eInsertA)
    {
        cInsertForm*& page = point == cChannel::eInsertA ? mPage : mPageB;
        if (!page) {
            page = new cInsertForm(nullptr, point);
            (point == cChannel::eInsertA ? mHolder : mHolderB) =
                std::make_unique<cFormHolder>(eTouchScreenUnified, page, QSize(790, 600));
            Settle();
        }
        return page;
    }
    const Ui_cInsertForm& Ui() { return Page()->GetUi(); }
    bool Shown(QWidget* widget) { return widget->isVisibleTo(Page()); }
    bool ApplyEnabled() { return Ui().mApplyButton->isEnabled(); }
    bool CancelEnabled() { return Ui().mCancelButton->isEnabled(); }
    void Choose(cListSelectionWidget* list, eSourceSelection selection)
    {
        Page()->SetSelection(selection, list);
        Settle();
    }
    void ChooseSocket(cUserControlDataRepresenter* field, UWORD data)
    {
        field->SetSelectedData(data);
        Settle();
    }
    cSocket* Output(cSocket::eSocketLocation location, int index) const
    {
        return mSockets->GetOutputSockets(location)[index];
    }
    cSocket* Input(cSocket::eSocketLocation location, int index) const
    {
        return mSockets->GetInputSockets(location)[index];
    }
    cChannel* In(int n) const { return PatchModelTest::Input(n); }
    cAudioReceivePoint* FirstDestination(cChannel* channel) const
    {
        return channel->GetInsertSendPoint(cChannel::eInsertA)->GetFirstReceivePoint();
    }
    cAudioSendPoint* ReturnSource(cChannel* channel) const
    {
        return channel->GetInsertReturnPoint(cChannel::eInsertA)->GetSendPoint();
    }
    // Patches a channel's insert A as another screen would.
    void PatchInsert(cChannel* channel, cAudioReceivePoint* target, cAudioSendPoint* source)
    {
        cChannel::sChannelInsertTargetAndSourcePoints points;
        points.mInsertSendTargetLHS = target;
        points.mInsertSendTargetRHS = mPoints->GetInvalidTargetReceivePoint();
        points.mInsertReturnSourceLHS = source;
        points.mInsertReturnSourceRHS = mPoints->GetMutedChannelSendPoint();
        channel->SetInserts(points, cChannel::eInsertA);
        Settle();
    }

    cInsertForm* mPage = nullptr;
    cInsertForm* mPageB = nullptr;
    std::unique_ptr<cFormHolder> mHolder, mHolderB;
};

TEST_F(InsertFormTest, TheSwitchesFollowTheSelectorAndExactlyOneLevelIsLit)
{
    cChannel* mono = In(2);
    PatchInsert(mono, Output(cSocket::LOC_MIXRACK_LOCAL, 3)->GetReceivePoint(),
                Input(cSocket::LOC_MIXRACK_LOCAL, 3)->GetSendPoint());
    Select(mono);
    struct sCase {
        cChannel::eInsertPoint point;
        UWORD in, level;
    };
    for (const sCase& c : {sCase{cChannel::eInsertA, 4130, 4131}, sCase{cChannel::eInsertB, 4133, 4134}}) {
        SCOPED_TRACE(cInsertForm::InsertLetter(c.point));
        cInsertForm* page = Page(c.point);
        const Ui_cInsertForm& ui = page->GetUi();
        EXPECT_EQ(page->objectName(), QString("cInsertForm - %1 - NULL").arg(cInsertForm::InsertLetter(c.point)));
        EXPECT_EQ(ui.mInsertLabel->GetText(), QString("Insert ") + cInsertForm::InsertLetter(c.point));
        // Every net object of the page carries its letter.
        for (const char* format : {"Insert %s In Switch", "Insert %s 4dBU Switch", "Insert %s 10 dBV Switch",
                                   "Insert %s Send Left Target Select Driver", "Insert %s Return Socket Driver"}) {
            const QByteArray name = QString::asprintf(format, cInsertForm::InsertLetter(c.point)).toLatin1();
            EXPECT_NE(gRegistryRouter->FindObjectByName(name.constData()), nullptr) << name.constData();
        }
        for (UBYTE level : {1, 0, 1}) {
            mSelector->SetParameter(c.level, {level}, true);
            Settle();
            // "+4 dBU" shows the value, "-10 dBV" its inverse: one of them lit.
            EXPECT_EQ(ui.mOperatingLevelHighButton->GetDisplayState(), level);
            EXPECT_EQ(ui.mOperatingLevelLowButton->GetDisplayState(), 1 - level);
        }
        mSelector->SetParameter(c.in, {1}, true);
        Settle();
        EXPECT_EQ(ui.mInSwitch->GetDisplayState(), 0);
        EXPECT_EQ(ui.mInsertBypassedLabel->GetText(), "Insert Bypassed");
        mSelector->SetParameter(c.in, {0}, true);
        Settle();
        EXPECT_EQ(ui.mInSwitch->GetDisplayState(), 1);
        EXPECT_EQ(ui.mInsertBypassedLabel->GetText(), "");
    }
}

TEST_F(InsertFormTest, ChoosingOneEndKeepsTheOtherPaired)
{
    Select(In(2));
    cListSelectionWidget* send = Ui().mSendLeftTargetSelect;
    cListSelectionWidget* ret = Ui().mReturnSourceSelect;
    struct sStep {
        const char* what;
        cListSelectionWidget* list;
        eSourceSelection chosen;
        eSourceSelection send, ret;
    };
    const sStep steps[] = {
        {"FX send brings the FX return", send, eSourceRackFX, eSourceRackFX, eSourceRackFX},
        {"a return socket drops the FX send", ret, eSourceMixRackSockets, eSourceUnassigned, eSourceMixRackSockets},
        {"an FX return brings the FX send", ret, eSourceRackFX, eSourceRackFX, eSourceRackFX},
        {"no send drops the FX return", send, eSourceUnassigned, eSourceUnassigned, eSourceUnassigned},
        {"a socket send leaves a socket return", send, eSourceSurfaceZv56, eSourceSurfaceZv56, eSourceUnassigned},
        {"a return socket keeps a socket send", ret, eSourceMixRackIOPort2, eSourceSurfaceZv56, eSourceMixRackIOPort2},
        {"an FX send drops nothing but takes the return", send, eSourceRackFX, eSourceRackFX, eSourceRackFX},
        {"a socket send drops the FX return", send, eSourceMixRackSockets, eSourceMixRackSockets, eSourceUnassigned},
    };
    for (const sStep& step : steps) {
        SCOPED_TRACE(step.what);
        Choose(step.list, step.chosen);
        EXPECT_EQ(Page()->GetSelection(send), step.send);
        EXPECT_EQ(Page()->GetSelection(ret), step.ret);
    }
    // The right-hand list has no "Unassigned" and no "Rack FX".
    EXPECT_EQ(Ui().mSendRightTargetSelect->Count(), 10);
    EXPECT_EQ(send->Count(), 12);
    EXPECT_EQ(ret->Count(), 12);
}

TEST_F(InsertFormTest, AnFXUnitChosenByTouchIsChosenForBothEnds)
{
    Select(In(2));
    Choose(Ui().mSendLeftTargetSelect, eSourceRackFX);
    cValueWidget* field = Ui().mSendLeftSocketValue;
    // A drag: the field reports the touch and moves to unit 5.
    QTest::mousePress(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
    ASSERT_TRUE(field->IsDragging());
    ChooseSocket(Page()->GetSendLeftRepresenter(), 5);
    QTest::mouseRelease(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
    Settle();
    EXPECT_EQ(Page()->GetReturnRepresenter()->GetSelectedData(), 5);
    // Set by the page or the external controller, the other end stays.
    ChooseSocket(Page()->GetSendLeftRepresenter(), 7);
    EXPECT_EQ(Page()->GetReturnRepresenter()->GetSelectedData(), 5);
}

TEST_F(InsertFormTest, AStereoSendStartsOnNeighbouringSocketsAndOneSocketForBothIsRefused)
{
    cChannel* left = In(0);
    ASSERT_TRUE(left->IsStereo());
    Select(left);
    Choose(Ui().mSendLeftTargetSelect, eSourceMixRackIOPort1);
    EXPECT_EQ(Page()->GetSelection(Ui().mSendRightTargetSelect), eSourceMixRackIOPort1);
    EXPECT_TRUE(Shown(Ui().mSendRightSocketValue));
    EXPECT_EQ(Ui().mSendLeftSocketLabel->GetText(), "Left Socket");
    EXPECT_EQ(Page()->GetSendLeftRepresenter()->GetSelectedData(), 0);
    EXPECT_EQ(Page()->GetSendRightRepresenter()->GetSelectedData(), 1);
    Choose(Ui().mReturnSourceSelect, eSourceMixRackIOPort1);
    // The return offers pairs: "1/2", "3/4", ...
    EXPECT_EQ(Page()->GetReturnRepresenter()->GetText(), "1/2");
    // The last pair starts one before the last socket.
    const int returns = mSockets->GetInputSockets(cSocket::LOC_MIXRACK_IO_PORT_A).size();
    ASSERT_GT(returns, 2);
    EXPECT_EQ(Page()->GetReturnRepresenter()->GetRangeMaximum(),
              Page()->GetReturnRepresenter()->GetValue(UWORD(returns - 2)));
    ChooseSocket(Page()->GetReturnRepresenter(), 2);
    EXPECT_EQ(Page()->GetReturnRepresenter()->GetText(), "3/4");
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_FALSE(Shown(Ui().mSendLeftSameAsRightLabel));

    ChooseSocket(Page()->GetSendRightRepresenter(), 0);
    EXPECT_TRUE(Shown(Ui().mSendLeftSameAsRightLabel));
    EXPECT_FALSE(ApplyEnabled());

    ChooseSocket(Page()->GetSendRightRepresenter(), 1);
    Tap(Ui().mApplyButton);
    Settle();
    const QList<cSocket*> outs = mSockets->GetOutputSockets(cSocket::LOC_MIXRACK_IO_PORT_A);
    const QList<cSocket*> ins = mSockets->GetInputSockets(cSocket::LOC_MIXRACK_IO_PORT_A);
    EXPECT_EQ(FirstDestination(left), outs[0]->GetReceivePoint());
    EXPECT_EQ(FirstDestination(In(1)), outs[1]->GetReceivePoint());
    EXPECT_EQ(ReturnSource(left), ins[2]->GetSendPoint());
    EXPECT_EQ(ReturnSource(In(1)), ins[3]->GetSendPoint());
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());
}

// A patch change of the stereo partner's insert send reloads the page as one
// of the channel's own does (an unsaved choice is dropped); another
// channel's is not the page's business.
TEST_F(InsertFormTest, ThePartnersSendChangeReloadsThePageAndAnotherChannelsDoesNot)
{
    cChannel* left = In(0);
    ASSERT_TRUE(left->IsStereo());
    ASSERT_EQ(left->GetPairedChannel(), In(1));
    Select(left);
    Choose(Ui().mSendLeftTargetSelect, eSourceMixRackIOPort1);
    ASSERT_TRUE(CancelEnabled());
    emit In(4)->InsertSendPointUpdated(In(4));
    Settle();
    EXPECT_TRUE(CancelEnabled()) << "another channel's patch drops the choice";
    EXPECT_EQ(Page()->GetSelection(Ui().mSendLeftTargetSelect), eSourceMixRackIOPort1);
    emit In(1)->InsertSendPointUpdated(In(1));
    Settle();
    EXPECT_FALSE(CancelEnabled()) << "the partner's patch is not shown";
    EXPECT_NE(Page()->GetSelection(Ui().mSendLeftTargetSelect), eSourceMixRackIOPort1);
}

TEST_F(InsertFormTest, OnlyWholeCombinationsMayBeApplied)
{
    cChannel* mono = In(2);
    Select(mono);
    struct sCase {
        const char* what;
        eSourceSelection send, ret;
        bool apply;
    };
    const sCase cases[] = {
        {"nothing, as patched", eSourceUnassigned, eSourceUnassigned, false},
        {"send without return", eSourceMixRackSockets, eSourceUnassigned, false},
        {"return without send", eSourceUnassigned, eSourceMixRackSockets, false},
        {"sockets to sockets", eSourceMixRackSockets, eSourceSurfaceSockets, true},
        {"one FX unit both ways", eSourceRackFX, eSourceRackFX, true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        Choose(Ui().mSendLeftTargetSelect, c.send);
        Choose(Ui().mReturnSourceSelect, c.ret);
        ASSERT_EQ(Page()->GetSelection(Ui().mSendLeftTargetSelect), c.send);
        EXPECT_EQ(ApplyEnabled(), c.apply);
    }
    // With an insert patched, clearing both ends in the panels may be applied.
    PatchInsert(mono, Output(cSocket::LOC_MIXRACK_LOCAL, 4)->GetReceivePoint(),
                Input(cSocket::LOC_MIXRACK_LOCAL, 4)->GetSendPoint());
    EXPECT_FALSE(ApplyEnabled());
    Choose(Ui().mSendLeftTargetSelect, eSourceUnassigned);
    Choose(Ui().mReturnSourceSelect, eSourceUnassigned);
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_TRUE(CancelEnabled());
}

TEST_F(InsertFormTest, ApplySwitchesTheInsertInAndAConfirmedUnassignSwitchesItOut)
{
    cChannel* mono = In(2);
    Select(mono);
    // Nothing patched: nothing to switch, nothing to unassign.
    EXPECT_FALSE(Shown(Ui().mInSwitch));
    EXPECT_FALSE(Shown(Ui().mOperatingLevelHighButton));
    EXPECT_FALSE(Shown(Ui().mInsertBypassedLabel));
    EXPECT_FALSE(Ui().mUnassignSwitch->isEnabled());

    mSelector->SetParameter(4130, {1}, true);
    Settle();
    Choose(Ui().mSendLeftTargetSelect, eSourceMixRackSockets);
    ChooseSocket(Page()->GetSendLeftRepresenter(), 6);
    Choose(Ui().mReturnSourceSelect, eSourceMixRackSockets);
    ChooseSocket(Page()->GetReturnRepresenter(), 9);
    mSelector->ClearReceived();
    Tap(Ui().mApplyButton);
    Settle();
    EXPECT_EQ(FirstDestination(mono), Output(cSocket::LOC_MIXRACK_LOCAL, 6)->GetReceivePoint());
    EXPECT_EQ(ReturnSource(mono), Input(cSocket::LOC_MIXRACK_LOCAL, 9)->GetSendPoint());
    EXPECT_EQ(LastSentToSelector(4130), std::vector<UBYTE>({0}));
    EXPECT_TRUE(Shown(Ui().mInSwitch));
    EXPECT_TRUE(Ui().mUnassignSwitch->isEnabled());
    EXPECT_EQ(Ui().mCurrentReturnDescription->GetText(), Input(cSocket::LOC_MIXRACK_LOCAL, 9)->GetSendPoint()->GetDescription());

    // "No" keeps the patch.
    Tap(Ui().mUnassignSwitch);
    ASSERT_TRUE(Page()->GetUnassignPopup()->IsDisplaying());
    Page()->GetUnassignPopup()->ReportNegativeAction();
    Settle();
    EXPECT_EQ(FirstDestination(mono), Output(cSocket::LOC_MIXRACK_LOCAL, 6)->GetReceivePoint());
    // "Yes" removes it and switches the insert out.
    mSelector->ClearReceived();
    Tap(Ui().mUnassignSwitch);
    Page()->GetUnassignPopup()->ReportPositiveAction();
    Settle();
    EXPECT_EQ(FirstDestination(mono)->GetAudioTarget().meType, INVALID_TARGET);
    EXPECT_EQ(ReturnSource(mono), mPoints->GetMutedChannelSendPoint());
    EXPECT_EQ(LastSentToSelector(4130), std::vector<UBYTE>({1}));
    EXPECT_FALSE(Ui().mUnassignSwitch->isEnabled());
}

TEST_F(InsertFormTest, APatchThePanelsCannotShowCrossesCancelOut)
{
    cChannel* mono = In(2);
    Select(mono);
    // A send without a return.
    PatchInsert(mono, Output(cSocket::LOC_MIXRACK_LOCAL, 2)->GetReceivePoint(), mPoints->GetMutedChannelSendPoint());
    EXPECT_TRUE(Shown(Ui().mCancelCross));
    EXPECT_FALSE(CancelEnabled());
    Choose(Ui().mReturnSourceSelect, eSourceMixRackSockets);
    EXPECT_FALSE(CancelEnabled());
    EXPECT_TRUE(ApplyEnabled());
    Tap(Ui().mApplyButton);
    Settle();
    EXPECT_FALSE(Shown(Ui().mCancelCross));

    // A location the page offers no entry for: logged, the list stays.
    ExpectError("Invalid Insert Location: 11");
    ExpectError("Invalid socket for insert");
    const eSourceSelection before = Page()->GetSelection(Ui().mSendLeftTargetSelect);
    PatchInsert(mono, Output(cSocket::LOC_SURFACE_USB, 0)->GetReceivePoint(),
                Input(cSocket::LOC_MIXRACK_LOCAL, 1)->GetSendPoint());
    EXPECT_EQ(Page()->GetSelection(Ui().mSendLeftTargetSelect), before);
}

TEST_F(InsertFormTest, InsertBKeepsItsInputWhileAMixIsSelected)
{
    cChannel* mono = In(2);
    Select(mono);
    cInsertForm* b = Page(cChannel::eInsertB);
    EXPECT_EQ(b->GetChannel(), mono);
    cChannel* mix = FirstMix();
    Select(mix);
    EXPECT_TRUE(b->IsDirtyTestSuspended());
    // Another screen patches the input: the insert B page does not follow.
    cChannel::sChannelInsertTargetAndSourcePoints points;
    points.mInsertSendTargetLHS = Output(cSocket::LOC_MIXRACK_LOCAL, 5)->GetReceivePoint();
    points.mInsertSendTargetRHS = mPoints->GetInvalidTargetReceivePoint();
    points.mInsertReturnSourceLHS = Input(cSocket::LOC_MIXRACK_LOCAL, 5)->GetSendPoint();
    points.mInsertReturnSourceRHS = mPoints->GetMutedChannelSendPoint();
    mono->SetInserts(points, cChannel::eInsertB);
    Settle();
    EXPECT_EQ(b->GetSelection(b->GetUi().mSendLeftTargetSelect), eSourceUnassigned);
    Select(mono);
    EXPECT_FALSE(b->IsDirtyTestSuspended());
    EXPECT_EQ(b->GetSelection(b->GetUi().mSendLeftTargetSelect), eSourceMixRackSockets);
    EXPECT_EQ(b->GetSendLeftRepresenter()->GetSelectedData(), 5);
}

// The bubbles shown belong to what the page showed: when the insert's FX
// unit comes or goes (its controls replace the panels, or the panels them),
// the help is put away; a patch update that keeps the unit leaves it.
TEST_F(InsertFormTest, TheHelpIsPutAwayWhenTheInsertsFXUnitComesOrGoes)
{
    cFXManagersStandIn managers;
    cProbeNetObject returnEQ("Parametric EQ, FX Return 06 - Intermediate", 40);
    AllowError("UpdateNewObject needs overloading");
    CountingHelpHost help;
    cOverrideHelpTagHost* before = cOverrideHelpTagHost::Instance();
    cOverrideHelpTagHost::SetInstance(&help);
    cChannel* mono = In(4);
    Select(mono);
    Choose(Ui().mSendLeftTargetSelect, eSourceRackFX);
    ChooseSocket(Page()->GetSendLeftRepresenter(), 5);
    ChooseSocket(Page()->GetReturnRepresenter(), 5);
    const int atStart = help.mHidden;
    ASSERT_TRUE(ApplyEnabled());
    Tap(Ui().mApplyButton);
    Settle();
    EXPECT_EQ(Page()->GetShownFXUnit(), mFX->GetFXUnit(5));
    EXPECT_EQ(help.mHidden, atStart + 1);
    // The same unit patched again keeps the help.
    PatchInsert(mono, mFX->GetFXUnit(5)->GetAudioReceivePoint(0), mFX->GetFXUnit(5)->GetAudioSendPoint(0));
    EXPECT_EQ(help.mHidden, atStart + 1);
    // The insert taken away: the panels come back and the help goes.
    PatchInsert(mono, mPoints->GetInvalidTargetReceivePoint(), mPoints->GetMutedChannelSendPoint());
    EXPECT_TRUE(Shown(Ui().mSendPanel));
    EXPECT_EQ(help.mHidden, atStart + 2);
    cOverrideHelpTagHost::SetInstance(before);
}

TEST_F(InsertFormTest, AnInsertThroughOneFXUnitShowsThatUnitsControls)
{
    // The engine's FX managers the unit's effect screen links to.
    cFXManagersStandIn managers;
    // And the return's EQ in the rack, which the unit's insert controls link to.
    cProbeNetObject returnEQ("Parametric EQ, FX Return 04 - Intermediate", 40);
    AllowError("UpdateNewObject needs overloading");
    cChannel* mono = In(2);
    Select(mono);
    EXPECT_FALSE(Page()->IsLibraryFormShown());
    Choose(Ui().mSendLeftTargetSelect, eSourceRackFX);
    ChooseSocket(Page()->GetSendLeftRepresenter(), 3);
    ChooseSocket(Page()->GetReturnRepresenter(), 3);
    ASSERT_TRUE(ApplyEnabled());
    Tap(Ui().mApplyButton);
    Settle();
    cFXUnit* unit = mFX->GetFXUnit(3);
    // A mono send feeds both inputs of the unit.
    EXPECT_EQ(unit->GetAudioReceivePoint(0)->GetSendPoint(), mono->GetInsertSendPoint(cChannel::eInsertA));
    EXPECT_EQ(unit->GetAudioReceivePoint(1)->GetSendPoint(), mono->GetInsertSendPoint(cChannel::eInsertA));
    EXPECT_EQ(ReturnSource(mono), unit->GetAudioSendPoint(0));
    EXPECT_EQ(Page()->GetShownFXUnit(), unit);
    EXPECT_FALSE(Shown(Ui().mSendPanel));
    EXPECT_FALSE(Shown(Ui().mReturnPanel));
    ASSERT_NE(Page()->GetFXInsertControlForm(), nullptr);
    EXPECT_TRUE(Shown(Page()->GetFXInsertControlForm()));
    EXPECT_TRUE(Page()->IsLibraryFormShown());
    EXPECT_EQ(Page()->GetLibraryForm()->GetFXUnit(), 3);
    EXPECT_EQ(Page()->GetLibraryForm()->GetFXManagerName(), "FX Manager 04");
    EXPECT_EQ(Page()->GetFXInsertControlForm()->GetFXUnit(), unit);
    EXPECT_EQ(Page()->GetFXInsertControlForm()->GetChannel(), mono);
    EXPECT_EQ(Page()->GetHelpSubTag(), "InsertFX");
    EXPECT_FALSE(CancelEnabled());

    // The unit's effect screen stands where the panels were, made for its effect.
    cFXControlUnitBase* screen = Page()->GetFXControlUnit(3);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Shown(screen));
    EXPECT_EQ(screen->objectName().contains("Insert A FX 3"), true);
    EXPECT_EQ(screen->GetFXUnitType(), unit->GetEFXUnitType());
    // Another effect in this unit replaces its screen at once; another
    // unit's change leaves it alone.
    unit->UpdateProgramType(IFX_PROG_CLASSIC);
    Settle();
    cFXControlUnitBase* replaced = Page()->GetFXControlUnit(3);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->GetFXUnitType(), unit->GetEFXUnitType());
    EXPECT_TRUE(Shown(replaced));
    mFX->GetFXUnit(5)->UpdateProgramType(IFX_PROG_CLASSIC);
    Settle();
    EXPECT_EQ(Page()->GetFXControlUnit(3), replaced);
    EXPECT_EQ(Page()->GetFXControlUnit(5), nullptr);

    // The insert controls' EQ button opens the unit's return EQ over the page.
    cSwitchWidget* eq = Page()->GetFXInsertControlForm()->GetPEQSwitch();
    Tap(eq);
    Settle();
    ASSERT_NE(Page()->GetFXPEQPanel(), nullptr);
    EXPECT_EQ(eq->GetCurrentState(), 1);
    auto onLayer = [this] {
        for (const sLayeredWidgetDetail* detail : Page()->GetLocalLayerWidgets())
            if (detail->mWidget == Page()->GetFXPEQPanel())
                return true;
        return false;
    };
    EXPECT_TRUE(onLayer());

    // Removing the insert elsewhere brings the panels back. (Taking only the
    // return away would not: the unit completes a half insert at once.)
    PatchInsert(mono, mPoints->GetInvalidTargetReceivePoint(), mPoints->GetMutedChannelSendPoint());
    EXPECT_TRUE(Shown(Ui().mSendPanel));
    EXPECT_FALSE(Page()->IsLibraryFormShown());
    // Leaving the unit's controls closes its EQ and hides its screen, kept.
    EXPECT_FALSE(onLayer());
    EXPECT_EQ(Page()->GetFXControlUnit(3), replaced);
    EXPECT_FALSE(Shown(replaced));
    EXPECT_EQ(eq->GetCurrentState(), 0);
    EXPECT_EQ(Page()->GetShownFXUnit(), nullptr);
    EXPECT_EQ(Page()->GetHelpSubTag(), "");
    // Another effect in the unit now discards the kept screen.
    unit->UpdateProgramType(IFX_PROG_TWO_TAP_DELAY);
    Settle();
    EXPECT_EQ(Page()->GetFXControlUnit(3), nullptr);
}

} // namespace
