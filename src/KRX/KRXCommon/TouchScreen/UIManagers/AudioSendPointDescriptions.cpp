// The long and short texts of every audio source.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"

#include <QCoreApplication>

namespace {

// Inputs pair up as 0/1, 2/3 and so on, so input 7 asks about pair 3. With no rack discovered the
// answer is false and the input counts as mono.
bool IsSendInputPairStereo(int input)
{
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack && rack->GetInputConfiguration().IsPairStereo(input / 2);
}

// Serves the bus outputs (12 to 18) and their insert sends (21 to 27), where a type's insert send
// lies 9 above its output, as 12 and 21. The default stands for 18 and 27: the callers handle 16
// and 25, the mains, through GetMainChannelAudioDescription and do not ask here.
eChannelStripType SendBusType(int type)
{
    switch (type) {
    case 12: case 21: return eMonoGroupChannelStrip;
    case 13: case 22: return eStereoGroupChannelStrip;
    case 14: case 23: return eMonoAuxChannelStrip;
    case 15: case 24: return eStereoAuxChannelStrip;
    case 17: case 26: return eMonoMatrixChannelStrip;
    default: return eStereoMatrixChannelStrip;
    }
}

// One source type covers several kinds of input, told apart by ranges of the number. The tests run
// upwards, so each needs just its upper bound. The number shown starts at 1 again in the later
// ranges: 12 reads as Zv input 1, 44 as port 4 input 1, 172 as port 5 input 1.
QString SurfaceInputText(UWORD n)
{
    if (n <= 7)
        return cAudioSendPoint::tr("Surface Input, %1", "%1:Input number").arg(n + 1);
    if (n <= 11)
        return cAudioSendPoint::tr("AES In, %1/%2", "%1:Input number left %2:Input number right").arg(n + 1).arg(n + 2);
    if (n <= 43)
        return cAudioSendPoint::tr("Surface Zv 5/6, Input %1", "%1:Input number").arg(n - 11);
    if (n <= 171)
        return cAudioSendPoint::tr("Surface I/O Port 4, Input %1", "%1:Input number").arg(n - 43);
    if (n <= 299)
        return cAudioSendPoint::tr("Surface I/O Port 5, Input %1", "%1:Input number").arg(n - 171);
    // 300 and 301 are the two sides of one stereo source, so the side suffix tells them apart
    // instead of a number.
    if (n <= 301)
        return cAudioSendPoint::tr("USB Play, %1").arg(cProjectUIUtility::GetStereoSideSuffix(true, n == 300));
    return QStringLiteral("Input, Number: %1").arg(n + 1);
}

// Uses the same ranges as SurfaceInputText. A bound changed in one must change in the other, or
// the two texts of a point would name different inputs.
QString SurfaceInputShortText(UWORD n)
{
    if (n <= 7)
        return cAudioSendPoint::tr("Surface %1", "%1:Input number").arg(n + 1);
    if (n <= 11)
        return cAudioSendPoint::tr("Surface %1/%2", "%1:Input number left %2:Input number right").arg(n - 7).arg(n - 6);
    if (n <= 43)
        return cAudioSendPoint::tr("Zv 5/6 %1", "%1:Input number").arg(n - 11);
    if (n <= 171)
        return cAudioSendPoint::tr("I/O Port 4 %1", "%1:Input number").arg(n - 43);
    if (n <= 299)
        return cAudioSendPoint::tr("I/O Port 5 %1", "%1:Input number").arg(n - 171);
    // USB playback and higher numbers have no shorter form and show the long text.
    return SurfaceInputText(n);
}

// Built without tr(), so it reads the same in any interface language. It gives a point some text
// to show instead of an empty one.
QString UnhandledSendPoint(int type, UWORD n)
{
    return QStringLiteral("Unhandled Send Point. SourceType: %1  Num: %2").arg(type).arg(n);
}

// The 37 in the text is written out because both callers come here from their case 37 alone.
QString MonitorDSPText(UWORD n)
{
    if (n == 9)
        return cAudioSendPoint::tr("SigGen");
    return QStringLiteral("Unhandled Monitor DSP Send Point. SourceType: %1  Num: %2").arg(37).arg(n);
}

} // namespace

