// The scene safes form base through the recall filter page, the recall
// filter model's bytes per item and its delegate: type buttons, the
// other-safes rows and their dots, "All", "Block All" and "Allow All", the
// filters arriving side by side, and a locked scene.
#include "KRX/KRXCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/TouchScreen/Forms/Scenes/RecallSceneSafesForm.h"
#include "KRX/TouchScreen/Forms/Scenes/RecallSceneSafesTableModelBase.h"
#include "KRX/TouchScreen/Forms/Scenes/SceneFiltersTableItemDelegate.h"
#include "ChannelModelTestSupport.h"
#include "QtGUIComponents/Widgets/CustomHeader.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TableView.h"

#include <QGridLayout>
#include <QResizeEvent>
#include <QSignalSpy>

#include <functional>
#include <memory>

namespace {

using tTypes = cSceneSafesTypes;
using tModel = cSceneSafesTableModelBase;

// Works the recall filter form through its switches, its model and the client's signals. Edits end
// up in two records the model holds, one for the mix rack and one for the surface, and a set flag
// means that the item is blocked. Dots and icons are refreshed from those records after the change
// signals, so most tests run processEvents before looking at them. Filters coming from outside are
// placed in the client's intermediate data first and then announced, one side at a time. A form
// has to be built by Make before any of the helpers is used, since they all reach through mForm.
class RecallSceneSafesFormTest : public cChannelModelTest
{
protected:
    // The form is dropped while the holder and its channel model still exist; the base then
    // removes those.
    void DestroyObjects() override
    {
        mForm.reset();
        cChannelModelTest::DestroyObjects();
    }
    // Builds a new form in place of any earlier one and lets it settle at a fixed size, so later
    // layout checks start from known dimensions.
    cRecallSceneSafesForm* Make()
    {
        mForm = std::make_unique<cRecallSceneSafesForm>(nullptr);
        mForm->resize(770, 540);
        Settle();
        return mForm.get();
    }
    // The order matters: links first, then the messages they cause, then the Qt events that those
    // messages queue.
    void Settle()
    {
        LinkAll();
        Pump();
        QCoreApplication::processEvents();
    }
    cRecallSceneSafesTableModelBase* Model() const { return mForm->GetRecallModel(); }
    cSceneManagerIntermediateClient* Client() const { return mHolder->GetSceneManagerIntermediateClient(); }
    const Ui_cSceneSafesForm& Ui() const { return mForm->Ui(); }
    cSwitchWidget* State(int index) const { return mForm->GetOtherStateSwitches().at(index); }
    // Asks isHidden and not isVisible, because most tests never show the form and every child of
    // an unshown window counts as not visible.
    bool DotOf(int index) const { return !mForm->GetDotOfSwitch(State(index))->isHidden(); }

