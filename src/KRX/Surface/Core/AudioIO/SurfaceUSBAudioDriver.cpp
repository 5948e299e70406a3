/*
 * Runs playback, recording and formatting on a USB key through a board that takes one command at a
 * time. A request checks the state, stores its argument and queues a code; USBSetup later sends it
 * through the transport. Replies return as raw bytes: status replies drive USBAudioFSM, which
 * confirms commands and moves the state, while name replies build the two file lists entry by
 * entry. The net object is told of states, files and positions. All of this shares a single
 * command slot, so a second request is refused until the first has been sent.
 */
#include "KRX/Surface/Core/AudioIO/SurfaceUSBAudioDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/Surface/Core/AudioIO/SurfaceUSBAudioTransport.h"
#include "KRX/Surface/Core/AudioIO/USBAudioSurfaceNetObject.h"

#include <cstdio>
#include <cstring>

namespace SurfaceUSBAudioReply {
// Values arrive low byte first: 00 77 01 00 reads as 0x00017700, which is 96000.
ULONG ReadULONG(const UBYTE* bytes)
{
    return ULONG(bytes[0]) | ULONG(bytes[1]) << 8 | ULONG(bytes[2]) << 16 | ULONG(bytes[3]) << 24;
}
UWORD ReadUWORD(const UBYTE* bytes)
{
    return UWORD(bytes[0] | bytes[1] << 8);
}
constexpr UBYTE kResultFailed = 3;
constexpr UBYTE kResultSucceeded = 4;
// This and the next value arrive in the attribute byte of a name reply and are tested before it is
// treated as real attributes.
constexpr UBYTE kAskAgain = 0xFF;
constexpr UBYTE kEndOfFolder = 0xFE;
// An entry with any of the five low attribute bits set is not listed; 0x20 alone passes.
constexpr UBYTE kExcludedAttributes = 0x1F;
constexpr UBYTE kKeyNone = 0;
constexpr UBYTE kKeyIncompatible = 1;
constexpr UBYTE kKeyReady = 2;
constexpr UBYTE kFileSystemInvalid = 1;
constexpr int kRecPrefixLength = 5; // "VORDA"
constexpr UWORD kHighestRecordingNumber = 999;
} // namespace SurfaceUSBAudioReply

cSurfaceUSBAudioDriver::cSurfaceUSBAudioDriver(cUSBManager* manager, cSurfaceUSBAudioTransport* transport)
    : cUSBDriverBase(manager), mCommandPending(false), mCommandCode(kNoCommand), mStatusWord(0),
      mState(eUSBAudioNoKey), mPlayReadStatus(eReadNotStarted), mRecReadStatus(eReadNotStarted),
      mCurrentFolder(ePlayFolder), mPlayReadIndex(0), mPlayCount(0), mRecReadIndex(0), mRecCount(0),
      mHighestRecording(0), mFileSet(false), mRecordingsFull(false), mArmedName{}, mArgumentIndex(0),
      mArgumentPosition(0), mArgumentFolder(0), mArgumentName{}, mTransport(transport), mNetObject(nullptr)
{
    // Created before the driver is added, because the reply handlers use mNetObject without
    // testing it. The destructor goes the opposite way round.
    mNetObject = new cUSBAudioSurfaceNetObject(kNetObjectName, this);
    AddDriver(kDriverId, kKickPeriod);
}

cSurfaceUSBAudioDriver::~cSurfaceUSBAudioDriver()
{
    RemoveDriver();
    delete mNetObject;
}

