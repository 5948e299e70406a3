/*
 * Checks a password code built from remainders: a number is reduced by several moduli and the
 * remainders are packed into one 32-bit word. The tests go from the bottom up, from the moduli
 * through a single reduction, the packed word and multiplication to the reversible Entangle step.
 * The last ones check whole passwords, which are read as 16 bytes. Most expected values are worked
 * out here with plain 64-bit arithmetic, so they do not depend on the code under test.
 */
#include "KRX/KRXCommon/Security/Encryption.h"

#include "support/QZTestFixture.h"

#include <cstring>
#include <set>
#include <string>

namespace {
// Blank means sixteen spaces, not zero bytes.
constexpr const char* kBlank16 = "                ";

// Splits a value into 16-bit digits, highest first: 123456789 is 0x075BCD15 and becomes {0,
// 0x075B, 0xCD15}.
ULONG Residue(ULONG value)
{
    // N = value as x2 only (below 2^16) or split across x1/x2.
    cEncryption::sSextet s = {0, static_cast<UWORD>(value >> 16), static_cast<UWORD>(value & 0xFFFF)};
    return cEncryption::Encryption(s);
}

ULONG Field(ULONG word, int i) { return (word >> cEncryption::kFieldShift[i]) & cEncryption::kFieldMask[i]; }
} // namespace

TEST(PasswordScramblerTest, ModuliFitTheirFieldsAndAreCoprime)
{
    unsigned long long product = 1;
    for (int i = 0; i < cEncryption::kModuli; ++i) {
        product *= cEncryption::kModulus[i];
        // The largest remainder is the modulus less one, and it must fit the field or it would
        // spill into its neighbour.
        EXPECT_LE(cEncryption::kModulus[i] - 1, cEncryption::kFieldMask[i]);
        for (int j = i + 1; j < cEncryption::kModuli; ++j) {
            ULONG a = cEncryption::kModulus[i], b = cEncryption::kModulus[j];
            // Euclid's algorithm leaves the greatest common divisor in a: 31 and 7 go to 7 and 3,
            // then 3 and 1, then 1 and 0. Without a common divisor the remainders together
            // identify a number below the product of the moduli.
            while (b) {
                const ULONG t = a % b;
                a = b;
                b = t;
            }
            EXPECT_EQ(a, 1u) << i << "," << j;
        }
    }
    EXPECT_LT(product, 1ull << 32);
    // The 10-bit field never uses its top bit.
    EXPECT_LE(cEncryption::kModulus[3], 512u);
}

TEST(PasswordScramblerTest, SingleStageIsNModuloM)
{
    for (ULONG m : {3u, 7u, 31u, 509u, 4093u, 65521u}) {
        // The middle digit weighs 65536, so with m = 7 the result is 2.
        EXPECT_EQ(cEncryption::SingleEncryptionStage({0, 1, 0}, m), 65536u % m) << m;
        const unsigned long long n = (0xABCDull << 32) + (0x1234ull << 16) + 0x5678ull;
        EXPECT_EQ(cEncryption::SingleEncryptionStage({0xABCD, 0x1234, 0x5678}, m), n % m) << m;
        // The largest 48-bit input would expose an intermediate sum that is too narrow.
        EXPECT_EQ(cEncryption::SingleEncryptionStage({0xFFFF, 0xFFFF, 0xFFFF}, m), 0xFFFFFFFFFFFFull % m) << m;
    }
}

TEST(PasswordScramblerTest, ResidueWordHoldsEachRemainderInItsField)
{
    const ULONG w = Residue(123456789u);
    for (int i = 0; i < cEncryption::kModuli; ++i)
        EXPECT_EQ(Field(w, i), 123456789u % cEncryption::kModulus[i]);
    EXPECT_EQ(w & (1u << 19), 0u);
}

