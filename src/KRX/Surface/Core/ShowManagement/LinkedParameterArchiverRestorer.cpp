/*
 * Supplies the shared plumbing for areas that mirror other objects' parameters: linking,
 * informing, file access and length-checked reading of incoming changes. Derived areas queue their
 * links first, then copy each change into their mirror through the ReadChange methods. InformByte
 * and InformWord both end in InformValue, which fills the one inherited message object and sends
 * it to the linked objects. The file helpers keep no state of their own.
 */
#include "KRX/Surface/Core/ShowManagement/LinkedParameterArchiverRestorer.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <QFile>

cLinkedParameterArchiverRestorer::cLinkedParameterArchiverRestorer(const char* name, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, false, false)
{
}

cLinkedParameterArchiverRestorer::~cLinkedParameterArchiverRestorer() { Unregister(); }

void cLinkedParameterArchiverRestorer::QueueLink(const QString& sourcePath, UWORD sourceParameter, UWORD parameter)
{
    // The converted path is a temporary that lives only until this call returns, so the pointer
    // must not be kept in a variable.
    CreateAssignmentsUtility(sourcePath.toLocal8Bit().constData(), sourceParameter, mObjectName, parameter, true, 0,
                             1);
}

void cLinkedParameterArchiverRestorer::InformByte(UWORD parameter, UBYTE value)
{
    InformValue(parameter, &value, 1);
}

void cLinkedParameterArchiverRestorer::InformWord(UWORD parameter, UWORD value)
{
    // High byte first: 0x1234 goes out as 0x12, 0x34.
    const UBYTE bytes[2] = {static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value & 0xFF)};
    InformValue(parameter, bytes, 2);
}

void cLinkedParameterArchiverRestorer::InformValue(UWORD parameter, const UBYTE* bytes, UWORD length)
{
    // On its own behalf: nobody is skipped.
    mInformMessage.mConnectionId = 0xFFFF;
    mInformMessage.mDestination = 0xFFFF;
    mInformMessage.mSource = mHandle;
    // The parameter number travels as the message's method.
    mInformMessage.mMethod = parameter;
    mInformMessage.SetData(bytes, length);
    InformOtherObjects(mInformMessage);
}

void cLinkedParameterArchiverRestorer::WriteAreaFile(const QDir& showFolder, const QString& folderName,
                                                     const QString& fileName, const QByteArray& content)
{
    const QString folder = CreateAreaFolder(showFolder, folderName, "Could not create path %s");
    if (folder.isEmpty())
        return;
    QFile file(folder + QDir::separator() + fileName);
    // A write that takes fewer bytes than given counts as a failure too. Truncate drops the old
    // content, so a shorter text leaves no stale tail.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) ||
        file.write(content) != content.size()) {
        QZ_ERROR("Could not write to file %s", qPrintable(file.fileName()));
        return;
    }
    file.close();
}

bool cLinkedParameterArchiverRestorer::OpenAreaFile(QFile& file, const QDir& showFolder, const QString& folderName,
                                                    const QString& fileName, const char* openFailureText)
{
    file.setFileName(AreaFilePath(showFolder, folderName, fileName));
    // Tested before opening so that a missing file stays quiet while one that exists but won't
    // open is logged.
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QZ_ERROR(openFailureText, qPrintable(file.fileName()));
        return false;
    }
    return true;
}

bool cLinkedParameterArchiverRestorer::ReadChangeByte(const cQZNetMessage& message, UBYTE& value) const
{
    // The length test must come before the read; on false, value keeps what the caller put there.
    if (!message.RequireLength(1, mObjectName))
        return false;
    value = message.GetDataBufferUBYTE(0);
    return true;
}

bool cLinkedParameterArchiverRestorer::ReadChangeWord(const cQZNetMessage& message, UWORD& value) const
{
    if (!message.RequireLength(2, mObjectName))
        return false;
    value = message.GetDataBufferUWORD(0);
    return true;
}
