// The mixer configuration page: the fields and what they cost, the remaining
// mixes and FX units, Apply and Cancel, and the apply task from the store of
// the current settings to their recall in the new configuration.
#include "ConfigPagesTestSupport.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Forms/Setup/Config/MixerConfigForm.h"
#include "QZNet/Core/NetObject.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

using Field = cMixerConfigForm::eField;

// The page runs against mServices, which records the calls it receives and lets a test emit the
// answers, and against a clock that moves only when a test changes mNow.
class MixerConfigFormTest : public cConfigPageTest
{
protected:
    cMixerConfigForm* Make()
    {
        mForm = Hold(new cMixerConfigForm(nullptr, &mServices));
        // Timeouts are measured with this clock, so a test passes thirty seconds by adding to mNow
        // and never has to wait.
        mForm->SetClock([this] { return mNow; });
        Pump();
        return mForm;
    }
    // Clears the pointer without deleting: the page was handed to Hold in Make.
    void DestroyConfigPages() override { mForm = nullptr; }

    void Post(Field field, UWORD value)
    {
        // Goes through the field's own driver, so the page learns of the value as it does of an
        // edit. The Pump lets the counts and buttons catch up before the test reads them.
        mForm->GetFieldDriver(field)->PostContinuousControllerValue(value);
        Pump();
    }
    // Field values as the page's fields take them (mono fields count pairs).
    void Enter(const std::array<UWORD, cMixerConfigForm::NUMBER_OF_FIELDS>& values, int mode)
    {
        // The array must be in eField order. All nine fields and the mains mode are written, so
        // nothing of an earlier entry remains, but the page also passes through the mixtures in
        // between.
        for (int f = 0; f < cMixerConfigForm::NUMBER_OF_FIELDS; ++f)
            Post(Field(f), values[std::size_t(f)]);
        mForm->GetUi()->mMainsSelect->SetCurrentIndex(mode);
        Pump();
    }
    bool ApplyOn() const { return mForm->GetUi()->mApplyButton->isEnabled(); }
    bool CancelOn() const { return mForm->GetUi()->mResetButton->isEnabled(); }
    QString Mixes() const { return mForm->GetUi()->mMixesRemainingField->GetText(); }
    QString FX() const { return mForm->GetUi()->mFXRemainingField->GetText(); }
    // isHidden reads the widget's own flag and works on a page that was never shown, where
    // isVisible would be false whatever the cross does.
    bool MixesCross() const { return !mForm->GetUi()->mMixesRemainingImage->isHidden(); }
    bool FXCross() const { return !mForm->GetUi()->mFXRemainingImage->isHidden(); }
    void ConfirmApply()
    {
        mForm->ApplyButtonClicked();
        ASSERT_TRUE(mForm->GetConfirmationPopup()->IsDisplaying());
        // Yes is given by calling the page's handler directly. What happens next depends on the
        // busy state: the task starts, or the confirmation is kept for later.
        mForm->ActionPopupResult(mForm->GetConfirmationPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
        Pump();
    }

    cMixerConfigForm* mForm = nullptr;
    qint64 mNow = 1000;
};

TEST_F(MixerConfigFormTest, LoadsTheRacksConfigurationIntoNineNamedFields)
{
    {
        // Measured outside a holder, which could resize the page. The block destroys this page
        // before Make builds the one under test.
        cMixerConfigForm bare(nullptr, &mServices);
        EXPECT_EQ(bare.size(), QSize(788, 510));
    }
    Make();
    EXPECT_EQ(mForm->objectName(), "cMixerConfigForm");
    EXPECT_EQ(mForm->GetHelpTag(), "MixerConfig");
    EXPECT_EQ(mForm->GetUi()->mSetConfigPanel->geometry(), QRect(7, 7, 561, 488));
    EXPECT_EQ(mForm->GetUi()->mApplyButton->geometry(), QRect(172, 426, 100, 30));
    // In eField order, since the loop below uses the field number as the index.
    const char* const names[] = {"Group Mono", "Group Stereo", "Fx Mono",      "Fx Stereo", "Aux Mono",
                                 "Aux Stereo", "Matrix Mono",  "Matrix Stereo", "PAFL"};
    for (int f = 0; f < cMixerConfigForm::NUMBER_OF_FIELDS; ++f)
        EXPECT_EQ(QString(mForm->GetFieldDriver(Field(f))->GetAudioObject()->GetObjectName()),
                  QString("Mixer Config Form %1 Field").arg(names[f]));
    // The worked example: 2 mono groups show as 2 from a field value of 1.
    EXPECT_EQ(mForm->GetFieldDriver(Field::GROUP_MONO)->GetValueInterpreter()->GetCurrentValue(), 1);
    EXPECT_EQ(mForm->GetFieldWidget(Field::GROUP_MONO)->GetText().trimmed(), "2");
    EXPECT_EQ(mForm->GetFieldWidget(Field::GROUP_STEREO)->GetText().trimmed(), "1");
    EXPECT_EQ(mForm->GetUi()->mMainsSelect->GetSelectedItemText(), "LR");
    // 44 left of 64 means the loaded configuration takes 20 mixes, and 13 left of 16 means it
    // takes 3 FX units.
    EXPECT_EQ(Mixes(), "44");
    EXPECT_EQ(FX(), "13");
    EXPECT_FALSE(MixesCross());
    EXPECT_FALSE(ApplyOn());
    EXPECT_FALSE(CancelOn());
    EXPECT_FALSE(mForm->AreChangesPending());
    EXPECT_EQ(mForm->GetUi()->mMixesRemainingLabel->GetText().trimmed(), "Mixes Remaining");
    EXPECT_EQ(mForm->GetUi()->mFXRemainingLabel->GetText().trimmed(), "FX Remaining");
}

TEST_F(MixerConfigFormTest, RemainingCountsCrossesAndButtonsFollowTheEdit)
{
    Make();
    struct sCase {
        const char* what;
        std::array<UWORD, cMixerConfigForm::NUMBER_OF_FIELDS> fields; // GM GS FM FS AM AS MM MS PAFL
        int mode;
        QString mixes;
        bool mixesCross;
        QString fx;
        bool fxCross;
        bool apply;
    };
    // A mono field costs two mixes per step, a stereo field two, a PAFL two, and the mains 0, 2, 4
    // or 6 by mode. For 16 mono and 1 stereo FX send with LR that is 16 + 2 + 2 + 2 = 22, leaving
    // 42. An FX send takes one unit, mono or stereo, so 17 sends leave -1.
    const sCase cases[] = {
        {"31 stereo groups, 1 PAFL, no mains: exactly 64", {0, 31, 0, 0, 0, 0, 0, 0, 1}, 0, "0", false, "16", false,
         true},
        {"one stereo group more", {0, 32, 0, 0, 0, 0, 0, 0, 1}, 0, "-2", true, "16", false, false},
        {"16 mono and 1 stereo FX send", {0, 0, 8, 1, 0, 0, 0, 0, 1}, 1, "42", false, "-1", true, false},
        {"5.1 costs six", {0, 0, 0, 0, 0, 0, 0, 0, 1}, 5, "56", false, "16", false, true},
        {"L C R costs four", {0, 0, 0, 0, 0, 0, 0, 0, 1}, 4, "58", false, "16", false, true},
        {"LR+M costs four", {0, 0, 0, 0, 0, 0, 0, 0, 1}, 3, "58", false, "16", false, true},
        {"LR+Msum costs four", {0, 0, 0, 0, 0, 0, 0, 0, 1}, 2, "58", false, "16", false, true},
        {"everything at its top: 458", {32, 32, 8, 16, 32, 32, 32, 32, 10}, 5, "-394", true, "-16", true, false},
        {"the PAFL field never goes below 1", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, "60", false, "16", false, true},
    };
    // The last case posts 0 to the PAFL field, which is below its range. The field stays at 1, so
    // 64 - 2 for LR - 2 for the PAFL gives 60.
    AllowError("PostCCValue provided out of range value");
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(c.fields, c.mode);
        EXPECT_EQ(Mixes(), c.mixes);
        EXPECT_EQ(MixesCross(), c.mixesCross);
        EXPECT_EQ(FX(), c.fx);
        EXPECT_EQ(FXCross(), c.fxCross);
        EXPECT_EQ(ApplyOn(), c.apply);
        // Cancel stays available even when the edit is over a limit and Apply is off. Exactly 0
        // remaining still counts as possible.
        EXPECT_TRUE(CancelOn());
        EXPECT_TRUE(mForm->AreChangesPending());
        EXPECT_EQ(mForm->IsApplyPossible(), c.apply);
        // Without mains there are no main strips to gang or split, so that choice and its label
        // are hidden.
        const bool strips = c.mode != 0;
        EXPECT_EQ(!mForm->GetUi()->mLRChannelsGanged->isHidden(), strips);
        EXPECT_EQ(!mForm->GetUi()->mMainChannelStripsLabel->isHidden(), strips);
    }
    // Back to the rack's values: nothing to apply or cancel.
    mForm->CancelButtonClicked();
    Pump();
    EXPECT_EQ(Mixes(), "44");
    EXPECT_FALSE(ApplyOn());
    EXPECT_FALSE(CancelOn());
}

