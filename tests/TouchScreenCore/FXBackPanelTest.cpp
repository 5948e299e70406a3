// The FX unit's back panel: the present patch read into its controls, the
// dirty check's crosses, hint and buttons, the dual-mono and stereo rules of
// the insert controls, Apply and the unassign popup, and the look of each
// effect type on the universal panel.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXUniversalBackPanel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "KRX/KRXQtGUIComponents/FXGUIFontManager.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "FXPageTestSupport.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "support/ProbeNetObject.h"

#include <QCoreApplication>

namespace {

class FXBackPanelTest : public cFXPageTest
{
protected:
    void SetUp() override
    {
        cFXPageTest::SetUp();
        if (IsSkipped())
            return;
        // The FX page that holds the panels, in a form holder for the unassign popup's layer.
        mOwner = new cFormBase(nullptr);
        mOwner->setObjectName("FXForm");
        mHolderWidget = std::make_unique<cFormHolder>(eTouchScreenUnified, mOwner, QSize(790, 600));
        mHolderWidget->show();
        mHolderWidget->AboutToShowForm();
    }
    void DestroyPages() override
    {
        for (const auto& panel : mPanels)
            mOwner->RemoveChildForm(panel.get());
        mPanels.clear();
        mHolderWidget.reset();
    }
    cFXUnit* Unit(UBYTE unit = 0) const { return mHolder->GetFXRack()->GetFXUnit(unit); }
    cAudioSendReceivePointManager* Patchbay() const { return mHolder->GetAudioSendReceivePointManager(); }
    void Settle()
    {
        Pump();
        QCoreApplication::processEvents();
        Pump();
    }
    cFXUniversalBackPanel* Make(UBYTE unit = 0)
    {
        mPanels.emplace_back(std::make_unique<cFXUniversalBackPanel>(mOwner, Unit(unit)));
        // As the FX page does: the panel is one of its forms, on its holder's layers.
        mOwner->AddChildForm(mPanels.back().get());
        Settle();
        return mPanels.back().get();
    }
    // Feeds input 0 or 1 of the unit from a source, or unassigns it.
    void Feed(int input, int type, UWORD number, UBYTE unit = 0)
    {
        cAudioReceivePoint* target = Unit(unit)->GetAudioReceivePoint(UBYTE(input));
        ASSERT_NE(target, nullptr);
        if (type == eAudioSourceNone) {
            Patchbay()->PerformTasks({cAudioSendReceivePointManager::sASRPMTask::UnassignReceivePoint(target)});
        } else {
            cAudioSendPoint* source = Patchbay()->GetSendPoint(eAudioSourceType(type), number);
            ASSERT_NE(source, nullptr);
            Patchbay()->PerformTasks({cAudioSendReceivePointManager::sASRPMTask::SetTargetToHaveSource(target, source)});
        }
        Settle();
    }
    sAudioSource Fed(int input, UBYTE unit = 0) const
    {
        cAudioReceivePoint* target = Unit(unit)->GetAudioReceivePoint(UBYTE(input));
        cAudioSendPoint* source = target ? target->GetSendPoint() : nullptr;
        return source ? source->GetAudioSource() : sAudioSource();
    }
    // The first program the unit maps to the effect type.
    static int ProgramOf(eFXUnitType type)
    {
        for (int program = 0; program < 64; ++program)
            if (cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType(program)).type == type)
                return program;
        return -1;
    }
    void Load(eFXUnitType type, UBYTE unit = 0)
    {
        const int program = ProgramOf(type);
        ASSERT_GE(program, 0) << int(type);
        mPeers->mFXManagers.Manager(unit)->SetParameter(0x1000, Word(UWORD(program)), true);
        Settle();
        ASSERT_EQ(Unit(unit)->GetEFXUnitType(), type);
    }
    static bool Shown(QWidget* widget) { return !widget->isHidden(); }

    cFormBase* mOwner = nullptr;
    std::unique_ptr<cFormHolder> mHolderWidget;
    std::vector<std::unique_ptr<cFXUniversalBackPanel>> mPanels;
};

