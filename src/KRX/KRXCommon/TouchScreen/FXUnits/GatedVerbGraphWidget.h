#pragma once
// The gate's time envelope on the gated reverb's screen: pre-delay, attack
// ramp, hold and release ramp drawn from the unit's current values, over a
// millisecond axis, with a "MAX !" mark once attack, hold and release reach
// the 500 ms gate-time limit. The values come through four hidden controls of
// its own, linked to the same slots as the screen's rotaries. Painted over
// the screen's background; nothing cached beyond the geometry. GUI thread.
#include "Common/Qt/QZTypes.h"

#include <QPainterPath>
#include <QWidget>

#include <array>

class cFXUnit;
class cGatedVerbControlUnit;
class cUserControlDriverWrapper;
class cValueWidget;

class cGatedVerbGraphWidget : public QWidget
{
    Q_OBJECT
public:
    // The graph's design size.
    static constexpr int kDesignWidth = 355;
    static constexpr int kDesignHeight = 95;
    // The slots it draws: pre-delay, attack, hold, release.
    static constexpr std::array<UWORD, 4> kSlots = {0, 2, 3, 4};

    cGatedVerbGraphWidget(cGatedVerbControlUnit* screen, cFXUnit* unit);

    void SetSizeProperties();
    // Design x and y of the graph in pixels at the current size.
    int GetRelativeX(int x) const;
    int GetRelativeY(int y) const;

    int GetLeft() const { return mLeft; }
    int GetRight() const { return mRight; }
    int GetZeroLine() const { return mZeroLine; }
    int GetAxisLine() const { return mAxisLine; }
    int GetTickTop() const { return mTickTop; }
    int GetTickBottom() const { return mTickBottom; }
    int GetLabelLine() const { return mLabelLine; }
    cValueWidget* GetValueWidget(int i) const { return mValues[size_t(i)]; }
    cUserControlDriverWrapper* GetDriver(int i) const { return mDrivers[size_t(i)]; }

    // The envelope and the time axis under it, from the current values.
    QPainterPath EnvelopePath() const;
    // The x of the gate-time mark, or -1 while attack, hold and release stay
    // below 500 ms.
    int LimitMarkX() const;

public slots:
    // Asks for a repaint: the shared repaint request leaves that to the
    // toolkit, which would not redraw for a changed value.
    void Update();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    UWORD Value(int i) const;
    // Pixels of a value counted from the bottom of its range, two ms to a
    // design pixel.
    int Length(int i) const;
    // The x where the attack starts.
    int GateStart() const;

    cGatedVerbControlUnit* mScreen;
    cFXUnit* mUnit;
    std::array<cValueWidget*, 4> mValues{};
    std::array<cUserControlDriverWrapper*, 4> mDrivers{};
    double mScaleX = 1.0;
    double mScaleY = 1.0;
    int mLeft = 0;
    int mRight = 0;
    int mZeroLine = 0;
    int mAxisLine = 0;
    int mTickTop = 0;
    int mTickBottom = 0;
    int mLabelLine = 0;
};
