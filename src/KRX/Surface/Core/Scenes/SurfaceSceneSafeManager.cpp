/*
 * Maps net parameters onto the bools of one scene-safe record, mFilter. Flag turns a method number
 * into the address of its bool; EntrypointMessage uses it to write and announce changes, and
 * UpdateNewObject to send a newcomer the present value. A MIDI strip's all-safe parameter has no
 * bool of its own: it is worked out from the strip's flags, so a change on either side may have to
 * be announced on the other.
 */
#include "KRX/Surface/Core/Scenes/SurfaceSceneSafeManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"

// A member that changes the record's size would change the message format with it; the build stops
// here instead.
static_assert(sizeof(cSurfaceSceneSafesOrRecallFilter) == cSurfaceSceneSafesOrRecallFilter::kMessageLength,
              "the surface scene safes block is the record's bytes");

cSurfaceSceneSafeManager::cSurfaceSceneSafeManager(const char* name, cNonVolatileStorageManager& storage)
    : cSceneSafeManagerBase<cSurfaceSceneSafesOrRecallFilter>(name, kNumberOfParameters, storage,
                                                               StorageGuards::kSurfaceSceneSafeManager)
{
}

cSurfaceSceneSafeManager::~cSurfaceSceneSafeManager()
{
    Unregister();
}

// The index is the distance from the start of the block that holds the method: M_SOFT_KEY + 3
// gives mSoftKey[3]. Null comes back for methods without a bool, which includes the
// M_MIDI_STRIP_ALL block and M_IGNORED, so callers have to test the result.
bool* cSurfaceSceneSafeManager::Flag(UWORD method)
{
    using tOther = sSurfaceOtherSceneSafeRecallFilters;
    using tStrip = sMIDIStripSceneSafeRecallFilters;
    cSurfaceSceneSafesOrRecallFilter& s = *mFilter;
    if (method >= M_BANKS_AND_SOFT_ROTARIES && method < M_SOFT_KEY)
        return &s.mOther.mFlag[tOther::eBankSwitcherLeft + (method - M_BANKS_AND_SOFT_ROTARIES)];
    if (method >= M_SOFT_KEY && method < M_MIDI_STRIP_ALL)
        return &s.mSoftKey[method - M_SOFT_KEY];
    if (method >= M_MIDI_STRIP_MIDI && method < M_MIDI_STRIP_NAME_COLOUR)
        return &s.mMIDIStrip[method - M_MIDI_STRIP_MIDI].mFlag[tStrip::eMIDI];
    if (method >= M_MIDI_STRIP_NAME_COLOUR && method < M_SURFACE_PREAMP)
        return &s.mMIDIStrip[method - M_MIDI_STRIP_NAME_COLOUR].mFlag[tStrip::eNameAndColour];
    if (method >= M_SURFACE_PREAMP && method < M_EXPANDER_PREAMP)
        return &s.mSurfacePreamp[method - M_SURFACE_PREAMP].mFlag[0];
    if (method >= M_EXPANDER_PREAMP && method < M_IO_PORT_CARD_4)
        return &s.mExpanderPreamp[method - M_EXPANDER_PREAMP].mFlag[0];
    switch (method) {
    case M_IO_PORT_CARD_4: return &s.mOther.mFlag[tOther::eIOPortCard4];
    case M_IO_PORT_CARD_5: return &s.mOther.mFlag[tOther::eIOPortCard5];
    case M_OUTPUT_POLARITY: return &s.mOther.mFlag[tOther::eOutputPolarity];
    case M_DIGITAL_OUTPUT_SAMPLE_RATE: return &s.mOther.mFlag[tOther::eDigitalOutputSampleRate];
    default: break;
    }
    if (method >= M_LUMO6 && method < M_IGNORED)
        return &s.mIPControllers.mFlag[method - M_LUMO6];
    return nullptr;
}

bool cSurfaceSceneSafeManager::IsMIDIStripAllSafe(int strip) const
{
    return mFilter->mMIDIStrip[strip].AreAllFiltersSet();
}

void cSurfaceSceneSafeManager::SetSoftkeySafe(UBYTE key, bool value)
{
    // The key comes in as a plain byte, so one past the last soft key is ignored rather than
    // written outside the array. Like the other single-flag setters, this does not announce the
    // change.
    if (key < cSurfaceSceneSafesOrRecallFilter::kSoftKeys)
        mFilter->mSoftKey[key] = value;
}

