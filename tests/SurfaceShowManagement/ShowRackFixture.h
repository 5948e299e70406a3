#pragma once
// A fixture with the current mix-rack discovery object in place and a probe
// standing in for the rack's "Nolba Box Identification", which records the
// configurations the surface sends.
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/Surface/ApplicationStageboxInterface.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"

#include <memory>
#include <vector>

class cShowRackFixture : public cQZNetTest
{
protected:
    struct sApplication : cApplicationStageboxInterface {
        void NewMixerConfiguration(bool skip, bool changed) override { mMixer.push_back({skip, changed}); }
        void NewInputConfiguration() override { ++mInput; }
        void StageBoxConnectionTimeout() override {}
        void StageBoxInitialEnquiryComplete() override {}
        void StageBoxVersionMissmatch() override {}
        void StageBoxUnitTypeInvalid() override {}
        std::vector<std::pair<bool, bool>> mMixer;
        int mInput = 0;
    };

    void SetUp() override
    {
        cQZNetTest::SetUp();
        // The probe never answers the discovery object's enquiry.
        AllowError("no reply in enquiry state");
        mIdentity = std::make_unique<cProbeNetObject>("Nolba Box Identification", 7);
        cDiscovery::Instance()->Connect("", &mApplication, false);
        Pump();
    }
    void DestroyObjects() override
    {
        cDiscovery::DeleteInstance();
        mIdentity.reset();
    }
    cStageBoxDiscoveryObjectBase* Discovery() { return cDiscovery::Instance()->GetStageBoxDiscoveryObject(); }

    sApplication mApplication;
    std::unique_ptr<cProbeNetObject> mIdentity;
};
