/*
 * Feeds a QML page with the list of found units and passes the user's actions on to a connection
 * manager. The constructor fills the list from the finder, preselects a row, connects the signals
 * and takes over the manager's phase; after that UnitFound and UnitLost keep the list current. Row
 * 0 is the custom entry, and the rows from 1 on stay sorted by name, which the binary search
 * relies on. connectToUnit turns the selected row into a name, address and type for the manager,
 * whose reports come back through slots that update the properties and notify. The manager may be
 * null, so it is tested before each use.
 */
#include "KRX/KRXEditor/RemoteConnection/RemoteConnectionManagerInterface.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/SettingsKeys.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteConnectionManager.h"

#include <QMetaObject>
#include <QSettings>
#include <QStringList>

#include <algorithm>

namespace RemoteConnectionManagerInterfaceLocal {
// Null when there is no application instance; the interface then still lists units but refuses to
// connect.
cRemoteConnectionManager* ApplicationManager()
{
    cApplication* application = cApplication::Instance();
    return application ? application->GetRemoteConnectionManager() : nullptr;
}

// Must order names just as InsertionRow does, with QString's operator<, or the halving there would
// miss rows.
bool UnitStringCompare(const sUnit& a, const sUnit& b) { return a.mUnitName < b.mUnitName; }

// A typed address's groups in decimal without leading zeros, as the user
// meant them: the address goes on to Qt's and the system's address parsers,
// which read a group with a leading zero as octal (192.168.001.010 would
// reach 192.168.1.8, and 10.0.0.09 nothing). A group over 255 leaves the
// text as typed, to fail as an address.
QString DecimalDottedAddress(const QString& typed)
{
    const QStringList groups = typed.split(QLatin1Char('.'));
    // Splitting keeps empty parts, so "10.0.0." also gives four groups; its last one then fails
    // toUInt and the text is returned as typed.
    if (groups.size() != 4)
        return typed;
    QStringList decimal;
    for (const QString& group : groups) {
        bool ok = false;
        const uint value = group.toUInt(&ok, 10);
        if (!ok || value > 255)
            return typed;
        decimal.append(QString::number(value));
    }
    return decimal.join(QLatin1Char('.'));
}
} // namespace RemoteConnectionManagerInterfaceLocal

cRemoteConnectionManagerInterface::cRemoteConnectionManagerInterface(QObject* parent)
    : cRemoteConnectionManagerInterface(RemoteConnectionManagerInterfaceLocal::ApplicationManager(), gMultiUnitFinder,
                                        parent)
{
}

cRemoteConnectionManagerInterface::cRemoteConnectionManagerInterface(cRemoteConnectionManager* manager,
                                                                     cMultiUnitFinder* finder, QObject* parent)
    : QObject(parent), mUnitNames(new QQmlObjectListModel<cQmlUnit>(this)), mManager(manager),
      mIPAddressPattern(QStringLiteral("^[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}$"))
{
    // Added before any found unit so that the custom entry gets row 0, the row connectToUnit
    // treats as a typed address.
    mUnitNames->append(new cQmlUnit(sUnit{QHostAddress(), QString::fromLatin1(kCustomUnitName), QString()}, this));

    if (finder) {
        // The finder is asked for what it already knows, since its UnitFound signal is only
        // connected further down. The two lists are joined and sorted together; the stable sort
        // leaves mix racks ahead of surfaces of the same name.
        QList<sUnit> found = finder->GetFoundUnitsOfFindString(QString::fromLatin1(cQmlUnit::kMixRackFindString));
        found += finder->GetFoundUnitsOfFindString(QString::fromLatin1(cQmlUnit::kSurfaceFindString));
        std::stable_sort(found.begin(), found.end(), RemoteConnectionManagerInterfaceLocal::UnitStringCompare);
        for (const sUnit& unit : qAsConst(found))
            mUnitNames->append(new cQmlUnit(unit, this));
    }

    mLastConnectedUnit =
        QSettings().value(SETTING_LAST_CONNECTED_UNIT, QString::fromLatin1(kCustomUnitName)).toString();
    // Row 0 is the fallback when the remembered unit is not in the list. A match below takes the
    // selection over, and the first of several rows with that name wins.
    Row(0)->SetSelected(true);
    for (int row = 0; row < mUnitNames->count(); ++row) {
        if (Row(row)->name() == mLastConnectedUnit) {
            Row(row)->SetSelected(true);
            break;
        }
    }

    ConnectSignals(finder);

    if (mManager) {
        // The phase is clamped to 0..2 so that the cast gives one of the enum's values; a phase of
        // 5 would be taken as Connected. Both members are set directly, without a signal.
        mConnectionState = eConnectionState(std::clamp(mManager->GetConnectionPhase(), 0, 2));
        mCurrentUnitName = QString::fromStdString(mManager->GetUnitName());
    }
}

