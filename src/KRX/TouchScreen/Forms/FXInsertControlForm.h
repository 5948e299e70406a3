#pragma once
// The insert controls of an FX unit patched as an insert: which unit and
// channel it serves, and the button that opens the unit's return EQ.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cChannel;
class cFXUnit;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

class cFXInsertControlForm : public cFormBase
{
    Q_OBJECT
public:
    cFXInsertControlForm(cFormBase* form, bool insert);

    void CreateComponents(const char* name);
    void SetFXUnit(cFXUnit* unit, cChannel* channel);
    void Reset(cFXUnit* unit, cChannel* channel);
    UBYTE GetPEQSwitchState() const;
    void SetPEQSwitchState(UBYTE state);

    cFXUnit* GetFXUnit() const { return mFXUnit; }
    cChannel* GetChannel() const { return mChannel; }
    cSwitchWidget* GetPEQSwitch() const { return mPEQSwitch; }
    int GetResetCount() const { return mResetCount; }

signals:
    void FXUnitPEQPressed();

private:
    cFormBase* mForm;
    const bool mInsert;
    cFXUnit* mFXUnit = nullptr;
    cChannel* mChannel = nullptr;
    int mResetCount = 0;
    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mTitle = nullptr;
    cSwitchWidget* mPEQSwitch = nullptr;
};
