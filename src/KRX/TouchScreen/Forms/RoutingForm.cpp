/*
 * Builds the routing page and switches the contents of its options menu as the selected channel
 * changes. Both option forms are created once and stay alive; ChangeChannel shows one and hides
 * the other by strip type, and for other strips it disconnects the setup switch and closes the
 * menu. Opening or closing the page notifies both option forms, while a change of strip type on a
 * visible page notifies them from ChangeChannel.
 */
#include "KRX/TouchScreen/Forms/RoutingForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "KRX/TouchScreen/Forms/Processing/DCASettingsMenu.h"
#include "KRX/TouchScreen/Forms/Processing/DirectOutSourceSelectMenu.h"
#include "KRX/TouchScreen/Forms/Routing/RoutingQuickWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QHBoxLayout>

#include <cmath>

cRoutingForm::cRoutingForm() : cFormBase(nullptr)
{
    setObjectName("cRoutingForm");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mRoutingWidget = new cRoutingQuickWidget(this);
    layout->addWidget(mRoutingWidget);
    const double scale = cScreenScaling::GetScalingFactor();
    // Rounds to the nearest pixel: at a scale of 1.25 the width 790 becomes 987.5 and then 988.
    setFixedSize(int(std::lround(kWidth * scale)), int(std::lround(kHeight * scale)));
    // Has to come before the first ChangeChannel, which uses both option forms without a null
    // check.
    CreateSetupMenuPopup();
    if (cUIManagerHolder::HasInstance()) {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cRoutingForm::ChangeChannel);
        // The signal reports only later changes, so the present selection is applied by hand.
        ChangeChannel(holder->GetCurrentlySelectedChannel());
    }
}

void cRoutingForm::CreateSetupMenuPopup()
{
    const double scale = cScreenScaling::GetScalingFactor();
    const QSize size(int(std::lround(kOptionsWidth * scale)), int(std::lround(kOptionsHeight * scale)));
    auto* menu = new cFormContextMenu(size, this, tr("Routing Options"), Qt::Vertical,
                                      QColor(0, 0, 255, 190).darker(200), false);
    menu->SetMenuPanelTitle(tr("Routing Options"));
    menu->SetHelpTag("DirectOutSourceSetup");
    SetContextMenu(menu);
    const QRect geometry = cScreenScaling::GetScaledGeometry(0, 0, kOptionsWidth, kOptionsHeight);
    mDirectOutSourceMenu = new cDirectOutSourceSelectMenu(menu->GetPanel());
    cScreenScaling::ScaleWidgetUIChildren(mDirectOutSourceMenu);
    // Both forms get the same rectangle and overlap until ChangeChannel hides one of them.
    mDirectOutSourceMenu->setGeometry(geometry);
    mDirectOutSourceMenu->show();
    mDCASettingsMenu = new cDCASettingsMenu(menu->GetPanel());
    cScreenScaling::ScaleWidgetUIChildren(mDCASettingsMenu);
    mDCASettingsMenu->setGeometry(geometry);
    mDCASettingsMenu->show();
    AddChildForm(mDirectOutSourceMenu);
    AddChildForm(mDCASettingsMenu);
}

void cRoutingForm::ChangeChannel(cChannel* Channel)
{
    cFormContextMenu* menu = GetContextMenu();
    // No channel counts as eNoChannelStrip and so takes the same path as a strip without options.
    const int type = Channel ? int(Channel->GetChannelStripKey().mType) : int(eNoChannelStrip);
    if (type == eInputChannelStrip || type == eDCAChannelStrip) {
        if (menu)
            menu->ConnectSetupSwitch(true);
        const bool input = type == eInputChannelStrip;
        // The two menus are different classes, so one arm is cast to their common base to give the
        // conditional a single type.
        cFormBase* shown = input ? static_cast<cFormBase*>(mDirectOutSourceMenu) : mDCASettingsMenu;
        cFormBase* hidden = input ? static_cast<cFormBase*>(mDCASettingsMenu) : mDirectOutSourceMenu;
        shown->show();
        hidden->hide();
        // Going from a DCA to an input makes this true, and going from one input to another leaves
        // it false. The QPointer reads as null once the earlier channel is deleted, which also
        // gives false.
        const bool kindChanged =
            mPreviousChannel && int(mPreviousChannel->GetChannelStripKey().mType) != type;
        if (isVisible() && kindChanged) {
            shown->AboutToShowForm();
            hidden->AboutToHideForm();
        }
    } else if (menu) {
        menu->ConnectSetupSwitch(false);
        if (menu->IsOpen())
            menu->ExternalCloseRequest(QPoint(0, 0));
    }
    // Stored last, because the comparison above still needs the earlier channel.
    mPreviousChannel = Channel;
}

void cRoutingForm::AboutToShowForm()
{
    // Both are told, whichever is showing, so a channel change made while the page is hidden needs
    // no notice of its own.
    mDirectOutSourceMenu->AboutToShowForm();
    mDCASettingsMenu->AboutToShowForm();
    cFormBase::AboutToShowForm();
}

void cRoutingForm::AboutToHideForm()
{
    mDirectOutSourceMenu->AboutToHideForm();
    mDCASettingsMenu->AboutToHideForm();
    cFormBase::AboutToHideForm();
}

QRect cRoutingForm::GetContextMenuSetupGeometry()
{
    const double scale = cScreenScaling::GetScalingFactor();
    // The top edge scales too: 40 becomes 50 at a scale of 1.25.
    return QRect(0, int(40 * scale), int(kWidth * scale), int(kHeight * scale));
}

cHelpLinkedObject* cRoutingForm::GetLinkedChild() const
{
    // While the options menu is open the base class picks the help target; otherwise it is the
    // routing screen.
    const cFormContextMenu* menu = GetContextMenu();
    if (menu && menu->IsOpen())
        return cFormBase::GetLinkedChild();
    return mRoutingWidget;
}
