#pragma once
// The back end of an input strip of the Bank page: names the strip's QML
// drivers after the strip and links them, one group of links per block, to
// the engine objects of the channel on the strip; removes and remakes the
// links whenever the strip's channel, its input patch or the socket feeding
// it changes. Display only: values flow from the engine to the drivers.
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelStripDrivers.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelStripLinks.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/StripChannelChangeGate.h"

#include <QObject>
#include <QPointer>

class cChannel;
class cMultiChannelWidget;
class cPEQQmlDriverWrapper;
class cQtSignalSlotContinuousControllerDriver;
class cQtSignalSlotMeterDriver;
class cQtSignalSlotSwitchDriver;

class cMultiChannelInputStripBackEnd : public QObject, public cMultiChannelStripDrivers
{
    Q_OBJECT
    Q_PROPERTY(int stripIndex READ GetStripIndex WRITE setStripIndex NOTIFY stripIndexChanged)
    Q_PROPERTY(cChannel* inputChannel READ GetInputChannel WRITE setInputChannel NOTIFY inputChannelChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* preampMeterLeftDriver READ Get_preampMeterLeftDriver WRITE setPreampMeterLeftDriver NOTIFY preampMeterLeftDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* preampMeterRightDriver READ Get_preampMeterRightDriver WRITE setPreampMeterRightDriver NOTIFY preampMeterRightDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* preampDriver READ Get_preampDriver WRITE setPreampDriver NOTIFY preampDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* padDriver READ Get_padDriver WRITE setPadDriver NOTIFY padDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* phantomPowerDriver READ Get_phantomPowerDriver WRITE setPhantomPowerDriver NOTIFY phantomPowerDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* polDriver READ Get_polDriver WRITE setPolDriver NOTIFY polDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* srcBypassDriver READ Get_srcBypassDriver WRITE setSRCBypassDriver NOTIFY srcBypassDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* prempModelTypeDriver READ Get_prempModelTypeDriver WRITE setPrempModelTypeDriver NOTIFY prempModelTypeDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* gateGRMeterDriver READ Get_gateGRMeterDriver WRITE setGateGRMeterDriver NOTIFY gateGRMeterDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* gateGraphThresholdDriver READ Get_gateGraphThresholdDriver WRITE setGateGraphThresholdDriver NOTIFY gateGraphThresholdDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* gateGraphDepthDriver READ Get_gateGraphDepthDriver WRITE setGateGraphDepthDriver NOTIFY gateGraphDepthDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* gateGraphByPassDriver READ Get_gateGraphByPassDriver WRITE setGateGraphByPassDriver NOTIFY gateGraphByPassDriverChanged)
    Q_PROPERTY(cPEQQmlDriverWrapper* filtersGraphDriverWrapper READ Get_filtersGraphDriverWrapper WRITE setFiltersGraphDriverWrapper NOTIFY filtersGraphDriverWrapperChanged)
    Q_PROPERTY(cPEQQmlDriverWrapper* peqGraphDriverWrapper READ Get_peqGraphDriverWrapper WRITE setPEQGraphDriverWrapper NOTIFY peqGraphDriverWrapperChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphThresholdDriver READ Get_compGraphThresholdDriver WRITE setCompGraphThresholdDriver NOTIFY compGraphThresholdDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphGainDriver READ Get_compGraphGainDriver WRITE setCompGraphGainDriver NOTIFY compGraphGainDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphRatioDriver READ Get_compGraphRatioDriver WRITE setCompGraphRatioDriver NOTIFY compGraphRatioDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphKneeDriver READ Get_compGraphKneeDriver WRITE setCompGraphKneeDriver NOTIFY compGraphKneeDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphBypassDriver READ Get_compGraphBypassDriver WRITE setCompGraphBypassDriver NOTIFY compGraphBypassDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphTypeDriver READ Get_compGraphTypeDriver WRITE setCompGraphTypeDriver NOTIFY compGraphTypeDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* compGRMeterDriver READ Get_compGRMeterDriver WRITE setCompGRMeterDriver NOTIFY compGRMeterDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* panDriver READ Get_panDriver WRITE setPanDriver NOTIFY panDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* channelMeterLeftDriver READ Get_channelMeterLeftDriver WRITE setChannelMeterLeftDriver NOTIFY channelMeterLeftDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* channelMeterRightDriver READ Get_channelMeterRightDriver WRITE setChannelMeterRightDriver NOTIFY channelMeterRightDriverChanged)
    Q_PROPERTY(QObject* multiChannelWidget READ GetMultiChannelWidgetObject WRITE setMultiChannelWidget NOTIFY
                   multiChannelWidgetChanged)
    Q_PROPERTY(bool hasPan READ GetHasPan NOTIFY hasPanChanged)
    Q_PROPERTY(bool panIsAux READ GetPanIsAux NOTIFY panIsAuxChanged)
    Q_PROPERTY(bool hasPreamp READ GetHasPreamp NOTIFY hasPreampChanged)
    Q_PROPERTY(bool hasSRCBypass READ GetHasSRCBypass NOTIFY hasSRCBypassChanged)
    Q_PROPERTY(bool hasPrempModelDSVType READ GetHasPrempModelDSVType NOTIFY hasPrempModelDSVTypeChanged)
public:
    explicit cMultiChannelInputStripBackEnd(QObject* parent = nullptr);
    ~cMultiChannelInputStripBackEnd() override;

