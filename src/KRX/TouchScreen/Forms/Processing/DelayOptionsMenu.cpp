#include "KRX/TouchScreen/Forms/Processing/DelayOptionsMenu.h"

#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QCoreApplication>
#include <QVBoxLayout>

cFormContextMenu* CreateDelayOptionsMenu(cFormBase* page, QSize size, const QString& title, const char* helpTag,
                                         cDelayUnitsForm::eDelayUnitsChannelType type, cDelayUnitsForm** unitsForm)
{
    auto* menu = new cFormContextMenu(size, page, title, Qt::Vertical, QColor(0, 255, 0, 190).darker(200), false);
    menu->SetHelpTag(helpTag);
    menu->SetMenuPanelTitle(QCoreApplication::translate("cDelayOptionsMenu", "Delay Units"));
    cStyledPanel* panel = menu->GetPanel();
    auto* column = new QVBoxLayout(panel);
    // The form is laid out for the whole popup, its first control well below
    // the title bar: pushed down by the bar, the popup cut its temperature box.
    column->setContentsMargins(0, 0, 0, 0);
    *unitsForm = new cDelayUnitsForm(type, panel);
    column->addWidget(*unitsForm);
    return menu;
}
