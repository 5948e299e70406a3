/*
 * Shows the settings of one MADI port and keeps each in step with the engine object that
 * EngineObjectName picks for the port. The constructor lays out the widgets through setupUi, then
 * links one driver per setting to that object. The redundant link switch is linked directly, while
 * the other two settings need a translation. Eight routing buttons are packed into one byte held
 * by a hidden 256-state switch, and list rows are mapped to engine mode numbers. Both translations
 * run in two directions, so the two halves of each pair have to agree.
 */
#include "KRX/TouchScreen/Forms/Setup/Audio/MADIOptionCardForm.h"

#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/AudioSetupPageUtility.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>

namespace MADIOptionCardFormLocal {
constexpr UBYTE kBlocks = 8;
// Indexed by the engine's mode number, not by list row, so the order here is fixed by the mode
// values.
const char* const kAuxBNCModeTexts[] = {
    QT_TRANSLATE_NOOP("MADI AUX BNC Modes", "In 1 Thru"),
    QT_TRANSLATE_NOOP("MADI AUX BNC Modes", "Out 1 Mirror"),
    QT_TRANSLATE_NOOP("MADI AUX BNC Modes", "Word Clock In"),
    QT_TRANSLATE_NOOP("MADI AUX BNC Modes", "Word Clock Out"),
};

// The format must hold exactly one integer conversion. Ports count from 0 in code and from 1 in
// names, so port 0 gives "Port 1".
QByteArray PortName(const char* format, UBYTE port)
{
    return QString::asprintf(format, port + 1).toLatin1();
}
} // namespace MADIOptionCardFormLocal

// Sets only nesting, object names and geometry, with child positions relative to the parent
// widget. The constructor must still call Init on the labelled components to give them their
// titles and controls.
void Ui_cMADIOptionCardForm::setupUi(QWidget* form)
{
    using U = cAudioSetupPageUtility;
    form->resize(635, 411);
    form->setWindowTitle(QString());
    mRedundantLinkLabeledComponent =
        U::Place<cLabeledComponent>(form, "mRedundantLinkLabeledComponent", 12, 28, 131, 52);
    mRedundantLinkSwitch =
        U::Place<cSwitchWidget>(mRedundantLinkLabeledComponent, "mRedundantLinkSwitch", 0, 20, 110, 30);
    mRedundantLinkSwitch->setFixedSize(110, 30);
    mInputRoutingLabeledComponent =
        U::Place<cLabeledComponent>(form, "mInputRoutingLabeledComponent", 152, 0, 390, 80);
    mInputRoutingContainer = U::Place<QWidget>(mInputRoutingLabeledComponent, "mInputRoutingContainer", 0, 25, 390, 55);
    mAuxBNCModeLabeledComponent = U::Place<cLabeledComponent>(form, "mAuxBNCModeLabeledComponent", 5, 100, 221, 61);
    mAuxBNCModeCombo = U::Place<cListSelectionWidget>(mAuxBNCModeLabeledComponent, "mAuxBNCModeCombo", 0, 25, 220, 35);
}

// Ports 0 to 2 belong to the rack and higher ones to the surface, but the card number runs on
// across both: port 3 is card 04 under the surface name.
QByteArray cMADIOptionCardForm::EngineObjectName(UBYTE port)
{
    const QByteArray name = QString::asprintf("MADI Set-up Option Card, %02d", port + 1).toLatin1();
    return port < 3 ? cAudioSetupPageUtility::RackName(name) : cAudioSetupPageUtility::SurfaceName(name);
}

