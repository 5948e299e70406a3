/*
 * Keeps one persistent flag for the processing order and mirrors it to the FPGA and to linked
 * network objects. Changes arrive as a parameter message, a status block or a reset and pass
 * through the select's SetPEQComp, which stores the flag and then has the driver write the
 * coefficient word. The driver creates the select and the select calls back into the driver, so
 * each holds a pointer to the other.
 */
#include "KRX/StageBox/Core/Processing/ProcessingOrderingSelect.h"

#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/FPGAAudioProc.h"
#include "KRX/StageBox/Core/Processing/OwnMessage.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KRX/StageBox/Core/Processing/StoreMethods.h"
#include "KTS-Standards/ValueEncodings.h"

cProcessingOrderingSelect::cProcessingOrderingSelect(const char* name, cProcessingOrderingSelectDriver* driver,
                                                     cNonVolatileStorageManager& storage)
    : cNetObject(name, 1, false, false), mDriver(driver), mRecallFilter(false)
{
    mHeadGuard = storage.Allocate<UWORD>();
    mPEQFirst = storage.Allocate<UBYTE>();
    mTailGuard = storage.Allocate<UWORD>();
    const sStorageGuardPair& guards = StorageGuards::kProcessingOrderingSelect;
    // Matching guards mean the stored flag can be reused, and setting it again serves to program
    // the hardware. Otherwise the defaults go in first and the guards last, so the guards do not
    // vouch for a flag that was not yet written.
    if (storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards)) {
        SetPEQComp(*mPEQFirst != 0);
    } else {
        LoadDefaults();
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
    }
}

cProcessingOrderingSelect::~cProcessingOrderingSelect()
{
    Unregister();
}

void cProcessingOrderingSelect::Inform()
{
    InformOtherObjects(OwnMessage::Byte(mSystemMessage, kPEQThenCompressor, *mPEQFirst));
}

void cProcessingOrderingSelect::SetPEQComp(bool peqFirst)
{
    *mPEQFirst = BoolToUBYTE(peqFirst);
    if (mDriver)
        mDriver->SetPEQComp(peqFirst);
}

void cProcessingOrderingSelect::LoadDefaults()
{
    SetPEQComp(true);
    Inform();
}

void cProcessingOrderingSelect::Reset()
{
    // Cleared here and not in LoadDefaults, so loading defaults alone leaves the recall filter as
    // it was.
    mRecallFilter = false;
    LoadDefaults();
}

void cProcessingOrderingSelect::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod == kPEQThenCompressor) {
        if (!message.RequireLength(1, mObjectName))
            return;
        SetPEQComp(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        // Forwarded after the flag is applied; a short message has already returned, so it does
        // not change the order and is not passed on from here.
        InformOtherObjects(message);
        return;
    }
    if (!StoreMethods::Route(*this, message, mRecallFilter))
        cNetObject::EntrypointMessage(message);
}

void cProcessingOrderingSelect::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    if (sourceMethod != kPEQThenCompressor) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod, BoolToUBYTE(*mPEQFirst != 0));
    SendSystemMessage();
}

void cProcessingOrderingSelect::GetStatus(const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(*mPEQFirst != 0), 1);
    ReplyWithSystemMessage(request);
}

void cProcessingOrderingSelect::SetStatus(const cQZNetMessage& message)
{
    if (!ProcessingMaths::AcceptStatusBlock(message, kStatusLength, kStatusVersion, kStatusVersion,
                                            "Processing Order Select Version Mismatch", mObjectName))
        return;
    const bool peqFirst = UBYTEToBool(message.GetDataBufferUBYTE(1));
    // A block that repeats the current order causes no hardware write and no notification.
    if (peqFirst == (*mPEQFirst != 0))
        return;
    SetPEQComp(peqFirst);
    Inform();
}

cProcessingOrderingSelectDriver::cProcessingOrderingSelectDriver(const char* name, cNonVolatileStorageManager& storage,
                                                                 cFPGAAudioProc* processor, UWORD address)
    : mProcessor(processor), mAddress(address)
{
    // The select's constructor already calls SetPEQComp on this driver, before mAudioObject is
    // assigned. mProcessor and mAddress must therefore be set beforehand, as the initialiser list
    // does.
    mAudioObject = new cProcessingOrderingSelect(name, this, storage);
}

cProcessingOrderingSelectDriver::~cProcessingOrderingSelectDriver()
{
    DestroyAudioObject();
}

void cProcessingOrderingSelectDriver::Reset()
{
    if (cProcessingOrderingSelect* select = GetSelect())
        select->Reset();
}

void cProcessingOrderingSelectDriver::SetRecallFilter(bool filtered)
{
    if (cProcessingOrderingSelect* select = GetSelect())
        select->SetRecallFilter(filtered);
}

void cProcessingOrderingSelectDriver::SetPEQComp(bool peqFirst)
{
    if (mProcessor)
        mProcessor->WriteCoefficientMemory(mAddress, peqFirst ? ULONG(ProcessingMaths::kUnity) : 0);
}
