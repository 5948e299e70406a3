#pragma once
// The high- and low-pass filters of the selected channel: one graph with both
// curves across the top, the HPF's frequency, in switch and slope bottom left,
// the LPF's frequency and in switch bottom right. Every control is linked once
// to the surface's channel selector, which re-sends the selected channel's
// filters on every selection, so the page keeps no channel of its own.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <memory>

class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cParametricWidget;
class cPermissionBlockingWidget;
class cQZCCFormat;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;

class cFiltersForm : public cFormBase
{
    Q_OBJECT
public:
    explicit cFiltersForm(QWidget* parent);
    ~cFiltersForm() override;

    // Makes (0) or removes (1) every link of the page.
    void CreateStaticAssignments(UBYTE remove);

    // What tests read.
    cParametricWidget* GetGraph() const { return mFiltersGraph; }
    cSwitchWidget* GetHPFInSwitch() const { return mHPFInSwitch; }
    cSwitchWidget* GetLPFInSwitch() const { return mLPFInSwitch; }
    cValueWidget* GetHPFValue() const { return mHPFValue; }
    cValueWidget* GetLPFValue() const { return mLPFValue; }
    cListSelectionWidget* GetHPFTypeList() const { return mHPFTypeList; }
    cUserControlDriverWrapper* GetHPFDriver() const { return mHPFDriver; }
    cUserControlDriverWrapper* GetLPFDriver() const { return mLPFDriver; }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }

signals:
    void RequestHPFGraphBandSelection();
    void RequestLPFGraphBandSelection();

public slots:
    void HPFGraphBandSelected();
    void LPFGraphBandSelected();
    void GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl);

private:
    void CreateUI();
    void StylePanel(cStyledPanel* panel, const QString& title);
    cSwitchWidget* MakeInSwitch(cStyledPanel* panel, const char* name);
    cValueWidget* MakeFrequencyField(cStyledPanel* panel, const char* name);

    std::unique_ptr<cQZCCFormat> mFrequencyFormat;

    cParametricWidget* mFiltersGraph = nullptr;
    cStyledPanel* mHPFPanel = nullptr;
    cValueWidget* mHPFValue = nullptr;
    cSwitchWidget* mHPFInSwitch = nullptr;
    cLabeledComponent* mHPFTypeCombo = nullptr;
    cListSelectionWidget* mHPFTypeList = nullptr;
    cStyledPanel* mLPFPanel = nullptr;
    cValueWidget* mLPFValue = nullptr;
    cSwitchWidget* mLPFInSwitch = nullptr;

    cSwitchControlDriverWrapper* mHPFInDriver = nullptr;
    cSwitchControlDriverWrapper* mLPFInDriver = nullptr;
    cUserControlDriverWrapper* mHPFDriver = nullptr;
    cUserControlDriverWrapper* mLPFDriver = nullptr;
    cListboxControlDriverWrapper* mHPFTypeDriver = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
};
