#pragma once
// The software and hardware versions the system runs, taken once when built
// from the surface's and the mix rack's discovery objects, the help file and
// the factory data version files; GetAllVersionInfo joins them into one
// report for the firmware page, the event log's system dump and the
// not-connected screen.
#include <QString>

class cDiscoveryObjectBase;

class cUIFirmwareVersions
{
public:
    static constexpr const char* kTouchScreenFirmware = "V1.30 - Rev. 27648";

    cUIFirmwareVersions();
    virtual ~cUIFirmwareVersions();

    void GetVersions();
    // Sixteen labelled lines, each ended by "\r\n".
    QString GetAllVersionInfo() const;

    // The firmware text of a unit: the version string it sent, else the
    // version part of its unit type ("V1.3X").
    static QString FirmwareText(const cDiscoveryObjectBase* discovery);
    static QString SurfaceModelText(int unitType);
    static QString MixRackModelText(int unitType);

    QString mTouchScreenFirmware;
    QString mSurfaceModel;
    QString mSurfaceFirmware;
    // The surface's board versions; its discovery object does not report
    // them yet, so they stay empty.
    QString mSurfaceProcessingBoard;
    QString mSurfaceDigitalAudioBoard;
    QString mSurfaceMotorFaderLeft;
    QString mSurfaceMotorFaderMid;
    QString mSurfaceMotorFaderRight;
    QString mHelp;
    QString mFactoryShows;
    QString mFactoryLibraries;
    QString mOperatingSystem;
    QString mBootloader;
    QString mMixRackModel;
    QString mMixRackFirmware;
    QString mMixRackDSPBoard;
};
