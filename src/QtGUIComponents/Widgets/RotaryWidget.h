#pragma once
// The on-screen knob: a positional control whose position 0..1 turns it in
// whole steps through a fixed range of angles. It is painted by hand from a
// colour (a shaded disc with a pointer) or from an image set whose dial turns.
// An arc can show the value around it, a mark the zero point. Dragging turns
// it; every press also asks for the hardware rotary's attachment.
//
// Drivers call UpdateToPos on the network's syscall thread while the GUI
// thread drags and paints, so the angle and the rotated-picture flag are
// atomics beside the base's atomic position; the turned picture is rebuilt
// lazily at the next paint. Everything else runs on the GUI thread.
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/RotaryPainting.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QColor>
#include <QLineF>
#include <QPainterPath>
#include <QPixmap>
#include <QPoint>
#include <QRadialGradient>
#include <QRect>

#include <atomic>
#include <functional>
#include <memory>

class cTextDisplay;
class cValueInterpreterQObject;

class cRotaryWidget : public cUserControl
{
    Q_OBJECT
public:
    enum eRotaryStyle {
        ROTARY_STYLE_PLAIN = 0,      // no arc
        ROTARY_STYLE_ARC = 1,        // from the lowest angle to the current one
        ROTARY_STYLE_CENTRE_ARC = 2, // from the top centre to the current one
    };
    // Fixed sizes, not scaled: 80, 40, 35 and 20 pixels square.
    enum eStandardRotarySizes {
        STANDARD_ROTARY_LARGE = 0,
        STANDARD_ROTARY_MEDIUM = 1,
        STANDARD_ROTARY_SMALL = 2,
        STANDARD_ROTARY_TINY = 3,
        // A 35-pixel knob drawn with an inset; SetStandardSize does not size it.
        STANDARD_ROTARY_SMALL_INSET = 4,
    };

    static constexpr QColor kDefaultColour{70, 70, 70, 190};
    static constexpr QColor kAttachedRingColour{255, 165, 0};
    static constexpr float kFineAdjustment = 0.125f;

    explicit cRotaryWidget(QWidget* parent = nullptr);
    ~cRotaryWidget() override;

    // Switches to the image set for good. A set whose steps or step angle
    // (8 bits each) come to nothing is refused.
    void SetAffinePotImages(sAffinePotImages* images, bool fixSize);
    void SetColour(QColor colour);
    void SetZeroPointColour(QColor colour);
    void SetIndicatorStyle(eRotaryStyle style);
    // A mark at the angle of that position, from the knob's rim outwards.
    void SetZeroPoint(float position);
    void UpdateZeroLocation();
    void SetRadialInset(float inset);
    void SetBackground(QColor colour);
    void SetStandardSize(eStandardRotarySizes size);
    void MakeRigid(int width, int height);
    // The knob's geometry from the widget's size (colour mode).
    void UpdateRadius();

    void UpdateToPos(float position) override;
    void SetCurrentPos(float position) override;
    void VisualUpdate() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    int GetAngle() const { return mAngle.load(std::memory_order_relaxed); }
    int GetLowestAngle() const { return mLowestAngle; }
    int GetHighestAngle() const { return mHighestAngle; }
    int GetAngleRange() const { return mAngleRange; }
    int GetSteps() const { return mSteps; }
    int GetStepAngle() const { return mStepAngle; }
    float GetRadius() const { return mRadius; }
    float GetDiameter() const { return mDiameter; }
    float GetHorizontalInset() const { return mHorizontalInset; }
    float GetVerticalInset() const { return mVerticalInset; }
    int GetZeroAngle() const { return mZeroAngle; }
    QLineF GetZeroMark() const { return QLineF(mZeroX1, mZeroY1, mZeroX2, mZeroY2); }
    bool IsArcOn() const { return mArcOn; }
    int GetArcStart() const { return mArcStart; }
    // The arc's sweep in degrees, counter-clockwise positive (Qt's convention).
    int GetArcSpan() const;
    bool IsImageMode() const { return mImages != nullptr; }
    bool IsRotatedValid() const { return mRotatedValid.load(std::memory_order_relaxed); }
    QRect GetPotRect() const { return mPotRect; }
    // The skinned bodies as drawn now: painted here if still pending.
    const sRotaryBodyPixmaps* GetBodyPixmaps() const;

signals:
    void RequestPixmapUpdate();

public slots:
    void CreateRotary();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void CreateRotaryFromColour();
    void CreateRotaryFromImages();
    void BuildBodyPixmaps();
    void CalculateRotatedRotary();
    void PaintColouredRotary(QPainter& painter);
    void PaintImagedRotary(QPainter& painter);
    void PaintZeroMark(QPainter& painter);
    void PaintArc(QPainter& painter, double shrink);
    // The angle of a position, in whole steps within the limits.
    int AngleOfPosition(float position) const;
    // Marks the turned picture stale and asks for a repaint, from any thread.
    void InvalidateRotated();

