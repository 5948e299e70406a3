#pragma once
// The connection page's back end ("RemoteConnectionManagerInterface" of QZQml
// 1.0): the list of found mix racks and surfaces (row 0 "Custom" stands for
// a typed address), the progress, warnings and failure reason of the one
// remote connection manager as QML properties and signals, and the user's
// choices passed back to it. The main window makes one per application pass;
// it takes the manager's phase when made, so after a reconfiguration restart
// the page comes back connecting. GUI thread only: the manager's and the
// finder's reports arrive through queued connections.
#include "KRX/KRXEditor/RemoteConnection/QmlUnit.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"

#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <QString>

class cMultiUnitFinder;
class cRemoteConnectionManager;

class cRemoteConnectionManagerInterface : public QObject
{
    Q_OBJECT
public:
    enum eConnectionState : int32_t { Disconnected = 0, Connecting = 1, Connected = 2 };
    Q_ENUM(eConnectionState)
    Q_PROPERTY(QQmlObjectListModel<cQmlUnit>* unitNames READ GetUnitNames NOTIFY unitNamesChanged)
    Q_PROPERTY(QString currentUnitName READ GetCurrentUnitName NOTIFY currentUnitNameChanged)
    Q_PROPERTY(QString currentUnitIpAddress READ GetCurrentUnitIpAddress NOTIFY currentUnitIpAddressChanged)
    Q_PROPERTY(float progressBarLevel READ GetProgressBarLevel NOTIFY progressBarLevelChanged)
    Q_PROPERTY(bool surfaceTTLLow READ GetSurfaceTTLLow NOTIFY surfaceTTLLowChanged)
    Q_PROPERTY(bool stageBoxTTLLow READ GetStageBoxTTLLow NOTIFY stageBoxTTLLowChanged)
    Q_PROPERTY(bool anySelected READ GetAnySelected NOTIFY anySelectedChanged)
    Q_PROPERTY(QString connectionFailureReason READ GetConnectionFailureReason NOTIFY connectionFailureReasonChanged)
    Q_PROPERTY(eConnectionState connectionState READ GetConnectionState WRITE setConnectionState NOTIFY connectionStateChanged)

    static constexpr const char* kCustomUnitName = "Custom";
    // The longest password the console stores; a longer one is refused unseen.
    static constexpr int kMaxPasswordLength = 16;
    // Scenes to synchronise that fill the first 30 % of the bar.
    static constexpr float kScenesForFullSceneProgress = 1000.0f;
    static constexpr float kSceneShareOfProgress = 0.3f;

    // The manager of the running application and the process's finder.
    explicit cRemoteConnectionManagerInterface(QObject* parent = nullptr);
    // A given manager and finder (either may be null).
    cRemoteConnectionManagerInterface(cRemoteConnectionManager* manager, cMultiUnitFinder* finder,
                                      QObject* parent = nullptr);
    ~cRemoteConnectionManagerInterface() override;

    QQmlObjectListModel<cQmlUnit>* GetUnitNames() const { return mUnitNames; }
    QString GetCurrentUnitName() const { return mCurrentUnitName; }
    QString GetCurrentUnitIpAddress() const { return mCurrentUnitIpAddress; }
    float GetProgressBarLevel() const { return mProgressBarLevel; }
    bool GetSurfaceTTLLow() const { return mSurfaceTTLLow; }
    bool GetStageBoxTTLLow() const { return mStageBoxTTLLow; }
    bool GetAnySelected() const { return mAnySelected; }
    QString GetConnectionFailureReason() const { return mConnectionFailureReason; }
    eConnectionState GetConnectionState() const { return mConnectionState; }
    QString GetLastConnectedUnit() const { return mLastConnectedUnit; }

    void SetProgressBarLevel(float level);
    // Always notifies both.
    void SetCurrentUnitNameAndIpAddress(const QString& name, const QString& address);
    void SetAnySelected(bool anySelected);
    void SetSurfaceTTLLow(bool low);
    void SetStageBoxTTLLow(bool low);

    Q_INVOKABLE void connectToUnit(bool LocalIsMaster, QString CustomIpAddress);
    Q_INVOKABLE void cancelConnection();
    Q_INVOKABLE void disconnect();
    Q_INVOKABLE void permissionGranted();
    Q_INVOKABLE void permissionRefused();
    // Whether the administrator password is right. The text is passed on and
    // forgotten: never stored here nor written to a log.
    Q_INVOKABLE bool passwordEntered(QString Password);
    Q_INVOKABLE bool isIPAddressValid(QString IPAddress);
    Q_INVOKABLE QString padTo2(int Value);

public slots:
    void setConnectionState(cRemoteConnectionManagerInterface::eConnectionState state);
    void UnitFound(sUnit Unit);
    void UnitLost(sUnit Unit);
    void nameChangedSlot(QString UnitName);
    void connectedSlot();
    void disconnectedSlot();
    void SurfaceLowTTLWarning(bool Low);
    void StageBoxLowTTLWarning(bool Low);
    void UpdateConnectionFailureReason(QString Reason);
    void ParameterLinksMade(int NumberOfLinksMade, int NumberOfLinksRequested);
    void NumberOfScenesRemaingToSync(int NumberOfScenesRemaining);
    void SelectedUnitChanged();

signals:
    void unitNamesChanged();
    void currentUnitNameChanged();
    void currentUnitIpAddressChanged();
    void progressBarLevelChanged();
    void surfaceTTLLowChanged();
    void stageBoxTTLLowChanged();
    void anySelectedChanged();
    void connectionFailureReasonChanged();
    void connectionStateChanged(cRemoteConnectionManagerInterface::eConnectionState connectionState);
    void connected();
    void reconfigureRequested();
    void passwordRequired();
    void connectionAttemptFailed();
    void stageBoxConnectionLost();
    void surfaceConnectionLost();
    void surfaceLowTTLWarning();
    void stageBoxLowTTLWarning();
    void disconnected();

private:
    cQmlUnit* Row(int row) const { return mUnitNames->at(row); }
    // The row a unit of that name goes to: after every row of an equal or
    // smaller name, never before row 1.
    int InsertionRow(const QString& name) const;
    int FindRow(const sUnit& unit) const;
    // The same, given the insertion row of the unit's name.
    int FindRowBefore(const sUnit& unit, int insertionRow) const;
    void ConnectSignals(cMultiUnitFinder* finder);

    QQmlObjectListModel<cQmlUnit>* mUnitNames;
    QString mCurrentUnitName;
    QString mCurrentUnitIpAddress;
    float mProgressBarLevel = 0;
    bool mSurfaceTTLLow = false;
    bool mStageBoxTTLLow = false;
    bool mAnySelected = false;
    QString mConnectionFailureReason;
    eConnectionState mConnectionState = Disconnected;
    QString mLastConnectedUnit;
    QPointer<cRemoteConnectionManager> mManager;
    const QRegularExpression mIPAddressPattern;
};
