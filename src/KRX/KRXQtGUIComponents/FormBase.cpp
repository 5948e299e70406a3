#include "KRX/KRXQtGUIComponents/FormBase.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/MenuHandlerBase.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"

#include <QPointer>

namespace {
QPointer<cExternalControllerManagerBase> gFormExternalControllerManager;
} // namespace

void cFormBase::SetExternalControllerManager(cExternalControllerManagerBase* manager)
{
    gFormExternalControllerManager = manager;
}

cExternalControllerManagerBase* cFormBase::GetExternalControllerManager() { return gFormExternalControllerManager; }

void cFormBase::DropExternalControlInside(QWidget* area)
{
    if (!gFormExternalControllerManager || !area)
        return;
    auto* driven = qobject_cast<QWidget*>(gFormExternalControllerManager->GetConnectedWidget());
    if (driven && area->isAncestorOf(driven))
        gFormExternalControllerManager->DisconnectCurrentWidget();
}

cFormBase::cFormBase(QWidget* parent) : QWidget(parent) {}

cFormBase::~cFormBase()
{
    qDeleteAll(mLocalLayerWidgets);
    mLocalLayerWidgets.clear();
    cFormContextMenu* menu = mContextMenu;
    mContextMenu = nullptr;
    delete menu;
}

void cFormBase::SetContextMenu(cFormContextMenu* menu)
{
    mContextMenu = menu;
    if (menu)
        connect(menu, &QObject::destroyed, this, &cFormBase::FormContextMenuDeleted);
}

void cFormBase::FormContextMenuDeleted() { mContextMenu = nullptr; }

void cFormBase::PopupResult(cPopupMessage* Source, eMessageResult Result) { ActionPopupResult(Source, Result); }

void cFormBase::DropExternalControl()
{
    if (gFormExternalControllerManager)
        gFormExternalControllerManager->DisconnectCurrentWidget();
}

void cFormBase::ParkWidget(QWidget* widget)
{
    widget->hide();
    widget->setParent(this);
}

void cFormBase::ForceCloseContextMenuForLater()
{
    if (mContextMenu && !mContextMenu->IsClosed()) {
        mContextMenuReopenPending = true;
        mContextMenu->ForceClose();
    }
}

void cFormBase::CanClose(cMenuHandlerBase* handler, int formIndex)
{
    if (mActiveChildForm) {
        mActiveChildForm->CanClose(handler, formIndex);
        return;
    }
    if (handler)
        handler->SetCurrentForm(static_cast<UBYTE>(formIndex));
}

void cFormBase::AboutToShowForm()
{
    emit AboutToShowFormSignal();
    mIsShowing = true;
    if (mFormHolder) {
        for (const sLayeredWidgetDetail* detail : qAsConst(mLocalLayerWidgets))
            mFormHolder->PublicAddToLayer(*detail);
    }
    if (mContextMenu) {
        if (mContextMenuSuppressed) {
            if (mContextMenuEnabled) {
                mContextMenuEnabled = false;
                ForceCloseContextMenuForLater();
            }
        } else {
            SetContextMenuEnabled(mContextMenu->isEnabled());
        }
    }
    if (mActiveChildForm)
        mActiveChildForm->AboutToShowForm();
}

void cFormBase::AboutToHideForm()
{
    emit AboutToHideFormSignal();
    mIsShowing = false;
    DropExternalControl();
    for (cListSelectionWidget* selection : qAsConst(mListSelectionWidgets))
        selection->CloseListBox();
    if (mContextMenu && mContextMenuEnabled) {
        mContextMenuEnabled = false;
        ForceCloseContextMenuForLater();
    }
    // A copy: removal from the holder must not disturb the walk.
    const QList<sLayeredWidgetDetail*> records = mLocalLayerWidgets;
    for (const sLayeredWidgetDetail* detail : records) {
        if (mFormHolder)
            mFormHolder->PublicRemoveFromLayer(detail->mWidget);
        ParkWidget(detail->mWidget);
    }
    if (mActiveChildForm)
        mActiveChildForm->AboutToHideForm();
}

void cFormBase::SetFormHolder(cFormHolder* holder)
{
    mFormHolder = holder;
    for (cFormBase* child : qAsConst(mChildForms))
        child->SetFormHolder(holder);
}

void cFormBase::AddToLocalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking)
{
    if (!widget)
        return;
    if (!mFormHolder) {
        QZ_ERROR("\"%s\" - Request to AddToLocalLayer when mFormHolder is NULL in \"%s\"",
                 qPrintable(widget->objectName()), qPrintable(objectName()));
        return;
    }
    for (int i = 0; i < mLocalLayerWidgets.size(); ++i) {
        if (mLocalLayerWidgets[i]->mWidget == widget) {
            mFormHolder->PublicRemoveFromLayer(widget);
            delete mLocalLayerWidgets.takeAt(i);
            break;
        }
    }
    if (blocking)
        DropExternalControl();
    auto* detail = new sLayeredWidgetDetail{widget, rect, layer, blocking};
    mLocalLayerWidgets.append(detail);
    if (mContextMenu && widget != mContextMenu) {
        mContextMenuSuppressed = true;
        if (mContextMenuEnabled) {
            mContextMenuEnabled = false;
            ForceCloseContextMenuForLater();
        }
    }
    if (mIsShowing)
        mFormHolder->PublicAddToLayer(*detail);
    else
        ParkWidget(widget);
}

