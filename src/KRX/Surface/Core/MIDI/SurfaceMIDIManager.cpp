/*
 * Feeds MIDI bytes to the strip matcher before the inherited parser handles them, one at a time in
 * ProcessMessage and a whole message buffer in OffNodeMessage, where an empty message gives the
 * matcher nothing.
 */
#include "KRX/Surface/Core/MIDI/SurfaceMIDIManager.h"

#include "KRX/Surface/Core/MasterMIDIStripMatcher.h"

cSurfaceMIDIManager::cSurfaceMIDIManager()
    : cMIDIManager(kObjectName, nullptr, kNumberOfParameters), mMatcher(std::make_unique<cMasterMIDIStripMatcher>())
{
}

cSurfaceMIDIManager::~cSurfaceMIDIManager() = default;

void cSurfaceMIDIManager::ProcessMessage(UBYTE byte)
{
    mMatcher->ProcessByte(byte);
    cMIDIManager::ProcessMessage(byte);
}

void cSurfaceMIDIManager::OffNodeMessage(cQZNetMessage& message)
{
    const UBYTE* data = message.GetDataBuffer();
    const UWORD length = message.GetLength();
    for (UWORD i = 0; i < length; ++i)
        mMatcher->ProcessByte(data[i]);
    cMIDIManager::OffNodeMessage(message);
}
