/*
 * Builds and tears down a tree of pattern nibbles in which a node owns its children and its
 * endpoints. Adding or removing an endpoint also walks the mParent chain, keeping each ancestor's
 * unowned mEndpointsBelow in step. That walk follows the chain as it stands at the time, so a node
 * has to be attached to its parent before it is given endpoints. Destruction runs the same walk
 * upwards, so ancestors must outlive their descendants.
 */
#include "Common/MIDI/MIDIMatch/MIDIMatchBranchNode.h"

#include "Common/MIDI/MIDIMatch/MIDIMatchBranchNodeEndpoint.h"

#include <algorithm>

cMIDIMatchBranchNode::cMIDIMatchBranchNode(sMIDIMatchNibble nibble, unsigned depth)
    : mNibble(nibble), mDepth(depth), mParent(nullptr), mWildcardChild(nullptr), mFixedChildren{}
{
}

cMIDIMatchBranchNode::~cMIDIMatchBranchNode()
{
    // Children go first: their destructors take their endpoints out of this node's mEndpointsBelow
    // and those of its ancestors, which must still exist.
    RemoveAllChildBranchNodes();
    RemoveAllBranchNodeEndpoints();
}

void cMIDIMatchBranchNode::AddChildBranchNode(cMIDIMatchBranchNode* child)
{
    child->mParent = this;
    if (child->mNibble.mAnyNibble) {
        mChildren.insert(mChildren.begin(), child);
        if (!mWildcardChild)
            mWildcardChild = child;
        return;
    }
    mChildren.push_back(child);
    // Values above 15 can fit no incoming nibble, so they need no look-up.
    if (child->mNibble.mNibble < kNibbleValues && !mFixedChildren[child->mNibble.mNibble])
        mFixedChildren[child->mNibble.mNibble] = child;
}

void cMIDIMatchBranchNode::RemoveChildBranchNode(cMIDIMatchBranchNode* child)
{
    auto it = std::find(mChildren.begin(), mChildren.end(), child);
    // A pointer that is not a direct child is left alone and not deleted.
    if (it == mChildren.end())
        return;
    mChildren.erase(it);
    if (mWildcardChild == child)
        mWildcardChild = nullptr;
    for (cMIDIMatchBranchNode*& fixed : mFixedChildren)
        if (fixed == child)
            fixed = nullptr;
    // The child's mParent still points here, so its destructor can clear its whole subtree's
    // endpoints from the lists above.
    delete child;
}

void cMIDIMatchBranchNode::AddBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint)
{
    mEndpoints.push_back(endpoint);
    // The walk starts at the parent, so a node's own endpoints are not in its own mEndpointsBelow.
    if (mParent)
        mParent->AddChildBranchNodeEndpoint(endpoint);
}

void cMIDIMatchBranchNode::RemoveBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint)
{
    auto it = std::find(mEndpoints.begin(), mEndpoints.end(), endpoint);
    if (it == mEndpoints.end())
        return;
    if (mParent)
        mParent->RemoveChildBranchNodeEndpoint(endpoint);
    mEndpoints.erase(it);
    delete endpoint;
}

void cMIDIMatchBranchNode::AddChildBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint)
{
    for (cMIDIMatchBranchNode* node = this; node; node = node->mParent)
        node->mEndpointsBelow.push_back(endpoint);
}

void cMIDIMatchBranchNode::RemoveChildBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint)
{
    for (cMIDIMatchBranchNode* node = this; node; node = node->mParent) {
        auto it = std::find(node->mEndpointsBelow.begin(), node->mEndpointsBelow.end(), endpoint);
        if (it != node->mEndpointsBelow.end())
            node->mEndpointsBelow.erase(it);
    }
}

bool cMIDIMatchBranchNode::HasEndpointBelow(const cMIDIMatchBranchNodeEndpoint* endpoint) const
{
    return std::find(mEndpointsBelow.begin(), mEndpointsBelow.end(), endpoint) != mEndpointsBelow.end();
}

cMIDIMatchBranchNode* cMIDIMatchBranchNode::GetFurthestBranchNodeForNibbleList(
    const std::vector<sMIDIMatchNibble>& nibbles)
{
    cMIDIMatchBranchNode* node = this;
    // A node's depth is the index of the nibble its children are compared with. From depth 0 with
    // four nibbles, if only the first two have nodes, the depth 2 node is returned and nibbles[2]
    // is the first without one.
    while (node->mDepth < nibbles.size()) {
        const sMIDIMatchNibble& wanted = nibbles[node->mDepth];
        cMIDIMatchBranchNode* next = nullptr;
        for (cMIDIMatchBranchNode* child : node->mChildren) {
            if (child->mNibble.SameAs(wanted)) {
                next = child;
                break;
            }
        }
        if (!next)
            break;
        node = next;
    }
    return node;
}

void cMIDIMatchBranchNode::RemoveAllChildBranchNodes()
{
    for (cMIDIMatchBranchNode* child : mChildren)
        delete child;
    mChildren.clear();
    mWildcardChild = nullptr;
    std::fill(std::begin(mFixedChildren), std::end(mFixedChildren), nullptr);
}

void cMIDIMatchBranchNode::RemoveAllBranchNodeEndpoints()
{
    // Erasing from mEndpoints here would invalidate the loop, so the list is cleared afterwards.
    for (cMIDIMatchBranchNodeEndpoint* endpoint : mEndpoints) {
        if (mParent)
            mParent->RemoveChildBranchNodeEndpoint(endpoint);
        delete endpoint;
    }
    mEndpoints.clear();
}
