/*
 * Manages the surface's scenes: it lists the objects a scene holds, passes the working scene's
 * filter to the surface host, and answers messages about stored scenes. EntrypointMessage checks
 * length and scene number before it calls the recall filter handlers, and leaves the methods it
 * does not know to the base class. Stored scenes are changed by loading a local copy, editing it
 * and saving it, with mScene brought into line when the working scene is the one changed. A range
 * update instead goes through the scenes that hold data and queues the objects its filter selects,
 * one name at a time.
 */
#include "KRX/Surface/Core/Scenes/KRXSurfaceSceneManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/Surface/Core/Scenes/SurfaceSceneHost.h"

#include <cstdio>

// Each row gives a count and a name format. The first three rows must stay the left, middle and
// right bank switchers, because UpdateScenesBankSwitchers picks them by index. The other update
// methods repeat these names as literals, so a name changed here has to be changed there too.
const sSceneSystemObjectRow
    cKRXSurfaceSceneManager::mSystemObjects[cKRXSurfaceSceneManager::kSystemObjectRows] = {
        {1, "Channel Left Bank Switcher"},
        {1, "Channel Middle Bank Switcher"},
        {1, "Channel Right Bank Switcher"},
        {1, "LED Brightness"},
        {1, "MIDI Strip Name Colour Manager"},
        {32, "Surface Strip, MIDI %02d"},
        {1, "Surface Soft Controls"},
        {1, "Soft Rotaries Control Manager"},
        {8, "Surface Analogue Input, Number %02d"},
        {32, "Surface Corvex Analogue Input, Number %02d"},
        {16, "Surface Corvex Digital Input, Number %02d"},
        {16, "Surface Corvex Digital Output, Number %02d"},
        {1, "Surface Output Socket Polarity"},
        {16, "Surface Lumo6 Manager %02d"},
        {16, "Surface Lumo8 Manager %02d"},
};

cKRXSurfaceSceneManager::cKRXSurfaceSceneManager(const char* name, cSurfaceSceneHost* surface,
                                                 cSceneStorageManagerBase* storage)
    : cTypedSceneManager<cSurfaceScene>(name, storage, kHandleCacheSize), mSurface(surface)
{
}

cKRXSurfaceSceneManager::~cKRXSurfaceSceneManager() = default;

// ---------------------------------------------------------------- objects of a scene

void cKRXSurfaceSceneManager::AddAllOptionCardObject(sAddObjectToSceneInfo& entry)
{
    // Without a surface host a scene gets no option card objects, but the system objects are still
    // queued.
    if (mSurface)
        QueueNames(entry, mSurface->GetOptionCardObjectNames());
}

void cKRXSurfaceSceneManager::AddAllSystemObjects(sAddObjectToSceneInfo& entry)
{
    QueueSystemObjects(entry, mSystemObjects, mNumberOfSystemObjectRows);
}

void cKRXSurfaceSceneManager::AddAllObjectsToSceneQueue(sAddObjectToSceneInfo& entry)
{
    AddAllOptionCardObject(entry);
    AddAllSystemObjects(entry);
}

void cKRXSurfaceSceneManager::SetRecallFilters()
{
    // Reads the filter of mScene, so the scene being recalled must already be loaded there.
    if (mSurface)
        mSurface->SetRecallFilters(mScene.mFilter);
}

// ---------------------------------------------------------------- header setters: rack scenes only

bool cKRXSurfaceSceneManager::SceneSetName(UWORD, std::string&)
{
    QZ_ERROR("Scene names are not set on surface");
    return false;
}

bool cKRXSurfaceSceneManager::SceneSetDescription(UWORD, std::string&)
{
    QZ_ERROR("Scene descriptions are not set on surface");
    return false;
}

void cKRXSurfaceSceneManager::SceneSetLocked(UWORD, bool)
{
    QZ_ERROR("Scene locks are not set on surface");
}

void cKRXSurfaceSceneManager::SceneSetCrossFadeTime(UWORD, UWORD)
{
    QZ_ERROR("Scene crossfades are not set on surface");
}

// ---------------------------------------------------------------- paste

void cKRXSurfaceSceneManager::PasteScene(cQZNetMessage& message)
{
    const UWORD target = message.GetDataBufferUWORD(0);
    // The clipboard scene goes through a local object, so pasting into another scene leaves mScene
    // untouched.
    cSurfaceScene clipboard;
    mStorage->LoadScene(SceneNumbers::kClipboard, clipboard);
    mStorage->SaveScene(target, clipboard);
    // A paste over the working scene makes the copy in memory out of date, so it is loaded again.
    // It then matches the storage, which is why the dirty mark is cleared.
    if (target == mWorkingSceneNumber) {
        mStorage->LoadScene(target, mScene);
        mDirty = false;
    }
    InformOthersSceneHeaderChanged(target);
    CheckSyncQ();
}

// ---------------------------------------------------------------- surface methods