    std::unique_ptr<cRecallSceneSafesForm> mForm;
};

// Sets one item at a time and checks that exactly one byte changes across both records, which pins
// the byte layout as well as the setters.
TEST_F(RecallSceneSafesFormTest, TheRecordBytesOfEachItem)
{
    Make();
    cRecallSceneSafesTableModelBase* m = Model();
    // Both are references into the model, taken once, so they show each later reset and write
    // without being fetched again.
    const cStageBoxSceneSafesOrRecallFilter& rack = m->StageBoxFilter();
    const cSurfaceSceneSafesOrRecallFilter& surface = m->SurfaceFilter();
    struct sCase
    {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture and get the model as their
        // argument.
        void (*set)(cRecallSceneSafesTableModelBase*);
        int offset; // into the rack record's bytes, or -1 - offset into the surface record's
    };
    // The rack's blocks follow one another. 128 inputs of 15 bytes end at 1920, and mixes begin at
    // 1931. 64 mixes of 12 bytes lead to 2699 for FX, 16 of 2 to 2731 for FX sends, 16 of 5 to
    // 2811 for FX return elements, and 32 of 6 to 3003 for DCAs. Eight mute groups follow the 24
    // DCAs in the same 4-byte layout, ending at 3131. The type number is not the byte within a
    // block: input type 1 is byte 6 and type 8 is byte 0.
    const sCase cases[] = {
        {"input 5 trim", [](auto* m) { m->SetInputData(tTypes::eInputSafeType(1), 5, true); }, 5 * 15 + 6},
        {"input 9 level", [](auto* m) { m->SetInputData(tTypes::eInputSafeType(8), 9, true); }, 9 * 15 + 0},
        {"input 2 DCA/mute group", [](auto* m) { m->SetInputData(tTypes::eInputSafeType(14), 2, true); }, 2 * 15 + 4},
        {"input 127 direct out", [](auto* m) { m->SetInputData(tTypes::eInputSafeType(13), 127, true); },
         127 * 15 + 14},
        {"mix 3 trim", [](auto* m) { m->SetMixData(tTypes::eMixSafeType(1), 3, true); }, 1931 + 3 * 12 + 0},
        {"mix 63 name", [](auto* m) { m->SetMixData(tTypes::eMixSafeType(12), 63, true); }, 1931 + 63 * 12 + 11},
        {"FX 4 PEQ", [](auto* m) { m->SetFXData(tTypes::eFXSafeType(1), 4, true); }, 2699 + 4 * 2 + 1},
        {"FX send 15 routing", [](auto* m) { m->SetFXSendData(tTypes::eFXSendSafeType(2), 15, true); },
         2731 + 15 * 5 + 2},
        {"FX return element 7 pan", [](auto* m) { m->SetFXReturnData(tTypes::eFXReturnSafeType(2), 7, true); },
         2811 + 7 * 6 + 2},
        {"DCA 23 mute", [](auto* m) { m->SetDCAData(tTypes::eDCASafeType(2), 23, true); }, 3003 + 23 * 4 + 2},
        {"mute group 0 mute", [](auto* m) { m->SetMuteGroupData(tTypes::eMuteGroupSafeType(1), 0, true); },
         3003 + 24 * 4 + 2},
        {"mute group 7 assigns", [](auto* m) { m->SetMuteGroupData(tTypes::eMuteGroupSafeType(0), 7, true); },
         3003 + 31 * 4 + 0},
        {"rack ganging", [](auto* m) { m->SetOtherData(tTypes::eStageBoxOtherSafeType(6), true); }, 3131 + 6},
        {"rack preamp 63", [](auto* m) { m->SetStageBoxMicPreData(63, true); }, 3142 + 63},
        {"rack expander preamp 0", [](auto* m) { m->SetStageBoxCorvexMicPreData(0, true); }, 3206},
        {"rack Lumo8 15", [](auto* m) { m->SetIPControllerData(tTypes::eIPControllerSafeType(1), 15, true); },
         3286 + 15},
        {"surface bank 1", [](auto* m) { m->SetOtherData(tTypes::eSurfaceOtherSafeType(1), true); }, -1 - 3},
        {"surface I/O port 1", [](auto* m) { m->SetOtherData(tTypes::eSurfaceOtherSafeType(3), true); }, -1 - 0},
        {"surface other 7", [](auto* m) { m->SetOtherData(tTypes::eSurfaceOtherSafeType(7), true); }, -1 - 7},
        {"surface other 8", [](auto* m) { m->SetOtherData(tTypes::eSurfaceOtherSafeType(8), true); }, -1 - 8},
        {"soft key 25", [](auto* m) { m->SetSoftkeyData(25, true); }, -1 - (9 + 25)},
        {"MIDI strip 31 name", [](auto* m) { m->SetMIDIStripData(tTypes::eMIDIStripSafeType(1), 31, true); },
         -1 - (35 + 31 * 2 + 1)},
        {"surface preamp 7", [](auto* m) { m->SetSurfaceMicPreData(7, true); }, -1 - (99 + 7)},
        {"surface expander preamp 31", [](auto* m) { m->SetSurfaceCorvexMicPreData(31, true); }, -1 - (107 + 31)},
        {"surface Lumo6 0", [](auto* m) { m->SetIPControllerData(tTypes::eIPControllerSafeType(2), 0, true); },
         -1 - 139},
    };
    // Both records are replaced by fresh ones for each case, so a byte set by an earlier case
    // cannot hide a wrong write.
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        *m->GetStageBoxFilter() = cStageBoxSceneSafesOrRecallFilter();
        *m->GetSurfaceFilter() = cSurfaceSceneSafesOrRecallFilter();
        c.set(m);
        const bool onRack = c.offset >= 0;
        // The rack record offers its bytes itself. The surface record is read through a cast,
        // which works as a layout check only while its flags lie one byte each without gaps.
        const UBYTE* bytes = onRack ? rack.Bytes() : reinterpret_cast<const UBYTE*>(&surface);
        const int size = onRack ? cStageBoxSceneSafesOrRecallFilter::kSize : 171;
        // Undoes the encoding: -4 gives -1 - (-4) = 3 in the surface record. The extra -1 keeps
        // surface byte 0, stored as -1, apart from rack byte 0.
        const int at = onRack ? c.offset : -1 - c.offset;
        // Bytes 1920 to 1930, between the inputs and the first mix, are left out of the
        // comparison.
        for (int i = 0; i < size; ++i)
            if (!(onRack && i >= 1920 && i < 1931))
                ASSERT_EQ(bytes[i], i == at ? 1 : 0) << "byte " << i;
        // The record that the case does not address has to stay all zero, so a write that went to
        // both sides fails here.
        const UBYTE* other = onRack ? reinterpret_cast<const UBYTE*>(&surface) : rack.Bytes();
        const int otherSize = onRack ? 171 : cStageBoxSceneSafesOrRecallFilter::kSize;
        for (int i = 0; i < otherSize; ++i)
            if (!(!onRack && i >= 1920 && i < 1931))
                ASSERT_EQ(other[i], 0) << "other record's byte " << i;
    }

