#include "Common/MIDI/MIDIMatch/MIDIMatchManager.h"

#include "Common/MIDI/MIDIMatch/MIDIMatchBranchNode.h"
#include "Common/MIDI/MIDIMatch/MIDIMatchBranchNodeEndpoint.h"
#include "Common/Qt/DebugTrace.h"

#include <algorithm>

cMIDIMatchManager::cMIDIMatchManager(cMIDIMatchTriggerListener* listener)
    : mListener(listener), mRoot(new cMIDIMatchBranchNode(sMIDIMatchNibble{0, false}, 0))
{
}

cMIDIMatchManager::~cMIDIMatchManager()
{
    delete mRoot;
}

void cMIDIMatchManager::AddMIDIMatchNibbleListIdentifierToTree(const sMIDIMatchByteListIdentifier& pattern)
{
    if (EndpointIdentifierExists(pattern.mIdentifier))
        QZ_ERROR("Identifier %d is alread in use", pattern.mIdentifier);

    const std::vector<sMIDIMatchNibble>& nibbles = pattern.mNibbles;
    cMIDIMatchBranchNode* node = mRoot->GetFurthestBranchNodeForNibbleList(nibbles);
    for (size_t position = node->GetDepth(); position < nibbles.size(); ++position) {
        cMIDIMatchBranchNode* child = new cMIDIMatchBranchNode(nibbles[position], unsigned(position + 1));
        node->AddChildBranchNode(child);
        node = child;
    }
    cMIDIMatchBranchNodeEndpoint* endpoint = new cMIDIMatchBranchNodeEndpoint(mListener, pattern.mIdentifier, nibbles);
    node->AddBranchNodeEndpoint(endpoint);
    mIndex[pattern.mIdentifier] = std::make_pair(node, endpoint);
}

void cMIDIMatchManager::RemoveMIDIMatchIdentifierFromTree(int identifier)
{
    auto entry = mIndex.find(identifier);
    if (entry == mIndex.end())
        return;
    cMIDIMatchBranchNode* node = entry->second.first;
    cMIDIMatchBranchNodeEndpoint* endpoint = entry->second.second;
    mIndex.erase(entry);
    node->RemoveBranchNodeEndpoint(endpoint);

    std::vector<cMIDIMatchBranchNode*> removed;
    RemoveUnusedNodesFromTree(node, removed);
    if (!removed.empty()) {
        // The removed nodes are only compared as addresses here, never used.
        for (size_t i = 0; i < mAttempts.Size(); ++i)
            if (std::find(removed.begin(), removed.end(), mAttempts[i].GetCurrentMatchBranchNode()) != removed.end())
                mAttempts[i].End();
        mAttempts.RemoveEnded();
    }
    for (size_t i = 0; i < mAttempts.Size(); ++i)
        mAttempts[i].RemoveImpossibleEndpoints();
}

bool cMIDIMatchManager::EndpointIdentifierExists(int identifier) const
{
    return mIndex.find(identifier) != mIndex.end();
}

void cMIDIMatchManager::RemoveUnusedNodesFromTree(cMIDIMatchBranchNode* node,
                                                  std::vector<cMIDIMatchBranchNode*>& removed)
{
    while (node && node != mRoot && !node->HasBranchNodeEndpoints() && !node->HasChildBranchNodes()) {
        cMIDIMatchBranchNode* parent = node->GetParentBranchNode();
        removed.push_back(node);
        parent->RemoveChildBranchNode(node);
        node = parent;
    }
}

// The steps are defined inline here, before their one caller, so that each
// nibble of a byte gets its own copy without calls.
inline void cMIDIMatchManager::ProcessNibbleForCurrentProcessStates(UBYTE nibble)
{
    const size_t count = mAttempts.Size();
    for (size_t i = 0; i < count; ++i)
        mAttempts[i].ProcessNibble(nibble, mNewAttempts, mReported, mScanEndpoints);
}

inline void cMIDIMatchManager::ProcessNibble(UBYTE nibble, cMIDIMatchBranchNode* start)
{
    mReported.clear();
    sMIDIMatchNextNodes begun;
    if (start) {
        // Patterns of a single nibble end here unreported: a match needs a whole byte.
        start->GetNextBranchNodes(nibble, mReported, begun);
    }
    if (mAttempts.Size() == 0 && begun.mCount == 0)
        return;

    mNewAttempts.Clear();
    ProcessNibbleForCurrentProcessStates(nibble);
    mAttempts.RemoveEnded();
    // The attempts begun at this nibble come first, then the forks in the order they were made.
    for (int i = 0; i < begun.mCount; ++i)
        mAttempts.Append().Begin(begun.mNodes[i], nibble);
    mAttempts.TakeAll(mNewAttempts);

    // A pattern reported at this nibble is barred in every attempt that could still complete it.
    for (size_t i = 0; i < mAttempts.Size(); ++i) {
        cMIDIMatchProcessState& attempt = mAttempts[i];
        if (attempt.HasBarredEndpoints())
            attempt.RemoveImpossibleEndpoints();
        if (!mReported.empty())
            attempt.UpdateIllegalEndpoints(mReported);
    }
}

void cMIDIMatchManager::ProcessBytePartOfAnAttempt(UBYTE byte)
{
    ProcessNibble(UBYTE(byte >> 4), mRoot);
    ProcessNibble(UBYTE(byte & 0x0F), nullptr);
}
