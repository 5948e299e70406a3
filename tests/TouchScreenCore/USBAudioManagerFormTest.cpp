// The USB audio page: its views of the seventeen player states as its net
// object picks them, the time and format texts, the blinking labels, the
// selection reports (a touch at once, other changes after 500 ms of quiet,
// the back end's own never echoed), the skip rule and the Format question.
#include "KRX/TouchScreen/Forms/Setup/Audio/USBAudioManagerForm.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/TouchScreen/Core/SocketWidget.h"
#include "KRX/TouchScreen/Core/USBAudioTouchScreenNetObject.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "support/ProbeNetObject.h"
#include "ChannelModelTestSupport.h"
#include "TextFitTestSupport.h"

#include <QDir>
#include <QFontMetricsF>
#include <QMetaObject>

#include <memory>

namespace {

using cObject = cUSBAudioTouchScreenNetObject;

class USBAudioManagerFormTest : public cChannelModelTest
{
protected:
    void SetUp() override
    {
        cChannelModelTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        mManager = std::make_unique<cProbeNetObject>(cObject::kManagerName, cObject::kNumberOfParameters);
        mManager->SetParameter(cObject::kStateParameter, {eUSBAudioNoKey}, false);
        AllowError("SourceMethod: 0x");
        mPage = new cUSBAudioManagerForm(nullptr);
        mHolderWidget = std::make_unique<cFormHolder>(eTouchScreenUnified, mPage, QSize(790, 600));
        mHolderWidget->show();
        mPage->AboutToShowForm();
        LinkAll();
        Pump();
    }
    void DestroyObjects() override
    {
        mHolderWidget.reset();
        mManager.reset();
        cChannelModelTest::DestroyObjects();
    }
    const Ui_cUSBAudioManagerForm& Ui() const { return mPage->GetUi(); }
    cObject* Object() const { return mPage->NetObject(); }
    void State(eUSBAudioState state) { Object()->ProcessAudioState(state); }
    void Files(int count)
    {
        for (int i = 0; i < count; ++i)
            mPage->AddFileToPlayList(QString("Track %1.wav").arg(i + 1));
    }
    // Enabled flags and lamps of play/pause, record, stop, skip forward and back.
    QString Transport() const
    {
        QString out;
        for (cSwitchWidget* b : {Ui().mPlayPauseButton, Ui().mRecordButton, Ui().mStopTrackButton,
                                 Ui().mForwardTrackButton, Ui().mReverseTrackButton})
            out += QString(b->isEnabled() ? "E" : "-") + (b->GetIsOn() ? "*" : ".");
        return out;
    }
    static void Fire(QTimer* timer) { QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection); }

    std::unique_ptr<cProbeNetObject> mManager;
    cUSBAudioManagerForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolderWidget;
};

TEST_F(USBAudioManagerFormTest, TimesAndFormatsReadAsTheyShould)
{
    const std::pair<UWORD, const char*> times[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {3599, "00:59:59"}, {35999, "09:59:59"}, {36000, "10:00:00"},
        {65535, "18:12:15"}};
    for (const auto& t : times)
        EXPECT_EQ(cUSBAudioManagerForm::CalculateTimeString(t.first).toStdString(), t.second) << t.first;
    mPage->SampleRateAndBitDepthSlot(32000, 16);
    EXPECT_EQ(Ui().mSampleRateAndBitDepthText->GetText().toStdString(), "16bit / 32000 Hz");
    mPage->SampleRateAndBitDepthSlot(88200, 24);
    EXPECT_EQ(Ui().mSampleRateAndBitDepthText->GetText().toStdString(), "24bit / 88.2 kHz");
    mPage->SampleRateAndBitDepthSlot(0, 24);
    EXPECT_EQ(Ui().mSampleRateAndBitDepthText->GetText().toStdString(), "");
    // The total shows without its label; a remaining time with it.
    mPage->TimeRemainingSlot(61);
    EXPECT_FALSE(Ui().mTimeRemainingLabel->isHidden());
    mPage->TotalTrackTimeSlot(3725);
    EXPECT_EQ(Ui().mTimeRemainingText->GetText().toStdString(), "01:02:05");
    EXPECT_TRUE(Ui().mTimeRemainingLabel->isHidden());
    mPage->SetFormatPercentElapsed(140);
    EXPECT_EQ(Ui().mFormatPercentLabel->GetText().toStdString(), "100 %");
}