void cKRXSurfaceSceneManager::EntrypointMessage(cQZNetMessage& message)
{
    // Every length test below adds the bytes ahead of the filter: 2 for one scene number, 4 for a
    // first and last pair.
    const UWORD filterLength = cSurfaceSceneSafesOrRecallFilter::kMessageLength;
    switch (message.mMethod) {
    case M_SCENE_GET_RECALL_FILTERS:
        if (!message.RequireLength(2, mObjectName))
            return;
        if (!SceneNumbers::IsUserScene(message.GetDataBufferUWORD(0))) {
            QZ_ERROR("%s - recall filters of scene %d refused", mObjectName, message.GetDataBufferUWORD(0));
            // A refused read is answered with a failure so that the sender is not left without a
            // reply; the refused write below is only logged.
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
            return;
        }
        SceneGetRecallFilters(message);
        return;
    case M_SCENE_SET_RECALL_FILTERS:
        if (!message.RequireLength(2 + filterLength, mObjectName))
            return;
        if (!SceneNumbers::IsUserScene(message.GetDataBufferUWORD(0))) {
            QZ_ERROR("%s - recall filters for scene %d refused", mObjectName, message.GetDataBufferUWORD(0));
            return;
        }
        SceneSetRecallFilters(message);
        return;
    case M_SCENE_UPDATE_SCENES:
        // Only the length is tested here; UpdateScenes checks the scene range itself.
        if (message.RequireLength(4 + filterLength, mObjectName))
            UpdateScenes(message);
        return;
    default:
        cSceneManager::EntrypointMessage(message);
        return;
    }
}

void cKRXSurfaceSceneManager::SceneGetRecallFilters(cQZNetMessage& message)
{
    // Loading into a local copy lets any stored scene be read without disturbing the working
    // scene.
    cSurfaceScene copy;
    mStorage->LoadScene(message.GetDataBufferUWORD(0), copy);
    SendRecallFilters(message.mConnectionId, message.mSource, M_REPLY_OK, copy);
}

void cKRXSurfaceSceneManager::SceneSetRecallFilters(cQZNetMessage& message)
{
    const UWORD scene = message.GetDataBufferUWORD(0);
    cSurfaceScene copy;
    mStorage->LoadScene(scene, copy);
    // The filter starts right after the two-byte scene number.
    int position = 2;
    copy.mFilter.GetSceneSafesOrRecallFilterFromQZNetMessage(message, position);
    const bool any = copy.mFilter.AreAnyFiltersSet();
    // Only the filter and its header flag are copied into the working scene, so other changes in
    // mScene that are not yet stored survive.
    if (scene == mWorkingSceneNumber) {
        mScene.mFilter = copy.mFilter;
        mScene.mHeader.mHasFilters = any;
    }
    // Others are told only when the flag flips. Adding a second filter to a scene that already has
    // one leaves it true, so nothing is announced, yet the scene is still saved because its filter
    // has changed.
    if (copy.mHeader.mHasFilters != any) {
        copy.mHeader.mHasFilters = any;
        InformOthersSceneHeaderChanged(scene);
    }
    mStorage->SaveScene(scene, copy);
}

void cKRXSurfaceSceneManager::UpdateScenes(cQZNetMessage& message)
{
    const UWORD first = message.GetDataBufferUWORD(0);
    const UWORD last = message.GetDataBufferUWORD(2);
    // A reversed range is ignored without a log entry or a reply.
    if (first > last)
        return;
    if (!SceneNumbers::IsUserScene(last)) {
        QZ_ERROR("%s - update of scenes %d to %d refused", mObjectName, first, last);
        return;
    }
    cSurfaceSceneSafesOrRecallFilter filter;
    // The filter follows the two scene numbers, which take bytes 0 to 3.
    int position = 4;
    filter.GetSceneSafesOrRecallFilterFromQZNetMessage(message, position);
    UpdateScenes(first, last, filter);
}

void cKRXSurfaceSceneManager::UpdateScenes(UWORD first, UWORD last, const cSurfaceSceneSafesOrRecallFilter& filter)
{
    // Limits a direct caller's range to the scenes that exist. If first lies beyond the limited
    // last, the loop does not run.
    if (last >= SceneNumbers::kNumberOfScenes)
        last = SceneNumbers::kNumberOfScenes - 1;
    for (ULONG scene = first; scene <= last; ++scene) {
        cSceneHeader header;
        ReadSceneHeader(static_cast<UWORD>(scene), header);
        // Scenes without data are skipped, so an update never queues objects into an empty scene.
        if (!header.mHasData)
            continue;
        // One entry serves all the methods below for this scene: the scene number stays and
        // QueueUpdate replaces the name each time.
        sAddObjectToSceneInfo entry;
        entry.mScene = static_cast<UWORD>(scene);
        UpdateScenesBankSwitchers(filter, entry);
        UpdateSoftRotaryControls(filter, entry);
        UpdateScenesOthers(filter, entry);
        UpdateScenesMicPres(filter, entry);
        UpdateScenesMIDIStrips(filter, entry);
        UpdateIPControllers(filter, entry);
    }
}

