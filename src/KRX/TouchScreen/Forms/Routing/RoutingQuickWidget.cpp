/*
 * Builds the send objects that a QML routing view lists and links them to the selected channel.
 * The sends are made for the whole mixer configuration, sorted into models by routing type, and
 * stay in place when the selection moves: the old channel is unlinked from the models of its type
 * and the new one linked to its own. A configuration change empties the models, fills them again
 * and forces a relink, because the new sends carry no links. The models must exist before they are
 * filled, and filling appends, so a rebuild has to clear first.
 */
#include "KRX/TouchScreen/Forms/Routing/RoutingQuickWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/UserPermissionSource.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/Processing/BuilderIdleWait.h"
#include "KRX/TouchScreen/Forms/Routing/RoutingGroup.h"
#include "KRX/TouchScreen/Forms/Routing/RoutingSendData.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/QZNetDrivers/QMLListBoxBackend.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotListBoxDriver.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/qml/QZItemsRegistration.h"

#include <QColor>
#include <QMetaObject>
#include <QQmlContext>
#include <QQmlEngine>

#include <cstdio>
#include <string>

namespace {

constexpr const char* kRoutingWidgetRefusal = "Should be created by the cRoutingQuickWidget";

// The texts and the values of both source list boxes are read from this table in row order, so a
// text and its value match by position. In the aux list the position is not the value: its entries
// stand for 0, 3, 4 and 7, so the second one selects 3.
struct sRoutingPickOff {
    UBYTE mValue;
    const char* mText;
    bool mAuxSendSource;
};

// The pick-off points of a channel; the aux send source offers a subset.
const sRoutingPickOff kRoutingPickOffs[] = {
    {0, "Post PreAmp", true},  {1, "Post LPF", false},       {2, "Post Gate", false}, {3, "Post Ins A Ret", true},
    {4, "Post PEQ", true},     {5, "Post Comp", false},      {6, "Post Ins B Ret", false},
    {7, "Post Delay", true},
};

// Returns null when no holder exists, and the three helpers below pass that null on, so their
// callers have to test the result before they use it.
cUIManagerHolder* RoutingWidgetHolder()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance() : nullptr;
}

cExternalControllerManagerBase* RoutingWidgetExternalManager()
{
    cUIManagerHolder* holder = RoutingWidgetHolder();
    return holder ? holder->GetExternalControllerManager() : nullptr;
}

cRoutingManager* RoutingWidgetRoutingManager()
{
    cUIManagerHolder* holder = RoutingWidgetHolder();
    return holder ? holder->GetRoutingManager() : nullptr;
}

cChannelManager* RoutingWidgetChannelManager()
{
    cUIManagerHolder* holder = RoutingWidgetHolder();
    return holder ? holder->GetChannelManager() : nullptr;
}

std::string RoutingWidgetRackPrefix()
{
    const cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack ? rack->GetHostPrefix() : "";
}

// Without a stage box the mode is eMainMixNone, so neither the surround nor the LRM branch is
// taken when the main sends are built.
UBYTE RoutingWidgetMainMixMode()
{
    const cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack ? rack->GetMixerConfiguration().mMainMixMode : UBYTE(eMainMixNone);
}

// Empties a model of its sends in two stages. The drivers go at once, while the send object lives
// until the event loop runs again, so code that still holds the pointer during the clear does not
// reach freed memory.
template <typename tModel> void RoutingWidgetDropSends(tModel* model)
{
    if (!model)
        return;
    for (int i = 0; i < model->count(); ++i)
        if (cRoutingSendData* send = model->at(i)) {
            send->DestroyDrivers();
            send->deleteLater();
        }
    model->clear();
}

} // namespace

