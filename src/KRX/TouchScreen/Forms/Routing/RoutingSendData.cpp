/*
 * Builds the controls for one channel's send and ties them to the mixer parameters of the route
 * between that channel and the selected one. The constructor only creates the controls; Link later
 * asks the routing manager for parameter bases, adds the offset for the channel pair, links or
 * unlinks the controls and sets the flags for level, pre/post and pan. The surround class runs the
 * base Link first and then links six more controls from fixed bases chosen by the kind of source
 * channel. Teardown has two stages, DestroyDrivers for the net objects and the destructors for the
 * controls, and both make the rotary let go first.
 */
#include "KRX/TouchScreen/Forms/Routing/RoutingSendData.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/QZNetDrivers/QMLListBoxBackend.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

// HasInstance is asked first so that Instance is not called without a holder. The result can be
// null: the rotary release then does nothing, and the constructors pass the null on to the
// backends.
cExternalControllerManagerBase* RoutingSendExternalManager()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
}

// Can be null for the same reason. Link treats that as an error and leaves its controls as they
// are.
cRoutingManager* RoutingSendRoutingManager()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetRoutingManager() : nullptr;
}

// Last argument for the links of the continuous controllers. The switches and the mode list pass a
// literal 1 in that place.
constexpr bool kRoutingSendTwoWay = true;

// The touch screen's rotary lets go of any of these controls it holds; its
// unlinking names the control's net object, so this comes before the object
// goes.
void RoutingSendReleaseRotary(std::initializer_list<QObject*> controls)
{
    if (cExternalControllerManagerBase* manager = RoutingSendExternalManager())
        for (QObject* control : controls)
            manager->DisconnectThisWidget(control);
}

} // namespace

// One base for each surround control. The values fill sSurroundBases by position, so reordering
// its fields would send controls to each other's parameters. LinkSurround adds the source's index:
// 5 on 0x3200 gives 0x3205. The bases are 0x80 apart, so an index above 127 would run into the
// next control's range.
const cRoutingSendData5P1::sSurroundBases cRoutingSendData5P1::kInputBases{0x3200, 0x3280, 0x3300,
                                                                           0x3380, 0x3400, 0x3480};
// Only 0x20 apart, which leaves room for indexes 0 to 31: 31 on 0x1880 gives 0x189F, while 32
// would give 0x18A0, the next base.
const cRoutingSendData5P1::sSurroundBases cRoutingSendData5P1::kFXReturnBases{0x1880, 0x18A0, 0x18C0,
                                                                              0x18E0, 0x1900, 0x1920};
// Spaced 0x40 apart, for indexes 0 to 63. The index here is the source's mix number, not its
// channel number.
const cRoutingSendData5P1::sSurroundBases cRoutingSendData5P1::kGroupBases{0x2100, 0x2140, 0x2180,
                                                                           0x21C0, 0x2200, 0x2240};
QStringList cRoutingSendData5P1::mSurroundModeDescriptions;
QList<UBYTE> cRoutingSendData5P1::mSurroundModeValues;

cRoutingSendData::cRoutingSendData(const char* namePart, cChannel* channel, cRoutingQuickWidget::eRoutingType type,
                                   QObject* parent)
    : QObject(parent), mChannel(channel), mType(type), mNamePart(namePart ? namePart : "")
{
    // A null channel is accepted: a default key then supplies the number and suffix, the getters
    // return empty or false values, and Link refuses to run.
    const sChannelStripKey key = channel ? channel->GetChannelStripKey() : sChannelStripKey();
    // One-based, while the suffix below keeps the key's own number. A key of type 1 and number 3
    // gives mNumber 4 and the suffix "1.3".
    mNumber = int(key.mNumber) + 1;
    mSuffix = QString::asprintf("%d.%d", int(key.mType), int(key.mNumber));

    cExternalControllerManagerBase* manager = RoutingSendExternalManager();
    // The leading words tell the controls of one send apart, and the name part, type and suffix
    // tell the sends apart. Keep each combination distinct when adding a control.
    mLevel = new cQMLContinuousControllerBackend(ControllerName("Routing Send Level %s %d %s").constData(),
                                                 kLevelMinimum, kLevelMaximum, true, manager);
    mOn = new cQtSignalSlotSwitchDriver(ControllerName("Routing Send On %s %d %s").constData(),
                                        kSwitchSignalDivider);
    mPrePost = new cQtSignalSlotSwitchDriver(ControllerName("Routing Pre Post %s %d %s").constData(),
                                             kSwitchSignalDivider);
    mPan = new cQMLContinuousControllerBackend(ControllerName("Routing Pan %s %d %s").constData(), 0, kPanMaximum,
                                               false, manager);

    // Passes on changes that start in the driver, so QML hears of them without a call to setSendOn
    // or setPrePost.
    connect(mOn, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this, &cRoutingSendData::sendOnChanged);
    connect(mPrePost, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cRoutingSendData::prePostChanged);
    // The signals are forwarded as they are because the getters read the channel on each call and
    // nothing is cached here. Qt drops the connections when either object is destroyed.
    if (channel) {
        connect(channel, qOverload<QColor>(&cChannel::ColourChanged), this, &cRoutingSendData::colourChanged);
        connect(channel, qOverload<QString>(&cChannel::NameChanged), this, &cRoutingSendData::nameChanged);
        connect(channel, &cChannel::ShortNameChanged, this, &cRoutingSendData::shortNameChanged);
        connect(channel, &cChannel::reallyShortNameChanged, this, &cRoutingSendData::reallyShortNameChanged);
        connect(channel, &cChannel::isHiddenFXChanged, this, &cRoutingSendData::hiddenChanged);
    }
}

