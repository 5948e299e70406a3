/*
 * Hosts the patching matrix and moves it between the main-area and full-screen layouts. Option
 * changes flow from the options form to the matrix by signal, except full screen, which comes back
 * here because the form, its holder, the menu and the dialog must all be resized together.
 * ShowFullScreen changes the mode and help tags, then ApplyLayout does the sizing from mFullScreen
 * alone. The name and colour popup is opened here after a permission check and closed when the
 * form hides or the right is withdrawn.
 */
#include "KRX/TouchScreen/Forms/IOForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/OverrideHelpTagHost.h"
#include "KRX/KRXQtGUIComponents/TFTSwitchStates.h"
#include "KRX/KRXQtGUIComponents/UserPermissionSource.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/IO/IOOptionsForm.h"
#include "KRX/TouchScreen/Forms/NameAndColourPopup.h"

#include <QColor>
#include <cmath>

namespace IOFormLocal {

// The two helpers differ by a pixel when scaling leaves a fraction: 395 at a factor of 1.25 is
// 493.75, which Round makes 494 and Trunc 493. Sizes of the form use Round, so mixing them could
// leave edges a pixel apart.
int Round(int design) { return qRound(design * cScreenScaling::GetScalingFactor()); }
int Trunc(int design) { return int(std::trunc(design * cScreenScaling::GetScalingFactor())); }

} // namespace IOFormLocal

cIOForm::cIOForm(QWidget* parent) : cFormBase(parent)
{
    setObjectName("cIOForm");
    SetHelpTag("IO");
    SetHelpSubTag("IO-Outputs");
    // CreateUI has to come first, because the setup menu connects its options to the matrix widget
    // made there.
    CreateUI();
    CreateSetupMenuPopup();
}

cIOForm::~cIOForm()
{
    if (mNameAndColourPopup && mNameAndColourPopup->IsDisplayed())
        mNameAndColourPopup->Close();
}

cNameAndColourPopup* cIOForm::NameAndColourPopup()
{
    // Made when first asked for: its quick names need the surface's.
    if (!mNameAndColourPopup) {
        // mNameAndColourPopup stays null until the first request, so code that only wants to close
        // the popup tests the member and does not call this method, which would create one.
        mNameAndColourPopup = new cNameAndColourPopup(this, true);
        mNameAndColourPopup->SetFormBase(this);
        mNameAndColourPopup->hide();
    }
    return mNameAndColourPopup;
}

void cIOForm::CreateUI()
{
    using namespace IOFormLocal;
    mFullScreen = false;
    setFixedSize(Round(kMainWidth), Round(kMainHeight));
    mPatchingMatrixWidget = new cPatchingMatrixWidget(this);
    connect(mPatchingMatrixWidget, &cPatchingMatrixWidget::showNameAndColourPopup, this,
            &cIOForm::showNameAndColourPopup);
    connect(mPatchingMatrixWidget, &cPatchingMatrixWidget::InputOutputTabChanged, this, &cIOForm::UpdateHelpForTab);
}

void cIOForm::CreateSetupMenuPopup()
{
    using namespace IOFormLocal;
    auto* menu = new cFormContextMenu(QSize(Round(kOptionsWidth), Round(kOptionsHeight)), this,
                                      tr("IO Patching Options"), Qt::Vertical, QColor(0, 0, 255, 190).darker(200),
                                      false);
    SetContextMenu(menu);
    menu->SetMenuPanelTitle(tr("IO Patching Options"));
    menu->SetHelpTag("IOPatchOptions");
    mOptionsForm = new cIOOptionsForm(menu->GetPanel());
    AddChildForm(mOptionsForm);
    mOptionsForm->setGeometry(cScreenScaling::GetScaledGeometry(0, 0, kOptionsWidth, kOptionsHeight));
    mOptionsForm->show();
    connect(mOptionsForm, &cIOOptionsForm::WarnReassignChanged, mPatchingMatrixWidget,
            &cPatchingMatrixWidget::setWarnReassign);
    connect(mOptionsForm, &cIOOptionsForm::AssignModeChanged, mPatchingMatrixWidget,
            &cPatchingMatrixWidget::setAssignMode);
    connect(mOptionsForm, &cIOOptionsForm::FullScreenChanged, this, &cIOForm::ShowFullScreen);
    connect(mOptionsForm, &cIOOptionsForm::RadioModeChanged, mPatchingMatrixWidget,
            &cPatchingMatrixWidget::setRadioMode);
    // The signals report later changes only, so the starting values are passed on by hand.
    mPatchingMatrixWidget->setWarnReassign(mOptionsForm->GetWarnReassign());
    mPatchingMatrixWidget->setAssignMode(mOptionsForm->GetAssignMode());
    mPatchingMatrixWidget->setRadioMode(mOptionsForm->GetRadioMode());
    // Queued, so the switch runs from the event loop after construction has finished. The call is
    // made by name, so ShowFullScreen must remain a slot with a single bool. If the option is off,
    // it returns at once because mFullScreen is already false.
    QMetaObject::invokeMethod(this, "ShowFullScreen", Qt::QueuedConnection,
                              Q_ARG(bool, mOptionsForm->GetFullScreen()));
}

