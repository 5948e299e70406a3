// The long and short texts of every audio target.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"

#include <QCoreApplication>

namespace {

// Without a mix rack no pair is stereo.
bool IsReceiveInputPairStereo(int input)
{
    // Two neighbouring inputs share one pair, so the halving drops the side: inputs 6 and 7 both
    // ask about pair 3.
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack && rack->GetInputConfiguration().IsPairStereo(input / 2);
}

// The context, text and disambiguation are the same three strings that
// cAudioSendPoint::CreateParentBasedName uses for its type 20. Qt looks a translation up by all
// three, so they must change together or the two sides of a patch will read differently.
QString ReceiveUnassigned() { return QCoreApplication::translate("cUICommonTr", "Unassigned", "Audio source/destination"); }

// The mono strip type of a bus target, and whether it is a stereo pair's side.
eChannelStripType ReceiveBusType(int type)
{
    // An external input's type is ten above the insert return of the same bus, hence the paired
    // labels: 16 and 26 are both stereo aux. The default takes 20, 21, 30 and 31, but also
    // anything else, so callers must pass bus types only. The mains, 18 and 28, are not known here
    // and are worded by their own cases.
    switch (type) {
    case 12: case 22: return eMonoGroupChannelStrip;
    case 13: case 14: case 23: case 24: return eStereoGroupChannelStrip;
    case 15: case 25: return eMonoAuxChannelStrip;
    case 16: case 17: case 26: case 27: return eStereoAuxChannelStrip;
    case 19: case 29: return eMonoMatrixChannelStrip;
    default: return eStereoMatrixChannelStrip;
    }
}

// The left type of each stereo pair of targets is odd for the insert returns
// (13, 16, 20) and even for the external inputs (23, 26, 30).
bool IsReceiveLeftSide(int type) { return type == 13 || type == 16 || type == 20 || type == 23 || type == 26 || type == 30; }

// Each test gives only the upper end of its range and relies on the earlier ones having returned,
// so the tests must stay in rising order.
QString SurfaceOutputText(UWORD n)
{
    if (n <= 7)
        return cAudioReceivePoint::tr("Surface Output, %1", "%1:Output number").arg(n + 1);
    if (n <= 13)
        return cAudioReceivePoint::tr("AES Out, %1/%2", "%1:Output number left %2:Output number right").arg(n + 1).arg(n + 2);
    if (n <= 15)
        return cAudioReceivePoint::tr("Surface Headphone Output %1", "%1:Output number").arg(n - 13);
    // From here each block is numbered from 1 again by taking off the last number of the block
    // before: 16 reads as output 1 and 47 as output 32, then 48 is output 1 of the next block.
    if (n <= 47)
        return cAudioReceivePoint::tr("Surface Zv, Output %1", "%1:Output number").arg(n - 15);
    if (n <= 175)
        return cAudioReceivePoint::tr("Surface I/O Port 4, Output %1", "%1:Output number").arg(n - 47);
    if (n <= 303)
        return cAudioReceivePoint::tr("Surface I/O Port 5, Output %1", "%1:Output number").arg(n - 175);
    // Two numbers make up the one stereo recording: 304 is its left side and 305 its right.
    if (n <= 305)
        return cAudioReceivePoint::tr("USB Record, %1").arg(cProjectUIUtility::GetStereoSideSuffix(true, n == 304));
    return QStringLiteral("Output, Number: %1").arg(n - 303);
}

// The ranges must match those of SurfaceOutputText, as both split up the same numbers. Numbers
// from 304 up have no shorter wording and come back with the long text.
QString SurfaceOutputShortText(UWORD n)
{
    if (n <= 7)
        return cAudioReceivePoint::tr("Surface %1", "%1:Output number").arg(n + 1);
    if (n <= 13)
        return cAudioReceivePoint::tr("Surface %1/%2", "%1:Output number left %2:Output number right").arg(n - 7).arg(n - 6);
    if (n <= 15)
        return cAudioReceivePoint::tr("Headphone %1", "%1:Output number").arg(n - 13);
    if (n <= 47)
        return cAudioReceivePoint::tr("Zv 5/6 %1", "%1:Output number").arg(n - 15);
    if (n <= 175)
        return cAudioReceivePoint::tr("I/O Port 4 %1", "%1:Output number").arg(n - 47);
    if (n <= 303)
        return cAudioReceivePoint::tr("I/O Port 5 %1", "%1:Output number").arg(n - 175);
    return SurfaceOutputText(n);
}

// Shows the raw type and number, not raised by one, so that the text can be matched directly to
// the target it came from.
QString UnhandledReceivePoint(int type, UWORD n)
{
    return QStringLiteral("Unhandled Receive Point. TargetType: %1  Num: %2").arg(type).arg(n);
}

} // namespace

