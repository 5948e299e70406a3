#pragma once
// Units find each other by UDP broadcast: a finder broadcasts a find string
// once a period to port 51320, a responder of that kind of unit answers with
// its unit name, and the finder keeps the units that answered, each with a
// short time-to-live, and signals units found and lost. A multi-unit finder
// runs one finder per find string and merges their lists.
#include <QHostAddress>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <mutex>

class QTimer;
class QUdpSocket;

struct sUnit
{
    QHostAddress mHostAddress;
    QString mUnitName;
    QString mFindString;

    bool operator==(const sUnit& other) const
    {
        return mHostAddress == other.mHostAddress && mUnitName == other.mUnitName &&
               mFindString == other.mFindString;
    }
};
Q_DECLARE_METATYPE(sUnit)

namespace nUnitDiscovery {
static constexpr quint16 kDiscoveryPort = 51320;
static constexpr int kPeriodMs = 1000;
static constexpr int kTimeToLive = 5;
static constexpr int kMaxUnits = 256;
} // namespace nUnitDiscovery

class cUnitFinder : public QObject
{
    Q_OBJECT
public:
    // The target address, port and period are those of the console's network
    // unless a test points the finder elsewhere.
    cUnitFinder(const QString& findString, QObject* parent = nullptr,
                const QHostAddress& target = QHostAddress::Broadcast,
                quint16 targetPort = nUnitDiscovery::kDiscoveryPort, int periodMs = nUnitDiscovery::kPeriodMs);
    ~cUnitFinder() override;

    QString GetFindString() const { return mFindString; }
    QList<sUnit> GetFoundUnits() const;
    QHostAddress GetHostAddressByUnitName(const QString& name) const;
    quint16 GetLocalPort() const;

signals:
    void UnitFound(sUnit Unit);
    void UnitLost(sUnit Unit);

public slots:
    void TimerFired();
    void UDPRead();

private:
    struct sFoundUnit {
        sUnit mUnit;
        int mTimeToLive;
    };

    QUdpSocket* mSocket;
    QTimer* mTimer;
    QString mFindString;
    QByteArray mFindBytes;
    QHostAddress mTarget;
    quint16 mTargetPort;
    // Guards the list: other threads copy it while this one changes it.
    mutable std::mutex mLock;
    QList<sFoundUnit> mFound;
};

class cMultiUnitFinder : public QObject
{
    Q_OBJECT
public:
    explicit cMultiUnitFinder(QObject* parent = nullptr);
    ~cMultiUnitFinder() override;

    // Finders created from now on broadcast to this address and port.
    void SetTarget(const QHostAddress& target, quint16 port, int periodMs);

    void StartFindingUnits(const QString& findString);
    void StopFindingUnits(const QString& findString);
    void StopFindingAllUnits();
    // A copy of the merged list; callable from any thread.
    QList<sUnit> GetFoundUnits() const;
    cUnitFinder* GetUnitFinderForFindString(const QString& findString) const;
    QList<sUnit> GetFoundUnitsOfFindString(const QString& findString) const;

signals:
    void UnitFound(sUnit Unit);
    void UnitLost(sUnit Unit);

public slots:
    void SingleUnitFound(sUnit Unit);
    void SingleUnitLost(sUnit Unit);

private:
    QList<cUnitFinder*> mFinders;
    mutable std::mutex mLock;
    QList<sUnit> mFound;
    QHostAddress mTarget = QHostAddress::Broadcast;
    quint16 mTargetPort = nUnitDiscovery::kDiscoveryPort;
    int mPeriodMs = nUnitDiscovery::kPeriodMs;
};

class cFindMe : public QObject
{
    Q_OBJECT
public:
    // Answers on `port` of `address` (every address normally).
    cFindMe(const QString& findString, const QString& unitName, QObject* parent = nullptr,
            quint16 port = nUnitDiscovery::kDiscoveryPort,
            const QHostAddress& address = QHostAddress(QHostAddress::AnyIPv4));
    void SetUnitName(const QString& name);
    quint16 GetLocalPort() const;
    // False when its port could not be had.
    bool IsListening() const;

public slots:
    void UDPRead();

private:
    QString mFindString;
    QByteArray mReply;
    QUdpSocket* mSocket;
};

// The launcher's finders, kept for the program's life; none until created.
extern cUnitFinder* gSurfaceUnitFinder;
extern cUnitFinder* gStageboxUnitFinder;
extern cUnitFinder* gLumo6UnitFinder;
extern cUnitFinder* gLumo8UnitFinder;
extern cMultiUnitFinder* gMultiUnitFinder;

// The find strings the multi-unit finder is started with, in order.
QStringList DefaultFindStrings();