TEST_F(USBAudioManagerFormTest, EachStateHasItsView)
{
    struct sCase {
        eUSBAudioState mState;
        const char* mStatus;
        const char* mTransport; // play/pause, record, stop, forward, back: enabled (E) and lit (*)
        bool mFormat;
        bool mLists;
        int mPlayFiles; // left in the play list
    };
    // Three files, the middle one the back end's track and selected.
    const sCase cases[] = {
        {eUSBAudioNoKey, "USB - Unplugged", "-.-.-.-.-.", false, true, 0},
        {eUSBAudioKeyIncompatible, "Error - Key Incompatible", "-.-.-.-.-.", false, true, 3},
        {eUSBAudioCheckingFileSystem, "Checking File System...", "-.-.-.-.-.", false, true, 3},
        {eUSBAudioInvalidFileSystem, "Error - Invalid File System", "-.-.-.-.-.", true, true, 3},
        {eUSBAudioBuildingRecordList, "Building Record Folder...", "-.-.-.-.-.", false, false, 3},
        {eUSBAudioBuildingPlayList, "Building Play Folder...", "-.-.-.-.-.", false, false, 3},
        {eUSBAudioChangingFolder, "Changing Folder State", "-.-.-.-.-.", false, true, 3},
        {eUSBAudioInvalidFile, "Invalid File", "-.-.-.E.E.", true, true, 3},
        // Coming from another state than no key, the net object holds the lists
        // until the selected track is set up again.
        {eUSBAudioStopped, "Stopped", "E.E.-*-.-.", false, false, 3},
        {eUSBAudioPaused, "Paused", "E.-.E.-.-.", false, true, 3},
        {eUSBAudioPlaying, "Playing", "E*-.E.E.E.", false, true, 3},
        {eUSBAudioRecordArming, "Arming...", "-.-.-.-.-.", false, true, 3},
        {eUSBAudioRecordingArmed, "Armed", "E.E*E*-.-.", false, false, 3},
        {eUSBAudioRecording, "Recording", "-*-*E.-.-.", false, false, 3},
        {eUSBAudioFormatting, "Formatting...", "-.-.-.-.-.", false, true, 0},
        {eUSBAudioResetting, "Resetting...", "-.-.-.-.-.", false, true, 3},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(int(c.mState));
        mPage->ClearPlayList();
        Files(3);
        mPage->TrackSetInBackendSlot(ePlayFolder, 1);
        // Each view starts from lists that are open.
        mPage->SetFileListsEnabled(true);
        mPage->GetUi().mFormatButton->setEnabled(false);
        State(c.mState);
        EXPECT_EQ(mPage->GetUSBStatusText().toStdString(), c.mStatus);
        EXPECT_EQ(Transport().toStdString(), c.mTransport);
        EXPECT_EQ(Ui().mFormatButton->isEnabled(), c.mFormat);
        EXPECT_EQ(mPage->GetPlayListBox()->isEnabled(), c.mLists);
        EXPECT_EQ(mPage->PlayList().size(), c.mPlayFiles);
    }
    // Formatting and resetting leave the states as recording wrote them.
    EXPECT_EQ(mPage->GetPlayerState(), cUSBAudioManagerForm::ePlayerPlaying);
    EXPECT_EQ(mPage->GetRecorderState(), cUSBAudioManagerForm::eRecorderActive);
    // Stopped with the files open: play only with a selection, the skips by the rule.
    mPage->StoppedState(true);
    EXPECT_EQ(Transport().toStdString(), "E.E.-*E.E.");
    EXPECT_TRUE(Ui().mFormatButton->isEnabled());
    EXPECT_EQ(Ui().mTimeElapsedText->GetText().toStdString(), "00:00:00");
    mPage->GetPlayListBox()->SetNoSelectedItem();
    mPage->StoppedState(true);
    EXPECT_EQ(Transport().toStdString(), "-.E.-*-.-.");
    // The notice only takes record away.
    mPage->SetTransportControlsEnabled(true);
    mPage->DiskFull();
    EXPECT_EQ(mPage->GetUSBStatusText().toStdString(), "Disk is full! Cannot record.");
    EXPECT_FALSE(Ui().mRecordButton->isEnabled());
    EXPECT_TRUE(Ui().mPlayPauseButton->isEnabled());
}

