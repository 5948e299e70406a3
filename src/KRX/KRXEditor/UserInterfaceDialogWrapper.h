#pragma once
// A place in the editor window for the live touch-screen dialog
// ("UserInterfaceDialogWrapper" of QZQml 1.0): the dialog widget is laid
// exactly over the item while the item is visible, so the real touch screen
// is seen inside the QML window. In the editor window's view the dialog is
// shown in a host window of its own (cTouchScreenDialogHost) and lowered under
// the view while the item is hidden; elsewhere it is raised or lowered with
// the item.
#include <QQuickItem>

class QWidget;
class cTouchScreenDialogHost;

class cUserInterfaceDialogWrapper : public QQuickItem
{
    Q_OBJECT
public:
    explicit cUserInterfaceDialogWrapper(QQuickItem* parent = nullptr);

    // The application's touch-screen dialog; null before there is one.
    static QWidget* GetUserInterfaceDialog();

public slots:
    void windowGeometryChanged();
    void VisibilityChanged();

private:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    // The dialog's host over the editor window's view, made the first time
    // it is asked for; null where the item is not in that view.
    cTouchScreenDialogHost* GetHost() const;
};
