// The scene range update: the range that never ends before its start, the
// confirmation texts, the runs of unlocked scenes sent for a range with
// locked scenes, the busy progress, the items names and colours leave out,
// and the update filters file: its bytes, older record versions, and files
// that cannot be read, which leave the filters as they were.
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProgressBar.h"
#include "KRX/TouchScreen/Forms/Scenes/UpdateSceneSafesForm.h"
#include "KRX/TouchScreen/Forms/UpdateSceneSafesFormPopup.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "support/ProbeNetObject.h"
#include "ChannelModelTestSupport.h"
#include "TextFitTestSupport.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <memory>
#include <set>

namespace {

using tTypes = cSceneSafesTypes;

// The form with the scene client's lock answers and update requests played by the test.
class cRecordingUpdateForm : public cUpdateSceneSafesForm
{
public:
    using cUpdateSceneSafesForm::cUpdateSceneSafesForm;
    // Scene numbers here start at 0, as in the form. The text the user sees is one higher.
    std::set<UWORD> mLocked;
    // Each update is kept as "first-last", in the order sent, so a test can compare the runs and
    // their order in one step.
    QStringList mSent;

protected:
    bool SceneLocked(UWORD scene) const override { return mLocked.count(scene) != 0; }
    // Records the range and sends nothing on. The two filters are ignored, so these tests say
    // nothing about the filters that go with an update.
    void SendUpdate(UWORD first, UWORD last, const cStageBoxSceneSafesOrRecallFilter&,
                    const cSurfaceSceneSafesOrRecallFilter&) override
    {
        mSent << QString("%1-%2").arg(first).arg(last);
    }
};

class UpdateSceneSafesFormTest : public cChannelModelTest
{
protected:
    void SetUp() override
    {
        cChannelModelTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function only. Without
        // this test the form would be built on managers that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Scenes the stand-in managers never answer: requests wait their turn.
        AllowError("Expected state STATE_IDLE");
        mForm = std::make_unique<cRecordingUpdateForm>(nullptr);
        // The path points into the test's temporary folder, so saving and loading never touch a
        // real filters file.
        mForm->SetFiltersFilePath(TempPath() + "/Scenes/SceneUpdateFilters.dat");
    }
    // The pull-out and the form are destroyed before the base removes the objects they were built
    // on.
    void DestroyObjects() override
    {
        mPopup.reset();
        mForm.reset();
        cChannelModelTest::DestroyObjects();
    }
    // The pull-out with its own form, without a dialog to sit on.
    cUpdateSceneSafesFormPopup* MakePopup()
    {
        // The plain form goes first, so that there is one update form at a time. From here on
        // mForm is null and a test has to use the pull-out's own form. The fixture keeps ownership
        // of the pointer returned.
        mForm.reset();
        AllowError("NULL parent");
        mPopup = std::make_unique<cUpdateSceneSafesFormPopup>(nullptr);
        mPopup->GetForm()->SetFiltersFilePath(TempPath() + "/Scenes/SceneUpdateFilters.dat");
        return mPopup.get();
    }
    // The event turn between the two pumps handles what the first one queued, and the second pump
    // delivers what those events sent.
    void Settle()
    {
        Pump();
        QCoreApplication::processEvents();
        Pump();
    }
    void SetRange(cUpdateSceneSafesForm* form, UWORD start, UWORD end)
    {
        // The start is set first because an end below the current start is raised to it. Going
        // from 12 to 40 down to 2 to 4, an end of 4 set first would become 12.
        form->SetStartScene(start);
        Settle();
        form->SetEndScene(end);
        Settle();
    }
    // Decides whether Apply asks first or sends at once. The setting is made in the preferences
    // client and then given time to arrive, so it has to be called before Apply is pressed.
    void SetConfirmation(bool on)
    {
        mHolder->GetPreferencesManagerClient()->SetSceneEditingConifmration(on ? 1 : 0);
        LinkAll();
        Pump();
        QCoreApplication::processEvents();
    }
    // Joins the lines with line breaks, so an expected text also fixes where the popup breaks it.
    static QString Text(cPopupMessage* popup)
    {
        QStringList lines;
        for (cTextDisplay* line : popup->GetMessageLines())
            lines << line->GetText();
        return lines.join("\n");
    }
    QString FilePath() const { return TempPath() + "/Scenes/SceneUpdateFilters.dat"; }
    QByteArray FileBytes() const
    {
        QFile file(FilePath());
        // A missing file and an empty one both give an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteFile(const QByteArray& bytes) const
    {
        QDir().mkpath(TempPath() + "/Scenes");
        QFile file(FilePath());
        // The assertion leaves only this helper, so the calling test goes on after a failure here.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    std::unique_ptr<cUpdateSceneSafesFormPopup> mPopup;
    std::unique_ptr<cRecordingUpdateForm> mForm;
};

TEST_F(UpdateSceneSafesFormTest, TheRangeNeverEndsBeforeItsStart)
{
    mForm->SetStartScene(4);
    Settle();
    // The end was never set; raising the start to 4 took it along.
    EXPECT_EQ(mForm->GetEndScene(), 4);
    SetRange(mForm.get(), 6, 11);
    EXPECT_EQ(mForm->GetEndScene(), 11);
    mForm->SetEndScene(2);
    Settle();
    // An end of 2 lies before the start of 6, so it becomes 6. The start does not move down to
    // meet it.
    EXPECT_EQ(mForm->GetEndScene(), 6);
    // The pull-out follows the current scene.
    MakePopup();
    mPopup->SceneIndexesChanged(0, 20, 0, 20);
    Settle();
    EXPECT_EQ(mPopup->GetForm()->GetStartScene(), 20);
    EXPECT_EQ(mPopup->GetForm()->GetEndScene(), 20);
    // A range the user widened past the new scene closes on it as well.
    SetRange(mPopup->GetForm(), 12, 40);
    // Scene 25 lies inside the range 12 to 40, and still both ends move to it.
    mPopup->SceneIndexesChanged(0, 25, 0, 25);
    Settle();
    EXPECT_EQ(mPopup->GetForm()->GetStartScene(), 25);
    EXPECT_EQ(mPopup->GetForm()->GetEndScene(), 25);
    // One made after the console moved to another scene starts on that one.
    mPopup.reset();
    LinkAll();
    Pump();
    std::vector<UBYTE> indexes;
    // The indexes go out as two bytes each, high byte first, so 33 is sent as 0 and 33. The two
    // halves of the list differ so that the checks below can tell which is followed: 33 comes from
    // the first half.
    for (UWORD w : {UWORD(33), UWORD(33), UWORD(34), UWORD(34)}) {
        indexes.push_back(UBYTE(w >> 8));
        indexes.push_back(UBYTE(w & 0xFF));
    }
    // The indexes arrive while no pull-out exists. The new one therefore has to read the current
    // scene when it is made and cannot rely on a later change.
    mPeers->mEngineClientPeers.mIntermediary->SetParameter(cSceneManagerIntermediateClient::P_INDEXES, indexes, true);
    Settle();
    MakePopup();
    Settle();
    EXPECT_EQ(mPopup->GetRangeScene(), 33);
    EXPECT_EQ(mPopup->GetForm()->GetStartScene(), 33);
    EXPECT_EQ(mPopup->GetForm()->GetEndScene(), 33);
}

TEST_F(UpdateSceneSafesFormTest, TheConfirmationNamesTheRangeAndNoSendsNothing)
{
    SetConfirmation(true);
    SetRange(mForm.get(), 9, 9);
    emit mForm->GetApplyButton()->Released();
    ASSERT_NE(mForm->GetConfirmation(), nullptr);
    // A range of one scene has its own wording, and index 9 is shown as scene 10.
    EXPECT_EQ(Text(mForm->GetConfirmation()), "Update scene 10\nContinue?");
    mForm->GetConfirmation()->ReportNegativeAction();
    EXPECT_TRUE(mForm->mSent.isEmpty());

    SetRange(mForm.get(), 4, 11);
    emit mForm->GetApplyButton()->Released();
    EXPECT_EQ(Text(mForm->GetConfirmation()), "Update scenes 5 to 12\nContinue?");
    mForm->GetConfirmation()->ReportPositiveAction();
    // The question counts from 1 and the update from 0: "5 to 12" on the screen is sent as 4 to
    // 11. Nothing was added by the refused question before it.
    EXPECT_EQ(mForm->mSent, QStringList{"4-11"});
}

// Every scene of the 500 can start and end a range: the fields show it, the
// question names it and the update reaches it; below 256 nothing moved.
TEST_F(UpdateSceneSafesFormTest, RangesUpToTheLastSceneAreShownAskedAndSent)
{
    SetConfirmation(true);
    cValueWidget* start = mForm->GetStartField();
    cValueWidget* end = mForm->GetEndField();
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    struct sCase {
        UWORD first, last;
        const char* question;
    };
    // The cases lie around the limit of one byte and at the end of the list. Index 255 is shown as
    // 256, index 256 would turn into 0 if it were held in a byte, and 499 is the last of the 500
    // scenes.
    const sCase cases[] = {
        {0, 254, "Update scenes 1 to 255\nContinue?"},
        {255, 256, "Update scenes 256 to 257\nContinue?"},
        {300, 499, "Update scenes 301 to 500\nContinue?"},
        {499, 499, "Update scene 500\nContinue?"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.question);
        // The record only grows, so it is emptied before each case.
        mForm->mSent.clear();
        SetRange(mForm.get(), c.first, c.last);
        EXPECT_EQ(mForm->GetStartScene(), c.first);
        EXPECT_EQ(mForm->GetEndScene(), c.last);
        // The text is trimmed because the check is about the number and not about blanks around
        // it.
        EXPECT_EQ(start->GetText().trimmed(), QString::number(c.first + 1));
        EXPECT_EQ(end->GetText().trimmed(), QString::number(c.last + 1));
        emit mForm->GetApplyButton()->Released();
        ASSERT_NE(mForm->GetConfirmation(), nullptr);
        EXPECT_EQ(Text(mForm->GetConfirmation()), c.question);
        mForm->GetConfirmation()->ReportPositiveAction();
        EXPECT_EQ(mForm->mSent, QStringList{QString("%1-%2").arg(c.first).arg(c.last)});
    }
}

// The start and end fields' digits read on their dark faces (the text entry
// style drew them near-black on black).
TEST_F(UpdateSceneSafesFormTest, TheRangeFieldsDigitsStandOutFromTheirFaces)
{
    // These show as 301 and 500, so both fields have three digits to draw.
    SetRange(mForm.get(), 300, 499);
    mForm->show();
    SettleLayouts();
    // When the variable is set, a picture of the form is saved in the folder it names. The checks
    // are the same with or without it.
    if (const char* dir = getenv("VORDA_TEST_CAPTURE"))
        mForm->grab().save(QDir(dir).filePath("UpdateSceneSafesForm.png"));
    for (cValueWidget* field : {mForm->GetStartField(), mForm->GetEndField()})
        EXPECT_GT(InkPixelsOnFace(field), 130) << field->objectName().toStdString();
    mForm->hide();
}

TEST_F(UpdateSceneSafesFormTest, LockedScenesSplitTheRangeIntoRunsAndAreToldOnce)
{
    // With the confirmation off, Apply sends straight away and the locked message is the only
    // popup to deal with.
    SetConfirmation(false);
    struct sCase
    {
        std::set<UWORD> locked;
        QStringList sent;
    };
    std::set<UWORD> all;
    for (UWORD s = 0; s < 10; ++s)
        all.insert(s);
    // With 2 and 7 locked, the range 0 to 9 is cut into 0-1, 3-6 and 8-9. With 1 and 3 locked,
    // runs of a single scene come out as 0-0 and 2-2. A lock at either end shortens the range
    // without leaving an empty run, and with all ten locked nothing is sent.
    const sCase cases[] = {
        {{}, {"0-9"}}, {{3, 4}, {"0-2", "5-9"}}, {{0}, {"1-9"}}, {{9}, {"0-8"}}, {{2, 7}, {"0-1", "3-6", "8-9"}},
        {{1, 3}, {"0-0", "2-2", "4-9"}}, {{0, 1, 2, 3, 4, 5, 6, 7, 8}, {"9-9"}}, {all, {}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(QStringList(c.sent).join(" ").toStdString());
        mForm->mLocked = c.locked;
        mForm->mSent.clear();
        SetRange(mForm.get(), 0, 9);
        emit mForm->GetApplyButton()->Released();
        EXPECT_EQ(mForm->mSent, c.sent);
        // The message is due exactly when some scene is locked. The pointer is tested first
        // because the message may not have been made yet when the first case runs.
        EXPECT_EQ(mForm->GetLockedMessage() && mForm->GetLockedMessage()->IsDisplaying(), !c.locked.empty());
        if (mForm->GetLockedMessage() && mForm->GetLockedMessage()->IsDisplaying()) {
            EXPECT_EQ(Text(mForm->GetLockedMessage()), "Some of the selected scenes are\nlocked and will not be updated");
            // Dismissed before the next case, or a message still open from this one would be taken
            // for a new one.
            mForm->GetLockedMessage()->ReportPositiveAction();
        }
    }
}

TEST_F(UpdateSceneSafesFormTest, TheBusyProgressFollowsTheObjectsLeftAndBlocksThePullOut)
{
    MakePopup();
    cUpdateSceneSafesForm* form = mPopup->GetForm();
    form->DisplaySceneAddingObjectsBusyStatusSlot();
    EXPECT_TRUE(mPopup->IsBlocked());
    ASSERT_NE(form->GetBusyMessage()->GetProgressBar(), nullptr);
    // The bar's own maximum is read here, so the checks below do not depend on how finely it is
    // divided.
    const int maximum = form->GetBusyMessage()->GetProgressBar()->maximum();
    // The slot is told how many objects are left. The first count, 100, becomes the whole and the
    // bar stands at 0; with 50 left it is at half, and with none left at its maximum.
    form->SceneAddingObjectsBusyStatusChangedSlot(100);
    EXPECT_EQ(form->GetBusyMessage()->GetProgressBar()->value(), 0);
    form->SceneAddingObjectsBusyStatusChangedSlot(50);
    EXPECT_EQ(form->GetBusyMessage()->GetProgressBar()->value(), maximum / 2);
    form->SceneAddingObjectsBusyStatusChangedSlot(0);
    EXPECT_EQ(form->GetBusyMessage()->GetProgressBar()->value(), maximum);
    // Opening while busy loads nothing and opens nothing.
    WriteFile(QByteArray(1, char(7)));
    // The file now begins with a version that cannot be read, so loading it would log an error.
    // The count of zero shows that Open did not read the file while the form was busy.
    mPopup->Open();
    EXPECT_EQ(ErrorCount("Invalid Scene Update Filters Version"), 0);
    form->RemoveSceneAddingObjectsBusyStatusSlot();
    EXPECT_FALSE(mPopup->IsBlocked());
    // A question blocks it too, until it is answered.
    SetConfirmation(true);
    emit form->GetApplyButton()->Released();
    EXPECT_TRUE(mPopup->IsBlocked());
    // Any answer ends the block. No is used because it sends nothing.
    form->GetConfirmation()->ReportNegativeAction();
    EXPECT_FALSE(mPopup->IsBlocked());
}

TEST_F(UpdateSceneSafesFormTest, NamesAndColoursCannotBeMarkedAndTheSoftKeysCannotBeReached)
{
    cUpdateSceneSafesTableModel* m = mForm->GetUpdateModel();
    EXPECT_FALSE(mForm->Ui().mSoftkeyButton->isEnabled());
    EXPECT_EQ(mForm->Ui().mMainPanel->GetTitle(), "Update Scene Range");
    // The column given for each type is the name or colour item that a range update leaves out.
    // The column just before it is an ordinary item.
    const struct {
        cSceneSafesTableModelBase::eSafeType type;
        int column;
    } names[] = {{cSceneSafesTableModelBase::ST_INPUT, 15},  {cSceneSafesTableModelBase::ST_MIX, 12},
                 {cSceneSafesTableModelBase::ST_FX_SEND, 4}, {cSceneSafesTableModelBase::ST_FX_RETURN, 5},
                 {cSceneSafesTableModelBase::ST_MIDI_STRIP, 1}, {cSceneSafesTableModelBase::ST_DCA, 3}};
    for (const auto& name : names) {
        SCOPED_TRACE(name.type);
        // The type is chosen first, since it decides which items the columns stand for.
        m->SetSafeType(name.type);
        m->setData(m->index(0, name.column), true, Qt::EditRole);
        // A cell that gives no value and one that gives false both count as unmarked.
        EXPECT_FALSE(m->data(m->index(0, name.column)).isValid() && m->data(m->index(0, name.column)).toBool());
        // The item beside it can be marked.
        m->setData(m->index(0, name.column - 1), true, Qt::EditRole);
        // Shows that the refusal above belongs to that column, and that the table as a whole still
        // takes marks.
        EXPECT_TRUE(m->data(m->index(0, name.column - 1)).toBool());
    }
    // Looks at the filter records themselves, so a mark that the table hides but still stores
    // would be found.
    EXPECT_FALSE(m->SurfaceFilter().mMIDIStrip[0].mFlag[1]);
    EXPECT_FALSE(m->StageBoxFilter().mInput[0].mFlag[5]);
}

// A new mixer configuration moves each bus's marks to that bus's new mix
// number and drops the buses that are gone, so Apply updates the buses the
// user marked and not whatever now sits at their old numbers.
TEST_F(UpdateSceneSafesFormTest, ANewMixerConfigurationKeepsEachBusMarksOnThatBus)
{
    cUpdateSceneSafesTableModel* m = mForm->GetUpdateModel();
    // Starts from an empty filter, so the marks checked at the end are the two set here or ones
    // the move made.
    m->SetStageBoxSceneSafesOrRecallFilter(cStageBoxSceneSafesOrRecallFilter());
    const auto level = tTypes::eMixSafeType(6);
    // Mono aux 1 is mix 6 and the stereo matrix mix 18 before the change.
    m->SetMixData(level, 6, true);
    m->SetMixData(level, 18, true);
    m->SetSafeType(cSceneSafesTableModelBase::ST_MIX);

    // 4 mono and 2 stereo groups, 3 FX sends, 6 mono auxes, two mains, no
    // matrix: mono aux 1 is mix 10 now, and mix 6 the second stereo group.
    const sMixerConfigurationSettings after = MakeMixerConfiguration(4, 2, 2, 1, 6, 0, eMainMixLR, 0, 0, 0);
    cQZNetMessage mixer = MixerConfigurationMessage(after);
    // The new configuration is stored in the discovery object before the signal is emitted, so
    // that it is already there when the form handles the change.
    ASSERT_TRUE(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&mixer));
    emit mHolder->MixerConfigurationChanged(false);
    Settle();

    EXPECT_TRUE(m->GetMixData(level, 10));
    // Mix 6 is a stereo group now. A mark left at the old number would make Apply update a bus the
    // user never chose.
    EXPECT_FALSE(m->GetMixData(level, 6));
    // The matrix no longer exists, so its mark is dropped and not moved to another bus.
    EXPECT_FALSE(m->GetMixData(level, 18));
    // The filter has to carry the new configuration along with the moved marks, because mix
    // numbers have a meaning only together with it.
    EXPECT_FALSE(m->StageBoxFilter().mMixerConfiguration != after);
    // The mono aux's row (row 6) shows its mark.
    const int row = m->ConvertMixOutputNumberToRowNumber(10);
    // The four mono and two stereo groups fill rows 0 to 5, one row each, so the first mono aux is
    // in row 6 although its mix number is 10.
    ASSERT_EQ(row, 6);
    EXPECT_TRUE(m->data(m->index(row, 6)).toBool());
    // Row 5 is the second stereo group, which now has the old number of the marked aux.
    EXPECT_FALSE(m->data(m->index(5, 6)).toBool());
}

TEST_F(UpdateSceneSafesFormTest, TheFiltersFileBytesAndItsRoundTrip)
{
    cUpdateSceneSafesTableModel* m = mForm->GetUpdateModel();
    // One mark in the DCA items, one in the soft keys and one in the other items, so the round
    // trip covers several parts of the file.
    m->SetDCAData(tTypes::eDCASafeType(1), 5, true);
    m->SetSoftkeyData(3, true);
    m->SetOtherData(tTypes::eStageBoxOtherSafeType(6), true);
    mForm->SaveFilters();
    const QByteArray bytes = FileBytes();
    ASSERT_GT(bytes.size(), 1 + 1 + 3292 + 1 + 172);
    // The fixed parts are the file version, the rack record's version, 3292 bytes of rack items,
    // the surface record's version and 172 bytes of surface items. What is left over is the mixer
    // configuration, whose size is measured here and not assumed.
    const int configuration = bytes.size() - (1 + 1 + 3292 + 1 + 172);
    EXPECT_EQ(UBYTE(bytes[0]), 1);
    EXPECT_EQ(UBYTE(bytes[1]), 5);
    // The last byte of the rack record: two version bytes, the configuration and the item block,
    // less one because positions start at 0. The surface record's version follows directly.
    const int rackEnd = 2 + configuration + 3292 - 1;
    EXPECT_EQ(UBYTE(bytes[rackEnd]), 0x86);
    EXPECT_EQ(UBYTE(bytes[rackEnd + 1]), 5);
    EXPECT_EQ(UBYTE(bytes.back()), 0x92);
    // No temporary file is left beside the real one after a save.
    EXPECT_FALSE(QFile::exists(mForm->GetFiltersFilePath() + ".tmp"));

    *m->GetStageBoxFilter() = cStageBoxSceneSafesOrRecallFilter();
    *m->GetSurfaceFilter() = cSurfaceSceneSafesOrRecallFilter();
    mForm->LoadFilters();
    EXPECT_TRUE(m->GetDCAData(tTypes::eDCASafeType(1), 5));
    EXPECT_TRUE(m->GetSoftkeyData(3));
    EXPECT_TRUE(m->GetOtherData(tTypes::eStageBoxOtherSafeType(6)));
    // The neighbour of the marked DCA stays clear, which a block read one place off would not
    // guarantee.
    EXPECT_FALSE(m->GetDCAData(tTypes::eDCASafeType(1), 4));
    // The ganging switch shows what was loaded.
    EXPECT_EQ(mForm->GetOtherStateSwitches().at(cSceneSafesFormBase::OS_GANGING)->GetCurrentState(), 1);

    // Version 4 records (item blocks of 3260 and 140 bytes) are read.
    QByteArray old = bytes.left(2 + configuration);
    // Keeps the file version and the configuration and changes only the rack record's version.
    // Both item blocks of version 4 are 32 bytes shorter than those of version 5: 3292 - 3260 and
    // 172 - 140.
    old[1] = char(4);
    QByteArray rackBlock(3260, 0);
    rackBlock[0] = 1;
    // The shorter block ends with the same byte as the version 5 record does, now at position
    // 3259.
    rackBlock[3259] = char(0x86);
    QByteArray surfaceBlock(140, 0);
    surfaceBlock[139] = char(0x92);
    old += rackBlock + QByteArray(1, char(4)) + surfaceBlock;
    WriteFile(old);
    mForm->LoadFilters();
    // Both marks were set before this load and are absent from the old file, so loading replaces
    // the filters and does not add to them.
    EXPECT_FALSE(m->GetDCAData(tTypes::eDCASafeType(1), 5));
    EXPECT_FALSE(m->GetSoftkeyData(3));
}

TEST_F(UpdateSceneSafesFormTest, ApplyingKeepsTheMarksInTheFiltersFile)
{
    SetConfirmation(false);
    cUpdateSceneSafesTableModel* m = mForm->GetUpdateModel();
    m->SetDCAData(tTypes::eDCASafeType(1), 7, true);
    SetRange(mForm.get(), 2, 4);
    emit mForm->GetApplyButton()->Released();
    EXPECT_EQ(mForm->mSent, QStringList{"2-4"});
    ASSERT_FALSE(FileBytes().isEmpty());
    // The mark is cleared in memory, so finding it again after the load proves that Apply had
    // written it to the file.
    m->SetDCAData(tTypes::eDCASafeType(1), 7, false);
    mForm->LoadFilters();
    EXPECT_TRUE(m->GetDCAData(tTypes::eDCASafeType(1), 7));
}

TEST_F(UpdateSceneSafesFormTest, AFileThatCannotBeReadWholeKeepsTheFilters)
{
    cUpdateSceneSafesTableModel* m = mForm->GetUpdateModel();
    m->SetFXData(tTypes::eFXSafeType(0), 2, true);
    mForm->SaveFilters();
    const QByteArray good = FileBytes();
    // This mark is made after the save, so it exists in memory and not in the good bytes. A load
    // that took over any whole rack record before failing would lose it.
    m->SetFXSendData(tTypes::eFXSendSafeType(1), 3, true);
    struct sCase
    {
        const char* name;
        QByteArray bytes;
        const char* error;
    };
    // The surface case is the telling one: its rack record is complete and the cut falls inside
    // the last 172 bytes. Both records have to be read in full before either filter is replaced.
    // An empty file is reported as version 0.
    const sCase cases[] = {
        {"empty", QByteArray(), "Invalid Scene Update Filters Version: 0"},
        {"version 2", QByteArray(1, char(2)) + good.mid(1), "Invalid Scene Update Filters Version: 2"},
        {"rack record cut short", good.left(900), "Truncated SceneSafesOrRecallFilter"},
        {"surface record cut short", good.left(good.size() - 20), ""},
        {"rack record version 9", good.left(1) + QByteArray(1, char(9)) + good.mid(2), "Version: 9"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.bytes);
        AllowError(c.error);
        AllowError("Truncated");
        mForm->LoadFilters();
        EXPECT_TRUE(m->GetFXData(tTypes::eFXSafeType(0), 2));
        EXPECT_TRUE(m->GetFXSendData(tTypes::eFXSendSafeType(1), 3));
        // A case that names no error text is checked for its filters alone.
        if (*c.error) {
            EXPECT_GE(ErrorCount(c.error), 1);
        }
    }
    // A file that cannot be written leaves the old one whole.
    QFile::remove(mForm->GetFiltersFilePath());
    WriteFile(good);
    // Holds the path of the file, to be put back after the failed save.
    const QString folder = mForm->GetFiltersFilePath();
    // The path now names the folder itself, which cannot be opened as a file for writing.
    mForm->SetFiltersFilePath(TempPath() + "/Scenes");
    ExpectError("Could not open file");
    mForm->SaveFilters();
    mForm->SetFiltersFilePath(folder);
    EXPECT_EQ(FileBytes(), good);
}

} // namespace
