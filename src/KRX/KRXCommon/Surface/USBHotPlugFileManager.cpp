#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"
#include "KRX/KRXCommon/SettingsKeys.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTimerEvent>
#include <QUrl>

#include <atomic>

namespace {
std::atomic<cUSBHotPlugFileManager*> gCurrentUSBHotPlugFileManager{nullptr};
} // namespace

cUSBHotPlugFileManager* cUSBHotPlugFileManager::Current() { return gCurrentUSBHotPlugFileManager.load(); }

cUSBHotPlugFileManager::cUSBHotPlugFileManager(QObject* parent)
    : QObject(parent), cNetObject(kObjectName, 1, false, false), mUSBPresent(false), mPollTimer(0)
{
    const QUrl url = QSettings().value(SETTING_USB_DRIVE).toUrl();
    if (url.isValid()) {
        const QString folder = url.toLocalFile();
        SetUSBFileLocations(folder, folder);
    } else {
        SetUSBFileLocations(cFileLocations::USBHotplugFilePath(), cFileLocations::USBDriveDirectory());
    }
    gCurrentUSBHotPlugFileManager.store(this);
}

cUSBHotPlugFileManager::~cUSBHotPlugFileManager()
{
    cUSBHotPlugFileManager* self = this;
    gCurrentUSBHotPlugFileManager.compare_exchange_strong(self, nullptr);
    StopPolling();
    Unregister();
}

void cUSBHotPlugFileManager::StopPolling()
{
    if (mPollTimer != 0) {
        killTimer(mPollTimer);
        mPollTimer = 0;
    }
}

void cUSBHotPlugFileManager::SetUSBFileLocations(QString markerFile, QString driveFolder)
{
    if (!markerFile.isEmpty() && !driveFolder.isEmpty()) {
        if (!driveFolder.endsWith(QLatin1Char('/')) && !driveFolder.endsWith(QDir::separator()))
            driveFolder += QLatin1Char('/');
        mDriveFolder = driveFolder;
        mMarkerFile.setFileName(markerFile);
        // A drive present until now is gone for everyone who holds its lists
        // or its paths: told so at once, or they would go on reading and
        // writing the drive the user has left (for ever, when the new
        // location is missing and the next poll finds nothing to change).
        const bool wasPresent = mUSBPresent;
        mUSBPresent = false;
        if (wasPresent)
            NotifyUSBChangedMessage();
        if (mPollTimer == 0)
            mPollTimer = startTimer(kPollIntervalMs, Qt::CoarseTimer);
    } else {
        mDriveFolder = QString();
        StopPolling();
        mUSBPresent = false;
        NotifyUSBChangedMessage();
    }
}

namespace {
// The path as the system reaches it, every link in its made part followed;
// the part not made yet is taken as written. Null when a link leads nowhere.
QString USBHotPlugResolvedPath(const QString& path)
{
    QString made = QFileInfo(path).absoluteFilePath();
    while (made.size() > 1 && made.endsWith(QLatin1Char('/')))
        made.chop(1);
    QString rest;
    QFileInfo info(made);
    while (!info.exists() && !info.isSymLink()) {
        const QString up = info.absolutePath();
        if (up == info.absoluteFilePath())
            return QString();
        rest = QLatin1Char('/') + info.fileName() + rest;
        info = QFileInfo(up);
    }
    const QString resolved = info.canonicalFilePath();
    return resolved.isEmpty() ? QString() : resolved + rest;
}
} // namespace

bool cUSBHotPlugFileManager::IsDriveThereNow() const { return QFileInfo::exists(GetMarkerFilePath()); }

bool cUSBHotPlugFileManager::IsOnDrive(const QString& path) const
{
    if (mDriveFolder.isEmpty() || path.isEmpty())
        return false;
    const QString root = USBHotPlugResolvedPath(mDriveFolder);
    const QString full = USBHotPlugResolvedPath(path);
    return !root.isEmpty() && !full.isEmpty() && (full == root || full.startsWith(root + QLatin1Char('/')));
}

void cUSBHotPlugFileManager::DisconnectUSB() { SetUSBFileLocations(QString(), QString()); }

void cUSBHotPlugFileManager::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != mPollTimer || mPollTimer == 0) {
        QObject::timerEvent(event);
        return;
    }
    const bool present = mMarkerFile.exists();
    if (present != mUSBPresent) {
        mUSBPresent = present;
        NotifyUSBChangedMessage();
    }
}

void cUSBHotPlugFileManager::NotifyUSBChangedMessage()
{
    emit USBHotplugChanged(mUSBPresent);
    cQZNetMessage message(1);
    message.SetDataBufferUBYTE(mUSBPresent ? 1 : 0, 0);
    message.mConnectionId = INVALID_CONNECTION;
    message.mDestination = INVALID_HANDLE;
    message.mSource = mHandle;
    message.mMethod = M_USB_PRESENT;
    cSyscallPollLocker lock;
    InformOtherObjects(message);
}

void cUSBHotPlugFileManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    if (sourceMethod != M_USB_PRESENT) {
        QZ_ERROR("Method undefined at this level");
        return;
    }
    cQZNetMessage reply(1);
    reply.SetDataBufferUBYTE(mUSBPresent ? 1 : 0, 0);
    reply.mConnectionId = connectionId;
    reply.mDestination = handle;
    reply.mSource = mHandle;
    reply.mMethod = destinationMethod;
    SyscallSendMessage(reply);
}
