/*
 * Ties numbers to display texts: an effect type to its name, class and I/O configuration, a source
 * point or meter type to its label. A type finds its place in the library by text, as its
 * className is copied from an FX_CLASS string and GetClassIndex seeks the same text in
 * FX_CLASS_LIST. The class strings must stand above the list and the types that copy them, since
 * such objects are built from top to bottom within a source file. A new effect needs a number, a
 * type constant and, to be listed under a class of its own, an entry in that list.
 */
#pragma once
// The effect types the rack can load (display name, type number and the class
// the FX library groups it under), the classes in the order the library lists
// them, the points of an input channel an FX direct output can take its signal
// from, and the names of the meter sources. Each source file that includes
// this header has its own copies, built at load.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Metering/MeteringUtility.h"

#include <QString>

// The numbers run from 0 to 34 without a gap, and each has one FX_TYPE constant below. They are
// written out, so an entry can be moved without changing the others. They identify an effect and
// say nothing about its place in the library, which follows from its class: the echo is number 34,
// yet its class stands at index 3.
enum eFXUnitType : SLONG {
    eFXUnitEmptyRack = 0,
    eFXUnitZorel = 1,
    eFXUnitDigitalDelay = 2,
    eFXUnitFlanger = 3,
    eFXUnitChorus = 4,
    eFXUnitDoubler = 5,
    eFXUnitTremelo = 6,
    eFXUnitTwoTapDigitalDelay = 7,
    eFXUnitSymphonic = 8,
    eFXUnitSubHarmonicSynth = 9,
    eFXUnitGatedVerb = 10,
    eFXUnitGatedResonator = 11,
    eFXUnitPhaser = 12,
    eFXUnitSpeakerMatrix = 13,
    eFXUnitFXV3Test = 14,
    eFXUnitSDRAMTest = 15,
    eFXUnitSDRAMTestV2 = 16,
    eFXUnitSDRAMTestV3 = 17,
    eFXUnitSDRAMTestV4 = 18,
    eFXUnitVocalShift = 19,
    eFXUnitPitchDoubler = 20,
    eFXUnitDeEsser = 21,
    eFXUnitStereoDelay = 22,
    eFXUnitRotator = 23,
    eFXUnitTransient = 24,
    eFXUnitDynamicEQ4 = 25,
    eFXUnitMultiBandCompFour = 26,
    eFXUnitMultiBandCompThree = 27,
    eFXUnitOverdrive = 28,
    eFXUnitDistortion = 29,
    eFXUnitChannelModel = 30,
    eFXUnitTapeDelay = 31,
    eFXUnitBucketBrigade = 32,
    eFXUnitStereoTapDelay = 33,
    eFXUnitEcho = 34,
};

struct sFXUnitType {
    // Display name of the single effect. It may differ from the class name, and GetClassIndex does
    // not look at it.
    QString name;
    eFXUnitType type;
    // Has to match an entry of FX_CLASS_LIST character for character, including case and hyphens,
    // or the type is counted under "Empty Rack". Copying one of the FX_CLASS constants keeps the
    // two in step.
    QString className;
    // The I/O configuration: the expanded-I/O flag (1 for the types with more
    // than two inputs and outputs), then the two counts that travel with it.
    UBYTE ioConfiguration[3];
};

