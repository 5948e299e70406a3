// The naming half of cFXGUIIdentity: program, parameter type and sub-type
// names, the full names the generic effect screens show and the short labels
// of the east panel's FX controls.
#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"

#include <cstring>

namespace FXGUIIdentityNamesLocal {
// Shared by the table's gaps and the out-of-range answers, so both give the same text.
constexpr const char* kUnhandledSubParam = "Unhandled SubParam";

// Indexed by sub-type number. Entries 69 to 86 hold the unhandled text although
// GetParameterNameAsQString builds full names for them, so these numbers must keep their places.
const char* const kSubTypeNames[cFXGUIIdentity::kNumberOfSubTypeNames] = {
    "Null SubParam",    "Ref Level",        "Echo 1 Level",     "Echo 2 Level",     "Decay Level",
    "Echo 1",           "Echo 2",           "Body Diffusion",   "Tail Diffusion",   "Predelay",
    "Size",             "Predelay",         "Size",             "Predelay",         "Predelay",
    "Size",             "Flanger Depth",    "Chorus Depth",     "Doubler Depth",    "Flanger Speed",
    "Chorus Speed",     "Doubler Speed",    "Flanger Predelay", "Chorus Predelay",  "Doubler Predelay",
    "Flanger Width",    "Chorus Width",     "Doubler Width",    "Symphonic Predly", "Symphonic Speed",
    "Symphonic Depth",  "SubHarm InfraLev", "SubHarm SubLev",   "Phaser Regen",     "Phaser Filters A",
    "Phaser Filters B", "Positive",         "Negative",         "Phaser Speed",     "SpkrMtrx Ch1 Dly",
    "SpkrMtrx Ch2 Dly", "SpkrMtrx Ch3 Dly", "SpkrMtrx Ch4 Dly", "SpkrMtrx Ch5 Dly", "SpkrMtrx Ch6 Dly",
    "SpkrMtrx Ch7 Dly", "SpkrMtrx Ch8 Dly", "SpkrMtrx Ch1 Mut", "SpkrMtrx Ch2 Mut", "SpkrMtrx Ch3 Mut",
    "SpkrMtrx Ch4 Mut", "SpkrMtrx Ch5 Mut", "SpkrMtrx Ch6 Mut", "SpkrMtrx Ch7 Mut", "SpkrMtrx Ch8 Mut",
    "PitchShiftLeft",   "PitchShifRight",   "Deesser Ch1",      "Deesser Ch2",      "DynEQ4 Band 0",
    "DynEQ4 Band 1",    "DynEQ4 Band 2",    "DynEQ4 Band 3",    "MultiBC Band 0",   "MultiBC Band 1",
    "MultiBC Band 2",   "MultiBC Band 3",   "Chan 1",           "Chan 2",           kUnhandledSubParam,
    kUnhandledSubParam, kUnhandledSubParam, kUnhandledSubParam, kUnhandledSubParam, kUnhandledSubParam,
    kUnhandledSubParam, kUnhandledSubParam, kUnhandledSubParam, kUnhandledSubParam, kUnhandledSubParam,
    kUnhandledSubParam, kUnhandledSubParam, kUnhandledSubParam, kUnhandledSubParam, kUnhandledSubParam,
    kUnhandledSubParam, kUnhandledSubParam, "Left",             "Right",            "Left",
    "Right",            "Invalid SubParam"};

// The symbolic names the band and channel sub-types 55 to 68 are logged by.
const char* const kSubTypeSymbols[14] = {
    "IFX_PITCH_SHIFT_LEFT_SPARAM",       "IFX_PITCH_SHIFT_RIGHT_SPARAM",     "IFX_DEESSER_CH1_SPARAM",
    "IFX_DEESSER_CH2_SPARAM",            "IFX_DYN_EQ4_BAND_0_SPARAM",        "IFX_DYN_EQ4_BAND_1_SPARAM",
    "IFX_DYN_EQ4_BAND_2_SPARAM",         "IFX_DYN_EQ4_BAND_3_SPARAM",        "IFX_MULTI_B_COMP_BAND_0_SPARAM",
    "IFX_MULTI_B_COMP_BAND_1_SPARAM",    "IFX_MULTI_B_COMP_BAND_2_SPARAM",   "IFX_MULTI_B_COMP_BAND_3_SPARAM",
    "IFX_TRANSIENT_DESIGNER_CH1_SPARAM", "IFX_TRANSIENT_DESIGNER_CH2_SPARAM"};

// Full-name prefixes of sub-types 55 to 68.
const char* const kBandPrefixes[14] = {"Left ", "Right ", "Ch1 ", "Ch2 ", "B 0 ", "B 1 ", "B 2 ",
                                       "B 3 ",  "B 0 ",   "B 1 ", "B 2 ", "B 3 ", "Chan 1 ", "Chan 2 "};

// Full-name patterns of sub-types 69 to 76, again for 77 to 84.
const char* const kSidePatterns[8] = {"Left %1",   "Right %1",   "Left 1 %1",  "Left 2 %1",
                                      "Left 3 %1", "Right 1 %1", "Right 2 %1", "Right 3 %1"};

// Labels of sub-type 0 by parameter type; every other type shows its name.
struct sTypeLabel {
    // The lookup key: a parameter type in kTypeLabels, but a sub-type in kSubTypeLabels.
    int type;
    const char* label;
};
const sTypeLabel kTypeLabels[] = {
    {26, "Feedback"},       {187, "Feedback"},     {217, "Feedback"},       {27, "Width"},
    {189, "Width"},         {218, "Width"},        {28, "Input Lo Cut"},    {191, "Input Lo Cut"},
    {206, "Input Lo Cut"},  {219, "Input Lo Cut"}, {29, "Input Hi Cut"},    {192, "Input Hi Cut"},
    {207, "Input Hi Cut"},  {220, "Input Hi Cut"}, {30, "Feedback Frequency"}, {221, "Feedback Frequency"},
    {31, "Slope"},          {222, "Slope"},        {36, "Autopan Speed"},   {37, "Autopan Depth"},
    {42, "Regenerate"},     {48, "LF Input"},      {49, "Upper Freq Cut"},  {52, "predelay"},
    {54, "attack"},         {55, "hold"},          {56, "release"},         {59, "hi cut"},
    {60, "lo cut"},         {63, "Depth"},         {64, "Offset"},          {106, "Mic Separation"},
    {108, "Tube Drive"},    {119, "Master Trim"},  {135, "Master Trim"},    {126, "Frequency 1"},
    {127, "Frequency 2"},   {203, "Level"},        {204, "Delay Width"},    {208, "Hi Damp"},
    {209, "Lo Damp"}};

// Labels of sub-types 1 to 54 and above 68 that differ from the table name.
const sTypeLabel kSubTypeLabels[] = {{16, "Depth"},           {23, "Depth"},           {30, "Depth"},
                                     {18, "Thickness"},       {20, "Rate"},            {38, "Rate"},
                                     {24, "Delay Separation"}, {29, "Frequency"},      {31, "Infra Level"},
                                     {32, "Sub Level"},       {33, "Mix Resonance"},   {34, "Resonant Stages"},
                                     {35, "Phasing Stages"}};

// Sub-type 0 types whose value is not shown beside the control.
const int kHiddenValueTypes[] = {26, 27, 31, 37, 48, 63, 64, 98, 101, 103, 106, 108, 187, 189, 203, 204, 217, 218, 222};

// Linear search in which the first match wins. Null means the table has no special label, and the
// caller then falls back to the ordinary name.
const char* Find(const sTypeLabel* table, size_t count, int key)
{
    for (size_t i = 0; i < count; ++i)
        if (table[i].type == key)
            return table[i].label;
    return nullptr;
}

// Logs a parameter type that the band sub-type has no label for and returns a visible placeholder.
// The sub-type must lie in 55 to 68, because it indexes the 14 symbols without a check.
QString NYI(unsigned subType, int type)
{
    QZ_ERROR("%s Unahndled Type: %d", kSubTypeSymbols[subType - 55], type);
    return QStringLiteral("NYI");
}

// The label of a band or channel sub-type (55 to 68) by parameter type.
QString BandLabel(eIFXDSPProgType program, unsigned subType, int type)
{
    // The caller admits just 55 to 68, so the default case stands for 67 and 68.
    switch (subType) {
    case 55:
    case 56: {
        const char* side = subType == 55 ? "Left " : "Right ";
        // Null marks a type without a label, such as 82, and leads to the log and placeholder
        // instead of a half-built text.
        const char* what = type == 80   ? "Pitch Cents"
                           : type == 81 ? "Pitch Semitones"
                           : type == 83 ? "Delay"
                           : type == 84 ? "Level"
                                        : nullptr;
        return what ? QString::fromLatin1(side) + QString::fromLatin1(what) : NYI(subType, type);
    }
    case 57:
    case 58: {
        const char* side = subType == 57 ? "Left " : "Right ";
        const char* what = type == 93 ? "Reduction" : type == 94 ? "Frequency" : type == 95 ? "Response" : nullptr;
        return what ? QString::fromLatin1(side) + QString::fromLatin1(what) : NYI(subType, type);
    }
    case 59:
    case 60:
    case 61:
    case 62:
        // Bands are counted from 1 on screen: sub-type 59 gives "Band 1 Frequency" and 62 gives
        // "Band 4 Frequency".
        return type == 111 ? QStringLiteral("Band %1 Frequency").arg(subType - 58) : NYI(subType, type);
    case 63:
    case 64:
    case 65:
        // Sub-type 63 gives band 1 and 65 gives band 3. The fourth sub-type has its own case
        // because its number depends on the program.
        return type == 121 ? QStringLiteral("Band %1 Threshold").arg(subType - 62) : NYI(subType, type);
    case 66:
        // Tested before the program, so an unexpected type is logged for three-band and four-band
        // compressors alike.
        if (type != 121)
            return NYI(subType, type);
        // The three-band compressor's top band is its third.
        return program == IFX_PROG_MULTI_BC_THREE ? QStringLiteral("Band 3 Threshold")
                                                  : QStringLiteral("Band 4 Threshold");
    default: {
        const int channel = subType == 67 ? 1 : 2;
        if (type == 137)
            return QStringLiteral("Channel %1 Attack").arg(channel);
        if (type == 138)
            return QStringLiteral("Channel %1 Sustain").arg(channel);
        return NYI(subType, type);
    }
    }
}
} // namespace FXGUIIdentityNamesLocal

