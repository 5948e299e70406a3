/*
 * Builds the lost-connection screen: a heading, one line for each flag that is set, and two
 * buttons. Each button's slot marks its request pending and displays that button's confirmation
 * popup. The answer comes back through ActionPopupResult, which either clears the pending mark or
 * disables both buttons and starts the shutdown or restart. The two requests keep separate pending
 * marks, so one does not block the other's popup.
 */
#include "KRX/TouchScreen/Forms/Unconnected/LostCommsForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Unconnected/UnconnectedPowerPopups.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>

cLostCommsForm::cLostCommsForm(bool surfaceReportsLostComms, bool lostCommsToSurface, bool lostCommsToMixRack,
                               QWidget* parent)
    : cFormBase(parent), mFlags{surfaceReportsLostComms, lostCommsToSurface, lostCommsToMixRack}
{
    setObjectName("cLostCommsForm");
    auto* panel = new cStyledPanel(this);
    panel->setGeometry(cScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    panel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    const int cx = panel->width() / 2;
    const int cy = panel->height() / 2;

    // Each line keeps its own row, shown or not: the offsets are pixels, not
    // scaled, around the centre of the screen.
    struct sLine {
        bool mShown;
        const char* mText;
        int mTop;
    };
    const sLine lines[] = {
        {true, QT_TR_NOOP("Lost Communications"), -105},
        {surfaceReportsLostComms, QT_TR_NOOP("Surface reports lost communications"), -75},
        {lostCommsToSurface, QT_TR_NOOP("Lost communications to Surface"), -45},
        {lostCommsToMixRack, QT_TR_NOOP("Lost communications to MixRack"), -15},
    };
    const sFontStyle& style = cTouchScreenFontManager::Instance()->mLabelStyle;
    for (const sLine& line : lines) {
        // With only the mix rack flag set on a panel 768 high, the centre is 384, so the heading
        // sits at 279 and the mix rack line at 369, with the two rows between them left blank.
        if (!line.mShown)
            continue;
        // The table holds untranslated literals that are only marked for translation, so the
        // lookup has to happen here.
        auto* text = new cTextDisplay(tr(line.mText), style, this);
        text->SetAlignment(Qt::AlignCenter);
        text->setGeometry(cx - 100, cy + line.mTop, 200, 30);
        mLines.append(text);
    }

    mPowerDownButton = new cSwitchWidget(panel);
    mRestartButton = new cSwitchWidget(panel);
    ApplySwitchStyleByName(mPowerDownButton, "MOMENTARY_DEFAULT");
    ApplySwitchStyleByName(mRestartButton, "MOMENTARY_DEFAULT");
    mPowerDownButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Power Down", "Button label"));
    mRestartButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Restart", "Button label"));
    // The buttons mirror each other around the centre: with cx at 512 they span 237 to 417 and 607
    // to 787.
    mPowerDownButton->setGeometry(cx - 275, cy + 285, 180, 30);
    mRestartButton->setGeometry(cx + 95, cy + 285, 180, 30);
    connect(mPowerDownButton, &cSwitchWidget::Pressed, this, &cLostCommsForm::ShutDownPressed, Qt::DirectConnection);
    connect(mRestartButton, &cSwitchWidget::Pressed, this, &cLostCommsForm::RestartPressed, Qt::DirectConnection);

    // Both pointers are kept because ActionPopupResult tells the popups apart by comparing against
    // them.
    mPowerDownPopup = UnconnectedPowerPopups::CreatePowerDownPopup(this);
    mRestartPopup = UnconnectedPowerPopups::CreateRestartPopup(this);
}

void cLostCommsForm::ShutDownPressed()
{
    // A request stays pending from the press until a negative answer, so repeated presses cannot
    // display the popup twice.
    if (mPowerDownPending)
        return;
    mPowerDownPending = true;
    mPowerDownPopup->Display();
}

void cLostCommsForm::RestartPressed()
{
    if (mRestartPending)
        return;
    mRestartPending = true;
    mRestartPopup->Display();
}

void cLostCommsForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // Any result other than the positive action counts as a refusal.
    const bool yes = result == MESSAGE_RESULT_POSITIVE_ACTION;
    if (popup == mPowerDownPopup) {
        if (!yes) {
            // Clearing the mark lets the button open its popup again.
            mPowerDownPending = false;
            return;
        }
        // Both buttons go off before the action starts, so neither request can be made from them
        // while it runs. The pending mark stays set on this path.
        mPowerDownButton->setEnabled(false);
        mRestartButton->setEnabled(false);
        UnconnectedPowerPopups::ShutDown();
    } else if (popup == mRestartPopup) {
        if (!yes) {
            mRestartPending = false;
            return;
        }
        mPowerDownButton->setEnabled(false);
        mRestartButton->setEnabled(false);
        UnconnectedPowerPopups::RestartApplication();
    }
}
