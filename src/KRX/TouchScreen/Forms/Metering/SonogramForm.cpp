/*
 * Shows a sonogram whose gain range comes from a preset or from two fields the operator drags. The
 * buttons set mSensitivityState, and SetSensitivityButtonsToState turns it into visible controls
 * and a bottom and top for ResetSonogram. In the custom state a drag only changes the fields:
 * Apply hands them to the sonogram, and Cancel puts back the range in use. mSonogramBottom and
 * mSonogramTop hold that range, while the fields hold the same values shifted by kControlOffset. A
 * signal type and a frequency control are linked to the signal generator.
 */
#include "KRX/TouchScreen/Forms/Metering/SonogramForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/DualSonogramWidget.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/KRXQtGUIComponents/ValueFormats.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/SigGenSettingsForm.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

cExternalControllerManagerBase* SonogramControllers()
{
    return cUIManagerHolder::Instance()->GetExternalControllerManager();
}

QString SonogramButtonText(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

} // namespace

// The widgets must exist before anything is linked or set. The medium preset then creates the
// sonogram, and the closing ResetTextFields copies its range to the fields, which
// SetSensitivityButtonsToState does only in the custom state.
cSonogramForm::cSonogramForm(QWidget* parent) : cFormBase(parent)
{
    SetHelpTag("Sonogram");
    setObjectName("cSonogramForm");
    BuildWidgets();
    LinkSignalGenerator();
    mSensitivityState = SENSITIVITY_MED;
    SetSensitivityButtonsToState();
    ResetTextFields();
}

cSonogramForm::~cSonogramForm() = default;