QString cFXGUIIdentity::GetNameAsQString(eIFXDSPProgType program)
{
    // The record is a local copy, so its text has to be turned into a QString, which owns its
    // characters, before the function returns.
    const sIFXProgramType record = cFXProgramDefine::GetFXProgramType(program);
    // The length is bounded by strnlen, so the conversion does not depend on finding a terminating
    // zero; the last position of the field is left out.
    return QString::fromLocal8Bit(record.mName, int(strnlen(record.mName, sIFXProgramType::kNameSize - 1)));
}

QString cFXGUIIdentity::GetParameterTypeNameAsQString(eIFXDSPParamType type)
{
    const sIFXDSPParameterType record = cFXProgramDefine::GetParameterType(type);
    // Unlike the program name, this one may use the full kNameSize characters with no terminator,
    // hence the bound without the minus one.
    return QString::fromLocal8Bit(record.mName, int(strnlen(record.mName, sIFXDSPParameterType::kNameSize)));
}

const char* cFXGUIIdentity::GetParameterSubTypeName(eIFXDSPParamSubType subType)
{
    // As an unsigned number a negative value becomes very large, so one comparison covers both
    // ends of the range.
    const unsigned index = static_cast<unsigned>(subType);
    if (index >= static_cast<unsigned>(kNumberOfSubTypeNames))
        return FXGUIIdentityNamesLocal::kUnhandledSubParam;
    // Points to a string literal, which lives as long as the program; the caller has nothing to
    // free.
    return FXGUIIdentityNamesLocal::kSubTypeNames[index];
}

