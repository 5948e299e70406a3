#pragma once
// A stepped control that shows one picture per state (up, down and disabled
// looks) and optionally a label reading one text in state 0 and another in
// every other state. A touch steps it to its next state, or holds state 1
// while pressed when it is momentary. It is bound to a parameter like a knob:
// its state is always the state map's index for the control's position, and
// a state change is a change of the position to a map entry.
#include "KRX/KRXQtGUIComponents/StateMapable.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QString>

class cSwitchImages;
class cTextDisplay;

class cUserControlSwitch : public cUserControl, public cStateMapable
{
    Q_OBJECT
public:
    // The release of a release-activated switch counts this close to it.
    static constexpr int kNearBoundsMargin = 20;

    cUserControlSwitch(cSwitchImages* images, QWidget* parent);
    cUserControlSwitch(UBYTE numberOfStates, QWidget* parent);
    ~cUserControlSwitch() override;

    void Init(cSwitchImages* images);
    void SetMomentary(bool momentary) { mMomentary = momentary; }
    void SetPressActivated(bool pressActivated) { mPressActivated = pressActivated; }
    void SetRadioSwitch(bool radio) { mRadioSwitch = radio; }
    void SetInverted(bool inverted);
    void SetOffsets(int horizontal, int vertical);
    void SetOffsets(int top, int right, int bottom, int left);
    void SetFonts(const sFontStyle& off, const sFontStyle& on);
    void SetFonts(const sFontStyle& off, const sFontStyle& on, const sFontStyle& disabled);
    void SetLabelText(QString text);
    void SetLabelText(QString off, QString on);
    void SetLabelLocation();
    void UpdateLabel();

    UBYTE GetCurrentState() const { return GetCurrentIndex(GetPosition()); }
    UBYTE NextState() const;
    bool IsPressed() const { return mPressed; }
    bool IsInverted() const { return mInverted; }
    cTextDisplay* GetLabel() const { return mLabel; }
    cSwitchImages* GetSwitchImages() const { return mSwitchImages; }
    int GetOffsetTop() const { return mOffsetTop; }
    int GetOffsetRight() const { return mOffsetRight; }
    int GetOffsetBottom() const { return mOffsetBottom; }
    int GetOffsetLeft() const { return mOffsetLeft; }

    // The switch takes positions only from its driver.
    void SetCurrentPos(float) override {}
    void UpdateToPos(float position) override;

    virtual void StateChanged();
    virtual void PaintSwitch(UBYTE state);

signals:
    void StateChangedSignal(UBYTE NewState);
    void Pressed();
    void Released();

public slots:
    void SetState(UBYTE State);
    void AdvanceState();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool IsMouseControlEffective() const { return IsMouseControlForced() || !IsMouseControlSuspended(); }
    // The text and style the label shows in the current state.
    QString CurrentText() const;
    sFontStyle CurrentStyle() const;

    cSwitchImages* mSwitchImages = nullptr;
    bool mPressActivated = true;
    bool mPressed = false;
    bool mMomentary = false;
    bool mRadioSwitch = false;
    bool mInverted = false;
    int mOffsetTop = 0;
    int mOffsetRight = 0;
    int mOffsetBottom = 0;
    int mOffsetLeft = 0;
    cTextDisplay* mLabel = nullptr;
    QString mOffText;
    QString mOnText;
    sFontStyle mOffStyle;
    sFontStyle mOnStyle;
    sFontStyle mDisabledStyle;
};
