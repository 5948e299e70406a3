#pragma once
// One nibble of the pattern tree. Every pattern is a path from the root; the
// node where it ends holds its endpoint, and every node also lists, unowned,
// the endpoints of all nodes below it, so an attempt can tell which patterns
// it may still complete.
#include "Common/MIDI/MIDIMatch/MIDIMatchNibble.h"

#include <vector>

class cMIDIMatchBranchNode;
class cMIDIMatchBranchNodeEndpoint;

// The nodes one nibble leads to from a node: at most its open child and its
// fixed child of that value, in that order.
struct sMIDIMatchNextNodes {
    cMIDIMatchBranchNode* mNodes[2];
    int mCount = 0;
};

class cMIDIMatchBranchNode
{
public:
    cMIDIMatchBranchNode(sMIDIMatchNibble nibble, unsigned depth);
    // Destroys every child and endpoint.
    virtual ~cMIDIMatchBranchNode();

    unsigned GetDepth() const { return mDepth; }
    const sMIDIMatchNibble& GetMIDIMatchByte() const { return mNibble; }
    cMIDIMatchBranchNode* GetParentBranchNode() const { return mParent; }

    // Takes ownership and becomes the child's parent. An open child goes
    // before the others, a fixed one after them.
    void AddChildBranchNode(cMIDIMatchBranchNode* child);
    // Detaches and destroys the child.
    void RemoveChildBranchNode(cMIDIMatchBranchNode* child);
    bool HasChildBranchNodes() const { return !mChildren.empty(); }
    const std::vector<cMIDIMatchBranchNode*>& GetChildBranchNodes() const { return mChildren; }

    // Takes ownership and lists the endpoint below every ancestor.
    void AddBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint);
    // Takes the endpoint out of this node and every ancestor and destroys it.
    void RemoveBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint);
    bool HasBranchNodeEndpoints() const { return !mEndpoints.empty(); }
    const std::vector<cMIDIMatchBranchNodeEndpoint*>& GetBranchNodeEndpoints() const { return mEndpoints; }

    // Adds to / takes (its first occurrence) out of the endpoints below of this node and every ancestor.
    void AddChildBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint);
    void RemoveChildBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint);
    const std::vector<cMIDIMatchBranchNodeEndpoint*>& GetAllChildrensBranchNodeEndpoints() const
    {
        return mEndpointsBelow;
    }
    bool HasEndpointBelow(const cMIDIMatchBranchNodeEndpoint* endpoint) const;

    // Follows the pattern from this node as far as existing nodes fit it.
    cMIDIMatchBranchNode* GetFurthestBranchNodeForNibbleList(const std::vector<sMIDIMatchNibble>& nibbles);

    // The children that fit the nibble, the open one first: appends their
    // endpoints to `endpoints` and those that have children to `nextNodes`.
    void GetNextBranchNodes(UBYTE nibble, std::vector<cMIDIMatchBranchNodeEndpoint*>& endpoints,
                            sMIDIMatchNextNodes& nextNodes) const
    {
        nextNodes.mCount = 0;
        if (mWildcardChild)
            mWildcardChild->TakeIfFits(nibble, endpoints, nextNodes);
        if (nibble < kNibbleValues && mFixedChildren[nibble])
            mFixedChildren[nibble]->TakeIfFits(nibble, endpoints, nextNodes);
    }

    // The children a nibble can reach directly: the open one, and the fixed one of that value.
    cMIDIMatchBranchNode* GetWildcardChild() const { return mWildcardChild; }
    cMIDIMatchBranchNode* GetFixedChild(UBYTE nibble) const
    {
        return nibble < kNibbleValues ? mFixedChildren[nibble] : nullptr;
    }

    // Whether any child fits the nibble.
    bool HasChildForNibble(UBYTE nibble) const
    {
        return mWildcardChild || (nibble < kNibbleValues && mFixedChildren[nibble]);
    }

    // False when this node does not fit the nibble; else appends its endpoints and returns true.
    bool TestNibbleMatches(UBYTE nibble, std::vector<cMIDIMatchBranchNodeEndpoint*>& endpoints) const
    {
        if (!mNibble.Fits(nibble))
            return false;
        if (!mEndpoints.empty())
            endpoints.insert(endpoints.end(), mEndpoints.begin(), mEndpoints.end());
        return true;
    }

    void RemoveAllChildBranchNodes();
    void RemoveAllBranchNodeEndpoints();

private:
    static constexpr UBYTE kNibbleValues = 16;

    void TakeIfFits(UBYTE nibble, std::vector<cMIDIMatchBranchNodeEndpoint*>& endpoints,
                    sMIDIMatchNextNodes& nextNodes)
    {
        if (!TestNibbleMatches(nibble, endpoints))
            return;
        if (!mChildren.empty())
            nextNodes.mNodes[nextNodes.mCount++] = this;
    }

    sMIDIMatchNibble mNibble;
    unsigned mDepth;
    cMIDIMatchBranchNode* mParent;
    std::vector<cMIDIMatchBranchNode*> mChildren; // open child first, then fixed ones as added
    std::vector<cMIDIMatchBranchNodeEndpoint*> mEndpoints;
    std::vector<cMIDIMatchBranchNodeEndpoint*> mEndpointsBelow;
    // Direct look-ups into mChildren, so a nibble is matched without a scan.
    cMIDIMatchBranchNode* mWildcardChild;
    cMIDIMatchBranchNode* mFixedChildren[kNibbleValues];

    cMIDIMatchBranchNode(const cMIDIMatchBranchNode&) = delete;
    cMIDIMatchBranchNode& operator=(const cMIDIMatchBranchNode&) = delete;
};
