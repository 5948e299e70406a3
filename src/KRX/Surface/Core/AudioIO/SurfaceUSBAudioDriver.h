#pragma once
// The driver of the USB audio player and recorder on the digital-audio board.
// It owns "Surface USB Audio Manager", checks every request against the
// player's state before queuing a board command, and runs the state machine
// over the board's status replies: key, file system, both folder listings,
// file set-up, playback, recording and formatting.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"
#include "KRX/KRXCommon/Surface/USBAudioTypes.h"

class cSurfaceUSBAudioTransport;
class cUSBAudioSurfaceNetObject;

class cSurfaceUSBAudioDriver : public cUSBDriverBase
{
public:
    static constexpr const char* kNetObjectName = "Surface USB Audio Manager";
    static constexpr const char* REC_FILE_NAME_FORMAT = "VORDA%03d.WAV";
    static constexpr UBYTE kDriverId = 21;
    static constexpr UBYTE kKickPeriod = 1;
    static constexpr UBYTE kNoCommand = 255;
    static constexpr UWORD kMaxFiles = 999;
    static constexpr UWORD kStatusReplyLength = 43;
    static constexpr UWORD kNameReplyLength = 18;
    static constexpr UWORD kShortNameLength = 13;

    enum eCommand : UBYTE {
        eFormatKey = 1,
        eReadRecName = 2,
        eArmRecording = 3,
        eRecord = 4,
        eStopRecording = 5,
        eReadPlayName = 6,
        eChangeFolder = 7,
        eSetPlaybackFile = 8,
        ePlay = 9,
        eStopPlayback = 10,
        ePause = 11,
        eSeek = 12,
    };
    enum eReadStatus : UBYTE { eReadNotStarted = 0, eReading = 1, eReadDone = 2 };

    // A status reply as the board lays it out (little-endian).
    struct sUSBAudioStatusReply {
        ULONG mFormatDone;
        ULONG mFormatTotal;
        ULONG mPlaybackPosition;
        ULONG mFileLength;
        ULONG mFileSampleRate;
        ULONG mRecordingPosition;
        ULONG mRecordingCapacity;
        UWORD mBitDepth;
        UWORD mFormatWord;
        UBYTE mFolder;
        UBYTE mFormatting;
        UBYTE mPlaybackActive;
        UBYTE mRecordingActive;
        UBYTE mDiskFull;
        UBYTE mKey;
        UBYTE mFileSystem;
        UBYTE mCommand;
        UBYTE mResult;
    };
    // A folder name reply; the display name only in the play folder's.
    struct sUSBAudioNameReply {
        bool mFailed;
        UBYTE mAttributes;
        char mShortName[kShortNameLength + 1];
        char mDisplayName[256];
    };

    explicit cSurfaceUSBAudioDriver(cUSBManager* manager, cSurfaceUSBAudioTransport* transport = nullptr);
    ~cSurfaceUSBAudioDriver() override;

    bool USBSetup() override;
    void USBReturn() override;

    // Requests: true when a command was queued (or, for Stop while armed, done).
    bool Play();
    bool Pause();
    bool Stop();
    bool Seek(ULONG position);
    bool ArmRecording();
    bool Record();
    bool FormatKey();
    bool SetPlaybackFolder(UBYTE folder);
    bool SetPlaybackFile(const char* name);
    void PlayReadName(UWORD index);
    void RecReadName(UWORD index);

    // The board's answers, as raw bytes: each is refused with a log when too short.
    void StatusReplyReceived(const UBYTE* bytes, UWORD length);
    void RecNameReplyReceived(const UBYTE* bytes, UWORD length);
    void PlayNameReplyReceived(const UBYTE* bytes, UWORD length);

    static bool ValidWavFile(const char* entry, UBYTE attributes);
    void USBAudioFSM(const sUSBAudioStatusReply& reply);
    void RecFileNameReceived(const sUSBAudioNameReply& reply);
    void PlaybackFileNameReceived(const sUSBAudioNameReply& reply);

    eUSBAudioState GetState() const { return mState; }
    bool GetCommandPending() const { return mCommandPending; }
    UBYTE GetCommandCode() const { return mCommandCode; }
    UWORD GetStatusWord() const { return mStatusWord; }
    UWORD GetHighestRecordingNumber() const { return mHighestRecording; }
    bool GetRecordingsFull() const { return mRecordingsFull; }
    bool GetFileSet() const { return mFileSet; }
    UBYTE GetCurrentFolder() const { return mCurrentFolder; }
    const char* GetArgumentName() const { return mArgumentName; }
    cUSBAudioSurfaceNetObject* GetNetObject() const { return mNetObject; }
    void SetTransport(cSurfaceUSBAudioTransport* transport) { mTransport = transport; }

private:
    // Logs the pending text with the pending command, or the state text with
    // the current state, and says whether the request is refused.
    bool Refused(const char* pendingText, const char* stateText, bool allowedInState) const;
    void Queue(UBYTE code);
    void Report(eUSBAudioState state);
    void ReadNameReply(const UBYTE* bytes, UWORD length, bool withDisplayName, sUSBAudioNameReply& reply) const;
    void FolderNameReceived(const sUSBAudioNameReply& reply, bool recordFolder);
    eUSBAudioState StoppedOrNoFile() const { return mFileSet ? eUSBAudioStopped : eUSBAudioNoPlaybackFile; }

    bool mCommandPending;
    UBYTE mCommandCode;
    UWORD mStatusWord;
    eUSBAudioState mState;
    UBYTE mPlayReadStatus;
    UBYTE mRecReadStatus;
    UBYTE mCurrentFolder;
    UWORD mPlayReadIndex;
    UWORD mPlayCount;
    UWORD mRecReadIndex;
    UWORD mRecCount;
    UWORD mHighestRecording;
    bool mFileSet;
    bool mRecordingsFull;
    char mArmedName[kShortNameLength];
    UWORD mArgumentIndex;
    ULONG mArgumentPosition;
    UBYTE mArgumentFolder;
    char mArgumentName[kShortNameLength];
    cSurfaceUSBAudioTransport* mTransport;
    cUSBAudioSurfaceNetObject* mNetObject;
};
