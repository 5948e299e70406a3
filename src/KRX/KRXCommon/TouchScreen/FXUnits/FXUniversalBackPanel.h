#pragma once
// The back of an FX unit on the FX page: where its inputs come from and where
// its first output goes, following the unit's patch.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cFXUnit;
class cStyledPanel;
class cTextDisplay;

class cFXUniversalBackPanel : public cFormBase
{
    Q_OBJECT
public:
    cFXUniversalBackPanel(cFormBase* parent, cFXUnit* unit);

    cFXUnit* GetFXUnit() const { return mUnit; }
    cTextDisplay* GetInputText(int input) const { return mInputs[input]; }
    cTextDisplay* GetOutputText() const { return mOutput; }

private:
    cFXUnit* mUnit;
    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mInputs[2] = {};
    cTextDisplay* mOutput = nullptr;
};
