#pragma once
// One band of the south values view: the band's title in its colour, the
// small EQ type icon and the band's three numbers. The LF and HF panels learn
// the band's type and hide the numbers it does not use.
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthBandPanel.h"

class cSouthValueDisplay;

class cSouthValuePanel : public cSouthBandPanel
{
    Q_OBJECT
public:
    explicit cSouthValuePanel(QWidget* parent = nullptr);

    // Mode 9 to 12 is the band LF to HF; any other mode shows LF unstyled.
    void Init(int viewId, int mode, QString title);
    void CreateBandAssignments(UBYTE band, const char* selector);

    cSouthValueDisplay* GetValueDisplay() const { return mValueDisplay; }

protected:
    void ShowEQType(int type) override;

private:
    cSouthValueDisplay* mValueDisplay = nullptr;
};
