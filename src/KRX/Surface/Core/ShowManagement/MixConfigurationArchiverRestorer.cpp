/*
 * Writes the rack's current mixer configuration to the show folder and reads it back for a caller
 * that applies it. MixerConfigurationCodec does the encoding both ways; this class only finds the
 * file, opens it and logs failures to open or write.
 */
#include "KRX/Surface/Core/ShowManagement/MixConfigurationArchiverRestorer.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"

#include <QFile>

void cMixConfigurationArchiverRestorer::Archive(QDir showFolder)
{
    // Checked first, so an absent rack leaves an earlier file as it was.
    const cStageBoxDiscoveryObjectBase* discovery = RackDiscovery("mixer configuration not stored");
    if (!discovery)
        return;
    const QString folder = CreateAreaFolder(showFolder, QLatin1String(kFolderName), "Unable to create path %s");
    if (folder.isEmpty())
        return;
    const QString path = folder + QDir::separator() + QLatin1String(kFileName);
    QFile file(path);
    // Opened without the Text flag because line-end translation would alter binary data. The codec
    // runs only once the open has succeeded.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !MixerConfigurationCodec::Write(file, discovery->GetMixerConfiguration()))
        QZ_ERROR("Unable to write to file %s", qPrintable(path));
}

void cMixConfigurationArchiverRestorer::Restore(QDir showFolder, UBYTE showVersion)
{
    (void)showFolder;
    (void)showVersion;
}

sMixerConfigurationSettings cMixConfigurationArchiverRestorer::ExtractMixerConfigurationSettings(QDir showFolder)
{
    sMixerConfigurationSettings settings;
    const QString path = AreaFilePath(showFolder, QLatin1String(kFolderName), QLatin1String(kFileName));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QZ_ERROR("Could not open mixer configuration file %s", qPrintable(path));
        return settings;
    }
    // A refused file (other version, fewer than 13 bytes) leaves the record
    // all zero; the reader never reads past the file's end.
    sMixerConfigurationSettings read;
    // Read into a separate record, so whatever a failed read left behind never reaches the caller;
    // settings is replaced only as a whole.
    if (MixerConfigurationCodec::Read(file, read))
        settings = read;
    return settings;
}
