/*
 * Shows and edits the meter repeater's attack, release and peak hold. Release and the peak hold
 * reset are linked straight from their drivers to the repeater. Attack and peak hold need
 * converting, so they pass through this form's own network parameters: EntrypointMessage turns a
 * message into a queued signal, the Incoming slots convert the value and post it to the driver,
 * and the WidgetValueChanged slots convert the user's value back and send it. For both, the last
 * network value, the last shown value and a received flag tell a user's change from an echo.
 */
#include "KRX/TouchScreen/Forms/Metering/MeteringBallisticsForm.h"

#include "KRX/KRXCommon/CopyPaste/CopyPasteResetTypes.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/SurfacePrefix.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/KRXQtGUIComponents/ValueFormats.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/LibraryForm.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

void Ui_cMeteringBallisticsForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cMeteringBallisticsForm");
    // All sizes here are unscaled; the form's constructor scales the finished tree. The panel
    // leaves 7 pixels on each side: 770 - 14 = 756 and 502 - 14 = 488.
    form->setFixedSize(770, 502);
    mMainPanel = new cStyledPanel(form);
    mMainPanel->setObjectName("mMainPanel");
    mMainPanel->setGeometry(7, 7, 756, 488);
    auto place = [&](const char* name, int x, int y, int w, int h) {
        auto* made = new cLabeledComponent(mMainPanel);
        made->setObjectName(name);
        made->setGeometry(x, y, w, h);
        return made;
    };
    mAttackTextField = place("mAttackTextField", 30, 30, 81, 80);
    mReleaseTextField = place("mReleaseTextField", 158, 30, 81, 80);
    mPeakHoldFramesTextField = place("mPeakHoldFramesTextField", 30, 130, 81, 80);
    mPeakHoldResetButton = place("mPeakHoldResetButton", 158, 130, 81, 80);
    mLibraryButton = place("mLibraryButton", 30, 230, 209, 80);
}

cMeteringBallisticsForm::cMeteringBallisticsForm(QWidget* parent)
    : cFormBase(parent), cNetObject(kObjectName, 2, false, false), mUI(new Ui_cMeteringBallisticsForm)
{
    mUI->setupUi(this);
    mUI->mMainPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    SetHelpTag("MeteringBallistics");
    // The drivers must exist before CreateAssignments, which links two of them, and before
    // CreateLibraryPopup, which connects the library button.
    CreateDrivers();
    // Queued, so the widgets are updated from the event loop and not from inside
    // EntrypointMessage. Both connections are in place before CreateAssignments asks for the
    // values, so the first ones are not missed.
    connect(this, &cMeteringBallisticsForm::IncomingAttackValueChangedSignal, this,
            &cMeteringBallisticsForm::IncomingAttackValueChanged, Qt::QueuedConnection);
    connect(this, &cMeteringBallisticsForm::IncomingPeakHoldFramesValueChangedSignal, this,
            &cMeteringBallisticsForm::IncomingPeakHoldFramesValueChanged, Qt::QueuedConnection);
    CreateAssignments();
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    // Comes after the scaling calls, so they do not run over the popup as a child of this page.
    CreateLibraryPopup();
}

cMeteringBallisticsForm::~cMeteringBallisticsForm()
{
    // Leaves the network first, so that no message is delivered to a form that is half destroyed.
    // Deleting mUI frees just the struct of pointers; the widgets belong to their Qt parents.
    Unregister();
    delete mUI;
}

// Dividing by the 20 ms frame and multiplying by 1000 gives dB per second, and 10 dB over that
// gives seconds. It comes down to 0.2 / x: 40 dB per frame is 0.005 s, 1 dB per frame is 0.2 s.
// The argument must not be 0.
double cMeteringBallisticsForm::DBPerFRameToSecPer10DB(double x)
{
    return 1.0 / (x / 20.0 * 1000.0) * 10.0;
}

// Also comes down to 0.2 / x, so it undoes the function above: 0.005 s gives 40 dB per frame
// again.
double cMeteringBallisticsForm::SecPer10DBToDBPerFrame(double x)
{
    return 1.0 / (x / 10.0 * 1000.0) * 20.0;
}

// A step is a gain word with 0x8000 as 0 dB and 256 counts per dB. Step 43008 is 10240 counts or
// 40 dB above it, which gives 5 ms. Step 32769 is 1/256 dB and gives 51.2 s, far beyond the 300 ms
// of the slowest setting, so the result is clamped to the field's range.
UWORD cMeteringBallisticsForm::AttackTimeWordForStep(UWORD step)
{
    // A step that does not rise has no attack time: the slowest is shown,
    // never a division by zero or a negative time.
    if (step <= 0x8000)
        return kAttackHighest;
    const double seconds = DBPerFRameToSecPer10DB((int(step) - 0x8000) / 256.0);
    return std::clamp(TimeToUWORD(seconds), kAttackLowest, kAttackHighest);
}

