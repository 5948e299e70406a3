// A text display's new text until the display has repainted on the screen,
// against the same display's repaint alone with its picture drawn again
// (what a repaint of a changed look costs without the text change: its
// pixmap rebuilt and copied). For scale, the repaint that only copies the
// ready pixmap. The display sits in a shown window, as under a value field.
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "BenchFontsAndPainters.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <memory>

namespace {

class cTextRepaintBenchCounter : public QObject
{
public:
    int mPaints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        mPaints += event->type() == QEvent::Paint;
        return false;
    }
};

struct sTextRepaintBenchSetup {
    // Made first and taken down last, around the window.
    cBenchFontsAndPainters globals{cBenchFontsAndPainters::eWidgetFonts};
    sTextRepaintBenchSetup()
    {
        window = std::make_unique<QWidget>();
        window->setGeometry(0, 0, 200, 80);
        display = new cTextDisplay("27 dB", cFontManager::Instance()->mStyleWhite12, window.get());
        display->setGeometry(10, 10, 80, 24);
        display->installEventFilter(&counter);
        window->show();
        // The window's first frames are drawn before timing.
        for (int i = 0; i < 50 && counter.mPaints == 0; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::processEvents();
    }
    ~sTextRepaintBenchSetup()
    {
        window.reset();
    }
    // Runs the event loop until the display has painted once more.
    bool UntilPainted()
    {
        const int before = counter.mPaints;
        for (int i = 0; i < 1000 && counter.mPaints == before; ++i)
            QCoreApplication::processEvents();
        return counter.mPaints != before;
    }
    std::unique_ptr<QWidget> window;
    cTextDisplay* display = nullptr;
    cTextRepaintBenchCounter counter;
};

// Each round: the change, then the event loop until the display repainted.
template <class tChange> void RunTextRepaintBench(benchmark::State& state, tChange change)
{
    sTextRepaintBenchSetup setup;
    for (auto _ : state) {
        change(*setup.display);
        if (!setup.UntilPainted()) {
            state.SkipWithError("the display did not repaint");
            break;
        }
    }
}

void BM_TextDisplayChangeUntilRepainted(benchmark::State& state)
{
    const QString texts[2] = {"39 dB", "27 dB"};
    int next = 0;
    RunTextRepaintBench(state, [&](cTextDisplay& display) {
        display.SetText(texts[next]);
        next ^= 1;
    });
}
BENCHMARK(BM_TextDisplayChangeUntilRepainted);

void BM_TextDisplayRepaintRedrawnBaseline(benchmark::State& state)
{
    RunTextRepaintBench(state, [](cTextDisplay& display) { display.UpdatePixmap(); });
}
BENCHMARK(BM_TextDisplayRepaintRedrawnBaseline);

void BM_TextDisplayRepaintCopiedOnly(benchmark::State& state)
{
    RunTextRepaintBench(state, [](cTextDisplay& display) { display.update(); });
}
BENCHMARK(BM_TextDisplayRepaintCopiedOnly);

} // namespace