    int GetStripIndex() const { return mStripIndex; }
    cChannel* GetInputChannel() const { return mChannel; }
    QObject* GetMultiChannelWidgetObject() const;
    bool GetHasPan() const { return mHasPan; }
    bool GetPanIsAux() const { return mPanIsAux; }
    bool GetHasPreamp() const { return mHasPreamp; }
    bool GetHasSRCBypass() const { return mHasSRCBypass; }
    bool GetHasPrempModelDSVType() const { return mHasPrempModelDSVType; }
    // Channel changes wait for the system builder here.
    cStripChannelChangeGate* GetChannelChangeGate() const { return mGate; }

    cQtSignalSlotSwitchDriver* Get_prempModelTypeDriver() const { return mPreampModelType; }
    cQtSignalSlotMeterDriver* Get_gateGRMeterDriver() const { return mGateGRMeter; }
    cQtSignalSlotContinuousControllerDriver* Get_gateGraphThresholdDriver() const { return mGateThreshold; }
    cQtSignalSlotContinuousControllerDriver* Get_gateGraphDepthDriver() const { return mGateDepth; }
    cQtSignalSlotSwitchDriver* Get_gateGraphByPassDriver() const { return mGateBypass; }
    cPEQQmlDriverWrapper* Get_filtersGraphDriverWrapper() const { return mFiltersGraph; }

