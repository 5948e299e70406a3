#pragma once
// The card page of an I/O port holding a MADI card: whether the redundant
// link is on, which MADI link each block of eight input channels comes from
// (offered only while the redundant link is off), and the mode of the card's
// auxiliary BNC socket. Every control is linked to the card's engine object.
#include "Common/Qt/QZTypes.h"

#include <QList>
#include <QWidget>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cSwitchWidgetDriver;

class Ui_cMADIOptionCardForm
{
public:
    void setupUi(QWidget* form);

    cLabeledComponent* mRedundantLinkLabeledComponent = nullptr;
    cSwitchWidget* mRedundantLinkSwitch = nullptr;
    cLabeledComponent* mInputRoutingLabeledComponent = nullptr;
    QWidget* mInputRoutingContainer = nullptr;
    cLabeledComponent* mAuxBNCModeLabeledComponent = nullptr;
    cListSelectionWidget* mAuxBNCModeCombo = nullptr;
};

class cMADIOptionCardForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr UWORD kRedundantLink = 4098;
    static constexpr UWORD kAuxBNCMode = 4099;
    static constexpr UWORD kInputRouting = 4101;

    cMADIOptionCardForm(UBYTE port, cFormBase* parentForm, QWidget* parent);
    ~cMADIOptionCardForm() override;

    // The card's engine object: the rack's prefix for ports 0 to 2, the surface's for 3 and 4.
    static QByteArray EngineObjectName(UBYTE port);
    // The aux BNC mode of each list row.
    static QList<UBYTE> AuxBNCModesOffered() { return {0, 1, 3}; }

    const Ui_cMADIOptionCardForm& GetUi() const { return mUi; }
    const QList<cSwitchWidget*>& GetInputRoutingButtons() const { return mInputRoutingButtons; }
    cSwitchWidget* GetInputRoutingDummySwitch() const { return mInputRoutingDummySwitch; }
    cSwitchWidgetDriver* GetAuxBNCModeDriver() const { return mAuxBNCModeDriver; }

public slots:
    void RedundantLinkSwitchStateChanged(UBYTE State);
    void InputRoutingButtonsChanged();
    void InputRoutingDummySwitchStateChanged(UBYTE State);
    void AuxBNCModeComboChanged(int Index);
    void AuxBNCModeChanged(UBYTE Mode = 0);

private:
    Ui_cMADIOptionCardForm mUi;
    cFormBase* mParentForm;
    cSwitchControlDriverWrapper* mRedundantLinkDriver = nullptr;
    QList<cSwitchWidget*> mInputRoutingButtons;
    cSwitchControlDriverWrapper* mInputRoutingDriver = nullptr;
    cSwitchWidget* mInputRoutingDummySwitch = nullptr;
    cListboxControlDriverWrapper* mAuxBNCModeComboDriver = nullptr;
    cSwitchWidgetDriver* mAuxBNCModeDriver = nullptr;
    UBYTE mPort;
};
