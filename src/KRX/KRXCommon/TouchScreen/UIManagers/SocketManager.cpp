/*
 * A fixed table drives the socket set: the constructor sizes one raw block from it, builds the
 * sockets in place row by row, and files each pointer in the list of all sockets and in its
 * location's input or output list. Both kinds of list are indexed through one ordering of
 * locations, so that ordering, the index functions and the array sizes must change together. Later
 * calls only update the state of existing sockets. Picker records are built from the input lists
 * on first request and then kept until destruction.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/SocketManager.h"

#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <memory>
#include <new>

namespace SocketManagerLocal {

// The record every picker without sockets shows: one value, "Invalid".
const UWORD kDefaultValue = 0;
// File-wide state with the manager's lifetime: filled by its constructor, deleted and nulled by
// its destructor. This assumes one manager at a time.
QString* gDefaultText = nullptr;
sRepresentedData* gDefaultRecord = nullptr;

// Input locations in the order of the input lists.
const cSocket::eSocketLocation kInputLocations[cSocketManager::kNumberOfInputLocations] = {
    cSocket::LOC_SURFACE_LOCAL,     cSocket::LOC_SURFACE_CORVEX,    cSocket::LOC_SURFACE_IO_PORT_A,
    cSocket::LOC_SURFACE_IO_PORT_B, cSocket::LOC_SURFACE_USB,       cSocket::LOC_MIXRACK_LOCAL,
    cSocket::LOC_MIXRACK_CORVEX_12, cSocket::LOC_MIXRACK_CORVEX_34, cSocket::LOC_MIXRACK_IO_PORT_A,
    cSocket::LOC_MIXRACK_IO_PORT_B, cSocket::LOC_MIXRACK_IO_PORT_C,
};

} // namespace SocketManagerLocal

namespace SocketManagerLocal {

// One row of the inventory: count sockets of a location and direction.
struct sInventoryRow {
    bool mInput;
    cSocket::eSocketLocation mLocation;
    // An eAudioSourceType when mInput is true, otherwise an eAudioTargetType; AddRow casts it back
    // accordingly.
    int mPointType;
    int mCount;
    // Point number of the row's socket 0; socket i gets mFirstPoint + i. Rows that share a point
    // type need ranges that don't overlap: the surface inputs run 0-11, 12-43, 44-171, 172-299 and
    // 300-301.
    int mFirstPoint;
    // Type of the sockets below mDigitalFrom, or of the whole row when that is -1.
    cSocket::eSocketType mSocketType;
    // The index from which the sockets are digital (-1: none).
    int mDigitalFrom;
};

using S = cSocket;
// Inputs first, then outputs, each row in socket index order.
const sInventoryRow kInventory[] = {
    {true, S::LOC_SURFACE_LOCAL, SOURCE_SURFACE_INPUT, 12, 0, S::SOCKET_XLR, 8},
    {true, S::LOC_SURFACE_CORVEX, SOURCE_SURFACE_INPUT, 32, 12, S::SOCKET_XLR, -1},
    {true, S::LOC_SURFACE_IO_PORT_A, SOURCE_SURFACE_INPUT, 128, 44, S::SOCKET_XLR, -1},
    {true, S::LOC_SURFACE_IO_PORT_B, SOURCE_SURFACE_INPUT, 128, 172, S::SOCKET_XLR, -1},
    {true, S::LOC_SURFACE_USB, SOURCE_SURFACE_INPUT, 2, 300, S::SOCKET_USB, -1},
    {true, S::LOC_MIXRACK_LOCAL, SOURCE_MIXRACK_LOCAL_INPUT, 64, 0, S::SOCKET_XLR, -1},
    {true, S::LOC_MIXRACK_CORVEX_12, SOURCE_MIXRACK_ZV_1_2_INPUT, 32, 0, S::SOCKET_XLR, -1},
    {true, S::LOC_MIXRACK_CORVEX_34, SOURCE_MIXRACK_ZV_3_4_INPUT, 32, 0, S::SOCKET_XLR, -1},
    {true, S::LOC_MIXRACK_IO_PORT_A, SOURCE_MIXRACK_IO_PORT_1_INPUT, 128, 0, S::SOCKET_XLR, -1},
    {true, S::LOC_MIXRACK_IO_PORT_B, SOURCE_MIXRACK_IO_PORT_2_INPUT, 128, 0, S::SOCKET_XLR, -1},
    {true, S::LOC_MIXRACK_IO_PORT_C, SOURCE_MIXRACK_IO_PORT_3_INPUT, 128, 0, S::SOCKET_XLR, -1},

    {false, S::LOC_SURFACE_LOCAL, TARGET_SURFACE_OUTPUT, 14, 0, S::SOCKET_XLR, 8},
    {false, S::LOC_SURFACE_CORVEX, TARGET_SURFACE_OUTPUT, 32, 16, S::SOCKET_AES, -1},
    {false, S::LOC_SURFACE_IO_PORT_A, TARGET_SURFACE_OUTPUT, 128, 48, S::SOCKET_XLR, -1},
    {false, S::LOC_SURFACE_IO_PORT_B, TARGET_SURFACE_OUTPUT, 128, 176, S::SOCKET_XLR, -1},
    {false, S::LOC_SURFACE_USB, TARGET_SURFACE_OUTPUT, 2, 304, S::SOCKET_USB, -1},
    {false, S::LOC_MIXRACK_LOCAL, TARGET_MIXRACK_LOCAL_OUTPUT, 32, 0, S::SOCKET_XLR, -1},
    {false, S::LOC_MIXRACK_CORVEX_12, TARGET_MIXRACK_ZV_1_2_OUTPUT, 32, 0, S::SOCKET_XLR, -1},
    {false, S::LOC_MIXRACK_CORVEX_34, TARGET_MIXRACK_ZV_3_4_OUTPUT, 32, 0, S::SOCKET_XLR, -1},
    {false, S::LOC_MIXRACK_XQ, TARGET_MIXRACK_XQ_OUTPUT, 40, 0, S::SOCKET_XLR, -1},
    {false, S::LOC_MIXRACK_IO_PORT_A, TARGET_MIXRACK_IO_PORT_1_OUTPUT, 128, 0, S::SOCKET_XLR, -1},
    {false, S::LOC_MIXRACK_IO_PORT_B, TARGET_MIXRACK_IO_PORT_2_OUTPUT, 128, 0, S::SOCKET_XLR, -1},
    {false, S::LOC_MIXRACK_IO_PORT_C, TARGET_MIXRACK_IO_PORT_3_OUTPUT, 128, 0, S::SOCKET_XLR, -1},
};

// Sums the rows, at present 814 inputs and 824 outputs, 1638 in all. The block is allocated from
// this sum, so it always matches what the AddRow calls place in it.
int InventorySize()
{
    int count = 0;
    for (const sInventoryRow& row : kInventory)
        count += row.mCount;
    return count;
}

} // namespace SocketManagerLocal

cSocketManager::cSocketManager()
{
    using SocketManagerLocal::kInventory;
    // Every socket in one block, in the order of the inventory.
    mSocketCount = size_t(SocketManagerLocal::InventorySize());
    // Memory only, no socket is constructed yet. AddRow places sockets into it, so this has to
    // come before the loop below.
    mSocketStorage = std::allocator<cSocket>().allocate(mSocketCount);
    mAllSockets.reserve(int(mSocketCount));
    for (const SocketManagerLocal::sInventoryRow& row : kInventory)
        AddRow(row);

    // The record holds bare pointers to the text and to the constant value, so both must live as
    // long as the record is in use.
    SocketManagerLocal::gDefaultText = new QString(QStringLiteral("Invalid"));
    SocketManagerLocal::gDefaultRecord = new sRepresentedData;
    SocketManagerLocal::gDefaultRecord->mValues = &SocketManagerLocal::kDefaultValue;
    SocketManagerLocal::gDefaultRecord->mTexts = SocketManagerLocal::gDefaultText;
    SocketManagerLocal::gDefaultRecord->mCount = 1;

    // What the sockets show of their patches follows the configuration: one
    // connection for all of them, not one each.
    QObject::connect(cUIManagerHolder::Instance(), &cUIManagerHolder::MixerConfigurationChanged,
                     &mConfigurationReceiver, [this] {
                         for (cSocket* socket : mAllSockets)
                             socket->UpdateAssignmentsDescription();
                     });
}

cSocketManager::~cSocketManager()
{
    // The sockets were made with placement new, so their destructors are called by hand, in
    // inventory order, before the block is released. Taking each pointer out first keeps
    // mAllSockets free of destroyed sockets while the loop runs.
    while (!mAllSockets.isEmpty())
        mAllSockets.takeFirst()->~cSocket();
    // The count must be the one passed to allocate, which is why it is kept in mSocketCount.
    std::allocator<cSocket>().deallocate(mSocketStorage, mSocketCount);
    delete SocketManagerLocal::gDefaultRecord;
    SocketManagerLocal::gDefaultRecord = nullptr;
    delete SocketManagerLocal::gDefaultText;
    SocketManagerLocal::gDefaultText = nullptr;
}

// Expects the block to be allocated and the row's location to have a list index for its direction;
// an Xq row can therefore only be an output row.
void cSocketManager::AddRow(const SocketManagerLocal::sInventoryRow& row)
{
    // A mix-rack local socket exists when the rack has it.
    UBYTE fitted = 0;
    // With no rack object, fitted stays 0 and the local sockets are still made, but marked as not
    // existing.
    if (row.mLocation == cSocket::LOC_MIXRACK_LOCAL)
        if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
            fitted = row.mInput ? rack->GetNumberOfInputSockets() : rack->GetNumberOfOutputSockets();
    QList<cSocket*>& list = row.mInput ? mInputSockets[size_t(InputListIndex(row.mLocation))]
                                       : mOutputSockets[size_t(OutputListIndex(row.mLocation))];
    list.reserve(row.mCount);
    for (int i = 0; i < row.mCount; ++i) {
        // In the surface's local input row, for example, mDigitalFrom is 8 of 12, so sockets 0-7
        // are XLR and 8-11 are AES.
        const cSocket::eSocketType type =
            (row.mDigitalFrom >= 0 && i >= row.mDigitalFrom) ? cSocket::SOCKET_AES : row.mSocketType;
        // The number of sockets made so far is the next free slot, so each socket must be appended
        // to mAllSockets before the next one is placed.
        cSocket* at = mSocketStorage + mAllSockets.size();
        cSocket* socket =
            row.mInput
                ? new (at) cSocket(eAudioSourceType(row.mPointType), row.mFirstPoint + i, row.mLocation, i, type)
                : new (at) cSocket(eAudioTargetType(row.mPointType), row.mFirstPoint + i, row.mLocation, i, type);
        // With 48 inputs fitted, indexes 0-47 exist and 48-63 don't. Sockets elsewhere keep the
        // default, existing, until something else changes it.
        if (row.mLocation == cSocket::LOC_MIXRACK_LOCAL)
            socket->setExists(UBYTE(i) < fitted);
        mAllSockets.append(socket);
        list.append(socket);
    }
}

// Position in kInputLocations, or -1 for a location without inputs, such as the Xq outputs.
int cSocketManager::InputListIndex(cSocket::eSocketLocation location)
{
    for (int i = 0; i < kNumberOfInputLocations; ++i)
        if (SocketManagerLocal::kInputLocations[i] == location)
            return i;
    return -1;
}

int cSocketManager::OutputListIndex(cSocket::eSocketLocation location)
{
    // The input order with the Xq outputs after the Zv 3/4 ones.
    if (location == cSocket::LOC_MIXRACK_XQ)
        return 8;
    const int index = InputListIndex(location);
    // Makes room for Xq at 8: mix-rack I/O port A moves from 8 to 9, B to 10 and C to 11. Lower
    // indexes and -1 pass through unchanged.
    return index >= 8 ? index + 1 : index;
}

QList<cSocket*> cSocketManager::GetInputSockets(cSocket::eSocketLocation location) const
{
    const int index = InputListIndex(location);
    return index < 0 ? QList<cSocket*>() : mInputSockets[size_t(index)];
}

QList<cSocket*> cSocketManager::GetOutputSockets(cSocket::eSocketLocation location) const
{
    const int index = OutputListIndex(location);
    return index < 0 ? QList<cSocket*>() : mOutputSockets[size_t(index)];
}

// Applies to both directions of the port. Port numbers above 4 are ignored.
void cSocketManager::SetIOPortSize(UBYTE port, int size)
{
    cSocket::eSocketLocation location;
    switch (port) {
    case 0: location = cSocket::LOC_MIXRACK_IO_PORT_A; break;
    case 1: location = cSocket::LOC_MIXRACK_IO_PORT_B; break;
    case 2: location = cSocket::LOC_MIXRACK_IO_PORT_C; break;
    case 3: location = cSocket::LOC_SURFACE_IO_PORT_A; break;
    case 4: location = cSocket::LOC_SURFACE_IO_PORT_B; break;
    default: return;
    }
    // This is a copy of the list, so appending the outputs leaves the stored input list as it was.
    QList<cSocket*> sockets = GetInputSockets(location);
    sockets.append(GetOutputSockets(location));
    for (cSocket* socket : sockets) {
        // Existence is set first because the next line reads it back. With size 64, sockets 0-63
        // exist and 64-127 are out of range; with size 0 none exists, yet none counts as out of
        // range either.
        socket->setExists(socket->GetSocketIndex() < size);
        socket->setSocketOutOfRange(size != 0 && !socket->Exists());
    }
}

// Called with mRepresentedDataMutex held. Sockets are listed whether or not they exist, so the
// result doesn't depend on the hardware fitted.
void cSocketManager::BuildRepresentedData(int index, cSocket::eSocketLocation location)
{
    auto data = std::make_unique<sLocationData>();
    const QList<cSocket*> sockets = GetInputSockets(location);
    const int n = sockets.size();
    for (int i = 0; i < n; ++i) {
        // The value is the zero-based list position, the text the one-based socket number: value 0
        // shows as "1".
        data->mMonoValues.push_back(UWORD(i));
        data->mMonoTexts.push_back(QStringLiteral("%1").arg(sockets[i]->GetSocketIndex() + 1));
    }
    // Pairs neighbours and uses the first one's position as the value: 12 sockets give six
    // entries, from 0 as "1/2" to 10 as "11/12". An odd last socket would be left out.
    for (int e = 0; e < n / 2; ++e) {
        data->mStereoValues.push_back(UWORD(2 * e));
        data->mStereoTexts.push_back(QStringLiteral("%1/%2")
                                         .arg(sockets[2 * e]->GetSocketIndex() + 1)
                                         .arg(sockets[2 * e + 1]->GetSocketIndex() + 1));
    }
    // The records point into the vectors, so they are filled only after the last push_back, which
    // could have moved the storage. Moving the unique_ptr afterwards leaves the data at the same
    // address.
    data->mMono = {data->mMonoValues.data(), data->mMonoTexts.data(), UWORD(data->mMonoValues.size())};
    data->mStereo = {data->mStereoValues.data(), data->mStereoTexts.data(), UWORD(data->mStereoValues.size())};
    mRepresentedData[size_t(index)] = std::move(data);
}

// The location must be one with inputs, as the index is used unchecked. The lock covers both test
// and build, so two threads asking at once build the lists only once. The returned pointer
// outlives the lock: the record isn't rebuilt and stays valid until the manager is destroyed.
sRepresentedData* cSocketManager::RepresentedData(cSocket::eSocketLocation location, bool stereo)
{
    const int index = InputListIndex(location);
    QMutexLocker lock(&mRepresentedDataMutex);
    if (!mRepresentedData[size_t(index)])
        BuildRepresentedData(index, location);
    sLocationData& data = *mRepresentedData[size_t(index)];
    return stereo ? &data.mStereo : &data.mMono;
}

sRepresentedData* cSocketManager::GetMixRackInputSocketsRepresentedData(bool stereo)
{
    return RepresentedData(cSocket::LOC_MIXRACK_LOCAL, stereo);
}
sRepresentedData* cSocketManager::GetSurfaceInputSocketsRepresentedData(bool stereo)
{
    return RepresentedData(cSocket::LOC_SURFACE_LOCAL, stereo);
}
sRepresentedData* cSocketManager::GetSurfaceCorvexInputSocketsRepresentedData(bool stereo)
{
    return RepresentedData(cSocket::LOC_SURFACE_CORVEX, stereo);
}
sRepresentedData* cSocketManager::GetSurfaceIOPortAInputSocketsRepresentedData(bool stereo)
{
    return RepresentedData(cSocket::LOC_SURFACE_IO_PORT_A, stereo);
}
sRepresentedData* cSocketManager::GetSurfaceIOPortBInputSocketsRepresentedData(bool stereo)
{
    return RepresentedData(cSocket::LOC_SURFACE_IO_PORT_B, stereo);
}
sRepresentedData* cSocketManager::GetMixRackCorvex12InputSocketsRepresentedData(bool stereo)
{
    return RepresentedData(cSocket::LOC_MIXRACK_CORVEX_12, stereo);
}
sRepresentedData* cSocketManager::GetMixRackCorvex34InputSocketsRepresentedData(bool stereo)
{
    return RepresentedData(cSocket::LOC_MIXRACK_CORVEX_34, stereo);
}
sRepresentedData* cSocketManager::GetMixRackIOPortAInputSocketsRepresentedData(bool stereo)
{
    return RepresentedData(cSocket::LOC_MIXRACK_IO_PORT_A, stereo);
}
sRepresentedData* cSocketManager::GetMixRackIOPortBInputSocketsRepresentedData(bool stereo)
{
    return RepresentedData(cSocket::LOC_MIXRACK_IO_PORT_B, stereo);
}
sRepresentedData* cSocketManager::GetMixRackIOPortCInputSocketsRepresentedData(bool stereo)
{
    return RepresentedData(cSocket::LOC_MIXRACK_IO_PORT_C, stereo);
}
sRepresentedData* cSocketManager::GetSurfaceUSBInputSocketsRepresentedData(bool stereo)
{
    return RepresentedData(cSocket::LOC_SURFACE_USB, stereo);
}
// Mono and stereo share the one record, so the argument is ignored. The result is null before a
// manager is constructed and after it is destroyed.
sRepresentedData* cSocketManager::GetDefaultRepresentedData(bool) { return SocketManagerLocal::gDefaultRecord; }