// The gain is cut to a whole count: 300 ms is about 0.667 dB per frame, and 170.67 counts become
// 170. Converting there and back can therefore miss the starting word, and neighbouring words can
// share a step. The word must stand for a time above zero, which the field's lower limit of 5 ms
// provides.
UWORD cMeteringBallisticsForm::AttackStepForTimeWord(UWORD word)
{
    const double seconds = UWORDToTime(word);
    return GainToUWORD(GAIN(int(SecPer10DBToDBPerFrame(seconds) * 256)));
}

void cMeteringBallisticsForm::CreateDrivers()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    cExternalControllerManagerBase* controllers = cUIManagerHolder::Instance()->GetExternalControllerManager();
    // Makes one slider field and its driver, and hands the driver back through the last argument.
    // That pointer has to be set before the field is connected, because the connection uses the
    // driver's value interpreter.
    auto makeField = [&](cLabeledComponent* place, const QString& label, const cQZCCFormat* format, const char* name,
                         UWORD lower, UWORD upper, cUserControlDriverWrapper** driver) {
        auto* field = new cValueWidget(this);
        field->Init(fonts->mProjectFontManager->mStyleArial14_FFFFFF, cValueWidget::DISPLAY_STYLE_SLIDER);
        field->setFixedSize(80, 40);
        place->Init(label, fonts->mLabelStyle, field, 2, LABEL_ABOVE);
        *driver = new cUserControlDriverWrapper(format, field, name, lower, upper, false, controllers,
                                                cUserControl::LINEAR_DELTA);
        field->ConnectToValueInterpreter((*driver)->GetValueInterpreter());
        return field;
    };
    auto common = [](const char* text) {
        return QCoreApplication::translate("cUICommonTr", text, "Processing control");
    };
    mAttackField = makeField(mUI->mAttackTextField, common("Attack"), &FORMAT_TIME_SEC, "Metering Attack Control",
                             kAttackLowest, kAttackHighest, &mAttackDriver);
    connect(mAttackDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cMeteringBallisticsForm::AttackWidgetValueChanged);
    mReleaseField = makeField(mUI->mReleaseTextField, common("Release"), &FORMAT_METER_RELEASE,
                              "Metering Release Control", kReleaseLowest, kReleaseHighest, &mReleaseDriver);
    mPeakHoldField = makeField(mUI->mPeakHoldFramesTextField, common("Peak Hold"), &FORMAT_PEAK_HOLD,
                               "Metering Peak Hold Frames Control", 0, kPeakHoldHighest, &mPeakHoldDriver);
    connect(mPeakHoldDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cMeteringBallisticsForm::PeakHoldFramesWidgetValueChanged);

    mPeakHoldResetSwitch = new cSwitchWidget(this);
    mPeakHoldResetSwitch->setFixedSize(55, 30);
    mPeakHoldResetSwitch->SetStyle("MOMENTARY_YELLOW");
    mUI->mPeakHoldResetButton->Init(common("Peak Hold\nReset"), fonts->mLabelStyle, mPeakHoldResetSwitch, 2,
                                    LABEL_ABOVE);
    mPeakHoldResetDriver = new cSwitchControlDriverWrapper(mPeakHoldResetSwitch, "Metering Peak Hold Release Control");

    mLibraryButtonWidget = new cSwitchWidget(this);
    mLibraryButtonWidget->setFixedSize(110, 30);
    ApplySwitchStyleByName(mLibraryButtonWidget, "MOMENTARY_GREEN");
    mLibraryButtonWidget->SetLabelText(QCoreApplication::translate("cUICommonTr", "Library", "Button label"));
    mLibraryButtonWidget->setObjectName("Library Button");
    mUI->mLibraryButton->Init(QString(), fonts->mLabelStyle, mLibraryButtonWidget, 2, LABEL_ABOVE);

    mCPRHighlight = new cCPRHighlightWidget(mUI->mMainPanel, eCPRTargetMeteringBallistics, QString(), QString(),
                                            QColor(0, 0, 0, 0));
    mCPRHighlight->setObjectName("mCPRHighlightWidget");
    mCPRHighlight->SetRoundedCornerFlags(0xF);
    mCPRHighlight->SetCornerRadius(int(3 * cScreenScaling::GetScalingFactor()), 0);
    // Taken while the panel still has its unscaled size, unlike the corner radius above, which is
    // scaled by hand.
    mCPRHighlight->setGeometry(mUI->mMainPanel->rect());
    // Only a reset applies to the ballistics.
    mCPRHighlight->mCopyDisabled = true;
    mCPRHighlight->mPasteDisabled = true;
    // The ballistics belong to no channel: a touch asks for the reset with
    // the blank key whatever is selected, and with nothing selected too.
    mCPRHighlight->SetChannelLocked(sChannelStripKey());
    if (cUICopyPasteResetManager* manager = cUIManagerHolder::Instance()->GetUICopyPasteResetManager())
        manager->ConnectCPRHighlightWidget(mCPRHighlight);
}