cRoutingQuickWidget::cRoutingQuickWidget(QWidget* parent) : cQQuickWidgetWithOwnContext(parent)
{
    SetHelpTag("Routing");
    if (parent)
        setGeometry(parent->geometry());
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::NoFocus);

    // The static initialiser runs the registration once per process, however many of these widgets
    // are made.
    static const bool registered = [] {
        qRegisterMetaType<QQmlObjectListModel<cMixGrouping>*>("QQmlObjectListModel<cMixGrouping>*");
        qmlRegisterUncreatableType<cRoutingQuickWidget>("QZItems", 1, 0, "RoutingQuickWidget",
                                                        kRoutingWidgetRefusal);
        qmlRegisterUncreatableType<cRoutingSendData>("QZItems", 1, 0, "RoutingSendData", kRoutingWidgetRefusal);
        // The send keys' permission popup is a PopupBase.
        RegisterQZItemsQmlTypes();
        return true;
    }();
    Q_UNUSED(registered);
    mFirstChange = true;
    GetOwnContext()->setContextProperty("_parent", this);

    cExternalControllerManagerBase* manager = RoutingWidgetExternalManager();
    // No parent is passed here, unlike the two list box back ends that follow, so this one depends
    // on the delete in the destructor.
    mIpDirectOutBackend = new cQMLContinuousControllerBackend(
        "Routing Ip Direct Out", cRoutingSendData::kLevelMinimum, cRoutingSendData::kLevelMaximum, true, manager);
    mIpDirectOutSourceBackend = new cQMLListBoxBackend("Routing Ip Direct Out Source", IpDirectOutSourceStrings(),
                                                       IpDirectOutSources(), manager, this);
    mAuxSendSourceBackend = new cQMLListBoxBackend("Routing Aux Send Source Select", AuxSendSourceStrings(),
                                                   AuxSendSources(), manager, this);
    // Requests go to these wait objects and the work sits in the lambdas: Reconstruct ends in
    // RebuildModels, ClearSendDataWithWait in ClearSendData. The constructor and destructor call
    // the work directly instead.
    mReconstructWait = new cBuilderIdleWait([this] { RebuildModels(); }, this);
    mClearWait = new cBuilderIdleWait([this] { ClearSendData(); }, this);

    setTitle(tr("None", "screen title"));
    setType(None);

    // The empty models come first because the three Construct steps only look them up and append
    // to them.
    CreateModels();
    ConstructSources();
    ConstructDestinations();
    ConstructDCAs();

    GetOwnContext()->setContextProperty("_preColour", QColor(30, 240, 30));
    GetOwnContext()->setContextProperty("_postColour", QColor(180, 17, 204));
    GetOwnContext()->setContextProperty("_maxBarWidth", 16);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    // The scene is loaded after the context properties and models are in place, so its bindings
    // find them on their first evaluation.
    setSource(QUrl(kQmlSource));

    if (cUIManagerHolder* holder = RoutingWidgetHolder()) {
        // Both configuration signals are queued, so the rebuild is asked for from this widget's
        // event loop and not from inside the code that emits them. ChannelChanged needs no queued
        // connection, since ChangeChannel queues its own work.
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cRoutingQuickWidget::MixerConfigurationChanged, Qt::QueuedConnection);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cRoutingQuickWidget::InputConfigurationChanged, Qt::QueuedConnection);
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cRoutingQuickWidget::ChangeChannel);
    }
    if (cUserPermissionSource* permissions = cUserPermissionSource::Get())
        connect(permissions, &cUserPermissionSource::PermissionChanged, this, &cRoutingQuickWidget::PermissionChanged,
                Qt::QueuedConnection);
    SetPermissions();
    cUIManagerHolder* holder = RoutingWidgetHolder();
    // mFirstChange is still set here, so the change runs at once and the screen starts on the
    // selected channel without waiting for the event loop.
    ChangeChannel(holder ? holder->GetCurrentlySelectedChannel() : nullptr);
}

cRoutingQuickWidget::~cRoutingQuickWidget()
{
    // Nothing may wait here: the builder forgets the commands naming the
    // objects that go, so no link is made to a departed name.
    if (cBuilderIdleWait::BuilderBusy())
        QZ_TRACE("Routing screen closing while the system builder is busy");
    ClearSendData();
    // The views go first, so that no binding follows the null back end and
    // asks for pictures after the screen is gone.
    QQuickWidget::setSource(QUrl());
    GetOwnContext()->setContextProperty("_parent", QVariant::fromValue<QObject*>(nullptr));
    // The two list box back ends were given this widget as parent, yet they are deleted here with
    // the first, once the scene is gone. Deleting a QObject takes it out of its parent's list of
    // children, so none is deleted a second time.
    delete mIpDirectOutBackend;
    delete mIpDirectOutSourceBackend;
    delete mAuxSendSourceBackend;
}

// Types and lists --------------------------------------------------------

cRoutingQuickWidget::eRoutingType cRoutingQuickWidget::RoutingTypeFromStripType(int stripType)
{
    // The strip type is the index, so the order must follow the strip type enumeration; an entry
    // put in the wrong place shifts those after it. For example 2 and 3 both give Group, 8 gives
    // Main and 10 and 11 give Matrix. With 16 entries, a type of 16 or more, or a negative one,
    // gives None.
    static const eRoutingType table[] = {None,  Input, Group,  Group,  Mix,   Mix,   Mix,     Mix,
                                         Main,  None,  Matrix, Matrix, Input, DCA,   Monitor, Monitor};
    if (stripType < 0 || stripType >= int(sizeof table / sizeof table[0]))
        return None;
    return table[stripType];
}

cRoutingQuickWidget::eRoutingType cRoutingQuickWidget::RoutingTypeFromChannel(cChannel* channel)
{
    if (!channel)
        return None;
    const int stripType = channel->GetChannelStripKey().mType;
    // HasRouting tests the same range without logging. The two must change together, or a channel
    // could be linked under type None or refused although it has a type.
    if (stripType == eNoChannelStrip || stripType >= eMIDIChannelStrip) {
        QZ_ERROR("Routing screen: channel of strip type %d has no routing", stripType);
        return None;
    }
    return RoutingTypeFromStripType(stripType);
}

