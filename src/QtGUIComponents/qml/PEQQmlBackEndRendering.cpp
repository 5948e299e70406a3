// The drawing half of the EQ graph item: everything is one triangle strip of
// coloured vertices. Lines have no line primitive: each is two half-strips
// fading from full colour on the curve to transparent half a width away, which
// gives smooth edges on any scene-graph back end without multisampling.
#include "QtGUIComponents/qml/PEQQmlBackEnd.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/qml/PEQQmlBandBase.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace PEQQmlRenderingLocal {
using tVertex = QSGGeometry::ColoredPoint2D;

struct sRGBA {
    uchar r, g, b, a;
};

// Premultiplied by alpha, as the vertex-colour material expects.
sRGBA Premultiplied(const QColor& colour)
{
    const double factor = colour.alpha() / 255.0;
    return {static_cast<uchar>(colour.red() * factor), static_cast<uchar>(colour.green() * factor),
            static_cast<uchar>(colour.blue() * factor), static_cast<uchar>(colour.alpha())};
}

inline tVertex Vertex(float x, float y, const sRGBA& c)
{
    tVertex v;
    v.set(x, y, c.r, c.g, c.b, c.a);
    return v;
}

// Joins a new sub-strip to what is there with zero-area triangles.
void Join(cPEQQmlBackEnd::tStrip& strip, const tVertex& first)
{
    if (strip.empty())
        return;
    const tVertex last = strip.back();
    strip.push_back(last);
    strip.push_back(first);
}

inline void Normalise(float& x, float& y)
{
    const float length = std::sqrt(x * x + y * y);
    if (length == 0.0f)
        return;
    x /= length;
    y /= length;
}
} // namespace PEQQmlRenderingLocal

using namespace PEQQmlRenderingLocal;

namespace PEQQmlRenderingLocal {
// The offset direction at each point of a line (the mean of the normals of
// the segments meeting there) and the last segment's normal for the end. Both
// halves of a line share them, so each is computed once.
struct sLineNormals {
    std::vector<std::pair<float, float>> mAt;
    float mEndX = 0, mEndY = 0;
};

void LineNormals(const std::vector<QPointF>& points, sLineNormals& out)
{
    const size_t n = points.size();
    out.mAt.clear();
    out.mAt.reserve(n);
    // The previous segment's normal: for the first point, that of the first segment.
    float prevNX = -(float(points[1].y()) - float(points[0].y()));
    float prevNY = float(points[1].x()) - float(points[0].x());
    Normalise(prevNX, prevNY);
    for (size_t i = 0; i + 1 < n; ++i) {
        const float px = float(points[i].x()), py = float(points[i].y());
        const float tx = float(points[i + 1].x()) - px, ty = float(points[i + 1].y()) - py;
        float curX = -ty, curY = tx;
        Normalise(curX, curY);
        float nx = prevNX + curX, ny = prevNY + curY;
        Normalise(nx, ny);
        out.mAt.emplace_back(nx, ny);
        prevNX = curX;
        prevNY = curY;
        out.mEndX = curX;
        out.mEndY = curY;
    }
}

// One half of a line: full colour on the points, clear half a width to the
// chosen side. The side only flips the shared directions' sign, which is exact.
inline void StrokeHalf(const std::vector<QPointF>& points, const sLineNormals& normals, QColor colour, float width,
                bool side, cPEQQmlBackEnd::tStrip& strip)
{
    const size_t n = points.size();
    const sRGBA c = Premultiplied(colour);
    const sRGBA clear{0, 0, 0, 0};
    Join(strip, Vertex(float(points[0].x()), float(points[0].y()), c));
    const float s = side ? 1.0f : -1.0f;
    const float half = width * 0.5f;
    // Two vertices a point, written in place.
    const size_t first = strip.size();
    strip.resize(first + 2 * n);
    tVertex* out = strip.data() + first;
    for (size_t i = 0; i + 1 < n; ++i) {
        const float px = float(points[i].x()), py = float(points[i].y());
        const float nx = s * normals.mAt[i].first, ny = s * normals.mAt[i].second;
        *out++ = Vertex(px, py, c);
        *out++ = Vertex(px + nx * width * 0.5f, py + ny * width * 0.5f, clear);
    }
    const float lx = float(points[n - 1].x()), ly = float(points[n - 1].y());
    *out++ = Vertex(lx, ly, c);
    *out = Vertex(lx + s * normals.mEndX * half, ly + s * normals.mEndY * half, clear);
}
} // namespace PEQQmlRenderingLocal

