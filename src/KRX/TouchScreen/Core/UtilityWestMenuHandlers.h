#pragma once
// The menu handlers of the utility setup page and of the West panel.
#include "KRX/KRXQtGUIComponents/ScreenState.h"
#include "KRX/TouchScreen/Core/MenuHandlers.h"

class cEventLogForm;
class cUtilitySetupForm;

class cUtilitySetupMenuHandler : public cBuildingMenuHandler
{
    Q_OBJECT
public:
    // Builds the hub at once; the event log page may be null.
    cUtilitySetupMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, cEventLogForm* eventLogForm);
    void CreateSetupForm();
    // Builds a missing hub first.
    void SetScreenState(eScreenState state);
    cUtilitySetupForm* GetSetupForm() const { return mUtilitySetupForm; }

protected:
    void BuildForm() override { CreateSetupForm(); }

private:
    cEventLogForm* mEventLogForm;
    cUtilitySetupForm* mUtilitySetupForm = nullptr;
};

// The west processing panel on processing and unified screens, a scene list
// on settings and external ones; made when first asked for.
class cWestMenuHandler : public cBuildingMenuHandler
{
    Q_OBJECT
public:
    using cBuildingMenuHandler::cBuildingMenuHandler;
    void CreateForm();

protected:
    void BuildForm() override { CreateForm(); }
};
