/*
 * Holds the fixed catalogue of FX programs and parameter types and answers lookups on it. Sparse
 * rows per program are spread once, on the first lookup that needs them, into a dense table of 48
 * slots per program. A program number selects a row, a slot in it gives a type number, and that
 * selects the name, the lower and upper word and the format of the parameter. Nothing changes
 * after the table is built, so results depend only on the arguments. Numbers out of range are
 * caught before they index a table and lead to a neutral or null result.
 */
#include "KRX/KRXCommon/FX/FXProgramDefine.h"

#include "Common/Qt/DebugTrace.h"

#include <cstring>

namespace {
// These constants size the tables below and bound the checks, so a new program or type needs its
// constant raised together with its row. Too many rows will not compile; too few will, and leave
// zeroed rows at the end, with a null name in kPrograms.
constexpr int kNumberOfPrograms = cFXProgramDefine::kNumberOfPrograms;
constexpr int kNumberOfParameterTypes = cFXProgramDefine::kNumberOfParameterTypes;

// The position is the key: lookups use kParameterTypes[type], and the first column repeats that
// position, from 0 to 233. A row inserted in the middle would shift all later types away from the
// slot lists that name them, so new types belong at the end. Names are labels, not keys: types 2
// and 21 are both "Decay Time", yet run from 0x745E to 0xA2E9 and from 0x8260 to 0x9AD6. Both
// words are 0 in the four rows named "Null".
const sIFXDSPParameterType kParameterTypes[kNumberOfParameterTypes] = {
    {static_cast<eIFXDSPParamType>(0), "Null", 0x0000, 0x0000, static_cast<eIFXDSPParamFormat>(0)},
    {static_cast<eIFXDSPParamType>(1), "Predelay", 0x8000, 0x8AA0, static_cast<eIFXDSPParamFormat>(6)},
    {static_cast<eIFXDSPParamType>(2), "Decay Time", 0x745E, 0xA2E9, static_cast<eIFXDSPParamFormat>(11)},
    {static_cast<eIFXDSPParamType>(3), "HF Decay", 0xA162, 0xDD2E, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(4), "HF Cut", 0xA162, 0xDD2E, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(5), "LF Cut", 0x29AA, 0x7797, static_cast<eIFXDSPParamFormat>(16)},
    {static_cast<eIFXDSPParamType>(6), "Diffusion", 0x8000, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(7), "Size", 0x8010, 0x80A0, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(8), "Shape", 0x8010, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(9), "Ref Detail", 0x8000, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(10), "Diffusion", 0x8000, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(11), "Level", 0x5800, 0x8000, static_cast<eIFXDSPParamFormat>(20)},
    {static_cast<eIFXDSPParamType>(12), "Echo Time", 0x8140, 0x8AA0, static_cast<eIFXDSPParamFormat>(6)},
    {static_cast<eIFXDSPParamType>(13), "LF Decay", 0x7F60, 0x8050, static_cast<eIFXDSPParamFormat>(5)},
    {static_cast<eIFXDSPParamType>(14), "Colour", 0x7F60, 0x8050, static_cast<eIFXDSPParamFormat>(5)},
    {static_cast<eIFXDSPParamType>(15), "LF XOver", 0x29CB, 0x8F63, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(16), "HF Slope", 0x8010, 0x80A0, static_cast<eIFXDSPParamFormat>(5)},
    {static_cast<eIFXDSPParamType>(17), "Colour Freq", 0x7D62, 0xD5B5, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(18), "Mod Depth", 0x8010, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(19), "Mod Speed", 0x8010, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(20), "Decay Delay", 0x8000, 0x8280, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(21), "Decay Time", 0x8260, 0x9AD6, static_cast<eIFXDSPParamFormat>(11)},
    {static_cast<eIFXDSPParamType>(22), "InputAlias", 0x8F63, 0xDFA7, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(23), "Delay Left", 0x8050, 0xAA80, static_cast<eIFXDSPParamFormat>(6)},
    {static_cast<eIFXDSPParamType>(24), "Delay Right", 0x8050, 0xAA80, static_cast<eIFXDSPParamFormat>(6)},
    {static_cast<eIFXDSPParamType>(25), "Delay Mode", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(26), "Delay Regen", 0x8010, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(27), "Delay Width", 0x8010, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(28), "DelayInHPF", 0x29CB, 0xC562, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(29), "DelayInLPF", 0x7797, 0xDD2E, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(30), "DlyDampFreq", 0x8F63, 0xDD2E, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(31), "DlyDampSlpe", 0x8010, 0x80A0, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(32), "DlyLink", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(33), "ModLFOSpeed", 0x8010, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(34), "ModLFOSelct", 0x8000, 0x8040, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(35), "ModLFOPhase", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(36), "ModPanSpeed", 0x8010, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(37), "ModPanDepth", 0x8000, 0x9400, static_cast<eIFXDSPParamFormat>(21)},
    {static_cast<eIFXDSPParamType>(38), "ModMltVoice", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(39), "Mod Depth", 0x8010, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(40), "ModPredelay", 0x8010, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(41), "Mod Width", 0x8000, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(42), "Mod Regen", 0x8010, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(43), "Mod Mode", 0x8000, 0x8030, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(44), "Mod Type", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(45), "Delay Left", 0x5616, 0x8EBF, static_cast<eIFXDSPParamFormat>(12)},
    {static_cast<eIFXDSPParamType>(46), "Delay Right", 0x5616, 0x8EBF, static_cast<eIFXDSPParamFormat>(12)},
    {static_cast<eIFXDSPParamType>(47), "Manual LFO", 0x0000, 0x0100, static_cast<eIFXDSPParamFormat>(23)},
    {static_cast<eIFXDSPParamType>(48), "IP Bell  G", 0x7FA0, 0x80C0, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(49), "Harmonic F", 0x4797, 0x61DB, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(50), "SubHarmLev", 0x8010, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(51), "SubHarmPh", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(52), "GVPredelay", 0x8000, 0x8AA0, static_cast<eIFXDSPParamFormat>(6)},
    {static_cast<eIFXDSPParamType>(53), "GV Ref Patt", 0x8000, 0x8020, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(54), "GV Attack", 0x8000, 0x9F40, static_cast<eIFXDSPParamFormat>(6)},
    {static_cast<eIFXDSPParamType>(55), "GV Hold", 0x8000, 0x9F40, static_cast<eIFXDSPParamFormat>(6)},
    {static_cast<eIFXDSPParamType>(56), "GV Release", 0x8000, 0x9F40, static_cast<eIFXDSPParamFormat>(6)},
    {static_cast<eIFXDSPParamType>(57), "GV Width", 0x8000, 0x8020, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(58), "GV Diffn", 0x8000, 0x80A0, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(59), "GV HF Cut", 0x7797, 0xDD2E, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(60), "GV LF Cut", 0x29AA, 0xBDE9, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(61), "GR Freq", 0x8000, 0x8640, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(62), "PhaserFltrs", 0x8010, 0x8060, static_cast<eIFXDSPParamFormat>(10)},
    {static_cast<eIFXDSPParamType>(63), "PhaserDepth", 0x8000, 0xA000, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(64), "PhasrOffSet", 0x8030, 0x9680, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(65), "HPF Freq", 0x29CB, 0xC1EB, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(66), "LPF Freq", 0x7797, 0xD3EB, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(67), "DistortGain", 0x7100, 0x8000, static_cast<eIFXDSPParamFormat>(19)},
    {static_cast<eIFXDSPParamType>(68), "PhasrLFOSel", 0x8000, 0x8030, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(69), "SpkMatInput", 0x8000, 0x8020, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(70), "SpkrMatCoef", 0x8000, 0x8020, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(71), "HPFFreqLR", 0x2253, 0xDD2E, static_cast<eIFXDSPParamFormat>(15)},
    {static_cast<eIFXDSPParamType>(72), "HPFFreqSub", 0x2253, 0xDD2E, static_cast<eIFXDSPParamFormat>(15)},
    {static_cast<eIFXDSPParamType>(73), "LPF Freq", 0x2253, 0xDD2E, static_cast<eIFXDSPParamFormat>(17)},
    {static_cast<eIFXDSPParamType>(74), "SpkMatDly", 0x0000, 0x0FFF, static_cast<eIFXDSPParamFormat>(24)},
    {static_cast<eIFXDSPParamType>(75), "SpkMatMutes", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(76), "SpkMatXover", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(77), "SpkMXoLRHig", 0x8000, 0x8050, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(78), "SpkMXoSuHig", 0x8000, 0x8050, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(79), "SpkMXoSuLow", 0x8000, 0x8050, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(80), "Cents", 0x7F9C, 0x8064, static_cast<eIFXDSPParamFormat>(8)},
    {static_cast<eIFXDSPParamType>(81), "Semitones", 0x7F40, 0x80C0, static_cast<eIFXDSPParamFormat>(7)},
    {static_cast<eIFXDSPParamType>(82), "Octave", 0x7FF0, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(83), "Delay", 0x0000, 0x04B0, static_cast<eIFXDSPParamFormat>(24)},
    {static_cast<eIFXDSPParamType>(84), "Level", 0x0000, 0x8000, static_cast<eIFXDSPParamFormat>(22)},
    {static_cast<eIFXDSPParamType>(85), "Width", 0x8010, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(86), "LFO Speed", 0x8010, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(87), "LFO Depth", 0x8000, 0x8640, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(88), "Link", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(89), "Mod On", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(90), "TestParamLG", 0x0000, 0xFDE8, static_cast<eIFXDSPParamFormat>(1)},
    {static_cast<eIFXDSPParamType>(91), "Delay Left ", 0x5616, 0x95AD, static_cast<eIFXDSPParamFormat>(12)},
    {static_cast<eIFXDSPParamType>(92), "Delay Right", 0x5616, 0x95AD, static_cast<eIFXDSPParamFormat>(12)},
    {static_cast<eIFXDSPParamType>(93), "Reduction ", 0x8000, 0x8280, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(94), "LPF Freq", 0xABE9, 0xC562, static_cast<eIFXDSPParamFormat>(18)},
    {static_cast<eIFXDSPParamType>(95), "Response", 0x8010, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(96), "Link", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(97), "Null", 0x0000, 0x0000, static_cast<eIFXDSPParamFormat>(0)},
    {static_cast<eIFXDSPParamType>(98), "Speed", 0x8010, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(99), "Mains Freq", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(100), "Mains Depth", 0x8010, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(101), "Balance", 0x8000, 0x8280, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(102), "Back Panel", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(103), "Width", 0x8010, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(104), "Deflectors", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(105), "Microphones", 0x8010, 0x8030, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(106), "Mic. Sep", 0x8010, 0xFFF0, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(107), "Motor STOP", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(108), "Drive", 0xB520, 0xBE80, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(109), "Drive By", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(110), "Width", 0x8000, 0x8200, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(111), "Frequency", 0x3BCB, 0xDA71, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(112), "Cut/Boost", 0x8000, 0x8300, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(113), "Threshold", 0x7CE0, 0x8120, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(114), "Above/Below", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(115), "Release", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(116), "Band In", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(117), "Bypass", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(118), "Null", 0x0000, 0x0000, static_cast<eIFXDSPParamFormat>(0)},
    {static_cast<eIFXDSPParamType>(119), "Dyn EQ Trim", 0x7E80, 0x8180, static_cast<eIFXDSPParamFormat>(9)},
    {static_cast<eIFXDSPParamType>(120), "SideChain", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(121), "Threshold", 0x7D20, 0x8120, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(122), "Attack", 0x39A7, 0x7F79, static_cast<eIFXDSPParamFormat>(13)},
    {static_cast<eIFXDSPParamType>(123), "Release", 0x6D5C, 0x92A5, static_cast<eIFXDSPParamFormat>(13)},
    {static_cast<eIFXDSPParamType>(124), "Gain", 0x7F40, 0x8240, static_cast<eIFXDSPParamFormat>(9)},
    {static_cast<eIFXDSPParamType>(125), "Ratio", 0x8000, 0x8340, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(126), "Freq 0", 0x29CB, 0xDA71, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(127), "Freq 1", 0x29CB, 0xDA71, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(128), "Freq 2", 0x29CB, 0xDA71, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(129), "Slope", 0x8000, 0x8020, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(130), "Null", 0x0000, 0x0000, static_cast<eIFXDSPParamFormat>(0)},
    {static_cast<eIFXDSPParamType>(131), "Type", 0x8000, 0x8050, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(132), "Soft Knee", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(133), "Bypass", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(134), "Band In", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(135), "Trim", 0x7E80, 0x8180, static_cast<eIFXDSPParamFormat>(9)},
    {static_cast<eIFXDSPParamType>(136), "Pre Gain", 0x7F10, 0x80F0, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(137), "Attack", 0x7F10, 0x80F0, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(138), "Sustain", 0x7E80, 0x8180, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(139), "Output Gain", 0x7F10, 0x80F0, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(140), "In", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(141), "Tran/Cont", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(142), "Stereo Link", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(143), "LPF Freq", 0x7D62, 0xDD2E, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(144), "Threshold", 0x5000, 0x8000, static_cast<eIFXDSPParamFormat>(22)},
    {static_cast<eIFXDSPParamType>(145), "Mode", 0x0000, 0x0003, static_cast<eIFXDSPParamFormat>(1)},
    {static_cast<eIFXDSPParamType>(146), "Asym", 0x0000, 0x0064, static_cast<eIFXDSPParamFormat>(1)},
    {static_cast<eIFXDSPParamType>(147), "Em.Freq", 0x4DCB, 0xC562, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(148), "Em.Gain", 0x7100, 0x8F00, static_cast<eIFXDSPParamFormat>(22)},
    {static_cast<eIFXDSPParamType>(149), "Makeup", 0x8000, 0xB000, static_cast<eIFXDSPParamFormat>(22)},
    {static_cast<eIFXDSPParamType>(150), "Distort", 0x0000, 0x0001, static_cast<eIFXDSPParamFormat>(1)},
    {static_cast<eIFXDSPParamType>(151), "Shelf Freq", 0x8F63, 0xDD2E, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(152), "Shelf Att.", 0x7400, 0x8000, static_cast<eIFXDSPParamFormat>(22)},
    {static_cast<eIFXDSPParamType>(153), "Drive", 0x6200, 0x8000, static_cast<eIFXDSPParamFormat>(22)},
    {static_cast<eIFXDSPParamType>(154), "Bias", 0x4A00, 0x7400, static_cast<eIFXDSPParamFormat>(22)},
    {static_cast<eIFXDSPParamType>(155), "Asym", 0x0000, 0x0001, static_cast<eIFXDSPParamFormat>(1)},
    {static_cast<eIFXDSPParamType>(156), "Bypass", 0x0000, 0x0001, static_cast<eIFXDSPParamFormat>(1)},
    {static_cast<eIFXDSPParamType>(157), "Freq", 0x4DCB, 0xC562, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(158), "Gain", 0x7100, 0x8F00, static_cast<eIFXDSPParamFormat>(22)},
    {static_cast<eIFXDSPParamType>(159), "Freq", 0x4DCB, 0xC562, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(160), "Gain", 0x7100, 0x8F00, static_cast<eIFXDSPParamFormat>(22)},
    {static_cast<eIFXDSPParamType>(161), "HF Thresh", 0x5C00, 0x7700, static_cast<eIFXDSPParamFormat>(22)},
    {static_cast<eIFXDSPParamType>(162), "HF Freq", 0x8F63, 0xCFEA, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(163), "Excite D", 0x0000, 0x000A, static_cast<eIFXDSPParamFormat>(1)},
    {static_cast<eIFXDSPParamType>(164), "Excite F", 0x8997, 0xBDE9, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(165), "Quant", 0x0000, 0x0017, static_cast<eIFXDSPParamFormat>(1)},
    {static_cast<eIFXDSPParamType>(166), "Sag", 0x0000, 0x8000, static_cast<eIFXDSPParamFormat>(22)},
    {static_cast<eIFXDSPParamType>(167), "Angel Freq", 0x5396, 0xD5B5, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(168), "Stage1 Driv", 0x0000, 0x000A, static_cast<eIFXDSPParamFormat>(1)},
    {static_cast<eIFXDSPParamType>(169), "Stage1 Freq", 0x5396, 0xD5B5, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(170), "Stage2 Driv", 0x0000, 0x000A, static_cast<eIFXDSPParamFormat>(1)},
    {static_cast<eIFXDSPParamType>(171), "Stage2 Freq", 0x5396, 0xD5B5, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(172), "Stage3 Driv", 0x0000, 0x000A, static_cast<eIFXDSPParamFormat>(1)},
    {static_cast<eIFXDSPParamType>(173), "Stage3 Freq", 0x5396, 0xD5B5, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(174), "S1 Boost", 0x7400, 0x8000, static_cast<eIFXDSPParamFormat>(22)},
    {static_cast<eIFXDSPParamType>(175), "S1 Recover", 0x6800, 0x8000, static_cast<eIFXDSPParamFormat>(22)},
    {static_cast<eIFXDSPParamType>(176), "S2 Boost", 0x7400, 0x8000, static_cast<eIFXDSPParamFormat>(22)},
    {static_cast<eIFXDSPParamType>(177), "S2 Recover", 0x6800, 0x8000, static_cast<eIFXDSPParamFormat>(22)},
    {static_cast<eIFXDSPParamType>(178), "S3 Boost", 0x7400, 0x8000, static_cast<eIFXDSPParamFormat>(22)},
    {static_cast<eIFXDSPParamType>(179), "S3 Recover", 0x0000, 0x8000, static_cast<eIFXDSPParamFormat>(22)},
    {static_cast<eIFXDSPParamType>(180), "LockGlobal", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(181), "Input Gain", 0x7F10, 0x80F0, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(182), "Delay V1", 0x0005, 0x0A8C, static_cast<eIFXDSPParamFormat>(1)},
    {static_cast<eIFXDSPParamType>(183), "Delay V2", 0x0005, 0x0A8C, static_cast<eIFXDSPParamFormat>(1)},
    {static_cast<eIFXDSPParamType>(184), "Delay V3", 0x0005, 0x0A8C, static_cast<eIFXDSPParamFormat>(1)},
    {static_cast<eIFXDSPParamType>(185), "Ramp Speed", 0x8010, 0xFD00, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(186), "Tap Mode", 0x8010, 0x8070, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(187), "Delay Regen", 0x8010, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(188), "Delay Mode", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(189), "Delay Width", 0x8010, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(190), "DlyLink", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(191), "DelayInHPF", 0x29CB, 0xC562, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(192), "DelayInLPF", 0x7797, 0xDD2E, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(193), "HF DampFreq", 0x8F63, 0xDD2E, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(194), "HF DampSlpe", 0x8010, 0x80A0, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(195), "LF DampFreq", 0x7797, 0xDD2E, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(196), "LF DampSlpe", 0x8010, 0x80A0, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(197), "WOW", 0x8000, 0x80A0, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(198), "Note V1", 0x8000, 0x80E0, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(199), "Note V2", 0x8000, 0x80E0, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(200), "Note V3", 0x8000, 0x80E0, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(201), "BPM/MS MODE", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(202), "Delay V1", 0x0005, 0x0A8C, static_cast<eIFXDSPParamFormat>(3)},
    {static_cast<eIFXDSPParamType>(203), "Delay Regen", 0x8010, 0x81B0, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(204), "Delay Width", 0x8010, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(205), "DlyLink", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(206), "DelayInHPF", 0x29CB, 0xC562, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(207), "DelayInLPF", 0x7797, 0xDD2E, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(208), "HF DampFreq", 0x8F63, 0xDD2E, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(209), "LF DampFreq", 0x29CB, 0xC562, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(210), "Note V1", 0x8000, 0x80E0, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(211), "BPM/MS MODE", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(212), "DistMode", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(213), "EQ Mode", 0x8000, 0x8020, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(214), "NoteMode", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(215), "Delay", 0x0005, 0x0A8C, static_cast<eIFXDSPParamFormat>(2)},
    {static_cast<eIFXDSPParamType>(216), "Delay Mode", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(217), "Delay Regen", 0x8010, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(218), "Delay Width", 0x8010, 0x8140, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(219), "DelayInHPF", 0x29CB, 0xC562, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(220), "DelayInLPF", 0x7797, 0xDD2E, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(221), "DlyDampFreq", 0x8F63, 0xDD2E, static_cast<eIFXDSPParamFormat>(14)},
    {static_cast<eIFXDSPParamType>(222), "DlyDampSlpe", 0x8010, 0x80A0, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(223), "DlyLink", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(224), "Note", 0x8000, 0x80E0, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(225), "BPM/MS MODE", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(226), "NoteMode", 0x8000, 0x8010, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(227), "Input Gain", 0x7F10, 0x80F0, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(228), "Repeat Rate", 0x8000, 0x8640, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(229), "Mode Select", 0x8010, 0x8070, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(230), "Intensity", 0x8010, 0x8200, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(231), "Bass", 0x8000, 0x80A0, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(232), "Treble", 0x8000, 0x80A0, static_cast<eIFXDSPParamFormat>(4)},
    {static_cast<eIFXDSPParamType>(233), "Echo Volume", 0x7F10, 0x80F0, static_cast<eIFXDSPParamFormat>(4)},
};

// One slot of a program: its number, its parameter type, the subtype that tells several uses of a
// type apart, a mode and a fixed word. A fixed word other than 0 occurs only with mode 1. The
// first four members are bytes, so a constant above 255 in a braced list is a narrowing error. The
// slot must also stay below kNumberOfSlots, because sExpandedTable uses it directly as an index.
struct sSlotEntry { UBYTE mSlot; UBYTE mType; UBYTE mSubType; UBYTE mMode; UWORD mFixedValue; };
// Slots 1 to 4 have mode 0 and the other twenty mode 2, a pattern the next three lists repeat.
// Type 11 sits in slots 11, 13, 22 and 23 with subtypes 2, 3, 1 and 4, so only the subtype
// separates them: type 11 with subtype 3 is slot 13.
const sSlotEntry kSlots2[] = {
    {0, 5, 0, 2, 0x0000}, {1, 4, 0, 0, 0x0000}, {2, 1, 9, 0, 0x0000}, {3, 2, 0, 0, 0x0000},
    {4, 3, 0, 0, 0x0000}, {5, 16, 0, 2, 0x0000}, {6, 6, 0, 2, 0x0000}, {7, 7, 10, 2, 0x0000},
    {8, 8, 0, 2, 0x0000}, {9, 9, 0, 2, 0x0000}, {10, 12, 5, 2, 0x0000}, {11, 11, 2, 2, 0x0000},
    {12, 12, 6, 2, 0x0000}, {13, 11, 3, 2, 0x0000}, {14, 10, 7, 2, 0x0000}, {15, 10, 8, 2, 0x0000},
    {16, 18, 0, 2, 0x0000}, {17, 19, 0, 2, 0x0000}, {18, 13, 0, 2, 0x0000}, {19, 15, 0, 2, 0x0000},
    {20, 14, 0, 2, 0x0000}, {21, 17, 0, 2, 0x0000}, {22, 11, 1, 2, 0x0000}, {23, 11, 4, 2, 0x0000},
};
// Differs from kSlots2 in the subtypes of slots 2 and 7 and in slot 8, which has type 0. That row
// is not the same as leaving it out: it still writes mode 2, where an unlisted slot keeps mode 0.
const sSlotEntry kSlots3[] = {
    {0, 5, 0, 2, 0x0000}, {1, 4, 0, 0, 0x0000}, {2, 1, 11, 0, 0x0000}, {3, 2, 0, 0, 0x0000},
    {4, 3, 0, 0, 0x0000}, {5, 16, 0, 2, 0x0000}, {6, 6, 0, 2, 0x0000}, {7, 7, 12, 2, 0x0000},
    {8, 0, 0, 2, 0x0000}, {9, 9, 0, 2, 0x0000}, {10, 12, 5, 2, 0x0000}, {11, 11, 2, 2, 0x0000},
    {12, 12, 6, 2, 0x0000}, {13, 11, 3, 2, 0x0000}, {14, 10, 7, 2, 0x0000}, {15, 10, 8, 2, 0x0000},
    {16, 18, 0, 2, 0x0000}, {17, 19, 0, 2, 0x0000}, {18, 13, 0, 2, 0x0000}, {19, 15, 0, 2, 0x0000},
    {20, 14, 0, 2, 0x0000}, {21, 17, 0, 2, 0x0000}, {22, 11, 1, 2, 0x0000}, {23, 11, 4, 2, 0x0000},
};
// Slot 3 holds type 21, not type 2 as in programs 2, 3 and 5, so a search of this program for type
// 2 fails. Code that treats the four programs alike has to allow for both types.
const sSlotEntry kSlots4[] = {
    {0, 5, 0, 2, 0x0000}, {1, 4, 0, 0, 0x0000}, {2, 1, 13, 0, 0x0000}, {3, 21, 0, 0, 0x0000},
    {4, 3, 0, 0, 0x0000}, {5, 16, 0, 2, 0x0000}, {6, 0, 0, 2, 0x0000}, {7, 0, 0, 2, 0x0000},
    {8, 20, 0, 2, 0x0000}, {9, 0, 0, 2, 0x0000}, {10, 12, 5, 2, 0x0000}, {11, 11, 2, 2, 0x0000},
    {12, 12, 6, 2, 0x0000}, {13, 11, 3, 2, 0x0000}, {14, 10, 7, 2, 0x0000}, {15, 10, 8, 2, 0x0000},
    {16, 18, 0, 2, 0x0000}, {17, 19, 0, 2, 0x0000}, {18, 13, 0, 2, 0x0000}, {19, 15, 0, 2, 0x0000},
    {20, 14, 0, 2, 0x0000}, {21, 17, 0, 2, 0x0000}, {22, 11, 1, 2, 0x0000}, {23, 11, 4, 2, 0x0000},
};
// Repeats kSlots3 except for subtypes 14 in slot 2 and 15 in slot 7. A caller must pass the
// subtype that belongs to the program: type 1 with subtype 11 is slot 2 in program 3 but is not
// found here.
const sSlotEntry kSlots5[] = {
    {0, 5, 0, 2, 0x0000}, {1, 4, 0, 0, 0x0000}, {2, 1, 14, 0, 0x0000}, {3, 2, 0, 0, 0x0000},
    {4, 3, 0, 0, 0x0000}, {5, 16, 0, 2, 0x0000}, {6, 6, 0, 2, 0x0000}, {7, 7, 15, 2, 0x0000},
    {8, 0, 0, 2, 0x0000}, {9, 9, 0, 2, 0x0000}, {10, 12, 5, 2, 0x0000}, {11, 11, 2, 2, 0x0000},
    {12, 12, 6, 2, 0x0000}, {13, 11, 3, 2, 0x0000}, {14, 10, 7, 2, 0x0000}, {15, 10, 8, 2, 0x0000},
    {16, 18, 0, 2, 0x0000}, {17, 19, 0, 2, 0x0000}, {18, 13, 0, 2, 0x0000}, {19, 15, 0, 2, 0x0000},
    {20, 14, 0, 2, 0x0000}, {21, 17, 0, 2, 0x0000}, {22, 11, 1, 2, 0x0000}, {23, 11, 4, 2, 0x0000},
};
// Slot 10 alone has mode 1; its word 0xDFA7 is the upper word of type 22. Slots 11 to 47 stay zero
// and read as type 0.
const sSlotEntry kSlots6[] = {
    {0, 28, 0, 0, 0x0000}, {1, 29, 0, 0, 0x0000}, {2, 30, 0, 0, 0x0000}, {3, 31, 0, 0, 0x0000},
    {4, 25, 0, 0, 0x0000}, {5, 23, 0, 0, 0x0000}, {6, 32, 0, 0, 0x0000}, {7, 24, 0, 0, 0x0000},
    {8, 26, 0, 0, 0x0000}, {9, 27, 0, 0, 0x0000}, {10, 22, 0, 1, 0xDFA7},
};
// Slot 7 is left out, so the eighth row is slot 8. The table builder goes by the first column, not
// by the position of the row.
const sSlotEntry kSlots7[] = {
    {0, 34, 0, 0, 0x0000}, {1, 35, 0, 0, 0x0000}, {2, 33, 19, 0, 0x0000}, {3, 39, 16, 0, 0x0000},
    {4, 41, 25, 0, 0x0000}, {5, 42, 0, 0, 0x0000}, {6, 44, 0, 1, 0x8010}, {8, 36, 0, 1, 0x8010},
    {9, 37, 0, 1, 0x8000}, {10, 43, 0, 1, 0x8000}, {11, 40, 22, 0, 0x0000}, {12, 47, 0, 0, 0x0000},
};
// Close to kSlots7, but slot 5 holds type 38 instead of 42, and the fixed words differ: slot 6 has
// 0x8000 here and 0x8010 there, slot 10 the reverse.
const sSlotEntry kSlots8[] = {
    {0, 34, 0, 0, 0x0000}, {1, 35, 0, 0, 0x0000}, {2, 33, 20, 0, 0x0000}, {3, 39, 17, 0, 0x0000},
    {4, 41, 26, 0, 0x0000}, {5, 38, 0, 0, 0x0000}, {6, 44, 0, 1, 0x8000}, {8, 36, 0, 0, 0x0000},
    {9, 37, 0, 0, 0x0000}, {10, 43, 0, 1, 0x8010}, {11, 40, 23, 1, 0x8070},
};
// Type 40 is in slot 5 here but in slot 11 of programs 7 and 8, although all three run the same
// DSP code. A slot number learned from one program must not be reused for another.
const sSlotEntry kSlots9[] = {
    {0, 34, 0, 1, 0x8000}, {1, 35, 0, 1, 0x8000}, {2, 33, 21, 1, 0x8060}, {3, 39, 18, 0, 0x0000},
    {4, 41, 27, 0, 0x0000}, {5, 40, 24, 0, 0x0000}, {6, 38, 0, 0, 0x0000}, {7, 36, 0, 0, 0x0000},
    {8, 37, 0, 0, 0x0000}, {9, 43, 0, 1, 0x8020}, {10, 44, 0, 1, 0x8000},
};
// Matches slots 0 to 9 of kSlots6 except for types 45 and 46 in slots 5 and 7. Their limits
// differ, so a raw word does not carry over: 0xAA80, the upper word of type 23, lies above the
// 0x8EBF of type 45.
const sSlotEntry kSlots10[] = {
    {0, 28, 0, 0, 0x0000}, {1, 29, 0, 0, 0x0000}, {2, 30, 0, 0, 0x0000}, {3, 31, 0, 0, 0x0000},
    {4, 25, 0, 0, 0x0000}, {5, 45, 0, 0, 0x0000}, {6, 32, 0, 0, 0x0000}, {7, 46, 0, 0, 0x0000},
    {8, 26, 0, 0, 0x0000}, {9, 27, 0, 0, 0x0000},
};
// All six rows have mode 1 and carry their own word. Slots 4 to 9 stay zero.
const sSlotEntry kSlots11[] = {
    {0, 34, 0, 1, 0x8010}, {1, 35, 0, 1, 0x8000}, {2, 33, 0, 1, 0x8040}, {3, 43, 0, 1, 0x8010},
    {10, 36, 0, 1, 0x80E0}, {11, 37, 0, 1, 0x7F00},
};
// Only slots 2 and 3 have mode 0; the other nine rows carry fixed words. Type 41 keeps the subtype
// 26 of program 8, while types 33, 39 and 40 have subtypes of their own.
const sSlotEntry kSlots12[] = {
    {0, 34, 0, 1, 0x8010}, {1, 35, 0, 1, 0x8010}, {2, 33, 29, 0, 0x0000}, {3, 39, 30, 0, 0x0000},
    {4, 41, 26, 1, 0x8000}, {5, 38, 0, 1, 0x8010}, {6, 44, 0, 1, 0x8000}, {8, 36, 0, 1, 0x8050},
    {9, 37, 0, 1, 0x8300}, {10, 43, 0, 1, 0x8010}, {11, 40, 28, 1, 0x8070},
};
// Type 50 is used twice, told apart by subtypes 31 and 32.
const sSlotEntry kSlots13[] = {
    {0, 48, 0, 0, 0x0000}, {1, 50, 31, 0, 0x0000}, {2, 50, 32, 0, 0x0000}, {3, 49, 0, 0, 0x0000},
    {4, 51, 0, 0, 0x0000},
};
const sSlotEntry kSlots14[] = {
    {0, 52, 0, 0, 0x0000}, {1, 53, 0, 0, 0x0000}, {2, 54, 0, 0, 0x0000}, {3, 55, 0, 0, 0x0000},
    {4, 56, 0, 0, 0x0000}, {5, 57, 0, 0, 0x0000}, {6, 58, 0, 0, 0x0000}, {7, 60, 0, 0, 0x0000},
    {8, 59, 0, 0, 0x0000},
};
// Type 61 takes slot 1, and type 53, which stands there in kSlots14, moves to slot 9 with mode 1.
// Slots 0 and 2 to 8 are the same in both lists.
const sSlotEntry kSlots15[] = {
    {0, 52, 0, 0, 0x0000}, {1, 61, 0, 0, 0x0000}, {2, 54, 0, 0, 0x0000}, {3, 55, 0, 0, 0x0000},
    {4, 56, 0, 0, 0x0000}, {5, 57, 0, 0, 0x0000}, {6, 58, 0, 0, 0x0000}, {7, 60, 0, 0, 0x0000},
    {8, 59, 0, 0, 0x0000}, {9, 53, 0, 1, 0x8030},
};
// Leaves slots 3 to 6, 10 and 11 zero. Types 62 and 67 each fill two slots and need their subtypes
// to be told apart; the 0x29CB in slot 18 is the lower word of type 65.
const sSlotEntry kSlots16[] = {
    {0, 68, 0, 0, 0x0000}, {1, 35, 0, 0, 0x0000}, {2, 33, 38, 0, 0x0000}, {7, 42, 33, 0, 0x0000},
    {8, 36, 0, 0, 0x0000}, {9, 37, 0, 0, 0x0000}, {12, 62, 34, 0, 0x0000}, {13, 62, 35, 0, 0x0000},
    {14, 63, 0, 0, 0x0000}, {15, 64, 0, 0, 0x0000}, {16, 67, 36, 1, 0x7D00}, {17, 67, 37, 1, 0x8000},
    {18, 65, 0, 1, 0x29CB}, {19, 66, 0, 1, 0xA162},
};
// Two runs of seven: type 74 in slots 5 to 11 with subtypes 39 to 45, type 75 in slots 12 to 18
// with subtypes 47 to 53. Subtype 46 is skipped, so the distance from subtype to slot is 34 in the
// first run and 35 in the second: 42 gives slot 8, 50 gives slot 15.
const sSlotEntry kSlots17[] = {
    {0, 69, 0, 0, 0x0000}, {1, 70, 0, 0, 0x0000}, {2, 71, 0, 0, 0x0000}, {3, 72, 0, 0, 0x0000},
    {4, 73, 0, 0, 0x0000}, {5, 74, 39, 0, 0x0000}, {6, 74, 40, 0, 0x0000}, {7, 74, 41, 0, 0x0000},
    {8, 74, 42, 0, 0x0000}, {9, 74, 43, 0, 0x0000}, {10, 74, 44, 0, 0x0000}, {11, 74, 45, 0, 0x0000},
    {12, 75, 47, 0, 0x0000}, {13, 75, 48, 0, 0x0000}, {14, 75, 49, 0, 0x0000}, {15, 75, 50, 0, 0x0000},
    {16, 75, 51, 0, 0x0000}, {17, 75, 52, 0, 0x0000}, {18, 75, 53, 0, 0x0000}, {19, 76, 0, 0, 0x0000},
    {20, 77, 0, 0, 0x0000}, {21, 78, 0, 0, 0x0000}, {22, 79, 0, 0, 0x0000},
};
// All 48 slots hold type 90 with subtype 0, so GetParameterIndex() stops at slot 0 and cannot
// reach the others; they have to be addressed by slot number.
const sSlotEntry kSlots18[] = {
    {0, 90, 0, 0, 0x0000}, {1, 90, 0, 0, 0x0000}, {2, 90, 0, 0, 0x0000}, {3, 90, 0, 0, 0x0000},
    {4, 90, 0, 0, 0x0000}, {5, 90, 0, 0, 0x0000}, {6, 90, 0, 0, 0x0000}, {7, 90, 0, 0, 0x0000},
    {8, 90, 0, 0, 0x0000}, {9, 90, 0, 0, 0x0000}, {10, 90, 0, 0, 0x0000}, {11, 90, 0, 0, 0x0000},
    {12, 90, 0, 0, 0x0000}, {13, 90, 0, 0, 0x0000}, {14, 90, 0, 0, 0x0000}, {15, 90, 0, 0, 0x0000},
    {16, 90, 0, 0, 0x0000}, {17, 90, 0, 0, 0x0000}, {18, 90, 0, 0, 0x0000}, {19, 90, 0, 0, 0x0000},
    {20, 90, 0, 0, 0x0000}, {21, 90, 0, 0, 0x0000}, {22, 90, 0, 0, 0x0000}, {23, 90, 0, 0, 0x0000},
    {24, 90, 0, 0, 0x0000}, {25, 90, 0, 0, 0x0000}, {26, 90, 0, 0, 0x0000}, {27, 90, 0, 0, 0x0000},
    {28, 90, 0, 0, 0x0000}, {29, 90, 0, 0, 0x0000}, {30, 90, 0, 0, 0x0000}, {31, 90, 0, 0, 0x0000},
    {32, 90, 0, 0, 0x0000}, {33, 90, 0, 0, 0x0000}, {34, 90, 0, 0, 0x0000}, {35, 90, 0, 0, 0x0000},
    {36, 90, 0, 0, 0x0000}, {37, 90, 0, 0, 0x0000}, {38, 90, 0, 0, 0x0000}, {39, 90, 0, 0, 0x0000},
    {40, 90, 0, 0, 0x0000}, {41, 90, 0, 0, 0x0000}, {42, 90, 0, 0, 0x0000}, {43, 90, 0, 0, 0x0000},
    {44, 90, 0, 0, 0x0000}, {45, 90, 0, 0, 0x0000}, {46, 90, 0, 0, 0x0000}, {47, 90, 0, 0, 0x0000},
};
// The list of kSlots10 with types 91 and 92 in slots 5 and 7. They share the lower word 0x5616 but
// reach 0x95AD instead of 0x8EBF.
const sSlotEntry kSlots20[] = {
    {0, 28, 0, 0, 0x0000}, {1, 29, 0, 0, 0x0000}, {2, 30, 0, 0, 0x0000}, {3, 31, 0, 0, 0x0000},
    {4, 25, 0, 0, 0x0000}, {5, 91, 0, 0, 0x0000}, {6, 32, 0, 0, 0x0000}, {7, 92, 0, 0, 0x0000},
    {8, 26, 0, 0, 0x0000}, {9, 27, 0, 0, 0x0000},
};
// Types 93, 94 and 95 come once with subtype 57 and again three slots on with 58, so type 94 with
// subtype 58 is slot 4. Type 97 is named "Null" but is not type 0: a search for type 0 with
// subtype 0 passes over it and stops at slot 9, the first unlisted one.
const sSlotEntry kSlots21[] = {
    {0, 93, 57, 0, 0x0000}, {1, 94, 57, 0, 0x0000}, {2, 95, 57, 0, 0x0000}, {3, 93, 58, 0, 0x0000},
    {4, 94, 58, 0, 0x0000}, {5, 95, 58, 0, 0x0000}, {6, 96, 0, 0, 0x0000}, {7, 97, 57, 0, 0x0000},
    {8, 97, 58, 0, 0x0000},
};
// The word 0x0000 in slots 8 and 9 comes with mode 1 and equals the lower word of type 83, so a
// zero word alone does not tell such rows from those with mode 0.
const sSlotEntry kSlots25[] = {
    {0, 80, 55, 0, 0x0000}, {1, 81, 55, 0, 0x0000}, {2, 82, 55, 0, 0x0000}, {3, 80, 56, 0, 0x0000},
    {4, 81, 56, 0, 0x0000}, {5, 82, 56, 0, 0x0000}, {6, 85, 0, 0, 0x0000}, {7, 88, 0, 0, 0x0000},
    {8, 83, 55, 1, 0x0000}, {9, 83, 56, 1, 0x0000}, {10, 84, 55, 1, 0x8000}, {11, 84, 56, 1, 0x8000},
    {12, 86, 55, 1, 0x8010}, {13, 86, 56, 1, 0x8010}, {14, 87, 55, 1, 0x8000}, {15, 87, 56, 1, 0x8000},
    {16, 89, 55, 1, 0x8000}, {17, 89, 56, 1, 0x8000},
};
// Lists the same eighteen pairs of type and subtype as kSlots25 in other slots and with other
// modes: type 80 with subtype 55 is slot 0 there and slot 12 here. The fixed 0x8000 of types 81
// and 82 is the middle of their ranges.
const sSlotEntry kSlots26[] = {
    {0, 83, 55, 0, 0x0000}, {1, 83, 56, 0, 0x0000}, {2, 84, 55, 0, 0x0000}, {3, 84, 56, 0, 0x0000},
    {4, 86, 55, 0, 0x0000}, {5, 86, 56, 0, 0x0000}, {6, 87, 55, 0, 0x0000}, {7, 87, 56, 0, 0x0000},
    {8, 85, 0, 0, 0x0000}, {9, 88, 0, 1, 0x8000}, {10, 89, 55, 0, 0x0000}, {11, 89, 56, 0, 0x0000},
    {12, 80, 55, 0, 0x0000}, {13, 80, 56, 0, 0x0000}, {14, 81, 55, 1, 0x8000}, {15, 81, 56, 1, 0x8000},
    {16, 82, 55, 1, 0x8000}, {17, 82, 56, 1, 0x8000},
};
// The slot is the type number minus 98, so type 105 is slot 7.
const sSlotEntry kSlots27[] = {
    {0, 98, 0, 0, 0x0000}, {1, 99, 0, 0, 0x0000}, {2, 100, 0, 0, 0x0000}, {3, 101, 0, 0, 0x0000},
    {4, 102, 0, 0, 0x0000}, {5, 103, 0, 0, 0x0000}, {6, 104, 0, 0, 0x0000}, {7, 105, 0, 0, 0x0000},
    {8, 106, 0, 0, 0x0000}, {9, 107, 0, 0, 0x0000}, {10, 108, 0, 0, 0x0000}, {11, 109, 0, 0, 0x0000},
};
// In slots 0 to 31 each type has four subtypes, 59 to 62, side by side. Type 111 is the second
// group, which starts at slot 4, so with subtype 61 it lands in 4 + 2 = slot 6. The eighth group
// is type 118, not 117, which stands alone in slot 32.
const sSlotEntry kSlots28[] = {
    {0, 110, 59, 0, 0x0000}, {1, 110, 60, 0, 0x0000}, {2, 110, 61, 0, 0x0000}, {3, 110, 62, 0, 0x0000},
    {4, 111, 59, 0, 0x0000}, {5, 111, 60, 0, 0x0000}, {6, 111, 61, 0, 0x0000}, {7, 111, 62, 0, 0x0000},
    {8, 112, 59, 0, 0x0000}, {9, 112, 60, 0, 0x0000}, {10, 112, 61, 0, 0x0000}, {11, 112, 62, 0, 0x0000},
    {12, 113, 59, 0, 0x0000}, {13, 113, 60, 0, 0x0000}, {14, 113, 61, 0, 0x0000}, {15, 113, 62, 0, 0x0000},
    {16, 114, 59, 0, 0x0000}, {17, 114, 60, 0, 0x0000}, {18, 114, 61, 0, 0x0000}, {19, 114, 62, 0, 0x0000},
    {20, 115, 59, 0, 0x0000}, {21, 115, 60, 0, 0x0000}, {22, 115, 61, 0, 0x0000}, {23, 115, 62, 0, 0x0000},
    {24, 116, 59, 0, 0x0000}, {25, 116, 60, 0, 0x0000}, {26, 116, 61, 0, 0x0000}, {27, 116, 62, 0, 0x0000},
    {28, 118, 59, 0, 0x0000}, {29, 118, 60, 0, 0x0000}, {30, 118, 61, 0, 0x0000}, {31, 118, 62, 0, 0x0000},
    {32, 117, 0, 0, 0x0000}, {33, 119, 0, 0, 0x0000}, {34, 120, 0, 0, 0x0000},
};
// Groups of four for subtypes 63 to 66, but not in type order and interrupted by eight single
// types in slots 20 to 27. Type 125 starts at slot 12, so with subtype 65 it is slot 14.
const sSlotEntry kSlots29[] = {
    {0, 121, 63, 0, 0x0000}, {1, 121, 64, 0, 0x0000}, {2, 121, 65, 0, 0x0000}, {3, 121, 66, 0, 0x0000},
    {4, 134, 63, 0, 0x0000}, {5, 134, 64, 0, 0x0000}, {6, 134, 65, 0, 0x0000}, {7, 134, 66, 0, 0x0000},
    {8, 124, 63, 0, 0x0000}, {9, 124, 64, 0, 0x0000}, {10, 124, 65, 0, 0x0000}, {11, 124, 66, 0, 0x0000},
    {12, 125, 63, 0, 0x0000}, {13, 125, 64, 0, 0x0000}, {14, 125, 65, 0, 0x0000}, {15, 125, 66, 0, 0x0000},
    {16, 130, 63, 0, 0x0000}, {17, 130, 64, 0, 0x0000}, {18, 130, 65, 0, 0x0000}, {19, 130, 66, 0, 0x0000},
    {20, 126, 0, 0, 0x0000}, {21, 127, 0, 0, 0x0000}, {22, 128, 0, 0, 0x0000}, {23, 129, 0, 0, 0x0000},
    {24, 135, 0, 0, 0x0000}, {25, 131, 0, 0, 0x0000}, {26, 132, 0, 0, 0x0000}, {27, 133, 0, 0, 0x0000},
    {28, 122, 63, 0, 0x0000}, {29, 122, 64, 0, 0x0000}, {30, 122, 65, 0, 0x0000}, {31, 122, 66, 0, 0x0000},
    {32, 123, 63, 0, 0x0000}, {33, 123, 64, 0, 0x0000}, {34, 123, 65, 0, 0x0000}, {35, 123, 66, 0, 0x0000},
};
// This is kSlots29 without subtype 65 and without type 128. Subtype 66 moves down into the place
// of 65, so type 121 with subtype 66 is slot 3 there and slot 2 here. The groups keep their first
// slots, which leaves holes at 3, 7, 11, 15, 19, 22 and 31.
const sSlotEntry kSlots30[] = {
    {0, 121, 63, 0, 0x0000}, {1, 121, 64, 0, 0x0000}, {2, 121, 66, 0, 0x0000}, {4, 134, 63, 0, 0x0000},
    {5, 134, 64, 0, 0x0000}, {6, 134, 66, 0, 0x0000}, {8, 124, 63, 0, 0x0000}, {9, 124, 64, 0, 0x0000},
    {10, 124, 66, 0, 0x0000}, {12, 125, 63, 0, 0x0000}, {13, 125, 64, 0, 0x0000}, {14, 125, 66, 0, 0x0000},
    {16, 130, 63, 0, 0x0000}, {17, 130, 64, 0, 0x0000}, {18, 130, 66, 0, 0x0000}, {20, 126, 0, 0, 0x0000},
    {21, 127, 0, 0, 0x0000}, {23, 129, 0, 0, 0x0000}, {24, 135, 0, 0, 0x0000}, {25, 131, 0, 0, 0x0000},
    {26, 132, 0, 0, 0x0000}, {27, 133, 0, 0, 0x0000}, {28, 122, 63, 0, 0x0000}, {29, 122, 64, 0, 0x0000},
    {30, 122, 66, 0, 0x0000}, {32, 123, 63, 0, 0x0000}, {33, 123, 64, 0, 0x0000}, {34, 123, 66, 0, 0x0000},
};
// The slot is the type minus 136, plus 6 for subtype 68: type 138 is slot 2 for subtype 67 and
// slot 8 for 68.
const sSlotEntry kSlots31[] = {
    {0, 136, 67, 0, 0x0000}, {1, 137, 67, 0, 0x0000}, {2, 138, 67, 0, 0x0000}, {3, 139, 67, 0, 0x0000},
    {4, 140, 67, 0, 0x0000}, {5, 141, 67, 0, 0x0000}, {6, 136, 68, 0, 0x0000}, {7, 137, 68, 0, 0x0000},
    {8, 138, 68, 0, 0x0000}, {9, 139, 68, 0, 0x0000}, {10, 140, 68, 0, 0x0000}, {11, 141, 68, 0, 0x0000},
    {12, 142, 0, 0, 0x0000},
};
// Subtypes 71, 72, 74 and 75 occur both with types 157 and 158 and with 159 and 160, so neither
// number is enough on its own: subtype 74 is slot 18 with type 157 and slot 30 with type 159.
const sSlotEntry kSlots32[] = {
    {0, 156, 69, 0, 0x0000}, {1, 154, 69, 0, 0x0000}, {2, 155, 69, 0, 0x0000}, {3, 153, 69, 0, 0x0000},
    {6, 156, 70, 0, 0x0000}, {7, 154, 70, 0, 0x0000}, {8, 155, 70, 0, 0x0000}, {9, 153, 70, 0, 0x0000},
    {12, 157, 71, 0, 0x0000}, {13, 158, 71, 0, 0x0000}, {14, 157, 72, 0, 0x0000}, {15, 158, 72, 0, 0x0000},
    {18, 157, 74, 0, 0x0000}, {19, 158, 74, 0, 0x0000}, {20, 157, 75, 0, 0x0000}, {21, 158, 75, 0, 0x0000},
    {24, 159, 71, 0, 0x0000}, {25, 160, 71, 0, 0x0000}, {26, 159, 72, 0, 0x0000}, {27, 160, 72, 0, 0x0000},
    {28, 159, 73, 0, 0x0000}, {29, 160, 73, 0, 0x0000}, {30, 159, 74, 0, 0x0000}, {31, 160, 74, 0, 0x0000},
    {32, 159, 75, 0, 0x0000}, {33, 160, 75, 0, 0x0000}, {34, 159, 76, 0, 0x0000}, {35, 160, 76, 0, 0x0000},
};
// Types 147 and 148 alternate over subtypes 79 to 84 in slots 0 to 11. Type 148 with subtype 82 is
// three pairs in, plus one: 6 + 1 = slot 7. Slots 12, 17 and 18 stay zero.
const sSlotEntry kSlots33[] = {
    {0, 147, 79, 0, 0x0000}, {1, 148, 79, 0, 0x0000}, {2, 147, 80, 0, 0x0000}, {3, 148, 80, 0, 0x0000},
    {4, 147, 81, 0, 0x0000}, {5, 148, 81, 0, 0x0000}, {6, 147, 82, 0, 0x0000}, {7, 148, 82, 0, 0x0000},
    {8, 147, 83, 0, 0x0000}, {9, 148, 83, 0, 0x0000}, {10, 147, 84, 0, 0x0000}, {11, 148, 84, 0, 0x0000},
    {13, 145, 77, 0, 0x0000}, {14, 150, 77, 0, 0x0000}, {15, 151, 77, 0, 0x0000}, {16, 152, 77, 0, 0x0000},
    {19, 145, 78, 0, 0x0000}, {20, 150, 78, 0, 0x0000}, {21, 151, 78, 0, 0x0000}, {22, 152, 78, 0, 0x0000},
};
const sSlotEntry kSlots34[] = {
    {0, 202, 87, 0, 0x0000}, {1, 202, 88, 0, 0x0000}, {2, 203, 0, 0, 0x0000}, {3, 204, 0, 0, 0x0000},
    {4, 205, 0, 0, 0x0000}, {5, 206, 0, 0, 0x0000}, {6, 207, 0, 0, 0x0000}, {7, 208, 0, 0, 0x0000},
    {8, 209, 0, 0, 0x0000}, {10, 212, 0, 0, 0x0000}, {11, 213, 87, 0, 0x0000}, {12, 213, 88, 0, 0x0000},
    {13, 211, 0, 0, 0x0000}, {14, 210, 87, 0, 0x0000}, {15, 210, 88, 0, 0x0000}, {16, 180, 0, 0, 0x0000},
    {17, 214, 0, 0, 0x0000},
};
// Shares type 180 with kSlots34, but in slot 10 instead of 16. Type 215 in slots 0 and 1 counts as
// a precision control, as type 202 does there.
const sSlotEntry kSlots35[] = {
    {0, 215, 89, 0, 0x0000}, {1, 215, 90, 0, 0x0000}, {2, 216, 0, 0, 0x0000}, {3, 217, 0, 0, 0x0000},
    {4, 218, 0, 0, 0x0000}, {5, 219, 0, 0, 0x0000}, {6, 220, 0, 0, 0x0000}, {7, 221, 0, 0, 0x0000},
    {8, 222, 0, 0, 0x0000}, {9, 223, 0, 0, 0x0000}, {10, 180, 0, 0, 0x0000}, {11, 224, 89, 0, 0x0000},
    {12, 224, 90, 0, 0x0000}, {13, 225, 0, 0, 0x0000}, {14, 226, 0, 0, 0x0000},
};
const sSlotEntry kSlots36[] = {
    {0, 227, 0, 0, 0x0000}, {1, 228, 0, 0, 0x0000}, {2, 229, 0, 0, 0x0000}, {3, 230, 0, 0, 0x0000},
    {4, 231, 0, 0, 0x0000}, {5, 232, 0, 0, 0x0000}, {6, 233, 0, 0, 0x0000},
};
// Types 168 and 169 come last, in slots 18 and 19, although 161 to 167 fill slots 0 to 6. Slots 7
// to 11, 14 and 16 stay zero.
const sSlotEntry kSlots37[] = {
    {0, 161, 0, 0, 0x0000}, {1, 162, 0, 0, 0x0000}, {2, 163, 0, 0, 0x0000}, {3, 164, 0, 0, 0x0000},
    {4, 165, 0, 0, 0x0000}, {5, 166, 0, 0, 0x0000}, {6, 167, 0, 0, 0x0000}, {12, 174, 0, 0, 0x0000},
    {13, 175, 0, 0, 0x0000}, {15, 177, 0, 0, 0x0000}, {17, 179, 0, 0, 0x0000}, {18, 168, 0, 0, 0x0000},
    {19, 169, 0, 0, 0x0000},
};
// Types 182 to 184 fill slots 1 to 6 and types 198 to 200 fill slots 25 to 30, in pairs for
// subtypes 85 and 86. Type 183 with subtype 86 is slot 4, and type 199 with subtype 86 is 24 slots
// on, at 28.
const sSlotEntry kSlots38[] = {
    {0, 181, 0, 0, 0x0000}, {1, 182, 85, 0, 0x0000}, {2, 182, 86, 0, 0x0000}, {3, 183, 85, 0, 0x0000},
    {4, 183, 86, 0, 0x0000}, {5, 184, 85, 0, 0x0000}, {6, 184, 86, 0, 0x0000}, {7, 185, 0, 0, 0x0000},
    {8, 186, 0, 0, 0x0000}, {9, 187, 0, 0, 0x0000}, {10, 188, 0, 0, 0x0000}, {11, 189, 0, 0, 0x0000},
    {12, 190, 0, 0, 0x0000}, {13, 191, 0, 0, 0x0000}, {14, 192, 0, 0, 0x0000}, {15, 193, 0, 0, 0x0000},
    {16, 194, 0, 0, 0x0000}, {17, 195, 0, 0, 0x0000}, {18, 196, 0, 0, 0x0000}, {19, 197, 0, 0, 0x0000},
    {25, 198, 85, 0, 0x0000}, {26, 198, 86, 0, 0x0000}, {27, 199, 85, 0, 0x0000}, {28, 199, 86, 0, 0x0000},
    {29, 200, 85, 0, 0x0000}, {30, 200, 86, 0, 0x0000}, {31, 201, 0, 0, 0x0000},
};

// mSlots points at one of the constant lists above and owns nothing; it is null exactly where the
// count is 0. The count comes from sizeof, so rows can be added to a list without touching
// kPrograms.
struct sProgramEntry { const char* mName; int mDSPCode; int mDSPConfig; const sSlotEntry* mSlots; int mNumberOfSlots; };
// Indexed by program number, so the row order is fixed; the digits in a kSlots name are its row,
// as kSlots25 is row 25, "VocalShift". Names are not unique: rows 8 and 12 are both "Chorus". Code
// and configuration differ only in rows 12, 13 and 14, such as 7 and 4 in row 12. Seven rows have
// no list and end up with 48 zeroed slots.
const sProgramEntry kPrograms[kNumberOfPrograms] = {
    {"Empty Rack", 0, 0, nullptr, 0},
    {"Bypass", 1, 1, nullptr, 0},
    {"Classic", 2, 2, kSlots2, static_cast<int>(sizeof(kSlots2) / sizeof(kSlots2[0]))},
    {"Hall", 2, 2, kSlots3, static_cast<int>(sizeof(kSlots3) / sizeof(kSlots3[0]))},
    {"EMT", 2, 2, kSlots4, static_cast<int>(sizeof(kSlots4) / sizeof(kSlots4[0]))},
    {"Room", 2, 2, kSlots5, static_cast<int>(sizeof(kSlots5) / sizeof(kSlots5[0]))},
    {"TwoTapDelay", 3, 3, kSlots6, static_cast<int>(sizeof(kSlots6) / sizeof(kSlots6[0]))},
    {"Flanger", 4, 4, kSlots7, static_cast<int>(sizeof(kSlots7) / sizeof(kSlots7[0]))},
    {"Chorus", 4, 4, kSlots8, static_cast<int>(sizeof(kSlots8) / sizeof(kSlots8[0]))},
    {"Doubler", 4, 4, kSlots9, static_cast<int>(sizeof(kSlots9) / sizeof(kSlots9[0]))},
    {"TwoTapDelaySubTs", 5, 5, kSlots10, static_cast<int>(sizeof(kSlots10) / sizeof(kSlots10[0]))},
    {"Tremolo", 6, 6, kSlots11, static_cast<int>(sizeof(kSlots11) / sizeof(kSlots11[0]))},
    {"Chorus", 7, 4, kSlots12, static_cast<int>(sizeof(kSlots12) / sizeof(kSlots12[0]))},
    {"Sub Harmonic Synth", 8, 7, kSlots13, static_cast<int>(sizeof(kSlots13) / sizeof(kSlots13[0]))},
    {"GatedVerb", 9, 8, kSlots14, static_cast<int>(sizeof(kSlots14) / sizeof(kSlots14[0]))},
    {"GatedRes", 9, 9, kSlots15, static_cast<int>(sizeof(kSlots15) / sizeof(kSlots15[0]))},
    {"Phaser", 10, 10, kSlots16, static_cast<int>(sizeof(kSlots16) / sizeof(kSlots16[0]))},
    {"SpkrMatrix", 11, 11, kSlots17, static_cast<int>(sizeof(kSlots17) / sizeof(kSlots17[0]))},
    {"FX V3 Rack", 0, 0, kSlots18, static_cast<int>(sizeof(kSlots18) / sizeof(kSlots18[0]))},
    {"SDRAM Test", 14, 14, nullptr, 0},
    {"StereoDelay", 18, 18, kSlots20, static_cast<int>(sizeof(kSlots20) / sizeof(kSlots20[0]))},
    {"Deesser", 19, 19, kSlots21, static_cast<int>(sizeof(kSlots21) / sizeof(kSlots21[0]))},
    {"SDRAM Test V2", 15, 15, nullptr, 0},
    {"SDRAM Test V3", 16, 16, nullptr, 0},
    {"SDRAM Test V4", 17, 17, nullptr, 0},
    {"VocalShift", 12, 12, kSlots25, static_cast<int>(sizeof(kSlots25) / sizeof(kSlots25[0]))},
    {"PitchDoubler", 13, 13, kSlots26, static_cast<int>(sizeof(kSlots26) / sizeof(kSlots26[0]))},
    {"Rotator", 20, 20, kSlots27, static_cast<int>(sizeof(kSlots27) / sizeof(kSlots27[0]))},
    {"Dynamic EQ 4", 22, 22, kSlots28, static_cast<int>(sizeof(kSlots28) / sizeof(kSlots28[0]))},
    {"MultiBC Four", 23, 23, kSlots29, static_cast<int>(sizeof(kSlots29) / sizeof(kSlots29[0]))},
    {"MultiBCThree", 24, 24, kSlots30, static_cast<int>(sizeof(kSlots30) / sizeof(kSlots30[0]))},
    {"Transient", 21, 21, kSlots31, static_cast<int>(sizeof(kSlots31) / sizeof(kSlots31[0]))},
    {"Overdrive", 25, 25, kSlots32, static_cast<int>(sizeof(kSlots32) / sizeof(kSlots32[0]))},
    {"Distortion", 26, 26, kSlots33, static_cast<int>(sizeof(kSlots33) / sizeof(kSlots33[0]))},
    {"Bucket Brigade", 29, 29, kSlots34, static_cast<int>(sizeof(kSlots34) / sizeof(kSlots34[0]))},
    {"Delay", 30, 30, kSlots35, static_cast<int>(sizeof(kSlots35) / sizeof(kSlots35[0]))},
    {"Echo", 31, 31, kSlots36, static_cast<int>(sizeof(kSlots36) / sizeof(kSlots36[0]))},
    {"Channel Model", 27, 27, kSlots37, static_cast<int>(sizeof(kSlots37) / sizeof(kSlots37[0]))},
    {"Tape Delay", 28, 28, kSlots38, static_cast<int>(sizeof(kSlots38) / sizeof(kSlots38[0]))},
    {"Mute", 0, 0, nullptr, 0},
};

// Every program's 48 slots, expanded once from the sparse lists above.
struct sExpandedTable {
    // Program first, then slot, so mSlots[program] is one block of adjacent slots that can be
    // copied or walked with a single pointer.
    sIFXCCParameter mSlots[kNumberOfPrograms][cFXProgramDefine::kNumberOfSlots];

