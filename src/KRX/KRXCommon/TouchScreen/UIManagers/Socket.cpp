/*
 * Models one audio socket of the surface or MixRack and keeps its patching, switches and card
 * state in step with the network. Construction fixes direction, number and location, makes the
 * switch drivers that place calls for, claims an audio point and links the drivers to named remote
 * objects. Values written to a driver come back through SwitchDriverWritten, move to the socket's
 * own thread and end as signals or, for expander cards, as a new type, slot and existence.
 * Patching questions are answered through the socket's first send or receive point, with the point
 * manager's placeholders standing for none. The text of the assignments is made only once somebody
 * reads or listens for it, while the invalid flag follows each change.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PAFLObject.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QThread>

#include <charconv>
#include <cstring>

namespace SocketLocal {

// Gives an empty prefix while no stage box object is known, so a name written then starts straight
// with its text. Names stored in the socket keep the prefix of the moment they were made.
const char* MixRackPrefix()
{
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack ? rack->GetHostPrefix() : "";
}

const char* SurfacePrefix()
{
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface ? surface->GetHostPrefix() : "";
}

// Decides which side's prefix and polarity object an output is linked with. USB counts as surface,
// and a location not listed here is treated as MixRack.
bool IsSurfaceLocation(cSocket::eSocketLocation location)
{
    switch (location) {
    case cSocket::LOC_SURFACE_LOCAL:
    case cSocket::LOC_SURFACE_CORVEX:
    case cSocket::LOC_SURFACE_IO_PORT_A:
    case cSocket::LOC_SURFACE_IO_PORT_B:
    case cSocket::LOC_SURFACE_USB: return true;
    default: return false;
    }
}

// The context is fixed to the class name so that these free functions look up their texts under
// cSocket. The disambiguation is part of the lookup, so changing it loses the existing
// translation.
QString Translate(const char* text, const char* disambiguation)
{
    return QCoreApplication::translate("cSocket", text, disambiguation);
}

// Puts the direction word into the location's pattern, so a local surface input reads "Surface
// Input". The whole pattern is translated with its %1, which lets a language place the word where
// it needs it.
QString MakeLocationDescription(cSocket::eSocketLocation location, bool input)
{
    const char* ioDisambiguation = "%1:'Input'/'Output'";
    QString io = input ? Translate("Input", nullptr) : Translate("Output", nullptr);
    QString text;
    switch (location) {
    case cSocket::LOC_SURFACE_LOCAL: text = Translate("Surface %1", ioDisambiguation); break;
    case cSocket::LOC_SURFACE_CORVEX: text = Translate("Surface Zv 5/6 %1", ioDisambiguation); break;
    case cSocket::LOC_SURFACE_IO_PORT_A: text = Translate("Surface I/O Port 4 %1", ioDisambiguation); break;
    case cSocket::LOC_SURFACE_IO_PORT_B: text = Translate("Surface I/O Port 5 %1", ioDisambiguation); break;
    case cSocket::LOC_MIXRACK_LOCAL: text = Translate("MixRack %1", ioDisambiguation); break;
    case cSocket::LOC_MIXRACK_CORVEX_12: text = Translate("MixRack Zv 1/2 %1", ioDisambiguation); break;
    case cSocket::LOC_MIXRACK_CORVEX_34: text = Translate("MixRack Zv 3/4 %1", ioDisambiguation); break;
    case cSocket::LOC_MIXRACK_XQ: text = Translate("MixRack Xq %1", ioDisambiguation); break;
    case cSocket::LOC_MIXRACK_IO_PORT_A: text = Translate("MixRack I/O Port 1 %1", ioDisambiguation); break;
    case cSocket::LOC_MIXRACK_IO_PORT_B: text = Translate("MixRack I/O Port 2 %1", ioDisambiguation); break;
    case cSocket::LOC_MIXRACK_IO_PORT_C: text = Translate("MixRack I/O Port 3 %1", ioDisambiguation); break;
    case cSocket::LOC_SURFACE_USB:
        // USB names its directions from the recorder's side, so an input reads "USB Play" and an
        // output "USB Rec".
        io = input ? Translate("Play", nullptr) : Translate("Rec", nullptr);
        text = Translate("USB %1", ioDisambiguation);
        break;
    // An unknown location leaves just the direction word.
    default: text = QStringLiteral("%1"); break;
    }
    return text.arg(io);
}

// The words of a location and direction: a few hundred sockets share each,
// so each is made once per thread that makes sockets and shared.
QString LocationDescription(cSocket::eSocketLocation location, bool input)
{
    // A value outside the enum would index past the table below, so its text is made afresh and
    // not kept.
    if (location < 0 || location >= cSocket::NUMBER_OF_SOCKET_LOCATIONS)
        return MakeLocationDescription(location, input);
    // One table for each thread needs no lock, and the strings handed out share their characters
    // with the entry in it.
    thread_local QString made[cSocket::NUMBER_OF_SOCKET_LOCATIONS][2];
    QString& text = made[location][input ? 1 : 0];
    // Null marks an entry not made yet. Once made, an entry keeps the language that was in force
    // at that time.
    if (text.isNull())
        text = MakeLocationDescription(location, input);
    return text;
}

// The switch drivers' and the linked objects' names, written part by part:
// every socket's switches and names are made at start, where snprintf's
// reading of the format was a visible share of making them. Cut short at the
// buffer's end, as snprintf would.
char* Put(char* at, const char* last, const char* text)
{
    // At most the room left before last is copied, so at can reach last but never pass it. No
    // terminator is written here; WriteName adds it after the final part.
    const size_t length = strnlen(text, size_t(last - at));
    std::memcpy(at, text, length);
    return at + length;
}

char* Put(char* at, const char* last, int value)
{
    // The longest 32-bit value, -2147483648, takes 11 characters, and the twelfth byte is for the
    // terminator.
    char digits[12];
    // std::to_chars writes no terminator, so it is given one byte less than the buffer and the end
    // is marked by hand before the text overload reads the digits.
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof(digits) - 1, value);
    *written.ptr = '\0';
    return Put(at, last, digits);
}

// A number of at least two digits, as "%02d" writes it.
struct sTwoDigits {
    // Wrapping the number in its own type is what makes the overloads choose padding; a bare int
    // is written without it.
    int mValue;
};

// 7 becomes "07", 12 stays "12" and 105 stays "105". A negative number gets no zero in front.
char* Put(char* at, const char* last, sTwoDigits number)
{
    if (number.mValue >= 0 && number.mValue < 10)
        at = Put(at, last, "0");
    return Put(at, last, number.mValue);
}

// Writes the parts one after another, each starting where the one before ended; the comma fold
// guarantees that left to right order. The size is taken from the array itself, so a plain pointer
// can't be passed. With location 3 and index 11, the parts of a polarity name give "Socket
// Polarity Inverted 3 11".
template <size_t tSize, typename... tParts> void WriteName(char (&name)[tSize], tParts... parts)
{
    char* at = name;
    // The last byte is held back for the terminator, so a name that is cut short still ends
    // properly.
    const char* const last = name + tSize - 1;
    ((at = Put(at, last, parts)), ...);
    *at = '\0';
}

} // namespace SocketLocal

// Stores only the identity. The two public constructors delegate to it, add their source or target
// type and then call Construct, which needs both.
cSocket::cSocket(bool input, int pointNumber, eSocketLocation location, int socketIndex)
    : QObject(nullptr), cAudioReceivePointParent(PARENT_SOCKET), cAudioSendPointParent(PARENT_SOCKET),
      mPointNumber(pointNumber), mSocketIndex(socketIndex), mIsInput(input), mLocation(location)
{
    mPreampName[0] = mDigitalInputName[0] = mDigitalOutputName[0] = '\0';
}

cSocket::cSocket(eAudioSourceType source, int pointNumber, eSocketLocation location, int socketIndex,
                 eSocketType type)
    : cSocket(true, pointNumber, location, socketIndex)
{
    // Has to be stored before Construct, because ClaimAudioParentage claims the send point by this
    // type.
    mSourceType = source;
    Construct(type);
}

cSocket::cSocket(eAudioTargetType target, int pointNumber, eSocketLocation location, int socketIndex,
                 eSocketType type)
    : cSocket(false, pointNumber, location, socketIndex)
{
    // Likewise needed before Construct, which claims the receive point by it.
    mTargetType = target;
    Construct(type);
}

// The order matters. PrimaryInit makes the drivers and object names that the assignment steps
// link, and the points must be claimed before the invalid flag is worked out, since that reads
// them through the point manager.
void cSocket::Construct(eSocketType type)
{
    PrimaryInit(type);
    CreateDescriptions();
    ClaimAudioParentage();
    // UpdateAssignmentsDescription() for a socket still being made: nothing
    // outside has it yet, so nothing is connected to it and its text is not
    // made; asking Qt for the listeners of each of thousands of new sockets
    // only told that again.
    ComposeAssignmentsIfTold(false);
    // A new mixer configuration rebuilds the text too: the socket manager
    // does it for every socket by one connection.
    CreateStaticAssignments();
    // Expander and I/O port sockets leave PrimaryInit as not existing, so for them this call links
    // nothing yet.
    CreateDynamicAssignments(0);
}

// The socket owns its drivers: CreateDriver allocates them and nothing else here frees them.
cSocket::~cSocket()
{
    delete mPhantomPowerDriver;
    delete mPolarityDriver;
    delete mXqStereoLinkDriver;
    delete mCorvexPresentDriver;
    delete mCorvexCardDriver;
}

// The manager is stored first because the claims below pass it on and GetSendPoint and
// GetReceivePoint fall back on its placeholder points. Old points are released before the new one
// is claimed. An input claims a source and an output a target, both by point number.
void cSocket::ClaimAudioParentage()
{
    mPointManager = cUIManagerHolder::Instance()->GetAudioSendReceivePointManager();
    ReleaseAllReceivePoints();
    ReleaseAllSendPoints();
    if (mIsInput)
        ClaimChildSource(mSourceType, UWORD(mPointNumber), mPointManager, false);
    else
        ClaimChildTarget(mTargetType, UWORD(mPointNumber), mPointManager, false);
}

bool cSocket::IsCorvexLocation(eSocketLocation location)
{
    return location == LOC_SURFACE_CORVEX || location == LOC_MIXRACK_CORVEX_12 || location == LOC_MIXRACK_CORVEX_34;
}

bool cSocket::IsIOPortLocation(eSocketLocation location)
{
    switch (location) {
    case LOC_SURFACE_IO_PORT_A:
    case LOC_SURFACE_IO_PORT_B:
    case LOC_MIXRACK_IO_PORT_A:
    case LOC_MIXRACK_IO_PORT_B:
    case LOC_MIXRACK_IO_PORT_C: return true;
    default: return false;
    }
}

// Goes by place alone, not by direction or fitted card. Point numbers start at 0, so these are the
// first 64 local MixRack points and the first 8 on the surface; an expander socket counts whatever
// its number.
bool cSocket::IsPreampCapable() const
{
    return (mLocation == LOC_MIXRACK_LOCAL && mPointNumber < 64) ||
           (mLocation == LOC_SURFACE_LOCAL && mPointNumber < 8) || IsCorvexSocket();
}

// Takes over on the surface where the preamps end: point 7 is the last analogue one and point 8
// the first digital one. Expander sockets pass both tests, as the fitted card decides what they
// are.
bool cSocket::CouldHaveDigital() const
{
    return (mLocation == LOC_SURFACE_LOCAL && mPointNumber > 7) || IsCorvexSocket();
}

// Sets the starting state and makes the names and drivers that suit the direction and location. It
// allocates drivers without releasing earlier ones, so it may run only once for a socket, from
// Construct.
void cSocket::PrimaryInit(eSocketType type)
{
    mPreampName[0] = mDigitalInputName[0] = mDigitalOutputName[0] = '\0';
    mSocketType = type;
    mExists = true;
    mOtherTypeFitted = false;
    mSlotType = CorvexEmptySlot;
    mSocketOutOfRange = false;
    mAssignedInvalid = false;
    mPaired = false;
    if (!mIsInput) {
        if (CouldHaveDigitalOut())
            CreateDigitalOutputName();
        if (CouldHavePolSwitch())
            CreatePolarityDriver();
        if (mLocation == LOC_MIXRACK_XQ)
            CreateXqStereoLinkDriver();
    } else {
        if (CouldHaveDigitalIn())
            CreateDigitalInputName();
        if (CouldHavePreamp()) {
            CreatePreampName();
            CreatePhantomPowerDriver();
        }
    }
    // Only AES and USB sockets start out as halves of a pair; an AES3 connection carries two
    // channels.
    mPaired = type == SOCKET_AES || type == SOCKET_USB;
    // Expander sockets stay absent until CorvexIOCardChanged finds a present card of their
    // direction, and the two drivers made here bring that news. I/O port sockets also start
    // absent, until setExists is called for them.
    if (IsCorvexSocket()) {
        mExists = false;
        CreateCorvexDrivers();
    } else if (IsIOPortSocket()) {
        mExists = false;
    }
}

// GetName builds on this text and keeps its result, so this has to run before the first call of
// GetName.
void cSocket::CreateDescriptions()
{
    mLocationDescription = SocketLocal::LocationDescription(mLocation, mIsInput);
}

QString cSocket::GetName() const
{
    // The name is put together on the first request, and threads that ask at the same time still
    // make it just once. The index starts at 0 and the shown number at 1, so the first local
    // surface input is "Surface Input 1".
    std::call_once(mNameMade,
                   [this] { mName = mLocationDescription + QLatin1Char(' ') + QString::number(mSocketIndex + 1); });
    return mName;
}

// Builds the name of the remote preamp object that CreateDynamicAssignments links phantom power
// to. It must match the remote name character for character, so the wording here is not display
// text. Local sockets are numbered by point, expander sockets by their index within the location.
void cSocket::CreatePreampName()
{
    const char* prefix = SocketLocal::MixRackPrefix();
    const char* text = nullptr;
    int number = 0;
    switch (mLocation) {
    case LOC_SURFACE_LOCAL:
        prefix = SocketLocal::SurfacePrefix();
        text = "Surface Analogue Input, Number ";
        number = mPointNumber + 1;
        break;
    case LOC_SURFACE_CORVEX:
        prefix = SocketLocal::SurfacePrefix();
        text = "Surface Corvex Analogue Input, Number ";
        number = mSocketIndex + 1;
        break;
    case LOC_MIXRACK_LOCAL:
        text = "StageBox Analogue Input, Number ";
        number = mPointNumber + 1;
        break;
    case LOC_MIXRACK_CORVEX_12:
        text = "StageBox Corvex Analogue Input, Number ";
        number = mSocketIndex + 1;
        break;
    case LOC_MIXRACK_CORVEX_34:
        text = "StageBox Corvex Analogue Input, Number ";
        // The second MixRack expander location carries on after the 32 sockets of the first: index
        // 0 is number 33 and index 31 is number 64.
        number = mSocketIndex + 33;
        break;
    // Other locations have no preamp object, and the name stays empty as PrimaryInit left it.
    default: return;
    }
    SocketLocal::WriteName(mPreampName, prefix, text, SocketLocal::sTwoDigits{number});
}

// Two neighbouring sockets share one digital input object, hence the division by two in each
// number.
void cSocket::CreateDigitalInputName()
{
    const char* prefix = SocketLocal::MixRackPrefix();
    const char* text = nullptr;
    int number = 0;
    switch (mLocation) {
    case LOC_SURFACE_LOCAL:
        prefix = SocketLocal::SurfacePrefix();
        text = "Surface Digital Input, Number ";
        // The surface's digital sockets begin at index 8, so indexes 8 and 9 give number 1, and 10
        // and 11 give number 2.
        number = (mSocketIndex - 8) / 2 + 1;
        break;
    case LOC_SURFACE_CORVEX:
        prefix = SocketLocal::SurfacePrefix();
        text = "Surface Corvex Digital Input, Number ";
        number = mSocketIndex / 2 + 1;
        break;
    case LOC_MIXRACK_CORVEX_12:
        text = "StageBox Corvex Digital Input, Number ";
        number = mSocketIndex / 2 + 1;
        break;
    case LOC_MIXRACK_CORVEX_34:
        text = "StageBox Corvex Digital Input, Number ";
        // Continues after the 16 pairs of the first expander location: indexes 0 and 1 both give
        // number 17.
        number = (mSocketIndex + 32) / 2 + 1;
        break;
    default: return;
    }
    SocketLocal::WriteName(mDigitalInputName, prefix, text, SocketLocal::sTwoDigits{number});
}

// Numbers expander outputs in pairs, as the digital inputs are. Locations without a digital output
// object leave the name empty.
void cSocket::CreateDigitalOutputName()
{
    const char* prefix = SocketLocal::MixRackPrefix();
    switch (mLocation) {
    case LOC_SURFACE_LOCAL:
        // The local surface outputs all use one object, so this name has no number.
        SocketLocal::WriteName(mDigitalOutputName, SocketLocal::SurfacePrefix(), "Surface AES Sample Rate");
        break;
    case LOC_SURFACE_CORVEX:
        SocketLocal::WriteName(mDigitalOutputName, SocketLocal::SurfacePrefix(),
                               "Surface Corvex Digital Output, Number ", SocketLocal::sTwoDigits{mSocketIndex / 2 + 1});
        break;
    case LOC_MIXRACK_CORVEX_12:
        SocketLocal::WriteName(mDigitalOutputName, prefix, "StageBox Corvex Digital Output, Number ",
                               SocketLocal::sTwoDigits{mSocketIndex / 2 + 1});
        break;
    case LOC_MIXRACK_CORVEX_34:
        // Indexes 0 and 1 give number 17, following the 16 pairs of the first expander location.
        SocketLocal::WriteName(mDigitalOutputName, prefix, "StageBox Corvex Digital Output, Number ",
                               SocketLocal::sTwoDigits{(mSocketIndex + 32) / 2 + 1});
        break;
    default: break;
    }
}

// Registers the socket as the driver's watcher, which is how written values reach
// SwitchDriverWritten. The caller must keep the result in one of the members that the destructor
// deletes.
cQtSignalSlotSwitchDriver* cSocket::CreateDriver(const char* name)
{
    return new cQtSignalSlotSwitchDriver(name, 50, static_cast<cSwitchDriverWatcher*>(this));
}

void cSocket::SwitchDriverWritten(cQtSignalSlotSwitchDriver* driver, UBYTE value)
{
    // Heard on the socket's own thread: queued when the network's thread
    // wrote the value, at once otherwise.
    if (QThread::currentThread() != thread()) {
        // The value travels with the call, so several quick writes each arrive with their own
        // value. With the socket as context, Qt drops a call still waiting when the socket is
        // destroyed.
        QMetaObject::invokeMethod(
            this, [this, driver, value] { DriverWritten(driver, value); }, Qt::QueuedConnection);
        return;
    }
    DriverWritten(driver, value);
}

// Tells the drivers apart by pointer, so a new driver needs a branch here to be heard. Polarity,
// phantom power and stereo link are passed on as on or off, while the card driver's whole byte is
// the card ID. Runs on the socket's own thread.
void cSocket::DriverWritten(cQtSignalSlotSwitchDriver* driver, UBYTE value)
{
    const bool on = value != 0;
    if (driver == mPhantomPowerDriver)
        emit PhantomPowerChanged(on);
    else if (driver == mPolarityDriver)
        emit PolarityChanged(on);
    else if (driver == mXqStereoLinkDriver)
        emit XqStereoLinkChanged(on);
    else if (driver == mCorvexCardDriver)
        CorvexIOCardChanged(int(value));
    else if (driver == mCorvexPresentDriver)
        CorvexPresentChanged(on);
}

void cSocket::CreatePhantomPowerDriver()
{
    char name[64];
    // The space between location and index keeps the names apart: without it location 1 with index
    // 11 and location 11 with index 1 would both end in "111".
    SocketLocal::WriteName(name, "Socket Phantom Power ", int(mLocation), " ", mSocketIndex);
    mPhantomPowerDriver = CreateDriver(name);
}

void cSocket::CreatePolarityDriver()
{
    char name[64];
    SocketLocal::WriteName(name, "Socket Polarity Inverted ", int(mLocation), " ", mSocketIndex);
    mPolarityDriver = CreateDriver(name);
}

void cSocket::CreateXqStereoLinkDriver()
{
    char name[64];
    // Only Xq outputs make this driver, so the index alone tells them apart.
    SocketLocal::WriteName(name, "SocketXq Stereo Link ", mSocketIndex);
    mXqStereoLinkDriver = CreateDriver(name);
}

void cSocket::CreateCorvexDrivers()
{
    // An input and an output can have the same location and index, and the direction word keeps
    // their driver names distinct.
    const char* direction = mIsInput ? "Input" : "Output";
    char name[64];
    SocketLocal::WriteName(name, "Socket Zv IO Card ", int(mLocation), " ", mSocketIndex, " ", direction);
    mCorvexCardDriver = CreateDriver(name);
    SocketLocal::WriteName(name, "Socket Zv Present ", int(mLocation), " ", mSocketIndex, " ", direction);
    mCorvexPresentDriver = CreateDriver(name);
}

// These links do not depend on mExists. The expander drivers have to be linked while the socket is
// still absent, because their values are what bring it into existence.
void cSocket::CreateStaticAssignments()
{
    if (mLocation == LOC_MIXRACK_XQ && mXqStereoLinkDriver) {
        char object[kNameLength];
        SocketLocal::WriteName(object, SocketLocal::MixRackPrefix(), "Stagebox Corvex NetObject");
        // Two neighbouring Xq outputs share one link flag.
        mXqStereoLinkDriver->Link(object, UWORD(4096 + mSocketIndex / 2), 0, 1);
    }
    LinkCorvexDriver();
}

// The surface and the first MixRack location can share a number because LinkCorvexDriver addresses
// a different object for each side.
UWORD cSocket::GetCorvexPresentParam() const
{
    switch (mLocation) {
    case LOC_SURFACE_CORVEX:
    case LOC_MIXRACK_CORVEX_12: return 4098;
    case LOC_MIXRACK_CORVEX_34: return 4099;
    default: return 0;
    }
}

UWORD cSocket::GetCorvexCardParam() const
{
    // Each expander card slot serves eight sockets.
    switch (mLocation) {
    // Index 10 is on the second card and gives 4115. The 32 sockets of a location cover 4114 to
    // 4117, and the second MixRack location goes on from 4118.
    case LOC_SURFACE_CORVEX:
    case LOC_MIXRACK_CORVEX_12: return UWORD(4114 + mSocketIndex / 8);
    case LOC_MIXRACK_CORVEX_34: return UWORD(4118 + mSocketIndex / 8);
    default: return 0;
    }
}

// Links presence and card ID to the status manager of the socket's side. Either value may arrive
// first, since the handling of each one reads the other from its driver.
void cSocket::LinkCorvexDriver()
{
    if (!IsCorvexSocket() || !mCorvexCardDriver || !mCorvexPresentDriver)
        return;
    char object[kNameLength];
    if (mLocation == LOC_SURFACE_CORVEX)
        SocketLocal::WriteName(object, SocketLocal::SurfacePrefix(), "Surface Corvex Status Manager");
    else
        SocketLocal::WriteName(object, SocketLocal::MixRackPrefix(), "Stagebox Corvex Status Manager");
    mCorvexPresentDriver->Link(object, GetCorvexPresentParam(), 0, 1);
    mCorvexCardDriver->Link(object, GetCorvexCardParam(), 0, 1);
}

// Zero stands for no polarity parameter, and CreateDynamicAssignments then links nothing.
UWORD cSocket::GetPolarityParam() const
{
    if (!CouldHavePolSwitch())
        return 0;
    switch (mLocation) {
    case LOC_SURFACE_LOCAL: return mPointNumber < 8 ? UWORD(4096 + mPointNumber) : 0;
    case LOC_SURFACE_CORVEX: return UWORD(4110 + mSocketIndex);
    case LOC_MIXRACK_LOCAL: return mPointNumber < 64 ? UWORD(4096 + mPointNumber) : 0;
    case LOC_MIXRACK_CORVEX_12: return UWORD(4128 + mSocketIndex);
    case LOC_MIXRACK_CORVEX_34: return UWORD(4160 + mSocketIndex);
    default: return 0;
    }
}

// Makes the links that depend on the socket existing and on its type: polarity for outputs,
// phantom power for XLR inputs. The remove value is handed on to Link unchanged. A socket that
// does not exist is left alone, so mExists must still be true when this is called to have any
// effect.
void cSocket::CreateDynamicAssignments(UBYTE remove)
{
    if (!mExists)
        return;
    char object[kNameLength];
    if (!mIsInput && mPolarityDriver) {
        const UWORD parameter = GetPolarityParam();
        if (parameter == 0)
            return;
        if (SocketLocal::IsSurfaceLocation(mLocation))
            SocketLocal::WriteName(object, SocketLocal::SurfacePrefix(), "Surface Output Socket Polarity");
        else
            SocketLocal::WriteName(object, SocketLocal::MixRackPrefix(), "Output Socket Polarity");
        mPolarityDriver->Link(object, parameter, remove, 1);
    } else if (mIsInput && mSocketType == SOCKET_XLR && CouldHavePreamp() && mPhantomPowerDriver) {
        // Each preamp is an object of its own, so the parameter is the same for every socket.
        // Polarity works the other way round, with one object for each side and a parameter for
        // each socket.
        mPhantomPowerDriver->Link(mPreampName, 4098, remove, 1);
    }
}

// Valid for inputs only; an output or a place without a parameter logs an error and gives 0, which
// callers must not use as a parameter.
UWORD cSocket::GetSceneSafeParam() const
{
    if (!mIsInput) {
        QZ_ERROR("Can't GetSceneSafeParam for output socket");
        return 0;
    }
    switch (mLocation) {
    case LOC_SURFACE_LOCAL:
        // Points 0 to 7 take 4223 to 4230 and the surface expander sockets follow from 4231. A
        // higher local point is digital and ends in the error below.
        if (mPointNumber < 8)
            return UWORD(4223 + mPointNumber);
        break;
    case LOC_SURFACE_CORVEX: return UWORD(4231 + mSocketIndex);
    case LOC_MIXRACK_LOCAL:
        // The 64 local points take 7531 to 7594, and the expander inputs follow from 7595.
        if (mPointNumber < 64)
            return UWORD(7531 + mPointNumber);
        break;
    case LOC_MIXRACK_CORVEX_12: return UWORD(7595 + mPointNumber);
    case LOC_MIXRACK_CORVEX_34: return UWORD(7627 + mPointNumber);
    default: break;
    }
    QZ_ERROR("Can't GetSceneSafeParam for unhandled socket location");
    return 0;
}

UWORD cSocket::GetAviomRelativeMask() const
{
    QZ_ERROR("GetAviomRelativeMask::NYI");
    return 0;
}

UWORD cSocket::GetAviomRelativeParam() const
{
    QZ_ERROR("GetAviomRelativeParam::NYI");
    return 0;
}

QString cSocket::GetAviomSourceName() const
{
    QZ_ERROR("GetAviomSourceName::NYI");
    return QString();
}

// Names the place without a direction. The disambiguation keeps these texts separate in the
// translations from those of MakeLocationDescription.
QString cSocket::GetLocationName(eSocketLocation location)
{
    using SocketLocal::Translate;
    const char* d = "Socket location";
    switch (location) {
    case LOC_SURFACE_LOCAL: return Translate("Surface Local", d);
    case LOC_SURFACE_CORVEX: return Translate("Surface Zv 5/6", d);
    case LOC_SURFACE_IO_PORT_A: return Translate("Surface I/O Port 4", d);
    case LOC_SURFACE_IO_PORT_B: return Translate("Surface I/O Port 5", d);
    case LOC_MIXRACK_LOCAL: return Translate("MixRack Local", d);
    case LOC_MIXRACK_CORVEX_12: return Translate("MixRack Zv 1/2", d);
    case LOC_MIXRACK_CORVEX_34: return Translate("MixRack Zv 3/4", d);
    case LOC_MIXRACK_XQ: return Translate("MixRack Xq", d);
    case LOC_MIXRACK_IO_PORT_A: return Translate("MixRack I/O Port 1", d);
    case LOC_MIXRACK_IO_PORT_B: return Translate("MixRack I/O Port 2", d);
    case LOC_MIXRACK_IO_PORT_C: return Translate("MixRack I/O Port 3", d);
    case LOC_SURFACE_USB: return Translate("USB", d);
    default: return Translate("Unknown Socket Location", d);
    }
}

// Leaves out the side where it can, so local sockets of surface and MixRack both read "Local". Use
// it only where the side is clear from elsewhere.
QString cSocket::GetShortLocationName(eSocketLocation location)
{
    using SocketLocal::Translate;
    const char* d = "Socket location";
    switch (location) {
    case LOC_SURFACE_LOCAL:
    case LOC_MIXRACK_LOCAL: return Translate("Local", d);
    case LOC_SURFACE_CORVEX: return Translate("Zv 5/6", d);
    case LOC_SURFACE_IO_PORT_A: return Translate("I/O Port 4", d);
    case LOC_SURFACE_IO_PORT_B: return Translate("I/O Port 5", d);
    case LOC_MIXRACK_CORVEX_12: return Translate("Zv 1/2", d);
    case LOC_MIXRACK_CORVEX_34: return Translate("Zv 3/4", d);
    case LOC_MIXRACK_XQ: return Translate("Xq", d);
    case LOC_MIXRACK_IO_PORT_A: return Translate("I/O Port 1", d);
    case LOC_MIXRACK_IO_PORT_B: return Translate("I/O Port 2", d);
    case LOC_MIXRACK_IO_PORT_C: return Translate("I/O Port 3", d);
    case LOC_SURFACE_USB: return Translate("USB", d);
    default: return Translate("Unknown Socket Location", d);
    }
}

// An input feeds others and so owns a send point. An output, or an input without a point, gets the
// muted placeholder, which lets callers chain calls without a null check; a result is therefore no
// proof that the socket owns it.
cAudioSendPoint* cSocket::GetSendPoint() const
{
    if (mIsInput && !cAudioSendPointParent::mSendPoints.isEmpty())
        return cAudioSendPointParent::mSendPoints.first();
    return mPointManager->GetMutedChannelSendPoint();
}

// The counterpart for outputs, with the invalid target as the placeholder for inputs and for
// outputs that hold no point.
cAudioReceivePoint* cSocket::GetReceivePoint() const
{
    if (!mIsInput && !cAudioReceivePointParent::mReceivePoints.isEmpty())
        return cAudioReceivePointParent::mReceivePoints.first();
    return mPointManager->GetInvalidTargetReceivePoint();
}

// Being unpatched is not a null or an empty list but a link to a placeholder, so the far end is
// compared with the manager's placeholder for that direction.
bool cSocket::Assigned() const
{
    if (mIsInput)
        return GetSendPoint()->GetFirstReceivePoint() != mPointManager->GetInvalidTargetReceivePoint();
    return GetReceivePoint()->GetSendPoint() != mPointManager->GetMutedChannelSendPoint();
}

// True when the socket is patched straight to another socket. An input may feed many points and
// one socket among them is enough, while an output has a single source to look at.
bool cSocket::TieLineAssigned() const
{
    if (mIsInput) {
        for (cAudioReceivePoint* point : GetSendPoint()->GetReceivePoints())
            if (point->GetParentType() == PARENT_SOCKET)
                return true;
        return false;
    }
    return GetReceivePoint()->GetSendPoint()->GetParentType() == PARENT_SOCKET;
}

// An output has one source, so only an input can answer true.
bool cSocket::HasMultiple() const { return mIsInput && GetSendPoint()->GetReceivePoints().size() != 1; }

// Tells what kind of owner is at the far end. For an input that feeds several points, only the
// first one counts.
eAudioPointParent cSocket::GetAudioPointParentType() const
{
    if (mIsInput)
        return GetSendPoint()->GetFirstReceivePoint()->GetParentType();
    return GetReceivePoint()->GetSendPoint()->GetParentType();
}

// Insert returns belong to a channel without being its main input, so GetChannel passes over them
// and CreateSetInputTargetTask may have to leave them patched. Both ends of the number range are
// included.
bool cSocket::IsInsertReturnType(int type)
{
    return type == TARGET_INPUT_INSERT_RETURN_A || type == TARGET_INPUT_INSERT_RETURN_B || (type >= 12 && type <= 21);
}

bool cSocket::IsInsertSendType(int type)
{
    return type == SOURCE_INPUT_INSERT_A_SEND || type == SOURCE_INPUT_INSERT_B_SEND || type == SOURCE_MIX_INSERT_SEND ||
           (type >= 21 && type <= 27);
}

// Finds the channel whose main path is at the far end. A channel's insert points have the same
// parent kind, so they are ruled out by type and give null, as does any other owner. An input is
// judged by its first receive point only.
cChannel* cSocket::GetChannel() const
{
    if (mIsInput) {
        cAudioReceivePoint* other = GetSendPoint()->GetFirstReceivePoint();
        if (other->GetParentType() != PARENT_CHANNEL || IsInsertReturnType(other->GetAudioTarget().meType))
            return nullptr;
        return dynamic_cast<cChannel*>(other->GetParent());
    }
    cAudioSendPoint* other = GetReceivePoint()->GetSendPoint();
    if (other->GetParentType() != PARENT_CHANNEL || IsInsertSendType(other->GetAudioSource().meType))
        return nullptr;
    return dynamic_cast<cChannel*>(other->GetParent());
}

// Gives the far end's owner as the wanted class, or null when the owner is of another kind. Unlike
// GetChannel it does not look at the point's type.
template <typename tOwner> tOwner* cSocket::OtherEndOwner(eAudioPointParent kind) const
{
    if (GetAudioPointParentType() != kind)
        return nullptr;
    if (mIsInput)
        return dynamic_cast<tOwner*>(GetSendPoint()->GetFirstReceivePoint()->GetParent());
    return dynamic_cast<tOwner*>(GetReceivePoint()->GetSendPoint()->GetParent());
}

cFXUnit* cSocket::GetFXUnit() const { return OtherEndOwner<cFXUnit>(PARENT_FX_UNIT); }
cPAFLObject* cSocket::GetPAFLObject() const { return OtherEndOwner<cPAFLObject>(PARENT_PAFL); }
cSocket* cSocket::GetTieLineSocket() const { return OtherEndOwner<cSocket>(PARENT_SOCKET); }

// Only describes the change; the patch stays as it is until the task is carried out. An output has
// one source, so one task is enough.
QList<cAudioSendReceivePointManager::sASRPMTask> cSocket::CreateSetOutputSourceTask(cAudioSendPoint* source) const
{
    cAudioSendReceivePointManager::sASRPMTask task;
    task.mTaskType = cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE;
    task.mReceivePoint = GetReceivePoint();
    task.mSendPoint = source;
    return {task};
}

// A real target gives one task that patches it to this socket. The invalid target placeholder
// means unpatch, and how much is then released depends on the user's permission. As with outputs,
// nothing changes until the tasks are run.
QList<cAudioSendReceivePointManager::sASRPMTask> cSocket::CreateSetInputTargetTask(cAudioReceivePoint* target) const
{
    using tTask = cAudioSendReceivePointManager::sASRPMTask;
    QList<tTask> tasks;
    cAudioSendPoint* own = GetSendPoint();
    if (target != mPointManager->GetInvalidTargetReceivePoint()) {
        tTask task;
        task.mTaskType = cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE;
        task.mReceivePoint = target;
        task.mSendPoint = own;
        tasks.append(task);
    } else if (cUIManagerHolder::Instance()->GetCurrentUserPermission(eUP_OutputAndFXPatchbay)) {
        // With the right to patch outputs, one task names the send point itself and no receive
        // points are picked out.
        tTask task;
        task.mTaskType = cAudioSendReceivePointManager::TASK_UNASSIGN_SEND_POINT;
        task.mSendPoint = own;
        tasks.append(task);
    } else {
        // Without the output patching right, the insert returns stay patched.
        for (cAudioReceivePoint* point : own->GetReceivePoints()) {
            // The list can come out empty when the socket feeds nothing but insert returns.
            if (IsInsertReturnType(point->GetAudioTarget().meType))
                continue;
            tTask task;
            task.mTaskType = cAudioSendReceivePointManager::TASK_UNASSIGN_RECEIVE_POINT;
            task.mReceivePoint = point;
            tasks.append(task);
        }
    }
    return tasks;
}

// These three read as off when the socket has no such driver.
bool cSocket::GetPolarity() const { return mPolarityDriver && mPolarityDriver->GetValue(); }
bool cSocket::GetPhantomPower() const { return mPhantomPowerDriver && mPhantomPowerDriver->GetValue(); }
bool cSocket::GetXqStereoLink() const { return mXqStereoLinkDriver && mXqStereoLinkDriver->GetValue(); }

// Tells the setters whether anything was written. A missing driver or an unchanged value gives
// false, and no change is then announced.
bool cSocket::WriteDriver(cQtSignalSlotSwitchDriver* driver, bool value)
{
    if (!driver || driver->GetValue() == value)
        return false;
    driver->setValue(value);
    return true;
}

void cSocket::setPolarity(bool value)
{
    if (WriteDriver(mPolarityDriver, value))
        emit PolarityChanged(value);
}

void cSocket::setPhantomPower(bool value)
{
    if (WriteDriver(mPhantomPowerDriver, value))
        emit PhantomPowerChanged(value);
}

void cSocket::setXqStereoLink(bool value)
{
    if (WriteDriver(mXqStereoLinkDriver, value))
        emit XqStereoLinkChanged(value);
}

// Existence and type decide together what a socket offers, so a change of either announces all of
// it. The preamp signal carries no value, and its listeners have to ask the socket.
void cSocket::EmitCapabilities()
{
    emit HasPolarityChanged(HasPolarity());
    emit HasPreampChanged();
    emit HasSRCBypassChanged(HasSRCBypass());
    emit HasSRCChanged(HasSRC());
}

void cSocket::setExists(bool value)
{
    if (value == mExists)
        return;
    // The lambda captures by reference, so it must run before RelinkAfter returns. The signals
    // come afterwards, so a listener that reads the socket back finds the new state.
    RelinkAfter([&] { mExists = value; });
    emit ExistsChanged(value);
    EmitCapabilities();
}

void cSocket::SetSocketType(eSocketType type)
{
    if (type == mSocketType)
        return;
    RelinkAfter([&] { mSocketType = type; });
    emit SocketTypeChanged();
    EmitCapabilities();
}

// Stores first and signals second, so a slot that reads the field sees the new value. An unchanged
// value ends here, which also stops two properties that set each other from going round forever.
template <typename tValue, typename tSignal> void cSocket::StoreAndAnnounce(tValue& field, tValue value, tSignal signal)
{
    if (value == field)
        return;
    field = value;
    emit(this->*signal)(value);
}

void cSocket::setOtherTypeFitted(bool value) { StoreAndAnnounce(mOtherTypeFitted, value, &cSocket::OtherTypeFittedChanged); }
void cSocket::setSlotType(eCorvexSlotType type) { StoreAndAnnounce(mSlotType, type, &cSocket::SlotTypeChanged); }
void cSocket::setSocketOutOfRange(bool value)
{
    StoreAndAnnounce(mSocketOutOfRange, value, &cSocket::SocketOutOfRangeChanged);
}
void cSocket::setAssignedInvalid(bool value)
{
    // The exchange returns the old value in one step, so when two threads set the same new value
    // only one of them sees a change and emits.
    if (mAssignedInvalid.exchange(value) != value)
        emit AssignedInvalidChanged(value);
}

// The argument is not needed, because CorvexIOCardChanged reads presence from the driver. Without
// a card driver the ID counts as 0, an empty slot.
void cSocket::CorvexPresentChanged(bool)
{
    CorvexIOCardChanged(mCorvexCardDriver ? mCorvexCardDriver->GetIntegerValue() : 0);
}

// Turns a card ID into type, slot and existence. With ID 3 in a present slot, an input becomes an
// AES socket that exists, while an output at that slot takes the same type and slot but stays
// absent and is marked as having the other type fitted.
void cSocket::CorvexIOCardChanged(int id)
{
    const bool present = mCorvexPresentDriver && mCorvexPresentDriver->GetValue();
    bool typeKnown = true;
    eSocketType type = mSocketType;
    eCorvexSlotType slot = mSlotType;
    bool inputCard = false;
    bool outputCard = false;
    switch (id) {
    // An empty slot names no type, so the socket keeps the one it had.
    case 0: slot = CorvexEmptySlot; break;
    case 1:
    case 5:
        slot = CorvexInputSlot;
        type = SOCKET_XLR;
        inputCard = true;
        break;
    case 3:
        slot = CorvexInputSlot;
        type = SOCKET_AES;
        inputCard = true;
        break;
    case 2:
    case 6:
        slot = CorvexOutputSlot;
        type = SOCKET_XLR;
        outputCard = true;
        break;
    case 4:
        slot = CorvexOutputSlot;
        type = SOCKET_AES;
        outputCard = true;
        break;
    default:
        QZ_ERROR("Unrecognised Corvex card ID: 0x%02X", unsigned(id));
        // An unknown card leaves type and slot as they were. It has no direction either, so the
        // socket still stops existing below.
        typeKnown = false;
        break;
    }
    // The type comes before the existence, so whoever hears that the socket has appeared already
    // reads the type of the new card.
    if (typeKnown)
        SetSocketType(type);
    setSlotType(slot);
    // A card of this socket's direction makes it exist while the slot is
    // present; any other card (or none) shows the slot as fitted otherwise.
    const bool ownDirection = mIsInput ? inputCard : outputCard;
    setExists(ownDirection && present);
    setOtherTypeFitted(ownDirection ? false : present);
}

// The first call makes the text, and from then on UpdateAssignmentsDescription keeps it current.
// It fills the cache without a lock, so it belongs on the socket's own thread.
QString cSocket::GetAssignmentsDescription() const
{
    MakeAssignmentsDescription();
    return mAssignmentsDescription;
}

void cSocket::connectNotify(const QMetaMethod& signal)
{
    // A listener hears of changes from the text as it is now.
    if (signal == QMetaMethod::fromSignal(&cSocket::AssignmentsDescriptionChanged))
        MakeAssignmentsDescription();
}

void cSocket::MakeAssignmentsDescription() const
{
    if (mAssignmentsDescriptionMade)
        return;
    // The invalid flag follows every change already: only the text is new.
    mAssignmentsDescription = ComposeAssignmentsDescription(nullptr);
    mAssignmentsDescriptionMade = true;
}

// Composes the text only if it has been made before or somebody is connected; otherwise just the
// invalid flag is worked out. That spares the many sockets no screen shows.
void cSocket::UpdateAssignmentsDescription()
{
    // Looked up once and shared by all sockets, as the signal is the same for each.
    static const QMetaMethod changed = QMetaMethod::fromSignal(&cSocket::AssignmentsDescriptionChanged);
    ComposeAssignmentsIfTold(mAssignmentsDescriptionMade || isSignalConnected(changed));
}

// Both ways end in setAssignedInvalid, so the flag is current whether or not the text is made.
void cSocket::ComposeAssignmentsIfTold(bool told)
{
    if (!told) {
        UpdateAssignedInvalid();
        return;
    }
    bool invalid = false;
    mAssignmentsDescription = ComposeAssignmentsDescription(&invalid);
    // Text and mark are stored before either signal below, so a slot that asks for the description
    // gets the new one.
    mAssignmentsDescriptionMade = true;
    setAssignedInvalid(invalid);
    emit AssignmentsDescriptionChanged(mAssignmentsDescription);
}

// An input gives one line for each point it feeds, each ending in a line break; an output gives
// its source's description alone. Feeding an owned point A and an ownerless point B gives "A",
// then "B (Unavailable)", and counts as valid because of A. Pass null when the verdict is not
// wanted.
QString cSocket::ComposeAssignmentsDescription(bool* invalidOut) const
{
    // Translated only when a point needs the mark.
    QString unavailableText;
    auto unavailable = [&unavailableText]() -> const QString& {
        if (unavailableText.isNull())
            unavailableText = tr(" (Unavailable)");
        return unavailableText;
    };
    QString text;
    bool invalid = false;
    if (mIsInput) {
        // One pass over the points fed gives the text and its validity.
        invalid = true;
        cAudioReceivePoint* placeholder = mPointManager->GetInvalidTargetReceivePoint();
        for (cAudioReceivePoint* point : GetSendPoint()->GetReceivePoints()) {
            text += point->GetDescription();
            const bool owned = point->GetParentType() != PARENT_NONE;
            // One owned point, or the placeholder for no target, is enough to make the whole
            // assignment valid. An ownerless talkback target is spared the mark but does not make
            // the assignment valid.
            if (owned || point == placeholder)
                invalid = false;
            else if (point->GetAudioTarget().meType != TARGET_TALKBACK)
                text += unavailable();
            text += QLatin1Char('\n');
        }
    } else {
        cAudioSendPoint* source = GetReceivePoint()->GetSendPoint();
        text = source->GetDescription();
        const bool ownerless = source->GetParentType() == PARENT_NONE;
        // The muted placeholder has no owner either, but it means unpatched, so it gets no mark.
        // Assigned is false for it, which keeps the flag below false too.
        if (ownerless && source != mPointManager->GetMutedChannelSendPoint())
            text += unavailable();
        invalid = ownerless && Assigned();
    }
    if (invalidOut)
        *invalidOut = invalid;
    return text;
}

// Reaches the same verdict as ComposeAssignmentsDescription without building any text. The two
// must be changed together, or the flag would depend on whether somebody is listening.
void cSocket::UpdateAssignedInvalid()
{
    bool invalid = false;
    if (mIsInput) {
        invalid = true;
        for (cAudioReceivePoint* point : GetSendPoint()->GetReceivePoints())
            if (point->GetParentType() != PARENT_NONE || point == mPointManager->GetInvalidTargetReceivePoint())
                invalid = false;
    } else {
        invalid = Assigned() && GetReceivePoint()->GetSendPoint()->GetParentType() == PARENT_NONE;
    }
    setAssignedInvalid(invalid);
}

void cSocket::AudioChanged()
{
    // The text is rebuilt on the socket's own thread, before anyone hears of
    // the change: at once after a batch on the GUI thread, queued after a
    // patch that arrived on the syscall thread, so the text screens read is
    // never written under them.
    if (QThread::currentThread() == thread())
        UpdateAssignmentsDescription();
    else
        QMetaObject::invokeMethod(this, &cSocket::UpdateAssignmentsDescription, Qt::QueuedConnection);
    emit SocketAudioChanged();
}

// Announces both states after each update even if they are unchanged, unlike the setters, so
// listeners must cope with repeated values.
void cSocket::ReceivePointUpdated()
{
    AudioChanged();
    emit AssignedChanged(Assigned());
    // If the update was queued to the socket's thread, this sends the flag as it stands now;
    // setAssignedInvalid emits again later if the result differs.
    emit AssignedInvalidChanged(mAssignedInvalid.load());
}

// Takes the same steps for a change on the send side, so keep it in line with ReceivePointUpdated.
void cSocket::SendPointUpdated()
{
    AudioChanged();
    emit AssignedChanged(Assigned());
    emit AssignedInvalidChanged(mAssignedInvalid.load());
}
