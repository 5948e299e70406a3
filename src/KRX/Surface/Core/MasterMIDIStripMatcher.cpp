/*
 * Adds a store of received patterns to the matcher, so that a newly linked object can be sent the
 * current setting. MIDISettingMessageReceived replaces the inherited handling: it stores the
 * bytes, then hands them to SetPattern. UpdateNewObject reads them back through
 * PackMIDISettingMessage.
 */
#include "KRX/Surface/Core/MasterMIDIStripMatcher.h"

#include <algorithm>

cMasterMIDIStripMatcher::cMasterMIDIStripMatcher() : cMIDIStripMatcher(kObjectName) {}

cMasterMIDIStripMatcher::~cMasterMIDIStripMatcher() {}

void cMasterMIDIStripMatcher::MIDISettingMessageReceived(int identifier, cQZNetMessage& message)
{
    // Checked before mPatterns is touched, because indexing the map would create an empty entry
    // for a refused identifier.
    if (!CheckSetting(identifier, message))
        return;
    // Kept as received, before the repair, for later links.
    std::vector<UBYTE>& stored = mPatterns[identifier];
    stored = PatternOf(message);
    SetPattern(identifier, stored);
}

void cMasterMIDIStripMatcher::PackMIDISettingMessage(int identifier, cQZNetMessage& message) const
{
    auto entry = mPatterns.find(identifier);
    if (entry == mPatterns.end()) {
        message.SetLength(1);
        message.SetDataBufferUBYTE(0, 0);
        return;
    }
    const std::vector<UBYTE>& pattern = entry->second;
    // Received patterns already fit, as their own count was one byte; the limit keeps the count
    // and the copied length equal.
    const UBYTE count = UBYTE(std::min<size_t>(pattern.size(), 255));
    message.SetLength(UWORD(1 + count));
    message.SetDataBufferUBYTE(count, 0);
    std::copy(pattern.begin(), pattern.begin() + count, message.GetDataBuffer() + 1);
}

void cMasterMIDIStripMatcher::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod < M_PATTERN_SETTING || sourceMethod >= M_PATTERN_TRIGGERED) {
        cMIDIStripMatcher::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    PackMIDISettingMessage(sourceMethod - M_PATTERN_SETTING, mSystemMessage);
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    SendSystemMessage();
}