cRoutingSendData::~cRoutingSendData()
{
    RoutingSendReleaseRotary({mLevel, mPan});
    delete mPrePost;
    delete mOn;
    delete mPan;
    delete mLevel;
}

// The pattern must hold %s, %d and %s in that order, for the name part, the type and the suffix. A
// result too long for the buffer is cut to kObjectNameSize - 1 characters plus the terminating
// zero.
QByteArray cRoutingSendData::ControllerName(const char* pattern) const
{
    char name[kObjectNameSize];
    // The temporary from toLatin1 lives until the end of this statement, so its pointer is good
    // for the call but must not be kept.
    std::snprintf(name, sizeof name, pattern, mNamePart.constData(), int(mType), mSuffix.toLatin1().constData());
    return QByteArray(name);
}

QString cRoutingSendData::shortName() const { return mChannel ? mChannel->ShortName() : QString(); }
QString cRoutingSendData::name() const { return mChannel ? mChannel->GetName() : QString(); }
QString cRoutingSendData::reallyShortName() const { return mChannel ? mChannel->reallyShortName() : QString(); }
QObject* cRoutingSendData::sendLevelBackend() const { return mLevel; }
QObject* cRoutingSendData::panBackend() const { return mPan; }
bool cRoutingSendData::prePost() const { return mPrePost && mPrePost->GetValue(); }
bool cRoutingSendData::sendOn() const { return mOn && mOn->GetValue(); }
// An FX return reports false even if its channel is stereo.
bool cRoutingSendData::stereo() const { return mChannel && mChannel->IsStereo() && !mChannel->IsFXReturnKind(); }
QColor cRoutingSendData::colour() const { return mChannel ? mChannel->GetQColour() : QColor(); }
bool cRoutingSendData::hidden() const { return mChannel && mChannel->isHiddenFX(); }
bool cRoutingSendData::isMain() const { return mChannel && mChannel->IsMain(); }

void cRoutingSendData::setPrePost(bool value)
{
    // Stopping on an equal value ends the round trip between QML and the driver: a binding that
    // writes back the value it has just received sets nothing and emits nothing.
    if (!mPrePost || mPrePost->GetValue() == value)
        return;
    mPrePost->setValue(value);
    emit prePostChanged(value);
}

void cRoutingSendData::setSendOn(bool value)
{
    if (!mOn || mOn->GetValue() == value)
        return;
    mOn->setValue(value);
    emit sendOnChanged(value);
}

void cRoutingSendData::SetHasLevel(bool has)
{
    // Emitting only on a real change means that moving between two channels with the same set of
    // controls does not make QML lay them out again. The two setters below work alike.
    if (has == mHasLevel)
        return;
    mHasLevel = has;
    emit hasLevelChanged(has);
}

void cRoutingSendData::SetHasPrePost(bool has)
{
    if (has == mHasPrePost)
        return;
    mHasPrePost = has;
    emit hasPrePostChanged(has);
}

void cRoutingSendData::SetHasPan(bool has)
{
    if (has == mHasPan)
        return;
    mHasPan = has;
    emit hasPanChanged(has);
}

