/*
 * Maps effect programs and unit types to their display records, scales design rectangles to the
 * current panel and supplies the text lists for widths and ratios. A program lookup runs through
 * two tables, from program to unit type and from unit type to record, and out-of-range values end
 * at the empty rack record. Rectangle mapping reads the scaling factor afresh on each call and
 * treats the horizontal and vertical axis separately. The lists share file-level arrays and
 * pointers: Init builds them from constant names, the accessors return null until then, and
 * CleanUp makes pointers handed out earlier invalid.
 */
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "QtGUIComponents/QZNetDrivers/RepresentedData.h"

#include <cmath>

namespace FXGUIIdentityLocal {
// Indexed by eFXUnitType.
const sFXUnitType* const kUnitTypes[cFXGUIIdentity::kNumberOfUnitTypes] = {
    &FX_TYPE_EMPTY_RACK,       &FX_TYPE_ZOREL,
    &FX_TYPE_DIGITAL_DELAY,    &FX_TYPE_FLANGER,
    &FX_TYPE_CHORUS,           &FX_TYPE_DOUBLER,
    &FX_TYPE_TREMELO,          &FX_TYPE_2TAP_DIGITAL_DELAY,
    &FX_TYPE_SYMPHONIC,        &FX_TYPE_SUB_HARMONIC_SYNTH,
    &FX_TYPE_GATED_VERB,       &FX_TYPE_GATED_RESONATOR,
    &FX_TYPE_PHASER,           &FX_TYPE_SPEAKER_MATRIX,
    &FX_TYPE_FX_V3_TEST,       &FX_TYPE_SDRAM_TEST,
    &FX_TYPE_SDRAM_TEST_V2,    &FX_TYPE_SDRAM_TEST_V3,
    &FX_TYPE_SDRAM_TEST_V4,    &FX_TYPE_VOCAL_SHIFT,
    &FX_TYPE_PITCH_DOUBLER,    &FX_TYPE_DE_ESSER,
    &FX_TYPE_STEREO_DELAY,     &FX_TYPE_ROTATOR,
    &FX_TYPE_TRANSIENT,        &FX_TYPE_DYNAMIC_EQ4,
    &FX_TYPE_MULTI_BAND_COMP_FOUR, &FX_TYPE_MULTI_BAND_COMP_THREE,
    &FX_TYPE_OVERDRIVE,        &FX_TYPE_DISTORTION,
    &FX_TYPE_CHANNEL_MODEL,    &FX_TYPE_TAPE_DELAY,
    &FX_TYPE_BUCKET_BRIGADE,   &FX_TYPE_STEREO_TAP_DELAY,
    &FX_TYPE_ECHO};

// The unit type that shows program 2 + i, for programs 2 to 38.
const eFXUnitType kTypeOfProgram[37] = {
    eFXUnitZorel,            eFXUnitZorel,           eFXUnitZorel,               eFXUnitZorel,
    eFXUnitDigitalDelay,     eFXUnitFlanger,         eFXUnitChorus,              eFXUnitDoubler,
    eFXUnitTwoTapDigitalDelay, eFXUnitTremelo,       eFXUnitSymphonic,           eFXUnitSubHarmonicSynth,
    eFXUnitGatedVerb,        eFXUnitGatedResonator,  eFXUnitPhaser,              eFXUnitSpeakerMatrix,
    eFXUnitFXV3Test,         eFXUnitSDRAMTest,       eFXUnitStereoDelay,         eFXUnitDeEsser,
    eFXUnitSDRAMTestV2,      eFXUnitSDRAMTestV3,     eFXUnitSDRAMTestV4,         eFXUnitVocalShift,
    eFXUnitPitchDoubler,     eFXUnitRotator,         eFXUnitDynamicEQ4,          eFXUnitMultiBandCompFour,
    eFXUnitMultiBandCompThree, eFXUnitTransient,     eFXUnitOverdrive,           eFXUnitDistortion,
    eFXUnitBucketBrigade,    eFXUnitStereoTapDelay,  eFXUnitEcho,                eFXUnitChannelModel,
    eFXUnitTapeDelay};

// GetMBCType indexes this table directly, so a record's position has to equal its type number.
const sMBCType kMBCTypes[cFXGUIIdentity::kNumberOfMBCTypes] = {
    {0, true, QStringLiteral("Peak")},        {1, true, QStringLiteral("RMS")},
    {2, false, QStringLiteral("Auto Punch")}, {3, false, QStringLiteral("Auto Opto")},
    {4, false, QStringLiteral("Slow AutoF")}, {5, false, QStringLiteral("Fast AutoF")}};

// The counts size the name tables, drive the loops in Init and become the lengths of the lists.
// Raising one without adding a name leaves a null pointer at the end of the table, which Init
// turns into a null string.
constexpr int kWidthCount = 33;
constexpr int kRatioCount = 53;

// Runs from wide to narrow. The position becomes the id in the list, so an insertion shifts the
// ids behind it; "1 oct" has id 11.
const char* const kWidthNames[kWidthCount] = {
    "2.25 oct", "2.1 oct", "1.9 oct",  "1.7 oct", "1.5 oct", "1.4 oct",  "1.27 oct", "1.2 oct", "1.12 oct",
    "1.1 oct",  "1.05 oct", "1 oct",   ".97 oct", ".94 oct", ".9 oct",   ".88 oct",  ".86 oct", ".8 oct",
    ".78 oct",  "3/4 oct", ".7 oct",   "2/3 oct", ".62 oct", ".55 oct",  ".45 oct",  ".38 oct", "1/3 oct",
    ".28 oct",  "1/4 oct", ".2 oct",   "1/6 oct", ".15 oct", "1/9 oct"};

const char* const kShelfName = "Shelf";

// Ascending, with the position as id here too: 22 is "2.0 :1" and 52, the last, is "20 :1".
const char* const kRatioNames[kRatioCount] = {
    "1 :1",   "1.02 :1", "1.05 :1", "1.07 :1", "1.1 :1", "1.12 :1", "1.15 :1", "1.17 :1", "1.2 :1",
    "1.25 :1", "1.3 :1", "1.35 :1", "1.4 :1",  "1.45 :1", "1.5 :1", "1.55 :1", "1.6 :1",  "1.65 :1",
    "1.7 :1", "1.75 :1", "1.8 :1",  "1.9 :1",  "2.0 :1", "2.1 :1",  "2.2 :1",  "2.3 :1",  "2.4 :1",
    "2.5 :1", "2.6 :1",  "2.8 :1",  "3.0 :1",  "3.2 :1", "3.4 :1",  "3.6 :1",  "3.8 :1",  "4.0 :1",
    "4.2 :1", "4.4 :1",  "4.6 :1",  "4.8 :1",  "5.0 :1", "5.2 :1",  "5.5 :1",  "6 :1",    "6.5 :1",
    "7 :1",   "7.5 :1",  "8 :1",    "9 :1",    "10 :1",  "12 :1",   "16 :1",   "20 :1"};

// Filled by Init; the records point into them.
UWORD gWidthIds[kWidthCount];
QString gWidthTexts[kWidthCount];
QString gShelfWidthTexts[kWidthCount];
UWORD gRatioIds[kRatioCount];
QString gRatioTexts[kRatioCount];

// Also serves as the flag by which Init recognises that the lists exist.
sRepresentedData* gWidthList = nullptr;
sRepresentedData* gShelfWidthList = nullptr;
sRepresentedData* gRatioList = nullptr;

// One axis of GetResizedRect: position and extent, designed on `design`
// pixels, drawn on `scaled`. Double precision, every conversion truncating.
void ResizeAxis(int design, int scaled, int& position, int& extent)
{
    // Without this return an unscaled panel would get r equal to the design size, and an edge at
    // 790 would move to 791.
    if (scaled == design)
        return;
    const double p = position;
    const double end = position + extent;
    if (scaled > design) {
        // Design pixels per added pixel. For 790 drawn on 988, r is 790 / 199, about 3.97;
        // position 100 with extent 50 becomes position 125 (100 + 25.19) and extent 62, because
        // the end moves from 150 to 187.
        const double r = double(design) / double(scaled - design + 1);
        // Closer to the origin than r, the position would gain less than one pixel, so it stays
        // and the extent takes up the shift of the end.
        if (r > p) {
            extent = static_cast<int>(extent + end / r);
            return;
        }
        const int newPosition = static_cast<int>(p + p / r);
        // The extent comes from the mapped end, not from scaling the extent itself, so a neighbour
        // that starts where this rectangle ends still meets it after truncation.
        extent = static_cast<int>(end + end / r) - newPosition;
        position = newPosition;
        return;
    }
    // Shrinking mirrors the growth. For 790 drawn on 395, r is 790 / 396, about 1.99; position 100
    // with extent 50 becomes position 49 and extent 25, the end going from 150 to 74.
    const double r = double(design) / double(design - scaled + 1);
    // This case matters more than in the growing branch: position 1 would otherwise become 0.499
    // and truncate to 0.
    if (r > p) {
        extent = static_cast<int>(extent - end / r);
        return;
    }
    const int newPosition = static_cast<int>(p - p / r);
    extent = static_cast<int>(end - end / r) - newPosition;
    position = newPosition;
}
} // namespace FXGUIIdentityLocal

