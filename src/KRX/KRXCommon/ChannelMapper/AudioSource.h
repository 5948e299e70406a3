#pragma once
// Audio sources and targets as the patch bays and the interface name them: a
// type and a number within the type. One definition serves the engine, the
// surface and the touch screen. Each mix kind has two source types (12-18 and
// 21-27), two pick-offs of the same buses. Stereo groups, auxes and matrices
// (13, 15, 18, 22, 24, 27) number each side: twice the bus, plus one for the
// right. In messages both travel as three bytes: the type, then the number.
//
// The source values carry two names: the engine's (eAudioSource...) and the
// interface's (SOURCE_...); both name the same value.
#include "Common/Qt/QZTypes.h"

enum eAudioSourceType : SLONG {
    eAudioSourceLocalSocket = 0,
    eAudioSourceNetworkPort = 1,
    eAudioSourceIOPort1 = 2,
    eAudioSourceIOPort2 = 3,
    eAudioSourceIOPort3 = 4,
    eAudioSourceExpander1 = 5,
    eAudioSourceExpander2 = 6,
    eAudioSourceDirectOutput = 7,
    eAudioSourceInsertSendA = 8,
    eAudioSourceInsertSendB = 9,
    eAudioSourceMixOutput = 10,
    eAudioSourceMixInsertSend = 11,
    eAudioSourceMonoGroup = 12,
    eAudioSourceStereoGroup = 13,
    eAudioSourceMonoAux = 14,
    eAudioSourceStereoAux = 15,
    eAudioSourceMain = 16,
    eAudioSourceMonoMatrix = 17,
    eAudioSourceStereoMatrix = 18,
    eAudioSourcePAFL = 19,
    eAudioSourceNone = 20,
    eAudioSourceMonoGroupAlt = 21,
    eAudioSourceStereoGroupAlt = 22,
    eAudioSourceMonoAuxAlt = 23,
    eAudioSourceStereoAuxAlt = 24,
    eAudioSourceMainAlt = 25,
    eAudioSourceMonoMatrixAlt = 26,
    eAudioSourceStereoMatrixAlt = 27,
    eAudioSourceFXOutput = 28,
    eAudioSourceFXSend = 29,
    eAudioSourceMonoWedge = 30,
    eAudioSourceReserved31 = 31,
    eAudioSourceReserved32 = 32,
    eAudioSourceStereoIEM = 33,
    eAudioSourceFPGASignalGenerator = 34,
    eAudioSourceMixerOutput = 35,
    eAudioSourceDelayUnit = 36,
    eAudioSourceMonitorDSP = 37,
    eAudioSourceReserved38 = 38,

    SOURCE_MIXRACK_LOCAL_INPUT = eAudioSourceLocalSocket,
    SOURCE_SURFACE_INPUT = eAudioSourceNetworkPort,
    SOURCE_MIXRACK_IO_PORT_1_INPUT = eAudioSourceIOPort1,
    SOURCE_MIXRACK_IO_PORT_2_INPUT = eAudioSourceIOPort2,
    SOURCE_MIXRACK_IO_PORT_3_INPUT = eAudioSourceIOPort3,
    SOURCE_MIXRACK_ZV_1_2_INPUT = eAudioSourceExpander1,
    SOURCE_MIXRACK_ZV_3_4_INPUT = eAudioSourceExpander2,
    SOURCE_INPUT_DIRECT_OUTPUT = eAudioSourceDirectOutput,
    SOURCE_INPUT_INSERT_A_SEND = eAudioSourceInsertSendA,
    SOURCE_INPUT_INSERT_B_SEND = eAudioSourceInsertSendB,
    SOURCE_MIX_OUTPUT = eAudioSourceMixOutput,
    SOURCE_MIX_INSERT_SEND = eAudioSourceMixInsertSend,
    SOURCE_MONO_GROUP_OUTPUT = eAudioSourceMonoGroup,
    SOURCE_STEREO_GROUP_OUTPUT = eAudioSourceStereoGroup,
    SOURCE_MONO_AUX_OUTPUT = eAudioSourceMonoAux,
    SOURCE_STEREO_AUX_OUTPUT = eAudioSourceStereoAux,
    SOURCE_MAIN_OUTPUT = eAudioSourceMain,
    SOURCE_MONO_MATRIX_OUTPUT = eAudioSourceMonoMatrix,
    SOURCE_STEREO_MATRIX_OUTPUT = eAudioSourceStereoMatrix,
    SOURCE_PAFL = eAudioSourcePAFL,
    SOURCE_MUTED_CHANNEL = eAudioSourceNone,
    SOURCE_MONO_GROUP_INSERT_SEND = eAudioSourceMonoGroupAlt,
    SOURCE_STEREO_GROUP_INSERT_SEND = eAudioSourceStereoGroupAlt,
    SOURCE_MONO_AUX_INSERT_SEND = eAudioSourceMonoAuxAlt,
    SOURCE_STEREO_AUX_INSERT_SEND = eAudioSourceStereoAuxAlt,
    SOURCE_MAIN_INSERT_SEND = eAudioSourceMainAlt,
    SOURCE_MONO_MATRIX_INSERT_SEND = eAudioSourceMonoMatrixAlt,
    SOURCE_STEREO_MATRIX_INSERT_SEND = eAudioSourceStereoMatrixAlt,
    SOURCE_FX_UNIT_OUTPUT = eAudioSourceFXOutput,
    SOURCE_FX_SEND = eAudioSourceFXSend,
    SOURCE_WEDGE = eAudioSourceMonoWedge,
    SOURCE_RESERVED_31 = eAudioSourceReserved31,
    SOURCE_RESERVED_32 = eAudioSourceReserved32,
    SOURCE_IEM = eAudioSourceStereoIEM,
    SOURCE_RESERVED_34 = eAudioSourceFPGASignalGenerator,
    SOURCE_RESERVED_35 = eAudioSourceMixerOutput,
    SOURCE_RESERVED_36 = eAudioSourceDelayUnit,
    SOURCE_MONITOR_DSP = eAudioSourceMonitorDSP,
    SOURCE_RESERVED_38 = eAudioSourceReserved38,
};