    // Turns the lists into the form that lookups index directly: the row for slot 6 in kSlots28
    // becomes mSlots[28][6] with type 111 and subtype 61.
    sExpandedTable()
    {
        // Must come before the loop. It gives the slots that no row names their zeros and clears
        // what the loop does not set in the others.
        memset(mSlots, 0, sizeof(mSlots));
        for (int p = 0; p < kNumberOfPrograms; ++p) {
            // A program without a list has a count of 0, so its null pointer is not read.
            for (int i = 0; i < kPrograms[p].mNumberOfSlots; ++i) {
                const sSlotEntry& e = kPrograms[p].mSlots[i];
                // The row names its target, so gaps and any row order work. If two rows named the
                // same slot, the later one would win.
                sIFXCCParameter& slot = mSlots[p][e.mSlot];
                slot.meType = static_cast<eIFXDSPParamType>(e.mType);
                slot.meSubType = static_cast<eIFXDSPParamSubType>(e.mSubType);
                slot.meMode = static_cast<eIFXCCParameterMode>(e.mMode);
                slot.mFixedValue = e.mFixedValue;
            }
        }
    }
};

// Builds the table on the first call and returns the same one from then on. Other threads that
// call meanwhile wait until the constructor is done. A call from another static initialiser works
// too, as the lists it reads are constants set up before such code runs.
const sExpandedTable& Table()
{
    static const sExpandedTable table;
    return table;
}

// Stands in for a slot that does not exist. It needs static lifetime because Slot() returns a
// reference to it.
const sIFXCCParameter kEmptySlot = {IFX_PARAM_NULL, IFX_SUBTYPE_NONE, IFX_MODE_NORMAL, 0, 0};

bool IsKnownType(eIFXDSPParamType type)
{
    // The cast covers both ends with one comparison, since a negative number becomes a very large
    // one and fails.
    return static_cast<unsigned>(type) < static_cast<unsigned>(kNumberOfParameterTypes);
}
} // namespace