int cRoutingQuickWidget::RoutingManagerChannelTypeFromRoutingType(eRoutingType type)
{
    // Mix goes to the routing manager as its aux type; the other names match. There is no default
    // case, so a compiler that checks enum switches can point out a type added later, and the
    // final return covers values outside the enumeration.
    switch (type) {
    case None: return sRoutingParams::ROUTING_NONE;
    case Input: return sRoutingParams::ROUTING_INPUT;
    case Group: return sRoutingParams::ROUTING_GROUP;
    case Main: return sRoutingParams::ROUTING_MAIN;
    case Mix: return sRoutingParams::ROUTING_AUX;
    case Matrix: return sRoutingParams::ROUTING_MATRIX;
    case DCA: return sRoutingParams::ROUTING_DCA;
    case Monitor: return sRoutingParams::ROUTING_MONITOR;
    }
    return sRoutingParams::ROUTING_NONE;
}

QStringList cRoutingQuickWidget::IpDirectOutSourceStrings()
{
    QStringList texts;
    for (const sRoutingPickOff& pickOff : kRoutingPickOffs)
        texts << QString::fromLatin1(pickOff.mText);
    return texts;
}

QList<UBYTE> cRoutingQuickWidget::IpDirectOutSources()
{
    QList<UBYTE> values;
    for (const sRoutingPickOff& pickOff : kRoutingPickOffs)
        values << pickOff.mValue;
    return values;
}

QStringList cRoutingQuickWidget::AuxSendSourceStrings()
{
    QStringList texts;
    for (const sRoutingPickOff& pickOff : kRoutingPickOffs)
        if (pickOff.mAuxSendSource)
            texts << QString::fromLatin1(pickOff.mText);
    return texts;
}

QList<UBYTE> cRoutingQuickWidget::AuxSendSources()
{
    QList<UBYTE> values;
    for (const sRoutingPickOff& pickOff : kRoutingPickOffs)
        if (pickOff.mAuxSendSource)
            values << pickOff.mValue;
    return values;
}

// Property reads ---------------------------------------------------------

QObject* cRoutingQuickWidget::routingDataIn() const { return mMatrixSources.value(Matrix); }
// The view gets the FX returns through the filter, which leaves out hidden ones. Linking goes to
// the unfiltered models behind the filters, so a return that is shown later already has its links.
QObject* cRoutingQuickWidget::routingDataInToGroupFXReturns() const { return mFXReturnProxies.value(Group); }
QObject* cRoutingQuickWidget::routingDataInFXReturns() const { return mFXReturnProxies.value(Mix); }
QObject* cRoutingQuickWidget::routingDataInToMainFXReturns() const { return mFXReturnProxies.value(Main); }
// A tab id with no model gives null, so the view has to cope with an empty property.
QObject* cRoutingQuickWidget::routingDataForDCA() const { return mDCAModels.value(mDcaTabId, nullptr); }
QObject* cRoutingQuickWidget::routingDataForMonitor() const { return mMonitorModels.value(mMonTabId, nullptr); }
QObject* cRoutingQuickWidget::groupingsIn() const { return mGroupings.value(Matrix); }
QObject* cRoutingQuickWidget::routingDataOut() const { return mQmlGroups; }
QObject* cRoutingQuickWidget::dcas() const { return mDCAList; }
QObject* cRoutingQuickWidget::ipDirectOutBackendObject() const { return mIpDirectOutBackend; }
QObject* cRoutingQuickWidget::ipDirectOutSourceBackendObject() const { return mIpDirectOutSourceBackend; }
QObject* cRoutingQuickWidget::auxSendSourceBackendObject() const { return mAuxSendSourceBackend; }

int cRoutingQuickWidget::outCount() const
{
    int count = 0;
    if (!mQmlGroups)
        return 0;
    // The groups in mQmlGroups wrap the filters, so hidden sends are not counted. With 8 sends in
    // one group and 4 in another, one of them hidden, the result is 11.
    for (int i = 0; i < mQmlGroups->count(); ++i)
        if (cRoutingGroup* group = mQmlGroups->at(i))
            if (QAbstractItemModel* model = group->unwrap())
                count += model->rowCount();
    return count;
}

// Setters ----------------------------------------------------------------

void cRoutingQuickWidget::setTitle(QString title)
{
    // This setter and those below return early on an unchanged value, so a binding that writes
    // back what it has just read does not set off another round of signals.
    if (title == mTitle)
        return;
    mTitle = title;
    emit titleChanged(mTitle);
}

void cRoutingQuickWidget::setType(eRoutingType type)
{
    if (type == mType)
        return;
    mType = type;
    emit typeChanged(mType);
}

void cRoutingQuickWidget::setDcaTabId(int id)
{
    if (id == mDcaTabId)
        return;
    mDcaTabId = id;
    emit dcaTabIdChanged(id);
    // The model property is looked up by tab id, so a new id also changes which model it returns.
    // Without this second signal the view would go on showing the previous tab's list.
    emit routingDataForDCAChanged(routingDataForDCA());
}

void cRoutingQuickWidget::setMonTabId(int id)
{
    if (id == mMonTabId)
        return;
    mMonTabId = id;
    emit monTabIdChanged(id);
    emit routingDataForMonitorChanged(routingDataForMonitor());
}