// Answers whether a transfer is wanted. A queued command goes first; without one, a kick asks for
// a plain transfer. A kick that coincides with a command is not used up and counts on the next
// call.
bool cSurfaceUSBAudioDriver::USBSetup()
{
    if (!mTransport)
        return false;
    if (mCommandPending) {
        UBYTE argument[kShortNameLength] = {};
        UWORD length = 0;
        switch (mCommandCode) {
        case eReadRecName:
        case eReadPlayName:
            argument[0] = UBYTE(mArgumentIndex);
            argument[1] = UBYTE(mArgumentIndex >> 8);
            length = 2;
            break;
        case eSeek:
            // Sent low byte first: position 0x00012345 goes out as 45 23 01 00.
            for (int i = 0; i < 4; ++i)
                argument[i] = UBYTE(mArgumentPosition >> (8 * i));
            length = 4;
            break;
        case eChangeFolder:
            argument[0] = mArgumentFolder;
            length = 1;
            break;
        case eArmRecording:
        case eSetPlaybackFile:
            std::memcpy(argument, mArgumentName, kShortNameLength);
            length = kShortNameLength;
            break;
        default:
            break;
        }
        // Frees the slot. From here new requests are accepted, and USBAudioFSM again takes command
        // and result from the status replies.
        mCommandPending = false;
        mTransport->SendCommand(mCommandCode, mStatusWord, argument, length);
        return true;
    }
    if (!mKick)
        return false;
    mKick = false;
    return true;
}

// The transport gets this driver itself, so that it can deliver what it collects to the reply
// methods below.
void cSurfaceUSBAudioDriver::USBReturn()
{
    if (mTransport)
        mTransport->CollectReplies(*this);
}

// Returns true when the request must be dropped, after logging why. The pending command is tested
// first, so a busy slot is reported even if the state is wrong too. Each text needs one %d.
bool cSurfaceUSBAudioDriver::Refused(const char* pendingText, const char* stateText, bool allowedInState) const
{
    if (mCommandPending) {
        QZ_ERROR(pendingText, int(mCommandCode));
        return true;
    }
    if (!allowedInState) {
        QZ_ERROR(stateText, int(mState));
        return true;
    }
    return false;
}

// Overwrites the slot without looking, so callers must have checked mCommandPending. Any argument
// must already be in its member, as USBSetup picks the member by this code.
void cSurfaceUSBAudioDriver::Queue(UBYTE code)
{
    mCommandCode = code;
    mStatusWord = 1;
    mCommandPending = true;
}

// For changes that must show at once, without waiting for the next status reply.
void cSurfaceUSBAudioDriver::Report(eUSBAudioState state)
{
    mState = state;
    mNetObject->UpdateStatus(state);
}

// Returning true means queued, not playing: the state changes only when a status reply reports
// that the command succeeded. Pause, Seek and Record work in the same way.
bool cSurfaceUSBAudioDriver::Play()
{
    if (Refused("Cannot play. Command %d already requested.", "Cannot start play during state %d",
                mState == eUSBAudioStopped || mState == eUSBAudioPaused))
        return false;
    Queue(ePlay);
    return true;
}

bool cSurfaceUSBAudioDriver::Pause()
{
    if (Refused("Cannot pause. Command %d already requested.", "Cannot pause play during state %d",
                mState == eUSBAudioPlaying))
        return false;
    Queue(ePause);
    return true;
}

bool cSurfaceUSBAudioDriver::Stop()
{
    if (Refused("Cannot stop. Command %d already requested.", "Cannot stop play during state %d",
                mState == eUSBAudioPaused || mState == eUSBAudioPlaying || mState == eUSBAudioRecording ||
                    mState == eUSBAudioRecordingArmed))
        return false;
    if (mState == eUSBAudioRecordingArmed) {
        // Nothing is running on the board yet: disarming needs no command.
        Report(eUSBAudioStopped);
        return true;
    }
    // Only paused and playing are left besides recording, and both end with the playback stop.
    Queue(mState == eUSBAudioRecording ? eStopRecording : eStopPlayback);
    return true;
}

bool cSurfaceUSBAudioDriver::Seek(ULONG position)
{
    if (Refused("Cannot seek. Command %d already requested.", "Cannot seek during state %d",
                mState == eUSBAudioPaused || mState == eUSBAudioPlaying))
        return false;
    mArgumentPosition = position;
    Queue(eSeek);
    return true;
}

