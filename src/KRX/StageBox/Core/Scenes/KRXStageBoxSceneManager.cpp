/*
 * Names the objects that make up a stage box scene, steers the recall up to its main pass, and
 * edits or refreshes stored scenes. Objects are known only by their text names, so the lists for
 * storing and for updating are both built from formats that must agree letter for letter. Bus
 * names depend on the mixer configuration, which is read from the host whenever a list is built.
 * Stored scenes are changed by loading a copy, altering it and saving it back; mScene holds the
 * working scene, numbered mWorkingSceneNumber, and has to be kept in step with such edits.
 * Messages enter through EntrypointMessage, which passes on what it does not handle to the base
 * class.
 */
#include "KRX/StageBox/Core/Scenes/KRXStageBoxSceneManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Scene/SceneStorageManagerBase.h"
#include "KRX/StageBox/Core/Scenes/StageBoxSceneHost.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <cstdio>
#include <cstring>

// Each row holds a count and a name; rows with a count above 1 carry a %02d for the object number.
// The padding is a minimum width, so number 7 gives "07" and number 128 gives "128". Many of these
// texts appear again in kInputUpdates and QueueUpdateScene, and a renamed object has to be changed
// there too.
const sSceneSystemObjectRow
    cKRXStageBoxSceneManager::mSystemObjects[cKRXStageBoxSceneManager::kSystemObjectRows] = {
        {1, "FX Send Mixer"},
        {1, "FX Return Mixer"},
        {16, "FX Manager %02d"},
        {16, "Parametric EQ, FX Return Left %02d"},
        {16, "Parametric EQ, FX Return Right %02d"},
        {1, "Input Mixer"},
        {1, "Global Direct Outputs"},
        {1, "Input Channel Name Colour Manager"},
        {1, "Mono Group Channel Name Colour Manager"},
        {1, "Stereo Group Channel Name Colour Manager"},
        {1, "Mono Aux Channel Name Colour Manager"},
        {1, "Stereo Aux Channel Name Colour Manager"},
        {1, "Mono FX Send Channel Name Colour Manager"},
        {1, "Stereo FX Send Channel Name Colour Manager"},
        {1, "Main Channel Name Colour Manager"},
        {1, "Mono Matrix Channel Name Colour Manager"},
        {1, "Stereo Matrix Channel Name Colour Manager"},
        {1, "FX Return Channel Name Colour Manager"},
        {1, "DCA Channel Name Colour Manager"},
        {1, "Monitor Channel Name Colour Manager"},
        {1, "Channel Mapper"},
        {1, "Output Socket Polarity"},
        {1, "Channel Ganging"},
        {128, "Delay, Input Channel %02d"},
        {128, "Stereo Image Input Channel %02d"},
        {128, "Preamp Model Input Channel %02d"},
        {128, "Digital Attenuator Input Channel %02d"},
        {128, "Highpass Filter Input Channel %02d"},
        {128, "Lowpass Filter Input Channel %02d"},
        {128, "Direct Output, Input Channel %02d"},
        {128, "Gate, Input Channel %02d"},
        {128, "Gate side chain source, Input Channel %02d"},
        {128, "SCF Gate, Input Channel %02d"},
        {128, "Insert 1, Input Channel %02d"},
        {128, "Insert 2, Input Channel %02d"},
        {128, "Parametric EQ, Input Channel %02d"},
        {128, "Compressor, Input Channel %02d"},
        {128, "Compressor side chain source, Input Channel %02d"},
        {1, "Mix Mixer"},
        {1, "DCA Levels and Mutes"},
        {64, "StageBox Analogue Input, Number %02d"},
        {64, "StageBox Corvex Analogue Input, Number %02d"},
        {32, "StageBox Corvex Digital Input, Number %02d"},
        {32, "StageBox Corvex Digital Output, Number %02d"},
        {1, "Stagebox Corvex NetObject"},
        {1, "Talkback Highpass Filter"},
        {1, "FX Global Tap Tempo"},
        {16, "StageBox Lumo6 Manager %02d"},
        {16, "StageBox Lumo8 Manager %02d"},
};

