/*
 * Stores and recalls the host names kept by one manager holder, by messages rather than from a
 * local copy. Archive opens the file and sends 32 requests, then returns; the replies arrive later
 * through EntrypointMessage, gather in mText and are written in one go after the last. Until then
 * mPulling is set and GetArchiveComplete gives false. ActionTick or AbandonArchive ends a pull
 * that stalls. Restore reads the file and sends one set request per name, without waiting for an
 * answer.
 */
#include "KRX/Surface/Core/ShowManagement/IPCtlrArchiverRestorer.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/StoredNameRules.h"
#include "QZNet/Core/QZNetMethods.h"

#include <QTextStream>

#include <cstring>

namespace IPCtlrArchiverRestorerLocal {
constexpr const char* kFolderName = "IPController";
} // namespace IPCtlrArchiverRestorerLocal

cIPCtlrArchiverRestorer::cIPCtlrArchiverRestorer(const char* ownName, const char* prefix, const char* holderName,
                                                 const char* fileWord)
    : cArchiverRestorerSeekObjectBase(ownName),
      mFileName(QString("%1_IPControllers.dat").arg(QString::fromLocal8Bit(fileWord))),
      mSoughtName(QString::fromLocal8Bit(prefix) + QString::fromLocal8Bit(holderName)), mArchiveComplete(false),
      mPulling(false), mCounter(0), mPullTicks(0)
{
    SeekObject(mSoughtName.toLocal8Bit().constData());
}

cIPCtlrArchiverRestorer::~cIPCtlrArchiverRestorer()
{
    // The base unregisters the net object; the file closes with its member.
    mFile.close();
}

void cIPCtlrArchiverRestorer::Archive(QDir showFolder)
{
    using namespace IPCtlrArchiverRestorerLocal;
    // Cleared first and set again on each early return: an area that cannot be stored must still
    // report itself complete, or whoever polls GetArchiveComplete would wait for replies to
    // requests that were not sent.
    mArchiveComplete = false;
    if (!mFound) {
        QZ_ERROR("Archive called before IPManagerHolder found");
        mArchiveComplete = true;
        return;
    }
    const QString folder = CreateAreaFolder(showFolder, kFolderName, "Could not create path %s");
    if (folder.isEmpty()) {
        mArchiveComplete = true;
        return;
    }
    // QFile must be closed before it is given another name, and a file from an earlier store may
    // still be open.
    mFile.close();
    mFile.setFileName(folder + QDir::separator() + mFileName);
    if (!mFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QZ_ERROR("Could not write to file %s", qPrintable(mFile.fileName()));
        mArchiveComplete = true;
        return;
    }
    // The names collect here and not in the file, which stays empty until the last one has
    // arrived.
    mText = QByteArray::number(kFileVersion) + '\n';
    PullSettings();
}

void cIPCtlrArchiverRestorer::PullSettings()
{
    // Set before the first request goes out, because EntrypointMessage takes replies as host names
    // only while this is true.
    mPulling = true;
    // Counts the answer being waited for, not those received, so it starts at 1 and the pull is
    // finished when answer 32 is handled.
    mCounter = 1;
    mPullTicks = 0;
    // This order is the line order of the file: ArchiveSettings appends replies as they come,
    // without a type or index to sort them by. Restore runs the same two loops, so both must
    // change together.
    for (UBYTE type = eIPControllerLumo6; type <= eIPControllerLumo8; ++type) {
        for (UBYTE index = 0; index < kManagersPerType; ++index) {
            mSystemMessage.mConnectionId = mFoundConnectionId;
            mSystemMessage.mDestination = mFoundHandle;
            mSystemMessage.mSource = mHandle;
            mSystemMessage.mMethod = M_GET_TARGET_HOST_NAME;
            mSystemMessage.SetLength(2);
            mSystemMessage.SetDataBufferUBYTE(type, 0);
            mSystemMessage.SetDataBufferUBYTE(index, 1);
            SendSystemMessage();
        }
    }
}

