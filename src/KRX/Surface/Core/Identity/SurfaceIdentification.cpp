/*
 * Answers and accepts the surface's identity data over the net object protocol. Requests enter
 * through EntrypointMessage, which replies, stores a value or passes the request to the
 * application, and leaves other methods to the base class. Values that other objects follow are
 * stored first and then sent out, and UpdateNewObject sends the same stored values to an object
 * that links later. The host name is kept in a file across starts, while network settings are only
 * read from one. The application pointer may be null, in which case requests to it are dropped.
 */
#include "KRX/Surface/Core/Identity/SurfaceIdentification.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/Surface/Core/Root/SurfaceApplicationServices.h"
#include "KRX/Surface/Core/Root/SurfaceRootServices.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <cstring>

namespace SurfaceIdentificationLocal {
// Expander ports a simulated device may be loaded on.
constexpr UBYTE kExpanderPorts = 2;

// The value of an address line of the interfaces file: the rest of the line
// from its first run of digits, or the whole line when it has none.
void TakeAddressValue(char (&field)[sNetworkSettingsRecord::kFieldLength], const QString& line)
{
    static const QRegularExpression kDigits(QStringLiteral("\\d{1,3}"));
    const QRegularExpressionMatch match = kDigits.match(line);
    const QByteArray value = (match.hasMatch() ? line.mid(match.capturedStart()) : line).toLocal8Bit();
    sNetworkSettingsRecord::CopyField(field, value.constData(), value.size());
}
} // namespace SurfaceIdentificationLocal

cSurfaceIdentification::cSurfaceIdentification(cSurfaceApplicationServices* application, eUnitType unitType)
    : cNolbaBoxIdentificationBase(kObjectName, kNumberOfParameters),
      mUnitType(unitType),
      mApplication(application),
      mBootStatus(eHardwareStateUnknown),
      mApplicationState(0),
      mConnectionFailedSubType(0),
      mSurfaceLock(false)
{
    // Zeroed first, so a board version that is never set is still answered with a terminated,
    // empty text.
    std::memset(mStageBoxHostName, 0, sizeof(mStageBoxHostName));
    std::memset(mBoardVersions, 0, sizeof(mBoardVersions));
    LoadStageBoxHostName();
    // Defaults go in before the file is read, so a missing file, or a file without one of the
    // lines, leaves the default for that field.
    InitialiseToDefaultNetworkSettings();
    ReadNetworkSettingsFromFile();
}

// Unregisters in the destructor body, while this class's members still exist.
cSurfaceIdentification::~cSurfaceIdentification() { Unregister(); }

// An unknown unit type is logged but still gives a usable text, so a box type request always gets
// an answer.
QByteArray cSurfaceIdentification::BoxTypeText(eUnitType unitType)
{
    const char* type = "KRXUnknownSurface";
    if (unitType == eUnitTypeKestrowSurface || unitType == eUnitTypeLindaroSurface ||
        unitType == eUnitTypeMavrelSurface)
        type = UnitTypes::TypeString(unitType);
    else
        QZ_ERROR("Unknown UnitType: %d", static_cast<int>(unitType));
    return QByteArray(type) + ' ' + kBoxVersionText;
}

void cSurfaceIdentification::GetBoxType(const cQZNetMessage& request)
{
    const QByteArray text = BoxTypeText(mUnitType);
    // The extra byte sends the terminator along with the text.
    ReplyBytes(request, text.constData(), static_cast<UWORD>(text.size() + 1));
}

void cSurfaceIdentification::InitialiseToDefaultNetworkSettings()
{
    mNetworkSettings.SetStatic(kDefaultIPAddress, kDefaultSubnetMask, kDefaultGateway);
}

void cSurfaceIdentification::GetNetworkSettings(cQZNetMessage& request)
{
    UBYTE reply[kNetworkSettingsLength];
    mNetworkSettings.ToMessageBytes(reply);
    ReplyBytes(request, reply, kNetworkSettingsLength);
}

void cSurfaceIdentification::SetNetworkSettingsFromMessage(cQZNetMessage& message)
{
    // A short record is refused whole rather than read past its end.
    if (!message.RequireLength(kNetworkSettingsLength, mObjectName))
        return;
    mNetworkSettings.FromMessageBytes(message.GetDataBuffer());
}

