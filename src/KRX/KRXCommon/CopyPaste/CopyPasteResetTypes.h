/*
 * Holds four byte-wide enums whose values are all written out, so adding an entry does not
 * silently renumber the others. Targets and data types are numbered separately: the preamp is 4 as
 * a target but 1 as a data type, so one must be mapped to the other and not cast.
 */
#pragma once
// The vocabulary of copy, paste and reset: what a user names (targets), what
// is asked of whom (tasks, statuses) and the kinds of object acted on (data types).
#include "Common/Qt/QZTypes.h"

enum eCopyPasteResetTarget : UBYTE {
    eCPRTargetNone = 0,
    eCPRTargetChannel = 1,
    eCPRTargetMixAssignments = 2,
    eCPRTargetPreampAndTrim = 3,
    eCPRTargetPreamp = 4,
    eCPRTargetTrim = 5,
    eCPRTargetStereoImage = 6,
    eCPRTargetPreampModel = 7,
    eCPRTargetFilter = 8,
    eCPRTargetHighPassFilter = 9,
    eCPRTargetLowPassFilter = 10,
    eCPRTargetGate = 11,
    eCPRTargetGateSCF = 12,
    eCPRTargetPEQ = 13,
    eCPRTargetPEQLFGain = 14,
    eCPRTargetPEQLMGain = 15,
    eCPRTargetPEQHMGain = 16,
    eCPRTargetPEQHFGain = 17,
    eCPRTargetGEQ = 18,
    eCPRTargetCompressor = 19,
    eCPRTargetFXPEQ = 20,
    eCPRTargetFXPEQLFGain = 21,
    eCPRTargetFXPEQLMGain = 22,
    eCPRTargetFXPEQHMGain = 23,
    eCPRTargetFXPEQHFGain = 24,
    eCPRTargetMeteringBallistics = 25,
};

enum eCopyPasteResetTask : UBYTE {
    eCPRTaskNone = 0,
    eCPRTaskCopy = 1,
    eCPRTaskPaste = 2,
    eCPRTaskReset = 3,
};

// Starts at 1 and uses odd values, so a zeroed status matches no enumerator.
enum eCopyPasteResetStatus : UBYTE {
    eCPRStatusCopyRefused = 1,
    eCPRStatusPasteRefused = 3,
    eCPRStatusResetRefused = 5,
};

// Delay, direct out, MIDI strip and the two SCSource entries exist here with no target of their
// own name.
enum eCopyPasteResetDataType : UBYTE {
    eCPRDataNone = 0,
    eCPRDataPreamp = 1,
    eCPRDataTrim = 2,
    eCPRDataStereoImage = 3,
    eCPRDataPreampModel = 4,
    eCPRDataHPF = 5,
    eCPRDataLPF = 6,
    eCPRDataGate = 7,
    eCPRDataGateSCF = 8,
    eCPRDataGateSCSource = 9,
    eCPRDataPEQ = 10,
    eCPRDataPEQLFGain = 11,
    eCPRDataPEQLMGain = 12,
    eCPRDataPEQHMGain = 13,
    eCPRDataPEQHFGain = 14,
    eCPRDataGEQ = 15,
    eCPRDataCompressor = 16,
    eCPRDataCompressorSCSource = 17,
    eCPRDataDelay = 18,
    eCPRDataDirectOut = 19,
    eCPRDataMixAssignments = 20,
    eCPRDataMIDIStrip = 21,
    eCPRDataFXPEQ = 22,
    eCPRDataFXPEQLFGain = 23,
    eCPRDataFXPEQLMGain = 24,
    eCPRDataFXPEQHMGain = 25,
    eCPRDataFXPEQHFGain = 26,
    eCPRDataMeteringBallistics = 27,
    // One past the last type, with eCPRDataNone counted, so an array of this size can be indexed
    // by type. It has to be raised by hand when a type is added.
    eCPRNumberOfDataTypes = 28,
};
