#pragma once
// The PEQ page's setup popup: whether the graph fills each band's curve
// separately (a touch-screen preference) and the two global 20 Hz to 20 kHz
// modes of the mix rack, one for the input-type channels and one for the
// mixes. Turning a full-range mode off pulls bands back into their ranges at
// once, so that press asks first; turning one on does not.
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QPointer>

class cChannel;
class cLabeledComponent;
class cPermissionBlockingWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchControlDriverWrapper;

class cPEQOptionsForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 250;
    static constexpr int kDesignHeight = 340;

    explicit cPEQOptionsForm(QWidget* parent);
    ~cPEQOptionsForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;
    bool eventFilter(QObject* object, QEvent* event) override;

    bool GetFillCurves() const { return mFillCurves; }
    cSwitchWidget* GetFillCurvesSwitch() const { return mFillCurvesButton; }
    cSwitchWidget* GetInputFullRangeSwitch() const { return mInputFullRangeButton; }
    cSwitchWidget* GetMixFullRangeSwitch() const { return mMixFullRangeButton; }
    cStyledPanel* GetFullRangePanel() const { return mFullRangePanel; }
    cPermissionBlockingWidget* GetFullRangeBlock() const { return mFullRangeBlock; }
    cPopupMessage* GetConfirmationPopup() const { return mConfirmation; }
    cSwitchWidget* GetPendingSwitch() const { return mPendingSwitch; }
    // The mix rack's objects of the two modes, with the rack's prefix.
    static QByteArray InputAttributesName();
    static QByteArray MixAttributesName();

signals:
    void FillCurvesOptionChanged(bool FillCurves);

public slots:
    void SetFillCurves(bool FillCurves);
    void ChangeChannel(cChannel* Channel);

private:
    void CreateUI();
    void CreateAssignments();

    bool mFillCurves = false;
    QPointer<cSwitchWidget> mPendingSwitch;
    cPopupMessage* mConfirmation = nullptr;

    cLabeledComponent* mFillCurvesSwitch = nullptr;
    cStyledPanel* mFullRangePanel = nullptr;
    cLabeledComponent* mInputFullRangeSwitch = nullptr;
    cLabeledComponent* mMixFullRangeSwitch = nullptr;
    cSwitchWidget* mFillCurvesButton = nullptr;
    cSwitchWidget* mInputFullRangeButton = nullptr;
    cSwitchWidget* mMixFullRangeButton = nullptr;
    cSwitchControlDriverWrapper* mInputFullRangeDriver = nullptr;
    cSwitchControlDriverWrapper* mMixFullRangeDriver = nullptr;
    cPermissionBlockingWidget* mFullRangeBlock = nullptr;
};
