#pragma once
// Opening a setup page through its hub as a user does: the hub's screen,
// then its meta-tab and tab, until the page is shown with the builder idle.
#include "EditorDriverSupport.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/MixrackSetupForm.h"
#include "KRX/TouchScreen/Forms/Setup/SetupHubTabs.h"
#include "KRX/TouchScreen/Forms/SurfaceSetupForm.h"
#include "KRX/TouchScreen/Forms/UtilitySetupForm.h"

namespace EditorDriverSupport {

// The tabs of the hub shown in the main area, if it is the one asked for.
inline cSetupHubTabs* HubsTabsOf(cFormBase* shown, eTFTSwitchStates screen)
{
    switch (screen) {
    case TFT_SWITCH_SETUP_MIXRACK:
        if (auto* hub = qobject_cast<cMixrackSetupForm*>(shown))
            return hub->GetTabs();
        return nullptr;
    case TFT_SWITCH_SETUP_SURFACE:
        if (auto* hub = qobject_cast<cSurfaceSetupForm*>(shown))
            return hub->GetTabs();
        return nullptr;
    case TFT_SWITCH_SETUP_UTILITY:
        if (auto* hub = qobject_cast<cUtilitySetupForm*>(shown))
            return hub->GetTabs();
        return nullptr;
    default: return nullptr;
    }
}


// The page of that hub tab once it is shown with the builder idle; on the way
// it asks for the hub and then the tab.
inline cFormBase* HubsOpenPage(cUserInterfaceDialog* dialog, cFormBase* shown, eTFTSwitchStates screen, const char* metaTab,
                        const char* tabName, qint64& idleSince, qint64 now, qint64 quietMs)
{
    cSetupHubTabs* tabs = HubsTabsOf(shown, screen);
    if (!tabs) {
        if (dialog->GetCurrentTFTState() != screen)
            dialog->SetTFTState(screen);
        return nullptr;
    }
    cTab* tab = tabs->GetTab(metaTab, tabName);
    if (tabs->GetActiveTab() != tab) {
        tabs->RequestTab(metaTab, tabName);
        return nullptr;
    }
    auto* page = static_cast<cFormBase*>(tab->GetUserData());
    if (!page || !page->isVisible() || !BuilderIdleFor(idleSince, now, quietMs))
        return nullptr;
    return page;
}

} // namespace EditorDriverSupport