// Traces an error for a number out of range, so callers only have to choose their fallback. It
// must run before the number is used as an index.
bool cFXProgramDefine::CheckProgram(eIFXDSPProgType program)
{
    if (static_cast<unsigned>(program) < static_cast<unsigned>(kNumberOfPrograms))
        return true;
    QZ_ERROR("FX program type %d is not valid", static_cast<int>(program));
    return false;
}

// A bad argument gives kEmptySlot, so callers need no null test. The slot is tested first, which
// makes a bad slot silent, while a bad program with a good slot is traced. Program 6, slot 10
// gives type 22 with mode 1 and 0xDFA7.
const sIFXCCParameter& cFXProgramDefine::Slot(eIFXDSPProgType program, int slot)
{
    if (slot < 0 || slot >= kNumberOfSlots || !CheckProgram(program))
        return kEmptySlot;
    return Table().mSlots[program][slot];
}

// Gives null for a bad program, without the trace of CheckProgram(), so the caller must test the
// result. The pointer leads into the static table and covers kNumberOfSlots entries; nothing is to
// be freed.
const sIFXCCParameter* cFXProgramDefine::GetSlotTable(eIFXDSPProgType program)
{
    if (static_cast<unsigned>(program) >= static_cast<unsigned>(kNumberOfPrograms))
        return nullptr;
    return Table().mSlots[program];
}

