#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"

#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

void ApplySwitchStyleByName(cSwitchWidget* switchWidget, QString style)
{
    if (!switchWidget)
        return;
    if (style.startsWith("MOMENTARY_"))
        switchWidget->SetMomentary(true);
    else if (style.startsWith("LATCHING_GREY_"))
        switchWidget->SetMomentary(false);
    switchWidget->SetStyle(style);
    const cFontManager* fonts = cFontManager::Instance();
    switchWidget->SetFonts(fonts->mStyleWhite12, fonts->mStyleWhite12);
}