void cRoutingQuickWidget::setHidden(bool hidden)
{
    if (hidden == mHidden)
        return;
    mHidden = hidden;
    emit hiddenChanged(hidden);
}

void cRoutingQuickWidget::setHaveAudioPermission(bool have)
{
    if (have == mHaveAudioPermission)
        return;
    mHaveAudioPermission = have;
    emit haveAudioPermissionChanged(have);
}

void cRoutingQuickWidget::setHaveChannelAssignmentsPermission(bool have)
{
    if (have == mHaveChannelAssignmentsPermission)
        return;
    mHaveChannelAssignmentsPermission = have;
    emit haveChannelAssignmentsPermissionChanged(have);
}

void cRoutingQuickWidget::setHaveDCAAssignmentsPermission(bool have)
{
    if (have == mHaveDCAAssignmentsPermission)
        return;
    mHaveDCAAssignmentsPermission = have;
    emit haveDCAAssignmentsPermissionChanged(have);
}

// Models -----------------------------------------------------------------

void cRoutingQuickWidget::CreateModels()
{
    // These models last as long as the widget; a rebuild empties and refills them, so a view bound
    // to one keeps a valid pointer. The FX returns get a model of their own per type because only
    // they are shown through the filter.
    for (eRoutingType type : {Group, Main, Mix}) {
        mInputSources[type] = new RoutingModel(this);
        mFXReturnSources[type] = new RoutingModel(this);
        auto* proxy = new cRoutingModelProxy(this);
        proxy->setSourceModel(mFXReturnSources[type]);
        mFXReturnProxies[type] = proxy;
    }
    for (eRoutingType type : {Group, Main, Mix, Matrix})
        mGroupings[type] = new tGroupings(this);
    for (eRoutingType type : {Main, Mix})
        mGroupSources[type] = new RoutingModel(this);
    mMatrixSources[Matrix] = new RoutingModel(this);
    mQmlGroups = new tGroups(this);
    mLinkGroups = new tGroups(this);
    mDCAList = new RoutingModel(this);
    // Key 0 has a model from the start. ConstructDCAs adds the other keys as it meets their strip
    // types and leaves existing models alone.
    mDCAModels[0] = new RoutingModel(this);
    mMonitorModels[0] = new RoutingModel(this);
}

bool cRoutingQuickWidget::IsMainSurround() const { return RoutingWidgetMainMixMode() == eMainMix51Surround; }

void cRoutingQuickWidget::ConstructSources()
{
    cRoutingManager* routing = RoutingWidgetRoutingManager();
    cChannelManager* channels = RoutingWidgetChannelManager();
    if (!routing || !channels)
        return;
    for (eRoutingType type : {Group, Main, Mix, Matrix}) {
        const auto managerType = sRoutingParams::eChannelType(RoutingManagerChannelTypeFromRoutingType(type));
        // The list is taken by reference and appended to, so a second run without ClearSendData in
        // between would enter each channel twice. Channels go in one strip type after another,
        // which is what lets CreateSendDataIn cut the list into runs.
        QList<cChannel*>& list = mSourceChannels[type];
        for (eChannelStripType stripType : routing->GetRelevantChannelTypesIn(managerType))
            list += channels->GetChannels(stripType);
    }
    CreateSendDataIn();
}

// Makes one send per source channel and cuts the sources into runs of equal strip type. Each run
// goes to the model for its kind and leaves a grouping with its name and length. Three sources of
// one type followed by two of another give two groupings, of 3 and 2, which tell the matrix view
// where one kind ends.
void cRoutingQuickWidget::CreateSendDataIn()
{
    for (eRoutingType type : {Group, Main, Mix, Matrix}) {
        const QList<cChannel*> sources = mSourceChannels.value(type);
        if (sources.isEmpty())
            continue;
        const bool surround = type == Main && IsMainSurround();
        QList<cRoutingSendData*> run;
        eChannelStripType runType = sources.first()->GetChannelStripKey().mType;
        // Called at each change of strip type and once more after the loop, since the last run has
        // no following channel to end it. The empty test protects run.first() below.
        auto closeRun = [&] {
            if (run.isEmpty())
                return;
            AppendSendDataIn(type, runType, run);
            const QString name = QString::fromLatin1(run.first()->GetChannel()->GetChannelTypeShortName());
            mGroupings[type]->append(new cMixGrouping(this, name, run.size()));
            run.clear();
        };
        for (cChannel* channel : sources) {
            const eChannelStripType stripType = channel->GetChannelStripKey().mType;
            if (stripType != runType) {
                closeRun();
                runType = stripType;
            }
            run << (surround ? new cRoutingSendData5P1("In", channel, type, this)
                             : new cRoutingSendData("In", channel, type, this));
        }
        closeRun();
    }
}

