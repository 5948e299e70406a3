#pragma once
// The interface's vocabulary: the value and text lists of stepped controls
// (channel numbers and main names that follow the mixer's configuration, FX
// units, ratios, delays, scenes), channel type names and the strip that owns
// a patch point, permission and soft key names, and password preparation.
// Static only, never instantiated. The lists are built by Init, freed by
// CleanUp, and the configuration hooks rewrite the channel and main lists in
// place, so every holder of a list sees the new texts at its next read. All on
// the GUI thread.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/ChannelMapper/AudioSource.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/Names/LCDBacklightColours.h"
#include "KRX/KRXCommon/SoftSettings/SoftFunction.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "QtGUIComponents/QZNetDrivers/RepresentedData.h"

#include <QString>

class QColor;
class QLinearGradient;
class QPixmap;
class QWidget;
class cSwitchImages;

struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

// Text that has been translated already.
using QStringTr = QString;

class cProjectUIUtility
{
public:
    static constexpr int kNumberOfChannelStripTypes = 17;
    static constexpr int kNumberOfMains = 6;

    cProjectUIUtility() = delete;

    // Builds every list with its initial contents: plain numbers, as if all
    // inputs were mono, and mains "1" to "6".
    static void Init();
    static void CleanUp();

    // Rewrite the Input and mono input lists, or the Main and mono main lists
    // and the main descriptions, from the current mix rack's configuration.
    static void InputConfigurationChanged();
    static void MixerConfigurationChanged();
    // The same from a given configuration.
    static void InputConfigurationChanged(const sInputConfigurationSettings& settings);
    static void MixerConfigurationChanged(const sMixerConfigurationSettings& settings);

    // The lists; null before Init and after CleanUp.
    static sRepresentedData* GetDefaultRepresentedData() { return mDefaultRepresentedData; }
    static sRepresentedData* GetStereoRepresentedData() { return mStereoRepresentedData; }
    static sRepresentedData* GetExpStereoRepresentedData() { return mExpStereoRepresentedData; }
    // Null for type 9; a type outside 0 to 16 is logged and gets null.
    static sRepresentedData* GetRepresentedData(eChannelStripType type);
    static sRepresentedData* GetMonoInputRepresentedData() { return mMonoInputRepresentedData; }
    static sRepresentedData* GetMonoMainRepresentedData() { return mMonoMainRepresentedData; }
    static sRepresentedData* GetFXUnitRepresentedData() { return mFXUnitRepresentedData; }
    static sRepresentedData* GetFXUnitInputRepresentedData() { return mFXUnitInputRepresentedData; }
    static sRepresentedData* GetFXUnitOutputRepresentedData() { return mFXUnitOutputRepresentedData; }
    static sRepresentedData* GetFXUnitOutputStereoRepresentedData() { return mFXUnitOutputStereoRepresentedData; }
    static sRepresentedData* GetMuteGroupChannelRepresentedData() { return mMuteGroupChannelRepresentedData; }
    static sRepresentedData* GetPEQWidthRepresentedData() { return mPEQWidthRepresentedData; }
    static sRepresentedData* GetEmbeddedPatchRecallDelayRepresentedData()
    {
        return mEmbeddedPatchRecallDelayRepresentedData;
    }
    static sRepresentedData* GetCompressorStandardRatioRepresentedData()
    {
        return mCompressorStandardRatioRepresentedData;
    }
    static sRepresentedData* GetCompressor16TRatioRepresentedData() { return mCompressor16TRatioRepresentedData; }
    static sRepresentedData* GetCompressor16TVURatioRepresentedData() { return mCompressor16TVURatioRepresentedData; }
    static sRepresentedData* GetCompressorOptoRatioRepresentedData() { return mCompressorOptoRatioRepresentedData; }
    // By compressor type: 2 opto, 3 16T, 4 16T VU, anything else standard.
    static sRepresentedData* GetCompressorRatioRepresentedData(int compressType);
    static sRepresentedData* GetStereoWidthRepresentedData() { return mStereoWidthRepresentedData; }
    static sRepresentedData* GetSceneNumberRepresentedData() { return mSceneNumberRepresentedData; }

    // Out of range (6 and above) is logged and answered "Unknown Main".
    static QString GetMainChannelAudioDescription(UBYTE main);
    static QString GetMainChannelTypeDescription(UBYTE main);
    // Type 9 and types above 16 are logged and answered 0.
    static UBYTE GetMaximumNumberOfChannelStripType(eChannelStripType type);
    // "L" or "R" for a stereo channel, empty for a mono one.
    static QString GetStereoSideShortSuffix(bool stereo, bool left);

    // Channel type words, translated on every call.
    static QString GetChannelTypeFullName(eChannelStripType type, bool prefix);
    static QString GetChannelTypeFullMonoPrefix();
    static QString GetChannelTypeFullStereoPrefix();
    static QString GetChannelTypeShortName(eChannelStripType type, bool prefix);
    static QString GetChannelTypeShortStereoPrefix();
    // "Left" or "Right" for a stereo channel, an empty (not null) text otherwise.
    static QString GetStereoSideSuffix(bool stereo, bool left);
    static eLCDBacklightColours GetChannelStripDefaultColour(eChannelStripType type);
    // The screen colour of a strip display colour; off for 0 and any unknown value.
    static const QColor& GetQColour(eLCDBacklightColours colour);

