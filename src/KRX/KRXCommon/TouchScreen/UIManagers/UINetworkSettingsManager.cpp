/*
 * Reads and changes one unit's address settings and name straight through its discovery object. No
 * setting is cached here, so each getter returns what that object holds at the moment of the call.
 * Changes are cut to length, turned into 8-bit text and handed over. For a mix rack, a settings
 * change then retargets the remote surface and ends with IPAddressChanged carrying the name or
 * address to look for.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"

#include "KRX/KRXCommon/CharSet/LocalTextCut.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/DiscoveryObjectBase.h"

std::atomic<cRemoteSurfaceTargeting*> cRemoteSurfaceTargeting::sInstance{nullptr};

cUINetworkSettingsManager::cUINetworkSettingsManager(cDiscoveryObjectBase* Discovery, bool MixRack, QObject* parent)
    : QObject(parent), mDiscovery(Discovery), mMixRack(MixRack)
{
}

bool cUINetworkSettingsManager::GetDHCPEnabled() const
{
    return mDiscovery->IsDHCP();
}

QString cUINetworkSettingsManager::GetIPAddress() const
{
    return QString::fromLatin1(mDiscovery->GetIPAddress());
}

QString cUINetworkSettingsManager::GetSubnetMask() const
{
    return QString::fromLatin1(mDiscovery->GetSubnetMask());
}

QString cUINetworkSettingsManager::GetGateway() const
{
    return QString::fromLatin1(mDiscovery->GetGateway());
}

bool cUINetworkSettingsManager::GetDefaultDHCPEnabled() const
{
    return false;
}

QString cUINetworkSettingsManager::GetDefaultIPAddress() const
{
    return mMixRack ? QStringLiteral("192.168.1.70") : QStringLiteral("192.168.1.71");
}

QString cUINetworkSettingsManager::GetDefaultSubnetMask() const
{
    return QStringLiteral("255.255.255.0");
}

QString cUINetworkSettingsManager::GetDefaultGateway() const
{
    return QStringLiteral("192.168.1.254");
}

QString cUINetworkSettingsManager::GetUnitName() const
{
    return QString::fromLatin1(mDiscovery->GetUnitName());
}

QByteArray cUINetworkSettingsManager::LocalBytesCut(const QString& text, int bytes)
{
    return LocalTextCut(text, bytes);
}

void cUINetworkSettingsManager::SetUnitName(QString Name)
{
    // The cut array is a temporary that lives until the end of this statement, so its pointer is
    // good only during the call.
    mDiscovery->SetUnitName(LocalBytesCut(Name, kUnitNameBytes).constData());
}

void cUINetworkSettingsManager::SetNetworkSettings(bool DHCP, QString IPAddress, QString SubnetMask,
                                                   QString Gateway)
{
    // Fifteen characters hold the longest dotted IPv4 address, such as 255.255.255.255. The named
    // arrays keep the bytes alive for the pointers passed below.
    const QByteArray ip = IPAddress.left(kAddressCharacters).toLocal8Bit();
    const QByteArray mask = SubnetMask.left(kAddressCharacters).toLocal8Bit();
    const QByteArray gateway = Gateway.left(kAddressCharacters).toLocal8Bit();
    mDiscovery->SetNetworkSettings(DHCP, ip.constData(), mask.constData(), gateway.constData());
    if (!mMixRack)
        return;
    // The surface must keep finding the mix rack: by name once it takes its
    // address by DHCP, else at the fixed address.
    cRemoteSurfaceTargeting* remote = cRemoteSurfaceTargeting::Instance();
    // A missing manager is logged but does not end the call: IPAddressChanged is still emitted in
    // both branches.
    if (!remote)
        QZ_ERROR("Unable to obtain remote connection manager");
    if (DHCP) {
        const QString name = GetUnitName();
        if (remote)
            remote->SetTargetStageBoxHostName(mDiscovery->GetUnitName(), false);
        emit IPAddressChanged(name);
    } else {
        if (remote)
            remote->SetTargetStageBoxHostName(IPAddress.toLocal8Bit().constData(), false);
        emit IPAddressChanged(IPAddress);
    }
}