cRemoteConnectionManagerInterface::~cRemoteConnectionManagerInterface()
{
    // The units are children deleted after this object's connections are
    // gone; they must not report their deselection to a half-destroyed list.
    for (int row = 0; row < mUnitNames->count(); ++row)
        QObject::disconnect(Row(row), nullptr, this, nullptr);
}

// Lost communication and disconnection are forwarded as one signal for the stage box and one for
// the surface, so a receiver cannot tell the two causes apart. Without a manager only the finder
// is connected.
void cRemoteConnectionManagerInterface::ConnectSignals(cMultiUnitFinder* finder)
{
    if (finder) {
        connect(finder, &cMultiUnitFinder::UnitFound, this, &cRemoteConnectionManagerInterface::UnitFound);
        connect(finder, &cMultiUnitFinder::UnitLost, this, &cRemoteConnectionManagerInterface::UnitLost);
    }
    cRemoteConnectionManager* manager = mManager.data();
    if (!manager)
        return;
    using tRCM = cRemoteConnectionManager;
    using tThis = cRemoteConnectionManagerInterface;
    connect(manager, &tRCM::RequestingPermissionToReconfigureSignal, this, &tThis::reconfigureRequested);
    connect(manager, &tRCM::PasswordRequested, this, &tThis::passwordRequired);
    connect(manager, &tRCM::ConnectionAttemptFailedSignal, this, &tThis::connectionAttemptFailed);
    connect(manager, &tRCM::StageBoxLostCommsSignal, this, &tThis::stageBoxConnectionLost);
    connect(manager, &tRCM::StageBoxDisconnected, this, &tThis::stageBoxConnectionLost);
    connect(manager, &tRCM::SurfaceLostCommsSignal, this, &tThis::surfaceConnectionLost);
    connect(manager, &tRCM::SurfaceDisconnected, this, &tThis::surfaceConnectionLost);
    connect(manager, &tRCM::UnitNameChanged, this, &tThis::nameChangedSlot);
    connect(manager, &tRCM::ConnectedStateEnteredSignal, this, &tThis::connectedSlot);
    connect(manager, &tRCM::UnconnectedStateEnteredSignal, this, &tThis::disconnectedSlot);
    connect(manager, &tRCM::ParameterLinksMade, this, &tThis::ParameterLinksMade);
    connect(manager, &tRCM::NumberOfScenesRemaingToSyncSignal, this, &tThis::NumberOfScenesRemaingToSync);
    connect(manager, &tRCM::SurfaceLowTTLWarning, this, &tThis::SurfaceLowTTLWarning);
    connect(manager, &tRCM::StageBoxLowTTLWarning, this, &tThis::StageBoxLowTTLWarning);
    connect(manager, &tRCM::ConnectionFailureReasonChanged, this, &tThis::UpdateConnectionFailureReason);
}

void cRemoteConnectionManagerInterface::SetProgressBarLevel(float level)
{
    // An exact comparison is enough here, as it only has to suppress notifications for an
    // unchanged level.
    if (level == mProgressBarLevel)
        return;
    mProgressBarLevel = level;
    emit progressBarLevelChanged();
}

