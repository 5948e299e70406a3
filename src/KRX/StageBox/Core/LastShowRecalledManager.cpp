/*
 * Keeps the name of the last recalled show in memory and mirrors it to a text file. The
 * constructor loads the file, incoming messages replace the name and rewrite the file, and an
 * object that links to the name gets it as a direct reply. NameFrom turns message bytes into a
 * single-line name for both message kinds.
 */
#include "KRX/StageBox/Core/LastShowRecalledManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "QZNet/Core/Syscall.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstring>

cLastShowRecalledManager::cLastShowRecalledManager() : cNetObject("Last Show Recalled Manager", 2, false, false)
{
    ReadLastShowRecalled();
}

cLastShowRecalledManager::~cLastShowRecalledManager() { Unregister(); }

void cLastShowRecalledManager::ReadLastShowRecalled()
{
    const QString path = cFileLocations::StageBoxLastRecalledShowFilePath();
    QFile file(path);
    // A missing file is normal, for example before the first recall, so it is not logged and the
    // name stays empty.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QZ_ERROR("Could not open file %s", qPrintable(path));
        return;
    }
    QTextStream in(&file);
    const QString line = in.readLine();
    // Only the first line counts; an empty one leaves the name as it was.
    if (!line.isEmpty())
        mLastShowName = line;
}

void cLastShowRecalledManager::WriteLastShowRecalled(const QString& name)
{
    const QString folder = cFileLocations::DataDirectory();
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        QZ_ERROR("Could not create directory %s", qPrintable(folder));
        return;
    }
    const QString path = cFileLocations::StageBoxLastRecalledShowFilePath();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QZ_ERROR("Could not write to file %s", qPrintable(path));
        return;
    }
    // The stream is declared after the file, so it is destroyed first and flushes its text while
    // the file is still open.
    QTextStream out(&file);
    out << name << '\n';
}

QString cLastShowRecalledManager::NameFrom(const cQZNetMessage& message, int offset, bool& ok) const
{
    ok = message.HasStringAt(offset);
    if (!ok) {
        QZ_ERROR("%s: method 0x%X without a terminated show name", GetObjectName(), message.mMethod);
        return QString();
    }
    // One line in the file: a line break in a name would split it.
    QString name = QString::fromLocal8Bit(message.GetDataBufferString(offset));
    name.replace('\n', ' ').replace('\r', ' ');
    return name;
}

void cLastShowRecalledManager::EntrypointMessage(cQZNetMessage& message)
{
    bool ok = false;
    switch (message.mMethod) {
    case M_LAST_SHOW_RECALLED:
        // The name starts at offset 1, behind the leading byte.
        mLastShowName = NameFrom(message, 1, ok);
        if (!ok)
            return;
        WriteLastShowRecalled(mLastShowName);
        InformOtherObjects(message);
        break;
    case M_LAST_SHOW_NAME: {
        // Here the name is the whole payload. It goes to a local first, so a message without a
        // terminated string leaves the stored name alone.
        const QString name = NameFrom(message, 0, ok);
        if (!ok)
            return;
        mLastShowName = name;
        WriteLastShowRecalled(mLastShowName);
        break;
    }
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cLastShowRecalledManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    if (sourceMethod != M_LAST_SHOW_NAME) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // The reply has a fixed size of 17 bytes. A name of 20 bytes is cut to its first 16; strncpy
    // then writes no terminator, and the zeroed last byte of the buffer supplies it.
    char name[kMaxLinkNameLength + 1] = {};
    const QByteArray local = mLastShowName.toLocal8Bit();
    strncpy(name, local.constData(), kMaxLinkNameLength);
    cQZNetMessage reply;
    reply.SetData(name, sizeof(name));
    // Addressed to the newly linked object alone, under the method number it asked for.
    reply.mConnectionId = connectionId;
    reply.mDestination = handle;
    reply.mSource = mHandle;
    reply.mMethod = destinationMethod;
    SyscallSendMessage(reply);
}
