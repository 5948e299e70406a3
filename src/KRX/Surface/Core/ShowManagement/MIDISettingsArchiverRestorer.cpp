/*
 * Stores the MIDI channel held by the rack's discovery object as two lines of text and hands it
 * back on recall. Both directions go through RackDiscovery and give up when it returns null.
 */
#include "KRX/Surface/Core/ShowManagement/MIDISettingsArchiverRestorer.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"

#include <QFile>
#include <QTextStream>

void cMIDISettingsArchiverRestorer::Archive(QDir showFolder)
{
    // Looked up before the folder is made, so without a rack the show folder stays untouched.
    const cStageBoxDiscoveryObjectBase* discovery = RackDiscovery("MIDI settings not stored");
    if (!discovery)
        return;
    const QString folder = CreateAreaFolder(showFolder, QLatin1String(kFolderName), "Could not create path %s");
    if (folder.isEmpty())
        return;
    const QString path = folder + QDir::separator() + QLatin1String(kFileName);
    QFile file(path);
    // Channel 5 gives "1\n5\n".
    const QByteArray text = "1\n" + QByteArray::number(discovery->GetMIDIChannel()) + '\n';
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) || file.write(text) != text.size())
        QZ_ERROR("Could not write to file %s", qPrintable(path));
}

void cMIDISettingsArchiverRestorer::Restore(QDir showFolder, UBYTE showVersion)
{
    (void)showVersion;
    const QString path = AreaFilePath(showFolder, QLatin1String(kFolderName), QLatin1String(kFileName));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QZ_ERROR("Could not open file %s", qPrintable(path));
        return;
    }
    QTextStream stream(&file);
    // Only the low byte counts, so 257 passes as 1; an empty or non-numeric line reads 0 and ends
    // the recall silently.
    if ((stream.readLine().toInt(nullptr, 10) & 0xFF) != 1)
        return;
    // Text that is no number gives 0, and 300 wraps to 44.
    const UBYTE channel = static_cast<UBYTE>(stream.readLine().toInt(nullptr, 10) & 0xFF);
    cStageBoxDiscoveryObjectBase* discovery = RackDiscovery("MIDI settings not restored");
    if (!discovery)
        return;
    discovery->SetMIDIChannelNumber(channel);
}
