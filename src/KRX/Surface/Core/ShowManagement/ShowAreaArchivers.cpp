#include "KRX/Surface/Core/ShowManagement/ShowAreaArchivers.h"

#include "KRX/Surface/Core/ShowManagement/MIDISettingsArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/SceneArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/SceneMiscArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/SceneSafesArchiverRestorers.h"
#include "KRX/Surface/Core/ShowManagement/ShowSurfaceInterface.h"

namespace ShowAreaArchivers {

tShowArchiverList Create(const QString& rackPrefix, cShowSurfaceInterface* surface)
{
    tShowArchiverList list;
    // The order is the restore order: libraries, custom metering, quick names,
    // preferences, signal generator, talkback, input and mix PEQ attributes,
    // audio clock source, word clock out, surface AES sample rate, MIDI
    // settings, the rack's and the surface's scene safes, fader banks, PAFL
    // settings, preamp options, scenes, scene side files, processing
    // ordering, metering repeater, the surface's and the rack's remote
    // controllers. Each area takes its place here as it is built.
    list.push_back(std::make_unique<cMIDISettingsArchiverRestorer>());
    list.push_back(std::make_unique<cStageBoxSceneSafesArchiverRestorer>(rackPrefix));
    list.push_back(std::make_unique<cSurfaceSceneSafesArchiverRestorer>());
    if (cSceneArchiveIntermediateInterface* scenes = surface ? surface->GetSceneArchiveIntermediate() : nullptr)
        list.push_back(std::make_unique<cSceneArchiverRestorer>(scenes));
    if (cCueListShowInterface* cueLists = surface ? surface->GetCueLists() : nullptr)
        list.push_back(std::make_unique<cSceneMiscArchiverRestorer>(cueLists));
    return list;
}

} // namespace ShowAreaArchivers
