#pragma once
// The effects rack page.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/FXUnitTypes.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cFXControlUnitBase;
class cFXUnit;

class cFXForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kNoUnit = -1;

    explicit cFXForm(QWidget* parent);

    // The front panel of the effect loaded in `unit`, made for `owner`, which
    // takes it; neither shown nor placed.
    static cFXControlUnitBase* CreateFXControlUnit(const char* ownerName, cFormBase* owner, cFXUnit* unit);
    // The same for a given effect type; any type without a panel of its own
    // gets the plain parameter panel.
    static cFXControlUnitBase* CreateFXControlUnitOfType(eFXUnitType type, const char* ownerName, cFormBase* owner,
                                                         cFXUnit* unit);

    // The unit the selected FX send or return feeds straight, and whether
    // the page is the one in the main area.
    void FXUnitSelected(UBYTE unit, bool shown);
    int GetSelectedFXUnit() const { return mSelectedFXUnit; }
    bool IsShownInMainArea() const { return mShownInMainArea; }

private:
    int mSelectedFXUnit = kNoUnit;
    bool mShownInMainArea = false;
};
