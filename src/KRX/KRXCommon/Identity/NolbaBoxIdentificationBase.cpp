/*
 * Answers other units' questions about this unit and keeps the unit name in step between memory
 * and its text file. EntrypointMessage picks the handler by method number, and the answers built
 * here leave through ReplyBytes, which fills the one shared system message. Box type, boot status
 * and network settings come from the derived class. ActionTick polls the connection count and
 * announces changes, while UpdateNewObject gives a single object the current value.
 */
#include "KRX/KRXCommon/Identity/NolbaBoxIdentificationBase.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/QT/NetworkConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstring>

cNolbaBoxIdentificationBase::cNolbaBoxIdentificationBase(const char* name, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, true, false)
{
    std::memset(mUnitName, 0, sizeof(mUnitName));
    // Taken here so that the first ActionTick announces only a change since construction.
    mConnectionCount = NetworkGetNumberOfConnections();
    LoadUnitName();
}

cNolbaBoxIdentificationBase::~cNolbaBoxIdentificationBase()
{
    Unregister();
}

void cNolbaBoxIdentificationBase::LoadUnitName()
{
    std::memset(mUnitName, 0, sizeof(mUnitName));
    // The default goes in first: it is what gets written when there is no file, and what stays
    // when an existing file cannot be opened. The buffer has 17 bytes, so the cleared last one
    // still terminates a name of 16.
    std::strncpy(mUnitName, kDefaultUnitName, kUnitNameLength);
    if (QFile::exists(cFileLocations::UnitNameFilePath()))
        ReadUnitNameFromFile();
    else
        WriteUnitNameToFile();
}

bool cNolbaBoxIdentificationBase::ReadFirstLineOfFile(const QString& path, char* text, int length)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QZ_ERROR("Could not open file %s", qPrintable(path));
        return false;
    }
    // The cut is made after the conversion and counts bytes, so the copy below fits the buffer
    // whatever the encoding. An empty file gives an empty text, so the unit name is then empty and
    // not the default.
    const QByteArray line = QTextStream(&file).readLine().toLocal8Bit().left(length);
    std::memset(text, 0, static_cast<size_t>(length) + 1);
    std::memcpy(text, line.constData(), static_cast<size_t>(line.size()));
    return true;
}

bool cNolbaBoxIdentificationBase::WriteTextToFile(const QString& path, const char* text)
{
    // The editor has no installer to lay out the data folders: a first start
    // makes the file's folder itself.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QZ_ERROR("Could not open file %s", qPrintable(path));
        return false;
    }
    QTextStream stream(&file);
    stream << QString::fromLatin1(text);
    stream.flush();
    return true;
}

void cNolbaBoxIdentificationBase::ReadUnitNameFromFile()
{
    ReadFirstLineOfFile(cFileLocations::UnitNameFilePath(), mUnitName, kUnitNameLength);
}

void cNolbaBoxIdentificationBase::WriteUnitNameToFile()
{
    WriteTextToFile(cFileLocations::UnitNameFilePath(), mUnitName);
}

void cNolbaBoxIdentificationBase::SetUnitName(const char* text)
{
    std::memcpy(mUnitName, text, kUnitNameLength);
    mUnitName[kUnitNameLength] = 0;
    // Walks back from the last character, so blanks inside the name stay and a name of nothing but
    // blanks becomes empty.
    for (int i = kUnitNameLength - 1; i >= 0 && mUnitName[i] == ' '; --i)
        mUnitName[i] = 0;
    WriteUnitNameToFile();
}

void cNolbaBoxIdentificationBase::SetUnitNameFromMessage(const cQZNetMessage& message)
{
    // A peer may send fewer than 16 bytes: the missing ones count as zeros
    // rather than whatever lies beyond the data.
    char name[kUnitNameLength] = {};
    // Bytes after the sixteenth are ignored.
    const UWORD length = message.GetLength() < kUnitNameLength ? message.GetLength() : UWORD(kUnitNameLength);
    if (length)
        std::memcpy(name, message.GetDataBuffer(), length);
    SetUnitName(name);
}

void cNolbaBoxIdentificationBase::SetMIDIChannelNumber(const cQZNetMessage& message)
{
    // Only stores the channel; the eMIDIChannel case of EntrypointMessage also informs the other
    // objects.
    if (message.RequireLength(1, mObjectName))
        mMIDIChannel = message.GetDataBufferUBYTE(0);
}

void cNolbaBoxIdentificationBase::ReplyBytes(const cQZNetMessage& request, const void* bytes, UWORD length)
{
    mSystemMessage.mSource = mHandle;
    // The previous reply's data is replaced here, so source and data must be set before the reply
    // is sent.
    mSystemMessage.SetData(bytes, length);
    ReplyWithSystemMessage(request);
}

void cNolbaBoxIdentificationBase::GetVersionString(const cQZNetMessage& request)
{
    ReplyBytes(request, kVersionText, static_cast<UWORD>(std::strlen(kVersionText)));
}

void cNolbaBoxIdentificationBase::GetUnitName(const cQZNetMessage& request)
{
    // The answer is 16 bytes long however short the name is, with zeros after the text and no
    // terminator for a full one.
    ReplyBytes(request, mUnitName, kUnitNameLength);
}

void cNolbaBoxIdentificationBase::GetBootStatus(const cQZNetMessage& request)
{
    // The overload without arguments is the derived class's answer; this one only wraps it into a
    // one-byte reply.
    const UBYTE status = GetBootStatus();
    ReplyBytes(request, &status, 1);
}

void cNolbaBoxIdentificationBase::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case eGetBoxType:
        GetBoxType(message);
        break;
    case eGetBootStatus:
        GetBootStatus(static_cast<const cQZNetMessage&>(message));
        break;
    case eGetVersion:
        GetVersionString(message);
        break;
    case eGetUnitName:
        GetUnitName(message);
        break;
    case eSetUnitName:
        SetUnitNameFromMessage(message);
        break;
    case eGetNetworkSettings:
        GetNetworkSettings(message);
        break;
    case eSetNetworkSettings:
        SetNetworkSettingsFromMessage(message);
        break;
    case eMIDIChannel:
        // An empty message is neither stored nor passed on to the other objects.
        if (!message.RequireLength(1, mObjectName))
            break;
        mMIDIChannel = message.GetDataBufferUBYTE(0);
        InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cNolbaBoxIdentificationBase::ActionTick()
{
    const UBYTE count = NetworkGetNumberOfConnections();
    if (count == mConnectionCount)
        return;
    // Stored before it is announced, so an object that asks through UpdateNewObject gets the same
    // number.
    mConnectionCount = count;
    InformBytes(eConnectionCount, &count, 1);
}

void cNolbaBoxIdentificationBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                  UWORD sourceMethod)
{
    // Sends the present value straight to the new object's destinationMethod, so it need not wait
    // for the next change.
    switch (sourceMethod) {
    case eConnectionCount:
        SendBytes(connectionId, handle, destinationMethod, &mConnectionCount, 1);
        break;
    case eMIDIChannel:
        SendBytes(connectionId, handle, destinationMethod, &mMIDIChannel, 1);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        break;
    }
}
