/*
 * Turns the state of an insert into writes of its send, return and dry-path coefficients. The net
 * object created here decides the timing: it calls MuteReturn first and SetBypassAndLevel some
 * ticks later. Assignment, reset and recall filter calls are handed on to that object, and with a
 * null processor nothing is written.
 */
#include "KRX/StageBox/Core/Processing/InsertDriver.h"

#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/StageBox/Core/FPGAAudioProc.h"
#include "KRX/StageBox/Core/Processing/InsertNetObject.h"

cInsertDriver::cInsertDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                             ULONG sendAddress, ULONG returnAddress, ULONG bypassAddress, bool forceDefaults)
    : mSendAddress(UWORD(sendAddress)), mReturnAddress(UWORD(returnAddress)), mBypassAddress(UWORD(bypassAddress)),
      mProcessor(processor)
{
    mAudioObject = new cInsertNetObject(name, this, storage, forceDefaults);
}

cInsertDriver::~cInsertDriver()
{
    DestroyAudioObject();
}

cInsertNetObject* cInsertDriver::GetInsert() const
{
    return static_cast<cInsertNetObject*>(mAudioObject);
}

void cInsertDriver::AssignInsert(bool assigned)
{
    if (cInsertNetObject* insert = GetInsert())
        insert->SetAssigned(assigned);
}

void cInsertDriver::Reset()
{
    if (cInsertNetObject* insert = GetInsert())
        insert->Reset();
}

void cInsertDriver::SetRecallFilter(bool filtered)
{
    if (cInsertNetObject* insert = GetInsert())
        insert->SetRecallFilter(filtered);
}

void cInsertDriver::MuteReturn(SWORD level)
{
    if (!mProcessor)
        return;
    // The return and the dry path get the same mute coefficient, so neither is heard at full level
    // while the switch is under way. The send is left alone.
    const ULONG coefficient = ULONG(gCoeffLookup.GetCoeff(level, 0, 0));
    mProcessor->WriteCoefficientMemory(mReturnAddress, coefficient);
    mProcessor->WriteCoefficientMemory(mBypassAddress, coefficient);
}

void cInsertDriver::SetBypassAndLevel(bool assigned, bool bypass, bool professional)
{
    if (!mProcessor)
        return;
    // An unassigned insert takes the dry path whatever its bypass flag says. At consumer level the
    // send is scaled by about 0.257 and the return by about 3.884, so the two multiply to 1 and
    // the loop gain stays the same as at professional level.
    if (assigned && !bypass) {
        mProcessor->WriteCoefficientMemory(mReturnAddress, professional ? kReturnUnity : kReturnConsumer);
        mProcessor->WriteCoefficientMemory(mSendAddress, professional ? kSendUnity : kSendConsumer);
        mProcessor->WriteCoefficientMemory(mBypassAddress, 0);
    } else {
        // The send keeps feeding the outboard at its level; nothing comes back.
        mProcessor->WriteCoefficientMemory(mReturnAddress, 0);
        // The return is closed before the dry path opens, so the two are not summed.
        mProcessor->WriteCoefficientMemory(mBypassAddress, kBypassUnity);
        mProcessor->WriteCoefficientMemory(mSendAddress, professional ? kSendUnity : kSendConsumer);
    }
}