void cSonogramForm::BuildWidgets()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    // The scaled right edge, from which the frequency control and the reset button are placed. The
    // reset button spans 660 to 780 at factor 1 and 1055 to 1175 at factor 1.5; the controls on
    // the left stay at fixed positions.
    const int right = int(790 * cScreenScaling::GetScalingFactor());
    mSensitivityCaption = new cTextDisplay("Sensitivity", fonts->mLabelStyle, this);
    mSensitivityCaption->setGeometry(10, 480, 200, 20);
    mSensitivityCaption->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto button = [&](const char* text, const char* style, QRect place) {
        auto* made = new cSwitchWidget(this);
        made->setObjectName(text);
        made->setGeometry(place);
        ApplySwitchStyleByName(made, style);
        made->SetLabelText(SonogramButtonText(text));
        return made;
    };
    // The three presets lie in the same area as the gain fields and the Apply button made below,
    // so only one of the two sets may be visible at a time.
    mCustomButton = button("Custom", "LATCHING_GREY_GREEN", QRect(10, 505, 100, 40));
    mLowButton = button("Low", "LATCHING_GREY_GREEN", QRect(128, 505, 60, 40));
    mMedButton = button("Med", "LATCHING_GREY_GREEN", QRect(206, 505, 60, 40));
    mHighButton = button("High", "LATCHING_GREY_GREEN", QRect(284, 505, 60, 40));
    connect(mCustomButton, &cSwitchWidget::Pressed, this, &cSonogramForm::CustomPressed);
    connect(mLowButton, &cSwitchWidget::Pressed, this, &cSonogramForm::LowPressed);
    connect(mMedButton, &cSwitchWidget::Pressed, this, &cSonogramForm::MedPressed);
    connect(mHighButton, &cSwitchWidget::Pressed, this, &cSonogramForm::HighPressed);

    // Makes a gain field with its label and driver and hands field and driver back through the
    // pointers. Both fields get the full range from kLowestGainMin to kHighestGainMax; the tighter
    // limits, kHighestGainMin for the minimum and kLowestGainMax for the maximum, are kept by
    // MinGainChanged and MaxGainChanged.
    auto gainControl = [&](const QString& label, QRect place, const char* name, cValueWidget** field,
                           cUserControlDriverWrapper** driver, cUserControlDriverWrapper** interpreterOwner) {
        *field = new cValueWidget(this);
        (*field)->Init(fonts->mProjectFontManager->mStyleArial14_FFFFFF, cValueWidget::DISPLAY_STYLE_SLIDER);
        (*field)->setFixedSize(80, 40);
        auto* control = new cLabeledComponent(this);
        control->Init(label, fonts->mLabelStyle, *field, 2, LABEL_ABOVE);
        control->setGeometry(place);
        *driver = new cUserControlDriverWrapper(&FORMAT_GAIN_OFFSET_DB, *field, name, kLowestGainMin, kHighestGainMax,
                                                false, SonogramControllers(), cUserControl::LINEAR);
        (*field)->ConnectToValueInterpreter((*driver)->GetValueInterpreter());
        *interpreterOwner = *driver;
        return control;
    };
    cUserControlDriverWrapper* owner = nullptr;
    mGainMinControl = gainControl(tr("Gain Min", "Sonogram minimum gain"), QRect(128, 480, 80, 70),
                                  "SonogramForm Min Gain", &mGainMinField, &mGainMinDriver, &owner);
    connect(owner->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this, &cSonogramForm::MinGainChanged);
    mGainMaxControl = gainControl(tr("Gain Max", "Sonogram maximum gain"), QRect(226, 480, 80, 70),
                                  "SonogramForm Max Gain", &mGainMaxField, &mGainMaxDriver, &owner);
    connect(owner->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this, &cSonogramForm::MaxGainChanged);

    mApplyButton = button("Apply", "MOMENTARY_GREEN", QRect(324, 505, 100, 40));
    mCancelButton = button("Cancel", "MOMENTARY_RED", QRect(442, 505, 100, 40));
    // Apply, Cancel and the history reset act on release, while the sensitivity buttons act on
    // press.
    connect(mApplyButton, &cSwitchWidget::Released, this, &cSonogramForm::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cSonogramForm::CancelPressed);

    // This list is never shown. It follows the generator's signal type through its driver, and its
    // index decides whether the frequency control is visible. The order of the items must match
    // the cases in SignalTypeComboChanged.
    mSignalTypeList = new cListSelectionWidget(this);
    mSignalTypeList->Init(this, this, fonts->mListStyle, fonts->mListSelectedStyle, fonts->mListStyle,
                          fonts->mListPopupStyle);
    for (const char* type : {QT_TRANSLATE_NOOP("Signal types", "Sine"), QT_TRANSLATE_NOOP("Signal types", "White Noise"),
                             QT_TRANSLATE_NOOP("Signal types", "Pink Noise"),
                             QT_TRANSLATE_NOOP("Signal types", "Band Pass Noise")})
        mSignalTypeList->AddItem(QCoreApplication::translate("Signal types", type), true);
    mSignalTypeList->hide();
    mSignalTypeDriver = new cListboxControlDriverWrapper(mSignalTypeList->GetUserControl(), "SonogramForm Sig Gen Type",
                                                         SonogramControllers(),
                                                         cListboxControlDriverWrapper::SWITCH_DRIVER);

    auto* frequency = new cValueWidget(this);
    frequency->Init(fonts->mProjectFontManager->mStyleArial14_FFFFFF, cValueWidget::DISPLAY_STYLE_SLIDER);
    frequency->setFixedSize(80, 40);
    mFrequencyControl = new cLabeledComponent(this);
    mFrequencyControl->Init(QCoreApplication::translate("cUICommonTr", "SigGen Freq", "Processing control"),
                            fonts->mLabelStyle, frequency, 2, LABEL_ABOVE);
    mFrequencyControl->setGeometry(right - 233, 480, 90, 70);
    mFrequencyDriver = new cUserControlDriverWrapper(&FORMAT_FREQ_HZ, frequency, "SonogramForm Sig Gen Freq",
                                                     cSigGenSettingsForm::kFrequencyLowest,
                                                     cSigGenSettingsForm::kFrequencyHighest, false,
                                                     SonogramControllers(), cUserControl::LINEAR);
    frequency->ConnectToValueInterpreter(mFrequencyDriver->GetValueInterpreter());

    mResetHistoryButton = button("Reset history", "MOMENTARY_RED", QRect(right - 130, 505, 120, 40));
    connect(mResetHistoryButton, &cSwitchWidget::Released, this, &cSonogramForm::ResetPressed);
}

void cSonogramForm::LinkSignalGenerator()
{
    char manager[sParameterLinkingCommand::kPathSize];
    // With no rack discovered the prefix stays empty and the path is the manager's bare name.
    const char* prefix = "";
    if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        prefix = rack->GetHostPrefix();
    snprintf(manager, sizeof manager, "%s%s", prefix, cSigGenSettingsForm::kManagerName);
    mSignalTypeDriver->Link(manager, cSigGenSettingsForm::kSignalTypeParameter, 0);
    mFrequencyDriver->Link(manager, cSigGenSettingsForm::kFrequencyParameter, 0, true);
    connect(mSignalTypeList, &cListSelectionWidget::CurrentIndexChanged, this, &cSonogramForm::SignalTypeComboChanged);
    mSignalTypeList->SetCurrentIndex(0);
}

// Gives null for a value outside the four states, so callers must check the state first.
cSwitchWidget* cSonogramForm::GetButton(eSensitivity state) const
{
    switch (state) {
    case SENSITIVITY_CUSTOM: return mCustomButton;
    case SENSITIVITY_LOW: return mLowButton;
    case SENSITIVITY_MED: return mMedButton;
    case SENSITIVITY_HIGH: return mHighButton;
    }
    return nullptr;
}