namespace KRXStageBoxSceneNames {
constexpr const char* kChannelGanging = "Channel Ganging";
// The arguments are bus type, number from 1 and side. A mono bus passes an empty side, which
// leaves a trailing space that is part of the name: "Insert, Mono Aux Channel 01 ". The position
// in this array matters, because kMixUpdates refers to the formats by index.
const char* const kMixObjects[] = {"Mix Delay, %s Channel %02d %s",
                                   "Digital Attenuator, %s Channel %02d %s",
                                   "Parametric EQ, %s Channel %02d %s",
                                   "Graphic EQ, %s Channel %02d %s",
                                   "Compressor, %s Channel %02d %s",
                                   "Compressor side chain source, %s Channel %02d %s",
                                   "Insert, %s Channel %02d %s"};
// The object of kMixObjects refreshed by each mix flag (scene update).
struct sMixUpdate {
    int mFlag;
    // Indices into kMixObjects, ended by -1 when fewer than two are used. A full pair has no end
    // mark, so a reader must stop at the array's end as well.
    int mObjects[2];
};
// Dynamics is the one flag here that covers two objects, the compressor (4) and its side chain
// source (5). Reordering kMixObjects without changing these numbers would refresh the wrong
// object.
const sMixUpdate kMixUpdates[] = {{sMixSceneSafeRecallFilter::eDelay, {0, -1}},
                                  {sMixSceneSafeRecallFilter::eExternalInputTrim, {1, -1}},
                                  {sMixSceneSafeRecallFilter::ePEQ, {2, -1}},
                                  {sMixSceneSafeRecallFilter::eGEQ, {3, -1}},
                                  {sMixSceneSafeRecallFilter::eDynamics, {4, 5}},
                                  {sMixSceneSafeRecallFilter::eInsert, {6, -1}}};
struct sInputUpdate {
    int mFlag;
    // Formats left out of an initialiser are null, and the reader stops at the first null. The
    // dynamics row fills all five places and so has no null; a sixth format needs a larger array.
    const char* mFormats[5];
};
const sInputUpdate kInputUpdates[] = {
    {sInputSceneSafeRecallFilter::eDelay, {"Delay, Input Channel %02d"}},
    {sInputSceneSafeRecallFilter::eTrim, {"Digital Attenuator Input Channel %02d"}},
    {sInputSceneSafeRecallFilter::eStereoImage, {"Stereo Image Input Channel %02d"}},
    {sInputSceneSafeRecallFilter::ePreampModel, {"Preamp Model Input Channel %02d"}},
    {sInputSceneSafeRecallFilter::eHPF, {"Highpass Filter Input Channel %02d", "Lowpass Filter Input Channel %02d"}},
    {sInputSceneSafeRecallFilter::eDirectOut, {"Direct Output, Input Channel %02d"}},
    {sInputSceneSafeRecallFilter::eInsert, {"Insert 1, Input Channel %02d", "Insert 2, Input Channel %02d"}},
    {sInputSceneSafeRecallFilter::ePEQ, {"Parametric EQ, Input Channel %02d"}},
    {sInputSceneSafeRecallFilter::eDynamics,
     {"Gate, Input Channel %02d", "Gate side chain source, Input Channel %02d", "SCF Gate, Input Channel %02d",
      "Compressor, Input Channel %02d", "Compressor side chain source, Input Channel %02d"}},
};
// One bus of the configuration in store order.
struct sBus {
    const char* mType;
    eChannelStripType mStripType;
    bool mStereo;
};
const sBus kStoreOrder[] = {{"Mono Group", eMonoGroupChannelStrip, false},
                            {"Stereo Group", eStereoGroupChannelStrip, true},
                            {"Mono Aux", eMonoAuxChannelStrip, false},
                            {"Stereo Aux", eStereoAuxChannelStrip, true}};
} // namespace KRXStageBoxSceneNames

// The box must be non-null and outlive the manager, since the methods below reach the mixer
// configuration through mBox each time they need it.
cKRXStageBoxSceneManager::cKRXStageBoxSceneManager(const char* name, cStageBoxSceneHost* box,
                                                   cSceneStorageManagerBase* storage)
    : cTypedSceneManager<cStageBoxScene>(name, storage, kHandleCacheSize),
      mBox(box)
{
}

cKRXStageBoxSceneManager::~cKRXStageBoxSceneManager() = default;

// ---------------------------------------------------------------- objects of a scene

void cKRXStageBoxSceneManager::AddAllMix(sAddObjectToSceneInfo& entry, const char* type, const char* side, int index)
{
    // The longest result, "Compressor side chain source, Stereo Matrix Channel 01 Right", takes 60
    // characters and the terminator, so 64 is enough. A longer type or format would be cut by
    // snprintf and no longer match the object's name.
    char name[64];
    for (const char* format : KRXStageBoxSceneNames::kMixObjects) {
        std::snprintf(name, sizeof(name), format, type, index + 1, side);
        QueueName(entry, name);
    }
}

