/*
 * Lets the user edit one custom rotary in widgets and compares what they show with what the
 * manager holds. A change of function or channel leads to UpdateIsDirtyState, UpdateIsValidState
 * or both; these store a flag each, and UpdateApplyCancelEnabled turns the two flags into button
 * states. Apply writes the shown definition to the manager, Cancel loads the held one back into
 * the widgets. The manager is fetched anew for each access and may be null.
 */
#include "KRX/TouchScreen/Forms/Setup/Control/CustomRotarySelectWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/ChannelSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeyOptionFormUtility.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const eChannelStripType kCustomRotarySendTypes[] = {eMonoAuxChannelStrip, eStereoAuxChannelStrip,
                                                    eMonoFXSendChannelStrip, eStereoFXSendChannelStrip};
} // namespace

// The position here becomes the list index, which GetCustomRotarySetting casts straight to the
// mode. The order therefore has to follow the mode enum; inserting a name in the middle would
// shift the meaning of those after it.
const char* const cCustomRotarySelectWidget::kModeNames[6] = {
    QT_TRANSLATE_NOOP("Custom Rotary Modes", "Unused"),       QT_TRANSLATE_NOOP("Custom Rotary Modes", "Direct Out"),
    QT_TRANSLATE_NOOP("Custom Rotary Modes", "Send Level"),   QT_TRANSLATE_NOOP("Custom Rotary Modes", "HPF Frequency"),
    QT_TRANSLATE_NOOP("Custom Rotary Modes", "Compressor Threshold"),
    QT_TRANSLATE_NOOP("Custom Rotary Modes", "Channel Level")};

void Ui_cCustomRotarySelectWidget::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cCustomRotarySelectWidget");
    form->resize(625, 309);
    form->setWindowTitle(QString());
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setContentsMargins(0, 12, 0, 11);
    mCustomRotaryPanel = new QWidget(form);
    mCustomRotaryPanel->setObjectName("mCustomRotaryPanel");
    verticalLayout_2 = new QVBoxLayout(mCustomRotaryPanel);
    verticalLayout_2->setObjectName("verticalLayout_2");
    verticalLayout_2->setSpacing(38);
    // No side margins: the channel picker below is 478 wide after its own left
    // margin of 32, and the surface preferences page leaves the editor 516.
    const QMargins margins = verticalLayout_2->contentsMargins();
    verticalLayout_2->setContentsMargins(0, margins.top(), 0, margins.bottom());
    mFunctionComponent = new cLabeledComponent(mCustomRotaryPanel);
    mFunctionComponent->setObjectName("mFunctionComponent");
    mFunctionComponent->setMinimumSize(215, 55);
    verticalLayout_2->addWidget(mFunctionComponent);
    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName("horizontalLayout");
    // A margin of -1 leaves that side to Qt's default, so just the left one is fixed.
    horizontalLayout->setContentsMargins(32, -1, -1, -1);
    mChannelSelectFrame = new QWidget(mCustomRotaryPanel);
    mChannelSelectFrame->setObjectName("mChannelSelectFrame");
    horizontalLayout->addWidget(mChannelSelectFrame);
    verticalLayout_2->addLayout(horizontalLayout);
    // The stretch of 1 gives spare height to the panel, so the button row below keeps its own
    // height.
    verticalLayout->addWidget(mCustomRotaryPanel, 1);
    mApplyResetLayout = new QHBoxLayout;
    mApplyResetLayout->setObjectName("mApplyResetLayout");
    mApplyResetLayout->setSpacing(16);
    mApplyResetLayout->setContentsMargins(6, 6, 6, 6);
    // This stretch and the one after the buttons share the spare width and so centre the pair.
    mApplyResetLayout->addStretch();
    mApplyButton = new cSwitchWidget(form);
    mApplyButton->setObjectName("mApplyButton");
    mApplyButton->setMinimumSize(100, 30);
    mApplyResetLayout->addWidget(mApplyButton);
    mResetButton = new cSwitchWidget(form);
    mResetButton->setObjectName("mResetButton");
    mResetButton->setMinimumSize(100, 30);
    mApplyResetLayout->addWidget(mResetButton);
    mApplyResetLayout->addStretch();
    verticalLayout->addLayout(mApplyResetLayout);
}

