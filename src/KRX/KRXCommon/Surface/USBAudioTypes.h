#pragma once
// The USB audio player and recorder's states, playback modes and folders.
#include "Common/Qt/QZTypes.h"

enum eUSBAudioState : UBYTE {
    eUSBAudioNoKey = 0,
    eUSBAudioKeyIncompatible = 1,
    eUSBAudioCheckingFileSystem = 2,
    eUSBAudioInvalidFileSystem = 3,
    eUSBAudioBuildingRecordList = 4,
    eUSBAudioBuildingPlayList = 5,
    eUSBAudioChangingFolder = 6,
    eUSBAudioNoPlaybackFile = 7,
    eUSBAudioInvalidFile = 8,
    eUSBAudioStopped = 9,
    eUSBAudioPaused = 10,
    eUSBAudioPlaying = 11,
    eUSBAudioRecordArming = 12,
    eUSBAudioRecordingArmed = 13,
    eUSBAudioRecording = 14,
    eUSBAudioFormatting = 15,
    eUSBAudioResetting = 16,
};

enum eUSBAudioPlaybackMode : UBYTE {
    ePlaySingle = 0,
    ePlayAll = 1,
    eRepeatSingle = 2,
    eRepeatAll = 3,
};

enum eUSBAudioPlaybackFolder : UBYTE {
    ePlayFolder = 0,
    eRecordFolder = 1,
};