TEST_F(USBAudioManagerFormTest, LabelsBlinkOnlyWhileTheirStateLasts)
{
    State(eUSBAudioPaused);
    EXPECT_EQ(mPage->GetPlayerState(), cUSBAudioManagerForm::ePlayerPaused);
    EXPECT_FALSE(Ui().mPausedLabel->isHidden());
    ASSERT_TRUE(mPage->GetPausedLabelTimer()->isActive());
    EXPECT_EQ(mPage->GetPausedLabelTimer()->interval(), 750);
    Fire(mPage->GetPausedLabelTimer());
    EXPECT_TRUE(Ui().mPausedLabel->isHidden());
    Fire(mPage->GetPausedLabelTimer());
    EXPECT_FALSE(Ui().mPausedLabel->isHidden());
    State(eUSBAudioPlaying);
    EXPECT_TRUE(Ui().mPausedLabel->isHidden());
    EXPECT_FALSE(mPage->GetPausedLabelTimer()->isActive());

    State(eUSBAudioRecordingArmed);
    EXPECT_FALSE(Ui().mArmedLabel->isHidden());
    EXPECT_FALSE(Ui().mTimeRemainingLabel->isHidden());
    EXPECT_EQ(Ui().mTimeElapsedText->GetText().toStdString(), "00:00:00");
    State(eUSBAudioFormatting);
    EXPECT_TRUE(Ui().mArmedLabel->isHidden());
    EXPECT_FALSE(mPage->GetArmedLabelTimer()->isActive());
    EXPECT_TRUE(Ui().mTimeRemainingLabel->isHidden());
    // Formatting blinks its text only; the bar and the percentage stay.
    Fire(mPage->GetFormatLabelTimer());
    EXPECT_TRUE(Ui().mFormattingLabel->isHidden());
    EXPECT_FALSE(Ui().mFormatPercentLabel->isHidden());
    State(eUSBAudioStopped);
    EXPECT_TRUE(Ui().mFormatPercentLabel->isHidden());
    EXPECT_FALSE(mPage->GetFormatLabelTimer()->isActive());
}

TEST_F(USBAudioManagerFormTest, SelectionsAreReportedAfterQuietAtOnceOnATouchAndNeverEchoed)
{
    Files(5);
    State(eUSBAudioStopped);
    const UWORD before = Object()->GetSelectedTrack();
    // Three changes without a touch (the external controller): one report, of the last.
    for (int index : {1, 2, 3})
        mPage->GetPlayListBox()->SetSelectedIndex(index);
    EXPECT_EQ(Object()->GetSelectedTrack(), before) << "nothing before the quiet";
    ASSERT_TRUE(mPage->GetSelectionTimer()->isActive());
    EXPECT_EQ(mPage->GetSelectionTimer()->interval(), 500);
    Fire(mPage->GetSelectionTimer());
    EXPECT_EQ(Object()->GetSelectedTrack(), 3);

    // A touch on the list reports its change at once.
    mPage->PlayFileListPressed();
    mPage->GetPlayListBox()->SetSelectedIndex(4);
    EXPECT_EQ(Object()->GetSelectedTrack(), 4);
    EXPECT_FALSE(mPage->GetSelectionTimer()->isActive());

    // The back end's own track is selected but not sent back.
    mPage->TrackSetInBackendSlot(ePlayFolder, 0);
    EXPECT_EQ(mPage->GetPlayListBox()->GetSelectedIndex(), 0);
    EXPECT_EQ(Ui().mFileNameText->GetText().toStdString(), "Track 1.wav");
    EXPECT_FALSE(mPage->GetSelectionTimer()->isActive());
    EXPECT_EQ(Object()->GetSelectedTrack(), 4);
    // Outside the list: nothing changes.
    mPage->TrackSetInBackendSlot(ePlayFolder, 9);
    EXPECT_EQ(mPage->GetPlayListBox()->GetSelectedIndex(), 0);

    // A record-folder track brings its tab forward and clears the play list's selection.
    mPage->AddFileToRecList("Take 1.wav");
    mPage->AddFileToRecList("Take 2.wav");
    mPage->TrackSetInBackendSlot(eRecordFolder, 1);
    EXPECT_EQ(mPage->GetRecListBox()->GetSelectedIndex(), 1);
    EXPECT_LT(mPage->GetPlayListBox()->GetSelectedIndex(), 0);
    EXPECT_EQ(mPage->GetFolderTabGroup()->GetActiveTab(), mPage->GetFolderTabGroup()->GetTab(1));
}

