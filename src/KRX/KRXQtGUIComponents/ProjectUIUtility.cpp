/*
 * Holds the lists of values and texts that the interface shows for channel numbers and settings,
 * and looks up channel type words, colours, permission texts and strip keys. Init fills fixed
 * arrays and allocates small headers that point into them; CleanUp deletes the headers. The
 * configuration hooks rewrite the input and main arrays in place, so a list fetched earlier shows
 * the new texts. Init has to come before the hooks, because it puts the default texts back.
 * Lookups that depend on the mixer configuration read it from the current rack at each call.
 */
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"

#include "KRX/KRXQtGUIComponents/CompressorRatioTables.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Security/Encryption.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QPainter>

#include <QCoreApplication>

#include <cstring>

namespace ProjectUIUtilityLocal {
// Has to stay even, because inputs are paired by i / 2 and the pair arrays hold kInputs / 2
// entries.
constexpr int kInputs = 128;
constexpr int kMains = cProjectUIUtility::kNumberOfMains;
constexpr int kTypes = cProjectUIUtility::kNumberOfChannelStripTypes;
// The length of the number list shared by the strip types other than inputs and mains. It must be
// at least the largest count those types have in kMaximumChannels, which is 64.
constexpr int kSharedNumbers = 64;
constexpr int kFXUnits = 16;
constexpr int kMuteGroups = 8;
// Delays of 0 to 2400 tenths of a second, both ends included.
constexpr int kRecallDelays = 2401;
constexpr int kRatios = 41;
// Widths of 0 to 100 per cent, both ends included.
constexpr int kStereoWidths = 101;
constexpr int kScenes = 500;

// Translation contexts. They are part of the key under which a text is looked up, so a renamed
// context no longer finds its translations.
constexpr const char* kArgumentOrder = "cUIArgumentOrderTr";
constexpr const char* kCommon = "cUICommonTr";
constexpr const char* kUnits = "cValueInterpreterUnitsTr";
constexpr const char* kChannelTypes = "Channel Types";

// The arrays behind the lists: the lists point into them, the configuration
// hooks rewrite some of them in place.
UWORD gDefaultValues[kInputs];
QString gDefaultTexts[kInputs];
UWORD gStereoValues[kInputs / 2];
QString gStereoTexts[kInputs / 2];
UWORD gExpStereoValues[kInputs];
QString gExpStereoTexts[kInputs];
// One pair of arrays serves many strip types, each with a header that shows only its own count. A
// text changed here would change for all of these types, which is why inputs and mains have arrays
// of their own.
UWORD gSharedValues[kSharedNumbers];
QString gSharedTexts[kSharedNumbers];
// Rewritten when the input configuration changes: both members of a stereo pair then carry the
// value and text of the pair.
UWORD gInputValues[kInputs];
QString gInputTexts[kInputs];
// For each input, the mono input to offer in its place; a mono input offers itself.
UWORD gMonoInputValues[kInputs];
QString gMonoInputTexts[kInputs];
UWORD gMainChannelValues[kMains];
QString gMainChannelNumberTexts[kMains];
UWORD gMonoMainValues[kMains];
QString gMonoMainTexts[kMains];
// The audio description tells the two sides of a stereo main apart, while the type description
// below names the pair.
QString gMainChannelAudioDescriptions[kMains];
QString gMainChannelTypeDescriptions[kMains];
UWORD gFXUnitValues[kFXUnits];
QString gFXUnitTexts[kFXUnits];
UWORD gFXUnitInputValues[2 * kFXUnits];
QString gFXUnitInputTexts[2 * kFXUnits];
UWORD gFXUnitOutputValues[2 * kFXUnits];
QString gFXUnitOutputTexts[2 * kFXUnits];
UWORD gFXUnitOutputStereoValues[kFXUnits];
QString gFXUnitOutputStereoTexts[kFXUnits];
UWORD gMuteGroupValues[kMuteGroups];
QString gMuteGroupTexts[kMuteGroups];
UWORD gPEQWidthValues[25];
QString gPEQWidthTexts[25];
UWORD gRecallDelayValues[kRecallDelays];
QString gRecallDelayTexts[kRecallDelays];
// The four ratio lists share these values and differ only in their texts.
UWORD gRatioValues[kRatios];
QString gStandardRatioTexts[kRatios];
QString g16TRatioTexts[kRatios];
QString g16TVURatioTexts[kRatios];
QString gOptoRatioTexts[kRatios];
UWORD gStereoWidthValues[kStereoWidths];
QString gStereoWidthTexts[kStereoWidths];
UWORD gSceneValues[kScenes];
QString gSceneTexts[kScenes];

// The main labels are put into the texts as they stand, without translation.
const QString kMainLabelLR = QStringLiteral("LR");
const QString kMainLabelL = QStringLiteral("L");
const QString kMainLabelR = QStringLiteral("R");
const QString kMainLabelM = QStringLiteral("M");
const QString kMainLabelMsum = QStringLiteral("Msum");
const QString kMainLabelC = QStringLiteral("C");
const QString kMainLabelLFE = QStringLiteral("LFE");
const QString kMainLabelSurroundLR = QStringLiteral("sLR");
const QString kMainLabelSurroundL = QStringLiteral("sL");
const QString kMainLabelSurroundR = QStringLiteral("sR");

// The place in this table is the value that goes with the text, so an entry inserted in the middle
// would shift the meaning of the values after it.
const char* const kPEQWidths[25] = {"1.5",  "1.4", "1.3",  "1.2", "1.1",  "1",   "0.95", "0.9", "0.85",
                                    "0.8",  "3/4", "0.7",  "2/3", "0.6",  "0.55", "0.5", "0.45", "0.4",
                                    "1/3",  "0.3", "1/4",  "0.2", "1/6",  "0.13", "1/9"};

// Indexed by the strip type's number, in the same order as kChannelTypeWords. Types 0 and 9 have
// no channels.
const UBYTE kMaximumChannels[kTypes] = {0, 128, 64, 32, 64, 32, 16, 16, 6, 0, 64, 32, 16, 24, 1, 1, 32};

// The header is allocated and belongs to the static member it is stored in. The arrays are only
// pointed to and must outlive it, as the static arrays here do.
sRepresentedData* NewSet(UWORD* values, QString* texts, int count)
{
    return new sRepresentedData{values, texts, static_cast<UWORD>(count)};
}

// Takes the pointer by reference so that the member itself becomes null. Releasing a null set does
// nothing.
void Release(sRepresentedData*& set)
{
    delete set;
    set = nullptr;
}

// Takes the zero-based number of the left channel: 4 gives "5/6". The pattern goes through
// translation so that a language can change the separator or the order.
QString StereoPairText(int left)
{
    return QCoreApplication::translate(kArgumentOrder, "%1/%2",
                                       "Stereo channel separator - %1:Left channel number, %2:Right channel number")
        .arg(left + 1)
        .arg(left + 2);
}

QString SideLetter(bool left)
{
    return left ? QCoreApplication::translate(kCommon, "L", "Channel name suffix")
                : QCoreApplication::translate(kCommon, "R", "Channel name suffix");
}

// The result may be null, so callers test it before reading a configuration. It is asked for anew
// at each use and not kept.
const cStageBoxDiscoveryObjectBase* CurrentRack()
{
    return cDiscovery::Instance()->GetStageBoxDiscoveryObject();
}

// Per strip type: full word, full prefix, short word, short prefix, colour.
struct sChannelTypeWords {
    const char* mFull;
    // A null prefix means that the type has none; the name getters then return the bare word even
    // when a prefix is asked for.
    const char* mFullPrefix;
    const char* mShort;
    const char* mShortPrefix;
    eLCDBacklightColours mColour;
};

// Stands for types 0 and 9 and, through WordsOf, for numbers outside the table.
const sChannelTypeWords kUnusedWords = {QT_TRANSLATE_NOOP("Channel Types", "Unused"), nullptr, "", nullptr,
                                        eLCDBacklightOff};

// The row number is the strip type's number, so rows must follow the order of the enumeration. The
// words are kept untranslated and looked up when a name is asked for, so the names follow the
// language in use at that moment.
const sChannelTypeWords kChannelTypeWords[kTypes] = {
    kUnusedWords,
    {QT_TRANSLATE_NOOP("Channel Types", "Input"), nullptr, QT_TRANSLATE_NOOP("Channel Types", "Ip"), nullptr,
     eLCDBacklightGreen},
    {QT_TRANSLATE_NOOP("Channel Types", "Group"), "Mono", QT_TRANSLATE_NOOP("Channel Types", "Grp"), nullptr,
     eLCDBacklightBlue},
    {"Group", "Stereo", "Grp", "St", eLCDBacklightBlue},
    {QT_TRANSLATE_NOOP("Channel Types", "Aux"), "Mono", "Aux", nullptr, eLCDBacklightCyan},
    {"Aux", "Stereo", "Aux", "St", eLCDBacklightCyan},
    {QT_TRANSLATE_NOOP("Channel Types", "FX Send"), "Mono", QT_TRANSLATE_NOOP("Channel Types", "FX"), nullptr,
     eLCDBacklightCyan},
    {"FX Send", "Stereo", "FX", "St", eLCDBacklightCyan},
    {QT_TRANSLATE_NOOP("Channel Types", "Main"), nullptr, "Main", nullptr, eLCDBacklightYellow},
    kUnusedWords,
    {QT_TRANSLATE_NOOP("Channel Types", "Matrix"), "Mono", QT_TRANSLATE_NOOP("Channel Types", "Mtx"), nullptr,
     eLCDBacklightMagenta},
    {"Matrix", "Stereo", "Mtx", "St", eLCDBacklightMagenta},
    {QT_TRANSLATE_NOOP("Channel Types", "FX Return"), nullptr, QT_TRANSLATE_NOOP("Channel Types", "FXRet"), nullptr,
     eLCDBacklightGreen},
    {QT_TRANSLATE_NOOP("Channel Types", "DCA"), nullptr, "DCA", nullptr, eLCDBacklightRed},
    {QT_TRANSLATE_NOOP("Channel Types", "Wedge"), "Mono", QT_TRANSLATE_NOOP("Channel Types", "PAFL"), nullptr,
     eLCDBacklightRed},
    {QT_TRANSLATE_NOOP("Channel Types", "IEM"), "Stereo", "PAFL", nullptr, eLCDBacklightRed},
    {QT_TRANSLATE_NOOP("Channel Types", "MIDI"), nullptr, "MIDI", nullptr, eLCDBacklightWhite},
};

// A type outside the table gets the unused words without a log entry, so name and colour lookups
// have an answer for any number.
const sChannelTypeWords& WordsOf(eChannelStripType type)
{
    const int index = static_cast<int>(type);
    return index >= 0 && index < kTypes ? kChannelTypeWords[index] : kUnusedWords;
}

QString ChannelTypeWord(const char* word)
{
    return QCoreApplication::translate(kChannelTypes, word);
}

struct sPermissionTexts {
    const char* mName;
    const char* mDescription;
};

// The two contexts must be the same as those used in GetUserPermissionName and
// GetUserPermissionDescription, or the lookup would not find the translations.
#define PERMISSION(name, description)                                                                          \
    {                                                                                                          \
        QT_TRANSLATE_NOOP("User Permission Names", name), QT_TRANSLATE_NOOP("User Permission Descriptions",    \
                                                                            description)                       \
    }

// Indexed by the permission's number, so the rows must follow the order of the enumeration.
// Several rows have the same name, such as "Name and Colour", so a name does not identify a
// permission. A new permission needs its row at the same place, as a row left out at the end would
// hold null texts.
const sPermissionTexts kPermissions[eUP_NumberOfPermissions] = {
    PERMISSION("Audio Settings", "PAFL setup\nTalkback setup and assignment\nSignal Generator\n20-20k EQ option\n"
                                 "Global Direct Output source\nAudio Sync settings"),
    PERMISSION("Control Setup", "Strip assignment\nName and Colour setup screen\nSoftKey setup\nCustom Rotary\n"
                                "Display Parameter Values On LCD\nNo Sends On Faders\nLayer Link\n"
                                "MIDI Channel setup\nPreamp on Surface setup\nCustom Meter setup"),
    PERMISSION("Show Manager", "Show Store, Recall and management"),
    PERMISSION("Library Manager", "Library Store and management"),
    PERMISSION("Configuration", "Bus configuration\nNetwork setup"),
    PERMISSION("Utility", "Date and Time setup\nFirmware update"),
    PERMISSION("Rotary Function Keys", "Gain, Pan, Custom key access"),
    PERMISSION("Sel keys", "Strip Sel key access"),
    PERMISSION("Mix keys", "Strip Mix key access"),
    PERMISSION("Name and Colour", "Name and Colour edit"),
    PERMISSION("Preamp", "Gain, Pad, 48V settings\nStereo Imaging"),
    PERMISSION("Trim", "Trim and Polarity settings"),
    PERMISSION("EQ", "Input Filter settings\nInput and Group PEQ settings\nGroup GEQ settings"),
    PERMISSION("Dynamics", "Input Gate settings\nInput and Group Compressor settings"),
    PERMISSION("Delay", "Input and Group Delay settings"),
    PERMISSION("Input Ganging", "Input and Group Ganging setup"),
    PERMISSION("Name and Colour", "Name and Colour edit"),
    PERMISSION("Ext Ip", "Preamp settings"),
    PERMISSION("PEQ", "Aux, Main and Matrix PEQ settings"),
    PERMISSION("GEQ", "Aux, Main and Matrix GEQ settings"),
    PERMISSION("Compressor", "Aux, Main and Matrix Compressor settings"),
    PERMISSION("Delay", "Aux, Main and Matrix Delay settings"),
    PERMISSION("Mix Ganging", "Aux, Main and Matrix Ganging setup"),
    PERMISSION("Name and Colour", "Name and Colour edit"),
    PERMISSION("DCA Option", "Force DCA fader to 0dB"),
    PERMISSION("Name and Colour", "FX Send and Return Name and Colour edit"),
    PERMISSION("Parameters", "FX parameter screen access\nFX Unit PEQ"),
    PERMISSION("Channel Routing", "Input and Mix ON and Pre/Post assignment\nAux source setup"),
    PERMISSION("Assignments", "DCA Assignments"),
    PERMISSION("Channel Pan", "Input and Group to Main mix Pan settings"),
    PERMISSION("Input Patchbay", "Channel source patching"),
    PERMISSION("Output and FX Patchbay", "Output socket and port patching\nInsert assignment\nFX patching\n"
                                         "I/O Port patching\nMONITOR Port patching"),
    PERMISSION("Libraries", "Library Store/Recall"),
    PERMISSION("Scene Edit", "Name and Description\nRecall Filter edit\nCue List edit\nDelete, Copy and Paste\n"
                             "Crossfade Time edit\nEmbedded Recall edit\nLock Scene\nScene Options"),
    PERMISSION("Scene Store", "Store scene\nNew scene\nUpdate scene range"),
    PERMISSION("Scene Recall", "Go\nUndo Go"),
    PERMISSION("MIDI", "MIDI settings"),
    PERMISSION("Name and Colour", "Name and Colour edit"),
    PERMISSION("Language", "Change UI language"),
    PERMISSION("Assignment", "Mute Group Assignments"),
};

#undef PERMISSION

// Null for a number outside the table, after logging it. Both permission getters turn that into an
// empty text.
const sPermissionTexts* PermissionTexts(eUserPermissions permission)
{
    const int index = static_cast<int>(permission);
    if (index < 0 || index >= eUP_NumberOfPermissions) {
        QZ_ERROR("Unknown user permission %d", index);
        return nullptr;
    }
    return &kPermissions[index];
}
} // namespace ProjectUIUtilityLocal

