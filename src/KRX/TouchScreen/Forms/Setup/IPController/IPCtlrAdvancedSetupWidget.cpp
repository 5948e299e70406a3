/*
 * Keeps the colour and two texts of each key and encoder on a remote controller's picture in step
 * with the UI manager's current layer, and turns touches from QML into signals. Construction
 * builds the strip objects, sets the counts that index them, connects to the managers and then
 * fills the picture. A setting change updates one object through KeyObject or EncoderObject; a
 * layer or configuration change replays both setting slots for the whole layer through
 * RefreshControls. Each resize loads the QML again over the same strip objects.
 */
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrAdvancedSetupWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/IPController/IPCtlrContinuousControllerSetting.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/SceneSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/TapTempoSoftSetting.h"
#include "KRX/KRXCommon/TouchScreen/IPCtlrUIUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>

#include <memory>

namespace IPCtlrAdvancedSetupWidgetLocal {
constexpr UBYTE kUtilityObjects = 7;

// Numbers are stored from zero and shown from one, so mNumber 4 reads as 5. The stereo IEM and
// wedge types get a fixed text without a number.
QString ChannelText(const sChannelStripKey& key)
{
    if (key.mType == eStereoIEMChannelStrip)
        return QStringLiteral("St IEM");
    if (key.mType == eMonoWedgeChannelStrip)
        return QStringLiteral("Wedge");
    return cProjectUIUtility::GetChannelTypeShortName(key.mType, true) + " " + QString::number(int(key.mNumber) + 1);
}

sChannelStripKey ChannelOf(const cSoftSetting* setting)
{
    auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(setting);
    return channel ? channel->GetChannel() : sChannelStripKey();
}

} // namespace IPCtlrAdvancedSetupWidgetLocal

// Runs at each QML load, so the static flag limits the registration to once. QML may name the type
// but not construct it, since the strips are built in C++.
void cIPCtlrAdvancedSetupWidget::RegisterQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // QML takes only type names that begin with a capital letter.
    qmlRegisterUncreatableType<cIPCtlrStripBackend>("QZDrivers", 1, 0, "IPCtlrStripBackend",
                                                    "cIPCtlrStripBackend should not be owned by QML forms");
}

// The strip objects and counts must exist before RefreshControls runs, as the slots check an index
// against the counts and then write into an object. With a null manager the controls are never
// filled in.
cIPCtlrAdvancedSetupWidget::cIPCtlrAdvancedSetupWidget(cIPCtlrUIManager* manager, eIPControllerType type,
                                                       QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent), mManager(manager), mType(type)
{
    qRegisterMetaType<QQmlObjectListModel<cIPCtlrStripBackend>*>("QQmlObjectListModel<cIPCtlrStripBackend>*");
    setFocusPolicy(Qt::NoFocus);
    SetupStripsBackend();
    InitialiseMembers();
    if (mManager) {
        connect(mManager, &cIPCtlrUIManager::SwitchSettingChanged, this,
                &cIPCtlrAdvancedSetupWidget::SwitchSettingChangedSlot);
        connect(mManager, &cIPCtlrUIManager::CCSettingChanged, this, &cIPCtlrAdvancedSetupWidget::CCSettingChangedSlot);
        connect(mManager, &cIPCtlrUIManager::UILayerChanged, this, &cIPCtlrAdvancedSetupWidget::UILayerChangedSlot);
    }
    if (cUIManagerHolder::HasInstance()) {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cIPCtlrAdvancedSetupWidget::MixerConfigurationChanged);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cIPCtlrAdvancedSetupWidget::InputConfigurationChanged);
    }
    RefreshControls();
}

// This body runs before the base class takes down the QML view, so the strips are only scheduled
// for deletion and are still there while the view goes. The utility strip is created without a
// parent, so this call is what frees it.
cIPCtlrAdvancedSetupWidget::~cIPCtlrAdvancedSetupWidget()
{
    mChannelStrips->deleteLater();
    mUtilityStrip->deleteLater();
}

