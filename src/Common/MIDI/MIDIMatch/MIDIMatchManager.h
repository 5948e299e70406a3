#pragma once
// Matches a MIDI byte stream against many patterns at once. The patterns
// share one tree of nibble nodes, so common beginnings are matched once; an
// attempt begins at every byte where a pattern could begin and forks where
// both an open and a fixed nibble fit. Each pattern the stream completes is
// reported to the listener with its identifier and the bytes that matched.
// Once a pattern has been reported, attempts already under way do not report
// it again. Not thread-safe: one thread feeds and changes one manager.
#include "Common/MIDI/MIDIMatch/MIDIMatchBranchNode.h"
#include "Common/MIDI/MIDIMatch/MIDIMatchNibble.h"
#include "Common/MIDI/MIDIMatch/MIDIMatchProcessState.h"

#include <map>
#include <utility>
#include <vector>

class cMIDIMatchBranchNodeEndpoint;
class cMIDIMatchTriggerListener;

class cMIDIMatchManager
{
public:
    explicit cMIDIMatchManager(cMIDIMatchTriggerListener* listener);
    virtual ~cMIDIMatchManager();

    // Registers a pattern. An identifier in use already is logged and the
    // pattern added all the same; the earlier one then stays in the tree,
    // reporting under that identifier, until the manager is destroyed.
    void AddMIDIMatchNibbleListIdentifierToTree(const sMIDIMatchByteListIdentifier& pattern);
    // Removes a pattern and the nodes only it used; attempts inside those
    // nodes end. An unknown identifier does nothing.
    void RemoveMIDIMatchIdentifierFromTree(int identifier);
    bool EndpointIdentifierExists(int identifier) const;

    // Feeds one byte, high nibble first.
    void ProcessByte(UBYTE byte)
    {
        // Most bytes of a stream neither continue an attempt nor begin one.
        if (mAttempts.Size() == 0 && !mRoot->HasChildForNibble(UBYTE(byte >> 4)))
            return;
        ProcessBytePartOfAnAttempt(byte);
    }

    const cMIDIMatchBranchNode* GetRootNode() const { return mRoot; }
    const cMIDIMatchProcessStateList& GetAttempts() const { return mAttempts; }

protected:
    // One nibble; `start` is the root for a high nibble (attempts begin there) and null for a low one.
    void ProcessNibble(UBYTE nibble, cMIDIMatchBranchNode* start);
    void ProcessNibbleForCurrentProcessStates(UBYTE nibble);
    // Destroys `node` and its ancestors below the root while they hold neither endpoints nor children.
    void RemoveUnusedNodesFromTree(cMIDIMatchBranchNode* node, std::vector<cMIDIMatchBranchNode*>& removed);

private:
    void ProcessBytePartOfAnAttempt(UBYTE byte);

    cMIDIMatchTriggerListener* mListener;
    cMIDIMatchBranchNode* mRoot;
    cMIDIMatchProcessStateList mAttempts;
    std::map<int, std::pair<cMIDIMatchBranchNode*, cMIDIMatchBranchNodeEndpoint*>> mIndex;

    // Per-nibble scratch lists, kept to reuse their room.
    cMIDIMatchProcessStateList mNewAttempts;
    std::vector<cMIDIMatchBranchNodeEndpoint*> mReported;
    std::vector<cMIDIMatchBranchNodeEndpoint*> mScanEndpoints;

    cMIDIMatchManager(const cMIDIMatchManager&) = delete;
    cMIDIMatchManager& operator=(const cMIDIMatchManager&) = delete;
};