// The number here already counts from 1, whereas AddAllMix takes an index from 0 and adds 1
// itself. Callers therefore pass i to the one and i + 1 to the other for the same bus.
void cKRXStageBoxSceneManager::AddSendSourceSelect(sAddObjectToSceneInfo& entry, const char* type, int number,
                                                   const char* side)
{
    char name[64];
    std::snprintf(name, sizeof(name), "Send Source Select, %s %02d %s", type, number, side);
    QueueName(entry, name);
}

// Works from one copy of the configuration, so all counts belong to the same state. A mono bus
// adds seven mix objects and a stereo bus fourteen, plus one send source select per side where
// pickOff is set. Two stereo groups thus give 2 * (14 + 2) = 32 names.
void cKRXStageBoxSceneManager::AddAllDynamicObjects(sAddObjectToSceneInfo& entry)
{
    const sMixerConfigurationSettings settings = mBox->GetMixerConfiguration();
    auto monoBuses = [&](const char* type, int count, bool pickOff) {
        for (int i = 0; i < count; ++i) {
            AddAllMix(entry, type, "", i);
            if (pickOff)
                AddSendSourceSelect(entry, type, i + 1, "");
        }
    };
    auto stereoBuses = [&](const char* type, int count, bool pickOff) {
        for (int i = 0; i < count; ++i) {
            AddAllMix(entry, type, "Left", i);
            AddAllMix(entry, type, "Right", i);
            if (pickOff) {
                AddSendSourceSelect(entry, type, i + 1, "Left");
                AddSendSourceSelect(entry, type, i + 1, "Right");
            }
        }
    };
    monoBuses("Mono Group", settings.mNumberOfMonoGroups, true);
    stereoBuses("Stereo Group", settings.mNumberOfStereoGroups, true);
    // FX sends have no mix processing objects in this list, only the send source select. That is
    // why they do not go through monoBuses or stereoBuses.
    for (int i = 0; i < settings.mNumberOfMonoFXSends; ++i)
        AddSendSourceSelect(entry, "Mono FX", i + 1, "");
    monoBuses("Mono Aux", settings.mNumberOfMonoAuxes, true);
    for (int i = 0; i < settings.mNumberOfStereoFXSends; ++i) {
        AddSendSourceSelect(entry, "Stereo FX", i + 1, "Left");
        AddSendSourceSelect(entry, "Stereo FX", i + 1, "Right");
    }
    stereoBuses("Stereo Aux", settings.mNumberOfStereoAuxes, true);
    const int mains = settings.GetNumberOfMainMixChannels();
    for (int m = 0; m < mains; ++m) {
        if (settings.mMainLRStereo) {
            // With a stereo main, indices 0 and 4 are left and right pairs, 2 and 3 are mono, and
            // any other index adds nothing. Names keep the raw index plus 1, so index 4 becomes
            // "Main Channel 05 Left" although fewer mains come before it. QueueUpdateScene repeats
            // this rule and must change with it.
            if (m == 0 || m == 4) {
                AddAllMix(entry, "Main", "Left", m);
                AddAllMix(entry, "Main", "Right", m);
                AddSendSourceSelect(entry, "Main", m + 1, "Left");
                AddSendSourceSelect(entry, "Main", m + 1, "Right");
            } else if (m == 2 || m == 3) {
                AddAllMix(entry, "Main", "", m);
                AddSendSourceSelect(entry, "Main", m + 1, "");
            }
        } else {
            AddAllMix(entry, "Main", "", m);
            AddSendSourceSelect(entry, "Main", m + 1, "");
        }
    }
    // Matrices pass false for pickOff, so no send source select is queued for them.
    monoBuses("Mono Matrix", settings.mNumberOfMonoMatrices, false);
    stereoBuses("Stereo Matrix", settings.mNumberOfStereoMatrices, false);
}

void cKRXStageBoxSceneManager::AddAllOptionCardObject(sAddObjectToSceneInfo& entry)
{
    QueueNames(entry, mBox->GetOptionCardObjectNames());
}

void cKRXStageBoxSceneManager::AddAllSystemObjects(sAddObjectToSceneInfo& entry)
{
    QueueSystemObjects(entry, mSystemObjects, mSystemObjectRows);
}

