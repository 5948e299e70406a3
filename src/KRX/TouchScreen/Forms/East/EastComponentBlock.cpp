/*
 * Shows three soft rotaries for one half of a page and connects them in two layers. The block type
 * picks each position's control, and the behaviour picks the channel: locked, selected or mix.
 * Controls are linked to engine parameters when they are created; links to the physical rotaries,
 * keys and LEDs exist between Link and Unlink. When the followed channel or the compressor type
 * changes, the surface links are removed under the old state, the state is switched, and they are
 * made again. Visibility ignores permissions, while the surface links of rotaries and In key need
 * them.
 */
#include "KRX/TouchScreen/Forms/East/EastComponentBlock.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GUIMeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/RotaryImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/FX/FXSoftRotaryUtility.h"
#include "KRX/KRXQtGUIComponents/CompressorTypeWatcher.h"
#include "KRX/KRXQtGUIComponents/FXCCFormat.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXQtGUIComponents/PanWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SurfacePrefix.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/UserPermissionSource.h"
#include "KRX/TouchScreen/Core/TFTSoftRotaryManager.h"
#include "KRX/TouchScreen/Core/TouchScreenApplicationServices.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/East/EastPeakIntermediate.h"
#include "KRX/TouchScreen/Forms/East/EastSpecialBlock.h"
#include "KRX/TouchScreen/Forms/East/EastSwitchIntermediate.h"
#include "KRX/TouchScreen/Forms/Processing/BuilderIdleWait.h"
#include "KRX/TouchScreen/Forms/ProcessingForm.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace EastComponentBlockLocal {
const char* const kMeteringRepeater = "Metering Repeater";
// Each lower parameter is its upper one plus 15: 4114 and 4129, 4113 and 4128, 4112 and 4127.
constexpr UWORD kInLEDUpper = 4114, kInLEDLower = 4129;
constexpr UWORD kInKeyUpper = 4113, kInKeyLower = 4128;
constexpr UWORD kPeakLEDUpper = 4112, kPeakLEDLower = 4127;
constexpr UWORD kFollowSelPeak = 6441;
const QColor kBackground(82, 87, 92);

// A control type's label, range and engine parameters (Channel Locked on the
// channel's gate or compressor intermediate, Follow Sel on the selector).
struct sControl {
    const char* label;
    // Selects the gain format rather than the time format for controls that
    // CreateUserControlDriver builds in its default case.
    bool gain;
    UWORD lower, upper;
    // Zero where the control is not linked through this table, as for send levels, whose parameter
    // comes from the routing record.
    UWORD locked, followSel;
};
// Indexed by the control type, so the rows must keep the order of the enum: 1 to 5 are gate
// controls and 6 to 10 compressor controls, as the two tests below assume. Ratio has an empty
// range because its driver works on a data set. The last row gives send levels their range and no
// label, since GetControlLabel builds theirs.
const sControl kControls[] = {
    {"", false, 0, 0, 0, 0},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Attack"), false, 10123, 32633, 4097, 4121},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Release"), false, 23832, 35747, 4100, 4122},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Hold"), false, 23832, 39912, 4098, 4125},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Thres"), true, 0x3800, 0x8C00, 4096, 4123},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Depth"), true, 0x8000, 0xBC00, 4099, 4124},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Attack"), false, 8801, 32633, 4099, 4160},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Release"), false, 27996, 37541, 4100, 4161},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Ratio"), false, 0, 0, 4098, 4165},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Thres"), true, 0x5200, 0x9200, 4096, 4163},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Gain"), true, 0x6E00, 0x9200, 4102, 4167},
    {"", false, 0, 0, 0, 0},
    {"", true, 0x5800, 0x8A00, 0, 0},
};
// The compressor gain's range parameters, linked before its value.
constexpr UWORD kCompGainRangeLocked = 4101, kCompGainRangeFollowSel = 4166;

bool IsGateControl(int type) { return type >= 1 && type <= 5; }
bool IsCompressorControl(int type) { return type >= 6 && type <= 10; }

// A remove of 0 makes the assignment and 255 takes it away, the two values that Link and Unlink
// use. Removal has to name the same ends as the creation did.
void Assign(const char* source, UWORD sourceParameter, const char* destination, UWORD destinationParameter,
            bool twoWay, UBYTE remove, UBYTE sync)
{
    CreateAssignmentsUtility(source, sourceParameter, destination, destinationParameter, twoWay, remove, sync);
}
} // namespace EastComponentBlockLocal

// Rows are block types and columns are positions from top to bottom: block 3 at position 0 is the
// ratio. Numbers outside the table answer eNone, which leaves a position without a control.
cEastComponentBlock::eSoftRotaryControlType cEastComponentBlock::GetControlType(UBYTE blockType, UBYTE position)
{
    static const eSoftRotaryControlType kTable[8][kPositions] = {
        {eNone, eNone, eNone},
        {eNone, eGateThreshold, eGateDepth},
        {eGateHold, eGateAttack, eGateRelease},
        {eRatio, eCompThreshold, eCompGain},
        {eNone, eCompAttack, eCompRelease},
        {eFXParameter, eFXParameter, eFXParameter},
        {eFXParameter, eFXParameter, eFXParameter},
        {eSendLevel, eSendLevel, eSendLevel},
    };
    if (blockType >= 8 || position >= kPositions)
        return eNone;
    return kTable[blockType][position];
}

namespace EastComponentBlockLocal {
// The LED colours as text colours; past the last, fully transparent. Text
// styles keep a pointer, so the colours live for the program.
const QColor* ColourOf(UBYTE colour)
{
    static const QColor kColours[] = {QColor(0, 0, 0),      QColor(237, 28, 36),  QColor(140, 197, 64),
                                      QColor(249, 237, 50), QColor(15, 15, 200),  QColor(200, 80, 200),
                                      QColor(0, 255, 255),  QColor(255, 255, 255), QColor(0, 0, 0, 0)};
    return &kColours[colour < 8 ? colour : 8];
}
} // namespace EastComponentBlockLocal

QColor cEastComponentBlock::EnumToColour(UBYTE colour)
{
    return *EastComponentBlockLocal::ColourOf(colour);
}

// The dialog's manager is preferred; without one the object is looked up by name in the registry,
// under the poll lock. The cast gives null if that name belongs to an object of another class, and
// the caller checks for null.
cTFTSoftRotaryManager* cEastComponentBlock::SoftRotaryManager(eTouchScreenType type)
{
    if (cUserInterfaceDialog* dialog = cTouchScreenApplicationServices::Dialog())
        if (cTFTSoftRotaryManager* manager = dialog->GetTFTSoftRotaryManager())
            return manager;
    const char* name = cTFTSoftRotaryManager::NameFor(type);
    if (!name || !gRegistryRouter)
        return nullptr;
    cSyscallPollLocker lock;
    return dynamic_cast<cTFTSoftRotaryManager*>(gRegistryRouter->FindObjectByName(name));
}

