#pragma once
// The power-down and restart confirmations of the full-screen not-connected
// forms: "Yes"/"No" with the power icon, centred on the whole screen.
class cFormBase;
class cPopupMessage;

namespace UnconnectedPowerPopups {
cPopupMessage* CreatePowerDownPopup(cFormBase* form);
cPopupMessage* CreateRestartPopup(cFormBase* form);
// The touch-screen dialog's shut-down, restart of the desk's computer and
// restart of the application; nothing while no application is registered.
void ShutDown();
void RestartSBC();
void RestartApplication();
} // namespace UnconnectedPowerPopups