    // DCA 24 is no DCA: the mute groups that follow the DCAs are not written through it.
    *m->GetStageBoxFilter() = cStageBoxSceneSafesOrRecallFilter();
    ExpectError("Unknown recall filter type");
    // Computed like a DCA, this would land on 3003 + 24 * 4 + 2 = 3101, which is the mute byte of
    // mute group 0 in the table above.
    m->SetDCAData(tTypes::eDCASafeType(2), 24, true);
    for (int i = 0; i < cStageBoxSceneSafesOrRecallFilter::kSize; ++i)
        if (i < 1920 || i >= 1931)
            ASSERT_EQ(rack.Bytes()[i], 0) << "byte " << i;
}

TEST_F(RecallSceneSafesFormTest, TheModelsRefusalsAndTheReadsThatDependOnTheChannel)
{
    Make();
    cRecallSceneSafesTableModelBase* m = Model();
    // A mono input's stereo image is neither written nor read.
    int mono = 0;
    // Finds the lowest-numbered mono input. The loop stops nowhere else, so the configuration has
    // to contain one.
    while (m->GetInputChannelIsStereo(mono))
        ++mono;
    m->SetInputData(tTypes::eInputSafeType(2), UBYTE(mono), true);
    EXPECT_FALSE(m->StageBoxFilter().mInput[mono].mFlag[7]);
    // The flag is put straight into the record, past the setter, to show that the read refuses by
    // itself and does not merely find an unset flag.
    m->GetStageBoxFilter()->mInput[mono].mFlag[7] = true;
    EXPECT_FALSE(m->GetInputData(tTypes::eInputSafeType(2), UBYTE(mono)));
    // Mix 64 is refused both ways.
    ExpectError("MixOutputNumber out of range 64");
    // Mixes run from 0 to 63. A mix 64 would begin at 1931 + 64 * 12 = 2699, the first byte of the
    // FX block.
    m->SetMixData(tTypes::eMixSafeType(3), 64, true);
    EXPECT_FALSE(m->GetMixData(tTypes::eMixSafeType(3), 64));
    // A remote-controller kind past the four is neither set nor read.
    ExpectError("Unhandled eIPControllerSafeType in SetIPControllerData 4");
    // The setter and the getter each log their own message, so both are expected before either
    // call.
    ExpectError("Unhandled eIPControllerSafeType in GetIPControllerData 4");
    m->SetIPControllerData(tTypes::eIPControllerSafeType(4), 0, true);
    EXPECT_FALSE(m->GetIPControllerData(tTypes::eIPControllerSafeType(4), 0));
    // An unknown other kind is logged and still announced.
    QSignalSpy others(m, &tModel::OtherSafeChanged);
    ExpectError("Unknown Other safe type 11");
    // The signal count of 1 shows that the setter announces even when it has written nothing.
    m->SetOtherData(tTypes::eStageBoxOtherSafeType(11), true);
    EXPECT_EQ(others.count(), 1);
    // An FX return cell writes both elements of its pair and reads the even one.
    m->SetSafeType(tModel::ST_FX_RETURN);
    // Row 3 stands for elements 6 and 7, twice the row and the one after it, and column 1 for flag
    // 1.
    ASSERT_TRUE(m->setData(m->index(3, 1), true, Qt::EditRole));
    EXPECT_TRUE(m->StageBoxFilter().mFXReturn[6].mFlag[1]);
    EXPECT_TRUE(m->StageBoxFilter().mFXReturn[7].mFlag[1]);
    // Clearing only the even element makes the cell read false while element 7 is still set, which
    // shows that the odd one is not consulted.
    m->GetStageBoxFilter()->mFXReturn[6].mFlag[1] = false;
    EXPECT_FALSE(m->data(m->index(3, 1)).toBool());
}

