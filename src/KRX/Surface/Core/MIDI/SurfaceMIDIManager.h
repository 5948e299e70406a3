#pragma once
// The surface's MIDI parser, "Surface MIDI Manager". MIDI arriving from the
// mix rack on the pass-on parameter is also fed, byte by byte, to the MIDI
// strip matcher so the MIDI strips follow external controllers; bytes the
// strips send themselves arrive on the parse-only parameter and are not
// matched, so a strip never follows its own output.
#include "KRX/KRXCommon/MIDI/MIDIManager.h"

#include <memory>

class cMasterMIDIStripMatcher;

class cSurfaceMIDIManager : public cMIDIManager
{
public:
    static constexpr const char* kObjectName = "Surface MIDI Manager";
    static constexpr UWORD kNumberOfParameters = 3;

    cSurfaceMIDIManager();
    ~cSurfaceMIDIManager() override;

    void ProcessMessage(UBYTE byte) override;
    void OffNodeMessage(cQZNetMessage& message) override;

    cMasterMIDIStripMatcher& GetStripMatcher() { return *mMatcher; }

private:
    std::unique_ptr<cMasterMIDIStripMatcher> mMatcher;
};