// The calls fix the order in which names are queued: configured buses first, then option card
// objects, then the fixed system table.
void cKRXStageBoxSceneManager::AddAllObjectsToSceneQueue(sAddObjectToSceneInfo& entry)
{
    AddAllDynamicObjects(entry);
    AddAllOptionCardObject(entry);
    AddAllSystemObjects(entry);
}

// ---------------------------------------------------------------- recall

void cKRXStageBoxSceneManager::SetRecallFilters()
{
    // The filter was stored with the scene, while the mixer configuration may have changed since.
    // It is fitted to the current configuration before the box receives it.
    mScene.mFilter.FitFilterToMixerConfig(mBox->GetMixerConfiguration());
    mBox->SetRecallFilters(mScene.mFilter);
}

// Brings the channel ganging object forward, ahead of the main recall. Returns false when the
// scene holds no such record, which means there is no early work to wait for; true means a seek
// for the object has been started.
bool cKRXStageBoxSceneManager::DoPreRecallWork()
{
    sSceneRecord record;
    if (!mScene.mData.FindRecord(KRXStageBoxSceneNames::kChannelGanging, record))
        return false;
    // Points the recall at the ganging record instead of the start of the data.
    // PreRecallSelfMessage sets the position back to 0 before the main pass.
    mRecallPosition = record.mOffset;
    std::snprintf(mSoughtObjectName, sizeof(mSoughtObjectName), "%s", KRXStageBoxSceneNames::kChannelGanging);
    mSeekingObject = true;
    SeekObject(mSoughtObjectName);
    return true;
}

// Goes on by an empty message to the manager's own handle. It comes back through EntrypointMessage
// as M_SCENE_PRE_RECALL_CONTINUE and ends in PreRecallSelfMessage.
void cKRXStageBoxSceneManager::ContinuePreRecallWork()
{
    mSystemMessage.SetLength(0);
    SendTo(LOCAL_CONNECTION, mHandle, M_SCENE_PRE_RECALL_CONTINUE);
}

void cKRXStageBoxSceneManager::PreRecallSelfMessage()
{
    // A continue message can arrive after the recall has left this state; it is then dropped, so
    // that it cannot push the state machine a step further.
    if (mState != PRE_RECALL)
        return;
    if (gSystemBuilder && gSystemBuilder->IsBusy()) {
        // Bounds the wait so that a builder that stays busy cannot hold up the recall for good.
        // With a limit of 3, the calls at counts 0, 1 and 2 wait, and the one at count 3 logs the
        // error and carries on.
        if (mSystemBuilderWaitTicks < kSystemBuilderWaitTicks) {
            // Looked at again on the next tick rather than spinning the queue.
            mWaitingForSystemBuilder = true;
            return;
        }
        QZ_ERROR("%s - system builder still busy after %d ticks: the recall goes on", mObjectName,
                 mSystemBuilderWaitTicks);
    }
    mSystemBuilderWaitTicks = 0;
    // The early pass left the position at the ganging record. Without this the main recall would
    // start there and miss the records stored before it.
    mRecallPosition = 0;
    mPreRecallBusy = false;
    ProcessEvent(EVENT_NEXT, nullptr);
}

void cKRXStageBoxSceneManager::ActionTick()
{
    cSceneManager::ActionTick();
    if (mWaitingForSystemBuilder) {
        // Cleared before the call because PreRecallSelfMessage sets it again if the builder is
        // still busy. Clearing it afterwards would wipe out that request and the recall would
        // stall.
        mWaitingForSystemBuilder = false;
        ++mSystemBuilderWaitTicks;
        PreRecallSelfMessage();
    }
}

// ---------------------------------------------------------------- copy, paste, embedded recalls

void cKRXStageBoxSceneManager::PasteScene(cQZNetMessage& message)
{
    const UWORD target = message.GetDataBufferUWORD(0);
    cStageBoxScene targetScene;
    cStageBoxScene clipboard;
    mStorage->LoadScene(target, targetScene);
    mStorage->LoadScene(SceneNumbers::kClipboard, clipboard);
    // The target keeps its own name and description; the remaining header fields and the data come
    // from the clipboard. An unnamed target gets its number counted from 1, so target 4 becomes
    // "Scene 5".
    clipboard.mHeader.mName = !targetScene.mHeader.mName.empty()
                                  ? targetScene.mHeader.mName
                                  : "Scene " + std::to_string(static_cast<int>(target) + 1);
    clipboard.mHeader.mDescription = targetScene.mHeader.mDescription;
    // Runs on the clipboard copy before it is saved, so the pasted scene does not take over the
    // embedded recalls of its source.
    RemoveEmbeddedSceneRecalls(clipboard.mHeader, clipboard.mData);
    mStorage->SaveScene(target, clipboard);
    // The file of the working scene has just been replaced, so mScene is read again. The dirty
    // mark goes too, since memory and storage now hold the same scene.
    if (target == mWorkingSceneNumber) {
        mStorage->LoadScene(target, mScene);
        mDirty = false;
    }
    InformOthersSceneHeaderChanged(target);
    CheckSyncQ();
}