bool cSurfaceUSBAudioDriver::ArmRecording()
{
    if (mCommandPending) {
        QZ_ERROR("Cannot arm recording. Command %d already requested.", int(mCommandCode));
        return false;
    }
    // Names have three digits: past the last one the folder is as full as at
    // its file limit, rather than a longer name being cut.
    if (mHighestRecording >= SurfaceUSBAudioReply::kHighestRecordingNumber)
        mRecordingsFull = true;
    // The flag holds until the record list is read again from its start, for instance after a new
    // key or a format.
    if (mRecordingsFull) {
        QZ_ERROR("Cannot arm recording. Recordings folder is full.");
        return false;
    }
    if (mState != eUSBAudioNoPlaybackFile && mState != eUSBAudioStopped) {
        QZ_ERROR("Cannot arm recording during state %d", int(mState));
        return false;
    }
    // The new name is one above the highest number known: if that is 12, recording 13 is armed.
    // The buffer is cleared first and its last byte is not copied over, so the name stays
    // terminated.
    char name[16];
    snprintf(name, sizeof(name), REC_FILE_NAME_FORMAT, int(mHighestRecording + 1));
    std::memset(mArgumentName, 0, sizeof(mArgumentName));
    std::memcpy(mArgumentName, name, kShortNameLength - 1);
    Queue(eArmRecording);
    // The state moves before the board answers, so that the next status replies are judged as
    // replies to arming.
    Report(eUSBAudioRecordArming);
    return true;
}

bool cSurfaceUSBAudioDriver::Record()
{
    if (Refused("Cannot record. Command %d already requested.", "Cannot start recording during state %d",
                mState == eUSBAudioRecordingArmed))
        return false;
    Queue(eRecord);
    return true;
}

// Also allowed with an incompatible key or an invalid file system, since formatting is the way out
// of both.
bool cSurfaceUSBAudioDriver::FormatKey()
{
    if (Refused("Cannot format. Command %d already requested.", "Cannot format during state %d",
                mState == eUSBAudioKeyIncompatible || mState == eUSBAudioInvalidFileSystem ||
                    mState == eUSBAudioNoPlaybackFile || mState == eUSBAudioStopped))
        return false;
    Queue(eFormatKey);
    Report(eUSBAudioFormatting);
    return true;
}

bool cSurfaceUSBAudioDriver::SetPlaybackFolder(UBYTE folder)
{
    if (mCommandPending) {
        QZ_ERROR("Cannot change folder. Command %d already requested.", int(mCommandCode));
        return false;
    }
    if (folder > eRecordFolder) {
        QZ_ERROR("%d is not a valid playback folder.", int(folder));
        return false;
    }
    // The pending text is empty because a waiting command was already ruled out above.
    if (Refused("", "Cannot change folder during state %d",
                mState == eUSBAudioBuildingRecordList || mState == eUSBAudioBuildingPlayList ||
                    mState == eUSBAudioNoPlaybackFile || mState == eUSBAudioInvalidFile ||
                    mState == eUSBAudioStopped))
        return false;
    mArgumentFolder = folder;
    Queue(eChangeFolder);
    Report(eUSBAudioChangingFolder);
    return true;
}

bool cSurfaceUSBAudioDriver::SetPlaybackFile(const char* name)
{
    if (Refused("Cannot set playback file. Command %d already requested.", "Cannot set file during state %d",
                mState == eUSBAudioNoPlaybackFile || mState == eUSBAudioInvalidFile || mState == eUSBAudioStopped))
        return false;
    // The old file is given up before the new one is requested. If the board refuses the new one,
    // the state becomes eUSBAudioInvalidFile and does not fall back to the old file.
    if (mState != eUSBAudioNoPlaybackFile) {
        mFileSet = false;
        Report(eUSBAudioNoPlaybackFile);
    }
    std::memset(mArgumentName, 0, sizeof(mArgumentName));
    // A null name leaves the argument all zeros. A longer name is cut so that the last byte stays
    // zero.
    if (name)
        std::memcpy(mArgumentName, name, strnlen(name, kShortNameLength - 1));
    Queue(eSetPlaybackFile);
    return true;
}

void cSurfaceUSBAudioDriver::PlayReadName(UWORD index)
{
    if (mCommandPending) {
        QZ_ERROR("PlayReadName. Command %d already requested.", int(mCommandCode));
        return;
    }
    // Stored only after the pending test, so a refused call cannot alter the index of a command
    // still waiting to be sent.
    mArgumentIndex = index;
    Queue(eReadPlayName);
}

