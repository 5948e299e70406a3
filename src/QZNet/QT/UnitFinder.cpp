/*
 * Discovers units over UDP and answers such searches. On each timer tick a cUnitFinder reads
 * waiting replies, sends its find string and ages its list; a reply refreshes a known unit or adds
 * a new one. cMultiUnitFinder merges the lists of its finders through their found and lost
 * signals, and cFindMe is the answering side. Each found list has its own mutex, which is released
 * before a signal goes out, so that a directly connected slot may read the list. The list of
 * finders has no lock, so starting, stopping and looking up finders belong on one thread.
 */
#include "QZNet/QT/UnitFinder.h"

#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

cUnitFinder* gSurfaceUnitFinder = nullptr;
cUnitFinder* gStageboxUnitFinder = nullptr;
cUnitFinder* gLumo6UnitFinder = nullptr;
cUnitFinder* gLumo8UnitFinder = nullptr;
cMultiUnitFinder* gMultiUnitFinder = nullptr;

namespace {
void RegisterUnitMetaType()
{
    // The static makes the registration run once, however many finders are created. Queued
    // connections need the type registered to carry a sUnit between threads.
    static const int id = qRegisterMetaType<sUnit>("sUnit");
    (void)id;
}

QString ReplyText(const QByteArray& datagram)
{
    // Text ends at the first null, so "Rack A\0" gives "Rack A"; a datagram without one, such as a
    // find string from TimerFired, is taken whole.
    const int end = datagram.indexOf('\0');
    return QString::fromLatin1(end < 0 ? datagram : datagram.left(end));
}
} // namespace

QStringList DefaultFindStrings()
{
    return {"Ulvane Stagebox Find", "Wexo Find", "KRX Find", "Zembla Find", "KRX Surface Find", "Lumo 6 Find",
            "Lumo 8 Find"};
}

// ---------------------------------------------------------------------------
// cUnitFinder

cUnitFinder::cUnitFinder(const QString& findString, QObject* parent, const QHostAddress& target,
                         quint16 targetPort, int periodMs)
    : QObject(parent), mSocket(new QUdpSocket(this)), mTimer(new QTimer(this)), mFindString(findString),
      mFindBytes(findString.toLatin1()), mTarget(target), mTargetPort(targetPort)
{
    RegisterUnitMetaType();
    mTimer->setInterval(periodMs);
    mTimer->start();
    // Port 0 lets the system pick a free port, so several finders can run on one host; replies
    // come back to that port. The timer is already running, but its first find string goes out one
    // period later.
    mSocket->bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    connect(mTimer, &QTimer::timeout, this, &cUnitFinder::TimerFired);
    connect(mSocket, &QUdpSocket::readyRead, this, &cUnitFinder::UDPRead);
}

cUnitFinder::~cUnitFinder()
{
    // Disconnected first, so that closing the socket cannot call UDPRead on a finder being
    // destroyed.
    disconnect(mSocket, nullptr, this, nullptr);
    mSocket->close();
}

quint16 cUnitFinder::GetLocalPort() const { return mSocket->localPort(); }

QList<sUnit> cUnitFinder::GetFoundUnits() const
{
    std::lock_guard<std::mutex> lock(mLock);
    QList<sUnit> units;
    for (const sFoundUnit& found : mFound)
        units.append(found.mUnit);
    return units;
}

QHostAddress cUnitFinder::GetHostAddressByUnitName(const QString& name) const
{
    std::lock_guard<std::mutex> lock(mLock);
    for (const sFoundUnit& found : mFound) {
        if (found.mUnit.mUnitName == name)
            return found.mUnit.mHostAddress;
    }
    // A null address means that no listed unit has the name. If several share it, the one found
    // first wins.
    return QHostAddress();
}

void cUnitFinder::TimerFired()
{
    // Replies that arrived since the last period count before the aging.
    UDPRead();
    mSocket->writeDatagram(mFindBytes, mTarget, mTargetPort);
    QList<sUnit> lost;
    {
        std::lock_guard<std::mutex> lock(mLock);
        for (int i = 0; i < mFound.size();) {
            // A reply sets 5, and ticks without another take it to 4, 3, 2, 1 and 0: at the
            // default period a silent unit is lost four to five seconds after its last reply.
            // After a removal the index stays, as the next entry has moved into its place.
            if (--mFound[i].mTimeToLive <= 0) {
                lost.append(mFound[i].mUnit);
                mFound.removeAt(i);
            } else {
                ++i;
            }
        }
    }
    for (const sUnit& unit : lost)
        emit UnitLost(unit);
}

void cUnitFinder::UDPRead()
{
    // Read until empty: Qt may give one notice for several waiting datagrams.
    while (mSocket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = mSocket->receiveDatagram();
        if (!datagram.isValid())
            break;
        sUnit unit;
        unit.mHostAddress = datagram.senderAddress();
        unit.mUnitName = ReplyText(datagram.data());
        // Taken from this finder, not from the reply, so the merged list can tell which search a
        // unit belongs to.
        unit.mFindString = mFindString;
        bool added = false;
        {
            std::lock_guard<std::mutex> lock(mLock);
            bool known = false;
            for (sFoundUnit& found : mFound) {
                // The name is part of the comparison: a renamed unit is added as a new one, while
                // its old entry ages out.
                if (found.mUnit == unit) {
                    found.mTimeToLive = nUnitDiscovery::kTimeToLive;
                    known = true;
                    break;
                }
            }
            // With the list full, a new unit is passed over without a signal until another ages
            // out; known units are still refreshed.
            if (!known && mFound.size() < nUnitDiscovery::kMaxUnits) {
                mFound.append({unit, nUnitDiscovery::kTimeToLive});
                added = true;
            }
        }
        if (added)
            emit UnitFound(unit);
    }
}

