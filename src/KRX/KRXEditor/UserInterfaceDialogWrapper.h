#pragma once
// A place in the editor window for the live touch-screen dialog
// ("UserInterfaceDialogWrapper" of QZQml 1.0): the dialog widget is laid
// exactly over the item and raised or lowered with the item's visibility, so
// the real touch screen is seen inside the QML window.
#include <QQuickItem>

class QWidget;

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
};
