#pragma once
// Fixture of the audio setup pages' tests: the front-end pages' patch model
// and probes, stand-ins for the engine and surface objects a page links to,
// and the links a page queues, as (object, parameter) pairs.
#include "FrontEndPageTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "QZNet/Core/SystemBuilder.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

class cAudioSetupPageTest : public cFrontEndPageTest
{
protected:
    using tLinks = std::set<std::pair<std::string, UWORD>>;

    void SetUp() override
    {
        cFrontEndPageTest::SetUp();
        if (IsSkipped())
            return;
        if (!cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
            cSurfaceDiscovery::Instance()->Connect("", nullptr);
    }
    static std::vector<UBYTE> Word(UWORD value) { return {UBYTE(value >> 8), UBYTE(value & 0xFF)}; }
    // A probe of that name unless the engine has the object; every parameter
    // holds a byte 0, or a word 0x8000 with `words`.
    cProbeNetObject* StandIn(const char* name, UWORD parameters, bool words)
    {
        if (gRegistryRouter->FindObjectByName(name))
            return nullptr;
        cProbeNetObject* probe = Probe(name, parameters);
        for (UWORD p = 0; p < parameters; ++p)
            probe->SetParameter(UWORD(4096 + p), words ? Word(0x8000) : std::vector<UBYTE>{0}, false);
        return probe;
    }
    // What the PAFL page links to on the rack and the surface, besides the
    // patch model: the banks, DCA switches, monitor mixer, mains gains, the
    // first two buses' delays and external inputs, the delay units.
    void StandInPAFLPeers()
    {
        StandIn("Bank Switcher Manager", 8, false);
        StandIn("DCA Levels and Mutes", 0x1C0, false);
        StandIn("Monitor Mixer", 16, true);
        StandIn("Main PAFL Gains", 0x80, true);
        for (const char* name : {"PFL 01 Delay Left", "PFL 02 Delay Left"})
            StandIn(name, 2, true);
        for (const char* name :
             {"External Talk To PAFL Digital Attenuator 01", "External Talk To PAFL Digital Attenuator 02"})
            if (cProbeNetObject* attenuator = StandIn(name, 3, false))
                attenuator->SetParameter(0x1000, Word(0x8000), false);
        if (cProbeNetObject* settings = StandIn("Delay Settings", 8, false))
            settings->SetParameter(4102, Word(0x8000), false);
    }
    // The links made (or, with `removals`, taken away) queued with the builder now.
    static tLinks Recorded(bool removals = false)
    {
        tLinks made;
        for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands())
            if (bool(c.mRemove) == removals)
                made.emplace(c.mSourcePath, c.mSourceParameter);
        return made;
    }
    bool Linked(const char* name, UWORD parameter) const { return mMade.count({name, parameter}) != 0; }
    bool Unlinked(const char* name, UWORD parameter) const { return mRemoved.count({name, parameter}) != 0; }
    static bool Shown(QWidget* widget, QWidget* page) { return widget->isVisibleTo(page); }

    tLinks mMade;
    tLinks mRemoved;
};