// The quiet lookup: null for an unknown type, where GetParameterType() traces an error and returns
// the null row.
const sIFXDSPParameterType* cFXProgramDefine::FindParameterType(eIFXDSPParamType type)
{
    return IsKnownType(type) ? &kParameterTypes[type] : nullptr;
}

// A bad program is traced and replaced by Empty Rack, so the caller still gets a name and zeroed
// slots. The record takes the slots from 0 on; those from sIFXProgramType::kSlots come from
// GetFXV3Params().
sIFXProgramType cFXProgramDefine::GetFXProgramType(eIFXDSPProgType program)
{
    if (!CheckProgram(program))
        program = IFX_PROG_EMPTY_RACK;
    sIFXProgramType record;
    memset(&record, 0, sizeof(record));
    // The "Mute" record holds 0 as its type number.
    record.meProgType = program == IFX_PROG_MUTE ? IFX_PROG_EMPTY_RACK : program;
    // Copies at most one byte less than the field holds, so the last byte stays 0 from memset()
    // and a name cut short is still terminated. For Mute the name is still "Mute", although the
    // type number is that of Empty Rack.
    strncpy(record.mName, kPrograms[program].mName, sizeof(record.mName) - 1);
    record.mDSPCode = kPrograms[program].mDSPCode;
    record.mDSPConfig = kPrograms[program].mDSPConfig;
    // The record's array must not be larger than a program's 48 slots, or the copy would run on
    // into the next program.
    memcpy(record.mParameters, Table().mSlots[program], sizeof(record.mParameters));
    return record;
}

