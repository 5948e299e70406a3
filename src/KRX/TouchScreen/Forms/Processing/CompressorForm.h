#pragma once
// The compressor of the selected input or mix. The two manual models share
// one layout, told apart by a watermark; the three modelled compressors each
// show a skinned front panel with their own knobs, lamps and needle meters.
// Every value travels over links to the surface's selected-channel object;
// the meters come one way from the local metering repeater.
#include "Common/Qt/QZTypes.h"
#include "KRX/TouchScreen/Forms/Processing/ChannelPageBase.h"

#include <memory>

class cCompStripLEDWidgetDriver;
class cCompThresholdMeterWidget;
class cCompressorTypeWatcher;
class cQZCCFormat;
class cRotaryWidget;
class cUserControlDriverWrapper;
class cColouredWidget;
class cTextDisplay;
class cValueWidget;
class cPermissionBlockingWidget;
class cImageWidget;
class cLEDWidget;
class cMeterWidgetDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cVUMeterWidget;
struct sAffinePotImages;

class cCompressorForm : public cChannelPageBase
{
    Q_OBJECT
public:
    static constexpr int kLevelLEDs = 19;
    static constexpr int kReductionLEDs = 12;

    explicit cCompressorForm(QWidget* parent);
    ~cCompressorForm() override;

    // The name of the model as the page's table gives it; empty when unknown.
    static QString CompressorTypeName(UBYTE type);

public slots:
    void CompressorTypeChanged();
    void CompressorIn();
    void SCFButtonPressed();
    void ParallelPathMode(UBYTE Mode);
    void Comp16TThresholdChanged();
    void Comp16VUThresholdChanged();
    void Comp16TInputStateChanged(UBYTE State);
    void Comp16VUInputPressed();
    void Comp16VUOutputPressed();
    void Comp16VUGainPressed();
    void CompOptoVUMeterStateChanged(UBYTE State);
    void CompOptoAttackStateChanged();
    void CompOptoRecoveryStateChanged();
    void CompOptoBurnStateChanged();
    void CompOptoTransientStateChanged();

protected:
    void ChannelShown(cChannel* channel) override;

private:
    void CreateUI();
    void Create16TPanel();
    void Create16VUPanel();
    void CreateOptoPanel();
    void CreateParallelPath();
    void CreateStaticAssignments();
    void Show16VUMeter(int which);
    // A skinned panel's threshold, ratio and gain knobs, in that order.
    void CreateRotaries(QWidget* panel, const char* model, sAffinePotImages* threshold, QPoint thresholdAt,
                        sAffinePotImages* ratio, QPoint ratioAt, sAffinePotImages* gain, QPoint gainAt, int first);
    void ApplyOptoTimeLegend(cSwitchWidget* button, cImageWidget* legend, bool attack);

    // Releases the screen rotary from every knob of the page.
    void ReleaseRotaries();

    cCompressorTypeWatcher* mTypeWatcher = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
    bool mSideChainFilterPanelShown = false;

    // The page's own panels.
    cStyledPanel* mSideChainFilterPanel = nullptr;
    cStyledPanel* mCompPanel = nullptr;
    cStyledPanel* mCompAttackReleaseComponentPanel = nullptr;
    cStyledPanel* mCompParallelPathComponentPanel = nullptr;
    cStyledPanel* mInOutComponentPanel = nullptr;
    cImageWidget* mManualPeakWatermark = nullptr;
    cImageWidget* mManualRMSWatermark = nullptr;
    cSwitchWidget* mInOutLEDSwitch = nullptr;
    cSwitchControlDriverWrapper* mInOutDriver = nullptr;

    // The parallel path: live dry and wet fields, and their display-only stand-ins.
    cSwitchWidget* mParallelSwitch = nullptr;
    cSwitchControlDriverWrapper* mParallelDriver = nullptr;
    cValueWidget* mParallelDryTextField = nullptr;
    cValueWidget* mParallelWetTextField = nullptr;
    cUserControlDriverWrapper* mParallelDryDriver = nullptr;
    cUserControlDriverWrapper* mParallelWetDriver = nullptr;
    cTextDisplay* mParallelDryDisabledTextField = nullptr;
    cTextDisplay* mParallelWetDisabledTextField = nullptr;

