#pragma once
// Fixture of the metering screens' tests: the processing pages' fixture
// (worked example mixer, UI manager holder, fonts) with a stand-in of the mix
// rack's "Global Metering Sources" and helpers that read a strip layout back.
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "ProcessingTestSupport.h"
#include "QZNet/Core/RegistryRouter.h"
#include "support/ProbeNetObject.h"

class cMeteringScreenTest : public cProcessingPageTest
{
protected:
    void SetUp() override
    {
        cProcessingPageTest::SetUp();
        if (IsSkipped())
            return;
        mGlobalSources = std::make_unique<cProbeNetObject>("Global Metering Sources", 2);
        mGlobalSources->SetParameter(4096, {5}, false);
        mGlobalSources->SetParameter(4097, {15}, false);
        mGenerator = std::make_unique<cProbeNetObject>("Signal Generator Manager", 4);
        mGenerator->SetParameter(4096, {0}, false);
        mGenerator->SetParameter(4097, Word(30000), false);
        mGenerator->SetParameter(4098, Word(0x8000), false);
        mGenerator->SetParameter(4099, {0}, false);
        if (auto* bankSwitcher = dynamic_cast<cProbeNetObject*>(gRegistryRouter->FindObjectByName("Bank Switcher Manager")))
            bankSwitcher->SetParameter(0x1008, {0}, false);
        MakeIntermediatePeers();
    }
    // Stand-ins for every channel's compressor and gate intermediates, which
    // the strips' reduction meters link to.
    void MakeIntermediatePeers()
    {
        cChannelManager* channels = mHolder->GetChannelManager();
        for (cChannel* channel : channels->GetAllInputChannels() + channels->GetAllMixOutputChannels()) {
            if (channel->HasComp())
                Peer(channel->GetCompIntermediateName(), 4103);
            if (channel->HasGate())
                Peer(channel->GetGateIntermediateName(), 4101);
        }
    }
    void Peer(const char* name, UWORD parameter)
    {
        if (!name || !*name || gRegistryRouter->FindObjectByName(name))
            return;
        mIntermediatePeers.push_back(std::make_unique<cProbeNetObject>(name, 10));
        mIntermediatePeers.back()->SetParameter(parameter, {0}, false);
    }
    void DestroyPages() override
    {
        DestroyMeteringPages();
        mGlobalSources.reset();
        mGenerator.reset();
        mIntermediatePeers.clear();
    }
    virtual void DestroyMeteringPages() {}

    // The tiles of every row, top to bottom, left to right.
    static QList<QList<cChannelStripWidget*>> Rows(const cStripLayoutManager* manager)
    {
        QList<QList<cChannelStripWidget*>> rows;
        for (cStripLayoutRow* row : manager->GetRows())
            rows.append(row->GetTiles());
        return rows;
    }
    // A row's tiles as text: "I1" style keys, "|w" for a spacer of width w.
    static QStringList Describe(const QList<cChannelStripWidget*>& tiles)
    {
        QStringList text;
        for (cChannelStripWidget* tile : tiles) {
            if (tile->IsFixedWidthSpacer())
                text << QString("|%1").arg(tile->width());
            else
                text << QString("%1.%2").arg(int(tile->GetGivenKey().mType)).arg(int(tile->GetGivenKey().mNumber));
        }
        return text;
    }
    // Stores a new input pairing on the rack and tells the holder.
    void SetStereoInputPairs(const std::vector<int>& pairs)
    {
        cQZNetMessage message(64);
        FillInputPairsMessage(message, pairs);
        ASSERT_TRUE(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreInputStereoConfiguration(&message));
        mHolder->NewInputConfiguration();
        MakeIntermediatePeers();
        Pump();
    }
    void SetMixer(const sMixerConfigurationSettings& settings)
    {
        cQZNetMessage mixer = MixerConfigurationMessage(settings);
        ASSERT_TRUE(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&mixer));
        mHolder->NewMixerConfiguration(false);
        MakeIntermediatePeers();
        Pump();
    }

    std::unique_ptr<cProbeNetObject> mGlobalSources;
    std::unique_ptr<cProbeNetObject> mGenerator;
    std::vector<std::unique_ptr<cProbeNetObject>> mIntermediatePeers;
};
