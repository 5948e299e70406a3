/*
 * Runs the fader calibration as a small state machine held in mStep: 0 is idle, 1 to 5 mean
 * waiting at one of the five positions. Calibrate enters the sequence, Next sends the current
 * position to the client, and the client's Calibrated signal brings NextFaderPosition to set the
 * following step and prompt. The answer for the last position, or hiding the page midway, leads to
 * ExitCalibration, which brings back the idle look.
 */
#include "KRX/TouchScreen/Forms/Setup/CalibrateForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Setup/FaderCalibrationClient.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QHBoxLayout>

namespace {

// A row across the panel with the widget centred between two spacers.
void CalibrateRow(QWidget* panel, const char* name, const char* layoutName, QRect place, QWidget* widget)
{
    auto* row = new QWidget(panel);
    row->setObjectName(name);
    row->setGeometry(place);
    auto* layout = new QHBoxLayout(row);
    layout->setObjectName(layoutName);
    layout->setContentsMargins(0, 0, 0, 0);
    // Two equal expanding spacers share the spare width, which keeps the widget in the middle at
    // any row width.
    layout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The widgets are created without a parent; from here the row owns them and the panel owns the
    // row.
    widget->setParent(row);
    layout->addWidget(widget);
    layout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

} // namespace

void Ui_cCalibrateForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cCalibrateForm");
    form->resize(790, 614);
    mFaderPanel = new cStyledPanel(form);
    mFaderPanel->setObjectName("mFaderPanel");
    mFaderPanel->setGeometry(7, 7, 756, 486);
    mFaderLabel = new cTextDisplay;
    mFaderLabel->setObjectName("mFaderLabel");
    mFaderLabel->setMinimumSize(600, 20);
    CalibrateRow(mFaderPanel, "layoutWidget1", "horizontalLayout", QRect(3, 140, 751, 31), mFaderLabel);
    mFaderNextButton = new cSwitchWidget;
    mFaderNextButton->setObjectName("mFaderNextButton");
    mFaderNextButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mFaderNextButton->setMinimumSize(110, 30);
    CalibrateRow(mFaderPanel, "layoutWidget2", "horizontalLayout_2", QRect(0, 210, 751, 41), mFaderNextButton);
    mFaderStartButton = new cSwitchWidget;
    mFaderStartButton->setObjectName("mFaderStartButton");
    mFaderStartButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mFaderStartButton->setMinimumSize(110, 30);
    CalibrateRow(mFaderPanel, "layoutWidget3", "horizontalLayout_4", QRect(0, 260, 751, 41), mFaderStartButton);
}

cCalibrateForm::cCalibrateForm(QWidget* parent) : cFormBase(parent), mUI(new Ui_cCalibrateForm)
{
    SetHelpTag("ScreenCalibration");
    mUI->setupUi(this);
    // Comes after setupUi because the sizes set there are unscaled design sizes.
    cScreenScaling::ScaleWidgetUIChildren(this);
    mStep = 0;
    {
        // The lock is held for the construction alone and released at the closing brace, before
        // the assignments are created.
        cSyscallPollLocker lock;
        mClient = new cFaderCalibrationClient;
    }
    mClient->CreateAssignments();
    // Queued, so the slot runs later from the form's event loop and not inside the client's
    // emission.
    connect(mClient, &cFaderCalibrationClient::Calibrated, this, &cCalibrateForm::NextFaderPosition,
            Qt::QueuedConnection);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mUI->mFaderPanel->SetStyle("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER", true);
    mUI->mFaderPanel->SetFont(fonts->mPanelTitleStyle, true);
    // The title size is passed as a UBYTE, so 32 times the scaling factor has to stay below 256; a
    // factor of 1.5 gives 48.
    mUI->mFaderPanel->SetTitle(tr("Motor Faders"), UBYTE(int(32 * cScreenScaling::GetScalingFactor())), Qt::Vertical,
                               Qt::AlignHCenter);
    ApplySwitchStyleByName(mUI->mFaderStartButton, "MOMENTARY_DEFAULT");
    mUI->mFaderStartButton->SetLabelText(tr("Calibrate"));
    connect(mUI->mFaderStartButton, &cSwitchWidget::Released, this, &cCalibrateForm::FaderCalibrationPressed);
    ApplySwitchStyleByName(mUI->mFaderNextButton, "MOMENTARY_DEFAULT");
    mUI->mFaderNextButton->SetLabelText(tr("Next"));
    // Next and the prompt stay hidden until a calibration starts; FaderCalibrationPressed swaps
    // them with the Calibrate button.
    mUI->mFaderNextButton->hide();
    connect(mUI->mFaderNextButton, &cSwitchWidget::Released, this, &cCalibrateForm::CalibrateFaderPosition);
    mUI->mFaderLabel->SetFontStyle(fonts->mLabelStyle);
    mUI->mFaderLabel->hide();
}

