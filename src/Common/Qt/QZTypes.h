#pragma once
// The fixed-width types used in every interface and message of the system.
#include <cstdint>

typedef uint8_t  UBYTE;
typedef int8_t   SBYTE;
typedef uint16_t UWORD;
typedef int16_t  SWORD;
typedef uint32_t ULONG;
typedef int32_t  SLONG;
typedef uint32_t UINT;
// Signed gain in 1/256 dB; -0x7FFF is minus infinity, +0x7FFF plus infinity.
typedef int16_t  GAIN;

static constexpr GAIN MINUS_INFINITY = -0x7FFF;
static constexpr GAIN PLUS_INFINITY = 0x7FFF;
