// The parametric EQ graph: one tick with four dirty bands at 649 columns
// (responses, simplified curves, combined curve) against the bare response
// loop over the same four bands; and building the scene-graph geometry for
// four bands, the combined curve and the handles against copying as many
// vertices into a geometry.
#include "KTS-Standards/ValueEncodings.h"
#include "QtGUIComponents/qml/PEQQmlBackEnd.h"
#include "QtGUIComponents/qml/PEQQmlBand.h"

#include <benchmark/benchmark.h>

#include <QSGGeometryNode>
#include <QTimer>

#include <cmath>
#include <complex>
#include <memory>

namespace {

class cPEQBenchGraph : public cPEQQmlBackEnd
{
public:
    using cPEQQmlBackEnd::updatePaintNode;
};

struct sPEQBenchSetup {
    sPEQBenchSetup()
    {
        const struct {
            int type;
            double hertz, dB;
        } settings[4] = {{cPEQQmlBand::LFSHELF, 100, 4}, {cPEQQmlBand::BELL, 400, -6},
                         {cPEQQmlBand::BELL, 2500, 6}, {cPEQQmlBand::HFSHELF, 8000, -3}};
        graph.setSize(QSizeF(649, 325));
        graph.setAllowSizeChanges(true);
        graph.setCombinedColor(QColor(255, 255, 0));
        graph.setCombinedFillColor(QColor(255, 255, 0, 128));
        for (int i = 0; i < 4; ++i) {
            bands[i].SetType(static_cast<UBYTE>(settings[i].type));
            bands[i].SetFrequency(FreqToUWORD(settings[i].hertz));
            bands[i].SetGain(static_cast<UWORD>(static_cast<GAIN>(settings[i].dB * 256)));
            bands[i].SetWidth(0x0A00);
            bands[i].setBandSelected(i == 2);
            graph.AppendBand(&bands[i]);
        }
        graph.setQMLPEQObjectAndStart(nullptr);
        for (QTimer* timer : graph.findChildren<QTimer*>())
            timer->stop();
        graph.InternalActionTick();
    }
    cPEQQmlBand bands[4];
    cPEQBenchGraph graph;
};

void BM_PEQTickFourDirtyBands(benchmark::State& state)
{
    sPEQBenchSetup setup;
    for (auto _ : state) {
        for (auto& band : setup.bands)
            band.SetDirty();
        setup.graph.InternalActionTick();
        benchmark::DoNotOptimize(setup.graph.CombinedCurve().data());
    }
}
BENCHMARK(BM_PEQTickFourDirtyBands)->Unit(benchmark::kMicrosecond);

// Baseline: the four bands' second-order responses in dB at the same 650
// angular frequencies, nothing else.
void BM_PEQBareResponseLoop(benchmark::State& state)
{
    std::vector<double> omega(650);
    for (int i = 0; i < 650; ++i)
        omega[i] = 2 * 3.141592654 * UWORDToFreq(static_cast<UWORD>(10699 + (45922 * i) / 649));
    const double w0[4] = {628.3, 2513.3, 15708.0, 50265.5};
    std::vector<double> response(650);
    for (auto _ : state) {
        for (int b = 0; b < 4; ++b) {
            const double w0Squared = w0[b] * w0[b];
            for (int i = 0; i < 650; ++i) {
                const double w = omega[i], w2 = w * w;
                const std::complex<double> h = std::complex<double>(w0Squared - w2, 1.4 * w0[b] * w) /
                                               std::complex<double>(w0Squared - w2, 0.7 * w0[b] * w);
                response[i] = 20.0 * std::log10(std::abs(h));
            }
            benchmark::DoNotOptimize(response.data());
        }
    }
}
BENCHMARK(BM_PEQBareResponseLoop)->Unit(benchmark::kMicrosecond);

void BM_PEQUpdatePaintNode(benchmark::State& state)
{
    sPEQBenchSetup setup;
    std::unique_ptr<QSGNode> node(setup.graph.updatePaintNode(nullptr, nullptr));
    for (auto _ : state) {
        QSGNode* same = setup.graph.updatePaintNode(node.get(), nullptr);
        benchmark::DoNotOptimize(same);
    }
    state.counters["vertices"] = static_cast<QSGGeometryNode*>(node.get())->geometry()->vertexCount();
}
BENCHMARK(BM_PEQUpdatePaintNode)->Unit(benchmark::kMicrosecond);

// Baseline: reallocating a geometry of the same vertex count and copying that
// many ready vertices into it.
void BM_PEQCopyVerticesIntoGeometry(benchmark::State& state)
{
    sPEQBenchSetup setup;
    const cPEQQmlBackEnd::tStrip strip = setup.graph.BuildStrip();
    const std::vector<QSGGeometry::ColoredPoint2D> vertices(strip.begin(), strip.end());
    QSGGeometry geometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0, QSGGeometry::UnsignedShortType);
    for (auto _ : state) {
        geometry.allocate(static_cast<int>(vertices.size()), 0);
        QSGGeometry::ColoredPoint2D* out = geometry.vertexDataAsColoredPoint2D();
        for (const auto& v : vertices)
            *out++ = v;
        benchmark::DoNotOptimize(geometry.vertexData());
    }
    state.counters["vertices"] = static_cast<double>(vertices.size());
}
BENCHMARK(BM_PEQCopyVerticesIntoGeometry)->Unit(benchmark::kMicrosecond);