// Each class text is defined once and copied into both the list and the types. Defined after its
// first use, a string would still be unbuilt when copied, and the class would not be found by its
// text.
static const QString FX_CLASS_REVERBS = QStringLiteral("Reverbs");
// Shared by the digital delay, the two-tap delay and the stereo delay. As the list has no such
// entry, GetClassIndex answers 18 for all three, the index of "Empty Rack".
static const QString FX_CLASS_DELAYS = QStringLiteral("Delays");
static const QString FX_CLASS_ADT = QStringLiteral("ADT");
static const QString FX_CLASS_CHORUS = QStringLiteral("Chorus");
static const QString FX_CLASS_FLANGE = QStringLiteral("Flange");
static const QString FX_CLASS_PHASER = QStringLiteral("Phaser");
static const QString FX_CLASS_SYMPHONIC = QStringLiteral("Symphonic");
static const QString FX_CLASS_SUB_HARMONICS = QStringLiteral("Sub Harmonics");
static const QString FX_CLASS_GATED_VERB = QStringLiteral("Gated Verb");
static const QString FX_CLASS_SPEAKER_MATRIX = QStringLiteral("Speaker Matrix");
static const QString FX_CLASS_FX_VERSION_3 = QStringLiteral("FX Version 3");
// Doubles as the fallback class: GetClassIndex looks for this text when a type's own class is not
// listed. It is the last list entry, so the function's closing return yields the same index.
static const QString FX_CLASS_EMPTY_RACK = QStringLiteral("Empty Rack");
static const QString FX_CLASS_SDRAM_TEST = QStringLiteral("SDRAM Test");
static const QString FX_CLASS_SDRAM_TEST_V2 = QStringLiteral("SDRAM Test V2");
static const QString FX_CLASS_SDRAM_TEST_V3 = QStringLiteral("SDRAM Test V3");
static const QString FX_CLASS_SDRAM_TEST_V4 = QStringLiteral("SDRAM Test V4");
static const QString FX_CLASS_PITCH_SHIFT = QStringLiteral("Pitch Shift");
// Spelled with a hyphen, while the effect's display name is "De Esser"; using that name as the
// class would miss the list entry.
static const QString FX_CLASS_DE_ESSER = QStringLiteral("De-Esser");
static const QString FX_CLASS_ROTARY_SPEAKER = QStringLiteral("Rotary Speaker");
static const QString FX_CLASS_TRANSIENT_CONTROLLER = QStringLiteral("Transient Controller");
static const QString FX_CLASS_DYNAMIC_EQ = QStringLiteral("Dynamic EQ");
static const QString FX_CLASS_MULTI_BAND_COMP_3 = QStringLiteral("Multi Band Comp 3");
static const QString FX_CLASS_MULTI_BAND_COMP_4 = QStringLiteral("Multi Band Comp 4");
static const QString FX_CLASS_DISTORTION = QStringLiteral("Distortion");
static const QString FX_CLASS_TAPE_DELAY = QStringLiteral("Tape Delay");
static const QString FX_CLASS_BUCKET_BRIGADE = QStringLiteral("Bucket Brigade");
static const QString FX_CLASS_STEREO_TAP_DELAY = QStringLiteral("Stereo Tap Delay");
static const QString FX_CLASS_ECHO = QStringLiteral("Echo");

// The classes in the order the FX library lists them. "Delays", "Speaker
// Matrix", "FX Version 3", the SDRAM tests, "Distortion" and "Tape Delay" are
// classes of types but not listed.
static const QString FX_CLASS_LIST[19] = {FX_CLASS_REVERBS,
                                          FX_CLASS_STEREO_TAP_DELAY,
                                          FX_CLASS_BUCKET_BRIGADE,
                                          FX_CLASS_ECHO,
                                          FX_CLASS_ADT,
                                          FX_CLASS_CHORUS,
                                          FX_CLASS_FLANGE,
                                          FX_CLASS_PHASER,
                                          FX_CLASS_SYMPHONIC,
                                          FX_CLASS_SUB_HARMONICS,
                                          FX_CLASS_GATED_VERB,
                                          FX_CLASS_PITCH_SHIFT,
                                          FX_CLASS_ROTARY_SPEAKER,
                                          FX_CLASS_DE_ESSER,
                                          FX_CLASS_DYNAMIC_EQ,
                                          FX_CLASS_MULTI_BAND_COMP_3,
                                          FX_CLASS_MULTI_BAND_COMP_4,
                                          FX_CLASS_TRANSIENT_CONTROLLER,
                                          FX_CLASS_EMPTY_RACK};

// In definition order; the type numbers are not ascending.
static const sFXUnitType FX_TYPE_EMPTY_RACK = {
    QStringLiteral("Empty Rack"), eFXUnitEmptyRack, FX_CLASS_EMPTY_RACK, {0, 2, 2}};
// The class groups effects under a broader heading than their names: this type is shown as "Zorel"
// but found under "Reverbs", index 0 of the list.
static const sFXUnitType FX_TYPE_ZOREL = {QStringLiteral("Zorel"), eFXUnitZorel, FX_CLASS_REVERBS, {0, 2, 2}};
static const sFXUnitType FX_TYPE_DIGITAL_DELAY = {
    QStringLiteral("Digital Delay"), eFXUnitDigitalDelay, FX_CLASS_DELAYS, {0, 2, 2}};
