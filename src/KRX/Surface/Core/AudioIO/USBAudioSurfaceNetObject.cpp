/*
 * Stands between the USB audio driver and the network: requests from other objects become driver
 * calls, and reports about the board become messages to those objects. It keeps the state, both
 * file lists and the current file, so UpdateNewObject can bring a later arrival up to date.
 * UpdateStatus is the centre: besides announcing a state it chains tracks, asking for the next
 * file when one stops and for playback once that file is set up. mPlayRequested carries the wish
 * to play across those steps. The playback mode is kept in a file between runs.
 */
#include "KRX/Surface/Core/AudioIO/USBAudioSurfaceNetObject.h"

#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/SaveFileCommit.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/Surface/Core/AudioIO/SurfaceUSBAudioDriver.h"
#include "QZNet/Core/QZNetMethods.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>

namespace USBAudioSurfaceNetObjectText {
// Copies at most slot - 1 characters and terminates: longer names are cut here,
// before they can reach a list or a message.
void CopyName(char* destination, size_t slot, const char* source)
{
    // A null source counts as an empty name. With a slot of 4, "ABCDEF" gives length 3, so "ABC"
    // is copied and the zero lands on the last byte.
    const size_t length = source ? strnlen(source, slot - 1) : 0;
    if (length)
        std::memcpy(destination, source, length);
    destination[length] = 0;
}
} // namespace USBAudioSurfaceNetObjectText

// Construction can write to disk, because a missing or unusable mode file is replaced by one
// holding the default. Both lists get their full kMaxFiles entries here and are not resized later.
cUSBAudioSurfaceNetObject::cUSBAudioSurfaceNetObject(const char* name, cSurfaceUSBAudioDriver* driver)
    : cNetObject(name, kNumberOfParameters, false, false), mDriver(driver), mState(eUSBAudioNoKey),
      mPreviousState(eUSBAudioNoKey), mPlaybackMode(ePlaySingle), mPlayRequested(false), mPlayCount(0), mRecCount(0),
      mPlayList(new sListEntry[kMaxFiles]), mRecList(new sListEntry[kMaxFiles]), mDiskFull(false),
      mCurrentFolder(ePlayFolder), mCurrentFileName{}, mTrackIndex(kNoTrack), mArmedName{}, mRecordingCapacity(0),
      mRecordingRate(kCountRate), mFileSampleRate(0), mPlaybackPosition(0), mFileLength(0), mBitDepth(24),
      mFormatWord(0)
{
    EmptyLists();
    ReadPlaybackModeFromFile();
}

cUSBAudioSurfaceNetObject::~cUSBAudioSurfaceNetObject()
{
    Unregister();
}

const char* cUSBAudioSurfaceNetObject::GetFileName(UBYTE folder, UWORD index) const
{
    // The bound is the list's capacity, not its count: slots not yet filled are zeroed and so give
    // an empty name as well.
    return index < kMaxFiles ? List(folder)[index].mFileName : "";
}

const char* cUSBAudioSurfaceNetObject::GetDisplayName(UBYTE folder, UWORD index) const
{
    return index < kMaxFiles ? List(folder)[index].mDisplayName : "";
}

void cUSBAudioSurfaceNetObject::EmptyLists()
{
    std::memset(mPlayList.get(), 0, sizeof(sListEntry) * kMaxFiles);
    std::memset(mRecList.get(), 0, sizeof(sListEntry) * kMaxFiles);
}

void cUSBAudioSurfaceNetObject::ClearLocalFileData()
{
    EmptyLists();
}

// The payload must already be in mInformMessage; only the addressing, method and length are set
// here, and the length has to match what the caller filled in.
void cUSBAudioSurfaceNetObject::Inform(UWORD method, UWORD length)
{
    mInformMessage.mConnectionId = INVALID_CONNECTION;
    mInformMessage.mDestination = INVALID_HANDLE;
    mInformMessage.mMethod = method;
    mInformMessage.SetLength(length);
    InformOtherObjects(mInformMessage);
}

void cUSBAudioSurfaceNetObject::SendCurrentAudioState()
{
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(mState, 0);
    Inform(P_STATE, 1);
}