TEST_F(RecallSceneSafesFormTest, TheDelegatePaintsBlockAndAllowAndTheStatusText)
{
    Make();
    auto* delegate = qobject_cast<cSceneFiltersTableItemDelegate*>(Ui().mSafesTable->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    EXPECT_EQ(delegate->GetOnText(), "Block");
    EXPECT_EQ(delegate->GetOffText(), "Allow");
    // Rows and columns get their meaning from the type shown, so the type is chosen before the
    // indexes are made: row 2 is DCA 2 and column 1 its flag 1.
    Model()->SetSafeType(tModel::ST_DCA);
    Model()->SetDCAData(tTypes::eDCASafeType(1), 2, true);
    EXPECT_EQ(delegate->TextFor(Model()->index(2, 1)), "Block");
    EXPECT_EQ(delegate->TextFor(Model()->index(2, 0)), "Allow");
    // An invalid index gives no text at all, not the "Allow" of an unset flag.
    EXPECT_TRUE(delegate->TextFor(QModelIndex()).isEmpty());
}

TEST_F(RecallSceneSafesFormTest, TypeButtonsRowLabelsAllAndTheDots)
{
    Make();
    EXPECT_EQ(mForm->GetHelpTag(), "RecallSceneSafes");
    EXPECT_EQ(Ui().mSetAllButton->GetLabelText(), "Block All");
    EXPECT_EQ(Ui().mResetAllButton->GetLabelText(), "Allow All");
    EXPECT_EQ(mForm->GetOtherStateSwitches().size(), 20);
    EXPECT_EQ(mForm->GetOtherLabelSwitches().size(), 14);
    // There is one dot fewer than there are label switches, because label 0 is the panel's "All"
    // and belongs to no row.
    EXPECT_EQ(mForm->GetOtherRowDots().size(), 13);
    // Others shows the panel and hides the table's "All"; another type brings both back.
    emit mForm->GetTypeGroup()->SelectedButtonChanged(Ui().mOtherButton);
    EXPECT_TRUE(Ui().mToggleAllButton->isHidden());
    EXPECT_TRUE(Ui().mSafesTable->isHidden());
    EXPECT_FALSE(mForm->GetOtherSafesPanel()->isHidden());
    emit mForm->GetTypeGroup()->SelectedButtonChanged(Ui().mDCAButton);
    EXPECT_FALSE(Ui().mToggleAllButton->isHidden());
    EXPECT_EQ(Model()->GetSafeType(), tModel::ST_DCA);

    // A row label follows its first switch, for every switch of the row.
    State(cSceneSafesFormBase::OS_STAGEBOX_POLARITY)->SetState(1);
    EXPECT_TRUE(DotOf(cSceneSafesFormBase::OS_STAGEBOX_POLARITY));
    EXPECT_TRUE(Model()->GetOtherData(tTypes::eStageBoxOtherSafeType(4)));
    // Row 7 holds the rack and the surface polarity switches. The rack's is first and on, so the
    // press turns both off; the next press finds it off and turns both on.
    mForm->OtherSafesLabelSwitchPressed(7);
    EXPECT_EQ(State(cSceneSafesFormBase::OS_STAGEBOX_POLARITY)->GetCurrentState(), 0);
    EXPECT_EQ(State(cSceneSafesFormBase::OS_SURFACE_POLARITY)->GetCurrentState(), 0);
    EXPECT_FALSE(DotOf(cSceneSafesFormBase::OS_STAGEBOX_POLARITY));
    mForm->OtherSafesLabelSwitchPressed(7);
    EXPECT_EQ(State(cSceneSafesFormBase::OS_SURFACE_POLARITY)->GetCurrentState(), 1);
    EXPECT_TRUE(Model()->GetOtherData(tTypes::eSurfaceOtherSafeType(7)));

    // The panel's "All" decides by the patch bay switch alone.
    emit mForm->GetTypeGroup()->SelectedButtonChanged(Ui().mOtherButton);
    // Sets every switch but the patch bay one at index 0. With 19 of 20 on, the press still turns
    // all on, because only index 0 is asked; the second press finds it on and clears all.
    for (int i = 1; i < 20; ++i)
        State(i)->SetState(1);
    emit mForm->GetOtherLabelSwitches().at(0)->Released();
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(State(i)->GetCurrentState(), 1) << i;
    emit mForm->GetOtherLabelSwitches().at(0)->Released();
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(State(i)->GetCurrentState(), 0) << i;

    // Block All sets every flag of every type and every switch; Allow All clears them.
    emit Ui().mSetAllButton->Released();
    QCoreApplication::processEvents();
    for (auto type : {tModel::ST_INPUT, tModel::ST_MIX, tModel::ST_FX, tModel::ST_DCA, tModel::ST_SOFTKEY,
                      tModel::ST_MIDI_STRIP, tModel::ST_MUTE_GROUP, tModel::ST_STAGEBOX_OTHER, tModel::ST_SURFACE_OTHER})
        EXPECT_TRUE(Model()->GetAnySafe(type)) << type;
    EXPECT_TRUE(Model()->GetOtherData(tTypes::eSurfaceOtherSafeType(6)));
    EXPECT_FALSE(Ui().mMixSafeIcon->isHidden());
    emit Ui().mResetAllButton->Released();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Model()->GetAnySafe(tModel::ST_INPUT));
    EXPECT_FALSE(Model()->GetAnySafe(tModel::ST_SURFACE_OTHER));
    EXPECT_TRUE(Ui().mMixSafeIcon->isHidden());
    EXPECT_TRUE(Ui().mOtherSafeIcon->isHidden());

    // The table's "All" toggles the type shown.
    emit mForm->GetTypeGroup()->SelectedButtonChanged(Ui().mFXButton);
    emit Ui().mToggleAllButton->Released();
    EXPECT_TRUE(Model()->GetFXData(tTypes::eFXSafeType(1), 15));
    EXPECT_FALSE(Model()->GetAnySafe(tModel::ST_DCA));
    emit Ui().mToggleAllButton->Released();
    EXPECT_FALSE(Model()->GetAnySafe(tModel::ST_FX));
}