// The order matters: the compressor type is read before the rotaries, because the ratio driver is
// built from it; widgets come before the drivers that use them; and visibility is settled last,
// when the links have succeeded or failed. The swipe threshold is 10 design units, scaled with the
// screen.
cEastComponentBlock::cEastComponentBlock(UBYTE page, bool upper, sSoftControlBlock block, eTouchScreenType type,
                                         QWidget* parent)
    : QWidget(parent), mPage(page), mUpper(upper), mType(type), mBlock(block),
      mSwipeThreshold(int(cScreenScaling::GetScalingFactor() * 10))
{
    setObjectName("cEastComponentBlock");
    mGainFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::GAIN_OFFSET_DB, cQZCCFormat::ONE_DECIMAL_PLACE, false);
    mTimeFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::TIME_SEC, cQZCCFormat::NO_DECIMAL_PLACES, false);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    mSelectedChannel = holder->GetCurrentlySelectedChannel();
    mCurrentMix = holder->GetCurrentMixChannel();

    cProjectFontManager* fonts = cProjectFontManager::Instance();
    mTitle = new cTextDisplay(GetTitleText(), fonts->mStyleArial12_D1D3D4, this);
    mTitle->setObjectName("mTitle");
    mTitle->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mChannelName = new cTextDisplay(QString(), fonts->mStyleArial10_D1D3D4, this);
    mChannelName->setObjectName("mChannelName");
    // A name wider than its place is cut at its right, as names are on the
    // touch screen: centred, it lost its first letters too; wrapped at a
    // space, its one-line place cut through both lines.
    mChannelName->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mChannelName->SetTextWrapMode(Qt::TextSingleLine);
    mChannelTypeNumber = new cTextDisplay(QString(), fonts->mStyleArial10_D1D3D4, this);
    mChannelTypeNumber->setObjectName("mChannelTypeNumber");
    mChannelTypeNumber->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mChannelTypeNumber->SetTextWrapMode(Qt::TextWordWrap);
    mFXProgramName = new cTextDisplay(QString(), fonts->mStyleArial10_D1D3D4, this);
    mFXProgramName->setObjectName("mFXProgramName");

    const UBYTE blockType = GetBlockType();
    // A range test that relies on the four gate and compressor types having consecutive values.
    // Compressor blocks fall inside it, so the code below uses mSpecialBlock without a null check.
    if (blockType >= eSoftRotaryBlockGateUpper && blockType <= eSoftRotaryBlockCompressorLower) {
        mSpecialBlock = new cEastSpecialBlock(mPage, mUpper, mBlock, this);
        mSpecialBlock->SetSelectedChannel(mSelectedChannel);
    }
    if (IsCompressorBlock()) {
        mTypeWatcher = new cCompressorTypeWatcher(ObjectName("East Page %d %s Comp Type Watcher").constData(), this);
        connect(mTypeWatcher, &cCompressorTypeWatcher::compressorTypeChanged, this,
                &cEastComponentBlock::CompressorTypeChanged);
        if (!AttemptToLinkCompressorTypeWatcher()) {
            QZ_ERROR("Failed to link Compressrot Type Watcher: \"%s\"", mTypeWatcher->GetObjectName());
            QZ_ERROR("SoftRotaryBlockType: %d  Behaviour: %d  ChannelStripType: %d", int(blockType),
                     int(GetBehaviour()), int(mBlock.Field(sSoftControlBlock::eLockedStripType)));
        }
        mCompressorType = mTypeWatcher->GetCompressorType();
        mSpecialBlock->CompressorTypeChanged(mCompressorType);
    }

    cRotaryImages* images = holder->GetRotaryImages();
    const auto size = blockType >= 5 && blockType <= 7 ? cRotaryWidget::STANDARD_ROTARY_SMALL_INSET
                                                       : cRotaryWidget::STANDARD_ROTARY_TINY;
    for (int p = 0; p < kPositions; ++p) {
        sPosition& position = mPositions[p];
        const UBYTE colour = mBlock.LEDColour(p);
        position.rotary = new cRotaryWidget(this);
        position.rotary->setObjectName(QString("mRotary%1").arg(p + 1));
        if (images) {
            sAffinePotImages* set = nullptr;
            switch (colour) {
            case 1: set = images->GetRedRotary(size); break;
            case 2: set = images->GetGreenRotary(size); break;
            case 3: set = images->GetYellowRotary(size); break;
            case 4: set = images->GetBlueRotary(size); break;
            case 5: set = images->GetMagentaRotary(size); break;
            case 6: set = images->GetCyanRotary(size); break;
            case 7: set = images->GetWhiteRotary(size); break;
            default: set = images->GetGreyRotary(size); break;
            }
            position.rotary->SetAffinePotImages(set, true);
        }
        position.rotary->SetBackground(EastComponentBlockLocal::kBackground);
        position.label = new cTextDisplay(GetControlLabel(p), fonts->mStyleArial10_D1D3D4, this);
        position.label->setObjectName(QString("mLabel%1").arg(p + 1));
        // FX labels are 30 high instead of 20, and Layout places the FX values 30 below their
        // labels to match.
        position.label->setFixedSize(cScreenScaling::GetScaledGeometry(0, 0, 70, blockType == 5 || blockType == 6 ? 30 : 20).size());
        sFontStyle coloured = fonts->mStyleArial10_D1D3D4;
        coloured.mColour = EastComponentBlockLocal::ColourOf(colour);
        position.label2 = new cTextDisplay(GetControlLabel2(p), coloured, this);
        position.label2->setObjectName(QString("mLabel2%1").arg(p + 1));
        position.label2->setFixedSize(cScreenScaling::GetScaledGeometry(0, 0, 70, 30).size());
        ListenToLabelChanges(p);
        position.value = new cValueWidget(coloured, coloured, cValueWidgetBase::DISPLAY_STYLE_TEXT_ONLY, this);
        position.value->setObjectName(QString("mValue%1").arg(p + 1));
        position.value->SetTwinTextAlignment(cUIUtility::eAlignment(0), 0);
        // Touches on the value pass through to the block, so swipes and taps work there too.
        position.value->setAttribute(Qt::WA_TransparentForMouseEvents);
        position.value->setFixedSize(cScreenScaling::GetScaledGeometry(0, 0, 70, 20).size());
        position.value->setVisible(IsValueWidgetVisible(p));
        if (blockType == eSoftRotaryBlockSendLevels) {
            position.pan = new cPanWidget(this);
            position.pan->setObjectName(QString("mPan%1").arg(p + 1));
            position.pan->Init();
            position.pan->setFixedSize(cScreenScaling::GetScaledGeometry(0, 0, 47, 36).size());
        }
        CreateUserControlDriver(p);
        HideControlsComponents(p);
    }
    // The blocker is given the enclosing form, the nearest cFormBase among the parents; the
    // pointer stays null if there is none.
    cFormBase* form = nullptr;
    for (QWidget* widget = parent; widget && !form; widget = widget->parentWidget())
        form = qobject_cast<cFormBase*>(widget);
    for (sPosition& position : mPositions) {
        // eUP_InputDynamics is a starting value that UpdatePermissionBlockers replaces at once
        // with what the block's type and channel need.
        position.blocker = new cPermissionBlockingWidget(position.rotary, form, eUP_InputDynamics);
        position.blocker->SetPopupOnGlobalLayer(true);
    }
    UpdatePermissionBlockers();
    CreateInAndPeakDrivers();

    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cEastComponentBlock::ChangeChannel);
    connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cEastComponentBlock::MixChannelChanged);
    // All 16 units are connected, since the handler itself drops signals from units this block
    // does not show.
    if (cFXRack* rack = holder->GetFXRack())
        for (UBYTE unit = 0; unit < 16; ++unit)
            if (cFXUnit* fx = rack->GetFXUnit(unit))
                connect(fx, &cFXUnit::IFXDSPProgTypeChanged, this, &cEastComponentBlock::IFXDSPProgTypeChanged);
    Layout();
    SetChannelNameInfo();
    if (blockType == eSoftRotaryBlockFXUpper || blockType == eSoftRotaryBlockFXLower)
        if (cFXUnit* fx = FXUnit()) {
            mFXProgramName->SetText(fx->GetProgramName());
            connect(fx, &cFXUnit::ProgramNameChanged, mFXProgramName, &cTextDisplay::SetText);
        }
    ShowHideControls();
}

// The drivers are deleted before the base destructor takes the rotaries and pans they were built
// on, and before the format members they point to. The two intermediates are deleted under the
// poll lock, as in CreateInAndPeakDrivers.
cEastComponentBlock::~cEastComponentBlock()
{
    for (sPosition& position : mPositions) {
        delete position.control;
        delete position.panControl;
        position.control = position.panControl = nullptr;
    }
    cSyscallPollLocker lock;
    delete mInSwitch;
    mInSwitch = nullptr;
    delete mPeak;
    mPeak = nullptr;
}

