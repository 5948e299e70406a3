/*
 * Feeds the QML grid of channel tiles that assign channels to a mute group. Channels are sorted by
 * tab, each tab gets a model of send items, and the items of every model are linked to the current
 * group's channel, so changing tab only swaps the model QML sees. When the mixer or input
 * configuration changes, everything is torn down and built again through an idle wait, then linked
 * to the same group number. Items hold channel pointers and net drivers, so they have to be
 * cleared before new ones are made.
 */
#include "KRX/TouchScreen/Forms/Setup/MuteGroups/MuteGroupsQuickWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/UserPermissionSource.h"
#include "KRX/TouchScreen/Forms/Processing/BuilderIdleWait.h"
#include "KRX/TouchScreen/Forms/Routing/RoutingSendData.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/qml/QZItemsRegistration.h"

#include <QQmlContext>

namespace MuteGroupsQuickWidgetLocal {
// Gives null while no holder exists, so callers have to check before using it.
cUIManagerHolder* MuteGroupsHolder() { return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance() : nullptr; }
} // namespace MuteGroupsQuickWidgetLocal

cMuteGroupsQuickWidget::cMuteGroupsQuickWidget(QWidget* parent) : cQQuickWidgetWithOwnContext(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::NoFocus);
    RegisterQZItemsQmlTypes();
    // Both waits exist before Init connects the signals whose handlers use them.
    mReconstructWait = new cBuilderIdleWait([this] { Rebuild(); }, this);
    mClearWait = new cBuilderIdleWait([this] { ClearSendData(); }, this);
    // Set before the source is loaded, so that the QML finds `_parent` when its bindings are first
    // evaluated.
    GetOwnContext()->setContextProperty("_parent", this);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setClearColor(Qt::transparent);
    setSource(QUrl(kQmlSource));
    Init();
}

cMuteGroupsQuickWidget::~cMuteGroupsQuickWidget()
{
    // The QML scene is unloaded first, so no binding reads `_parent` or a model while these are
    // taken away.
    QQuickWidget::setSource(QUrl());
    GetOwnContext()->setContextProperty("_parent", QVariant::fromValue<QObject*>(nullptr));
    // The links of the tiles must be gone before their drivers are.
    cBuilderIdleWait::WaitUntilIdle();
    ClearSendData();
}

void cMuteGroupsQuickWidget::Init()
{
    // A second run would connect the signals twice and append every channel to its tab again.
    if (mInitialised) {
        QZ_ERROR("Trying to initialize cMuteGroupsQuickWidget twice");
        return;
    }
    mInitialised = true;
    ConstructMuteGroups();
    ConnectSignalSlots();
    if (cUserPermissionSource* permissions = cUserPermissionSource::Get())
        mHaveMuteGroupAssignmentPermission = permissions->GetCurrentUserPermission(eUP_MuteGroupAssignment);
    // Emitted even without a permission source, in which case the flag keeps its initial value.
    emit haveMuteGroupAssignmentPermissionChanged();
}

void cMuteGroupsQuickWidget::ConnectSignalSlots()
{
    if (cUIManagerHolder* holder = MuteGroupsQuickWidgetLocal::MuteGroupsHolder()) {
        // Queued, so the handlers run from the event loop and not inside the holder's own emit.
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cMuteGroupsQuickWidget::MixerConfigurationChanged, Qt::QueuedConnection);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cMuteGroupsQuickWidget::InputConfigurationChanged, Qt::QueuedConnection);
    }
    if (cUserPermissionSource* permissions = cUserPermissionSource::Get())
        connect(permissions, &cUserPermissionSource::PermissionChanged, this,
                &cMuteGroupsQuickWidget::PermissionChanged);
}

void cMuteGroupsQuickWidget::ConstructMuteGroups()
{
    cUIManagerHolder* holder = MuteGroupsQuickWidgetLocal::MuteGroupsHolder();
    cRoutingManager* routing = holder ? holder->GetRoutingManager() : nullptr;
    cChannelManager* channels = holder ? holder->GetChannelManager() : nullptr;
    // Leaves the widget without models; the tab then has no routing data until a later rebuild
    // finds both managers.
    if (!routing || !channels)
        return;
    // Several strip types may translate to the same tab, so their channels are appended to one
    // list. This relies on mChannelsByTab being empty at the start, which ClearSendData sees to
    // before a rebuild.
    for (eChannelStripType type : routing->GetRelevantChannelTypesDCA(sRoutingParams::ROUTING_DCA))
        mChannelsByTab[sRoutingParams::Translate(type)] += channels->GetChannels(type);
    CreateMuteGroupAssignmetsData();
}

void cMuteGroupsQuickWidget::CreateMuteGroupAssignmetsData()
{
    for (auto it = mChannelsByTab.constBegin(); it != mChannelsByTab.constEnd(); ++it) {
        auto* model = new RoutingModel(this);
        QList<cRoutingSendData*> items;
        for (cChannel* channel : it.value())
            items << new cRoutingSendData(kItemName, channel, cRoutingQuickWidget::DCA, this);
        model->append(items);
        mModels.insert(it.key(), model);
    }
    emit routingDataForMuteGroupChanged();
}