// On the screen, as the X server holds it: the remaining counts follow each
// edit at once, as the same window drawn afresh shows them, not only once
// the confirmation or something else repaints them.
TEST_F(MixerConfigFormTest, TheRemainingCountsOnTheScreenFollowTheEdit)
{
    if (QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "the screen is read back from the X server";
    Make();
    QWidget* window = mForm->window();
    window->move(0, 0);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 5000));
    Pump();
    QCoreApplication::processEvents();
    // Compares two pictures of the same area: what the X server holds now, and what the widget
    // paints when asked afresh. A field whose value changed without a repaint gives two different
    // pictures.
    auto onScreenAsDrawn = [&](QWidget* field) {
        const QRect area(field->mapTo(window, QPoint(0, 0)), field->size());
        const QImage screen = QGuiApplication::primaryScreen()
                                  ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        // Both images are brought to RGB32, so a difference in pixel format alone cannot make them
        // unequal.
        return screen == window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    };
    Enter({0, 2, 0, 0, 0, 0, 0, 0, 1}, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Mixes(), "58");
    EXPECT_EQ(FX(), "16");
    EXPECT_TRUE(onScreenAsDrawn(mForm->GetUi()->mMixesRemainingField));
    // Four steps of the mono FX field are 8 sends: 58 - 8 leaves 50 mixes and 16 - 8 leaves 8 FX
    // units, so both fields have to repaint.
    Enter({0, 2, 4, 0, 0, 0, 0, 0, 1}, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Mixes(), "50");
    EXPECT_EQ(FX(), "8");
    EXPECT_TRUE(onScreenAsDrawn(mForm->GetUi()->mMixesRemainingField)) << "Mixes Remaining";
    EXPECT_TRUE(onScreenAsDrawn(mForm->GetUi()->mFXRemainingField)) << "FX Remaining";
}