// Splits the sub-type range into blocks, tested in ascending order, so each test relies on the
// earlier ones having returned. Sub-types 1 to 54 have a name that is complete by itself, while 55
// to 90 say only which band or side is meant and need the type name added.
QString cFXGUIIdentity::GetParameterNameAsQString(sIFXCCParameter parameter)
{
    using namespace FXGUIIdentityNamesLocal;
    const unsigned subType = static_cast<unsigned>(parameter.meSubType);
    // Sub-type 0 adds nothing to the type, so its table text, "Null SubParam", is not shown.
    if (subType == 0)
        return GetParameterTypeNameAsQString(parameter.meType);
    if (subType <= 54)
        return QString::fromLatin1(kSubTypeNames[subType]);
    if (subType <= 68)
        return QString::fromLatin1(kBandPrefixes[subType - 55]) + GetParameterTypeNameAsQString(parameter.meType);
    // Two runs of eight share the patterns: 69 and 77 both give "Left" before the type name, 76
    // and 84 both give "Right 3".
    if (subType <= 84)
        return QString::fromLatin1(kSidePatterns[(subType - 69) % 8]).arg(GetParameterTypeNameAsQString(parameter.meType));
    if (subType <= 90) {
        // From 85 to 90 the sides alternate, odd numbers left and even ones right: 87 is left, 88
        // is right.
        const char* prefix = (subType % 2) == 1 ? "Left " : "Right ";
        return QString::fromLatin1(prefix) + GetParameterTypeNameAsQString(parameter.meType);
    }
    if (subType == 91)
        return QStringLiteral("Invalid SubParam");
    return QString::fromLatin1(kUnhandledSubParam);
}

