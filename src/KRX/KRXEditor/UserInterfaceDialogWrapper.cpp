/*
 * Lays the application's dialog widget over a QML item by turning the item's scene position and
 * visibility into calls on the dialog or its host. Changes of visibility, x, y and scene lead to
 * the two slots, which look up the dialog and the host afresh each time and do nothing while there
 * is no dialog. With a host, both slots show or release the dialog through it; without one, they
 * stack or place the dialog directly.
 */
#include "KRX/KRXEditor/UserInterfaceDialogWrapper.h"

#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/TouchScreenDialogHost.h"

#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include <QQuickWindow>

#include <QWidget>

cUserInterfaceDialogWrapper::cUserInterfaceDialogWrapper(QQuickItem* parent) : QQuickItem(parent)
{
    connect(this, &QQuickItem::visibleChanged, this, &cUserInterfaceDialogWrapper::VisibilityChanged);
    connect(this, &QQuickItem::xChanged, this, &cUserInterfaceDialogWrapper::windowGeometryChanged);
    connect(this, &QQuickItem::yChanged, this, &cUserInterfaceDialogWrapper::windowGeometryChanged);
    // No signal reports the state an item starts with, so it is applied once here.
    VisibilityChanged();
}

void cUserInterfaceDialogWrapper::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // In the editor window's view the dialog moves into its host: the item
    // learns its window only once the scene holds it.
    if (change == ItemSceneChange && value.window)
        windowGeometryChanged();
}

QWidget* cUserInterfaceDialogWrapper::GetUserInterfaceDialog()
{
    cApplication* application = cApplication::Instance();
    return application ? application->GetProcessingUserInterfaceDialog() : nullptr;
}

cTouchScreenDialogHost* cUserInterfaceDialogWrapper::GetHost() const
{
    // Only the editor window's view has the dialog laid over it.
    cApplication* application = cApplication::Instance();
    QQuickWidget* view = application ? application->GetQmlView() : nullptr;
    if (!view || !window() || view->quickWindow() != window())
        return nullptr;
    // Looked up among the view's direct children, so wrappers in the same view share one host.
    if (auto* host = view->findChild<cTouchScreenDialogHost*>(QString(), Qt::FindDirectChildrenOnly))
        return host;
    return new cTouchScreenDialogHost(view);
}

void cUserInterfaceDialogWrapper::VisibilityChanged()
{
    QWidget* dialog = GetUserInterfaceDialog();
    if (!dialog)
        return;
    if (cTouchScreenDialogHost* host = GetHost()) {
        if (isVisible())
            host->Show(dialog, mapToScene(QPointF(0, 0)).toPoint());
        else
            host->Release(dialog);
        return;
    }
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
    // Scene coordinates include the parents' offsets: an item at (10, 5) in a parent at (100, 40)
    // gives (110, 45).
    const QPointF topLeft = mapToScene(QPointF(0, 0));
    if (cTouchScreenDialogHost* host = GetHost()) {
        if (isVisible())
            host->Show(dialog, topLeft.toPoint());
        else
            host->Release(dialog);
        return;
    }
    // The casts cut off fractions, so x 110.7 becomes 110, while toPoint() for the host rounds it
    // to 111.
    dialog->setGeometry(int(topLeft.x()), int(topLeft.y()), int(width()), int(height()));
}