// Returns the slots that follow those in GetFXProgramType(). The two must keep the same split, or
// a slot would be lost or returned twice. A bad program is traced and gives all zeros, the same
// slots as Empty Rack.
sIFXV3Params cFXProgramDefine::GetFXV3Params(eIFXDSPProgType program)
{
    sIFXV3Params params;
    memset(&params, 0, sizeof(params));
    if (CheckProgram(program))
        memcpy(params.mParameters, Table().mSlots[program] + sIFXProgramType::kSlots, sizeof(params.mParameters));
    return params;
}

// Several programs share a code, so it cannot be turned back into a program: Classic, Hall, EMT
// and Room all give 2. A bad program is traced and gives the 0 of row 0, as FX V3 Rack and Mute
// do.
SLONG cFXProgramDefine::GetDSPCode(eIFXDSPProgType program)
{
    return CheckProgram(program) ? kPrograms[program].mDSPCode : kPrograms[0].mDSPCode;
}

// Not to be swapped for the code: GatedVerb and GatedRes both have code 9, with configurations 8
// and 9.
SLONG cFXProgramDefine::GetDSPConfig(eIFXDSPProgType program)
{
    return CheckProgram(program) ? kPrograms[program].mDSPConfig : kPrograms[0].mDSPConfig;
}