void cSurfaceSceneSafeManager::SetPreampSafe(UBYTE preamp, bool value)
{
    if (preamp < cSurfaceSceneSafesOrRecallFilter::kSurfacePreamps)
        mFilter->mSurfacePreamp[preamp].mFlag[0] = value;
}

void cSurfaceSceneSafeManager::SetCorvexPreampSafe(UBYTE preamp, bool value)
{
    if (preamp < cSurfaceSceneSafesOrRecallFilter::kExpanderPreamps)
        mFilter->mExpanderPreamp[preamp].mFlag[0] = value;
}

void cSurfaceSceneSafeManager::SetMIDIStripMIDISafe(UBYTE strip, bool value)
{
    if (strip < cSurfaceSceneSafesOrRecallFilter::kMIDIStrips)
        mFilter->mMIDIStrip[strip].mFlag[sMIDIStripSceneSafeRecallFilters::eMIDI] = value;
}

void cSurfaceSceneSafeManager::SetMIDIStripNameAndColourSafe(UBYTE strip, bool value)
{
    if (strip < cSurfaceSceneSafesOrRecallFilter::kMIDIStrips)
        mFilter->mMIDIStrip[strip].mFlag[sMIDIStripSceneSafeRecallFilters::eNameAndColour] = value;
}

// Sets the strip's flags together and announces the MIDI and the name-and-colour parameter; the
// all-safe parameter itself is left to the caller.
void cSurfaceSceneSafeManager::SetMIDIStripAllSafe(UBYTE strip, bool value)
{
    if (strip >= cSurfaceSceneSafesOrRecallFilter::kMIDIStrips)
        return;
    mFilter->mMIDIStrip[strip].SetAll(value);
    InformOtherObjectsOfSceneSafeChange(static_cast<UWORD>(M_MIDI_STRIP_MIDI + strip), value);
    InformOtherObjectsOfSceneSafeChange(static_cast<UWORD>(M_MIDI_STRIP_NAME_COLOUR + strip), value);
}

void cSurfaceSceneSafeManager::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == M_ALL_GET_CURRENT_STORE) {
        GetStatus(message);
        return;
    }
    if (method == M_ALL_SET_CURRENT_STORE) {
        SetStatus(message);
        return;
    }
    if (method == M_IGNORED)
        return;
    const bool allSafe = method >= M_MIDI_STRIP_ALL && method < M_MIDI_STRIP_MIDI;
    // All-safe methods have no bool, so a null flag means an unknown method only when allSafe is
    // false.
    bool* flag = allSafe ? nullptr : Flag(method);
    if (!allSafe && !flag) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(1, mObjectName))
        return;
    const bool value = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (allSafe) {
        SetMIDIStripAllSafe(static_cast<UBYTE>(method - M_MIDI_STRIP_ALL), value);
        InformOtherObjects(message);
        return;
    }
    // A strip's own flags also move its all-safe parameter.
    int strip = -1;
    // The MIDI and name-and-colour blocks follow each other with one entry per strip, so the
    // remainder gives the strip for both: with 8 strips, distance 10 would be strip 2.
    if (method >= M_MIDI_STRIP_MIDI && method < M_SURFACE_PREAMP)
        strip = (method - M_MIDI_STRIP_MIDI) % cSurfaceSceneSafesOrRecallFilter::kMIDIStrips;
    // Taken before the write; afterwards the old state could no longer be worked out.
    const bool wasAllSafe = strip >= 0 && IsMIDIStripAllSafe(strip);
    *flag = value;
    InformOtherObjects(message);
    // The all-safe parameter is sent just when it flips, and its new value is then the opposite of
    // the old one.
    if (strip >= 0 && IsMIDIStripAllSafe(strip) != wasAllSafe)
        InformOtherObjectsOfSceneSafeChange(static_cast<UWORD>(M_MIDI_STRIP_ALL + strip), !wasAllSafe);
}

// A newly linked object is sent the present value; for an all-safe parameter it is computed from
// the strip's flags at that moment.
void cSurfaceSceneSafeManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    bool value = false;
    if (sourceMethod >= M_MIDI_STRIP_ALL && sourceMethod < M_MIDI_STRIP_MIDI) {
        value = IsMIDIStripAllSafe(sourceMethod - M_MIDI_STRIP_ALL);
    } else if (bool* flag = Flag(sourceMethod)) {
        value = *flag;
    } else {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendFlagValue(connectionId, handle, destinationMethod, value);
}

