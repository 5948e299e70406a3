/*
 * Makes and removes the assignments that feed a strip's drivers, with one function and a `remove`
 * flag for both directions. The commands go out through CreateAssignmentsUtility, apart from the
 * EQ's, which go through the cPEQNetObject. The socket, meter and pan groups keep their state with
 * the caller: a group that stands is not made again, and removal uses the stored name, parameter
 * or bank instead of a fresh lookup. A group therefore has to be removed before it can be made for
 * another channel.
 */
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelStripLinks.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelWidget.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/QZNetDrivers/PEQNetObject.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

namespace MultiChannelStripLinks {

std::string SurfacePrefix()
{
    const cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface ? surface->GetHostPrefix() : "";
}

std::string SurfaceMeteringRepeater() { return SurfacePrefix() + kMeteringRepeater; }

void Link(const char* source, UWORD sourceParameter, const QByteArray& destination, bool remove, bool sync)
{
    CreateAssignmentsUtility(source, sourceParameter, destination.constData(), 4096, false, remove ? 1 : 0,
                             sync ? 1 : 0);
}

void LinkFrom(const char* source, std::initializer_list<tParameterLink> links, bool remove)
{
    for (const tParameterLink& link : links)
        Link(source, link.first, link.second, remove, true);
}

cSocket* SocketOf(const cChannel* channel)
{
    // No channel, no source and a source whose parent is not a socket all give null, so callers
    // need one test.
    const cAudioSendPoint* source = channel ? channel->GetInputSource() : nullptr;
    if (!source || source->GetParentType() != PARENT_SOCKET)
        return nullptr;
    return dynamic_cast<cSocket*>(source->GetParent());
}

namespace {

// Forgets the group's socket once its links are gone.
void Unwatch(sSocketLinks& group)
{
    QObject::disconnect(group.mWatch);
    group.mWatch = QMetaObject::Connection();
    group.mSocket = nullptr;
    group.mLinked.clear();
    group.mMade = false;
}

// Finds the socket patched to the channel's input and watches it.
template <typename tSignal>
cSocket* Watch(sSocketLinks& group, const cChannel* channel, tSignal changed, QObject* backEnd,
               const std::function<void()>& refresh)
{
    // The old watch is dropped first: a group that could not be made yet passes here on each
    // attempt, and the connections would pile up.
    QObject::disconnect(group.mWatch);
    group.mWatch = QMetaObject::Connection();
    group.mSocket = SocketOf(channel);
    if (group.mSocket)
        group.mWatch = QObject::connect(group.mSocket.data(), changed, backEnd, [refresh] { refresh(); });
    return group.mSocket;
}

} // namespace

void LinkSocketPreamp(sSocketLinks& group, const cChannel* channel, const cQtSignalSlotContinuousControllerDriver* gain,
                      const cQtSignalSlotSwitchDriver* pad, const cQtSignalSlotSwitchDriver* phantomPower,
                      QObject* backEnd, const std::function<void()>& refresh, bool remove)
{
    // One list serves both directions, so removal names the same pairs as making did. It reads
    // mLinked when called, so the name has to be set before the links are made.
    auto linkAll = [&](bool r) {
        LinkFrom(group.mLinked.constData(),
                 {{4097, DriverPath(gain)}, {4099, DriverPath(pad)}, {4098, DriverPath(phantomPower)}}, r);
    };
    if (remove) {
        if (group.mMade)
            linkAll(true);
        // Comes after the removal commands, because it clears the name they use as their source.
        Unwatch(group);
        return;
    }
    if (group.mMade || !channel)
        return;
    cSocket* socket = Watch(group, channel, &cSocket::HasPreampChanged, backEnd, refresh);
    // Leaves the watch standing although nothing was linked, so that `refresh` can make the group
    // once the socket's preamp appears.
    if (!socket || !socket->HasPreamp() || !socket->GetPreampName()[0])
        return;
    group.mLinked = socket->GetPreampName();
    linkAll(false);
    group.mMade = true;
}

void LinkSocketSRCBypass(sSocketLinks& group, const cChannel* channel, const cQtSignalSlotSwitchDriver* bypass,
                         QObject* backEnd, const std::function<void()>& refresh, bool remove)
{
    if (remove) {
        if (group.mMade)
            Link(group.mLinked.constData(), 4096, DriverPath(bypass), true, true);
        Unwatch(group);
        return;
    }
    if (group.mMade || !channel)
        return;
    cSocket* socket = Watch(group, channel, &cSocket::HasSRCBypassChanged, backEnd, refresh);
    if (!socket || !socket->HasSRCBypass())
        return;
    if (!socket->GetDigitalInputName()[0])
        QZ_ERROR("Empty SRC source path");
    // Queued all the same: the socket may name its input later.
    group.mLinked = socket->GetDigitalInputName();
    Link(group.mLinked.constData(), 4096, DriverPath(bypass), false, true);
    group.mMade = true;
}

void LinkMeter(UWORD& linked, const QByteArray& destination, UWORD destinationParameter, UWORD meterParameter,
               const std::string& repeater, bool remove)
{
    if (remove) {
        // `linked` is both the parameter and the flag that a link stands; 0 means none.
        if (!destination.isEmpty() && linked)
            CreateAssignmentsUtility(repeater.c_str(), linked, destination.constData(), destinationParameter, false, 1,
                                     0);
        linked = 0;
        return;
    }
    if (destination.isEmpty() || !meterParameter || linked)
        return;
    linked = meterParameter;
    CreateAssignmentsUtility(repeater.c_str(), meterParameter, destination.constData(), destinationParameter, false, 0,
                             0);
}

void LinkPan(int& panBank, const QByteArray& destination, const cMultiChannelWidget* widget, int stripIndex,
             bool remove)
{
    int bank = panBank;
    if (!remove) {
        // Made once per channel, on the bank the page shows now.
        if (!widget || panBank != kNoPanBank)
            return;
        // Kept in a local until the bank is known to be valid, so a rejected bank leaves panBank
        // at kNoPanBank and a later call can still link.
        bank = widget->GetCurrentBank();
    } else if (bank == kNoPanBank) {
        return;
    }
    static const char* const kSwitchers[] = {"Channel Left Bank Switcher", "Channel Middle Bank Switcher",
                                             "Channel Right Bank Switcher"};
    // Has to precede the lookup below, which uses the bank as an index into the three names.
    if (bank < eBankLeft || bank > eBankRight) {
        QZ_ERROR("Unknown bank");
        return;
    }
    const std::string switcher = SurfacePrefix() + kSwitchers[bank];
    // Strip 3, for example, is fed by parameter 4257 + 3 = 4260 of its bank's switcher.
    Link(switcher.c_str(), UWORD(kPanParameterBase + stripIndex), destination, remove, true);
    panBank = remove ? kNoPanBank : bank;
}

void LinkEQBands(cPEQNetObject* peq, const char* source, int bands, bool remove)
{
    if (!peq || !source)
        return;
    const UBYTE r = remove ? 1 : 0;
    const int n = bands;
    peq->LinkBypass(source, 4099, r);
    // Each kind of band parameter lies in a block of n consecutive numbers from 4102 on. With 4
    // bands, band 1 gets 4123, 4127, 4107, 4111, 4103 and 4115, in the order of the arguments; a
    // wrong band count would shift every block but the first.
    for (int i = 0; i < n; ++i)
        peq->LinkBand(i, source, UWORD(4102 + 5 * n + i), UWORD(4102 + 6 * n + i), UWORD(4102 + n + i),
                      UWORD(4102 + 2 * n + i), UWORD(4102 + i), UWORD(4102 + 3 * n + i), r, false, 0, 0, 0, 0, 0, 0);
}

} // namespace MultiChannelStripLinks