void cIPCtlrArchiverRestorer::EntrypointMessage(cQZNetMessage& message)
{
    // Only the holder's replies are answers; anything else keeps its usual way.
    if (mPulling && message.mMethod == M_REPLY_OK && message.mConnectionId == mFoundConnectionId &&
        message.mSource == mFoundHandle) {
        ArchiveSettings(message);
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

void cIPCtlrArchiverRestorer::ArchiveSettings(const cQZNetMessage& answer)
{
    // The name ends at its zero byte or at the end of the data; a line break
    // in it would shift every name after it.
    const char* data = reinterpret_cast<const char*>(answer.GetDataBuffer());
    const int length = static_cast<int>(strnlen(data, answer.GetLength()));
    mText += StoredNameRules::StripControlCharacters(QString::fromLocal8Bit(data, length)).toLocal8Bit();
    mText += '\n';
    // With the counter at 32 this is the last answer; the file is closed before the area reports
    // itself complete.
    if (mCounter == kAnswers) {
        if (mFile.write(mText) != mText.size())
            QZ_ERROR("Could not write to file %s", qPrintable(mFile.fileName()));
        mFile.close();
        mArchiveComplete = true;
        mPulling = false;
    }
    ++mCounter;
}

void cIPCtlrArchiverRestorer::ActionTick()
{
    // The base keeps looking for a holder that has not been found yet, so it has to run whether or
    // not a pull is under way.
    cArchiverRestorerSeekObjectBase::ActionTick();
    if (!mPulling || ++mPullTicks < kPullTimeoutTicks)
        return;
    // One less than the counter has arrived: a counter of 6 means five names came and the sixth is
    // missing.
    QZ_ERROR("%s: %d of %d host names arrived before the time-out: area left out", mObjectName, mCounter - 1,
             kAnswers);
    DropPartialArchive();
}

void cIPCtlrArchiverRestorer::AbandonArchive()
{
    // Without a running pull the file is already finished or was not opened, so removing it here
    // could delete a good archive.
    if (mPulling)
        DropPartialArchive();
    mArchiveComplete = true;
}

void cIPCtlrArchiverRestorer::DropPartialArchive()
{
    // Cleared first so that a reply coming in late is no longer taken for a host name.
    mPulling = false;
    mFile.close();
    mFile.remove();
    mArchiveComplete = true;
}

void cIPCtlrArchiverRestorer::Restore(QDir showFolder, UBYTE showVersion)
{
    using namespace IPCtlrArchiverRestorerLocal;
    (void)showVersion;
    QFile file(AreaFilePath(showFolder, kFolderName, mFileName));
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QZ_ERROR("Could not read from file %s", qPrintable(file.fileName()));
        return;
    }
    QTextStream stream(&file);
    if ((stream.readLine().toInt(nullptr, 10) & 0xFF) != kFileVersion) {
        QZ_ERROR("Invalid IP Controller Version");
        return;
    }
    // A line missing at the end reads as an empty string and is sent as an empty host name, so a
    // short file still sets all 32 managers.
    for (UBYTE type = eIPControllerLumo6; type <= eIPControllerLumo8; ++type)
        for (UBYTE index = 0; index < kManagersPerType; ++index)
            PushSettings(static_cast<eIPControllerManagerType>(type), index, stream.readLine().toLocal8Bit());
}

void cIPCtlrArchiverRestorer::PushSettings(eIPControllerManagerType type, UBYTE index, const QByteArray& hostName)
{
    if (hostName.size() > kMaxHostNameBytes) {
        QZ_ERROR("%s: host name of %d bytes for manager %d/%d does not fit one message: not sent", mObjectName,
                 static_cast<int>(hostName.size()), static_cast<int>(type), static_cast<int>(index));
        return;
    }
    if (!mFound)
        return;
    // For the name "desk" the length is 4 + 3 = 7: type in byte 0, index in byte 1, the name in
    // bytes 2 to 5 and the zero in byte 6. The size check above keeps the sum within a UWORD.
    const UWORD length = static_cast<UWORD>(hostName.size() + kSetOverhead);
    mSystemMessage.mConnectionId = mFoundConnectionId;
    mSystemMessage.mDestination = mFoundHandle;
    mSystemMessage.mSource = mHandle;
    mSystemMessage.mMethod = M_SET_TARGET_HOST_NAME;
    mSystemMessage.SetLength(length);
    mSystemMessage.SetDataBufferUBYTE(type, 0);
    mSystemMessage.SetDataBufferUBYTE(index, 1);
    memcpy(mSystemMessage.GetDataBuffer() + 2, hostName.constData(), static_cast<size_t>(hostName.size()));
    mSystemMessage.SetDataBufferUBYTE(0, length - 1);
    SendSystemMessage();
}
