#include "KTS-Standards/ValueEncodings.h"

#include "Common/Qt/DebugTrace.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace {
constexpr double kLog10Of2 = 0.3010299956639812;
constexpr double kCodesPerOctave = 4608.0;
constexpr double kTimeDecadesPerCode = 0.0001678466796875; // 11 / 65536
constexpr double kMicrosecond = 0.000001;

// Truncates toward zero and keeps the low 16 bits, as the wire codes are defined.
UWORD LowWord(double x)
{
    if (!std::isfinite(x))
        return 0;
    return static_cast<UWORD>(static_cast<long long>(x) & 0xFFFF);
}

// Counted in 64 bits: a 32-bit microsecond count would wrap past 71 minutes, and a
// negative time cast to unsigned would sleep for over an hour. Negative is no wait.
void Wait_u64(long long microseconds)
{
    if (microseconds > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}
} // namespace

bool UBYTEToBool(UBYTE value)
{
    if (value == 0)
        return false;
    if (value != 1)
        QZ_ERROR("Bad conversion to boolean for UBYTE with value 0x%X", value);
    return true;
}

UBYTE BoolToUBYTE(bool value)
{
    return value ? 1 : 0;
}

GAIN UWORDToGain(UWORD wire)
{
    if (wire == 0)
        return MINUS_INFINITY;
    return static_cast<GAIN>(static_cast<SWORD>(wire ^ 0x8000));
}

UWORD GainToUWORD(GAIN gain)
{
    if (gain == MINUS_INFINITY)
        return 0;
    return static_cast<UWORD>(static_cast<UWORD>(gain) ^ 0x8000);
}

double UWORDToFreq(UWORD wire)
{
    return std::pow(2.0, wire / kCodesPerOctave) * 4.0;
}

UWORD FreqToUWORD(double hertz)
{
    return LowWord(std::log10(hertz * 0.25) / kLog10Of2 * kCodesPerOctave);
}

double UWORDToTime(UWORD wire)
{
    if (wire == 0)
        return 0.0;
    return std::pow(10.0, (wire - 1) * kTimeDecadesPerCode) * kMicrosecond;
}

UWORD TimeToUWORD(double seconds)
{
    if (seconds == 0.0)
        return 0;
    return LowWord(std::log10(seconds / kMicrosecond) / kTimeDecadesPerCode + 1.0);
}

void Wait(int milliseconds)
{
    Wait_u64(static_cast<long long>(milliseconds) * 1000);
}

void Wait_u(int microseconds)
{
    Wait_u64(microseconds);
}
