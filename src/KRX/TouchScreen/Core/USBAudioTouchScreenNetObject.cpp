/*
 * Connects the USB audio page with the manager on the surface. Page operations become messages
 * this object sends to itself, which EntrypointMessage then relays to the linked manager; the
 * manager's reports are decoded there and emitted as signals for the form. State reports pass
 * through ProcessAudioState, which picks the form's view and, with the resume and play-requested
 * flags, decides whether a stop leads to a track setup or a new play command. The selected track,
 * folder and track length are atomics because reports and page operations both use them.
 */
#include "KRX/TouchScreen/Core/USBAudioTouchScreenNetObject.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/USBAudioManagerForm.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <algorithm>
#include <cstdio>

cUSBAudioTouchScreenNetObject::cUSBAudioTouchScreenNetObject(cUSBAudioManagerForm* form, const char* name)
    : QObject(form), cNetObject(name, kNumberOfParameters, false, false), mForm(form)
{
    // The signals are emitted while network messages are handled and their slots run on the GUI
    // thread. Such queued calls need these argument types registered under the names used in the
    // signal declarations.
    qRegisterMetaType<eUSBAudioState>("eUSBAudioState");
    qRegisterMetaType<eUSBAudioPlaybackMode>("eUSBAudioPlaybackMode");
    qRegisterMetaType<eUSBAudioPlaybackFolder>("eUSBAudioPlaybackFolder");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<ULONG>("ULONG");
    qRegisterMetaType<UBYTE>("UBYTE");
    connect(this, &cUSBAudioTouchScreenNetObject::NewAudioState, this,
            &cUSBAudioTouchScreenNetObject::ProcessAudioState);
    // Without a form the object still links and tracks the player state, but its reports have no
    // page to go to.
    if (form) {
        using cForm = cUSBAudioManagerForm;
        using cSelf = cUSBAudioTouchScreenNetObject;
        connect(this, &cSelf::PlaybackModeInitSignal, form, &cForm::PlaybackModeInitSlot);
        connect(this, &cSelf::PlayListItemSignal, form, &cForm::AddFileToPlayList);
        connect(this, &cSelf::RecListItemSignal, form, &cForm::AddFileToRecList);
        connect(this, &cSelf::TotalTrackTimeSignal, form, &cForm::TotalTrackTimeSlot);
        connect(this, &cSelf::TimeElapsedSignal, form, &cForm::TimeElapsedSlot);
        connect(this, &cSelf::TimeRemainingSignal, form, &cForm::TimeRemainingSlot);
        connect(this, &cSelf::TrackSetInBackendSignal, form, &cForm::TrackSetInBackendSlot);
        connect(this, &cSelf::SampleRateAndBitDepthSignal, form, &cForm::SampleRateAndBitDepthSlot);
        connect(this, &cSelf::PlaybackPosSignal, form, &cForm::PlaybackSeekPosUpdate);
        connect(this, &cSelf::ArmedTrackTitleSignal, form, &cForm::SetTrackTitleText);
        connect(this, &cSelf::FormatPercentElapsedSignal, form, &cForm::SetFormatPercentElapsed);
        connect(this, &cSelf::DiskFullSignal, form, &cForm::DiskFull);
    }
    // Last, so that the signals already have their receivers when the first reports come in over
    // the links.
    CreateStaticAssignments();
}

cUSBAudioTouchScreenNetObject::~cUSBAudioTouchScreenNetObject()
{
    Unregister();
}

void cUSBAudioTouchScreenNetObject::CreateStaticAssignments()
{
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    char manager[sParameterLinkingCommand::kPathSize];
    snprintf(manager, sizeof(manager), "%s%s", surface ? surface->GetHostPrefix() : "", kManagerName);
    // One row for each parameter: whether it runs to the manager or from it, and whether the link
    // asks for an initial value. Format progress and record position ask for none. A new parameter
    // needs a row here, a case in EntrypointMessage and a higher kNumberOfParameters.
    const struct {
        UWORD mParameter;
        bool mToManager;
        bool mInitialValue;
    } links[] = {
        {kStateParameter, false, true},           {kModeParameter, true, false},
        {kModeAtStartParameter, false, true},     {kTransportParameter, true, false},
        {kPlayListParameter, false, true},        {kRecordListParameter, false, true},
        {kSetupTrackParameter, true, false},      {kSeekParameter, true, false},
        {kFormatParameter, true, false},          {kFormatProgressParameter, false, false},
        {kTrackSetParameter, false, true},        {kPlaybackPositionParameter, false, true},
        {kRecordPositionParameter, false, false}, {kArmedParameter, false, true},
        {kDiskFullParameter, false, true},
    };
    for (const auto& link : links) {
        // The source comes first in the call, so the direction decides which of the two names
        // leads. Links to the manager pass 0 as the last argument whatever their row says.
        if (link.mToManager)
            CreateAssignmentsUtility(GetObjectName(), link.mParameter, manager, link.mParameter, false, 0, 0);
        else
            CreateAssignmentsUtility(manager, link.mParameter, GetObjectName(), link.mParameter, false, 0,
                                     link.mInitialValue ? 1 : 0);
    }
}