void cPEQQmlBackEnd::DrawLineHalf(const std::vector<QPointF>& points, QColor colour, float width, bool side,
                                  tStrip& strip) const
{
    if (points.size() < 2)
        return;
    sLineNormals normals;
    LineNormals(points, normals);
    StrokeHalf(points, normals, colour, width, side, strip);
}

void cPEQQmlBackEnd::DrawLine(const std::vector<QPointF>& points, QColor colour, float width, tStrip& strip) const
{
    if (points.size() < 2)
        return;
    sLineNormals normals;
    LineNormals(points, normals);
    StrokeHalf(points, normals, colour, width, true, strip);
    StrokeHalf(points, normals, colour, width, false, strip);
}

void cPEQQmlBackEnd::DrawFill(double baseline, const std::vector<QPointF>& points, QColor colour,
                              tStrip& strip) const
{
    const size_t n = points.size();
    if (n < 2)
        return;
    const sRGBA c = Premultiplied(colour);
    Join(strip, Vertex(float(points[0].x()), float(points[0].y()), c));
    for (size_t i = 0; i < n; ++i) {
        const double x = points[i].x(), y = points[i].y();
        strip.push_back(Vertex(float(x), float(y), c));
        strip.push_back(Vertex(float(x), float(baseline), c));
        if (i + 1 < n) {
            const double nx = points[i + 1].x(), ny = points[i + 1].y();
            if ((y < baseline && baseline < ny) || (y > baseline && baseline > ny)) {
                const double crossing = x + (nx - x) * (baseline - y) / (ny - y);
                strip.push_back(Vertex(float(crossing), float(baseline), c));
                strip.push_back(Vertex(float(crossing), float(baseline), c));
            }
        }
    }
}

void cPEQQmlBackEnd::DrawDragHandle(const cPEQQmlBandBase* band, tStrip& strip) const
{
    // The unit circle of every handle, 10 degrees a step, computed once.
    static const std::vector<std::pair<double, double>> kUnitRing = [] {
        std::vector<std::pair<double, double>> unit;
        double a = 0.0;
        do {
            unit.emplace_back(std::cos(a), std::sin(a));
            a = static_cast<float>(a + 0.1745329277777778);
        } while (a < 6.2831854);
        return unit;
    }();
    const QPointF q = band->graphDragPoint();
    const int radius = mDragPointRadius;
    std::vector<QPointF> ring;
    ring.reserve(kUnitRing.size() + 1);
    for (const auto& unit : kUnitRing)
        ring.emplace_back(q.x() + radius * unit.first, q.y() + radius * unit.second);
    ring.push_back(ring.front());
    DrawLine(ring, band->bandLineColor(), mThickLineWidth, strip);
    if (!band->bandSelected())
        return;
    const sRGBA c = Premultiplied(band->bandFillColor());
    const tVertex centre = Vertex(float(q.x()), float(q.y()), c);
    Join(strip, centre);
    strip.push_back(centre);
    for (size_t k = 0; k < ring.size(); ++k) {
        const tVertex v = Vertex(float(ring[k].x()), float(ring[k].y()), c);
        strip.push_back(v);
        if (k % 2 == 1) {
            strip.push_back(v);
            strip.push_back(centre);
        }
    }
}

void cPEQQmlBackEnd::DrawBand(const cPEQQmlBandBase* band, double baseline, bool fill, tStrip& strip) const
{
    const bool gray = band->bypassed() || mFullyBypassed;
    const float width = band->LineWidth() > 0 ? float(band->LineWidth()) : 2.0f;
    if (fill) {
        DrawLine(band->Curve(), gray ? mGrayLineColor : band->bandLineColor(), width, strip);
        DrawFill(baseline, band->Curve(), gray ? mGrayFillColor : band->bandFillColor(), strip);
    }
    if (mShowDragHandles)
        DrawDragHandle(band, strip);
}