    void setStripIndex(int index);
    // Relinks at once; a further change waits for the system builder.
    void setInputChannel(cChannel* channel);
    void setMultiChannelWidget(QObject* widget);
    void setPreampMeterLeftDriver(cQtSignalSlotMeterDriver* driver);
    void setPreampMeterRightDriver(cQtSignalSlotMeterDriver* driver);
    void setPreampDriver(cQtSignalSlotContinuousControllerDriver* driver);
    void setPadDriver(cQtSignalSlotSwitchDriver* driver);
    void setPhantomPowerDriver(cQtSignalSlotSwitchDriver* driver);
    void setPolDriver(cQtSignalSlotSwitchDriver* driver);
    void setSRCBypassDriver(cQtSignalSlotSwitchDriver* driver);
    void setPrempModelTypeDriver(cQtSignalSlotSwitchDriver* driver);
    void setGateGRMeterDriver(cQtSignalSlotMeterDriver* driver);
    void setGateGraphThresholdDriver(cQtSignalSlotContinuousControllerDriver* driver);
    void setGateGraphDepthDriver(cQtSignalSlotContinuousControllerDriver* driver);
    void setGateGraphByPassDriver(cQtSignalSlotSwitchDriver* driver);
    void setFiltersGraphDriverWrapper(cPEQQmlDriverWrapper* wrapper);
    void setPEQGraphDriverWrapper(cPEQQmlDriverWrapper* wrapper);
    void setCompGraphThresholdDriver(cQtSignalSlotContinuousControllerDriver* driver);
    void setCompGraphGainDriver(cQtSignalSlotContinuousControllerDriver* driver);
    void setCompGraphRatioDriver(cQtSignalSlotContinuousControllerDriver* driver);
    void setCompGraphKneeDriver(cQtSignalSlotSwitchDriver* driver);
    void setCompGraphBypassDriver(cQtSignalSlotSwitchDriver* driver);
    void setCompGraphTypeDriver(cQtSignalSlotSwitchDriver* driver);
    void setCompGRMeterDriver(cQtSignalSlotMeterDriver* driver);
    void setPanDriver(cQtSignalSlotContinuousControllerDriver* driver);
    void setChannelMeterLeftDriver(cQtSignalSlotMeterDriver* driver);
    void setChannelMeterRightDriver(cQtSignalSlotMeterDriver* driver);

public slots:
    void RefreshSocketPreamp();
    void RefreshSocketSRCBypass();
    void UpdatePanVisibility();
    void InputConfigurationChanged();
    void SetHasPrempModelDSVType();

signals:
    void stripIndexChanged();
    void inputChannelChanged();
    void multiChannelWidgetChanged();
    void preampMeterLeftDriverChanged();
    void preampMeterRightDriverChanged();
    void preampDriverChanged();
    void padDriverChanged();
    void phantomPowerDriverChanged();
    void polDriverChanged();
    void srcBypassDriverChanged();
    void prempModelTypeDriverChanged();
    void gateGRMeterDriverChanged();
    void gateGraphThresholdDriverChanged();
    void gateGraphDepthDriverChanged();
    void gateGraphByPassDriverChanged();
    void filtersGraphDriverWrapperChanged();
    void peqGraphDriverWrapperChanged();
    void compGraphThresholdDriverChanged();
    void compGraphGainDriverChanged();
    void compGraphRatioDriverChanged();
    void compGraphKneeDriverChanged();
    void compGraphBypassDriverChanged();
    void compGraphTypeDriverChanged();
    void compGRMeterDriverChanged();
    void panDriverChanged();
    void channelMeterLeftDriverChanged();
    void channelMeterRightDriverChanged();
    void hasPanChanged();
    void panIsAuxChanged();
    void hasPreampChanged();
    void hasSRCBypassChanged();
    void hasPrempModelDSVTypeChanged();

private:
    enum eGroup {
        ePreamp,
        eDigitalAttenuator,
        eSRCBypass,
        ePreampModel,
        ePreampMeterLeft,
        ePreampMeterRight,
        eFiltersGraph,
        eEQGraph,
        eGateGraph,
        eGateGR,
        eCompGraph,
        eCompGR,
        eChannelMeterLeft,
        eChannelMeterRight,
        ePan,
        eNumberOfGroups
    };
    // The name given to a driver: the format filled with the strip index.
    QString DriverName(const char* format) const;
    bool ApplyChannel(cChannel* channel);
    void LinkAll(bool remove);
    void LinkGroup(eGroup group, bool remove);
    void LinkPreamp(bool remove);
    void LinkSRCBypass(bool remove);
    void LinkPan(bool remove);
    void LinkFilters(bool remove);
    void LinkEQ(bool remove);
    bool IsInput() const;
    bool IsVisibleInput() const;
    void SetFlag(bool& flag, bool value, void (cMultiChannelInputStripBackEnd::*notify)());
    void UpdateSocketFlags();

    int mStripIndex = -1;
    cChannel* mChannel = nullptr;
    cQtSignalSlotSwitchDriver* mPreampModelType = nullptr;
    cQtSignalSlotMeterDriver* mGateGRMeter = nullptr;
    cQtSignalSlotContinuousControllerDriver* mGateThreshold = nullptr;
    cQtSignalSlotContinuousControllerDriver* mGateDepth = nullptr;
    cQtSignalSlotSwitchDriver* mGateBypass = nullptr;
    cPEQQmlDriverWrapper* mFiltersGraph = nullptr;
    QPointer<cMultiChannelWidget> mWidget;
    bool mHasPan = true;
    bool mPanIsAux = false;
    bool mHasPreamp = true;
    bool mHasSRCBypass = false;
    bool mHasPrempModelDSVType = false;
    // The groups fed by the socket patched to the channel's input.
    MultiChannelStripLinks::sSocketLinks mPreampLinks;
    MultiChannelStripLinks::sSocketLinks mSRCLinks;
    int mPanBank = MultiChannelStripLinks::kNoPanBank;
    // The meter parameters each meter group linked, removed as they were.
    UWORD mMeterParameters[eNumberOfGroups] = {};
    cStripChannelChangeGate* mGate;
};