void cRoutingQuickWidget::AppendSendDataIn(eRoutingType type, eChannelStripType stripType,
                                           QList<cRoutingSendData*>& run)
{
    RoutingModel* model = nullptr;
    // Matrix sources of different kinds share one model and are told apart by their groupings. For
    // groups, mains and mixes the strip type picks the model, so that inputs, FX returns and
    // groups can be listed and linked separately.
    switch (type) {
    case Input:
    case Matrix:
    case DCA:
    case Monitor: model = mMatrixSources.value(type); break;
    case Group:
    case Main:
    case Mix:
        if (stripType == eInputChannelStrip)
            model = mInputSources.value(type);
        else if (stripType == eFXReturnChannelStrip)
            model = mFXReturnSources.value(type);
        else if (stripType == eMonoGroupChannelStrip || stripType == eStereoGroupChannelStrip)
            model = mGroupSources.value(type);
        break;
    default: break;
    }
    if (model)
        model->append(run);
}

void cRoutingQuickWidget::ConstructDestinations()
{
    cRoutingManager* routing = RoutingWidgetRoutingManager();
    cChannelManager* channels = RoutingWidgetChannelManager();
    if (!routing || !channels)
        return;
    // Each entry holds the channels of one strip type. Types without channels are left out because
    // CreateSendDataOut reads the first channel of each entry for the group's name.
    for (eChannelStripType stripType : routing->GetRelevantChannelTypesOut(sRoutingParams::ROUTING_INPUT)) {
        const QList<cChannel*> list = channels->GetChannels(stripType);
        if (!list.isEmpty())
            mDestinationChannels << list;
    }
    CreateSendDataOut();
}

// Wraps each destination model twice. The link group holds the plain model, so linking and
// clearing reach hidden sends too; the QML group holds the filter over the same model, so the view
// lists and counts just the visible ones.
void cRoutingQuickWidget::CreateSendDataOut()
{
    const UBYTE mode = RoutingWidgetMainMixMode();
    for (const QList<cChannel*>& entry : mDestinationChannels) {
        const QString name = QString::fromLatin1(entry.first()->GetChannelTypeShortName());
        auto* model = new RoutingModel(this);
        auto* proxy = new cRoutingModelProxy(this);
        proxy->setSourceModel(model);
        auto* linkGroup = new cRoutingGroup(name, model, this);
        auto* qmlGroup = new cRoutingGroup(name, proxy, this);
        connect(qmlGroup, &cRoutingGroup::numberChanged, this, &cRoutingQuickWidget::outCountChanged);
        QList<cRoutingSendData*> sends;
        // The main channels do not each get a send. The first one stands for the main mix, with
        // the surround kind of send in 5.1 mode, and the rest are skipped, except number 2 in LRM
        // mode. Mains numbered 0, 1 and 2 thus give sends for 0 and 2 in LRM mode, and for 0 alone
        // in the other modes.
        bool firstMain = true;
        for (cChannel* channel : entry) {
            if (!channel->IsMain()) {
                sends << new cRoutingSendData("Out", channel, Input, this);
                continue;
            }
            if (firstMain)
                sends << (mode == eMainMix51Surround ? new cRoutingSendData5P1("Out", channel, Input, this)
                                                     : new cRoutingSendData("Out", channel, Input, this));
            else if (mode == eMainMixLRM && channel->GetChannelStripKey().mNumber == 2)
                sends << new cRoutingSendData("Out", channel, Input, this);
            firstMain = false;
        }
        model->append(sends);
        mLinkGroups->append(linkGroup);
        mQmlGroups->append(qmlGroup);
    }
    // Each model was filled before its group joined mQmlGroups, so a total read during the fill
    // did not yet include that group. This signal makes the view read the finished total.
    emit outCountChanged();
}

void cRoutingQuickWidget::ConstructDCAs()
{
    cRoutingManager* routing = RoutingWidgetRoutingManager();
    cChannelManager* channels = RoutingWidgetChannelManager();
    if (!routing || !channels)
        return;
    QList<cRoutingSendData*> dcas;
    for (cChannel* dca : channels->GetDCAChannels())
        dcas << new cRoutingSendData("DCA", dca, DCA, this);
    mDCAList->append(dcas);
    for (eChannelStripType stripType : routing->GetRelevantChannelTypesDCA(sRoutingParams::ROUTING_DCA)) {
        // Strip types that translate to the same key share one tab, and their channels are joined
        // in one candidate list. The models may be left from an earlier build, so they are made
        // only for keys not seen before.
        const int key = sRoutingParams::Translate(stripType);
        mDCACandidates[key] += channels->GetChannels(stripType);
        if (!mDCAModels.contains(key))
            mDCAModels[key] = new RoutingModel(this);
        if (!mMonitorModels.contains(key))
            mMonitorModels[key] = new RoutingModel(this);
    }
    CreateDCAAssignmentData();
}

void cRoutingQuickWidget::CreateDCAAssignmentData()
{
    // Each candidate gets two sends, one for DCA membership and one for monitor assignment,
    // because the two are listed and linked separately. ConstructDCAs has made both models for
    // every key used here, so the lookups below do not return null.
    for (auto it = mDCACandidates.constBegin(); it != mDCACandidates.constEnd(); ++it) {
        QList<cRoutingSendData*> members, assignments;
        for (cChannel* channel : it.value()) {
            members << new cRoutingSendData("DCA", channel, DCA, this);
            assignments << new cRoutingSendData("Mon", channel, Monitor, this);
        }
        mDCAModels[it.key()]->append(members);
        mMonitorModels[it.key()]->append(assignments);
    }
}

