#pragma once
// What the remote-controller pages' popup panels share: they float centred in
// the 790 x 600 local area of the page that owns them (layer 2, their
// keyboards at layer 6), let go of the external rotary when they open or
// close, and ignore a touch on the blocking layer that falls inside them.
#include "QtGUIComponents/Widgets/LayeredParent.h"

#include <QRect>

class QWidget;
class cSwitchWidget;

namespace IPCtlrPopupPanel {

constexpr eUILayer kPanelLayer = eUILayer(2);
constexpr eUILayer kKeyboardLayer = eUILayer(6);

// The panel's place, centred in the scaled 790 x 600 area.
QRect CentredRect(const QWidget* panel);
// Adds the panel at its centred place and returns that place.
QRect Show(cLayeredParent* owner, QWidget* panel);
// Adds a keyboard at `rect` on the keyboard layer.
void ShowKeyboard(cLayeredParent* owner, QWidget* keyboard, const QRect& rect);
// Removes a panel or keyboard and lets go of the external rotary.
void Remove(cLayeredParent* owner, QWidget* widget);
void DisconnectExternalControl();
// The panels' "Apply", "Cancel" and "Close" switches: green, red, red, 30 high.
void StyleApplyCancelClose(cSwitchWidget* apply, cSwitchWidget* cancel, cSwitchWidget* close);

} // namespace IPCtlrPopupPanel
