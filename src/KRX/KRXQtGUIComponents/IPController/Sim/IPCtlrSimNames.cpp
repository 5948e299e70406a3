/*
 * Derives the counts, key positions and net object names of a simulated controller from its model.
 * The getters of numbered names pick a format and a count and pass them to Numbered, which checks
 * the index and puts the prefix in front. The counts come from CheckedCount, whose 0 for an
 * unknown model makes any index fail that check, so no numbered name is made for such a model.
 */
#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimNames.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/IPController/IPCtlrManagerBase.h"

namespace IPCtlrSimNamesLocal {
constexpr int kLumo6Strips = 6;
constexpr int kLumo8Strips = 8;
constexpr int kLumo6Keys = 19;
constexpr int kLumo8Keys = 23;
constexpr int kLumo6Encoders = 12;
constexpr int kLumo8Encoders = 8;
constexpr int kLayerKeys = 6;
} // namespace IPCtlrSimNamesLocal

cIPCtlrSimNames::cIPCtlrSimNames(eIPControllerType model, const QString& prefix)
    : mModel(model), mPrefix(prefix.left(kMaxPrefixLength))
{
}

int cIPCtlrSimNames::CountOf(int lumo6, int lumo8) const
{
    switch (mModel) {
    case eIPCtlrTypeLumo6: return lumo6;
    case eIPCtlrTypeLumo8: return lumo8;
    default: return -1;
    }
}

int cIPCtlrSimNames::CheckedCount(int lumo6, int lumo8) const
{
    const int count = CountOf(lumo6, lumo8);
    // CountOf marks an unknown model with -1, which keeps it apart from a genuine 0 such as the
    // rotary switches of a Lumo8; that 0 passes without a log.
    if (count < 0) {
        QZ_ERROR("Unknown app type");
        return 0;
    }
    return count;
}

int cIPCtlrSimNames::GetNumberOfChannelStrips() const
{
    return CheckedCount(IPCtlrSimNamesLocal::kLumo6Strips, IPCtlrSimNamesLocal::kLumo8Strips);
}

int cIPCtlrSimNames::GetNumberOfKeys() const
{
    return CheckedCount(IPCtlrSimNamesLocal::kLumo6Keys, IPCtlrSimNamesLocal::kLumo8Keys);
}

int cIPCtlrSimNames::GetNumberOfEncoders() const
{
    return CheckedCount(IPCtlrSimNamesLocal::kLumo6Encoders, IPCtlrSimNamesLocal::kLumo8Encoders);
}

int cIPCtlrSimNames::GetNumberOfLCDScreens() const { return GetNumberOfChannelStrips(); }

int cIPCtlrSimNames::GetNumberOfRotaryShiftSwitches() const
{
    return CheckedCount(IPCtlrSimNamesLocal::kLumo6Strips, 0);
}

// Upper keys, lower keys, the six layer keys, then the view key.
int cIPCtlrSimNames::GetLayerKeyStartIndex() const { return 2 * GetNumberOfChannelStrips(); }

// The view key comes last: 2 * 6 + 6 = 18 of the 19 keys on a Lumo6, 2 * 8 + 6 = 22 of the 23 on a
// Lumo8. The test on strips keeps an unknown model from getting 6.
int cIPCtlrSimNames::GetViewKeyIndex() const
{
    const int strips = GetNumberOfChannelStrips();
    return strips ? 2 * strips + IPCtlrSimNamesLocal::kLayerKeys : 0;
}

QString cIPCtlrSimNames::Numbered(const char* format, int index, int count, const char* outOfRange) const
{
    if (index < 0 || index >= count) {
        QZ_ERROR(outOfRange, index);
        return QString();
    }
    // The prefix is joined after formatting, so a percent sign in it is not read as part of the
    // format. Index 0 is written as 1.
    return mPrefix + QString::asprintf(format, index + 1);
}

QString cIPCtlrSimNames::GetBrightnessObjectName() const
{
    return mPrefix + QLatin1String(cIPCtlrManagerBase::kBrightnessObjectName);
}

QString cIPCtlrSimNames::GetDimmerSwitchNetObjectName() const
{
    return mPrefix + QLatin1String(cIPCtlrManagerBase::kBrightnessSwitchObjectName);
}

QString cIPCtlrSimNames::GetCCNetObjectName(int index) const
{
    return Numbered(cIPCtlrManagerBase::kContinuousCtlrObjectName, index, GetNumberOfEncoders(),
                    "Cont Controller Index %d out of range");
}

QString cIPCtlrSimNames::GetSoftSwitchNetObjectName(int index) const
{
    return Numbered(cIPCtlrManagerBase::kSoftSwitchObjectName, index, GetNumberOfKeys(),
                    "Upper Switch Index %d out of range");
}

QString cIPCtlrSimNames::GetSoftLEDNetObjectName(int index) const
{
    // LEDs share the count and numbering of the keys, so one index names a key and its LED.
    return Numbered(cIPCtlrManagerBase::kSoftLEDObjectName, index, GetNumberOfKeys(),
                    "Upper LED Index %d out of range");
}

QString cIPCtlrSimNames::GetLCDScreenNetObjectName(int index) const
{
    return Numbered(cIPCtlrManagerBase::kLCDScreenObjectName, index, GetNumberOfLCDScreens(),
                    "LCD Index %d out of range");
}

QString cIPCtlrSimNames::GetRotaryShiftSwitchNetObjectName(int index) const
{
    // Tested before Numbered, so a Lumo8 is reported as the wrong model and not as an index
    // outside a count of 0.
    if (mModel != eIPCtlrTypeLumo6) {
        QZ_ERROR("Invalid Sim type");
        return QString();
    }
    return Numbered(cIPCtlrManagerBase::kMultiCCSwitchObjectName, index, GetNumberOfRotaryShiftSwitches(),
                    "Rotary %d Index out of range");
}