using namespace ProjectUIUtilityLocal;

// The lists are null until Init has run and again after CleanUp.
sRepresentedData* cProjectUIUtility::mDefaultRepresentedData = nullptr;
sRepresentedData* cProjectUIUtility::mStereoRepresentedData = nullptr;
sRepresentedData* cProjectUIUtility::mExpStereoRepresentedData = nullptr;
sRepresentedData* cProjectUIUtility::mMonoInputRepresentedData = nullptr;
sRepresentedData* cProjectUIUtility::mMonoMainRepresentedData = nullptr;
sRepresentedData* cProjectUIUtility::mFXUnitRepresentedData = nullptr;
sRepresentedData* cProjectUIUtility::mFXUnitInputRepresentedData = nullptr;
sRepresentedData* cProjectUIUtility::mFXUnitOutputRepresentedData = nullptr;
sRepresentedData* cProjectUIUtility::mFXUnitOutputStereoRepresentedData = nullptr;
sRepresentedData* cProjectUIUtility::mMuteGroupChannelRepresentedData = nullptr;
sRepresentedData* cProjectUIUtility::mPEQWidthRepresentedData = nullptr;
sRepresentedData* cProjectUIUtility::mEmbeddedPatchRecallDelayRepresentedData = nullptr;
sRepresentedData* cProjectUIUtility::mCompressorStandardRatioRepresentedData = nullptr;
sRepresentedData* cProjectUIUtility::mCompressor16TRatioRepresentedData = nullptr;
sRepresentedData* cProjectUIUtility::mCompressor16TVURatioRepresentedData = nullptr;
sRepresentedData* cProjectUIUtility::mCompressorOptoRatioRepresentedData = nullptr;
sRepresentedData* cProjectUIUtility::mStereoWidthRepresentedData = nullptr;
sRepresentedData* cProjectUIUtility::mSceneNumberRepresentedData = nullptr;
sRepresentedData* cProjectUIUtility::mChannelStripRepresentedData[kNumberOfChannelStripTypes] = {};