void cKRXStageBoxSceneManager::RemoveEmbeddedSceneRecall(cQZNetMessage& message)
{
    const UWORD scene = message.GetDataBufferUWORD(0);
    const UWORD index = message.GetDataBufferUWORD(2);
    // Numbers outside the user scenes are dropped before anything is loaded or saved.
    if (scene >= SceneNumbers::kNumberOfScenes)
        return;
    cStageBoxScene copy;
    FetchScene(scene, copy);
    // The removal is the left operand and so runs first; the count then sees the data after it.
    // While another embedded recall remains, as when one of two is removed, the header flag stays
    // set and no change is announced.
    if (!cSceneManager::RemoveEmbeddedSceneRecall(index, copy.mData) && copy.mHeader.mHasEmbeddedRecalls &&
        copy.mData.CountRecords(kEmbeddedSceneRecall) == 0) {
        copy.mHeader.mHasEmbeddedRecalls = false;
        InformOthersSceneHeaderChanged(scene);
    }
    mStorage->SaveScene(scene, copy);
    // Only the stored scene was changed, and mScene still has the old data. The manager therefore
    // stops treating it as the working scene.
    if (scene == mWorkingSceneNumber) {
        mWorkingSceneNumber = SceneNumbers::kNone;
        mDirty = false;
    }
}

// ---------------------------------------------------------------- header setters

bool cKRXStageBoxSceneManager::EditHeader(UWORD scene, void (*edit)(cSceneHeader&, const void*), const void* value)
{
    // Edits a fresh copy from storage rather than mScene, so other changes held only in memory are
    // not written along with the header. The value pointer must point to exactly the type the edit
    // function casts it to, as the compiler cannot check this through const void*.
    cStageBoxScene copy;
    mStorage->LoadScene(scene, copy);
    edit(copy.mHeader, value);
    // The same edit goes to the header in memory; otherwise a later save of the working scene
    // would bring back the old value.
    if (scene == mWorkingSceneNumber)
        edit(mScene.mHeader, value);
    return mStorage->SaveScene(scene, copy);
}

bool cKRXStageBoxSceneManager::SceneSetName(UWORD scene, std::string& name)
{
    // The lambda captures nothing, which is what lets it convert to the plain function pointer
    // EditHeader takes. The name travels through the value pointer instead, and the reference
    // stays valid for the whole call.
    return EditHeader(scene, [](cSceneHeader& header, const void* value) {
        header.SetName(*static_cast<const std::string*>(value));
    }, &name);
}

bool cKRXStageBoxSceneManager::SceneSetDescription(UWORD scene, std::string& description)
{
    return EditHeader(scene, [](cSceneHeader& header, const void* value) {
        header.SetDescription(*static_cast<const std::string*>(value));
    }, &description);
}

void cKRXStageBoxSceneManager::SceneSetLocked(UWORD scene, bool locked)
{
    EditHeader(scene, [](cSceneHeader& header, const void* value) {
        header.mLocked = *static_cast<const bool*>(value);
    }, &locked);
}

void cKRXStageBoxSceneManager::SceneSetCrossFadeTime(UWORD scene, UWORD time)
{
    EditHeader(scene, [](cSceneHeader& header, const void* value) {
        header.mCrossFadeTime = *static_cast<const UWORD*>(value);
    }, &time);
}

// ---------------------------------------------------------------- rack-only methods