TEST_F(USBAudioManagerFormTest, TheSkipRuleFollowsTheBackEndsTrack)
{
    struct sCase {
        int mFiles, mTrack;
        bool mForward, mBack;
    };
    for (const sCase& c : {sCase{1, 0, false, false}, sCase{3, 0, true, false}, sCase{3, 2, false, true},
                           sCase{3, 1, true, true}}) {
        SCOPED_TRACE(QString("%1 files, track %2").arg(c.mFiles).arg(c.mTrack).toStdString());
        mPage->ClearPlayList();
        Files(c.mFiles);
        mPage->TrackSetInBackendSlot(ePlayFolder, UWORD(c.mTrack));
        State(eUSBAudioPlaying);
        EXPECT_EQ(Ui().mForwardTrackButton->isEnabled(), c.mForward);
        EXPECT_EQ(Ui().mReverseTrackButton->isEnabled(), c.mBack);
    }
    // A skip while playing holds the transport and reports the next track at once, stopping.
    mPage->ForwardButtonPressed();
    EXPECT_FALSE(Ui().mPlayPauseButton->isEnabled());
    EXPECT_EQ(Object()->GetSelectedTrack(), 2);
    EXPECT_TRUE(Object()->IsResumePlayback());
}

TEST_F(USBAudioManagerFormTest, TheTransportKeysAndEveryPlaybackModeReachTheBackEnd)
{
    Files(2);
    State(eUSBAudioStopped);
    mManager->ClearReceived();
    mPage->PlayPauseButtonPressed();
    Pump();
    EXPECT_EQ(mManager->DataReceivedWithMethod(cObject::kTransportParameter),
              std::vector<std::vector<UBYTE>>{{cObject::ePlay}});
    State(eUSBAudioPlaying);
    mManager->ClearReceived();
    mPage->StopButtonPressed();
    Pump();
    EXPECT_EQ(mManager->DataReceivedWithMethod(cObject::kTransportParameter),
              std::vector<std::vector<UBYTE>>{{cObject::eStop}});
    // The last mode, Repeat All, goes out as itself and comes back into the list.
    mManager->ClearReceived();
    Ui().mPlaybackModeCombo->SetCurrentIndex(eRepeatAll);
    Pump();
    EXPECT_EQ(mManager->DataReceivedWithMethod(cObject::kModeParameter),
              std::vector<std::vector<UBYTE>>{{UBYTE(eRepeatAll)}});
    Ui().mPlaybackModeCombo->SetCurrentIndex(ePlaySingle);
    mPage->PlaybackModeInitSlot(eRepeatAll);
    EXPECT_EQ(Ui().mPlaybackModeCombo->CurrentIndex(), int(eRepeatAll));
    // The back end's track in the record folder brings the record tab forward.
    mPage->AddFileToRecList("Take 1.wav");
    mPage->TrackSetInBackendSlot(eRecordFolder, 0);
    EXPECT_EQ(mPage->GetFolderTabGroup()->GetActiveTab(), mPage->GetFolderTabGroup()->GetTab(1));
}

