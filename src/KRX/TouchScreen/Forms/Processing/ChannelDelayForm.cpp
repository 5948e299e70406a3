/*
 * Frames a grid of channel delay editors and hands the form's events on to it. The constructor
 * lays the panel and the container out from the given rectangle, which is taken as already scaled,
 * while its own margins are scaled here. Showing the form first marks the container as showing and
 * then gives it the selected channel; hiding it clears the mark.
 */
#include "KRX/TouchScreen/Forms/Processing/ChannelDelayForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelDelayWidgetContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

cChannelDelayForm::cChannelDelayForm(QRect geometry, QList<eChannelStripType> types, QWidget* parent)
    : cFormBase(parent), mTypes(std::move(types))
{
    SetHelpTag("Delay");
    setObjectName("cChannelDelayForm");
    setGeometry(geometry);
    const int width = geometry.width();
    const int height = geometry.height();
    const int frame = cScreenScaling::Scaled(7);
    const int inset = cScreenScaling::Scaled(17);

    mPanel = new cStyledPanel(this);
    mPanel->setObjectName("mDelayPanel");
    mPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mPanel->setGeometry(frame, frame, width - 2 * frame, height - 2 * frame);

    // The container is a sibling of the panel, made after it and so stacked above it. Its inset of
    // 17 against the panel's 7 leaves 10 units of frame visible on each side.
    mContainer = new cChannelDelayWidgetContainer(QRect(inset, inset, width - 2 * inset, height - 2 * inset), mTypes,
                                                  QSize(cScreenScaling::Scaled(85), cScreenScaling::Scaled(135)), 8, this);
}

void cChannelDelayForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    mContainer->CurrentlyShowing(true);
    mContainer->ChangeChannel(cUIManagerHolder::Instance()->GetCurrentlySelectedChannel());
}

void cChannelDelayForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    mContainer->CurrentlyShowing(false);
}

void cChannelDelayForm::ConfigurationChanged()
{
    mContainer->ConfigurationChanged();
}

void cChannelDelayForm::DelayUnitsChanged(UBYTE Index)
{
    mContainer->DelayUnitsChanged(Index);
}

void cChannelDelayForm::SetTemperature(float Temperature)
{
    mContainer->SetTemperature(Temperature);
}