// Acts on a change of state, then announces it; a repeated state is dropped. mPreviousState is the
// last state announced and tells two kinds of eUSBAudioStopped apart: after
// eUSBAudioNoPlaybackFile a file has just been set up, after another state something has ended. In
// ePlayAll a finished track therefore runs through AutoSetNextTrack, eUSBAudioNoPlaybackFile and
// eUSBAudioStopped to Play.
void cUSBAudioSurfaceNetObject::UpdateStatus(eUSBAudioState state)
{
    if (state == mState)
        return;
    // Set before the switch, because a nested report compares itself with this field and the check
    // after the switch looks for its change.
    mState = state;
    const bool advancingMode = mPlaybackMode == ePlayAll || mPlaybackMode == eRepeatAll;
    switch (state) {
    case eUSBAudioNoKey:
    case eUSBAudioResetting:
        mPlayCount = 0;
        mRecCount = 0;
        EmptyLists();
        mCurrentFileName[0] = 0;
        mTrackIndex = kNoTrack;
        // A reset keeps the wish to play; a missing key ends it.
        if (state == eUSBAudioNoKey)
            mPlayRequested = false;
        break;
    case eUSBAudioBuildingRecordList:
        // From here on, objects that join are no longer sent P_DISK_FULL.
        mDiskFull = false;
        break;
    case eUSBAudioInvalidFile:
        // A file that turns out invalid during set-up is passed over for the next one, but only
        // while play is wanted and the mode walks through the list.
        if (mPreviousState == eUSBAudioNoPlaybackFile && mPlayRequested && advancingMode)
            AutoSetNextTrack();
        break;
    case eUSBAudioStopped:
        // The file is ready, so the advancing modes start it. In the single modes a newly set file
        // waits for its own play request.
        if (mPreviousState == eUSBAudioNoPlaybackFile) {
            if (mPlayRequested && advancingMode && mDriver)
                mDriver->Play();
        } else if (mPlayRequested) {
            // The same file is still set up, so it only needs playing again. ePlaySingle matches
            // neither branch and stays stopped.
            if (mPlaybackMode == eRepeatSingle) {
                if (mDriver)
                    mDriver->Play();
            } else if (advancingMode) {
                AutoSetNextTrack();
            }
        }
        break;
    default:
        break;
    }
    // Handling this state can report another one at once (setting up the next
    // track reports "no playback file set" first). That report has been sent
    // and recorded already; sending this one after it would show a state the
    // driver has left and make it the previous state of the next report.
    if (mState != state)
        return;
    SendCurrentAudioState();
    mPreviousState = state;
}

void cUSBAudioSurfaceNetObject::AutoSetNextTrack()
{
    const UWORD count = GetFileCount(mCurrentFolder);
    if (count == 0) {
        // Nothing to set up: the track stays as it was and playback ends.
        QZ_ERROR("No track to advance to in folder %d.", int(mCurrentFolder));
        mPlayRequested = false;
        return;
    }
    // With three files, index 2 becomes 3: eRepeatAll wraps to 0, while ePlayAll goes back to 2
    // and drops the wish to play, so the last file is set up again but not started. From kNoTrack
    // the walk begins at 0.
    mTrackIndex = mTrackIndex == kNoTrack ? 0 : UWORD(mTrackIndex + 1);
    if (mTrackIndex >= count) {
        if (mPlaybackMode == eRepeatAll) {
            mTrackIndex = 0;
        } else {
            mTrackIndex = UWORD(count - 1);
            if (mPlaybackMode == ePlayAll)
                mPlayRequested = false;
        }
    }
    // The name is kept as well as sent, because PlaybackFolderSet sends it again after a folder
    // change.
    USBAudioSurfaceNetObjectText::CopyName(mCurrentFileName, kNameSlot, List(mCurrentFolder)[mTrackIndex].mFileName);
    if (mDriver)
        mDriver->SetPlaybackFile(mCurrentFileName);
}

// Second half of a track request into another folder: TrackRequest stores the name and asks for
// the folder only, and the file follows here once that folder is set. With no name stored, just
// the folder is noted.
void cUSBAudioSurfaceNetObject::PlaybackFolderSet(eUSBAudioPlaybackFolder folder)
{
    mCurrentFolder = folder;
    if (mCurrentFileName[0] && mDriver)
        mDriver->SetPlaybackFile(mCurrentFileName);
}