void cKRXSurfaceSceneManager::QueueUpdate(sAddObjectToSceneInfo& entry, const char* format, int number)
{
    // Formats without a number use the default 0, which snprintf ignores as a surplus argument.
    // "Surface Strip, MIDI %02d" with 7 gives "Surface Strip, MIDI 07". A name longer than 63
    // characters would be cut off.
    char name[64];
    std::snprintf(name, sizeof(name), format, number);
    entry.SetName(name);
    AddObjectToScene(entry, false);
}

void cKRXSurfaceSceneManager::UpdateScenesBankSwitchers(const cSurfaceSceneSafesOrRecallFilter& filter,
                                                        sAddObjectToSceneInfo& entry)
{
    using tOther = sSurfaceOtherSceneSafeRecallFilters;
    // Position in this array equals the row in mSystemObjects, so both must keep the order left,
    // middle, right.
    const int banks[] = {tOther::eBankSwitcherLeft, tOther::eBankSwitcherMiddle, tOther::eBankSwitcherRight};
    for (int bank = 0; bank < 3; ++bank)
        if (filter.mOther.mFlag[banks[bank]])
            QueueUpdate(entry, mSystemObjects[bank].mFormat);
}

void cKRXSurfaceSceneManager::UpdateSoftRotaryControls(const cSurfaceSceneSafesOrRecallFilter& filter,
                                                       sAddObjectToSceneInfo& entry)
{
    if (filter.mOther.mFlag[sSurfaceOtherSceneSafeRecallFilters::eSoftRotaryControls])
        QueueUpdate(entry, "Soft Rotaries Control Manager");
}

void cKRXSurfaceSceneManager::UpdateScenesOthers(const cSurfaceSceneSafesOrRecallFilter& filter,
                                                 sAddObjectToSceneInfo& entry)
{
    using tOther = sSurfaceOtherSceneSafeRecallFilters;
    if (filter.mOther.mFlag[tOther::eSurfaceIllumination])
        QueueUpdate(entry, "LED Brightness");
    // This one flag selects all sixteen digital outputs; there is no choice per output.
    if (filter.mOther.mFlag[tOther::eDigitalOutputSampleRate])
        for (int output = 1; output <= 16; ++output)
            QueueUpdate(entry, "Surface Corvex Digital Output, Number %02d", output);
    if (filter.mOther.mFlag[tOther::eOutputPolarity])
        QueueUpdate(entry, "Surface Output Socket Polarity");
}

void cKRXSurfaceSceneManager::UpdateScenesMicPres(const cSurfaceSceneSafesOrRecallFilter& filter,
                                                  sAddObjectToSceneInfo& entry)
{
    // Filter items count from 0 and object names from 1, so item 0 selects input 01.
    for (int i = 0; i < cSurfaceSceneSafesOrRecallFilter::kSurfacePreamps; ++i)
        if (filter.mSurfacePreamp[i].mFlag[0])
            QueueUpdate(entry, "Surface Analogue Input, Number %02d", i + 1);
    // An expander digital input pair follows the odd-numbered analogue input before it.
    for (int i = 0; i < cSurfaceSceneSafesOrRecallFilter::kExpanderPreamps; ++i) {
        if (!filter.mExpanderPreamp[i].mFlag[0])
            continue;
        // For example, i = 4 queues analogue input 05 and digital input 03, while i = 5 queues
        // analogue input 06 alone. The digital input therefore depends only on the flag of the
        // odd-numbered input.
        QueueUpdate(entry, "Surface Corvex Analogue Input, Number %02d", i + 1);
        if (i % 2 == 0)
            QueueUpdate(entry, "Surface Corvex Digital Input, Number %02d", i / 2 + 1);
    }
}

void cKRXSurfaceSceneManager::UpdateScenesMIDIStrips(const cSurfaceSceneSafesOrRecallFilter& filter,
                                                     sAddObjectToSceneInfo& entry)
{
    // Item k stands for the strip named k + 1, the numbering the table's row of 32 MIDI strips
    // needs.
    for (int k = 0; k < cSurfaceSceneSafesOrRecallFilter::kMIDIStrips; ++k)
        if (filter.mMIDIStrip[k].mFlag[sMIDIStripSceneSafeRecallFilters::eMIDI])
            QueueUpdate(entry, "Surface Strip, MIDI %02d", k + 1);
}

void cKRXSurfaceSceneManager::UpdateIPControllers(const cSurfaceSceneSafesOrRecallFilter& filter,
                                                  sAddObjectToSceneInfo& entry)
{
    // The flags form two blocks of perType each, Lumo6 first and Lumo8 after it. Flag 2 selects
    // Lumo6 manager 03 and flag perType + 2 selects Lumo8 manager 03.
    const int perType = sIPControllersSceneSafeRecallFilter::kPerType;
    for (int i = 0; i < perType; ++i) {
        if (filter.mIPControllers.mFlag[i])
            QueueUpdate(entry, "Surface Lumo6 Manager %02d", i + 1);
        if (filter.mIPControllers.mFlag[perType + i])
            QueueUpdate(entry, "Surface Lumo8 Manager %02d", i + 1);
    }
}
