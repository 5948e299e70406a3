#pragma once
// What the surface's scene manager needs of the surface root: the net objects
// of the option cards in the two I/O port slots, and the hand-over of a
// scene's recall filter, which the root merges with the surface scene safes
// and hands to every surface object.
#include <string>
#include <vector>

class cSurfaceSceneSafesOrRecallFilter;

class cSurfaceSceneHost
{
public:
    static constexpr int kOptionCardSlots = 2;

    virtual ~cSurfaceSceneHost() = default;
    // The names of the option cards' net objects, first slot first; slots
    // without a card or without a net object are left out.
    virtual std::vector<std::string> GetOptionCardObjectNames() const = 0;
    // Copies the scene safes, ORs the scene's filter into the copy and hands
    // every surface object its flags.
    virtual void SetRecallFilters(cSurfaceSceneSafesOrRecallFilter& sceneFilter) = 0;
};