// Looks for a special label first and falls back to the general names. Unlike the full name, the
// label for sub-types 87 to 90 is just "Left" or "Right", without the type.
QString cFXGUIIdentity::GetUIParameterNameAsQString(eIFXDSPProgType program, sIFXCCParameter parameter)
{
    using namespace FXGUIIdentityNamesLocal;
    const unsigned subType = static_cast<unsigned>(parameter.meSubType);
    const int type = static_cast<int>(parameter.meType);
    if (subType == 0) {
        // Types with several numbers for the same control share a label here; 26, 187 and 217 all
        // read "Feedback".
        if (const char* label = Find(kTypeLabels, sizeof(kTypeLabels) / sizeof(kTypeLabels[0]), type))
            return QString::fromLatin1(label);
        return GetParameterTypeNameAsQString(parameter.meType);
    }
    // Handled before the label table, since these labels depend on the type as well as the
    // sub-type. The range also protects the symbol lookup in NYI.
    if (subType >= 55 && subType <= 68)
        return BandLabel(program, subType, type);
    if (const char* label = Find(kSubTypeLabels, sizeof(kSubTypeLabels) / sizeof(kSubTypeLabels[0]), int(subType)))
        return QString::fromLatin1(label);
    // Reached by sub-types with no shorter label, for example 39, which shows "SpkrMtrx Ch1 Dly".
    return QString::fromLatin1(GetParameterSubTypeName(parameter.meSubType));
}

// The sub-type decides first, and the parameter type counts only for sub-types 0, 57 and 58. Type
// 26 is therefore hidden under sub-type 0 but visible under sub-type 5.
bool cFXGUIIdentity::IsUIParameterValueVisible(sIFXCCParameter parameter)
{
    using namespace FXGUIIdentityNamesLocal;
    const unsigned subType = static_cast<unsigned>(parameter.meSubType);
    const int type = static_cast<int>(parameter.meType);
    switch (subType) {
    // These four hide their value whatever the type is.
    case 29:
    case 30:
    case 33:
    case 38:
        return false;
    case 57:
    case 58:
        // Of the three types BandLabel knows for these sub-types, reduction (93) and response (95)
        // go without a value; frequency (94) keeps it.
        if (type == 93 || type == 95)
            return false;
        // An unexpected type is logged but still shows its value.
        if (type != 94)
            QZ_ERROR("%s Unahndled Type: %d", kSubTypeSymbols[subType - 55], type);
        return true;
    case 0:
        // A type missing from the list counts as visible, so a new type needs an entry only if its
        // value is to be hidden.
        for (int hidden : kHiddenValueTypes)
            if (hidden == type)
                return false;
        return true;
    default:
        return true;
    }
}
