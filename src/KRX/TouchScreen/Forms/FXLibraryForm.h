#pragma once
// The library browser of one FX unit, embedded in the pages that show a
// unit: it names the unit whose library actions it would send to the mix
// rack's "FX Manager %02d", and opens and closes its library popup.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QByteArray>

class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

class cFXLibraryForm : public cFormBase
{
    Q_OBJECT
public:
    cFXLibraryForm(const char* ownerName, int width, int height, QWidget* parent);

    void SetFXUnit(UBYTE n);
    UBYTE GetFXUnit() const { return mFXUnit; }
    // The rack object the unit's library actions go to.
    QByteArray GetFXManagerName() const;
    bool IsPopupOpen() const { return mPopupOpen; }
    cSwitchWidget* GetLibraryButton() const { return mLibraryButton; }

public slots:
    void SetPopupState(bool open);

private:
    UBYTE mFXUnit = 0;
    bool mPopupOpen = false;
    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mUnitText = nullptr;
    cSwitchWidget* mLibraryButton = nullptr;
};
