/*
 * Stores a viewport offset as decimal text and reports it as a fixed-length text message. Setting
 * it writes the file and then asks the spawner for a restart; requesting it reads the file again,
 * so no copy is kept in memory.
 */
#include "KRX/Surface/Core/Settings/ExternalScreenNetObject.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/Surface/Core/Settings/ExternalTouchScreenSpawner.h"
#include "KRX/Surface/Core/Settings/SurfaceSettingsFile.h"
#include "KRX/Surface/Core/Settings/SurfaceSettingsMessage.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstring>

cExternalScreenNetObject::cExternalScreenNetObject(const char* name, cExternalTouchScreenSpawner* spawner)
    : cNetObject(name, 3, false, false), mSpawner(spawner)
{
}

cExternalScreenNetObject::~cExternalScreenNetObject()
{
    Unregister();
}

bool cExternalScreenNetObject::WriteVGAViewportOffsetToFile(UWORD offset)
{
    const QString path = cFileLocations::VGAViewportPositionPath();
    // The folder the file lies in, whatever folder that is.
    const QString folder = QFileInfo(path).absolutePath();
    if (!SurfaceSettingsFile::MakeFolder(folder)) {
        QZ_ERROR("Could not create directory %s", qPrintable(folder));
        return false;
    }
    switch (SurfaceSettingsFile::Write(path, QByteArray::number(offset))) {
    case SurfaceSettingsFile::eWritten: return true;
    case SurfaceSettingsFile::eOpenFailed: QZ_ERROR("Could not open file %s", qPrintable(path)); return false;
    default: QZ_ERROR("Could not write file %s", qPrintable(path)); return false;
    }
}

void cExternalScreenNetObject::ReadVGAViewportOffsetFromFile()
{
    // Zero-filled and one longer than the characters copied, so the text is terminated whatever
    // the line holds. A line of "640" gives '6', '4', '0' and two zero bytes.
    UBYTE text[kReportLength] = {};
    QFile file(cFileLocations::VGAViewportPositionPath());
    if (file.exists() && SurfaceSettingsFile::OpenForReading(file)) {
        QTextStream stream(&file);
        SurfaceSettingsFile::PrepareStream(stream);
        const QString line = stream.readLine();
        for (int i = 0; i < kReportCharacters && i < line.size(); ++i) {
            const ushort code = line[i].unicode();
            // The number ends at the first blank; the bytes after it stay zero.
            if (code == ' ' || code == '\t')
                break;
            // The report is 8-bit text: a character beyond it becomes a zero byte.
            text[i] = code > 255 ? 0 : UBYTE(code);
        }
    } else {
        // The report of 0 goes out even if this write fails, so a request is still answered.
        WriteVGAViewportOffsetToFile(0);
        text[0] = '0';
    }
    mOutMessage.SetData(text, kReportLength);
    SurfaceSettingsMessage::InformAll(*this, mOutMessage, M_REPORT_OFFSET);
}

void cExternalScreenNetObject::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_REQUEST_OFFSET: ReadVGAViewportOffsetFromFile(); return;
    case M_SET_OFFSET:
        if (!message.RequireLength(2, mObjectName))
            return;
        // The restart comes only after a successful write, so a failed one leaves the running
        // program alone.
        if (WriteVGAViewportOffsetToFile(message.GetDataBufferUWORD(0)) && mSpawner)
            mSpawner->SpawnExternalTouchScreenApp(true);
        return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}