    QPoint mLastMousePosition;
    std::unique_ptr<sRotaryBodyPixmaps> mBodyPixmaps;
    sAffinePotImages* mImages;
    quint8 mStepAngle;
    quint8 mSteps;
    std::atomic<int> mAngle;
    int mZeroAngle;
    double mZeroX1, mZeroY1, mZeroX2, mZeroY2;
    float mIndicatorWidth;
    QPixmap mKnobPixmap;
    // Paints mKnobPixmap as last asked for; run by the first paint after.
    std::function<void()> mPendingKnob;
    std::unique_ptr<QRadialGradient> mSheenGradient;
    std::unique_ptr<QPainterPath> mSheenPath;
    std::unique_ptr<QPainterPath> mRingPath;
    // Cleared (with release) after the angle changes; the paint sets it again
    // (acquire) before it reads the angle, so a turn that lands meanwhile
    // leaves it clear and is drawn at the next paint.
    std::atomic<bool> mRotatedValid;
    QPixmap mRotatedPixmap;
    float mRadius;
    float mDiameter;
    QColor mColour;
    QColor mZeroColour;
    float mVerticalInset;
    float mHorizontalInset;
    QRect mPotRect;
    eRotaryStyle mIndicatorStyle;
    bool mArcOn;
    int mArcStart;
    int mArcOffset;
    float mRadialInset;
    QPoint mSavedCursorPosition;
    bool mPointerHidden;
    int mAngleRange;
    int mLowestAngle;
    int mHighestAngle;
    QColor mBackground;
    bool mBackgroundOn;
};

// A knob with its value and units texts laid over it.
class cRotaryValueWidget : public cRotaryWidget
{
    Q_OBJECT
public:
    explicit cRotaryValueWidget(QWidget* parent = nullptr);
    cRotaryValueWidget(const sFontStyle& font, QWidget* parent = nullptr);
    cRotaryValueWidget(const sFontStyle& valueFont, const sFontStyle& unitsFont, QWidget* parent = nullptr);

    void Init(const sFontStyle& font);
    void Init(const sFontStyle& valueFont, const sFontStyle& unitsFont);
    void UpdateSizes();
    void SetTwinTextAlignment(cUIUtility::eAlignment alignment, unsigned char padding);
    void ConnectToValueInterpreter(cValueInterpreterQObject* interpreter);
    void ConnectTextDisplayToExternalControlState();

    void UpdateToPos(float position) override;
    cTextDisplay* GetTextDisplay() override;
    cTextDisplay* GetUnitsTextDisplay() const { return mUnitsDisplay; }

signals:
    void PositionUpdated(float Position);

public slots:
    void LayoutTextDisplays();
    void UpdateToPosSlot(float FloatValue);
    void ExternalControlSlaved(bool ConnectionState);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    sFontStyle mValueFontStyle;
    sFontStyle mUnitsFontStyle;
    cUIUtility::eAlignment mTwinTextAlignment = cUIUtility::ALIGN_CENTRE;
    unsigned char mTextPadding = 0;
    cTextDisplay* mValueDisplay = nullptr;
    cTextDisplay* mUnitsDisplay = nullptr;
};
