/*
 * Ties the editor's QML controls to a surface's objects by name and parameter. A qml...Name method
 * gives the local name, the matching create...Link method pairs it with the surface's name, and a
 * few helpers settle parameter, direction and sync flag for each kind of control.
 * CreateDelayedAssignment holds the links in a locked list until ProcessDelayedAssignments hands
 * them to the system builder; later ones go straight through until ResetDelayedAssignments. Only
 * relinkSurfaceTalkbackSwitch skips the list. The host prefix is read when a link is asked for,
 * not when it is handed over.
 */
#include "KRX/KRXEditor/QmlAssignmentsUtility.h"

#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/LocalName.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "QZNet/Core/SystemBuilder.h"

#include <QQmlEngine>

#include <cstdio>
#include <cstring>
#include <mutex>

namespace QmlAssignmentsLocal
{

// The parameter at both ends of switch and LED links and of the value link of rotaries and faders.
// Links from a bank switcher or the switch manager use it at the QML end only, as their surface
// end has a number for each control.
constexpr UWORD kValue = 0x1000;
// Linked one way, ahead of kValue, for rotaries and faders: the surface tells the QML object its
// range.
constexpr UWORD kRange = 0x1002;
// These two parameters of the channel mapper take turns as the source for the talk switch:
// relinkSurfaceTalkbackSwitch unlinks one and links the other.
constexpr UWORD kLatchingTalkInput = 0x105C;
constexpr UWORD kMomentaryTalkInput = 0x105D;
// The bank switcher's flag of its faders driving GEQ bands.
constexpr UWORD kBankGEQActive = 0x1005;

// Only the GUI thread queues, but the lock costs nothing and keeps a stray
// caller from corrupting the list.
std::mutex gQueueLock;
// True from the start, so links asked for before the first ProcessDelayedAssignments are held and
// not handed over. Read and written under gQueueLock.
bool gDelayingCreateAssignments = true;
// Held links in the order they were asked for. That order matters: a controller's range link has
// to stay ahead of its value link.
std::vector<sParameterLinkingCommand> gDelayedAssignments;

// Gives the bytes of a local object's name. The callers take constData() of the temporary inside
// the call expression, where it stays alive until the call returns; a pointer kept any longer
// would dangle.
QByteArray Local(const QString& name)
{
    return LocalName(name);
}

// The formats are ASCII: formatted straight to bytes, as the locale's
// encoding would give them.
QByteArray SurfaceName(const char* format, int first)
{
    // The buffer is as large as a path field, so a name that fits a link also fits here and needs
    // no detour through QString. A "%02d" pads the number: 7 gives "Control Surface Channel 07
    // Mute Switch".
    char name[sParameterLinkingCommand::kPathSize];
    // snprintf returns the length the whole text would have had, so a result of the buffer size or
    // more means it was cut; a negative one means that formatting failed.
    const int length = std::snprintf(name, sizeof(name), format, first);
    // One too long for the buffer is made whole, for the length check to refuse.
    if (length < 0 || length >= int(sizeof(name)))
        return QString::asprintf(format, first).toLocal8Bit();
    // The known length is passed on, which spares a second count of the characters.
    return QByteArray(name, length);
}

// The numbers fill the format from left to right, bank before layer: bank 1 and layer 4 give
// "Control Surface Fader Bank 01 Layer 04 Switch".
QByteArray SurfaceName(const char* format, int first, int second)
{
    char name[sParameterLinkingCommand::kPathSize];
    const int length = std::snprintf(name, sizeof(name), format, first, second);
    // One too long for the buffer is made whole, for the length check to refuse.
    if (length < 0 || length >= int(sizeof(name)))
        return QString::asprintf(format, first, second).toLocal8Bit();
    return QByteArray(name, length);
}

// "%1" (and "%2") replaced by the numbers in one pass, as .arg(first)
// (.arg(second)) gives for a pattern holding each once and no other marker,
// without arg's search for the lowest marker at every call.
QString NumberedImpl(const QString& pattern, const int* numbers, int count)
{
    QString out;
    // Room for the pattern and 16 characters more, so that numbers of the usual size do not make
    // the string grow while it is built.
    out.reserve(pattern.size() + 16);
    const QChar* p = pattern.constData();
    const int n = pattern.size();
    // Start of the pattern text not yet written out. Everything from here up to the next marker is
    // appended in one piece.
    int copied = 0;
    // A marker takes two characters, so the last position cannot begin one: a "%" at the very end
    // is kept as plain text, and an empty pattern skips the loop.
    for (int i = 0; i + 1 < n; ++i) {
        // Turns the digit after "%" into an index into numbers: "%1" gives 0 and "%2" gives 1.
        // "%0" gives -1 and is refused like any other character outside the range.
        const int marker = p[i] == QLatin1Char('%') ? p[i + 1].unicode() - '1' : -1;
        // A marker without a number stays in the text as it is: with a single number, "%2" is left
        // alone.
        if (marker < 0 || marker >= count)
            continue;
        out.append(p + copied, i - copied);
        // Written by hand: the formatted print was a tenth of a surface's
        // build, which names every one of its drivers this way.
        char digits[16];
        // The digits are written from the back of the buffer, since the remainders come out lowest
        // digit first. An int takes at most 11 characters with its sign, so 16 are enough.
        char* end = digits + sizeof(digits);
        char* first = end;
        const long long value = numbers[marker];
        // The sign is taken off in unsigned arithmetic on the widened value, so the smallest int
        // works too: -2147483648 becomes 2147483648 without overflow.
        unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value) : value;
        // The body runs before the test, so 0 still gives the digit "0".
        do {
            *--first = char('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude);
        if (value < 0)
            *--first = '-';
        out.append(QLatin1String(first, int(end - first)));
        // The marker itself is not copied. Together with the loop's own step the extra ++i moves
        // past both of its characters, so the search goes on right behind it.
        copied = i + 2;
        ++i;
    }
    // The text after the last marker, or the whole pattern when it held none.
    out.append(p + copied, n - copied);
    return out;
}

// The number is written without padding: 7 gives "Channel 7" in a QML name, while SurfaceName's
// "%02d" gives "Channel 07" for the surface. The two sides of a link are therefore spelled
// differently.
QString Numbered(const QString& pattern, int first)
{
    return NumberedImpl(pattern, &first, 1);
}

// first replaces "%1" and second "%2", wherever they stand in the pattern.
QString Numbered(const QString& pattern, int first, int second)
{
    const int numbers[2] = {first, second};
    return NumberedImpl(pattern, numbers, 2);
}

// Puts the host prefix of the surface in front of the name. Without a discovery object the name
// stays bare and so names an object on the local side. The prefix is read at each call, so links
// already queued keep the one they were made with.
QByteArray SurfacePath(const char* name)
{
    const cSurfaceDiscoveryObjectBase* discovery = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return QByteArray(discovery ? discovery->GetHostPrefix() : "") + name;
}

// The same for the mix rack, whose prefix comes from the stage box discovery object.
QByteArray MixRackPath(const char* name)
{
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return QByteArray(discovery ? discovery->GetHostPrefix() : "") + name;
}

// The bank switchers of the bank keys and states: 2 middle, 3 right, anything
// else the left bank.
const char* BankSwitcherByNumber(int bank)
{
    // There is no failure result: 0, 1 or 4 all give the left bank. A caller for which a wrong
    // bank matters has to check the number first, as CreateSurfaceBankDisplayLink does.
    switch (bank) {
    case 2: return "Channel Middle Bank Switcher";
    case 3: return "Channel Right Bank Switcher";
    default: return "Channel Left Bank Switcher";
    }
}

// The last step for held and direct links alike. The direction is taken back out of the command,
// so it survives the time in the list. Without a builder the command is logged and dropped; it is
// not put back for a later try.
void HandToBuilder(const sParameterLinkingCommand& command)
{
    if (!gSystemBuilder) {
        QZ_ERROR("No system builder for link %s -> %s", command.mSourcePath, command.mDestinationPath);
        return;
    }
    gSystemBuilder->AddLinkCommandToList(command, command.mBidirectional != 0);
}

} // namespace QmlAssignmentsLocal

using QmlAssignmentsLocal::Local;
using QmlAssignmentsLocal::Numbered;
using QmlAssignmentsLocal::SurfaceName;

// The local static is set up on the first call, and the language guarantees that this happens once
// even when threads call together. Ownership is set before the pointer is given out.
cQmlAssignmentsUtility* cQmlAssignmentsUtility::GetInstance()
{
    // Lives as long as the process and is shared by every engine; QML is told
    // never to delete it.
    static cQmlAssignmentsUtility* const sInstance = [] {
        auto* utility = new cQmlAssignmentsUtility();
        QQmlEngine::setObjectOwnership(utility, QQmlEngine::CppOwnership);
        return utility;
    }();
    return sInstance;
}

// Has the form of a QML singleton provider. Both arguments are ignored, since all engines get the
// same object.
QObject* cQmlAssignmentsUtility::GetQmlAssignmentUtility(QQmlEngine*, QJSEngine*)
{
    return GetInstance();
}

// The way into the queue for every helper below. A link is checked for length, built, and then
// either held or handed over, depending on the delaying flag. Both paths must be valid strings, as
// they are measured at once.
void cQmlAssignmentsUtility::CreateDelayedAssignment(const char* sourcePath, UWORD sourceParameter,
                                                     const char* destinationPath, UWORD destinationParameter,
                                                     bool twoWay, UBYTE remove, UBYTE sync)
{
    // A cut path would name another object.
    if (strlen(sourcePath) >= size_t(sParameterLinkingCommand::kPathSize) ||
        strlen(destinationPath) >= size_t(sParameterLinkingCommand::kPathSize)) {
        QZ_ERROR("Link path too long, not queued: %s -> %s", sourcePath, destinationPath);
        return;
    }
    const sParameterLinkingCommand command =
        CreateLinkingCommand(sourcePath, sourceParameter, destinationPath, destinationParameter, twoWay, remove, sync);
    {
        // The lock covers the look at the flag and the push together, so a link cannot slip into
        // the list after ProcessDelayedAssignments has emptied it. It is released before the
        // builder is called.
        std::lock_guard<std::mutex> lock(QmlAssignmentsLocal::gQueueLock);
        if (QmlAssignmentsLocal::gDelayingCreateAssignments) {
            QmlAssignmentsLocal::gDelayedAssignments.push_back(command);
            return;
        }
    }
    QmlAssignmentsLocal::HandToBuilder(command);
}

// Ends the holding back and hands over what was held, in the order it was asked for. A second call
// finds an empty list and does nothing more.
void cQmlAssignmentsUtility::ProcessDelayedAssignments()
{
    std::vector<sParameterLinkingCommand> held;
    {
        std::lock_guard<std::mutex> lock(QmlAssignmentsLocal::gQueueLock);
        // Clearing the flag and taking the list happen under one lock. Done apart, a link could be
        // pushed in between and lie in the list until the next call.
        QmlAssignmentsLocal::gDelayingCreateAssignments = false;
        held.swap(QmlAssignmentsLocal::gDelayedAssignments);
    }
    // The commands are now in a local vector, so the lock is not held while the builder works.
    for (const sParameterLinkingCommand& command : held)
        QmlAssignmentsLocal::HandToBuilder(command);
}

// Only turns holding back on again. Links already in the list stay there and links already handed
// to the builder are not undone.
void cQmlAssignmentsUtility::ResetDelayedAssignments()
{
    std::lock_guard<std::mutex> lock(QmlAssignmentsLocal::gQueueLock);
    QmlAssignmentsLocal::gDelayingCreateAssignments = true;
}

// The answer holds for the moment of the call; another thread may change the flag right after.
bool cQmlAssignmentsUtility::IsDelaying()
{
    std::lock_guard<std::mutex> lock(QmlAssignmentsLocal::gQueueLock);
    return QmlAssignmentsLocal::gDelayingCreateAssignments;
}

// Returns a copy made under the lock. Changing it has no effect on the queue, and the held links
// are still handed over later.
std::vector<sParameterLinkingCommand> cQmlAssignmentsUtility::GetDelayedAssignments()
{
    std::lock_guard<std::mutex> lock(QmlAssignmentsLocal::gQueueLock);
    return QmlAssignmentsLocal::gDelayedAssignments;
}

// Only logs: a name over the limit is still linked. What stops a link is the path length check in
// CreateDelayedAssignment. The helpers pass the name without its host prefix, so the prefix does
// not count here.
void cQmlAssignmentsUtility::CheckNameLength(const char* name) const
{
    const int length = int(strlen(name));
    if (length > kMaximumNetObjectNameLength)
        QZ_ERROR("Net object name '%s' too long (%d)", name, length);
}

// The general two-way link, with the surface as source and sync flag 1. qmlName gets no prefix,
// because the QML object is a local one. The prefixed path is a temporary that lives until
// CreateDelayedAssignment returns, which is long enough since the command is built there.
void cQmlAssignmentsUtility::CreateSurfaceLink(const char* surfaceName, UWORD surfaceParameter, const char* qmlName,
                                               UWORD qmlParameter) const
{
    CheckNameLength(surfaceName);
    CheckNameLength(qmlName);
    CreateDelayedAssignment(QmlAssignmentsLocal::SurfacePath(surfaceName).constData(), surfaceParameter, qmlName,
                            qmlParameter, true, 0, 1);
}

// Two-way, so a press on the screen reaches the surface's switch and a press on the surface shows
// on the screen.
void cQmlAssignmentsUtility::CreateSurfaceSwitchLink(const char* surfaceName, const char* qmlName) const
{
    CreateSurfaceLink(surfaceName, QmlAssignmentsLocal::kValue, qmlName, QmlAssignmentsLocal::kValue);
}

// One way, from the surface to the QML object: the screen shows the LED but cannot light it.
void cQmlAssignmentsUtility::CreateSurfaceLEDLink(const char* surfaceName, const char* qmlName) const
{
    CheckNameLength(surfaceName);
    CheckNameLength(qmlName);
    CreateDelayedAssignment(QmlAssignmentsLocal::SurfacePath(surfaceName).constData(), QmlAssignmentsLocal::kValue,
                            qmlName, QmlAssignmentsLocal::kValue, false, 0, 1);
}

void cQmlAssignmentsUtility::CreateSurfaceContinuousControllerLink(const char* surfaceName, const char* qmlName) const
{
    CheckNameLength(surfaceName);
    CheckNameLength(qmlName);
    // Kept in a variable because both links need the same path.
    const QByteArray path = QmlAssignmentsLocal::SurfacePath(surfaceName);
    // The range first, so the driver scales the value that follows.
    CreateDelayedAssignment(path.constData(), QmlAssignmentsLocal::kRange, qmlName, QmlAssignmentsLocal::kRange, false,
                            0, 1);
    // Two-way, unlike the range: moving the control on the screen moves the surface's value too.
    CreateDelayedAssignment(path.constData(), QmlAssignmentsLocal::kValue, qmlName, QmlAssignmentsLocal::kValue, true,
                            0, 1);
}

// One way like an LED, but with sync flag 0. The same parameter number is used at both ends, so
// the QML meter has to receive on the number that the surface meter sends on: 0x1000 for the GR
// meters, 0x1001 for the others here.
void cQmlAssignmentsUtility::CreateSurfaceMeterLink(const char* surfaceName, const char* qmlName, UWORD parameter) const
{
    CheckNameLength(surfaceName);
    CheckNameLength(qmlName);
    CreateDelayedAssignment(QmlAssignmentsLocal::SurfacePath(surfaceName).constData(), parameter, qmlName, parameter,
                            false, 0, 0);
}

// Here many keys share one surface object and the parameter tells them apart, whereas the other
// switches have an object each.
void cQmlAssignmentsUtility::CreateSurfaceSwitchManagerLink(UWORD parameter, const char* qmlName) const
{
    CreateSurfaceLink("Surface Switch Manager", parameter, qmlName, QmlAssignmentsLocal::kValue);
}

// Joins a control to a parameter of its bank switcher. isSwitch decides the direction: a switch
// has the QML object as source, two-way and with sync flag 0; anything else has the bank switcher
// as source, one way and with sync flag 1.
void cQmlAssignmentsUtility::CreateSurfaceBankSwitcherLink(int bank, UWORD bankParameter, const char* qmlName,
                                                           UWORD qmlParameter, bool isSwitch) const
{
    const char* bankSwitcher = QmlAssignmentsLocal::BankSwitcherByNumber(bank);
    // The name is never missing, since a bank number other than 2 or 3 falls to the left bank.
    // Nothing is refused here.
    CheckNameLength(bankSwitcher);
    CheckNameLength(qmlName);
    const QByteArray path = QmlAssignmentsLocal::SurfacePath(bankSwitcher);
    // With the QML object as source and sync flag 0 a switch differs from CreateSurfaceSwitchLink,
    // where the surface is the source and the flag is 1.
    if (isSwitch)
        CreateDelayedAssignment(qmlName, qmlParameter, path.constData(), bankParameter, true, 0, 0);
    else
        CreateDelayedAssignment(path.constData(), bankParameter, qmlName, qmlParameter, false, 0, 1);
}

// The key side of a strip control: presses travel from the QML object to the bank switcher and
// changes come back.
void cQmlAssignmentsUtility::CreateSurfaceBankSwitcherSwitchLink(int bank, UWORD bankParameter,
                                                                 const char* qmlName) const
{
    CreateSurfaceBankSwitcherLink(bank, bankParameter, qmlName, QmlAssignmentsLocal::kValue, true);
}

void cQmlAssignmentsUtility::CreateSurfaceBankSwitcherLEDLink(int bank, UWORD bankParameter, const char* qmlName) const
{
    CreateSurfaceBankSwitcherLink(bank, bankParameter, qmlName, QmlAssignmentsLocal::kValue, false);
}

// Makes the same link as the LED version, one way from the bank switcher; the separate method only
// lets the caller say which of the two it means.
void cQmlAssignmentsUtility::CreateSurfaceBankSwitcherModeLink(int bank, UWORD bankParameter, const char* qmlName) const
{
    CreateSurfaceBankSwitcherLink(bank, bankParameter, qmlName, QmlAssignmentsLocal::kValue, false);
}

// For what a strip shows: name, colour, type, peak and the bank's GEQ state. One way from the bank
// switcher, and unlike the switch, LED and mode links it refuses a bank it does not know.
void cQmlAssignmentsUtility::CreateSurfaceBankDisplayLink(int bank, UWORD bankParameter, const char* qmlName) const
{
    CheckNameLength(qmlName);
    // Only the three banks have a switcher; a link from the empty name would
    // wait for an object that never comes and keep the builder busy for good.
    if (bank < 1 || bank > cSurfaceHardwareDiscoveryBase::kNumberOfBanks) {
        // The log counts banks from 0, the argument from 1: a call with bank 4 is reported as bank
        // 3.
        QZ_ERROR("Unknown Bank %d", bank - 1);
        return;
    }
    const QByteArray path = QmlAssignmentsLocal::SurfacePath(QmlAssignmentsLocal::BankSwitcherByNumber(bank));
    CreateDelayedAssignment(path.constData(), bankParameter, qmlName, QmlAssignmentsLocal::kValue, false, 0, 1);
}

// Moves the talk switch between the two inputs of the mix rack's channel mapper. It is the one
// method here that gives remove as 1, and the destination is the local switch without a prefix.
void cQmlAssignmentsUtility::relinkSurfaceTalkbackSwitch(bool Latching) const
{
    // Straight to the builder: the old input must be dropped before the new
    // one is linked, in this order, whatever else is held back.
    const QByteArray mapper = QmlAssignmentsLocal::MixRackPath("Channel Mapper");
    // The old input is taken to be the opposite of the new mode: with Latching true, 0x105D is
    // unlinked and 0x105C linked; with false it is the other way round.
    const UWORD oldInput =
        Latching ? QmlAssignmentsLocal::kMomentaryTalkInput : QmlAssignmentsLocal::kLatchingTalkInput;
    const UWORD newInput =
        Latching ? QmlAssignmentsLocal::kLatchingTalkInput : QmlAssignmentsLocal::kMomentaryTalkInput;
    // The command that unlinks carries the same paths, parameter and direction as the one that
    // linked this input; only remove differs.
    QmlAssignmentsLocal::HandToBuilder(CreateLinkingCommand(mapper.constData(), oldInput, "Control Surface Talk Switch",
                                                            QmlAssignmentsLocal::kValue, true, 1, 1));
    QmlAssignmentsLocal::HandToBuilder(CreateLinkingCommand(mapper.constData(), newInput, "Control Surface Talk Switch",
                                                            QmlAssignmentsLocal::kValue, true, 0, 1));
}

// Each strip rotary has a child object per function, and a call links one of them. The number is
// checked first because it becomes part of the child's name, and an unknown one would name an
// object that does not exist.
void cQmlAssignmentsUtility::createControlSurfaceChannelRotaryLink(int RotaryType, int ChannelNumber) const
{
    // The seven encoder functions of the strip rotaries.
    if (RotaryType < 1 || RotaryType > 7) {
        QZ_ERROR("Unknown rotary type");
        return;
    }
    // Built in two steps: channel 5 and type 3 give "Control Surface Channel Rotary 05" and then
    // "Control Surface Channel Rotary 05 - Child 03". The local end is "Editor Qml Control Surface
    // Channel Rotary 5 Child 3".
    const QByteArray rotary = SurfaceName("Control Surface Channel Rotary %02d", ChannelNumber);
    const QByteArray child = QString::asprintf("%s - Child %02d", rotary.constData(), RotaryType).toLocal8Bit();
    CreateSurfaceContinuousControllerLink(
        child.constData(), Local(qmlControlSurfaceChannelRotaryName(RotaryType, ChannelNumber)).constData());
}

// Strip controls held by the bank switchers

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelPrePostSwitchName(int BankNumber, int StripIndexInBank) const
{
    // Bank 2 and strip 5 give "Editor Qml Control Surface Bank 2 Channel 5 PrePost Switch". The
    // link finds the QML object by this text alone, so the object has to carry exactly the same
    // name.
    return Numbered(QStringLiteral("Editor Qml Control Surface Bank %1 Channel %2 PrePost Switch"), BankNumber, StripIndexInBank);
}

// The short form links the object with the standard name. The overload with qmlName takes the name
// from the caller, so that another QML object can be tied to the same control; the strip controls
// below follow the same pattern.
void cQmlAssignmentsUtility::createControlSurfaceChannelPrePostSwitchLink(int BankNumber, int StripIndexInBank) const
{
    createControlSurfaceChannelPrePostSwitchLink(
        BankNumber, StripIndexInBank,
        Local(qmlControlSurfaceChannelPrePostSwitchName(BankNumber, StripIndexInBank)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceChannelPrePostSwitchLink(int BankNumber, int StripIndexInBank,
                                                                          const char* qmlName) const
{
    // Each kind of strip control has a block of parameters in the bank switcher, and the strip
    // index is added to its start: index 5 gives 0x132E. The six blocks from here to the On mode
    // start 0x24 apart, so an index of 36 would land on 0x134D, the start of the LED block. The
    // index is not checked.
    CreateSurfaceBankSwitcherSwitchLink(BankNumber, UWORD(0x1329 + StripIndexInBank), qmlName);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelPrePostLEDName(int BankNumber, int StripIndexInBank) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Bank %1 Channel %2 PrePost LED"), BankNumber, StripIndexInBank);
}

// The LED is a separate object from the switch, with its own name and its own parameter, so a
// strip needs both calls to show its state and to be operated.
void cQmlAssignmentsUtility::createControlSurfaceChannelPrePostLEDLink(int BankNumber, int StripIndexInBank) const
{
    createControlSurfaceChannelPrePostLEDLink(
        BankNumber, StripIndexInBank,
        Local(qmlControlSurfaceChannelPrePostLEDName(BankNumber, StripIndexInBank)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceChannelPrePostLEDLink(int BankNumber, int StripIndexInBank,
                                                                       const char* qmlName) const
{
    // Index 5 gives 0x1352, which is 0x24 above the switch of the same strip.
    CreateSurfaceBankSwitcherLEDLink(BankNumber, UWORD(0x134D + StripIndexInBank), qmlName);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelPrePostModeName(int BankNumber, int StripIndexInBank) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Bank %1 Channel %2 PrePost Mode"), BankNumber, StripIndexInBank);
}

// Linked besides the switch and the LED of the same strip: the QML side gets the mode in an object
// of its own.
void cQmlAssignmentsUtility::createControlSurfaceChannelPrePostModeLink(int BankNumber, int StripIndexInBank) const
{
    createControlSurfaceChannelPrePostModeLink(
        BankNumber, StripIndexInBank,
        Local(qmlControlSurfaceChannelPrePostModeName(BankNumber, StripIndexInBank)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceChannelPrePostModeLink(int BankNumber, int StripIndexInBank,
                                                                        const char* qmlName) const
{
    // Index 5 gives 0x1376. The link is one way, so the screen follows the mode and cannot set it.
    CreateSurfaceBankSwitcherModeLink(BankNumber, UWORD(0x1371 + StripIndexInBank), qmlName);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelOnSwitchName(int BankNumber, int StripIndexInBank) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Bank %1 Channel %2 On Switch"), BankNumber, StripIndexInBank);
}

// The On key follows the same scheme as the pre/post key: three objects for switch, LED and mode,
// and three parameter blocks.
void cQmlAssignmentsUtility::createControlSurfaceChannelOnSwitchLink(int BankNumber, int StripIndexInBank) const
{
    createControlSurfaceChannelOnSwitchLink(
        BankNumber, StripIndexInBank,
        Local(qmlControlSurfaceChannelOnSwitchName(BankNumber, StripIndexInBank)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceChannelOnSwitchLink(int BankNumber, int StripIndexInBank,
                                                                     const char* qmlName) const
{
    // Index 5 gives 0x139A. As with the other bank switcher keys, the QML object is the source and
    // the link is two-way.
    CreateSurfaceBankSwitcherSwitchLink(BankNumber, UWORD(0x1395 + StripIndexInBank), qmlName);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelOnLEDName(int BankNumber, int StripIndexInBank) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Bank %1 Channel %2 On LED"), BankNumber, StripIndexInBank);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelOnLEDLink(int BankNumber, int StripIndexInBank) const
{
    createControlSurfaceChannelOnLEDLink(
        BankNumber, StripIndexInBank,
        Local(qmlControlSurfaceChannelOnLEDName(BankNumber, StripIndexInBank)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceChannelOnLEDLink(int BankNumber, int StripIndexInBank,
                                                                  const char* qmlName) const
{
    // Index 5 gives 0x13BE, again 0x24 above the switch.
    CreateSurfaceBankSwitcherLEDLink(BankNumber, UWORD(0x13B9 + StripIndexInBank), qmlName);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelOnModeName(int BankNumber, int StripIndexInBank) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Bank %1 Channel %2 On Mode"), BankNumber, StripIndexInBank);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelOnModeLink(int BankNumber, int StripIndexInBank) const
{
    createControlSurfaceChannelOnModeLink(
        BankNumber, StripIndexInBank,
        Local(qmlControlSurfaceChannelOnModeName(BankNumber, StripIndexInBank)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceChannelOnModeLink(int BankNumber, int StripIndexInBank,
                                                                   const char* qmlName) const
{
    // The last of the six blocks that lie 0x24 apart: index 5 gives 0x13E2.
    CreateSurfaceBankSwitcherModeLink(BankNumber, UWORD(0x13DD + StripIndexInBank), qmlName);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelNameName(int BankNumber, int StripIndexInBank) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Bank %1 Channel %2 Channel Name"), BankNumber, StripIndexInBank);
}

// From here on the strip controls are displays. They go through CreateSurfaceBankDisplayLink, so a
// bank outside its range is logged and gets no link, where the keys above would fall to the left
// bank.
void cQmlAssignmentsUtility::createControlSurfaceChannelNameLink(int BankNumber, int StripIndexInBank) const
{
    createControlSurfaceChannelNameLink(
        BankNumber, StripIndexInBank,
        Local(qmlControlSurfaceChannelNameName(BankNumber, StripIndexInBank)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceChannelNameLink(int BankNumber, int StripIndexInBank,
                                                                 const char* qmlName) const
{
    // Index 5 gives 0x14D7. The text goes one way, from the bank switcher to the screen.
    CreateSurfaceBankDisplayLink(BankNumber, UWORD(0x14D2 + StripIndexInBank), qmlName);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelColorName(int BankNumber, int StripIndexInBank) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Bank %1 Channel %2 Channel Color"), BankNumber, StripIndexInBank);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelColorLink(int BankNumber, int StripIndexInBank) const
{
    createControlSurfaceChannelColorLink(
        BankNumber, StripIndexInBank,
        Local(qmlControlSurfaceChannelColorName(BankNumber, StripIndexInBank)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceChannelColorLink(int BankNumber, int StripIndexInBank,
                                                                  const char* qmlName) const
{
    // The colour block starts 0x24 above the names, so the same index serves both: 5 gives 0x14FB.
    CreateSurfaceBankDisplayLink(BankNumber, UWORD(0x14F6 + StripIndexInBank), qmlName);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelTypeName(int BankNumber, int StripIndexInBank) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Bank %1 Channel %2 Type Name"), BankNumber, StripIndexInBank);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelTypeLink(int BankNumber, int StripIndexInBank) const
{
    createControlSurfaceChannelTypeLink(
        BankNumber, StripIndexInBank,
        Local(qmlControlSurfaceChannelTypeName(BankNumber, StripIndexInBank)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceChannelTypeLink(int BankNumber, int StripIndexInBank,
                                                                 const char* qmlName) const
{
    // This block does not follow the colours directly: it starts 0x48 above them. Index 5 gives
    // 0x1543.
    CreateSurfaceBankDisplayLink(BankNumber, UWORD(0x153E + StripIndexInBank), qmlName);
}

// The spelling of this method's name is what callers have to use; the two link methods below are
// spelled differently.
QString cQmlAssignmentsUtility::qmlControlSurfaceChannePeakLEDName(int BankNumber, int StripIndexInBank) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Bank %1 Channel %2 Channel Peak"), BankNumber, StripIndexInBank);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelPeakLEDLink(int BankNumber, int StripIndexInBank) const
{
    createControlSurfaceChannelPeakLEDLink(
        BankNumber, StripIndexInBank,
        Local(qmlControlSurfaceChannePeakLEDName(BankNumber, StripIndexInBank)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceChannelPeakLEDLink(int BankNumber, int StripIndexInBank,
                                                                    const char* qmlName) const
{
    // An LED by name, but linked as a display, so its bank is checked as well. The block starts
    // 0x2A above the types: index 5 gives 0x156D.
    CreateSurfaceBankDisplayLink(BankNumber, UWORD(0x1568 + StripIndexInBank), qmlName);
}

// Per-strip controls of the surface

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelMuteSwitchName(int ChannelNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Channel %1 Mute Switch"), ChannelNumber);
}

// From here on a control is found by the number of its strip on the whole surface and has a
// surface object of its own, so no bank and no parameter offset is needed.
void cQmlAssignmentsUtility::createControlSurfaceChannelMuteSwitchLink(int ChannelNumber) const
{
    createControlSurfaceChannelMuteSwitchLink(ChannelNumber,
                                              Local(qmlControlSurfaceChannelMuteSwitchName(ChannelNumber)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceChannelMuteSwitchLink(int ChannelNumber, const char* qmlName) const
{
    // The number is padded to two digits on the surface's side only: strip 7 links "Control
    // Surface Channel 07 Mute Switch" with "Editor Qml Control Surface Channel 7 Mute Switch".
    CreateSurfaceSwitchLink(SurfaceName("Control Surface Channel %02d Mute Switch", ChannelNumber).constData(),
                            qmlName);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelDCAMuteLEDName(int ChannelNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Channel %1 DCA Mute LED"), ChannelNumber);
}

// Separate from the mute switch of the strip: the switch link is two-way, this one only reports.
void cQmlAssignmentsUtility::createControlSurfaceChannelDCAMuteLEDLink(int ChannelNumber) const
{
    createControlSurfaceChannelDCAMuteLEDLink(ChannelNumber,
                                              Local(qmlControlSurfaceChannelDCAMuteLEDName(ChannelNumber)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceChannelDCAMuteLEDLink(int ChannelNumber, const char* qmlName) const
{
    CreateSurfaceLEDLink(SurfaceName("Control Surface Channel %02d DCA Mute LED", ChannelNumber).constData(), qmlName);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelSelectSwitchName(int ChannelNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Channel %1 Select Switch"), ChannelNumber);
}

// The same surface switch is also linked by createControlSurfaceChannelDisplaySelectSwitchLink, to
// another QML object.
void cQmlAssignmentsUtility::createControlSurfaceChannelSelectSwitchLink(int ChannelNumber) const
{
    createControlSurfaceChannelSelectSwitchLink(
        ChannelNumber, Local(qmlControlSurfaceChannelSelectSwitchName(ChannelNumber)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceChannelSelectSwitchLink(int ChannelNumber, const char* qmlName) const
{
    CreateSurfaceSwitchLink(SurfaceName("Control Surface Channel %02d Select Switch", ChannelNumber).constData(),
                            qmlName);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelDisplaySelectSwitchName(int ChannelNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Channel Display %1 Select Switch"), ChannelNumber);
}

// Ties a second QML object, the one of the strip's display, to the surface's select switch. Both
// links are two-way and meet in that switch, so a press on either object reaches it. There is no
// overload for a name of the caller's.
void cQmlAssignmentsUtility::createControlSurfaceChannelDisplaySelectSwitchLink(int ChannelNumber) const
{
    CreateSurfaceSwitchLink(SurfaceName("Control Surface Channel %02d Select Switch", ChannelNumber).constData(),
                            Local(qmlControlSurfaceChannelDisplaySelectSwitchName(ChannelNumber)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelMixSwitchName(int ChannelNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Channel %1 Mix Switch"), ChannelNumber);
}

// A plain two-way switch link on kValue; the mix key has no LED link of its own in this group.
void cQmlAssignmentsUtility::createControlSurfaceChannelMixSwitchLink(int ChannelNumber) const
{
    createControlSurfaceChannelMixSwitchLink(ChannelNumber,
                                             Local(qmlControlSurfaceChannelMixSwitchName(ChannelNumber)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceChannelMixSwitchLink(int ChannelNumber, const char* qmlName) const
{
    CreateSurfaceSwitchLink(SurfaceName("Control Surface Channel %02d Mix Switch", ChannelNumber).constData(), qmlName);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelPAFLSwitchName(int ChannelNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Channel %1 PAFL Switch"), ChannelNumber);
}

// Links the key of one strip. The lamp for PAFL as a whole and its clear key belong to
// createControlSurfacePAFLLedLink and createControlSurfacePAFLClearSwitchLink.
void cQmlAssignmentsUtility::createControlSurfaceChannelPAFLSwitchLink(int ChannelNumber) const
{
    createControlSurfaceChannelPAFLSwitchLink(ChannelNumber,
                                              Local(qmlControlSurfaceChannelPAFLSwitchName(ChannelNumber)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceChannelPAFLSwitchLink(int ChannelNumber, const char* qmlName) const
{
    CreateSurfaceSwitchLink(SurfaceName("Control Surface Channel %02d PAFL Switch", ChannelNumber).constData(),
                            qmlName);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelMotorFaderName(int ChannelNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Motor Fader %1"), ChannelNumber);
}

// A fader is linked like a rotary, which puts two commands into the queue: its range one way, then
// its value both ways. The screen can so move the fader and follow it.
void cQmlAssignmentsUtility::createControlSurfaceChannelMotorFaderLink(int ChannelNumber) const
{
    createControlSurfaceChannelMotorFaderLink(ChannelNumber,
                                              Local(qmlControlSurfaceChannelMotorFaderName(ChannelNumber)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceChannelMotorFaderLink(int ChannelNumber, const char* qmlName) const
{
    // Here the number stands at the end of the surface's name: strip 7 gives "Control Surface
    // Motor Fader 07".
    CreateSurfaceContinuousControllerLink(SurfaceName("Control Surface Motor Fader %02d", ChannelNumber).constData(),
                                          qmlName);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelRotaryLEDName(int ChannelNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface %1 Rotary LED"), ChannelNumber);
}

// The LED belongs to the strip's rotary as a whole, so there is one per strip, while
// createControlSurfaceChannelRotaryLink is called for each of the seven functions.
void cQmlAssignmentsUtility::createControlSurfaceChannelRotaryLEDLink(int ChannelNumber) const
{
    CreateSurfaceLEDLink(SurfaceName("Control Surface Channel %02d Rotary LED", ChannelNumber).constData(),
                         Local(qmlControlSurfaceChannelRotaryLEDName(ChannelNumber)).constData());
}

// The arguments come as type and channel but stand in the text as channel and type: type 3 on
// channel 5 gives "Rotary 5 Child 3". Exchanging them would tie the QML object to the wrong
// rotary.
QString cQmlAssignmentsUtility::qmlControlSurfaceChannelRotaryName(int RotaryType, int ChannelNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Channel Rotary %1 Child %2"), ChannelNumber, RotaryType);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelMeterName(int ChannelNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Channel Meter %1"), ChannelNumber);
}

// A strip has two meters, this one and the GR meter, with different surface names and different
// parameters.
void cQmlAssignmentsUtility::createControlSurfaceChannelMeterLink(int ChannelNumber) const
{
    createControlSurfaceChannelMeterLink(ChannelNumber,
                                         Local(qmlControlSurfaceChannelMeterName(ChannelNumber)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceChannelMeterLink(int ChannelNumber, const char* qmlName) const
{
    // Parameter 0x1001 is used at the QML end as well, so the meter object must take its level
    // there and not at kValue.
    CreateSurfaceMeterLink(SurfaceName("Control Surface Channel Meter %02d", ChannelNumber).constData(), qmlName,
                           0x1001);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelGRMeterName(int ChannelNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Channel GR Meter %1"), ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelGRMeterLink(int ChannelNumber) const
{
    createControlSurfaceChannelGRMeterLink(ChannelNumber,
                                           Local(qmlControlSurfaceChannelGRMeterName(ChannelNumber)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceChannelGRMeterLink(int ChannelNumber, const char* qmlName) const
{
    // The GR meter uses 0x1000 at both ends, not 0x1001 like the level meter. Its surface name has
    // no "Channel" in it: strip 7 gives "Control Surface GR Meter 07".
    CreateSurfaceMeterLink(SurfaceName("Control Surface GR Meter %02d", ChannelNumber).constData(), qmlName, 0x1000);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelGateActiveLEDName(int ChannelNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Channel Gate Active LED %1"), ChannelNumber);
}

// Reports one way, like the other LEDs, although the surface's name for it ends in "Gate Active"
// without the word LED.
void cQmlAssignmentsUtility::createControlSurfaceChannelGateActiveLEDLink(int ChannelNumber) const
{
    createControlSurfaceChannelGateActiveLEDLink(
        ChannelNumber, Local(qmlControlSurfaceChannelGateActiveLEDName(ChannelNumber)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceChannelGateActiveLEDLink(int ChannelNumber, const char* qmlName) const
{
    CreateSurfaceLEDLink(SurfaceName("Control Surface Channel %02d Gate Active", ChannelNumber).constData(), qmlName);
}

// Bank layer keys and the bank-wide keys

QString cQmlAssignmentsUtility::qmlControlSurfaceFaderBankLayerSwitchName(int BankNumber, int LayerNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Fader Bank %1 Layer %2 Switch"), BankNumber, LayerNumber);
}

// One key per bank and layer: bank 2 and layer 3 give "Control Surface Fader Bank 02 Layer 03
// Switch". Neither number is checked, and a pair the surface does not have names no object there.
void cQmlAssignmentsUtility::createControlSurfaceFaderBankLayerSwitchLink(int BankNumber, int LayerNumber) const
{
    CreateSurfaceSwitchLink(
        SurfaceName("Control Surface Fader Bank %02d Layer %02d Switch", BankNumber, LayerNumber).constData(),
        Local(qmlControlSurfaceFaderBankLayerSwitchName(BankNumber, LayerNumber)).constData());
}

QString cQmlAssignmentsUtility::qmlProcessingFaderBankLayerSwitchName(int BankNumber, int LayerNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Processing Fader Bank %1 Layer %2 Switch"), BankNumber, LayerNumber);
}

// Leads to the very same surface key as createControlSurfaceFaderBankLayerSwitchLink, under
// another QML name. The processing screen can so have its own set of layer keys, and both sets
// follow the surface.
void cQmlAssignmentsUtility::createProcessingFaderBankLayerSwitchLink(int BankNumber, int LayerNumber) const
{
    CreateSurfaceSwitchLink(
        SurfaceName("Control Surface Fader Bank %02d Layer %02d Switch", BankNumber, LayerNumber).constData(),
        Local(qmlProcessingFaderBankLayerSwitchName(BankNumber, LayerNumber)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceFaderBankLayerPeakLEDName(int BankNumber, int LayerNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Fader Bank %1 Layer %2 Peak LED"), BankNumber, LayerNumber);
}

// One LED for each layer, so that a peak can be shown for layers besides the one now on the
// faders.
void cQmlAssignmentsUtility::createControlSurfaceFaderBankLayerPeakLEDLink(int BankNumber, int LayerNumber) const
{
    CreateSurfaceLEDLink(
        SurfaceName("Control Surface Fader Bank %02d Layer %02d Peak LED", BankNumber, LayerNumber).constData(),
        Local(qmlControlSurfaceFaderBankLayerPeakLEDName(BankNumber, LayerNumber)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceFaderBankGEQActiveName(int BankNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Fader Bank %1 GEQ Active"), BankNumber);
}

// Reads a flag of the bank switcher itself and not of a strip, so the parameter is fixed and no
// index is added. The bank is checked by the display helper.
void cQmlAssignmentsUtility::createControlSurfaceFaderBankGEQActiveLink(int BankNumber) const
{
    CreateSurfaceBankDisplayLink(BankNumber, QmlAssignmentsLocal::kBankGEQActive,
                                 Local(qmlControlSurfaceFaderBankGEQActiveName(BankNumber)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceLeftPrePostSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Left Pre Post Switch");
}

// The bank-wide keys have fixed names, so these methods take no number. The name is spelled out on
// both sides and a change to one does not reach the other.
void cQmlAssignmentsUtility::createControlSurfaceLeftPrePostSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Left Pre Post Switch",
                            Local(qmlControlSurfaceLeftPrePostSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMiddlePrePostSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Middle Pre Post Switch");
}

// The middle bank's key is a surface object of its own, not a parameter of the bank switcher as
// the strips' pre/post keys are.
void cQmlAssignmentsUtility::createControlSurfaceMiddlePrePostSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Middle Pre Post Switch",
                            Local(qmlControlSurfaceMiddlePrePostSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceLeftAssignSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Left Assign Switch");
}

// Linked by name like the pre/post key of the same bank, two-way on kValue.
void cQmlAssignmentsUtility::createControlSurfaceLeftAssignSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Left Assign Switch",
                            Local(qmlControlSurfaceLeftAssignSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMiddleAssignSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Middle Assign Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceMiddleAssignSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Middle Assign Switch",
                            Local(qmlControlSurfaceMiddleAssignSwitchName()).constData());
}

// Touch-screen mode keys

QString cQmlAssignmentsUtility::qmlControlSurfaceMetersSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Meters Switch");
}

// A mode key comes as a pair: this two-way link for the key, and createControlSurfaceMetersLEDLink
// for its lamp. Making one does not make the other.
void cQmlAssignmentsUtility::createControlSurfaceMetersSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Meters Switch", Local(qmlControlSurfaceMetersSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMetersLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Meters LED");
}

// The lamp is the surface's own state. It is not worked out from the key, so it needs this link
// even when the key is already linked.
void cQmlAssignmentsUtility::createControlSurfaceMetersLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Meters LED", Local(qmlControlSurfaceMetersLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceFXSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface FX Switch");
}

// The same pair of key and lamp for FX; only the names differ from the meters key.
void cQmlAssignmentsUtility::createControlSurfaceFXSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface FX Switch", Local(qmlControlSurfaceFXSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceFXLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface FX LED");
}

void cQmlAssignmentsUtility::createControlSurfaceFXLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface FX LED", Local(qmlControlSurfaceFXLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceIOSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface IO Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceIOSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface IO Switch", Local(qmlControlSurfaceIOSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceIOLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface IO LED");
}

// As the link is one way, a value written to the QML lamp does not reach the surface.
void cQmlAssignmentsUtility::createControlSurfaceIOLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface IO LED", Local(qmlControlSurfaceIOLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceScenesSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Scenes Switch");
}

// The key that selects the scenes screen; the keys that store and recall scenes are linked further
// down, each on its own.
void cQmlAssignmentsUtility::createControlSurfaceScenesSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Scenes Switch", Local(qmlControlSurfaceScenesSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceScenesLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Scenes LED");
}

void cQmlAssignmentsUtility::createControlSurfaceScenesLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Scenes LED", Local(qmlControlSurfaceScenesLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceGangingSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Ganging Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceGangingSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Ganging Switch", Local(qmlControlSurfaceGangingSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceGangingLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Ganging LED");
}

// The lamp beside the ganging key, fed by the surface alone.
void cQmlAssignmentsUtility::createControlSurfaceGangingLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Ganging LED", Local(qmlControlSurfaceGangingLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupMixrackSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Setup Mixrack Switch");
}

// The two sides write the rack's name differently: "MixRack" in the surface's name and "Mixrack"
// in the QML one. Each has to match the object on its own side.
void cQmlAssignmentsUtility::createControlSurfaceSetupMixrackSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Setup MixRack Switch",
                            Local(qmlControlSurfaceSetupMixrackSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupMixrackLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Setup Mixrack LED");
}

// Keeps the same two spellings as the key.
void cQmlAssignmentsUtility::createControlSurfaceSetupMixrackLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Setup MixRack LED",
                         Local(qmlControlSurfaceSetupMixrackLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupSurfaceSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Setup Surface Switch");
}

// The setup keys for mixrack, surface and utility are three objects with a lamp each;
// createControlSurfaceSetupSwitchLink links yet another key.
void cQmlAssignmentsUtility::createControlSurfaceSetupSurfaceSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Setup Surface Switch",
                            Local(qmlControlSurfaceSetupSurfaceSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupSurfaceLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Setup Surface LED");
}

void cQmlAssignmentsUtility::createControlSurfaceSetupSurfaceLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Setup Surface LED",
                         Local(qmlControlSurfaceSetupSurfaceLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupUtilitySwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Setup Utility Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceSetupUtilitySwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Setup Utility Switch",
                            Local(qmlControlSurfaceSetupUtilitySwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupUtilityLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Setup Utility LED");
}

// Needed besides the switch link for the key to show its state on the screen.
void cQmlAssignmentsUtility::createControlSurfaceSetupUtilityLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Setup Utility LED",
                         Local(qmlControlSurfaceSetupUtilityLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceRoutingSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Routing Switch");
}

// Two-way with sync flag 1, through CreateSurfaceSwitchLink like the other mode keys.
void cQmlAssignmentsUtility::createControlSurfaceRoutingSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Routing Switch", Local(qmlControlSurfaceRoutingSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceRoutingLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Routing LED");
}

void cQmlAssignmentsUtility::createControlSurfaceRoutingLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Routing LED", Local(qmlControlSurfaceRoutingLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Processing Switch");
}

// Links the key that selects the processing screen; the page, view and help keys of that section
// have links of their own further down.
void cQmlAssignmentsUtility::createControlSurfaceProcessingSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Processing Switch",
                            Local(qmlControlSurfaceProcessingSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Setup Processing LED");
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Processing LED", Local(qmlControlSurfaceProcessingLEDName()).constData());
}

// Keys beside the touch screen, view and encoder keys, copy, paste and reset

QString cQmlAssignmentsUtility::qmlControlSurfaceLibrariesSwitchName() const
{
    // Written with "QML" in capitals, as a number of the names below are, while the names above
    // have "Qml". Take the name from this method instead of typing it, so that both ends agree.
    return QStringLiteral("Editor QML Control Surface Libraries Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceLibrariesSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Libraries Switch",
                            Local(qmlControlSurfaceLibrariesSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupSwitchName() const
{
    return QStringLiteral("Editor QML Control Surface Setup Switch");
}

// A single setup key without a lamp link here, apart from the mixrack, surface and utility setup
// keys above.
void cQmlAssignmentsUtility::createControlSurfaceSetupSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Setup Switch", Local(qmlControlSurfaceSetupSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceListenSwitchName() const
{
    return QStringLiteral("Editor QML Control Surface Listen Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceListenSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Listen Switch", Local(qmlControlSurfaceListenSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsViewSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Settings View Switch");
}

// The settings and the processing section each have a view key; the other one is linked by
// createControlSurfaceProcessingViewSwitchLink.
void cQmlAssignmentsUtility::createControlSurfaceSettingsViewSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Settings View Switch",
                            Local(qmlControlSurfaceSettingsViewSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsHelpSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Settings Help Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsHelpSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Settings Help Switch",
                            Local(qmlControlSurfaceSettingsHelpSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceHomeSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Home Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceHomeSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Home Switch", Local(qmlControlSurfaceHomeSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceViewSwitchName(int SwitchNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface View %1 Switch"), SwitchNumber);
}

// The number is padded on the surface's side only: key 2 links "Control Surface View 02 Switch"
// with "Editor Qml Control Surface View 2 Switch".
void cQmlAssignmentsUtility::createControlSurfaceViewSwitchLink(int SwitchNumber) const
{
    CreateSurfaceSwitchLink(SurfaceName("Control Surface View %02d Switch", SwitchNumber).constData(),
                            Local(qmlControlSurfaceViewSwitchName(SwitchNumber)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceEncoderFunctionSwitchName(int SwitchNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Endcoder Function %1 Switch"), SwitchNumber);
}

// One key per encoder function, with the number padded to two digits in the surface's name. The
// number is not checked here, unlike the type in createControlSurfaceChannelRotaryLink.
void cQmlAssignmentsUtility::createControlSurfaceEncoderFunctionSwitchLink(int SwitchNumber) const
{
    CreateSurfaceSwitchLink(SurfaceName("Control Surface Encoder Function %02d Switch", SwitchNumber).constData(),
                            Local(qmlControlSurfaceEncoderFunctionSwitchName(SwitchNumber)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSafesSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Safes Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceSafesSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Safes Switch", Local(qmlControlSurfaceSafesSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceFreezeInLayersSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Freeze In Layers Switch");
}

// Needs only the fixed name: the key acts for all layers, so neither bank nor layer is given.
void cQmlAssignmentsUtility::createControlSurfaceFreezeInLayersSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Freeze In Layers Switch",
                            Local(qmlControlSurfaceFreezeInLayersSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceGEQFaderFlipSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface GEQ Fader Flip Switch");
}

// This links the key; whether a bank's faders are on GEQ bands is reported by
// createControlSurfaceFaderBankGEQActiveLink.
void cQmlAssignmentsUtility::createControlSurfaceGEQFaderFlipSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface GEQ Fader Flip Switch",
                            Local(qmlControlSurfaceGEQFaderFlipSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceCopySwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Copy Switch");
}

// Copy, paste and reset are three parameters of the one object "Surface Switch Manager": 0x1002,
// 0x1003 and 0x1004. At the QML end each key is an object of its own and uses kValue.
void cQmlAssignmentsUtility::createControlSurfaceCopySwitchLink() const
{
    CreateSurfaceSwitchManagerLink(0x1002, Local(qmlControlSurfaceCopySwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePasteSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Paste Switch");
}

void cQmlAssignmentsUtility::createControlSurfacePasteSwitchLink() const
{
    // The parameter is all that tells this surface key from copy and reset, so a wrong number
    // would quietly link another key.
    CreateSurfaceSwitchManagerLink(0x1003, Local(qmlControlSurfacePasteSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceResetSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Reset Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceResetSwitchLink() const
{
    CreateSurfaceSwitchManagerLink(0x1004, Local(qmlControlSurfaceResetSwitchName()).constData());
}

// Selected-channel section

QString cQmlAssignmentsUtility::qmlControlSurface48VSwitchName() const
{
    return QStringLiteral("Editor QML Control Surface 48V Switch");
}

// The keys of this section have no strip number: there is one of each on the surface, for
// whichever channel is selected.
void cQmlAssignmentsUtility::createControlSurface48VSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface 48V Switch", Local(qmlControlSurface48VSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePadSwitchName() const
{
    return QStringLiteral("Editor QML Control Surface Pad Switch");
}

void cQmlAssignmentsUtility::createControlSurfacePadSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Pad Switch", Local(qmlControlSurfacePadSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePolaritySwitchName() const
{
    return QStringLiteral("Editor QML Control Surface Polarity Switch");
}

// A two-way link, so the key on the screen also follows when the surface's switch changes.
void cQmlAssignmentsUtility::createControlSurfacePolaritySwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Polarity Switch",
                            Local(qmlControlSurfacePolaritySwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceHPFInSwitchName() const
{
    return QStringLiteral("Editor QML Control Surface HPF In Switch");
}

// The filter's key, its rotary and the rotary's LED are three surface objects, with three links to
// make.
void cQmlAssignmentsUtility::createControlSurfaceHPFInSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface HPF In Switch", Local(qmlControlSurfaceHPFInSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceLPFInSwitchName() const
{
    return QStringLiteral("Editor QML Control Surface LPF In Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceLPFInSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface LPF In Switch", Local(qmlControlSurfaceLPFInSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceInsertInSwitchName() const
{
    return QStringLiteral("Editor QML Control Surface Insert In Switch");
}

// Switches the insert; whether one is assigned is a separate lamp, linked by
// createControlSurfaceInsertAssignedLEDLink.
void cQmlAssignmentsUtility::createControlSurfaceInsertInSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Insert In Switch",
                            Local(qmlControlSurfaceInsertInSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePreampPeakLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Preamp Peak LED");
}

// Feeds the screen only. The strips' own peak lamps come from the bank switcher instead, with a
// parameter per strip.
void cQmlAssignmentsUtility::createControlSurfacePreampPeakLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Preamp Peak LED", Local(qmlControlSurfacePreampPeakLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceInsertAssignedLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Insert Assigned LED");
}

void cQmlAssignmentsUtility::createControlSurfaceInsertAssignedLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Insert Assigned LED",
                         Local(qmlControlSurfaceInsertAssignedLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceGainRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Gain Rotary LED");
}

// The surface's name has "Preamp" in it and the QML name has not, so one cannot be made from the
// other by changing the prefix.
void cQmlAssignmentsUtility::createControlSurfaceGainRotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Preamp Gain Rotary LED",
                         Local(qmlControlSurfaceGainRotaryLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceTrimRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Trim Rotary LED");
}

// Like the gain LED, "Preamp" stands in the surface's name only.
void cQmlAssignmentsUtility::createControlSurfaceTrimRotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Preamp Trim Rotary LED",
                         Local(qmlControlSurfaceTrimRotaryLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceHPFRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface HPF Rotary LED");
}

// The surface calls this LED "HPF Freq Rotary LED" but the rotary itself "HPF Rotary"; the QML
// names leave "Freq" out of both.
void cQmlAssignmentsUtility::createControlSurfaceHPFRotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface HPF Freq Rotary LED", Local(qmlControlSurfaceHPFRotaryLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceLPFRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface LPF Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfaceLPFRotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface LPF Freq Rotary LED", Local(qmlControlSurfaceLPFRotaryLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePreampGainRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface Preamp Gain Rotary");
}

// Queues two commands, range before value, as for all rotaries. If the order were turned round,
// the first value would arrive before the range it is to be scaled by.
void cQmlAssignmentsUtility::createControlSurfacePreampGainRotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface Preamp Gain Rotary",
                                          Local(qmlControlSurfacePreampGainRotaryName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePreampTrimRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface Preamp Trim Rotary");
}

void cQmlAssignmentsUtility::createControlSurfacePreampTrimRotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface Preamp Trim Rotary",
                                          Local(qmlControlSurfacePreampTrimRotaryName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceHPFRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface HPF Rotary");
}

// One call covers the rotary's range and value but not its LED, which has its own method above.
void cQmlAssignmentsUtility::createControlSurfaceHPFRotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface HPF Rotary",
                                          Local(qmlControlSurfaceHPFRotaryName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceLPFRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface LPF Rotary");
}

void cQmlAssignmentsUtility::createControlSurfaceLPFRotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface LPF Rotary",
                                          Local(qmlControlSurfaceLPFRotaryName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQInSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ In Switch");
}

// Switches the whole equaliser; the bands below have rotaries and no switch links of their own
// here.
void cQmlAssignmentsUtility::createControlSurfacePEQInSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface PEQ In Switch", Local(qmlControlSurfacePEQInSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQPeakLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ Peak LED");
}

// One lamp for the equaliser as a whole, not one per band.
void cQmlAssignmentsUtility::createControlSurfacePEQPeakLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface PEQ Peak LED", Local(qmlControlSurfacePEQPeakLEDName()).constData());
}

// Parametric EQ rotaries and their LEDs

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLFFreqRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ LF Freq Rotary");
}

// Each of the four bands LF, LM, HM and HF has three rotaries, frequency, width and gain, and an
// LED for each: 12 rotary links and 12 LED links in this group, all with fixed names.
void cQmlAssignmentsUtility::createControlSurfacePEQLFFreqRotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface PEQ LF Freq Rotary",
                                          Local(qmlControlSurfacePEQLFFreqRotaryName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLFWidthRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ LF Width Rotary");
}

void cQmlAssignmentsUtility::createControlSurfacePEQLFWidthRotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface PEQ LF Width Rotary",
                                          Local(qmlControlSurfacePEQLFWidthRotaryName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLFGainRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ LF Gain Rotary");
}

// The gain is two-way in its value and one way in its range, so the screen cannot change the
// limits the surface sets.
void cQmlAssignmentsUtility::createControlSurfacePEQLFGainRotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface PEQ LF Gain Rotary",
                                          Local(qmlControlSurfacePEQLFGainRotaryName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLFFreqRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ LF Freq Rotary LED");
}

// The surface's names for the band LEDs have no "PEQ" in them, though those of the rotaries do:
// "Control Surface LF Freq Rotary LED" against "Control Surface PEQ LF Freq Rotary". The QML names
// have it in both. This holds for all four bands.
void cQmlAssignmentsUtility::createControlSurfacePEQLFFreqRotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface LF Freq Rotary LED",
                         Local(qmlControlSurfacePEQLFFreqRotaryLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLFWidthRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ LF Width Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfacePEQLFWidthRotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface LF Width Rotary LED",
                         Local(qmlControlSurfacePEQLFWidthRotaryLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLFGainRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ LF Gain Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfacePEQLFGainRotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface LF Gain Rotary LED",
                         Local(qmlControlSurfacePEQLFGainRotaryLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLMFreqRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ LM Freq Rotary");
}

// The LM band repeats the pattern of LF. The band's letters stand in the surface's name and in the
// QML name, and both must agree or the screen would turn another band.
void cQmlAssignmentsUtility::createControlSurfacePEQLMFreqRotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface PEQ LM Freq Rotary",
                                          Local(qmlControlSurfacePEQLMFreqRotaryName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLMWidthRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ LM Width Rotary");
}

void cQmlAssignmentsUtility::createControlSurfacePEQLMWidthRotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface PEQ LM Width Rotary",
                                          Local(qmlControlSurfacePEQLMWidthRotaryName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLMGainRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ LM Gain Rotary");
}

void cQmlAssignmentsUtility::createControlSurfacePEQLMGainRotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface PEQ LM Gain Rotary",
                                          Local(qmlControlSurfacePEQLMGainRotaryName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLMFreqRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ LM Freq Rotary LED");
}

// Again without "PEQ" on the surface's side, as for the LF band.
void cQmlAssignmentsUtility::createControlSurfacePEQLMFreqRotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface LM Freq Rotary LED",
                         Local(qmlControlSurfacePEQLMFreqRotaryLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLMWidthRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ LM Width Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfacePEQLMWidthRotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface LM Width Rotary LED",
                         Local(qmlControlSurfacePEQLMWidthRotaryLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLMGainRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ LM Gain Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfacePEQLMGainRotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface LM Gain Rotary LED",
                         Local(qmlControlSurfacePEQLMGainRotaryLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHMFreqRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ HM Freq Rotary");
}

// The HM band, with the same three rotaries; only the letters in the names change.
void cQmlAssignmentsUtility::createControlSurfacePEQHMFreqRotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface PEQ HM Freq Rotary",
                                          Local(qmlControlSurfacePEQHMFreqRotaryName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHMWidthRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ HM Width Rotary");
}

void cQmlAssignmentsUtility::createControlSurfacePEQHMWidthRotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface PEQ HM Width Rotary",
                                          Local(qmlControlSurfacePEQHMWidthRotaryName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHMGainRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ HM Gain Rotary");
}

void cQmlAssignmentsUtility::createControlSurfacePEQHMGainRotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface PEQ HM Gain Rotary",
                                          Local(qmlControlSurfacePEQHMGainRotaryName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHMFreqRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ HM Freq Rotary LED");
}

// One way from the surface, so turning the QML rotary lights nothing by itself: the LED follows
// what the surface reports.
void cQmlAssignmentsUtility::createControlSurfacePEQHMFreqRotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface HM Freq Rotary LED",
                         Local(qmlControlSurfacePEQHMFreqRotaryLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHMWidthRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ HM Width Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfacePEQHMWidthRotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface HM Width Rotary LED",
                         Local(qmlControlSurfacePEQHMWidthRotaryLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHMGainRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ HM Gain Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfacePEQHMGainRotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface HM Gain Rotary LED",
                         Local(qmlControlSurfacePEQHMGainRotaryLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHFFreqRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ HF Freq Rotary");
}

// The HF band, the last of the four.
void cQmlAssignmentsUtility::createControlSurfacePEQHFFreqRotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface PEQ HF Freq Rotary",
                                          Local(qmlControlSurfacePEQHFFreqRotaryName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHFWidthRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ HF Width Rotary");
}

void cQmlAssignmentsUtility::createControlSurfacePEQHFWidthRotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface PEQ HF Width Rotary",
                                          Local(qmlControlSurfacePEQHFWidthRotaryName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHFGainRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ HF Gain Rotary");
}

void cQmlAssignmentsUtility::createControlSurfacePEQHFGainRotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface PEQ HF Gain Rotary",
                                          Local(qmlControlSurfacePEQHFGainRotaryName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHFFreqRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ HF Freq Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfacePEQHFFreqRotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface HF Freq Rotary LED",
                         Local(qmlControlSurfacePEQHFFreqRotaryLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHFWidthRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ HF Width Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfacePEQHFWidthRotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface HF Width Rotary LED",
                         Local(qmlControlSurfacePEQHFWidthRotaryLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHFGainRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ HF Gain Rotary LED");
}

// Completes the set: a band has all its controls only after its six link methods have been called.
void cQmlAssignmentsUtility::createControlSurfacePEQHFGainRotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface HF Gain Rotary LED",
                         Local(qmlControlSurfacePEQHFGainRotaryLEDName()).constData());
}

// Paged soft rotaries of the processing section

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingPageSwitchName(int PageNumber) const
{
    return Numbered(QStringLiteral("Editor QML Control Surface Processing Page %1 Switch"), PageNumber);
}

// The surface's name has "East Page" where the QML name has "Page": page 2 links "Control Surface
// Processing East Page 02 Switch" with "Editor QML Control Surface Processing Page 2 Switch".
void cQmlAssignmentsUtility::createControlSurfaceProcessingPageSwitchLink(int PageNumber) const
{
    CreateSurfaceSwitchLink(SurfaceName("Control Surface Processing East Page %02d Switch", PageNumber).constData(),
                            Local(qmlControlSurfaceProcessingPageSwitchName(PageNumber)).constData());
}

// One name method serves the three rotaries of the upper row, while the links have a method for
// each.
QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftUpperRotaryName(int RotaryNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Processing Soft Upper %1 Rotary"), RotaryNumber);
}

// The rotary's number stands twice, in the surface's name and in the argument of the name method,
// and both must be the same. It is a single digit on the surface's side too, "1" and not "01", so
// SurfaceName's "%02d" formats do not fit here.
void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpper1RotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface Processing Soft Upper 1 Rotary",
                                          Local(qmlControlSurfaceProcessingSoftUpperRotaryName(1)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpper2RotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface Processing Soft Upper 2 Rotary",
                                          Local(qmlControlSurfaceProcessingSoftUpperRotaryName(2)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpper3RotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface Processing Soft Upper 3 Rotary",
                                          Local(qmlControlSurfaceProcessingSoftUpperRotaryName(3)).constData());
}

// Shortened to "Proc" here, while the rotary's own name has "Processing" in full. The surface's
// name for the LED keeps the full word.
QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftUpperRotaryLEDName(int RotaryNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Proc Soft Upper %1 Rotary LED"), RotaryNumber);
}

// Links the LED only; the rotary of the same number has its own method, and neither needs the
// other to be made first.
void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpper1RotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Processing Soft Upper 1 Rotary LED",
                         Local(qmlControlSurfaceProcessingSoftUpperRotaryLEDName(1)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpper2RotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Processing Soft Upper 2 Rotary LED",
                         Local(qmlControlSurfaceProcessingSoftUpperRotaryLEDName(2)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpper3RotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Processing Soft Upper 3 Rotary LED",
                         Local(qmlControlSurfaceProcessingSoftUpperRotaryLEDName(3)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftLowerRotaryName(int RotaryNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Processing Soft Lower %1 Rotary"), RotaryNumber);
}

// The lower row mirrors the upper one: three rotaries and three LEDs, with the row's word in both
// names.
void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLower1RotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface Processing Soft Lower 1 Rotary",
                                          Local(qmlControlSurfaceProcessingSoftLowerRotaryName(1)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLower2RotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface Processing Soft Lower 2 Rotary",
                                          Local(qmlControlSurfaceProcessingSoftLowerRotaryName(2)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLower3RotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface Processing Soft Lower 3 Rotary",
                                          Local(qmlControlSurfaceProcessingSoftLowerRotaryName(3)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftLowerRotaryLEDName(int RotaryNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Proc Soft Lower %1 Rotary LED"), RotaryNumber);
}

// "Proc" stands in the QML name and "Processing" in the surface's, as in the upper row.
void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLower1RotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Processing Soft Lower 1 Rotary LED",
                         Local(qmlControlSurfaceProcessingSoftLowerRotaryLEDName(1)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLower2RotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Processing Soft Lower 2 Rotary LED",
                         Local(qmlControlSurfaceProcessingSoftLowerRotaryLEDName(2)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLower3RotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Processing Soft Lower 3 Rotary LED",
                         Local(qmlControlSurfaceProcessingSoftLowerRotaryLEDName(3)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftUpperPeakLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Processing Soft Upper Peak LED");
}

// One peak lamp for the whole upper row, so the name holds no rotary number.
void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpperPeakLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Processing Soft Upper Peak LED",
                         Local(qmlControlSurfaceProcessingSoftUpperPeakLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftLowerPeakLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Processing Soft Lower Peak LED");
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLowerPeakLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Processing Soft Lower Peak LED",
                         Local(qmlControlSurfaceProcessingSoftLowerPeakLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftUpperInSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Processing Soft Upper In Switch");
}

// A row has one In switch for its rotaries, linked two-way. Its lamp is a separate object with a
// link of its own.
void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpperInSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Processing Soft Upper In Switch",
                            Local(qmlControlSurfaceProcessingSoftUpperInSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftLowerInSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Processing Soft Lower In Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLowerInSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Processing Soft Lower In Switch",
                            Local(qmlControlSurfaceProcessingSoftLowerInSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftUpperInLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Processing Soft Upper In LED");
}

// One way from the surface, beside the two-way link of the switch with nearly the same name: "In
// LED" against "In Switch".
void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpperInLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Processing Soft Upper In LED",
                         Local(qmlControlSurfaceProcessingSoftUpperInLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftLowerInLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Processing Soft Lower In LED");
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLowerInLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Processing Soft Lower In LED",
                         Local(qmlControlSurfaceProcessingSoftLowerInLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingViewSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Processing View Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingViewSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Processing View Switch",
                            Local(qmlControlSurfaceProcessingViewSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingHelpSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Processing Help Switch");
}

// The help key of the processing section; the settings section has its own, linked by
// createControlSurfaceSettingsHelpSwitchLink.
void cQmlAssignmentsUtility::createControlSurfaceProcessingHelpSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Processing Help Switch",
                            Local(qmlControlSurfaceProcessingHelpSwitchName()).constData());
}

// Paged soft rotaries of the settings section

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsPageSwitchName(int PageNumber) const
{
    return Numbered(QStringLiteral("Editor QML Control Surface Settings Page %1 Switch"), PageNumber);
}

// Page keys of the settings section, built like those of processing: page 2 gives "Control Surface
// Settings East Page 02 Switch" on the surface's side.
void cQmlAssignmentsUtility::createControlSurfaceSettingsPageSwitchLink(int PageNumber) const
{
    CreateSurfaceSwitchLink(SurfaceName("Control Surface Settings East Page %02d Switch", PageNumber).constData(),
                            Local(qmlControlSurfaceSettingsPageSwitchName(PageNumber)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftUpperRotaryName(int RotaryNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Settings Soft Upper %1 Rotary"), RotaryNumber);
}

// The settings section repeats the soft rotaries of processing on surface objects of its own, so
// linking one section leaves the other without links.
void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpper1RotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface Settings Soft Upper 1 Rotary",
                                          Local(qmlControlSurfaceSettingsSoftUpperRotaryName(1)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpper2RotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface Settings Soft Upper 2 Rotary",
                                          Local(qmlControlSurfaceSettingsSoftUpperRotaryName(2)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpper3RotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface Settings Soft Upper 3 Rotary",
                                          Local(qmlControlSurfaceSettingsSoftUpperRotaryName(3)).constData());
}

// Here the section's word is written out in full, unlike the "Proc" of the processing LEDs.
QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftUpperRotaryLEDName(int RotaryNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Settings Soft Upper %1 Rotary LED"), RotaryNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpper1RotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Settings Soft Upper 1 Rotary LED",
                         Local(qmlControlSurfaceSettingsSoftUpperRotaryLEDName(1)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpper2RotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Settings Soft Upper 2 Rotary LED",
                         Local(qmlControlSurfaceSettingsSoftUpperRotaryLEDName(2)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpper3RotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Settings Soft Upper 3 Rotary LED",
                         Local(qmlControlSurfaceSettingsSoftUpperRotaryLEDName(3)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftLowerRotaryName(int RotaryNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Settings Soft Lower %1 Rotary"), RotaryNumber);
}

// As in the other rows, the 1 in the surface's name and the 1 passed to the name method belong
// together.
void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLower1RotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface Settings Soft Lower 1 Rotary",
                                          Local(qmlControlSurfaceSettingsSoftLowerRotaryName(1)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLower2RotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface Settings Soft Lower 2 Rotary",
                                          Local(qmlControlSurfaceSettingsSoftLowerRotaryName(2)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLower3RotaryLink() const
{
    CreateSurfaceContinuousControllerLink("Control Surface Settings Soft Lower 3 Rotary",
                                          Local(qmlControlSurfaceSettingsSoftLowerRotaryName(3)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftLowerRotaryLEDName(int RotaryNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Settings Soft Lower %1 Rotary LED"), RotaryNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLower1RotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Settings Soft Lower 1 Rotary LED",
                         Local(qmlControlSurfaceSettingsSoftLowerRotaryLEDName(1)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLower2RotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Settings Soft Lower 2 Rotary LED",
                         Local(qmlControlSurfaceSettingsSoftLowerRotaryLEDName(2)).constData());
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLower3RotaryLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Settings Soft Lower 3 Rotary LED",
                         Local(qmlControlSurfaceSettingsSoftLowerRotaryLEDName(3)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftUpperPeakLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Settings Soft Upper Peak LED");
}

// One lamp for the upper row of the settings section, fed one way.
void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpperPeakLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Settings Soft Upper Peak LED",
                         Local(qmlControlSurfaceSettingsSoftUpperPeakLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftLowerPeakLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Settings Soft Lower Peak LED");
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLowerPeakLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Settings Soft Lower Peak LED",
                         Local(qmlControlSurfaceSettingsSoftLowerPeakLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftUpperInSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Settings Soft Upper In Switch");
}

// Two-way switch for the row; createControlSurfaceSettingsSoftUpperInLEDLink adds the lamp.
void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpperInSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Settings Soft Upper In Switch",
                            Local(qmlControlSurfaceSettingsSoftUpperInSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftLowerInSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Settings Soft Lower In Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLowerInSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Settings Soft Lower In Switch",
                            Local(qmlControlSurfaceSettingsSoftLowerInSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftUpperInLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Settings Soft Upper In LED");
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpperInLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Settings Soft Upper In LED",
                         Local(qmlControlSurfaceSettingsSoftUpperInLEDName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftLowerInLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Settings Soft Lower In LED");
}

// The last link of the settings section. A row is complete with three rotaries, three rotary LEDs,
// the peak lamp, the In switch and the In LED.
void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLowerInLEDLink() const
{
    CreateSurfaceLEDLink("Control Surface Settings Soft Lower In LED",
                         Local(qmlControlSurfaceSettingsSoftLowerInLEDName()).constData());
}

// PAFL, main meters and talkback

QString cQmlAssignmentsUtility::qmlControlSurfacePAFLLedName() const
{
    return QStringLiteral("Editor Qml Control Surface PAFL LED");
}

// A lamp for PAFL as a whole, so no strip number is given; the strips' own keys are linked by
// createControlSurfaceChannelPAFLSwitchLink.
void cQmlAssignmentsUtility::createControlSurfacePAFLLedLink() const
{
    CreateSurfaceLEDLink("Control Surface PAFL LED", Local(qmlControlSurfacePAFLLedName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePAFLClearSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface PAFL Clear Switch");
}

void cQmlAssignmentsUtility::createControlSurfacePAFLClearSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface PAFL Clear Switch",
                            Local(qmlControlSurfacePAFLClearSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMainLeftMeterName() const
{
    return QStringLiteral("Editor Qml Control Surface Main Left Meter");
}

// The words stand in a different order on the two sides: "Main Meter Left" on the surface and
// "Main Left Meter" in QML. The level is at 0x1001 at both ends, as for the strip meters.
void cQmlAssignmentsUtility::createControlSurfaceMainLeftMeterLink() const
{
    CreateSurfaceMeterLink("Control Surface Main Meter Left", Local(qmlControlSurfaceMainLeftMeterName()).constData(),
                           0x1001);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMainRightMeterName() const
{
    return QStringLiteral("Editor Qml Control Surface Main Right Meter");
}

void cQmlAssignmentsUtility::createControlSurfaceMainRightMeterLink() const
{
    CreateSurfaceMeterLink("Control Surface Main Meter Right", Local(qmlControlSurfaceMainRightMeterName()).constData(),
                           0x1001);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMainMonoMeterName() const
{
    return QStringLiteral("Editor Qml Control Surface Main Mono Meter");
}

// Left, right and mono are three separate meters, each with its own one-way link with sync flag 0.
void cQmlAssignmentsUtility::createControlSurfaceMainMonoMeterLink() const
{
    CreateSurfaceMeterLink("Control Surface Main Meter Mono", Local(qmlControlSurfaceMainMonoMeterName()).constData(),
                           0x1001);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceTalkAssignLevelSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Talk Assign Level Switch");
}

// The surface's name has a hyphen, "Assign-Level", and the QML name a space.
void cQmlAssignmentsUtility::createControlSurfaceTalkAssignLevelSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Talk Assign-Level Switch",
                            Local(qmlControlSurfaceTalkAssignLevelSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceTalkActiveLedName() const
{
    return QStringLiteral("Editor Qml Control Surface Talk Active LED");
}

void cQmlAssignmentsUtility::createControlSurfaceTalkActiveLedLink() const
{
    CreateSurfaceLEDLink("Control Surface Talk Active LED", Local(qmlControlSurfaceTalkActiveLedName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceTalkSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Talk Switch");
}

// Links the surface's talk switch with the one on the screen. relinkSurfaceTalkbackSwitch uses the
// same object name but without a host prefix, so it works on the local object.
void cQmlAssignmentsUtility::createControlSurfaceTalkSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Talk Switch", Local(qmlControlSurfaceTalkSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlTalkbackSettingsLatchingName() const
{
    return QStringLiteral("Editor Qml Talkback Settings Latching Switch");
}

// The source is the settings object "Talkback Settings" and not a key: its kValue parameter is
// tied two-way to the latching switch on the screen. This link does not itself move the mapper's
// talk input, which is what relinkSurfaceTalkbackSwitch does.
void cQmlAssignmentsUtility::createTalkbackSettingsLatchingLink() const
{
    CreateSurfaceSwitchLink("Talkback Settings", Local(qmlTalkbackSettingsLatchingName()).constData());
}

// Scene keys

QString cQmlAssignmentsUtility::qmlControlSurfaceStoreSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Store Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceStoreSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Store Switch", Local(qmlControlSurfaceStoreSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceNewSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface New Switch");
}

// "Insert New Switch" on the surface is just "New Switch" in QML.
void cQmlAssignmentsUtility::createControlSurfaceNewSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Insert New Switch", Local(qmlControlSurfaceNewSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceUpdateSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Update Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceUpdateSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Update Switch", Local(qmlControlSurfaceUpdateSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePreviousSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Previous Switch");
}

// Previous, next and go are three separate two-way links; the order in which they are made does
// not matter.
void cQmlAssignmentsUtility::createControlSurfacePreviousSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Previous Switch",
                            Local(qmlControlSurfacePreviousSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceNextSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Next Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceNextSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Next Switch", Local(qmlControlSurfaceNextSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceGoSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Go Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceGoSwitchLink() const
{
    CreateSurfaceSwitchLink("Control Surface Go Switch", Local(qmlControlSurfaceGoSwitchName()).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceAutoLedName() const
{
    return QStringLiteral("Editor Qml Control Surface Auto LED");
}

// The lamp is linked one way, and this group has no link for a key that goes with it.
void cQmlAssignmentsUtility::createControlSurfaceAutoLedLink() const
{
    CreateSurfaceLEDLink("Control Surface Auto LED", Local(qmlControlSurfaceAutoLedName()).constData());
}

// Soft keys

QString cQmlAssignmentsUtility::qmlControlSurfaceSoftKeySwitchName(int SoftKeyNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Soft Key %1 Switch"), SoftKeyNumber);
}

// The surface calls these keys "User": soft key 3 links "Control Surface User 03 Switch" with
// "Editor Qml Control Surface Soft Key 3 Switch".
void cQmlAssignmentsUtility::createControlSurfaceSoftKeySwitchLink(int SoftKeyNumber) const
{
    CreateSurfaceSwitchLink(SurfaceName("Control Surface User %02d Switch", SoftKeyNumber).constData(),
                            Local(qmlControlSurfaceSoftKeySwitchName(SoftKeyNumber)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSoftKeyLedName(int SoftKeyNumber) const
{
    return Numbered(QStringLiteral("Editor Qml Control Surface Soft Key %1 Led"), SoftKeyNumber);
}

// Made with the switch helper, so this link is two-way, where the links made by
// CreateSurfaceLEDLink only report from the surface.
void cQmlAssignmentsUtility::createControlSurfaceSoftKeyLedLink(int SoftKeyNumber) const
{
    CreateSurfaceSwitchLink(SurfaceName("Control Surface User %02d LED", SoftKeyNumber).constData(),
                            Local(qmlControlSurfaceSoftKeyLedName(SoftKeyNumber)).constData());
}