// Fills each array before making the header for it. Values are zero-based and most texts count
// from 1. Translated texts are fixed at this call, so the translators have to be installed
// beforehand. Each call allocates new headers, so a further Init belongs after a CleanUp.
void cProjectUIUtility::Init()
{
    for (int i = 0; i < kInputs; ++i) {
        gDefaultValues[i] = static_cast<UWORD>(i);
        gDefaultTexts[i] = QString::number(i + 1);
    }
    mDefaultRepresentedData = NewSet(gDefaultValues, gDefaultTexts, kInputs);

    for (int k = 0; k < kInputs / 2; ++k) {
        // The value is the left channel's number: entry 3 has value 6 and text "7/8".
        gStereoValues[k] = static_cast<UWORD>(2 * k);
        gStereoTexts[k] = StereoPairText(2 * k);
    }
    mStereoRepresentedData = NewSet(gStereoValues, gStereoTexts, kInputs / 2);

    for (int k = 0; k < kInputs; ++k) {
        gExpStereoValues[k] = static_cast<UWORD>(k);
        // Numbers each side of a pair separately: entry 4 reads "3 L" and entry 5 reads "3 R",
        // with the letters translated.
        gExpStereoTexts[k] = QStringLiteral("%1 %2").arg(k / 2 + 1).arg(SideLetter(k % 2 == 0));
    }
    mExpStereoRepresentedData = NewSet(gExpStereoValues, gExpStereoTexts, kInputs);

    for (int i = 0; i < kSharedNumbers; ++i) {
        gSharedValues[i] = static_cast<UWORD>(i);
        gSharedTexts[i] = QString::number(i + 1);
    }
    // Until a configuration arrives, each input counts as mono and offers itself.
    for (int i = 0; i < kInputs; ++i) {
        gInputValues[i] = gMonoInputValues[i] = static_cast<UWORD>(i);
        gInputTexts[i] = gMonoInputTexts[i] = QString::number(i + 1);
    }
    mMonoInputRepresentedData = NewSet(gMonoInputValues, gMonoInputTexts, kInputs);

    for (int i = 0; i < kMains; ++i) {
        gMainChannelValues[i] = gMonoMainValues[i] = static_cast<UWORD>(i);
        gMainChannelNumberTexts[i] = gMonoMainTexts[i] = QString::number(i + 1);
        gMainChannelAudioDescriptions[i] = gMainChannelTypeDescriptions[i] = QStringLiteral("Main %1").arg(i + 1);
    }
    mMonoMainRepresentedData = NewSet(gMonoMainValues, gMonoMainTexts, kMains);

    // Type 9 is left out here because GetMaximumNumberOfChannelStripType would log it as
    // unhandled. Type 0 goes through the last branch and gets a list with a count of 0, not a null
    // pointer.
    for (int type = 0; type < kTypes; ++type) {
        if (type == eInputChannelStrip)
            mChannelStripRepresentedData[type] = NewSet(gInputValues, gInputTexts, kInputs);
        else if (type == eMainChannelStrip)
            mChannelStripRepresentedData[type] = NewSet(gMainChannelValues, gMainChannelNumberTexts, kMains);
        else if (type == 9)
            mChannelStripRepresentedData[type] = nullptr;
        else
            mChannelStripRepresentedData[type] =
                NewSet(gSharedValues, gSharedTexts,
                       GetMaximumNumberOfChannelStripType(static_cast<eChannelStripType>(type)));
    }

    for (int k = 0; k < kFXUnits; ++k) {
        gFXUnitValues[k] = static_cast<UWORD>(k);
        gFXUnitTexts[k] = QString::number(k + 1);
    }
    mFXUnitRepresentedData = NewSet(gFXUnitValues, gFXUnitTexts, kFXUnits);
    // Two inputs per unit: entry 5 is input 2 of unit 3.
    for (int k = 0; k < 2 * kFXUnits; ++k) {
        gFXUnitInputValues[k] = static_cast<UWORD>(k);
        gFXUnitInputTexts[k] =
            QCoreApplication::translate(kCommon, "FX Unit %1\nIP %2").arg(k / 2 + 1).arg(k % 2 + 1);
    }
    mFXUnitInputRepresentedData = NewSet(gFXUnitInputValues, gFXUnitInputTexts, 2 * kFXUnits);
    for (int k = 0; k < 2 * kFXUnits; ++k) {
        gFXUnitOutputValues[k] = static_cast<UWORD>(k);
        gFXUnitOutputTexts[k] =
            QCoreApplication::translate(kCommon, "FX Unit %1\nOP %2").arg(k / 2 + 1).arg(k % 2 + 1);
    }
    mFXUnitOutputRepresentedData = NewSet(gFXUnitOutputValues, gFXUnitOutputTexts, 2 * kFXUnits);
    // One entry per unit. Its value is the unit's first output in the numbering of the list above,
    // so unit 3 has value 4 and reads "OP 1/2" on its second line.
    for (int k = 0; k < kFXUnits; ++k) {
        gFXUnitOutputStereoValues[k] = static_cast<UWORD>(2 * k);
        gFXUnitOutputStereoTexts[k] =
            QCoreApplication::translate(kCommon, "FX Unit %1\nOP %2/%3").arg(k + 1).arg(1).arg(2);
    }
    mFXUnitOutputStereoRepresentedData = NewSet(gFXUnitOutputStereoValues, gFXUnitOutputStereoTexts, kFXUnits);

    // Mute groups follow the 24 DCAs in the numbering the controls send.
    for (int k = 0; k < kMuteGroups; ++k) {
        // The value carries the offset but the text does not: the fourth mute group has value 27
        // and text "4".
        gMuteGroupValues[k] = static_cast<UWORD>(24 + k);
        gMuteGroupTexts[k] = QString::number(k + 1);
    }
    mMuteGroupChannelRepresentedData = NewSet(gMuteGroupValues, gMuteGroupTexts, kMuteGroups);

    for (int k = 0; k < 25; ++k) {
        gPEQWidthValues[k] = static_cast<UWORD>(k);
        gPEQWidthTexts[k] = QString::fromLatin1(kPEQWidths[k]);
    }
    mPEQWidthRepresentedData = NewSet(gPEQWidthValues, gPEQWidthTexts, 25);

    // Tenths of a second up to four minutes, sent in 1/256 s.
    const QString minutes = QCoreApplication::translate(kUnits, "m", "Units: minutes");
    const QString seconds = QCoreApplication::translate(kUnits, "s", "Units: seconds");
    for (int d = 0; d < kRecallDelays; ++d) {
        // Whole seconds and the tenth are converted apart, and the fraction is cut, not rounded:
        // 0.3 s is 76.8 and becomes 76. Entry 605 is 60.5 s, which gives 60 * 256 + 128 = 15488.
        // The last entry, 240 s, gives 61440 and still fits in 16 bits.
        gRecallDelayValues[d] = static_cast<UWORD>((d / 10) * 256 + static_cast<int>((d % 10) / 10.0 * 256));
        QString text;
        // Minutes appear only from one minute up: entry 599 reads "59.9 s" and entry 605 reads "1
        // m 0.5 s", in the translated units.
        if (d >= 600)
            text = QString::number(d / 600) + QLatin1Char(' ') + minutes + QLatin1Char(' ');
        text += QString::number((d % 600) / 10.0, 'f', 1) + QLatin1Char(' ') + seconds;
        gRecallDelayTexts[d] = text;
    }
    mEmbeddedPatchRecallDelayRepresentedData = NewSet(gRecallDelayValues, gRecallDelayTexts, kRecallDelays);

    for (int k = 0; k < kRatios; ++k) {
        gRatioValues[k] = static_cast<UWORD>(k);
        // The table is asked for the same 41 steps for each compressor type, so one value stands
        // for a different ratio text in each list.
        gStandardRatioTexts[k] = CompressorRatioTables::Label(CompressTypes::eCompressManualPeak, k);
        g16TRatioTexts[k] = CompressorRatioTables::Label(CompressTypes::eCompress16T, k);
        g16TVURatioTexts[k] = CompressorRatioTables::Label(CompressTypes::eCompress16TVU, k);
        gOptoRatioTexts[k] = CompressorRatioTables::Label(CompressTypes::eCompressOpto, k);
    }
    mCompressorStandardRatioRepresentedData = NewSet(gRatioValues, gStandardRatioTexts, kRatios);
    mCompressor16TRatioRepresentedData = NewSet(gRatioValues, g16TRatioTexts, kRatios);
    mCompressor16TVURatioRepresentedData = NewSet(gRatioValues, g16TVURatioTexts, kRatios);
    mCompressorOptoRatioRepresentedData = NewSet(gRatioValues, gOptoRatioTexts, kRatios);

    for (int k = 0; k < kStereoWidths; ++k) {
        gStereoWidthValues[k] = static_cast<UWORD>(k);
        // The two ends are named in words and the rest are percentages: 0 is "Mono", 50 is "50%"
        // and 100 is "Stereo".
        gStereoWidthTexts[k] = k == 0                    ? QStringLiteral("Mono")
                               : k == kStereoWidths - 1 ? QStringLiteral("Stereo")
                                                        : QStringLiteral("%1%").arg(k);
    }
    mStereoWidthRepresentedData = NewSet(gStereoWidthValues, gStereoWidthTexts, kStereoWidths);

    for (int k = 0; k < kScenes; ++k) {
        gSceneValues[k] = static_cast<UWORD>(k);
        gSceneTexts[k] = QString::number(k + 1);
    }
    mSceneNumberRepresentedData = NewSet(gSceneValues, gSceneTexts, kScenes);
}