// Each type's dot shows what its own type holds: the others' dot the
// surface's items too, the mute groups' dot the mute groups; a row's dot
// follows its own switches only.
TEST_F(RecallSceneSafesFormTest, EachDotFollowsItsOwnSafes)
{
    Make();
    // With no rack item set, the dot checked below can be lit only by the surface item.
    ASSERT_FALSE(Model()->GetAnySafe(tModel::ST_STAGEBOX_OTHER));
    Model()->SetOtherData(tTypes::eSurfaceOtherSafeType(6), true);
    // The change signal is emitted by hand here and below, so the refresh does not hang on what
    // the setter itself announces.
    emit Model()->OtherSafeChanged();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Ui().mOtherSafeIcon->isHidden());
    Model()->SetMuteGroupData(tTypes::eMuteGroupSafeType(1), 3, true);
    emit Model()->MuteGroupSafeChanged();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Ui().mMuteGroupSafeIcon->isHidden());
    EXPECT_TRUE(Ui().mDCASafeIcon->isHidden());
    // Swaps the mute group's flag for a DCA's. The two lie next to each other in the record with
    // the same layout, so a dot that read the wrong part would stay lit.
    Model()->SetMuteGroupData(tTypes::eMuteGroupSafeType(1), 3, false);
    Model()->SetDCAData(tTypes::eDCASafeType(1), 2, true);
    emit Model()->MuteGroupSafeChanged();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Ui().mMuteGroupSafeIcon->isHidden());

    State(cSceneSafesFormBase::OS_GANGING)->SetState(1);
    // Switched on and off again while ganging stays on: the polarity dot has to go out although
    // another row is still set.
    State(cSceneSafesFormBase::OS_STAGEBOX_POLARITY)->SetState(1);
    State(cSceneSafesFormBase::OS_STAGEBOX_POLARITY)->SetState(0);
    EXPECT_FALSE(DotOf(cSceneSafesFormBase::OS_STAGEBOX_POLARITY));
    EXPECT_TRUE(DotOf(cSceneSafesFormBase::OS_GANGING));
}

