// The touch screen's miniature at rest: one second of the dialog's clock, the
// clock's area drawn into the miniature's kept picture and the tiles about it
// scaled again, against what each second cost before: the same clock second
// and a grab of the whole dialog scaled to the miniature, as one more picture.
#include "BenchNullEventLogger.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/TouchScreenImageCopy.h"
#include "KRX/KRXQtGUIComponents/ClockWidget.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ImageManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/QT/NetworkConnection.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace TouchScreenMiniatureBenchFile {

// The editor's touch-screen dialog shown, with a clock whose time the bench
// sets, and its miniature at the editor's size.
struct sMiniatureBench {
    sMiniatureBench()
    {
        cEventLogger::SetInstance(&logger);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        cScreenScaling::SetScalingFactor(1.0);
        cTouchScreenFontManager::Init(1.0f);
        InitGraphicsGlobals();
        cNetworkConnection::AllowInstanceOf(true);
        cApplication::CreateInstance();
        cApplication::Instance()->CreateTouchScreen();
        dialog = cApplication::Instance()->GetProcessingUserInterfaceDialog();
        clock = new cClockWidget(dialog);
        clock->SetTimeSource([this] { return now; });
        clock->move(dialog->width() * 2 / 3, dialog->height() * 2 / 3);
        clock->show();
        dialog->show();
        copy = std::make_unique<cTouchScreenImageCopy>();
        copy->setSize(QSizeF(312, 234));
        QMetaObject::invokeMethod(copy.get(), "UpdateImage");
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents();
    }
    ~sMiniatureBench()
    {
        copy.reset();
        if (cApplication* app = cApplication::Instance()) {
            app->StopApplication();
            cApplication::DeleteInstance();
        }
        cNetworkConnection::DeleteInstance();
        cScreenScaling::ResetForTests();
        UnInitGraphicsGlobals();
        cImageManager::DeleteInstance();
        cTouchScreenFontManager::Cleanup();
        UninitialiseSyscall();
        cEventLogger::SetInstance(nullptr);
    }
    // The clock's next second, shown and its repaint handled.
    void NextSecond()
    {
        now = now.addSecs(1);
        clock->UpdateTime();
        QCoreApplication::processEvents();
    }

    cBenchNullEventLogger logger;
    QWidget* dialog = nullptr;
    cClockWidget* clock = nullptr;
    QTime now = QTime(10, 20, 30);
    std::unique_ptr<cTouchScreenImageCopy> copy;
};

void BM_MiniatureClockSecond(benchmark::State& state)
{
    sMiniatureBench bench;
    const int wholeBefore = bench.copy->GetWholeGrabs();
    const int clockBefore = bench.copy->GetClockGrabs();
    for (auto _ : state)
        bench.NextSecond();
    const int whole = bench.copy->GetWholeGrabs() - wholeBefore;
    const int clock = bench.copy->GetClockGrabs() - clockBefore;
    // The first second may grab the whole dialog, for the window's repaint
    // at its show; every other takes the clock's area alone.
    if (clock + whole != int(state.iterations()) || whole > 1)
        state.SkipWithError("a second grabbed the whole dialog");
    state.counters["whole"] = whole;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MiniatureClockSecond);

void BM_MiniatureClockSecond_WholeGrabBaseline(benchmark::State& state)
{
    sMiniatureBench bench;
    // The miniature hidden takes no picture of its own.
    bench.copy->setVisible(false);
    QSize size;
    for (auto _ : state) {
        bench.NextSecond();
        const QImage picture =
            bench.dialog->grab().scaled(312, 234, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage();
        size = picture.size();
        benchmark::DoNotOptimize(picture.constBits());
    }
    if (size != QSize(312, 234))
        state.SkipWithError("no picture of the dialog");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MiniatureClockSecond_WholeGrabBaseline);

} // namespace TouchScreenMiniatureBenchFile