// Deletes the headers and leaves the arrays with their contents. A list pointer that a caller has
// kept is invalid afterwards. A second call finds only null pointers and does nothing. A list
// added to Init needs its entry here as well.
void cProjectUIUtility::CleanUp()
{
    for (sRepresentedData** set :
         {&mDefaultRepresentedData, &mStereoRepresentedData, &mExpStereoRepresentedData, &mMonoInputRepresentedData,
          &mMonoMainRepresentedData, &mFXUnitRepresentedData, &mFXUnitInputRepresentedData,
          &mFXUnitOutputRepresentedData, &mFXUnitOutputStereoRepresentedData, &mMuteGroupChannelRepresentedData,
          &mPEQWidthRepresentedData, &mEmbeddedPatchRecallDelayRepresentedData,
          &mCompressorStandardRatioRepresentedData, &mCompressor16TRatioRepresentedData,
          &mCompressor16TVURatioRepresentedData, &mCompressorOptoRatioRepresentedData, &mStereoWidthRepresentedData,
          &mSceneNumberRepresentedData})
        Release(*set);
    for (sRepresentedData*& set : mChannelStripRepresentedData)
        Release(set);
}

// Without a rack the arrays keep what they had, so the lists go on showing the last known
// configuration.
void cProjectUIUtility::InputConfigurationChanged()
{
    const cStageBoxDiscoveryObjectBase* rack = CurrentRack();
    if (!rack) {
        QZ_ERROR("No mix rack to read the input configuration from");
        return;
    }
    InputConfigurationChanged(rack->GetInputConfiguration());
}

