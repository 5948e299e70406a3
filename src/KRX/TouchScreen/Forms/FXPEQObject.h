#pragma once
// The return EQ panel of an FX unit, opened over a page from its FX insert
// controls.
#include "Common/Qt/QZTypes.h"

#include <QWidget>

class cFormBase;
class cStyledPanel;

class cFXPEQObject : public QWidget
{
    Q_OBJECT
public:
    cFXPEQObject(cFormBase* form, const char* name);

    void SetFXUnit(UBYTE n);
    UBYTE GetFXUnit() const { return mFXUnit; }
    void Show();
    void Hide();

private:
    cFormBase* mForm;
    UBYTE mFXUnit = 0;
    cStyledPanel* mPanel = nullptr;
};
