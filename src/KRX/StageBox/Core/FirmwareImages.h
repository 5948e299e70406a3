#pragma once
// Programs, microcode sequences and constant tables of the rack's DSPs and FPGA
// processors. The editor never sends them to a device, so they are held as
// zero-filled data of the sizes the devices expect: what matters here is only
// how many words are written, where and in what order.
#include "Common/Qt/QZTypes.h"

// DSP programs (bytes) and the constant tables of the DSP programs (words).
static constexpr int kDSPCodeBytes = 16384;
static constexpr int kDSPConstTableWords = 128;
extern const UBYTE MONITOR_DSP_CORE0_CODE[kDSPCodeBytes];
extern const UBYTE MONITOR_DSP_CORE1_CODE[kDSPCodeBytes];
extern const UBYTE FX_DSP_CODE[kDSPCodeBytes];
extern const ULONG MONITOR_DSP_CORE0_XMEM_CONST_TABLE[kDSPConstTableWords];
extern const ULONG MONITOR_DSP_CORE0_YMEM_CONST_TABLE[kDSPConstTableWords];
extern const ULONG MONITOR_DSP_CORE1_XMEM_CONST_TABLE[kDSPConstTableWords];
extern const ULONG MONITOR_DSP_CORE1_YMEM_CONST_TABLE[kDSPConstTableWords];
extern const ULONG FX_DSP_XMEM_CONST_TABLE[kDSPConstTableWords];
extern const ULONG FX_DSP_YMEM_CONST_TABLE[kDSPConstTableWords];

// FPGA audio processor programs (64-bit words).
static constexpr int kAudioProcessorCodeWords = 512;
static constexpr int kDelayUnitSequenceWords = 1536;
static constexpr int kDelayUnitInitSequenceWords = 66; // 528 bytes, of which 64 words are loaded
extern const unsigned long long INPUT_FDSP_CODE[kAudioProcessorCodeWords];
extern const unsigned long long MIX_FDSP_CODE[kAudioProcessorCodeWords];
extern const unsigned long long DYN_FDSP_CODE[kAudioProcessorCodeWords];
extern const unsigned long long DELAY_UNIT_SEQUENCE[kDelayUnitSequenceWords];
extern const unsigned long long DELAY_UNIT_INIT_SEQUENCE[kDelayUnitInitSequenceWords];

// The FPGA audio processors' maths lookup table: word k (0 to 16) is k ln 2 in
// units of 2^-24 at a resolution of 32; words 17 to 31 are 0.
static constexpr int kMathsTableWords = 32;
extern const ULONG INPUT_MATHS_TABLE[kMathsTableWords];
extern const ULONG MIX_MATHS_TABLE[kMathsTableWords];
extern const ULONG DYN_MATHS_TABLE[kMathsTableWords];

// FPGA bitstreams of the mix rack (opaque bytes), loaded one FPGA at a time.
static constexpr ULONG kMixRackFPGAImageBytes = 0; // the mix FPGA's image is empty
static constexpr ULONG kGigaVekFPGAImageLX9Bytes = 340604;
static constexpr ULONG kGigaVekFPGAImageLX16Bytes = 464196;
static constexpr ULONG kT2CorvexFPGAImageBytes = 464196;
static constexpr ULONG kAudioSlaveFPGAImageBytes = 341160;
static constexpr ULONG kDSPFxFPGAImageBytes = 801462;
extern const UBYTE GIGAVEK_FPGA_IMAGE_LX9[kGigaVekFPGAImageLX9Bytes];
extern const UBYTE GIGAVEK_FPGA_IMAGE_LX16[kGigaVekFPGAImageLX16Bytes];
extern const UBYTE T2CORVEX_FPGA_IMAGE[kT2CorvexFPGAImageBytes];
extern const UBYTE AUDIO_SLAVE_FPGA_IMAGE[kAudioSlaveFPGAImageBytes];
extern const UBYTE DSP_FX_FPGA_IMAGE[kDSPFxFPGAImageBytes];
