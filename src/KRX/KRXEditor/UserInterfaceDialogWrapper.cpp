#include "KRX/KRXEditor/UserInterfaceDialogWrapper.h"

#include "KRX/KRXEditor/Application.h"

#include <QWidget>

cUserInterfaceDialogWrapper::cUserInterfaceDialogWrapper(QQuickItem* parent) : QQuickItem(parent)
{
    connect(this, &QQuickItem::visibleChanged, this, &cUserInterfaceDialogWrapper::VisibilityChanged);
    connect(this, &QQuickItem::xChanged, this, &cUserInterfaceDialogWrapper::windowGeometryChanged);
    connect(this, &QQuickItem::yChanged, this, &cUserInterfaceDialogWrapper::windowGeometryChanged);
    VisibilityChanged();
}

QWidget* cUserInterfaceDialogWrapper::GetUserInterfaceDialog()
{
    cApplication* application = cApplication::Instance();
    return application ? application->GetProcessingUserInterfaceDialog() : nullptr;
}

void cUserInterfaceDialogWrapper::VisibilityChanged()
{
    QWidget* dialog = GetUserInterfaceDialog();
    if (!dialog)
        return;
    if (isVisible())
        dialog->raise();
    else
        dialog->lower();
}

void cUserInterfaceDialogWrapper::windowGeometryChanged()
{
    QWidget* dialog = GetUserInterfaceDialog();
    if (!dialog)
        return;
    const QPointF topLeft = mapToScene(QPointF(0, 0));
    dialog->setGeometry(int(topLeft.x()), int(topLeft.y()), int(width()), int(height()));
}
