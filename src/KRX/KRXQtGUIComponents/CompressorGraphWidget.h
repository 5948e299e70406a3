#pragma once
// The static transfer curve of one channel's compressor, with three handles
// that drag the threshold, the ratio and the make-up gain. Its driver is a net
// object that the owning page links to the compressor's parameters.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/CompressType.h"
#include "KRX/KRXQtGUIComponents/DynamicsGraphBase.h"

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <atomic>
#include <vector>

class cCompressorGraphDriver;

class cCompressorGraphWidget : public cDynamicsGraphBase
{
    Q_OBJECT
public:
    enum eCompDragPoint { eThresholdPoint = 0, eRatioPoint = 1, eMakeUpGainPoint = 2, eNoPoint = 4 };
    Q_ENUM(eCompDragPoint)

    static constexpr float kMinThreshold = -46.0f;
    static constexpr float kMaxThreshold = 18.0f;
    static constexpr int kMaxMakeUpGainCode = 4608; // 18 dB in 1/256 dB

    explicit cCompressorGraphWidget(QWidget* parent);
    ~cCompressorGraphWidget() override;

    void Init(const char* name);
    cCompressorGraphDriver* GetDriver() const { return mDriver; }

    // Value setters: called by the driver on the syscall thread, or by forms.
    void SetThreshold(float dB);
    void SetGain(float dB);
    void SetRatio(UWORD index);
    void SetCompressType(eCompressType type);
    void SetSoftKnee(bool on);
    void SetBypass(bool bypass);
    void RequestLineCalculation();
    void SetPoint(UWORD column, float dB);

    float GetThreshold() const { return mThreshold.load(std::memory_order_relaxed); }
    float GetMakeUpGain() const { return mMakeUpGain.load(std::memory_order_relaxed); }
    UWORD GetRatioIndex() const { return mRatioIndex.load(std::memory_order_relaxed); }
    bool IsBypassed() const { return mBypass.load(std::memory_order_relaxed); }
    bool IsSoftKnee() const { return mSoftKnee.load(std::memory_order_relaxed); }
    eCompressType GetCompressType() const { return mCompressType.load(std::memory_order_relaxed); }
    bool IsGainUnchanged() const { return mGainUnchanged.load(std::memory_order_relaxed); }
    bool IsThresholdUnchanged() const { return mThresholdUnchanged.load(std::memory_order_relaxed); }
    bool IsRatioUnchanged() const { return mRatioUnchanged.load(std::memory_order_relaxed); }
    eCompDragPoint GetCurrentDragPoint() const { return mCurrentDragPoint; }
    QPoint GetControlPoint(eCompDragPoint point) const;
    UWORD GetGraphWidth() const { return mGraphWidth; }
    UWORD GetGraphHeight() const { return mGraphHeight; }
    // The curve's row of a column (an offset in pixels from the 0 dB row).
    float GetCurveRow(int column) const;
    // The ratio index a drag of the ratio handle to the point asks for.
    UWORD GetRatioIndex(QPoint point) const;

    void ForceSquare(QSize size);
    void InitBasedOnSize();
    // Computes the curve now if a value changed since the last computation.
    void UpdateLineCalculation();

signals:
    void DragPointSelected(cCompressorGraphWidget::eCompDragPoint point);

public slots:
    void ExternalSetCurrentDragpoint(cCompressorGraphWidget::eCompDragPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // A hook for skins that draw over the graph; empty here.
    virtual void PaintOverlay(QPainter& painter);

private:
    void UpdateGraphicsProperties() override;
    void BuildScalePixmap();
    void ComputeControlPoints();
    void DrawLines(QPainter& painter);
    void DrawHandles(QPainter& painter);
    void FindNearestDragPoint(QPoint press);
    // After each write of a value the driver sends: it compares them with
    // what it sent only on a tick it is marked for.
    void MarkDriverForTick();

    cCompressorGraphDriver* mDriver = nullptr;
    bool mInitialised = false;
    SBYTE mXOffset = 0, mYOffset = 0;
    float mYScale = 0, mXScale = 0;
    std::vector<float> mCurve;
    // The values the driver writes on the syscall thread and the paint reads.
    std::atomic<bool> mRecalculate{true};
    UWORD mGraphWidth = 0, mGraphHeight = 0;
    UWORD mLastX = 0, mLastY = 0;
    std::atomic<float> mMakeUpGain{0};
    std::atomic<float> mThreshold{0};
    std::atomic<UWORD> mRatioIndex{0};
    std::atomic<bool> mSoftKnee{false};
    std::atomic<bool> mBypass{false};
    std::atomic<eCompressType> mCompressType{CompressTypes::eCompressManualPeak};
    std::atomic<bool> mGainUnchanged{true}, mThresholdUnchanged{true}, mRatioUnchanged{true};
    eCompDragPoint mCurrentDragPoint = eNoPoint;
    QPoint mControlPoints[3];
    QPoint mDragOffset;
    QPoint mLastMousePos;
    QPixmap mScalePixmap;
    QColor mPointColours[3];
    double mBorder = 1.0;
    QPainterPath mBackgroundPath, mClipPath;
    QBrush mBackgroundBrush;
};

class cCompressorGraphDriver : public cDynamicsGraphDriverBase
{
public:
    enum : UWORD {
        kInMethod = 0x1000,
        kMakeUpGainMethod = 0x1001,
        kThresholdMethod = 0x1002,
        kRatioMethod = 0x1003,
        kKneeMethod = 0x1004,
        kTypeMethod = 0x1005,
    };

    cCompressorGraphDriver(const char* name, cCompressorGraphWidget* widget);

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    // Hands the values last received or sent to the widget.
    void FlushGraphDataToDisplayWin();

    void CompGraphBypass(cQZNetMessage& message);
    void CompGraphMakeUpGain(cQZNetMessage& message);
    void CompGraphThreshold(cQZNetMessage& message);
    void CompGraphRatio(cQZNetMessage& message);
    void CompGraphKnee(cQZNetMessage& message);
    void CompGraphType(cQZNetMessage& message);

private:
    cCompressorGraphWidget* mWidget;
    // Written on the syscall thread; a resize on the GUI thread reads them.
    std::atomic<float> mLastMakeUpGain{0}, mLastThreshold{0};
    std::atomic<UWORD> mLastRatio{0};
    std::atomic<bool> mLastSoftKnee{false};
    std::atomic<eCompressType> mLastType{CompressTypes::eCompressManualPeak};
};
