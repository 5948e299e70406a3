#pragma once
// The network setup pages' view of a unit's address settings and unit name.
// cUINetworkSettingsManager reads them from the unit's discovery object and
// hands changes to it; for the mix rack it also makes the remote surface look
// for the mix rack where it will be found next.
#include "QZNet/Core/NetObject.h"

#include <QObject>
#include <QString>

#include <atomic>

class cDiscoveryObjectBase;

class cUINetworkSettingsManagerBase
{
public:
    virtual ~cUINetworkSettingsManagerBase() = default;
    virtual bool GetDHCPEnabled() const = 0;
    virtual QString GetIPAddress() const = 0;
    virtual QString GetSubnetMask() const = 0;
    virtual QString GetGateway() const = 0;
    virtual void SetNetworkSettings(bool DHCP, QString IPAddress, QString SubnetMask, QString Gateway) = 0;
};

// What these pages need of the editor's remote connection: a way to point the
// remote surface at the mix rack's new address or name. The remote connection
// manager registers itself here while it exists.
class cRemoteSurfaceTargeting
{
public:
    virtual ~cRemoteSurfaceTargeting() = default;
    // False when there is no remote surface discovery object to retarget.
    virtual bool SetTargetStageBoxHostName(const char* HostName, bool Connect) = 0;

    static cRemoteSurfaceTargeting* Instance() { return sInstance.load(std::memory_order_acquire); }
    static void SetInstance(cRemoteSurfaceTargeting* Instance) { sInstance.store(Instance, std::memory_order_release); }

private:
    static std::atomic<cRemoteSurfaceTargeting*> sInstance;
};

class cUINetworkSettingsManager : public QObject, public cUINetworkSettingsManagerBase
{
    Q_OBJECT
public:
    static constexpr int kAddressCharacters = 15;
    static constexpr int kUnitNameBytes = 16;

    cUINetworkSettingsManager(cDiscoveryObjectBase* Discovery, bool MixRack, QObject* parent = nullptr);

    bool GetDHCPEnabled() const override;
    QString GetIPAddress() const override;
    QString GetSubnetMask() const override;
    QString GetGateway() const override;
    // The settings a unit of this kind leaves the factory with.
    virtual bool GetDefaultDHCPEnabled() const;
    virtual QString GetDefaultIPAddress() const;
    virtual QString GetDefaultSubnetMask() const;
    virtual QString GetDefaultGateway() const;
    virtual QString GetUnitName() const;
    // Whole characters within 16 bytes of the local encoding are kept.
    virtual void SetUnitName(QString Name);
    // Each address is cut to 15 characters; nothing is validated here.
    void SetNetworkSettings(bool DHCP, QString IPAddress, QString SubnetMask, QString Gateway) override;

    bool IsMixRack() const { return mMixRack; }
    // The longest run of whole characters of `text` within `bytes` bytes of
    // the local encoding.
    static QByteArray LocalBytesCut(const QString& text, int bytes);

signals:
    void IPAddressChanged(QString Address);

private:
    cDiscoveryObjectBase* mDiscovery;
    bool mMixRack;
};