cPEQQmlBackEnd::tStrip cPEQQmlBackEnd::BuildStrip() const
{
    const bool bandFill = mFillCurves && !mOverviewMode;
    const bool gray = mFullyBypassed;
    const double zero = zeroYPos();
    const double baseline = mFillFromMin ? height() : zero;
    tStrip strip;
    strip.reserve(8 * (mCombinedCurve.size() + 64 * mBandVector.size()));
    for (const cPEQQmlBandBase* band : mBandVector)
        DrawBand(band, baseline, bandFill, strip);
    if (mDrawCombinedCurve) {
        DrawLine(mCombinedCurve, gray ? mGrayLineColor : mCombinedColor, mThickLineWidth, strip);
        if (!bandFill)
            DrawFill(baseline, mCombinedCurve, gray ? mGrayFillColor : mCombinedFillColor, strip);
    }
    if (!mOverviewMode)
        DrawLine({QPointF(0, zero), QPointF(mWidth, zero)}, QColor(255, 255, 255, 255), 1.0f, strip);

    const float w = static_cast<float>(width());
    const float h = static_cast<float>(height());
    // Only the lines' soft edges at the sides usually reach out of the item:
    // one look at every vertex finds the edges anything crosses, and only
    // those edges' passes run (each would test every vertex again and copy
    // the strip). The test is each pass's own, so what is kept is the same.
    const bool sides = mShowDragHandles;
    bool crosses[4] = {false, false, false, false};
    for (const tVertex& v : strip) {
        crosses[0] = crosses[0] || v.y > h;
        crosses[1] = crosses[1] || v.y < 0.0f;
        crosses[2] = crosses[2] || v.x < 0.0f;
        crosses[3] = crosses[3] || v.x > w;
    }
    if (crosses[0])
        strip = ClipTriangleStrip(std::move(strip), {0, h}, {-1, 0});
    if (crosses[1])
        strip = ClipTriangleStrip(std::move(strip), {0, 0}, {1, 0});
    if (sides && crosses[2])
        strip = ClipTriangleStrip(std::move(strip), {0, 0}, {0, -1});
    if (sides && crosses[3])
        strip = ClipTriangleStrip(std::move(strip), {w, 0}, {0, 1});
    return strip;
}