// In a strip, objects 0 and 1 are keys and those from 2 on are encoders: two encoders on a Lumo 6
// make four objects, one on a Lumo 8 makes three. An unknown type gets an empty list but still a
// utility strip.
void cIPCtlrAdvancedSetupWidget::SetupStripsBackend()
{
    using namespace IPCtlrAdvancedSetupWidgetLocal;
    mChannelStrips = new QQmlObjectListModel<cIPCtlrStripBackend>(this);
    if (mType == eIPCtlrTypeLumo6)
        for (int i = 0; i < 6; ++i)
            mChannelStrips->append(new cIPCtlrStripBackend(4));
    else if (mType == eIPCtlrTypeLumo8)
        for (int i = 0; i < 8; ++i)
            mChannelStrips->append(new cIPCtlrStripBackend(3));
    else
        QZ_ERROR("Invalid app type: %d", int(mType));
    mUtilityStrip = new cIPCtlrStripBackend(kUtilityObjects);
}

// The key count must equal two per strip plus the seven utility objects: 12 + 7 = 19 and 16 + 7 =
// 23. An unknown type keeps the zeros set in the header, so every index fails the slots' range
// checks and RefreshControls has nothing to loop over.
void cIPCtlrAdvancedSetupWidget::InitialiseMembers()
{
    switch (mType) {
    case eIPCtlrTypeLumo6:
        mNumberOfKeys = 19;
        mNumberOfEncoders = 12;
        mNumberOfChannelStrips = 6;
        break;
    case eIPCtlrTypeLumo8:
        mNumberOfKeys = 23;
        mNumberOfEncoders = 8;
        mNumberOfChannelStrips = 8;
        break;
    default:
        QZ_ERROR("Invalid sim type: %d", int(mType));
        return;
    }
    // Utility keys follow the two keys of each strip, from 12 on a Lumo 6 and 16 on a Lumo 8; the
    // view key is the last one, 18 or 22.
    mLayerKeyStartIndex = UBYTE(2 * mNumberOfChannelStrips);
    mViewKeyIndex = UBYTE(mNumberOfKeys - 1);
}

int cIPCtlrAdvancedSetupWidget::getNumberOfChannelStrips() const
{
    switch (mType) {
    case eIPCtlrTypeLumo6:
        return 6;
    case eIPCtlrTypeLumo8:
        return 8;
    default:
        QZ_ERROR("Invalid app type: %d", int(mType));
        return 0;
    }
}

// Splits a flat key index into strip and object. On a Lumo 6, key 2 is object 0 of strip 2, key 8
// is object 1 of that strip (8 - 6), and key 14 is utility object 2 (14 - 12).
// SwitchSettingChangedSlot checks the upper limit before calling.
cColourAndTextObject* cIPCtlrAdvancedSetupWidget::KeyObject(int index) const
{
    if (index < 0)
        return nullptr;
    if (index < mNumberOfChannelStrips) {
        cIPCtlrStripBackend* strip = mChannelStrips->at(index);
        return strip ? strip->GetObject(0) : nullptr;
    }
    if (index < mLayerKeyStartIndex) {
        cIPCtlrStripBackend* strip = mChannelStrips->at(index - mNumberOfChannelStrips);
        return strip ? strip->GetObject(1) : nullptr;
    }
    return mUtilityStrip->GetObject(index - mLayerKeyStartIndex);
}

// The index runs across all strips for the first encoder, then again for the second: on a Lumo 6,
// encoder 3 is object 2 of strip 3 and encoder 9 is object 3 of that strip (9 - 6).
cColourAndTextObject* cIPCtlrAdvancedSetupWidget::EncoderObject(int index) const
{
    const int strips = mChannelStrips->count();
    if (index < 0 || index >= 2 * strips)
        return nullptr;
    cIPCtlrStripBackend* strip = mChannelStrips->at(index < strips ? index : index - strips);
    return strip ? strip->GetObject(index < strips ? 2 : 3) : nullptr;
}

// Calls the change slots as if every setting of the layer had just changed, so controls are
// painted in one place only.
void cIPCtlrAdvancedSetupWidget::RefreshControls()
{
    if (!mManager)
        return;
    const UBYTE layer = mManager->GetUILayer();
    for (UWORD key = 0; key < mNumberOfKeys; ++key)
        SwitchSettingChangedSlot(layer, key);
    for (UWORD encoder = 0; encoder < mNumberOfEncoders; ++encoder)
        CCSettingChangedSlot(layer, encoder);
}