sFXUnitType cFXGUIIdentity::GetSFXUnitType(eFXUnitType type)
{
    // Type 0 wraps round to the largest unsigned value, so the single comparison below rejects it
    // together with types above 34.
    const unsigned index = static_cast<unsigned>(type) - 1u;
    if (index > 33u)
        return FX_TYPE_EMPTY_RACK;
    return *FXGUIIdentityLocal::kUnitTypes[index + 1];
}

sFXUnitType cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType program)
{
    // Programs 0 and 1 wrap to huge values and fail the same test as programs above 38. Program 2
    // gives index 0 and program 38 gives index 36, the last entry.
    const unsigned index = static_cast<unsigned>(program) - 2u;
    if (index > 36u)
        return FX_TYPE_EMPTY_RACK;
    // Four programs, 2 to 5, share the Zorel record, which is why the program cannot index the
    // records directly.
    return *FXGUIIdentityLocal::kUnitTypes[FXGUIIdentityLocal::kTypeOfProgram[index]];
}

QSize cFXGUIIdentity::GetFXSize()
{
    const double scale = cScreenScaling::GetScalingFactor();
    // At a scaling of 1.25 the width of 987.5 becomes 988 and the height is exactly 340.
    return QSize(static_cast<int>(std::floor(kDesignWidth * scale + 0.5)),
                 static_cast<int>(std::floor(kDesignHeight * scale + 0.5)));
}

