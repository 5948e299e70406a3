#pragma once
// Attaches one on-screen control at a time to an external control (the rotary
// beside the touch screen) by linking the control's controller net object to
// the external control's net object; detaching removes the links. The concrete
// manager names the external control's net object. GUI thread only.
#include "Common/Qt/QZTypes.h"

#include <QWidget>

class cExternalControllerManagerBase : public QWidget
{
    Q_OBJECT
public:
    // How the external control drives the attached one.
    enum eControlType {
        CONTINUOUS_CONTROL = 0, // absolute value (0x1000), linked with sync
        DELTA_CONTROL = 1,      // relative steps (0x1004), no sync
    };
    static constexpr UWORD kExternalValueParameter = 0x1000;
    static constexpr UWORD kExternalRangeParameter = 0x1002;
    static constexpr UWORD kExternalDeltaParameter = 0x1004;

    cExternalControllerManagerBase();
    ~cExternalControllerManagerBase() override;

    virtual const char* GetExternalControlNetObjectName() = 0;

    // Detaches `widget` when it is the attached control; otherwise nothing.
    void DisconnectThisWidget(QObject* widget);
    // Detaches whatever is attached.
    void DisconnectCurrentWidget();
    // The attached control's driver is gone: forget the control without
    // unlinking (its net object no longer exists) and without signals.
    void WidgetDriverDeleted(QWidget* widget);
    // Forgets the attached control.
    void SetNULL();

    QObject* GetConnectedWidget() const { return mConnectedWidget; }
    UWORD GetExternalParameter() const { return mExternalParameter; }

signals:
    void ConnectedToExternalControlSignal();
    void DisconnectedFromExternalControlSignal();

public slots:
    // `objectName` is the net object's own name and must stay valid while attached.
    void ConnectWidget(QObject* Object, const char* ObjectName, UWORD ValueParameter, UWORD RangeParameter,
                       cExternalControllerManagerBase::eControlType ControlType);
    void DisconnectWidget(QObject* Object);
    void WidgetDeleted(QObject* Widget);

private:
    // Removes the current control's links, tells it, and cuts its connections.
    void DetachCurrent();

    QObject* mConnectedWidget;
    const char* mNetObjectName;
    UWORD mValueParameter;
    UWORD mRangeParameter;
    UWORD mExternalParameter;
};