// Past the checks, colour and both texts are always written, so a key that lost its assignment or
// whose channel is hidden is cleared. A setting with its LED off stays transparent but keeps its
// texts.
void cIPCtlrAdvancedSetupWidget::SwitchSettingChangedSlot(UBYTE LayerIndex, UWORD SwitchIndex)
{
    if (SwitchIndex >= mNumberOfKeys) {
        QZ_ERROR("SwitchIndex %d out of range", int(SwitchIndex));
        return;
    }
    if (!mManager || LayerIndex != mManager->GetUILayer())
        return;
    cColourAndTextObject* object = KeyObject(SwitchIndex);
    if (!object) {
        QZ_ERROR("ColourAndTextObject is NULL");
        return;
    }
    // The manager hands out a copy that this slot has to free, hence the unique_ptr.
    std::unique_ptr<cSoftSetting> setting(mManager->GetSoftSwitchSettingCopy(LayerIndex, SwitchIndex));
    QColor colour(0, 0, 0, 0);
    QString text1;
    QString text2;
    if (setting && cIPCtlrUIUtility::ChannelsAreVisibleInSoftSetting(setting.get())) {
        if (setting->GetLEDColour() != eRGBLEDOff)
            colour = cIPCtlrUIUtility::GetQColour(setting->GetLEDColour());
        text1 = BuildSwitchDescriptionText1(setting.get());
        text2 = BuildSwitchDescriptionText2(setting.get());
    }
    object->SetColour(colour);
    object->SetText1(text1);
    object->SetText2(text2);
}

// An encoder takes its colour from the channel it controls, where a key takes it from its
// setting's LED colour. An unused function is treated like a hidden channel and ends at the
// clearing lines.
void cIPCtlrAdvancedSetupWidget::CCSettingChangedSlot(UBYTE LayerIndex, UWORD CCIndex)
{
    if (CCIndex >= mNumberOfEncoders) {
        QZ_ERROR("CCIndex %d out of range", int(CCIndex));
        return;
    }
    if (!mManager || LayerIndex != mManager->GetUILayer())
        return;
    cColourAndTextObject* object = EncoderObject(CCIndex);
    if (!object) {
        QZ_ERROR("cColourAndTextObject is NULL");
        return;
    }
    std::unique_ptr<cIPCtlrContinuousControllerSetting> setting(
        mManager->GetSoftContinuousControllerSettingCopy(LayerIndex, CCIndex));
    if (setting && cIPCtlrUIUtility::ChannelsAreVisibleInCCSetting(setting.get()) &&
        setting->GetFunction() != eIPCtlrCCUnused) {
        cChannelManager* channels =
            cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetChannelManager() : nullptr;
        cChannel* channel = channels ? channels->GetChannel(setting->GetChannelStripKey()) : nullptr;
        // A channel the model does not hold yet: the encoder keeps its picture.
        if (!channel)
            return;
        object->FollowChannel(channel);
        object->SetColour(channel->GetQColour());
        object->SetText1(BuildCCDescriptionText1(setting.get()));
        object->SetText2(BuildCCDescriptionText2(setting.get()));
        return;
    }
    object->FollowChannel(nullptr);
    object->SetColour(QColor(0, 0, 0, 0));
    object->SetText1(QString());
    object->SetText2(QString());
}

// The layer is read back from the manager and not from the argument, so the manager must already
// report the new one when the signal arrives.
void cIPCtlrAdvancedSetupWidget::UILayerChangedSlot(UBYTE LayerIndex)
{
    Q_UNUSED(LayerIndex);
    RefreshControls();
}

// Which channels are visible can change while the settings stay the same, so the whole layer is
// painted again.
void cIPCtlrAdvancedSetupWidget::MixerConfigurationChanged() { RefreshControls(); }

void cIPCtlrAdvancedSetupWidget::InputConfigurationChanged() { RefreshControls(); }

