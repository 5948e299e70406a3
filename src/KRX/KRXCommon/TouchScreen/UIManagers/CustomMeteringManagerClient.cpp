/*
 * Exchanges custom meter views with a manager object on the network. CreateAssignments seeks the
 * manager and assigns its view parameters to this object, and FoundObject stores the manager's
 * address. An incoming set is decoded in EntrypointMessage's path, crosses a queued signal to this
 * object's thread, and is stored and announced by NewCustomMeteringSet. SetCustomMetering goes the
 * other way, encoding a set and sending it to the stored address; it does not change the stored
 * sets itself.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/CustomMeteringManagerClient.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <cstdio>

namespace CustomMeteringManagerClientLocal {
// The connection is in the high 16 bits and the handle in the low 16, the layout FoundObject
// writes.
constexpr ULONG kNotFound = (ULONG(INVALID_CONNECTION) << 16) | INVALID_HANDLE;
} // namespace CustomMeteringManagerClientLocal

cCustomMeteringManagerClient::cCustomMeteringManagerClient(QObject* parent)
    : QObject(parent), cSeekObject(kObjectName, kNumberOfViews, false, 0),
      mManagerAddress(CustomMeteringManagerClientLocal::kNotFound)
{
    // A queued signal copies its arguments by registered type name, so the set is registered under
    // its typedef and its spelled-out type.
    qRegisterMetaType<tCustomMeterSet>("tCustomMeterSet");
    qRegisterMetaType<tCustomMeterSet>("QList<QList<sChannelStripKey> >");
    // Queued, so mSets is written in this object's thread and not in the one delivering messages.
    // The connection is made before CreateAssignments, so a set that arrives early is not lost.
    connect(this, &cCustomMeteringManagerClient::PrivateCustomMeteringSet, this,
            &cCustomMeteringManagerClient::NewCustomMeteringSet, Qt::QueuedConnection);
    CreateAssignments();
}

cCustomMeteringManagerClient::~cCustomMeteringManagerClient()
{
    Unregister();
}

void cCustomMeteringManagerClient::CreateAssignments()
{
    // Without a surface object the manager is sought by its bare name, with no host prefix.
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    char manager[kPathSize];
    snprintf(manager, sizeof(manager), "%s%s", surface ? surface->GetHostPrefix() : "", kManagerName);
    SeekObject(manager);
    // View n uses PARAMETER_BASE + n on both sides, which lets EntrypointMessage recover n by
    // subtraction.
    for (UWORD n = 0; n < kNumberOfViews; ++n)
        CreateAssignmentsUtility(manager, UWORD(PARAMETER_BASE + n), GetObjectName(), UWORD(PARAMETER_BASE + n),
                                 false, 0, 1);
}

void cCustomMeteringManagerClient::FoundObject(const char* Path, UWORD Connection, UWORD Handle)
{
    (void)Path;
    // Both halves go into one atomic, so a reader never pairs a new connection with an old handle.
    // Connection 2 and handle 0x15 are stored as 0x00020015.
    mManagerAddress.store((ULONG(Connection) << 16) | Handle, std::memory_order_relaxed);
}

bool cCustomMeteringManagerClient::IsManagerFound() const
{
    const ULONG address = mManagerAddress.load(std::memory_order_relaxed);
    return UWORD(address >> 16) != INVALID_CONNECTION && UWORD(address) != INVALID_HANDLE;
}

tCustomMeterSet cCustomMeteringManagerClient::GetCustomMetering(UBYTE CustomViewIndex) const
{
    return CustomViewIndex < kNumberOfViews ? mSets[CustomViewIndex] : tCustomMeterSet();
}

// Layout: a row count, then for each row a strip count followed by a type byte and a number byte
// per strip. Rows of 2 and 1 strips take 1 + 2 + 2 x 3 = 9 bytes. An oversized set is refused
// before the message is touched.
bool cCustomMeteringManagerClient::AddCustomeMetersToMessage(cQZNetMessage& message, const tCustomMeterSet& Strips)
{
    int strips = 0;
    for (const QList<sChannelStripKey>& row : Strips)
        strips += row.size();
    if (Strips.size() > kMostRows || strips > kMostStrips) {
        QZ_ERROR("Custom meter set of %d rows and %d strips is too large to send", Strips.size(), strips);
        return false;
    }
    message.SetLength(UWORD(1 + Strips.size() + 2 * strips));
    int position = 0;
    message.SetDataBufferUBYTE(UBYTE(Strips.size()), position++);
    for (const QList<sChannelStripKey>& row : Strips) {
        message.SetDataBufferUBYTE(UBYTE(row.size()), position++);
        for (const sChannelStripKey& key : row) {
            message.SetDataBufferUBYTE(UBYTE(key.mType), position++);
            message.SetDataBufferUBYTE(key.mNumber, position++);
        }
    }
    return true;
}

// Reads the same layout, checking the length before each read. On failure Strips is left empty,
// never half filled.
bool cCustomMeteringManagerClient::ReadCustomMeters(const cQZNetMessage& message, tCustomMeterSet& Strips)
{
    const int length = message.GetLength();
    Strips.clear();
    if (length < 1) {
        QZ_ERROR("Custom meter set of no bytes");
        return false;
    }
    const int rows = message.GetDataBufferUBYTE(0);
    int position = 1;
    for (int r = 0; r < rows; ++r) {
        if (position >= length) {
            QZ_ERROR("Custom meter set ends at row %d of %d", r, rows);
            Strips.clear();
            return false;
        }
        const int count = message.GetDataBufferUBYTE(position++);
        // Two bytes per strip must remain. In the 9 byte example, row 0 needs 2 + 4 = 6 and row 1
        // needs 7 + 2 = 9, so both fit.
        if (position + 2 * count > length) {
            QZ_ERROR("Custom meter set ends inside row %d of %d strips", r, count);
            Strips.clear();
            return false;
        }
        QList<sChannelStripKey> row;
        for (int s = 0; s < count; ++s, position += 2)
            row.append(sChannelStripKey(eChannelStripType(message.GetDataBufferUBYTE(position)),
                                        message.GetDataBufferUBYTE(position + 1)));
        Strips.append(row);
    }
    return true;
}

// A malformed set is dropped here, so the view keeps its earlier contents.
void cCustomMeteringManagerClient::GetCustomeMetersFromMessage(cQZNetMessage& message, UBYTE Index)
{
    tCustomMeterSet strips;
    if (!ReadCustomMeters(message, strips))
        return;
    emit PrivateCustomMeteringSet(strips, Index);
}

void cCustomMeteringManagerClient::EntrypointMessage(cQZNetMessage& message)
{
    // Methods outside the view range belong to the base class and must be passed on.
    if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + kNumberOfViews)
        GetCustomeMetersFromMessage(message, UBYTE(message.mMethod - PARAMETER_BASE));
    else
        cSeekObject::EntrypointMessage(message);
}

void cCustomMeteringManagerClient::SetCustomMetering(tCustomMeterSet Strips, UBYTE CustomViewIndex)
{
    if (CustomViewIndex >= kNumberOfViews) {
        QZ_ERROR("Invalid Custom Metering index: %d", CustomViewIndex);
        return;
    }
    if (!IsManagerFound()) {
        QZ_ERROR("Custom meter view %d not sent: the manager has not been found", CustomViewIndex);
        return;
    }
    cQZNetMessage message;
    if (!AddCustomeMetersToMessage(message, Strips))
        return;
    // One load supplies both halves, so the connection and handle match.
    const ULONG address = mManagerAddress.load(std::memory_order_relaxed);
    message.mConnectionId = UWORD(address >> 16);
    message.mDestination = UWORD(address);
    message.mSource = GetHandle();
    message.mMethod = UWORD(M_SET_VIEW + CustomViewIndex);
    SyscallSendMessage(message);
}

void cCustomMeteringManagerClient::NewCustomMeteringSet(tCustomMeterSet Strips, UBYTE CustomViewIndex)
{
    if (CustomViewIndex >= kNumberOfViews) {
        QZ_ERROR("Invalid Custom Metering index: %d", CustomViewIndex);
        return;
    }
    // Stored before the signal, so a slot that calls GetCustomMetering already gets the new set.
    mSets[CustomViewIndex] = Strips;
    emit CustomMeteringChanged(Strips, CustomViewIndex);
}