// Page 0, upper, position 1 gives "East Page 1 Top ParamControl 1". Formats without a third
// placeholder ignore the position, which printf allows, and a name longer than the buffer is cut.
// The names also serve as ends of assignments, so page and half together have to tell blocks
// apart.
QByteArray cEastComponentBlock::ObjectName(const char* format, int position) const
{
    char name[sParameterLinkingCommand::kPathSize];
    std::snprintf(name, sizeof(name), format, mPage + 1, mUpper ? "Top" : "Bottom", position);
    return QByteArray(name);
}

bool cEastComponentBlock::IsCompressorBlock() const
{
    return GetBlockType() == eSoftRotaryBlockCompressorUpper || GetBlockType() == eSoftRotaryBlockCompressorLower;
}

bool cEastComponentBlock::IsGateBlock() const
{
    return GetBlockType() == eSoftRotaryBlockGateUpper || GetBlockType() == eSoftRotaryBlockGateLower;
}

// The right half of a stereo pair is replaced by its partner; a channel without a partner, and
// null, come back unchanged.
cChannel* cEastComponentBlock::LeftHandSide(cChannel* channel)
{
    if (channel && !channel->IsLeftHandSide() && channel->GetPairedChannel())
        return channel->GetPairedChannel();
    return channel;
}

cChannel* cEastComponentBlock::LockedChannel() const
{
    return LeftHandSide(cUIManagerHolder::Instance()->GetChannel(mBlock.LockedChannel()));
}

cChannel* cEastComponentBlock::BehaviourChannel() const
{
    switch (GetBehaviour()) {
    case eSoftRotaryChannelLocked: return LockedChannel();
    case eSoftRotaryFollowSel: return mSelectedChannel;
    case eSoftRotaryFollowMix: return mCurrentMix;
    default: return nullptr;
    }
}

// Blocks that follow the selection link their gate and compressor controls to this one object
// instead of to a channel. That is why FollowChannel relinks the engine side for send blocks
// alone.
QByteArray cEastComponentBlock::SelectorName() const
{
    return QByteArray(cSurfacePrefix::Get()) + "Control Surface Channel Selector Lite";
}

// The channel must not be null. Without a rack the prefix is empty, and without an intermediate
// the name is the prefix alone.
QByteArray cEastComponentBlock::DynamicsName(cChannel* channel, bool compressor) const
{
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    const char* name = compressor ? channel->GetCompIntermediateName() : channel->GetGateIntermediateName();
    return QByteArray(rack ? rack->GetHostPrefix() : "") + (name ? name : "");
}

cFXUnit* cEastComponentBlock::FXUnit() const
{
    cFXRack* rack = cUIManagerHolder::Instance()->GetFXRack();
    return rack ? rack->GetFXUnit(mBlock.Field(sSoftControlBlock::eFXUnit)) : nullptr;
}

// The upper block covers rotaries 0 to 2 and the lower one 3 to 5, so position 1 of a lower block
// is rotary 4. The parameter is meaningful when the result is true; on false it may be untouched
// or describe a rotary without a usable control. True also means that FXUnit is not null, which
// GetControlLabel and CreateUserControlDriver rely on.
bool cEastComponentBlock::FXParameterOf(int position, sIFXCCParameter& parameter) const
{
    const UBYTE type = GetBlockType();
    cFXUnit* unit = FXUnit();
    if ((type != eSoftRotaryBlockFXUpper && type != eSoftRotaryBlockFXLower) || !unit)
        return false;
    const UBYTE rotary = UBYTE(type == eSoftRotaryBlockFXUpper ? position : position + 3);
    parameter = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(unit->GetIFXDSPProgType(), rotary);
    return int(parameter.meType) != 0 && int(parameter.meSubType) != 1;
}

QString cEastComponentBlock::GetTitleText() const
{
    switch (GetBlockType()) {
    case eSoftRotaryBlockGateUpper: return tr("Gate");
    case eSoftRotaryBlockCompressorUpper: return tr("Comp");
    case eSoftRotaryBlockFXUpper:
    case eSoftRotaryBlockFXLower: return tr("FX: %1").arg(mBlock.Field(sSoftControlBlock::eFXUnit) + 1);
    case eSoftRotaryBlockSendLevels: return tr("Send");
    default: return QString();
    }
}

// Sends are named by type and number, or for mains by a description. An invalid send or the right
// half of a pair gets an empty label, matching CouldControlBeConnected, which refuses the same
// sends when the block follows a channel.
QString cEastComponentBlock::GetControlLabel(int position) const
{
    const eSoftRotaryControlType type = GetControlType(GetBlockType(), UBYTE(position));
    if (type == eSendLevel) {
        cChannel* send = cUIManagerHolder::Instance()->GetChannel(mBlock.SendChannel(position));
        if (!send || !send->IsValid() || !send->IsLeftHandSide())
            return QString();
        if (send->IsMain())
            return cProjectUIUtility::GetMainChannelTypeDescription(send->GetChannelStripKey().mNumber);
        return QString("%1").arg(tr("%1 %2", "%1:Channel type, %2:Channel number")
                                     .arg(cProjectUIUtility::GetChannelTypeShortName(send->GetChannelStripKey().mType, true),
                                          send->GetChannelNumberString()));
    }
    if (type == eFXParameter) {
        sIFXCCParameter parameter;
        if (!FXParameterOf(position, parameter))
            return QString();
        return cFXGUIIdentity::GetUIParameterNameAsQString(FXUnit()->GetIFXDSPProgType(), parameter);
    }
    return QCoreApplication::translate("cEastComponentBlock", EastComponentBlockLocal::kControls[type].label);
}

QString cEastComponentBlock::GetControlLabel2(int position) const
{
    if (GetControlType(GetBlockType(), UBYTE(position)) != eSendLevel)
        return QString();
    cChannel* send = cUIManagerHolder::Instance()->GetChannel(mBlock.SendChannel(position));
    if (!send || !send->IsValid() || !send->IsLeftHandSide())
        return QString();
    return QString("%1").arg(send->GetName());
}

// The sends are fixed by the block, so one connection for each position is enough, made in the
// constructor. Any send's name change rewrites all three second labels.
void cEastComponentBlock::ListenToLabelChanges(int position)
{
    if (GetControlType(GetBlockType(), UBYTE(position)) != eSendLevel)
        return;
    if (cChannel* send = cUIManagerHolder::Instance()->GetChannel(mBlock.SendChannel(position)))
        mPositions[position].label2Connection =
            connect(send, &cChannel::ChannelNameChanged, this, &cEastComponentBlock::ResetControlLabel2s);
}

void cEastComponentBlock::ResetControlLabel2s()
{
    for (int p = 0; p < kPositions; ++p)
        mPositions[p].label2->SetText(GetControlLabel2(p));
}

// Sends show no value: their second label, the send's name, takes that place in Layout.
bool cEastComponentBlock::IsValueWidgetVisible(int position) const
{
    const eSoftRotaryControlType type = GetControlType(GetBlockType(), UBYTE(position));
    if (type == eFXParameter) {
        sIFXCCParameter parameter;
        return FXParameterOf(position, parameter) && cFXGUIIdentity::IsUIParameterValueVisible(parameter);
    }
    return type != eSendLevel;
}