// The type picks the wording and the number fills it in. Plain outputs count from 0 inside and
// from 1 on screen. The channel name is fetched through a lambda, so only the cases that show a
// name ask for it.
QString cAudioReceivePoint::CreateDescription() const
{
    const int type = mAudioTarget.meType;
    const UWORD n = mAudioTarget.mNumber;
    const sChannelStripKey key = GetChannelStripKey();
    auto name = [&] { return mTexts.Name(); };
    auto typeName = [](eChannelStripType t) { return cProjectUIUtility::GetChannelTypeFullName(t, false); };
    // Translated only by the stereo cases that show it: most points are mono,
    // and each translation is a lookup and a new string.
    auto st = [] { return cProjectUIUtility::GetChannelTypeShortStereoPrefix(); };
    switch (type) {
    case 0: return ReceiveUnassigned();
    case 1: return tr("MixRack Output, %1", "%1:Output number").arg(n + 1);
    case 2: return SurfaceOutputText(n);
    case 3: return QStringLiteral("MixRack I/O Port 1 Output, %1").arg(n + 1);
    case 4: return QStringLiteral("MixRack I/O Port 2 Output, %1").arg(n + 1);
    case 5: return QStringLiteral("MixRack I/O Port 3 Output, %1").arg(n + 1);
    case 6: return QStringLiteral("MixRack Zv 1/2 Output, %1").arg(n + 1);
    case 7: return QStringLiteral("MixRack Zv 3/4 Output, %1").arg(n + 1);
    case 8: case 9: case 10: {
        // An input's side is the parity of its number, even being left, but whether it has a side
        // at all hangs on how its pair is configured. The text therefore goes out of date when a
        // pair is switched between mono and stereo, not only when the channel is renamed.
        const QString side = cProjectUIUtility::GetStereoSideSuffix(IsReceiveInputPairStereo(key.mNumber), n % 2 == 0);
        const char* format = type == 8 ? "%1 Channel Source, %2 %3"
                                       : (type == 9 ? "%1 Insert Return A, %2 %3" : "%1 Insert Return B, %2 %3");
        // The values go in through one arg call, which replaces all the markers in a single pass.
        // With chained calls, a channel named "%3" would have its name taken for the marker of the
        // next value.
        return tr(format, "%1:Channel type, %2:Channel name, %3:Left/Right")
            .arg(typeName(eInputChannelStrip), name(), side);
    }
    // FX returns are treated as stereo whatever the configuration, so the side comes from the
    // number alone.
    case 11:
        return tr("%1, %2 %3", "%1:St %2:Channel name, %3:Left/Right")
            .arg(typeName(eFXReturnChannelStrip), name(), cProjectUIUtility::GetStereoSideSuffix(true, n % 2 == 0));
    case 12: case 15: case 19:
        return tr("%1 Insert Return, %2", "%1:Channel type, %2:Channel name").arg(typeName(ReceiveBusType(type)), name());
    // Here the side lies in the target type and not in the number, unlike the inputs and FX
    // returns above. Type 17 with number 2 is the right side of the third stereo aux, and type 16
    // with the same number is its left.
    case 13: case 14: case 16: case 17: case 20: case 21:
        return tr("%1 %2 Insert Return, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right")
            .arg(st(), typeName(ReceiveBusType(type)), name(),
                 cProjectUIUtility::GetStereoSideSuffix(true, IsReceiveLeftSide(type)));
    // For the mains the number selects which main channel is meant, so it goes to the lookup as it
    // is, without the added one.
    case 18:
        return tr("%1 Insert Return, %2", "%1:Channel type, %2:Channel name")
            .arg(cProjectUIUtility::GetMainChannelAudioDescription(UBYTE(n)), name());
    case 22: case 25: case 29:
        return tr("%1 Ext In, %2", "%1:Channel type, %2:Channel name").arg(typeName(ReceiveBusType(type)), name());
    case 23: case 24: case 26: case 27: case 30: case 31:
        return tr("%1 %2 Ext In, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right")
            .arg(st(), typeName(ReceiveBusType(type)), name(),
                 cProjectUIUtility::GetStereoSideSuffix(true, IsReceiveLeftSide(type)));
    case 28:
        return tr("%1 Ext In, %2", "%1:Channel type, %2:Channel name")
            .arg(cProjectUIUtility::GetMainChannelAudioDescription(UBYTE(n)), name());
    // Two inputs belong to each unit: number 5 gives unit 3, input 2.
    case 32: return tr("FX Unit %1, Input %2").arg(UBYTE(n / 2) + 1).arg(n % 2 ? 2 : 1);
    case 33: return tr("Talkback");
    case 34:
        // Only 0 and 1 are sides. Any other number is shown as it stands.
        if (n <= 1)
            return tr("PAFL, %1", "%1:'Left'/'Right'").arg(cProjectUIUtility::GetStereoSideSuffix(true, n == 0));
        return QStringLiteral("PAFL, %1").arg(n);
    case 35: return tr("MixRack Xq Output, %1").arg(n + 1);
    // A type without a case still gets a readable text that names it, so a newly added type shows
    // up on screen instead of as a blank.
    default: return UnhandledReceivePoint(type, n);
    }
}

