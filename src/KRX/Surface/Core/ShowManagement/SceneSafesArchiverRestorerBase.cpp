/*
 * Turns the safe manager's status reply into a small binary file in the show, and turns that file
 * back into a status message on recall. The subclass hooks parse, serialise and measure the
 * record, while this code owns the two leading bytes, the file handling and the sending. The
 * status version travels with the record in both directions: byte 0 of the message, byte 1 of the
 * file.
 */
#include "KRX/Surface/Core/ShowManagement/SceneSafesArchiverRestorerBase.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMethods.h"

#include <QFile>

cSceneSafesArchiverRestorerBase::cSceneSafesArchiverRestorerBase(const char* name, const QString& sought,
                                                                 const char* fileName)
    : cStatusRecordArchiverRestorer(name, name, sought, QLatin1String(kFolderName), QLatin1String(fileName))
{
}

cSceneSafesArchiverRestorerBase::~cSceneSafesArchiverRestorerBase() = default;

void cSceneSafesArchiverRestorerBase::StoreStatus(cQZNetMessage& reply)
{
    // Set before anything can fail, so that a short reply or an unwritable file still counts the
    // area as done and the store does not wait for it.
    mArchiveComplete = true;
    // A reply too short for the record is logged by the record and written as it stands.
    if (!reply.RequireLength(1, mObjectName))
        return;
    mStatusVersion = reply.GetDataBufferUBYTE(0);
    int position = 1;
    GetSceneSafesOrRecallFilterFromQZNetMessage(reply, position);
    const QString folder = CreateAreaFolder(mShowFolder, mFolderName, "Unable to create path %s");
    if (folder.isEmpty())
        return;
    const QString path = AreaFilePath(mShowFolder, mFolderName, mFileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QZ_ERROR("Could not open file %s", qPrintable(path));
        return;
    }
    const char head[2] = {static_cast<char>(kSafesFileVersion), static_cast<char>(mStatusVersion)};
    file.write(head, 2);
    WriteToStream(file);
    // Writes are buffered, so a full disk may show only when they are flushed.
    if (!file.flush())
        QZ_ERROR("Could not write to file %s", qPrintable(path));
}

void cSceneSafesArchiverRestorerBase::Restore(QDir showFolder, UBYTE)
{
    const QString path = AreaFilePath(showFolder, mFolderName, mFileName);
    QFile file(path);
    if (!file.exists()) {
        QZ_ERROR("File %s does not exist", qPrintable(path));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        QZ_ERROR("Could not open file %s", qPrintable(path));
        return;
    }
    const QByteArray head = file.read(2);
    // An empty file is reported as version -1, which no stored byte can give.
    const int version = head.isEmpty() ? -1 : static_cast<UBYTE>(head[0]);
    if (version != kSafesFileVersion || head.size() < 2) {
        QZ_ERROR(VersionErrorText(), version);
        // Safes of an earlier show must not be sent as this show's.
        return;
    }
    if (!ReadFromStream(file))
        return;
    // Taken over only after the record was read, so that version and record stay a matching pair
    // when reading fails.
    mStatusVersion = static_cast<UBYTE>(head[1]);
    SetStatus();
}

void cSceneSafesArchiverRestorerBase::SetStatus()
{
    if (!mFound)
        return;
    // One byte more than the record, for the version in front: a record of 40 bytes makes a
    // message of 41, with the record at 1 to 40.
    mSystemMessage.SetLength(static_cast<UWORD>(GetMessageLength() + 1));
    mSystemMessage.SetDataBufferUBYTE(mStatusVersion, 0);
    int position = 1;
    AddSceneSafesOrRecallFilterToQZNetMessage(mSystemMessage, position);
    mSystemMessage.mConnectionId = mFoundConnectionId;
    mSystemMessage.mDestination = mFoundHandle;
    mSystemMessage.mSource = mHandle;
    mSystemMessage.mMethod = M_ALL_SET_CURRENT_STORE;
    SendSystemMessage();
}