void cSurfaceUSBAudioDriver::RecReadName(UWORD index)
{
    if (mCommandPending) {
        QZ_ERROR("RecReadName. Command %d already requested.", int(mCommandCode));
        return;
    }
    mArgumentIndex = index;
    Queue(eReadRecName);
}

// The entry is a short directory name without a dot, eight characters and then the extension, so
// "WAV" must stand at offset 8, in capitals. A first byte of 0xE5 marks a deleted entry. At least
// 11 bytes must be readable.
bool cSurfaceUSBAudioDriver::ValidWavFile(const char* entry, UBYTE attributes)
{
    const UBYTE first = UBYTE(entry[0]);
    return first != 0x05 && first != 0xE5 && (attributes & SurfaceUSBAudioReply::kExcludedAttributes) == 0 &&
           std::memcmp(entry + 8, "WAV", 3) == 0;
}

// Unpacks the fixed layout by offset, so struct padding and byte order play no part. A short reply
// is dropped whole and the state machine takes no step.
void cSurfaceUSBAudioDriver::StatusReplyReceived(const UBYTE* bytes, UWORD length)
{
    if (!bytes || length < kStatusReplyLength) {
        QZ_ERROR("USB audio status reply too short: %d bytes", int(length));
        return;
    }
    using namespace SurfaceUSBAudioReply;
    sUSBAudioStatusReply reply;
    reply.mFormatDone = ReadULONG(bytes + 0);
    reply.mFormatTotal = ReadULONG(bytes + 4);
    reply.mPlaybackPosition = ReadULONG(bytes + 8);
    reply.mFileLength = ReadULONG(bytes + 12);
    reply.mFileSampleRate = ReadULONG(bytes + 16);
    reply.mRecordingPosition = ReadULONG(bytes + 20);
    reply.mRecordingCapacity = ReadULONG(bytes + 24);
    reply.mBitDepth = ReadUWORD(bytes + 28);
    reply.mFormatWord = ReadUWORD(bytes + 30);
    reply.mFolder = bytes[32];
    reply.mFormatting = bytes[33];
    reply.mPlaybackActive = bytes[34];
    reply.mRecordingActive = bytes[35];
    reply.mDiskFull = bytes[36];
    reply.mKey = bytes[37];
    reply.mFileSystem = bytes[38];
    // Bytes 39 and 40 are skipped.
    reply.mCommand = bytes[41];
    reply.mResult = bytes[42];
    USBAudioFSM(reply);
}

// The caller must have checked that length is at least kNameReplyLength; otherwise the subtraction
// for the display name would wrap round to a huge size.
void cSurfaceUSBAudioDriver::ReadNameReply(const UBYTE* bytes, UWORD length, bool withDisplayName,
                                           sUSBAudioNameReply& reply) const
{
    reply.mFailed = SurfaceUSBAudioReply::ReadULONG(bytes) == 0xFFFFFFFF;
    reply.mAttributes = bytes[4];
    std::memcpy(reply.mShortName, bytes + 5, kShortNameLength);
    reply.mShortName[kShortNameLength] = 0;
    reply.mDisplayName[0] = 0;
    if (withDisplayName) {
        // The display name ends at its terminator or at the end of the reply.
        const size_t available = length - kNameReplyLength;
        // Bounded by both the reply and the destination, keeping one byte for the terminator, so
        // an unterminated name is cut and not read past its end.
        const size_t size = strnlen(reinterpret_cast<const char*>(bytes + kNameReplyLength),
                                    std::min(available, sizeof(reply.mDisplayName) - 1));
        std::memcpy(reply.mDisplayName, bytes + kNameReplyLength, size);
        reply.mDisplayName[size] = 0;
    }
}

void cSurfaceUSBAudioDriver::RecNameReplyReceived(const UBYTE* bytes, UWORD length)
{
    if (!bytes || length < kNameReplyLength) {
        QZ_ERROR("USB audio name reply too short: %d bytes", int(length));
        return;
    }
    sUSBAudioNameReply reply;
    ReadNameReply(bytes, length, false, reply);
    RecFileNameReceived(reply);
}

