#pragma once
// The USB audio page's link to the surface's "Surface USB Audio Manager": the
// page's buttons become transport commands, the manager's reports become
// signals for the page, and a small state machine picks the page's view for
// each player state and resumes playback on a newly selected track.
#include "KRX/KRXCommon/Surface/USBAudioTypes.h"
#include "QZNet/Core/NetObject.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <atomic>

class cUSBAudioManagerForm;

class cUSBAudioTouchScreenNetObject : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* kManagerName = "Surface USB Audio Manager";
    static constexpr UWORD kNumberOfParameters = 15;
    static constexpr UWORD kNoTrack = 0xFFFF;
    enum : UWORD {
        kStateParameter = 0x1000,
        kModeParameter = 0x1001,
        kModeAtStartParameter = 0x1002,
        kTransportParameter = 0x1003,
        kPlayListParameter = 0x1004,
        kRecordListParameter = 0x1005,
        kSetupTrackParameter = 0x1006,
        kSeekParameter = 0x1007,
        kFormatParameter = 0x1008,
        kFormatProgressParameter = 0x1009,
        kTrackSetParameter = 0x100A,
        kPlaybackPositionParameter = 0x100B,
        kRecordPositionParameter = 0x100C,
        kArmedParameter = 0x100D,
        kDiskFullParameter = 0x100E,
    };
    enum eTransportCommand : UBYTE { eStop = 0, ePlay = 1, ePause = 2, eArm = 3, eRecord = 4 };
    // 0x100A: length, rate, shown rate, bit depth, folder, index.
    static constexpr UWORD kTrackSetLength = 19;
    // 0x100D: samples and rate, then at least the title's NUL.
    static constexpr UWORD kArmedLength = 9;

    cUSBAudioTouchScreenNetObject(cUSBAudioManagerForm* form, const char* name);
    ~cUSBAudioTouchScreenNetObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void CreateStaticAssignments();

    // The page's operations (GUI thread).
    void SetPlaybackMode(eUSBAudioPlaybackMode mode);
    void PlayPauseButtonPressed();
    void StopButtonPressed();
    void RecordButtonPressed();
    void FormatButtonPressed();
    void SelectedItemChanged(UWORD Index, eUSBAudioPlaybackFolder Folder, bool WhilePlaying);
    void PlaybackSeekSliderMoved(float Pos);
    void SendStopMessage();
    void SendMessageToSetupTrack(UWORD Index, eUSBAudioPlaybackFolder Folder);
    void SendPlayMessage() { SendTransport(ePlay); }
    void SendPauseMessage() { SendTransport(ePause); }
    void SendRecordMessage() { SendTransport(eRecord); }

    eUSBAudioState GetState() const { return mState; }
    UWORD GetSelectedTrack() const { return mSelectedTrack.load(std::memory_order_relaxed); }
    UWORD GetPlayListCount() const { return mPlayListCount.load(std::memory_order_relaxed); }
    UWORD GetRecordListCount() const { return mRecordListCount.load(std::memory_order_relaxed); }
    bool IsResumePlayback() const { return mResumePlayback; }

public slots:
    void ProcessAudioState(eUSBAudioState state);

signals:
    void NewAudioState(eUSBAudioState state);
    void PlaybackModeInitSignal(eUSBAudioPlaybackMode mode);
    void PlayListItemSignal(QString name);
    void RecListItemSignal(QString name);
    void TotalTrackTimeSignal(UWORD seconds);
    void TimeElapsedSignal(UWORD seconds);
    void TimeRemainingSignal(UWORD seconds);
    void TrackSetInBackendSignal(eUSBAudioPlaybackFolder folder, UWORD index);
    void SampleRateAndBitDepthSignal(ULONG rate, UWORD bits);
    void PlaybackPosSignal(float Pos);
    void ArmedTrackTitleSignal(QString title);
    void FormatPercentElapsedSignal(UBYTE percent);
    void DiskFullSignal();

private:
    void SendTransport(eTransportCommand command);
    // A message to itself on `parameter`; the relay hands it to the manager.
    void SendToSelf(UWORD parameter, const void* bytes, UWORD length);
    void ShowStoppedView();
    void NewTrackSet(const cQZNetMessage& message);
    void NewPlaybackPosition(const cQZNetMessage& message);
    void NewRecordPosition(const cQZNetMessage& message);
    void NewRecordingArmed(const cQZNetMessage& message);
    void NewListItem(const cQZNetMessage& message, bool playList);

    cUSBAudioManagerForm* mForm;
    // GUI thread only.
    eUSBAudioState mState = eUSBAudioNoKey;
    eUSBAudioState mPreviousState = eUSBAudioNoKey;
    bool mResumePlayback = false;
    bool mPlayRequested = false;
    eUSBAudioPlaybackMode mPlaybackMode = ePlaySingle;
    // Written by reports on the network thread and by the page.
    std::atomic<UWORD> mSelectedTrack{kNoTrack};
    std::atomic<UBYTE> mSelectedFolder{ePlayFolder};
    std::atomic<UWORD> mPlayListCount{0};
    std::atomic<UWORD> mRecordListCount{0};
    std::atomic<bool> mTrackSet{false};
    std::atomic<ULONG> mTrackLength{0};
    // Network thread only.
    ULONG mPlaybackSampleRate = 96000;
    ULONG mRecordSampleRate = 96000;
    UWORD mLastSecond = 0;
    UWORD mRecordSeconds = 0;
};

Q_DECLARE_METATYPE(eUSBAudioState)
Q_DECLARE_METATYPE(eUSBAudioPlaybackMode)
Q_DECLARE_METATYPE(eUSBAudioPlaybackFolder)