void cKRXStageBoxSceneManager::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_SCENE_GET_RECALL_FILTERS:
        if (message.RequireLength(2, mObjectName))
            SceneGetRecallFilters(message);
        return;
    case M_SCENE_SET_RECALL_FILTERS:
        if (message.RequireLength(2 + cStageBoxSceneSafesOrRecallFilter::kMessageLength, mObjectName))
            SceneSetRecallFilters(message);
        return;
    case M_SCENE_UPDATE_SCENES: {
        if (!message.RequireLength(4 + cStageBoxSceneSafesOrRecallFilter::kMessageLength, mObjectName))
            return;
        // The filter follows two UWORDs, the first and last scene at offsets 0 and 2. It must be
        // decoded before UpdateScenes runs, because QueueUpdateScene reads mUpdateFilter and not
        // the message.
        int position = 4;
        mUpdateFilter.GetSceneSafesOrRecallFilterFromQZNetMessage(message, position);
        // A fail reply does not mean nothing was done: the scenes in the range that could be
        // refreshed have been queued all the same.
        if (!UpdateScenes(message.GetDataBufferUWORD(0), message.GetDataBufferUWORD(2)))
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    case M_SCENE_PRE_RECALL_CONTINUE:
        PreRecallSelfMessage();
        return;
    default:
        cSceneManager::EntrypointMessage(message);
        return;
    }
}

void cKRXStageBoxSceneManager::SceneGetRecallFilters(cQZNetMessage& message)
{
    cStageBoxScene copy;
    mStorage->LoadScene(message.GetDataBufferUWORD(0), copy);
    // Fits only the local copy that is sent back; the stored filter stays as it was saved.
    copy.mFilter.FitFilterToMixerConfig(mBox->GetMixerConfiguration());
    SendRecallFilters(message.mConnectionId, message.mSource, M_REPLY_OK, copy);
}

void cKRXStageBoxSceneManager::SceneSetRecallFilters(cQZNetMessage& message)
{
    const UWORD scene = message.GetDataBufferUWORD(0);
    cStageBoxScene copy;
    mStorage->LoadScene(scene, copy);
    // Skips the scene number in the first two bytes.
    int position = 2;
    copy.mFilter.GetSceneSafesOrRecallFilterFromQZNetMessage(message, position);
    const sMixerConfigurationSettings settings = mBox->GetMixerConfiguration();
    // Records the configuration the filter was made for, together with the filter itself.
    copy.mFilter.mMixerConfiguration = settings;
    const bool any = copy.mFilter.AreAnyFiltersSet(settings);
    // The header flag sums up the filter, so others are told only when it flips. Swapping one set
    // filter for another leaves it true and sends no header change.
    if (any != copy.mHeader.mHasFilters) {
        copy.mHeader.mHasFilters = any;
        InformOthersSceneHeaderChanged(scene);
    }
    // Both the filter and its header flag are carried over to the working scene, so that the two
    // stay consistent in memory as well.
    if (scene == mWorkingSceneNumber) {
        mScene.mFilter = copy.mFilter;
        mScene.mHeader.mHasFilters = any;
    }
    mStorage->SaveScene(scene, copy);
    if (mRemoteLinked) {
        AddSceneToSyncQueue(scene, eSyncSend);
        CheckSyncQ();
    }
}

void cKRXStageBoxSceneManager::NewMixerConfiguration(bool keepFilters)
{
    // Done even when the filters are kept, because the set of bus objects depends on the
    // configuration and cached entries may no longer fit it.
    ClearObjectCache();
    if (keepFilters)
        return;
    const sMixerConfigurationSettings settings = mBox->GetMixerConfiguration();
    cStageBoxScene copy;
    for (UWORD scene = 0; scene < SceneNumbers::kNumberOfScenes; ++scene) {
        if (!mStorage->LoadScene(scene, copy))
            continue;
        // Whether any filter counts as set is judged against the new configuration, so the flag
        // can change although the filter did not. Scenes whose flag stays the same are skipped,
        // which avoids rewriting every scene.
        const bool any = copy.mFilter.AreAnyFiltersSet(settings);
        if (any == copy.mHeader.mHasFilters)
            continue;
        copy.mHeader.mHasFilters = any;
        InformOthersSceneHeaderChanged(scene);
        if (scene == mWorkingSceneNumber)
            mScene.mHeader.mHasFilters = any;
        mStorage->SaveScene(scene, copy);
    }
}

// ---------------------------------------------------------------- scene update

void cKRXStageBoxSceneManager::QueueUpdate(UWORD scene, const char* name, bool update)
{
    // Builds a queue entry for a single object of a single scene. In QueueUpdateScene, objects
    // chosen by a filter flag pass false for update, while the mixers and DCA levels, queued
    // whatever the flags say, pass true.
    sAddObjectToSceneInfo entry;
    entry.mScene = scene;
    entry.SetName(name);
    AddObjectToScene(entry, update);
}

