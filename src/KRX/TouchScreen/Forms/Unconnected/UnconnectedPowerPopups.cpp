/*
 * Makes the two power questions and passes three power actions on to the touch-screen dialog.
 * Nothing here links a question to its action: the form given to a popup receives the answer and
 * calls the matching function itself.
 */
#include "KRX/TouchScreen/Forms/Unconnected/UnconnectedPowerPopups.h"

#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Core/TouchScreenApplicationServices.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"

#include <QCoreApplication>

namespace UnconnectedPowerPopups {

cPopupMessage* CreatePowerDownPopup(cFormBase* form)
{
    // Only creates the question; the form keeps the pointer, calls Display when its button is
    // pressed and compares the pointer when the answer arrives.
    return new cPopupMessage(form, QCoreApplication::translate("cUICommonTr", "Power Down?"),
                             QCoreApplication::translate("Common Popup Messages", "Shut down the desk.\nContinue?"),
                             POPUP_BUTTONS_YES_NO, MESSAGE_ICON_POWER, false, true);
}

cPopupMessage* CreateRestartPopup(cFormBase* form)
{
    return new cPopupMessage(form, QCoreApplication::translate("cUICommonTr", "Restart?"),
                             QCoreApplication::translate("Common Popup Messages",
                                                         "This will restart the desk.\nContinue?"),
                             POPUP_BUTTONS_YES_NO, MESSAGE_ICON_POWER, false, true);
}

void ShutDown()
{
    // Looked up at each call and not kept, so no pointer to an earlier dialog can be used.
    if (cUserInterfaceDialog* dialog = cTouchScreenApplicationServices::Dialog())
        dialog->ShutDown();
}

void RestartSBC()
{
    if (cUserInterfaceDialog* dialog = cTouchScreenApplicationServices::Dialog())
        dialog->RestartSBC();
}

void RestartApplication()
{
    if (cUserInterfaceDialog* dialog = cTouchScreenApplicationServices::Dialog())
        dialog->RestartApplication();
}

} // namespace UnconnectedPowerPopups
