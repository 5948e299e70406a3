#include "KRX/StageBox/Core/DSPM5637x.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/USBDriverDSP.h"

cDSPM5637x::cDSPM5637x(cUSBDriverDSP* transport, UBYTE core) : mCore(core), mTransport(transport)
{
}

void cDSPM5637x::WriteULONGXMem(ULONG address, ULONG value)
{
    if (address >= kAddressLimit) {
        QZ_ERROR("XMem - Address out-of-range, %X", address);
        return;
    }
    if (mTransport)
        mTransport->SetDSPCommand(address | kWriteX, value, mCore);
}

void cDSPM5637x::WriteULONGYMem(ULONG address, ULONG value)
{
    if (address >= kAddressLimit) {
        QZ_ERROR("YMem - Address out-of-range, %X", address);
        return;
    }
    if (mTransport)
        mTransport->SetDSPCommand(address | kWriteY, value, mCore);
}

void cDSPM5637x::WriteULONGPMem(ULONG address, ULONG value)
{
    if (address >= kAddressLimit) {
        QZ_ERROR("PMem - Address out-of-range, %X", address);
        return;
    }
    if (mTransport)
        mTransport->SetDSPCommand(address | kWriteP, value, mCore);
}

ULONG cDSPM5637x::Read(ULONG command)
{
    if (!mTransport)
        return 0;
    mTransport->SetDSPCommand(command, 0, mCore);
    mTransport->USBStart();
    return mTransport->GetDSPData(mCore);
}

ULONG cDSPM5637x::ReadULONGXMem(ULONG address)
{
    return Read(address | kReadX);
}

ULONG cDSPM5637x::ReadULONGYMem(ULONG address)
{
    return Read(address | kReadY);
}

ULONG cDSPM5637x::ReadULONGPMem(ULONG address)
{
    return Read(address | kReadP);
}

namespace DSPM5637xBurst {
constexpr int kBurst = 64;
} // namespace DSPM5637xBurst

void cDSPM5637x::WriteXMemWords(const ULONG* addresses, const ULONG* words, UWORD count)
{
    Burst(addresses, 0, words, count, kWriteX, "XMem");
}

void cDSPM5637x::WriteCommands(const sDSPCommandPair* commands, UWORD count)
{
    // Pairs already in the ring's own form go in as they are, under one hold of the lock.
    if (mTransport && count)
        mTransport->SetDSPCommands(commands, count, mCore);
}

void cDSPM5637x::Burst(const ULONG* addresses, ULONG start, const ULONG* words, UWORD count, ULONG memory,
                       const char* name, const ULONG* memories)
{
    cUSBDriverDSP::sDSPCommand burst[DSPM5637xBurst::kBurst];
    int n = 0;
    for (UWORD i = 0; i < count; ++i) {
        const ULONG address = addresses ? addresses[i] : start + i;
        const ULONG wordMemory = memories ? memories[i] : memory;
        if (address >= kAddressLimit) {
            QZ_ERROR("%s - Address out-of-range, %X", wordMemory == kWriteX ? "XMem" : name, address);
            continue;
        }
        burst[n++] = {address | wordMemory, words[i]};
        if (n == DSPM5637xBurst::kBurst) {
            if (mTransport)
                mTransport->SetDSPCommands(burst, n, mCore);
            n = 0;
        }
    }
    if (n && mTransport)
        mTransport->SetDSPCommands(burst, n, mCore);
}

void cDSPM5637x::LoadXMemConst(const ULONG* table, ULONG start, UWORD count)
{
    Burst(nullptr, start, table, count, kWriteX, "XMem");
}

void cDSPM5637x::LoadYMemConst(const ULONG* table, ULONG start, UWORD count)
{
    Burst(nullptr, start, table, count, kWriteY, "YMem");
}

void cDSPM5637x::LoadPMemConst(const ULONG* table, ULONG start, UWORD count)
{
    Burst(nullptr, start, table, count, kWriteP, "PMem");
}
