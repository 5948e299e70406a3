#pragma once
// One attempt at a match: the node it has reached, every nibble since it
// began, and the patterns it must not report because another attempt already
// has. Attempts are plain values, copied when one forks.
#include "Common/Qt/QZTypes.h"

#include <cstddef>
#include <utility>
#include <vector>

class cMIDIMatchBranchNode;
class cMIDIMatchBranchNodeEndpoint;
class cMIDIMatchProcessStateList;

class cMIDIMatchProcessState
{
public:
    // An ended attempt, as kept spare in a list.
    cMIDIMatchProcessState() : mNode(nullptr) {}
    cMIDIMatchProcessState(cMIDIMatchBranchNode* node, UBYTE firstNibble);
    cMIDIMatchProcessState(cMIDIMatchBranchNode* node, const std::vector<UBYTE>& receivedNibbles,
                           const std::vector<cMIDIMatchBranchNodeEndpoint*>& barredEndpoints);

    // Makes this an attempt begun at `node` with its first nibble; keeps the lists' room.
    void Begin(cMIDIMatchBranchNode* node, UBYTE firstNibble)
    {
        mNode = node;
        mReceivedNibbles.clear();
        mReceivedNibbles.push_back(firstNibble);
        mBarredEndpoints.clear();
    }
    // Makes this a copy of `other` at `node`; keeps the lists' room.
    void ForkFrom(const cMIDIMatchProcessState& other, cMIDIMatchBranchNode* node);

    // Takes the next nibble: reports each pattern it completes and has not
    // barred (adding it to `reported`), moves on to the first fitting child and
    // appends a fork for every other one to `newAttempts`; ends when none fits.
    // `endpoints` is the caller's scratch list.
    void ProcessNibble(UBYTE nibble, cMIDIMatchProcessStateList& newAttempts,
                       std::vector<cMIDIMatchBranchNodeEndpoint*>& reported,
                       std::vector<cMIDIMatchBranchNodeEndpoint*>& endpoints);

    bool IsIllegalEndpoint(const cMIDIMatchBranchNodeEndpoint* endpoint) const;
    // Bars every reported endpoint that lies below the current node.
    void UpdateIllegalEndpoints(const std::vector<cMIDIMatchBranchNodeEndpoint*>& reported);
    // Drops the barred endpoints that no longer lie below the current node.
    void RemoveImpossibleEndpoints();

    // Null once the attempt has ended.
    cMIDIMatchBranchNode* GetCurrentMatchBranchNode() const { return mNode; }
    const std::vector<UBYTE>& GetReceivedNibbles() const { return mReceivedNibbles; }
    const std::vector<cMIDIMatchBranchNodeEndpoint*>& GetBarredEndpoints() const { return mBarredEndpoints; }
    bool HasBarredEndpoints() const { return !mBarredEndpoints.empty(); }
    void End() { mNode = nullptr; }

    // Exchanges two attempts with their lists' room.
    void Swap(cMIDIMatchProcessState& other)
    {
        std::swap(mNode, other.mNode);
        mReceivedNibbles.swap(other.mReceivedNibbles);
        mBarredEndpoints.swap(other.mBarredEndpoints);
    }

private:
    cMIDIMatchBranchNode* mNode;
    std::vector<UBYTE> mReceivedNibbles;
    std::vector<cMIDIMatchBranchNodeEndpoint*> mBarredEndpoints;
};

// An ordered list of attempts that keeps the room of ended ones for reuse, so
// that steady matching allocates nothing.
class cMIDIMatchProcessStateList
{
public:
    size_t Size() const { return mCount; }
    cMIDIMatchProcessState& operator[](size_t index) { return mStates[index]; }
    const cMIDIMatchProcessState& operator[](size_t index) const { return mStates[index]; }

    // A spare slot at the end of the list, for Begin or ForkFrom.
    cMIDIMatchProcessState& Append()
    {
        if (mCount == mStates.size())
            mStates.emplace_back();
        return mStates[mCount++];
    }
    void Clear() { mCount = 0; }
    // Removes the ended attempts; the others keep their order.
    void RemoveEnded()
    {
        size_t kept = 0;
        for (size_t i = 0; i < mCount; ++i) {
            if (!mStates[i].GetCurrentMatchBranchNode())
                continue;
            if (kept != i)
                mStates[kept].Swap(mStates[i]); // the ended one's room moves back for reuse
            ++kept;
        }
        mCount = kept;
    }
    // Moves every attempt of `other` to the end of this list, in order, and empties `other`.
    void TakeAll(cMIDIMatchProcessStateList& other)
    {
        for (size_t i = 0; i < other.mCount; ++i)
            Append().Swap(other.mStates[i]);
        other.mCount = 0;
    }

private:
    std::vector<cMIDIMatchProcessState> mStates; // the first mCount are the list
    size_t mCount = 0;
};
