#pragma once
// The editor window's surface back end: what main.qml binds its surface
// controls to. Tab and back-tab from the touch-screen dialog move the focus
// through the window's controls.
#include <QObject>

class cSurfaceQmlBackEnd : public QObject
{
    Q_OBJECT
public:
    explicit cSurfaceQmlBackEnd(QObject* parent = nullptr);
    ~cSurfaceQmlBackEnd() override;

public slots:
    void tabPressed();
    void backTabPressed();

signals:
    // +1 forward, -1 backward; QML moves its focus.
    void focusMoveRequested(int direction);
};