cUserInterfaceDialog* cIOForm::Dialog() const
{
    // The dialog may be any number of levels up. A form outside such a dialog gets null, which
    // callers have to test for.
    for (QObject* at = parent(); at; at = at->parent())
        if (auto* dialog = qobject_cast<cUserInterfaceDialog*>(at))
            return dialog;
    return nullptr;
}

void cIOForm::PushFullScreenTag()
{
    // The tag is built from the sub tag at the moment of the push, for example
    // IO-Outputs-FullScreen. A later change of sub tag does not alter it.
    if (cOverrideHelpTagHost* host = cOverrideHelpTagHost::Instance())
        host->PushOverrideHelpTag(GetHelpSubTag() + "-FullScreen");
}

void cIOForm::PopOverride()
{
    if (cOverrideHelpTagHost* host = cOverrideHelpTagHost::Instance())
        host->PopOverrideHelpTag();
}

QSize cIOForm::LayoutSize() const
{
    using namespace IOFormLocal;
    return mFullScreen ? QSize(Round(kFullWidth), Round(kFullHeight)) : QSize(Round(kMainWidth), Round(kMainHeight));
}

void cIOForm::ApplyLayout()
{
    // The form is hidden while the sizes change one after another, so the steps in between are not
    // painted.
    hide();
    // From here on everything follows mFullScreen, which must therefore be set before this method
    // is called.
    mPatchingMatrixWidget->setFullScreen(mFullScreen);
    const QSize size = LayoutSize();
    mPatchingMatrixWidget->setFixedSize(size);
    setFixedSize(size);
    if (cFormHolder* holder = GetFormHolder())
        holder->setFixedSize(size);
    if (cFormContextMenu* menu = GetContextMenu())
        menu->ParentWidgetResized();
    if (cUserInterfaceDialog* dialog = Dialog()) {
        // ShowFullscreen is used only between AboutToShowForm and AboutToHideForm; at other times
        // the dialog is given the mode through SetFullscreen.
        if (mFormShown)
            dialog->ShowFullscreen(TFT_SWITCH_IO, mFullScreen);
        else
            dialog->SetFullscreen(TFT_SWITCH_IO, mFullScreen);
    }
    show();
}

void cIOForm::ShowFullScreen(bool on)
{
    // A repeated request must stop here, or it would push or pop a help tag a second time.
    if (on == mFullScreen)
        return;
    mFullScreen = on;
    if (on) {
        PushFullScreenTag();
        if (cFormContextMenu* menu = GetContextMenu())
            menu->SetHelpTag("IOPatchOptions-FullScreen");
    } else {
        PopOverride();
        if (cFormContextMenu* menu = GetContextMenu())
            menu->SetHelpTag("IOPatchOptions");
    }
    ApplyLayout();
}

void cIOForm::InitFullScreen()
{
    // Repeats the layout without changing the mode, so it works even where ShowFullScreen would
    // return early. The counter records how often this was asked for.
    ++mFullScreenInitialisations;
    ApplyLayout();
}

QRect cIOForm::GetContextMenuSetupGeometry()
{
    using namespace IOFormLocal;
    // QRect takes its bottom right corner as inclusive, hence the -1. At a factor of 1 this gives
    // (0, 40) to (1023, 767), which is 1024 by 728; the main layout below gives (0, 40) to (789,
    // 639), which is 790 by 600.
    if (mFullScreen)
        return QRect(QPoint(0, Trunc(40)), QPoint(Round(kFullWidth) - 1, Round(kFullHeight) - 1));
    return QRect(QPoint(0, Trunc(40)), QPoint(Trunc(kMainWidth) - 1, Trunc(40) + Trunc(kMainHeight) - 1));
}

