// The plain parameter panel of the effect screens on the touch screen's
// holder: built until the system builder is idle, against the same widget
// tree without drivers and its link commands queued bare between silent
// objects; and its refresh for a new program over 48 slots, against the same
// slot reads, format changes and name texts on a bare widget tree. Each
// against its baseline in the same run.
#include "FXScreenBenchSupport.h"
#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/TestFXControlUnit.h"
#include "KRX/KRXQtGUIComponents/FXCCFormat.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

namespace GenericFXScreenBenchFile {

constexpr int kSlots = cTestFXControlUnit::kSlots;
constexpr int kMeters = cTestFXControlUnit::kMeters;

void BM_GenericScreen_BuiltUntilIdle(benchmark::State& state)
{
    sFXScreenBenchEnvironment bench(IFX_PROG_OVERDRIVE);
    RunFXScreenBuiltUntilIdle<cTestFXControlUnit>(state, bench);
}
BENCHMARK(BM_GenericScreen_BuiltUntilIdle)->Unit(benchmark::kMicrosecond);

// The panel's widgets, placed as the screen places them, without drivers.
class cBareGenericPanel : public cFXControlUnitBase
{
public:
    cBareGenericPanel(cFormBase* parent, cFXUnit* unit, cFXImages* images)
        : cFXControlUnitBase("FXForm", parent, unit, unit->GetEFXUnitType())
    {
        const cFontManager* fonts = cFontManager::Instance();
        CreateBackgroundPixmap(images->GetNullFXUnitBackground());
        QWidget* pages[2] = {new QWidget(this), new QWidget(this)};
        for (int slot = 0; slot < kSlots; ++slot) {
            QWidget* page = pages[slot / 24];
            const int x = 118 * (slot % 6);
            const int y = 56 * ((slot % 24) / 6);
            (new cTextDisplay(QStringLiteral("%1)").arg(slot + 1), fonts->mStyleWhite11, page))
                ->setGeometry(x + 30, y + 18, 20, 15);
            auto* value = new cValueWidget(fonts->mStyleWhite10, fonts->mStyleWhite8DemiBold,
                                           cValueWidget::DISPLAY_STYLE_SLIDER, page);
            value->setGeometry(x + 50, y + 8, 91, 30);
            (new cTextDisplay(QString(), fonts->mStyleWhite8DemiBold, page))->setGeometry(x + 50, y + 38, 91, 18);
        }
        for (int k = 0; k < kMeters; ++k)
            (new cMeterWidget(this))->Init(-12288, 0, cMeterWidget::eMeterStyleDefault, nullptr, 4608);
        for (int page = 0; page < 2; ++page)
            new cSwitchWidget(this);
        for (int text = 0; text < 3; ++text)
            new cTextDisplay(QStringLiteral("Overdrive"), fonts->mStyleWhite9, this);
        pages[1]->hide();
    }
};

// The bare panel, and the screen's link commands queued bare: two per slot
// to the FX manager, one per meter.
void BM_GenericScreen_BareWidgetsAndLinks(benchmark::State& state)
{
    sFXScreenBenchEnvironment bench(IFX_PROG_OVERDRIVE);
    const cFXBareScreenLinks links("Bench Generic Control ", kSlots, 0, kMeters);
    RunFXBareScreen<cBareGenericPanel>(state, bench, links);
}
BENCHMARK(BM_GenericScreen_BareWidgetsAndLinks)->Unit(benchmark::kMicrosecond);

// The refresh with the poll lock held, as its holder calls it.
void BM_GenericScreen_Reset(benchmark::State& state)
{
    sFXScreenBenchEnvironment bench(IFX_PROG_OVERDRIVE);
    auto screen = std::make_unique<cTestFXControlUnit>("FXForm", bench.owner.get(), bench.unit);
    RunNetworkUntilBuilderIdle();
    for (auto _ : state) {
        cSyscallPollLocker lock;
        screen->ResetControlUnit();
    }
    screen.reset();
    RunNetworkUntilBuilderIdle();
}
BENCHMARK(BM_GenericScreen_Reset);

// The same reads, formats and texts on bare interpreters and displays.
void BM_GenericScreen_BareReset(benchmark::State& state)
{
    sFXScreenBenchEnvironment bench(IFX_PROG_OVERDRIVE);
    const cFontManager* fonts = cFontManager::Instance();
    QWidget tree;
    auto* program = new cTextDisplay(QString(), fonts->mStyleWhite9, &tree);
    std::vector<cTextDisplay*> names;
    std::vector<cValueWidget*> values;
    std::vector<cQZCCValueInterpreterQObject*> interpreters;
    for (int slot = 0; slot < kSlots; ++slot) {
        names.push_back(new cTextDisplay(QString(), fonts->mStyleWhite8DemiBold, &tree));
        values.push_back(new cValueWidget(fonts->mStyleWhite10, fonts->mStyleWhite8DemiBold,
                                          cValueWidget::DISPLAY_STYLE_SLIDER, &tree));
        interpreters.push_back(new cQZCCValueInterpreterQObject(0, nullptr, &tree));
    }
    for (auto _ : state) {
        cSyscallPollLocker lock;
        const eIFXDSPProgType type = bench.unit->GetIFXDSPProgType();
        program->SetText(cFXScreenKit::ProgramName(type));
        for (int slot = 0; slot < kSlots; ++slot) {
            const sIFXCCParameter parameter = cFXScreenKit::Slot(type, UWORD(slot));
            names[size_t(slot)]->SetText(cFXGUIIdentity::GetParameterNameAsQString(parameter));
            interpreters[size_t(slot)]->SetFormat(sFXCCFormat::GetQZCCFormat(cFXScreenKit::Type(parameter).meFormat));
            values[size_t(slot)]->SetExternalControlSuspended(parameter.meMode == IFX_MODE_FIXED);
        }
    }
}
BENCHMARK(BM_GenericScreen_BareReset);

} // namespace GenericFXScreenBenchFile
