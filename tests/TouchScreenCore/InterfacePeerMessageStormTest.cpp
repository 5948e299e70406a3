// The touch screen's own net objects, each as the screen makes it, stormed
// with malformed messages from a peer: any method with any data must be
// refused or clamped with a logged error, never crash, hang or read past
// what was sent.
#include "KRX/TouchScreen/Core/EventLogClient.h"
#include "KRX/TouchScreen/Core/ProcessingOrderingNetObject.h"
#include "KRX/TouchScreen/Core/SystemBusyStatusClient.h"
#include "KRX/TouchScreen/Core/TFTSoftRotaryManager.h"
#include "KRX/TouchScreen/Core/TFTSwitchRotaryManager.h"
#include "KRX/TouchScreen/Core/UIExternalScreenNetObject.h"
#include "KRX/TouchScreen/Core/UITalkbackNetObject.h"
#include "KRX/TouchScreen/Forms/East/EastPeakIntermediate.h"
#include "KRX/TouchScreen/Forms/East/EastSwitchIntermediate.h"
#include "KRX/TouchScreen/Forms/Ganging/GangDriverQObject.h"
#include "KRX/TouchScreen/Forms/Scenes/EmbeddedPatchRecallInt.h"
#include "KRX/TouchScreen/Forms/Setup/FaderCalibrationClient.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Forms/Metering/MeteringBallisticsForm.h"
#include "KRX/TouchScreen/Forms/Processing/DirectOutSourceSelectMenu.h"
#include "KRX/TouchScreen/Forms/Processing/MIDIStripForm.h"
#include "KRX/TouchScreen/Forms/Scenes/GlobalSceneSafesForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/TalkbackSourceSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/USBAudioManagerForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/ExternalScreenForm.h"
#include "KRX/TouchScreen/Forms/Setup/Utility/DateTimeForm.h"
#include "KRX/TouchScreen/Forms/Processing/PreampForm.h"
#include "KRX/TouchScreen/Forms/Processing/CompressorForm.h"
#include "KRX/TouchScreen/Forms/Processing/GateForm.h"
#include "KRX/TouchScreen/Forms/SouthForm.h"
#include "KRX/TouchScreen/Forms/IOForm.h"
#include "KRX/TouchScreen/Forms/Processing/DCASettingsMenu.h"
#include "KRX/TouchScreen/Forms/Metering/MixrackSigGenSettingsForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/UserProfilesForm.h"
#include "KRX/TouchScreen/Forms/Setup/Memory/LibraryManagerForm.h"
#include "KRX/TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"
#include "KRX/TouchScreen/Forms/Setup/CalibrateForm.h"
#include "KRX/TouchScreen/Forms/Processing/GlobalPreAmpOptions.h"
#include "KRX/TouchScreen/Forms/Routing/RoutingQuickWidget.h"
#include "KeyboardTestSupport.h"
#include "support/InterfacePeerMessageStorm.h"
#include "support/QZTestFixture.h"