void cRemoteConnectionManagerInterface::SetCurrentUnitNameAndIpAddress(const QString& name, const QString& address)
{
    // Both members are set before either signal goes out, so a handler of the first already reads
    // a matching name and address.
    mCurrentUnitName = name;
    mCurrentUnitIpAddress = address;
    emit currentUnitNameChanged();
    emit currentUnitIpAddressChanged();
}

void cRemoteConnectionManagerInterface::SetAnySelected(bool anySelected)
{
    if (anySelected == mAnySelected)
        return;
    mAnySelected = anySelected;
    emit anySelectedChanged();
}

void cRemoteConnectionManagerInterface::SetSurfaceTTLLow(bool low)
{
    if (low == mSurfaceTTLLow)
        return;
    mSurfaceTTLLow = low;
    emit surfaceTTLLowChanged();
}

void cRemoteConnectionManagerInterface::SetStageBoxTTLLow(bool low)
{
    if (low == mStageBoxTTLLow)
        return;
    mStageBoxTTLLow = low;
    emit stageBoxTTLLowChanged();
}

// Also the write function of the connectionState property. The slots here set only Connected and
// Disconnected, and connectToUnit does not change the state.
void cRemoteConnectionManagerInterface::setConnectionState(eConnectionState state)
{
    if (state == mConnectionState)
        return;
    mConnectionState = state;
    emit connectionStateChanged(state);
}

void cRemoteConnectionManagerInterface::connectToUnit(bool LocalIsMaster, QString CustomIpAddress)
{
    // The bar restarts for each attempt, even one that is refused further down.
    SetProgressBarLevel(0);
    int selectedRow = -1;
    for (int row = 0; row < mUnitNames->count(); ++row) {
        if (Row(row)->selected()) {
            selectedRow = row;
            break;
        }
    }
    // With nothing selected the call ends without a failure signal, and the current name and
    // address stay as they were.
    if (selectedRow < 0)
        return;

    cRemoteConnectionManager::eConnectionType type = cRemoteConnectionManager::Unknown;
    if (selectedRow == 0) {
        // A valid typed address is stored without leading zeros; an invalid one is stored as typed
        // and refused below. The rewritten form still matches the pattern, because a group of 0 to
        // 255 prints as one to three digits.
        SetCurrentUnitNameAndIpAddress(QString::fromLatin1(kCustomUnitName),
                                       isIPAddressValid(CustomIpAddress)
                                           ? RemoteConnectionManagerInterfaceLocal::DecimalDottedAddress(CustomIpAddress)
                                           : CustomIpAddress);
    } else {
        const cQmlUnit* unit = Row(selectedRow);
        SetCurrentUnitNameAndIpAddress(unit->name(), unit->ipAddress());
        // The type follows from the kind of unit found. For a typed address the kind is not known,
        // so it stays Unknown.
        type = unit->mixrack() ? cRemoteConnectionManager::StageBoxOnly : cRemoteConnectionManager::SurfaceAndStageBox;
    }

    // The page waits in its connecting state for the manager's answer: an
    // attempt that cannot start still ends there with a failure to show.
    QString refusal;
    if (!mManager)
        refusal = QStringLiteral("No connection manager");
    else if (selectedRow == 0 && !isIPAddressValid(mCurrentUnitIpAddress))
        refusal = QStringLiteral("Invalid IP address");
    if (!refusal.isEmpty()) {
        QZ_ERROR("Connection to %s refused: %s", qPrintable(mCurrentUnitName), qPrintable(refusal));
        // The reason is set before the failure signal, so that a handler of that signal reads the
        // new text.
        UpdateConnectionFailureReason(refusal);
        emit connectionAttemptFailed();
        return;
    }

    mManager->ConnectToUnit(mCurrentUnitName.toStdString(), mCurrentUnitIpAddress.toStdString(), LocalIsMaster, type);
    // Remembered as soon as the attempt is handed to the manager, whatever its outcome; a refused
    // attempt leaves the stored name alone. The constructor and UnitFound use it to preselect a
    // row.
    mLastConnectedUnit = mCurrentUnitName;
    QSettings().setValue(SETTING_LAST_CONNECTED_UNIT, mLastConnectedUnit);
}

