/*
 * Turns pattern settings into entries of a match tree, and matches in the MIDI stream into value
 * messages. A setting goes from EntrypointMessage through CheckSetting and the virtual
 * MIDISettingMessageReceived to SetPattern, which stores the pattern's nibbles and its value
 * position under one identifier. Stream bytes go through ProcessByte to the match manager, which
 * reports a completed pattern to MIDIMatchTriggered. Patterns and stream are both repaired for
 * running status, so that they compare byte for byte.
 */
#include "KRX/Surface/Core/MIDIStripMatcher.h"

#include "Common/MIDI/MIDIMatch/MIDIMatchManager.h"
#include "Common/MIDI/MIDIMatch/VariableMIDIRunningStatusFixer.h"
#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMethods.h"

cMIDIStripMatcher::cMIDIStripMatcher(const std::string& name)
    : cNetObject(name.c_str(), kNumberOfParameters, false, false), mMatchManager(new cMIDIMatchManager(this))
{
}

cMIDIStripMatcher::~cMIDIStripMatcher()
{
    delete mMatchManager;
    Unregister();
}

void cMIDIStripMatcher::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    // Settings cover 0x1000 to 0x113F, 320 identifiers: 0x1025 gives identifier 37, which is kind
    // 1, strip 5.
    if (method >= M_PATTERN_SETTING && method < M_PATTERN_TRIGGERED) {
        const int identifier = method - M_PATTERN_SETTING;
        // A setting that cannot be read is not passed on either: the strips keep what they have.
        if (!CheckSetting(identifier, message))
            return;
        MIDISettingMessageReceived(identifier, message);
        InformOtherObjects(message);
        return;
    }
    if (method >= M_PATTERN_TRIGGERED && method < M_PATTERN_TRIGGERED + kIdentifiers) {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

bool cMIDIStripMatcher::CheckSetting(int identifier, const cQZNetMessage& message) const
{
    if (identifier < 0 || identifier >= kIdentifiers) {
        QZ_ERROR("MIDI setting identifier %d of \"%s\" is out of range: refused", identifier, mObjectName);
        return false;
    }
    if (message.GetLength() < 1) {
        QZ_ERROR("MIDI setting %d of \"%s\" has no count byte: refused", identifier, mObjectName);
        return false;
    }
    const UBYTE count = message.GetDataBufferUBYTE(0);
    // Bytes after the counted ones are accepted and ignored: a count of 3 passes with a length of
    // 4 or more and is refused with 3.
    if (count > message.GetLength() - 1) {
        QZ_ERROR("MIDI setting %d of \"%s\" counts %d bytes but holds %d: refused", identifier, mObjectName,
                 int(count), int(message.GetLength()) - 1);
        return false;
    }
    return true;
}

std::vector<UBYTE> cMIDIStripMatcher::PatternOf(const cQZNetMessage& message)
{
    // Needs a message that passed CheckSetting, since the count byte is used as the copy length
    // without a further test.
    const UBYTE* data = message.GetDataBuffer();
    return std::vector<UBYTE>(data + 1, data + 1 + data[0]);
}

void cMIDIStripMatcher::MIDISettingMessageReceived(int identifier, cQZNetMessage& message)
{
    // Checked again because this public virtual method can be reached without EntrypointMessage.
    if (CheckSetting(identifier, message))
        SetPattern(identifier, PatternOf(message));
}

void cMIDIStripMatcher::SetPattern(int identifier, const std::vector<UBYTE>& pattern)
{
    mMatchManager->RemoveMIDIMatchIdentifierFromTree(identifier);

    // A pattern written with running status gets every status byte written out, as the stream does.
    cVariableMIDIRunningStatusFixer repair;
    repair.FixRunningStatus(pattern, mRepairedPattern);

    sMIDIMatchByteListIdentifier nibbles;
    nibbles.mIdentifier = identifier;
    nibbles.mNibbles.reserve(mRepairedPattern.size() * 2);
    int position = -1;
    // Each repaired byte gives two nibbles, high one first. The position counts repaired bytes,
    // not received ones: B0 07 01 08 FF becomes B0 07 01 B0 08 FF, so the value is at index 5, not
    // 4.
    for (size_t i = 0; i < mRepairedPattern.size(); ++i) {
        const UBYTE byte = mRepairedPattern[i];
        if (cVariableMIDIRunningStatusFixer::IsPlaceholder(byte)) {
            if (position < 0)
                position = int(i);
            nibbles.mNibbles.push_back(sMIDIMatchNibble{0, true});
            nibbles.mNibbles.push_back(sMIDIMatchNibble{0, true});
        } else {
            nibbles.mNibbles.push_back(sMIDIMatchNibble{UBYTE(byte >> 4), false});
            nibbles.mNibbles.push_back(sMIDIMatchNibble{UBYTE(byte & 0x0F), false});
        }
    }
    mValuePositions[identifier] = position;
    mMatchManager->AddMIDIMatchNibbleListIdentifierToTree(nibbles);
}

bool cMIDIStripMatcher::GetValuePosition(int identifier, int& position) const
{
    auto entry = mValuePositions.find(identifier);
    if (entry == mValuePositions.end())
        return false;
    position = entry->second;
    return true;
}

void cMIDIStripMatcher::ProcessByte(UBYTE byte)
{
    UBYTE repaired[cMIDIRunningStatusFixer::kMaxBytesOut];
    const int count = mStreamRepair.FixByte(byte, repaired);
    for (int i = 0; i < count; ++i)
        mMatchManager->ProcessByte(repaired[i]);
}

void cMIDIStripMatcher::MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& message)
{
    int position = -1;
    if (!GetValuePosition(identifier, position)) {
        QZ_ERROR("Unknown Identifier %d", identifier);
        return;
    }
    // A pattern with no placeholder has position -1 and sends 0, as does a position past the
    // matched bytes.
    const UBYTE value = (position >= 0 && size_t(position) < message.size()) ? message[size_t(position)] : 0;
    // The reused system message may still carry the connection and handle of an earlier reply, so
    // both are reset before it goes out.
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = UWORD(M_PATTERN_TRIGGERED + identifier);
    mSystemMessage.SetLength(1);
    mSystemMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mSystemMessage);
}
