#pragma once
// "Surface Identification": the identity of the control surface. Other units
// and the interface ask it for the box type, boot status, board versions,
// application state and network settings; they send it the host name of the
// mix rack to connect to, the surface lock, a cancel or shut-down request and
// the choice of a simulated expander device.
#include "KRX/KRXCommon/Application/ApplicationStates.h"
#include "KRX/KRXCommon/Identity/NetworkSettingsRecord.h"
#include "KRX/KRXCommon/Identity/NolbaBoxIdentificationBase.h"
#include "KRX/KRXCommon/Surface/UnitType.h"

#include <QByteArray>

class cSurfaceApplicationServices;

// How the surface's hardware came up; 0 is a clean start.
enum eHardwareFailure : UBYTE {
    eHardwareOK = 0,
    eHardwareStateUnknown = 16,
};


class cSurfaceIdentification : public cNolbaBoxIdentificationBase
{
public:
    static constexpr const char* kObjectName = "Surface Identification";
    static constexpr UWORD kNumberOfParameters = 7;
    static constexpr int kHostNameLength = 16;
    static constexpr int kBoardVersionLength = 12;
    static constexpr int kNetworkSettingsLength = sNetworkSettingsRecord::kMessageSize;
    static constexpr const char* kDefaultIPAddress = "192.168.1.71";
    static constexpr const char* kDefaultSubnetMask = "255.255.255.0";
    static constexpr const char* kDefaultGateway = "192.168.1.254";

    enum {
        eGetProcessingBoardVersion = 263,
        eGetDigitalAudioBoardVersion = 264,
        eGetMotorFaderLeftVersion = 265,
        eGetMotorFaderMidVersion = 266,
        eGetMotorFaderRightVersion = 267,
        eShutDownRequest = 268,
        eApplicationState = 0x1002,
        eStageBoxHostName = 0x1003,
        eConnectionCancelRequest = 0x1004,
        eSurfaceLock = 0x1005,
        eSimulatedExpanderDevice = 0x1006,
    };
    enum eBoard { eProcessingBoard, eDigitalAudioBoard, eMotorFaderLeft, eMotorFaderMid, eMotorFaderRight, eBoardCount };

    cSurfaceIdentification(cSurfaceApplicationServices* application, eUnitType unitType);
    ~cSurfaceIdentification() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void GetBoxType(const cQZNetMessage& request) override;
    UBYTE GetBootStatus() override { return mBootStatus; }
    void SetNetworkSettingsFromMessage(cQZNetMessage& message) override;
    void GetNetworkSettings(cQZNetMessage& request) override;

    void SetProcessingBoardVersion(const char* version) { SetBoardVersion(eProcessingBoard, version); }
    void SetDigitalAudioBoardVersion(const char* version) { SetBoardVersion(eDigitalAudioBoard, version); }
    void SetMotorFaderLeftVersion(const char* version) { SetBoardVersion(eMotorFaderLeft, version); }
    void SetMotorFaderMidVersion(const char* version) { SetBoardVersion(eMotorFaderMid, version); }
    void SetMotorFaderRightVersion(const char* version) { SetBoardVersion(eMotorFaderRight, version); }
    const char* GetBoardVersion(eBoard board) const { return mBoardVersions[board]; }

    void SetBootStatus(eHardwareFailure status) { mBootStatus = status; }
    // Called by the application on the GUI thread: takes the poll lock to inform.
    // The surface application's state as the interface shows it (3 connected
    // to the mix rack, 4 connection failed, 7 shutting down), one byte each.
    void ApplicationStateChanged(UBYTE state, UBYTE subtype);
    UBYTE GetApplicationState() const { return mApplicationState; }
    void StartSafeShutdown(bool powerOff);
    void SetStageboxHostName(cQZNetMessage& message);
    const char* GetStageBoxHostName() const { return mStageBoxHostName; }
    bool GetSurfaceLock() const { return mSurfaceLock; }
    const sNetworkSettingsRecord& NetworkSettings() const { return mNetworkSettings; }

    void LoadStageBoxHostName();
    void ReadStageBoxHostNameFromFile();
    void WriteStageBoxHostNameToFile();
    void LoadNetworkSettings() { ReadNetworkSettingsFromFile(); }
    void ReadNetworkSettingsFromFile();
    // The program never writes the interfaces file.
    void WriteNetworkSettingsToFile() {}
    void InitialiseToDefaultNetworkSettings();

    // The box type text of a unit type ("KRXKestrowSurface V1.30 - Rev. 27648").
    static QByteArray BoxTypeText(eUnitType unitType);

private:
    void SetBoardVersion(eBoard board, const char* version);
    void ReplyBoardVersion(const cQZNetMessage& request, eBoard board);

    eUnitType mUnitType;
    cSurfaceApplicationServices* mApplication;
    eHardwareFailure mBootStatus;
    UBYTE mApplicationState;
    UBYTE mConnectionFailedSubType;
    char mStageBoxHostName[kHostNameLength + 1];
    char mBoardVersions[eBoardCount][kBoardVersionLength + 1];
    sNetworkSettingsRecord mNetworkSettings;
    bool mSurfaceLock;
};
