/*
 * Builds the list of archivers that a show store and recall run through, one object for each
 * settings area. The caller owns the list and walks it from front to back, so the place of a line
 * here decides when its area is restored. Rack areas get the path prefix, some surface areas get
 * the surface root, and the two scene areas join only when the surface can supply their
 * intermediaries.
 */
#include "KRX/Surface/Core/ShowManagement/ShowAreaArchivers.h"

#include "KRX/Surface/Core/ShowManagement/AudioClockSourceArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/BankSwitcherManagerArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/IPCtlrArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/MIDISettingsArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/MeteringRepeaterArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/PAFLSettingsArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/PEQAttributesArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/PreAmpOptionArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/ProcessingOrderingArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/SceneArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/SceneMiscArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/SceneSafesArchiverRestorers.h"
#include "KRX/Surface/Core/ShowManagement/ShowSurfaceInterface.h"
#include "KRX/Surface/Core/ShowManagement/SignalGeneratorArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/SurfaceAESSampleRateArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/SurfaceFileArchiverRestorers.h"
#include "KRX/Surface/Core/ShowManagement/TalkbackArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/WordClockOutArchiverRestorer.h"

namespace ShowAreaArchivers {

tShowArchiverList Create(const QString& rackPrefix, cShowSurfaceInterface* surface)
{
    // The byte array must live as long as rack is used in this function, because rack points into
    // its buffer. Taking constData() from the temporary directly would leave it dangling.
    const QByteArray prefix = rackPrefix.toLocal8Bit();
    const char* rack = prefix.constData();
    tShowArchiverList list;
    // The order is the restore order: libraries, custom metering, quick names,
    // preferences, signal generator, talkback, input and mix PEQ attributes,
    // audio clock source, word clock out, surface AES sample rate, MIDI
    // settings, the rack's and the surface's scene safes, fader banks, PAFL
    // settings, preamp options, scenes, scene side files, processing
    // ordering, metering repeater, the surface's and the rack's remote
    // controllers.
    list.push_back(std::make_unique<cLibraryArchiverRestorer>(surface));
    list.push_back(std::make_unique<cCustomMeteringArchiverRestorer>(surface));
    list.push_back(std::make_unique<cQuickNameArchiverRestorer>(surface));
    list.push_back(std::make_unique<cPreferencesArchiverRestorer>(surface));
    list.push_back(std::make_unique<cSignalGeneratorArchiverRestorer>(rack));
    list.push_back(std::make_unique<cTalkbackArchiverRestorer>(rackPrefix));
    // One class serves both PEQ areas; the object name sought tells input from mix.
    list.push_back(std::make_unique<cPEQAttributesArchiverRestorer>(rack, "Input PEQ Attributes Archiver Restorer",
                                                                    cPEQAttributesArchiverRestorer::kInputObjectName));
    list.push_back(std::make_unique<cPEQAttributesArchiverRestorer>(rack, "Mix PEQ Attributes Archiver Restorer",
                                                                    cPEQAttributesArchiverRestorer::kMixObjectName));
    list.push_back(std::make_unique<cAudioClockSourceArchiverRestorer>(rack));
    list.push_back(std::make_unique<cWordClockOutArchiverRestorer>(rack));
    list.push_back(std::make_unique<cSurfaceAESSampleRateArchiverRestorer>());
    list.push_back(std::make_unique<cMIDISettingsArchiverRestorer>());
    list.push_back(std::make_unique<cStageBoxSceneSafesArchiverRestorer>(rackPrefix));
    list.push_back(std::make_unique<cSurfaceSceneSafesArchiverRestorer>());
    list.push_back(std::make_unique<cBankSwitcherManagerArchiverRestorer>());
    list.push_back(std::make_unique<cPAFLSettingsArchiverRestorer>(rackPrefix));
    list.push_back(std::make_unique<cPreAmpOptionArchiverRestorer>(rackPrefix));
    // Without a surface or its scene intermediary the area is left out instead of being added with
    // nothing to work on. Places in the list then shift: with both scene areas present, processing
    // ordering has index 19, and with neither it has index 17. The show file manager logs areas
    // that time out by index, so read its messages with this in mind.
    if (cSceneArchiveIntermediateInterface* scenes = surface ? surface->GetSceneArchiveIntermediate() : nullptr)
        list.push_back(std::make_unique<cSceneArchiverRestorer>(scenes));
    // Tested apart from the scenes, so either scene area can be present without the other.
    if (cCueListShowInterface* cueLists = surface ? surface->GetCueLists() : nullptr)
        list.push_back(std::make_unique<cSceneMiscArchiverRestorer>(cueLists));
    list.push_back(std::make_unique<cProcessingOrderingArchiverRestorer>(rackPrefix));
    list.push_back(std::make_unique<cMeteringRepeaterArchiverRestorer>());
    // The surface's controllers are sought with an empty prefix and the rack's with the rack
    // prefix. The last argument differs too, so that the two areas can be told apart.
    list.push_back(std::make_unique<cIPCtlrArchiverRestorer>("Surface IP Controller Archiver Restorer", "",
                                                             "Surface IP Ctlr Manager Holder", "Surface"));
    list.push_back(std::make_unique<cIPCtlrArchiverRestorer>("StageBox IP Controller Archiver Restorer", rack,
                                                             "StageBox IP Ctlr Manager Holder", "Stagebox"));
    return list;
}

} // namespace ShowAreaArchivers
