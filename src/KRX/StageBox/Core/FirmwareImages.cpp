/*
 * Defines the arrays that the header declares, all zero except the three maths tables. The include
 * is needed for more than the sizes: const arrays at namespace scope are local to their file
 * unless an earlier extern declaration, here the header's, makes them visible to others.
 */
#include "KRX/StageBox/Core/FirmwareImages.h"

const UBYTE MONITOR_DSP_CORE0_CODE[kDSPCodeBytes] = {};
const UBYTE MONITOR_DSP_CORE1_CODE[kDSPCodeBytes] = {};
const UBYTE FX_DSP_CODE[kDSPCodeBytes] = {};
const ULONG MONITOR_DSP_CORE0_XMEM_CONST_TABLE[kDSPConstTableWords] = {};
const ULONG MONITOR_DSP_CORE0_YMEM_CONST_TABLE[kDSPConstTableWords] = {};
const ULONG MONITOR_DSP_CORE1_XMEM_CONST_TABLE[kDSPConstTableWords] = {};
const ULONG MONITOR_DSP_CORE1_YMEM_CONST_TABLE[kDSPConstTableWords] = {};
const ULONG FX_DSP_XMEM_CONST_TABLE[kDSPConstTableWords] = {};
const ULONG FX_DSP_YMEM_CONST_TABLE[kDSPConstTableWords] = {};

const unsigned long long INPUT_FDSP_CODE[kAudioProcessorCodeWords] = {};
const unsigned long long MIX_FDSP_CODE[kAudioProcessorCodeWords] = {};
const unsigned long long DYN_FDSP_CODE[kAudioProcessorCodeWords] = {};
const unsigned long long DELAY_UNIT_SEQUENCE[kDelayUnitSequenceWords] = {};
const unsigned long long DELAY_UNIT_INIT_SEQUENCE[kDelayUnitInitSequenceWords] = {};

// Each entry is rounded to the nearest multiple of 32. Word 2 is 2 ln 2 * 2^24, about 23258159.7,
// which gives 23258144 or 0x162E420.
#define VORDA_MATHS_TABLE                                                                                      \
    {                                                                                                          \
        0x0, 0xB17220, 0x162E420, 0x2145640, 0x2C5C860, 0x3773A80, 0x428AC80, 0x4DA1EA0, 0x58B90C0, 0x63D02E0, \
            0x6EE74E0, 0x79FE700, 0x8515920, 0x902CB40, 0x9B43D40, 0xA65AF60, 0xB172180                        \
    }
// The macro supplies 17 values; the language fills the remaining 15 words with 0.
const ULONG INPUT_MATHS_TABLE[kMathsTableWords] = VORDA_MATHS_TABLE;
const ULONG MIX_MATHS_TABLE[kMathsTableWords] = VORDA_MATHS_TABLE;
const ULONG DYN_MATHS_TABLE[kMathsTableWords] = VORDA_MATHS_TABLE;
#undef VORDA_MATHS_TABLE

// The mix FPGA has no array here, since its size is 0 and standard C++ does not allow an array of
// length zero.
const UBYTE GIGAVEK_FPGA_IMAGE_LX9[kGigaVekFPGAImageLX9Bytes] = {};
const UBYTE GIGAVEK_FPGA_IMAGE_LX16[kGigaVekFPGAImageLX16Bytes] = {};
const UBYTE T2CORVEX_FPGA_IMAGE[kT2CorvexFPGAImageBytes] = {};
const UBYTE AUDIO_SLAVE_FPGA_IMAGE[kAudioSlaveFPGAImageBytes] = {};
const UBYTE DSP_FX_FPGA_IMAGE[kDSPFxFPGAImageBytes] = {};