void cSurfaceUSBAudioDriver::PlayNameReplyReceived(const UBYTE* bytes, UWORD length)
{
    if (!bytes || length < kNameReplyLength) {
        QZ_ERROR("USB audio name reply too short: %d bytes", int(length));
        return;
    }
    sUSBAudioNameReply reply;
    // Playback replies carry a display name as well; for recordings the short name serves as both.
    ReadNameReply(bytes, length, true, reply);
    PlaybackFileNameReceived(reply);
}

void cSurfaceUSBAudioDriver::RecFileNameReceived(const sUSBAudioNameReply& reply)
{
    FolderNameReceived(reply, true);
}

void cSurfaceUSBAudioDriver::PlaybackFileNameReceived(const sUSBAudioNameReply& reply)
{
    FolderNameReceived(reply, false);
}

// One step of reading a folder: takes an entry, then asks for the next, until the end, a failure
// or the file limit. The references select the counters of one folder, so both lists share this
// code.
void cSurfaceUSBAudioDriver::FolderNameReceived(const sUSBAudioNameReply& reply, bool recordFolder)
{
    UBYTE& status = recordFolder ? mRecReadStatus : mPlayReadStatus;
    UWORD& index = recordFolder ? mRecReadIndex : mPlayReadIndex;
    UWORD& count = recordFolder ? mRecCount : mPlayCount;
    // Going back to not started makes the state machine begin this list again from entry 0 at a
    // later status reply.
    if (reply.mFailed) {
        status = eReadNotStarted;
        return;
    }
    if (reply.mAttributes == SurfaceUSBAudioReply::kEndOfFolder) {
        status = eReadDone;
        return;
    }
    // An ask-again reply skips this block, so the index stays and the same entry is requested once
    // more.
    if (reply.mAttributes != SurfaceUSBAudioReply::kAskAgain) {
        if (ValidWavFile(reply.mShortName, reply.mAttributes)) {
            ++count;
            if (recordFolder)
                mNetObject->AddFileToList(reply.mShortName, reply.mShortName, eRecordFolder);
            else
                mNetObject->AddFileToList(reply.mShortName, reply.mDisplayName, mCurrentFolder);
            if (count >= kMaxFiles) {
                status = eReadDone;
                if (recordFolder) {
                    mRecordingsFull = true;
                    mNetObject->DiskFull();
                }
                // Leaving before the number is read does no harm: a full recordings folder cannot
                // be armed anyway.
                return;
            }
            // Finds the highest recording number in use. "VORDA012WAV" gives 12, as reading stops
            // at the W. The loop limit keeps the sum from overflowing and the result is capped at
            // 0xFFFF.
            if (recordFolder && std::strncmp(reply.mShortName, REC_FILE_NAME_FORMAT,
                                             SurfaceUSBAudioReply::kRecPrefixLength) == 0) {
                ULONG number = 0;
                for (const char* c = reply.mShortName + SurfaceUSBAudioReply::kRecPrefixLength;
                     *c >= '0' && *c <= '9' && number < 0x10000; ++c)
                    number = number * 10 + ULONG(*c - '0');
                if (number > mHighestRecording)
                    mHighestRecording = UWORD(number > 0xFFFF ? 0xFFFF : number);
            }
        }
        // Rejected entries advance the index too: it counts folder entries, while count holds only
        // listed files. A deleted entry followed by a WAV file leaves index 2 and count 1.
        ++index;
    }
    if (recordFolder)
        RecReadName(index);
    else
        PlayReadName(index);
}

