#pragma once
// Shows and hides controls on behalf of other threads: the visibility driver
// calls SetState on the syscall thread with a switch value of the network.
#include "Common/Qt/QZTypes.h"

#include <QObject>

class cExternalControllerManagerBase;
class cUserControl;

class cUserControlVisibilityManagerInterface : public QObject
{
    Q_OBJECT
public:
    cUserControlVisibilityManagerInterface(cExternalControllerManagerBase* manager, QObject* parent);

    virtual void SetState(UBYTE state) = 0;

    // Hiding an attached control also detaches it, later, on the manager's thread.
    void SetControlVisibilty(cUserControl* control, bool visible);

protected:
    bool mInitialised;
    cExternalControllerManagerBase* mExternalControllerManager;
};

class cUserControlVisibilityManager : public cUserControlVisibilityManagerInterface
{
    Q_OBJECT
public:
    explicit cUserControlVisibilityManager(QObject* parent);

    void SetUserControl(cUserControl* control) { mUserControl = control; }
    void SetState(UBYTE state) override;

private:
    cUserControl* mUserControl;
};
