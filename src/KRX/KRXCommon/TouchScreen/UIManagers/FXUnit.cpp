/*
 * Mirrors one FX manager's program and works out where the controls of its parameter slots link.
 * Reports arrive in EntrypointMessage, pass through the Update methods, which drop repeats, and
 * leave as Qt signals and as messages to linked objects. CreateAssignments has to run before any
 * slot is linked, because it fixes the name prefix and decides between direct links and local
 * intermediates. Names are shared between threads under one mutex, program type and flags are
 * atomics, and work on the message side is done under the poll lock.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/LibraryKey.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "QZNet/Core/ContinuousController.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/Syscall.h"

#include <cstdio>
#include <cstring>

cFXUnit::cFXUnit(UBYTE unit, const char* name, cAudioSendReceivePointManager* manager)
    : QObject(nullptr), cNetObject(name, kNumberOfParameters, false, false),
      cAudioReceivePointParent(PARENT_FX_UNIT), cAudioSendPointParent(PARENT_FX_UNIT), mFXUnitNumber(unit),
      mProgramName(QStringLiteral("NoProgLoaded")), mAudioSendReceivePointManager(manager),
      mFXReturnLeftReceivePoint(manager->GetReceivePoint(TARGET_FX_RETURN_INPUT, UWORD(2 * unit))),
      mFXReturnRightReceivePoint(manager->GetReceivePoint(TARGET_FX_RETURN_INPUT, UWORD(2 * unit + 1)))
{
    // Matches the empty rack that the program type starts with, so the first reported program is
    // compared against the right I/O kind.
    mExpandedIOType = cFXGUIIdentity::GetSFXUnitType(IFX_PROG_EMPTY_RACK).ioConfiguration[0];
    ClaimParentage();
    // The flags describe the patch as it stands; nobody is told of them yet.
    mFXSendIsShort = CheckIfFXSendIsShort();
    mFXReturnIsShort = CheckIfFXReturnIsShort();
    mFXIsInserted = CheckIfFXIsInserted();
    mFXIsDualMonoInsert = CheckIfFXIsDualMonoInsert();

    cAudioReceivePoint* first = GetAudioReceivePoint(0);
    cAudioReceivePoint* second = GetAudioReceivePoint(1);
    cAudioSendPoint* output = GetAudioSendPoint(0);
    // Each name signal is connected before its name is read, so a change that comes after the read
    // still reaches the slot.
    connect(first, &cAudioReceivePoint::SendPointsParentBasedNameChanged, this,
            &cFXUnit::FirstReceivePointsSendPointsParentBasedNameChanged);
    mFirstReceivePointName = first->GetSendPointsParentBasedName();
    connect(second, &cAudioReceivePoint::SendPointsParentBasedNameChanged, this,
            &cFXUnit::SecondReceivePointsSendPointsParentBasedNameChanged);
    mSecondReceivePointName = second->GetSendPointsParentBasedName();
    connect(output, &cAudioSendPoint::FirstReceivePointsParentBasedNameChanged, this,
            &cFXUnit::FirstSendPointsFirstReceivePointsParentBasedNameChanged);
    mFirstSendPointName = output->GetReceivePointsParentBasedName();
}

cFXUnit::~cFXUnit()
{
    // No message may reach the unit or its intermediates once they start to go.
    cSyscallPollLocker lock;
    Unregister();
    for (cFXCCIntermediate*& intermediate : mFXCCIntermediates) {
        delete intermediate;
        intermediate = nullptr;
    }
    ReleaseAllReceivePoints();
    ReleaseAllSendPoints();
}

// Inputs and outputs are numbered in pairs across the rack: unit 3 claims inputs 6 and 7 and
// outputs 6 and 7. Send points are validated last, once all four belong to the unit.
void cFXUnit::ClaimParentage()
{
    const UWORD first = UWORD(2 * mFXUnitNumber);
    ClaimChildTarget(TARGET_FX_UNIT_INPUT, first, mAudioSendReceivePointManager, true);
    ClaimChildTarget(TARGET_FX_UNIT_INPUT, UWORD(first + 1), mAudioSendReceivePointManager, true);
    ClaimChildSource(SOURCE_FX_UNIT_OUTPUT, first, mAudioSendReceivePointManager, true);
    ClaimChildSource(SOURCE_FX_UNIT_OUTPUT, UWORD(first + 1), mAudioSendReceivePointManager, true);
    mAudioSendReceivePointManager->PerformInitialSendPointValidation(this);
}

// Builds "FX Manager 04" for unit 3, preceded by whatever prefix CreateAssignments has stored;
// until then the prefix is empty.
void cFXUnit::SetFXCCName(char* buffer) const
{
    char format[kNetObjectNameLength];
    std::snprintf(format, sizeof(format), "%s%s", mNamePrefix, "FX Manager %02d");
    std::snprintf(buffer, kNetObjectNameLength, format, mFXUnitNumber + 1);
}

void cFXUnit::CreateAssignments(const char* prefix)
{
    // A null or empty prefix leaves the unit linking straight to the manager. A longer one than
    // kPrefixLength is cut to fit.
    if (prefix && prefix[0] != 0) {
        std::snprintf(mNamePrefix, sizeof(mNamePrefix), "%s", prefix);
        // Set only after the prefix is complete: a thread that sees true through
        // UsesCCIntermediates then also sees the whole prefix when it builds the manager's name.
        mUseCCIntermediates = true;
    }
    char manager[kNetObjectNameLength];
    SetFXCCName(manager);
    CreateAssignmentsUtility(manager, M_PROGRAM_TYPE, GetObjectName(), M_PROGRAM_TYPE, false, 0, 1);
    CreateAssignmentsUtility(manager, M_PROGRAM_NAME, GetObjectName(), M_PROGRAM_NAME, true, 0, 1);
}

bool cFXUnit::IsSlotValid(UWORD slot) const
{
    if (slot < kNumberOfSlots)
        return true;
    QZ_ERROR("FX Unit %02d: parameter slot %d outside 0-47", mFXUnitNumber + 1, int(slot));
    return false;
}

// With intermediates on, asking for the name also creates the slot's object, so the name handed
// back already belongs to a registered object. The text must stay the same as the one in
// CreateCCIntermediate, or controls would link to a name that no object has.
void cFXUnit::GetFXCCNameToLinkTo(char* buffer, UWORD slot)
{
    if (!IsSlotValid(slot)) {
        buffer[0] = 0;
        return;
    }
    if (!UsesCCIntermediates()) {
        SetFXCCName(buffer);
        return;
    }
    CreateCCIntermediate(slot);
    std::snprintf(buffer, kNetObjectNameLength, "FX %02d Continuous Control Intermediate %02d", mFXUnitNumber + 1,
                  slot + 1);
}

// An intermediate serves one slot and has fixed parameters; the manager serves all 48 and needs
// the slot added. Slot 5 has its value at 0x1007 and its range at 0x1037. The values fill 0x1002
// to 0x1031, right below the first range, so raising the slot count means moving
// kManagerSlotRange.
UWORD cFXUnit::GetFXCCRangeParamToLinkTo(UWORD slot) const
{
    if (!IsSlotValid(slot))
        return 0;
    return UsesCCIntermediates() ? UWORD(M_CONTINUOUS_CONTROLLER_RANGE) : UWORD(kManagerSlotRange + slot);
}

UWORD cFXUnit::GetFXCCValueParamToLinkTo(UWORD slot) const
{
    if (!IsSlotValid(slot))
        return 0;
    return UsesCCIntermediates() ? UWORD(M_CONTINUOUS_CONTROLLER_VALUE) : UWORD(kManagerSlotValue + slot);
}

void cFXUnit::CreateCCIntermediate(UWORD slot)
{
    if (!IsSlotValid(slot))
        return;
    char name[kNetObjectNameLength];
    std::snprintf(name, sizeof(name), "FX %02d Continuous Control Intermediate %02d", mFXUnitNumber + 1, slot + 1);
    {
        // Check and creation share one hold of the mutex, so two threads asking for the same slot
        // make one object. The early return also skips the links below, which keeps a slot linked
        // to the manager once. The poll lock is taken inside the mutex; code needing both must
        // keep that order or risk a deadlock.
        QMutexLocker guard(&mIntermediateMutex);
        if (mFXCCIntermediates[slot])
            return;
        cSyscallPollLocker lock;
        mFXCCIntermediates[slot] = new cFXCCIntermediate(name);
    }
    char manager[kNetObjectNameLength];
    SetFXCCName(manager);
    CreateAssignmentsUtility(manager, UWORD(kManagerSlotRange + slot), name, M_CONTINUOUS_CONTROLLER_RANGE, false, 0,
                             1);
    CreateAssignmentsUtility(manager, UWORD(kManagerSlotValue + slot), name, M_CONTINUOUS_CONTROLLER_VALUE, true, 0,
                             1);
}

// Looked up from the current program on each call instead of being stored, so it cannot lag behind
// the program type.
sFXUnitType cFXUnit::GetSFXUnitType() const { return cFXGUIIdentity::GetSFXUnitType(GetIFXDSPProgType()); }

QString cFXUnit::GetProgramName() const
{
    // The copy is made under the mutex because the message thread may be replacing the string.
    QMutexLocker lock(&mNameMutex);
    return mProgramName;
}

QString cFXUnit::GetFirstReceivePointName() const
{
    QMutexLocker lock(&mNameMutex);
    return mFirstReceivePointName;
}

QString cFXUnit::GetSecondReceivePointName() const
{
    QMutexLocker lock(&mNameMutex);
    return mSecondReceivePointName;
}

QString cFXUnit::GetFirstSendPointName() const
{
    QMutexLocker lock(&mNameMutex);
    return mFirstSendPointName;
}

// Compares and replaces in one step, and lets go of the mutex before returning. Callers emit their
// signal after that, so a slot that calls a name getter does not block on the non-recursive mutex.
bool cFXUnit::StoreName(QString& stored, const QString& name)
{
    QMutexLocker lock(&mNameMutex);
    if (stored == name)
        return false;
    stored = name;
    return true;
}

void cFXUnit::FirstReceivePointsSendPointsParentBasedNameChanged(QString ReceivePointName)
{
    if (StoreName(mFirstReceivePointName, ReceivePointName))
        emit FirstReceivePointNameChanged(ReceivePointName);
}

void cFXUnit::SecondReceivePointsSendPointsParentBasedNameChanged(QString ReceivePointName)
{
    if (StoreName(mSecondReceivePointName, ReceivePointName))
        emit SecondReceivePointNameChanged(ReceivePointName);
}

void cFXUnit::FirstSendPointsFirstReceivePointsParentBasedNameChanged(QString SendPointName)
{
    if (StoreName(mFirstSendPointName, SendPointName))
        emit FirstSendPointNameChanged(SendPointName);
}

void cFXUnit::UpdateProgramType(eIFXDSPProgType type)
{
    // The exchange stores the new program and yields the old one in one step; a repeated report
    // ends here without signals.
    const SLONG old = mIFXDSPProgType.exchange(type);
    if (old == type)
        return;
    const eFXUnitType oldType = cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType(old)).type;
    const sFXUnitType record = cFXGUIIdentity::GetSFXUnitType(type);
    const UBYTE expanded = record.ioConfiguration[0];
    if (expanded != mExpandedIOType) {
        // Stored ahead of the validation and the messages below, so whatever asks for the I/O kind
        // meanwhile gets the new one.
        mExpandedIOType = expanded;
        // Linked objects see a flag only while the I/O kind is 0, so a flag that stays the same
        // can still change for them: with a short return, going from kind 0 to kind 1 turns their
        // value from 1 to 0. Hence the explicit posts when validation left the flag alone.
        const bool returnShort = mFXReturnIsShort;
        const bool sendShort = mFXSendIsShort;
        // The new I/O kind may change what the unit's points may feed.
        mAudioSendReceivePointManager->PerformInitialReceivePointValidation(this);
        // A flag that changed in the validation was posted by its update.
        if (returnShort == mFXReturnIsShort)
            PostMessage(M_RETURN_IS_SHORT, mFXReturnIsShort && expanded == 0);
        if (sendShort == mFXSendIsShort)
            PostMessage(M_SEND_IS_SHORT, mFXSendIsShort && expanded == 0);
        emit ExpandedIOTypeChanged(this);
    }
    // Different programs can share an effect type, so this signal may stay out while the program
    // signal below is still sent.
    if (record.type != oldType)
        emit EFXUnitTypeChanged(this);
    emit IFXDSPProgTypeChanged(this);
}

void cFXUnit::UpdateProgramName(const char* name)
{
    // Trimming first makes a name padded with blanks equal to the stored one, so no change is
    // signalled.
    const QString trimmed = QString::fromLocal8Bit(name).trimmed();
    if (StoreName(mProgramName, trimmed))
        emit ProgramNameChanged(trimmed);
}

void cFXUnit::SendProgramName(QString name)
{
    // One byte more than the longest name and zero-filled, so the text stays terminated even when
    // strncpy uses all 19 bytes. The limit counts bytes after conversion, not characters.
    char text[kProgramNameLength + 1] = {};
    const QByteArray bytes = name.toLocal8Bit();
    std::strncpy(text, bytes.constData(), kProgramNameLength);
    {
        cSyscallPollLocker lock;
        InformBytes(M_PROGRAM_NAME, text, sizeof(text));
    }
    // Uses the text as sent, so a name cut to 19 bytes is shown cut here too. It runs after the
    // poll lock is released, which keeps the signal's slots from running under it.
    UpdateProgramName(text);
}

void cFXUnit::PostMessage(UWORD method, bool value)
{
    const UBYTE byte = value ? 1 : 0;
    cSyscallPollLocker lock;
    InformBytes(method, &byte, 1);
}

void cFXUnit::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_PROGRAM_TYPE:
        // The length is checked before the two bytes of the program type are read; a shorter
        // message changes nothing.
        if (message.RequireLength(2, GetObjectName()))
            UpdateProgramType(eIFXDSPProgType(message.GetDataBufferUWORD(0)));
        break;
    case M_PROGRAM_NAME: {
        // Read only within the data: up to its terminator, the data's end or
        // the longest name, whichever comes first.
        char name[kProgramNameLength + 1] = {};
        const char* data = reinterpret_cast<const char*>(message.GetDataBuffer());
        for (int i = 0; i < kProgramNameLength && i < message.GetLength() && data[i] != 0; ++i)
            name[i] = data[i];
        UpdateProgramName(name);
        break;
    }
    // These flags are worked out here from the patch, so a received value is passed on without
    // being stored.
    case M_RETURN_IS_SHORT:
    case M_SEND_IS_SHORT:
    case M_IS_INSERTED: InformOtherObjects(message); break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}

// Gives an object its current value when it links. The short flags are masked by the I/O kind just
// as in UpdateProgramType, so late and early linkers agree; the insert flag goes out unmasked.
// Other parameters are left to the base class.
void cFXUnit::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const bool standard = mExpandedIOType == 0;
    UBYTE value;
    switch (sourceMethod) {
    case M_RETURN_IS_SHORT: value = UBYTE(mFXReturnIsShort && standard); break;
    case M_SEND_IS_SHORT: value = UBYTE(mFXSendIsShort && standard); break;
    case M_IS_INSERTED: value = UBYTE(mFXIsInserted.load()); break;
    default: cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod); return;
    }
    SendBytes(connectionId, handle, destinationMethod, &value, 1);
}

// The program is the third byte of the preset's first block, so a block of 4, 0, 7 means program
// 7. Missing or short data is logged and counts as the empty rack, so callers still get a usable
// record.
sFXUnitType cFXUnit::GetFXUnitTypeFromLibrary(const sLibraryKey& key, const QList<QList<UBYTE>>& data)
{
    eIFXDSPProgType program = IFX_PROG_EMPTY_RACK;
    if (data.isEmpty())
        QZ_ERROR("LibraryData missing: %s", key.mName.toLocal8Bit().constData());
    else if (data.first().size() < 3)
        QZ_ERROR("LibraryData invalid: %s", key.mName.toLocal8Bit().constData());
    else
        program = eIFXDSPProgType(data.first().at(2));
    return cFXGUIIdentity::GetSFXUnitType(program);
}

// Unreadable preset data therefore lands in the class of the empty rack.
UBYTE cFXUnit::GetFXClassTypeIndex(const sLibraryKey& key, const QList<QList<UBYTE>>& data)
{
    return UBYTE(FXUnitTypes::GetClassIndex(GetFXUnitTypeFromLibrary(key, data)));
}

void cFXUnit::PrintSendReceivePoints() const
{
    QZ_ERROR("FXUnit: %d,   IFXDSPProgType: %d,   \"%s\"", int(mFXUnitNumber), int(GetIFXDSPProgType()),
             GetProgramName().toLocal8Bit().constData());
    PrintReceivePoints();
    PrintSendPoints();
}