// Baseline of the same work done bare: the copy above starts from finished
// vertices, where the graph must make them. Here the same lines (each band's
// curve, its handle's ring of 37 points, the combined curve, the 0 dB line)
// get a normal per point, from the two segments meeting there, and two
// vertices a point on each side; each band's fill two vertices a point;
// every vertex is tested against the item's four edges; and the result is
// copied into a geometry. No joins, colours, handle fill or clipped
// triangles: the least the picture needs.
void BM_PEQBareStripMaths(benchmark::State& state)
{
    sPEQBenchSetup setup;
    cPEQQmlBackEnd& graph = setup.graph;
    std::vector<std::vector<QPointF>> lines;
    std::vector<const std::vector<QPointF>*> fills;
    for (const cPEQQmlBand& band : setup.bands) {
        lines.push_back(band.Curve());
        fills.push_back(&band.Curve());
        std::vector<QPointF> ring;
        const QPointF q = band.graphDragPoint();
        for (int k = 0; k < 37; ++k)
            ring.emplace_back(q.x() + graph.dragPointRadius() * std::cos(k * 0.17453292),
                              q.y() + graph.dragPointRadius() * std::sin(k * 0.17453292));
        lines.push_back(ring);
    }
    lines.push_back(graph.CombinedCurve());
    lines.push_back({QPointF(0, graph.zeroYPos()), QPointF(graph.width(), graph.zeroYPos())});
    const float w = float(graph.width()), h = float(graph.height()), baseline = float(graph.zeroYPos());
    const float half = graph.thickLineWidth() * 0.5f;
    using tVertex = QSGGeometry::ColoredPoint2D;
    std::vector<tVertex> strip;
    std::vector<std::pair<float, float>> segments;
    QSGGeometry geometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0, QSGGeometry::UnsignedShortType);
    const auto unit = [](float& x, float& y) {
        const float length = std::sqrt(x * x + y * y);
        if (length > 0) {
            x /= length;
            y /= length;
        }
    };
    for (auto _ : state) {
        strip.clear();
        for (const auto& line : lines) {
            // Each segment's unit normal once, then at each point the unit
            // mean of the two meeting there: two square roots a point.
            segments.resize(line.size());
            for (size_t i = 0; i + 1 < line.size(); ++i) {
                float x = -float(line[i + 1].y() - line[i].y()), y = float(line[i + 1].x() - line[i].x());
                unit(x, y);
                segments[i] = {x, y};
            }
            segments.back() = segments[line.size() - 2];
            for (size_t i = 0; i < line.size(); ++i) {
                const auto& before = segments[i ? i - 1 : 0];
                float nx = before.first + segments[i].first, ny = before.second + segments[i].second;
                unit(nx, ny);
                const float x = float(line[i].x()), y = float(line[i].y());
                tVertex v[4];
                v[0].set(x, y, 255, 255, 255, 255);
                v[1].set(x + nx * half, y + ny * half, 0, 0, 0, 0);
                v[2].set(x, y, 255, 255, 255, 255);
                v[3].set(x - nx * half, y - ny * half, 0, 0, 0, 0);
                strip.insert(strip.end(), v, v + 4);
            }
        }
        for (const auto* fill : fills) {
            for (const QPointF& p : *fill) {
                tVertex v[2];
                v[0].set(float(p.x()), float(p.y()), 255, 255, 255, 255);
                v[1].set(float(p.x()), baseline, 255, 255, 255, 255);
                strip.insert(strip.end(), v, v + 2);
            }
        }
        int outside = 0;
        for (const tVertex& v : strip)
            outside += (v.x < 0) + (v.x > w) + (v.y < 0) + (v.y > h);
        geometry.allocate(static_cast<int>(strip.size()), 0);
        std::copy(strip.begin(), strip.end(), geometry.vertexDataAsColoredPoint2D());
        benchmark::DoNotOptimize(outside);
        benchmark::DoNotOptimize(geometry.vertexData());
    }
    state.counters["vertices"] = static_cast<double>(strip.size());
}
BENCHMARK(BM_PEQBareStripMaths)->Unit(benchmark::kMicrosecond);

} // namespace
