#pragma once
// The password scrambler. A login password is never kept or sent as text: only
// this 32-bit form of its 16 blank-padded bytes. The form is a residue-number
// product of the four 4-byte groups, with its bits entangled. Stored user
// profiles and every peer compare these codes, so the moduli and the bit moves
// below must never change.
//
// Everything is constexpr on 32-bit integers, so the blank-password constant is
// a compile-time value with one definition for the whole program.
#include "Common/Qt/QZTypes.h"

class cEncryption
{
public:
    // A 48-bit number N = x0 * 2^32 + x1 * 2^16 + x2.
    struct sSextet {
        UWORD x0;
        UWORD x1;
        UWORD x2;
    };

    // The five moduli, lowest bit field first, and their fields. The moduli are
    // primes, so pairwise coprime, and their product stays below 2^32. The
    // fourth field is 10 bits wide but its remainders need only 9, so its top
    // bit (bit 19) is free for the parity of the entangling step.
    static constexpr int kModuli = 5;
    static constexpr ULONG kModulus[kModuli] = {3, 7, 31, 509, 4093};
    static constexpr int kFieldShift[kModuli] = {0, 2, 5, 10, 20};
    static constexpr ULONG kFieldMask[kModuli] = {0x3, 0x7, 0x1F, 0x3FF, 0xFFF};
    static constexpr int kPasswordLength = 16;

    cEncryption() {}
    ~cEncryption() {}

    // N modulo m without 48-bit arithmetic: ((x0 k^2 mod m) + (x1 k mod m) + x2) mod m, k = 2^16 mod m.
    static constexpr ULONG SingleEncryptionStage(sSextet s, ULONG m)
    {
        const ULONG k = 65536u % m;
        const ULONG k2 = (k * k) % m;
        const ULONG a = (static_cast<ULONG>(s.x0) % m) * k2 % m;
        const ULONG b = (static_cast<ULONG>(s.x1) % m) * k % m;
        return (a + b + static_cast<ULONG>(s.x2) % m) % m;
    }

    // The residue word of N.
    static constexpr ULONG Encryption(sSextet s)
    {
        ULONG word = 0;
        for (int i = 0; i < kModuli; ++i)
            word |= SingleEncryptionStage(s, kModulus[i]) << kFieldShift[i];
        return word;
    }

    // The residue word of the product of two residue words.
    static constexpr ULONG Multiply(ULONG a, ULONG b)
    {
        ULONG word = 0;
        for (int i = 0; i < kModuli; ++i) {
            const ULONG fa = (a >> kFieldShift[i]) & kFieldMask[i];
            const ULONG fb = (b >> kFieldShift[i]) & kFieldMask[i];
            word |= ((fa * fb) % kModulus[i]) << kFieldShift[i];
        }
        return word;
    }

    static constexpr ULONG Entangle(ULONG w)
    {
        // 1. parity of the bits below the spare bit goes into the spare bit
        w = (w & ~kSpareBit) | (Parity(w & kParityMask1) ? kSpareBit : 0u);
        // 2. swap each even bit with the odd bit above it
        w = SwapBitPairs(w);
        // 3. exchange a nibble of the lower half with one of the upper half
        w = ExchangeGroups(w);
        // 4. swap the halves when a half-symmetric set of bits has odd parity
        if (Parity(w & kHalfSymmetricMask))
            w = SwapHalves(w);
        // 5. move a nibble inside a 12-bit window when a parity differs from a fixed bit
        if (MoveCondition(w))
            w = MoveNibbleUp(w);
        return w;
    }

    static constexpr ULONG Disentangle(ULONG w)
    {
        if (MoveCondition(w))
            w = MoveNibbleDown(w);
        if (Parity(w & kHalfSymmetricMask))
            w = SwapHalves(w);
        w = ExchangeGroups(w);
        w = SwapBitPairs(w);
        return w & ~kSpareBit;
    }

    // The scrambled form of the first 16 bytes of the text. Callers pad with
    // blanks to 16; reading stops at a terminating zero so that a shorter text
    // is never read beyond its end (the missing bytes count as 0). A null text
    // gives 0, the code that also stands for a refused password.
    static constexpr ULONG EncryptPassword(const char* text)
    {
        if (!text)
            return 0;
        UBYTE bytes[kPasswordLength] = {};
        for (int i = 0; i < kPasswordLength && text[i] != '\0'; ++i)
            bytes[i] = static_cast<UBYTE>(text[i]);
        ULONG product = 0;
        for (int g = 0; g < 4; ++g) {
            const UBYTE* p = bytes + 4 * g;
            const sSextet s = {static_cast<UWORD>(p[0] + 256u * p[1]), static_cast<UWORD>(p[2] + 256u * p[3]), 0};
            const ULONG residue = Encryption(s);
            product = (g == 0) ? residue : Multiply(product, residue);
        }
        return Entangle(product);
    }

    // The scrambled form of sixteen blanks: a profile without a password.
    static constexpr ULONG BlankPasswordHash();

private:
    static constexpr ULONG kSpareBit = 1u << 19;
    // Bits 0-18 that feed the spare bit's parity.
    static constexpr ULONG kParityMask1 = 0x0005A5A5u;
    static constexpr ULONG kHalfSymmetricMask = 0x1C631C63u;
    // Window of the nibble move: bits 8-19. Its condition reads only bits outside it.
    static constexpr ULONG kMoveWindow = 0x000FFF00u;
    static constexpr ULONG kMoveParityMask = 0x8C1000A5u;
    static constexpr ULONG kMoveFixedBit = 1u << 22;

    static constexpr bool Parity(ULONG v)
    {
        v ^= v >> 16;
        v ^= v >> 8;
        v ^= v >> 4;
        v ^= v >> 2;
        v ^= v >> 1;
        return (v & 1u) != 0;
    }
    static constexpr ULONG SwapBitPairs(ULONG w) { return ((w & 0x55555555u) << 1) | ((w >> 1) & 0x55555555u); }
    static constexpr ULONG ExchangeGroups(ULONG w)
    {
        // bits 4-7 <-> bits 24-27
        const ULONG low = (w >> 4) & 0xFu;
        const ULONG high = (w >> 24) & 0xFu;
        return (w & ~0x0F0000F0u) | (low << 24) | (high << 4);
    }
    static constexpr ULONG SwapHalves(ULONG w) { return (w << 16) | (w >> 16); }
    static constexpr bool MoveCondition(ULONG w)
    {
        return Parity(w & kMoveParityMask) != ((w & kMoveFixedBit) != 0);
    }
    // Nibble at bits 8-11 goes to bits 16-19; bits 12-19 move down by four.
    static constexpr ULONG MoveNibbleUp(ULONG w)
    {
        const ULONG window = (w & kMoveWindow) >> 8;
        const ULONG moved = ((window >> 4) | ((window & 0xFu) << 8)) & 0xFFFu;
        return (w & ~kMoveWindow) | (moved << 8);
    }
    static constexpr ULONG MoveNibbleDown(ULONG w)
    {
        const ULONG window = (w & kMoveWindow) >> 8;
        const ULONG moved = (((window << 4) & 0xFF0u) | (window >> 8)) & 0xFFFu;
        return (w & ~kMoveWindow) | (moved << 8);
    }
};

// The one definition of the blank-password code, shared by every unit.
inline constexpr ULONG BLANK_PASSWORD_HASH = cEncryption::EncryptPassword("                ");

constexpr ULONG cEncryption::BlankPasswordHash() { return BLANK_PASSWORD_HASH; }
