#pragma once
// A fixture for tests of net objects: the object network of cQZNetTest, the
// objects a test builds (owned until the network goes), probes to link to,
// and the helpers that link, send and deliver.
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <memory>
#include <vector>

class cNetObjectFixture : public cQZNetTest
{
protected:
    void DestroyObjects() override
    {
        mOwned.clear();
        mProbes.clear();
    }

    template <typename T>
    T* Own(std::unique_ptr<T> object)
    {
        T* raw = object.get();
        mOwned.push_back(std::shared_ptr<void>(std::move(object)));
        return raw;
    }

    // Deletes an owned object now (a restart of what it stands for).
    void Drop(const void* object)
    {
        for (auto it = mOwned.begin(); it != mOwned.end(); ++it)
            if (it->get() == object) {
                mOwned.erase(it);
                return;
            }
    }

    cProbeNetObject* Probe(const char* name, UWORD parameters = 1)
    {
        mProbes.push_back(std::make_unique<cProbeNetObject>(name, parameters));
        return mProbes.back().get();
    }

    // One way links from the object's parameters to the same methods of the probe.
    void Listen(const char* object, cProbeNetObject* probe, UWORD first, UWORD count, UBYTE sync = 0)
    {
        for (UWORD m = first; m < first + count; ++m)
            CreateAssignmentsUtility(object, m, probe->GetObjectName(), m, false, 0, sync);
        Pump();
        ASSERT_FALSE(gSystemBuilder->IsBusy()) << gSystemBuilder->DescribeCurrentLink();
        probe->ClearReceived();
    }

    // Sends a message from a probe to an object and delivers everything that follows.
    void Send(cProbeNetObject* from, const cNetObject* to, UWORD method, const std::vector<UBYTE>& data)
    {
        from->Send(0, to->GetHandle(), method, data);
        Pump();
    }

    std::vector<std::shared_ptr<void>> mOwned;
    std::vector<std::unique_ptr<cProbeNetObject>> mProbes;
};
