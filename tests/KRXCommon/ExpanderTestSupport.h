#pragma once
// A fixture for the expander and option-card objects: the object network, a
// storage image in the temporary folder that a test can reopen (a restart), a
// USB manager standing in for the device, and probes to link to.
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"
#include "support/USBDeviceStandIn.h"

#include <QSettings>

#include <memory>
#include <vector>

using tExpanderBytes = std::vector<UBYTE>;

class cExpanderTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mUSB = std::make_unique<cUSBDeviceStandIn>();
        OpenStorage();
    }
    void TearDown() override
    {
        cQZNetTest::TearDown();
        mStorage.reset();
        mUSB.reset();
    }
    void DestroyObjects() override
    {
        mOwned.clear();
        mProbes.clear();
    }
    void OpenStorage()
    {
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Audio Core SRAM", 0x10000, false, true);
    }
    template <typename T>
    T* Own(std::unique_ptr<T> object)
    {
        T* raw = object.get();
        mOwned.push_back(std::shared_ptr<void>(std::move(object)));
        return raw;
    }
    // Deletes an owned object now (its net objects go with it).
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
    // One way links from an object's parameters to the same methods of the probe.
    void Listen(const char* object, cProbeNetObject* probe, UWORD first, UWORD count, UBYTE sync = 0)
    {
        for (UWORD m = first; m < first + count; ++m)
            CreateAssignmentsUtility(object, m, probe->GetObjectName(), m, false, 0, sync);
        Pump();
        ASSERT_FALSE(gSystemBuilder->IsBusy()) << gSystemBuilder->DescribeCurrentLink();
        probe->ClearReceived();
    }
    void Send(cProbeNetObject* from, const cNetObject* to, UWORD method, const tExpanderBytes& data)
    {
        from->Send(0, to->GetHandle(), method, data);
        Pump();
    }
    // (method, data) of every parameter message a probe received, in order.
    static std::vector<std::pair<UWORD, tExpanderBytes>> Informed(const cProbeNetObject* probe)
    {
        std::vector<std::pair<UWORD, tExpanderBytes>> out;
        for (const cQZNetMessage& m : Params(probe))
            out.push_back({m.mMethod, cProbeNetObject::Bytes(m)});
        return out;
    }
    // The frames the drivers wrote under one id.
    std::vector<tExpanderBytes> Frames(UBYTE driverId) const
    {
        std::vector<tExpanderBytes> out;
        for (const auto& f : mUSB->mSink.Frames())
            if (f.mDriverId == driverId)
                out.push_back(f.mBytes);
        return out;
    }

    std::unique_ptr<cUSBDeviceStandIn> mUSB;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::vector<std::shared_ptr<void>> mOwned;
    std::vector<std::unique_ptr<cProbeNetObject>> mProbes;
};