// Builds the driver for one position and links it to the engine. The constructor calls it first,
// and IFXDSPProgTypeChanged calls it again when another program gives the rotary a new meaning. A
// position without a usable parameter ends with no control and controlLinked false, which hides it
// and keeps the physical rotary off.
void cEastComponentBlock::CreateUserControlDriver(int p)
{
    using namespace EastComponentBlockLocal;
    sPosition& position = mPositions[p];
    const QByteArray name = ObjectName("East Page %d %s ParamControl %d", p + 1);
    // Touches are suspended while the driver is exchanged. At the end the rotary alone gets them
    // back, so values and pans do not take touches.
    position.value->SetMouseControlSuspended(true);
    position.rotary->SetMouseControlSuspended(true);
    if (position.pan)
        position.pan->SetMouseControlSuspended(true);
    // The old drivers go first because the new ones are created under the same names.
    delete position.control;
    delete position.panControl;
    position.control = position.panControl = nullptr;
    position.delta = false;

    const eSoftRotaryControlType type = GetControlType(GetBlockType(), UBYTE(p));
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const sControl& control = kControls[type];
    switch (type) {
    case eNone: break;
    case eFXParameter: {
        sIFXCCParameter parameter;
        if (!FXParameterOf(p, parameter))
            break;
        const eIFXDSPProgType program = FXUnit()->GetIFXDSPProgType();
        // ChannelLockedLink needs the slot later to ask the unit for the object and parameters to
        // link to.
        position.fxSlot = cFXProgramDefine::GetParameterIndex(program, parameter.meType, parameter.meSubType);
        const sIFXDSPParameterType record = cFXProgramDefine::GetParameterType(parameter);
        // The flag makes CreatePhysicalRotaryLinks use the physical rotary's delta parameter in
        // place of its range and value.
        position.delta = cFXProgramDefine::IsPrecisionControl(parameter);
        position.control = new cUserControlDriverWrapper(
            sFXCCFormat::GetQZCCFormat(record.meFormat), position.rotary, name.constData(), record.mMin, record.mMax,
            false, nullptr, position.delta ? cUserControl::LINEAR_DELTA : cUserControl::LINEAR);
        position.value->ConnectToValueInterpreter(position.control->GetValueInterpreter());
        break;
    }
    // The ratio steps through a data set that depends on the compressor type, so mCompressorType
    // must be current. The representer is handed the value's text display itself, hence no value
    // interpreter is connected.
    case eRatio: {
        auto* ratio = new cUserControlDataRepresenter(
            position.rotary, name.constData(), cProjectUIUtility::GetCompressorRatioRepresentedData(mCompressorType),
            nullptr, cUserControl::LINEAR_DELTA, false, position.value->GetTextDisplay());
        position.control = ratio;
        position.delta = true;
        break;
    }
    case eSendLevel:
        position.rotary->SetIndicatorStyle(cRotaryWidget::eRotaryStyle(1));
        // 0.8 is where 0x8000 lies in the send range: (0x8000 - 0x5800) / (0x8A00 - 0x5800) =
        // 10240 / 12800.
        position.rotary->SetZeroPoint(0.8f);
        position.rotary->SetColour(QColor(209, 211, 212));
        position.control = new cUserControlDriverWrapper(mGainFormat.get(), position.rotary, name.constData(),
                                                         control.lower, control.upper, true, nullptr,
                                                         cUserControl::LINEAR);
        if (position.pan)
            position.panControl = new cUserControlDriverWrapper(
                mGainFormat.get(), position.pan, ObjectName("East Page %d %s PanControl %d", p + 1).constData(), 0,
                74, false, holder->GetExternalControllerManager(), cUserControl::LINEAR);
        break;
    default:
        position.control = new cUserControlDriverWrapper(control.gain ? mGainFormat.get() : mTimeFormat.get(),
                                                         position.rotary, name.constData(), control.lower,
                                                         control.upper, false, nullptr,
                                                         cUserControl::LINEAR);
        position.value->ConnectToValueInterpreter(position.control->GetValueInterpreter());
        break;
    }
    position.controlLinked = position.control ? AttemptToLink(type, p) : false;
    position.panLinked = position.panControl ? AttemptToLinkSendPan(p) : false;
    position.rotary->SetMouseControlSuspended(false);
}

// The result is kept as controlLinked, and a false keeps the position hidden. There is no gate or
// compressor path for the current mix, so following the mix works for sends alone.
bool cEastComponentBlock::AttemptToLink(eSoftRotaryControlType type, int position)
{
    switch (GetBehaviour()) {
    case eSoftRotaryChannelLocked: return ChannelLockedLink(type, position);
    case eSoftRotaryFollowSel: return FollowSelLink(type, position);
    case eSoftRotaryFollowMix:
        if (type == eSendLevel)
            return CreateSendLevelLink(mBlock.SendChannel(position), mCurrentMix, position, 0);
        QZ_ERROR("SoftRotaryControlType: %d FollowMixLink is NYI/Invalid", int(type));
        return false;
    default: QZ_ERROR("AttemptToLink Unknown behaviour: %d", int(GetBehaviour())); return false;
    }
}

// Links one control to the fixed channel of the block, or for FX to its unit. False comes back
// when there is no unit, channel or matching dynamics. FX parameters are linked in this behaviour
// alone; FollowSelLink and the mix case refuse them.
bool cEastComponentBlock::ChannelLockedLink(eSoftRotaryControlType type, int position)
{
    using namespace EastComponentBlockLocal;
    if (type == eSendLevel)
        return CreateSendLevelLink(mBlock.SendChannel(position), LockedChannel(), position, 0);
    if (type == eFXParameter) {
        cFXUnit* unit = FXUnit();
        if (!unit)
            return false;
        const UWORD slot = mPositions[position].fxSlot;
        char object[sParameterLinkingCommand::kPathSize] = {};
        unit->GetFXCCNameToLinkTo(object, slot);
        // The buffer was zeroed, so an empty name means the unit had nothing to link for this
        // slot.
        if (!object[0])
            return false;
        mPositions[position].control->LinkRange(object, unit->GetFXCCRangeParamToLinkTo(slot), 0);
        mPositions[position].control->Link(object, unit->GetFXCCValueParamToLinkTo(slot), 0, true);
        return true;
    }
    cChannel* channel = LockedChannel();
    if (!channel)
        return false;
    // What is not a gate control here is a compressor control: sends and FX returned above, and
    // eNone has no driver to link.
    const bool gate = IsGateControl(type);
    if ((gate && !channel->HasGate()) || (!gate && !channel->HasComp())) {
        QZ_ERROR("SoftRotaryControlType: %d  for ChannelStripType: %d cant be linked", int(type),
                 int(mBlock.Field(sSoftControlBlock::eLockedStripType)));
        return false;
    }
    const QByteArray object = DynamicsName(channel, !gate);
    cUserControlDriverWrapper* control = mPositions[position].control;
    if (type == eCompGain)
        control->LinkRange(object.constData(), kCompGainRangeLocked, 0);
    control->Link(object.constData(), kControls[type].locked, 0, true);
    return true;
}

// Links to the channel selector's parameters, so the link stays the same while the selected
// channel changes. No channel is checked here; CouldControlBeConnected asks at use whether the
// selected channel has the gate or compressor.
bool cEastComponentBlock::FollowSelLink(eSoftRotaryControlType type, int position)
{
    using namespace EastComponentBlockLocal;
    if (type == eSendLevel)
        return CreateSendLevelLink(mBlock.SendChannel(position), mSelectedChannel, position, 0);
    if (!IsGateControl(type) && !IsCompressorControl(type)) {
        QZ_ERROR("SoftRotaryControlType: %d cant use the channel selector", int(type));
        return false;
    }
    const QByteArray selector = SelectorName();
    cUserControlDriverWrapper* control = mPositions[position].control;
    if (type == eCompGain)
        control->LinkRange(selector.constData(), kCompGainRangeFollowSel, 0);
    control->Link(selector.constData(), kControls[type].followSel, 0, true);
    return true;
}

bool cEastComponentBlock::AttemptToLinkSendPan(int position)
{
    cChannel* other = nullptr;
    switch (GetBehaviour()) {
    case eSoftRotaryChannelLocked: other = LockedChannel(); break;
    case eSoftRotaryFollowSel: other = mSelectedChannel; break;
    case eSoftRotaryFollowMix: other = mCurrentMix; break;
    default: QZ_ERROR("AttemptToLinkSendPan Unknown behaviour: %d", int(GetBehaviour())); return false;
    }
    return CreateSendPanLink(mBlock.SendChannel(position), other, position, 0);
}