void cIOForm::UpdateHelpForTab(cPatchingMatrixWidget::eTabType tab)
{
    if (cUserInterfaceDialog* dialog = Dialog())
        dialog->HideHelp();
    switch (tab) {
    case cPatchingMatrixWidget::eOutputs:
        SetHelpSubTag("IO-Outputs");
        break;
    case cPatchingMatrixWidget::eInputs:
        SetHelpSubTag("IO-Inputs");
        break;
    case cPatchingMatrixWidget::eTieLines:
        SetHelpSubTag("IO-TieLines");
        break;
    // An unknown tab keeps the previous sub tag.
    default:
        break;
    }
    if (mFullScreen) {
        // The override in force was built from the old sub tag, so it is replaced:
        // IO-Outputs-FullScreen gives way to IO-Inputs-FullScreen.
        PopOverride();
        PushFullScreenTag();
    }
}

void cIOForm::AboutToShowForm()
{
    mFormShown = true;
    if (mFullScreen)
        PushFullScreenTag();
    cFormBase::AboutToShowForm();
}

void cIOForm::AboutToHideForm()
{
    mFormShown = false;
    // The popup must not outlive the screen it was opened from.
    if (mNameAndColourPopup && mNameAndColourPopup->IsDisplayed())
        mNameAndColourPopup->Close();
    cFormBase::AboutToHideForm();
    if (mFullScreen)
        PopOverride();
}

eUserPermissions cIOForm::NameAndColourPermissionForChannel(cChannel* channel)
{
    if (!channel)
        return kNoPermission;
    if (channel->GetChannelType() == cChannel::eInput)
        return eUP_InputNameAndColour;
    // Tested before the switch, so an FX send needs the FX right whatever its channel type would
    // give there.
    if (channel->IsFXSend())
        return eUP_FXNameAndColour;
    switch (channel->GetChannelType()) {
    case cChannel::eMix:
        return eUP_MixNameAndColour;
    case cChannel::eDCA:
        return eUP_DCANameAndColour;
    case cChannel::eFXReturn:
        return eUP_FXNameAndColour;
    case cChannel::eMIDI:
        return eUP_MIDINameAndColour;
    case cChannel::eMonitor:
        return eUP_AudioSettings;
    default:
        // A channel type not listed above is logged and refused, so a new type needs its own case
        // before its popup can open.
        QZ_ERROR("No name and colour permission for this channel type (%s)", channel->GetChannelTypeName());
        return kNoPermission;
    }
}

void cIOForm::showNameAndColourPopup(cChannel* channel)
{
    if (!channel)
        return;
    const eUserPermissions permission = NameAndColourPermissionForChannel(channel);
    cUserPermissionSource* permissions = cUserPermissionSource::Get();
    // kNoPermission refuses even when there is no permission source. For the other rights, a
    // missing source means permitted.
    const bool permitted = permission != kNoPermission &&
                           (!permissions || permissions->GetCurrentUserPermission(permission));
    if (!permitted)
        return;
    // The connection is made once, at the first permitted opening. Without the flag each opening
    // would add another, and one change would run the slot several times. If no source exists yet,
    // the next opening tries again.
    if (permissions && !mPermissionConnected) {
        connect(permissions, &cUserPermissionSource::PermissionChanged, this, &cIOForm::UserPermissionChanged);
        mPermissionConnected = true;
    }
    // The accessor creates the popup if needed, which is why the member can be used directly on
    // the next line.
    NameAndColourPopup()->ChangeChannel(channel);
    mNameAndColourPopup->Display();
}

void cIOForm::UserPermissionChanged(bool permitted, eUserPermissions permission)
{
    if (!mNameAndColourPopup)
        return;
    cChannel* shown = mNameAndColourPopup->GetChannel();
    // Only the right that covers the channel on show matters: losing the DCA right leaves a popup
    // for an input channel open.
    if (!permitted && shown && permission == NameAndColourPermissionForChannel(shown) &&
        mNameAndColourPopup->IsDisplayed())
        mNameAndColourPopup->Close();
}