TEST_F(MixerConfigFormTest, TheEditedBytesFollowTheFieldsAndAnOddMonoCountLoadsLower)
{
    // Reported before the page exists, so the odd count is met while the page loads and not as a
    // later change.
    RackReports(MakeMixerConfiguration(3, 1, 2, 1, 2, 1, eMainMixLR, 1, 2, 1));
    Make();
    // 3 mono groups load as 2 and show as a pending change.
    EXPECT_EQ(mForm->GetEditedConfiguration().mNumberOfMonoGroups, 2);
    // The field holds pairs, so 3 becomes one pair, which is 2 groups. That differs from the
    // rack's 3, and the page shows a change nobody typed.
    EXPECT_TRUE(mForm->AreChangesPending());
    EXPECT_TRUE(ApplyOn());

    // The mono entries come back doubled in the bytes, 4, 1, 3 and 6 as 8, 2, 6 and 12, while the
    // stereo and PAFL entries are taken as they are.
    Enter({4, 5, 1, 2, 3, 4, 6, 7, 2}, 3);
    // Button 1 clears mMainLRStereo and button 0 sets it.
    mForm->GetStripsContainer()->SetSelectedButtonIndex(1);
    Pump();
    const sMixerConfigurationSettings& e = mForm->GetEditedConfiguration();
    EXPECT_EQ(e.mNumberOfMonoGroups, 8);
    EXPECT_EQ(e.mNumberOfStereoGroups, 5);
    EXPECT_EQ(e.mNumberOfMonoFXSends, 2);
    EXPECT_EQ(e.mNumberOfStereoFXSends, 2);
    EXPECT_EQ(e.mNumberOfMonoAuxes, 6);
    EXPECT_EQ(e.mNumberOfStereoAuxes, 4);
    EXPECT_EQ(e.mMainMixMode, eMainMixLRM);
    EXPECT_FALSE(e.mMainLRStereo);
    EXPECT_EQ(e.mNumberOfStereoMatrices, 7);
    EXPECT_EQ(e.mNumberOfMonoMatrices, 12);
    EXPECT_EQ(e.mNumberOfPAFLs, 2);
    mForm->GetStripsContainer()->SetSelectedButtonIndex(0);
    Pump();
    EXPECT_TRUE(mForm->GetEditedConfiguration().mMainLRStereo);
}

