#pragma once
// The 32 FX DSP program images, by DSP image number (0 mute ... 31 echo). Each
// is 4096 words of which the first 1024 hold the program; the host only copies
// them into P memory and never interprets them. In the editor the images are
// generated: every program word carries its image number in the top byte and
// its index below it, so any copy shows which image it came from.
#include "Common/Qt/QZTypes.h"

namespace FXProgramImages {

constexpr int kNumberOfImages = 32;
constexpr int kImageWords = 4096;
constexpr int kProgramWords = 1024;

enum eImage {
    FXMuteCode = 0,
    FXBypassCode = 1,
    FXGenericRevCode = 2,
    FXGenericDlyCode = 3,
    FXGenericModCode = 4,
    FXGenericDlySubTsCode = 5,
    FXGenericTremCode = 6,
    FXSymphModCode = 7,
    FXSubHarmonicSynthCode = 8,
    FXGatedVerbCode = 9,
    FXPhaserModCode = 10,
    FXSpkrMatrixCode = 11,
    FXVocalShifterCode = 12,
    FXPitchDoublerCode = 13,
    FXSDRAMTestCode = 14,
    FXSDRAMTestV2Code = 15,
    FXSDRAMTestV3Code = 16,
    FXSDRAMTestV4Code = 17,
    FXStereoDelayCode = 18,
    FXDeesserCode = 19,
    FXRotarySpeakerCode = 20,
    FXTransientDesignerCode = 21,
    FXDynEQ4Code = 22,
    FXMultiBCompFourCode = 23,
    FXMultiBCompThreeCode = 24,
    FXOverdriveCode = 25,
    FXDistortionCode = 26,
    FXChannelCode = 27,
    FXTapeDelayCode = 28,
    FXBBDelayCode = 29,
    FXStereoBeatDelayCode = 30,
    FXEchoCode = 31
};

// The image's 4096 words; null for a number outside 0-31.
const ULONG* GetImage(int image);

} // namespace FXProgramImages
