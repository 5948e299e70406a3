#pragma once
// The back end of an input strip of the Bank page: names the strip's QML
// drivers after the strip and links them, one group of links per block, to
// the engine objects of the channel on the strip; removes and remakes the
// links whenever the strip's channel, its input patch or the socket feeding
// it changes. Display only: values flow from the engine to the drivers.
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelPreampStripBackEnd.h"

#include <QList>
#include <QObject>
#include <QPointer>

class cChannel;
class cListenHighlightBackEnd;
class cTargetHighlightBackEnd;
class cPEQQmlDriverWrapper;
class cQtSignalSlotContinuousControllerDriver;
class cQtSignalSlotMeterDriver;
class cQtSignalSlotSwitchDriver;

class cMultiChannelInputStripBackEnd : public cMultiChannelPreampStripBackEnd
{
    Q_OBJECT
    Q_PROPERTY(cChannel* inputChannel READ GetInputChannel WRITE setInputChannel NOTIFY inputChannelChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* prempModelTypeDriver READ Get_prempModelTypeDriver WRITE setPrempModelTypeDriver NOTIFY prempModelTypeDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* gateGRMeterDriver READ Get_gateGRMeterDriver WRITE setGateGRMeterDriver NOTIFY gateGRMeterDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* gateGraphThresholdDriver READ Get_gateGraphThresholdDriver WRITE setGateGraphThresholdDriver NOTIFY gateGraphThresholdDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* gateGraphDepthDriver READ Get_gateGraphDepthDriver WRITE setGateGraphDepthDriver NOTIFY gateGraphDepthDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* gateGraphByPassDriver READ Get_gateGraphByPassDriver WRITE setGateGraphByPassDriver NOTIFY gateGraphByPassDriverChanged)
    Q_PROPERTY(cPEQQmlDriverWrapper* filtersGraphDriverWrapper READ Get_filtersGraphDriverWrapper WRITE setFiltersGraphDriverWrapper NOTIFY filtersGraphDriverWrapperChanged)
    Q_PROPERTY(bool panIsAux READ GetPanIsAux NOTIFY panIsAuxChanged)
    Q_PROPERTY(bool hasPrempModelDSVType READ GetHasPrempModelDSVType NOTIFY hasPrempModelDSVTypeChanged)
public:
    explicit cMultiChannelInputStripBackEnd(QObject* parent = nullptr);
    ~cMultiChannelInputStripBackEnd() override;

    cChannel* GetInputChannel() const { return mChannel; }
    bool GetPanIsAux() const { return mPanIsAux; }
    bool GetHasPrempModelDSVType() const { return mHasPrempModelDSVType; }

    cQtSignalSlotSwitchDriver* Get_prempModelTypeDriver() const { return mPreampModelType; }
    cQtSignalSlotMeterDriver* Get_gateGRMeterDriver() const { return mGateGRMeter; }
    cQtSignalSlotContinuousControllerDriver* Get_gateGraphThresholdDriver() const { return mGateThreshold; }
    cQtSignalSlotContinuousControllerDriver* Get_gateGraphDepthDriver() const { return mGateDepth; }
    cQtSignalSlotSwitchDriver* Get_gateGraphByPassDriver() const { return mGateBypass; }
    cPEQQmlDriverWrapper* Get_filtersGraphDriverWrapper() const { return mFiltersGraph; }

    // Relinks at once; a further change waits for the system builder.
    // Also hands the channel at once to the strip's highlights.
    void setInputChannel(cChannel* channel);
    // The strip's copy and listen highlights' back ends, each handed the
    // strip's channel now and whenever the strip is given another: one
    // binding or script write per highlight cost more on every change.
    Q_INVOKABLE void showChannelInHighlights(const QList<QObject*>& backEnds, cChannel* channel);
    void setPrempModelTypeDriver(cQtSignalSlotSwitchDriver* driver);
    void setGateGRMeterDriver(cQtSignalSlotMeterDriver* driver);
    void setGateGraphThresholdDriver(cQtSignalSlotContinuousControllerDriver* driver);
    void setGateGraphDepthDriver(cQtSignalSlotContinuousControllerDriver* driver);
    void setGateGraphByPassDriver(cQtSignalSlotSwitchDriver* driver);
    void setFiltersGraphDriverWrapper(cPEQQmlDriverWrapper* wrapper);

public slots:
    void UpdatePanVisibility() override;
    void InputConfigurationChanged();
    void SetHasPrempModelDSVType();

signals:
    void inputChannelChanged();
    void prempModelTypeDriverChanged();
    void gateGRMeterDriverChanged();
    void gateGraphThresholdDriverChanged();
    void gateGraphDepthDriverChanged();
    void gateGraphByPassDriverChanged();
    void filtersGraphDriverWrapperChanged();
    void panIsAuxChanged();
    void hasPrempModelDSVTypeChanged();

private:
    bool Qualifies(eGroup group) const override;
    void LinkGroup(eGroup group, bool remove) override;
    void ChannelApplied() override;
    void EmitChannelChanged() override { emit inputChannelChanged(); }
    void LinkFilters(bool remove);
    bool IsInput() const;
    void HandChannelToHighlights(cChannel* channel);

    cQtSignalSlotSwitchDriver* mPreampModelType = nullptr;
    cQtSignalSlotMeterDriver* mGateGRMeter = nullptr;
    cQtSignalSlotContinuousControllerDriver* mGateThreshold = nullptr;
    cQtSignalSlotContinuousControllerDriver* mGateDepth = nullptr;
    cQtSignalSlotSwitchDriver* mGateBypass = nullptr;
    cPEQQmlDriverWrapper* mFiltersGraph = nullptr;
    bool mPanIsAux = false;
    bool mHasPrempModelDSVType = false;
    QList<QPointer<cTargetHighlightBackEnd>> mTargetHighlights;
    QList<QPointer<cListenHighlightBackEnd>> mListenHighlights;
};