cCalibrateForm::~cCalibrateForm()
{
    delete mClient;
    delete mUI;
}

void cCalibrateForm::FaderCalibrationPressed()
{
    mUI->mFaderLabel->show();
    mUI->mFaderNextButton->show();
    mUI->mFaderStartButton->hide();
    // The last position of an earlier run leaves this button reading "Finish", so the text is set
    // again for each start.
    mUI->mFaderNextButton->SetLabelText(tr("Next"));
    mStep = 1;
    mClient->EnterFaderCalibration();
    mUI->mFaderLabel->SetText(tr("Move all faders to +10dB and press Next"));
}

void cCalibrateForm::CalibrateFaderPosition()
{
    // Steps count from 1 and points from 0: step 1 sends point 0 and step 5 sends point 4, so the
    // enum's order has to match the order of the prompts. When idle nothing is sent. The step does
    // not move here; that waits for the client's answer.
    if (mStep >= 1 && mStep <= 5)
        mClient->Calibrate(eFaderCalibrationPoint(mStep - 1));
}

// Point names the position just taken, so each case sets up the one after it. For example, the
// answer for 0dB sets step 3 and asks for the GEQ line, and the next press then sends point 2.
void cCalibrateForm::NextFaderPosition(eFaderCalibrationPoint Point)
{
    switch (Point) {
    case eFaderCalibrationPlus10dB:
        mStep = 2;
        mUI->mFaderLabel->SetText(tr("Move all faders to 0dB and press Next"));
        break;
    case eFaderCalibration0dB:
        mStep = 3;
        mUI->mFaderLabel->SetText(tr("Move all faders to GEQ line and press Next"));
        break;
    case eFaderCalibrationGEQLine:
        mStep = 4;
        mUI->mFaderLabel->SetText(tr("Move all faders to -30dB and press Next"));
        break;
    case eFaderCalibrationMinus30dB:
        mStep = 5;
        mUI->mFaderLabel->SetText(tr("Move all faders to -Inf and press Finish to exit"));
        mUI->mFaderNextButton->SetLabelText(tr("Finish"));
        break;
    case eFaderCalibrationMinusInf:
        // Cleared before the call so that ExitCalibration sees a finished run and does not cancel
        // it.
        mStep = 0;
        ExitCalibration();
        break;
    default: break;
    }
}

// A nonzero step means the run was broken off, so the cancel goes out first. The exit call follows
// in both cases, and the widgets return to showing Calibrate alone.
void cCalibrateForm::ExitCalibration()
{
    if (mStep != 0) {
        mClient->CancelFaderCalibration();
        mStep = 0;
    }
    mClient->ExitFaderCalibration();
    mUI->mFaderLabel->hide();
    mUI->mFaderNextButton->hide();
    mUI->mFaderStartButton->show();
}

void cCalibrateForm::AboutToHideForm()
{
    // Leaving the page midway abandons the run; when idle, nothing is sent to the client.
    if (mStep != 0)
        ExitCalibration();
}