// Makes the long text afresh from the source's type and number. Bus and input texts also take in
// the channel's name from mTexts, so they are out of date after a rename until this runs again. A
// new source type needs a case here and in CreateShortDescription, or it shows the unhandled text.
QString cAudioSendPoint::CreateDescription() const
{
    const int type = mAudioSource.meType;
    const UWORD n = mAudioSource.mNumber;
    const bool even = n % 2 == 0;
    const sChannelStripKey key = GetChannelStripKey();
    auto name = [&] { return mTexts.Name(); };
    auto typeName = [](eChannelStripType t) { return cProjectUIUtility::GetChannelTypeFullName(t, false); };
    // Translated only by the stereo cases that show it: most points are mono,
    // and each translation is a lookup and a new string.
    auto st = [] { return cProjectUIUtility::GetChannelTypeShortStereoPrefix(); };
    switch (type) {
    case 0:
        if (n > 63)
            return QStringLiteral("Local Input, Number: %1").arg(n);
        return tr("MixRack Input, %1", "%1:Input number").arg(n + 1);
    case 1: return SurfaceInputText(n);
    case 2: return tr("MixRack I/O Port 1 Input, %1", "%1:Input number").arg(n + 1);
    case 3: return tr("MixRack I/O Port 2 Input, %1", "%1:Input number").arg(n + 1);
    case 4: return tr("MixRack I/O Port 3 Input, %1", "%1:Input number").arg(n + 1);
    case 5: return tr("MixRack Zv 1/2 Input, %1", "%1:Input number").arg(n + 1);
    case 6: return tr("MixRack Zv 3/4 Input, %1", "%1:Input number").arg(n + 1);
    case 7: case 8: case 9: {
        // The suffix depends on the rack's present pairing and not just on this point, which is
        // why the manager's NewInputConfiguration refreshes the input points. Key number 5 asks
        // about pair 2, while the side comes from the source number: even is the first of the
        // pair.
        const QString side = cProjectUIUtility::GetStereoSideSuffix(IsSendInputPairStereo(key.mNumber), even);
        // The three values go into one arg() call, which fills all places in a single pass.
        // Chained calls would also search a channel name already put in, and a name containing
        // "%3" would then be filled in by mistake.
        if (type == 7)
            return tr("%1 Direct Output, %2 %3", "%1:Channel type, %2:Channel name, %3:Left/Right")
                .arg(cProjectUIUtility::GetChannelTypeShortName(eInputChannelStrip, false), name(), side);
        return tr(type == 8 ? "%1 Insert A Send, %2 %3" : "%1 Insert B Send, %2 %3",
                  "%1:Channel type, %2:Channel name, %3:Left/Right")
            .arg(typeName(eInputChannelStrip), name(), side);
    }
    case 10: return tr("Mix Outs, %1", "%1:Mix number").arg(n + 1);
    case 11: return tr("Mix Insert Send, %1", "%1:Mix number").arg(n + 1);
    case 12: case 14: case 17:
        return tr("%1 Out, %2", "%1:Channel type, %2:Channel name").arg(typeName(SendBusType(type)), name());
    // Stereo buses have a point for each side: 4 and 5 belong to one bus, and the suffix tells
    // them apart.
    case 13: case 15: case 18:
        return tr("%1 %2 Out, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right")
            .arg(st(), typeName(SendBusType(type)), name(), cProjectUIUtility::GetStereoSideSuffix(true, even));
    case 16:
        return tr("%1 Out, %2", "%1:Channel type, %2:Channel name")
            .arg(cProjectUIUtility::GetMainChannelAudioDescription(UBYTE(n)), name());
    // Two numbers make one PAFL pair: 5 gives 5 / 2 + 1 = 3 and the second side. QString::number
    // is needed because this form of arg() takes strings.
    case 19:
        return tr("PAFL %1 - %2", "%1:Input number, %2:'L'/'R'")
            .arg(QString::number(n / 2 + 1), cProjectUIUtility::GetStereoSideSuffix(true, even));
    // Looked up in the cUICommonTr context and not in this class's, so it shares the translation
    // made there.
    case 20: return QCoreApplication::translate("cUICommonTr", "Unassigned", "Audio source/destination");
    case 21: case 23: case 26:
        return tr("%1 Insert Send, %2", "%1:Channel type, %2:Channel name").arg(typeName(SendBusType(type)), name());
    case 22: case 24: case 27:
        return tr("%1 %2 Insert Send, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right")
            .arg(st(), typeName(SendBusType(type)), name(), cProjectUIUtility::GetStereoSideSuffix(true, even));
    case 25:
        return tr("%1 Insert Send, %2", "%1:Channel type, %2:Channel name")
            .arg(cProjectUIUtility::GetMainChannelAudioDescription(UBYTE(n)), name());
    // There are two outputs to a unit: number 5 gives unit 5 / 2 + 1 = 3, output 2.
    case 28: return tr("FX Unit %1, Output %2").arg(UBYTE(n / 2) + 1).arg(even ? 1 : 2);
    case 29:
        return tr("%1 %2", "%1:Channel type, %2:Channel number").arg(typeName(eMonoFXSendChannelStrip)).arg(n + 1);
    case 30: return tr("%1", "%1:Channel type").arg(typeName(eMonoWedgeChannelStrip));
    case 33:
        return tr("%1 %2", "%1:Channel type, %2:Left/Right")
            .arg(typeName(eStereoIEMChannelStrip), cProjectUIUtility::GetStereoSideSuffix(true, n == 0));
    case 37: return MonitorDSPText(n);
    default: return UnhandledSendPoint(type, n);
    }
}