// One filter of one type lights that type's dot and no other.
TEST_F(RecallSceneSafesFormTest, EveryTypeDotLightsForItsOwnTypeAlone)
{
    Make();
    cRecallSceneSafesTableModelBase* m = Model();
    const Ui_cSceneSafesForm& ui = Ui();
    // The position pairs each dot with the setter at the same place in the next list, so a type
    // added to one has to be added to the other at the same index.
    const std::vector<QWidget*> dots{ui.mInputSafeIcon,    ui.mMixSafeIcon,     ui.mFXSafeIcon,
                                     ui.mFXSendSafeIcon,   ui.mFXReturnSafeIcon, ui.mDCASafeIcon,
                                     ui.mMuteGroupSafeIcon, ui.mSoftkeySafeIcon, ui.mMIDIStripSafeIcon};
    const std::vector<std::function<void(bool)>> setters{
        [m](bool on) { m->SetInputData(tTypes::eInputSafeType(1), 5, on); },
        [m](bool on) { m->SetMixData(tTypes::eMixSafeType(6), 0, on); },
        [m](bool on) { m->SetFXData(tTypes::eFXSafeType(0), 1, on); },
        [m](bool on) { m->SetFXSendData(tTypes::eFXSendSafeType(0), 2, on); },
        [m](bool on) { m->SetFXReturnData(tTypes::eFXReturnSafeType(0), 4, on); },
        [m](bool on) { m->SetDCAData(tTypes::eDCASafeType(1), 2, on); },
        [m](bool on) { m->SetMuteGroupData(tTypes::eMuteGroupSafeType(1), 3, on); },
        [m](bool on) { m->SetSoftkeyData(3, on); },
        [m](bool on) { m->SetMIDIStripData(tTypes::eMIDIStripSafeType(0), 4, on); },
    };
    // Announces all nine types and not just the changed one, so every dot is worked out again and
    // one that reads a foreign type would light.
    auto announce = [m] {
        emit m->InputSafeChanged();
        emit m->MixSafeChanged();
        emit m->FXSafeChanged();
        emit m->FXSendSafeChanged();
        emit m->FXReturnSafeChanged();
        emit m->DCASafeChanged();
        emit m->MuteGroupSafeChanged();
        emit m->SoftkeySafeChanged();
        emit m->MIDIStripSafeChanged();
        QCoreApplication::processEvents();
    };
    for (size_t type = 0; type < setters.size(); ++type) {
        SCOPED_TRACE(type);
        setters[type](true);
        announce();
        for (size_t dot = 0; dot < dots.size(); ++dot)
            EXPECT_EQ(!dots[dot]->isHidden(), dot == type) << dot;
        // Cleared before the next round, so each round has a single flag set. The last one is
        // announced after the loop, where all dots have to be out.
        setters[type](false);
    }
    announce();
    for (QWidget* dot : dots)
        EXPECT_TRUE(dot->isHidden());
}

