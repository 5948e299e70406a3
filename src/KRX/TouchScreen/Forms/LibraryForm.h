#pragma once
// The library browser popup of one library type for the form that owns it
// (the preamp page's preamp model library). It opens over its owner's local
// layer and closes again; the library's own lists grow into its panel.
#include "KRX/KRXCommon/Surface/LibraryKey.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cStyledPanel;

class cLibraryForm : public cFormBase
{
    Q_OBJECT
public:
    cLibraryForm(cFormBase* owner, eLibraryType type);
    ~cLibraryForm() override;

    eLibraryType GetLibraryType() const { return mLibraryType; }
    cFormBase* GetOwner() const { return mOwner; }
    cStyledPanel* GetPanel() const { return mPanel; }
    bool IsPopupOpen() const { return mPopupOpen; }

public slots:
    // Opens the browser over the owner, or closes it.
    void SetPopupState(bool open);

private:
    cFormBase* mOwner;
    const eLibraryType mLibraryType;
    cStyledPanel* mPanel = nullptr;
    bool mPopupOpen = false;
};