// The layout is fixed: ULONGs at 0, 4 and 8, UWORDs at 12 and 14, the folder byte at 16 and the
// track index at 17, which makes 19 bytes. Offset 4 carries the constant kCountRate, not the
// file's own rate, which is at 8. Announcements and replies to new objects share this record, so a
// change here reaches both.
void cUSBAudioSurfaceNetObject::FillFileSetRecord(cQZNetMessage& message) const
{
    message.SetLength(19);
    message.SetDataBufferULONG(mFileLength, 0);
    message.SetDataBufferULONG(kCountRate, 4);
    message.SetDataBufferULONG(mFileSampleRate, 8);
    message.SetDataBufferUWORD(mBitDepth, 12);
    message.SetDataBufferUWORD(mFormatWord, 14);
    message.SetDataBufferUBYTE(mCurrentFolder, 16);
    message.SetDataBufferUWORD(mTrackIndex, 17);
}

// Two ULONGs take 8 bytes, and the name follows with its terminator: a 12-character name gives 9 +
// 12 = 21 bytes.
void cUSBAudioSurfaceNetObject::FillRecordingArmedRecord(cQZNetMessage& message) const
{
    const UWORD nameLength = UWORD(std::strlen(mArmedName));
    message.SetLength(UWORD(9 + nameLength));
    message.SetDataBufferULONG(mRecordingCapacity, 0);
    message.SetDataBufferULONG(mRecordingRate, 4);
    std::memcpy(message.GetDataBuffer() + 8, mArmedName, nameLength + 1);
}

// The fields are stored before the record is built, since FillFileSetRecord reads them and
// UpdateNewObject sends them again later.
void cUSBAudioSurfaceNetObject::PlaybackFileSet(ULONG length, ULONG sampleRate, UWORD bitDepth, UWORD formatWord)
{
    mFileLength = length;
    mFileSampleRate = sampleRate;
    mBitDepth = bitDepth;
    mFormatWord = formatWord;
    FillFileSetRecord(mInformMessage);
    Inform(P_FILE_SET, mInformMessage.GetLength());
}

void cUSBAudioSurfaceNetObject::PlaybackUpdate(ULONG position)
{
    // Kept for objects that join later; RecordingUpdate stores nothing, so its position reaches
    // only those already listening.
    mPlaybackPosition = position;
    mInformMessage.SetLength(4);
    mInformMessage.SetDataBufferULONG(position, 0);
    Inform(P_PLAY_POSITION, 4);
}

void cUSBAudioSurfaceNetObject::RecordingArmed(ULONG capacity, ULONG rate, const char* name)
{
    mRecordingCapacity = capacity;
    mRecordingRate = rate;
    USBAudioSurfaceNetObjectText::CopyName(mArmedName, sizeof(mArmedName), name);
    FillRecordingArmedRecord(mInformMessage);
    Inform(P_RECORDING_ARMED, mInformMessage.GetLength());
}

void cUSBAudioSurfaceNetObject::RecordingUpdate(ULONG position)
{
    mInformMessage.SetLength(4);
    mInformMessage.SetDataBufferULONG(position, 0);
    Inform(P_REC_POSITION, 4);
}

void cUSBAudioSurfaceNetObject::SendDiskFullMessage()
{
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(1, 0);
    Inform(P_DISK_FULL, 1);
}

// The flag outlasts the message: UpdateNewObject repeats the warning to later arrivals until a
// record list is built again.
void cUSBAudioSurfaceNetObject::DiskFull()
{
    SendDiskFullMessage();
    mDiskFull = true;
}

void cUSBAudioSurfaceNetObject::KeyFormatUpdate(ULONG done, ULONG total)
{
    // A total of zero reports 0 instead of dividing by it. The fraction is cut, not rounded: 2 of
    // 3 sends 66.
    const double percent = total ? double(done) * 100.0 / double(total) : 0.0;
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(UBYTE(int(percent)), 0);
    Inform(P_FORMAT_PROGRESS, 1);
}

