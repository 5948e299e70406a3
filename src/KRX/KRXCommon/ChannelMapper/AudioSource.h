#pragma once
// An audio source as the patch bays name it: a source type and a number within
// the type. Each mix kind has two source types (12-18 and 21-27), two pick-offs
// of the same buses.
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
    eAudioSourceStereoIEM = 33,
    eAudioSourceFPGASignalGenerator = 34,
    eAudioSourceMixerOutput = 35,
    eAudioSourceDelayUnit = 36,
    eAudioSourceMonitorDSP = 37,
};

struct sAudioSource {
    eAudioSourceType meType;
    UWORD mNumber;

    sAudioSource() : meType(eAudioSourceNone), mNumber(0) {}
    sAudioSource(eAudioSourceType type, UWORD number) : meType(type), mNumber(number) {}
    bool operator==(const sAudioSource& o) const { return meType == o.meType && mNumber == o.mNumber; }
    bool operator!=(const sAudioSource& o) const { return !(*this == o); }
};
