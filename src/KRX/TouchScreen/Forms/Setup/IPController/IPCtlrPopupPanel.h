#pragma once
// What the remote-controller pages' popup panels share: they float centred in
// the 790 x 600 local area of the page that owns them (layer 2, their
// keyboards at layer 6), let go of the external rotary when they open or
// close, and ignore a touch on the blocking layer that falls inside them.
#include "QtGUIComponents/Widgets/LayeredParent.h"

#include <QList>
#include <QMetaObject>
#include <QRect>
#include <QString>

class QObject;
class QWidget;
class cChannelSelectForm;
class cFormBase;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPopupMessage;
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

// What the key and encoder setup panels share.
// The start of their pickers' driver names.
QString NamePrefix(bool mixRackSide);
// The function list in its labelled place, in the touch screen's list fonts.
cListSelectionWidget* CreateFunctionList(cFormBase* owner, QWidget* parent);
// The list's switch driver, named at most 63 characters of `name`.
cListboxControlDriverWrapper* CreateFunctionListDriver(cListSelectionWidget* list, const char* name);
// "Unsaved Changes" (Apply, Discard, Cancel) and "Invalid Unsaved Changes"
// (Discard, Cancel), translated in the panel's context.
void CreateUnsavedChangesPopups(cFormBase* owner, QWidget* panel, cPopupMessage*& unsaved, cPopupMessage*& invalid);
// Every frame hidden but those shown.
void ShowOnly(const QList<QWidget*>& all, const QList<QWidget*>& shown);
bool AllSelectionsValid(const QList<cChannelSelectForm*>& pickers);
void DisconnectAll(QList<QMetaObject::Connection>& connections);

} // namespace IPCtlrPopupPanel
