/*
 * Owns the histogram drivers for input compressors, input gates and mix compressors, and connects
 * widgets to them. Each driver is linked to a metering point of the repeater and to the bypass
 * parameter of its processor on the rack. A configuration change emits a signal that makes the
 * manager delete and recreate the drivers concerned, linking them by the rack's current settings.
 * Driver pointers therefore last only until the next rebuild, after which widgets have to be
 * connected again through ConnectGateWidget or ConnectCompWidget.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/HistogramManager.h"

#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "QtGUIComponents/QZNetDrivers/HistogramDriverQObject.h"
#include "QtGUIComponents/Widgets/HistogramWidget.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <atomic>
#include <cstdio>

namespace HistogramManagerLocal {
constexpr ULONG kInputGateGR = 8;
constexpr ULONG kInputCompressorGR = 9;
constexpr ULONG kMixCompressorGR = 18;
// Serves input and mix compressors alike; only the path differs.
constexpr UWORD kCompressorBypass = 0x1007;
constexpr UWORD kGateBypass = 0x1005;

const char* RackPrefix()
{
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack ? rack->GetHostPrefix() : "";
}

// The format must take exactly one int, the number counted from 1. The driver becomes a child of
// the parent, yet may be deleted directly, because a QObject leaves its parent's list when it is
// destroyed.
cHistogramDriverQObject* Make(QObject* parent, const char* format, int number)
{
    char name[sParameterLinkingCommand::kPathSize];
    snprintf(name, sizeof(name), format, number);
    return new cHistogramDriverQObject(parent, name, cHistogramManager::kHistoryLength);
}

std::atomic<cHistogramManager*> gHistogramManagerInstance{nullptr};

// N is deduced from the array, so the bound follows its declared size; a negative index or one of
// N and above gives null.
template <int N>
cHistogramDriverQObject* At(cHistogramDriverQObject* const (&drivers)[N], int index)
{
    return (index >= 0 && index < N) ? drivers[index] : nullptr;
}
} // namespace HistogramManagerLocal

cHistogramManager::cHistogramManager(QObject* parent) : QObject(parent)
{
    // Both functions delete the old drivers first, so the array pointers must already be null or
    // valid here.
    CreateInputHistograms();
    CreateMixOutputHistograms();
    // Connected before anyone outside can connect, so the rebuild runs ahead of directly connected
    // receivers, which then find the new drivers.
    connect(this, &cHistogramManager::InputConfigurationChanged, this, &cHistogramManager::CreateInputHistograms);
    connect(this, &cHistogramManager::MixerConfigurationChanged, this,
            &cHistogramManager::CreateMixOutputHistograms);
    HistogramManagerLocal::gHistogramManagerInstance.store(this);
}

cHistogramManager::~cHistogramManager()
{
    // The exchange clears the instance only if it is still this object, so a manager created later
    // stays registered. It needs a local copy because a failed exchange overwrites the expected
    // value.
    cHistogramManager* self = this;
    HistogramManagerLocal::gHistogramManagerInstance.compare_exchange_strong(self, nullptr);
    for (int n = 0; n < kInputs; ++n) {
        delete mInputCompressors[n];
        delete mInputGates[n];
    }
    for (cHistogramDriverQObject* driver : mMixCompressors)
        delete driver;
}

void cHistogramManager::NewMixerConfiguration(bool fromShowRecall)
{
    // Counted before the signal, so receivers already see the new count.
    ++mMixerChanges;
    emit MixerConfigurationChanged(fromShowRecall);
}

void cHistogramManager::NewInputConfiguration()
{
    ++mInputChanges;
    emit InputConfigurationChanged();
}

cHistogramDriverQObject* cHistogramManager::GetInputCompressorDriver(int input) const
{
    return HistogramManagerLocal::At(mInputCompressors, input);
}

cHistogramDriverQObject* cHistogramManager::GetInputGateDriver(int input) const
{
    return HistogramManagerLocal::At(mInputGates, input);
}

cHistogramDriverQObject* cHistogramManager::GetMixCompressorDriver(int mix) const
{
    return HistogramManagerLocal::At(mMixCompressors, mix);
}

// Every input gets new drivers, including right-hand inputs of stereo pairs, whose drivers stay
// unlinked. Lookups by input number thus still find a driver. Deleting the old ones also drops
// their widget connections.
void cHistogramManager::CreateInputHistograms()
{
    using namespace HistogramManagerLocal;
    for (int n = 0; n < kInputs; ++n) {
        delete mInputCompressors[n];
        delete mInputGates[n];
        mInputCompressors[n] = Make(this, "Input %d Comp GR Histogram Meter", n + 1);
        mInputGates[n] = Make(this, "Input %d Gate GR Histogram Meter", n + 1);
    }
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    // Without a rack, default settings decide which inputs are linked.
    const sInputConfigurationSettings inputs = rack ? rack->GetInputConfiguration() : sInputConfigurationSettings();
    const char* prefix = RackPrefix();
    char path[sParameterLinkingCommand::kPathSize];
    for (int n = 0; n < kInputs; ++n) {
        // The right-hand input of a stereo pair is metered with the left.
        if (n % 2 == 1 && inputs.IsPairStereo(n / 2))
            continue;
        mInputCompressors[n]->LinkMeteringParameter(
            kMeteringRepeater, cMeteringUtility::GetParamPoint(eMeterType(kInputCompressorGR), UBYTE(n)), 0);
        // Metering points count from 0 but the names from 1: n = 4 is "Input Channel 05".
        snprintf(path, sizeof(path), "%sCompressor, Input Channel %02d", prefix, n + 1);
        mInputCompressors[n]->LinkBypassParameter(path, kCompressorBypass, 0);
        mInputGates[n]->LinkMeteringParameter(
            kMeteringRepeater, cMeteringUtility::GetParamPoint(eMeterType(kInputGateGR), UBYTE(n)), 0);
        snprintf(path, sizeof(path), "%sGate, Input Channel %02d - Intermediate", prefix, n + 1);
        mInputGates[n]->LinkBypassParameter(path, kGateBypass, 0);
    }
}

// Walks the mixes in bus order and keeps a running mix number, which also advances over buses that
// are not listed. A stereo bus is listed by its left mix only. With 2 mono groups, 1 stereo group,
// 2 mono FX sends and 1 mono aux the result is 0, 1, 2, 6: the stereo group takes 2 and 3, the
// sends 4 and 5.
QList<int> cHistogramManager::MixesWithCompressor(const sMixerConfigurationSettings& settings)
{
    QList<int> mixes;
    int mix = 0;
    for (int i = 0; i < settings.mNumberOfMonoGroups; ++i)
        mixes << mix++;
    for (int i = 0; i < settings.mNumberOfStereoGroups; ++i, mix += 2)
        mixes << mix;
    mix += settings.mNumberOfMonoFXSends;
    for (int i = 0; i < settings.mNumberOfMonoAuxes; ++i)
        mixes << mix++;
    mix += 2 * settings.mNumberOfStereoFXSends;
    for (int i = 0; i < settings.mNumberOfStereoAuxes; ++i, mix += 2)
        mixes << mix;
    const int mains = settings.GetNumberOfMainMixChannels();
    // The number advances for an invalid main strip too, or all later mixes would be off by one.
    for (int i = 0; i < mains; ++i, ++mix)
        if (settings.IsMainChannelStripNumberValid(UBYTE(i)))
            mixes << mix;
    mix += 2 * settings.mNumberOfPAFLs;
    for (int i = 0; i < settings.mNumberOfMonoMatrices; ++i)
        mixes << mix++;
    for (int i = 0; i < settings.mNumberOfStereoMatrices; ++i, mix += 2)
        mixes << mix;
    // A configuration beyond the buses there are links nothing past them.
    while (!mixes.isEmpty() && mixes.last() >= kMixes)
        mixes.removeLast();
    // The numbers were added in rising order, so trimming the end removes all that are out of
    // range.
    return mixes;
}

void cHistogramManager::CreateMixOutputHistograms()
{
    for (int m = 0; m < kMixes; ++m) {
        delete mMixCompressors[m];
        mMixCompressors[m] = HistogramManagerLocal::Make(this, "Mix %d Comp GR Histogram Meter", m + 1);
    }
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    const sMixerConfigurationSettings settings = rack ? rack->GetMixerConfiguration() : sMixerConfigurationSettings();
    const char* prefix = HistogramManagerLocal::RackPrefix();
    // The list stays below kMixes, which LinkMixOutputHistogram relies on, as it indexes the array
    // unchecked. Mixes not listed keep an unlinked driver.
    for (int mix : MixesWithCompressor(settings))
        LinkMixOutputHistogram(UBYTE(mix), prefix);
}

void cHistogramManager::LinkMixOutputHistogram(UBYTE mixNumber, const char* prefix)
{
    using namespace HistogramManagerLocal;
    char path[sParameterLinkingCommand::kPathSize];
    mMixCompressors[mixNumber]->LinkMeteringParameter(
        kMeteringRepeater, cMeteringUtility::GetParamPoint(eMeterType(kMixCompressorGR), mixNumber), 0);
    snprintf(path, sizeof(path), "%sCompressor, Mix Channel %02d - Intermediate", prefix, mixNumber + 1);
    mMixCompressors[mixNumber]->LinkBypassParameter(path, kCompressorBypass, 0);
}

// Disconnecting first keeps a widget from being connected twice when both drivers are the same.
// Without a new driver it is only detached, and its history is left as it was.
void cHistogramManager::MoveWidget(cHistogramWidget* widget, cHistogramDriverQObject* oldDriver,
                                   cHistogramDriverQObject* newDriver)
{
    if (!widget)
        return;
    if (oldDriver) {
        QObject::disconnect(oldDriver, &cHistogramDriverQObject::CacheUpdated, widget,
                            &cHistogramWidget::CacheUpdated);
        QObject::disconnect(oldDriver, &cHistogramDriverQObject::EnabledChanged, widget,
                            &cHistogramWidget::EnabledChanged);
    }
    if (!newDriver)
        return;
    QObject::connect(newDriver, &cHistogramDriverQObject::CacheUpdated, widget, &cHistogramWidget::CacheUpdated);
    QObject::connect(newDriver, &cHistogramDriverQObject::EnabledChanged, widget, &cHistogramWidget::EnabledChanged);
    // The signals report only later changes, so the present history and state are copied over
    // once.
    widget->SetHistory(newDriver->GetHistory());
    widget->SetDisplayStateToggle(newDriver->GetDisplayState());
    widget->SetConnected(true);
}

cHistogramManager* cHistogramManager::Instance()
{
    // Null before a manager is constructed and after the registered one is destroyed.
    return HistogramManagerLocal::gHistogramManagerInstance.load();
}

void cHistogramManager::ConnectGateWidget(cHistogramWidget* widget, const cChannel* oldChannel,
                                          const cChannel* newChannel)
{
    // Drivers are looked up by number at the time of the call. After a rebuild the old channel
    // yields a recreated driver, and disconnecting a widget never connected to it does nothing.
    auto gateDriver = [this](const cChannel* channel) -> cHistogramDriverQObject* {
        return channel && channel->HasGate() ? GetInputGateDriver(channel->GetChannelNumber()) : nullptr;
    };
    MoveWidget(widget, gateDriver(oldChannel), gateDriver(newChannel));
}

void cHistogramManager::ConnectCompWidget(cHistogramWidget* widget, const cChannel* oldChannel,
                                          const cChannel* newChannel)
{
    // Inputs are found by channel number and mixes by mix number, as the two arrays are numbered
    // separately. Any other kind gives null, which only detaches the widget.
    auto compDriver = [this](const cChannel* channel) -> cHistogramDriverQObject* {
        if (!channel || !channel->HasComp())
            return nullptr;
        if (channel->IsInputKind())
            return GetInputCompressorDriver(channel->GetChannelNumber());
        return channel->IsMixKind() ? GetMixCompressorDriver(channel->GetMixNumber()) : nullptr;
    };
    MoveWidget(widget, compDriver(oldChannel), compDriver(newChannel));
}