// The raw word of the control; callers turn it into a gain with UWORDToGain before calculating
// with it.
UWORD cSonogramForm::GainMinWord() const
{
    return mGainMinDriver->GetValueInterpreter()->GetCurrentValue();
}

UWORD cSonogramForm::GainMaxWord() const
{
    return mGainMaxDriver->GetValueInterpreter()->GetCurrentValue();
}

void cSonogramForm::EnableApplyAndCancel(bool enable)
{
    mApplyButton->setEnabled(enable);
    mCancelButton->setEnabled(enable);
}

// Puts a gain range into use, creating the sonogram on the first call. The range is stored first
// because ResetTextFields and ResetPressed read it later. The clear flag matters only for an
// existing sonogram. A child widget made after its parent is shown stays hidden until show() is
// called, which is why the callers do that.
void cSonogramForm::ResetSonogram(short bottom, short top, bool clear)
{
    mSonogramBottom = bottom;
    mSonogramTop = top;
    if (mSonogram) {
        mSonogram->ResetData(bottom, top, clear);
        return;
    }
    mSonogram = new cDualSonogramWidget(bottom, top, this);
    mSonogram->move(10, 10);
}

// Brings the whole form in line with mSensitivityState. The presets do not touch the gain fields,
// so a later switch to Custom uses the range the fields last held, not that of the preset just
// left.
void cSonogramForm::SetSensitivityButtonsToState()
{
    const bool custom = mSensitivityState == SENSITIVITY_CUSTOM;
    // Has to come before the GetButton call below, whose result is used without a null check.
    if (mSensitivityState > SENSITIVITY_HIGH) {
        QZ_ERROR("Invalid state: %d", int(mSensitivityState));
        for (cSwitchWidget* button : {mCustomButton, mLowButton, mMedButton, mHighButton})
            button->SetState(0);
        return;
    }
    // The gain fields are about to be hidden, so they first ask to be disconnected and no control
    // is left turning a value that cannot be seen.
    if (!custom) {
        mGainMinField->PublicRequestDisconnection();
        mGainMaxField->PublicRequestDisconnection();
    }
    for (QWidget* widget : {static_cast<QWidget*>(mGainMinControl), static_cast<QWidget*>(mGainMaxControl),
                            static_cast<QWidget*>(mApplyButton), static_cast<QWidget*>(mCancelButton)})
        widget->setVisible(custom);
    for (cSwitchWidget* preset : {mLowButton, mMedButton, mHighButton})
        preset->setVisible(!custom);
    // Cleared together and then one is set, so exactly one button is lit whatever the press itself
    // did to the switches.
    for (cSwitchWidget* button : {mCustomButton, mLowButton, mMedButton, mHighButton})
        button->SetState(0);
    GetButton(eSensitivity(mSensitivityState))->SetState(1);
    short bottom = 0;
    short top = 0;
    // Each step up in sensitivity lowers the bottom by 2560 and the top by 768, so the range moves
    // down and also grows: it spans 12544, 14336 and 16128.
    switch (mSensitivityState) {
    case SENSITIVITY_LOW: bottom = -14848; top = -2304; break;
    case SENSITIVITY_MED: bottom = -17408; top = -3072; break;
    case SENSITIVITY_HIGH: bottom = -19968; top = -3840; break;
    default: {
        const GAIN minimum = UWORDToGain(GainMinWord());
        const GAIN maximum = UWORDToGain(GainMaxWord());
        // The bottom can never lie above the top: a minimum of 500 with a maximum of 300 gives 300
        // for both before the offset is taken off.
        bottom = short(std::min(minimum, maximum) - kControlOffset);
        top = short(maximum - kControlOffset);
        break;
    }
    }
    ResetSonogram(bottom, top, false);
    mSonogram->show();
    // Follows ResetSonogram because it reads the range stored there. It also disables Apply and
    // Cancel, since the fields and the sonogram now agree.
    if (custom)
        ResetTextFields();
}

void cSonogramForm::CustomPressed()
{
    // Switching Custom off leads back to the medium preset; the other presets are hidden while
    // Custom is on.
    mSensitivityState = mCustomButton->GetIsOn() ? SENSITIVITY_CUSTOM : SENSITIVITY_MED;
    SetSensitivityButtonsToState();
}

void cSonogramForm::LowPressed()
{
    // Pressing the lit button again switches it off, and the medium preset takes over.
    mSensitivityState = mLowButton->GetIsOn() ? SENSITIVITY_LOW : SENSITIVITY_MED;
    SetSensitivityButtonsToState();
}