TEST_F(USBAudioManagerFormTest, FormatAsksFirstAndCancelDoesNothing)
{
    State(eUSBAudioInvalidFileSystem);
    Tap(Ui().mFormatButton);
    cPopupMessage* question = mPage->GetFormatPopup();
    ASSERT_TRUE(question->IsDisplaying());
    mManager->ClearReceived();
    mPage->ActionPopupResult(question, MESSAGE_RESULT_NO_ACTION);
    Pump();
    EXPECT_TRUE(mManager->DataReceivedWithMethod(cObject::kFormatParameter).empty());
    mPage->ActionPopupResult(question, MESSAGE_RESULT_POSITIVE_ACTION);
    Pump();
    EXPECT_EQ(mManager->DataReceivedWithMethod(cObject::kFormatParameter).size(), 1u);
    // Without the Utility permission a touch on Format asks nothing and sends nothing.
    EXPECT_FALSE(mPage->GetFormatBlock()->IsBlocking());
    mPermissions.Refuse(eUP_Utility);
    EXPECT_TRUE(mPage->GetFormatBlock()->IsBlocking());
    question->Close();
    ASSERT_FALSE(question->IsDisplaying());
    mManager->ClearReceived();
    Tap(Ui().mFormatButton);
    Pump();
    EXPECT_FALSE(question->IsDisplaying());
    EXPECT_TRUE(mManager->DataReceivedWithMethod(cObject::kFormatParameter).empty());
    ASSERT_NE(mPage->GetFormatBlock()->GetPopup(), nullptr) << "the refusal says why";
}


TEST_F(USBAudioManagerFormTest, TextFitEveryTextReadsWhole)
{
    SettleLayouts();
    if (const char* dir = getenv("VORDA_TEST_CAPTURE"))
        mHolderWidget->grab().save(QDir(dir).filePath("USBAudio.png"));
    EXPECT_EQ(TextCutsUnder(mPage, "USB audio"), "");
    // The tiles paint their texts: an unpatched socket's description must
    // end inside the tile's frame, and its number and side inside their boxes.
    const QList<cSocketWidget*> tiles = mPage->findChildren<cSocketWidget*>();
    ASSERT_EQ(tiles.size(), 4);
    for (const cSocketWidget* tile : tiles) {
        const QFontMetricsF metrics(tile->GetDescriptionStyle().mFont->mQFont);
        EXPECT_EQ(tile->GetDescription(), "Unassigned");
        EXPECT_LE(3 + metrics.horizontalAdvance(tile->GetDescription()), tile->width() - 2)
            << tile->objectName().toStdString();
        EXPECT_LE(metrics.horizontalAdvance(tile->NumberText()), tile->NumberRect().width());
        EXPECT_LE(metrics.horizontalAdvance(tile->SideText()), tile->SideRect().width() + 1);
        EXPECT_LE(metrics.capHeight(), tile->NumberRect().height()) << tile->objectName().toStdString();
    }
}

// The connector picture is painted over the tile's texts: what it draws
// (its opaque pixels) must stay clear of the description's line, of a
// channel name's letters down to their baseline, and of the number and side.
TEST_F(USBAudioManagerFormTest, TheConnectorPictureLeavesTheTilesTextsFree)
{
    SettleLayouts();
    const QList<cSocketWidget*> tiles = mPage->findChildren<cSocketWidget*>();
    ASSERT_EQ(tiles.size(), 4);
    for (const cSocketWidget* tile : tiles) {
        SCOPED_TRACE(tile->objectName().toStdString());
        const QImage picture = tile->GetSocketImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(picture.isNull());
        QRect drawn;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) > 0)
                    drawn |= QRect(x, y, 1, 1);
        drawn = drawn.translated(tile->ImagePosition()) & tile->rect();
        ASSERT_FALSE(drawn.isEmpty()) << "some of the connector shows in the tile";
        const QFontMetrics description(tile->GetDescriptionStyle().mFont->mQFont);
        const QFontMetrics name(tile->GetNameStyle().mFont->mQFont);
        const QRect texts[] = {
            QRect(3, 2, description.horizontalAdvance(tile->GetDescription()), description.height()),
            QRect(0, 13, tile->width(), name.ascent()),
            tile->NumberRect(),
            tile->SideRect(),
        };
        for (const QRect& text : texts)
            EXPECT_FALSE(drawn.intersects(text)) << "the picture at " << drawn.x() << ", " << drawn.y() << " to "
                                                 << drawn.right() << ", " << drawn.bottom() << " covers text at "
                                                 << text.x() << ", " << text.y() << " to " << text.right() << ", "
                                                 << text.bottom();
    }
}

} // namespace
