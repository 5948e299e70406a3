// The insert controls of an FX unit: the links it makes to the unit's FX
// manager and return EQ, moved only when the unit changes; the commands it
// builds for its In switches; and its layout for a single or a dual-mono
// insert, with the side of the channel it was bound for.
#include "FrontEndPageTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/TouchScreen/Forms/FXInsertControlForm.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "support/ProbeNetObject.h"

#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

namespace {

// Tests build a form with Make, in most cases bind it with SetFXUnit, and then read back two
// things: the link commands waiting in the system builder, through Queued, and the state of the
// widgets. Settle between steps empties the queue, so that the next check sees just what the next
// step added. The form hangs from a page the fixture owns and must go before the probe objects it
// links to.
class FXInsertControlFormTest : public cFrontEndPageTest
{
protected:
    // Members are destroyed in reverse order, so left alone mReturnEQs would go before mPage. This
    // takes the page and its form down first, while the objects named in the form's links still
    // exist.
    void DestroyPages() override
    {
        mPage.reset();
        mReturnEQs.clear();
    }
    // The returned form is a child of mPage, so the caller must not delete it, and a second call
    // destroys it along with its page. The name becomes part of what the form registers: "FXInsert
    // 4 Control" gives "FX Insert Control FXInsert 4 Control In".
    cFXInsertControlForm* Make(bool channelInsert, const char* name)
    {
        // The rack's FX managers and return EQs, which the form links to.
        for (int unit : {4, 6}) {
            // Object names count units from one, in two digits, so 4 and 6 are the units at
            // GetFXUnit indexes 3 and 5.
            mReturnEQs.push_back(std::make_unique<cProbeNetObject>(
                QString::asprintf("Parametric EQ, FX Return %02d - Intermediate", unit).toLatin1().constData(), 10));
            mReturnEQs.push_back(std::make_unique<cProbeNetObject>(
                QString::asprintf("FX Manager %02d", unit).toLatin1().constData(), 110));
        }
        AllowError("UpdateNewObject needs overloading");
        mPage = std::make_unique<cFormBase>(nullptr);
        mPage->resize(790, 600);
        auto* form = new cFXInsertControlForm(mPage.get(), channelInsert);
        form->CreateComponents(name);
        return form;
    }
    // Writes a waiting command as text, such as "FX Manager 04 4194 > FX Insert Control FXInsert 4
    // Control Wet Dry both sync", so a failed comparison can be read. The destination parameter is
    // left out.
    static std::vector<std::string> Queued()
    {
        std::vector<std::string> lines;
        // Meter links are skipped because the form queues them again even for an unchanged unit,
        // which would hide whether the static links moved.
        for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands())
            if (std::string(c.mDestinationPath).find("FX Insert Control") == 0 &&
                std::string(c.mSourcePath) != "Metering Repeater")
                lines.push_back(std::string(c.mSourcePath) + " " + std::to_string(c.mSourceParameter) + " > " +
                                c.mDestinationPath + (c.mRemove ? " remove" : "") +
                                (c.mBidirectional ? " both" : "") + (c.mSync ? " sync" : ""));
        return lines;
    }
    // isVisibleTo asks whether the widget would appear if its window were shown, so it works on a
    // page that Make does not show.
    static bool Shown(QWidget* widget) { return widget->isVisibleTo(widget->window()); }
    // Shown within its panel, whether or not that panel is.
    static bool Laid(QWidget* widget) { return widget->isVisibleTo(widget->parentWidget()); }
    // The insert sends of inputs 2 and 3 feed the unit's two inputs.
    void PatchDualMono(cFXUnit* unit)
    {
        using tTask = cAudioSendReceivePointManager::sASRPMTask;
        mPoints->PerformTasks(
            {tTask::SetTargetToHaveSource(unit->GetAudioReceivePoint(0), mPoints->GetSendPoint(eAudioSourceType(8), 2)),
             tTask::SetTargetToHaveSource(unit->GetAudioReceivePoint(1), mPoints->GetSendPoint(eAudioSourceType(8), 3))});
        Settle();
    }