void cSonogramForm::MedPressed()
{
    // Medium is the fallback state, so a press on the lit button leaves it selected and the call
    // below lights it again.
    mSensitivityState = SENSITIVITY_MED;
    SetSensitivityButtonsToState();
}

void cSonogramForm::HighPressed()
{
    mSensitivityState = mHighButton->GetIsOn() ? SENSITIVITY_HIGH : SENSITIVITY_MED;
    SetSensitivityButtonsToState();
}

void cSonogramForm::MinGainChanged()
{
    // Values the form posts itself arrive here too: only the operator's drag counts.
    if (!mGainMinDriver->IsChangeByDrag())
        return;
    const UWORD minimumWord = GainMinWord();
    // A drag beyond the limit is only set back to it; the maximum and the two buttons stay as they
    // are. Comparing the raw words relies on the encoding keeping the order of the gains.
    if (minimumWord > kHighestGainMin) {
        mGainMinDriver->PostContinuousControllerValue(kHighestGainMin);
        return;
    }
    const GAIN minimum = UWORDToGain(minimumWord);
    GAIN maximum = std::max(minimum, UWORDToGain(GainMaxWord()));
    // The dragged field wins and the other one gives way: a minimum pulled up to or past the
    // maximum pushes the maximum to kMinimumSeparation above it.
    if (maximum - minimum < kMinimumSeparation)
        maximum = GAIN(minimum + kMinimumSeparation);
    mGainMaxDriver->PostContinuousControllerValue(GainToUWORD(maximum));
    // The fields may now differ from the sonogram's range, so there is something to apply or to
    // take back.
    EnableApplyAndCancel(true);
}

void cSonogramForm::MaxGainChanged()
{
    if (!mGainMaxDriver->IsChangeByDrag())
        return;
    const UWORD maximumWord = GainMaxWord();
    // The mirror of the check in MinGainChanged: the maximum is held at its lower limit and the
    // minimum is left alone.
    if (maximumWord < kLowestGainMax) {
        mGainMaxDriver->PostContinuousControllerValue(kLowestGainMax);
        return;
    }
    const GAIN maximum = UWORDToGain(maximumWord);
    GAIN minimum = UWORDToGain(GainMinWord());
    if (maximum - minimum < kMinimumSeparation)
        minimum = GAIN(maximum - kMinimumSeparation);
    // Comes after the separation step, because pushing the minimum down can take it below the
    // lowest value of its field.
    minimum = std::max(minimum, UWORDToGain(kLowestGainMin));
    mGainMinDriver->PostContinuousControllerValue(GainToUWORD(minimum));
    EnableApplyAndCancel(true);
}

void cSonogramForm::ApplyPressed()
{
    const GAIN minimum = UWORDToGain(GainMinWord());
    const GAIN maximum = UWORDToGain(GainMaxWord());
    // Keeps the history and changes only the range. The offset taken off here is added again by
    // ResetTextFields, so the fields return to the values just applied.
    ResetSonogram(short(std::min(minimum, maximum) - kControlOffset), short(maximum - kControlOffset), false);
    mSonogram->show();
    ResetTextFields();
}

void cSonogramForm::CancelPressed()
{
    // The sonogram was not touched by the drags, so restoring the fields is enough.
    ResetTextFields();
}

// Sets both fields to the range the sonogram uses and ends any pending edit. The posted values
// come back through ValueChanged, but not as drags, so the handlers ignore them and the buttons
// stay disabled.
void cSonogramForm::ResetTextFields()
{
    if (cExternalControllerManagerBase* controllers = SonogramControllers()) {
        QObject* current = controllers->GetConnectedWidget();
        // Only a connection to one of the two gain fields is cut; a controller working on another
        // widget, such as the frequency, keeps it.
        if (current && (current == mGainMinField || current == mGainMaxField))
            controllers->DisconnectCurrentWidget();
    }
    mGainMinDriver->PostContinuousControllerValue(GainToUWORD(GAIN(mSonogramBottom + kControlOffset)));
    mGainMaxDriver->PostContinuousControllerValue(GainToUWORD(GAIN(mSonogramTop + kControlOffset)));
    EnableApplyAndCancel(false);
}

void cSonogramForm::ResetPressed()
{
    // The same range with the clear flag set, so the history goes and the scale stays.
    ResetSonogram(mSonogramBottom, mSonogramTop, true);
    mSonogram->show();
}

void cSonogramForm::SignalTypeComboChanged(int NewIndex)
{
    // Sine and band pass noise use a frequency; white and pink noise do not, so the control is
    // hidden for them. An index outside the list, such as -1 for no selection, leaves the control
    // as it is.
    switch (NewIndex) {
    case 0:
    case 3: mFrequencyControl->show(); break;
    case 1:
    case 2: mFrequencyControl->hide(); break;
    default: break;
    }
}