void cMeteringBallisticsForm::CreateAssignments()
{
    char repeater[sParameterLinkingCommand::kPathSize];
    snprintf(repeater, sizeof repeater, "%s%s", cSurfacePrefix::Get(), "Metering Repeater");
    // These two bind the repeater's values to this form's own parameters, where they can be
    // converted. The release and reset drivers below are linked directly, as their values need no
    // conversion here.
    CreateAssignmentsUtility(repeater, kRepeaterAttack, kObjectName, kAttackParameter, true, 0, 1);
    CreateAssignmentsUtility(repeater, kRepeaterPeakHold, kObjectName, kPeakHoldFramesParameter, true, 0, 1);
    mReleaseDriver->Link(repeater, kRepeaterRelease, 0, true);
    mPeakHoldResetDriver->Link(repeater, kRepeaterPeakHoldReset, 0, 0);
}

void cMeteringBallisticsForm::CreateLibraryPopup()
{
    mLibraryForm = new cLibraryForm(this, eLibraryTypeBallistics);
    connect(mLibraryButtonWidget, &cSwitchWidget::Released, mLibraryForm, &cLibraryForm::Open);
}

void cMeteringBallisticsForm::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    // Other methods belong to the base class. The two handled here do not go on to it.
    if (method != kAttackParameter && method != kPeakHoldFramesParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Both values are 16-bit words, so a message that fails the length check is dropped before its
    // data is read.
    if (!message.RequireLength(2, GetObjectName()))
        return;
    const UWORD value = message.GetDataBufferUWORD(0);
    if (method == kAttackParameter)
        emit IncomingAttackValueChangedSignal(value);
    else
        emit IncomingPeakHoldFramesValueChangedSignal(value);
}

void cMeteringBallisticsForm::SendWord(UWORD parameter, UWORD value)
{
    // High byte first: step 43008 is 0xA800 and goes out as 0xA8, 0x00. The lock is held until the
    // function returns, so it covers the InformBytes call.
    const UBYTE bytes[2] = {UBYTE(value >> 8), UBYTE(value & 0xFF)};
    cSyscallPollLocker lock;
    InformBytes(parameter, bytes, 2);
}

void cMeteringBallisticsForm::IncomingAttackValueChanged(UWORD Value)
{
    // The flag lets the first value through even when it equals the initial 43008. Afterwards a
    // repeat, such as our own step coming back, is ignored, which keeps the user's exact word in
    // the field instead of a rounded one.
    if (Value == mLastAttackStep && mAttackReceived)
        return;
    mLastAttackStep = Value;
    const UWORD word = AttackTimeWordForStep(Value);
    mAttackReceived = true;
    // Set before the post, so that a report from the driver is recognised as an echo even if it
    // arrives during the call.
    mShownAttackWord = word;
    mAttackDriver->PostContinuousControllerValue(word);
}

void cMeteringBallisticsForm::AttackWidgetValueChanged()
{
    // Until the repeater has reported its value, a change here could only overwrite it with the
    // field's starting value.
    if (!mAttackReceived)
        return;
    const UWORD word = mAttackDriver->GetValueInterpreter()->GetCurrentValue();
    if (int(word) == mShownAttackWord)
        return;
    // No word equals -1, so a user who later returns to the word shown before is not mistaken for
    // an echo.
    mShownAttackWord = -1;
    const UWORD step = AttackStepForTimeWord(word);
    // Neighbouring words can give the same step after rounding; then there is nothing new to send.
    if (step == mLastAttackStep)
        return;
    mLastAttackStep = step;
    SendWord(kAttackParameter, step);
}

void cMeteringBallisticsForm::IncomingPeakHoldFramesValueChanged(UWORD Value)
{
    if (Value == mLastPeakHoldFrames && mPeakHoldReceived)
        return;
    mLastPeakHoldFrames = Value;
    // Widget value n holds n + 1 frames; 0 frames, for ever, is the top.
    const UWORD shown = Value == 0 ? kPeakHoldHighest : std::min<UWORD>(UWORD(Value - 1), kPeakHoldHighest);
    mShownPeakHoldValue = shown;
    mPeakHoldDriver->PostContinuousControllerValue(shown);
    mPeakHoldReceived = true;
}

void cMeteringBallisticsForm::PeakHoldFramesWidgetValueChanged()
{
    if (!mPeakHoldReceived)
        return;
    const UWORD shown = mPeakHoldDriver->GetValueInterpreter()->GetCurrentValue();
    if (int(shown) == mShownPeakHoldValue)
        return;
    mShownPeakHoldValue = -1;
    // The reverse mapping: 24 sends 25 frames, 499 sends 500, and the top value 500 sends 0, which
    // holds for ever.
    const UWORD frames = shown >= kPeakHoldHighest ? 0 : UWORD(shown + 1);
    if (frames == mLastPeakHoldFrames)
        return;
    mLastPeakHoldFrames = frames;
    SendWord(kPeakHoldFramesParameter, frames);
}