// Makes or removes the engine link of one send level, by the routing between the send and the
// other channel. FollowChannel calls it with 255 and the old channel, then with 0 and the new one.
// The parameter is worked out again each time, so a removal must be given the same pair of
// channels as the creation.
bool cEastComponentBlock::CreateSendLevelLink(sChannelStripKey sendKey, cChannel* other, int position, UBYTE remove)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cChannel* send = LeftHandSide(holder->GetChannel(sendKey));
    other = LeftHandSide(other);
    cRoutingManager* routing = holder->GetRoutingManager();
    if (!send || !other || !routing || !send->IsValid() || !other->IsValid())
        return false;
    // A matrix takes from the channel; every other send feeds it.
    cChannel* source = send->IsMatrix() ? other : send;
    cChannel* destination = send->IsMatrix() ? send : other;
    const sRoutingParams record = routing->GetRoutingInfo(source, destination);
    char object[sParameterLinkingCommand::kPathSize] = {};
    const int offset = record.GetParamOffset(source, destination, object);
    // A base of 0 means that this pair has no level parameter.
    if (record.mLevelBase == 0)
        return false;
    UWORD parameter = UWORD(record.mLevelBase + offset);
    // A main feeding anything but a matrix is a special case by its number: 0 and 1 keep the
    // parameter from the record, 3 has a base of its own for inputs, for mixes other than FX sends
    // and for FX returns, and 2, 4 and 5 cannot be linked. Main 3 into an input at offset 2 gives
    // 0x3402.
    if (source->IsMain() && !destination->IsMatrix()) {
        const UBYTE main = source->GetChannelStripKey().mNumber;
        if (main > 5) {
            QZ_ERROR("Unhandled Main ChannelStripTypeNumber: %d", int(main));
            return false;
        }
        if (main == 2 || main == 4 || main == 5)
            return false;
        if (main == 3) {
            if (destination->IsInputKind())
                parameter = UWORD(0x3400 + offset);
            else if (destination->IsMixKind() && !destination->IsFXSend())
                parameter = UWORD(0x2200 + offset);
            else if (destination->IsFXReturnKind())
                parameter = UWORD(0x1900 + offset);
            else
                return false;
        }
    }
    mPositions[position].control->Link(object, parameter, remove, true);
    return true;
}

// Unlike the level link, this refuses the right half of a pair instead of moving to its partner.
// The pan driver must exist already.
bool cEastComponentBlock::CreateSendPanLink(sChannelStripKey sendKey, cChannel* other, int position, UBYTE remove)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cChannel* send = holder->GetChannel(sendKey);
    cRoutingManager* routing = holder->GetRoutingManager();
    if (!send || !other || !routing || !send->IsValid() || !other->IsValid() || !send->IsLeftHandSide() ||
        !other->IsLeftHandSide())
        return false;
    cChannel* source = send->IsMatrix() ? other : send;
    cChannel* destination = send->IsMatrix() ? send : other;
    const sRoutingParams record = routing->GetRoutingInfo(source, destination);
    char object[sParameterLinkingCommand::kPathSize] = {};
    const int offset = record.GetParamOffset(source, destination, object);
    bool allowed = false;
    // A pan needs something stereo to act on. If the record's type differs from the destination's,
    // the destination has to be stereo; otherwise the source has to be, and of the mains feeding a
    // non-matrix 0 and 1 qualify.
    if (record.mChannelType != sRoutingParams::Translate(destination->GetChannelStripKey().mType)) {
        allowed = destination->IsStereo();
    } else if (!source->IsMain() || destination->IsMatrix()) {
        allowed = source->IsStereo();
    } else {
        const UBYTE main = source->GetChannelStripKey().mNumber;
        if (main > 5) {
            QZ_ERROR("Unhandled Main ChannelStripTypeNumber: %d", int(main));
            return false;
        }
        allowed = main <= 1;
    }
    if (record.mPanBase == 0 || !allowed)
        return false;
    mPositions[position].panControl->Link(object, UWORD(record.mPanBase + offset), remove, true);
    return true;
}

// Chooses where the compressor type is read from: the locked channel's compressor object, or the
// selector, which stands for whatever channel is selected. Following the mix offers no source and
// returns false.
bool cEastComponentBlock::AttemptToLinkCompressorTypeWatcher()
{
    switch (GetBehaviour()) {
    case eSoftRotaryChannelLocked: {
        cChannel* channel = LockedChannel();
        if (!channel || !channel->HasComp())
            return false;
        mTypeWatcher->Link(DynamicsName(channel, true).constData(), 4104, 0, 1);
        return true;
    }
    case eSoftRotaryFollowSel: mTypeWatcher->Link(SelectorName().constData(), 4169, 0, 1); return true;
    case eSoftRotaryFollowMix: return false;
    default: QZ_ERROR("AttemptToLink Unknown behaviour: %d", int(GetBehaviour())); return false;
    }
}

// Gate and compressor blocks have an In switch, and compressor blocks also a peak LED. Both
// objects are replaced under the poll lock, while the assignments are made after it is released.
// mInLinked and mPeakLinked record success, and CreateAllSoftRotaryLinks connects the hardware by
// them.
void cEastComponentBlock::CreateInAndPeakDrivers()
{
    using namespace EastComponentBlockLocal;
    {
        cSyscallPollLocker lock;
        delete mInSwitch;
        delete mPeak;
        mInSwitch = nullptr;
        mPeak = nullptr;
        mInLinked = mPeakLinked = false;
        if (IsCompressorBlock() || IsGateBlock())
            mInSwitch = new cEastSwitchIntermediate(ObjectName("East Page %d %s In Switch").constData());
        if (IsCompressorBlock())
            mPeak = new cEastPeakIntermediate(ObjectName("East Page %d %s Peak LED").constData());
    }
    if (!mInSwitch)
        return;
    const QByteArray inName(mInSwitch->GetObjectName());
    const UBYTE lockedType = mBlock.Field(sSoftControlBlock::eLockedStripType);
    switch (GetBehaviour()) {
    case eSoftRotaryChannelLocked: {
        cChannel* channel = LockedChannel();
        const bool linkable = channel && (IsCompressorBlock() ? channel->HasComp() : channel->HasGate());
        if (!linkable) {
            QZ_ERROR("SoftRotaryBlockType: %d  for ChannelStripType: %d cant be linked", int(GetBlockType()),
                     int(lockedType));
            break;
        }
        // Two-way, so a change made at the surface reaches the engine and a change in the engine
        // reaches the LED.
        Assign(DynamicsName(channel, IsCompressorBlock()).constData(), IsCompressorBlock() ? 4103 : 4101,
               inName.constData(), cEastSwitchIntermediate::M_STATE, true, 0, 1);
        mInLinked = true;
        break;
    }
    case eSoftRotaryFollowSel:
        Assign(SelectorName().constData(), IsCompressorBlock() ? 4168 : 4127, inName.constData(),
               cEastSwitchIntermediate::M_STATE, true, 0, 1);
        mInLinked = true;
        break;
    case eSoftRotaryFollowMix: break;
    default: QZ_ERROR("AttemptToLink Unknown behaviour: %d", int(GetBehaviour())); break;
    }
    if (!mPeak)
        return;
    const QByteArray peakName(mPeak->GetObjectName());
    if (GetBehaviour() == eSoftRotaryChannelLocked) {
        cChannel* channel = LockedChannel();
        if (!channel || !channel->HasComp()) {
            QZ_ERROR("SoftRotaryBlockType: %d  for ChannelStripType: %d cant be linked", int(GetBlockType()),
                     int(lockedType));
            return;
        }
        // A stereo channel needs a second meter point, derived from the first. If none exists,
        // type 0 and number 0 are used, and the peak is linked all the same.
        const sMeterPoint point = channel->GetPostCompMeterPoint();
        if (channel->IsStereo()) {
            sMeterPoint right;
            if (!cGUIMeteringUtility::GetRHSMeterPoint(point, right)) {
                QZ_ERROR("Cant create a RHS Meter point for eMeterType:%d,  TypeNumber:%d", int(point.mType),
                         int(point.mNumber));
                right = sMeterPoint{eMeterType(0), 0};
            }
            mPeak->SetStereo(true);
            Assign(kMeteringRepeater, cMeteringUtility::GetParamPoint(point), peakName.constData(),
                   cEastPeakIntermediate::M_RIGHT_LEVEL, false, 0, 0);
            Assign(kMeteringRepeater, cMeteringUtility::GetParamPoint(right), peakName.constData(),
                   cEastPeakIntermediate::M_LEVEL, false, 0, 0);
        } else {
            Assign(kMeteringRepeater, cMeteringUtility::GetParamPoint(point), peakName.constData(),
                   cEastPeakIntermediate::M_LEVEL, false, 0, 0);
        }
        mPeakLinked = true;
    } else if (GetBehaviour() == eSoftRotaryFollowSel) {
        Assign(kMeteringRepeater, kFollowSelPeak, peakName.constData(), cEastPeakIntermediate::M_STATE, false, 0, 0);
        mPeakLinked = true;
    }
}