static const sFXUnitType FX_TYPE_FLANGER = {QStringLiteral("Flanger"), eFXUnitFlanger, FX_CLASS_FLANGE, {0, 2, 2}};
static const sFXUnitType FX_TYPE_CHORUS = {QStringLiteral("Chorus"), eFXUnitChorus, FX_CLASS_CHORUS, {0, 2, 2}};
// Belongs to "ADT", index 4, and not to the class of the pitch doubler, which is "Pitch Shift".
static const sFXUnitType FX_TYPE_DOUBLER = {QStringLiteral("Doubler"), eFXUnitDoubler, FX_CLASS_ADT, {0, 2, 2}};
// Names "Empty Rack" as its class directly, so it is found in the first pass of GetClassIndex at
// index 18. To tell it from a rack without an effect, compare the type number and not the class.
static const sFXUnitType FX_TYPE_TREMELO = {QStringLiteral("Tremelo"), eFXUnitTremelo, FX_CLASS_EMPTY_RACK, {0, 2, 2}};
static const sFXUnitType FX_TYPE_2TAP_DIGITAL_DELAY = {
    QStringLiteral("2Tap Digital Delay"), eFXUnitTwoTapDigitalDelay, FX_CLASS_DELAYS, {0, 2, 2}};
static const sFXUnitType FX_TYPE_SYMPHONIC = {
    QStringLiteral("Symphonic"), eFXUnitSymphonic, FX_CLASS_SYMPHONIC, {0, 2, 2}};
static const sFXUnitType FX_TYPE_SUB_HARMONIC_SYNTH = {
    QStringLiteral("Sub Harmonic Synth"), eFXUnitSubHarmonicSynth, FX_CLASS_SUB_HARMONICS, {0, 2, 2}};
static const sFXUnitType FX_TYPE_GATED_VERB = {
    QStringLiteral("Gated Verb"), eFXUnitGatedVerb, FX_CLASS_GATED_VERB, {0, 2, 2}};
// Shares its class with the gated verb, so both give index 10; a class index can't be turned back
// into a single type.
static const sFXUnitType FX_TYPE_GATED_RESONATOR = {
    QStringLiteral("Gated Resonator"), eFXUnitGatedResonator, FX_CLASS_GATED_VERB, {0, 2, 2}};
static const sFXUnitType FX_TYPE_PHASER = {QStringLiteral("Phaser"), eFXUnitPhaser, FX_CLASS_PHASER, {0, 2, 2}};
// The four SDRAM types each have a class of their own, but none of these is listed, so all four
// resolve to index 18.
static const sFXUnitType FX_TYPE_SDRAM_TEST = {
    QStringLiteral("SDRAM test"), eFXUnitSDRAMTest, FX_CLASS_SDRAM_TEST, {0, 2, 2}};
static const sFXUnitType FX_TYPE_SDRAM_TEST_V2 = {
    QStringLiteral("SDRAM test v2"), eFXUnitSDRAMTestV2, FX_CLASS_SDRAM_TEST_V2, {0, 2, 2}};
static const sFXUnitType FX_TYPE_SDRAM_TEST_V3 = {
    QStringLiteral("SDRAM test v3"), eFXUnitSDRAMTestV3, FX_CLASS_SDRAM_TEST_V3, {0, 2, 2}};
static const sFXUnitType FX_TYPE_SDRAM_TEST_V4 = {
    QStringLiteral("SDRAM test v4"), eFXUnitSDRAMTestV4, FX_CLASS_SDRAM_TEST_V4, {0, 2, 2}};
// One of the two types with the expanded-I/O flag set; its counts are 3 and 7, where the types
// without the flag carry 2 and 2. Its number, 13, is lower than that of the type defined just
// before it, so code must not take the position of a definition for the type number.
static const sFXUnitType FX_TYPE_SPEAKER_MATRIX = {
    QStringLiteral("Speaker Matrix"), eFXUnitSpeakerMatrix, FX_CLASS_SPEAKER_MATRIX, {1, 3, 7}};
// Vocal shift and pitch doubler form the class "Pitch Shift" together, at index 11.
static const sFXUnitType FX_TYPE_VOCAL_SHIFT = {
    QStringLiteral("Vocal Shift"), eFXUnitVocalShift, FX_CLASS_PITCH_SHIFT, {0, 2, 2}};
static const sFXUnitType FX_TYPE_PITCH_DOUBLER = {
    QStringLiteral("Pitch Doubler"), eFXUnitPitchDoubler, FX_CLASS_PITCH_SHIFT, {0, 2, 2}};
// The other type with the expanded-I/O flag, with counts 4 and 8. Its class is not listed either,
// so it too counts as "Empty Rack".
static const sFXUnitType FX_TYPE_FX_V3_TEST = {
    QStringLiteral("FX V3 Test"), eFXUnitFXV3Test, FX_CLASS_FX_VERSION_3, {1, 4, 8}};
