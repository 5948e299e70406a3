#pragma once
// A key of the touch-screen forms: a small number of discrete states, a label
// and a look chosen by a style key. It shows images made for its size and
// style by the switch image factory, or paints itself as a glossy rounded key
// in a given colour. A driver on the network's thread may call SetState: the
// state changes there and the label and repaint follow on the GUI thread
// through the switch's own connection of StateChangedSignal.
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QColor>
#include <QPixmap>
#include <QString>

#include <atomic>
#include <memory>

class QPainter;
class QTimer;
class cTextDisplay;

class cSwitchWidget : public cSwitchControlWidget
{
    Q_OBJECT
    Q_PROPERTY(bool MousePressRedirect READ CanMousePressRedirect WRITE SetMousePressRedirect)
    Q_PROPERTY(bool MouseReleaseRedirect READ CanMouseReleaseRedirect WRITE SetMouseReleaseRedirect)
    Q_PROPERTY(QString LabelText READ GetLabelText WRITE SetLabelText)
    Q_PROPERTY(unsigned int State READ GetStateProperty WRITE SetStateProperty)
    Q_PROPERTY(bool OnOff READ GetIsOn)

public:
    static constexpr int kPressAndHoldMs = 1000;
    static constexpr UWORD kMaximumNumberOfStates = 256;

    explicit cSwitchWidget(QWidget* parent = nullptr);
    ~cSwitchWidget() override;

    // "MOMENTARY_" anywhere makes the switch momentary for good; the number
    // of states is the factory's; images are fetched now when the switch is
    // placed and sized, else at its first resize.
    void SetStyle(QString style, bool labelFollowsPress = false);
    QString GetStyle() const { return mStyle; }
    void CreateSwitchImages();
    void ResizeSwitchImages();
    // Images made by the caller, who keeps them.
    void SetSwitchImages(cSwitchImages* images);
    // The set the switch draws with; a hidden switch's is asked of the
    // factory here, on first use. A set from the factory is held until the
    // switch is hidden, restyled, resized or deleted, and asked for again
    // at its next show, paint or call here.
    cSwitchImages* GetSwitchImages() const;

    // 1 to 256; anything else is logged and refused.
    void SetNumberOfStates(UWORD numberOfStates);
    UWORD GetNumberOfStates() const { return mNumberOfStates; }

    void SetMomentary(bool momentary) { mMomentary = momentary; }
    bool IsMomentary() const { return mMomentary; }
    void SetPressActivated(bool pressActivated) { mPressActivated = pressActivated; }
    bool IsPressActivated() const { return mPressActivated; }
    void SetRadioSwitch(bool radio) { mRadioSwitch = radio; }
    bool IsRadioSwitch() const { return mRadioSwitch; }
    void SetMouseControlSuspended(bool suspended) { mMouseControlSuspended = suspended; }
    bool IsMouseControlSuspended() const { return mMouseControlSuspended; }
    void SetPressAndHoldMode(bool on);
    void StartPressAndHold();
    void StopPressAndHold();
    QTimer* GetPressAndHoldTimer() const { return mPressAndHoldTimer; }
    bool IsPressed() const { return mPressed; }

    void SetInverted(bool inverted);
    void SetDisplayState();
    UBYTE GetDisplayState() const { return mDisplayState.load(std::memory_order_relaxed); }

    void SetFonts(const sFontStyle& off, const sFontStyle& on);
    void SetFonts(const sFontStyle& off, const sFontStyle& on, const sFontStyle& disabled);
    void SetLabelText(QString off, QString on);
    QString GetLabelText() const;
    cTextDisplay* GetLabel() const { return mLabel; }
    void SetAlignment(Qt::Alignment alignment);
    void SetOffsets(int horizontal, int vertical);
    void SetOffsets(int top, int right, int bottom, int left);
    void SetLabelXOffset(int offset);
    void SetManualOnColour(QColor colour);

    UBYTE NextState() const;
    bool GetIsOn() const { return GetCurrentState() != 0; }
    unsigned int GetStateProperty() const { return GetCurrentState(); }
    void SetStateProperty(unsigned int state) { SetState(UBYTE(state & 0xFF)); }
    virtual void StateChanged();
    void UpdateLabel();

    // Switches never take part in mouse redirection: both store false.
    void SetMousePressRedirect(bool);
    void SetMouseReleaseRedirect(bool);
    bool CanMousePressRedirect() const { return mMousePressRedirect; }
    bool CanMouseReleaseRedirect() const { return mMouseReleaseRedirect; }

    QSize sizeHint() const override;
    // What the paint event draws, into any painter over the switch's area.
    void PaintSwitch(QPainter& painter);

signals:
    void StateChangedSignal(UBYTE NewState);
    void Pressed();
    void Released();

public slots:
    void SetState(UBYTE State) override;
    void SetLabelText(QString Label);
    void StateChangeReceived();
    void PressAndHoldTimeout();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

    // The glossy key in the manual colour, at the widget's size less the offsets.
    QPixmap ManuallyPaintSwitch() const;

private:
    // Refuses 0 and more than 256 with a log.
    bool AcceptNumberOfStates(int numberOfStates);
    void ApplyLabelGeometry();
    cSwitchImages::eDisplayState DisplayMode() const;

    bool mMousePressRedirect = false;
    bool mMouseReleaseRedirect = false;
    std::atomic<UBYTE> mDisplayState{0};
    std::atomic<UWORD> mNumberOfStates{2};
    bool mPressActivated = true;
    bool mPressed = false;
    bool mMouseControlSuspended = false;
    std::atomic<bool> mInverted{false};
    bool mMomentary = false;
    bool mRadioSwitch = false;
    bool mPressAndHoldMode = false;
    QTimer* mPressAndHoldTimer = nullptr;
    QString mStyle;
    mutable cSwitchImages* mSwitchImages = nullptr;
    // The factory's set while this switch holds it; mSwitchImages is then it.
    mutable std::shared_ptr<cSwitchImages> mHeldImages;
    bool mImagesPending = false;
    // Set while a hidden switch's set waits for its first use.
    mutable bool mImagesWanted = false;
    int mTopOffset = 0;
    int mRightOffset = 0;
    int mBottomOffset = 0;
    int mLeftOffset = 0;
    int mLabelXOffset = 2;
    cTextDisplay* mLabel = nullptr;
    QString mOffText;
    QString mOnText;
    sFontStyle mOffStyle;
    sFontStyle mOnStyle;
    sFontStyle mDisabledStyle;
    bool mLabelFollowsPress = false;
    QColor mManualOnColour{0, 255, 0};
};
