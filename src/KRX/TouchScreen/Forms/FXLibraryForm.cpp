#include "KRX/TouchScreen/Forms/FXLibraryForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"

cFXLibraryForm::cFXLibraryForm(const char* ownerName, int width, int height, QWidget* parent) : cFormBase(parent)
{
    setObjectName(QString("%1 cFXLibraryForm").arg(ownerName));
    resize(cScreenScaling::Scaled(width), cScreenScaling::Scaled(height));
}

void cFXLibraryForm::SetFXUnit(UBYTE unit) { mFXUnit = unit; }

QString cFXLibraryForm::GetFXManagerName() const
{
    return QString::asprintf("FX Manager %02d", mFXUnit + 1);
}

void cFXLibraryForm::SetPopupState(bool open) { mPopupOpen = open; }
