/*
 * Declares a channel page that keeps its widgets, the drivers that tie them to parameters, and two
 * couplings between graph points and value fields. Touching a graph point reaches a selection
 * slot, and the matching coupling can then ask that point's field to take the screen rotary. When
 * a field gains or loses the rotary, the answer travels the other way, and a request signal names
 * the point to mark. Pointer members start as null, so the getters have nothing to return until
 * construction has filled them in.
 */
#pragma once
// The gate of the selected input: side-chain source and filter on the left,
// the gate's times, transfer graph, meters, threshold and depth on the
// right, the gain-reduction history, library and gate in/out below. Like
// every block page its controls are linked once to the surface's channel
// selector; a channel change moves only the history, the side-chain popup's
// channel and the guard.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/GateGraph.h"
#include "KRX/TouchScreen/Forms/Processing/ChannelPageBase.h"
#include "KRX/TouchScreen/Forms/Processing/GraphFieldCoupling.h"

#include <memory>

class cHistogramWidget;
class cLabeledComponent;
class cLibraryForm;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cParametricWidget;
class cPermissionBlockingWidget;
class cQZCCFormat;
class cSideChainSelectPopup;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;

class cGateForm : public cChannelPageBase
{
    Q_OBJECT
public:
    explicit cGateForm(QWidget* parent);
    // Has to be defined in a source file that sees the full cQZCCFormat. The class is merely
    // forward declared here, and the unique_ptr members need the complete type to delete their
    // formats. Defaulting the destructor in this header would break the build for files that
    // include it without that definition.
    ~cGateForm() override;

    // What tests read.
    cSideChainSelectPopup* GetSideChainPopup() const { return mSideChainPopup; }
    cSwitchWidget* GetSourceButton() const { return mSourceButton; }
    cSwitchWidget* GetLibraryButton() const { return mLibraryButton; }
    cSwitchWidget* GetGateInSwitch() const { return mGateInSwitch; }
    cSwitchWidget* GetSideChainInSwitch() const { return mSideChainInSwitch; }
    cValueWidget* GetAttackField() const { return mAttackField; }
    cValueWidget* GetHoldField() const { return mHoldField; }
    cValueWidget* GetReleaseField() const { return mReleaseField; }
    cValueWidget* GetThresholdField() const { return mThresholdField; }
    cValueWidget* GetDepthField() const { return mDepthField; }
    cValueWidget* GetHighPassField() const { return mSCFHPTextField; }
    cValueWidget* GetLowPassField() const { return mSCFLPTextField; }
    cUserControlDriverWrapper* GetAttackDriver() const { return mAttackDriver; }
    cUserControlDriverWrapper* GetHoldDriver() const { return mHoldDriver; }
    cUserControlDriverWrapper* GetReleaseDriver() const { return mReleaseDriver; }
    cUserControlDriverWrapper* GetThresholdDriver() const { return mThresholdDriver; }
    cUserControlDriverWrapper* GetDepthDriver() const { return mDepthDriver; }
    cUserControlDriverWrapper* GetHighPassDriver() const { return mHighPassDriver; }
    cUserControlDriverWrapper* GetLowPassDriver() const { return mLowPassDriver; }
    cGateGraphWidget* GetGateGraph() const { return mGateGraph; }
    cParametricWidget* GetSideChainGraph() const { return mSCFDisplayWin; }
    cMeterWidget* GetGainReductionMeter() const { return mGainReductionMeter; }
    cMeterWidget* GetSideChainOutputMeter() const { return mSideChainOutputMeter; }
    cHistogramWidget* GetHistory() const { return mHistogramMeter; }
    cLibraryForm* GetLibraryForm() const { return mLibraryForm; }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }
    cChannel* GetHistoryChannel() const { return mHistoryChannel; }

signals:
    // eGateDragPoint is nested in cGateGraph, and a nested type can't be forward declared. That is
    // why GateGraph.h is included above while most of the widget classes are just named.
    void RequestGraphDragPointSelection(cGateGraph::eGateDragPoint DragPoint);
    // The band is an unsigned byte, so it has no room for the -1 that
    // cGraphFieldCoupling::PointToMark returns for "no point". That answer must be filtered out
    // before emitting: squeezed into a UBYTE, -1 would arrive as band 255.
    void RequestSideChainGraphBandSelection(UBYTE Band);

