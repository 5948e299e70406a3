#pragma once
// The member grid of the mute groups page: one tab per kind of channel and a
// tile per channel whose button puts the channel into the shown mute group or
// takes it out. Each tile is a routing send item linked to the group's
// channel; a group change unlinks every tile before linking it to the new
// group, and a new mixer or input configuration rebuilds the tiles once the
// system builder has made or removed the links queued before (or after a
// bound, logged).
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/TouchScreen/Forms/Routing/RoutingQuickWidget.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include <QList>
#include <QMap>

class cBuilderIdleWait;
class cChannel;

class cMuteGroupsQuickWidget : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT
    Q_PROPERTY(int tabId READ tabId WRITE setTabId NOTIFY tabIdChanged)
    Q_PROPERTY(QObject* routingDataForMuteGroup READ routingDataForMuteGroup NOTIFY routingDataForMuteGroupChanged)
    Q_PROPERTY(bool haveMuteGroupAssignmentPermission READ haveMuteGroupAssignmentPermission NOTIFY
                   haveMuteGroupAssignmentPermissionChanged)
public:
    using RoutingModel = cRoutingQuickWidget::RoutingModel;
    static constexpr const char* kQmlSource = "qrc:/Setup/MuteGroups/MuteGroups.qml";
    static constexpr const char* kItemName = "Mute Group";

    explicit cMuteGroupsQuickWidget(QWidget* parent);
    ~cMuteGroupsQuickWidget() override;

    int tabId() const { return mTabId; }
    QObject* routingDataForMuteGroup() const;
    bool haveMuteGroupAssignmentPermission() const { return mHaveMuteGroupAssignmentPermission; }

    void SetMuteGroupNumber(UBYTE number);
    int GetMuteGroupNumber() const { return mMuteGroupNumber; }
    cChannel* GetMuteGroupChannel() const { return mMuteGroupChannel; }
    RoutingModel* GetModel(int tab) const { return mModels.value(tab); }
    // Rebuilds the tiles once the builder is idle.
    void Reconstruct();
    void ClearSendDataWithWait();
    cBuilderIdleWait* GetReconstructWait() const { return mReconstructWait; }
    // Builds the tiles and connects the configuration and permission signals; once.
    void Init();

public slots:
    void setTabId(int arg);
    void MixerConfigurationChanged(bool ShowRestore);
    void InputConfigurationChanged();
    void PermissionChanged(bool NewPermission, eUserPermissions Permission);

signals:
    void tabIdChanged(int arg);
    void routingDataForMuteGroupChanged();
    void haveMuteGroupAssignmentPermissionChanged();

private:
    void ConstructMuteGroups();
    void ConnectSignalSlots();
    void CreateMuteGroupAssignmetsData();
    void LinkRouting(cChannel* channel, UBYTE remove);
    void ClearSendData();
    void Rebuild();

    QMap<int, QList<cChannel*>> mChannelsByTab;
    QMap<int, RoutingModel*> mModels;
    int mTabId = 0;
    int mMuteGroupNumber = -1;
    bool mHaveMuteGroupAssignmentPermission = true;
    cChannel* mMuteGroupChannel = nullptr;
    bool mInitialised = false;
    cBuilderIdleWait* mReconstructWait = nullptr;
    cBuilderIdleWait* mClearWait = nullptr;
};