// ---------------------------------------------------------------------------
// cMultiUnitFinder

cMultiUnitFinder::cMultiUnitFinder(QObject* parent) : QObject(parent) { RegisterUnitMetaType(); }

cMultiUnitFinder::~cMultiUnitFinder() = default;

void cMultiUnitFinder::SetTarget(const QHostAddress& target, quint16 port, int periodMs)
{
    mTarget = target;
    mTargetPort = port;
    mPeriodMs = periodMs;
}

void cMultiUnitFinder::StartFindingUnits(const QString& findString)
{
    // One finder per find string: a second start changes nothing, and the running finder keeps its
    // target and period.
    for (cUnitFinder* finder : mFinders) {
        if (finder->GetFindString() == findString)
            return;
    }
    cUnitFinder* finder = new cUnitFinder(findString, this, mTarget, mTargetPort, mPeriodMs);
    connect(finder, &cUnitFinder::UnitFound, this, &cMultiUnitFinder::SingleUnitFound);
    connect(finder, &cUnitFinder::UnitLost, this, &cMultiUnitFinder::SingleUnitLost);
    mFinders.append(finder);
}

void cMultiUnitFinder::StopFindingUnits(const QString& findString)
{
    for (int i = 0; i < mFinders.size(); ++i) {
        if (mFinders[i]->GetFindString() == findString) {
            // A deleted finder does not signal its units as lost, so they are taken from the
            // merged list and signalled below.
            delete mFinders.takeAt(i);
            break;
        }
    }
    QList<sUnit> lost;
    {
        std::lock_guard<std::mutex> lock(mLock);
        for (int i = 0; i < mFound.size();) {
            if (mFound[i].mFindString == findString)
                lost.append(mFound.takeAt(i));
            else
                ++i;
        }
    }
    for (const sUnit& unit : lost)
        emit UnitLost(unit);
}

void cMultiUnitFinder::StopFindingAllUnits()
{
    // The finders go first, so that none adds a unit while the list is emptied.
    qDeleteAll(mFinders);
    mFinders.clear();
    for (;;) {
        sUnit unit;
        {
            std::lock_guard<std::mutex> lock(mLock);
            if (mFound.isEmpty())
                break;
            // Taken under the lock but signalled after it, last found first; a listener sees the
            // list already without this unit.
            unit = mFound.takeLast();
        }
        emit UnitLost(unit);
    }
}

QList<sUnit> cMultiUnitFinder::GetFoundUnits() const
{
    std::lock_guard<std::mutex> lock(mLock);
    return mFound;
}

cUnitFinder* cMultiUnitFinder::GetUnitFinderForFindString(const QString& findString) const
{
    cUnitFinder* result = nullptr;
    for (cUnitFinder* finder : mFinders) {
        if (finder->GetFindString() == findString)
            result = finder;
    }
    // Null if that search is not running. The finder stays owned by this object, and
    // StopFindingUnits deletes it.
    return result;
}

QList<sUnit> cMultiUnitFinder::GetFoundUnitsOfFindString(const QString& findString) const
{
    std::lock_guard<std::mutex> lock(mLock);
    QList<sUnit> units;
    for (const sUnit& unit : mFound) {
        if (unit.mFindString == findString)
            units.append(unit);
    }
    return units;
}

void cMultiUnitFinder::SingleUnitFound(sUnit Unit)
{
    {
        std::lock_guard<std::mutex> lock(mLock);
        // Needs no duplicate check: a finder signals a unit only when it enters its own list, and
        // no two finders share a find string.
        mFound.append(Unit);
    }
    emit UnitFound(Unit);
}

void cMultiUnitFinder::SingleUnitLost(sUnit Unit)
{
    {
        std::lock_guard<std::mutex> lock(mLock);
        mFound.removeOne(Unit);
    }
    emit UnitLost(Unit);
}

// ---------------------------------------------------------------------------
// cFindMe

cFindMe::cFindMe(const QString& findString, const QString& unitName, QObject* parent, quint16 port,
                 const QHostAddress& address)
    : QObject(parent), mFindString(findString), mSocket(new QUdpSocket(this))
{
    SetUnitName(unitName);
    connect(mSocket, &QUdpSocket::readyRead, this, &cFindMe::UDPRead);
    mSocket->bind(address, port);
}

void cFindMe::SetUnitName(const QString& name)
{
    mReply = name.toLatin1();
    // The null is sent as part of the reply and marks the end of the name for ReplyText.
    mReply.append('\0');
}

quint16 cFindMe::GetLocalPort() const { return mSocket->localPort(); }

// The constructor does not report a failed bind; it shows here, as the socket is then not in the
// bound state.
bool cFindMe::IsListening() const { return mSocket->state() == QAbstractSocket::BoundState; }

void cFindMe::UDPRead()
{
    while (mSocket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = mSocket->receiveDatagram();
        if (!datagram.isValid())
            break;
        // Only an exact match is answered, and the answer goes to the port the request came from,
        // which is the finder's own.
        if (ReplyText(datagram.data()) == mFindString)
            mSocket->writeDatagram(mReply, datagram.senderAddress(), quint16(datagram.senderPort()));
    }
}