public slots:
    void GraphDragPointSelected(cGateGraph::eGateDragPoint DragPoint);
    // The argument says whether the rotary was gained or lost, but not by which field. The field
    // has to be found separately, for example through QObject::sender(), before the coupling can
    // look up its point.
    void GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl);
    void SideChainGraphBandSelected(SBYTE Band);
    void SideChainGraphRepresentedTextFieldSelected(bool ConnectedToExternalControl);

protected:
    void ChannelShown(cChannel* channel) override;

private:
    void CreateUI();
    void CreateSideChainGraphPanel();
    void CreateGateGraphPanel();
    void CreatePermissionsBlocks();
    void CreateStaticAssignments();
    void UpdatePermissionsBlocks();
    cSwitchWidget* MakeInOutSwitch(cLabeledComponent* place, const QString& label, bool inverted);
    // Hands back two objects from one call: the field as the return value and its driver through
    // the last parameter, which takes the address of a driver member such as &mAttackDriver. The
    // format comes in as a plain pointer, so ownership stays with the unique_ptr members.
    cValueWidget* MakeField(QWidget* parent, const cQZCCFormat* format, const char* name, UWORD lower, UWORD upper,
                            cUserControlDriverWrapper** driver);

    // Null until a channel has been taken over, so readers of GetHistoryChannel have to allow for
    // that.
    cChannel* mHistoryChannel = nullptr;
    // The formats are the members this class owns through smart pointers; they go away with the
    // form without an explicit delete.
    std::unique_ptr<cQZCCFormat> mTimeFormat;
    std::unique_ptr<cQZCCFormat> mGainFormat;
    std::unique_ptr<cQZCCFormat> mFrequencyFormat;

    cStyledPanel* mSideChainFilterPanel = nullptr;
    cLabeledComponent* mSideChainSourceCombo = nullptr;
    cSwitchWidget* mSourceButton = nullptr;
    cLabeledComponent* mSCInOutLabeledComponent = nullptr;
    cSwitchWidget* mSideChainInSwitch = nullptr;
    cParametricWidget* mSCFDisplayWin = nullptr;
    cValueWidget* mSCFHPTextField = nullptr;
    cValueWidget* mSCFLPTextField = nullptr;
    cStyledPanel* mGatePanel = nullptr;
    cValueWidget* mAttackField = nullptr;
    cValueWidget* mHoldField = nullptr;
    cValueWidget* mReleaseField = nullptr;
    cValueWidget* mThresholdField = nullptr;
    cValueWidget* mDepthField = nullptr;
    cMeterWidget* mSideChainOutputMeter = nullptr;
    cGateGraphWidget* mGateGraph = nullptr;
    cMeterWidget* mGainReductionMeter = nullptr;
    cStyledPanel* mBottomPanel = nullptr;
    cHistogramWidget* mHistogramMeter = nullptr;
    cLabeledComponent* mGateInOutLabeledComponent = nullptr;
    cSwitchWidget* mGateInSwitch = nullptr;
    cSwitchWidget* mLibraryButton = nullptr;

    cSwitchControlDriverWrapper* mGateInDriver = nullptr;
    cSwitchControlDriverWrapper* mSideChainInDriver = nullptr;
    cUserControlDriverWrapper* mAttackDriver = nullptr;
    cUserControlDriverWrapper* mHoldDriver = nullptr;
    cUserControlDriverWrapper* mReleaseDriver = nullptr;
    cUserControlDriverWrapper* mThresholdDriver = nullptr;
    cUserControlDriverWrapper* mDepthDriver = nullptr;
    cUserControlDriverWrapper* mHighPassDriver = nullptr;
    cUserControlDriverWrapper* mLowPassDriver = nullptr;
    cMeterWidgetDriverWrapper* mSideChainOutputDriver = nullptr;
    cMeterWidgetDriverWrapper* mGainReductionDriver = nullptr;
    // The gate graph's drag points and the side-chain graph's bands with their fields.
    cGraphFieldCoupling mGateGraphFields;
    // Kept apart from the gate graph's coupling because each graph numbers its points on its own:
    // the same number can mean a drag point in one and a band in the other. While a coupling is
    // still empty, PointTouched does nothing and PointToMark answers -1.
    cGraphFieldCoupling mSideChainGraphFields;

    cSideChainSelectPopup* mSideChainPopup = nullptr;
    cLibraryForm* mLibraryForm = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
};
