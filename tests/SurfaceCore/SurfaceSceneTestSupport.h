#pragma once
// Fixture of the surface scene tests: the object network harness, the
// surface's storage image in the temporary folder, probes that stand for the
// objects the scene components link to, and helpers to send and to listen.
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <memory>
#include <string>
#include <vector>

typedef std::vector<UBYTE> tSceneBytes;

class cSurfaceSceneTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        OpenStorage();
        mClient = Probe("Scene Client", 64);
    }
    void TearDown() override
    {
        cQZNetTest::TearDown();
        mStorage.reset();
    }
    void DestroyObjects() override { mProbes.clear(); }

    // (Re)opens the image file: a restart keeps what was stored.
    void OpenStorage()
    {
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Surface SRAM", 0x10000, false, true);
    }
    cProbeNetObject* Probe(const char* name, UWORD parameters = 0)
    {
        mProbes.push_back(std::make_unique<cProbeNetObject>(name, parameters));
        return mProbes.back().get();
    }
    // One-way links from the object's parameters to the same methods of the probe.
    void Listen(const char* object, cProbeNetObject* probe, UWORD first, UWORD count, UBYTE sync = 0)
    {
        for (UWORD m = first; m < first + count; ++m)
            CreateAssignmentsUtility(object, m, probe->GetObjectName(), m, false, 0, sync);
        Pump();
        ASSERT_FALSE(gSystemBuilder->IsBusy()) << gSystemBuilder->DescribeCurrentLink();
        probe->ClearReceived();
    }
    void Send(cProbeNetObject* from, const cNetObject* to, UWORD method, const tSceneBytes& data = {})
    {
        from->Send(0, to->GetHandle(), method, data);
        Pump();
    }
    // (method, data) of every parameter message a probe received, in order.
    static std::vector<std::pair<UWORD, tSceneBytes>> Informs(const cProbeNetObject* probe)
    {
        std::vector<std::pair<UWORD, tSceneBytes>> result;
        for (const cQZNetMessage& m : Params(probe))
            result.push_back({m.mMethod, cProbeNetObject::Bytes(m)});
        return result;
    }

    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::vector<std::unique_ptr<cProbeNetObject>> mProbes;
    cProbeNetObject* mClient = nullptr;
};
