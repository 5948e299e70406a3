/*
 * Stands between linked controls and cSurfaceUSBAudioDriver. Control messages come in through
 * EntrypointMessage, while the driver reports through the public update calls, whose states,
 * positions and file details have matching fields here. Each folder has its own list and count,
 * picked by the folder number, and an entry's file name and display name share one index.
 */
#pragma once
// "Surface USB Audio Manager": how the touch screen sees and drives the USB
// audio player and recorder. It publishes the player's state, both folders'
// file lists, the playback file's details, positions, format progress and a
// disk-full notice; passes transport, track, seek and format requests to the
// driver; keeps the playback mode in a file; and advances tracks by that mode.
#include "KRX/KRXCommon/Surface/USBAudioTypes.h"
#include "QZNet/Core/NetObject.h"

#include <memory>

class cSurfaceUSBAudioDriver;

class cUSBAudioSurfaceNetObject : public cNetObject
{
public:
    static constexpr UWORD kMaxFiles = 999;
    static constexpr UWORD kNameSlot = 255; // at most 254 characters and a terminator
    // Lies far above 998, the highest index a list of kMaxFiles can have, so it cannot be mistaken
    // for a real track.
    static constexpr UWORD kNoTrack = 0xFFFF;
    static constexpr ULONG kCountRate = 96000;
    // Must agree with the enum below: 0x1000 to 0x100E makes 15 consecutive parameters, so adding
    // one means raising this count too.
    static constexpr UWORD kNumberOfParameters = 15;

    enum eParameter : UWORD {
        P_STATE = 0x1000,
        P_SET_MODE = 0x1001,
        P_MODE = 0x1002,
        P_TRANSPORT = 0x1003,
        P_PLAY_FILE = 0x1004,
        P_REC_FILE = 0x1005,
        P_SET_TRACK = 0x1006,
        P_SEEK = 0x1007,
        P_FORMAT = 0x1008,
        P_FORMAT_PROGRESS = 0x1009,
        P_FILE_SET = 0x100A,
        P_PLAY_POSITION = 0x100B,
        P_REC_POSITION = 0x100C,
        P_RECORDING_ARMED = 0x100D,
        P_DISK_FULL = 0x100E,
    };

    cUSBAudioSurfaceNetObject(const char* name, cSurfaceUSBAudioDriver* driver);
    ~cUSBAudioSurfaceNetObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Called by the driver.
    void UpdateStatus(eUSBAudioState state);
    void PlaybackFolderSet(eUSBAudioPlaybackFolder folder);
    void PlaybackFileSet(ULONG length, ULONG sampleRate, UWORD bitDepth, UWORD formatWord);
    void PlaybackUpdate(ULONG position);
    void RecordingArmed(ULONG capacity, ULONG rate, const char* name);
    void RecordingUpdate(ULONG position);
    void DiskFull();
    void SendDiskFullMessage();
    void KeyFormatUpdate(ULONG done, ULONG total);
    void AddFileToList(const char* fileName, const char* displayName, UBYTE folder);

    void ReadPlaybackModeFromFile();
    void WritePlaybackModeToFile();
    void PlaybackModeChanged(UBYTE mode);
    void AutoSetNextTrack();
    void SendCurrentAudioState();
    void ClearLocalFileData();

    eUSBAudioState GetState() const { return mState; }
    UBYTE GetPlaybackMode() const { return mPlaybackMode; }
    bool GetPlayRequested() const { return mPlayRequested; }
    // A folder value other than eRecordFolder counts as the playback folder. List makes the same
    // choice, which keeps a count paired with its list.
    UWORD GetFileCount(UBYTE folder) const { return folder == eRecordFolder ? mRecCount : mPlayCount; }
    const char* GetFileName(UBYTE folder, UWORD index) const;
    const char* GetDisplayName(UBYTE folder, UWORD index) const;
    // Points into this object's own buffer, so it is valid only while the object lives, and the
    // text can change under a caller that keeps it.
    const char* GetCurrentFileName() const { return mCurrentFileName; }
    UWORD GetTrackIndex() const { return mTrackIndex; }
    bool GetDiskFull() const { return mDiskFull; }
    const char* GetArmedName() const { return mArmedName; }

private:
    // Takes 510 bytes, so a list of 999 entries needs 509,490 bytes.
    struct sListEntry {
        char mFileName[kNameSlot];
        char mDisplayName[kNameSlot];
    };
    // The unique_ptr still owns the array, so callers must not delete the result. Although the
    // method is const, entries can be written through the pointer.
    sListEntry* List(UBYTE folder) const { return folder == eRecordFolder ? mRecList.get() : mPlayList.get(); }
    void EmptyLists();
    void Inform(UWORD method, UWORD length);
    void FillFileSetRecord(cQZNetMessage& message) const;
    void FillRecordingArmedRecord(cQZNetMessage& message) const;
    void Reply(UWORD connectionId, UWORD handle, UWORD method);
    bool TrackRequest(const cQZNetMessage& message);
    bool TransportRequest(const cQZNetMessage& message);

    cSurfaceUSBAudioDriver* mDriver;
    eUSBAudioState mState;
    eUSBAudioState mPreviousState;
    UBYTE mPlaybackMode;
    bool mPlayRequested;
    UWORD mPlayCount;
    UWORD mRecCount;
    std::unique_ptr<sListEntry[]> mPlayList;
    std::unique_ptr<sListEntry[]> mRecList;
    bool mDiskFull;
    UBYTE mCurrentFolder;
    char mCurrentFileName[kNameSlot];
    UWORD mTrackIndex;
    // Room for 12 characters and a terminator, much less than kNameSlot.
    char mArmedName[13];
    ULONG mRecordingCapacity;
    ULONG mRecordingRate;
    ULONG mFileSampleRate;
    ULONG mPlaybackPosition;
    ULONG mFileLength;
    UWORD mBitDepth;
    UWORD mFormatWord;
};
