#pragma once
// The library browser popup of one library type for the form that owns it
// (the preamp page's preamp model library). It opens over its owner's local
// layer and closes again; the library's own lists grow into its panel.
//
// The owner may go while the browser is open: its destructors may already
// have run when the browser hears of it, so from then on the browser never
// calls it again. Open on the holder's layer, the browser is no child of its
// owner there; it takes itself off that layer and goes too.
#include "KRX/KRXCommon/Surface/LibraryKey.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QPointer>

class cFormHolder;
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
    // Opens the browser over the owner.
    void Open() { SetPopupState(true); }

private slots:
    void OwnerDestroyed(QObject* owner);

private:
    QPointer<cFormBase> mOwner;
    // The holder the browser was opened on, to leave it when the owner goes.
    QPointer<cFormHolder> mHolder;
    const eLibraryType mLibraryType;
    cStyledPanel* mPanel = nullptr;
    bool mPopupOpen = false;
};