// Connects one driver with the surface's soft rotary at the same position; the three parameters
// are a base for the half plus the position. Nothing happens for a position without a driver.
void cEastComponentBlock::CreatePhysicalRotaryLinks(int p, UBYTE remove)
{
    const char* manager = cTFTSoftRotaryManager::NameFor(mType);
    cUserControlDriverWrapper* control = mPositions[p].control;
    if (!manager || !control)
        return;
    const UWORD range = UWORD((mUpper ? kSurfaceRange : kLowerSurfaceRange) + p);
    const UWORD value = UWORD((mUpper ? kSurfaceValue : kLowerSurfaceValue) + p);
    const UWORD delta = UWORD((mUpper ? kSurfaceDelta : kLowerSurfaceDelta) + p);
    // A delta control takes the rotary's movement on its own parameter and gets neither range nor
    // value link.
    if (mPositions[p].delta) {
        cNetObject* object = control->GetAudioObject();
        if (object)
            EastComponentBlockLocal::Assign(manager, delta, object->GetObjectName(), 4100, false, remove, 0);
        return;
    }
    control->ReverseLinkRange(manager, range, remove);
    control->ReverseLink(manager, value, remove, true);
}

// Makes (0) or removes (255) the links between this block and the surface. What to link is worked
// out anew from the current state, so a removal must run while the channel, compressor type and
// link flags are as they were at creation; FollowChannel and CompressorTypeChanged therefore call
// it before they change them. Positions without a link have their LED set too, to colour 0.
void cEastComponentBlock::CreateAllSoftRotaryLinks(UBYTE remove)
{
    using namespace EastComponentBlockLocal;
    cTFTSoftRotaryManager* manager = SoftRotaryManager(mType);
    const char* managerName = cTFTSoftRotaryManager::NameFor(mType);
    for (int p = 0; p < kPositions; ++p) {
        UBYTE colour = 0;
        if (CouldControlBeConnected(p, false)) {
            CreatePhysicalRotaryLinks(p, remove);
            colour = remove ? 0 : mBlock.LEDColour(p);
        }
        if (manager)
            manager->SetRotaryLEDColour(mUpper, UBYTE(p), eRGBLEDColours(colour));
    }
    // The key is connected under the user's permission, and for a block that follows the selection
    // also when the selected channel has the matching gate or compressor; its engine link exists
    // regardless of the channel.
    bool inKey = mInLinked && mInSwitch && HavePermission();
    if (inKey && GetBehaviour() == eSoftRotaryFollowSel)
        inKey = mSelectedChannel && (IsCompressorBlock() ? mSelectedChannel->HasComp() : mSelectedChannel->HasGate());
    if (inKey && managerName) {
        Assign(managerName, mUpper ? kInKeyUpper : kInKeyLower, mInSwitch->GetObjectName(),
               cEastSwitchIntermediate::M_PRESS, false, remove, 0);
        Assign(mInSwitch->GetObjectName(), cEastSwitchIntermediate::M_STATE, managerName,
               mUpper ? kInLEDUpper : kInLEDLower, false, remove, 1);
    }
    // The LED is switched off on removal, and also when the key is not connected, so it does not
    // keep a state from earlier links.
    if ((!inKey || remove) && manager)
        manager->TurnOffInSwitchLED(mUpper);
    // The peak LED is an indicator and needs no permission.
    const bool peak = mPeakLinked && mPeak;
    if (peak && managerName)
        Assign(mPeak->GetObjectName(), cEastPeakIntermediate::M_STATE, managerName,
               mUpper ? kPeakLEDUpper : kPeakLEDLower, false, remove, 1);
    if ((!peak || remove) && manager)
        manager->TurnOffPeakLED(mUpper);
}

// A repeated call does nothing, so links are not made twice. The flag is set before
// ShowHideControls, which shows titles by it.
void cEastComponentBlock::Link()
{
    if (mLinked)
        return;
    mLinked = true;
    CreateAllSoftRotaryLinks(0);
    ShowHideControls();
}

// The mirror of Link. The controls' engine links stay, so the screen still follows the engine and
// a later Link restores just the surface side.
void cEastComponentBlock::Unlink()
{
    if (!mLinked)
        return;
    mLinked = false;
    CreateAllSoftRotaryLinks(255);
    for (sPosition& position : mPositions)
        if (position.pan)
            position.pan->PublicRequestDisconnection();
    ShowHideControls();
}

// Shows title, names and special block without surface links; the rotaries do not depend on this
// flag.
void cEastComponentBlock::ForceControls(bool forced)
{
    if (mForced == forced)
        return;
    mForced = forced;
    ShowHideControls();
}

// Returns whether the block needs a permission, and which one. A compressor needs
// eUP_InputDynamics on an input and eUP_MixCompressor elsewhere, hence the question what kind of
// channel it works on. A locked block answers that from its stored strip type, without a channel;
// the following ones need the channel, and channelKnown is false if there is none. Block types
// outside 1 to 8 need no permission and leave the argument unchanged.
bool cEastComponentBlock::RequiredPermission(eUserPermissions& permission, bool& channelKnown) const
{
    bool input = false;
    channelKnown = true;
    if (GetBehaviour() == eSoftRotaryChannelLocked) {
        input = mBlock.Field(sSoftControlBlock::eLockedStripType) == eInputChannelStrip;
    } else {
        cChannel* channel = BehaviourChannel();
        channelKnown = channel != nullptr;
        input = channel && channel->IsInputKind();
    }
    switch (GetBlockType()) {
    case 1:
    case 2: permission = eUP_InputDynamics; return true;
    case 3:
    case 4: permission = input ? eUP_InputDynamics : eUP_MixCompressor; return true;
    case 5:
    case 6: permission = eUP_FXParameters; return true;
    case 7: permission = eUP_ChannelRouting; return true;
    case 8: permission = eUP_SceneRecall; return true;
    default: return false;
    }
}

bool cEastComponentBlock::HavePermission() const
{
    cUserPermissionSource* source = cUserPermissionSource::Get();
    if (!source)
        return true;
    eUserPermissions permission = eUP_NumberOfPermissions;
    bool channelKnown = true;
    const bool needed = RequiredPermission(permission, channelKnown);
    // Checked before the result: without a channel to follow, the answer is no even for a block
    // that needs no permission.
    if (!channelKnown)
        return false;
    return !needed || source->GetCurrentUserPermission(permission);
}

// Has to run after a followed channel changes, because a compressor block may move from an input
// to a mix and then needs the other permission.
void cEastComponentBlock::UpdatePermissionBlockers()
{
    eUserPermissions permission = eUP_NumberOfPermissions;
    bool channelKnown = true;
    const bool needed = RequiredPermission(permission, channelKnown);
    for (sPosition& position : mPositions)
        if (position.blocker)
            position.blocker->RequirePermission(needed, permission);
}

