/*
 * Keeps a local list of quick names in step with the surface's manager, over links made at
 * construction. Reports arrive in EntrypointMessage on the message thread, are decoded there and
 * cross to the client's own thread through a queued signal, so the name list is touched on that
 * thread alone. A name stored by the user takes the opposite path: it is kept and announced
 * locally first, then sent to the manager's address, which FoundObject fills in once the search
 * succeeds.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/StoredNameRules.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"

#include <cstdio>
#include <cstring>

namespace QuickNameManagerClientLocal {
constexpr ULONG kNotFound = (ULONG(INVALID_CONNECTION) << 16) | INVALID_HANDLE;

// With no surface discovery object the prefix is empty, so the path built from it is the bare
// manager name.
const char* SurfacePrefix()
{
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface ? surface->GetHostPrefix() : "";
}
} // namespace QuickNameManagerClientLocal

cQuickNameManagerClient::cQuickNameManagerClient(QObject* parent)
    : QObject(parent), cSeekObject(kObjectName, QuickNames::kNamesPerType * NUMBER_OF_QUICK_NAME_TYPES, false, 0),
      mManagerAddress(QuickNameManagerClientLocal::kNotFound)
{
    // A queued connection copies its arguments by registered type; without this Qt could not queue
    // the enum and would drop the call.
    qRegisterMetaType<eQuickNameType>("eQuickNameType");
    connect(this, &cQuickNameManagerClient::PrivateQuickNameSet, this, &cQuickNameManagerClient::NewQuickNameSet,
            Qt::QueuedConnection);
    // Comes after the connect because each link sends its current name at once, and a report
    // emitted before the connection existed would be lost.
    CreateAssignments();
}

cQuickNameManagerClient::~cQuickNameManagerClient()
{
    Unregister();
}

void cQuickNameManagerClient::CreateAssignments()
{
    snprintf(mManagerPath, sizeof(mManagerPath), "%s%s", QuickNameManagerClientLocal::SurfacePrefix(), kManagerName);
    SeekObject(mManagerPath);
    // Both ends of a link use the same method number, so a report's number alone tells which name
    // it carries.
    for (UWORD method = QuickNames::M_NAME; method < QuickNames::M_NAME + GetNumberOfParameters(); ++method)
        CreateAssignmentsUtility(mManagerPath, method, GetObjectName(), method, false, 0, 1);
}

void cQuickNameManagerClient::FoundObject(const char* path, UWORD connectionId, UWORD handle)
{
    (void)path;
    // Connection 3 and handle 0x12 are stored as 0x00030012. Relaxed order is enough, as no other
    // data is published through this word.
    mManagerAddress.store((ULONG(connectionId) << 16) | handle, std::memory_order_relaxed);
}

bool cQuickNameManagerClient::IsManagerFound() const
{
    const ULONG address = mManagerAddress.load(std::memory_order_relaxed);
    return UWORD(address >> 16) != INVALID_CONNECTION && UWORD(address) != INVALID_HANDLE;
}

void cQuickNameManagerClient::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < QuickNames::M_NAME || method >= QuickNames::M_NAME + GetNumberOfParameters()) {
        cSeekObject::EntrypointMessage(message);
        return;
    }
    // The name field is at most 9 bytes; a report without a terminator within
    // it, or cut inside a character, is dropped rather than guessed at.
    const int field = qMin(int(message.GetLength()), int(QuickNames::kNameMessageLength));
    QString name;
    if (field == 0 || !StoredNameRules::ReadWireText(message.GetDataBufferString(0), field, name)) {
        QZ_ERROR("%s: quick name report 0x%X of %d bytes holds no whole terminated name", GetObjectName(), method,
                 message.GetLength());
        return;
    }
    // The type is the quotient and the index the remainder: with fifteen names per type, number 7
    // is type 0, index 7.
    const int number = method - QuickNames::M_NAME;
    emit PrivateQuickNameSet(eQuickNameType(number / QuickNames::kNamesPerType),
                             UBYTE(number % QuickNames::kNamesPerType), name);
}

// mQuickNames is indexed by the name's index alone, so callers must pass this check before they
// touch it.
bool cQuickNameManagerClient::IsValid(eQuickNameType type, UBYTE index) const
{
    if (index >= QuickNames::kNamesPerType) {
        QZ_ERROR("Invalid quick name index: %d", index);
        return false;
    }
    if (type >= NUMBER_OF_QUICK_NAME_TYPES) {
        QZ_ERROR("Invalid quick name type: %d", type);
        return false;
    }
    return true;
}

QStringList cQuickNameManagerClient::GetQuickNames(eQuickNameType type) const
{
    QStringList names;
    if (type != QUICK_NAME_TYPE_CHANNEL)
        return names;
    for (const QString& name : mQuickNames)
        names.append(name);
    return names;
}

void cQuickNameManagerClient::SetQuickNameAtIndex(eQuickNameType type, QString name, UBYTE index)
{
    if (!IsValid(type, index) || mQuickNames[index] == name)
        return;
    // Stored and announced before sending, so the screen follows the user even while no manager is
    // found. When the manager reports the same name back, NewQuickNameSet finds it unchanged and
    // stays silent.
    mQuickNames[index] = name;
    emit QuickNamesChanged(type);
    SendNameToManager(type, index, name);
}

void cQuickNameManagerClient::SendNameToManager(eQuickNameType type, UBYTE index, const QString& name)
{
    const ULONG address = mManagerAddress.load(std::memory_order_relaxed);
    if (!IsManagerFound())
        return;
    // The manager keeps whole characters within 8 bytes; cutting here as it
    // does means the name is never split inside a character on the way.
    const QByteArray bytes = StoredNameRules::WireBytesCut(name, QuickNames::kWireNameBytes);
    cQZNetMessage message(QuickNames::kSetNameMessageLength);
    // Zeroed first because a short name fills just part of its field; the bytes after it must not
    // carry leftovers.
    std::memset(message.GetDataBuffer(), 0, QuickNames::kSetNameMessageLength);
    message.SetDataBufferUBYTE(type, 0);
    message.SetDataBufferUBYTE(index, 1);
    std::memcpy(message.GetDataBuffer() + 2, bytes.constData(), size_t(bytes.size()));
    message.mConnectionId = UWORD(address >> 16);
    message.mDestination = UWORD(address);
    message.mSource = GetHandle();
    message.mMethod = QuickNames::M_SET_NAME;
    cSyscallPollLocker lock;
    SyscallSendMessage(message);
}

// Differs from SetQuickNameAtIndex in that it does not send, so a report never bounces back to the
// manager.
void cQuickNameManagerClient::NewQuickNameSet(eQuickNameType Type, UBYTE Index, QString Name)
{
    if (!IsValid(Type, Index) || mQuickNames[Index] == Name)
        return;
    mQuickNames[Index] = Name;
    emit QuickNamesChanged(Type);
}
