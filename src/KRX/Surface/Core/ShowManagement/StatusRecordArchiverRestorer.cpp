#include "KRX/Surface/Core/ShowManagement/StatusRecordArchiverRestorer.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <QFile>
#include <QTextStream>

namespace StatusRecordArchiverRestorerLocal {
// A record never exceeds one message; a longer line is not a record.
constexpr int kMaxValues = 0xFFFF;
} // namespace StatusRecordArchiverRestorerLocal

cStatusRecordArchiverRestorer::cStatusRecordArchiverRestorer(const char* archiverName, const char* className,
                                                             const QString& soughtPath, const QString& folderName,
                                                             const QString& fileName)
    : cArchiverRestorerSeekObjectBase(archiverName), mArchiveComplete(false), mState(eIdle),
      mClassName(QString::fromLatin1(className)), mFolderName(folderName), mFileName(fileName)
{
    SeekObject(soughtPath.toLocal8Bit().constData());
}

void cStatusRecordArchiverRestorer::Archive(QDir showFolder)
{
    mArchiveComplete = false;
    if (!mFound) {
        QZ_ERROR("%s::Seek Failed / Incomplete.", qPrintable(mClassName));
        mArchiveComplete = true;
        return;
    }
    mShowFolder = showFolder;
    mState = eAwaitingStatus;
    GetStatus();
}

void cStatusRecordArchiverRestorer::AbandonArchive()
{
    // A record that still arrives is then taken as an answer nobody waits for.
    mState = eIdle;
    mArchiveComplete = true;
}

void cStatusRecordArchiverRestorer::GetStatus()
{
    mSystemMessage.mConnectionId = mFoundConnectionId;
    mSystemMessage.mDestination = mFoundHandle;
    mSystemMessage.mSource = mHandle;
    mSystemMessage.mMethod = M_ALL_GET_CURRENT_STORE;
    mSystemMessage.SetLength(0);
    SendSystemMessage();
}

void cStatusRecordArchiverRestorer::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod == M_REPLY_FAIL) {
        if (mState == eAwaitingStatus) {
            QZ_ERROR("Archive Failure");
            mArchiveComplete = true;
        } else {
            QZ_ERROR("M_REPLY_FAIL, in State %d", static_cast<int>(mState));
            mState = eIdle;
        }
        // A failed find still ends the seek object's pending search.
        if (IsSeekPending())
            cSeekObject::EntrypointMessage(message);
        return;
    }
    if (message.mMethod == M_REPLY_OK && mState == eAwaitingStatus) {
        StoreStatus(message);
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

void cStatusRecordArchiverRestorer::StoreStatus(cQZNetMessage& reply)
{
    const QString folder = CreateAreaFolder(mShowFolder, mFolderName, "Could not create path %s");
    if (folder.isEmpty()) {
        mArchiveComplete = true;
        return;
    }
    const QString path = folder + QDir::separator() + mFileName;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QZ_ERROR("Could not write to file %s", qPrintable(path));
        mArchiveComplete = true;
        return;
    }
    QByteArray text = QByteArray::number(kFileVersion) + '\n';
    text.reserve(text.size() + reply.GetLength() * 4 + 1);
    const UBYTE* data = reply.GetDataBuffer();
    for (UWORD i = 0; i < reply.GetLength(); ++i) {
        text += QByteArray::number(data[i]);
        text += ',';
    }
    text += '\n';
    if (file.write(text) != text.size())
        QZ_ERROR("Could not write to file %s", qPrintable(path));
    file.close();
    mArchiveComplete = true;
}

void cStatusRecordArchiverRestorer::Restore(QDir showFolder, UBYTE showVersion)
{
    (void)showVersion;
    const QString path = AreaFilePath(showFolder, mFolderName, mFileName);
    QFile file(path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QZ_ERROR("Could not open file %s", qPrintable(path));
        return;
    }
    QTextStream stream(&file);
    if (stream.readLine().toInt(nullptr, 10) != kFileVersion) {
        QZ_ERROR("Invalid Version");
        return;
    }
    SetStatus(stream);
}

void cStatusRecordArchiverRestorer::SetStatus(QTextStream& stream)
{
    using namespace StatusRecordArchiverRestorerLocal;
    const QStringList parts = stream.readLine().split(QLatin1Char(','));
    const int values = parts.size() - 1;
    if (values > kMaxValues) {
        QZ_ERROR("%s: %d values do not fit a status record: nothing sent", qPrintable(mClassName), values);
        return;
    }
    if (!mFound)
        return;
    mSystemMessage.SetLength(static_cast<UWORD>(values));
    for (int i = 0; i < values; ++i)
        mSystemMessage.SetDataBufferUBYTE(static_cast<UBYTE>(parts.at(i).toInt(nullptr, 10) & 0xFF), i);
    mSystemMessage.mConnectionId = mFoundConnectionId;
    mSystemMessage.mDestination = mFoundHandle;
    mSystemMessage.mSource = mHandle;
    mSystemMessage.mMethod = M_ALL_SET_CURRENT_STORE;
    SendSystemMessage();
}
