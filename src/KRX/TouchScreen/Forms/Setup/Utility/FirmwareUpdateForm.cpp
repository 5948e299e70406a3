/*
 * Builds the page in one pass from a version snapshot that the form owns, then turns a press of
 * the update button into a restart request. The press only opens a confirmation popup. The answer
 * comes back through ActionPopupResult, which creates the marker file and then asks the dialog to
 * restart. Version texts are copied into the rows during construction and no method here refreshes
 * them, so newer versions appear only on a newly built form.
 */
#include "KRX/TouchScreen/Forms/Setup/Utility/FirmwareUpdateForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenApplicationServices.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QFile>

#include <cmath>

// Empty middle or right texts are skipped together with their separator: "1.2", "" and "1.3" give
// "1.2 / 1.3", and "1.2" with two empty texts stays "1.2".
QString cFirmwareUpdateForm::MotorFaderText(const QString& left, const QString& mid, const QString& right)
{
    QString text = left;
    for (const QString& next : {mid, right})
        if (!next.isEmpty())
            text += " / " + next;
    return text;
}

cFirmwareUpdateForm::cFirmwareUpdateForm(bool fullScreenPopups, bool restartOnly, QWidget* parent)
    : cFormBase(parent), mFirmwareVersions(new cUIFirmwareVersions()), mPanel(nullptr), mUpdateButton(nullptr),
      mWarningPopup(nullptr), mRestartPopup(nullptr), mRestartOnly(restartOnly)
{
    setObjectName("cFirmwareUpdateForm");
    SetHelpTag("FirmwareUpdate");
    const double s = cScreenScaling::GetScalingFactor();
    // Cuts the fraction off instead of rounding, so at a factor of 1.25 a margin of 7 becomes 8,
    // not 9.
    auto scaled = [s](double value) { return int(value * s); };
    setFixedSize(scaled(770), scaled(500));
    mPanel = new cStyledPanel(this);
    mPanel->setGeometry(scaled(7), scaled(7), width() - scaled(14), height() - scaled(12));
    mPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");

    // The order of this table is the order on screen, and the loop below picks out rows 0 and 11
    // by number. Inserting a row above "MixRack:" means changing kRows and both tests for 11.
    const cUIFirmwareVersions& v = *mFirmwareVersions;
    const struct {
        QString mLabel;
        QString mValue;
    } rows[kRows] = {
        {"Surface:", v.mSurfaceModel},
        {tr("Touchscreen Firmware:"), v.mTouchScreenFirmware},
        {tr("Surface Firmware:"), v.mSurfaceFirmware},
        {tr("Surface Processing Board Driver:"), v.mSurfaceProcessingBoard},
        {tr("Surface Digital Audio Board Driver:"), v.mSurfaceDigitalAudioBoard},
        {tr("Motor Fader Drivers:"), MotorFaderText(v.mSurfaceMotorFaderLeft, v.mSurfaceMotorFaderMid,
                                                    v.mSurfaceMotorFaderRight)},
        {tr("Help Set:"), v.mHelp},
        {tr("Factory Shows:"), v.mFactoryShows},
        {tr("Factory Libraries:"), v.mFactoryLibraries},
        {tr("Bootloader:"), v.mBootloader},
        {tr("Operating System:"), v.mOperatingSystem},
        {"MixRack:", v.mMixRackModel},
        {tr("MixRack Firmware:"), v.mMixRackFirmware},
        {tr("DSP Board Driver:"), v.mMixRackDSPBoard},
    };
    cProjectFontManager* fonts = cTouchScreenFontManager::Instance()->mProjectFontManager;
    // At a factor of 1 the rows are 29 apart: row 0 starts at 10 and row 10 at 300. The extra gap
    // puts row 11 at 334 and the last row at 392, so it ends at 416, above the button.
    int top = scaled(10);
    for (int row = 0; row < kRows; ++row) {
        // The two unit names act as headings and get the larger font.
        const bool unitRow = row == 0 || row == 11;
        const sFontStyle& style = unitRow ? fonts->mStyleArial14_D1D3D4 : fonts->mStyleArial12_D1D3D4;
        if (row == 11)
            top += scaled(5);
        mLabels[row] = new cTextDisplay(rows[row].mLabel, style, mPanel);
        mLabels[row]->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        mLabels[row]->setGeometry(scaled(62), top, scaled(300), scaled(24));
        mValues[row] = new cTextDisplay(rows[row].mValue, style, mPanel);
        mValues[row]->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        mValues[row]->setGeometry(scaled(377), top, scaled(450), scaled(24));
        top += scaled(24) + scaled(5);
    }

    mUpdateButton = new cSwitchWidget(this);
    mUpdateButton->setObjectName("mUpdateButton");
    ApplySwitchStyleByName(mUpdateButton, "MOMENTARY_DEFAULT");
    mUpdateButton->SetLabelText(tr("Update"));
    const int buttonWidth = int(std::lround(80 * s));
    // Centred from the rounded width: at a factor of 1, (770 - 80) / 2 puts the left edge at 345.
    mUpdateButton->setGeometry((width() - buttonWidth) / 2, height() - scaled(50), buttonWidth,
                               int(std::lround(30 * s)));
    connect(mUpdateButton, &cSwitchWidget::Released, this, &cFirmwareUpdateForm::UpdateButtonClicked);

    // An update resets the desk: always a "Utility" matter, accepted surface or not.
    mUpdateBlocker = new cPermissionBlockingWidget(mUpdateButton, this, eUP_Utility);

    // Both popups are made up front and kept, because ActionPopupResult recognises them by
    // pointer.
    mWarningPopup = new cPopupMessage(
        this, tr("Firmware Update"),
        tr("Warning! Updating Vorda firmware resets its parameters and preferences. If you \nwant to keep your "
           "current settings then please save these as a User Show first.\n\nUpdating firmware does not delete "
           "User Shows or User Profiles.\n\nContinue?"),
        POPUP_BUTTONS_YES_NO, MESSAGE_ICON_POWER, true, true);
    mRestartPopup = new cPopupMessage(
        this, tr("Firmware Update"),
        QCoreApplication::translate("Common Popup Messages", "This will restart the desk.\nContinue?"),
        POPUP_BUTTONS_YES_NO, MESSAGE_ICON_POWER, true, true);
    if (fullScreenPopups)
        mWarningPopup->SetScreenDimensions(scaled(1024), scaled(768));
}

// The snapshot is created without a Qt parent, so it has to be deleted here.
cFirmwareUpdateForm::~cFirmwareUpdateForm() { delete mFirmwareVersions; }

void cFirmwareUpdateForm::UpdateButtonClicked()
{
    (mRestartOnly ? mRestartPopup : mWarningPopup)->Display();
}

// Both confirmations lead to the same steps; mRestartOnly changes only the question asked.
void cFirmwareUpdateForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // Any other answer, or an answer from some other popup, must leave no marker and cause no
    // restart.
    if (result != MESSAGE_RESULT_POSITIVE_ACTION || (popup != mWarningPopup && popup != mRestartPopup))
        return;
    const QString path = cFileLocations::FirmwareUpdateRequestFilePath();
    // Nothing is written to the file: opening it creates it, or empties an existing one. This
    // comes before the restart call so that the marker is already on disk when the restart begins.
    QFile marker(path);
    if (marker.open(QIODevice::WriteOnly | QIODevice::Truncate))
        marker.close();
    else
        QZ_ERROR("Could not open file %s", path.toUtf8().constData());
    if (cUserInterfaceDialog* dialog = cTouchScreenApplicationServices::Dialog())
        dialog->RestartApplication();
}