// The manager's signal is queued, so it is emitted from the event loop of the manager's thread
// after this call has returned. Qt drops the pending call if the manager is destroyed first.
void cRemoteConnectionManagerInterface::cancelConnection()
{
    SetCurrentUnitNameAndIpAddress(QString(), QString());
    if (mManager)
        QMetaObject::invokeMethod(mManager.data(), &cRemoteConnectionManager::UserCancelledConnectionAttemptSignal,
                                  Qt::QueuedConnection);
}

// Hides QObject::disconnect within this class, which is why the destructor has to qualify its
// calls. Unlike in cancelConnection, the manager's signal is emitted before this returns.
void cRemoteConnectionManagerInterface::disconnect()
{
    SetCurrentUnitNameAndIpAddress(QString(), QString());
    if (mManager)
        emit mManager->UserDisconnectedSignal();
}

void cRemoteConnectionManagerInterface::permissionGranted()
{
    if (mManager)
        emit mManager->PermissionGranted();
}

void cRemoteConnectionManagerInterface::permissionRefused()
{
    if (mManager)
        emit mManager->PermissionRefused();
}

// The length is checked before the manager sees the text: 16 characters pass, 17 are refused.
// False also means no manager or a failed check; UserLoginResult is called only on success.
bool cRemoteConnectionManagerInterface::passwordEntered(QString Password)
{
    // Only the length is ever reported, never the text.
    if (Password.size() > kMaxPasswordLength) {
        QZ_ERROR("Password of %d characters refused (at most %d)", int(Password.size()), kMaxPasswordLength);
        return false;
    }
    if (!mManager || !mManager->CheckPassword(Password))
        return false;
    mManager->UserLoginResult(true);
    return true;
}

bool cRemoteConnectionManagerInterface::isIPAddressValid(QString IPAddress)
{
    // Tests the shape only, four groups of one to three digits. The range of a group is looked at
    // in DecimalDottedAddress.
    return mIPAddressPattern.match(IPAddress).hasMatch();
}

// Pads with a leading zero and never shortens: 7 gives "07" and 123 stays "123".
QString cRemoteConnectionManagerInterface::padTo2(int Value) { return QString("%1").arg(Value, 2, 10, QChar('0')); }