void cRoutingQuickWidget::ClearSendData()
{
    {
        // The sends' net objects go while the dispatch thread is held off.
        cSyscallPollLocker lock;
        for (RoutingModel* model : mMatrixSources)
            RoutingWidgetDropSends(model);
        for (RoutingModel* model : mInputSources)
            RoutingWidgetDropSends(model);
        for (RoutingModel* model : mFXReturnSources)
            RoutingWidgetDropSends(model);
        for (RoutingModel* model : mGroupSources)
            RoutingWidgetDropSends(model);
        for (RoutingModel* model : mDCAModels)
            RoutingWidgetDropSends(model);
        for (RoutingModel* model : mMonitorModels)
            RoutingWidgetDropSends(model);
        if (mLinkGroups) {
            for (int i = 0; i < mLinkGroups->count(); ++i)
                if (cRoutingGroup* group = mLinkGroups->at(i)) {
                    // The cast holds only for link groups, which wrap a RoutingModel directly. A
                    // QML group wraps the filter, so the loop after this one deletes the group
                    // alone; its sends are already dropped here through the shared model.
                    RoutingWidgetDropSends(static_cast<RoutingModel*>(group->unwrap()));
                    group->deleteLater();
                }
            mLinkGroups->clear();
        }
        if (mQmlGroups) {
            for (int i = 0; i < mQmlGroups->count(); ++i)
                if (cRoutingGroup* group = mQmlGroups->at(i))
                    group->deleteLater();
            mQmlGroups->clear();
        }
        RoutingWidgetDropSends(mDCAList);
    }
    // The groupings hold just a name and a number, with no net objects, so they are cleared after
    // the lock is released.
    for (tGroupings* groupings : mGroupings) {
        for (int i = 0; i < groupings->count(); ++i)
            if (QObject* grouping = groupings->get(i))
                grouping->deleteLater();
        groupings->clear();
    }
    // The Construct steps append to these lists. Left filled, they would bring the old channels
    // into the next build beside the new ones.
    mSourceChannels.clear();
    mDestinationChannels.clear();
    mDCACandidates.clear();
}

void cRoutingQuickWidget::ClearSendDataWithWait() { mClearWait->Request(); }

void cRoutingQuickWidget::MixerConfigurationChanged(bool) { Reconstruct(); }

void cRoutingQuickWidget::InputConfigurationChanged() { Reconstruct(); }

void cRoutingQuickWidget::Reconstruct() { mReconstructWait->Request(); }

void cRoutingQuickWidget::RebuildModels()
{
    ClearSendData();
    ConstructSources();
    ConstructDestinations();
    ConstructDCAs();
    // The rebuild may have added a model for the current tab id where there was none, so the view
    // is told to read both properties again.
    emit routingDataForDCAChanged(routingDataForDCA());
    emit routingDataForMonitorChanged(routingDataForMonitor());
    // The selected channel is often the same as before the rebuild, and ChangeChannelSlot would
    // then return early and leave the new sends unlinked. The flag takes it past that test once.
    mForceRelink = true;
    cUIManagerHolder* holder = RoutingWidgetHolder();
    ChangeChannel(holder ? holder->GetCurrentlySelectedChannel() : nullptr);
}

// Selection --------------------------------------------------------------

bool cRoutingQuickWidget::HasRouting(cChannel* channel)
{
    if (!channel)
        return false;
    const int stripType = channel->GetChannelStripKey().mType;
    return stripType != eNoChannelStrip && stripType < eMIDIChannelStrip;
}

void cRoutingQuickWidget::ChangeChannel(cChannel* Channel)
{
    mRequestedChannel = Channel;
    mChangePending = true;
    if (mFirstChange) {
        ChangeChannelSlot();
        return;
    }
    // Several requests in a row end in one change.
    QMetaObject::invokeMethod(this, &cRoutingQuickWidget::ChangeChannelSlot, Qt::QueuedConnection);
}

