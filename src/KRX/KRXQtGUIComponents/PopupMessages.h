#pragma once
// Texts of recurring popups, with the confirmation set that goes with them.
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"

inline const tPopupButtons CONFIRM_BUTTONS_YES_NO{BUTTON_YES, BUTTON_NO, BUTTON_NONE, BUTTON_NONE};

inline const QString MESSAGE_PLEASE_WAIT = QStringLiteral("Please wait...");
// Each line of the two desk messages is shown as its own label.
inline const QString MESSAGE_RESTART_DESK = QStringLiteral("This will restart the desk.\nContinue?");
inline const QString MESSAGE_SHUT_DOWN_DESK = QStringLiteral("Shut down the desk.\nContinue?");
inline const QString MESSAGE_EMPTY_NAME_TITLE = QStringLiteral("Empty Name");
inline const QString MESSAGE_EMPTY_NAME_TEXT = QStringLiteral("Please enter a name");
