#include "KRX/StageBox/Core/DspDiagnosticManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/DSPM5637x.h"
#include "QZNet/Core/QZNetMethods.h"

cDspDiagnosticManager::cDspDiagnosticManager(cDSPM5637x** monitorCores, cDSPM5637x** fxCores)
    : cNetObject("DSP Diagnostic Manager", 0, false, false)
{
    for (int i = 0; i < 2; ++i)
        mCores[i] = monitorCores ? monitorCores[i] : nullptr;
    for (int i = 0; i < 8; ++i)
        mCores[2 + i] = fxCores ? fxCores[i] : nullptr;
}

cDspDiagnosticManager::~cDspDiagnosticManager()
{
    Unregister();
}

cDSPM5637x* cDspDiagnosticManager::Core(UBYTE number) const
{
    if (number >= kDSPCount) {
        QZ_ERROR("DSP number out-of-range, DSP Number = %d", number);
        return nullptr;
    }
    return mCores[number];
}

void cDspDiagnosticManager::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_DSP_DIAGNOSTIC_READ:
        Read(message);
        break;
    case M_DSP_DIAGNOSTIC_WRITE:
        Write(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cDspDiagnosticManager::Read(cQZNetMessage& message)
{
    if (!message.RequireLength(6, mObjectName))
        return;
    const UBYTE number = message.GetDataBufferUBYTE(0);
    const UBYTE memory = message.GetDataBufferUBYTE(1);
    const UWORD start = message.GetDataBufferUWORD(2);
    const UWORD count = message.GetDataBufferUWORD(4);
    cDSPM5637x* core = Core(number);
    if (!core)
        return;
    if (count > kMaxReadCount) {
        // The reply could not carry them: its length is 16 bits.
        QZ_ERROR("DSP diagnostic read of %d words refused, at most %d fit a reply", count, kMaxReadCount);
        return;
    }
    if (ULONG(start) + count > cDSPM5637x::kAddressLimit) {
        // A read command past the last address would carry the excess in bits
        // the command word keeps at 0: those words are answered as 0 unread.
        QZ_ERROR("DSP diagnostic read from %X of %d words runs past the end of memory", start, count);
    }
    mSystemMessage.SetLength(UWORD(4 + 4 * count));
    mSystemMessage.SetDataBufferUWORD(start, 0);
    mSystemMessage.SetDataBufferUWORD(count, 2);
    for (UWORD i = 0; i < count; ++i) {
        const ULONG address = ULONG(start) + i;
        ULONG value = 0;
        if (address < cDSPM5637x::kAddressLimit) {
            if (memory == kMemoryP)
                value = core->ReadULONGPMem(address);
            else if (memory == kMemoryX)
                value = core->ReadULONGXMem(address);
            else if (memory == kMemoryY)
                value = core->ReadULONGYMem(address);
        }
        mSystemMessage.SetDataBufferULONG(value, 4 + 4 * i);
    }
    ReplyWithSystemMessage(message);
}

void cDspDiagnosticManager::Write(cQZNetMessage& message)
{
    if (!message.RequireLength(10, mObjectName))
        return;
    const UBYTE number = message.GetDataBufferUBYTE(0);
    const UBYTE memory = message.GetDataBufferUBYTE(1);
    const UWORD start = message.GetDataBufferUWORD(2);
    UWORD count = message.GetDataBufferUWORD(4);
    const ULONG value = message.GetDataBufferULONG(6);
    cDSPM5637x* core = Core(number);
    if (!core || memory > kMemoryY)
        return;
    if (ULONG(start) + count > cDSPM5637x::kAddressLimit) {
        // One message for the whole excess rather than one per address.
        QZ_ERROR("DSP diagnostic write from %X of %d words runs past the end of memory", start, count);
        count = UWORD(cDSPM5637x::kAddressLimit - start);
    }
    for (UWORD i = 0; i < count; ++i) {
        const ULONG address = ULONG(start) + i;
        if (memory == kMemoryP)
            core->WriteULONGPMem(address, value);
        else if (memory == kMemoryX)
            core->WriteULONGXMem(address, value);
        else
            core->WriteULONGYMem(address, value);
    }
}
