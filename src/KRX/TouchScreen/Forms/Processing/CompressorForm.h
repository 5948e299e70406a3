#pragma once
// The compressor of the selected input or mix. The two manual models share
// one layout, told apart by a watermark; the three modelled compressors each
// show a skinned front panel with their own knobs, lamps and needle meters.
// Every value travels over links to the surface's selected-channel object;
// the meters come one way from the local metering repeater.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/CompressorGraphWidget.h"
#include "KRX/TouchScreen/Forms/Processing/ChannelPageBase.h"
#include "KRX/TouchScreen/Forms/Processing/GraphFieldCoupling.h"

#include <QList>
#include <QPoint>

#include <array>
#include <memory>

class cCompStripLEDWidgetDriver;
class cCPRHighlightWidget;
class cHistogramWidget;
class cLabeledComponent;
class cLibraryForm;
class cListenHighlightWidget;
class cMeterWidget;
class cParametricWidget;
class cSideChainSelectPopup;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cUserControlDataRepresenter;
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
class cCompImages;
class QImage;
class cLEDWidget;
class cMeterWidgetDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cVUMeterWidget;
struct sAffinePotImages;
struct sVUMeterImages;

class cCompressorForm : public cChannelPageBase
{
    Q_OBJECT
public:
    static constexpr int kLevelLEDs = 19;
    static constexpr int kReductionLEDs = 12;

    explicit cCompressorForm(QWidget* parent);
    ~cCompressorForm() override;

    // The page's widgets alone, styled, captioned and scaled as the page has
    // them, without the value and meter drivers, the model watcher, the
    // side-chain source popup or any link, following no channel: what the
    // drivers and links cost is measured against it. The two graphs keep the
    // objects their own set-up registers.
    enum eBuild { eWholePage, eWidgetsOnly };
    cCompressorForm(QWidget* parent, eBuild build);

    // The name of the model as the page's table gives it; empty when unknown.
    static QString CompressorTypeName(UBYTE type);

    // What tests read.
    cSideChainSelectPopup* GetSideChainPopup() const { return mSideChainPopup; }
    cSwitchWidget* GetSourceButton() const { return mSideChainSourceSwitch; }
    cSwitchWidget* GetLibraryButton() const { return mLibraryButton; }
    cLibraryForm* GetLibraryForm() const { return mLibraryForm; }
    cSwitchWidget* GetSideChainInSwitch() const { return mSCInOutLEDSwitch; }
    cSwitchWidget* GetKneeSwitch() const { return mCompKneeLEDSwitch; }
    cSwitchWidget* GetInSwitch() const { return mInOutLEDSwitch; }
    cValueWidget* GetAttackField() const { return mCompAttackTextField; }
    cValueWidget* GetReleaseField() const { return mCompReleaseTextField; }
    cValueWidget* GetRatioField() const { return mCompRatioTextField; }
    cValueWidget* GetThresholdField() const { return mCompThresholdTextField; }
    cValueWidget* GetGainField() const { return mCompGainTextField; }
    cValueWidget* GetHighPassField() const { return mSCFHPTextField; }
    cValueWidget* GetLowPassField() const { return mSCFLPTextField; }
    cUserControlDriverWrapper* GetAttackDriver() const { return mAttackDriver; }
    cUserControlDriverWrapper* GetReleaseDriver() const { return mReleaseDriver; }
    cUserControlDataRepresenter* GetRatioDriver() const { return mRatioDriver; }
    cUserControlDriverWrapper* GetThresholdDriver() const { return mThresholdDriver; }
    cUserControlDriverWrapper* GetGainDriver() const { return mGainDriver; }
    cUserControlDriverWrapper* GetHighPassDriver() const { return mHighPassDriver; }
    cUserControlDriverWrapper* GetLowPassDriver() const { return mLowPassDriver; }
    cCompressorGraphWidget* GetCompGraph() const { return mCompGraph; }
    cParametricWidget* GetSideChainGraph() const { return mSCFDisplayWin; }
    cMeterWidget* GetSideChainOutputMeter() const { return mSideChainOutputMeter; }
    cMeterWidget* GetGainReductionMeter() const { return mGainReductionMeter; }
    cStereoReadyMeterContainer* GetOutputMeter() const { return mCompressorOutputMeter; }
    cHistogramWidget* GetHistory() const { return mHistogramMeter; }
    cChannel* GetHistoryChannel() const { return mHistoryChannel; }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }
    cCPRHighlightWidget* GetCopyPasteHighlight() const { return mCPRHighlight; }
    const QList<cListenHighlightWidget*>& GetListenHighlights() const { return mListenHighlights; }

signals:
    void RequestGraphDragPointSelection(cCompressorGraphWidget::eCompDragPoint DragPoint);
    void RequestSideChainGraphBandSelection(UBYTE Band);