// Works in two passes: the first sets each input's own value and text and finds the first mono
// input, the second fills the mono list, which needs that result.
void cProjectUIUtility::InputConfigurationChanged(const sInputConfigurationSettings& settings)
{
    int firstMono = -1;
    for (int i = 0; i < kInputs; ++i) {
        const bool stereo = settings.IsPairStereo(i / 2);
        // Clearing the lowest bit gives the left member of the pair. With inputs 4 and 5 paired,
        // both get value 4 and text "5/6".
        const int value = stereo ? i & ~1 : i;
        gInputValues[i] = static_cast<UWORD>(value);
        gInputTexts[i] = stereo ? StereoPairText(value) : QString::number(i + 1);
        if (!stereo && firstMono < 0)
            firstMono = i;
    }

    // With all inputs paired there is nothing to offer. The list keeps its length, and each entry
    // gets value 0 and the same notice as its text.
    if (firstMono < 0) {
        const QString noMonos = QCoreApplication::translate(kCommon, "No Monos");
        for (int i = 0; i < kInputs; ++i) {
            gMonoInputValues[i] = 0;
            gMonoInputTexts[i] = noMonos;
        }
        return;
    }
    // A stereo input offers the nearest mono input before it; those ahead of
    // the first mono input offer that one.
    int current = firstMono;
    // With inputs 0 and 1 paired and 4 and 5 paired, entries 0 and 1 offer input 2, shown as "3",
    // and entries 4 and 5 offer input 3, shown as "4".
    for (int i = 0; i < kInputs; ++i) {
        if (!settings.IsPairStereo(i / 2))
            current = i;
        gMonoInputValues[i] = static_cast<UWORD>(current);
        gMonoInputTexts[i] = QString::number(current + 1);
    }
}

// As with the inputs, a missing rack leaves the main channel texts as they were.
void cProjectUIUtility::MixerConfigurationChanged()
{
    const cStageBoxDiscoveryObjectBase* rack = CurrentRack();
    if (!rack) {
        QZ_ERROR("No mix rack to read the mixer configuration from");
        return;
    }
    const sMixerConfigurationSettings settings = rack->GetMixerConfiguration();
    MixerConfigurationChanged(settings);
}

