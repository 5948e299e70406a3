#pragma once
// The static curve of one channel's gate, with handles for the threshold and
// the depth (the attenuation below the threshold); its driver is the net
// object the gate page links to the gate's parameters. cGateGraphWidget frames
// a graph in the silver border of the processing pages.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/DynamicsGraphBase.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <atomic>

class cGateGraphDriver;

class cGateGraph : public cDynamicsGraphBase
{
    Q_OBJECT
public:
    enum eGateDragPoint { eDepthPoint = 0, eThresholdPoint = 1, eBothPoints = 3, eNoPoint = 4 };
    Q_ENUM(eGateDragPoint)

    static constexpr float kMaxDepth = 60.0f;
    static constexpr float kMinThreshold = -72.0f;
    static constexpr float kMaxThreshold = 12.0f;

    explicit cGateGraph(QWidget* parent);
    ~cGateGraph() override;

    void Init(const char* name);
    cGateGraphDriver* GetDriver() const { return mDriver; }

    // Stores both values clamped and repaints; the driver calls it on the
    // syscall thread.
    void ChangeValue(float depth, float threshold);
    void SetThreshold(float threshold);
    void SetDepth(float depth);
    float MouseDeltaToThreshold(SWORD delta) const;
    float MouseDeltaToDepth(SWORD delta) const;
    void SetBypass(bool bypass);

    float GetDepth() const { return mDepth.load(std::memory_order_relaxed); }
    float GetThreshold() const { return mThreshold.load(std::memory_order_relaxed); }
    bool IsBypassed() const { return mBypass.load(std::memory_order_relaxed); }
    bool IsDepthUnchanged() const { return mDepthUnchanged.load(std::memory_order_relaxed); }
    bool IsThresholdUnchanged() const { return mThresholdUnchanged.load(std::memory_order_relaxed); }
    eGateDragPoint GetCurrentDragPoint() const { return mCurrentDragPoint; }
    QPoint GetControlPoint(eGateDragPoint point) const;

    void SetOpaqueCornerColour(QColor colour);

signals:
    void DragPointSelected(cGateGraph::eGateDragPoint point);

public slots:
    void ExternalSetCurrentDragpoint(cGateGraph::eGateDragPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // A hook for skins that draw over the graph; empty here.
    virtual void PaintOverlay(QPainter& painter);

private:
    void InitBasedOnSize();
    void UpdateGraphicsProperties() override;
    void BuildScalePixmap();
    void ComputeControlPoints();
    void DrawLines(QPainter& painter);
    void DrawHandles(QPainter& painter);
    void FindNearestDragPoint(QPoint press);
    static float ClampDepth(float depth);
    static float ClampThreshold(float threshold);
    // After each write of the depth or the threshold: the driver compares
    // them with what it sent only on a tick it is marked for.
    void MarkDriverForTick();

    cGateGraphDriver* mDriver = nullptr;
    bool mInitialised = false;
    float mYScale = 0, mXScale = 0;
    float mAspect = 1;
    // Written by the driver on the syscall thread, read by the paint.
    std::atomic<float> mDepth{0};
    std::atomic<float> mThreshold{0};
    float mDepthAtPress = 0;
    std::atomic<bool> mBypass{false};
    std::atomic<bool> mDepthUnchanged{true}, mThresholdUnchanged{true};
    eGateDragPoint mCurrentDragPoint = eNoPoint;
    QPoint mDragOffset;
    QPoint mLastMousePos;
    QPoint mControlPoints[2];
    QPixmap mScalePixmap;
    QColor mPointColours[2];
    QPainterPath mClipPath;
    QColor mBackgroundColour;
};

class cGateGraphDriver : public cDynamicsGraphDriverBase
{
public:
    enum : UWORD { kInMethod = 0x1000, kDepthMethod = 0x1001, kThresholdMethod = 0x1002 };

    cGateGraphDriver(const char* name, cGateGraph* graph);

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void FlushGraphDataToDisplayWin();

    void GateGraphBypass(cQZNetMessage& message);
    void GateGraphDepth(cQZNetMessage& message);
    void GateGraphThreshold(cQZNetMessage& message);

private:
    cGateGraph* mWidget;
    // Written on the syscall thread; a resize on the GUI thread reads them.
    std::atomic<float> mLastDepth{0}, mLastThreshold{0};
};

class cGateGraphWidget : public QWidget
{
    Q_OBJECT
public:
    explicit cGateGraphWidget(QWidget* parent);

    cGateGraph* GetGraph() const { return mGraph; }
    void SetBorderColour(QColor colour);

signals:
    void DragPointSelected(cGateGraph::eGateDragPoint point);

public slots:
    void GateGraphDragPointSelected(cGateGraph::eGateDragPoint point);
    void ExternalSetCurrentDragpoint(cGateGraph::eGateDragPoint point);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mBorderColour{167, 169, 172};
    QPixmap mBorderPixmap;
    cGateGraph* mGraph;
    double mBorder;
    bool mBorderDirty = true;
};
