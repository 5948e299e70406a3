#include "KRX/KRXQtGUIComponents/FormHolder.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/GlobalLayerHost.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

cFormHolder::cFormHolder(eTouchScreenType type, cFormBase* form, QSize size) : cFormHolder(type, size)
{
    SetForm(form);
}

cFormHolder::cFormHolder(eTouchScreenType type, QSize size)
    : QWidget(nullptr), mForm(nullptr), mLayout(nullptr), mTouchScreenType(type)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(size);
    mLayout = new cLayeredWidgetLayout(QRect(0, 0, size.width(), size.height()), this);
    connect(this, &cFormHolder::AddToLayer, this, &cFormHolder::AddingToLayer);
    connect(this, &cFormHolder::RemoveFromLayer, this, &cFormHolder::RemoveingFromLayer);
    cUIUtility::SetTransparent(this);
}

cFormHolder::~cFormHolder()
{
    // The form goes first, while this holder is whole: its teardown takes the
    // widgets it floats on the holder's layers (a library left open, a popup)
    // off them through the holder. Left to QWidget's deletion of children, it
    // ran once only the QWidget part of the holder was left, its layout
    // already deleted, and the program crashed on leaving with a page's
    // library open.
    if (mForm && isAncestorOf(mForm))
        delete mForm.data();
}

void cFormHolder::SetForm(cFormBase* form)
{
    mForm = form;
    mLayout->SetBaseWidget(form);
    if (form)
        form->SetFormHolder(this);
}

void cFormHolder::CanClose(cMenuHandlerBase* handler, int formIndex)
{
    if (mForm)
        mForm->CanClose(handler, formIndex);
}

void cFormHolder::AboutToHideForm()
{
    if (mForm)
        mForm->AboutToHideForm();
}

void cFormHolder::AboutToShowForm()
{
    if (mForm)
        mForm->AboutToShowForm();
}

void cFormHolder::AboutToAnimateForm()
{
    if (mForm)
        mForm->AboutToAnimateForm();
}

void cFormHolder::PublicAddToLayer(sLayeredWidgetDetail detail) { emit AddToLayer(detail); }

void cFormHolder::PublicRemoveFromLayer(QWidget* widget) { emit RemoveFromLayer(widget); }

void cFormHolder::AddingToLayer(sLayeredWidgetDetail LayeredWidgetDetail) { mLayout->AddToLayer(LayeredWidgetDetail); }

void cFormHolder::RemoveingFromLayer(QWidget* Widget) { mLayout->RemoveFromLayer(Widget); }

void cFormHolder::PublicAddToGlobalLayer(sLayeredWidgetDetail detail)
{
    cGlobalLayerHost* dialog = cGlobalLayerHost::Find(mTouchScreenType);
    if (!dialog) {
        QZ_ERROR("Request to AddToGlobalLayer when user interface dialog is NULL");
        return;
    }
    dialog->PublicAddToGlobalLayer(detail);
}

void cFormHolder::PublicRemoveFromGlobalLayer(QWidget* widget)
{
    cGlobalLayerHost* dialog = cGlobalLayerHost::Find(mTouchScreenType);
    if (!dialog) {
        QZ_ERROR("Request to RemoveFromGlobalLayer when user interface dialog is NULL");
        return;
    }
    dialog->PublicRemoveFromGlobalLayer(widget);
}

void cFormHolder::InstallDragAndDropFramework(cDragAndDropFramework* framework) const
{
    if (framework)
        framework->SetLayeredWidgetLayout(mLayout);
}

void cFormHolder::Resize(QSize size) { setFixedSize(size); }