// Says what the key does. The setting must not be null. Functions grouped under the empty text are
// valid and silent, while a value missing from the switch is logged as an error.
QString cIPCtlrAdvancedSetupWidget::BuildSwitchDescriptionText1(const cSoftSetting* setting)
{
    switch (setting->GetFunction()) {
    case eSoftFunctionUnused:
    case eSoftFunctionSelMixPAFL:
    case eSoftFunctionSelMixPAFLScene:
        return QString();
    case eSoftFunctionOn:
        return tr("On");
    case eSoftFunctionMute:
        return tr("Mute");
    case eSoftFunctionSel:
        return tr("Sel");
    case eSoftFunctionMix:
        return tr("Mix");
    case eSoftFunctionPAFL:
        return tr("PAFL");
    case eSoftFunctionLevelUp:
    case eSoftFunctionSendLevelUp:
        return tr("Level +");
    case eSoftFunctionLevelDown:
    case eSoftFunctionSendLevelDown:
        return tr("Level -");
    case eSoftFunctionTalkbackAssign:
        return tr("Talk");
    case eSoftFunctionTapTempo:
        return tr("T. Tempo");
    case eSoftFunctionSceneRecall:
    case eSoftFunctionSceneGo:
    case eSoftFunctionSceneSelect:
        return tr("Scene");
    case eSoftFunctionCustomMIDI:
        return tr("MIDI");
    case eSoftFunctionPAFLClear:
        return tr("PAFL Clr");
    case eSoftFunctionLayerChange:
        return tr("Layer");
    case eSoftFunctionLCDView:
        return tr("View");
    case eSoftFunctionMuteGroup:
        return tr("Mute Grp");
    case eSoftFunctionMuteGroupOn:
        return tr("MG On");
    }
    QZ_ERROR("Invalid soft setting function %d", int(setting->GetFunction()));
    return QString();
}

// Says what the key acts on. Scenes, layers and FX units count from zero and are shown from one,
// so scene 11 reads as 12. If one of these settings is not of the class its function implies, the
// cast gives null and the text is empty.
QString cIPCtlrAdvancedSetupWidget::BuildSwitchDescriptionText2(const cSoftSetting* setting)
{
    using namespace IPCtlrAdvancedSetupWidgetLocal;
    switch (setting->GetFunction()) {
    case eSoftFunctionUnused:
    case eSoftFunctionSelMixPAFL:
    case eSoftFunctionSelMixPAFLScene:
    case eSoftFunctionCustomMIDI:
    case eSoftFunctionPAFLClear:
    case eSoftFunctionLCDView:
        return QString();
    case eSoftFunctionOn:
    case eSoftFunctionMute:
    case eSoftFunctionSel:
    case eSoftFunctionMix:
    case eSoftFunctionPAFL:
    case eSoftFunctionLevelUp:
    case eSoftFunctionLevelDown:
    case eSoftFunctionSendLevelUp:
    case eSoftFunctionSendLevelDown:
    case eSoftFunctionTalkbackAssign:
        return ChannelText(ChannelOf(setting));
    case eSoftFunctionTapTempo: {
        auto* tap = dynamic_cast<const cTapTempoSoftSetting*>(setting);
        if (!tap || tap->GetGlobal())
            return QString();
        return tr("FX: ") + QString::number(int(tap->GetFXUnit()) + 1);
    }
    case eSoftFunctionSceneRecall: {
        auto* scene = dynamic_cast<const cSceneRecallSoftSetting*>(setting);
        return scene ? QString::number(int(scene->GetSceneNumber()) + 1) : QString();
    }
    case eSoftFunctionSceneGo:
        return tr("Go");
    case eSoftFunctionSceneSelect: {
        auto* select = dynamic_cast<const cSceneSelectSoftSetting*>(setting);
        // A failed cast becomes -1, which matches neither mode and so ends in the same error as an
        // unknown mode.
        const int mode = select ? int(select->GetSelectMode()) : -1;
        if (mode == 0)
            return tr("Next");
        if (mode == 1)
            return tr("Prev");
        QZ_ERROR("Invalid eSceneSelectMode type");
        return QString();
    }
    case eSoftFunctionLayerChange: {
        auto* layer = dynamic_cast<const cIPCtlrLayerSoftSetting*>(setting);
        return layer ? QString::number(int(layer->GetLayer()) + 1) : QString();
    }
    case eSoftFunctionMuteGroup:
    case eSoftFunctionMuteGroupOn:
        // Mute groups are numbered as channels from 24 up: mNumber 24 is shown as 1 and 27 as 4.
        return QString::number(int(ChannelOf(setting).mNumber) - 23);
    }
    QZ_ERROR("Invalid soft setting function: %d", int(setting->GetFunction()));
    return QString();
}

