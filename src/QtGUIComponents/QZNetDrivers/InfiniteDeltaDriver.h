#pragma once
// Binds an endless rotary to the object network. The net object's one
// parameter receives step counts (typically from a hardware encoder that the
// external controller manager has attached to the widget); each turns the
// widget and reaches its delta listeners as a drag would. The driver also
// carries the widget's attachment requests to the manager. Inbound only.
//
// Messages arrive on the syscall thread; the driver's slots run on the GUI
// thread. The net object is created and destroyed under the poll lock, and
// destroyed while both the driver and the widget are still whole.
#include "QZNet/Core/AudioDriver.h"
#include "QZNet/Core/NetObject.h"

#include <QObject>

class cExternalControllerManagerBase;
class cInfiniteDeltaDriver;
class cInfiniteRotaryWidget;

class cInfiniteDeltaNetObject : public cNetObject
{
public:
    // SWORD steps, big-endian; positive turns clockwise.
    static constexpr UWORD kDeltaParameter = 0x1000;

    cInfiniteDeltaNetObject(const char* name, cInfiniteDeltaDriver* driver);
    ~cInfiniteDeltaNetObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;

private:
    cInfiniteDeltaDriver* mDriver;
};

class cInfiniteDeltaDriver : public cAudioDriver
{
public:
    explicit cInfiniteDeltaDriver(const char* name);
    ~cInfiniteDeltaDriver() override;

    virtual void WriteDelta(short delta) = 0;

    cInfiniteDeltaNetObject* GetNetObject() const { return static_cast<cInfiniteDeltaNetObject*>(mAudioObject); }

protected:
    // Deletes the net object under the poll lock, so no delivery runs into it.
    void DestroyNetObject();
};

class cInfiniteDeltaDriverQObject : public QObject, public cInfiniteDeltaDriver
{
    Q_OBJECT
public:
    // A child of the widget, so it goes with it. The manager may be null.
    cInfiniteDeltaDriverQObject(cInfiniteRotaryWidget* widget, const char* name,
                                cExternalControllerManagerBase* manager);
    ~cInfiniteDeltaDriverQObject() override;

    void WriteDelta(short delta) override;

public slots:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();

private slots:
    // The widget is going: nothing may reach it from the network any more.
    void WidgetAboutToBeDeleted();

private:
    void Connect();
    const char* NetObjectName() const;

    cInfiniteRotaryWidget* mWidget;
    cExternalControllerManagerBase* mManager;
};
