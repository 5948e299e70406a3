#pragma once
// Tells the system whether a USB drive is present and where its files are. A
// drive counts as present while a marker file exists; the file is polled once
// a second and every change is published as a Qt signal and as parameter 4096.
// The setting "Setup/USBDrive" (a URL) can point marker and drive at one local
// folder, which then serves as the drive.
#include "QZNet/Core/NetObject.h"

#include <QFile>
#include <QObject>
#include <QString>

class cUSBHotPlugFileManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    enum eUSBHotPlugParameters : UWORD { M_USB_PRESENT = 0x1000 };
    static constexpr const char* kObjectName = "USB Hotplug File Manager";
    static constexpr int kPollIntervalMs = 1000;

    explicit cUSBHotPlugFileManager(QObject* parent = nullptr);
    ~cUSBHotPlugFileManager() override;

    // The process's manager, the last one made; null when there is none.
    // For the touch-screen pages, which live below the application object.
    static cUSBHotPlugFileManager* Current();

    void SetUSBFileLocations(QString markerFile, QString driveFolder);
    void DisconnectUSB();

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool IsUSBPresent() const { return mUSBPresent; }
    // Ends in the path separator; null when no location is set.
    const QString& GetUSBDriveDirectory() const { return mDriveFolder; }
    QString GetMarkerFilePath() const { return mMarkerFile.fileName(); }
    // Whether the drive's marker is there at this moment. The watcher looks
    // only once a second: a writer asks this first, or a drive pulled since
    // would have its folder made again (on the disk that held its mount
    // point) and the write reported as on the drive.
    bool IsDriveThereNow() const;
    // Whether the path, followed through every link in it, stays below the
    // drive folder; a part of it not made yet goes where its made part leads.
    bool IsOnDrive(const QString& path) const;
    bool IsPolling() const { return mPollTimer != 0; }
    int GetPollTimerId() const { return mPollTimer; }

signals:
    void USBHotplugChanged(bool USBPresent);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void NotifyUSBChangedMessage();
    void StopPolling();

    QString mDriveFolder;
    QFile mMarkerFile;
    bool mUSBPresent;
    int mPollTimer;
};
