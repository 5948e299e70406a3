/*
 * Turns a meter point into the parameters a meter widget links to, and a meter type into a
 * translated text. Linking asks for the right-hand partner only when the wrapper shows stereo,
 * then hands both parameters to the wrapper in one call. The functions keep no state; the
 * descriptions come from a constant table.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/GUIMeteringUtility.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/QZNetDrivers/StereoReadyMeterDriverWrapper.h"

#include <QCoreApplication>

namespace GUIMeteringUtilityLocal {
struct sDescription
{
    ULONG mType;
    const char* mText;
};
// QT_TRANSLATE_NOOP only marks the texts for extraction; they are translated at lookup, so the
// context must stay the same in both places. Types 8, 9 and those above 17 have no entry.
const sDescription kDescriptions[] = {
    {1, QT_TRANSLATE_NOOP("Metering Source Points", "Post Digital Attenuation")},
    {2, QT_TRANSLATE_NOOP("Metering Source Points", "Post Preamp")},
    {3, QT_TRANSLATE_NOOP("Metering Source Points", "Post Gate/PEQ")},
    {4, QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor")},
    {5, QT_TRANSLATE_NOOP("Metering Source Points", "Post Delay")},
    {6, QT_TRANSLATE_NOOP("Metering Source Points", "Post Gate Sidechain")},
    {7, QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor Sidechain")},
    {10, QT_TRANSLATE_NOOP("Metering Source Points", "Post Preamp")},
    {11, QT_TRANSLATE_NOOP("Metering Source Points", "Post Mix Matrix")},
    {12, QT_TRANSLATE_NOOP("Metering Source Points", "Post PEQ")},
    {13, QT_TRANSLATE_NOOP("Metering Source Points", "Post GEQ")},
    {14, QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor")},
    {15, QT_TRANSLATE_NOOP("Metering Source Points", "Post Fader")},
    {16, QT_TRANSLATE_NOOP("Metering Source Points", "Post Insert Return")},
    {17, QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor Sidechain")},
};
} // namespace GUIMeteringUtilityLocal

// RightHand is overwritten with a copy of Point even when the result is false, so only the result
// tells whether a partner exists. Type 3, number 6 gives type 3, number 7.
bool cGUIMeteringUtility::GetRHSMeterPoint(const sMeterPoint& Point, sMeterPoint& RightHand)
{
    const ULONG type = Point.mType;
    RightHand = Point;
    if ((type >= 1 && type <= 5) || (type >= 10 && type <= 16)) {
        RightHand.mNumber = UBYTE(Point.mNumber + 1); // the pair's meters sit side by side
        return true;
    }
    // These types keep the number and change the type instead: 19 becomes 20. Both 26 and 28 share
    // 27 as their right-hand side.
    switch (type) {
    case 19: RightHand.mType = eMeterType(20); return true;
    case 24: RightHand.mType = eMeterType(25); return true;
    case 26:
    case 28: RightHand.mType = eMeterType(27); return true;
    case 29: RightHand.mType = eMeterType(30); return true;
    case 31: RightHand.mType = eMeterType(32); return true;
    case 33: RightHand.mType = eMeterType(34); return true;
    case 44: RightHand.mType = eMeterType(45); return true;
    default: return false;
    }
}

void cGUIMeteringUtility::LinkToMeteringRepeater(cStereoReadyMeterDriverWrapper* Wrapper, const sMeterPoint& Point)
{
    if (!Wrapper)
        return;
    const UWORD left = cMeteringUtility::GetParamPoint(Point);
    // Stays 0 for a mono wrapper or a point without a partner.
    UWORD right = 0;
    sMeterPoint rightHand;
    if (Wrapper->IsStereo() && GetRHSMeterPoint(Point, rightHand))
        right = cMeteringUtility::GetParamPoint(rightHand);
    Wrapper->Link(kMeteringRepeater, left, right, 0, false);
}

// A linear search; several types share a text, such as 2 and 10.
QString cGUIMeteringUtility::GetMeterSourceDescription(eMeterType Type)
{
    for (const GUIMeteringUtilityLocal::sDescription& description : GUIMeteringUtilityLocal::kDescriptions)
        if (description.mType == ULONG(Type))
            return QCoreApplication::translate("Metering Source Points", description.mText);
    QZ_ERROR("Invalid Meter Type: %d", int(Type));
    return QString();
}