// Puts the plain numbers back first, then labels the mains the mix mode uses, and last builds the
// mono list from the finished texts. The reset is needed because a mode labels only its own mains:
// after a change from 5.1 to LCR, mains 3 to 5 would otherwise keep their surround labels and
// values.
void cProjectUIUtility::MixerConfigurationChanged(const sMixerConfigurationSettings& settings)
{
    for (int i = 0; i < kMains; ++i) {
        gMainChannelValues[i] = static_cast<UWORD>(i);
        gMainChannelNumberTexts[i] = QString::number(i + 1);
        gMainChannelAudioDescriptions[i] = gMainChannelTypeDescriptions[i] = QStringLiteral("Main %1").arg(i + 1);
    }

    const auto numbered = [](int main, const QString& label) {
        return QStringLiteral("%1 (%2)").arg(main + 1).arg(label);
    };
    const auto named = [](const QString& label) { return QStringLiteral("Main (%1)").arg(label); };
    // One main channel: its number text, type description and audio description.
    const auto setMain = [&](int main, int number, const QString& typeLabel, const QString& audioLabel) {
        // The number can differ from the main itself: the right side of a stereo pair is shown
        // under the number of its left side, while its audio description still names the right.
        gMainChannelNumberTexts[main] = numbered(number, typeLabel);
        gMainChannelTypeDescriptions[main] = named(typeLabel);
        gMainChannelAudioDescriptions[main] = named(audioLabel);
    };
    const bool stereo = settings.mMainLRStereo;
    const UBYTE mode = settings.mMainMixMode;

    // An unknown mode is logged and leaves the plain numbering in place. With no main mix the
    // plain numbering stays too, without a log entry.
    if (mode > eMainMix51Surround) {
        QZ_ERROR("Unknown Main Mix Mode %d", mode);
    } else if (mode != eMainMixNone) {
        // As a stereo pair, mains 0 and 1 both read "1 (LR)" and share value 0, but their audio
        // descriptions are "Main (L)" and "Main (R)". As two mono mains they read "1 (L)" and "2
        // (R)" and keep their own values.
        if (stereo) {
            setMain(0, 0, kMainLabelLR, kMainLabelL);
            setMain(1, 0, kMainLabelLR, kMainLabelR);
            gMainChannelValues[1] = 0;
        } else {
            setMain(0, 0, kMainLabelL, kMainLabelL);
            setMain(1, 1, kMainLabelR, kMainLabelR);
        }
        switch (mode) {
        case eMainMixLRMsum: setMain(2, 2, kMainLabelMsum, kMainLabelMsum); break;
        case eMainMixLRM: setMain(2, 2, kMainLabelM, kMainLabelM); break;
        case eMainMixLCR: setMain(2, 2, kMainLabelC, kMainLabelC); break;
        case eMainMix51Surround:
            setMain(2, 2, kMainLabelC, kMainLabelC);
            setMain(3, 3, kMainLabelLFE, kMainLabelLFE);
            // The surround pair follows the same stereo setting as the left and right mains.
            // Paired, mains 4 and 5 both read "5 (sLR)" with value 4. Main 5 is the highest one
            // named here, so kMains has to be at least 6.
            if (stereo) {
                setMain(4, 4, kMainLabelSurroundLR, kMainLabelSurroundL);
                setMain(5, 4, kMainLabelSurroundLR, kMainLabelSurroundR);
                gMainChannelValues[5] = 4;
            } else {
                setMain(4, 4, kMainLabelSurroundL, kMainLabelSurroundL);
                setMain(5, 5, kMainLabelSurroundR, kMainLabelSurroundR);
            }
            break;
        default: break;
        }
    }

    bool mono[kMains] = {};
    int firstMono = -1;
    // With an unknown mode the settings are not asked about single mains. None then counts as
    // mono, and the list below shows the notice.
    if (mode <= eMainMix51Surround) {
        for (int n = 0; n < kMains; ++n) {
            const UBYTE main = static_cast<UBYTE>(n);
            // The stereo test takes a mix number, so the main's number is converted first. The
            // validity test stands before it, so only mains that exist are converted.
            mono[n] = settings.IsMainChannelStripNumberValid(main) &&
                      !settings.IsMixChannelStereo(settings.GetNumberOfMixChannel(eMainChannelStrip, main));
            if (mono[n] && firstMono < 0)
                firstMono = n;
        }
    }
    if (firstMono < 0) {
        const QString noMonos = QCoreApplication::translate(kCommon, "No Monos");
        for (int n = 0; n < kMains; ++n) {
            gMonoMainValues[n] = 0;
            gMonoMainTexts[n] = noMonos;
        }
        return;
    }
    // The texts are copied from the number texts, so these must already be complete. If main 2 is
    // the only mono main and is labelled C, all entries get value 2 and text "3 (C)". The next
    // main is looked at after writing, so each mono main offers itself and the ones behind it
    // offer the nearest mono main before them.
    int current = firstMono;
    for (int n = 0; n < kMains; ++n) {
        gMonoMainValues[n] = static_cast<UWORD>(current);
        gMonoMainTexts[n] = gMainChannelNumberTexts[current];
        if (n + 1 < kMains && mono[n + 1])
            current = n + 1;
    }
}

// Null for a type outside the table, for type 9, and for any type before Init. Only the type
// outside the table is logged here. The list stays the property of this class.
sRepresentedData* cProjectUIUtility::GetRepresentedData(eChannelStripType type)
{
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kNumberOfChannelStripTypes) {
        QZ_ERROR("Unhandled ChannelStripType:%d", index);
        return nullptr;
    }
    return mChannelStripRepresentedData[index];
}

// Any number without a case of its own, negative ones included, gets the standard ratios, so a
// compressor type with other ratios needs a case here.
sRepresentedData* cProjectUIUtility::GetCompressorRatioRepresentedData(int compressType)
{
    switch (compressType) {
    case 2: return mCompressorOptoRatioRepresentedData;
    case 3: return mCompressor16TRatioRepresentedData;
    case 4: return mCompressor16TVURatioRepresentedData;
    default: return mCompressorStandardRatioRepresentedData;
    }
}

// Follows the last mixer configuration: with a stereo left and right pair, main 1 gives "Main (R)"
// here and "Main (LR)" from the type description below. A number out of range is logged and gets a
// fixed text.
QString cProjectUIUtility::GetMainChannelAudioDescription(UBYTE main)
{
    if (main >= kMains) {
        QZ_ERROR("GetMainChannelAudioDescription out of range: %d", main);
        return QStringLiteral("Unknown Main");
    }
    return gMainChannelAudioDescriptions[main];
}

QString cProjectUIUtility::GetMainChannelTypeDescription(UBYTE main)
{
    if (main >= kMains) {
        QZ_ERROR("GetMainChannelTypeDescription out of range: %d", main);
        return QStringLiteral("Unknown Main");
    }
    return gMainChannelTypeDescriptions[main];
}

// The largest count the type can have in any configuration, not the count in use now. Init takes
// the lengths of the shared lists from here, so it must work before any list exists.
UBYTE cProjectUIUtility::GetMaximumNumberOfChannelStripType(eChannelStripType type)
{
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kNumberOfChannelStripTypes || index == 9) {
        QZ_ERROR("Unhandled ChannelStripType:%d", index);
        return 0;
    }
    return kMaximumChannels[index];
}