// Null for a tab without channels of its own, as no model was made for it.
QObject* cMuteGroupsQuickWidget::routingDataForMuteGroup() const { return mModels.value(mTabId, nullptr); }

void cMuteGroupsQuickWidget::setTabId(int arg)
{
    if (arg == mTabId)
        return;
    mTabId = arg;
    emit tabIdChanged(arg);
    // The model property depends on the tab, so QML has to be told to read it again; no links
    // change here.
    emit routingDataForMuteGroupChanged();
}

void cMuteGroupsQuickWidget::SetMuteGroupNumber(UBYTE number)
{
    if (number > 7) {
        QZ_ERROR("Invalid Mute Group - %i", int(number));
        return;
    }
    mMuteGroupNumber = number;
    // The old group's links go before the new ones are made, so no tile acts on two groups.
    if (mMuteGroupChannel && !mModels.isEmpty())
        LinkRouting(mMuteGroupChannel, 1);
    cUIManagerHolder* holder = MuteGroupsQuickWidgetLocal::MuteGroupsHolder();
    const QList<cChannel*> groups =
        holder && holder->GetChannelManager() ? holder->GetChannelManager()->GetMuteGroupChannels() : QList<cChannel*>();
    // A group number beyond the channel list gives null, which LinkRouting reports without linking
    // anything.
    mMuteGroupChannel = number < groups.size() ? groups.at(number) : nullptr;
    LinkRouting(mMuteGroupChannel, 0);
}

// Links (`remove` 0) or unlinks (1) the tiles of all tabs, not just the visible one, so a tab that
// is opened later already shows the group's assignments.
void cMuteGroupsQuickWidget::LinkRouting(cChannel* channel, UBYTE remove)
{
    if (!channel) {
        QZ_ERROR("Trying to link to invalid channel");
        return;
    }
    for (RoutingModel* model : mModels)
        for (int i = 0; i < model->count(); ++i)
            model->at(i)->Link(channel, remove);
}

void cMuteGroupsQuickWidget::MixerConfigurationChanged(bool ShowRestore)
{
    Q_UNUSED(ShowRestore);
    Reconstruct();
}

void cMuteGroupsQuickWidget::InputConfigurationChanged() { Reconstruct(); }

// The request goes through the idle wait, which calls Rebuild; the configuration handlers never
// rebuild directly.
void cMuteGroupsQuickWidget::Reconstruct() { mReconstructWait->Request(); }

void cMuteGroupsQuickWidget::ClearSendDataWithWait() { mClearWait->Request(); }

void cMuteGroupsQuickWidget::Rebuild()
{
    // Comes first because the old items still refer to the old channels. Their drivers are
    // destroyed with them, so the old group needs no separate unlink.
    ClearSendData();
    // The channel model was rebuilt too: the group's channel is looked up again.
    if (mMuteGroupNumber >= 0) {
        cUIManagerHolder* holder = MuteGroupsQuickWidgetLocal::MuteGroupsHolder();
        const QList<cChannel*> groups = holder && holder->GetChannelManager()
                                            ? holder->GetChannelManager()->GetMuteGroupChannels()
                                            : QList<cChannel*>();
        mMuteGroupChannel = mMuteGroupNumber < groups.size() ? groups.at(mMuteGroupNumber) : nullptr;
    }
    ConstructMuteGroups();
    // The new items start without a link, so they are tied to the group here; otherwise the grid
    // would stay unlinked until the next SetMuteGroupNumber.
    LinkRouting(mMuteGroupChannel, 0);
}

void cMuteGroupsQuickWidget::ClearSendData()
{
    mChannelsByTab.clear();
    {
        // The tiles' net objects go while the dispatch thread is held off.
        cSyscallPollLocker lock;
        for (RoutingModel* model : mModels) {
            for (int i = 0; i < model->count(); ++i) {
                cRoutingSendData* item = model->at(i);
                // Drivers go at once, under the lock, while the item itself is left to
                // deleteLater, since QML may still refer to it until control returns to the event
                // loop.
                item->DestroyDrivers();
                item->deleteLater();
            }
            model->clear();
            model->deleteLater();
        }
    }
    // Emptied before the signal, so that QML reading the property again gets null and not a model
    // awaiting deletion.
    mModels.clear();
    emit routingDataForMuteGroupChanged();
}

void cMuteGroupsQuickWidget::PermissionChanged(bool NewPermission, eUserPermissions Permission)
{
    // The signal reports every kind of permission; the others must not overwrite this flag.
    if (Permission != eUP_MuteGroupAssignment)
        return;
    mHaveMuteGroupAssignmentPermission = NewPermission;
    emit haveMuteGroupAssignmentPermissionChanged();
}
