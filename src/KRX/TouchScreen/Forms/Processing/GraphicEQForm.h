#pragma once
// The graphic EQ of the selected mix: response graph with the analyser over
// 28 band faders and the output meter, the GEQ in switch, type list and fader
// flip below. The page is itself the net object through which the selected
// channel's GEQ type arrives ("GEQ Form Type Driver"); it restyles the faders
// to match, on the GUI thread. Every other value comes over links made once
// to the surface's channel selector; a channel change moves only the meter's
// width and the guard.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/GraphicEQWidgetBase.h"

class cChannel;
class cGraphicEQFreqResponseGraph;
class cGraphicEQWidget;
class cLabeledComponent;
class cLibraryForm;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;

class cGraphicEQForm : public cFormBase, public cGraphicEQTypeDriver
{
    Q_OBJECT
public:
    static constexpr UBYTE kBands = 28;

    explicit cGraphicEQForm(QWidget* parent);
    ~cGraphicEQForm() override;

    // From the type driver on the dispatch thread: queued to the GUI thread.
    void NewGEQType(eGEQType type) override;

    // What tests read.
    cChannel* GetChannel() const { return mChannel; }
    cGraphicEQWidget* GetGEQWidget() const { return mGEQWidget; }
    cGraphicEQFreqResponseGraph* GetGEQPlot() const { return mGEQPlot; }
    cStereoReadyMeterContainer* GetOutputMeter() const { return mGEQOutputMeter; }
    cSwitchWidget* GetInSwitch() const { return mInSwitch; }
    cSwitchWidget* GetFaderFlipSwitch() const { return mFaderFlipSwitch; }
    cListSelectionWidget* GetTypeList() const { return mTypeList; }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }
    cLibraryForm* GetLibraryForm() const { return mLibraryForm; }

public slots:
    void ChangeChannel(cChannel* Channel);
    void FillCurvesSwitchStateChanged(UBYTE State);

private:
    void CreateUI();
    void CreatePermissionsBlocks();
    void CreateStaticAssignments();
    void UpdatePermissionsBlocks();
    void UpdateTFTConnectedControls();
    void ApplyGEQType(int type);

    cChannel* mChannel = nullptr;

    cStyledPanel* mMainPanel = nullptr;
    cGraphicEQFreqResponseGraph* mGEQPlot = nullptr;
    cGraphicEQWidget* mGEQWidget = nullptr;
    cStereoReadyMeterContainer* mGEQOutputMeter = nullptr;
    cStyledPanel* mInOutComponentPanel = nullptr;
    cLabeledComponent* mInOutLEDSwitch = nullptr;
    cLabeledComponent* mGEQTypeCombo = nullptr;
    cLabeledComponent* mFaderFlipSwitchComponent = nullptr;
    cSwitchWidget* mInSwitch = nullptr;
    cSwitchWidget* mFaderFlipSwitch = nullptr;
    cListSelectionWidget* mTypeList = nullptr;

    cSwitchControlDriverWrapper* mInDriver = nullptr;
    cSwitchControlDriverWrapper* mFaderFlipDriver = nullptr;
    cListboxControlDriverWrapper* mTypeDriver = nullptr;
    cStereoReadyMeterDriverWrapper* mOutputMeterDriver = nullptr;

    cLibraryForm* mLibraryForm = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
};
