/*
 * Builds the utility setup form and the West panel's form at scaled sizes and passes each to the
 * base handler under a holder name. The setup form is made in the constructor and its pointer kept
 * for later state changes. The West form is chosen by screen type, and no pointer to it is kept
 * here.
 */
#include "KRX/TouchScreen/Core/UtilityWestMenuHandlers.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/TouchScreen/Forms/EastWestSettingsSceneList.h"
#include "KRX/TouchScreen/Forms/UtilitySetupForm.h"
#include "KRX/TouchScreen/Forms/WestProcessingForm.h"

namespace {
constexpr int kWestPanelWidth = 112;
constexpr int kWestPanelHeight = 541;
} // namespace

cUtilitySetupMenuHandler::cUtilitySetupMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type,
                                                   cEventLogForm* eventLogForm)
    : cBuildingMenuHandler(parent, type), mEventLogForm(eventLogForm)
{
    CreateSetupForm();
}

void cUtilitySetupMenuHandler::CreateSetupForm()
{
    // The lambda parents the form to the holder it is given and stores the pointer that
    // SetScreenState uses.
    HoldBuilt(ScaledMenuFormSize(790, 600), "mUtilitySetupFormHolder",
              [this](QWidget* holder) { return mUtilitySetupForm = new cUtilitySetupForm(mEventLogForm, holder); });
}

void cUtilitySetupMenuHandler::SetScreenState(eScreenState state)
{
    if (!mUtilitySetupForm)
        CreateSetupForm();
    mUtilitySetupForm->SetScreenState(state);
}

void cWestMenuHandler::CreateForm()
{
    const QSize size = ScaledMenuFormSize(kWestPanelWidth, kWestPanelHeight);
    switch (mTouchScreenType) {
    case eTouchScreenProcessing:
    case eTouchScreenUnified: {
        // Made without a parent and initialised before Hold receives it.
        auto* form = new cWestProcessingForm(nullptr);
        form->Init();
        Hold(form, size, "mWestFormHolder");
        break;
    }
    case eTouchScreenSettings:
    case eTouchScreenExternal:
        Hold(new cEastWestSettingsSceneList(false, false,
                                            cScreenScaling::GetScaledGeometry(0, 0, kWestPanelWidth, kWestPanelHeight),
                                            "WEST_MAIN", "West Settings Form Scenes List", nullptr),
             size, "mWestFormHolder");
        break;
    // Any other type is only logged, so no form is held for it.
    default: QZ_ERROR("Unhandled Screen Mode"); break;
    }
}