void cSurfaceIdentification::SetBoardVersion(eBoard board, const char* version)
{
    // All 13 bytes are cleared and at most 12 copied, so the last one stays zero: a 15-character
    // version is cut to its first 12. A null version just clears the entry.
    std::memset(mBoardVersions[board], 0, sizeof(mBoardVersions[board]));
    if (version)
        std::strncpy(mBoardVersions[board], version, kBoardVersionLength);
}

void cSurfaceIdentification::ReplyBoardVersion(const cQZNetMessage& request, eBoard board)
{
    // The reply is always 13 bytes, zero-padded, however short the version is.
    ReplyBytes(request, mBoardVersions[board], kBoardVersionLength + 1);
}

void cSurfaceIdentification::ApplicationStateChanged(UBYTE state, UBYTE subtype)
{
    // Both bytes are stored as well as sent, because UpdateNewObject reads them for an object that
    // links after this change.
    mApplicationState = state;
    mConnectionFailedSubType = subtype;
    const UBYTE bytes[2] = {state, subtype};
    // The locker holds the poll lock until the function returns, so it covers the inform below.
    cSyscallPollLocker lock;
    InformBytes(eApplicationState, bytes, 2);
}

void cSurfaceIdentification::StartSafeShutdown(bool powerOff)
{
    if (mApplication)
        mApplication->ShutDownRequested(powerOff);
}

void cSurfaceIdentification::SetStageboxHostName(cQZNetMessage& message)
{
    // Byte 0 is the shut-down flag; the name follows, read only within the data.
    if (!message.RequireLength(1, mObjectName))
        return;
    // Clearing the whole array keeps the tail of a longer old name from showing behind a shorter
    // new one, and leaves byte 17 as the terminator.
    std::memset(mStageBoxHostName, 0, sizeof(mStageBoxHostName));
    // The flag byte is not part of the name: a message of 11 bytes offers 10 characters. A message
    // of 1 byte offers none and so clears the name.
    const int available = message.GetLength() - 1;
    const UBYTE* text = message.GetDataBuffer() + 1;
    // Copying stops at the end of the data, at 16 characters or at a zero byte, whichever comes
    // first, so the sender need not terminate the name.
    for (int i = 0; i < available && i < kHostNameLength && text[i] != 0; ++i)
        mStageBoxHostName[i] = static_cast<char>(text[i]);
    // The name is saved and passed on before any shut-down is requested, so that the next start
    // can read it from the file.
    WriteStageBoxHostNameToFile();
    InformOtherObjects(message);
    if (message.GetDataBufferUBYTE(0) != 0)
        StartSafeShutdown(true);
}

void cSurfaceIdentification::LoadStageBoxHostName()
{
    std::memset(mStageBoxHostName, 0, sizeof(mStageBoxHostName));
    // When no file exists yet, one is created with the empty name just set.
    if (QFile::exists(cFileLocations::StageBoxHostNameFilePath()))
        ReadStageBoxHostNameFromFile();
    else
        WriteStageBoxHostNameToFile();
}

void cSurfaceIdentification::ReadStageBoxHostNameFromFile()
{
    ReadFirstLineOfFile(cFileLocations::StageBoxHostNameFilePath(), mStageBoxHostName, kHostNameLength);
}

void cSurfaceIdentification::WriteStageBoxHostNameToFile()
{
    WriteTextToFile(cFileLocations::StageBoxHostNameFilePath(), mStageBoxHostName);
}

void cSurfaceIdentification::ReadNetworkSettingsFromFile()
{
    const QString path = cFileLocations::NetworkInterfacesFilePath();
    // A missing file is not an error and leaves the current settings alone, whereas a file that
    // exists but cannot be opened is logged and puts the defaults back.
    if (!QFile::exists(path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QZ_ERROR("Could not open file %s. Going to use default settings...", qPrintable(path));
        InitialiseToDefaultNetworkSettings();
        return;
    }
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        // The first matching word decides, so "iface eth0 inet static" only switches DHCP off.
        // Interface sections are not told apart: if a keyword occurs on several lines, the last
        // one wins.
        if (line.contains(QLatin1String("static")))
            mNetworkSettings.mDHCP = false;
        else if (line.contains(QLatin1String("dhcp")))
            mNetworkSettings.mDHCP = true;
        else if (line.contains(QLatin1String("address")))
            SurfaceIdentificationLocal::TakeAddressValue(mNetworkSettings.mIPAddress, line);
        else if (line.contains(QLatin1String("netmask")))
            SurfaceIdentificationLocal::TakeAddressValue(mNetworkSettings.mSubnetMask, line);
        else if (line.contains(QLatin1String("gateway")))
            SurfaceIdentificationLocal::TakeAddressValue(mNetworkSettings.mGateway, line);
    }
}

