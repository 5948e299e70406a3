/*
 * Only configures the status record base: the name sought is the rack prefix followed by "Audio
 * Clock Source", so the prefix picks the rack.
 */
#include "KRX/Surface/Core/ShowManagement/AudioClockSourceArchiverRestorer.h"

cAudioClockSourceArchiverRestorer::cAudioClockSourceArchiverRestorer(const char* rackPrefix)
    : cStatusRecordArchiverRestorer("Audio Clock Source Archiver Restorer", "cAudioClockSourceArchiverRestorer",
                                    QString::fromLocal8Bit(rackPrefix) + "Audio Clock Source", "AudioClockSource",
                                    "AudioClockSource.dat")
{
}