// Answers for two uses: with ignorePermission for what is shown on screen, without it for what is
// connected to the surface. So a user without permission still sees the controls, but the physical
// rotaries stay off. A position whose engine link failed is refused in both cases.
bool cEastComponentBlock::CouldControlBeConnected(int position, bool ignorePermission) const
{
    if (!mPositions[position].controlLinked)
        return false;
    if (!ignorePermission && !HavePermission())
        return false;
    const eSoftRotaryControlType type = GetControlType(GetBlockType(), UBYTE(position));
    const bool attackRelease = type == eCompAttack || type == eCompRelease;
    const auto sendUsable = [this, position] {
        cChannel* send = cUIManagerHolder::Instance()->GetChannel(mBlock.SendChannel(position));
        return send && send->IsValid() && send->IsLeftHandSide();
    };
    switch (GetBehaviour()) {
    case eSoftRotaryChannelLocked: {
        if (!attackRelease)
            return true;
        cChannel* channel = cUIManagerHolder::Instance()->GetChannel(mBlock.LockedChannel());
        return channel && channel->IsLeftHandSide() && channel->HasComp() && int(mCompressorType) < 2;
    }
    case eSoftRotaryFollowSel:
        if (EastComponentBlockLocal::IsGateControl(type))
            return mSelectedChannel && mSelectedChannel->HasGate();
        // Tested before the general compressor case, which would also accept these two and ignore
        // the type.
        if (attackRelease)
            return mSelectedChannel && mSelectedChannel->HasComp() && int(mCompressorType) < 2;
        if (EastComponentBlockLocal::IsCompressorControl(type))
            return mSelectedChannel && mSelectedChannel->HasComp();
        if (type == eSendLevel)
            return sendUsable();
        return true;
    case eSoftRotaryFollowMix: return type == eSendLevel ? sendUsable() : true;
    default: return true;
    }
}

// Keeps the lower compressor block's title and special block visible when no rotary is. With
// compressor type 3, attack and release are refused, yet the type is not above 4, so a channel
// with a compressor still makes the block active.
bool cEastComponentBlock::CouldBlockBeActive() const
{
    if (GetBlockType() != eSoftRotaryBlockCompressorLower || int(mCompressorType) > 4)
        return false;
    cChannel* channel = nullptr;
    if (GetBehaviour() == eSoftRotaryChannelLocked) {
        channel = cUIManagerHolder::Instance()->GetChannel(mBlock.LockedChannel());
        if (channel && !channel->IsLeftHandSide())
            channel = nullptr;
    } else if (GetBehaviour() == eSoftRotaryFollowSel) {
        channel = mSelectedChannel;
    }
    return channel && channel->HasComp();
}

void cEastComponentBlock::ShowControlsComponents(int p)
{
    sPosition& position = mPositions[p];
    position.label->show();
    position.rotary->show();
    const bool send = GetControlType(GetBlockType(), UBYTE(p)) == eSendLevel;
    position.value->setVisible(!send && IsValueWidgetVisible(p));
    position.label2->setVisible(send);
    if (position.pan)
        position.pan->setVisible(position.panLinked);
}

void cEastComponentBlock::HideControlsComponents(int p)
{
    sPosition& position = mPositions[p];
    position.label->hide();
    position.label2->hide();
    position.value->hide();
    position.rotary->hide();
    if (position.pan)
        position.pan->hide();
}

// Rotaries are shown by what could be connected, whether or not the block is linked to the
// surface; titles and the special block also depend on mLinked and mForced. It has to be called
// after changes of links, channel or compressor type.
void cEastComponentBlock::ShowHideControls()
{
    for (int p = 0; p < kPositions; ++p) {
        if (CouldControlBeConnected(p, true))
            ShowControlsComponents(p);
        else
            HideControlsComponents(p);
    }
    ShowHideTitleLabelsAndSpecialBlock();
}

void cEastComponentBlock::ShowHideTitleLabelsAndSpecialBlock()
{
    bool active = false;
    if (mLinked || mForced) {
        for (int p = 0; p < kPositions && !active; ++p)
            active = CouldControlBeConnected(p, true);
        active = active || CouldBlockBeActive();
    }
    const UBYTE type = GetBlockType();
    const bool fx = type == eSoftRotaryBlockFXUpper || type == eSoftRotaryBlockFXLower;
    // FX blocks keep title and program name even when inactive. The lower gate and compressor
    // blocks show no channel name, and the rest show title, name and number together.
    if (fx) {
        mTitle->show();
        mFXProgramName->show();
        mChannelName->hide();
        mChannelTypeNumber->hide();
    } else if (type == eSoftRotaryBlockGateLower || type == eSoftRotaryBlockCompressorLower) {
        mTitle->setVisible(active);
        mChannelName->hide();
        mChannelTypeNumber->hide();
    } else {
        mTitle->setVisible(active);
        mChannelName->setVisible(active);
        mChannelTypeNumber->setVisible(active);
    }
    if (!fx)
        mFXProgramName->hide();
    if (mSpecialBlock)
        mSpecialBlock->setVisible(active);
}

// Fills the name texts and listens for renaming. An earlier connection is not dropped here, so
// DisconnectChannelNameConnection has to run first, as in FollowChannel; otherwise the old channel
// could still change the text.
void cEastComponentBlock::SetChannelNameInfo()
{
    cChannel* channel = nullptr;
    switch (GetBehaviour()) {
    case eSoftRotaryFollowMix: channel = mCurrentMix; break;
    case eSoftRotaryFollowSel: channel = mSelectedChannel; break;
    case eSoftRotaryChannelLocked: {
        const UBYTE type = GetBlockType();
        if (type == 1 || type == 3 || type == 7) {
            channel = LockedChannel();
            if (channel && !channel->IsValid())
                channel = nullptr;
        }
        break;
    }
    default:
        QZ_ERROR("SetChannelNameInfo Unknown behaviour: %d", int(GetBehaviour()));
        break;
    }
    if (!channel) {
        mChannelName->SetText(QString());
        mChannelTypeNumber->SetText(QString());
        return;
    }
    mNameChannel = channel;
    mNameConnection = connect(channel, &cChannel::ChannelNameChanged, this,
                              [this](QString name, cChannel*) { ChannelNameChanged(name); });
    mChannelName->SetText(channel->GetName());
    if (channel->IsMain())
        mChannelTypeNumber->SetText(
            cProjectUIUtility::GetMainChannelTypeDescription(channel->GetChannelStripKey().mNumber));
    else
        mChannelTypeNumber->SetText(
            tr("%1 %2", "%1:Channel type, %2:Channel number")
                .arg(cProjectUIUtility::GetChannelTypeShortName(channel->GetChannelStripKey().mType, true),
                     channel->GetChannelNumberString()));
}

void cEastComponentBlock::DisconnectChannelNameConnection()
{
    disconnect(mNameConnection);
    mNameConnection = {};
    mNameChannel = nullptr;
    mChannelName->SetText(QString());
    mChannelTypeNumber->SetText(QString());
}

void cEastComponentBlock::ChannelNameChanged(QString ChannelName)
{
    mChannelName->SetText(ChannelName);
}

// The member passed by reference is mSelectedChannel or mCurrentMix. All removals come before it
// is overwritten, because the links are found again by the old channel; all creations come after.
// The permission blockers are updated in between, since they depend on the new channel.
void cEastComponentBlock::FollowChannel(cChannel*& member, cChannel* channel, bool tellSpecialBlock)
{
    if (mLinked)
        CreateAllSoftRotaryLinks(255);
    DisconnectChannelNameConnection();
    const bool send = GetBlockType() == eSoftRotaryBlockSendLevels;
    if (send)
        for (int p = 0; p < kPositions; ++p) {
            if (mPositions[p].controlLinked)
                CreateSendLevelLink(mBlock.SendChannel(p), member, p, 255);
            if (mPositions[p].panLinked)
                CreateSendPanLink(mBlock.SendChannel(p), member, p, 255);
            mPositions[p].controlLinked = mPositions[p].panLinked = false;
        }
    member = channel;
    UpdatePermissionBlockers();
    if (tellSpecialBlock && mSpecialBlock)
        mSpecialBlock->SetSelectedChannel(channel);
    if (send)
        for (int p = 0; p < kPositions; ++p) {
            // Tried for each existing driver, including those whose link failed before: the new
            // channel may have a route that the old one lacked.
            if (mPositions[p].control)
                mPositions[p].controlLinked = CreateSendLevelLink(mBlock.SendChannel(p), member, p, 0);
            if (mPositions[p].panControl)
                mPositions[p].panLinked = CreateSendPanLink(mBlock.SendChannel(p), member, p, 0);
        }
    SetChannelNameInfo();
    if (mLinked) {
        CreateAllSoftRotaryLinks(0);
        ShowHideControls();
    } else if (mForced) {
        ShowHideControls();
    }
}