// What the panel reads from the present patch, and what its dirty check says about it.
TEST_F(FXBackPanelTest, ThePresentPatchIsReadIntoTheControlsAndCheckedAsItStands)
{
    cFXUniversalBackPanel* panel = Make();
    struct sCase {
        const char* what;
        int leftType;
        UWORD left;
        int rightType;
        UWORD right;
        int patching;
        bool crossA, crossB, apply, cancel, hint;
    };
    const sCase cases[] = {
        {"nothing", eAudioSourceNone, 0, eAudioSourceNone, 0, 0, false, false, false, false, false},
        {"right only", eAudioSourceNone, 0, 12, 1, 0, true, false, true, false, false},
        {"one mono group", 12, 1, 12, 1, 2, false, false, false, false, false},
        {"two mono groups", 12, 0, 12, 1, 2, true, false, true, false, true},
        {"an input's insert", 8, 3, 8, 3, 1, false, false, false, false, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        Feed(0, c.leftType, c.left);
        Feed(1, c.rightType, c.right);
        EXPECT_EQ(panel->GetPatchingTypeList()->CurrentIndex(), c.patching);
        EXPECT_EQ(Shown(panel->GetCrossA()), c.crossA);
        EXPECT_EQ(Shown(panel->GetCrossB()), c.crossB);
        EXPECT_EQ(panel->GetApplyButton()->isEnabled(), c.apply);
        EXPECT_EQ(panel->GetCancelButton()->isEnabled(), c.cancel);
        EXPECT_EQ(Shown(panel->GetHint()), c.hint);
    }
    // The mono group case shows its number; the insert its kind and channel, without dual mono.
    Feed(0, 12, 1);
    Feed(1, 12, 1);
    EXPECT_EQ(panel->GetSystemFXChannelTypeList()->CurrentIndex(), 1);
    EXPECT_EQ(panel->GetSystemFXNumberRepresenter()->GetSelectedData(), 1);
    EXPECT_TRUE(Shown(panel->GetSystemFXChannelNumber()));
    EXPECT_TRUE(Shown(panel->GetViewOutputsSwitch()));
    EXPECT_FALSE(Shown(panel->GetInsertFXChannelTypeList()));
    // Two different mono inputs on insert A: dual mono, each side its own number.
    Feed(0, 8, 2);
    Feed(1, 8, 5);
    EXPECT_EQ(panel->GetPatchingTypeList()->CurrentIndex(), 1);
    EXPECT_EQ(panel->GetInsertFXChannelTypeList()->CurrentIndex(), 0);
    EXPECT_TRUE(panel->GetDualMonoSwitch()->GetIsOn());
    EXPECT_EQ(panel->GetDualMonoLeftRepresenter()->GetSelectedData(), 2);
    EXPECT_EQ(panel->GetDualMonoRightRepresenter()->GetSelectedData(), 5);
    EXPECT_TRUE(Shown(panel->GetDualMonoRightNumber()));
    EXPECT_FALSE(Shown(panel->GetInsertFXChannelNumber()));
    EXPECT_FALSE(panel->GetApplyButton()->isEnabled());
    // A stereo group's legs 2 and 3 read as the group's pair 1.
    Feed(0, 13, 0);
    Feed(1, 13, 1);
    EXPECT_EQ(panel->GetSystemFXChannelTypeList()->CurrentIndex(), 2);
    EXPECT_EQ(panel->GetSystemFXNumberRepresenter()->GetSelectedData(), 0);
    EXPECT_FALSE(Shown(panel->GetCrossB()));
    // A stereo group's legs out of step: the present patch is inconsistent.
    Feed(1, 12, 0);
    EXPECT_TRUE(Shown(panel->GetCrossB()));
}

// With 2 mono and 1 stereo FX buses, units 1 and 2 have mono buses, unit 3 a stereo one, unit 4 none.
TEST_F(FXBackPanelTest, TheOwnBusItemFollowsTheMixerConfiguration)
{
    const QString texts[] = {"Mono FX1 Bus", "Mono FX2 Bus", "Stereo FX3 Bus", "Bus Unavailable"};
    for (UBYTE unit = 0; unit < 4; ++unit) {
        cFXUniversalBackPanel* panel = Make(unit);
        EXPECT_EQ(panel->GetSystemFXChannelTypeList()->GetUserControl()->GetItemDescriptionAtIndex(0), texts[unit]);
        EXPECT_EQ(panel->GetSystemFXChannelTypeList()->Count(), 9);
    }
    EXPECT_EQ(mPanels[0]->GetSystemFXChannelTypeList()->GetUserControl()->GetItemDescriptionAtIndex(8),
              "Direct Output");
    EXPECT_EQ(mPanels[3]->GetSystemFXChannelTypeList()->GetUserControl()->GetItemDescriptionAtIndex(0),
              "Bus Unavailable");
}

TEST_F(FXBackPanelTest, StereoInsertsHideDualMonoAndDualMonoCopiesTheNumbers)
{
    cFXUniversalBackPanel* panel = Make();
    panel->GetPatchingTypeList()->SetCurrentIndex(1);
    Settle();
    EXPECT_TRUE(Shown(panel->GetInsertFXChannelTypeList()));
    EXPECT_FALSE(Shown(panel->GetPatchFromLabel()));
    EXPECT_TRUE(Shown(panel->GetDualMonoSwitch()));
    // Input 6 (counting from 0) on insert A, then Dual Mono on: both sides take 6.
    panel->GetInsertFXNumberRepresenter()->SetSelectedData(6);
    Settle();
    panel->GetDualMonoSwitch()->SetState(1);
    Settle();
    EXPECT_EQ(panel->GetDualMonoLeftRepresenter()->GetSelectedData(), 6);
    EXPECT_EQ(panel->GetDualMonoRightRepresenter()->GetSelectedData(), 6);
    EXPECT_TRUE(Shown(panel->GetDualMonoLeftNumber()));
    EXPECT_FALSE(Shown(panel->GetInsertFXChannelNumber()));
    // The left side moves to 9; off again, the single number takes it.
    panel->GetDualMonoLeftRepresenter()->SetSelectedData(9);
    Settle();
    panel->GetDualMonoSwitch()->SetState(0);
    Settle();
    EXPECT_EQ(panel->GetInsertFXNumberRepresenter()->GetSelectedData(), 9);
    EXPECT_TRUE(Shown(panel->GetInsertFXChannelNumber()));
    EXPECT_FALSE(Shown(panel->GetDualMonoRightNumber()));
    // The stereo group, aux and matrix inserts have no dual mono.
    for (int index : {3, 5, 8}) {
        panel->GetInsertFXChannelTypeList()->SetCurrentIndex(index);
        EXPECT_FALSE(Shown(panel->GetDualMonoSwitch())) << index;
        EXPECT_TRUE(Shown(panel->GetInsertFXChannelNumber())) << index;
        EXPECT_FALSE(Shown(panel->GetDualMonoLeftNumber())) << index;
        EXPECT_EQ(panel->GetSelectedInsertFXAudioSource(false, true).meType, 22 + (index - 3)) << index;
    }
    panel->GetInsertFXChannelTypeList()->SetCurrentIndex(4);
    EXPECT_TRUE(Shown(panel->GetDualMonoSwitch()));
}

TEST_F(FXBackPanelTest, ApplyPatchesTheUnitAndCancelTakesThePatchBack)
{
    cFXUniversalBackPanel* panel = Make();
    // From a mono aux: both inputs from aux 1.
    panel->GetPatchingTypeList()->SetCurrentIndex(2);
    panel->GetSystemFXChannelTypeList()->SetCurrentIndex(3);
    panel->GetSystemFXNumberRepresenter()->SetSelectedData(1);
    Settle();
    EXPECT_TRUE(panel->GetApplyButton()->isEnabled());
    emit panel->GetApplyButton()->Released();
    Settle();
    EXPECT_EQ(Fed(0), sAudioSource(eAudioSourceType(14), 1));
    EXPECT_EQ(Fed(1), sAudioSource(eAudioSourceType(14), 1));
    EXPECT_FALSE(panel->GetApplyButton()->isEnabled());
    EXPECT_EQ(panel->GetSystemFXChannelTypeList()->CurrentIndex(), 3);

    // An unapplied change to the stereo group, then Cancel: the panel shows the aux again.
    panel->GetSystemFXChannelTypeList()->SetCurrentIndex(2);
    Settle();
    EXPECT_TRUE(panel->GetApplyButton()->isEnabled());
    emit panel->GetCancelButton()->Released();
    Settle();
    EXPECT_EQ(panel->GetSystemFXChannelTypeList()->CurrentIndex(), 3);
    EXPECT_EQ(Fed(0), sAudioSource(eAudioSourceType(14), 1));

    // Into input 4's insert B: the unit's input 1 takes that insert send.
    panel->GetPatchingTypeList()->SetCurrentIndex(1);
    panel->GetInsertFXChannelTypeList()->SetCurrentIndex(1);
    panel->GetInsertFXNumberRepresenter()->SetSelectedData(4);
    Settle();
    EXPECT_TRUE(panel->GetApplyButton()->isEnabled());
    emit panel->GetApplyButton()->Released();
    Settle();
    EXPECT_EQ(Fed(0), sAudioSource(eAudioSourceType(9), 4));
    EXPECT_EQ(panel->GetPatchingTypeList()->CurrentIndex(), 1);
    EXPECT_EQ(panel->GetInsertFXChannelTypeList()->CurrentIndex(), 1);

    // Unassigned and applied: nothing feeds the unit.
    panel->GetPatchingTypeList()->SetCurrentIndex(0);
    Settle();
    emit panel->GetApplyButton()->Released();
    Settle();
    EXPECT_EQ(Fed(0).meType, eAudioSourceNone);
    EXPECT_EQ(Fed(1).meType, eAudioSourceNone);
}

TEST_F(FXBackPanelTest, TheOutputsViewAndTheUnassignPopup)
{
    cFXUniversalBackPanel* panel = Make();
    Feed(0, 12, 0);
    Feed(1, 12, 0);
    // Output 1 also feeds the rack's local output 1.
    cAudioReceivePoint* local = Patchbay()->GetReceivePoint(TARGET_MIXRACK_LOCAL_OUTPUT, 0);
    ASSERT_NE(local, nullptr);
    Patchbay()->PerformTasks(
        {cAudioSendReceivePointManager::sASRPMTask::SetTargetToHaveSource(local, Unit()->GetAudioSendPoint(0))});
    Settle();
    ASSERT_EQ(local->GetSendPoint(), Unit()->GetAudioSendPoint(0));
    EXPECT_FALSE(Shown(panel->GetOutputsPanel()));
    panel->GetViewOutputsSwitch()->SetState(1);
    EXPECT_TRUE(Shown(panel->GetOutputsPanel()));
    EXPECT_EQ(panel->GetOutputText(0)->GetText(), Unit()->GetAudioSendPoint(0)->GetConcatenatedReceivePointDescriptions());
    panel->GetViewOutputsSwitch()->SetState(0);
    EXPECT_FALSE(Shown(panel->GetOutputsPanel()));

    emit panel->GetUnassignButton()->Released();
    EXPECT_TRUE(panel->GetUnassignPopup()->IsDisplaying());
    QStringList lines;
    for (cTextDisplay* line : panel->GetUnassignPopup()->GetMessageLines())
        lines << line->GetText();
    EXPECT_EQ(lines.join("\n"), "Unassign all outputs from FX Unit 1.\nContinue?");
    // No leaves the outputs; Yes takes them all off, the inputs stay.
    panel->ActionPopupResult(panel->GetUnassignPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    Settle();
    EXPECT_EQ(local->GetSendPoint(), Unit()->GetAudioSendPoint(0));
    panel->ActionPopupResult(panel->GetUnassignPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    Settle();
    EXPECT_NE(local->GetSendPoint(), Unit()->GetAudioSendPoint(0));
    EXPECT_EQ(Fed(0), sAudioSource(eAudioSourceType(12), 0));
}

// The panel listens to the names of the channels it shows, and only to those.
TEST_F(FXBackPanelTest, ARenamedFeedingChannelIsShownAtOnce)
{
    cUINameColourManager* names = mHolder->GetUINameColourManager();
    ASSERT_NE(names, nullptr);
    cFXUniversalBackPanel* panel = Make();
    const sChannelStripKey group0(eMonoGroupChannelStrip, 0), group1(eMonoGroupChannelStrip, 1);
    // The strips and other pages listen too: the panel's part is counted on top.
    const int others0 = names->NumberOfNameListeners(group0), others1 = names->NumberOfNameListeners(group1);
    Feed(0, 12, 1);
    Feed(1, 12, 1);
    EXPECT_EQ(names->NumberOfNameListeners(group1), others1 + 1);
    EXPECT_EQ(panel->GetSystemFXInputDescription()->GetText(), names->GetName(group1));
    names->SetName(group1, "Drum Bus");
    Settle();
    EXPECT_EQ(panel->GetSystemFXInputDescription()->GetText(), "Drum Bus");
    // Moved to group 0: group 1's renames no longer reach the panel.
    Feed(0, 12, 0);
    Feed(1, 12, 0);
    EXPECT_EQ(names->NumberOfNameListeners(group1), others1);
    EXPECT_EQ(names->NumberOfNameListeners(group0), others0 + 1);
    names->SetName(group0, "Vocal Bus");
    Settle();
    EXPECT_EQ(panel->GetSystemFXInputDescription()->GetText(), "Vocal Bus");
    // On an input's insert the left description follows that input.
    Feed(0, 8, 4);
    Feed(1, 8, 4);
    const sChannelStripKey input4(eInputChannelStrip, 4);
    names->SetName(input4, "Kick");
    Settle();
    EXPECT_EQ(panel->GetInsertFXLeftDescription()->GetText(), "Kick");
    // The mix side's channel is kept until the mix side is checked again.
    EXPECT_EQ(names->NumberOfNameListeners(group0), others0 + 1);
    Feed(0, eAudioSourceNone, 0);
    Feed(1, eAudioSourceNone, 0);
    panel->GetPatchingTypeList()->SetCurrentIndex(2);
    panel->GetSystemFXChannelTypeList()->SetCurrentIndex(3);
    Settle();
    EXPECT_EQ(names->NumberOfNameListeners(group0), others0);
}

// Each effect type's look: its three backgrounds and two text styles, dressed again on a change of type.
TEST_F(FXBackPanelTest, TheUniversalPanelWearsTheLookOfTheUnitsType)
{
    cFXImages* images = dynamic_cast<cFXImages*>(mHolder->GetFXImages());
    ASSERT_NE(images, nullptr);
    cFXUniversalBackPanel* panel = Make();
    const sFontStyle& plain = cFontManager::Instance()->mStyleWhite12;
    const sFontStyle* fx = cFXGUIFontManager::Instance()->mStyles;
    struct sCase {
        eFXUnitType type;
        QImage (cFXImages::*system)();
        QImage (cFXImages::*insert)();
        const sFontStyle* name;
        const sFontStyle* label;
    };
    const sCase cases[] = {
        {eFXUnitFlanger, &cFXImages::GetModulatorFlangerBackpanelSystemFXBackground,
         &cFXImages::GetModulatorFlangerBackpanelInsertFXBackground, &fx[13], &fx[14]},
        {eFXUnitChorus, &cFXImages::GetModulatorChorusBackpanelSystemFXBackground,
         &cFXImages::GetModulatorChorusBackpanelInsertFXBackground, &fx[9], &fx[10]},
        {eFXUnitStereoDelay, &cFXImages::GetDigitalDelaySubTsBackpanelSystemFXBackground,
         &cFXImages::GetDigitalDelaySubTsBackpanelInsertFXBackground, &fx[0], &fx[1]},
        {eFXUnitMultiBandCompThree, &cFXImages::GetMultiBCompThreeBackpanelSystemFXBackground,
         &cFXImages::GetMultiBCompThreeBackpanelInsertFXBackground, &fx[56], &fx[57]},
        {eFXUnitEcho, &cFXImages::GetEchoBackpanelSystemFXBackground, &cFXImages::GetEchoBackpanelInsertFXBackground,
         &fx[0], &fx[1]},
        {eFXUnitEmptyRack, &cFXImages::GetNullFXUnitBackground, &cFXImages::GetNullFXUnitBackground, &plain, &plain},
        {eFXUnitPitchDoubler, &cFXImages::GetPitchDoublerBackpanelSystemFXBackground,
         &cFXImages::GetPitchDoublerBackpanelInsertFXBackground, &fx[40], &fx[41]},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(int(c.type));
        const int patching = panel->GetPatchingTypeList()->CurrentIndex();
        Load(c.type);
        // A new look leaves the patching controls as they were.
        EXPECT_EQ(panel->GetPatchingTypeList()->CurrentIndex(), patching);
        EXPECT_EQ(panel->GetBackPaneReceivePointNameStyle(), c.name);
        EXPECT_EQ(panel->GetBackPanelTextLabelStyle(), c.label);
        Feed(0, 12, 0);
        Feed(1, 12, 0);
        EXPECT_EQ(panel->GetCurrentBackground().cacheKey(), (images->*c.system)().cacheKey());
        Feed(0, 8, 3);
        Feed(1, 8, 3);
        EXPECT_EQ(panel->GetCurrentBackground().cacheKey(), (images->*c.insert)().cacheKey());
        EXPECT_EQ(panel->GetPatchingTypeList()->CurrentIndex(), 1);
    }
    // Drawn: the echo's rear picture fills the panel behind its controls.
    Load(eFXUnitEcho);
    Feed(0, 12, 0);
    Feed(1, 12, 0);
    const QImage drawn = panel->grab().toImage();
    const QImage rear = images->GetEchoBackpanelSystemFXBackground().scaled(drawn.size());
    EXPECT_EQ(drawn.pixel(100, 150), rear.pixel(100, 150));
    EXPECT_EQ(drawn.pixel(drawn.width() - 3, drawn.height() / 2), rear.pixel(rear.width() - 3, rear.height() / 2));
    // Two-tap and stereo delays share one look.
    Load(eFXUnitTwoTapDigitalDelay);
    EXPECT_EQ(panel->GetCurrentBackground().cacheKey(),
              images->GetDigitalDelaySubTsBackpanelSystemFXBackground().cacheKey());
}

// The backdrop's own words (the unit's name on its face, the sockets'
// captions) lie where no control covers them, for the empty rack and the
// effects alike, fed from a mix and inserted.
TEST_F(FXBackPanelTest, NoControlCoversTheBackdropsWords)
{
    cFXUniversalBackPanel* panel = Make();
    int looked = 0;
    for (eFXUnitType type : {eFXUnitEmptyRack, eFXUnitEcho, eFXUnitFlanger, eFXUnitMultiBandCompThree}) {
        Load(type);
        for (int patch = 0; patch < 2; ++patch) {
            SCOPED_TRACE(QString("type %1, %2").arg(int(type)).arg(patch ? "insert" : "mix").toStdString());
            Feed(0, patch ? 8 : 12, patch ? 3 : 0);
            Feed(1, patch ? 8 : 12, patch ? 3 : 0);
            const QImage backdrop =
                panel->GetCurrentBackground().scaled(panel->size()).convertToFormat(QImage::Format_RGB32);
            for (QWidget* control : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (!control->isVisibleTo(panel) || control->width() <= 0)
                    continue;
                ++looked;
                const QRect area = control->geometry() & backdrop.rect();
                int lettering = 0;
                for (int y = area.top(); y <= area.bottom(); ++y)
                    for (int x = area.left(); x <= area.right(); ++x) {
                        const QColor c = backdrop.pixelColor(x, y);
                        lettering += c.red() > 225 && c.green() > 225 && c.blue() > 225;
                    }
                EXPECT_EQ(lettering, 0) << control->metaObject()->className() << " \""
                                        << control->objectName().toStdString() << "\" at " << area.x() << ", "
                                        << area.y() << " covers lettering";
            }
        }
    }
    EXPECT_GT(looked, 8);
}

} // namespace