cCustomRotarySelectWidget::cCustomRotarySelectWidget(eCustomRotaryId id, cFormBase* form, QWidget* parent)
    : QWidget(parent), mId(id), mForm(form), mUI(new Ui_cCustomRotarySelectWidget)
{
    mUI->setupUi(this);
    CreateUI();
    // Has to follow CreateUI, which creates the list and picker connected here. It also means that
    // selecting index 0 in CreateUI does not yet run FunctionChanged.
    ConnectSignalSlots();
}

cCustomRotarySelectWidget::~cCustomRotarySelectWidget()
{
    delete mUI;
}

void cCustomRotarySelectWidget::CreateUI()
{
    mFunctionList = new cListSelectionWidget(this);
    mFunctionList->setFixedHeight(35);
    cSoftkeyOptionFormUtility::InitList(mFunctionList, mForm);
    for (const char* name : kModeNames)
        mFunctionList->AddItemLater(QCoreApplication::translate("Custom Rotary Modes", name), true);
    mFunctionList->UpdateList();
    mFunctionList->SetCurrentIndex(0);
    // The id in the name keeps the drivers of several editors apart: id 2 gives "CustomRotaryForm
    // Custom 2 Function Driver". The channel picker below gets its name in the same way.
    mFunctionDriver = new cListboxControlDriverWrapper(
        mFunctionList->GetUserControl(),
        QString("CustomRotaryForm Custom %1 Function Driver").arg(int(mId)).toLocal8Bit().constData(),
        cSoftkeyOptionFormUtility::Controllers(), cListboxControlDriverWrapper::SWITCH_DRIVER);
    mUI->mFunctionComponent->Init(QCoreApplication::translate("cUICommonTr", "Function"),
                                  cTouchScreenFontManager::Instance()->mLabelStyle, mFunctionList, 2, LABEL_ABOVE);
    mChannelSelect = new cChannelSelectForm(mForm, QString("CustomRotaryForm Custom %1").arg(int(mId)),
                                            mUI->mChannelSelectFrame);
    // The picker is not in a layout: the frame's layout must leave it its size.
    mUI->mChannelSelectFrame->setMinimumSize(mChannelSelect->size());
    // The 4 is the length of kCustomRotarySendTypes and has to change with it. The array is
    // static, so the pointer stays valid for as long as the picker may use it.
    mChannelSelect->SetChannelTypes(sChannelTypes{kCustomRotarySendTypes, 4}, tr("Send Channel"));
    ApplySwitchStyleByName(mUI->mApplyButton, "MOMENTARY_GREEN");
    mUI->mApplyButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Apply", "Button label"));
    ApplySwitchStyleByName(mUI->mResetButton, "MOMENTARY_RED");
    mUI->mResetButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"));
}

void cCustomRotarySelectWidget::ConnectSignalSlots()
{
    connect(mUI->mApplyButton, &cSwitchWidget::Released, this, &cCustomRotarySelectWidget::ApplyChanges);
    connect(mUI->mResetButton, &cSwitchWidget::Released, this, &cCustomRotarySelectWidget::ResetChanges);
    // A new channel key affects just the comparison with the held definition; whether the
    // selection is valid has its own signal, connected below.
    connect(mChannelSelect, &cChannelSelectForm::SelectedChannelStripKeyChanged, this,
            &cCustomRotarySelectWidget::UpdateIsDirtyState);
    connect(mFunctionList, &cListSelectionWidget::CurrentIndexChanged, this, &cCustomRotarySelectWidget::FunctionChanged);
    connect(mChannelSelect, &cChannelSelectForm::SelectionValidityChanged, this,
            &cCustomRotarySelectWidget::UpdateIsValidState);
    // Brings the buttons in line with the flags at the start. mDirty is still false, so both
    // buttons are disabled until a change is noticed.
    UpdateIsValidState();
}