int cRemoteConnectionManagerInterface::InsertionRow(const QString& name) const
{
    // Rows from 1 on are kept in name order, so the first greater name is
    // found by halving.
    int low = 1;
    // The answer lies in low..high, both included, and may be one past the last row. With rows 1
    // to 3 named A, B, B, looking up B tries row 2, then row 3, and returns 4. With only the
    // custom row it returns 1.
    int high = mUnitNames->count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (name < Row(middle)->name())
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

int cRemoteConnectionManagerInterface::FindRow(const sUnit& unit) const
{
    return FindRowBefore(unit, InsertionRow(unit.mUnitName));
}

// A shared name is not enough for a match, the whole unit must compare equal. The walk stops at
// the first other name and never reaches row 0; -1 means not listed.
int cRemoteConnectionManagerInterface::FindRowBefore(const sUnit& unit, int insertionRow) const
{
    // Equal names sit together just before the insertion row.
    for (int row = insertionRow - 1; row >= 1 && Row(row)->name() == unit.mUnitName; --row) {
        if (Row(row)->GetUnit() == unit)
            return row;
    }
    return -1;
}

void cRemoteConnectionManagerInterface::UnitFound(sUnit Unit)
{
    if (Unit.mFindString != QLatin1String(cQmlUnit::kMixRackFindString) &&
        Unit.mFindString != QLatin1String(cQmlUnit::kSurfaceFindString))
        return;
    // The place is found once, for the duplicate check and the insertion.
    const int row = InsertionRow(Unit.mUnitName);
    if (FindRowBefore(Unit, row) >= 0)
        return;
    // Inserted first and selected afterwards, so that the scan of the rows in SelectedUnitChanged
    // already finds the unit. A remembered unit that turns up late is thus preselected as in the
    // constructor.
    auto* unit = new cQmlUnit(Unit, this);
    mUnitNames->insert(row, unit);
    if (unit->name() == mLastConnectedUnit)
        unit->SetSelected(true);
}

void cRemoteConnectionManagerInterface::UnitLost(sUnit Unit)
{
    const int row = FindRow(Unit);
    // Covers a unit that was never listed, such as one with a find string UnitFound ignores.
    if (row < 1)
        return;
    cQmlUnit* unit = Row(row);
    mUnitNames->remove(row);
    // Deselected now, not when deleted: a lost unit must not keep "Connect"
    // enabled with nothing left to connect to.
    unit->SetSelected(false);
    // Deletion waits for the event loop, so the unit stays valid while its deselection is being
    // handled.
    unit->deleteLater();
}

void cRemoteConnectionManagerInterface::nameChangedSlot(QString UnitName)
{
    mCurrentUnitName = UnitName;
    emit currentUnitNameChanged();
}

void cRemoteConnectionManagerInterface::connectedSlot()
{
    // The state changes before the signal, so a handler of connected() already reads Connected;
    // disconnectedSlot keeps the same order.
    setConnectionState(Connected);
    emit connected();
}

void cRemoteConnectionManagerInterface::disconnectedSlot()
{
    setConnectionState(Disconnected);
    emit disconnected();
}

// The property notifies only on a change, while the warning signal repeats with every report,
// including one that clears the flag.
void cRemoteConnectionManagerInterface::SurfaceLowTTLWarning(bool Low)
{
    SetSurfaceTTLLow(Low);
    emit surfaceLowTTLWarning();
}

void cRemoteConnectionManagerInterface::StageBoxLowTTLWarning(bool Low)
{
    SetStageBoxTTLLow(Low);
    emit stageBoxLowTTLWarning();
}

void cRemoteConnectionManagerInterface::UpdateConnectionFailureReason(QString Reason)
{
    mConnectionFailureReason = Reason;
    emit connectionFailureReasonChanged();
}

// Fills the bar from 0.3 to 1: 50 of 200 links give a share of 0.25 and a level of 0.3 + 0.7 *
// 0.25 = 0.475.
void cRemoteConnectionManagerInterface::ParameterLinksMade(int NumberOfLinksMade, int NumberOfLinksRequested)
{
    // Nothing to link is linking complete; a count outside the request is
    // held to the bar's ends.
    float share = 1.0f;
    if (NumberOfLinksRequested > 0)
        share = std::clamp(float(NumberOfLinksMade) / float(NumberOfLinksRequested), 0.0f, 1.0f);
    SetProgressBarLevel(kSceneShareOfProgress + (1.0f - kSceneShareOfProgress) * share);
}

void cRemoteConnectionManagerInterface::NumberOfScenesRemaingToSync(int NumberOfScenesRemaining)
{
    // The scale is fixed, not the number of scenes at the start: 400 remaining gives 0.6 done and
    // a level of 0.18, 1000 or more gives 0, and none remaining gives 0.3, where the links take
    // over.
    const float done = 1.0f - float(NumberOfScenesRemaining) / kScenesForFullSceneProgress;
    SetProgressBarLevel(kSceneShareOfProgress * std::clamp(done, 0.0f, 1.0f));
}

// Keeps at most one row selected. It depends on sender(), so it has to be reached through a unit's
// signal; a plain call ends in the error branch.
void cRemoteConnectionManagerInterface::SelectedUnitChanged()
{
    auto* unit = qobject_cast<cQmlUnit*>(sender());
    if (!unit) {
        QZ_ERROR("Unexpected sender");
        return;
    }
    bool anySelected = unit->selected();
    if (anySelected) {
        // Each row deselected here reports back into this slot. That nested call scans the rows,
        // finds the newly selected unit and leaves the flag true, so it does not drop to false in
        // between.
        for (int row = 0; row < mUnitNames->count(); ++row) {
            if (Row(row) != unit)
                Row(row)->SetSelected(false);
        }
    } else {
        for (int row = 0; row < mUnitNames->count() && !anySelected; ++row)
            anySelected = Row(row)->selected();
    }
    SetAnySelected(anySelected);
}
