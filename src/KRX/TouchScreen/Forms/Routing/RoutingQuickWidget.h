/*
 * Declares the widget that shows the routing QML page and feeds it through Qt properties. Its send
 * objects sit in list models held in maps, and the inline model getters look a model up by key and
 * hand it out, to QML as a plain QObject. Links to the mixer follow a channel and a remove flag,
 * which cRoutingSendData::Link carries on to each control it links. Rebuilding and clearing the
 * models may have to wait for the builder, so each has its own wait object and the widget keeps
 * the requested channel apart from the linked one.
 */
#pragma once
// The routing screen's back end and host: always about the channel selected
// on the surface. One send object is made, per configuration, for every pair
// of a channel and a view it can appear in; a change of selection only
// removes the old channel's links and makes the new one's, so nothing is
// created or destroyed while the user moves from channel to channel.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

// Forward declarations are enough while the header only holds and returns pointers to these
// classes. An inline body that uses one of them as a QObject would need its full definition here.
class cBuilderIdleWait;
class cChannel;
class cMixGrouping;
class cQMLContinuousControllerBackend;
class cQMLListBoxBackend;
class cRoutingGroup;
class cRoutingModelProxy;
class cRoutingSendData;

// The QObject base has to stay first in the base list, because moc takes the first base as the one
// that carries the meta-object. cHelpLinkedObject therefore comes second.
class cRoutingQuickWidget : public cQQuickWidgetWithOwnContext, public cHelpLinkedObject
{
    Q_OBJECT
public:
    // The numbers matter as well as the names: cRoutingSendData prints int(type) into its control
    // names, so Mix gives the 4 in "Routing Send Level In 4 1.3" for a name part of "In" and a
    // suffix of "1.3". Renumbering an entry changes those names. The values are also map keys for
    // the models below.
    enum eRoutingType { None = 0, Input = 1, Group = 2, Main = 3, Mix = 4, Matrix = 5, DCA = 6, Monitor = 7 };
    Q_ENUM(eRoutingType)

