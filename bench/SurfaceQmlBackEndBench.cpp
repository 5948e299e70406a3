// The editor's surface picture back end for the largest surface: building it
// (three banks of twelve strips, 775 QML drivers each with its net object, and
// their 811 link commands held until the main window has loaded, so the
// builder stays idle) and taking it down again, against as many bare net
// object registrations and held link commands, and against those with a
// plain QObject and a text name each, in the same run.
#include "KRX/KRXEditor/QmlAssignmentsUtility.h"
#include "KRX/KRXEditor/SurfaceQmlBackEnd.h"
#include "KRX/KRXEditor/SurfaceQmlModel.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

#include <memory>
#include <vector>

namespace {

constexpr int kBackEndDrivers = 775;
constexpr int kBackEndLinks = 811;

class cBackEndBenchModel : public cSurfaceQmlModel
{
public:
    cBackEndBenchModel() { mHardware.SetUnitType(eUnitTypeMavrelSurface); }
    const cSurfaceHardwareDiscoveryBase* GetSurfaceHardware() const override { return &mHardware; }
    cSurfaceHardwareDiscoveryBase mHardware;
};

class cBareBenchObject : public cNetObject
{
public:
    explicit cBareBenchObject(const char* name) : cNetObject(name, 2, false, false) {}
    ~cBareBenchObject() override { Unregister(); }
};

struct sBackEndBenchNetwork {
    sBackEndBenchNetwork()
    {
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        cQmlAssignmentsUtility::ResetDelayedAssignments();
    }
    ~sBackEndBenchNetwork()
    {
        DropHeldLinks();
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
    }
    // The held commands go to the builder, which forgets them at once.
    static void DropHeldLinks()
    {
        cQmlAssignmentsUtility::ProcessDelayedAssignments();
        gSystemBuilder->AbortAllLinksAndExitbusy();
        cQmlAssignmentsUtility::ResetDelayedAssignments();
    }
};

void BM_SurfaceQmlBackEnd_LargestSurface(benchmark::State& state)
{
    sBackEndBenchNetwork network;
    cBackEndBenchModel model;
    cSurfaceQmlModel::SetCurrent(&model);
    for (auto _ : state) {
        SyscallMessagesPollLock();
        auto backEnd = std::make_unique<cSurfaceQmlBackEnd>();
        SyscallMessagesPollUnLock();
        benchmark::DoNotOptimize(backEnd.get());
        backEnd.reset();
        state.PauseTiming();
        if (cQmlAssignmentsUtility::GetDelayedAssignments().size() != size_t(kBackEndLinks))
            state.SkipWithError(("the back end held " +
                                 std::to_string(cQmlAssignmentsUtility::GetDelayedAssignments().size()) +
                                 " links, not " + std::to_string(kBackEndLinks))
                                    .c_str());
        sBackEndBenchNetwork::DropHeldLinks();
        // Timing resumed after a failed check would stop the whole program.
        if (state.error_occurred())
            break;
        state.ResumeTiming();
    }
    cSurfaceQmlModel::SetCurrent(nullptr);
    state.SetItemsProcessed(state.iterations() * kBackEndDrivers);
}
BENCHMARK(BM_SurfaceQmlBackEnd_LargestSurface)->Unit(benchmark::kMillisecond);

// The 811 link commands held for the named objects, then the objects gone.
void HoldLinksAndTakeDown(const std::vector<QByteArray>& names, std::vector<std::unique_ptr<cBareBenchObject>>& objects)
{
    for (int i = 0; i < kBackEndLinks; ++i)
        cQmlAssignmentsUtility::CreateDelayedAssignment("Control Surface Bench Source", 0x1000,
                                                        names[size_t(i % kBackEndDrivers)].constData(), 0x1000, true,
                                                        0, 1);
    SyscallMessagesPollLock();
    objects.clear();
    SyscallMessagesPollUnLock();
}

void BM_SurfaceQmlBackEnd_BareRegistrationsAndLinks(benchmark::State& state)
{
    sBackEndBenchNetwork network;
    std::vector<QByteArray> names;
    for (int i = 0; i < kBackEndDrivers; ++i)
        names.push_back("Editor Qml Control Surface Bench Object " + QByteArray::number(i));
    for (auto _ : state) {
        std::vector<std::unique_ptr<cBareBenchObject>> objects;
        objects.reserve(kBackEndDrivers);
        SyscallMessagesPollLock();
        for (const QByteArray& name : names)
            objects.push_back(std::make_unique<cBareBenchObject>(name.constData()));
        SyscallMessagesPollUnLock();
        HoldLinksAndTakeDown(names, objects);
        state.PauseTiming();
        sBackEndBenchNetwork::DropHeldLinks();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBackEndDrivers);
}
BENCHMARK(BM_SurfaceQmlBackEnd_BareRegistrationsAndLinks)->Unit(benchmark::kMillisecond);

// The registrations above start from ready byte names and make no QObject,
// where each QML driver is one, named by a text QML can read. Here each of
// the 775 drivers is a plain QObject owned by a holder, its name made as a
// text from its number and turned to bytes, and its net object registered;
// then the same 811 link commands are held, and all of it taken down.
void BM_SurfaceQmlBackEnd_BareDriversAndLinks(benchmark::State& state)
{
    sBackEndBenchNetwork network;
    for (auto _ : state) {
        auto holder = std::make_unique<QObject>();
        std::vector<std::unique_ptr<cBareBenchObject>> objects;
        std::vector<QByteArray> names;
        objects.reserve(kBackEndDrivers);
        names.reserve(kBackEndDrivers);
        SyscallMessagesPollLock();
        for (int i = 0; i < kBackEndDrivers; ++i) {
            new QObject(holder.get());
            const QString name = QStringLiteral("Editor Qml Control Surface Bench Object ") + QString::number(i);
            names.push_back(name.toLatin1());
            objects.push_back(std::make_unique<cBareBenchObject>(names.back().constData()));
        }
        SyscallMessagesPollUnLock();
        HoldLinksAndTakeDown(names, objects);
        holder.reset();
        state.PauseTiming();
        sBackEndBenchNetwork::DropHeldLinks();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBackEndDrivers);
}
BENCHMARK(BM_SurfaceQmlBackEnd_BareDriversAndLinks)->Unit(benchmark::kMillisecond);

} // namespace