TEST_F(RecallSceneSafesFormTest, TheBorderSizesTheTableAndThePanel)
{
    Make();
    mForm->Ui().mSafesTableBorder->resize(700, 500);
    QResizeEvent resize(QSize(700, 500), QSize(600, 400));
    // The filter is called directly with the resize event, which carries the same 700 x 500 the
    // border was just given. The table comes out 7 narrower and 14 lower than the border, while
    // the panel fills it.
    mForm->eventFilter(Ui().mSafesTableBorder, &resize);
    EXPECT_EQ(Ui().mSafesTable->size(), QSize(693, 486));
    EXPECT_EQ(mForm->GetOtherSafesPanel()->size(), QSize(700, 500));
}

TEST_F(RecallSceneSafesFormTest, EachSidesFilterArrivesAloneAndALockedSceneCannotBeEdited)
{
    Make();
    // The stand-in scene managers answer no headers: the request for the filters waits its turn.
    AllowError("Expected state STATE_IDLE");
    mForm->SetScene(7);
    EXPECT_FALSE(Ui().mCloseButton->isHidden());
    EXPECT_TRUE(mForm->GetTitle().startsWith("Recall Filter - "));
    // The mix rack's filter: patch bay and an input level blocked.
    State(cSceneSafesFormBase::OS_SURFACE_ILLUMINATION)->SetState(1);
    cStageBoxSceneSafesOrRecallFilter rack;
    rack.mOther.mFlag[0] = true;
    rack.mInput[3].mFlag[0] = true;
    // The record has to be in place before the signal, since the signal carries only a number and
    // the form takes the flags from the client. That number is 6 where the form was given scene 7.
    Client()->GetStageBoxIntermediateData()->GetStageBoxRecallFilter() = rack;
    emit Client()->StageBoxSceneRecallFilterReceived(6);
    QCoreApplication::processEvents();
    EXPECT_EQ(State(cSceneSafesFormBase::OS_PATCHBAY)->GetCurrentState(), 1);
    EXPECT_FALSE(Ui().mInputSafeIcon->isHidden());
    // The surface side stays as it was.
    EXPECT_EQ(State(cSceneSafesFormBase::OS_SURFACE_ILLUMINATION)->GetCurrentState(), 1);
    // The surface's filter: a soft key; the mix rack's side stays.
    cSurfaceSceneSafesOrRecallFilter surface;
    surface.mSoftKey[4] = true;
    Client()->GetSurfaceIntermediateData()->GetSurfaceRecallFilter() = surface;
    emit Client()->SurfaceSceneRecallFilterReceived(6);
    QCoreApplication::processEvents();
    EXPECT_EQ(State(cSceneSafesFormBase::OS_SURFACE_ILLUMINATION)->GetCurrentState(), 0);
    EXPECT_FALSE(Ui().mSoftkeySafeIcon->isHidden());
    EXPECT_EQ(State(cSceneSafesFormBase::OS_PATCHBAY)->GetCurrentState(), 1);
    // Checks the record as well as the switch: the rack's blocked input level has outlived the
    // surface's arrival.
    EXPECT_TRUE(mForm->GetStageBoxFilter().mInput[3].mFlag[0]);

    // Locking disables what edits the filter, but leaves the type buttons and "Close" usable, so a
    // locked scene can still be looked through and left.
    mForm->SetLocked(true);
    EXPECT_FALSE(Ui().mSetAllButton->isEnabled());
    EXPECT_FALSE(Ui().mToggleAllButton->isEnabled());
    EXPECT_FALSE(mForm->GetOtherSafesPanel()->isEnabled());
    EXPECT_TRUE(Ui().mInputButton->isEnabled());
    EXPECT_TRUE(Ui().mCloseButton->isEnabled());
    QSignalSpy closing(mForm.get(), &cSceneSafesFormBase::RequestToClose);
    emit Ui().mCloseButton->Released();
    EXPECT_EQ(closing.count(), 1);
}

