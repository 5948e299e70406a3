/*
 * Shows one of two icons in a small transparent square that lies on a layer of the given layout.
 * The notification state's NotificationsUpdated signal leads to SetIconsVisible, which reads both
 * flags again and decides what shows; a press goes out as ShowHomeScreenRequested. The state may
 * be null, when neither the argument nor the holder supplies one, and then the sign stays hidden.
 */
#include "KRX/TouchScreen/Forms/NotificationWidget.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

namespace {
// The sign's rectangle on the 1024 x 768 screen, before scaling, and where the
// main area's forms begin and end on it.
constexpr int kSignLeft = 870;
constexpr int kSignTop = 6;
constexpr int kSignSide = 30;
constexpr int kMainAreaLeft = 117;
constexpr int kMainAreaWidth = 790;
constexpr int kSignGap = 4;

cNotificationWidgetState* HoldersNotificationState()
{
    // Asking HasInstance first keeps the sign usable where no holder has been set up.
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetNotificationWidgetState() : nullptr;
}
} // namespace

cNotificationWidget::cNotificationWidget(cLayeredWidgetLayout* layout, QObject* parent,
                                         cNotificationWidgetState* state)
    : QObject(parent), mState(state ? state : HoldersNotificationState()),
      mBaseWidget(new cColouredWidget(nullptr, QColor(0, 0, 0, 0))), mLayout(layout)
{
    mBaseWidget->setObjectName("NotificationBaseWidget");
    mBaseWidget->SetMouseReportingEnabled(true);
    mNotificationImage = CreateIcon("INFORMATION", "mNotificationImage");
    mWarningImage = CreateIcon("WARNING", "mWarningImage");

    if (mLayout)
        mLayout->AddToLayer({mBaseWidget, cScreenScaling::GetScaledGeometry(kSignLeft, kSignTop, kSignSide, kSignSide), kLayer, false});
    // Sets the first visibility from the flags as they stand, since the signal connected below
    // reports later updates.
    SetIconsVisible();

    connect(mBaseWidget, &cColouredWidget::Pressed, this, &cNotificationWidget::NotificationButtonPressed);
    if (mState)
        connect(mState, &cNotificationWidgetState::NotificationsUpdated, this, &cNotificationWidget::SetIconsVisible);
}

QRect cNotificationWidget::GeometryOverMainAreaForm()
{
    // Moves the sign into the form's own coordinates: 870 - 117 gives x 753 before scaling, and
    // the y stays at 6.
    return cScreenScaling::GetScaledGeometry(kSignLeft - kMainAreaLeft, kSignTop, kSignSide, kSignSide);
}

int cNotificationWidget::MainAreaTopRowRightReserve()
{
    // Before scaling this is 117 + 790 - 870 + 4 = 41: the 37 from the sign's left edge to the
    // form's right edge, plus the gap.
    return cScreenScaling::Scaled(kMainAreaLeft + kMainAreaWidth - kSignLeft + kSignGap);
}

cNotificationWidget::~cNotificationWidget()
{
    // The layout has to drop the widget before it is deleted, or it would keep a dangling pointer.
    if (mLayout)
        mLayout->RemoveFromLayer(mBaseWidget);
    delete mBaseWidget;
}

cImageWidget* cNotificationWidget::CreateIcon(const char* key, const char* name)
{
    const double s = cScreenScaling::GetScalingFactor();
    const QSize size(int(30 * s), int(30 * s));
    auto* image = new cImageWidget(mBaseWidget);
    image->SetImage(cGraphicsFactory::Instance()->GetIcon(size, key).toImage(), cImageWidget::FIXED_NATURAL_SIZE);
    image->move(0, 0);
    image->setObjectName(name);
    return image;
}

void cNotificationWidget::SetIconsVisible()
{
    const bool error = mState && mState->HasNewError();
    const bool notification = mState && mState->HasNewNotification();
    mBaseWidget->setVisible(error || notification);
    mWarningImage->setVisible(error);
    // An error wins: with both flags set the warning shows alone, as the two icons share one
    // place.
    mNotificationImage->setVisible(notification && !error);
}

// The flags stay: the home screen's panel clears them once they were read.
void cNotificationWidget::NotificationButtonPressed() { emit ShowHomeScreenRequested(); }
