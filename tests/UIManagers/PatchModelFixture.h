#pragma once
// The whole patch model as the holder makes it at rack start: point manager,
// FX rack, channels, PAFL buses and sockets, linked to the engine's real
// channel mapper and to stand-ins for the rack's and surface's expander,
// polarity and preamp objects that the sockets' switches link to.
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SocketManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXQtGUIComponents/UserPermissionSource.h"
#include "PointManagerFixture.h"
#include "SocketEnginePeersStandIn.h"
#include "QZNet/Core/RegistryRouter.h"

#include <cstdio>
#include <set>

class PatchModelTest : public PointManagerTest
{
protected:
    // The mixer configuration the rack has when the model is made.
    virtual sMixerConfigurationSettings Mixer() const { return WorkedExampleMixerConfiguration(); }
    std::vector<int> StereoPairs() const override { return {0}; }
    cAudioSendReceivePointManager* CreatePoints() override
    {
        EXPECT_TRUE(SetRackMixer(Mixer()));
        MakeStandIns();
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        holder->SetUserPermissionSource(&mPermissions);
        holder->CreatePatchModel();
        return holder->GetAudioSendReceivePointManager();
    }
    void SetUp() override
    {
        PointManagerTest::SetUp();
        LinkAll(2000);
        // The switches have read their first value, as long before any edit.
        Tick();
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        mChannels = holder->GetChannelManager();
        mSockets = holder->GetSocketManager();
        mFX = holder->GetFXRack();
    }
    void DestroyObjects() override
    {
        // The holder owns the model.
        mPoints = nullptr;
        PointManagerTest::DestroyObjects();
        cSurfaceDiscovery::DeleteInstance();
        mSocketPeers.reset();
    }

    void MakeStandIns() { mSocketPeers = std::make_unique<cSocketEnginePeersStandIn>(); }
    cProbeNetObject* StandIn(const std::string& name) const { return mSocketPeers->Find(name); }

    class cPermissions : public cUserPermissionSource
    {
    public:
        bool GetCurrentUserPermission(eUserPermissions permission) const override
        {
            return mGranted.count(permission) != 0;
        }
        std::set<eUserPermissions> mGranted;
    };

    cChannel* Input(int n) const { return mChannels->GetAllInputChannels()[n]; }
    cSocket* RackInput(int index) const { return mSockets->GetInputSockets(cSocket::LOC_MIXRACK_LOCAL)[index]; }

    cPermissions mPermissions;
    std::unique_ptr<cSocketEnginePeersStandIn> mSocketPeers;
    cChannelManager* mChannels = nullptr;
    cSocketManager* mSockets = nullptr;
    cFXRack* mFX = nullptr;
};
