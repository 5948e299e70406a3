#pragma once
// One FX unit's tile on the effects rack page: its number, the effect's
// logo, the name of the source feeding it, its program name and a pair of
// level meters, shown as the patch decides. A touch selects the unit on the
// owner, which lights the selected tile.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/FXUnitTypes.h"

#include <QPixmap>
#include <QWidget>

class cFXUnit;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cTextDisplay;

// The form that owns the tiles and is told of touches.
class cFXUnitParent
{
public:
    virtual ~cFXUnitParent() = default;
    virtual void FXUnitSelected(UBYTE unit, bool selected) = 0;
};

class cFXUnitButton : public QWidget
{
    Q_OBJECT
public:
    // The meter types of a unit's button meters.
    static constexpr eMeterType kLeftMeter = static_cast<eMeterType>(33);
    static constexpr eMeterType kRightMeter = static_cast<eMeterType>(34);

    cFXUnitButton(cFXUnitParent* owner, cFXUnit* unit, QWidget* parent);

    void SetOn(bool on);
    bool IsOn() const { return mOn; }
    void SetFXReceivePointName(QString name);
    void SetFXProgramName(QString name);
    void SetButtonPixmaps();

    eFXUnitType GetFXUnitType() const { return mFXUnitType; }
    cTextDisplay* GetInputName() const { return mInputName; }
    cTextDisplay* GetProgramName() const { return mProgramName; }
    cMeterWidget* GetMeter(int side) const { return side == 0 ? mLeftMeter : mRightMeter; }
    cMeterWidgetDriverWrapper* GetMeterDriver(int side) const { return side == 0 ? mLeftDriver : mRightDriver; }
    const QPixmap& GetLogo(bool on) const { return on ? mLogoOn : mLogoOff; }

public slots:
    void ShowHideMeters();
    void IFXDSPProgTypeChanged(cFXUnit* FXUnit);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    cFXUnitParent* mOwner;
    bool mOn = false;
    QPixmap mNumberOff;
    QPixmap mLogoOff;
    QPixmap mNumberOn;
    QPixmap mLogoOn;
    cFXUnit* mUnit;
    eFXUnitType mFXUnitType;
    cTextDisplay* mNumber = nullptr;
    cTextDisplay* mInputName = nullptr;
    cTextDisplay* mProgramName = nullptr;
    cMeterWidget* mLeftMeter = nullptr;
    cMeterWidget* mRightMeter = nullptr;
    cMeterWidgetDriverWrapper* mLeftDriver = nullptr;
    cMeterWidgetDriverWrapper* mRightDriver = nullptr;
};
