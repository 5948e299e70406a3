#pragma once
// The FX library browser of one FX unit: its popup lists the library's
// effects for the unit it points at, whose library actions go to the mix
// rack's "FX Manager %02d". The browser's lists come with the library forms.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cFXLibraryForm : public cFormBase
{
    Q_OBJECT
public:
    cFXLibraryForm(const char* ownerName, int width, int height, QWidget* parent);

    void SetFXUnit(UBYTE unit);
    UBYTE GetFXUnit() const { return mFXUnit; }
    // "FX Manager %02d" of the unit pointed at.
    QString GetFXManagerName() const;
    void SetPopupState(bool open);
    bool IsPopupOpen() const { return mPopupOpen; }

private:
    UBYTE mFXUnit = 0;
    bool mPopupOpen = false;
};