    // The side-chain filter button of the skinned models.
    cColouredWidget* mSCFButtonPanel = nullptr;
    cSwitchWidget* mSCFButton = nullptr;
    cSwitchWidget* mSCFInState = nullptr;
    cSwitchControlDriverWrapper* mSCFInDriver = nullptr;

    std::unique_ptr<cQZCCFormat> mGainFormat;
    std::unique_ptr<cQZCCFormat> mRatioFormat;
    // Threshold, ratio and gain of the 16T, 16 VU and Opto panels.
    cRotaryWidget* mSkinRotaries[9] = {};
    cUserControlDriverWrapper* mSkinRotaryDrivers[9] = {};

    // Skin layers.
    cImageWidget* mSkinBackground = nullptr;
    cImageWidget* m16TPanel = nullptr;
    cImageWidget* m16VUPanel = nullptr;
    cImageWidget* mOptoPanel = nullptr;

    // 16T.
    cLEDWidget* m16TLevelLEDs[kLevelLEDs] = {};
    cLEDWidget* m16TReductionLEDs[kReductionLEDs] = {};
    cCompStripLEDWidgetDriver* m16TLevelStrip = nullptr;
    cCompStripLEDWidgetDriver* m16TReductionStrip = nullptr;
    cMeterWidgetDriverWrapper* m16TLevelStripDriver = nullptr;
    cMeterWidgetDriverWrapper* m16TReductionStripDriver = nullptr;
    cCompThresholdMeterWidget* m16TThresholdMeter = nullptr;
    cMeterWidgetDriverWrapper* m16TThresholdMeterDriver = nullptr;
    cLEDWidget* m16TThresholdLEDs[3] = {};
    cLEDWidget* m16TInLED = nullptr;
    cLEDWidget* m16TOutLED = nullptr;
    cSwitchWidget* m16TSourceSwitch = nullptr;
    cSwitchWidget* m16TKneeSwitch = nullptr;
    cSwitchControlDriverWrapper* m16TKneeDriver = nullptr;

    // 16 VU.
    cVUMeterWidget* m16VUMeters[3] = {};
    cMeterWidgetDriverWrapper* m16VUMeterDrivers[3] = {};
    cSwitchWidget* m16VUButtons[3] = {};
    cCompThresholdMeterWidget* m16VUThresholdMeter = nullptr;
    cMeterWidgetDriverWrapper* m16VUThresholdMeterDriver = nullptr;
    cLEDWidget* m16VUBelowLED = nullptr;
    cLEDWidget* m16VUAboveLED = nullptr;

    // Opto.
    cImageWidget* mOptoLeftWindow = nullptr;
    cImageWidget* mOptoRightWindow = nullptr;
    cVUMeterWidget* mOptoInputMeter = nullptr;
    cVUMeterWidget* mOptoOutputMeter = nullptr;
    cVUMeterWidget* mOptoGRMeter = nullptr;
    cMeterWidgetDriverWrapper* mOptoMeterDrivers[3] = {};
    cSwitchWidget* mOptoMeterSelector = nullptr;
    cImageWidget* mOptoMeterLegend = nullptr;
    cSwitchWidget* mOptoAttackSwitch = nullptr;
    cImageWidget* mOptoAttackLegend = nullptr;
    cSwitchWidget* mOptoRecoverySwitch = nullptr;
    cImageWidget* mOptoRecoveryLegend = nullptr;
    cSwitchWidget* mOptoTransientSwitch = nullptr;
    cImageWidget* mOptoTransientLegend = nullptr;
    cSwitchWidget* mOptoBurnSwitch = nullptr;
    cImageWidget* mOptoBurnLegend = nullptr;
    cSwitchControlDriverWrapper* mOptoSwitchDrivers[4] = {};
};