// Linking and removing share this path, and remove is handed to each control unchanged. The flags
// depend on what the route offers and not on remove, so taking links away does not by itself clear
// them.
void cRoutingSendData::Link(cChannel* selected, UBYTE remove)
{
    cRoutingManager* routing = RoutingSendRoutingManager();
    // Returns before anything is touched, so earlier links and flags stay as they were.
    if (!routing || !selected || !mChannel) {
        QZ_ERROR("Routing send linked without a routing manager or channel");
        return;
    }
    // Type Input means that the selected channel is the source and this send stands for a
    // destination. For the other types the roles are swapped: the selected channel receives and
    // mChannel is the source.
    const bool toDestination = mType == cRoutingQuickWidget::Input;
    const sRoutingParams params = routing->GetRoutingInfo(selected, mChannel);
    // The destination goes first and the source second in both cases. This has to run before the
    // links below, which use mEngineObjectName and the offset.
    mParameterOffset = toDestination ? params.GetParamOffset(mChannel, selected, mEngineObjectName)
                                     : params.GetParamOffset(selected, mChannel, mEngineObjectName);
    const int offset = mParameterOffset;

    // A base of zero means that the route has no such parameter, so the control is left alone and
    // its flag cleared. Otherwise the parameter is base plus offset: a base of 0x2000 with offset
    // 3 would link 0x2003.
    if (params.mLevelBase && mLevel) {
        mLevel->Link(mEngineObjectName, UWORD(params.mLevelBase + offset), remove, kRoutingSendTwoWay);
        SetHasLevel(true);
    } else {
        SetHasLevel(false);
    }
    if (params.mOnBase && mOn && mOn->GetSwitchObject())
        mOn->Link(mEngineObjectName, UWORD(params.mOnBase + offset), remove, 1);
    // The switches are linked only if their net object exists. Without one, pre/post is reported
    // as absent even when the route has a base for it.
    if (params.mPrePostBase && mPrePost && mPrePost->GetSwitchObject()) {
        SetHasPrePost(true);
        mPrePost->Link(mEngineObjectName, UWORD(params.mPrePostBase + offset), remove, 1);
    } else {
        SetHasPrePost(false);
    }
    if (params.mPanBase && mPan) {
        mPan->Link(mEngineObjectName, UWORD(params.mPanBase + offset), remove, kRoutingSendTwoWay);
        cChannel* destination = toDestination ? mChannel : selected;
        // Pan is linked whenever the route has it, but is offered only where the destination is
        // stereo or a main. A mono mix therefore has a linked pan and a false flag.
        SetHasPan(destination->IsStereo() || destination->IsMain());
    } else {
        SetHasPan(false);
    }
}

// Gives up the net objects but keeps the controls: the pointers stay set, the getters still return
// the backends, and the destructor deletes them later.
void cRoutingSendData::DestroyDrivers()
{
    // The net objects go under the poll lock: the dispatch thread may be
    // delivering to them.
    cSyscallPollLocker lock;
    RoutingSendReleaseRotary({mLevel, mPan});
    if (mLevel)
        mLevel->DestroyDriver();
    if (mPan)
        mPan->DestroyDriver();
    if (mOn)
        mOn->DestroyDriver();
    if (mPrePost)
        mPrePost->DestroyDriver();
}

cRoutingSendData5P1::cRoutingSendData5P1(const char* namePart, cChannel* channel,
                                         cRoutingQuickWidget::eRoutingType type, QObject* parent)
    : cRoutingSendData(namePart, channel, type, parent)
{
    cExternalControllerManagerBase* manager = RoutingSendExternalManager();
    // X, Y and divergence run from 0 to kPanMaximum like the ordinary pan. The LFE and non-LFE
    // levels start at kLevelMinimum, but the non-LFE one has its own upper limit.
    mX = new cQMLContinuousControllerBackend(ControllerName("Routing Surround X %s %d %s").constData(), 0,
                                             kPanMaximum, false, manager);
    mY = new cQMLContinuousControllerBackend(ControllerName("Routing Surround Y %s %d %s").constData(), 0,
                                             kPanMaximum, false, manager);
    mDivergence = new cQMLContinuousControllerBackend(ControllerName("Routing Divergence %s %d %s").constData(), 0,
                                                      kPanMaximum, false, manager);
    mLFE = new cQMLContinuousControllerBackend(ControllerName("Routing LFE %s %d %s").constData(), kLevelMinimum,
                                               kLevelMaximum, true, manager);
    mNonLFE = new cQMLContinuousControllerBackend(ControllerName("Routing Non LFE %s %d %s").constData(),
                                                  kLevelMinimum, kNonLFEMaximum, true, manager);
    mModeList = new cQMLListBoxBackend(ControllerName("Routing LCR Mode %s %d %s").constData(),
                                       SurroundModeDescriptions(), SurroundModeValues(), manager, this);
}

cRoutingSendData5P1::~cRoutingSendData5P1()
{
    // Runs before the base destructor, so each destructor releases and deletes just the controls
    // that its own class created.
    RoutingSendReleaseRotary({mX, mY, mDivergence, mLFE, mNonLFE, mModeList});
    delete mX;
    delete mY;
    delete mDivergence;
    delete mLFE;
    delete mNonLFE;
    delete mModeList;
}

