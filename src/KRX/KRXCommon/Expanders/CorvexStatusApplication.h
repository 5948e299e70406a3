#pragma once
// What an expander status manager calls on its application object around every
// change of an expander's connection or cards, so that the engine and the
// surface can rebuild what depends on them. The application base implements
// it; both calls do nothing unless a derived application overrides them.
#include "Common/Qt/QZTypes.h"

class cCorvexStatusManager;

class cCorvexStatusApplication
{
public:
    virtual ~cCorvexStatusApplication() = default;
    virtual void CorvexDeviceStatusChanging(cCorvexStatusManager* manager, UBYTE port) {}
    virtual void CorvexDeviceStatusChanged(cCorvexStatusManager* manager, UBYTE port) {}
};
