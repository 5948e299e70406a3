#pragma once
// What a form uses to bind a switch widget or switch object to the network:
// it is the switch's child, builds the switch driver under the poll lock, and
// deletes the driver (and with it the net object) as soon as the switch
// announces its destruction, while the switch is still whole.
#include "Common/Qt/QZTypes.h"

#include <QObject>

class cNetObject;
class cSwitchControlObject;
class cSwitchControlWidget;
class cSwitchWidgetDriver;

class cSwitchControlDriverWrapper : public QObject
{
    Q_OBJECT

public:
    cSwitchControlDriverWrapper(cSwitchControlWidget* widget, const char* name);
    cSwitchControlDriverWrapper(cSwitchControlObject* object, const char* name);
    // No driver.
    explicit cSwitchControlDriverWrapper(QObject* parent);
    ~cSwitchControlDriverWrapper() override;

    // A two-way link between (path, parameter) and the switch's value.
    void Link(const char* path, UWORD parameter, UBYTE remove, UBYTE sync);
    cNetObject* GetAudioObject() const;
    cSwitchWidgetDriver* GetDriver() const { return mDriver; }

signals:
    void Pressed(UBYTE Pressed);

public slots:
    void SwitchControlAboutToBeDeleted();

protected:
    // For wrappers of a driver of their own kind: takes a driver made under
    // the poll lock for the widget and binds it as the usual one is bound.
    void AdoptDriver(cSwitchControlWidget* widget, cSwitchWidgetDriver* driver);

private:
    template <typename Switch>
    void Bind(Switch* control, const char* name);
    void DeleteDriver();

    cSwitchWidgetDriver* mDriver = nullptr;
};
