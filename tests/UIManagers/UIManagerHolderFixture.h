#pragma once
// The manager holder on the stand-ins of its peers, before its second stage:
// the local surface is known and the mix rack discovered, as in the editor.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/Surface/Core/Identity/SurfaceIdentification.h"
#include "UIManagers/HolderPeersStandIn.h"
#include "support/QZTestFixture.h"

#include <memory>

class UIManagerHolderTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        // The local surface, known before the holder's second stage as in the editor.
        mIdentity = std::make_unique<cSurfaceIdentification>(nullptr, eUnitTypeMavrelSurface);
        mIdentity->SetBootStatus(eHardwareOK);
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        // The mix rack whose configuration the interface reads.
        cDiscovery::Instance()->Connect("", nullptr, false);
        Pump();
        mPeers = std::make_unique<sHolderPeersStandIn>();
        LinkAll();
    }
    void DestroyObjects() override
    {
        // The holder's name manager links as it is made: those links end
        // before its peers go.
        LinkAll();
        DestroyHolder();
    }
    void DestroyHolder()
    {
        cUIManagerHolder::DeleteInstance();
        cUIManagerHolder::SetExternalControllerManagerFactory(nullptr);
        cUIManagerHolder::SetFXImagesFactory(nullptr);
        cSurfaceDiscovery::DeleteInstance();
        cDiscovery::DeleteInstance();
        mPeers.reset();
        mIdentity.reset();
    }
    cUIManagerHolder* Complete()
    {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        holder->InitialEnquiryComplete();
        LinkAll();
        return holder;
    }

    std::unique_ptr<cSurfaceIdentification> mIdentity;
    std::unique_ptr<sHolderPeersStandIn> mPeers;
};
