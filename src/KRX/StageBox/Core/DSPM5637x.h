#pragma once
// One core of a DSP device: reads and writes of its X, Y and P memories become
// (command, data) pairs on the device's transport.
#include "Common/Qt/QZTypes.h"

class cUSBDriverDSP;
struct sDSPCommandPair;

class cDSPM5637x
{
public:
    static constexpr ULONG kAddressLimit = 0x10000;
    // Command words: address OR one of these.
    static constexpr ULONG kWriteX = 0x500000;
    static constexpr ULONG kWriteY = 0x100000;
    static constexpr ULONG kWriteP = 0x180000;
    static constexpr ULONG kReadX = 0x700000;
    static constexpr ULONG kReadY = 0x300000;
    static constexpr ULONG kReadP = 0x380000;

    cDSPM5637x(cUSBDriverDSP* transport, UBYTE core);

    void WriteULONGXMem(ULONG address, ULONG value);
    void WriteULONGYMem(ULONG address, ULONG value);
    void WriteULONGPMem(ULONG address, ULONG value);

    // Queue a read, run one transfer cycle and answer the last word received
    // for this core (0 while no device is open).
    ULONG ReadULONGXMem(ULONG address);
    ULONG ReadULONGYMem(ULONG address);
    ULONG ReadULONGPMem(ULONG address);

    // Writes count X words, word i to address i, queued as one burst; an
    // address out of range is logged and skipped.
    void WriteXMemWords(const ULONG* addresses, const ULONG* words, UWORD count);
    // Queues count prepared pairs in order, as one burst, each command an
    // address below kAddressLimit ORed with kWriteX or kWriteY. The caller has
    // checked the addresses (a writer that gathers its words checks each once,
    // as it takes it).
    void WriteCommands(const sDSPCommandPair* commands, UWORD count);

    // Write `count` table words to consecutive addresses from `start`.
    void LoadXMemConst(const ULONG* table, ULONG start, UWORD count);
    void LoadYMemConst(const ULONG* table, ULONG start, UWORD count);
    void LoadPMemConst(const ULONG* table, ULONG start, UWORD count);

    UBYTE GetCore() const { return mCore; }
    cUSBDriverDSP* GetTransport() const { return mTransport; }

private:
    ULONG Read(ULONG command);
    // Words of one memory queued in bursts, each under one hold of the
    // transport's lock: to the given addresses, or to consecutive ones from
    // `start` when `addresses` is null.
    // `memories`, when given, holds each word's memory in place of `memory`.
    void Burst(const ULONG* addresses, ULONG start, const ULONG* words, UWORD count, ULONG memory, const char* name,
               const ULONG* memories = nullptr);

    UBYTE mCore;
    cUSBDriverDSP* mTransport;
};