    // The strip that owns a send or receive point; (0, 0) when none does, and
    // for the configuration-dependent points while no mix rack is known.
    static sChannelStripKey GetChannelStripKeyForAudioSource(const sAudioSource& source);
    static sChannelStripKey GetChannelStripKeyForAudioTarget(const sAudioTarget& target);
    // Whether the strip exists in the current mix rack's configuration; the
    // configured buses are false while no mix rack is known.
    static bool IsChannelStripKeyInCurrentConfig(const sChannelStripKey& key);

    // Values outside 0 to 39 are logged and answered with an empty text.
    static QStringTr GetUserPermissionName(eUserPermissions permission);
    static QStringTr GetUserPermissionDescription(eUserPermissions permission);
    // Function 18 and values outside 0 to 22 are logged and answered with an empty text.
    static QStringTr GetSoftkeyFunctionName(eSoftFunction function);

    // The scrambled code of a typed password: padded with blanks to 16
    // characters, in the local 8-bit encoding. More than 16 characters is
    // refused: logged, and 0 returned. The password itself is never logged.
    static ULONG EncryptPassword(const QString& password);

    // Standard gradients: each adds its colour stops only; the caller sets the
    // start and final points.
    static void SetButtonGradient(QLinearGradient& gradient);
    static void SetGreenButtonGradient(QLinearGradient& gradient);
    static void SetRedButtonGradient(QLinearGradient& gradient);
    static void SetBlueButtonGradient(QLinearGradient& gradient);
    static void SetGreyButtonGradientUp(QLinearGradient& gradient);
    static void SetGrayButtonGradientDown(QLinearGradient& gradient);
    static void SetListSliderGradient(QLinearGradient& gradient);
    static void SetListItemGradientActive(QLinearGradient& gradient);
    static void SetListItemGradientTouched(QLinearGradient& gradient);
    static void SetBackgroundGradient(QLinearGradient& gradient);
    static void SetPanelSteelGradient(QLinearGradient& gradient);
    static void SetButtonOuterBorderGradient(QLinearGradient& gradient);
    static void SetGreyButtonInnerBorderGradient(QLinearGradient& gradient);
    static void SetBlueButtonInnerBorderGradient(QLinearGradient& gradient);

    // The pressed image: the up image shrunk by the factor and centred on a
    // transparent pixmap of its size, so no pressed artwork is stored.
    static QPixmap CreateDownFromUp(QPixmap up, float factor);
    // The disabled image: the up image with a dark translucent veil over its
    // opaque pixels; transparent pixels stay transparent.
    static QPixmap CreateDisabledFromUp(QPixmap up);
    // Fill every state's pressed or disabled slot from its up image.
    static void SetDownPixmapsFromUpPixmaps(cSwitchImages* images, float factor);
    static void SetDisabledPixmapsFromUpPixmaps(cSwitchImages* images);

    // The sonogram scale: black, purple, blue, cyan, green, yellow, red.
    static QColor GetSonogramColour(double level);
    // Replaces the widget's effect with a soft black shadow all round.
    static void SetDropShadow(QWidget* widget);
    // Relative luminance, 0 (black) to 1 (white).
    static double GetLuminance(QColor colour);
    // One channel (0 to 255) made linear.
    static double GetLuminancePartial(double value);
    // Not ordered: at least 1 only when the first colour is the lighter.
    static double GetContrastRatio(QColor first, QColor second);

private:
    static sRepresentedData* mDefaultRepresentedData;
    static sRepresentedData* mStereoRepresentedData;
    static sRepresentedData* mExpStereoRepresentedData;
    static sRepresentedData* mMonoInputRepresentedData;
    static sRepresentedData* mMonoMainRepresentedData;
    static sRepresentedData* mFXUnitRepresentedData;
    static sRepresentedData* mFXUnitInputRepresentedData;
    static sRepresentedData* mFXUnitOutputRepresentedData;
    static sRepresentedData* mFXUnitOutputStereoRepresentedData;
    static sRepresentedData* mMuteGroupChannelRepresentedData;
    static sRepresentedData* mPEQWidthRepresentedData;
    static sRepresentedData* mEmbeddedPatchRecallDelayRepresentedData;
    static sRepresentedData* mCompressorStandardRatioRepresentedData;
    static sRepresentedData* mCompressor16TRatioRepresentedData;
    static sRepresentedData* mCompressor16TVURatioRepresentedData;
    static sRepresentedData* mCompressorOptoRatioRepresentedData;
    static sRepresentedData* mStereoWidthRepresentedData;
    static sRepresentedData* mSceneNumberRepresentedData;
    static sRepresentedData* mChannelStripRepresentedData[kNumberOfChannelStripTypes];
};