void cUSBAudioSurfaceNetObject::AddFileToList(const char* fileName, const char* displayName, UBYTE folder)
{
    // Needed because the code below treats whatever is not ePlayFolder as the record folder.
    if (folder > eRecordFolder) {
        QZ_ERROR("Unknown folder type.");
        return;
    }
    UWORD& count = folder == ePlayFolder ? mPlayCount : mRecCount;
    // A file beyond the limit is logged and neither stored nor announced; the last usable index is
    // kMaxFiles - 1.
    if (count >= kMaxFiles) {
        QZ_ERROR(folder == ePlayFolder ? "Max Play file count already reached!" : "Max Rec file count already reached!");
        return;
    }
    sListEntry& entry = List(folder)[count];
    USBAudioSurfaceNetObjectText::CopyName(entry.mFileName, kNameSlot, fileName);
    USBAudioSurfaceNetObjectText::CopyName(entry.mDisplayName, kNameSlot, displayName);
    const UWORD length = UWORD(std::strlen(entry.mDisplayName) + 1);
    mInformMessage.SetData(entry.mDisplayName, length);
    Inform(folder == ePlayFolder ? P_PLAY_FILE : P_REC_FILE, length);
    // Raised last, so the count covers only entries whose names are already filled in.
    ++count;
}

void cUSBAudioSurfaceNetObject::ReadPlaybackModeFromFile()
{
    // The default is in place before the file is opened, so a missing file is created with it.
    mPlaybackMode = ePlaySingle;
    QFile file(cFileLocations::PlaybackModeFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        WritePlaybackModeToFile();
        return;
    }
    bool ok = false;
    const int mode = QString::fromLatin1(file.readLine().trimmed()).toInt(&ok);
    // Closed before the fallback below writes to the same path.
    file.close();
    // Text that is not a number, an empty line included, takes the same way out as a number
    // outside the range.
    if (!ok || mode < ePlaySingle || mode > eRepeatAll) {
        QZ_ERROR("Unknown PlaybackMode. Using PLAY_SINGLE_MODE instead...");
        mPlaybackMode = ePlaySingle;
        WritePlaybackModeToFile();
        return;
    }
    mPlaybackMode = UBYTE(mode);
}

void cUSBAudioSurfaceNetObject::WritePlaybackModeToFile()
{
    if (mPlaybackMode > eRepeatAll) {
        QZ_ERROR("Unknown PlaybackMode. Using PLAY_SINGLE_MODE instead...");
        mPlaybackMode = ePlaySingle;
    }
    const QString path = cFileLocations::PlaybackModeFilePath();
    // QSaveFile does not create missing folders, so the path has to exist before it opens.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the earlier file in place. The mode in memory applies either way.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(QByteArray::number(mPlaybackMode)) < 0 ||
        !cSaveFileCommit::Commit(file))
        QZ_ERROR("Could not open file %s", qPrintable(path));
}

// The byte is stored as it arrives; WritePlaybackModeToFile turns a value above eRepeatAll into
// ePlaySingle, so that call is also the range check.
void cUSBAudioSurfaceNetObject::PlaybackModeChanged(UBYTE mode)
{
    mPlaybackMode = mode;
    WritePlaybackModeToFile();
}

// True means the request was understood, not that the driver accepted it: the driver's own results
// are not looked at.
bool cUSBAudioSurfaceNetObject::TransportRequest(const cQZNetMessage& message)
{
    if (!mDriver) {
        QZ_ERROR("Driver is NULL");
        return false;
    }
    if (!message.RequireLength(1, mObjectName))
        return false;
    switch (message.GetDataBufferUBYTE(0)) {
    case 0:
        mDriver->Stop();
        mPlayRequested = false;
        break;
    case 1:
        mDriver->Play();
        // Set whatever Play returned, so in an advancing mode a file set up later starts by itself
        // through UpdateStatus.
        mPlayRequested = true;
        break;
    case 2:
        mDriver->Pause();
        break;
    case 3:
        mDriver->ArmRecording();
        break;
    case 4:
        mDriver->Record();
        break;
    default:
        QZ_ERROR("Unknown Transport state");
        return false;
    }
    return true;
}

