#pragma once
// The mix rack's MIDI channel, "MIDI/MIDISettings.dat" (text: "1", then the
// channel number).
#include "KRX/Surface/Core/ShowManagement/ArchiverRestorerBase.h"

class cMIDISettingsArchiverRestorer : public cArchiverRestorerBase
{
public:
    static constexpr const char* kFolderName = "MIDI";
    static constexpr const char* kFileName = "MIDISettings.dat";

    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
};
