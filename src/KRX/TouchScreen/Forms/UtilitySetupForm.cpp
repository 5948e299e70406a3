#include "KRX/TouchScreen/Forms/UtilitySetupForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/ToolbarWidget.h"
#include "KRX/TouchScreen/Forms/EventLogForm.h"
#include "KRX/TouchScreen/Forms/Setup/CalibrateForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/MIDIForm.h"
#include "KRX/TouchScreen/Forms/Setup/Memory/LibraryManagerForm.h"
#include "KRX/TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"
#include "KRX/TouchScreen/Forms/Setup/Utility/DateTimeForm.h"
#include "KRX/TouchScreen/Forms/Setup/Utility/FirmwareUpdateForm.h"
#include "KRX/TouchScreen/Forms/Setup/SetupHubTabs.h"
#include "KRX/TouchScreen/Forms/Setup/TabbedForm.h"

namespace UtilitySetupFormLocal {
// Labels are translated in the hub's context as tab labels. Tabs without a
// maker show a placeholder until their page is built.
// The firmware page of a setup hub: popups inside the page, update and restart.
cFormBase* MakeFirmwarePage(cFormBase*) { return new cFirmwareUpdateForm(false, false, nullptr); }

const QList<sSetupHubPage> kPages = {
    {"Memory", "Show Manager", nullptr, &MakeSetupPage<cShowManagerForm>},
    {"Memory", "Library Manager", nullptr, &MakeSetupPage<cLibraryManagerForm>},
    {"Utility", "Diagnostics", nullptr, nullptr},
    {"Utility", "Date & Time", nullptr, &MakeSetupPage<cDateTimeForm>},
    {"Utility", "Calibration", nullptr, &MakeSetupPage<cCalibrateForm>},
    {"Utility", "Firmware", nullptr, &MakeFirmwarePage},
    {"Control", "MIDI", nullptr, &MakeSetupPage<cMIDIForm>},
};

const QList<sSetupHubMetaTab> kMetaTabs = {
    {"Memory", "MemorySetup"},
    {"Utility", "UtilitySetup"},
    {"Control", "ControlSetup"},
};
} // namespace UtilitySetupFormLocal

cUtilitySetupForm::cUtilitySetupForm(cEventLogForm* eventLogForm, QWidget* parent)
    : cFormBase(parent), mUi(new Ui_cTabbedForm), mEventLogForm(eventLogForm)
{
    using namespace UtilitySetupFormLocal;
    SetHelpTag("UtilitySetup");
    mUi->setupUi(this);
    setObjectName("cUtilitySetupForm");
    cScreenScaling::ScaleWidgetUIChildren(this);
    mUi->mTitleToolbar->SetTitle(tr("Utility", "Page title"));
    if (!mEventLogForm)
        mEventLogForm = new cEventLogForm(nullptr);
    mTabs = new cSetupHubTabs(this, mUi, "cUtilitySetupForm");
    // The event log page is the first child, so the active one until a page is shown.
    mTabs->SetPage("Diagnostics", mEventLogForm);
    mTabs->Build(kMetaTabs, kPages, {"Control", "Memory", "Utility"});
    SetHelpSubTag("UtilitySetup");
}

cUtilitySetupForm::~cUtilitySetupForm() { delete mUi; }

void cUtilitySetupForm::SetScreenState(eScreenState state)
{
    // The event log source whose latest error is picked, by state from 2.
    static const int kSources[] = {-1, 0, 1, 3};
    if (state < 2 || state > 5) {
        QZ_ERROR("Unknown screen state %d", int(state));
        return;
    }
    mScreenState = state;
    mTabs->RequestTab("Utility", "Diagnostics");
    if (kSources[state - 2] >= 0)
        mEventLogForm->CentreOnMostRecentError(eEventLogSources(kSources[state - 2]));
}
