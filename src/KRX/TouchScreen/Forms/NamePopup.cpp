/*
 * Wraps the name editor in a fixed-size panel and puts it on and off a local layer of the owning
 * form. SetFormBase has to come first: it builds the children and the rectangle that Display hands
 * to the owner, and until then SetText, Display and Close do nothing. An applied name travels from
 * the editor through ApplyButtonPressed, which closes the popup and then passes the name on.
 */
#include "KRX/TouchScreen/Forms/NamePopup.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/TouchScreen/Forms/NameEditWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QResizeEvent>

namespace NamePopupLocal {
// The popup is centred in this area of its owner, at design size.
constexpr int kOwnerAreaWidth = 790;
constexpr int kOwnerAreaHeight = 637;
constexpr int kEditMargin = 10;
} // namespace NamePopupLocal

cNamePopup::cNamePopup(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cNamePopup"));
}

void cNamePopup::SetFormBase(cFormBase* owner)
{
    if (mHasOwner) {
        QZ_ERROR("The name popup already has its owner");
        return;
    }
    // A null owner leaves the popup unbuilt and the flag clear, so a later call can still supply
    // one.
    if (!owner)
        return;
    mOwnerForm = owner;
    CreateUI();
    mHasOwner = true;
}

void cNamePopup::CreateUI()
{
    using namespace NamePopupLocal;
    setFixedSize(kWidth, kHeight);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mPanel"));
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->setFixedSize(kWidth, kHeight);
    mNameEditWidget = new cNameEditWidget(QUICK_NAME_TYPE_CHANNEL, true, mPanel);
    mNameEditWidget->setObjectName(QStringLiteral("mNameEditWidget"));
    mNameEditWidget->setFixedSize(kWidth, kHeight);
    mNameEditWidget->setContentsMargins(kEditMargin, kEditMargin, kEditMargin, kEditMargin);
    connect(mNameEditWidget, &cNameEditWidget::NameApplied, this, &cNamePopup::ApplyButtonPressed);
    connect(mNameEditWidget, &cNameEditWidget::Close, this, &cNamePopup::Close);
    PlacePopup();
}

void cNamePopup::PlacePopup()
{
    using namespace NamePopupLocal;
    const double scale = cScreenScaling::GetScalingFactor();
    // With scale 1.0 and a popup of 744 by 450, x is (790 - 744) / 2 = 23 and y is (637 - 450) / 2
    // = 93.5, cut to 93.
    const int x = int((scale * kOwnerAreaWidth - width()) * 0.5);
    const int y = int((scale * kOwnerAreaHeight - height()) * 0.5);
    mPopupRect = QRect(x, y, width(), height());
}

void cNamePopup::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // mPanel is null until CreateUI has run, and CreateUI places the popup itself; later size
    // changes recentre it here.
    if (mPanel)
        PlacePopup();
}

void cNamePopup::SetText(const QString& text)
{
    if (mNameEditWidget)
        mNameEditWidget->SetText(text);
}

void cNamePopup::Display()
{
    if (!mHasOwner)
        return;
    mOwnerForm->AddToLocalLayer(this, mPopupRect, UI_LAYER_BASE, true);
    activateWindow();
}

void cNamePopup::Close()
{
    if (mHasOwner)
        mOwnerForm->RemoveFromLocalLayer(this);
}

void cNamePopup::ApplyButtonPressed(QString Name)
{
    // Closing comes first, so the popup is already off the layer when the receivers of the name
    // run.
    Close();
    emit NameApplied(Name);
}

void cNamePopup::ExternalCloseRequest(QPoint Point)
{
    // The point has to be in the same coordinates as mPopupRect, those of the owner's layer.
    if (mPopupRect.contains(Point))
        return;
    Close();
}