// Sorts incoming messages by parameter. Reports are checked for length or a terminated string
// before their data is read, and a report that fails the check is dropped without a signal. Disk
// full carries no data, so its arrival alone is the news.
void cUSBAudioTouchScreenNetObject::EntrypointMessage(cQZNetMessage& message)
{
    const char* self = GetObjectName();
    switch (message.mMethod) {
    case kStateParameter:
        if (message.RequireLength(1, self))
            emit NewAudioState(eUSBAudioState(message.GetDataBufferUBYTE(0)));
        break;
    case kModeAtStartParameter:
        if (message.RequireLength(1, self))
            emit PlaybackModeInitSignal(eUSBAudioPlaybackMode(message.GetDataBufferUBYTE(0)));
        break;
    case kPlayListParameter: NewListItem(message, true); break;
    case kRecordListParameter: NewListItem(message, false); break;
    case kFormatProgressParameter:
        if (message.RequireLength(1, self))
            emit FormatPercentElapsedSignal(message.GetDataBufferUBYTE(0));
        break;
    case kDiskFullParameter: emit DiskFullSignal(); break;
    case kTrackSetParameter: NewTrackSet(message); break;
    case kPlaybackPositionParameter: NewPlaybackPosition(message); break;
    case kRecordPositionParameter: NewRecordPosition(message); break;
    case kArmedParameter: NewRecordingArmed(message); break;
    // These five were posted by SendToSelf to this object's own handle; informing the subscribers
    // here is what passes them on to the manager.
    case kModeParameter:
    case kTransportParameter:
    case kSetupTrackParameter:
    case kSeekParameter:
    case kFormatParameter: InformOtherObjects(message); break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}

void cUSBAudioTouchScreenNetObject::NewListItem(const cQZNetMessage& message, bool playList)
{
    if (!message.HasStringAt(0)) {
        QZ_ERROR("USB audio list entry without its terminating NUL, Method: 0x%X", message.mMethod);
        return;
    }
    // The QString holds its own copy of the text, so the signal can be delivered after the message
    // is gone.
    const QString name = QString::fromLocal8Bit(message.GetDataBufferString(0));
    if (playList) {
        mPlayListCount.fetch_add(1, std::memory_order_relaxed);
        emit PlayListItemSignal(name);
    } else {
        mRecordListCount.fetch_add(1, std::memory_order_relaxed);
        emit RecListItemSignal(name);
    }
}

// Takes over the track the manager has loaded. The fields lie at fixed offsets: length in samples
// at 0, rate at 4, the rate to show at 8, bit depth at 12, folder at 16 and index at 17, which
// makes the 19 bytes checked first.
void cUSBAudioTouchScreenNetObject::NewTrackSet(const cQZNetMessage& message)
{
    if (!message.RequireLength(kTrackSetLength, GetObjectName()))
        return;
    const ULONG length = message.GetDataBufferULONG(0);
    const ULONG rate = message.GetDataBufferULONG(4);
    // A rate of 0 cannot time anything: the last good rate stays.
    if (rate)
        mPlaybackSampleRate = rate;
    else
        QZ_ERROR("USB audio track reported with sample rate 0, keeping %lu", (unsigned long)mPlaybackSampleRate);
    mTrackLength.store(length, std::memory_order_relaxed);
    const auto folder = eUSBAudioPlaybackFolder(message.GetDataBufferUBYTE(16));
    const UWORD index = message.GetDataBufferUWORD(17);
    mSelectedFolder.store(folder, std::memory_order_relaxed);
    mSelectedTrack.store(index, std::memory_order_relaxed);
    // Timing uses the rate at offset 4, not the shown one. Whole seconds, rounded down: 9,650,000
    // samples at 96,000 give 100.
    emit TotalTrackTimeSignal(UWORD(length / mPlaybackSampleRate));
    emit SampleRateAndBitDepthSignal(message.GetDataBufferULONG(8), message.GetDataBufferUWORD(12));
    emit TrackSetInBackendSignal(folder, index);
    mTrackSet.store(true, std::memory_order_relaxed);
}

void cUSBAudioTouchScreenNetObject::NewPlaybackPosition(const cQZNetMessage& message)
{
    if (!message.RequireLength(4, GetObjectName()))
        return;
    const ULONG position = message.GetDataBufferULONG(0);
    const UWORD second = UWORD(position / mPlaybackSampleRate);
    // Position reports may come many times a second; the elapsed time is emitted only when the
    // second changes. At 96,000, positions 480,000 and 500,000 both give 5 and cause one signal.
    if (second != mLastSecond) {
        mLastSecond = second;
        emit TimeElapsedSignal(second);
    }
    // Without a track length there is no position to show: the last one stays.
    const ULONG length = mTrackLength.load(std::memory_order_relaxed);
    // This also keeps the division below from dividing by zero.
    if (length)
        emit PlaybackPosSignal(float(position) / float(length));
}

void cUSBAudioTouchScreenNetObject::NewRecordPosition(const cQZNetMessage& message)
{
    if (!message.RequireLength(4, GetObjectName()))
        return;
    // Recording has its own rate but shares mLastSecond with playback, so a second equal to the
    // last one shown by either is skipped.
    const UWORD second = UWORD(message.GetDataBufferULONG(0) / mRecordSampleRate);
    if (second == mLastSecond)
        return;
    mLastSecond = second;
    emit TimeElapsedSignal(second);
    // What is left of the time worked out when recording was armed: 600 seconds armed and 5
    // elapsed leave 595.
    emit TimeRemainingSignal(UWORD(mRecordSeconds - second));
}

// Prepares the time display for a recording. The report holds the available samples at 0, the rate
// at 4 and the title from 8 on; the rate is taken first because the seconds are worked out from
// it.
void cUSBAudioTouchScreenNetObject::NewRecordingArmed(const cQZNetMessage& message)
{
    if (!message.RequireLength(kArmedLength, GetObjectName()))
        return;
    if (!message.HasStringAt(8)) {
        QZ_ERROR("USB audio armed report without its title's terminating NUL");
        return;
    }
    const ULONG rate = message.GetDataBufferULONG(4);
    if (rate)
        mRecordSampleRate = rate;
    else
        QZ_ERROR("USB audio recording armed with sample rate 0, keeping %lu", (unsigned long)mRecordSampleRate);
    // For example, 57,600,000 samples at 96,000 give 600 seconds. NewRecordPosition counts down
    // from this value.
    mRecordSeconds = UWORD(message.GetDataBufferULONG(0) / mRecordSampleRate);
    emit TimeRemainingSignal(mRecordSeconds);
    emit ArmedTrackTitleSignal(QString::fromLocal8Bit(message.GetDataBufferString(8)));
    // The report has no bit depth field; 24 is given as a fixed value.
    emit SampleRateAndBitDepthSignal(mRecordSampleRate, 24);
}

// Posts a message whose source and destination are both this object. It comes back through
// EntrypointMessage, so page operations leave from the same place where network messages are
// handled.
void cUSBAudioTouchScreenNetObject::SendToSelf(UWORD parameter, const void* bytes, UWORD length)
{
    cQZNetMessage message(length);
    message.mConnectionId = 0;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = parameter;
    message.SetData(bytes, length);
    SyscallSendMessage(message);
}

void cUSBAudioTouchScreenNetObject::SendTransport(eTransportCommand command)
{
    const UBYTE value = command;
    SendToSelf(kTransportParameter, &value, 1);
}

void cUSBAudioTouchScreenNetObject::SetPlaybackMode(eUSBAudioPlaybackMode mode)
{
    // Kept here as well as sent, since ShowStoppedView chooses its view by the mode. A mode
    // reported by the manager goes to the form and does not change this copy directly.
    mPlaybackMode = mode;
    const UBYTE value = mode;
    SendToSelf(kModeParameter, &value, 1);
}

void cUSBAudioTouchScreenNetObject::PlayPauseButtonPressed()
{
    // Noted in whatever state the player is, even when no command follows; ShowStoppedView reads
    // it to tell a stop between tracks from one the user asked for.
    mPlayRequested = true;
    switch (mState) {
    case eUSBAudioStopped:
    case eUSBAudioPaused: SendTransport(ePlay); break;
    case eUSBAudioPlaying: SendTransport(ePause); break;
    // Arming and recording are two steps: the record button arms, and play then starts the
    // recording.
    case eUSBAudioRecordingArmed: SendTransport(eRecord); break;
    default: break;
    }
}

void cUSBAudioTouchScreenNetObject::StopButtonPressed()
{
    // Cleared before the stop goes out, so the stopped report that follows is not taken for a
    // pause between tracks.
    mPlayRequested = false;
    if (mForm) {
        // The controls are locked until the player's next state sets the view. This must come
        // before SendStopMessage, which may set the stopped view at once.
        mForm->SetTransportControlsEnabled(false);
        mForm->SetFileListsEnabled(false);
    }
    SendStopMessage();
}

void cUSBAudioTouchScreenNetObject::RecordButtonPressed()
{
    switch (mState) {
    case eUSBAudioPaused:
    case eUSBAudioPlaying:
    case eUSBAudioRecording: break;
    // Record while armed disarms: recording itself starts from play.
    case eUSBAudioRecordingArmed: SendTransport(eStop); break;
    // States not listed above, including those without a key, also send the arm command; no check
    // is made here.
    default: SendTransport(eArm); break;
    }
}

void cUSBAudioTouchScreenNetObject::FormatButtonPressed()
{
    SendToSelf(kFormatParameter, nullptr, 0);
}

void cUSBAudioTouchScreenNetObject::SendStopMessage()
{
    // A player that is already stopped is sent nothing, so the form is brought to its stopped view
    // directly instead of waiting for a report.
    if (mState == eUSBAudioStopped) {
        if (mForm)
            mForm->StoppedState(true);
        return;
    }
    SendTransport(eStop);
}

void cUSBAudioTouchScreenNetObject::SendMessageToSetupTrack(UWORD Index, eUSBAudioPlaybackFolder Folder)
{
    if (Index == kNoTrack)
        return;
    // Folder first, then the index with its high byte first: index 258 goes out as 1, 2.
    const UBYTE bytes[3] = {UBYTE(Folder), UBYTE(Index >> 8), UBYTE(Index & 0xFF)};
    SendToSelf(kSetupTrackParameter, bytes, sizeof(bytes));
}

void cUSBAudioTouchScreenNetObject::PlaybackSeekSliderMoved(float Pos)
{
    if (mState != eUSBAudioPaused && mState != eUSBAudioPlaying)
        return;
    // Values outside 0 to 1 are pulled to the nearest end, so the target never passes the track
    // length.
    Pos = std::min(1.0f, std::max(0.0f, Pos));
    // Worked in double because a float cannot hold every sample count above 16,777,216. A Pos of
    // 0.25 in 9,600,000 samples gives 2,400,000, sent as 0x00, 0x24, 0x9F, 0x00.
    const ULONG target = ULONG(double(Pos) * double(mTrackLength.load(std::memory_order_relaxed)));
    const UBYTE bytes[4] = {UBYTE(target >> 24), UBYTE(target >> 16), UBYTE(target >> 8), UBYTE(target)};
    SendToSelf(kSeekParameter, bytes, sizeof(bytes));
}

// Records a new selection and, depending on the player state, sends it now or leaves it for the
// next stop. Choosing the track already selected sends nothing and at most refreshes the stopped
// view.
void cUSBAudioTouchScreenNetObject::SelectedItemChanged(UWORD Index, eUSBAudioPlaybackFolder Folder,
                                                        bool WhilePlaying)
{
    if (Index == GetSelectedTrack() && UBYTE(Folder) == mSelectedFolder.load(std::memory_order_relaxed)) {
        if (mState == eUSBAudioStopped && mForm)
            mForm->StoppedState(true);
        return;
    }
    mSelectedTrack.store(Index, std::memory_order_relaxed);
    mSelectedFolder.store(Folder, std::memory_order_relaxed);
    // The loaded track is no longer the selected one; NewTrackSet sets this again when the manager
    // reports a track.
    mTrackSet.store(false, std::memory_order_relaxed);
    switch (mState) {
    // Only the selection is stored while paused; ShowStoppedView can send it to the manager later.
    case eUSBAudioPaused: break;
    case eUSBAudioPlaying:
        if (WhilePlaying) {
            // A playing track is stopped first. The stopped report then makes ShowStoppedView set
            // up the new track, and the resume flag starts it once it is loaded.
            SendTransport(eStop);
            mResumePlayback = true;
        } else {
            mResumePlayback = false;
        }
        break;
    default:
        SendMessageToSetupTrack(Index, Folder);
        mResumePlayback = false;
        break;
    }
}

// Chooses what a stopped report means from the state before it and the pending flags. The argument
// to StoppedState is true when the player is at rest and false while a setup or further playback
// is expected. The caller has already checked mForm.
void cUSBAudioTouchScreenNetObject::ShowStoppedView()
{
    const bool trackSet = mTrackSet.load(std::memory_order_relaxed);
    const auto selectedFolder = eUSBAudioPlaybackFolder(mSelectedFolder.load(std::memory_order_relaxed));
    if (mPreviousState == eUSBAudioNoKey) {
        mForm->StoppedState(true);
    } else if (mPreviousState == eUSBAudioNoPlaybackFile) {
        mForm->StoppedState(!(mResumePlayback || mPlayRequested));
        // Second half of a track change: the setup led through the no-file state and the new track
        // is now loaded, so play is sent. ProcessAudioState clears the resume flag when playing is
        // reported.
        if (mResumePlayback && trackSet)
            SendPlayMessage();
    } else if (mResumePlayback) {
        mForm->StoppedState(false);
        // First half of a track change: the old track has stopped, so the new selection can be set
        // up.
        SendMessageToSetupTrack(GetSelectedTrack(), selectedFolder);
    } else if (mPlaybackMode >= ePlayAll && mPlaybackMode <= eRepeatAll && mPlayRequested) {
        // A stop in one of these modes while play is still wanted sends nothing and keeps the view
        // in its waiting form.
        mForm->StoppedState(false);
    } else if (mPlaybackMode <= eRepeatAll) {
        if (trackSet) {
            mForm->StoppedState(true);
        } else {
            mForm->StoppedState(false);
            // The selection changed without being loaded, for example while paused, so it is sent
            // now that the player has stopped.
            SendMessageToSetupTrack(GetSelectedTrack(), selectedFolder);
        }
    }
}

void cUSBAudioTouchScreenNetObject::ProcessAudioState(eUSBAudioState state)
{
    // Stored before the form is checked, since the button handlers decide by mState even when
    // there is no form.
    mState = state;
    if (!mForm) {
        QZ_ERROR("USB Audio Form is NULL");
        return;
    }
    // State-dependent labels are hidden first, so a label from the previous state cannot linger in
    // the new view.
    mForm->SetTimeRemainingLabelVisible(false);
    mForm->SetPausedLabelVisible(false);
    mForm->SetArmedLabelVisible(false);
    mForm->SetFormatLabelsVisible(false);
    switch (state) {
    case eUSBAudioNoKey:
        mForm->NoKeyState();
        // With the key gone, a pending resume or play request must not start playback when a key
        // is next inserted.
        mResumePlayback = false;
        mPlayRequested = false;
        break;
    case eUSBAudioKeyIncompatible: mForm->KeyIncompatibleState(); break;
    case eUSBAudioCheckingFileSystem: mForm->CheckingFileSystemState(); break;
    case eUSBAudioInvalidFileSystem: mForm->InvalidFileSystemState(); break;
    case eUSBAudioBuildingRecordList: mForm->BuildingRecFolderState(); break;
    case eUSBAudioBuildingPlayList: mForm->BuildingPlayFolderState(); break;
    case eUSBAudioChangingFolder: mForm->ChangingFolderState(); break;
    case eUSBAudioNoPlaybackFile: mForm->NoPlaybackFileSetState(!mResumePlayback); break;
    case eUSBAudioInvalidFile: mForm->InvalidFileState(); break;
    case eUSBAudioStopped: ShowStoppedView(); break;
    case eUSBAudioPaused: mForm->PausedState(); break;
    case eUSBAudioPlaying:
        mForm->PlayingState();
        // The resume has done its work; left set, the next ordinary stop would be taken for a
        // track change.
        mResumePlayback = false;
        break;
    case eUSBAudioRecordArming: mForm->RecordArmingState(); break;
    case eUSBAudioRecordingArmed: mForm->RecordingArmedState(); break;
    case eUSBAudioRecording: mForm->RecordingState(); break;
    case eUSBAudioFormatting:
        mForm->FormattingState();
        // Formatting empties both lists, so the counts start again from 0. With kNoTrack selected,
        // SendMessageToSetupTrack sends nothing until a track is chosen or reported.
        mPlayListCount.store(0, std::memory_order_relaxed);
        mRecordListCount.store(0, std::memory_order_relaxed);
        mSelectedTrack.store(kNoTrack, std::memory_order_relaxed);
        break;
    case eUSBAudioResetting: mForm->ResettingState(); break;
    default: QZ_ERROR("Unknown USB audio state %d", int(state)); break;
    }
    // Updated only after the view is chosen, because ShowStoppedView needs the state that came
    // before this one.
    mPreviousState = state;
}
