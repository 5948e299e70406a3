#pragma once
// The mix rack's clock source: "AudioClockSource/AudioClockSource.dat", the
// "Audio Clock Source" record byte for byte.
#include "KRX/Surface/Core/ShowManagement/StatusRecordArchiverRestorer.h"

class cAudioClockSourceArchiverRestorer : public cStatusRecordArchiverRestorer
{
public:
    explicit cAudioClockSourceArchiverRestorer(const char* rackPrefix);
};
