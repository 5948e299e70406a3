#include "KRX/KRXCommon/Hardware/CoeffLookup.h"

#include <cmath>
#include <initializer_list>

// Drivers built by other start-up code may look gains up, so where the
// toolchain allows it the lookup is constructed ahead of them.
#if defined(__ELF__)
cCoeffLookup gCoeffLookup __attribute__((init_priority(101)))(10, -32768, 6144, 4608);
#else
cCoeffLookup gCoeffLookup(10, -32768, 6144, 4608);
#endif

namespace {
constexpr SWORD kMinusInfinity = -32767;
// Unity of each fixed-point form.
constexpr double kUnityS4d27 = 134217728.0; // 2^27
constexpr double kUnityS3d24 = 268435456.0; // 2^28
constexpr double kUnitySd23 = 8388607.0;
constexpr SLONG kMaximumS32 = 0x7FFFFFFF;
constexpr SLONG kMaximumSd23 = 0x7FFFFF;
} // namespace

cCoeffLookup::cCoeffLookup(UWORD pointsPerDb, SWORD minimum, SWORD maximum427, SWORD maximum324)
    : mMinimum(minimum)
{
    // Divisions by 256 go toward zero, as C++ integer division does.
    const int minimumDb = minimum / 256;
    Build(mS4d27, maximum427, pointsPerDb * (maximum427 / 256 - minimumDb), kMaximumS32, kUnityS4d27);
    Build(mS3d24, maximum324, pointsPerDb * (maximum324 / 256 - minimumDb), kMaximumS32, kUnityS3d24);
    Build(mSd23, 0, pointsPerDb * (-minimumDb), kMaximumSd23, kUnitySd23);
}

cCoeffLookup::~cCoeffLookup()
{
    for (sTable* table : {&mS4d27, &mS3d24, &mSd23}) {
        delete[] table->mEntries;
        delete[] table->mByGain;
    }
}

void cCoeffLookup::Build(sTable& table, SWORD first, int count, SLONG maximum, double unity)
{
    if (count < 1)
        count = 1;
    table.mCount = count;
    table.mFirst = first;
    table.mMaximum = maximum;
    table.mEntries = new SLONG[count];
    for (int i = 0; i < count; ++i) {
        const SWORD gain = SWORD(first + (i * (mMinimum - first)) / count);
        table.mEntries[i] = SLONG(std::pow(10.0, gain / 5120.0) * unity);
    }
    table.mByGain = new SLONG[65536];
    for (int g = -32768; g <= 32767; ++g)
        table.mByGain[UWORD(g)] = SearchTable(table, mMinimum, SWORD(g));
}

SLONG cCoeffLookup::SearchTable(const sTable& table, SWORD minimum, SWORD gain)
{
    if (gain == kMinusInfinity)
        return 0;
    const int span = minimum - table.mFirst;
    if (span == 0)
        return table.mMaximum;
    const int index = ((gain - table.mFirst) * table.mCount) / span;
    if (index < 1)
        return table.mMaximum;
    if (index >= table.mCount)
        return table.mEntries[table.mCount - 1];
    return table.mEntries[index];
}

SLONG cCoeffLookup::Search(eTable table, SWORD gain) const
{
    return SearchTable(Table(table), mMinimum, gain);
}

SLONG cCoeffLookup::GetEntry(eTable table, int index) const
{
    const sTable& t = Table(table);
    return index >= 0 && index < t.mCount ? t.mEntries[index] : 0;
}
