/*
 * Builds the mix-rack setup hub from two tables: the meta-tabs, and the pages under them, each
 * with a function that makes its form. The constructor lays out the form, hands both tables to the
 * tab helper and listens to the manager holder. From then on the tab helper does the showing, and
 * this code steps in at three points: it tells the mute groups page its group, passes changed
 * network objects to the network page, and turns a screen state into a tab request. The texts in
 * the tables double as lookup keys, so the literals used further down have to match them.
 */
#include "KRX/TouchScreen/Forms/MixrackSetupForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ToolbarWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenApplicationServices.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/Metering/MixrackSigGenSettingsForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/AudioSyncForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/OptionCardParentForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/SigGenAssignmentForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/TalkbackSourceSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/MixerConfigForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/NetworkFormParent.h"
#include "KRX/TouchScreen/Forms/Setup/Config/StereoConfigForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/UserProfilesForm.h"
#include "KRX/TouchScreen/Forms/Setup/MuteGroups/MuteGroupsForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrCustomiseForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrSimulatorForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrStripAssignForm.h"
#include "KRX/TouchScreen/Forms/Setup/SetupHubTabs.h"
#include "KRX/TouchScreen/Forms/Setup/TabbedForm.h"

namespace MixrackSetupFormLocal {
// The remote controllers of this side.
cFormBase* MakeIPCtlrDevicePage(cFormBase*) { return new cIPCtlrSelectForm(true, nullptr); }
// Like the other makers here, this one has the one-argument shape the page table needs and ignores
// that argument. It exists to supply the extra constructor argument that the table cannot carry.
cFormBase* MakeIPCtlrCustomisePage(cFormBase*) { return new cIPCtlrCustomiseForm(true, nullptr); }
cFormBase* MakeIPCtlrStripAssignPage(cFormBase*) { return new cIPCtlrStripAssignForm(true, nullptr); }
cFormBase* MakeIPCtlrSimulatorPage(cFormBase*) { return new cIPCtlrSimulatorForm(true, nullptr); }
// Shared by the page rows, the list given to Build and the test in the shown function. The
// meta-tab table spells the same text out, so a change here has to be made there as well.
constexpr const char* kMuteGroups = "Mute Groups";

// The configuration pages follow the system's busy state through the dialog's client.
cSystemBusyStatusClient* BusyClient()
{
    // Without a dialog the result is null, and the configuration pages are then constructed with a
    // null client.
    cUserInterfaceDialog* dialog = cTouchScreenApplicationServices::Dialog();
    return dialog ? dialog->GetSystemBusyStatusClient() : nullptr;
}
// The client is looked up when the maker runs, not when the table is set up, so the page gets the
// one that is current when it is made.
cFormBase* MakeMixerConfigPage(cFormBase*) { return new cMixerConfigForm(nullptr, BusyClient()); }
cFormBase* MakeStereoConfigPage(cFormBase*) { return new cStereoConfigForm(nullptr, BusyClient()); }
// With the mix rack's current network objects; the notice while either is missing.
cFormBase* MakeMixRackNetworkPage(cFormBase*)
{
    // The two objects are read when the page is made. Later replacements reach it through
    // AssignNetworkTabContents, which passes the same three values.
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return new cNetworkFormParent(holder->GetMixRackNetworkConnectionCounter(),
                                  holder->GetMixRackNetworkSettingsManager(), true, nullptr);
}
// The hub's talkback assignment page keeps its popups on its own layer.
cFormBase* MakeTalkbackAssignPage(cFormBase*) { return new cTalkbackAssignmentForm(true, nullptr); }
// The option cards of the mix rack's three I/O ports.
cFormBase* MakeRackIOPortsPage(cFormBase*) { return new cOptionCardParentForm(false, nullptr); }

// Labels are translated in the hub's context as tab labels. Tabs without a
// maker show a placeholder until their page is built.
const QList<sSetupHubPage> kPages = {
    {"Config", "Mixer Config", nullptr, &MakeMixerConfigPage},
    {"Config", "Input Stereos", nullptr, &MakeStereoConfigPage},
    {"Config", "Network", nullptr, &MakeMixRackNetworkPage},
    {"Config", "User Profiles", nullptr, &MakeSetupPage<cUserProfilesForm>},
    {"Config", "I/O Ports", nullptr, &MakeRackIOPortsPage},
    {"Audio", "Audio Sync", nullptr, &MakeSetupPage<cAudioSyncForm>},
    {"Talkback", "Assign", "Talkback Assign", &MakeTalkbackAssignPage},
    {"Talkback", "Settings", "Talkback Settings", &MakeSetupPage<cTalkbackSourceSelectForm>},
    {kMuteGroups, "1", kMuteGroups, &MakeSetupPage<cMuteGroupsForm>},
    {kMuteGroups, "2", kMuteGroups, &MakeSetupPage<cMuteGroupsForm>},
    {kMuteGroups, "3", kMuteGroups, &MakeSetupPage<cMuteGroupsForm>},
    {kMuteGroups, "4", kMuteGroups, &MakeSetupPage<cMuteGroupsForm>},
    {kMuteGroups, "5", kMuteGroups, &MakeSetupPage<cMuteGroupsForm>},
    {kMuteGroups, "6", kMuteGroups, &MakeSetupPage<cMuteGroupsForm>},
    {kMuteGroups, "7", kMuteGroups, &MakeSetupPage<cMuteGroupsForm>},
    {kMuteGroups, "8", kMuteGroups, &MakeSetupPage<cMuteGroupsForm>},
    {"SigGen", "Assign", "SigGen Assign", &MakeSetupPage<cSigGenAssignmentForm>},
    {"SigGen", "Settings", "SigGen Settings",
     &MakeSetupPage<cMixrackSigGenSettingsForm>},
    {"IP Controller", "Device Manager", nullptr, &MakeIPCtlrDevicePage},
    {"IP Controller", "Quick Setup", nullptr, &MakeIPCtlrStripAssignPage},
    {"IP Controller", "Advanced", nullptr, &MakeIPCtlrCustomisePage},
    {"IP Controller", "Simulator", nullptr, &MakeIPCtlrSimulatorPage},
};

// "Mute Groups" keeps the sub-tag of the meta-tab before it.
const QList<sSetupHubMetaTab> kMetaTabs = {
    {"Config", "ConfigSetup"},
    {"Audio", "AudioSetup"},
    {"Talkback", "TalkbackSetup"},
    {"Mute Groups", nullptr},
    {"SigGen", "SigGenSetup"},
    {"IP Controller", "IPControllerSetup"},
};
} // namespace MixrackSetupFormLocal

