// The touch-screen EQ graph: a bell's response over 1,024 columns against the
// bare complex loop of the same section; and a whole 600 x 300 frame of the
// four-band graph with one band recomputed against stroking and filling the
// same prebuilt paths over the same scale.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/PEQBand.h"
#include "KRX/KRXQtGUIComponents/PEQGraph.h"
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QHideEvent>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <complex>
#include <memory>

namespace PEQWidgetBenchLocal {

void EnsureFonts()
{
    // A second Init keeps the first fonts.
    cProjectFontManager::Init(1.0f);
}

struct sBellSetup {
    sBellSetup() : band(&owner)
    {
        owner.GetGraph()->SetGainRange(-20, 20);
        owner.GetGraph()->Resize(QSize(1024, 300));
        band.StoreFreq(FreqToUWORD(1000));
        band.StoreGain(9 * 256);
        band.StoreWidth(0x0A00);
        band.SetPixelWidth(owner.GetGraph());
    }
    cParametricWidgetBase owner;
    cPEQBand band;
};

void BM_PEQWidgetBellResponse1024(benchmark::State& state)
{
    sBellSetup setup;
    for (auto _ : state) {
        setup.band.UpdateSPlaneCalculation(setup.owner.GetGraph());
        benchmark::DoNotOptimize(setup.band.GetYCoords().data());
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_PEQWidgetBellResponse1024);

// The same section, its magnitude in dB and its row, with nothing around it.
void BM_PEQWidgetBareBellLoop1024(benchmark::State& state)
{
    sBellSetup setup;
    const cPEQGraph* graph = setup.owner.GetGraph();
    const std::vector<double>& omega = graph->GetOmega();
    const std::vector<double>& omegaSquared = graph->GetOmegaSquared();
    std::vector<double> response(omega.size());
    std::vector<float> rows(omega.size());
    const double top = graph->GetTopGain();
    const double perDB = graph->GetPixelsPerDB();
    for (auto _ : state) {
        const double w0 = 6.283185308 * UWORDToFreq(setup.band.GetFreq());
        const double A = std::pow(10.0, setup.band.GetGain() / 256.0 / 20.0);
        const double k = 3.141592654 / cPEQBand::QOfWidth(setup.band.GetWidth());
        const double kA = k * (A - 1) / (A + 1);
        for (size_t i = 0; i < omega.size(); ++i) {
            const std::complex<double> n(w0 * w0 - omegaSquared[i], (k + kA) * w0 * omega[i]);
            const std::complex<double> d(w0 * w0 - omegaSquared[i], (k - kA) * w0 * omega[i]);
            const std::complex<double> h = n / d;
            const double dB = 20.0 * std::log10(std::hypot(h.real(), h.imag()));
            response[i] = dB;
            rows[i] = float((top - dB) * perDB + 0.5);
        }
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_PEQWidgetBareBellLoop1024);

// The graph's drivers need a router to register with.
struct sPEQBenchNetwork {
    sPEQBenchNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sPEQBenchNetwork()
    {
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
    }
};

struct sFrameSetup {
    sFrameSetup()
    {
        EnsureFonts();
        widget = std::make_unique<cParametricWidget>();
        widget->resize(600, 300);
        widget->Init("Bench PEQ", PEQ_MODE_FOUR_BANDS, nullptr, nullptr);
        const double hertz[4] = {100, 400, 2500, 8000};
        for (UBYTE b = 0; b < 4; ++b) {
            widget->SetFreq(b, FreqToUWORD(hertz[b]));
            widget->SetQ(b, 0x0A00);
            widget->SetGain(b, GAIN((b % 2 ? -6 : 6) * 256));
        }
        widget->SelectBand(2, false);
        widget->render(&image);
    }
    sPEQBenchNetwork network;
    std::unique_ptr<cParametricWidget> widget;
    QImage image{600, 300, QImage::Format_ARGB32_Premultiplied};
};

void BM_PEQWidgetFrameOneBandChanged(benchmark::State& state)
{
    sFrameSetup setup;
    GAIN gain = 6 * 256;
    for (auto _ : state) {
        gain = GAIN(gain == 6 * 256 ? 7 * 256 : 6 * 256);
        setup.widget->SetGain(2, gain);
        setup.widget->render(&setup.image);
        benchmark::DoNotOptimize(setup.image.constBits());
    }
}
BENCHMARK(BM_PEQWidgetFrameOneBandChanged);

// The same frame's drawing, from paths built once: the scale, the summed
// curve filled and stroked, and four handles.
void BM_PEQWidgetFramePrebuiltPaths(benchmark::State& state)
{
    sFrameSetup setup;
    const cParametricWidget& widget = *setup.widget;
    const QPixmap scale = widget.GetScalePixmap();
    const std::vector<float>& rows = widget.GetOverviewYCoords();
    const double y0 = widget.GetGraph()->YOrigin() + 0.5;
    QPainterPath sum;
    sum.moveTo(-1, y0);
    sum.lineTo(-1, rows[0]);
    for (size_t i = 0; i < rows.size(); ++i)
        sum.lineTo(double(i), rows[i]);
    sum.lineTo(double(rows.size() + 1), rows.back());
    sum.lineTo(double(rows.size() + 1), y0);
    QPainterPath clip;
    clip.addRect(QRectF(1, 1, 598, 298));
    std::vector<QRectF> handles;
    std::vector<QColor> colours;
    for (int b = 0; b < 4; ++b) {
        const cPEQBand* band = widget.GetPEQBand(b);
        handles.emplace_back(band->GetPointX() - 8, band->GetPointY() - 8, 16, 16);
        colours.push_back(band->GetColour());
    }
    for (auto _ : state) {
        QPainter painter(&setup.image);
        cDrawingUtility::SetHighQuality(painter);
        painter.drawPixmap(0, 0, scale);
        painter.save();
        painter.setClipPath(clip);
        painter.setPen(QPen(QColor(255, 255, 120, 180), 2));
        painter.setBrush(QColor(255, 255, 120, 100));
        painter.drawPath(sum);
        painter.restore();
        for (size_t b = 0; b < handles.size(); ++b) {
            painter.setPen(QPen(colours[b], 2));
            painter.setBrush(b == 2 ? colours[b].lighter(150) : QColor(Qt::transparent));
            painter.drawEllipse(handles[b]);
        }
        painter.end();
        benchmark::DoNotOptimize(setup.image.constBits());
    }
}
BENCHMARK(BM_PEQWidgetFramePrebuiltPaths);

// The first frame of a graph shown again: hidden with its page, it let its
// scale go, so this frame draws the scale anew (against the frames above,
// which draw the kept one).
void BM_PEQWidgetFrameShownAgain(benchmark::State& state)
{
    sFrameSetup setup;
    for (auto _ : state) {
        QHideEvent hide;
        QCoreApplication::sendEvent(setup.widget.get(), &hide);
        setup.widget->render(&setup.image);
        benchmark::DoNotOptimize(setup.image.constBits());
    }
}
BENCHMARK(BM_PEQWidgetFrameShownAgain);

} // namespace PEQWidgetBenchLocal
