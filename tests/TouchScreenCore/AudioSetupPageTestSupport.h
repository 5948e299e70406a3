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
    // The links (made, not removed) queued with the builder now.
    static tLinks Recorded()
    {
        tLinks made;
        for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands())
            if (!c.mRemove)
                made.emplace(c.mSourcePath, c.mSourceParameter);
        return made;
    }
    bool Linked(const char* name, UWORD parameter) const { return mMade.count({name, parameter}) != 0; }
    static bool Shown(QWidget* widget, QWidget* page) { return widget->isVisibleTo(page); }

    tLinks mMade;
};