void cFormBase::RemoveFromLocalLayer(QWidget* widget)
{
    if (!widget)
        return;
    if (!mFormHolder) {
        QZ_ERROR("\"%s\" - Request to RemoveFromLocalLayer when mFormHolder is NULL in \"%s\"",
                 qPrintable(widget->objectName()), qPrintable(objectName()));
        return;
    }
    for (int i = 0; i < mLocalLayerWidgets.size(); ++i) {
        if (mLocalLayerWidgets[i]->mWidget == widget) {
            delete mLocalLayerWidgets.takeAt(i);
            break;
        }
    }
    mFormHolder->PublicRemoveFromLayer(widget);
    if (mContextMenu && widget != mContextMenu) {
        mContextMenuSuppressed = false;
        SetContextMenuEnabled(mContextMenu->isEnabled());
    }
    ParkWidget(widget);
}

void cFormBase::AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking)
{
    if (!widget)
        return;
    if (!mFormHolder) {
        QZ_ERROR("Request to AddToGlobalLayer when mFormHolder is NULL");
        return;
    }
    if (blocking)
        DropExternalControl();
    mFormHolder->PublicAddToGlobalLayer(sLayeredWidgetDetail{widget, rect, layer, blocking});
}

void cFormBase::RemoveFromGlobalLayer(QWidget* widget)
{
    if (!widget)
        return;
    if (!mFormHolder) {
        QZ_ERROR("Request to RemoveFromGlobalLayer when mFormHolder is NULL");
        return;
    }
    mFormHolder->PublicRemoveFromGlobalLayer(widget);
    ParkWidget(widget);
}

int cFormBase::ListSelectionWidgetParentWidth() const
{
    return mFormHolder ? mFormHolder->geometry().width() : geometry().width();
}

int cFormBase::ListSelectionWidgetParentHeight() const
{
    return mFormHolder ? mFormHolder->geometry().height() : geometry().height();
}

cHelpLinkedObject* cFormBase::GetLinkedChild() const
{
    if (mLocalLayerWidgets.isEmpty())
        return mActiveChildForm;
    cHelpLinkedObject* best = nullptr;
    int bestLayer = -1;
    for (const sLayeredWidgetDetail* detail : mLocalLayerWidgets) {
        auto* linked = dynamic_cast<cHelpLinkedObject*>(detail->mWidget);
        if (linked && detail->mLayer > bestLayer) {
            best = linked;
            bestLayer = detail->mLayer;
        }
    }
    return best;
}

void cFormBase::UpdateActiveChildAndInform(cFormBase* child)
{
    const bool onScreen = mFormHolder && mIsShowing && isVisible();
    if (mActiveChildForm && onScreen)
        mActiveChildForm->AboutToHideForm();
    mActiveChildForm = child;
    if (child && onScreen)
        child->AboutToShowForm();
}

void cFormBase::AddChildForm(cFormBase* child)
{
    if (!child)
        return;
    mChildForms.append(child);
    child->SetFormHolder(mFormHolder);
    if (!mActiveChildForm)
        mActiveChildForm = child;
}

void cFormBase::RemoveChildForm(cFormBase* child)
{
    if (!mChildForms.removeOne(child))
        return;
    child->SetFormHolder(nullptr);
    if (mActiveChildForm == child)
        mActiveChildForm = nullptr;
}

QPoint cFormBase::GetFormHolderOffset() const
{
    if (!mFormHolder)
        return QPoint();
    return mapToGlobal(QPoint(0, 0)) - mFormHolder->mapToGlobal(QPoint(0, 0));
}

void cFormBase::EnableContextMenu(bool enabled)
{
    if (!mContextMenu)
        return;
    mContextMenu->setEnabled(enabled);
    SetContextMenuEnabled(enabled);
}

void cFormBase::SetContextMenuEnabled(bool enabled)
{
    if (!mContextMenu || enabled == mContextMenuEnabled)
        return;
    mContextMenuEnabled = enabled;
    if (enabled) {
        if (!mContextMenuSuppressed && mContextMenuReopenPending) {
            mContextMenuReopenPending = false;
            mContextMenu->Open();
        }
    } else {
        ForceCloseContextMenuForLater();
    }
}

cFormBaseTouchScreenTypeAware::cFormBaseTouchScreenTypeAware(eTouchScreenType type, QWidget* parent)
    : cFormBase(parent), mTouchScreenType(type)
{
}

const char* cFormBaseTouchScreenTypeAware::GetTouchScreenTypeString() const
{
    return TouchScreenTypeString(mTouchScreenType);
}

const char* cFormBaseTouchScreenTypeAware::TouchScreenTypeString(eTouchScreenType type)
{
    switch (type) {
    case eTouchScreenProcessing:
        return "Pr";
    case eTouchScreenSettings:
        return "Se";
    case eTouchScreenUnified:
        return "Un";
    case eTouchScreenExternal:
        return "Ex";
    }
    QZ_ERROR("Unknown touchscreen type");
    return "";
}
