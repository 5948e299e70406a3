#pragma once
// What the benchmarks of pages and views that link to engine objects share: a
// silent stand-in for such an object, and a loop that delivers network
// messages and Qt events until the system builder has made every queued link.
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <QCoreApplication>

#include <climits>

// An engine or surface object a page links to: answers current-value requests
// with nothing.
class cSilentBenchObject : public cNetObject
{
public:
    explicit cSilentBenchObject(const char* name, UWORD parameters = 0x400)
        : cNetObject(name, parameters, false, false)
    {
    }
    ~cSilentBenchObject() override { Unregister(); }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }
};

// Delivers messages and events until the builder is idle; false when it never settles.
inline bool RunNetworkUntilBuilderIdle()
{
    for (int round = 0; round < 1000000; ++round) {
        QCoreApplication::processEvents();
        const int count = gRegistryRouter->SyscallPollSome(INT_MAX);
        if (count == 0 && !gSystemBuilder->IsBusy())
            return true;
    }
    return !gSystemBuilder->IsBusy();
}