// Points to a string constant, "Empty Rack" for a bad program; the caller must not free it.
const char* cFXProgramDefine::GetProgramName(eIFXDSPProgType program)
{
    return CheckProgram(program) ? kPrograms[program].mName : kPrograms[0].mName;
}

// Returns a copy, so the caller can change it without touching the table.
sIFXCCParameter cFXProgramDefine::GetIFXParameter(eIFXDSPProgType program, UWORD slot)
{
    return Slot(program, slot);
}

// An unknown type is traced and gives the null row, so the result can be used without a test.
sIFXDSPParameterType cFXProgramDefine::GetParameterType(eIFXDSPParamType type)
{
    if (!IsKnownType(type)) {
        QZ_ERROR("FX parameter type %d is not valid", static_cast<int>(type));
        return kParameterTypes[IFX_PARAM_NULL];
    }
    return kParameterTypes[type];
}

sIFXDSPParameterType cFXProgramDefine::GetParameterType(const sIFXCCParameter& parameter)
{
    return GetParameterType(parameter.meType);
}

// Goes from slot to type to row: program 27, slot 7 holds type 105, whose row is "Microphones"
// with 0x8010 and 0x8030. A bad slot leads to the null row without a trace, because the type in
// kEmptySlot is a known one.
sIFXDSPParameterType cFXProgramDefine::GetParameterType(eIFXDSPProgType program, UWORD slot)
{
    return GetParameterType(Slot(program, slot).meType);
}

