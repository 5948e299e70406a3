#pragma once
// Recording stand-ins for the surface objects the holder's engine clients
// link to (scene intermediary and managers, show and library file managers),
// so that a test making the holder's clients sees every link made.
#include "support/ProbeNetObject.h"

#include <memory>
#include <vector>

class cEngineClientPeersStandIn
{
public:
    cEngineClientPeersStandIn()
    {
        mIntermediary = Add("Scene Manager Intermediate", 35);
        // What the intermediary sends at once when linked.
        for (UWORD method : {0x1001, 0x1002, 0x1003, 0x100C, 0x100D})
            mIntermediary->SetParameter(method, std::vector<UBYTE>(1000, 0), false);
        mStageBoxSceneManager = Add("StageBox Scene Manager", 64);
        mSurfaceSceneManager = Add("Surface Scene Manager", 64);
        mShows = Add("Show File Manager", 9);
        mLibraries = Add("Library File Manager", 10);
    }

    cProbeNetObject* mIntermediary;
    cProbeNetObject* mStageBoxSceneManager;
    cProbeNetObject* mSurfaceSceneManager;
    cProbeNetObject* mShows;
    cProbeNetObject* mLibraries;

private:
    cProbeNetObject* Add(const char* name, UWORD parameters)
    {
        mPeers.push_back(std::make_unique<cProbeNetObject>(name, parameters));
        return mPeers.back().get();
    }
    std::vector<std::unique_ptr<cProbeNetObject>> mPeers;
};
