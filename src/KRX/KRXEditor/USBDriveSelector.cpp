/*
 * Keeps no copy of the chosen folder: the getters read the URL from QSettings on each call, so a
 * choice written by one instance is seen by the others. A write also hands the local path to the
 * application's hot-plug manager, whose change signal is passed on as currentDriveChanged.
 */
#include "KRX/KRXEditor/USBDriveSelector.h"

#include "KRX/KRXCommon/SettingsKeys.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/KRXEditor/Application.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace USBDriveSelectorLocal {
cUSBHotPlugFileManager* HotPlugManager()
{
    cApplication* application = cApplication::Instance();
    return application ? application->GetUSBHotPlugFileManager() : nullptr;
}
} // namespace USBDriveSelectorLocal

cUSBDriveSelector::cUSBDriveSelector(QObject* parent) : QObject(parent)
{
    // Plugging or unplugging changes the path's mark.
    if (cUSBHotPlugFileManager* manager = USBDriveSelectorLocal::HotPlugManager())
        connect(manager, &cUSBHotPlugFileManager::USBHotplugChanged, this, &cUSBDriveSelector::currentDriveChanged);
}

QUrl cUSBDriveSelector::GetCurrentDrive() const
{
    const QUrl drive = QSettings().value(SETTING_USB_DRIVE).toUrl();
    return drive.isValid() ? drive : QUrl::fromLocalFile(QDir::homePath());
}

QString cUSBDriveSelector::GetCurrentDrivePath() const
{
    const QUrl drive = QSettings().value(SETTING_USB_DRIVE).toUrl();
    const QString path = drive.toLocalFile();
    if (drive.isValid() && !path.isEmpty() && QFileInfo::exists(path))
        return path;
    // With nothing stored the path is empty and the result is just " (Unplugged)", although
    // GetCurrentDrive then gives the home folder.
    return path + kUnplugged;
}

void cUSBDriveSelector::setUSBLocation(QUrl URI)
{
    // Stored before the signal below, because its listeners read the setting again.
    QSettings().setValue(SETTING_USB_DRIVE, URI);
    if (cUSBHotPlugFileManager* manager = USBDriveSelectorLocal::HotPlugManager())
        manager->SetUSBFileLocations(URI.toLocalFile(), URI.toLocalFile());
    emit currentDriveChanged();
}
