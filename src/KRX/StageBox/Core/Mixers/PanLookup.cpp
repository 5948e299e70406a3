/*
 * Turns a position into a left and a right gain by reading one 75-entry table from both ends. The
 * two public methods differ only in the table they hand to Lookup, which does the range check and
 * the reading. The object holds no state, so calls may come in any order.
 */
#include "KRX/StageBox/Core/Mixers/PanLookup.h"

#include "Common/Qt/DebugTrace.h"

namespace PanLookupTables {
// -4 dB at the centre with a flat top over positions 36 to 38.
const GAIN kPanLaw[cPanLookup::kMaxPosition + 1] = {
    0,     -5,    -12,   -23,   -35,   -51,   -68,   -86,   -107,  -129,  -152,  -176,  -201,  -227,  -255,
    -283,  -312,  -342,  -372,  -403,  -435,  -468,  -501,  -535,  -570,  -605,  -640,  -676,  -713,  -750,
    -788,  -826,  -865,  -904,  -944,  -984,  -1024, -1024, -1024, -1066, -1107, -1149, -1191, -1234, -1277,
    -1321, -1366, -1410, -1456, -1502, -1549, -1597, -1646, -1696, -1749, -1803, -1861, -1923, -1990, -2064,
    -2147, -2243, -2355, -2488, -2649, -2848, -3098, -3413, -3819, -4345, -5037, -5958, -7202, -8914, -32767};
// 0 dB up to position 39, then falling to minus infinity at 74.
const GAIN kBalanceLaw[cPanLookup::kMaxPosition + 1] = {
    0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,      0,
    0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,      0,
    0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     -85,   -170,  -255,  -340,   -425,
    -512,  -640,  -768,  -896,  -1152, -1260, -1368, -1476, -1584, -1920, -2080, -2240, -2400, -2560,  -2880,
    -3200, -3520, -3840, -4160, -4480, -4800, -5120, -5760, -6400, -7040, -7680, -8480, -9280, -10080, -32767};

bool Lookup(const GAIN* table, GAIN& left, GAIN& right, UBYTE position)
{
    // The position is unsigned, so this one test covers both ends; past it, 74 minus the position
    // cannot go below zero and both reads stay inside the table.
    if (position > cPanLookup::kMaxPosition) {
        QZ_ERROR("Value Out of Range = %d", position);
        return false;
    }
    // Balance position 50 reads entry 50 for the left, -1260, and entry 24 for the right, 0: the
    // side turned away from is the one that is lowered.
    left = table[position];
    right = table[cPanLookup::kMaxPosition - position];
    return true;
}
} // namespace PanLookupTables

void cPanLookup::GetPanGains(GAIN& left, GAIN& right, UBYTE position) const
{
    PanLookupTables::Lookup(PanLookupTables::kPanLaw, left, right, position);
}

void cPanLookup::GetBalanceGains(GAIN& left, GAIN& right, UBYTE position) const
{
    PanLookupTables::Lookup(PanLookupTables::kBalanceLaw, left, right, position);
}