// "Close" is sized as the keys beside it at every scale: it kept its design
// size of 100 x 30 and stood as a small key in the popup's corner at 1.4.
TEST_F(RecallSceneSafesFormTest, TheCloseKeyScalesWithTheOtherKeys)
{
    // The stand-in scene managers answer no headers: the request for the filters waits its turn.
    AllowError("Expected state STATE_IDLE");
    // Kept so that the scale the test started with can be put back at the end, since the factor is
    // shared by the whole program.
    const double before = cScreenScaling::GetScalingFactor();
    for (const double factor : {0.7, 1.04, 1.4}) {
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(factor);
        // The form is built after the factor is set, so it is laid out at that scale from the
        // start.
        Make();
        // Giving the form a scene is what brings up "Close"; showing the form is also needed,
        // because isVisible is asked below.
        mForm->SetScene(1);
        mForm->show();
        Settle();
        const std::string where = "at " + std::to_string(factor);
        const QWidget* close = Ui().mCloseButton;
        // "Block All" is 120 x 30 by design, "Close" 100 x 30.
        const QWidget* blockAll = Ui().mSetAllButton;
        ASSERT_TRUE(close->isVisible()) << where;
        EXPECT_EQ(close->height(), blockAll->height()) << where;
        // At 1.4 the design widths become 168 and 140, and 168 * 100 / 120 is 140. The tolerance
        // of 1 covers widths rounded to whole pixels, as with 124.8 and 104 at 1.04.
        EXPECT_NEAR(close->width(), blockAll->width() * 100.0 / 120.0, 1.0) << where;
        EXPECT_TRUE(Ui().mMainPanel->rect().contains(close->geometry())) << where;
        // The old form goes before the factor changes, so no form lives through a change of scale.
        mForm.reset();
        Pump();
    }
    cScreenScaling::ResetForTests();
    cScreenScaling::SetScalingFactor(before);
}

TEST_F(RecallSceneSafesFormTest, SizesAtAScaleOfOneAndAHalf)
{
    cScreenScaling::ResetForTests();
    cScreenScaling::SetScalingFactor(1.5);
    Make();
    // The expected sizes are one and a half times the design: 118 x 38 for a label and 100 x 30
    // for a state switch.
    EXPECT_EQ(mForm->GetOtherLabelSwitches().at(3)->size(), QSize(177, 57));
    EXPECT_EQ(State(5)->size(), QSize(150, 45));
    auto* horizontal = static_cast<QHeaderView*>(Ui().mSafesTable->horizontalHeader());
    auto* vertical = static_cast<QHeaderView*>(Ui().mSafesTable->verticalHeader());
    EXPECT_EQ(horizontal->height(), 40);
    // The sections scale likewise, from 110 wide and 40 high, and so does the row header's width,
    // from 80.
    EXPECT_EQ(horizontal->sectionSize(0), 165);
    EXPECT_EQ(vertical->width(), 120);
    EXPECT_EQ(vertical->sectionSize(0), 60);
    // The form is removed while the scale it was built with still holds; after that the factor is
    // put back for the tests that follow.
    mForm.reset();
    cScreenScaling::ResetForTests();
    cScreenScaling::SetScalingFactor(1.0);
    cScreenScaling::ResetForTests();
}

} // namespace
