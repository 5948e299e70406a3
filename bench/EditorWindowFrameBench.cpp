// The editor's main window: one frame of the whole window at 1920 x 1200 on
// the largest surface (three banks of twelve strips, every strip's meter and
// gain-reduction meter and the main meters) with every meter given a new
// reading before the frame, against the same frame with the meters still, in
// the same run (counter "drawing_threads_ms": the processor time Mesa's
// drawing threads spent on a frame, which moves less with the machine's load
// than the wall time). Both frames redraw the whole scene (a grab of the view
// renders it whether or not anything changed), so the figures compare what
// the meters' readings add to a frame. The floor: a view of the same size and
// kind with nothing in it, grabbed the same way.
//
// And the window at rest: the frames its scene renders in 10 s after its
// start has settled, against the same window with every QML timer and
// animation stopped, in the same run (counter "frames"; the wall time is the
// 10 s of event loop, the CPU time what the process did in them).
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXEditor/QmlAssignmentsUtility.h"
#include "KRX/KRXEditor/SurfaceQmlBackEnd.h"
#include "KRX/KRXEditor/SurfaceQmlModel.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTimer>

#include <cstring>
#include <ctime>
#include <memory>

namespace {

// The processor time, in ms, that Mesa's drawing threads (llvmpipe) of this
// process have used so far.
double DrawingThreadsCpuMs()
{
    double total = 0;
    const QDir tasks("/proc/self/task");
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + "/comm"));
        if (!name.open(QIODevice::ReadOnly) || !name.readAll().startsWith("llvmpipe"))
            continue;
        // Linux's processor clock of one thread of the process, by its id.
        const clockid_t clock = (~clockid_t(task.toInt()) << 3) | 6;
        timespec used{};
        if (clock_gettime(clock, &used) == 0)
            total += used.tv_sec * 1e3 + used.tv_nsec / 1e6;
    }
    return total;
}
void CountDrawingThreads(benchmark::State& state, double startMs)
{
    if (state.iterations() > 0)
        state.counters["drawing_threads_ms"] = (DrawingThreadsCpuMs() - startMs) / double(state.iterations());
}

class cFrameBenchApplication : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* surfaceQmlBackEnd MEMBER mBackEnd CONSTANT)
    Q_PROPERTY(float maxButtonSizeMM MEMBER mMaxButtonSizeMM CONSTANT)
    Q_PROPERTY(float widthScalingFactor MEMBER mWidthScalingFactor)
    Q_PROPERTY(float heightScalingFactor MEMBER mHeightScalingFactor)
public:
    QObject* mBackEnd = nullptr;
    float mMaxButtonSizeMM = 15;
    float mWidthScalingFactor = 1;
    float mHeightScalingFactor = 1;
};

class cFrameBenchModel : public cSurfaceQmlModel
{
public:
    cFrameBenchModel() { mHardware.SetUnitType(eUnitTypeMavrelSurface); }
    const cSurfaceHardwareDiscoveryBase* GetSurfaceHardware() const override { return &mHardware; }
    cSurfaceHardwareDiscoveryBase mHardware;
};

