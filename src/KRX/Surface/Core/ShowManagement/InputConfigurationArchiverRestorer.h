#pragma once
// The show's input stereo pairing, "InputConfig/InputConfig.dat" (text, 65
// lines). Restore sends it to the mix rack through the discovery object.
#include "KRX/Surface/Core/ShowManagement/ArchiverRestorerBase.h"

class cInputConfigurationArchiverRestorer : public cArchiverRestorerBase
{
public:
    static constexpr const char* kFolderName = "InputConfig";
    static constexpr const char* kFileName = "InputConfig.dat";

    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;

    // Whether the last Restore sent a configuration to the mix rack: when it
    // did not, no report of the rack's input configuration is coming.
    bool WasConfigurationSent() const { return mSent; }

private:
    bool mSent = false;
};