void cEastComponentBlock::ChangeChannel(cChannel* Channel)
{
    if (GetBehaviour() == eSoftRotaryFollowSel)
        FollowChannel(mSelectedChannel, Channel, true);
}

void cEastComponentBlock::MixChannelChanged(cChannel* Channel)
{
    if (GetBehaviour() == eSoftRotaryFollowMix)
        FollowChannel(mCurrentMix, Channel, false);
}

// A new program type changes the meaning of the rotaries, so labels, values and drivers are
// renewed. The engine links are made inside CreateUserControlDriver; the surface links have to be
// made again here for the new drivers.
void cEastComponentBlock::IFXDSPProgTypeChanged(cFXUnit* unit)
{
    const UBYTE type = GetBlockType();
    if ((type != eSoftRotaryBlockFXUpper && type != eSoftRotaryBlockFXLower) || unit != FXUnit())
        return;
    // No queued link may name a control that goes.
    cBuilderIdleWait::WaitUntilIdle();
    mFXProgramName->SetText(unit->GetProgramName());
    for (int p = 0; p < kPositions; ++p) {
        mPositions[p].label->SetText(GetControlLabel(p));
        mPositions[p].value->setVisible(IsValueWidgetVisible(p));
        CreateUserControlDriver(p);
    }
    if (mLinked)
        CreateAllSoftRotaryLinks(0);
    if (mLinked || mForced)
        ShowHideControls();
}

// The surface links are removed while mCompressorType still holds the old type. Going from type 1
// to 2 with the order reversed, CouldControlBeConnected would already refuse attack and release,
// and their links would stay behind.
void cEastComponentBlock::CompressorTypeChanged()
{
    const eCompressType type = mTypeWatcher->GetCompressorType();
    if (mSpecialBlock)
        mSpecialBlock->CompressorTypeChanged(type);
    if (mLinked) {
        CreateAllSoftRotaryLinks(255);
        mCompressorType = type;
        CreateAllSoftRotaryLinks(0);
    } else {
        mCompressorType = type;
    }
    // Position 0 of the upper compressor block is the ratio. Its list changes with the type while
    // the index is kept, so the driver and its link can stay.
    if (GetBlockType() == eSoftRotaryBlockCompressorUpper)
        if (auto* ratio = qobject_cast<cUserControlDataRepresenter*>(mPositions[0].control))
            ratio->SetDataSetSameIndex(cProjectUIUtility::GetCompressorRatioRepresentedData(mCompressorType));
    if (mLinked || mForced)
        ShowHideControls();
}

void cEastComponentBlock::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mSwiped = false;
    mPressPosition = event->pos();
}

// Turns a drag into at most one page change for each press. With a threshold of 10, a drag of 11
// to the right emits PageLeft, and one of 8 that stays inside does nothing. mSwiped then blocks
// further moves and keeps the release from counting as a tap.
void cEastComponentBlock::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || mSwiped)
        return;
    const QPoint at = event->pos();
    const int dx = at.x() - mPressPosition.x();
    // Distance beyond an edge: with an extent of 100, -4 gives 4, 50 gives 0 and 107 gives 7.
    const auto outside = [](int v, int extent) { return v < 0 ? -v : (v > extent ? v - extent : 0); };
    const int ox = outside(at.x(), width());
    const int oy = outside(at.y(), height());
    const int t = mSwipeThreshold;
    // A point that lies the threshold or more outside the block is ignored.
    if (ox >= t || oy >= t)
        return;
    // Just leaving the block counts as a swipe too, even if the movement is short. The sign of dx
    // alone gives the direction, so a straight vertical exit pages right.
    if (ox > 0 || oy > 0 || std::abs(dx) > t) {
        mSwiped = true;
        if (dx > 0)
            emit PageLeft();
        else
            emit PageRight();
    }
}

// A tap, that is a release without a swipe, opens the processing tab that matches the block's
// dynamics. Blocks that do not follow the selection do not react.
void cEastComponentBlock::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (!mSwiped && GetBehaviour() == eSoftRotaryFollowSel)
        if (cUserInterfaceDialog* dialog = cTouchScreenApplicationServices::Dialog()) {
            if (IsCompressorBlock())
                dialog->ChangeProccessingTab(PROCESSING_STATE_COMP);
            else if (IsGateBlock())
                dialog->ChangeProccessingTab(PROCESSING_STATE_GATE);
        }
    mSwiped = false;
}

// Positions are in design units, scaled when applied. Null widgets are skipped, as the special
// block and the pans exist for some block types only.
void cEastComponentBlock::Layout()
{
    const auto place = [](QWidget* widget, int x, int y) {
        if (widget)
            widget->move(cScreenScaling::GetScaledGeometry(x, y, 0, 0).topLeft());
    };
    const auto rect = [](QWidget* widget, int x, int y, int w, int h) {
        if (widget)
            widget->setGeometry(cScreenScaling::GetScaledGeometry(x, y, w, h));
    };
    rect(mTitle, 5, 1, 95, 24);
    rect(mChannelName, 5, 26, 45, 20);
    rect(mChannelTypeNumber, 50, 26, 60, 20);
    rect(mFXProgramName, 5, 26, 100, 20);
    struct sSpot {
        int lx, ly, vx, vy, rx, ry;
    };
    static const sSpot kGate1[] = {{40, 120, 40, 140, 10, 130}, {10, 140, 10, 160, 77, 150}, {40, 200, 40, 220, 10, 210}};
    static const sSpot kGate2[] = {{40, 120, 40, 140, 10, 130}, {10, 170, 10, 190, 77, 180}, {40, 220, 40, 240, 10, 230}};
    static const sSpot kFX[] = {{40, 60, 40, 90, 1, 70}, {3, 135, 3, 165, 69, 145}, {40, 210, 40, 240, 1, 220}};
    static const sSpot kSend[] = {{48, 60, 48, 80, 3, 70}, {48, 135, 48, 155, 3, 145}, {48, 210, 48, 230, 3, 220}};
    // Each pan sits 25 above its rotary: 45 and 70, 120 and 145, 195 and 220.
    static const int kPanY[] = {45, 120, 195};
    const sSpot* spots = nullptr;
    // Compressor blocks use the gate tables crosswise: the upper one takes the lower gate's spots
    // and the lower one the upper gate's.
    switch (GetBlockType()) {
    case 1: spots = kGate1; rect(mSpecialBlock, 4, 51, 101, 65); break;
    case 2: spots = kGate2; rect(mSpecialBlock, 4, 10, 101, 100); break;
    case 3: spots = kGate2; rect(mSpecialBlock, 4, 51, 101, 65); break;
    case 4: spots = kGate1; rect(mSpecialBlock, 4, 10, 101, 100); break;
    case 5:
    case 6: spots = kFX; break;
    case 7: spots = kSend; break;
    default: return;
    }
    for (int p = 0; p < kPositions; ++p) {
        const sSpot& spot = spots[p];
        place(mPositions[p].label, spot.lx, spot.ly);
        place(mPositions[p].rotary, spot.rx, spot.ry);
        if (GetBlockType() == 7) {
            place(mPositions[p].label2, spot.vx, spot.vy);
            place(mPositions[p].pan, 0, kPanY[p]);
        } else {
            place(mPositions[p].value, spot.vx, spot.vy);
        }
    }
}