static const sFXUnitType FX_TYPE_DE_ESSER = {QStringLiteral("De Esser"), eFXUnitDeEsser, FX_CLASS_DE_ESSER, {0, 2, 2}};
static const sFXUnitType FX_TYPE_STEREO_DELAY = {
    QStringLiteral("Stereo Delay"), eFXUnitStereoDelay, FX_CLASS_DELAYS, {0, 2, 2}};
static const sFXUnitType FX_TYPE_ROTATOR = {
    QStringLiteral("Rotator"), eFXUnitRotator, FX_CLASS_ROTARY_SPEAKER, {0, 2, 2}};
static const sFXUnitType FX_TYPE_TRANSIENT = {
    QStringLiteral("Transient"), eFXUnitTransient, FX_CLASS_TRANSIENT_CONTROLLER, {0, 2, 2}};
static const sFXUnitType FX_TYPE_DYNAMIC_EQ4 = {
    QStringLiteral("Dynamic EQ4"), eFXUnitDynamicEQ4, FX_CLASS_DYNAMIC_EQ, {0, 2, 2}};
// The four-band type is defined before the three-band one, while the list has their classes the
// other way round: three bands at index 15, four at 16.
static const sFXUnitType FX_TYPE_MULTI_BAND_COMP_FOUR = {
    QStringLiteral("Multi Band Comp Four"), eFXUnitMultiBandCompFour, FX_CLASS_MULTI_BAND_COMP_4, {0, 2, 2}};
static const sFXUnitType FX_TYPE_MULTI_BAND_COMP_THREE = {
    QStringLiteral("Multi Band Comp Three"), eFXUnitMultiBandCompThree, FX_CLASS_MULTI_BAND_COMP_3, {0, 2, 2}};
// Overdrive and distortion share the class "Distortion", which the list leaves out; both therefore
// resolve to index 18.
static const sFXUnitType FX_TYPE_OVERDRIVE = {
    QStringLiteral("Overdrive"), eFXUnitOverdrive, FX_CLASS_DISTORTION, {0, 2, 2}};
static const sFXUnitType FX_TYPE_DISTORTION = {
    QStringLiteral("Distortion"), eFXUnitDistortion, FX_CLASS_DISTORTION, {0, 2, 2}};
// Like the tremelo, it carries the "Empty Rack" class itself and does not get there through the
// fallback.
static const sFXUnitType FX_TYPE_CHANNEL_MODEL = {
    QStringLiteral("Channel Model"), eFXUnitChannelModel, FX_CLASS_EMPTY_RACK, {0, 2, 2}};
// Has a class of its own that is not listed, unlike the bucket brigade, stereo tap delay and echo
// that follow, whose classes stand at indexes 2, 1 and 3.
static const sFXUnitType FX_TYPE_TAPE_DELAY = {
    QStringLiteral("Tape Delay"), eFXUnitTapeDelay, FX_CLASS_TAPE_DELAY, {0, 2, 2}};
static const sFXUnitType FX_TYPE_BUCKET_BRIGADE = {
    QStringLiteral("Bucket Brigade"), eFXUnitBucketBrigade, FX_CLASS_BUCKET_BRIGADE, {0, 2, 2}};
static const sFXUnitType FX_TYPE_STEREO_TAP_DELAY = {
    QStringLiteral("Stereo Tap Delay"), eFXUnitStereoTapDelay, FX_CLASS_STEREO_TAP_DELAY, {0, 2, 2}};
static const sFXUnitType FX_TYPE_ECHO = {QStringLiteral("Echo"), eFXUnitEcho, FX_CLASS_ECHO, {0, 2, 2}};

// A point of an input channel (eInputChannelSourcePoint) and its name.
struct sSourcePointName {
    // The key GetSourcePointName compares with; the position in a table plays no part in the
    // lookup.
    SLONG point;
    // English text that also serves as the key for the translation. A changed spelling no longer
    // matches an existing translation, and the English text is then shown.
    QString name;
};