QStringList cRoutingSendData5P1::SurroundModeDescriptions()
{
    // Filled on the first call and then shared by all surround sends. Entries pair by position
    // with SurroundModeValues: LR is 0, LCR is 1 and LCR+ is 2, so both lists must change
    // together.
    if (mSurroundModeDescriptions.isEmpty())
        mSurroundModeDescriptions = QStringList{"LR", "LCR", "LCR+"};
    return mSurroundModeDescriptions;
}

QList<UBYTE> cRoutingSendData5P1::SurroundModeValues()
{
    if (mSurroundModeValues.isEmpty())
        mSurroundModeValues = QList<UBYTE>{0, 1, 2};
    return mSurroundModeValues;
}

QObject* cRoutingSendData5P1::surroundPanXBackend() const { return mX; }
QObject* cRoutingSendData5P1::surroundPanYBackend() const { return mY; }
QObject* cRoutingSendData5P1::divergenceBackend() const { return mDivergence; }
QObject* cRoutingSendData5P1::lfeBackend() const { return mLFE; }
QObject* cRoutingSendData5P1::nonLFEBackend() const { return mNonLFE; }
QObject* cRoutingSendData5P1::surroundModeListBackend() const { return mModeList; }

void cRoutingSendData5P1::Link(cChannel* selected, UBYTE remove)
{
    cRoutingSendData::Link(selected, remove);
    // The surround parameters belong to the source, so the same rule as in the base Link picks it.
    // The base call returns nothing, so this part goes on even after the base has refused, as long
    // as there is a source.
    cChannel* source = mType == cRoutingQuickWidget::Input ? selected : mChannel;
    if (!source)
        return;
    switch (source->GetChannelStripKey().mType) {
    case eInputChannelStrip: LinkInput(source, remove); break;
    case eFXReturnChannelStrip: LinkFXReturn(source, remove); break;
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip: LinkGroup(source, remove); break;
    // Other kinds of source have no surround bases here and keep only the base class's links.
    default: break;
    }
}

// The object is the source's own mixer name, not the mEngineObjectName that the base Link used for
// the route.
void cRoutingSendData5P1::LinkInput(cChannel* source, UBYTE remove)
{
    LinkSurround(source->GetMixerName(), source->GetChannelNumber(), kInputBases, remove);
}

void cRoutingSendData5P1::LinkFXReturn(cChannel* source, UBYTE remove)
{
    LinkSurround(source->GetMixerName(), source->GetChannelNumber(), kFXReturnBases, remove);
}

void cRoutingSendData5P1::LinkGroup(cChannel* source, UBYTE remove)
{
    LinkSurround(source->GetMixerName(), source->GetMixNumber(), kGroupBases, remove);
}

void cRoutingSendData5P1::LinkSurround(const char* object, int index, const sSurroundBases& bases, UBYTE remove)
{
    // Without an object name there is nothing to address, so all six controls are left as they
    // are.
    if (!object)
        return;
    if (mX)
        mX->Link(object, UWORD(bases.mX + index), remove, kRoutingSendTwoWay);
    if (mY)
        mY->Link(object, UWORD(bases.mY + index), remove, kRoutingSendTwoWay);
    // The list reaches its net object through a driver, and either may be absent; the mode is then
    // skipped while the other controls are still linked.
    if (mModeList && mModeList->GetDriver() && mModeList->GetDriver()->GetSwitchObject())
        mModeList->Link(object, UWORD(bases.mMode + index), remove, 1);
    if (mDivergence)
        mDivergence->Link(object, UWORD(bases.mDivergence + index), remove, kRoutingSendTwoWay);
    if (mLFE)
        mLFE->Link(object, UWORD(bases.mLFE + index), remove, kRoutingSendTwoWay);
    if (mNonLFE)
        mNonLFE->Link(object, UWORD(bases.mNonLFE + index), remove, kRoutingSendTwoWay);
}

void cRoutingSendData5P1::DestroyDrivers()
{
    cSyscallPollLocker lock;
    RoutingSendReleaseRotary({mX, mY, mDivergence, mLFE, mNonLFE, mModeList});
    // The base takes the poll lock again while this function holds it, so the code relies on a
    // lock that one thread may take twice. Holding it out here keeps the whole teardown, base and
    // surround, in one locked stretch.
    cRoutingSendData::DestroyDrivers();
    for (cQMLContinuousControllerBackend* backend : {mX, mY, mDivergence, mLFE, mNonLFE})
        if (backend)
            backend->DestroyDriver();
    // The mode list is of another type than the five in the loop, and its net object is destroyed
    // through its driver.
    if (mModeList && mModeList->GetDriver())
        mModeList->GetDriver()->DestroyDriver();
}
