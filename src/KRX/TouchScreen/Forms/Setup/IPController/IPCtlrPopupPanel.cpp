#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrPopupPanel.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>

#include <QWidget>

namespace IPCtlrPopupPanel {

QRect CentredRect(const QWidget* panel)
{
    const double s = cScreenScaling::GetScalingFactor();
    const int w = panel->width();
    const int h = panel->height();
    return QRect(int(s * 790 / 2 - w / 2), int(s * 600 / 2 - h / 2), w, h);
}

void DisconnectExternalControl()
{
    if (cExternalControllerManagerBase* manager = cFormBase::GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
}

QRect Show(cLayeredParent* owner, QWidget* panel)
{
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
        button.mSwitch->setFixedHeight(button.mSwitch->height());
        button.mSwitch->SetFonts(font, font, font);
        button.mSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", button.mLabel, "Button label"));
    }
}

} // namespace IPCtlrPopupPanel
