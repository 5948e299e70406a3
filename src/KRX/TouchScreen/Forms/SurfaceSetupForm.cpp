#include "KRX/TouchScreen/Forms/SurfaceSetupForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ToolbarWidget.h"
#include "KRX/TouchScreen/Forms/Metering/MeteringBallisticsForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/OptionCardParentForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/PAFLForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/SurfaceAudioSyncForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/USBAudioManagerForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/BrightnessSetupForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/NameAndColourForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySetupForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/StripAssignmentsForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SurfacePreferencesForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/ExternalScreenForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/NetworkFormParent.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrCustomiseForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrSimulatorForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrStripAssignForm.h"
#include "KRX/TouchScreen/Forms/Setup/SetupHubTabs.h"
#include "KRX/TouchScreen/Forms/Setup/TabbedForm.h"

namespace SurfaceSetupFormLocal {
// The remote controllers of this side.
cFormBase* MakeIPCtlrDevicePage(cFormBase*) { return new cIPCtlrSelectForm(false, nullptr); }
cFormBase* MakeIPCtlrCustomisePage(cFormBase*) { return new cIPCtlrCustomiseForm(false, nullptr); }
cFormBase* MakeIPCtlrStripAssignPage(cFormBase*) { return new cIPCtlrStripAssignForm(false, nullptr); }
cFormBase* MakeIPCtlrSimulatorPage(cFormBase*) { return new cIPCtlrSimulatorForm(false, nullptr); }
// The surface's network page carries a help tag of its own; it starts with
// the surface's current network objects, the notice while either is missing.
cFormBase* MakeSurfaceNetworkPage(cFormBase*)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cFormBase* page = new cNetworkFormParent(holder->GetSurfaceNetworkConnectionCounter(),
                                             holder->GetSurfaceNetworkSettingsManager(), true, nullptr);
    page->SetHelpTag("SurfaceNetwork");
    return page;
}
// The VGA page offers the mirrors of the hub's own touch screens.
cFormBase* MakeSurfaceVGAPage(cFormBase* hub)
{
    return new cExternalScreenForm(static_cast<cSurfaceSetupForm*>(hub)->GetTouchScreenType(), nullptr);
}
// The option cards of the surface's two I/O ports.
cFormBase* MakeSurfaceIOPortsPage(cFormBase*) { return new cOptionCardParentForm(true, nullptr); }


// Labels are translated in the hub's context as tab labels. Tabs without a
// maker show a placeholder until their page is built.
const QList<sSetupHubPage> kPages = {
    {"Control", "Strip Assign", nullptr, &MakeSetupPage<cStripAssignmentsForm>},
    {"Control", "Name & Colour", nullptr, &MakeSetupPage<cNameAndColourForm>},
    {"Control", "SoftKeys", nullptr, &MakeSetupPage<cSoftkeySetupForm>},
    {"Control", "Surface Prefs", nullptr, &MakeSetupPage<cSurfacePreferencesForm>},
    {"Control", "Dimmer", nullptr, &MakeSetupPage<cBrightnessSetupForm>},
    {"Audio", "PAFL", nullptr, &MakeSetupPage<cPAFLForm>},
    {"Audio", "Audio Sync", nullptr, &MakeSetupPage<cSurfaceAudioSyncForm>},
    {"Audio", "Metering Ballistics", nullptr,
     &MakeSetupPage<cMeteringBallisticsForm>},
    {"Audio", "USB Audio", nullptr, &MakeSetupPage<cUSBAudioManagerForm>},
    {"Config", "Network", nullptr, &MakeSurfaceNetworkPage},
    // The VGA page links to the surface's "External Screen Settings", which
    // the editor's surface does not make: there its links stay unmade.
    {"Config", "VGA", nullptr, &MakeSurfaceVGAPage},
    {"Config", "I/O Ports", nullptr, &MakeSurfaceIOPortsPage},
    {"IP Controller", "Device Manager", nullptr, &MakeIPCtlrDevicePage},
    {"IP Controller", "Quick Setup", nullptr, &MakeIPCtlrStripAssignPage},
    {"IP Controller", "Advanced", nullptr, &MakeIPCtlrCustomisePage},
    {"IP Controller", "Simulator", nullptr, &MakeIPCtlrSimulatorPage},
};

const QList<sSetupHubMetaTab> kMetaTabs = {
    {"Control", "ControlSetup"},
    {"Audio", "AudioSetup"},
    {"Config", "ConfigSetup"},
    {"IP Controller", "IPControllerSetup"},
};
} // namespace SurfaceSetupFormLocal

cSurfaceSetupForm::cSurfaceSetupForm(eTouchScreenType type, QWidget* parent)
    : cFormBaseTouchScreenTypeAware(type, parent), mUi(new Ui_cTabbedForm)
{
    using namespace SurfaceSetupFormLocal;
    SetHelpTag("SurfaceSetup");
    mUi->setupUi(this);
    setObjectName("cSurfaceSetupForm");
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    mUi->mTitleToolbar->SetTitle(tr("Surface", "Page title"));
    // The active child until a page is shown.
    AddChildForm(new cFormBase(this));
    mTabs = new cSetupHubTabs(this, mUi, "cSurfaceSetupForm");
    mTabs->Build(kMetaTabs, kPages, {"Audio", "Control", "Config", "IP Controller"});
    SetHelpSubTag("AudioSetup");
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::SurfaceNetworkConnectionCounterChanged, this,
            &cSurfaceSetupForm::AssignNetworkTabContents);
    connect(holder, &cUIManagerHolder::SurfaceNetworkSettingsManagerChanged, this,
            &cSurfaceSetupForm::AssignNetworkTabContents);
}

cSurfaceSetupForm::~cSurfaceSetupForm() { delete mUi; }

// A page not made yet takes the current objects when it is.
void cSurfaceSetupForm::AssignNetworkTabContents()
{
    if (auto* page = qobject_cast<cNetworkFormParent*>(mTabs->GetPage("Network"))) {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        page->SetNetworkObjects(holder->GetSurfaceNetworkConnectionCounter(),
                                holder->GetSurfaceNetworkSettingsManager(), true);
    }
}

void cSurfaceSetupForm::SetScreenState(eScreenState state)
{
    struct sTarget {
        eScreenState mState;
        const char* mMetaTab;
        const char* mTab;
    };
    static const sTarget kTargets[] = {
        {SCREEN_STATE_TFT_BRIGHTNESS, "Control", "Dimmer"},
        {SCREEN_STATE_STRIP_ASSIGNMENT, "Control", "Strip Assign"},
        {SCREEN_STATE_SURFACE_AUDIO_SYNC, "Audio", "Audio Sync"},
        {SCREEN_STATE_SOFT_KEYS, "Control", "SoftKeys"},
    };
    if (state == SCREEN_STATE_USB_AUDIO) {
        QZ_ERROR("Unable to handle USB Audio Screen State");
        return;
    }
    for (const sTarget& target : kTargets) {
        if (target.mState == state) {
            mScreenState = state;
            mTabs->RequestTab(target.mMetaTab, target.mTab);
            return;
        }
    }
    QZ_ERROR("Unknown screen state %d", int(state));
}

void cSurfaceSetupForm::ConnectTFTBrightnessControl()
{
    if (auto* page = qobject_cast<cBrightnessSetupForm*>(mTabs->PreparePage("Control", "Dimmer")))
        page->ConnectTFTBrightnessControl();
    mTFTBrightnessConnected = true;
}
