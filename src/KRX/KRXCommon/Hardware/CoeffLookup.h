#pragma once
// Turns log gains (GAIN, 1/256 dB) into linear fixed-point coefficients by
// table. Three tables: S4.27 (2^27 is unity, reaches the widest boost), S3.24
// (2^28 is unity, the FPGA's coefficient form) and S.23 (0x7FFFFF is unity, the
// DSP's form, no boost). Every driver that writes gains uses the one instance,
// gCoeffLookup.
//
// Besides the tables themselves the constructor expands each into a map from
// every possible 16-bit gain to its answer, so that a lookup on the hot path of
// coefficient writing is one array read and no division.
#include "Common/Qt/QZTypes.h"

class cCoeffLookup
{
public:
    cCoeffLookup(UWORD pointsPerDb, SWORD minimum, SWORD maximum427, SWORD maximum324);
    ~cCoeffLookup();

    // Each gives 0 for minus infinity (-32767), the table's maximum above its
    // first entry and the last entry below its end; negated when a and b differ.
    SLONG GetCoeffS4d27(SWORD gain, UBYTE a = 0, UBYTE b = 0) const { return Answer(mS4d27, gain, a, b); }
    SLONG GetCoeffS3d24(SWORD gain, UBYTE a = 0, UBYTE b = 0) const { return Answer(mS3d24, gain, a, b); }
    SLONG GetCoeff(SWORD gain, UBYTE a = 0, UBYTE b = 0) const { return Answer(mS3d24, gain, a, b); }
    SLONG GetCoeffSd23(SWORD gain, UBYTE a = 0, UBYTE b = 0) const { return Answer(mSd23, gain, a, b); }

    enum eTable { eS4d27 = 0, eS3d24 = 1, eSd23 = 2 };
    // The tables as built: their number of entries, the gain of their first
    // entry and each entry's value.
    int GetEntryCount(eTable table) const { return Table(table).mCount; }
    SWORD GetFirstGain(eTable table) const { return Table(table).mFirst; }
    SLONG GetEntry(eTable table, int index) const;
    // The table search exactly as the lookup defines it, without the per-gain
    // map; the map is built from it.
    SLONG Search(eTable table, SWORD gain) const;

private:
    struct sTable {
        SLONG* mEntries;
        int mCount;
        SWORD mFirst;
        SLONG mMaximum;
        // Answer for every gain, indexed by the gain's 16 bits.
        SLONG* mByGain;
    };

    static SLONG Answer(const sTable& table, SWORD gain, UBYTE a, UBYTE b)
    {
        const SLONG value = table.mByGain[UWORD(gain)];
        return a != b ? -value : value;
    }
    const sTable& Table(eTable table) const
    {
        return table == eS4d27 ? mS4d27 : table == eS3d24 ? mS3d24 : mSd23;
    }
    void Build(sTable& table, SWORD first, int count, SLONG maximum, double unity);
    static SLONG SearchTable(const sTable& table, SWORD minimum, SWORD gain);

    SWORD mMinimum;
    sTable mS4d27;
    sTable mS3d24;
    sTable mSd23;

    cCoeffLookup(const cCoeffLookup&) = delete;
    cCoeffLookup& operator=(const cCoeffLookup&) = delete;
};

// Built before the program's main code runs with (10, -32768, 6144, 4608).
extern cCoeffLookup gCoeffLookup;
