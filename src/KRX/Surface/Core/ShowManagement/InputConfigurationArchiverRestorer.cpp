/*
 * Copies the mix rack's input configuration between the show and the discovery object: Archive
 * writes what the object currently holds, Restore parses the file and sends the result. The text
 * format is left to InputConfigurationCodec, and nothing is kept here but whether the last Restore
 * sent something.
 */
#include "KRX/Surface/Core/ShowManagement/InputConfigurationArchiverRestorer.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"

#include <QFile>
#include <QTextStream>

void cInputConfigurationArchiverRestorer::Archive(QDir showFolder)
{
    // Looked up before the folder is made, so a show stored without a rack gets no empty area
    // folder.
    const cStageBoxDiscoveryObjectBase* discovery = RackDiscovery("input configuration not stored");
    if (!discovery)
        return;
    const QString folder = CreateAreaFolder(showFolder, QLatin1String(kFolderName), "Unable to create path %s");
    if (folder.isEmpty())
        return;
    const QString path = folder + QDir::separator() + QLatin1String(kFileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QZ_ERROR("Could not write to file %s", qPrintable(path));
        return;
    }
    QTextStream stream(&file);
    InputConfigurationCodec::WriteText(stream, discovery->GetInputConfiguration());
    // The stream buffers its text, so a failed write shows in the status only after the flush.
    stream.flush();
    if (stream.status() != QTextStream::Ok)
        QZ_ERROR("Could not write to file %s", qPrintable(path));
}

void cInputConfigurationArchiverRestorer::Restore(QDir showFolder, UBYTE showVersion)
{
    (void)showVersion;
    // Cleared before the first early return, so a missing or unreadable file cannot leave the
    // result of an earlier recall standing.
    mSent = false;
    const QString path = AreaFilePath(showFolder, QLatin1String(kFolderName), QLatin1String(kFileName));
    QFile file(path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QZ_ERROR("Could not open file %s", qPrintable(path));
        return;
    }
    QTextStream stream(&file);
    sInputConfigurationSettings settings;
    if (!InputConfigurationCodec::ReadText(stream, settings))
        return;
    cStageBoxDiscoveryObjectBase* discovery = RackDiscovery("input configuration not sent");
    if (!discovery)
        return;
    discovery->SendInputConfigurationSetMessage(&settings);
    mSent = true;
}