// The order matters: setupUi creates the widgets that the title, the scaling and the tabs work on,
// and the shown function is in place before Build sets up the tabs that use it.
cMixrackSetupForm::cMixrackSetupForm(QWidget* parent) : cFormBase(parent), mUi(new Ui_cTabbedForm)
{
    using namespace MixrackSetupFormLocal;
    // The first half of the help address. The sub-tags in kMetaTabs and the SetHelpSubTag call
    // below supply the second half.
    SetHelpTag("MixrackSetup");
    mUi->setupUi(this);
    // Set after setupUi, so this name stands whatever name setupUi gave the form.
    setObjectName("cMixrackSetupForm");
    mUi->mTitleToolbar->SetTitle(tr("MixRack", "Page title"));
    cScreenScaling::ScaleWidgetUIChildren(this);
    // The active child until a page is shown.
    AddChildForm(new cFormBase(this));

    // The helper works on the widgets in mUi, so mUi has to be filled by setupUi before this
    // point.
    mTabs = new cSetupHubTabs(this, mUi, "cMixrackSetupForm");
    // The one mute groups page is told the group of each of its tabs.
    mTabs->SetShownFunction([](const sSetupHubPage& page, UBYTE index, cFormBase* form) {
        // The text is compared, not the pointer. The static cast below relies on each kMuteGroups
        // row of kPages being made as a cMuteGroupsForm; a row with another page type would make
        // the cast invalid.
        if (qstrcmp(page.mMetaTab, kMuteGroups) == 0)
            static_cast<cMuteGroupsForm*>(form)->SetMuteGroupNumber(index);
    });
    // Eight mute group tabs must fit the row.
    mTabs->Build(kMetaTabs, kPages, {"Config", "Audio", "Talkback", kMuteGroups, "SigGen", "IP Controller"}, true);
    // This is the sub-tag that kMetaTabs gives to the Audio meta-tab.
    SetHelpSubTag("AudioSetup");
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    // Both signals lead to one slot because the page takes the two objects as a pair: a change of
    // either passes on both. Qt drops the connections when this form is destroyed, so the
    // longer-lived holder does not call into a dead form.
    connect(holder, &cUIManagerHolder::MixRackNetworkConnectionCounterChanged, this,
            &cMixrackSetupForm::AssignNetworkTabContents);
    connect(holder, &cUIManagerHolder::MixRackNetworkSettingsManagerChanged, this,
            &cMixrackSetupForm::AssignNetworkTabContents);
}

// mUi is a plain struct made with new in the initializer list and has no Qt parent to free it.
cMixrackSetupForm::~cMixrackSetupForm() { delete mUi; }

// A page not made yet takes the current objects when it is.
void cMixrackSetupForm::AssignNetworkTabContents()
{
    // The text is the label of the network row in kPages. The cast gives null for a null page or
    // one of another type, and the change is then ignored here.
    if (auto* page = qobject_cast<cNetworkFormParent*>(mTabs->GetPage("Network"))) {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        // Both objects are read afresh from the holder, whichever of them changed, so the page
        // does not keep a pointer the holder has replaced.
        page->SetNetworkObjects(holder->GetMixRackNetworkConnectionCounter(),
                                holder->GetMixRackNetworkSettingsManager(), true);
    }
}

// Accepts one state only. Another value, SCREEN_STATE_NO_CHANGE included, is logged and leaves
// both the stored state and the current tab as they were.
void cMixrackSetupForm::SetScreenState(eScreenState state)
{
    if (state != SCREEN_STATE_MIX_RACK_AUDIO_SYNC) {
        QZ_ERROR("Unknown screen state %d", int(state));
        return;
    }
    // Stored before the tab is requested, so code that runs during the tab change already reads
    // the new state.
    mScreenState = state;
    // The two texts name the meta-tab and label of the audio sync row in kPages and must change
    // together with it.
    mTabs->RequestTab("Audio", "Audio Sync");
}