cMADIOptionCardForm::cMADIOptionCardForm(UBYTE port, cFormBase* parentForm, QWidget* parent)
    : QWidget(parent), mParentForm(parentForm), mPort(port)
{
    using namespace MADIOptionCardFormLocal;
    using U = cAudioSetupPageUtility;
    mUi.setupUi(this);
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const QByteArray engine = EngineObjectName(port);

    U::StyleOnOff(mUi.mRedundantLinkSwitch);
    mUi.mRedundantLinkLabeledComponent->Init(tr("Redundant Link"), fonts->mLabelStyle, mUi.mRedundantLinkSwitch, 2,
                                             LABEL_ABOVE);
    connect(mUi.mRedundantLinkSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cMADIOptionCardForm::RedundantLinkSwitchStateChanged);
    mRedundantLinkDriver = new cSwitchControlDriverWrapper(
        mUi.mRedundantLinkSwitch, PortName("MADI Redundancy Switch, Port %d", port).constData());
    mRedundantLinkDriver->Link(engine.constData(), kRedundantLink, 0, 1);

    for (UBYTE block = 0; block < kBlocks; ++block) {
        auto* button = new cSwitchWidget(this);
        button->setObjectName(QStringLiteral("mInputRoutingButton%1").arg(block + 1));
        button->setFixedSize(40, 30);
        ApplySwitchStyleByName(button, "LATCHING_GREY_GREEN");
        button->SetLabelText(QStringLiteral("1"), QStringLiteral("2"));
        auto* component = new cLabeledComponent(mUi.mInputRoutingContainer);
        // Block 2 is labelled 17-24. Buttons 40 wide at a pitch of 50 end at 7 * 50 + 40 = 390,
        // exactly the container's width.
        component->Init(QStringLiteral("%1-%2").arg(8 * block + 1).arg(8 * block + 8), fonts->mLabelStyle, button, 2,
                        LABEL_ABOVE);
        component->setFixedSize(40, 55);
        component->move(50 * block, 0);
        mInputRoutingButtons.append(button);
        connect(button, &cSwitchWidget::StateChangedSignal, this, &cMADIOptionCardForm::InputRoutingButtonsChanged);
    }
    mUi.mInputRoutingContainer->setFixedSize(390, 55);
    mUi.mInputRoutingLabeledComponent->Init(tr("Input Routing"), fonts->mPanelTitleStyle, mUi.mInputRoutingContainer,
                                            2, LABEL_ABOVE);

    // Stands between the eight buttons and the single engine value. Its 256 states cover every
    // combination of eight on/off bits, so kBlocks cannot grow without a wider type than UBYTE.
    mInputRoutingDummySwitch = new cSwitchWidget(this);
    mInputRoutingDummySwitch->setObjectName(QStringLiteral("mInputRoutingDummySwitch"));
    mInputRoutingDummySwitch->SetNumberOfStates(256);
    mInputRoutingDummySwitch->hide();
    connect(mInputRoutingDummySwitch, &cSwitchWidget::StateChangedSignal, this,
            &cMADIOptionCardForm::InputRoutingDummySwitchStateChanged);
    mInputRoutingDriver = new cSwitchControlDriverWrapper(
        mInputRoutingDummySwitch, PortName("MADI Input Routing Switch Driver, Port %d", port).constData());
    mInputRoutingDriver->Link(engine.constData(), kInputRouting, 0, 1);

    cListSelectionWidget* list = mUi.mAuxBNCModeCombo;
    list->Init(mParentForm, mParentForm, fonts->mListStyle, fonts->mListSelectedStyle, fonts->mListStyle,
               fonts->mListPopupStyle);
    list->setFixedSize(220, 35);
    for (UBYTE mode : AuxBNCModesOffered())
        list->AddItemLater(QCoreApplication::translate("MADI AUX BNC Modes", kAuxBNCModeTexts[mode]), false);
    list->UpdateList();
    list->SetCurrentIndex(0);
    // Has no widget of its own, because a list row is not the same number as a mode. The two
    // AuxBNC slots carry the value between this driver and the list.
    mAuxBNCModeDriver = new cSwitchWidgetDriver(PortName("MADI Aux BNC Mode Driver, Port %d", port).constData(),
                                                nullptr, this);
    mAuxBNCModeDriver->Link(engine.constData(), kAuxBNCMode, 0, 1);
    connect(mAuxBNCModeDriver, &cSwitchWidgetDriver::Pressed, this, &cMADIOptionCardForm::AuxBNCModeChanged);
    mAuxBNCModeComboDriver =
        new cListboxControlDriverWrapper(list->GetUserControl(), PortName("MADI Aux BNC Mode Combo, Port %d", port).constData(),
                                         U::Controllers(), cListboxControlDriverWrapper::SWITCH_DRIVER);
    // Connected only after the list is filled and set to row 0, so that setting up the rows does
    // not write a mode to the engine.
    connect(list, &cListSelectionWidget::CurrentIndexChanged, this, &cMADIOptionCardForm::AuxBNCModeComboChanged);
    mUi.mAuxBNCModeLabeledComponent->Init(tr("Aux BNC Mode"), fonts->mLabelStyle, list, 2, LABEL_ABOVE);
    // Takes the driver's present value at once instead of waiting for its first Pressed signal.
    AuxBNCModeChanged();
}

cMADIOptionCardForm::~cMADIOptionCardForm() = default;

// Any non-zero state hides the whole routing panel. The routing byte and its driver are left as
// they are.
void cMADIOptionCardForm::RedundantLinkSwitchStateChanged(UBYTE State)
{
    // Routing by block is only offered while the redundant link is off.
    mUi.mInputRoutingLabeledComponent->setVisible(State == 0);
}

void cMADIOptionCardForm::InputRoutingButtonsChanged()
{
    // Rebuilt from all the buttons on every change, with button 1 as the lowest bit. Buttons 1 and
    // 4 on give 1 + 8 = 9.
    UBYTE routing = 0;
    for (int block = 0; block < mInputRoutingButtons.size(); ++block)
        if (mInputRoutingButtons[block]->GetCurrentState() != 0)
            routing = UBYTE(routing | (1u << block));
    mInputRoutingDummySwitch->SetState(routing);
}

void cMADIOptionCardForm::InputRoutingDummySwitchStateChanged(UBYTE State)
{
    // Loading the buttons from the byte must not make a new byte.
    for (int block = 0; block < mInputRoutingButtons.size(); ++block) {
        cSwitchWidget* button = mInputRoutingButtons[block];
        // Were the button still connected, loading 3 over 0 could go wrong after the first button:
        // the byte would be rebuilt as 1 from half-loaded buttons and replace the 3. Cutting one
        // button at a time is enough, since only that one changes here.
        disconnect(button, &cSwitchWidget::StateChangedSignal, this, &cMADIOptionCardForm::InputRoutingButtonsChanged);
        button->SetState(UBYTE((State >> block) & 1));
        connect(button, &cSwitchWidget::StateChangedSignal, this, &cMADIOptionCardForm::InputRoutingButtonsChanged);
    }
}

void cMADIOptionCardForm::AuxBNCModeChanged(UBYTE)
{
    const UBYTE mode = mAuxBNCModeDriver->ReadSwitch();
    // Inverse of the lookup in AuxBNCModeComboChanged, so it must follow the order of
    // AuxBNCModesOffered: mode 3 sits in row 2, mode 1 in row 1, and every other value shows row
    // 0.
    mUi.mAuxBNCModeCombo->SetCurrentIndex(mode == 3 ? 2 : mode == 1 ? 1 : 0);
}

void cMADIOptionCardForm::AuxBNCModeComboChanged(int Index)
{
    // The row is looked up in the same list that filled the widget. An index outside it, such as
    // -1 for no selection, writes nothing to the engine.
    const QList<UBYTE> modes = AuxBNCModesOffered();
    if (Index >= 0 && Index < modes.size())
        mAuxBNCModeDriver->SetSwitchValue(modes[Index]);
}