// Byte 0 is the folder and bytes 1 and 2 are the index, hence the required length of 3.
bool cUSBAudioSurfaceNetObject::TrackRequest(const cQZNetMessage& message)
{
    if (!mDriver) {
        QZ_ERROR("Driver is NULL");
        return false;
    }
    if (!message.RequireLength(3, mObjectName))
        return false;
    const UBYTE folder = message.GetDataBufferUBYTE(0);
    const UWORD index = message.GetDataBufferUWORD(1);
    mTrackIndex = index;
    if (folder <= eRecordFolder && index < GetFileCount(folder))
        USBAudioSurfaceNetObjectText::CopyName(mCurrentFileName, kNameSlot, List(folder)[index].mFileName);
    else
        QZ_ERROR("Track Index %d out of bounds", int(index));
    // The file can be set directly only when its folder is already the current one.
    if (folder == mCurrentFolder)
        mDriver->SetPlaybackFile(mCurrentFileName);
    else
        mDriver->SetPlaybackFolder(folder);
    return true;
}

void cUSBAudioSurfaceNetObject::EntrypointMessage(cQZNetMessage& message)
{
    // Requests too short for their argument are dropped, and methods not handled here go to the
    // base class.
    switch (message.mMethod) {
    case P_SET_MODE:
        if (message.RequireLength(1, mObjectName))
            PlaybackModeChanged(message.GetDataBufferUBYTE(0));
        return;
    case P_TRANSPORT:
        TransportRequest(message);
        return;
    case P_SET_TRACK:
        TrackRequest(message);
        return;
    case P_SEEK:
        if (mDriver && message.RequireLength(4, mObjectName))
            mDriver->Seek(message.GetDataBufferULONG(0));
        return;
    case P_FORMAT:
        if (mDriver)
            mDriver->FormatKey();
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

// The caller fills mSystemMessage first. Being separate from mInformMessage, it lets a reply go
// out without touching an announcement's payload.
void cUSBAudioSurfaceNetObject::Reply(UWORD connectionId, UWORD handle, UWORD method)
{
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = method;
    SendSystemMessage();
}

// Sends present values to the one object given by connectionId and handle, under the method it
// names. Values tied to a state go out only while that state holds, so a new object does not hear
// of a file or an armed recording that no longer applies.
void cUSBAudioSurfaceNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    switch (sourceMethod) {
    case P_STATE:
    case P_MODE:
        mSystemMessage.SetLength(1);
        mSystemMessage.SetDataBufferUBYTE(sourceMethod == P_STATE ? UBYTE(mState) : mPlaybackMode, 0);
        Reply(connectionId, handle, destinationMethod);
        return;
    case P_PLAY_FILE:
    case P_REC_FILE: {
        const UBYTE folder = sourceMethod == P_PLAY_FILE ? ePlayFolder : eRecordFolder;
        // One reply for each file in list order, the same form as the announcements from
        // AddFileToList; an empty list sends nothing.
        for (UWORD i = 0; i < GetFileCount(folder); ++i) {
            const char* name = List(folder)[i].mDisplayName;
            mSystemMessage.SetData(name, UWORD(std::strlen(name) + 1));
            Reply(connectionId, handle, destinationMethod);
        }
        return;
    }
    case P_FILE_SET:
        if (mState == eUSBAudioStopped || mState == eUSBAudioPaused || mState == eUSBAudioPlaying) {
            FillFileSetRecord(mSystemMessage);
            Reply(connectionId, handle, destinationMethod);
        }
        return;
    case P_PLAY_POSITION:
        mSystemMessage.SetLength(4);
        mSystemMessage.SetDataBufferULONG(mPlaybackPosition, 0);
        Reply(connectionId, handle, destinationMethod);
        return;
    case P_RECORDING_ARMED:
        // Outside these states the stored name and capacity belong to an earlier recording.
        if (mState == eUSBAudioRecordingArmed || mState == eUSBAudioRecording) {
            FillRecordingArmedRecord(mSystemMessage);
            Reply(connectionId, handle, destinationMethod);
        }
        return;
    case P_DISK_FULL:
        // Only a full disk is reported; silence means it is not known to be full.
        if (mDiskFull) {
            mSystemMessage.SetLength(1);
            mSystemMessage.SetDataBufferUBYTE(1, 0);
            Reply(connectionId, handle, destinationMethod);
        }
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
}
