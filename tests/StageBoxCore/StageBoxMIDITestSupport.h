#pragma once
// A fixture for the rack's MIDI control: the real input mixer and DCA object,
// an audio core that records names, colours and tempos, a scene manager probe
// and two MIDI ports linked both ways with "MIDI Manager".
#include "KRX/StageBox/Core/MIDI/MIDIAudioCoreServices.h"
#include "KRX/StageBox/Core/MIDI/StageBoxMIDIManager.h"
#include "KRX/StageBox/Core/Mixers/InputMixer.h"

#include "MixerTestSupport.h"

#include <map>
#include <memory>
#include <string>

class cTestMIDIAudioCore : public cMIDIAudioCoreServices
{
public:
    const char* GetChannelName(eChannelStripType type, UBYTE number) override
    {
        if (type == eMIDIChannelStrip)
            return nullptr;
        std::string& name = mNames[{type, number}];
        name.resize(8, '\0');
        return name.c_str();
    }
    void SetChannelName(eChannelStripType type, UBYTE number, const char* name) override
    {
        mNames[{type, number}] = name;
    }
    UBYTE GetChannelColour(eChannelStripType type, UBYTE number) override { return mColours[{type, number}]; }
    void SetChannelColour(eChannelStripType type, UBYTE number, UBYTE colour) override
    {
        mColours[{type, number}] = colour;
    }
    const sMixerConfigurationSettings& GetMixerConfiguration() const override { return mConfiguration; }
    void SetGlobalBPMFromMIDI(UWORD bpm) override { mTempos.push_back(bpm); }

    std::map<std::pair<int, int>, std::string> mNames;
    std::map<std::pair<int, int>, UBYTE> mColours;
    sMixerConfigurationSettings mConfiguration;
    std::vector<UWORD> mTempos;
};

using tMIDI = std::vector<UBYTE>;

class cStageBoxMIDITest : public cMixerTest
{
protected:
    void SetUp() override
    {
        cMixerTest::SetUp();
        Build();
        mCore.mConfiguration = mConfiguration;
        mScenes = Probe("StageBox Scene Manager", 1);
        mScenes->SetParameter(0x1000, Word(0xFFFF), false); // no scene recalled yet
        mPort = Probe("Port A", 6);
        mOther = Probe("Port B", 6);
        Make();
    }

    void DestroyObjects() override
    {
        mManager.reset();
        cMixerTest::DestroyObjects();
    }

    // (Re)creates the manager on the stored image and links the two ports both ways.
    void Make()
    {
        mManager.reset();
        mManager = std::make_unique<cStageBoxMIDIManager>("MIDI Manager", mMixer, nullptr, mDCA.get(), &mCore,
                                                          nullptr, nullptr, *mStorage);
        mManager->SetClockSource([this] { return mNowMs; });
        for (cProbeNetObject* port : {mPort, mOther})
            for (UWORD p : {0x1001, 0x1002})
                CreateAssignmentsUtility("MIDI Manager", p, port->GetObjectName(), p, true, 0, 0);
        LinkAll();
        for (cProbeNetObject* probe : {mScenes, mPort, mOther})
            probe->ClearReceived();
    }

    void MIDIIn(const tMIDI& bytes, cProbeNetObject* from = nullptr)
    {
        Send(from ? from : mPort, mManager.get(), 0x1001, bytes);
    }
    // Every byte a port received on 0x1001, concatenated.
    static tMIDI MIDIOut(const cProbeNetObject* port)
    {
        tMIDI out;
        for (const auto& data : port->DataReceivedWithMethod(0x1001))
            out.insert(out.end(), data.begin(), data.end());
        return out;
    }

    // A change made on the console, as a client's message to the input mixer.
    void Console(UWORD method, const tBytes& value)
    {
        if (!mConsole)
            mConsole = Probe("Console", 0);
        SendParam(mConsole, method, value);
    }

    cTestMIDIAudioCore mCore;
    cProbeNetObject* mConsole = nullptr;
    cProbeNetObject* mScenes = nullptr;
    cProbeNetObject* mPort = nullptr;
    cProbeNetObject* mOther = nullptr;
    std::unique_ptr<cStageBoxMIDIManager> mManager;
    qint64 mNowMs = 1000000;
};