// Moves the links from the old channel to the selected one. It may run several times for a burst
// of requests: the first run links the current selection and clears mChangePending, and the later
// ones find nothing to do and return.
void cRoutingQuickWidget::ChangeChannelSlot()
{
    // The holder's selection replaces the channel given with the request, which may be out of date
    // by the time a queued call runs. The requested pointer counts only when there is no holder.
    if (cUIManagerHolder* holder = RoutingWidgetHolder())
        mRequestedChannel = holder->GetCurrentlySelectedChannel();
    cChannel* channel = mRequestedChannel;
    if (!mForceRelink && (channel == mLinkedChannel || !mChangePending))
        return;
    mForceRelink = false;
    const eRoutingType oldType = mType;

    if (HasRouting(mLinkedChannel)) {
        // 255 removes links and 0 makes them. The old channel goes first because two channels of
        // one type use the same send objects, which would otherwise carry the links of both for a
        // time.
        LinkRoutingType(oldType, mLinkedChannel, 255);
        disconnect(mLinkedChannel, &cChannel::ChannelNameChanged, this, &cRoutingQuickWidget::ChannelNameChanged);
    }
    eRoutingType newType = None;
    if (HasRouting(channel)) {
        newType = RoutingTypeFromChannel(channel);
        LinkRoutingType(newType, channel, 0);
        connect(channel, &cChannel::ChannelNameChanged, this, &cRoutingQuickWidget::ChannelNameChanged,
                Qt::UniqueConnection);
    } else if (channel) {
        RoutingTypeFromChannel(channel); // logs the refusal
    }
    mLinkedChannel = channel;

    if (newType != oldType || mFirstChange) {
        // The external controller is let go before the type changes, since the control it is
        // connected to may belong to the page being left. A change between channels of one type
        // keeps the connection.
        if (cExternalControllerManagerBase* manager = RoutingWidgetExternalManager())
            manager->DisconnectCurrentWidget();
        setType(newType);
        mFirstChange = false;
    }
    // The title is made from mType and mLinkedChannel, so it is updated after both are set.
    UpdateTitle();
    mChangePending = false;
    SetChannelHelpTag();
}

void cRoutingQuickWidget::UpdateTitle()
{
    if (mType != None && mLinkedChannel)
        setTitle(QString("%1 (%2)").arg(mLinkedChannel->GetName(), mLinkedChannel->ShortName()));
    else
        setTitle(tr("None", "Channel name"));
}

void cRoutingQuickWidget::ChannelNameChanged(QString, cChannel* Channel)
{
    if (Channel == mLinkedChannel)
        UpdateTitle();
}

void cRoutingQuickWidget::LinkModel(RoutingModel* model, cChannel* channel, UBYTE remove)
{
    if (!model)
        return;
    for (int i = 0; i < model->count(); ++i)
        if (cRoutingSendData* send = model->at(i))
            send->Link(channel, remove);
}

void cRoutingQuickWidget::LinkDirectOutput(cChannel* channel, UBYTE remove)
{
    const std::string prefix = RoutingWidgetRackPrefix();
    // Object names count channels from 1, so channel number 4 links to "Direct Output, Input
    // Channel 05". If it is stereo, the second side is the next channel, 06. snprintf cuts a name
    // longer than 128 characters instead of writing past the buffer.
    const int number = int(channel->GetChannelNumber()) + 1;
    char name[129];
    std::snprintf(name, sizeof name, "%sDirect Output, Input Channel %02d", prefix.c_str(), number);
    mIpDirectOutBackend->Link(name, kDirectOutLevelParameter, remove, true);
    // This object's name has no channel number: the pick-off point is one setting shared by the
    // direct outputs, while the level above belongs to the channel.
    std::snprintf(name, sizeof name, "%sGlobal Direct Outputs", prefix.c_str());
    if (mIpDirectOutSourceBackend->GetDriver()->GetSwitchObject())
        mIpDirectOutSourceBackend->Link(name, kDirectOutSourceParameter, remove, 1);
    if (channel->IsStereo()) {
        // One control drives both sides of the pair.
        std::snprintf(name, sizeof name, "%sDirect Output, Input Channel %02d", prefix.c_str(), number + 1);
        mIpDirectOutBackend->ReverseLink(name, kDirectOutLevelParameter, remove, true);
    }
}

// Links the pick-off list box to the selected mix. Both sides of a stereo mix have the same number
// and differ in the last word, unlike the direct outputs: strip number 2 gives "03 Left" and "03
// Right". The back end links the left side, and the right one is tied to the driver's own switch
// object, so one choice sets both.
void cRoutingQuickWidget::LinkSendSourceSelect(cChannel* channel, UBYTE remove)
{
    cQtSignalSlotListBoxDriver* driver = mAuxSendSourceBackend->GetDriver();
    if (!driver || !driver->GetSwitchObject())
        return;
    const std::string prefix = RoutingWidgetRackPrefix();
    const char* typeName = channel->GetChannelTypeName();
    const int number = int(channel->GetChannelStripKey().mNumber) + 1;
    char name[129];
    if (channel->IsStereo()) {
        std::snprintf(name, sizeof name, "%sSend Source Select, %s %02d %s", prefix.c_str(), typeName, number, "Left");
        mAuxSendSourceBackend->Link(name, kSendSourceSelectParameter, remove, 1);
        std::snprintf(name, sizeof name, "%sSend Source Select, %s %02d %s", prefix.c_str(), typeName, number,
                      "Right");
        CreateAssignmentsUtility(driver->GetObjectName(), M_SWITCH_VALUE, name, kSendSourceSelectParameter, false,
                                 remove, 0);
    } else {
        std::snprintf(name, sizeof name, "%sSend Source Select, %s %02d %s", prefix.c_str(), typeName, number, "");
        mAuxSendSourceBackend->Link(name, kSendSourceSelectParameter, remove, 1);
    }
}

