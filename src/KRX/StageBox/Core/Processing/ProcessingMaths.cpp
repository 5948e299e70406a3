/*
 * Turns time codes into fixed-point dynamics coefficients and sample counts, and screens status
 * blocks before they are applied. The time conversions work on seconds as doubles and cap the
 * result before narrowing it, since converting an out-of-range double to an integer is undefined
 * in C++.
 */
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"

#include "Common/Qt/DebugTrace.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMessage.h"

#include <cmath>

namespace ProcessingMaths {

ULONG TimeToExpCoeff(double seconds)
{
    const double x = std::exp(-kSamplePeriodSingle / seconds);
    if (1.0 - x >= 1.0)
        return ULONG(kUnity);
    return ULONG(SLONG((1.0 - x) * 268435456.0));
}

ULONG TimeCodeToExpCoeff(UWORD timeCode)
{
    return TimeToExpCoeff(UWORDToTime(timeCode));
}

ULONG TimeCodeToLinReleaseCoeff(UWORD timeCode)
{
    // For 0.1 s the ratio is about 7.4954e-06, which times 2^28 truncates to 2012.
    const double r = 7.495394243051123e-07 / UWORDToTime(timeCode);
    if (r >= 1.0)
        return ULONG(kUnity);
    return ULONG(SLONG(r * 268435456.0));
}

ULONG TimeCodeToHoldSamples(UWORD timeCode)
{
    // The longest codes (from about 63455, half a day) count more samples
    // than a ULONG holds: they hold for the longest time it can count.
    const double samples = UWORDToTime(timeCode) / kSamplePeriodSingle;
    return samples >= 4294967295.0 ? ULONG(0xFFFFFFFFu) : ULONG(samples);
}

SLONG ToFixed28(double value)
{
    return SLONG(value * 268435456.0);
}

bool AcceptStatusBlock(const cQZNetMessage& message, UWORD length, UBYTE minVersion, UBYTE maxVersion,
                       const char* refusal, const char* objectName)
{
    // An empty block has no version byte to read, so it skips this test and is left to the length
    // check below.
    if (message.GetLength() >= 1) {
        const UBYTE version = message.GetDataBufferUBYTE(0);
        if (version < minVersion || version > maxVersion) {
            QZ_ERROR("%s", refusal);
            return false;
        }
    }
    if (!message.RequireLength(length, objectName)) {
        QZ_ERROR("%s", refusal);
        return false;
    }
    return true;
}

} // namespace ProcessingMaths