    std::unique_ptr<cFormBase> mPage;
    std::vector<std::unique_ptr<cProbeNetObject>> mReturnEQs;
};

TEST_F(FXInsertControlFormTest, TheStaticLinksMoveOnlyWhenTheUnitChanges)
{
    // With channelInsert false the insert panel is the one on view; the dual-mono test passes true
    // and gets the unit panel instead.
    cFXInsertControlForm* form = Make(false, "FXInsert 4 Control");
    EXPECT_TRUE(Shown(form->GetInsertPanel()));
    EXPECT_FALSE(Shown(form->GetUnitPanel()));
    for (const char* role : {" In", " Second In", " PEQ Switch", " Wet Dry", " Dry", " Wet"}) {
        const std::string name = std::string("FX Insert Control FXInsert 4 Control") + role;
        EXPECT_NE(gRegistryRouter->FindObjectByName(name.c_str()), nullptr) << name;
    }
    cFXUnit* unit = mFX->GetFXUnit(3);
    form->SetFXUnit(unit, nullptr);
    const std::string prefix = "FX Insert Control FXInsert 4 Control";
    // The vectors are compared element by element, so the order of linking is checked too, with
    // 4196 ahead of 4195.
    const std::vector<std::string> links = {
        "FX Manager 04 4194 > " + prefix + " Wet Dry both sync",
        "FX Manager 04 4196 > " + prefix + " Dry both sync",
        "FX Manager 04 4195 > " + prefix + " Wet both sync",
        "Parametric EQ, FX Return 04 - Intermediate 4099 > " + prefix + " PEQ Switch both sync",
    };
    EXPECT_EQ(Queued(), links);
    EXPECT_EQ(form->GetUnitNumberText()->GetText(), "FX Unit: 4");
    Settle();

    // The same unit again lays out and relinks the meters only.
    form->SetFXUnit(unit, nullptr);
    EXPECT_TRUE(Queued().empty());

    // A new unit first removes the four old links and then adds the four new ones, in the same
    // order within both groups.
    form->SetFXUnit(mFX->GetFXUnit(5), nullptr);
    std::vector<std::string> moved;
    // " both sync" is 10 characters long. It is cut off and put back after " remove", because
    // Queued writes the remove mark first.
    for (const std::string& link : links)
        moved.push_back(link.substr(0, link.size() - 10) + " remove both sync");
    for (const std::string& link : links) {
        std::string next = link;
        // The leading space makes the match hit the unit number in the source name; the "4" in
        // "FXInsert 4 Control" stays, since the form keeps its name whichever unit it shows.
        next.replace(next.find(" 04"), 3, " 06");
        moved.push_back(next);
    }
    EXPECT_EQ(Queued(), moved);
    Settle();

    // The command is just built and returned for the caller to queue, which is why the queue is
    // still empty at the end of the test.
    const sParameterLinkingCommand in = form->CreateInsertLinkingCommand("Insert Intermediate");
    EXPECT_STREQ(in.mSourcePath, "Insert Intermediate");
    EXPECT_EQ(in.mSourceParameter, 0x1001);
    EXPECT_EQ(std::string(in.mDestinationPath), prefix + " In");
    EXPECT_EQ(in.mDestinationParameter, 4096);
    EXPECT_EQ(in.mBidirectional, 1);
    EXPECT_EQ(in.mSync, 1);
    EXPECT_EQ(in.mRemove, 0);
    EXPECT_EQ(std::string(form->CreateInsertSecondLinkingCommand("X").mDestinationPath), prefix + " Second In");
    EXPECT_TRUE(Queued().empty());
}