// Turns mUpdateFilter into object names, in the order inputs, FX, buses, mixers, other objects,
// preamps and IP controllers. Names count from 1 and flag arrays from 0, hence the n - 1 indexing.
void cKRXStageBoxSceneManager::QueueUpdateScene(UWORD scene)
{
    using namespace KRXStageBoxSceneNames;
    const cStageBoxSceneSafesOrRecallFilter& filter = mUpdateFilter;
    char name[64];
    for (int n = 1; n <= cStageBoxSceneSafesOrRecallFilter::kInputs; ++n) {
        for (const sInputUpdate& update : kInputUpdates) {
            if (!filter.mInput[n - 1].mFlag[update.mFlag])
                continue;
            for (const char* format : update.mFormats) {
                if (!format)
                    break;
                std::snprintf(name, sizeof(name), format, n);
                QueueUpdate(scene, name, false);
            }
        }
    }
    // A mixer object is shared by many channels, so no single channel flag decides whether it is
    // queued.
    QueueUpdate(scene, "Input Mixer", true);
    for (int u = 1; u <= cStageBoxSceneSafesOrRecallFilter::kFXUnits; ++u) {
        if (filter.mFX[u - 1].mFlag[sFXSceneSafeRecallFilter::eUnit]) {
            std::snprintf(name, sizeof(name), "FX Manager %02d", u);
            QueueUpdate(scene, name, false);
        }
        if (filter.mFX[u - 1].mFlag[sFXSceneSafeRecallFilter::ePEQ]) {
            std::snprintf(name, sizeof(name), "Parametric EQ, FX Return Left %02d", u);
            QueueUpdate(scene, name, false);
            std::snprintf(name, sizeof(name), "Parametric EQ, FX Return Right %02d", u);
            QueueUpdate(scene, name, false);
        }
    }
    QueueUpdate(scene, "FX Return Mixer", true);

    const sMixerConfigurationSettings settings = mBox->GetMixerConfiguration();
    auto updateBus = [&](const char* type, eChannelStripType strip, int index, const char* side) {
        // Translates strip type and index into the number of the mix's flag record. The side plays
        // no part, so the left and right objects of a stereo bus follow the same flags. A number
        // beyond the record array is skipped before it can be used as an index.
        const UBYTE mix = settings.GetNumberOfMixChannel(strip, static_cast<UBYTE>(index));
        if (mix >= cStageBoxSceneSafesOrRecallFilter::kMixes)
            return;
        const sMixSceneSafeRecallFilter& record = filter.mMix[mix];
        for (const sMixUpdate& update : kMixUpdates) {
            if (!record.mFlag[update.mFlag])
                continue;
            for (int object : update.mObjects) {
                if (object < 0)
                    break;
                std::snprintf(name, sizeof(name), kMixObjects[object], type, index + 1, side);
                QueueUpdate(scene, name, false);
            }
        }
    };
    auto updateBuses = [&](const char* type, eChannelStripType strip, int count, bool stereo) {
        for (int i = 0; i < count; ++i) {
            if (stereo) {
                updateBus(type, strip, i, "Left");
                updateBus(type, strip, i, "Right");
            } else {
                updateBus(type, strip, i, "");
            }
        }
    };
    updateBuses("Mono Group", eMonoGroupChannelStrip, settings.mNumberOfMonoGroups, false);
    updateBuses("Stereo Group", eStereoGroupChannelStrip, settings.mNumberOfStereoGroups, true);
    updateBuses("Mono Aux", eMonoAuxChannelStrip, settings.mNumberOfMonoAuxes, false);
    updateBuses("Stereo Aux", eStereoAuxChannelStrip, settings.mNumberOfStereoAuxes, true);
    const int mains = settings.GetNumberOfMainMixChannels();
    for (int m = 0; m < mains; ++m) {
        // Same split of the mains as in AddAllDynamicObjects, so that the names asked for here are
        // those stored there.
        if (!settings.mMainLRStereo)
            updateBus("Main", eMainChannelStrip, m, "");
        else if (m == 0 || m == 4) {
            updateBus("Main", eMainChannelStrip, m, "Left");
            updateBus("Main", eMainChannelStrip, m, "Right");
        } else if (m == 2 || m == 3)
            updateBus("Main", eMainChannelStrip, m, "");
    }
    updateBuses("Mono Matrix", eMonoMatrixChannelStrip, settings.mNumberOfMonoMatrices, false);
    updateBuses("Stereo Matrix", eStereoMatrixChannelStrip, settings.mNumberOfStereoMatrices, true);
    QueueUpdate(scene, "Mix Mixer", true);
    QueueUpdate(scene, "FX Send Mixer", true);
    QueueUpdate(scene, "DCA Levels and Mutes", true);

    using tOther = sStageBoxOtherSceneSafeRecallFilter;
    const bool* other = filter.mOther.mFlag;
    if (other[tOther::ePatchBay])
        QueueUpdate(scene, "Channel Mapper", false);
    if (other[tOther::eOutputPolarity])
        QueueUpdate(scene, "Output Socket Polarity", false);
    if (other[tOther::eGanging])
        QueueUpdate(scene, "Channel Ganging", false);
    if (other[tOther::eTalkbackHPF])
        QueueUpdate(scene, "Talkback Highpass Filter", false);
    if (other[tOther::eFXGlobalTap])
        QueueUpdate(scene, "FX Global Tap Tempo", false);
    if (other[tOther::eGlobalDirectOut])
        QueueUpdate(scene, "Global Direct Outputs", false);
    if (other[tOther::eDigitalOutputSampleRate]) {
        for (int i = 1; i <= 16; ++i) {
            std::snprintf(name, sizeof(name), "StageBox Corvex Digital Output, Number %02d", i);
            QueueUpdate(scene, name, false);
        }
    }
    if (other[tOther::eCorvelMonitor])
        QueueUpdate(scene, "Stagebox Corvex NetObject", false);
    for (int i = 1; i <= cStageBoxSceneSafesOrRecallFilter::kPreamps; ++i) {
        if (filter.mPreamp[i - 1].mFlag[0]) {
            std::snprintf(name, sizeof(name), "StageBox Analogue Input, Number %02d", i);
            QueueUpdate(scene, name, false);
        }
    }
    for (int i = 1; i <= cStageBoxSceneSafesOrRecallFilter::kPreamps; ++i) {
        if (!filter.mExpanderPreamp[i - 1].mFlag[0])
            continue;
        std::snprintf(name, sizeof(name), "StageBox Corvex Analogue Input, Number %02d", i);
        QueueUpdate(scene, name, false);
        // One digital input goes with two analogue inputs, and the flag of the odd one decides for
        // it. Input 5 refreshes digital input (5 + 1) / 2 = 3, while input 6 refreshes only its
        // own analogue object.
        if (i % 2 == 1) {
            std::snprintf(name, sizeof(name), "StageBox Corvex Digital Input, Number %02d", (i + 1) / 2);
            QueueUpdate(scene, name, false);
        }
    }
    for (int type = 0; type < 2; ++type) {
        for (int i = 1; i <= sIPControllersSceneSafeRecallFilter::kPerType; ++i) {
            // The flags of both types lie in one array, the second type starting at kPerType.
            // Number 2 of the first type is at index 1, and number 2 of the second at kPerType +
            // 1.
            if (!filter.mIPControllers.mFlag[type * sIPControllersSceneSafeRecallFilter::kPerType + i - 1])
                continue;
            std::snprintf(name, sizeof(name), type == 0 ? "StageBox Lumo6 Manager %02d" : "StageBox Lumo8 Manager %02d",
                          i);
            QueueUpdate(scene, name, false);
        }
    }
}

bool cKRXStageBoxSceneManager::UpdateScenes(UWORD first, UWORD last)
{
    // An empty range counts as success and queues nothing.
    if (last < first)
        return true;
    bool result = true;
    // Only user scenes are refreshed; a range past them is not walked file by file.
    if (last >= SceneNumbers::kNumberOfScenes) {
        result = false;
        last = SceneNumbers::kNumberOfScenes - 1;
    }
    // The counter is wider than UWORD, so stepping past the last scene cannot wrap to 0. If first
    // itself lies beyond the user scenes, last has been lowered below it and the loop does not
    // run; the result is still false.
    for (ULONG scene = first; scene <= last; ++scene) {
        cSceneHeader header;
        ReadSceneHeader(static_cast<UWORD>(scene), header);
        // Locked scenes and scenes without data are passed over but do not stop the rest. For the
        // range 3 to 5 with 4 locked, 3 and 5 are queued and the result is false.
        if (header.mLocked || !header.mHasData) {
            result = false;
            continue;
        }
        QueueUpdateScene(static_cast<UWORD>(scene));
    }
    return result;
}