// A fixed list, because a type's row does not tell: type 83 has format 24 like type 74, and type
// 145 has format 1 like type 90, yet both are left out. An unknown type needs no check and gives
// false. A new type of this kind has to be added here by hand.
bool cFXProgramDefine::IsPrecisionControl(eIFXDSPParamType type)
{
    switch (static_cast<int>(type)) {
    case 71:
    case 72:
    case 73:
    case 74:
    case 90:
    case 182:
    case 183:
    case 184:
    case 202:
    case 215:
        return true;
    default:
        return false;
    }
}

bool cFXProgramDefine::IsPrecisionControl(const sIFXCCParameter& parameter)
{
    return IsPrecisionControl(parameter.meType);
}

// In program 38, slot 3 holds type 183 and gives true, while slot 7 holds type 185 and gives
// false.
bool cFXProgramDefine::IsPrecisionControl(eIFXDSPProgType program, UWORD slot)
{
    return IsPrecisionControl(Slot(program, slot).meType);
}

// A missing pair gives false without a trace, so this suits questions where absence is normal.
// Type and subtype must both match; mode and fixed word are ignored. Unlisted slots take part as
// type 0 with subtype 0, which is found in program 6 at slot 11.
bool cFXProgramDefine::HasParameterIndex(eIFXDSPProgType program, eIFXDSPParamType type,
                                         eIFXDSPParamSubType subType)
{
    if (!CheckProgram(program))
        return false;
    const sIFXCCParameter* slotTable = Table().mSlots[program];
    for (int i = 0; i < kNumberOfSlots; ++i)
        if (slotTable[i].meType == type && slotTable[i].meSubType == subType)
            return true;
    return false;
}