QString cProjectUIUtility::GetStereoSideShortSuffix(bool stereo, bool left)
{
    return stereo ? SideLetter(left) : QString();
}

// With the prefix a stereo group is "Stereo Group"; an input has no prefix and stays "Input"
// either way.
QString cProjectUIUtility::GetChannelTypeFullName(eChannelStripType type, bool prefix)
{
    const sChannelTypeWords& words = WordsOf(type);
    const QString word = ChannelTypeWord(words.mFull);
    if (!prefix || !words.mFullPrefix)
        return word;
    // Both words are translated before they are put together, and the pattern is translated as
    // well, so a language can place the prefix behind the type.
    return QCoreApplication::translate(kArgumentOrder, "%1 %2", "%1:Stereo prefix, %2:Channel type")
        .arg(ChannelTypeWord(words.mFullPrefix), word);
}

QString cProjectUIUtility::GetChannelTypeFullMonoPrefix()
{
    return QCoreApplication::translate(kChannelTypes, "Mono");
}

QString cProjectUIUtility::GetChannelTypeFullStereoPrefix()
{
    return QCoreApplication::translate(kChannelTypes, "Stereo");
}

// The short pattern has no space, so a stereo group becomes "StGrp". The short table gives
// prefixes only to stereo types, so a mono group stays "Grp" even when a prefix is asked for.
QString cProjectUIUtility::GetChannelTypeShortName(eChannelStripType type, bool prefix)
{
    const sChannelTypeWords& words = WordsOf(type);
    const QString word = ChannelTypeWord(words.mShort);
    if (!prefix || !words.mShortPrefix)
        return word;
    return QCoreApplication::translate(kArgumentOrder, "%1%2", "%1:Short stereo prefix, %2:Short channel type")
        .arg(ChannelTypeWord(words.mShortPrefix), word);
}

QString cProjectUIUtility::GetChannelTypeShortStereoPrefix()
{
    return QCoreApplication::translate(kChannelTypes, "St");
}

// The long form of the side, "Left" or "Right", where GetStereoSideShortSuffix gives the letter.
// Both give an empty text for a mono channel.
QString cProjectUIUtility::GetStereoSideSuffix(bool stereo, bool left)
{
    if (!stereo)
        return QStringLiteral("");
    return left ? QCoreApplication::translate(kCommon, "Left", "Channel name suffix")
                : QCoreApplication::translate(kCommon, "Right", "Channel name suffix");
}

eLCDBacklightColours cProjectUIUtility::GetChannelStripDefaultColour(eChannelStripType type)
{
    return WordsOf(type).mColour;
}

// Gives the strip that an audio source belongs to. Sources without a strip, and those that need
// the rack while there is none, get a default key.
sChannelStripKey cProjectUIUtility::GetChannelStripKeyForAudioSource(const sAudioSource& source)
{
    const UBYTE n = static_cast<UBYTE>(source.mNumber);
    // Outputs and insert sends of stereo groups, auxes and matrices are numbered by side, two per
    // strip: source numbers 6 and 7 both belong to strip 3.
    const UBYTE half = static_cast<UBYTE>(source.mNumber >> 1);
    switch (source.meType) {
    case SOURCE_INPUT_DIRECT_OUTPUT:
    case SOURCE_INPUT_INSERT_A_SEND:
    case SOURCE_INPUT_INSERT_B_SEND: return sChannelStripKey(eInputChannelStrip, n);
    case SOURCE_MONO_GROUP_OUTPUT:
    case SOURCE_MONO_GROUP_INSERT_SEND: return sChannelStripKey(eMonoGroupChannelStrip, n);
    case SOURCE_STEREO_GROUP_OUTPUT:
    case SOURCE_STEREO_GROUP_INSERT_SEND: return sChannelStripKey(eStereoGroupChannelStrip, half);
    case SOURCE_MONO_AUX_OUTPUT:
    case SOURCE_MONO_AUX_INSERT_SEND: return sChannelStripKey(eMonoAuxChannelStrip, n);
    case SOURCE_STEREO_AUX_OUTPUT:
    case SOURCE_STEREO_AUX_INSERT_SEND: return sChannelStripKey(eStereoAuxChannelStrip, half);
    case SOURCE_MAIN_OUTPUT:
    case SOURCE_MAIN_INSERT_SEND: {
        const cStageBoxDiscoveryObjectBase* rack = CurrentRack();
        if (!rack)
            return sChannelStripKey();
        const sMixerConfigurationSettings& mixer = rack->GetMixerConfiguration();
        // Mains 1 and 5 are the right sides that MixerConfigurationChanged merges with mains 0 and
        // 4. The number is lowered only if it lies within the configured main mix channels; others
        // pass unchanged.
        UWORD main = source.mNumber;
        // The right-hand member of a stereo main pair belongs to the strip of its left.
        if (main < mixer.GetNumberOfMainMixChannels() && mixer.mMainLRStereo && (main == 1 || main == 5))
            --main;
        return sChannelStripKey(eMainChannelStrip, static_cast<UBYTE>(main));
    }
    case SOURCE_MONO_MATRIX_OUTPUT:
    case SOURCE_MONO_MATRIX_INSERT_SEND: return sChannelStripKey(eMonoMatrixChannelStrip, n);
    case SOURCE_STEREO_MATRIX_OUTPUT:
    case SOURCE_STEREO_MATRIX_INSERT_SEND: return sChannelStripKey(eStereoMatrixChannelStrip, half);
    case SOURCE_FX_SEND: {
        const cStageBoxDiscoveryObjectBase* rack = CurrentRack();
        if (!rack)
            return sChannelStripKey();
        const sMixerConfigurationSettings& mixer = rack->GetMixerConfiguration();
        // Mono and stereo sends share one numbering, with the mono ones first. With 4 mono and 2
        // stereo sends, source 3 is mono send 3, source 5 is stereo send 1, and source 6 has no
        // strip.
        const int monos = mixer.mNumberOfMonoFXSends;
        if (source.mNumber < monos)
            return sChannelStripKey(eMonoFXSendChannelStrip, n);
        if (source.mNumber < monos + mixer.mNumberOfStereoFXSends)
            return sChannelStripKey(eStereoFXSendChannelStrip, static_cast<UBYTE>(source.mNumber - monos));
        return sChannelStripKey();
    }
    case SOURCE_WEDGE: return sChannelStripKey(eMonoWedgeChannelStrip, 0);
    case SOURCE_IEM: return sChannelStripKey(eStereoIEMChannelStrip, 0);
    default: return sChannelStripKey();
    }
}