// Stereo buses' insert returns and external inputs have a type per side and
// one number per bus; an FX return input and an FX unit input number each
// side (twice the return or unit, plus one for the right).
enum eAudioTargetType : SLONG {
    INVALID_TARGET = 0,
    TARGET_MIXRACK_LOCAL_OUTPUT = 1,
    TARGET_SURFACE_OUTPUT = 2,
    TARGET_MIXRACK_IO_PORT_1_OUTPUT = 3,
    TARGET_MIXRACK_IO_PORT_2_OUTPUT = 4,
    TARGET_MIXRACK_IO_PORT_3_OUTPUT = 5,
    TARGET_MIXRACK_ZV_1_2_OUTPUT = 6,
    TARGET_MIXRACK_ZV_3_4_OUTPUT = 7,
    TARGET_INPUT_CHANNEL_SOURCE = 8,
    TARGET_INPUT_INSERT_RETURN_A = 9,
    TARGET_INPUT_INSERT_RETURN_B = 10,
    TARGET_FX_RETURN_INPUT = 11,
    TARGET_MONO_GROUP_INSERT_RETURN = 12,
    TARGET_STEREO_GROUP_INSERT_RETURN_LEFT = 13,
    TARGET_STEREO_GROUP_INSERT_RETURN_RIGHT = 14,
    TARGET_MONO_AUX_INSERT_RETURN = 15,
    TARGET_STEREO_AUX_INSERT_RETURN_LEFT = 16,
    TARGET_STEREO_AUX_INSERT_RETURN_RIGHT = 17,
    TARGET_MAIN_INSERT_RETURN = 18,
    TARGET_MONO_MATRIX_INSERT_RETURN = 19,
    TARGET_STEREO_MATRIX_INSERT_RETURN_LEFT = 20,
    TARGET_STEREO_MATRIX_INSERT_RETURN_RIGHT = 21,
    TARGET_MONO_GROUP_EXTERNAL_INPUT = 22,
    TARGET_STEREO_GROUP_EXTERNAL_INPUT_LEFT = 23,
    TARGET_STEREO_GROUP_EXTERNAL_INPUT_RIGHT = 24,
    TARGET_MONO_AUX_EXTERNAL_INPUT = 25,
    TARGET_STEREO_AUX_EXTERNAL_INPUT_LEFT = 26,
    TARGET_STEREO_AUX_EXTERNAL_INPUT_RIGHT = 27,
    TARGET_MAIN_EXTERNAL_INPUT = 28,
    TARGET_MONO_MATRIX_EXTERNAL_INPUT = 29,
    TARGET_STEREO_MATRIX_EXTERNAL_INPUT_LEFT = 30,
    TARGET_STEREO_MATRIX_EXTERNAL_INPUT_RIGHT = 31,
    TARGET_FX_UNIT_INPUT = 32,
    TARGET_TALKBACK = 33,
    TARGET_PAFL_EXTERNAL_INPUT = 34,
    TARGET_MIXRACK_XQ_OUTPUT = 35,
};

// The kind of interface object that owns a send or receive point.
enum eAudioPointParent : SLONG {
    PARENT_NONE = 0,
    PARENT_CHANNEL = 1,
    PARENT_FX_UNIT = 2,
    PARENT_SOCKET = 3,
    PARENT_PAFL = 4,
};

struct sAudioSource {
    eAudioSourceType meType;
    UWORD mNumber;

    sAudioSource() : meType(eAudioSourceNone), mNumber(0) {}
    sAudioSource(eAudioSourceType type, UWORD number) : meType(type), mNumber(number) {}
    bool operator==(const sAudioSource& o) const { return meType == o.meType && mNumber == o.mNumber; }
    bool operator!=(const sAudioSource& o) const { return !(*this == o); }
};

struct sAudioTarget {
    eAudioTargetType meType;
    UWORD mNumber;

    sAudioTarget() : meType(INVALID_TARGET), mNumber(0) {}
    sAudioTarget(eAudioTargetType type, UWORD number) : meType(type), mNumber(number) {}
    bool operator==(const sAudioTarget& o) const { return meType == o.meType && mNumber == o.mNumber; }
    bool operator!=(const sAudioTarget& o) const { return !(*this == o); }
};