struct sFrameBenchWindow {
    sFrameBenchWindow()
    {
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        RegisterMetaTypes();
        EditorMain::InitEditorResources();
        mInstalledPainters = gProjectGraphicsFactory == nullptr;
        if (mInstalledPainters)
            InitGraphicsGlobals();
        cTouchScreenFontManager::Init(1.0f);
        cSurfaceQmlModel::SetCurrent(&mModel);
        SyscallMessagesPollLock();
        mBackEnd = std::make_unique<cSurfaceQmlBackEnd>();
        SyscallMessagesPollUnLock();
        mApplication.mBackEnd = mBackEnd.get();
        mView = std::make_unique<cQQuickWidgetWithOwnContext>();
        mView->GetOwnContext()->setContextProperty("_application", &mApplication);
        mView->setResizeMode(QQuickWidget::SizeRootObjectToView);
        mView->resize(1920, 1200);
        mLoaded = mView->setSource(QUrl("qrc:/qml/main.qml"));
        mView->show();
        for (int pass = 0; pass < 20; ++pass)
            QCoreApplication::processEvents();
        for (int b = 0; b < mBackEnd->GetBankList()->count(); ++b) {
            const auto* strips = mBackEnd->GetBankList()->at(b)->GetChannelStripList();
            for (int s = 0; s < strips->count(); ++s) {
                mMeters.push_back(strips->at(s)->GetChannelMeterDriver());
                mMeters.push_back(strips->at(s)->GetChannelGRMeterDriver());
            }
        }
        // The main meters beside the PAFL keys have drivers of their own.
        if (mLoaded) {
            for (const char* name : {"mainMeterL", "mainMeterR", "mainMeterM"}) {
                QQuickItem* meter = FindItem(mView->rootObject(), name);
                auto* driver = meter ? qobject_cast<cQtSignalSlotMeterDriver*>(meter->property("driver").value<QObject*>())
                                     : nullptr;
                if (driver)
                    mMeters.push_back(driver);
                else
                    mMainMetersFound = false;
            }
        }
    }
    // The first item of that object name in the visual tree below `from`.
    static QQuickItem* FindItem(QQuickItem* from, const QString& name)
    {
        for (QQuickItem* child : from->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = FindItem(child, name))
                return found;
        }
        return nullptr;
    }
    ~sFrameBenchWindow()
    {
        mView.reset();
        mBackEnd.reset();
        cQmlAssignmentsUtility::ProcessDelayedAssignments();
        gSystemBuilder->AbortAllLinksAndExitbusy();
        cQmlAssignmentsUtility::ResetDelayedAssignments();
        cSurfaceQmlModel::SetCurrent(nullptr);
        cTouchScreenFontManager::Cleanup();
        if (mInstalledPainters)
            UnInitGraphicsGlobals();
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
    }
    void Frame(benchmark::State& state, bool feedMeters)
    {
        if (!mLoaded || mMeters.empty()) {
            state.SkipWithError("the main window did not load");
            return;
        }
        if (!mMainMetersFound) {
            state.SkipWithError("the main meters were not found");
            return;
        }
        ULONG x = 97531;
        const double drawingStart = DrawingThreadsCpuMs();
        for (auto _ : state) {
            if (feedMeters) {
                for (cQtSignalSlotMeterDriver* meter : mMeters) {
                    x = x * 1103515245u + 12345u;
                    const SWORD level = SWORD(-12000 + int((x >> 8) % 12000));
                    meter->NewMeterValueLog(level, level);
                }
            }
            const QImage frame = mView->grabFramebuffer();
            benchmark::DoNotOptimize(frame.constBits());
        }
        CountDrawingThreads(state, drawingStart);
        state.SetItemsProcessed(state.iterations());
    }

    // Every QML timer and animation of the window stopped: what the window
    // would draw were nothing of its own moving.
    void StopTimersAndAnimations()
    {
        for (QObject* object : mView->rootObject()->findChildren<QObject*>()) {
            const char* type = object->metaObject()->className();
            const bool timer = std::strcmp(type, "QQmlTimer") == 0;
            const bool animation = object->metaObject()->indexOfProperty("running") >= 0 &&
                                   object->inherits("QQuickAbstractAnimation");
            if (timer || animation)
                object->setProperty("running", false);
        }
    }
    // Frames rendered while the event loop runs for that long.
    int FramesWithin(qint64 ms)
    {
        int frames = 0;
        const QMetaObject::Connection counting = QObject::connect(
            mView->quickWindow(), &QQuickWindow::afterRendering, [&frames] { ++frames; });
        // A real event loop, which sleeps while nothing is due, so the CPU
        // time is what the window itself does.
        QEventLoop loop;
        QTimer::singleShot(int(ms), &loop, &QEventLoop::quit);
        loop.exec();
        QObject::disconnect(counting);
        return frames;
    }
    void Idle(benchmark::State& state, bool stopped)
    {
        if (!mLoaded) {
            state.SkipWithError("the main window did not load");
            return;
        }
        // The start's pictures arrive one by one: settled once half a second
        // passes without a frame (at most 20 s).
        for (int pass = 0; pass < 40 && FramesWithin(500) > 0; ++pass) {
        }
        if (stopped)
            StopTimersAndAnimations();
        int frames = 0;
        for (auto _ : state)
            frames += FramesWithin(10000);
        state.counters["frames"] = frames;
    }

    cFrameBenchModel mModel;
    cFrameBenchApplication mApplication;
    std::unique_ptr<cSurfaceQmlBackEnd> mBackEnd;
    std::unique_ptr<cQQuickWidgetWithOwnContext> mView;
    std::vector<cQtSignalSlotMeterDriver*> mMeters;
    bool mLoaded = false;
    bool mMainMetersFound = true;
    bool mInstalledPainters = false;
};

void BM_EditorWindowFrame_MetersFed(benchmark::State& state)
{
    sFrameBenchWindow window;
    window.Frame(state, true);
}
BENCHMARK(BM_EditorWindowFrame_MetersFed)->Unit(benchmark::kMillisecond);

void BM_EditorWindowFrame_MetersStill(benchmark::State& state)
{
    sFrameBenchWindow window;
    window.Frame(state, false);
}
BENCHMARK(BM_EditorWindowFrame_MetersStill)->Unit(benchmark::kMillisecond);

// The floor Mesa sets: a frame of a view of the same size and kind with
// nothing in it but an empty item, grabbed the same way.
void BM_EditorWindowFrame_EmptyViewBaseline(benchmark::State& state)
{
    QQuickWidget view;
    view.setResizeMode(QQuickWidget::SizeRootObjectToView);
    view.resize(1920, 1200);
    view.setContent(QUrl(), nullptr, new QQuickItem);
    view.show();
    for (int pass = 0; pass < 20; ++pass)
        QCoreApplication::processEvents();
    const double drawingStart = DrawingThreadsCpuMs();
    for (auto _ : state) {
        const QImage frame = view.grabFramebuffer();
        benchmark::DoNotOptimize(frame.constBits());
    }
    CountDrawingThreads(state, drawingStart);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EditorWindowFrame_EmptyViewBaseline)->Unit(benchmark::kMillisecond);

void BM_EditorWindowIdle10s(benchmark::State& state)
{
    sFrameBenchWindow window;
    window.Idle(state, false);
}
BENCHMARK(BM_EditorWindowIdle10s)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EditorWindowIdle10s_TimersAndAnimationsStopped(benchmark::State& state)
{
    sFrameBenchWindow window;
    window.Idle(state, true);
}
BENCHMARK(BM_EditorWindowIdle10s_TimersAndAnimationsStopped)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

#include "EditorWindowFrameBench.moc"