// The counterpart for targets. Stereo insert returns and external inputs name their side in the
// target type, so their number is already the strip's and is not halved as it is for sources.
sChannelStripKey cProjectUIUtility::GetChannelStripKeyForAudioTarget(const sAudioTarget& target)
{
    const UBYTE n = static_cast<UBYTE>(target.mNumber);
    switch (target.meType) {
    case TARGET_INPUT_CHANNEL_SOURCE:
    case TARGET_INPUT_INSERT_RETURN_A:
    case TARGET_INPUT_INSERT_RETURN_B: return sChannelStripKey(eInputChannelStrip, n);
    case TARGET_FX_RETURN_INPUT:
        // FX return inputs are the exception: they are numbered by side, so inputs 4 and 5 both
        // belong to return 2.
        return sChannelStripKey(eFXReturnChannelStrip, static_cast<UBYTE>(target.mNumber >> 1));
    case TARGET_MONO_GROUP_INSERT_RETURN:
    case TARGET_MONO_GROUP_EXTERNAL_INPUT: return sChannelStripKey(eMonoGroupChannelStrip, n);
    case TARGET_STEREO_GROUP_INSERT_RETURN_LEFT:
    case TARGET_STEREO_GROUP_INSERT_RETURN_RIGHT:
    case TARGET_STEREO_GROUP_EXTERNAL_INPUT_LEFT:
    case TARGET_STEREO_GROUP_EXTERNAL_INPUT_RIGHT: return sChannelStripKey(eStereoGroupChannelStrip, n);
    case TARGET_MONO_AUX_INSERT_RETURN:
    case TARGET_MONO_AUX_EXTERNAL_INPUT: return sChannelStripKey(eMonoAuxChannelStrip, n);
    case TARGET_STEREO_AUX_INSERT_RETURN_LEFT:
    case TARGET_STEREO_AUX_INSERT_RETURN_RIGHT:
    case TARGET_STEREO_AUX_EXTERNAL_INPUT_LEFT:
    case TARGET_STEREO_AUX_EXTERNAL_INPUT_RIGHT: return sChannelStripKey(eStereoAuxChannelStrip, n);
    case TARGET_MAIN_INSERT_RETURN:
    case TARGET_MAIN_EXTERNAL_INPUT: {
        const cStageBoxDiscoveryObjectBase* rack = CurrentRack();
        if (!rack)
            return sChannelStripKey();
        const sMixerConfigurationSettings& mixer = rack->GetMixerConfiguration();
        // Goes through the mix numbering and back, so the configuration decides which strip a main
        // belongs to and no pair is worked out here.
        return sChannelStripKey(eMainChannelStrip, mixer.GetChannelStripTypeNumberFromMixNumber(
                                                       mixer.GetNumberOfMixChannel(eMainChannelStrip, n)));
    }
    case TARGET_MONO_MATRIX_INSERT_RETURN:
    case TARGET_MONO_MATRIX_EXTERNAL_INPUT: return sChannelStripKey(eMonoMatrixChannelStrip, n);
    case TARGET_STEREO_MATRIX_INSERT_RETURN_LEFT:
    case TARGET_STEREO_MATRIX_INSERT_RETURN_RIGHT:
    case TARGET_STEREO_MATRIX_EXTERNAL_INPUT_LEFT:
    case TARGET_STEREO_MATRIX_EXTERNAL_INPUT_RIGHT: return sChannelStripKey(eStereoMatrixChannelStrip, n);
    default: return sChannelStripKey();
    }
}

// Inputs are checked against their fixed number. Mix buses, the mains among them, are checked
// against the rack and count as absent when there is no rack. The types after the stereo matrices
// are accepted without a look at their number.
bool cProjectUIUtility::IsChannelStripKeyInCurrentConfig(const sChannelStripKey& key)
{
    const int type = static_cast<int>(key.mType);
    if (type == eNoChannelStrip)
        return false;
    if (type == eInputChannelStrip)
        return key.mNumber < kInputs;
    // Only the mix buses (groups to matrices) depend on the configuration.
    if (type < eMonoGroupChannelStrip || type == 9 || type > eStereoMatrixChannelStrip)
        return true;
    const cStageBoxDiscoveryObjectBase* rack = CurrentRack();
    return rack && rack->GetMixerConfiguration().DoesMixChannelExist(key.mType, key.mNumber);
}

// The text is looked up at each call and so follows the current language. An unknown permission
// gives an empty text; PermissionTexts has already logged it.
QStringTr cProjectUIUtility::GetUserPermissionName(eUserPermissions permission)
{
    const sPermissionTexts* texts = PermissionTexts(permission);
    return texts ? QCoreApplication::translate("User Permission Names", texts->mName) : QString();
}

QStringTr cProjectUIUtility::GetUserPermissionDescription(eUserPermissions permission)
{
    const sPermissionTexts* texts = PermissionTexts(permission);
    return texts ? QCoreApplication::translate("User Permission Descriptions", texts->mDescription) : QString();
}

QStringTr cProjectUIUtility::GetSoftkeyFunctionName(eSoftFunction function)
{
    const char* name = GetSoftFunctionName(function);
    // A null and an empty name are treated alike: the function is logged and the caller gets an
    // empty text, with no translation attempted.
    if (!name || !*name) {
        QZ_ERROR("Unknown Softkey Function %d", static_cast<int>(function));
        return QString();
    }
    return QCoreApplication::translate("Softkey function names", name);
}

// Brings the password to the fixed length with blanks and passes it on as a terminated byte
// string. One that is too long is logged and answered with 0 without being encrypted.
ULONG cProjectUIUtility::EncryptPassword(const QString& password)
{
    constexpr int kLength = cEncryption::kPasswordLength;
    if (password.length() > kLength) {
        QZ_ERROR("Password is too long!");
        return 0;
    }
    // The test above counts characters, but the encoded text can have more or fewer bytes than
    // characters. The copy below therefore has its own limit, which keeps it inside the buffer.
    // Bytes that are not filled stay zero.
    const QByteArray local = password.leftJustified(kLength, QLatin1Char(' ')).toLocal8Bit();
    char buffer[kLength + 1] = {};
    memcpy(buffer, local.constData(), static_cast<size_t>(local.size() < kLength ? local.size() : kLength));
    buffer[kLength] = '\0';
    return cEncryption::EncryptPassword(buffer);
}

