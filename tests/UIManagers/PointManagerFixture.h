#pragma once
// The point manager linked to the engine's real channel mapper, with the
// interface's name manager in the holder; and what the tests read of them.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "StageBoxCore/ChannelMapperTestSupport.h"
#include "NameColourEngineStandIn.h"
#include "support/MixerConfigurations.h"

#include <memory>

class PointManagerTest : public ChannelMapperTest
{
protected:
    void SetUp() override
    {
        SetUpNames();
        Build();
        if (!StereoPairs().empty())
            MakeRack(StereoPairs());
        NameChannelsBeforePoints();
        mPoints = CreatePoints();
        if (LinkOnSetUp())
            LinkAll();
    }
    // The engine's name managers and the holder's names, linked before any
    // name is set here.
    void SetUpNames()
    {
        ChannelMapperTest::SetUp();
        mEngineNames = std::make_unique<cNameColourEngineStandIn>();
        cUIManagerHolder::Instance();
        LinkAll();
    }
    virtual bool LinkOnSetUp() const { return true; }
    virtual cAudioSendReceivePointManager* CreatePoints()
    {
        return new cAudioSendReceivePointManager(cAudioSendReceivePointManager::kObjectName);
    }
    // Non-empty: a local mix rack with these input pairs stereo is made first.
    virtual std::vector<int> StereoPairs() const { return {}; }
    virtual void NameChannelsBeforePoints() {}
    void DestroyObjects() override
    {
        delete mPoints;
        mPoints = nullptr;
        cUIManagerHolder::DeleteInstance();
        mEngineNames.reset();
        cDiscovery::DeleteInstance();
        ChannelMapperTest::DestroyObjects();
    }

    // A probe that hears every message the manager sends on a parameter.
    cProbeNetObject* Listen(UWORD parameter)
    {
        cProbeNetObject* probe = Probe("Patch Listener", 40);
        CreateAssignmentsUtility(cAudioSendReceivePointManager::kObjectName, parameter, "Patch Listener", 4096,
                                 false, 0, 0);
        LinkAll();
        probe->ClearReceived();
        return probe;
    }
    // Counts the emissions of a point's signal.
    template <typename Object, typename Signal> static std::shared_ptr<int> Count(Object* object, Signal signal)
    {
        auto count = std::make_shared<int>(0);
        QObject::connect(object, signal, [count] { ++*count; });
        return count;
    }
    static sAudioSource SourceOf(cAudioReceivePoint* point) { return point->GetSendPoint()->GetAudioSource(); }

    // A local mix rack whose input pairs are stereo as given; made before the
    // point manager so that the points read it.
    void MakeRack(const std::vector<int>& stereoPairs)
    {
        cDiscovery::Instance()->Connect("", nullptr, false);
        cQZNetMessage message(64);
        std::vector<UBYTE> flags(64, 0);
        for (int pair : stereoPairs)
            flags[size_t(pair)] = 1;
        message.SetData(flags.data(), 64);
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreInputStereoConfiguration(&message);
    }
    // Gives the rack (made first by MakeRack) a mixer configuration.
    static bool SetRackMixer(const sMixerConfigurationSettings& mixer)
    {
        cQZNetMessage message = MixerConfigurationMessage(mixer);
        return cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&message);
    }
    void SetName(eChannelStripType type, int number, const char* name)
    {
        cUIManagerHolder::Instance()->GetUINameColourManager()->SetName(sChannelStripKey(type, UBYTE(number)), name);
    }

    cAudioSendReceivePointManager* mPoints = nullptr;
    std::unique_ptr<cNameColourEngineStandIn> mEngineNames;
};