// Does not read the channel's name or the rack's pairing, unlike the long text. Channels are told
// apart by their number, which is shown from 1.
QString cAudioSendPoint::CreateShortDescription() const
{
    const int type = mAudioSource.meType;
    const UWORD n = mAudioSource.mNumber;
    const bool even = n % 2 == 0;
    auto typeName = [](eChannelStripType t) { return cProjectUIUtility::GetChannelTypeFullName(t, false); };
    auto shortName = [](eChannelStripType t) { return cProjectUIUtility::GetChannelTypeShortName(t, false); };
    // Translated only by the stereo cases that show it: most points are mono,
    // and each translation is a lookup and a new string.
    auto st = [] { return cProjectUIUtility::GetChannelTypeShortStereoPrefix(); };
    switch (type) {
    case 0: return tr("MixRack %1", "%1:Input number").arg(n + 1);
    case 1: return SurfaceInputShortText(n);
    case 2: return tr("I/O Port 1 %1", "%1:Input number").arg(n + 1);
    case 3: return tr("I/O Port 2 %1", "%1:Input number").arg(n + 1);
    case 4: return tr("I/O Port 3 %1", "%1:Input number").arg(n + 1);
    case 5: return tr("Zv 1/2 %1", "%1:Input number").arg(n + 1);
    case 6: return tr("Zv 3/4 %1", "%1:Input number").arg(n + 1);
    case 7: return tr("Dir Out %1", "%1:Ip number").arg(n + 1);
    case 8: return tr("%1 Ins A %2", "%1:Channel type, %2:Channel number").arg(shortName(eInputChannelStrip)).arg(n + 1);
    case 9: return tr("%1 Ins B %2", "%1:Channel type, %2:Channel number").arg(shortName(eInputChannelStrip)).arg(n + 1);
    case 10: return tr("Mix Outs %1", "%1:Mix number").arg(n + 1);
    case 11: return tr("Mix Ins %1", "%1:Mix number").arg(n + 1);
    case 12: case 14: case 17:
        return tr("%1 %2", "%1:Channel type, %2:Channel number").arg(shortName(SendBusType(type))).arg(n + 1);
    // The long text tells buses apart by name, this one by number: point 5 becomes bus 5 / 2 + 1 =
    // 3 with the second side's suffix.
    case 13: case 15: case 18:
        return tr("%1 %2 %3 %4", "%1:'St', %2:Channel type, %3:Channel number, %4:'L'/'R'")
            .arg(st(), shortName(SendBusType(type)), QString::number(n / 2 + 1),
                 cProjectUIUtility::GetStereoSideShortSuffix(true, even));
    case 16: return cProjectUIUtility::GetMainChannelAudioDescription(UBYTE(n));
    case 19:
        return tr("PAFL %1 - %2", "%1:Input number, %2:'L'/'R'")
            .arg(QString::number(n / 2 + 1), cProjectUIUtility::GetStereoSideSuffix(true, even));
    case 20: return QCoreApplication::translate("cUICommonTr", "Unassigned", "Audio source/destination");
    case 21: case 23: case 26:
        return tr("%1 Ins %2", "%1:Channel type, %2:Channel number").arg(shortName(SendBusType(type))).arg(n + 1);
    case 22: case 24: case 27:
        return tr("%1 %2 Ins %3", "%1:'St', %2:Channel type, %3:Channel number")
            .arg(st(), shortName(SendBusType(type)), QString::number(n + 1));
    case 25: return tr("%1 Ins").arg(cProjectUIUtility::GetMainChannelAudioDescription(UBYTE(n)));
    case 28: return tr("FX %1 Out %2").arg(UBYTE(n / 2) + 1).arg(even ? 1 : 2);
    case 29:
        return tr("%1 %2", "%1:Channel type, %2:Channel number").arg(shortName(eMonoFXSendChannelStrip)).arg(n + 1);
    case 30: return typeName(eMonoWedgeChannelStrip);
    case 33:
        return tr("%1 %2 %3", "%1:'St', %2:Channel type, %3:'L'/'R'")
            .arg(st(), typeName(eStereoIEMChannelStrip), cProjectUIUtility::GetStereoSideShortSuffix(true, n == 0));
    case 37: return MonitorDSPText(n);
    default: return UnhandledSendPoint(type, n);
    }
}