QRect cFXGUIIdentity::GetResizedRect(int x, int y, int width, int height)
{
    const QSize panel = GetFXSize();
    FXGUIIdentityLocal::ResizeAxis(kDesignWidth, panel.width(), x, width);
    FXGUIIdentityLocal::ResizeAxis(kDesignHeight, panel.height(), y, height);
    return QRect(x, y, width, height);
}

sMBCType cFXGUIIdentity::GetMBCType(UBYTE index)
{
    // The screens pass their type switch's state; anything beyond the six
    // records would read past the table.
    if (index >= kNumberOfMBCTypes) {
        QZ_ERROR("Unhandled MBC type: %d", int(index));
        return FXGUIIdentityLocal::kMBCTypes[0];
    }
    return FXGUIIdentityLocal::kMBCTypes[index];
}

QString cFXGUIIdentity::GetMBCSlopeName(eMBCompSlopeMode mode)
{
    // There is no default, so a compiler can warn about an enumerator without a case; the enum's
    // fixed underlying type allows other values, and those reach the log below.
    switch (mode) {
    case MBC_SLOPE_6:
        return QStringLiteral("Slope 6");
    case MBC_SLOPE_18:
        return QStringLiteral("Slope 18");
    case MBC_SLOPE_24:
        return QStringLiteral("Slope 24");
    }
    QZ_ERROR("Unhandled Mode: %d", int(mode));
    return QStringLiteral("Unknown");
}

void cFXGUIIdentity::Init()
{
    using namespace FXGUIIdentityLocal;
    // A repeated call must not refill the arrays or replace records whose addresses callers may
    // hold.
    if (gWidthList)
        return;
    for (int i = 0; i < kWidthCount; ++i) {
        gWidthIds[i] = static_cast<UWORD>(i);
        gWidthTexts[i] = QString::fromLatin1(kWidthNames[i]);
        // Entry 0 reads "Shelf" in place of "2.25 oct"; the remaining 32 texts match the plain
        // width list, so both can use the same ids.
        gShelfWidthTexts[i] = QString::fromLatin1(i == 0 ? kShelfName : kWidthNames[i]);
    }
    for (int i = 0; i < kRatioCount; ++i) {
        gRatioIds[i] = static_cast<UWORD>(i);
        gRatioTexts[i] = QString::fromLatin1(kRatioNames[i]);
    }
    // Created after the arrays are filled, so an accessor does not hand out a list with blank
    // texts.
    gWidthList = new sRepresentedData{gWidthIds, gWidthTexts, kWidthCount};
    gShelfWidthList = new sRepresentedData{gWidthIds, gShelfWidthTexts, kWidthCount};
    gRatioList = new sRepresentedData{gRatioIds, gRatioTexts, kRatioCount};
}

void cFXGUIIdentity::CleanUp()
{
    using namespace FXGUIIdentityLocal;
    delete gWidthList;
    delete gShelfWidthList;
    delete gRatioList;
    // Null lets Init build the lists again and makes a second CleanUp harmless, since deleting
    // null does nothing.
    gWidthList = gShelfWidthList = gRatioList = nullptr;
}

sRepresentedData* cFXGUIIdentity::GetDynEQ4WidthRepresentedData() { return FXGUIIdentityLocal::gWidthList; }

sRepresentedData* cFXGUIIdentity::GetDynEQ4ShelfWidthRepresentedData()
{
    return FXGUIIdentityLocal::gShelfWidthList;
}

sRepresentedData* cFXGUIIdentity::GetMBCRatioRepresentedData() { return FXGUIIdentityLocal::gRatioList; }