TEST_F(FXInsertControlFormTest, TheBypassTextAndThePEQKeyFollowTheirStates)
{
    cFXInsertControlForm* form = Make(false, "FXInsert 1 Control");
    // The spy shows that setting the PEQ state from code does not count as a press.
    QSignalSpy pressed(form, &cFXInsertControlForm::FXUnitPEQPressed);
    form->GetInSwitch(false)->SetState(1);
    EXPECT_EQ(form->GetBypassText()->GetText(), "Insert Bypassed");
    form->GetInSwitch(false)->SetState(0);
    // With the insert in, the text is a single space and not an empty string.
    EXPECT_EQ(form->GetBypassText()->GetText(), " ");
    form->SetPEQSwitchState(1);
    EXPECT_EQ(form->GetPEQSwitchState(), 1);
    form->SetPEQSwitchState(0);
    EXPECT_EQ(form->GetPEQSwitchState(), 0);
    EXPECT_EQ(pressed.count(), 0);
}

TEST_F(FXInsertControlFormTest, ADualMonoInsertShowsBothSidesAndNamesTheChannelsSide)
{
    cFXUnit* unit = mFX->GetFXUnit(3);
    // The patch comes before the form is bound, because SetFXUnit chooses the layout from the
    // unit's state at that moment.
    PatchDualMono(unit);
    ASSERT_TRUE(unit->IsFXDualMonoInsert());
    struct Case { int input; const char* side; };
    // Inputs 2 and 3 are the patched left and right sources. Input 7 feeds neither side and gets
    // the question marks, while -1 stands for no channel, which hides the side text.
    const Case cases[] = {{2, "Dual Mono Left"}, {3, "Dual Mono Right"}, {7, "Dual Mono ??"}, {-1, nullptr}};
    cFXInsertControlForm* form = Make(true, "Insert A");
    EXPECT_FALSE(Shown(form->GetInsertPanel()));
    EXPECT_TRUE(Shown(form->GetUnitPanel()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // The unit stays the same through the loop, so the side text has to be refreshed even when
        // no static link moves.
        form->SetFXUnit(unit, c.input < 0 ? nullptr : PatchModelTest::Input(c.input));
        EXPECT_EQ(form->GetInSwitch(false)->pos(), QPoint(39, 45));
        EXPECT_TRUE(Laid(form->GetInSwitch(true)));
        EXPECT_TRUE(Shown(form->GetSendMeter(true)));
        EXPECT_TRUE(Shown(form->GetReturnMeter(true)));
        EXPECT_TRUE(Laid(form->GetSourceName(true)));
        // Each side names its own source.
        EXPECT_EQ(form->GetSourceName(false)->GetText(), unit->GetFirstReceivePointName());
        EXPECT_EQ(form->GetSourceName(true)->GetText(), unit->GetSecondReceivePointName());
        // Rules out that the comparison above passed on two empty names.
        EXPECT_FALSE(unit->GetSecondReceivePointName().isEmpty());
        EXPECT_FALSE(Laid(form->GetBypassText()));
        EXPECT_EQ(Shown(form->GetDualMonoSideText()), c.side != nullptr);
        if (c.side)
            EXPECT_EQ(form->GetDualMonoSideText()->GetText(), c.side);
    }
    Settle();
    // A single insert again: one switch at its own place, the bypass text back.
    cFXInsertControlForm* single = new cFXInsertControlForm(mPage.get(), false);
    single->CreateComponents("FXInsert 6 Control");
    // Unit index 5 was not patched, so it lays out as a single insert, with the switch 20 pixels
    // lower than in the dual-mono layout.
    single->SetFXUnit(mFX->GetFXUnit(5), nullptr);
    EXPECT_EQ(single->GetInSwitch(false)->pos(), QPoint(39, 65));
    EXPECT_FALSE(Shown(single->GetInSwitch(true)));
    EXPECT_FALSE(Shown(single->GetSendMeter(true)));
    EXPECT_TRUE(Shown(single->GetBypassText()));
    EXPECT_FALSE(Shown(single->GetDualMonoSideText()));
    Settle();
}

} // namespace