void cRoutingQuickWidget::LinkRoutingType(eRoutingType type, cChannel* channel, UBYTE remove)
{
    if (!channel)
        return;
    switch (type) {
    case Input:
        if (mLinkGroups)
            for (int i = 0; i < mLinkGroups->count(); ++i)
                LinkModel(static_cast<RoutingModel*>(mLinkGroups->at(i)->unwrap()), channel, remove);
        // Other strip types are also routed as Input, but the direct output objects are named by
        // input channel, so just a real input strip is linked to them.
        if (channel->GetChannelStripKey().mType == eInputChannelStrip)
            LinkDirectOutput(channel, remove);
        break;
    case Group:
        LinkModel(mInputSources.value(Group), channel, remove);
        LinkModel(mFXReturnSources.value(Group), channel, remove);
        break;
    case Main:
        LinkModel(mInputSources.value(Main), channel, remove);
        LinkModel(mFXReturnSources.value(Main), channel, remove);
        LinkModel(mGroupSources.value(Main), channel, remove);
        break;
    case Mix:
        LinkSendSourceSelect(channel, remove);
        LinkModel(mInputSources.value(Mix), channel, remove);
        LinkModel(mFXReturnSources.value(Mix), channel, remove);
        LinkModel(mGroupSources.value(Mix), channel, remove);
        break;
    case Matrix: LinkModel(mMatrixSources.value(Matrix), channel, remove); break;
    case DCA:
        // The models of all tabs are linked, not just the one on show, so changing the tab needs
        // no relinking.
        for (RoutingModel* model : mDCAModels)
            LinkModel(model, channel, remove);
        break;
    case Monitor:
        for (RoutingModel* model : mMonitorModels)
            LinkModel(model, channel, remove);
        break;
    default: break;
    }
    // mDCAList holds the DCAs that a channel can be assigned to. DCA and monitor channels are left
    // out here; their members are linked through the models in the cases above.
    if (!channel->IsDCAKind() && !channel->IsMonitorKind())
        LinkModel(mDCAList, channel, remove);
}

// Help, permissions, visibility ---------------------------------------------

void cRoutingQuickWidget::SetChannelHelpTag()
{
    QString tag;
    // No channel is treated like eNoChannelStrip. That and the strip types not listed leave the
    // tag empty, which clears the tag of the channel before.
    switch (mLinkedChannel ? int(mLinkedChannel->GetChannelStripKey().mType) : int(eNoChannelStrip)) {
    case eInputChannelStrip: tag = "RoutingInput"; break;
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip: tag = "RoutingAuxOrFXSend"; break;
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip: tag = "RoutingMatrix"; break;
    case eDCAChannelStrip: tag = "RoutingDCA"; break;
    default: break;
    }
    SetHelpSubTag(tag);
    // Only the nearest enclosing dialog is told to hide its help, since help already open would
    // still describe the previous tag.
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget())
        if (auto* dialog = qobject_cast<cUserInterfaceDialog*>(widget)) {
            dialog->HideHelp();
            break;
        }
}

void cRoutingQuickWidget::surroundPopupShowing(bool Showing)
{
    if (!Showing) {
        // Closing the popup works the tag out again from the linked channel, so it is right even
        // if the selection changed while the popup was open.
        SetChannelHelpTag();
        return;
    }
    SetHelpSubTag("SurroundControls");
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget())
        if (auto* dialog = qobject_cast<cUserInterfaceDialog*>(widget)) {
            dialog->HideHelp();
            break;
        }
}

void cRoutingQuickWidget::SetPermissions()
{
    cUserPermissionSource* permissions = cUserPermissionSource::Get();
    if (!permissions)
        return;
    // Reads the starting values; later changes arrive one at a time through PermissionChanged,
    // which sets the one flag that the signal names.
    setHaveAudioPermission(permissions->GetCurrentUserPermission(eUP_AudioSettings));
    setHaveChannelAssignmentsPermission(permissions->GetCurrentUserPermission(eUP_ChannelRouting));
    setHaveDCAAssignmentsPermission(permissions->GetCurrentUserPermission(eUP_DCAAssignments));
}

void cRoutingQuickWidget::PermissionChanged(bool NewPermission, eUserPermissions Permission)
{
    switch (Permission) {
    case eUP_AudioSettings: setHaveAudioPermission(NewPermission); break;
    case eUP_ChannelRouting: setHaveChannelAssignmentsPermission(NewPermission); break;
    case eUP_DCAAssignments: setHaveDCAAssignmentsPermission(NewPermission); break;
    default: break;
    }
}

void cRoutingQuickWidget::disconnectExternalController()
{
    if (cExternalControllerManagerBase* manager = RoutingWidgetExternalManager())
        manager->DisconnectCurrentWidget();
}

void cRoutingQuickWidget::showEvent(QShowEvent* event)
{
    // Showing and hiding emit the same signal, and it carries no value, so a listener has to read
    // the visibility itself.
    emit quickWidgetVisibleChanged();
    cQQuickWidgetWithOwnContext::showEvent(event);
}

void cRoutingQuickWidget::hideEvent(QHideEvent* event)
{
    emit quickWidgetVisibleChanged();
    cQQuickWidgetWithOwnContext::hideEvent(event);
}