// Gives the lowest slot with this type and subtype: program 28, type 111, subtype 61 gives 6. A
// miss is traced and gives 0, which is also a real slot, so the result alone does not show
// failure. Type 8 is not in program 3, for example, and the 0 returned there is the slot of type
// 5. Ask HasParameterIndex() first if the pair may be missing. A bad program is traced twice, by
// CheckProgram() and again as a miss.
UBYTE cFXProgramDefine::GetParameterIndex(eIFXDSPProgType program, eIFXDSPParamType type,
                                          eIFXDSPParamSubType subType)
{
    if (CheckProgram(program)) {
        const sIFXCCParameter* slotTable = Table().mSlots[program];
        for (int i = 0; i < kNumberOfSlots; ++i)
            if (slotTable[i].meType == type && slotTable[i].meSubType == subType)
                return static_cast<UBYTE>(i);
    }
    // Used for the trace only; an unknown type gets an empty text so that kParameterTypes is not
    // read past its end.
    const char* name = IsKnownType(type) ? kParameterTypes[type].mName : "";
    QZ_ERROR("IFX GetParameterIndex(...) ParameterType %d: %s, SubType 0x%X not matched", static_cast<int>(type),
             name, static_cast<unsigned>(subType));
    return 0;
}

// Turns a word with 0x8000 as its zero into units of 32 counts, in half steps; anything finer than
// 16 counts is dropped toward zero. 0x8050 is 80 counts: 80 / 32 is 2 and 80 / 16 is 5, which is
// odd, so the result is 2.5. The results run from -1024 for 0x0000 to 1023.5 for 0xFFFF.
double cFXProgramDefine::GetFromOffsetHalved(UWORD raw)
{
    const int d = static_cast<int>(raw) - 0x8000;
    double result = d / 32; // integer division truncates toward zero
    // An odd number of 16-count steps leaves a half over. The test is against 0 because the
    // remainder is -1 for negative odd numbers. The half needs its own sign, as d / 32 loses it
    // when the whole part is 0: 0x7FF0 is -16 counts and must give -0.5. A negative d gets past
    // this test only at -16 or below, so d > -16 picks out the positive case.
    if ((d / 16) % 2 != 0)
        result += d > -16 ? 0.5 : -0.5;
    return result;
}

