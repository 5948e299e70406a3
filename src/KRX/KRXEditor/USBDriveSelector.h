#pragma once
// The folder that stands in for the console's USB drive, for the editor's
// "System" page ("USBDriveSelector" of QZQml 1.0). The choice lives in the
// setting "Setup/USBDrive" (a URL); instances share nothing else.
#include <QObject>
#include <QString>
#include <QUrl>

class cUSBDriveSelector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl currentDrive READ GetCurrentDrive NOTIFY currentDriveChanged)
    Q_PROPERTY(QString currentDrivePath READ GetCurrentDrivePath NOTIFY currentDriveChanged)
public:
    static constexpr const char* kUnplugged = " (Unplugged)";

    explicit cUSBDriveSelector(QObject* parent = nullptr);

    // The chosen folder; the home folder while none is chosen.
    QUrl GetCurrentDrive() const;
    // The chosen folder's path, marked " (Unplugged)" while it does not exist.
    QString GetCurrentDrivePath() const;

    Q_INVOKABLE void setUSBLocation(QUrl URI);

signals:
    void currentDriveChanged();
};