QSGNode* cPEQQmlBackEnd::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (old && !mAllowSizeChanges)
        return old;
    QSGGeometryNode* node = nullptr;
    QSGGeometry* geometry = nullptr;
    if (old) {
        node = dynamic_cast<QSGGeometryNode*>(old);
        if (!node) {
            QZ_ERROR("Could not get geometry node");
            return old;
        }
        geometry = node->geometry();
    } else {
        node = new QSGGeometryNode;
        geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0,
                                   QSGGeometry::UnsignedShortType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
        geometry->setLineWidth(1);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    const tStrip strip = BuildStrip();
    geometry->allocate(static_cast<int>(strip.size()), 0);
    QSGGeometry::ColoredPoint2D* vertices = geometry->vertexDataAsColoredPoint2D();
    for (const tVertex& v : strip)
        *vertices++ = v;
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

int cPEQQmlBackEnd::GetClipCode(const QSGGeometry::Point2D& P, const QSGGeometry::Point2D& D, const tVertex& a,
                                const tVertex& b, const tVertex& c)
{
    auto outside = [&](const tVertex& v) { return (v.x - P.x) * D.y - (v.y - P.y) * D.x > 0.0f; };
    return (outside(a) ? 1 : 0) | (outside(b) ? 2 : 0) | (outside(c) ? 4 : 0);
}

bool cPEQQmlBackEnd::GetLineLineSegmentIntersection(const QSGGeometry::Point2D& P, const QSGGeometry::Point2D& D,
                                                    const tVertex& a, const tVertex& b, tVertex& out)
{
    const float ex = b.x - a.x, ey = b.y - a.y;
    const float den = D.y * ex - D.x * ey;
    if (den == 0.0f)
        return false;
    const double t = (static_cast<double>(D.y) * (P.x - a.x) - static_cast<double>(D.x) * (P.y - a.y)) / den;
    if (t < 0.0 || t > 1.0)
        return false;
    auto mix = [t](uchar from, uchar to) { return static_cast<uchar>(from * (1.0 - t) + to * t); };
    out.set(static_cast<float>(a.x + t * ex), static_cast<float>(a.y + t * ey), mix(a.r, b.r), mix(a.g, b.g),
            mix(a.b, b.b), mix(a.a, b.a));
    return true;
}

cPEQQmlBackEnd::tStrip cPEQQmlBackEnd::ClipTriangleStrip(tStrip strip, const QSGGeometry::Point2D& P,
                                                         const QSGGeometry::Point2D& D)
{
    if (strip.size() <= 2)
        return strip;
    // Where floating-point error leaves a segment just short of the line,
    // the nearer end of the segment stands in for the crossing.
    auto X = [&](const tVertex& u, const tVertex& v) {
        tVertex out;
        if (!GetLineLineSegmentIntersection(P, D, u, v, out)) {
            QZ_ERROR("Problem getting intersection");
            const float du = std::fabs((u.x - P.x) * D.y - (u.y - P.y) * D.x);
            const float dv = std::fabs((v.x - P.x) * D.y - (v.y - P.y) * D.x);
            out = du <= dv ? u : v;
        }
        return out;
    };
    // Each vertex is tested once; a strip wholly inside comes back as it is,
    // which is what the walk below would build.
    std::vector<uchar> outside(strip.size());
    for (size_t i = 0; i < strip.size(); ++i)
        outside[i] = (strip[i].x - P.x) * D.y - (strip[i].y - P.y) * D.x > 0.0f ? 1 : 0;
    if (!std::memchr(outside.data(), 1, outside.size()))
        return strip;
    const size_t n = strip.size();
    tStrip output;
    output.reserve(n + n / 2);
    // Most of a strip lies inside: a run of inside triangles gives each its
    // first vertex (and the last one all three), so such runs are copied
    // whole, up to the next vertex outside.
    size_t nextOutside = 0;
    for (size_t e = 2; e < n;) {
        if (!outside[e - 2] && !outside[e - 1] && !outside[e]) {
            nextOutside = std::max(nextOutside, e);
            // The flags are bytes, 0 or 1: memchr finds the next set one
            // many bytes at a time.
            if (nextOutside < n) {
                const void* found = std::memchr(outside.data() + nextOutside, 1, n - nextOutside);
                nextOutside = found ? size_t(static_cast<const uchar*>(found) - outside.data()) : n;
            }
            output.insert(output.end(), strip.begin() + long(e - 2),
                          nextOutside < n ? strip.begin() + long(nextOutside - 2) : strip.end());
            e = nextOutside;
            continue;
        }
        const tVertex A = strip[e - 2];
        const tVertex B = strip[e - 1];
        const tVertex E = strip[e];
        const bool last = e + 1 == n;
        switch (outside[e - 2] | (outside[e - 1] << 1) | (outside[e] << 2)) {
        case 0:
            output.push_back(A);
            if (last) {
                output.push_back(B);
                output.push_back(E);
            }
            break;
        case 1:
            output.push_back(X(A, B));
            output.push_back(B);
            output.push_back(X(A, E));
            if (last) {
                output.push_back(B);
                output.push_back(E);
            }
            break;
        case 2:
            output.push_back(A);
            output.push_back(X(A, B));
            output.push_back(E);
            if (last) {
                output.push_back(X(B, E));
                output.push_back(E);
            }
            break;
        case 3: {
            const tVertex ae = X(A, E);
            output.push_back(ae);
            output.push_back(ae);
            if (last) {
                output.push_back(X(B, E));
                output.push_back(E);
            }
            break;
        }
        case 4:
            output.push_back(A);
            output.push_back(B);
            output.push_back(X(A, E));
            if (last) {
                output.push_back(B);
                output.push_back(X(B, E));
            }
            break;
        case 5:
            output.push_back(X(A, B));
            if (last) {
                output.push_back(B);
                output.push_back(X(B, E));
            }
            break;
        case 6: {
            output.push_back(A);
            output.push_back(X(A, B));
            const tVertex ae = X(A, E);
            output.push_back(ae);
            output.push_back(ae);
            break;
        }
        default:
            break;
        }
        ++e;
    }
    return output;
}
