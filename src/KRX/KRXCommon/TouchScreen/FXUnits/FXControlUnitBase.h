#pragma once
// The base of every effect screen: the front panel of one FX unit for one FX
// unit type, a form of the fixed effect-panel size. It names itself from the
// place it is shown in and its type ("FXForm Digital Delay"), so the screen
// can name its own objects from that text, and paints a background picture
// over the whole panel. Only subclasses are made. GUI thread only.
#include "KRX/KRXQtGUIComponents/FXUnitTypes.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QImage>
#include <QPixmap>

class cFXUnit;

class cFXControlUnitBase : public cFormBase
{
    Q_OBJECT
public:
    // The longest name text, in bytes.
    static constexpr int kMaxNameLength = 63;

    cFXControlUnitBase(const char* name, cFormBase* parent, cFXUnit* unit, eFXUnitType type);
    ~cFXControlUnitBase() override = 0;

    // Brings the screen's displays up to date with the unit's program.
    virtual void ResetControlUnit() {}
    // A hook no screen uses yet.
    virtual void ControlUnitHook() {}
    virtual void CreateBackgroundPixmap(QImage image);

    const char* GetName() const { return mName; }
    eFXUnitType GetFXUnitType() const { return mFXUnitType; }
    cFXUnit* GetFXUnit() const { return mFXUnit; }
    const QPixmap& GetBackground() const { return mBackground; }

public slots:
    // The panel size again, after the screen scaling changed.
    void Resize();

protected:
    void paintEvent(QPaintEvent* event) override;

    // The given name, a blank and the type's name; never cut inside a character.
    char mName[kMaxNameLength + 1];
    const eFXUnitType mFXUnitType;
    cFXUnit* const mFXUnit;
    QPixmap mBackground;
};
