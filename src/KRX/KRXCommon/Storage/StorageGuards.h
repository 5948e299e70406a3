/*
 * Supplies the constants that cNonVolatileStorageManager compares with the words around an owner's
 * block. An owner has its block checked with its pair, loads its defaults when the check fails,
 * and then has WriteSentinels store the pair. The values are part of the stored image: changing
 * one makes blocks saved with the old value fail their check and be zeroed.
 */
#pragma once
// The head and tail guard words of every class that keeps its state in a
// storage image. A block is taken as valid only when both words hold the
// class's pair; classes built many times use the same pair for every instance.
#include "Common/Qt/QZTypes.h"

// The constants below fill this by position, so the order of the two members matters: swapping
// them would exchange the head and tail of every pair. Brace initialisation also makes the
// compiler reject a constant too large for UWORD.
struct sStorageGuardPair
{
    // Compared with the word before the owner's fields. A failed check sets that word to 0, so the
    // block goes on failing until the pair is written again.
    UWORD mHead;
    // Compared with the word after the fields. Clearing a block inside the image stops short of
    // this word, so it may still hold its value while the head is 0.
    UWORD mTail;
};

namespace StorageGuards {
// None of the words in this list is 0, so a new or cleared image fails the check for each pair.
// Here a block needs 43818 at its head and 12750 at its tail; 0 and 12750 is refused. A pair added
// later should keep clear of 0 too.
constexpr sStorageGuardPair kChannelGangingMaster{43818, 12750};
constexpr sStorageGuardPair kChannelMapper{27560, 17722};
constexpr sStorageGuardPair kClockSourceSelector{23097, 47885};
constexpr sStorageGuardPair kCompressor{14131, 5704};
constexpr sStorageGuardPair kDCALevelsAndMutes{6500, 25617};
constexpr sStorageGuardPair kNolbaIdentification{25300, 4639};
constexpr sStorageGuardPair kDelay{26293, 13991};
constexpr sStorageGuardPair kDelaySettings{54890, 30462};
constexpr sStorageGuardPair kDigitalAttenuator{21554, 4386};
constexpr sStorageGuardPair kDirectOutput{55709, 47685};
constexpr sStorageGuardPair kDirectOutputGlobal{39037, 43924};
constexpr sStorageGuardPair kFXGlobalTapTempo{16993, 25897};
constexpr sStorageGuardPair kFXManagerNetObject{16673, 16952};
constexpr sStorageGuardPair kFXSendMixer{26404, 29747};
// The head is the same as that of kDCALevelsAndMutes, 6500, but the tails are 8198 and 25617, so a
// block of one does not pass as the other: the two words count only together.
constexpr sStorageGuardPair kGate{6500, 8198};
constexpr sStorageGuardPair kGraphicEq{13681, 8582};
constexpr sStorageGuardPair kHighPassFilter{45745, 56506};
constexpr sStorageGuardPair kInsertNetObject{13345, 37781};
constexpr sStorageGuardPair kMainPAFLGains{52171, 48830};
constexpr sStorageGuardPair kMeteringSourcesGlobal{42330, 4779};
constexpr sStorageGuardPair kMixMixer{32751, 49086};
constexpr sStorageGuardPair kMixer{49084, 49328};
constexpr sStorageGuardPair kMonitorMixer{21522, 64178};
constexpr sStorageGuardPair kOutputPolarity{14117, 28604};
constexpr sStorageGuardPair kPEQAttributesNetObject{49169, 43962};
constexpr sStorageGuardPair kParametricEQ{48561, 43983};
constexpr sStorageGuardPair kPreAmpOptionManager{21690, 15437};
constexpr sStorageGuardPair kPreampModel{12662, 9112};
constexpr sStorageGuardPair kProcessingOrderingSelect{292, 16912};
constexpr sStorageGuardPair kSceneSafeManager{5315, 7918};
constexpr sStorageGuardPair kSendSourceSelect{41253, 12816};
constexpr sStorageGuardPair kSideChainSelect{275, 5168};
constexpr sStorageGuardPair kStageBoxMIDIManager{65218, 8250};
constexpr sStorageGuardPair kStereoImage{11093, 38769};
constexpr sStorageGuardPair kWordClockOutSelector{13929, 56383};
constexpr sStorageGuardPair kSignalGeneratorManager{61423, 43690};
constexpr sStorageGuardPair kBankSwitcher{49389, 47807};
constexpr sStorageGuardPair kBankSwitcherManager{41503, 63661};
constexpr sStorageGuardPair kLEDBrightnessNetObject{64206, 44081};
constexpr sStorageGuardPair kMotorFaderUSBDriver{5737, 5158};
constexpr sStorageGuardPair kSceneManagerIntermediate{9890, 50456};
constexpr sStorageGuardPair kSoftControlManager{4962, 10035};
constexpr sStorageGuardPair kSoftRotaryControlManager{21021, 8980};
constexpr sStorageGuardPair kStripMIDIController{7035, 1057};
constexpr sStorageGuardPair kSurfaceAESSampleRateSelector{43125, 19253};
constexpr sStorageGuardPair kSurfaceMeteringRepeater{45395, 5825};
constexpr sStorageGuardPair kSurfaceOutputPolarity{26405, 61372};
constexpr sStorageGuardPair kSurfaceSceneSafeManager{5027, 4847};
constexpr sStorageGuardPair kSurfaceUserIdentification{61982, 61408};
constexpr sStorageGuardPair kTalkbackSettings{21570, 21573};
constexpr sStorageGuardPair kVekOptionCardStatus{61140, 18666};
constexpr sStorageGuardPair kAnalogueInput{4900, 10280};
constexpr sStorageGuardPair kZv32DigitalInput{44016, 47634};
constexpr sStorageGuardPair kZv32DigitalOutput{44016, 47634};
constexpr sStorageGuardPair kIPCtlrManagerBase{13869, 29478};
constexpr sStorageGuardPair kIPCtlrLayerData{23343, 41626};
constexpr sStorageGuardPair kMADIOptionCardStatus{25939, 33685};
constexpr sStorageGuardPair kNameColourManager{49622, 53960};
constexpr sStorageGuardPair kCorvexNetObject{43862, 6113};
constexpr sStorageGuardPair kWordClockBNCController{5628, 51986};
constexpr sStorageGuardPair kEditorMeteringRepeater{24410, 32062};
} // namespace StorageGuards
