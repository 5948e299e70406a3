/*
 * Places popup panels and keyboards on the local layers of the page that owns them, takes them off
 * again, and builds the lists, drivers and message boxes those panels use. The functions keep no
 * state between calls, and what they create goes back to the caller through a return value or a
 * reference. Show, ShowKeyboard and Remove each go through DisconnectExternalControl, so a
 * hardware control does not stay attached to a widget that has just been covered or removed. A
 * null owner skips the layer call but still lets go of the control.
 */
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrPopupPanel.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/ChannelSelectForm.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>

#include <QWidget>

namespace IPCtlrPopupPanel {

QRect CentredRect(const QWidget* panel)
{
    // The panel's size is taken as it stands and is not multiplied by the scale, so the panel must
    // already have its final size. At scale 1 a 301 x 200 panel lands at (245, 200): 395 - 150 and
    // 300 - 100, the 150 coming from integer division.
    const double s = cScreenScaling::GetScalingFactor();
    const int w = panel->width();
    const int h = panel->height();
    return QRect(int(s * 790 / 2 - w / 2), int(s * 600 / 2 - h / 2), w, h);
}

void DisconnectExternalControl()
{
    // The manager can be null, and then there is nothing to let go of.
    if (cExternalControllerManagerBase* manager = cFormBase::GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
}

QRect Show(cLayeredParent* owner, QWidget* panel)
{
    // Measured before the panel is added, and returned even when there is no owner, so the caller
    // can keep it for hit tests.
    const QRect rect = CentredRect(panel);
    DisconnectExternalControl();
    if (owner)
        owner->AddToLocalLayer(panel, rect, kPanelLayer, true);
    return rect;
}

void ShowKeyboard(cLayeredParent* owner, QWidget* keyboard, const QRect& rect)
{
    DisconnectExternalControl();
    if (owner)
        owner->AddToLocalLayer(keyboard, rect, kKeyboardLayer, true);
}

void Remove(cLayeredParent* owner, QWidget* widget)
{
    if (owner)
        owner->RemoveFromLocalLayer(widget);
    DisconnectExternalControl();
}

void StyleApplyCancelClose(cSwitchWidget* apply, cSwitchWidget* cancel, cSwitchWidget* close)
{
    const sFontStyle& font = cTouchScreenFontManager::Instance()->mButtonStyle;
    const struct {
        cSwitchWidget* mSwitch;
        const char* mStyle;
        const char* mLabel;
    } buttons[] = {{apply, "MOMENTARY_GREEN", "Apply"}, {cancel, "MOMENTARY_RED", "Cancel"},
                   {close, "MOMENTARY_RED", "Close"}};
    for (const auto& button : buttons) {
        ApplySwitchStyleByName(button.mSwitch, button.mStyle);
        // Pins the height the switch has at this point, so a layout cannot stretch or squeeze it
        // later.
        button.mSwitch->setFixedHeight(button.mSwitch->height());
        button.mSwitch->SetFonts(font, font, font);
        button.mSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", button.mLabel, "Button label"));
    }
}

QString NamePrefix(bool mixRackSide)
{
    return mixRackSide ? QStringLiteral("IP Ctlr StageBox ") : QStringLiteral("IP Ctlr Surface ");
}

cListSelectionWidget* CreateFunctionList(cFormBase* owner, QWidget* parent)
{
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    auto* list = new cListSelectionWidget(parent);
    list->Init(owner, owner, fonts->mListStyle, fonts->mListSelectedStyle, fonts->mListStyle,
               fonts->mListPopupStyle);
    return list;
}

cListboxControlDriverWrapper* CreateFunctionListDriver(cListSelectionWidget* list, const char* name)
{
    // The limit counts bytes: a name of 70 characters loses its last 7, so names that differ only
    // beyond the 63rd become the same.
    const QByteArray driverName = QByteArray(name).left(63);
    return new cListboxControlDriverWrapper(
        list->GetUserControl(), driverName.constData(),
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr,
        cListboxControlDriverWrapper::SWITCH_DRIVER);
}

void CreateUnsavedChangesPopups(cFormBase* owner, QWidget* panel, cPopupMessage*& unsaved, cPopupMessage*& invalid)
{
    // The class name comes from the panel's run-time type, so each panel class is looked up under
    // its own translation context. A class without Q_OBJECT would report its base class here.
    const char* context = panel->metaObject()->className();
    unsaved = new cPopupMessage(owner, QCoreApplication::translate(context, "Unsaved Changes"),
                                QCoreApplication::translate(context, "Apply/Discard alterations or press Cancel to return."),
                                POPUP_BUTTONS_APPLY_DISCARD_CANCEL, MESSAGE_ICON_WARNING, true, true, panel);
    invalid = new cPopupMessage(owner, QCoreApplication::translate(context, "Invalid Unsaved Changes"),
                                QCoreApplication::translate(context, "Discard alterations or press Cancel to return."),
                                POPUP_BUTTONS_DISCARD_CANCEL, MESSAGE_ICON_WARNING, true, true, panel);
}

void ShowOnly(const QList<QWidget*>& all, const QList<QWidget*>& shown)
{
    // A frame that is in `shown` but not in `all` is left as it is.
    for (QWidget* frame : all)
        frame->setVisible(shown.contains(frame));
}

bool AllSelectionsValid(const QList<cChannelSelectForm*>& pickers)
{
    // Stops at the first invalid picker; an empty list counts as valid.
    for (cChannelSelectForm* picker : pickers)
        if (!picker->IsSelectionValid())
            return false;
    return true;
}

void DisconnectAll(QList<QMetaObject::Connection>& connections)
{
    for (const QMetaObject::Connection& connection : connections)
        QObject::disconnect(connection);
    // Emptied so that a second call does nothing and new connections can be gathered in the same
    // list.
    connections.clear();
}

} // namespace IPCtlrPopupPanel
