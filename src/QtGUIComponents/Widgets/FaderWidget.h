#pragma once
// The on-screen fader: a vertical control whose knob slides along a slot. It
// moves only when the knob itself is grabbed, one pixel of knob per pixel of
// pointer (an eighth with Control held), with the pointer hidden meanwhile.
// The look comes from a replaceable image object; painting only stretches its
// ready pixmaps. A moved knob or a new look asks for the fader's own repaint,
// from whichever thread moved it.
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QPixmap>

#include <atomic>

class QPainter;
class cFaderWidget;

// Paints the scale, the slot and the knob for a fader; skins derive from it.
class cFaderImageData
{
public:
    cFaderImageData() = default;
    virtual ~cFaderImageData() = default;

    virtual void CreateScale();
    // The knob.
    virtual void CreateFader();
    // The slot.
    virtual void CreateBackground();

    void SetOwner(cFaderWidget* owner) { mOwner = owner; }
    const QPixmap& GetScale() const { return mScale; }
    const QPixmap& GetBackground() const { return mBackground; }
    const QPixmap& GetKnob() const { return mKnob; }
    bool IsKnobCutOut() const { return mCutOutKnob; }

protected:
    cFaderWidget* mOwner = nullptr;
    QPixmap mScale;
    QPixmap mBackground;
    QPixmap mKnob;
    bool mCutOutKnob = false;
};

class cFaderWidget : public cUserControl
{
    Q_OBJECT
public:
    static constexpr int kDesignKnobHeight = 40;

    explicit cFaderWidget(QWidget* parent = nullptr);
    ~cFaderWidget() override;

    // Takes ownership; the caller then asks for a rebuild with RequestUpdate.
    void SetFaderImageData(cFaderImageData* data);
    void SetFaderKnobHeight(int height);
    void ReScale();
    QRect GetFaderBounds() const;
    void RequestUpdate();
    void SetShowFaderWhenDisabled(bool show) { mShowFaderWhenDisabled = show; }

    void SetCurrentPos(float position) override;
    void UpdateToPos(float position) override;
    void SetBypassed(bool bypassed) override;
    // For skins that follow more of the fader's state.
    virtual void FaderStateChanged() {}

    // The fader's picture, as its paint event draws it.
    void PaintFader(QPainter& painter) const;

    int GetKnobHeight() const { return mKnobHeight; }
    int GetTravel() const { return mTravel; }
    int GetKnobOffset() const { return mKnobOffset.load(std::memory_order_relaxed); }
    bool IsMousePressed() const { return mMousePressed; }
    cFaderImageData* GetFaderImageData() const { return mImageData; }

signals:
    void RequestPixmapUpdate();

public slots:
    void UpdatePixmaps();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The repaint hook, then a repaint of the fader itself asked of the toolkit.
    void Repaint();
    void RebuildKnobAndSlot();
    // The part of a pixmap that is not fully transparent, found once per pixmap.
    QRect PaintedArea(const QPixmap& pixmap) const;

    cFaderImageData* mImageData;
    QPoint mLastMousePosition;
    QPoint mSavedCursorPosition;
    int mGrabOffset;
    quint8 mKnobHeight;
    // Set by a resize on the GUI thread, read by UpdateToPos on the syscall thread.
    std::atomic<int> mTravel;
    bool mMousePressed;
    bool mShowFaderWhenDisabled;
    // Written by the syscall thread through UpdateToPos, read by the paint.
    std::atomic<int> mKnobOffset;
    mutable qint64 mPaintedAreaKey = 0;
    mutable QRect mPaintedArea;
};
