/*
 * Blocks input to a widget by covering it with an overlay that paints nothing and by filtering the
 * widget's own events. A blocked press or drop is swallowed and goes to Pressed, which shows a
 * popup and emits PermissionBlocked. The overlay is shown while the widget is visible and blocking
 * is on, and is worked out again when either changes. The permission variant drives the same
 * switch from two conditions: its own enabled flag and whether the current user holds its
 * permission.
 */
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"

#include <QDropEvent>
#include <QEvent>

// The form is both the widget being blocked and the parent of the popup.
cBlockingWidget::cBlockingWidget(cFormBase* form) : cBlockingWidget(form, form) {}

cBlockingWidget::cBlockingWidget(QWidget* widget, cFormBase* form)
    : QWidget(widget), mBlockedWidget(widget), mParentForm(form)
{
    Init();
}

void cBlockingWidget::Init()
{
    DestroyPopup();
    mBlockingEnabled = false;
    mWillCreatePopup = true;
    if (mBlockedWidget) {
        // The filter catches what reaches the widget itself, such as drags, and tells the overlay
        // when the widget is resized, shown or hidden.
        mBlockedWidget->installEventFilter(this);
        setGeometry(QRect(QPoint(0, 0), mBlockedWidget->size()));
    }
    hide();
}

void cBlockingWidget::SetBlockingEnabled(bool enabled)
{
    if (enabled == mBlockingEnabled)
        return;
    mBlockingEnabled = enabled;
    UpdateShowing();
}

// isVisible() is also false while a parent is hidden, so the overlay waits until the widget is
// really on screen.
bool cBlockingWidget::ShouldShow() const { return mBlockedWidget && mBlockedWidget->isVisible() && IsBlocking(); }

void cBlockingWidget::UpdateShowing()
{
    if (ShouldShow()) {
        show();
        // Siblings added later would otherwise lie above the overlay and take the input.
        raise();
    } else {
        hide();
    }
}

void cBlockingWidget::SetParentForm(cFormBase* form)
{
    mParentForm = form;
    // The popup was built for the previous form; the next blocked press builds one for the new
    // form.
    DestroyPopup();
}

void cBlockingWidget::SetWillCreatePopup(bool willCreate)
{
    if (willCreate == mWillCreatePopup)
        return;
    mWillCreatePopup = willCreate;
    if (!willCreate)
        DestroyPopup();
}

void cBlockingWidget::DestroyPopup()
{
    if (!mPopup)
        return;
    if (mPopup->IsDisplaying())
        mPopup->Close();
    delete mPopup;
    mPopup = nullptr;
}

// The popup is made on the first blocked press and kept for later ones. With popups switched off
// PermissionBlocked is still emitted, but without a parent form neither happens.
void cBlockingWidget::Pressed()
{
    if (!IsBlocking())
        return;
    if (!mParentForm) {
        QZ_ERROR("Parent form has not been set yet, cannot display popup");
        return;
    }
    if (mWillCreatePopup) {
        if (!mPopup)
            mPopup = new cPopupMessage(mParentForm, tr("User Permissions"),
                                       tr("Current user does not have permission to modify these settings"),
                                       POPUP_BUTTONS_OK, MESSAGE_ICON_WARNING, !mPopupOnGlobalLayer, true);
        mPopup->Display();
    }
    emit PermissionBlocked();
}

bool cBlockingWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != mBlockedWidget)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (IsBlocking()) {
            Pressed();
            // Returning true ends the event here, so the blocked widget does not see it.
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        if (IsBlocking())
            return true;
        break;
    // A drag comes to the widget that takes drops, not through the overlay's
    // touches: a blocked drop target (the current cue list) took the drop.
    // Taken here and let go with nothing done, as a press is, and told why.
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (IsBlocking()) {
            // Qt sends a Drop only to a target that accepted the drag, so it is accepted here to
            // let the Drop case explain the refusal.
            static_cast<QDropEvent*>(event)->acceptProposedAction();
            return true;
        }
        break;
    case QEvent::Drop:
        if (IsBlocking()) {
            auto* drop = static_cast<QDropEvent*>(event);
            // IgnoreAction tells the drag's source that nothing was moved or copied, so it keeps
            // its data.
            drop->setDropAction(Qt::IgnoreAction);
            drop->ignore();
            Pressed();
            return true;
        }
        break;
    case QEvent::Resize:
        // The widget already has its new size when this event arrives.
        setFixedSize(mBlockedWidget->size());
        break;
    case QEvent::Show:
    case QEvent::Hide:
        // A child hidden explicitly does not come back with its parent, so the overlay has to be
        // shown again here.
        UpdateShowing();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void cBlockingWidget::paintEvent(QPaintEvent*) {}

cPermissionBlockingWidget::cPermissionBlockingWidget(cFormBase* form, eUserPermissions permission)
    : cBlockingWidget(form), mPermission(permission)
{
    Init(permission);
}

cPermissionBlockingWidget::cPermissionBlockingWidget(QWidget* widget, cFormBase* form, eUserPermissions permission)
    : cBlockingWidget(widget, form), mPermission(permission)
{
    Init(permission);
}

void cPermissionBlockingWidget::Init(eUserPermissions permission)
{
    setObjectName("cPermissionBlockingWidget");
    mPermissionBlockingEnabled = true;
    // Set before GetPermissionState, which reads the member.
    mPermission = permission;
    mHasPermission = GetPermissionState();
    // Blocks only when enabled and not permitted: enabled with the permission missing gives true,
    // enabled with it held gives false.
    SetBlockingEnabled(mPermissionBlockingEnabled && !mHasPermission);
    if (cUserPermissionSource* source = cUserPermissionSource::Get())
        connect(source, &cUserPermissionSource::PermissionChanged, this, &cPermissionBlockingWidget::PermissionChanged);
}

bool cPermissionBlockingWidget::GetPermissionState() const
{
    cUserPermissionSource* source = cUserPermissionSource::Get();
    // Without a permission source everything counts as permitted, so nothing is blocked.
    return source ? source->GetCurrentUserPermission(mPermission) : true;
}

void cPermissionBlockingWidget::SetPermission(eUserPermissions permission)
{
    mPermission = permission;
    mHasPermission = GetPermissionState();
    UpdateBlockingEnabled();
}

void cPermissionBlockingWidget::SetEnabled(bool enabled)
{
    if (enabled == mPermissionBlockingEnabled)
        return;
    mPermissionBlockingEnabled = enabled;
    UpdateBlockingEnabled();
}

void cPermissionBlockingWidget::RequirePermission(bool needed, eUserPermissions permission)
{
    // The permission is set before the switch, so enabling already judges by the new one. When
    // none is needed, the old permission stays stored but has no effect.
    if (needed)
        SetPermission(permission);
    SetEnabled(needed);
}

void cPermissionBlockingWidget::UpdateBlockingEnabled()
{
    SetBlockingEnabled(mPermissionBlockingEnabled && !mHasPermission);
    // SetBlockingEnabled returns early when the value is unchanged, so the overlay is refreshed
    // here in that case too.
    UpdateShowing();
}

void cPermissionBlockingWidget::PermissionChanged(bool HasPermission, eUserPermissions Permission)
{
    // The source reports changes of other permissions as well; those must not alter this widget's
    // state.
    if (Permission != mPermission)
        return;
    mHasPermission = HasPermission;
    UpdateBlockingEnabled();
}

void cPermissionBlockingWidget::paintEvent(QPaintEvent*) {}