// Shows channel numbers where CreateDescription shows channel names, so a rename leaves this text
// as it was. The cases must cover the same types as that method.
QString cAudioReceivePoint::CreateShortDescription() const
{
    const int type = mAudioTarget.meType;
    const UWORD n = mAudioTarget.mNumber;
    auto shortName = [](eChannelStripType t) { return cProjectUIUtility::GetChannelTypeShortName(t, false); };
    // Translated only by the stereo cases that show it: most points are mono,
    // and each translation is a lookup and a new string.
    auto st = [] { return cProjectUIUtility::GetChannelTypeShortStereoPrefix(); };
    switch (type) {
    case 0: return ReceiveUnassigned();
    case 1: return tr("MixRack Output %1", "%1:Output number").arg(n + 1);
    case 2: return SurfaceOutputShortText(n);
    case 3: return QStringLiteral("I/O Port 1 %1").arg(n + 1);
    case 4: return QStringLiteral("I/O Port 2 %1").arg(n + 1);
    case 5: return QStringLiteral("I/O Port 3 %1").arg(n + 1);
    case 6: return QStringLiteral("Zv 1/2 %1").arg(n + 1);
    case 7: return QStringLiteral("Zv 3/4 %1").arg(n + 1);
    // A stereo input keeps its own number beside the side letter: numbers 4 and 5 are both in pair
    // 2 and read as 5 left and 6 right. FX returns below are halved instead, so 4 and 5 both read
    // as 3.
    case 8:
        if (IsReceiveInputPairStereo(n))
            return tr("%1 %2 %3 %4", "%1:St %2:Channel type, %3:Channel number, %4:L/R")
                .arg(st(), shortName(eInputChannelStrip), QString::number(n + 1),
                     cProjectUIUtility::GetStereoSideShortSuffix(true, n % 2 == 0));
        return tr("%1 %2", "%1:Channel type, %2:Channel number").arg(shortName(eInputChannelStrip)).arg(n + 1);
    // The insert returns carry no side here even when the pair is stereo; the number already tells
    // the two inputs apart.
    case 9: return tr("%1 InsA %2", "%1:Channel type, %2:Channel number").arg(shortName(eInputChannelStrip)).arg(n + 1);
    case 10: return tr("%1 InsB %2", "%1:Channel type, %2:Channel number").arg(shortName(eInputChannelStrip)).arg(n + 1);
    case 11:
        return tr("%1 %2%3", "%1:Channel type, %2:Channel number, %3:L/R")
            .arg(shortName(eFXReturnChannelStrip), QString::number(n / 2 + 1),
                 cProjectUIUtility::GetStereoSideShortSuffix(true, n % 2 == 0));
    case 12: case 15: case 19:
        return tr("%1 Ins %2", "%1:Channel type, %2:Channel number").arg(shortName(ReceiveBusType(type))).arg(n + 1);
    // The number counts whole stereo buses, so it is not halved: type 13 with number 2 reads as 3
    // with the left letter, and type 14 with number 2 as 3 with the right one.
    case 13: case 14: case 16: case 17: case 20: case 21:
        return tr("%1 %2 Ins %3%4", "%1:St %2:Channel type, %3:Channel number, %4:L/R")
            .arg(st(), shortName(ReceiveBusType(type)), QString::number(n + 1),
                 cProjectUIUtility::GetStereoSideShortSuffix(true, IsReceiveLeftSide(type)));
    case 18: return tr("%1 Ins").arg(cProjectUIUtility::GetMainChannelAudioDescription(UBYTE(n)));
    case 22: case 25: case 29:
        return tr("%1 %2", "%1:Channel type, %2:Channel number").arg(shortName(ReceiveBusType(type))).arg(n + 1);
    case 23: case 24: case 26: case 27: case 30: case 31:
        return tr("%1 %2 %3%4", "%1:St %2:Channel type, %3:Channel number, %4:L/R")
            .arg(st(), shortName(ReceiveBusType(type)), QString::number(n + 1),
                 cProjectUIUtility::GetStereoSideShortSuffix(true, IsReceiveLeftSide(type)));
    case 28: return cProjectUIUtility::GetMainChannelAudioDescription(UBYTE(n));
    case 32: return tr("FX %1 Ip %2").arg(UBYTE(n / 2) + 1).arg(n % 2 ? 2 : 1);
    case 33: return tr("Talkback");
    case 34:
        if (n <= 1)
            return tr("PAFL %1", "%1:'L'/'R'").arg(cProjectUIUtility::GetStereoSideShortSuffix(true, n == 0));
        // The number is dropped here; the long text is the one that still shows it.
        return tr("PAFL");
    case 35: return QStringLiteral("Xq %1").arg(n + 1);
    default: return UnhandledReceivePoint(type, n);
    }
}
