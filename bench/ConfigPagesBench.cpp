// The configuration pages. Building the user profiles page (ten rows from the
// profile manager, 501 scene entries, the list drivers and every connection)
// against building the same widget tree with plain rows and no drivers,
// manager reads or connections. And one step of a mixer configuration field,
// from the posted value to Apply's new state, stepping between two values or
// sweeping through a range, against the same values posted to a bare field
// driver. Deletion is not timed.
#include "BenchNullEventLogger.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectResources.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Setup/Config/ConfigApplyServices.h"
#include "KRX/TouchScreen/Forms/Setup/Config/MixerConfigForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/UserProfilesForm.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "support/MixerConfigurations.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace ConfigPagesBenchFile {

void Drain()
{
    gRegistryRouter->SyscallPoll();
    for (int i = 0; i < 100000 && gSystemBuilder->IsBusy(); ++i)
        gRegistryRouter->SyscallPoll();
}

// Nothing is ever busy, stored or sent.
class cIdleServices : public cConfigApplyServices
{
public:
    bool IsSystemBusy() const override { return false; }
    void SetSystemBusy() override {}
    void StoreCurrentSettings() override {}
    void RecallCurrentSettings() override {}
    bool SendMixerConfiguration(const sMixerConfigurationSettings&) override { return true; }
    bool SendInputConfiguration(const sInputConfigurationSettings&) override { return true; }
};

struct sConfigPagesBench {
    sConfigPagesBench()
    {
        cEventLogger::SetInstance(&logger);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        InitProjectResources();
        cTouchScreenFontManager::Init(1.0f);
        InitGraphicsGlobals();
        cDiscovery::Instance()->Connect("", nullptr, false);
        cQZNetMessage mixer = MixerConfigurationMessage(WorkedExampleMixerConfiguration());
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&mixer);
        {
            cSyscallPollLocker lock;
            users = std::make_unique<cUIUserProfileManager>("");
        }
        for (UWORD id = 1; id < 10; ++id) {
            cUserProfile user;
            user.SetName("Bench User");
            user.SetActive(id < 5);
            users->SetUserProfile(id, user);
        }
        gSystemBuilder->AbortAllLinksAndExitbusy();
        Drain();
    }
    ~sConfigPagesBench()
    {
        Drain();
        {
            cSyscallPollLocker lock;
            users.reset();
        }
        UnInitGraphicsGlobals();
        cTouchScreenFontManager::Cleanup();
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
        cSurfaceDiscovery::DeleteInstance();
        cDiscovery::DeleteInstance();
        cEventLogger::SetInstance(nullptr);
    }
    cBenchNullEventLogger logger;
    std::unique_ptr<cUIUserProfileManager> users;
};

