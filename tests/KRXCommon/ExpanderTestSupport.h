#pragma once
// A fixture for the expander and option-card objects: the object network, a
// storage image in the temporary folder that a test can reopen (a restart), a
// USB manager standing in for the device, and probes to link to.
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include "support/NetObjectFixture.h"
#include "support/USBDeviceStandIn.h"

#include <QSettings>

#include <memory>
#include <vector>

using tExpanderBytes = std::vector<UBYTE>;

class cExpanderTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mUSB = std::make_unique<cUSBDeviceStandIn>();
        OpenStorage();
    }
    void TearDown() override
    {
        cNetObjectFixture::TearDown();
        mStorage.reset();
        mUSB.reset();
    }
    void OpenStorage()
    {
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Audio Core SRAM", 0x10000, false, true);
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
};
