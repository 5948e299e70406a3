#pragma once
// The link groups that the Bank page's strip back ends make alike: each one
// queues its link commands on the system builder, with the strip's driver as
// the destination, and keeps what it needs to remove exactly what it made.
#include "Common/Qt/QZTypes.h"

#include <QByteArray>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

class cChannel;
class cMultiChannelWidget;
class cPEQNetObject;
class cQtSignalSlotContinuousControllerDriver;
class cQtSignalSlotSwitchDriver;
class cSocket;

namespace MultiChannelStripLinks {

constexpr const char* kMeteringRepeater = "Metering Repeater";
// The pan rotary of strip i on a bank switcher is parameter 4257 + i.
constexpr UWORD kPanParameterBase = 4257;
// The pan rotary's positions on the surface.
constexpr int kPanMaximum = 74;
// A meter driver's level with ballistics (gain reduction) and without.
constexpr UWORD kMeterWithBallistics = 4096;
constexpr UWORD kMeterWithoutBallistics = 4097;
// No bank: no pan link stands.
constexpr int kNoPanBank = 3;

// The surface's object name prefix, empty without a surface.
std::string SurfacePrefix();
// The surface's own metering repeater.
std::string SurfaceMeteringRepeater();

template <typename tDriver> QByteArray DriverPath(const tDriver* driver)
{
    return QByteArray(driver->GetObjectName());
}

// A one-way link from an engine object's parameter to a driver's 4096.
void Link(const char* source, UWORD sourceParameter, const QByteArray& destination, bool remove, bool sync);

// A block's synchronised links from one engine object, in this order: each
// source parameter onto its driver's 4096.
using tParameterLink = std::pair<UWORD, QByteArray>;
void LinkFrom(const char* source, std::initializer_list<tParameterLink> links, bool remove);

// The socket whose send point is patched to the channel's input, or null.
cSocket* SocketOf(const cChannel* channel);

// A group fed by the socket patched to the channel's input. The socket is
// found afresh each time the group is made and watched until it is removed;
// what was linked is kept by name, so that removal takes away exactly that
// even after a configuration change took the socket away.
struct sSocketLinks {
    QPointer<cSocket> mSocket;
    QByteArray mLinked;
    bool mMade = false;
    QMetaObject::Connection mWatch;
};

// The socket's preamp onto a strip's gain, pad and 48V drivers. `channel`
// is null when the strip's channel does not qualify; `refresh` runs when
// the socket's preamp comes or goes.
void LinkSocketPreamp(sSocketLinks& group, const cChannel* channel, const cQtSignalSlotContinuousControllerDriver* gain,
                      const cQtSignalSlotSwitchDriver* pad, const cQtSignalSlotSwitchDriver* phantomPower,
                      QObject* backEnd, const std::function<void()>& refresh, bool remove);

// The socket's digital input's SRC bypass onto a strip's SRC driver;
// `refresh` runs when the socket's SRC comes or goes.
void LinkSocketSRCBypass(sSocketLinks& group, const cChannel* channel, const cQtSignalSlotSwitchDriver* bypass,
                         QObject* backEnd, const std::function<void()>& refresh, bool remove);

// One meter: made when there is a destination and a meter parameter and
// none stands; `linked` keeps the parameter so that removal takes away that
// link, not one looked up afresh after the channel changed.
void LinkMeter(UWORD& linked, const QByteArray& destination, UWORD destinationParameter, UWORD meterParameter,
               const std::string& repeater, bool remove);

// The same for a meter driver (null: none), named only when a link is made
// or removed: a strip relinks every group on each channel change.
template <typename tDriver>
void LinkMeter(UWORD& linked, const tDriver* driver, UWORD destinationParameter, UWORD meterParameter,
               const std::string& repeater, bool remove)
{
    const bool acts = driver && (remove ? linked != 0 : meterParameter && !linked);
    LinkMeter(linked, acts ? DriverPath(driver) : QByteArray(), destinationParameter, meterParameter, repeater,
              remove);
}

// The strip's pan rotary on the bank switcher of the page's bank; `panBank`
// keeps the bank linked so that removal leaves the switcher it was made on.
// A bank outside the three is logged and links nothing.
void LinkPan(int& panBank, const QByteArray& destination, const cMultiChannelWidget* widget, int stripIndex,
             bool remove);

// The parametric EQ of `source`, `bands` bands, onto a strip's EQ curve.
void LinkEQBands(cPEQNetObject* peq, const char* source, int bands, bool remove);

} // namespace MultiChannelStripLinks
