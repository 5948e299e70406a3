#pragma once
// The show's mixer configuration, "MixConfig/MixConfig.dat" (13 bytes). The
// recall reads it with ExtractMixerConfigurationSettings and sends it to the
// mix rack itself, so Restore does nothing.
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/Surface/Core/ShowManagement/ArchiverRestorerBase.h"

class cMixConfigurationArchiverRestorer : public cArchiverRestorerBase
{
public:
    static constexpr const char* kFolderName = "MixConfig";
    static constexpr const char* kFileName = "MixConfig.dat";

    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;

    // The configuration stored in the show folder, or the all-zero record
    // when the file cannot be opened, is of another version or is too short.
    sMixerConfigurationSettings ExtractMixerConfigurationSettings(QDir showFolder);
};
