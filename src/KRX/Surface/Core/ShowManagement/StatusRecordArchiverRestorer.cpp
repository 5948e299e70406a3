#include "KRX/Surface/Core/ShowManagement/StatusRecordArchiverRestorer.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <QFile>
#include <QTextStream>

namespace StatusRecordArchiverRestorerLocal {
// A record never exceeds one message; a longer line is not a record.
constexpr int kMaxValues = 0xFFFF;
// "255," is the longest value as written.
constexpr int kMaxLineLength = 4 * kMaxValues;
} // namespace StatusRecordArchiverRestorerLocal

cStatusRecordArchiverRestorer::cStatusRecordArchiverRestorer(const char* archiverName, const char* className,
                                                             const QString& soughtPath, const QString& folderName,
                                                             const QString& fileName)
    : cArchiverRestorerSeekObjectBase(archiverName), mOpenFailureText("Could not open file %s"),
      mMissingFileIsError(false), mArchiveComplete(false), mState(eIdle), mClassName(QString::fromLatin1(className)), mFolderName(folderName), mFileName(fileName)
{
    // The search for the object only starts here, so mFound may still be false when Archive or
    // Restore runs.
    SeekObject(soughtPath.toLocal8Bit().constData());
}

void cStatusRecordArchiverRestorer::Archive(QDir showFolder)
{
    mArchiveComplete = false;
    // An object that was not found cannot answer, so the area counts as complete at once instead
    // of keeping the caller waiting.
    if (!mFound) {
        QZ_ERROR("%s::Seek Failed / Incomplete.", qPrintable(mClassName));
        mArchiveComplete = true;
        return;
    }
    // The folder and the state are set before the request goes out, because the handling of the
    // reply relies on both.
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

void cStatusRecordArchiverRestorer::GetStatus() { SendToObject(M_ALL_GET_CURRENT_STORE); }

void cStatusRecordArchiverRestorer::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod == M_REPLY_FAIL) {
        // A refusal while waiting ends the area without a file.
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
    text += RecordLine(reply.GetDataBuffer(), reply.GetLength());
    text += '\n';
    text += ExtraLines();
    if (file.write(text) != text.size())
        QZ_ERROR("Could not write to file %s", qPrintable(path));
    file.close();
    // Set last, once the file is closed, so a caller that sees it can use the file.
    mArchiveComplete = true;
}

QByteArray cStatusRecordArchiverRestorer::RecordLine(const UBYTE* data, UWORD length) const
{
    QByteArray line;
    line.reserve(length * 4);
    // Bytes 0 and 255 become "0,255,", with a comma after the last value too.
    for (UWORD i = 0; i < length; ++i) {
        line += QByteArray::number(data[i]);
        line += ',';
    }
    return line;
}

bool cStatusRecordArchiverRestorer::RecordFromLine(const QStringList& parts, QByteArray& record) const
{
    // The part after the final comma is empty and not a value.
    const int values = parts.size() - 1;
    // "12,255," splits into three parts and gives two bytes; an empty line gives an empty record.
    // Text that is no number becomes 0, and 256 wraps to 0.
    record.resize(values);
    for (int i = 0; i < values; ++i)
        record[i] = static_cast<char>(parts.at(i).toInt(nullptr, 10) & 0xFF);
    return true;
}

void cStatusRecordArchiverRestorer::SendToObject(UWORD method)
{
    if (!mFound)
        return;
    mSystemMessage.mConnectionId = mFoundConnectionId;
    mSystemMessage.mDestination = mFoundHandle;
    mSystemMessage.mSource = mHandle;
    mSystemMessage.mMethod = method;
    mSystemMessage.SetLength(0);
    SendSystemMessage();
}

void cStatusRecordArchiverRestorer::Restore(QDir showFolder, UBYTE showVersion)
{
    (void)showVersion;
    const QString path = AreaFilePath(showFolder, mFolderName, mFileName);
    QFile file(path);
    // Without mMissingFileIsError a missing file is left to FileMissing; with it the code goes on
    // to the open, which fails and logs.
    if (!file.exists() && !mMissingFileIsError) {
        FileMissing();
        return;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QZ_ERROR(mOpenFailureText, qPrintable(path));
        return;
    }
    QTextStream stream(&file);
    // The version is the low byte of the number on line 1.
    if ((stream.readLine(64).toInt(nullptr, 10) & 0xFF) != kFileVersion) {
        QZ_ERROR("Invalid Version");
    } else {
        SetStatus(stream);
        RecordRestored(stream);
    }
    file.close();
    FileRead();
}

void cStatusRecordArchiverRestorer::SetStatus(QTextStream& stream)
{
    using namespace StatusRecordArchiverRestorerLocal;
    // Read at a bounded length: one huge line of a damaged show must not be
    // split into millions of parts before it is refused.
    const QString line = stream.readLine(kMaxLineLength + 1);
    if (line.size() > kMaxLineLength) {
        QZ_ERROR("%s: record line longer than %d characters: nothing sent", qPrintable(mClassName), kMaxLineLength);
        return;
    }
    const QStringList parts = line.split(QLatin1Char(','));
    // Short values can pass the length test and still be too many: "1," takes two characters, so
    // 262140 characters hold 131070 values, more than the 65535 that a message length can carry.
    if (parts.size() - 1 > kMaxValues) {
        QZ_ERROR("%s: %d values do not fit a status record: nothing sent", qPrintable(mClassName),
                 static_cast<int>(parts.size() - 1));
        return;
    }
    QByteArray record;
    if (!RecordFromLine(parts, record) || !mFound)
        return;
    mSystemMessage.SetData(record.constData(), static_cast<UWORD>(record.size()));
    mSystemMessage.mConnectionId = mFoundConnectionId;
    mSystemMessage.mDestination = mFoundHandle;
    mSystemMessage.mSource = mHandle;
    mSystemMessage.mMethod = M_ALL_SET_CURRENT_STORE;
    SendSystemMessage();
}