namespace {

// The scene recall page as the recall intermediates see it: a scene chosen,
// a unit named.
struct sStormRecallPage : cEmbeddedPatchRecallOwner
{
    // The four getters answer with constants, so a recall object that asks the page while handling
    // a malformed message gets the same usable values each time, and a failing message can be
    // repeated. The add scene, 3, and the store scene, 4, differ, so a mix-up of the two shows
    // when debugging.
    UWORD GetAddSceneNumber() const override { return 3; }
    QString GetUnitName() const override { return "Stage"; }
    double GetDelayTime() const override { return 2.5; }
    int GetStoreSceneNumber() const override { return 4; }
    // Whatever patch a message yields is dropped here, and so is the name passed to the setter
    // below. The page therefore holds no state, and nothing that one stormed object delivers can
    // affect the next one that uses the same page.
    void GotNewPatch(const QByteArray&, bool) override {}
    void SetAddPatchName(QString) override {}
};
// One page serves the six recall entries in the list below. It has static storage, so their
// lambdas can take its address without a capture and the pointer stays valid for as long as any
// object made from it. Moving it into a fixture or a function would break both.
sStormRecallPage gRecallPage;

// Adds nothing to its base, but the separate type is needed: the parameter list below is tied to
// this class name, so its objects run through this suite's storm and not through the narrower one
// used for the pages.
class InterfacePeerMessageStormTest : public cOneObjectStormTest
{
};

// Runs once for each entry of the list below, with that entry as the test parameter, so a crash or
// hang is reported against one named object.
TEST_P(InterfacePeerMessageStormTest, SurvivesEveryMethodWithAnyData)
{
    // Called without arguments, so the defaults set the extent of the storm. The page suite
    // further down passes its own limits instead.
    StormTheObjects();
}

// Each entry pairs a label with a lambda, so building the list makes no net object; one comes into
// being only when a running test calls its lambda. Labels must be unique within this list because
// they tell the cases apart. The five patch name entries make the same class and differ in the
// name and unit type passed, for example "Wexo" with WEXO_UNIT, so each unit type gets its own
// run.
INSTANTIATE_TEST_SUITE_P(
    TouchScreenObjects, InterfacePeerMessageStormTest,
    ::testing::Values(
        sStormedObject{"ProcessingOrdering", [] { return Stormed(new cProcessingOrderingNetObject()); }},
        sStormedObject{"SystemBusyStatus", [] { return Stormed(new cSystemBusyStatusClient()); }},
        sStormedObject{"ExternalScreen", [] { return Stormed(new cUIExternalScreenNetObject(cUIExternalScreenNetObject::kObjectName, nullptr)); }},
        sStormedObject{"Talkback", [] { return Stormed(new cUITalkbackNetObject(nullptr, cUITalkbackNetObject::kObjectName)); }},
        sStormedObject{"SoftRotaries", [] { return Stormed(new cTFTSoftRotaryManager(eTouchScreenUnified)); }},
        sStormedObject{"SwitchRotaries", [] { return Stormed(new cTFTSwitchRotaryManager(nullptr, cTFTSwitchRotaryManager::APP_UNIFIED_SCREEN)); }},
        sStormedObject{"SouthConfig", [] { return Stormed(new cSouthConfigClient("South Config Client Ex", eTouchScreenExternal, nullptr)); }},
        sStormedObject{"FaderCalibration", [] { return Stormed(new cFaderCalibrationClient()); }},
        sStormedObject{"EastPeak", [] { return Stormed(new cEastPeakIntermediate("East Peak Storm")); }},
        sStormedObject{"EastSwitch", [] { return Stormed(new cEastSwitchIntermediate("East Switch Storm")); }},
        sStormedObject{"Gang", [] { return Stormed(new cGangDriverQObject(3, nullptr)); }},
        sStormedObject{"EventLog", [] { return Stormed(new cEventLogClient("Event Log Client Storm")); }},
        sStormedObject{"SceneRecall", [] { return Stormed(new cEmbeddedPatchRecallInt(&gRecallPage)); }},
        sStormedObject{"LocalPatchNames", [] { return Stormed(new cEmbeddedPatchRecallPatchNameInt(&gRecallPage, "Local Unit", LOCAL_UNIT)); }},
        sStormedObject{"ZemblaPatchNames", [] { return Stormed(new cEmbeddedPatchRecallPatchNameInt(&gRecallPage, "Zembla", ZEMBLA_UNIT)); }},
        sStormedObject{"StageBoxPatchNames", [] { return Stormed(new cEmbeddedPatchRecallPatchNameInt(&gRecallPage, "Stage", ULVANE_STAGEBOX)); }},
        sStormedObject{"WexoPatchNames", [] { return Stormed(new cEmbeddedPatchRecallPatchNameInt(&gRecallPage, "Wexo", WEXO_UNIT)); }},
        sStormedObject{"KRXPatchNames", [] { return Stormed(new cEmbeddedPatchRecallPatchNameInt(&gRecallPage, "RackB", KRX_UNIT)); }}),
    StormedObjectName);

// The pages and menus with the drivers and clients they make, in the
// screen's fonts, on a local surface.
class InterfacePeerMessageStormFormTest : public cKeyboardTestOn<cOneObjectStormTest>
{
protected:
    // The base set-up comes first, then the surface connection, and both are done before the test
    // body runs.
    void SetUp() override
    {
        cKeyboardTestOn<cOneObjectStormTest>::SetUp();
        // Made anew for each case and deleted again in DestroyObjects, so a connection left in a
        // bad state by one page's storm is not carried over to the next page.
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
    }
    // Tears down in the reverse order of making: the stormed pages, then the managers they asked
    // for, then the surface discovery that SetUp connected before either. Keep this order when
    // adding another singleton.
    void DestroyObjects() override
    {
        // The pages must go while the managers still exist, since a page or one of its drivers may
        // still reach for them as it is destroyed.
        cKeyboardTestOn<cOneObjectStormTest>::DestroyObjects();
        // Made by the first page that asks for the interface's managers.
        cUIManagerHolder::DeleteInstance();
        // Goes last because it was there before the managers were made, so they can rely on it up
        // to their own end.
        cSurfaceDiscovery::DeleteInstance();
    }
};

// One driver of each kind on a page is stormed, on its own parameters and a
// few past: a driver's handler knows no others. The metering views, whose
// drivers are those of the pages here, are left out for the time they take
// to make.
TEST_P(InterfacePeerMessageStormFormTest, SurvivesEveryMethodWithAnyData)
{
    // A page can hold many drivers of the same kind, so without these limits the time for each
    // case would grow with the number of controls on the page.
    StormTheObjects(1, 0);
}

// The lambdas matter even more here than in the first list: Qt widgets cannot be constructed
// before the application object exists, and this list is built before any fixture is set up. The
// pages get a null parent, so no parent widget will delete them and their release is left to the
// fixture. "ExternalScreen" is in both lists without a clash, because the suite name is part of
// the full test name.
INSTANTIATE_TEST_SUITE_P(
    TouchScreenForms, InterfacePeerMessageStormFormTest,
    ::testing::Values(
        sStormedObject{"USBAudio", [] { return Stormed(new cUSBAudioManagerForm()); }},
        sStormedObject{"MeteringBallistics", [] { return Stormed(new cMeteringBallisticsForm(nullptr)); }},
        sStormedObject{"DirectOutSource", [] { return Stormed(new cDirectOutSourceSelectMenu(nullptr)); }},
        sStormedObject{"MIDIStrip", [] { return Stormed(new cMIDIStripForm(nullptr)); }},
        sStormedObject{"GlobalSceneSafes", [] { return Stormed(new cGlobalSceneSafesForm(nullptr)); }},
        sStormedObject{"TalkbackSource", [] { return Stormed(new cTalkbackSourceSelectForm(nullptr)); }},
        sStormedObject{"ExternalScreen", [] { return Stormed(new cExternalScreenForm(eTouchScreenExternal, nullptr)); }},
        sStormedObject{"DateTime", [] { return Stormed(new cDateTimeForm(nullptr)); }},
        sStormedObject{"UserProfiles", [] { return Stormed(new cUserProfilesForm(nullptr)); }},
        sStormedObject{"Libraries", [] { return Stormed(new cLibraryManagerForm(nullptr)); }},
        sStormedObject{"Shows", [] { return Stormed(new cShowManagerForm(nullptr)); }},
        sStormedObject{"Calibrate", [] { return Stormed(new cCalibrateForm(nullptr)); }},
        sStormedObject{"PreampOptions", [] { return Stormed(new cGlobalPreAmpOptions(nullptr)); }},
        sStormedObject{"RoutingQuick", [] { return Stormed(new cRoutingQuickWidget(nullptr)); }},
        sStormedObject{"Preamp", [] { return Stormed(new cPreampForm(nullptr)); }},
        sStormedObject{"Compressor", [] { return Stormed(new cCompressorForm(nullptr)); }},
        sStormedObject{"Gate", [] { return Stormed(new cGateForm(nullptr)); }},
        sStormedObject{"South", [] { return Stormed(new cSouthForm(eTouchScreenProcessing, nullptr)); }},
        sStormedObject{"IO", [] { return Stormed(new cIOForm(nullptr)); }},
        sStormedObject{"DCASettings", [] { return Stormed(new cDCASettingsMenu(nullptr)); }},
        sStormedObject{"SigGen", [] { return Stormed(new cMixrackSigGenSettingsForm(nullptr)); }}),
    StormedObjectName);

} // namespace