TEST_F(MixerConfigFormTest, ApplyStoresSendsWaitsForTheConfigurationAndRecalls)
{
    Make();
    Post(Field::AUX_STEREO, 2);
    ASSERT_TRUE(ApplyOn());
    // A copy, because the page's own edited configuration can be replaced when the rack reports
    // one.
    const sMixerConfigurationSettings edited = mForm->GetEditedConfiguration();
    ConfirmApply();
    // The system is marked busy before the store is requested. The states seen in this test are 1
    // waiting for the store, 3 waiting for the configuration, 5 waiting for the recall and 0 idle.
    EXPECT_EQ(mServices.mCalls, QStringList({"busy", "store"}));
    EXPECT_EQ(mForm->GetTaskState(), 1);
    EXPECT_TRUE(mForm->GetWaitPopup()->IsDisplaying());
    EXPECT_FALSE(ApplyOn());
    EXPECT_TRUE(mForm->GetTaskTimer()->isActive());

    // A second confirmation while the task runs is refused.
    ExpectError("Cannot apply mix config - form is busy");
    mForm->ActionPopupResult(mForm->GetConfirmationPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    // An answer out of turn changes nothing.
    ExpectError("Unexpected mix config task state (1)");
    mForm->SceneCurrentSettingsRecalled();
    EXPECT_EQ(mForm->GetTaskState(), 1);

    emit mServices.CurrentSettingsStored();
    Pump();
    EXPECT_EQ(mForm->GetTaskState(), 3);
    ASSERT_EQ(mServices.mSentMixer.size(), 1u);
    // The configuration is sent only after the store has been answered; until then the list of
    // sent mixers stays empty.
    EXPECT_TRUE(mServices.mSentMixer[0] == edited);
    // The store answer arrives once only: the connection is gone.
    emit mServices.CurrentSettingsStored();
    Pump();
    EXPECT_EQ(mForm->GetTaskState(), 3);

    // The rack reporting the configuration is what moves the task from 3 to 5 and asks for the
    // recall. The send itself does not.
    RackReports(edited);
    EXPECT_EQ(mForm->GetTaskState(), 5);
    EXPECT_EQ(mServices.mCalls, QStringList({"busy", "store", "send mixer", "recall"}));
    EXPECT_TRUE(mForm->GetWaitPopup()->IsDisplaying());

    emit mServices.SceneCurrentSettingsRecalled();
    Pump();
    EXPECT_EQ(mForm->GetTaskState(), 0);
    EXPECT_FALSE(mForm->GetWaitPopup()->IsDisplaying());
    EXPECT_FALSE(mForm->GetTaskTimer()->isActive());
    // The task is already over, but the buttons are judged again when the busy state ends. The
    // edit now equals the rack's configuration, so both are off.
    mServices.EndBusy();
    Pump();
    EXPECT_FALSE(ApplyOn());
    EXPECT_FALSE(CancelOn());
    // One more stereo aux than before costs two mixes, 44 - 2.
    EXPECT_EQ(Mixes(), "42");
}

TEST_F(MixerConfigFormTest, AConfirmationWhileBusyRunsWhenTheBusyStateEnds)
{
    Make();
    // An edit over the limit is not offered when the busy state ends.
    Post(Field::GROUP_STEREO, 32);
    // 32 stereo groups alone take all 64 mixes, so the end of the busy state must judge the edit
    // again and not simply switch Apply on.
    mServices.SetSystemBusy();
    mServices.EndBusy();
    Pump();
    EXPECT_FALSE(ApplyOn());
    EXPECT_TRUE(CancelOn());
    mServices.mCalls.clear();
    Post(Field::GROUP_STEREO, 3);
    mServices.SetSystemBusy();
    // Cleared after SetSystemBusy, so the calls compared below come from the confirmation and the
    // deferred run alone.
    mServices.mCalls.clear();
    Pump();
    EXPECT_FALSE(ApplyOn());
    ConfirmApply();
    EXPECT_TRUE(mForm->IsApplyDeferred());
    EXPECT_TRUE(mServices.mCalls.isEmpty());
    mServices.EndBusy();
    Pump();
    EXPECT_FALSE(mForm->IsApplyDeferred());
    EXPECT_EQ(mServices.mCalls, QStringList({"busy", "store"}));
    EXPECT_EQ(mForm->GetTaskState(), 1);
    AllowError("gave up waiting");
    // Runs the started task into its timeout, so that it is not left waiting when the test ends.
    mNow += cMixerConfigForm::kTaskTimeoutMs;
    mForm->CheckTaskTimeout();
}

TEST_F(MixerConfigFormTest, AnAnswerThatNeverComesIsGivenUpAfterThirtySeconds)
{
    Make();
    Post(Field::GROUP_STEREO, 3);
    ConfirmApply();
    emit mServices.CurrentSettingsStored();
    Pump();
    ASSERT_EQ(mForm->GetTaskState(), 3);
    // One millisecond short of the limit nothing happens. At the limit itself the task is given
    // up, so the comparison includes the limit.
    mNow += cMixerConfigForm::kTaskTimeoutMs - 1;
    mForm->CheckTaskTimeout();
    EXPECT_EQ(mForm->GetTaskState(), 3);
    ExpectError("gave up waiting in state 3");
    mNow += 1;
    mForm->CheckTaskTimeout();
    EXPECT_EQ(mForm->GetTaskState(), 0);
    EXPECT_FALSE(mForm->GetWaitPopup()->IsDisplaying());
    EXPECT_FALSE(mForm->GetTaskTimer()->isActive());
    // The page is idle again: a late configuration reloads it, a late recall
    // answer finds no connection.
    emit mServices.SceneCurrentSettingsRecalled();
    // While idle a reported configuration is loaded instead of being taken as the answer to a
    // send. Two stereo groups, LR and one PAFL take 4 + 2 + 2 mixes, leaving 56.
    RackReports(MakeMixerConfiguration(0, 2, 0, 0, 0, 0, eMainMixLR, 1, 0, 0));
    EXPECT_EQ(Mixes(), "56");
    EXPECT_FALSE(ApplyOn());
}

TEST_F(MixerConfigFormTest, AConfigurationArrivingWhileIdleReplacesTheEdits)
{
    Make();
    Post(Field::AUX_MONO, 5);
    EXPECT_TRUE(mForm->AreChangesPending());
    // The unsent mono aux edit is dropped without a question. Four stereo groups, two stereo FX
    // sends and two PAFLs take 8 + 4 + 4 mixes, leaving 48.
    RackReports(MakeMixerConfiguration(0, 4, 0, 2, 0, 0, eMainMixNone, 2, 0, 0));
    EXPECT_EQ(mForm->GetFieldWidget(Field::AUX_MONO)->GetText().trimmed(), "0");
    EXPECT_EQ(mForm->GetFieldWidget(Field::GROUP_STEREO)->GetText().trimmed(), "4");
    EXPECT_FALSE(mForm->AreChangesPending());
    EXPECT_TRUE(mForm->GetUi()->mLRChannelsGanged->isHidden());
    EXPECT_EQ(Mixes(), "48");
}

TEST_F(MixerConfigFormTest, AnUnknownMainsModeLeavesTheListAsItWasAndShowsAsPending)
{
    Make();
    AllowError("Main Mix Mode");
    AllowError("main mix mode");
    ExpectError("MainsCombo attempt to set item out of range");
    RackReports(MakeMixerConfiguration(2, 1, 2, 1, 2, 1, 7, 1, 2, 1));
    EXPECT_EQ(mForm->GetUi()->mMainsSelect->GetSelectedItemText(), "LR");
    EXPECT_EQ(mForm->GetEditedConfiguration().mMainMixMode, eMainMixLR);
    // The list kept LR while the rack holds mode 7. The two differ, so the page offers Apply,
    // which would send LR.
    EXPECT_TRUE(mForm->AreChangesPending());
    EXPECT_TRUE(ApplyOn());
}

TEST_F(MixerConfigFormTest, AnswersWhileIdleAreLoggedAndIgnored)
{
    Make();
    ExpectError("Unexpected mix config task state (0)");
    // Called directly, because while idle the page has no connection through which an emitted
    // signal would arrive.
    mForm->CurrentSettingsStored();
    mForm->SceneCurrentSettingsRecalled();
    EXPECT_EQ(mForm->GetTaskState(), 0);
    EXPECT_TRUE(mServices.mCalls.isEmpty());
}

} // namespace