void BM_UserProfilesPageBuild(benchmark::State& state)
{
    sConfigPagesBench bench;
    for (auto _ : state) {
        auto* page = new cUserProfilesForm(nullptr, bench.users.get());
        benchmark::DoNotOptimize(page);
        state.PauseTiming();
        delete page;
        Drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UserProfilesPageBuild)->Unit(benchmark::kMicrosecond);

// The page's widgets with ten plain text rows and 501 plain scene entries.
void BM_UserProfilesPageBuild_PlainWidgetTreeBaseline(benchmark::State& state)
{
    sConfigPagesBench bench;
    const cTouchScreenFontManager& fonts = *cTouchScreenFontManager::Instance();
    for (auto _ : state) {
        auto* page = new cFormBase(nullptr);
        Ui_cUserProfilesForm ui;
        ui.setupUi(page);
        ui.mUserProfileSelect->SetFontStyles(fonts.mListSelectedStyle, fonts.mListStyle, fonts.mListPopupStyle);
        for (int row = 0; row < 10; ++row)
            ui.mUserProfileSelect->AddItemLater(QStringLiteral("Bench User"));
        ui.mUserProfileSelect->UpdateList();
        for (cSwitchWidget* button : {ui.mUserNameEdit, ui.mPasswordEdit, ui.mCommentEdit}) {
            button->SetStyle("TEXT_EDIT_BUTTON");
            button->SetNumberOfStates(1);
        }
        ui.mActiveButton->SetStyle("LATCHING_GREY_GREEN");
        ui.mSetPermissionsButton->SetStyle("MOMENTARY_DEFAULT");
        ui.mSceneSelect->Init(page, page, fonts.mButtonStyle, fonts.mListSelectedStyle, fonts.mListStyle,
                              fonts.mListPopupStyle);
        ui.mSceneSelect->AddItemLater(QStringLiteral("No Scene"), true);
        for (int scene = 0; scene < 500; ++scene)
            ui.mSceneSelect->AddItemLater(QString("%1)  ").arg(scene + 1), true);
        ui.mSceneSelect->UpdateList();
        benchmark::DoNotOptimize(page);
        state.PauseTiming();
        delete page;
        Drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UserProfilesPageBuild_PlainWidgetTreeBaseline)->Unit(benchmark::kMicrosecond);

// The next value of a field's steps: stepping turns between 2 and 3; sweeping
// goes up through the 19 new values 2 to 20 and starts again at 2 (the rack
// holds 1 stereo aux, so Apply stays on throughout).
UWORD NextFieldValue(UWORD value, bool sweep)
{
    if (!sweep)
        return value == 2 ? 3 : 2;
    return value >= 20 ? 2 : UWORD(value + 1);
}

void MixerConfigFieldSteps(benchmark::State& state, bool sweep)
{
    sConfigPagesBench bench;
    cIdleServices services;
    auto* page = new cMixerConfigForm(nullptr, &services);
    Drain();
    cUserControlDriverWrapper* driver = page->GetFieldDriver(cMixerConfigForm::AUX_STEREO);
    const cSwitchWidget* apply = page->GetUi()->mApplyButton;
    // A rotary turning through edits: every step validates the whole
    // configuration, recounts the remaining mixes and decides Apply, which
    // stays on.
    UWORD value = 2;
    for (auto _ : state) {
        value = NextFieldValue(value, sweep);
        driver->PostContinuousControllerValue(value);
        gRegistryRouter->SyscallPoll();
        QCoreApplication::processEvents();
        if (!apply->isEnabled() || page->GetEditedConfiguration().mNumberOfStereoAuxes != value) {
            state.SkipWithError("Apply did not follow the field");
            break;
        }
    }
    delete page;
    Drain();
}

void BM_MixerConfigFieldStep(benchmark::State& state) { MixerConfigFieldSteps(state, false); }
BENCHMARK(BM_MixerConfigFieldStep)->Unit(benchmark::kMicrosecond);

void BM_MixerConfigFieldSweep(benchmark::State& state) { MixerConfigFieldSteps(state, true); }
BENCHMARK(BM_MixerConfigFieldSweep)->Unit(benchmark::kMicrosecond);

// The same values posted to a field driver of the same format and range that
// nothing listens to.
void BareDriverSteps(benchmark::State& state, bool sweep)
{
    sConfigPagesBench bench;
    auto* field = new cValueWidget(nullptr);
    auto* driver = new cUserControlDriverWrapper(&FORMAT_NO_UNITS, field, "Bench Bare Config Field", 0, 32, false,
                                                 nullptr, cUserControl::eContinuousControllerType(0));
    field->ConnectToValueInterpreter(driver->GetValueInterpreter());
    Drain();
    UWORD value = 2;
    for (auto _ : state) {
        value = NextFieldValue(value, sweep);
        driver->PostContinuousControllerValue(value);
        gRegistryRouter->SyscallPoll();
        QCoreApplication::processEvents();
        if (driver->GetValueInterpreter()->GetCurrentValue() != value) {
            state.SkipWithError("the value did not arrive");
            break;
        }
    }
    delete field;
    Drain();
}

void BM_MixerConfigFieldStep_BareDriverBaseline(benchmark::State& state) { BareDriverSteps(state, false); }
BENCHMARK(BM_MixerConfigFieldStep_BareDriverBaseline)->Unit(benchmark::kMicrosecond);

void BM_MixerConfigFieldSweep_BareDriverBaseline(benchmark::State& state) { BareDriverSteps(state, true); }
BENCHMARK(BM_MixerConfigFieldSweep_BareDriverBaseline)->Unit(benchmark::kMicrosecond);

} // namespace ConfigPagesBenchFile