public slots:
    void GraphDragPointSelected(cCompressorGraphWidget::eCompDragPoint DragPoint);
    void GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl);
    void SideChainGraphBandSelected(SBYTE Band);
    void SideChainGraphRepresentedTextFieldSelected(bool ConnectedToExternalControl);
    void InputConfigurationChanged();
    void MixerConfigurationChanged();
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
    // False while only the widgets are built.
    bool Drives() const { return mBuild == eWholePage; }
    void CreateUI();
    void CreateSideChainPanel();
    void CreateCompPanel();
    void CreateInOutPanel();
    void CreateHighlights();
    void CreateSideChainGraphPanel();
    void CreateCompGraphPanelAndMeters();
    void CreatePermissionsBlocks();
    // A labelled value field of the standard layout or the side-chain panel.
    cValueWidget* MakeField(QWidget* parent, const char* objectName, const cQZCCFormat* format, const char* driver,
                            UWORD lower, UWORD upper, cUserControlDriverWrapper** wrapper);
    cLabeledComponent* Labelled(QWidget* parent, const char* objectName, const QString& label, QWidget* component,
                                int x, int y, int width, int height);
    // Gives up the screen rotary when it is on a control of the page while the overlay blocks it.
    void UpdateTFTConnectedControls();
    void ReleaseStandardFields();
    // Takes the screen rotary from a control of the page, if it holds it.
    static void Release(QObject* control);
    void Create16TPanel();
    void Create16VUPanel();
    void CreateOptoPanel();
    void CreateParallelPath();
    void CreateStaticAssignments();
    void Show16VUMeter(int which);
    // The attack or recovery legend lit for its switch's fast, medium or slow.
    void ApplyOptoTimeLegend(int which);

    // Releases the screen rotary from every knob of the page.
    void ReleaseRotaries();

    const eBuild mBuild;
    cCompressorTypeWatcher* mTypeWatcher = nullptr;
    // The channel whose gain-reduction history the page shows; forgotten
    // when a configuration change rebuilds the histories.
    cChannel* mHistoryChannel = nullptr;
    std::unique_ptr<cQZCCFormat> mTimeFormat;
    std::unique_ptr<cQZCCFormat> mFrequencyFormat;

    // The side-chain filter panel.
    cLabeledComponent* mSideChainSourceCombo = nullptr;
    cSwitchWidget* mSideChainSourceSwitch = nullptr;
    cSideChainSelectPopup* mSideChainPopup = nullptr;
    cSwitchWidget* mSCInOutLEDSwitch = nullptr;
    cSwitchControlDriverWrapper* mSCInOutDriver = nullptr;
    cParametricWidget* mSCFDisplayWin = nullptr;
    cValueWidget* mSCFHPTextField = nullptr;
    cValueWidget* mSCFLPTextField = nullptr;
    cUserControlDriverWrapper* mHighPassDriver = nullptr;
    cUserControlDriverWrapper* mLowPassDriver = nullptr;

    // The standard layout of the manual models.
    cValueWidget* mCompAttackTextField = nullptr;
    cValueWidget* mCompReleaseTextField = nullptr;
    cValueWidget* mCompRatioTextField = nullptr;
    cValueWidget* mCompThresholdTextField = nullptr;
    cValueWidget* mCompGainTextField = nullptr;
    cUserControlDriverWrapper* mAttackDriver = nullptr;
    cUserControlDriverWrapper* mReleaseDriver = nullptr;
    cUserControlDataRepresenter* mRatioDriver = nullptr;
    cUserControlDriverWrapper* mThresholdDriver = nullptr;
    cUserControlDriverWrapper* mGainDriver = nullptr;
    cSwitchWidget* mCompKneeLEDSwitch = nullptr;
    cSwitchControlDriverWrapper* mKneeDriver = nullptr;
    cMeterWidget* mSideChainOutputMeter = nullptr;
    cMeterWidgetDriverWrapper* mSideChainOutputDriver = nullptr;
    cCompressorGraphWidget* mCompGraph = nullptr;
    cMeterWidget* mGainReductionMeter = nullptr;
    cMeterWidgetDriverWrapper* mGainReductionDriver = nullptr;
    cStereoReadyMeterContainer* mCompressorOutputMeter = nullptr;
    cStereoReadyMeterDriverWrapper* mOutputDriver = nullptr;
    // The transfer graph's drag points and the side-chain graph's bands with their fields.
    cGraphFieldCoupling mCompGraphFields;
    cGraphFieldCoupling mSideChainGraphFields;

    // History and library.
    cHistogramWidget* mHistogramMeter = nullptr;
    cSwitchWidget* mLibraryButton = nullptr;
    cLibraryForm* mLibraryForm = nullptr;

    cCPRHighlightWidget* mCPRHighlight = nullptr;
    QList<cListenHighlightWidget*> mListenHighlights;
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

    // What every skinned model's panel has: its face, its threshold, ratio
    // and gain knobs, and, where the model has them, threshold lamps and
    // input, output and gain-reduction needles.
    enum eSkin { e16TSkin, e16VUSkin, eOptoSkin, eSkins };
    enum eKnob { eThresholdKnob, eRatioKnob, eGainKnob, eKnobs };
    enum eNeedle { eInputNeedle, eOutputNeedle, eReductionNeedle, eNeedles };
    struct sSkinPanel {
        cImageWidget* mFace = nullptr;
        // The face's picture, read when the face first shows.
        QImage (cCompImages::*mPicture)() = nullptr;
        bool mPictured = false;
        cRotaryWidget* mKnobs[eKnobs] = {};
        cUserControlDriverWrapper* mKnobDrivers[eKnobs] = {};
        // 16T and 16 VU: the lamps' rule around the threshold the knob holds.
        cCompThresholdMeterWidget* mThresholdMeter = nullptr;
        cMeterWidgetDriverWrapper* mThresholdMeterDriver = nullptr;
        // 16 VU and Opto.
        cVUMeterWidget* mNeedles[eNeedles] = {};
        cMeterWidgetDriverWrapper* mNeedleDrivers[eNeedles] = {};
    };
    // A skin's face at its place on the page, hidden until its model is chosen.
    cImageWidget* CreateFace(sSkinPanel& skin, QImage (cCompImages::*picture)(), QPoint place,
                             const char* objectName);
    // A skin's knobs, in knob order, at their places on its face.
    void CreateKnobs(sSkinPanel& skin, const char* model, const std::array<sAffinePotImages*, eKnobs>& images,
                     const std::array<QPoint, eKnobs>& places);
    // A skin's threshold rule lighting its lamps; a model without an orange lamp passes none.
    void CreateThresholdLamps(sSkinPanel& skin, cLEDWidget* green, cLEDWidget* orange, cLEDWidget* red,
                              const char* driver);
    // A skin's needles, each in its window at one place; the level needles decay by their own step.
    void CreateNeedles(sSkinPanel& skin, const char* model, sVUMeterImages* frames, QWidget* const windows[eNeedles],
                       QPoint place, SWORD levelDecay);
    // The threshold lamps follow the threshold the skin's knob holds.
    static void HoldKnobThreshold(const sSkinPanel& skin);
    // Shows a skin's face, its picture read and its needles' frames decoded first.
    void ShowFace(eSkin which);
    // Gives a skin's face its picture.
    void PictureFace(eSkin which);
    // Shows the 16T's and 16 VU's backdrop, its picture read first.
    void ShowSkinBackground();

    // Skin layers: the background of the 16T and 16 VU, and each model's panel.
    cImageWidget* mSkinBackground = nullptr;
    bool mSkinBackgroundPictured = false;
    sSkinPanel mSkins[eSkins];

    // 16T.
    cLEDWidget* m16TLevelLEDs[kLevelLEDs] = {};
    cLEDWidget* m16TReductionLEDs[kReductionLEDs] = {};
    cCompStripLEDWidgetDriver* m16TLevelStrip = nullptr;
    cCompStripLEDWidgetDriver* m16TReductionStrip = nullptr;
    cMeterWidgetDriverWrapper* m16TLevelStripDriver = nullptr;
    cMeterWidgetDriverWrapper* m16TReductionStripDriver = nullptr;
    cLEDWidget* m16TThresholdLEDs[3] = {};
    cLEDWidget* m16TInLED = nullptr;
    cLEDWidget* m16TOutLED = nullptr;
    cSwitchWidget* m16TSourceSwitch = nullptr;
    cSwitchWidget* m16TKneeSwitch = nullptr;
    cSwitchControlDriverWrapper* m16TKneeDriver = nullptr;

    // 16 VU.
    cSwitchWidget* m16VUButtons[3] = {};
    cLEDWidget* m16VUBelowLED = nullptr;
    cLEDWidget* m16VUAboveLED = nullptr;

    // Opto.
    cImageWidget* mOptoLeftWindow = nullptr;
    cImageWidget* mOptoRightWindow = nullptr;
    // Each switch with the legend it lights; the meter selector has no driver.
    enum eOptoSwitch { eOptoMeter, eOptoAttack, eOptoRecovery, eOptoTransient, eOptoBurn, eOptoSwitches };
    struct sOptoSwitch {
        cSwitchWidget* mSwitch = nullptr;
        cImageWidget* mLegend = nullptr;
        cSwitchControlDriverWrapper* mDriver = nullptr;
    };
    sOptoSwitch mOptoSwitches[eOptoSwitches];
};
