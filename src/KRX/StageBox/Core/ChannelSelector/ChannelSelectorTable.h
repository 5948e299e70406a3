#pragma once
// The layout of a channel selector's parameters: the block of surface methods
// (4096 to 4217) that a control surface links to, and the copy methods (4218 to
// 20393) that hold one value per input, FX return and mix, each linked to the
// matching parameter of that channel's processing object.
#include "Common/Qt/QZTypes.h"

namespace ChannelSelectorTable {

// Payload of a row. A key is strip type and number; a range two words and a 0;
// a band graph the band and five coefficient words.
enum eWidth : UBYTE { eNoValue = 0, eByte = 1, eWord = 2, eKey = 3, eRange = 5, eGraph = 21 };

// Channel kinds, numbered as eAudioChannelType.
enum eKind { eInput = 0, eFXReturn = 1, eMix = 2, kKinds = 3 };

constexpr int kInputs = 128;
constexpr int kFXReturns = 16;
constexpr int kMixes = 64;
constexpr int kPEQBands = 4;
constexpr int kGEQBands = 28;
constexpr int kGraphWords = 5;

constexpr UWORD kSurfaceFirst = 0x1000;
constexpr UWORD kSurfaceLast = 0x1079;
constexpr UWORD kCopyFirst = 0x107A;
constexpr UWORD kCopyLast = 0x4FA9;
constexpr UWORD kPAFLClearOutput = 0x4FAA;
constexpr UWORD kParameters = kPAFLClearOutput - kSurfaceFirst + 1;
constexpr int kCopies = kCopyLast - kCopyFirst + 1;

// Surface methods with a meaning of their own.
constexpr UWORD kPreampGain = 4103;
constexpr UWORD kTrim = 4104;
constexpr UWORD kPhantom = 4105;
constexpr UWORD kPad = 4106;
constexpr UWORD kFlag4108 = 4108;
constexpr UWORD kDigitalInputSRC = 4109;
constexpr UWORD kInsert1Assigned = 4129;
constexpr UWORD kInsert2Assigned = 4132;
constexpr UWORD kPEQFirst = 4135;
constexpr UWORD kPEQLast = 4154;
constexpr UWORD kPEQBypass = 4155;
constexpr UWORD kPEQBand1Type = 4156;
constexpr UWORD kPEQBand4Type = 4157;
constexpr UWORD kCompressorFirst = 4158;
constexpr UWORD kCompressorRange = 4166;
constexpr UWORD kCompressorKey = 4177;
constexpr UWORD kGEQFirst = 4178;
constexpr UWORD kGEQLast = 4205;
constexpr UWORD kGEQGraph = 4209;
constexpr UWORD kGEQRedraw = 4210;
constexpr UWORD kSelect = 4211;
constexpr UWORD kUnlockSelect = 4212;
constexpr UWORD kNoFunction = 4213;
constexpr UWORD kIgnored1 = 4214;
constexpr UWORD kIgnored2 = 4215;
constexpr UWORD kPAFLNumber = 4216;
constexpr UWORD kPAFLClear = 4217;

constexpr UWORD kPEQBase[kKinds] = {9082, 11770, 12106};
constexpr UWORD kGEQBandBase = 17706;

int ChannelCount(int kind);
// Payload of a surface method's value; eNoValue for methods that carry none.
eWidth WidthOf(UWORD surface);
int PayloadBytes(eWidth width);
// The copy method of a surface row for channel `channel` of `kind`; 0 when the
// row does not serve that kind or the channel is beyond its table.
UWORD CopyOf(UWORD surface, int kind, int channel);

// Which surface row, kind and channel a copy method belongs to (mSurface 0
// for none). The copies a mix's two insert rows share belong to 4129 to 4131.
struct sCopyOwner {
    UWORD mSurface = 0;
    UBYTE mKind = 0;
    UBYTE mChannel = 0;
};
const sCopyOwner& OwnerOf(UWORD copy);

} // namespace ChannelSelectorTable