// Reads the manager on each call and caches nothing, so a definition changed elsewhere counts from
// the next comparison on. Without a manager it returns a value-initialised definition.
sCustomRotaryDefinition cCustomRotarySelectWidget::Held() const
{
    cUICustomRotaryManager* manager = cUIManagerHolder::Instance()->GetUICustomRotaryManager();
    return manager ? manager->GetCustomRotarySetting(mId) : sCustomRotaryDefinition{};
}

sCustomRotaryDefinition cCustomRotarySelectWidget::GetCustomRotarySetting() const
{
    sCustomRotaryDefinition shown;
    shown.mMode = eCustomRotaryMode(mFunctionList->CurrentIndex());
    // Read in every mode, even when the picker is hidden, so the result can carry a channel that
    // the mode does not use.
    shown.mChannel = mChannelSelect->GetSelectedChannelStripKey();
    // The editor has no control for the colour, so each definition it builds, and so each one it
    // applies, has the colour eRGBLEDOff.
    shown.mColour = eRGBLEDOff;
    return shown;
}

void cCustomRotarySelectWidget::SetCustomRotarySetting(sCustomRotaryDefinition setting)
{
    mFunctionList->SetCurrentIndex(setting.mMode);
    // In other modes the picker keeps the channel it had, and setting.mChannel is not shown.
    if (setting.mMode == eCustomRotarySendLevel)
        mChannelSelect->SetSelectedChannelStripKey(setting.mChannel);
}

bool cCustomRotarySelectWidget::IsSelectionValid() const
{
    // Only Send Level needs a channel. With "HPF Frequency", index 3, the first test is already
    // true and the picker is not asked.
    return mFunctionList->CurrentIndex() != eCustomRotarySendLevel || mChannelSelect->IsSelectionValid();
}

bool cCustomRotarySelectWidget::IsFormDirty() const
{
    return cUICustomRotaryManager::IsChanged(Held(), GetCustomRotarySetting());
}

void cCustomRotarySelectWidget::UpdateIsDirtyState()
{
    mDirty = IsFormDirty();
    UpdateApplyCancelEnabled();
}

void cCustomRotarySelectWidget::UpdateIsValidState()
{
    mValid = IsSelectionValid();
    UpdateApplyCancelEnabled();
}

void cCustomRotarySelectWidget::UpdateApplyCancelEnabled()
{
    // Apply needs a change that is also valid, Cancel just a change. With Send Level newly chosen
    // but no valid channel, Apply is off while Cancel stays on, so the user can still go back.
    mUI->mApplyButton->setEnabled(mDirty && mValid);
    mUI->mResetButton->setEnabled(mDirty);
}

void cCustomRotarySelectWidget::FunctionChanged(int Index)
{
    // An index outside the modes, such as -1, is logged and leaves the picker's visibility and
    // both flags as they were.
    if (Index < eCustomRotaryUnused || Index > eCustomRotaryChannelLevel) {
        QZ_ERROR("Unknown Custom Rotary Mode %d", Index);
        return;
    }
    mChannelSelect->setVisible(Index == eCustomRotarySendLevel);
    // The mode is part of the definition and also decides whether the channel matters, so a new
    // function can alter both flags.
    UpdateIsDirtyState();
    UpdateIsValidState();
}

// Does not test validity itself but relies on the Apply button being disabled for an invalid
// selection; other callers have to check IsSelectionValid first.
void cCustomRotarySelectWidget::ApplyChanges()
{
    if (cUICustomRotaryManager* manager = cUIManagerHolder::Instance()->GetUICustomRotaryManager())
        manager->SetCustomRotarySetting(mId, GetCustomRotarySetting());
    // Compares again instead of simply clearing mDirty, so the buttons reflect what the manager
    // really holds after the call.
    UpdateIsDirtyState();
}

void cCustomRotarySelectWidget::ResetChanges()
{
    SetCustomRotarySetting(Held());
    // Called directly so that the buttons are right even if loading the held values changed
    // nothing and sent no signal.
    UpdateIsDirtyState();
}