// Takes one step for each status reply. The usual path runs from no key through the file system
// check, the record list and the play list to no playback file; setting a file leads to stopped,
// from where playing starts. States with no matching condition simply wait for the next reply.
void cSurfaceUSBAudioDriver::USBAudioFSM(const sUSBAudioStatusReply& reply)
{
    using namespace SurfaceUSBAudioReply;
    if (reply.mKey == kKeyNone) {
        // Losing the key drops any waiting command and returns to no key. Resetting is exempt, so
        // a key that disappears for a while after formatting does not break off the sequence.
        if (mState != eUSBAudioNoKey && mState != eUSBAudioResetting) {
            mState = eUSBAudioNoKey;
            mCommandPending = false;
            mCommandCode = kNoCommand;
            mStatusWord = 0;
        }
        mNetObject->UpdateStatus(mState);
        return;
    }
    bool finished = false;
    bool succeeded = false;
    // While a command waits to be sent, the reply can only concern an earlier one. Taking its code
    // would also overwrite the code of the waiting command, so finished and succeeded stay false.
    if (!mCommandPending) {
        mCommandCode = reply.mCommand;
        mStatusWord = reply.mResult;
        finished = reply.mResult == kResultFailed || reply.mResult == kResultSucceeded;
        succeeded = reply.mResult == kResultSucceeded;
    }
    switch (mState) {
    case eUSBAudioNoKey:
        if (reply.mKey == kKeyReady)
            mState = eUSBAudioCheckingFileSystem;
        else if (reply.mKey == kKeyIncompatible)
            mState = eUSBAudioKeyIncompatible;
        break;
    case eUSBAudioCheckingFileSystem:
        // Clearing both read states forces both lists to be read again for this key. A value other
        // than 1, 2 or 3 keeps the state waiting.
        if (reply.mFileSystem == 2 || reply.mFileSystem == 3) {
            mPlayReadStatus = eReadNotStarted;
            mRecReadStatus = eReadNotStarted;
            mState = eUSBAudioBuildingRecordList;
        } else if (reply.mFileSystem == kFileSystemInvalid) {
            mState = eUSBAudioInvalidFileSystem;
        }
        break;
    case eUSBAudioBuildingRecordList:
        if (mRecReadStatus == eReadNotStarted) {
            // All record counters restart together, since the folder may belong to another key.
            // Setting eReading afterwards keeps later status replies from starting the list again
            // while names come in.
            mRecCount = 0;
            mHighestRecording = 0;
            mRecReadIndex = 0;
            mRecordingsFull = false;
            RecReadName(0);
            mRecReadStatus = eReading;
        } else if (mRecReadStatus == eReadDone) {
            if (reply.mDiskFull) {
                mRecordingsFull = true;
                mNetObject->DiskFull();
            }
            // The play list needs the board to be in the play folder. If it is elsewhere, a folder
            // change comes first and the list is read once that has finished.
            if (reply.mFolder == ePlayFolder) {
                mState = eUSBAudioBuildingPlayList;
                mNetObject->PlaybackFolderSet(eUSBAudioPlaybackFolder(mCurrentFolder));
            } else {
                if (mCommandPending) {
                    QZ_ERROR("Cannot change folder. Command %d already requested.", int(mCommandCode));
                } else {
                    mArgumentFolder = ePlayFolder;
                    Queue(eChangeFolder);
                }
                mState = eUSBAudioChangingFolder;
            }
        }
        break;
    case eUSBAudioBuildingPlayList:
        if (mPlayReadStatus == eReadNotStarted) {
            mPlayReadIndex = 0;
            mPlayCount = 0;
            PlayReadName(0);
            mPlayReadStatus = eReading;
        } else if (mPlayReadStatus == eReadDone) {
            mState = eUSBAudioNoPlaybackFile;
            mFileSet = false;
        }
        break;
    case eUSBAudioChangingFolder:
        // A failed change ends the wait as well. The current folder is taken from the reply and
        // not from the request, so it shows where the board really is.
        if (finished && mCommandCode == eChangeFolder) {
            // A play list already read is not read again; only the selection of a file starts
            // afresh.
            if (mPlayReadStatus == eReadDone) {
                mState = eUSBAudioNoPlaybackFile;
                mFileSet = false;
            } else {
                mState = eUSBAudioBuildingPlayList;
            }
            mCurrentFolder = reply.mFolder;
            mNetObject->PlaybackFolderSet(eUSBAudioPlaybackFolder(mCurrentFolder));
        }
        break;
    case eUSBAudioNoPlaybackFile:
    case eUSBAudioInvalidFile:
        // Success brings the file's length and format from the same reply. Failure leads to
        // eUSBAudioInvalidFile, handled by this same case, so another file can be tried from
        // there.
        if (mCommandCode == eSetPlaybackFile && succeeded) {
            mState = eUSBAudioStopped;
            mFileSet = true;
            mNetObject->PlaybackFileSet(reply.mFileLength, reply.mFileSampleRate, reply.mBitDepth,
                                        reply.mFormatWord);
        } else if (mCommandCode == eSetPlaybackFile && finished) {
            mState = eUSBAudioInvalidFile;
        }
        break;
    case eUSBAudioStopped:
        if (succeeded && mCommandCode == ePlay)
            mState = eUSBAudioPlaying;
        break;
    case eUSBAudioPaused:
        // A successful seek matches neither code: the state stays paused and only the position is
        // reported.
        if (succeeded) {
            if (mCommandCode == ePlay)
                mState = eUSBAudioPlaying;
            else if (mCommandCode == eStopPlayback)
                mState = eUSBAudioStopped;
            mNetObject->PlaybackUpdate(reply.mPlaybackPosition);
        } else if (!reply.mPlaybackActive) {
            mState = eUSBAudioStopped;
            mNetObject->PlaybackUpdate(reply.mPlaybackPosition);
        }
        break;
    case eUSBAudioPlaying:
        if (succeeded) {
            if (mCommandCode == ePause)
                mState = eUSBAudioPaused;
            else if (mCommandCode == eStopPlayback)
                mState = eUSBAudioStopped;
        } else if (!reply.mPlaybackActive) {
            mState = eUSBAudioStopped;
        }
        mNetObject->PlaybackUpdate(reply.mPlaybackPosition);
        break;
    case eUSBAudioRecordArming:
        if (succeeded && mCommandCode == eArmRecording) {
            mState = eUSBAudioRecordingArmed;
            // Kept apart from the argument buffer, because the name is needed again when the
            // recording ends and is added to the list.
            std::memcpy(mArmedName, mArgumentName, sizeof(mArmedName));
            mArmedName[sizeof(mArmedName) - 1] = 0;
            mNetObject->RecordingArmed(reply.mRecordingCapacity, cUSBAudioSurfaceNetObject::kCountRate, mArmedName);
        } else if (reply.mDiskFull) {
            mState = StoppedOrNoFile();
            mRecordingsFull = true;
            mNetObject->DiskFull();
        }
        break;
    case eUSBAudioRecordingArmed:
        if (succeeded) {
            if (mCommandCode == eRecord)
                mState = eUSBAudioRecording;
            else if (mCommandCode == eStopRecording)
                mState = StoppedOrNoFile();
        }
        break;
    case eUSBAudioRecording:
        // The board's activity flag decides, not the result of a command, so a recording that
        // stops by itself is finished in the same way.
        if (!reply.mRecordingActive) {
            mState = StoppedOrNoFile();
            // The counters are advanced here instead of reading the folder again. After recording
            // 13 the highest number is 13, so the next arming uses 14.
            ++mHighestRecording;
            ++mRecCount;
            mNetObject->AddFileToList(mArmedName, mArmedName, eRecordFolder);
            if (mRecCount >= kMaxFiles) {
                mRecordingsFull = true;
                mNetObject->DiskFull();
            }
        }
        mNetObject->RecordingUpdate(reply.mRecordingPosition);
        break;
    case eUSBAudioFormatting:
        // Success goes on to resetting; failure falls back to the incompatible state, from which
        // formatting can be tried again. Progress is passed on only while the board says it is
        // formatting.
        if (finished)
            mState = succeeded ? eUSBAudioResetting : eUSBAudioKeyIncompatible;
        else if (reply.mFormatting)
            mNetObject->KeyFormatUpdate(reply.mFormatDone, reply.mFormatTotal);
        break;
    case eUSBAudioResetting:
        // Waits until formatting is over before looking at the key. A ready key goes through the
        // file system check again, which rebuilds both lists.
        if (!reply.mFormatting) {
            if (reply.mKey == kKeyReady)
                mState = eUSBAudioCheckingFileSystem;
            else if (reply.mKey == kKeyIncompatible)
                mState = eUSBAudioKeyIncompatible;
        }
        break;
    default:
        break;
    }
    // Sent after each reply, whether or not the state has changed.
    mNetObject->UpdateStatus(mState);
}