// Spelled "PreAmp" here and "Preamp" among the meter names. The two are translated in separate
// contexts, so each spelling needs a translation of its own.
static const sSourcePointName SOURCE_POINT_POST_PREAMP = {0, QStringLiteral("Post PreAmp")};
static const sSourcePointName SOURCE_POINT_POST_LPF = {1, QStringLiteral("Post LPF")};
static const sSourcePointName SOURCE_POINT_POST_GATE = {2, QStringLiteral("Post Gate")};
static const sSourcePointName SOURCE_POINT_POST_INSERT_A = {3, QStringLiteral("Post Ins A Ret")};
static const sSourcePointName SOURCE_POINT_POST_PEQ = {4, QStringLiteral("Post PEQ")};
static const sSourcePointName SOURCE_POINT_POST_COMP = {5, QStringLiteral("Post Comp")};
static const sSourcePointName SOURCE_POINT_POST_INSERT_B = {6, QStringLiteral("Post Ins B Ret")};
static const sSourcePointName SOURCE_POINT_POST_DELAY = {7, QStringLiteral("Post Delay")};

// Same layout as sSourcePointName, but keyed by meter type. The names are not unique, so a text
// can't be used to find its type again.
struct sMeterSourceName {
    eMeterType type;
    QString name;
};

static const sMeterSourceName METER_SOURCE_POST_DIGITAL_ATTENUATION = {eMeterInputTrim,
                                                                       QStringLiteral("Post Digital Attenuation")};
static const sMeterSourceName METER_SOURCE_POST_PREAMP = {eMeterInputPostPreamp, QStringLiteral("Post Preamp")};
// Input meter after the PEQ, labelled "Post Gate/PEQ"; the mix meter after the PEQ is a separate
// entry with the label "Post PEQ".
static const sMeterSourceName METER_SOURCE_POST_GATE_PEQ = {eMeterInputPostPEQ, QStringLiteral("Post Gate/PEQ")};
static const sMeterSourceName METER_SOURCE_POST_COMPRESSOR = {eMeterInputPostComp, QStringLiteral("Post Compressor")};
static const sMeterSourceName METER_SOURCE_POST_DELAY = {eMeterInputPostDelay, QStringLiteral("Post Delay")};
static const sMeterSourceName METER_SOURCE_POST_GATE_SIDECHAIN = {eMeterInputGateSC,
                                                                  QStringLiteral("Post Gate Sidechain")};
static const sMeterSourceName METER_SOURCE_POST_COMPRESSOR_SIDECHAIN = {eMeterInputCompSC,
                                                                        QStringLiteral("Post Compressor Sidechain")};
// From here on the entries are for mix meters, those before are for input meters. Three labels
// occur in both groups, "Post Preamp", "Post Compressor" and "Post Compressor Sidechain"; the
// constants of the second group carry the suffix _2 there, because the names have to differ
// although the texts do not.
static const sMeterSourceName METER_SOURCE_POST_PREAMP_2 = {eMeterMixPostExt, QStringLiteral("Post Preamp")};
static const sMeterSourceName METER_SOURCE_POST_MIX_MATRIX = {eMeterMixPostMatrix, QStringLiteral("Post Mix Matrix")};
static const sMeterSourceName METER_SOURCE_POST_PEQ = {eMeterMixPostPEQ, QStringLiteral("Post PEQ")};
static const sMeterSourceName METER_SOURCE_POST_GEQ = {eMeterMixPostGEQ, QStringLiteral("Post GEQ")};
static const sMeterSourceName METER_SOURCE_POST_COMPRESSOR_2 = {eMeterMixPostComp, QStringLiteral("Post Compressor")};
static const sMeterSourceName METER_SOURCE_POST_FADER = {eMeterMixPostFader, QStringLiteral("Post Fader")};
static const sMeterSourceName METER_SOURCE_POST_INSERT_RETURN = {eMeterMixPostInsertReturn,
                                                                 QStringLiteral("Post Insert Return")};
static const sMeterSourceName METER_SOURCE_POST_COMPRESSOR_SIDECHAIN_2 = {eMeterMixCompSC,
                                                                          QStringLiteral("Post Compressor Sidechain")};

// Stands for the absence of a meter. No name entry is defined for eMeterNone, so test for it
// before asking GetMeterSourceName, which would otherwise log an error.
static const sMeterPoint NO_METER_POINT = {eMeterNone, 0};

namespace FXUnitTypes
{
// The position of the type's class in FX_CLASS_LIST; a class the list does
// not hold counts as "Empty Rack".
int GetClassIndex(const sFXUnitType &type);
// The translated name of an input channel's source point 0 to 7; empty for
// any other number.
QString GetSourcePointName(int point);
// The translated name of a meter source; types 0, 8, 9 and above 17 are
// logged and answered with an empty text.
QString GetMeterSourceName(eMeterType type);
} // namespace FXUnitTypes