TEST(PasswordScramblerTest, MultiplyIsTheResidueOfTheProduct)
{
    // One leaves the remainder 1 in each field, so multiplying by it must change nothing.
    const ULONG one = Residue(1);
    for (ULONG a : {0u, 1u, 2u, 77u, 65535u, 1000003u}) {
        EXPECT_EQ(cEncryption::Multiply(Residue(a), one), Residue(a));
        for (ULONG b : {3u, 250u, 40000u}) {
            const unsigned long long p = static_cast<unsigned long long>(a) * b;
            // Residue takes 32 bits, so larger products are skipped, such as 1000003 times 40000.
            if (p <= 0xFFFFFFFFull) {
                EXPECT_EQ(cEncryption::Multiply(Residue(a), Residue(b)), Residue(static_cast<ULONG>(p)));
            }
        }
    }
}

TEST(PasswordScramblerTest, DisentangleUndoesEntangleForResidueWords)
{
    std::set<ULONG> images;
    ULONG largest = 0;
    // Builds the word with each field at its highest remainder, the upper edge of what Entangle
    // has to undo.
    for (int i = 0; i < cEncryption::kModuli; ++i)
        largest |= (cEncryption::kModulus[i] - 1) << cEncryption::kFieldShift[i];
    for (ULONG w : {0u, largest, Residue(1), Residue(48879), Residue(0xFFFFFFFFu)})
        EXPECT_EQ(cEncryption::Disentangle(cEncryption::Entangle(w)), w) << std::hex << w;
    // A sweep over many residue words: invertible, and no two collide.
    ULONG seed = 12345;
    for (int n = 0; n < 20000; ++n) {
        seed = seed * 1103515245u + 12345u;
        const ULONG w = Residue(seed);
        const ULONG e = cEncryption::Entangle(w);
        EXPECT_EQ(cEncryption::Disentangle(e), w);
        images.insert(e);
    }
    // Seeds that are equal modulo the product of the moduli share a word, so the bound leaves room
    // for repeats.
    EXPECT_GT(images.size(), 19000u);
}

TEST(PasswordScramblerTest, PasswordsAreDeterministicAndDistinct)
{
    EXPECT_EQ(cEncryption::EncryptPassword(kBlank16), BLANK_PASSWORD_HASH);
    EXPECT_EQ(cEncryption::BlankPasswordHash(), BLANK_PASSWORD_HASH);
    const ULONG a = cEncryption::EncryptPassword("secret          ");
    EXPECT_EQ(cEncryption::EncryptPassword("secret          "), a);
    EXPECT_NE(a, BLANK_PASSWORD_HASH);
    // One byte changed at every position changes the code.
    const std::string base = "Password12345678";
    const ULONG baseCode = cEncryption::EncryptPassword(base.c_str());
    for (size_t i = 0; i < base.size(); ++i) {
        std::string other = base;
        // The text is exactly 16 characters long, so the loop reaches the last byte that counts,
        // turning 8 into 9.
        other[i] = static_cast<char>(other[i] + 1);
        EXPECT_NE(cEncryption::EncryptPassword(other.c_str()), baseCode) << i;
    }
    // Only the first 16 bytes count.
    EXPECT_EQ(cEncryption::EncryptPassword("Password12345678EXTRA"), baseCode);
}

TEST(PasswordScramblerTest, ReadingStopsAtTheTerminator)
{
    // A short text is not read past its end; its missing bytes count as zero.
    char padded[17] = {};
    // The rest of the array stays zero, so this is abc with its missing bytes written out.
    memcpy(padded, "abc", 3);
    EXPECT_EQ(cEncryption::EncryptPassword("abc"), cEncryption::EncryptPassword(padded));
    // A null pointer is not read; it gives 0.
    EXPECT_EQ(cEncryption::EncryptPassword(nullptr), 0u);
}

// The blank code is a compile-time constant: usable from any static initialiser.
static_assert(BLANK_PASSWORD_HASH == cEncryption::EncryptPassword("                "), "one definition");
