// The USB audio page's net object: the transport commands its buttons send in
// each player state, the reports it turns into the page's values, and the
// resumed playback on a newly selected track.
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/TouchScreen/Core/USBAudioTouchScreenNetObject.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/USBAudioManagerForm.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"
#include "KeyboardTestSupport.h"

#include <memory>
#include <string>

namespace {

using tBytes = std::vector<UBYTE>;
using cObject = cUSBAudioTouchScreenNetObject;

// Most significant byte first: 480000 is 0x00075300 and becomes 00 07 53 00. The casts to UBYTE
// keep just the lowest eight bits of each shifted value.
tBytes Long(ULONG value)
{
    return {UBYTE(value >> 24), UBYTE(value >> 16), UBYTE(value >> 8), UBYTE(value)};
}

// Builds a track report of 19 bytes, the size the damaged-report test sees demanded. The length is
// in samples and becomes seconds through rate; shownRate only feeds the format text, so the two
// may differ.
tBytes TrackSet(ULONG length, ULONG rate, ULONG shownRate, UWORD bits, UBYTE folder, UWORD index)
{
    tBytes out = Long(length);
    // A format word the page does not use sits between bit depth and folder.
    for (const tBytes& part : {Long(rate), Long(shownRate), Word(bits), Word(0), tBytes{folder}, Word(index)})
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The title has no length field; its NUL alone marks the end. With an empty title the report is
// two longs and that NUL, 9 bytes, the least the net object accepts.
tBytes Armed(ULONG samples, ULONG rate, const std::string& title)
{
    tBytes out = Long(samples);
    const tBytes r = Long(rate);
    out.insert(out.end(), r.begin(), r.end());
    out.insert(out.end(), title.begin(), title.end());
    out.push_back(0);
    return out;
}

// The page draws with the touch screen's fonts and pictures.
class USBAudioTest : public cKeyboardTestOn<cQZNetTest>
{
protected:
    // The manager's parameters are filled before the form exists and before LinkAll, so the page
    // finds a full set of values when it links. If the base fixture skips, the pointers stay null
    // and DestroyObjects resets nothing.
    void SetUp() override
    {
        cKeyboardTestOn<cQZNetTest>::SetUp();
        if (IsSkipped())
            return;
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        mManager = std::make_unique<cProbeNetObject>("Surface USB Audio Manager", cObject::kNumberOfParameters);
        // What the manager gives a new subscriber; its lists are its own business.
        mManager->SetParameter(cObject::kStateParameter, {eUSBAudioNoKey}, false);
        mManager->SetParameter(cObject::kModeAtStartParameter, {ePlaySingle}, false);
        mManager->SetParameter(cObject::kTrackSetParameter, TrackSet(0, 96000, 96000, 24, ePlayFolder, 0xFFFF),
                               false);
        mManager->SetParameter(cObject::kPlaybackPositionParameter, Long(0), false);
        mManager->SetParameter(cObject::kArmedParameter, Armed(0, 96000, ""), false);
        mManager->SetParameter(cObject::kDiskFullParameter, {}, false);
        AllowError("SourceMethod: 0x1004");
        AllowError("SourceMethod: 0x1005");
        mForm = std::make_unique<cUSBAudioManagerForm>();
        mObject = mForm->NetObject();
        // These connections have no context object, so they last as long as the sender unless they
        // are undone. The vectors they write to must therefore outlive any signal from mObject.
        QObject::connect(mObject, &cObject::TimeElapsedSignal, [this](UWORD s) { mElapsed.push_back(s); });
        QObject::connect(mObject, &cObject::PlaybackPosSignal, [this](float p) { mPositions.push_back(p); });
        QObject::connect(mObject, &cObject::TimeRemainingSignal, [this](UWORD s) { mRemaining.push_back(s); });
        LinkAll();
        // Linking delivers the starting values and can leave traffic and signals behind. Both
        // records are emptied here because the tests compare them exactly, from the first entry
        // on.
        mManager->ClearReceived();
        mElapsed.clear();
        mRemaining.clear();
        mPositions.clear();
    }
    // The form goes first, while the manager and the vectors its signals fill still exist; mObject
    // must not be used after that.
    void DestroyObjects() override
    {
        mForm.reset();
        mManager.reset();
        cSurfaceDiscovery::DeleteInstance();
    }
    // Sends a changed value from the manager and pumps, so the page has handled it by the time the
    // next line of a test looks.
    void Report(UWORD parameter, const tBytes& data)
    {
        mManager->SetParameter(parameter, data, true);
        Pump();
    }
    void State(eUSBAudioState state) { Report(cObject::kStateParameter, {UBYTE(state)}); }
    // Returns the messages for one parameter but empties the record for all of them. A second call
    // for another parameter sees only what arrived since the first, so read everything of interest
    // from a step before calling this.
    std::vector<tBytes> Sent(UWORD parameter)
    {
        Pump();
        std::vector<tBytes> out = mManager->DataReceivedWithMethod(parameter);
        mManager->ClearReceived();
        return out;
    }

    // Plays the manager at the other end: its parameters are what the page receives, and it
    // records what the page sends.
    std::unique_ptr<cProbeNetObject> mManager;
    const Ui_cUSBAudioManagerForm& Ui() const { return mForm->GetUi(); }

    std::unique_ptr<cUSBAudioManagerForm> mForm;
    cObject* mObject = nullptr;
    // One entry per signal, so the tests check how often a value was announced as well as the
    // value itself.
    std::vector<UWORD> mElapsed, mRemaining;
    std::vector<float> mPositions;
};

TEST_F(USBAudioTest, ButtonsSendTheCommandOfTheState)
{
    // An empty outer vector means no message at all; a message without data would be one empty
    // element.
    const std::vector<tBytes> none;
    const struct {
        eUSBAudioState mState;
        std::vector<tBytes> mPlayPause;
        std::vector<tBytes> mRecord;
    } cases[] = {
        {eUSBAudioNoKey, none, {{cObject::eArm}}},
        {eUSBAudioStopped, {{cObject::ePlay}}, {{cObject::eArm}}},
        {eUSBAudioPaused, {{cObject::ePlay}}, none},
        {eUSBAudioPlaying, {{cObject::ePause}}, none},
        {eUSBAudioRecording, none, none},
        // Record while armed disarms; play starts the recording.
        {eUSBAudioRecordingArmed, {{cObject::eRecord}}, {{cObject::eStop}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mState));
        State(c.mState);
        // Reporting a state can itself make the net object send, so only what the buttons cause is
        // left in the record. No state is reported between the two presses, so both are judged in
        // the same state.
        mManager->ClearReceived();
        mObject->PlayPauseButtonPressed();
        EXPECT_EQ(Sent(cObject::kTransportParameter), c.mPlayPause);
        mObject->RecordButtonPressed();
        EXPECT_EQ(Sent(cObject::kTransportParameter), c.mRecord);
    }
    mObject->FormatButtonPressed();
    // The inner braces are one empty byte vector: exactly one message is expected, and it carries
    // no data.
    EXPECT_EQ(Sent(cObject::kFormatParameter), std::vector<tBytes>{{}});
    mObject->SetPlaybackMode(eRepeatAll);
    EXPECT_EQ(Sent(cObject::kModeParameter), std::vector<tBytes>{{eRepeatAll}});
}

TEST_F(USBAudioTest, SeekingScalesTheTrackLengthAndClamps)
{
    // Seeking needs the track's length, so the report comes before any slider move. The rate plays
    // no part in the expected positions, which are in samples.
    Report(cObject::kTrackSetParameter, TrackSet(480000, 48000, 48000, 24, ePlayFolder, 2));
    State(eUSBAudioStopped);
    mManager->ClearReceived();
    mObject->PlaybackSeekSliderMoved(0.5f);
    EXPECT_TRUE(Sent(cObject::kSeekParameter).empty()) << "no seeking while stopped";
    State(eUSBAudioPlaying);
    mManager->ClearReceived();
    for (float pos : {1.3f, 0.25f, -0.5f})
        mObject->PlaybackSeekSliderMoved(pos);
    // 1.3 is held to 1 and gives 480000, 0.25 gives 120000, and -0.5 is held to 0. Each move sends
    // its own message, in order; none are merged.
    EXPECT_EQ(Sent(cObject::kSeekParameter), (std::vector<tBytes>{Long(480000), Long(120000), Long(0)}));
}

TEST_F(USBAudioTest, ReportsBecomeThePagesValues)
{
    // 7200000 samples at 96000 make 75 seconds, while the text shows 44.1 kHz from the second
    // rate. Index 0x0102 has two different bytes, so reading them in the wrong order would give
    // 0x0201.
    Report(cObject::kTrackSetParameter, TrackSet(96000 * 75, 96000, 44100, 16, eRecordFolder, 0x0102));
    EXPECT_EQ(Ui().mTimeRemainingText->GetText(), "00:01:15");
    EXPECT_EQ(Ui().mSampleRateAndBitDepthText->GetText(), "16bit / 44.1 kHz");
    EXPECT_EQ(mObject->GetSelectedTrack(), 0x0102);

    // Within one second only the position moves.
    for (ULONG position : {96000u * 3, 96000u * 3 + 10, 96000u * 4})
        Report(cObject::kPlaybackPositionParameter, Long(position));
    // 288000 and 288010 samples both lie in second 3, and 384000 starts second 4: two elapsed
    // signals for three position signals.
    EXPECT_EQ(mElapsed, (std::vector<UWORD>{3, 4}));
    ASSERT_EQ(mPositions.size(), 3u);
    EXPECT_FLOAT_EQ(mPositions[2], 4.0f / 75.0f);

    // 28800000 samples at 48000 leave 600 seconds. The armed report has no bit depth, yet the text
    // must change from the track's 16bit to 24bit.
    Report(cObject::kArmedParameter, Armed(48000 * 600, 48000, "Take 1"));
    EXPECT_EQ(Ui().mFileNameText->GetText(), "Take 1");
    EXPECT_EQ(Ui().mSampleRateAndBitDepthText->GetText(), "24bit / 48 kHz");
    mElapsed.clear();
    Report(cObject::kRecordPositionParameter, Long(48000 * 10));
    Report(cObject::kRecordPositionParameter, Long(48000 * 10 + 5));
    EXPECT_EQ(mElapsed, std::vector<UWORD>{10});
    // 600 comes from the armed report and 590 from 600 less the 10 seconds recorded; the second
    // position is still in second 10 and adds nothing. The track's 75 seconds are absent because a
    // total length does not go through this signal.
    EXPECT_EQ(mRemaining, (std::vector<UWORD>{600, 590}));

    Report(cObject::kPlayListParameter, {'A', '.', 'w', 'a', 'v', 0});
    Report(cObject::kRecordListParameter, {'B', 0});
    Report(cObject::kFormatProgressParameter, {40});
    Report(cObject::kDiskFullParameter, {});
    EXPECT_EQ(mForm->PlayList(), QStringList{"A.wav"});
    EXPECT_EQ(mForm->RecordList(), QStringList{"B"});
    EXPECT_EQ(Ui().mFormatPercentLabel->GetText(), "40 %");
    EXPECT_EQ(mForm->GetUSBStatusText(), "Disk is full! Cannot record.");
}

TEST_F(USBAudioTest, DamagedReportsAreRefusedAndARateOfZeroKeepsTheLast)
{
    Report(cObject::kTrackSetParameter, TrackSet(96000 * 10, 96000, 96000, 24, ePlayFolder, 1));
    // An expected error is announced before the report that raises it, since Report handles the
    // message at once. The report is one byte short and is dropped whole: track 1 stays, not 7.
    ExpectError("Needed: 19");
    tBytes shortTrack = TrackSet(1, 1, 1, 1, ePlayFolder, 7);
    shortTrack.pop_back();
    Report(cObject::kTrackSetParameter, shortTrack);
    EXPECT_EQ(mObject->GetSelectedTrack(), 1);

    ExpectError("sample rate 0");
    // Unlike a short report, this one is used apart from its rate. The earlier 96000 still
    // divides: 1920000 samples show 20 seconds, and position 480000 gives second 5.
    Report(cObject::kTrackSetParameter, TrackSet(96000 * 20, 0, 0, 24, ePlayFolder, 3));
    EXPECT_EQ(Ui().mTimeRemainingText->GetText(), "00:00:20");
    Report(cObject::kPlaybackPositionParameter, Long(96000 * 5));
    EXPECT_EQ(mElapsed, std::vector<UWORD>{5});

    ExpectError("Needed: 9");
    Report(cObject::kArmedParameter, tBytes(8, 0));
    ExpectError("title's terminating NUL");
    // Nine bytes pass the length check, but the last is 'x' instead of the NUL, so the title check
    // has to catch it.
    Report(cObject::kArmedParameter, {0, 0, 0, 1, 0, 0, 0, 1, 'x'});
    ExpectError("list entry without its terminating NUL");
    Report(cObject::kPlayListParameter, {'A'});
    EXPECT_TRUE(mRemaining.empty());
    EXPECT_EQ(mObject->GetPlayListCount(), 0);
    // The shortest armed report: an empty title.
    Report(cObject::kArmedParameter, Armed(96000 * 2, 96000, ""));
    EXPECT_EQ(mRemaining, std::vector<UWORD>{2});
}

TEST_F(USBAudioTest, ANewSelectionWhilePlayingResumesOnTheNewTrack)
{
    State(eUSBAudioStopped);
    mObject->SelectedItemChanged(4, ePlayFolder, false);
    // A selection goes out as folder, then index with the high byte first.
    EXPECT_EQ(Sent(cObject::kSetupTrackParameter), (std::vector<tBytes>{{ePlayFolder, 0, 4}}));
    Report(cObject::kTrackSetParameter, TrackSet(96000, 96000, 96000, 24, ePlayFolder, 4));
    mObject->PlayPauseButtonPressed();
    EXPECT_EQ(Sent(cObject::kTransportParameter), std::vector<tBytes>{{cObject::ePlay}});
    State(eUSBAudioPlaying);

    // While playing, the new selection first sends a stop. The setup of track 6 follows only when
    // the manager reports Stopped, and play only when a later Stopped comes after track 6 is
    // reported as set.
    mObject->SelectedItemChanged(6, eRecordFolder, true);
    EXPECT_EQ(Sent(cObject::kTransportParameter), std::vector<tBytes>{{cObject::eStop}});
    EXPECT_TRUE(mObject->IsResumePlayback());
    State(eUSBAudioStopped);
    EXPECT_EQ(Sent(cObject::kSetupTrackParameter), (std::vector<tBytes>{{eRecordFolder, 0, 6}}));
    EXPECT_EQ(mForm->GetUSBStatusText(), "Stopped");
    EXPECT_FALSE(mForm->GetPlayListBox()->isEnabled()) << "the lists held while the new track is set up";
    State(eUSBAudioNoPlaybackFile);
    EXPECT_FALSE(mForm->GetPlayListBox()->isEnabled()) << "the selection stays while resuming";
    Report(cObject::kTrackSetParameter, TrackSet(96000, 96000, 96000, 24, eRecordFolder, 6));
    State(eUSBAudioStopped);
    EXPECT_EQ(Sent(cObject::kTransportParameter), std::vector<tBytes>{{cObject::ePlay}});
    State(eUSBAudioPlaying);
    EXPECT_FALSE(mObject->IsResumePlayback());
}

TEST_F(USBAudioTest, StopAndFormattingAndTheSameSelection)
{
    State(eUSBAudioStopped);
    mObject->StopButtonPressed();
    EXPECT_TRUE(Sent(cObject::kTransportParameter).empty()) << "already stopped";
    EXPECT_EQ(mForm->GetUSBStatusText(), "Stopped");
    EXPECT_TRUE(mForm->GetPlayListBox()->isEnabled());
    State(eUSBAudioPaused);
    EXPECT_FALSE(Ui().mPausedLabel->isHidden());
    mObject->StopButtonPressed();
    EXPECT_EQ(Sent(cObject::kTransportParameter), std::vector<tBytes>{{cObject::eStop}});
    // Once a stop is sent, play/pause is held until the manager reports a new state.
    EXPECT_FALSE(Ui().mPlayPauseButton->isEnabled());

    Report(cObject::kPlayListParameter, {'A', 0});
    Report(cObject::kRecordListParameter, {'R', 0});
    Report(cObject::kTrackSetParameter, TrackSet(96000, 96000, 96000, 24, ePlayFolder, 0));
    State(eUSBAudioStopped);
    EXPECT_EQ(mObject->GetPlayListCount(), 1);
    EXPECT_EQ(mObject->GetRecordListCount(), 1);
    mManager->ClearReceived();
    mObject->SelectedItemChanged(0, ePlayFolder, false);
    EXPECT_TRUE(Sent(cObject::kSetupTrackParameter).empty()) << "the same track only refreshes the view";

    State(eUSBAudioFormatting);
    EXPECT_TRUE(Ui().mPausedLabel->isHidden());
    EXPECT_EQ(mObject->GetPlayListCount(), 0);
    EXPECT_EQ(mObject->GetRecordListCount(), 0);
    // Formatting forgets the selected track as well as the lists. That is why index 0, which sent
    // nothing above as the same track, is sent again below.
    EXPECT_EQ(mObject->GetSelectedTrack(), cObject::kNoTrack);
    State(eUSBAudioStopped);
    mManager->ClearReceived();
    mObject->SelectedItemChanged(0, ePlayFolder, false);
    EXPECT_EQ(Sent(cObject::kSetupTrackParameter), (std::vector<tBytes>{{ePlayFolder, 0, 0}}));
}

// The stopped view holds the lists (false) while the player goes on by itself,
// and frees them (true) once it has really stopped; the lists' state shows which.
TEST_F(USBAudioTest, TheStoppedViewFollowsWhereThePlayerCameFrom)
{
    // Reads the page's list box, the visible result of the flag the stopped view was given.
    const auto listsFree = [this] { return mForm->GetPlayListBox()->isEnabled(); };

    // A drive just plugged in: the track chosen before is not set up again.
    State(eUSBAudioNoKey);
    mObject->SelectedItemChanged(3, ePlayFolder, false);
    EXPECT_EQ(Sent(cObject::kSetupTrackParameter).size(), 1u);
    State(eUSBAudioStopped);
    EXPECT_TRUE(Sent(cObject::kSetupTrackParameter).empty());
    EXPECT_TRUE(listsFree());

    // Play all, stopped by the user: stopped for good.
    Report(cObject::kTrackSetParameter, TrackSet(96000, 96000, 96000, 24, ePlayFolder, 3));
    mObject->SetPlaybackMode(ePlayAll);
    State(eUSBAudioPlaying);
    mObject->StopButtonPressed();
    State(eUSBAudioStopped);
    EXPECT_TRUE(listsFree());

    // Play all between two tracks: the player goes on.
    State(eUSBAudioPlaying);
    // The last button before the coming Stopped is play/pause, where the case above had stop. With
    // the same mode and the same report, the lists are now held instead of freed.
    mObject->PlayPauseButtonPressed();
    State(eUSBAudioPlaying);
    State(eUSBAudioStopped);
    EXPECT_FALSE(listsFree());
    EXPECT_TRUE(Sent(cObject::kSetupTrackParameter).empty()) << "its track is set up";

    // A new selection while paused waits for play.
    State(eUSBAudioPaused);
    mManager->ClearReceived();
    mObject->SelectedItemChanged(5, eRecordFolder, true);
    Pump();
    // Looks at the whole record, since Sent would answer for one parameter only and empty the
    // rest.
    EXPECT_TRUE(Params(mManager.get()).empty()) << "neither a stop nor a track";
    EXPECT_FALSE(mObject->IsResumePlayback());
}

TEST_F(USBAudioTest, ResumedPlaybackWaitsForTheNewTrackToBeSetUp)
{
    Report(cObject::kTrackSetParameter, TrackSet(96000, 96000, 96000, 24, ePlayFolder, 4));
    State(eUSBAudioPlaying);
    mObject->SelectedItemChanged(6, eRecordFolder, true);
    State(eUSBAudioStopped);
    State(eUSBAudioNoPlaybackFile);
    mManager->ClearReceived();
    // Stopped again before the manager has set the new track up: no play yet.
    State(eUSBAudioStopped);
    // Track 6 was asked for, but the last track reported as set is still 4; playing now would
    // start the old one. The wish to resume has to survive this Stopped.
    EXPECT_TRUE(Sent(cObject::kTransportParameter).empty());
    EXPECT_TRUE(mObject->IsResumePlayback());
    State(eUSBAudioNoPlaybackFile);
    Report(cObject::kTrackSetParameter, TrackSet(96000, 96000, 96000, 24, eRecordFolder, 6));
    mManager->ClearReceived();
    // The same state as before, but track 6 has been reported as set in between, so this time the
    // play command goes out without a button press.
    State(eUSBAudioStopped);
    EXPECT_EQ(Sent(cObject::kTransportParameter), std::vector<tBytes>{{cObject::ePlay}});
}

} // namespace
