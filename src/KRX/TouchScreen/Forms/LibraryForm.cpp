#include "KRX/TouchScreen/Forms/LibraryForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QVBoxLayout>

namespace LibraryFormLocal {
// The browser covers most of a processing page.
constexpr int kWidth = 600;
constexpr int kHeight = 400;
constexpr int kLayer = 6;
} // namespace LibraryFormLocal

cLibraryForm::cLibraryForm(cFormBase* owner, eLibraryType type) : cFormBase(owner), mOwner(owner), mLibraryType(type)
{
    setObjectName(QStringLiteral("cLibraryForm - ") + sLibraryKey::GetTypeAlias(type));
    SetHelpTag("Library");
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName("mLibraryPanel");
    mPanel->SetStyle("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mPanel);
    hide();
    // A widget announces its end before it deletes its children, so the
    // browser hears of it whether it is parked with its owner or open on
    // the holder.
    if (owner)
        connect(owner, &QObject::destroyed, this, &cLibraryForm::OwnerDestroyed);
}

cLibraryForm::~cLibraryForm()
{
    if (mPopupOpen && mOwner)
        mOwner->RemoveFromLocalLayer(this);
}

void cLibraryForm::SetPopupState(bool open)
{
    if (open == mPopupOpen || !mOwner)
        return;
    mPopupOpen = open;
    if (open) {
        const QRect area = cScreenScaling::GetScaledGeometry(0, 0, LibraryFormLocal::kWidth, LibraryFormLocal::kHeight);
        const QRect place(QPoint((mOwner->width() - area.width()) / 2, (mOwner->height() - area.height()) / 2),
                          area.size());
        mHolder = mOwner->GetFormHolder();
        mOwner->AddToLocalLayer(this, place, eUILayer(LibraryFormLocal::kLayer), true);
    } else {
        mOwner->RemoveFromLocalLayer(this);
    }
}

void cLibraryForm::OwnerDestroyed(QObject* owner)
{
    // Past the owner's own destructors: its layer records are gone with them.
    mOwner = nullptr;
    const bool wasOpen = mPopupOpen;
    mPopupOpen = false;
    if (parent() == owner)
        return; // parked with the owner, it goes with the owner's children
    if (wasOpen && mHolder)
        mHolder->PublicRemoveFromLayer(this);
    deleteLater();
}
