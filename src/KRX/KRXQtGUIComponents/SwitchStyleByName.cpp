#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"

#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

void ApplySwitchStyleByName(cSwitchWidget* switchWidget, const QString& style)
{
    if (!switchWidget)
        return;
    const cProjectFontManager* fonts = cProjectFontManager::Instance();
    static const char* const kMomentaryPrefixes[] = {"MOMENTARY_GREEN", "MOMENTARY_RED", "MOMENTARY_YELLOW",
                                                     "MOMENTARY_BLUE", "MOMENTARY_DEFAULT"};
    static const char* const kLatchingGreyPrefixes[] = {"LATCHING_GREY_GREEN", "LATCHING_GREY_RED",
                                                        "LATCHING_GREY_YELLOW"};
    for (const char* prefix : kMomentaryPrefixes) {
        if (style.startsWith(QLatin1String(prefix))) {
            switchWidget->SetStyle(style);
            switchWidget->SetMomentary(true);
            switchWidget->SetFonts(fonts->mStyleArial12_D1D3D4, fonts->mStyleArial12_D1D3D4,
                                   fonts->mStyleArial12_444444);
            return;
        }
    }
    for (const char* prefix : kLatchingGreyPrefixes) {
        if (style.startsWith(QLatin1String(prefix))) {
            switchWidget->SetStyle(style);
            switchWidget->SetMomentary(false);
            switchWidget->SetFonts(fonts->mStyleArial12_1D1D1D, fonts->mStyleArial12_D1D3D4,
                                   fonts->mStyleArial14_58595B);
            return;
        }
    }
    switchWidget->SetStyle(style);
    switchWidget->SetMomentary(false);
    switchWidget->SetFonts(fonts->mStyleArial14_FFFFFF, fonts->mStyleArial14_FFFFFF, fonts->mStyleArial14_58595B);
}