QString cIPCtlrAdvancedSetupWidget::BuildCCDescriptionText1(const cIPCtlrContinuousControllerSetting* setting)
{
    const eIPCtlrContinuousControllerFunction function = setting->GetFunction();
    if (function == eIPCtlrCCUnused)
        return QString();
    if (function > eIPCtlrCCLastFunction) {
        QZ_ERROR("Invalid CC function: %d", int(function));
        return QString();
    }
    const sChannelStripKey& key = setting->GetChannelStripKey();
    return cProjectUIUtility::GetChannelTypeShortName(key.mType, true) + " " + QString::number(int(key.mNumber) + 1);
}

QString cIPCtlrAdvancedSetupWidget::BuildCCDescriptionText2(const cIPCtlrContinuousControllerSetting* setting)
{
    const eIPCtlrContinuousControllerFunction function = setting->GetFunction();
    if (function > eIPCtlrCCLastFunction) {
        QZ_ERROR("Invalid CC function: %d", int(function));
        return QString();
    }
    // Pan functions are recognised as one unbroken run of enum values, so a function inserted
    // between these two would be labelled as a pan.
    if (function >= eIPCtlrCCPan && function <= eIPCtlrCCMatrixSendPan)
        return tr(" Pan");
    if (function == eIPCtlrCCGain)
        return tr(" Gain");
    return QString();
}

// The index comes from QML in the same flat numbering as EncoderObject. An index out of range is
// logged and no signal is sent.
void cIPCtlrAdvancedSetupWidget::continuousControllerWidgetPressed(int index)
{
    if (index >= 0 && index < mNumberOfEncoders)
        emit ContinuousControllerWidgetPressed(index);
    else
        QZ_ERROR("index %d out of bounds. Total number of continuous controllers is %d", index,
                 int(mNumberOfEncoders));
}

void cIPCtlrAdvancedSetupWidget::switchWidgetPressed(int index)
{
    if (index >= 0 && index < mNumberOfKeys)
        emit SwitchWidgetPressed(index);
    else
        QZ_ERROR("index %d out of bounds. Total number of soft keys is %d", index, int(mNumberOfKeys));
}

// The type and the context properties must be in place before setSource, because the QML looks
// them up while it loads.
void cIPCtlrAdvancedSetupWidget::SetupQML()
{
    RegisterQmlTypes();
    QQmlContext* context = GetOwnContext();
    context->setContextProperty("_parent", this);
    // A strip takes 7.5 percent of the parent's width, 60 pixels in a parent 800 wide, and 0
    // without a parent.
    const double stripWidth = parentWidget() ? parentWidget()->width() * 0.075 : 0.0;
    context->setContextProperty("_channelStripWidth", stripWidth);
    context->setContextProperty("_overallWidth", width());
    context->setContextProperty("_overallHeight", height());
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    switch (mType) {
    case eIPCtlrTypeLumo6:
        setSource(QUrl("qrc:/Setup/IPController/Qml/Lumo6AdvancedSetup.qml"));
        break;
    case eIPCtlrTypeLumo8:
        setSource(QUrl("qrc:/Setup/IPController/Qml/Lumo8AdvancedSetup.qml"));
        break;
    default:
        QZ_ERROR("Invalid sim type: %d", int(mType));
        break;
    }
}

// The QML is loaded here and not in the constructor because it is given the widget's size, which
// is settled by the time this event arrives. The strip objects live outside the QML, so they
// outlast each reload and are then refilled.
void cIPCtlrAdvancedSetupWidget::resizeEvent(QResizeEvent* event)
{
    cQQuickWidgetWithOwnContext::resizeEvent(event);
    SetupQML();
    show();
    RefreshControls();
}
