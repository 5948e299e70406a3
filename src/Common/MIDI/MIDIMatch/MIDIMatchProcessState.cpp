/*
 * Advances one attempt through the pattern tree nibble by nibble, reporting the patterns it
 * completes and splitting where several children fit. The caller runs every attempt on a nibble
 * first and bars what was reported afterwards, so a new bar takes effect from the next nibble. A
 * null node marks an attempt as ended.
 */
#include "Common/MIDI/MIDIMatch/MIDIMatchProcessState.h"

#include "Common/MIDI/MIDIMatch/MIDIMatchBranchNode.h"
#include "Common/MIDI/MIDIMatch/MIDIMatchBranchNodeEndpoint.h"

#include <algorithm>

cMIDIMatchProcessState::cMIDIMatchProcessState(cMIDIMatchBranchNode* node, UBYTE firstNibble)
    : mNode(node), mReceivedNibbles(1, firstNibble)
{
}

cMIDIMatchProcessState::cMIDIMatchProcessState(cMIDIMatchBranchNode* node, const std::vector<UBYTE>& receivedNibbles,
                                               const std::vector<cMIDIMatchBranchNodeEndpoint*>& barredEndpoints)
    : mNode(node), mReceivedNibbles(receivedNibbles), mBarredEndpoints(barredEndpoints)
{
}

void cMIDIMatchProcessState::ForkFrom(const cMIDIMatchProcessState& other, cMIDIMatchBranchNode* node)
{
    mNode = node;
    mReceivedNibbles.assign(other.mReceivedNibbles.begin(), other.mReceivedNibbles.end());
    mBarredEndpoints.assign(other.mBarredEndpoints.begin(), other.mBarredEndpoints.end());
}

void cMIDIMatchProcessState::ProcessNibble(UBYTE nibble, cMIDIMatchProcessStateList& newAttempts,
                                           std::vector<cMIDIMatchBranchNodeEndpoint*>& reported,
                                           std::vector<cMIDIMatchBranchNodeEndpoint*>& endpoints)
{
    if (!mNode)
        return;
    // Stored before the scan, so that a report and any fork made below include this nibble.
    mReceivedNibbles.push_back(nibble);
    endpoints.clear();
    sMIDIMatchNextNodes next;
    mNode->GetNextBranchNodes(nibble, endpoints, next);
    for (cMIDIMatchBranchNodeEndpoint* endpoint : endpoints) {
        // A barred endpoint stays out of `reported` too; the attempt itself walks on.
        if (IsIllegalEndpoint(endpoint))
            continue;
        endpoint->TriggerAction(mReceivedNibbles);
        reported.push_back(endpoint);
    }
    // Checked after the reports, because a pattern may complete exactly where the path ends.
    if (next.mCount == 0) {
        mNode = nullptr;
        return;
    }
    mNode = next.mNodes[0];
    // If two nodes fit, this attempt takes mNodes[0] and one fork takes mNodes[1]. Forks go to a
    // separate list, since growing the one that holds this attempt could move it in mid-call.
    for (int i = 1; i < next.mCount; ++i)
        newAttempts.Append().ForkFrom(*this, next.mNodes[i]);
}

bool cMIDIMatchProcessState::IsIllegalEndpoint(const cMIDIMatchBranchNodeEndpoint* endpoint) const
{
    return std::find(mBarredEndpoints.begin(), mBarredEndpoints.end(), endpoint) != mBarredEndpoints.end();
}

void cMIDIMatchProcessState::UpdateIllegalEndpoints(const std::vector<cMIDIMatchBranchNodeEndpoint*>& reported)
{
    if (!mNode)
        return;
    // Endpoints out of this attempt's reach are skipped, which keeps short the list that
    // IsIllegalEndpoint searches linearly.
    for (cMIDIMatchBranchNodeEndpoint* endpoint : reported)
        if (mNode->HasEndpointBelow(endpoint))
            mBarredEndpoints.push_back(endpoint);
}

void cMIDIMatchProcessState::RemoveImpossibleEndpoints()
{
    if (mBarredEndpoints.empty())
        return;
    // An ended attempt can complete nothing, so it needs no bars.
    if (!mNode) {
        mBarredEndpoints.clear();
        return;
    }
    const cMIDIMatchBranchNode* node = mNode;
    mBarredEndpoints.erase(std::remove_if(mBarredEndpoints.begin(), mBarredEndpoints.end(),
                                          [node](const cMIDIMatchBranchNodeEndpoint* endpoint) {
                                              return !node->HasEndpointBelow(endpoint);
                                          }),
                           mBarredEndpoints.end());
}