    using RoutingModel = QQmlObjectListModel<cRoutingSendData>;
    using tGroupings = QQmlObjectListModel<cMixGrouping>;
    using tGroups = QQmlObjectListModel<cRoutingGroup>;

private:
    // The private section does not hide these from QML, since Qt ignores C++ access for
    // properties. A CONSTANT property has no notify signal and QML does not read it again, so its
    // getter must go on returning the same object: refill such a model in place instead of
    // replacing it. Where the object itself may change, as for the DCA and monitor data, the
    // property has a NOTIFY signal.
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(eRoutingType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(bool quickWidgetVisible READ isVisible NOTIFY quickWidgetVisibleChanged)
    Q_PROPERTY(QObject* routingDataIn READ routingDataIn CONSTANT)
    Q_PROPERTY(QObject* routingDataInToGroupInputs READ routingDataInToGroupInputs CONSTANT)
    Q_PROPERTY(QObject* routingDataInToGroupFXReturns READ routingDataInToGroupFXReturns CONSTANT)
    Q_PROPERTY(QObject* routingDataInInputs READ routingDataInInputs CONSTANT)
    Q_PROPERTY(QObject* routingDataInFXReturns READ routingDataInFXReturns CONSTANT)
    Q_PROPERTY(QObject* routingDataInGroups READ routingDataInGroups CONSTANT)
    Q_PROPERTY(QObject* routingDataInToMainInputs READ routingDataInToMainInputs CONSTANT)
    Q_PROPERTY(QObject* routingDataInToMainFXReturns READ routingDataInToMainFXReturns CONSTANT)
    Q_PROPERTY(QObject* routingDataInToMainGroups READ routingDataInToMainGroups CONSTANT)
    Q_PROPERTY(QObject* routingDataForDCA READ routingDataForDCA NOTIFY routingDataForDCAChanged)
    Q_PROPERTY(QObject* routingDataForMonitor READ routingDataForMonitor NOTIFY routingDataForMonitorChanged)
    Q_PROPERTY(QObject* groupingsIn READ groupingsIn CONSTANT)
    Q_PROPERTY(QObject* routingDataOut READ routingDataOut CONSTANT)
    Q_PROPERTY(int outCount READ outCount NOTIFY outCountChanged)
    Q_PROPERTY(QObject* dcas READ dcas CONSTANT)
    Q_PROPERTY(QObject* ipDirectOutBackend READ ipDirectOutBackendObject CONSTANT)
    Q_PROPERTY(QObject* ipDirectOutSourceBackend READ ipDirectOutSourceBackendObject CONSTANT)
    Q_PROPERTY(QObject* auxSendSourceBackend READ auxSendSourceBackendObject CONSTANT)
    Q_PROPERTY(int dcaTabId READ dcaTabId WRITE setDcaTabId NOTIFY dcaTabIdChanged)
    Q_PROPERTY(int monTabId READ monTabId WRITE setMonTabId NOTIFY monTabIdChanged)
    Q_PROPERTY(bool hidden READ hidden WRITE setHidden NOTIFY hiddenChanged)
    Q_PROPERTY(bool haveAudioPermission READ haveAudioPermission WRITE setHaveAudioPermission NOTIFY
                   haveAudioPermissionChanged)
    Q_PROPERTY(bool haveChannelAssignmentsPermission READ haveChannelAssignmentsPermission WRITE
                   setHaveChannelAssignmentsPermission NOTIFY haveChannelAssignmentsPermissionChanged)
    Q_PROPERTY(bool haveDCAAssignmentsPermission READ haveDCAAssignmentsPermission WRITE
                   setHaveDCAAssignmentsPermission NOTIFY haveDCAAssignmentsPermissionChanged)

public:
    static constexpr const char* kQmlSource = "qrc:/Routing/RoutingScreen.qml";
    static constexpr UWORD kDirectOutLevelParameter = 0x1001;
    static constexpr UWORD kDirectOutSourceParameter = 0x1000;
    // Equal to kDirectOutSourceParameter. A link is made from an object name and a parameter
    // number together, so the number alone does not tell the two apart.
    static constexpr UWORD kSendSourceSelectParameter = 0x1000;

    explicit cRoutingQuickWidget(QWidget* parent);
    ~cRoutingQuickWidget() override;

    static eRoutingType RoutingTypeFromStripType(int stripType);
    static eRoutingType RoutingTypeFromChannel(cChannel* channel);
    static int RoutingManagerChannelTypeFromRoutingType(eRoutingType type);
    static QStringList IpDirectOutSourceStrings();
    static QList<UBYTE> IpDirectOutSources();
    static QStringList AuxSendSourceStrings();
    static QList<UBYTE> AuxSendSources();

    QString title() const { return mTitle; }
    eRoutingType type() const { return mType; }
    QObject* routingDataIn() const;
    // QMap::value gives a null pointer for a type with no entry and does not insert one, so QML
    // sees null until the Group model exists. The other inline lookups behave the same way.
    QObject* routingDataInToGroupInputs() const { return mInputSources.value(Group); }
    QObject* routingDataInToGroupFXReturns() const;
    // The name gives no destination, but the entry read is the one for Mix. The Group and Main
    // views have their own getters, and the groups getter below follows the same pattern.
    QObject* routingDataInInputs() const { return mInputSources.value(Mix); }
    QObject* routingDataInFXReturns() const;
    QObject* routingDataInGroups() const { return mGroupSources.value(Mix); }
    QObject* routingDataInToMainInputs() const { return mInputSources.value(Main); }
    QObject* routingDataInToMainFXReturns() const;
    QObject* routingDataInToMainGroups() const { return mGroupSources.value(Main); }
    QObject* routingDataForDCA() const;
    QObject* routingDataForMonitor() const;
    QObject* groupingsIn() const;
    QObject* routingDataOut() const;
    int outCount() const;
    QObject* dcas() const;
    // This body and the two after it stay out of the header because turning a pointer to a
    // forward-declared class into a QObject pointer needs the class's definition.
    QObject* ipDirectOutBackendObject() const;
    QObject* ipDirectOutSourceBackendObject() const;
    QObject* auxSendSourceBackendObject() const;
    int dcaTabId() const { return mDcaTabId; }
    int monTabId() const { return mMonTabId; }
    bool hidden() const { return mHidden; }
    bool haveAudioPermission() const { return mHaveAudioPermission; }
    bool haveChannelAssignmentsPermission() const { return mHaveChannelAssignmentsPermission; }
    bool haveDCAAssignmentsPermission() const { return mHaveDCAAssignmentsPermission; }

    // Test seams and reads for the form.
    cChannel* GetLinkedChannel() const { return mLinkedChannel; }
    RoutingModel* GetDCAList() const { return mDCAList; }
    RoutingModel* GetMatrixSourceModel() const { return mMatrixSources.value(Matrix); }
    RoutingModel* GetInputSourceModel(eRoutingType type) const { return mInputSources.value(type); }
    RoutingModel* GetFXReturnSourceModel(eRoutingType type) const { return mFXReturnSources.value(type); }
    RoutingModel* GetGroupSourceModel(eRoutingType type) const { return mGroupSources.value(type); }
    // The key is a plain int here, not a routing type, and an unknown key gives null.
    RoutingModel* GetDCAMembershipModel(int key) const { return mDCAModels.value(key); }
    RoutingModel* GetMonitorAssignmentModel(int key) const { return mMonitorModels.value(key); }
    tGroups* GetDestinationGroupsForLinking() const { return mLinkGroups; }
    tGroups* GetDestinationGroupsForQml() const { return mQmlGroups; }
    tGroupings* GetGroupings(eRoutingType type) const { return mGroupings.value(type); }
    cQMLContinuousControllerBackend* GetIpDirectOutBackend() const { return mIpDirectOutBackend; }
    cQMLListBoxBackend* GetIpDirectOutSourceBackend() const { return mIpDirectOutSourceBackend; }
    cQMLListBoxBackend* GetAuxSendSourceBackend() const { return mAuxSendSourceBackend; }
    cBuilderIdleWait* GetReconstructWait() const { return mReconstructWait; }
    bool IsChangePending() const { return mChangePending; }

signals:
    void titleChanged(QString);
    void typeChanged(eRoutingType);
    // Sent with the object that QML should now bind to. The DCA models are kept one per key, so
    // the property can move from one model to another.
    void routingDataForDCAChanged(QObject*);
    void routingDataForMonitorChanged(QObject*);
    void dcaTabIdChanged(int);
    void monTabIdChanged(int);
    void hiddenChanged(bool);
    void haveAudioPermissionChanged(bool);
    void haveChannelAssignmentsPermissionChanged(bool);
    void haveDCAAssignmentsPermissionChanged(bool);
    // QWidget has no signal for a change of visibility, so a binding on quickWidgetVisible is
    // refreshed only when this is emitted.
    void quickWidgetVisibleChanged();
    void outCountChanged();

public slots:
    void MixerConfigurationChanged(bool ShowRestore);
    void InputConfigurationChanged();
    void ChangeChannel(cChannel* Channel);
    void setTitle(QString title);
    void setType(eRoutingType type);
    void ChannelNameChanged(QString name, cChannel* Channel);
    void setDcaTabId(int id);
    void setMonTabId(int id);
    void setHidden(bool hidden);
    void setHaveAudioPermission(bool have);
    void setHaveChannelAssignmentsPermission(bool have);
    void setHaveDCAAssignmentsPermission(bool have);
    void surroundPopupShowing(bool Showing);
    void disconnectExternalController();
    // The rebuild itself is in RebuildModels and may be held back by mReconstructWait, so a return
    // from here does not prove that the models are new.
    void Reconstruct();
    void ChangeChannelSlot();
    void PermissionChanged(bool NewPermission, eUserPermissions Permission);

public:
    void CreateModels();
    void ConstructSources();
    void ConstructDestinations();
    void ConstructDCAs();
    void CreateSendDataIn();
    // The list belongs to the caller and is taken by reference, so what is appended stays there
    // for the caller and for a following call with the same list.
    void AppendSendDataIn(eRoutingType type, eChannelStripType stripType, QList<cRoutingSendData*>& run);
    void CreateSendDataOut();
    void CreateDCAAssignmentData();
    void ClearSendData();
    void ClearSendDataWithWait();
    // Removing needs the same channel that was linked: cRoutingSendData::Link works out the
    // parameter numbers afresh from the channel it is given, and another channel would lead to
    // other numbers.
    void LinkRoutingType(eRoutingType type, cChannel* channel, UBYTE remove);
    void SetChannelHelpTag();
    void SetPermissions();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The rebuild proper, once the builder has made what was queued before.
    void RebuildModels();
    void UpdateTitle();
    void LinkModel(RoutingModel* model, cChannel* channel, UBYTE remove);
    void LinkDirectOutput(cChannel* channel, UBYTE remove);
    void LinkSendSourceSelect(cChannel* channel, UBYTE remove);
    bool IsMainSurround() const;
    static bool HasRouting(cChannel* channel);

    // Channels may go with a new configuration.
    QPointer<cChannel> mLinkedChannel;
    // In these maps the key is the view a send appears in, not the kind of channel it stands for.
    // One input channel can so have a send under Group, one under Main and one under Mix, each
    // with its own controls.
    QMap<eRoutingType, RoutingModel*> mMatrixSources;
    QMap<eRoutingType, RoutingModel*> mInputSources;
    // These stand beside the models in mFXReturnSources. GetFXReturnSourceModel returns the source
    // model and not the proxy.
    QMap<eRoutingType, cRoutingModelProxy*> mFXReturnProxies;
    QMap<eRoutingType, RoutingModel*> mGroupSources;
    QMap<eRoutingType, RoutingModel*> mFXReturnSources;
    QMap<int, RoutingModel*> mDCAModels;
    QMap<int, RoutingModel*> mMonitorModels;
    tGroups* mQmlGroups = nullptr;
    RoutingModel* mDCAList = nullptr;
    QMap<eRoutingType, tGroupings*> mGroupings;
    tGroups* mLinkGroups = nullptr;
    // These three hold plain pointers, which do not turn null when a channel is destroyed as the
    // QPointer fields do. Their contents hold good only for the configuration they were filled
    // from.
    QMap<eRoutingType, QList<cChannel*>> mSourceChannels;
    QList<QList<cChannel*>> mDestinationChannels;
    QMap<int, QList<cChannel*>> mDCACandidates;
    bool mFirstChange = true;
    QString mTitle;
    eRoutingType mType = None;
    // Kept apart from mLinkedChannel so that a request can be stored while the links still belong
    // to the earlier channel. It turns null if the requested channel is destroyed in the meantime.
    QPointer<cChannel> mRequestedChannel;
    // Starts true, so IsChangePending answers yes on a new widget even before a channel has been
    // asked for.
    bool mChangePending = true;
    bool mForceRelink = false;
    int mDcaTabId = -1;
    int mMonTabId = -1;
    // Null until created, so the three backend getters can return null.
    cQMLContinuousControllerBackend* mIpDirectOutBackend = nullptr;
    cQMLListBoxBackend* mIpDirectOutSourceBackend = nullptr;
    cQMLListBoxBackend* mAuxSendSourceBackend = nullptr;
    bool mHidden = false;
    // The three permissions start as granted, and QML reads them so until a setter is called.
    bool mHaveAudioPermission = true;
    bool mHaveChannelAssignmentsPermission = true;
    bool mHaveDCAAssignmentsPermission = true;
    // Rebuilds and clears wait for the builder without blocking this thread.
    cBuilderIdleWait* mReconstructWait = nullptr;
    // Separate from mReconstructWait, so a clear and a rebuild can each be waiting without sharing
    // one wait object.
    cBuilderIdleWait* mClearWait = nullptr;
};