void cSurfaceIdentification::EntrypointMessage(cQZNetMessage& message)
{
    // Cases that read byte 0 check the length first, here or in the method they call, and a
    // message that is too short changes nothing.
    switch (message.mMethod) {
    case eGetProcessingBoardVersion: ReplyBoardVersion(message, eProcessingBoard); break;
    case eGetDigitalAudioBoardVersion: ReplyBoardVersion(message, eDigitalAudioBoard); break;
    case eGetMotorFaderLeftVersion: ReplyBoardVersion(message, eMotorFaderLeft); break;
    case eGetMotorFaderMidVersion: ReplyBoardVersion(message, eMotorFaderMid); break;
    case eGetMotorFaderRightVersion: ReplyBoardVersion(message, eMotorFaderRight); break;
    case eShutDownRequest:
        if (!message.RequireLength(1, mObjectName))
            break;
        // Byte 0 chooses whether to power off. Unlike the host name message, where a zero flag
        // means no shut-down, this request starts one either way and also cancels the rack
        // connection.
        StartSafeShutdown(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        if (mApplication)
            mApplication->StageboxConnectionCancelRequested();
        break;
    case eStageBoxHostName: SetStageboxHostName(message); break;
    case eConnectionCancelRequest:
        if (mApplication)
            mApplication->StageboxConnectionCancelRequested();
        break;
    case eSurfaceLock: {
        if (!message.RequireLength(1, mObjectName))
            break;
        // The lock is stored and the other objects are informed even when there are no surface
        // services to apply it to.
        mSurfaceLock = UBYTEToBool(message.GetDataBufferUBYTE(0));
        cSurfaceRootServices* surface = mApplication ? mApplication->GetSurfaceRootServices() : nullptr;
        if (surface)
            surface->SetSurfaceLock(mSurfaceLock);
        InformOtherObjects(message);
        break;
    }
    case eSimulatedExpanderDevice: {
        if (!message.RequireLength(1, mObjectName))
            break;
        const UBYTE device = message.GetDataBufferUBYTE(0);
        // Ports count from 0, so 0 and 1 are accepted and 2 is the first one refused.
        if (device >= SurfaceIdentificationLocal::kExpanderPorts) {
            QZ_ERROR("No expander port %d", device);
            break;
        }
        cSurfaceRootServices* surface = mApplication ? mApplication->GetSurfaceRootServices() : nullptr;
        if (surface)
            surface->LoadOfflineCorvexDevice(device);
        break;
    }
    default: cNolbaBoxIdentificationBase::EntrypointMessage(message); break;
    }
}

void cSurfaceIdentification::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    // Sends the current value straight to the one object that has just linked, so it need not wait
    // for the next change.
    switch (sourceMethod) {
    case eApplicationState: {
        const UBYTE bytes[2] = {mApplicationState, mConnectionFailedSubType};
        SendBytes(connectionId, handle, destinationMethod, bytes, 2);
        break;
    }
    case eStageBoxHostName:
        // The length includes the terminator: an empty name goes out as 1 byte, a full one as 17.
        SendBytes(connectionId, handle, destinationMethod, mStageBoxHostName,
                  static_cast<UWORD>(std::strlen(mStageBoxHostName) + 1));
        break;
    case eSurfaceLock: {
        // The bool is turned into an explicit 0 or 1 byte, so the message does not depend on how a
        // bool is stored.
        const UBYTE lock = mSurfaceLock ? 1 : 0;
        SendBytes(connectionId, handle, destinationMethod, &lock, 1);
        break;
    }
    default: cNolbaBoxIdentificationBase::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod); break;
    }
}
