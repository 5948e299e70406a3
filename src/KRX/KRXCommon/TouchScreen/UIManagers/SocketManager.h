#pragma once
// Makes and owns every socket any mix rack, surface, expander, I/O port card
// or USB link can have, fitted or not; hands out the sockets of a location,
// marks the sockets of an I/O port present by the size of the card in it, and
// keeps the value lists the socket pickers show socket numbers with.
#include "KRX/KRXCommon/TouchScreen/UIManagers/IOPortSizeSink.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "QtGUIComponents/QZNetDrivers/RepresentedData.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <array>
#include <memory>
#include <vector>

namespace SocketManagerLocal {
struct sInventoryRow;
}

class cSocketManager : public cIOPortSizeSink
{
public:
    static constexpr int kNumberOfInputLocations = 11;
    static constexpr int kNumberOfOutputLocations = 12;

    cSocketManager();
    ~cSocketManager() override;

    QList<cSocket*> GetInputSockets(cSocket::eSocketLocation location) const;
    QList<cSocket*> GetOutputSockets(cSocket::eSocketLocation location) const;
    const QList<cSocket*>& GetAllSockets() const { return mAllSockets; }
    // Port 0-2: the mix rack's I/O ports 1-3; 3-4: the surface's ports 4 and 5.
    // The option card manager tells it each card's size as the card is reported.
    void SetIOPortSize(UBYTE port, int size) override;

    sRepresentedData* GetMixRackInputSocketsRepresentedData(bool stereo);
    sRepresentedData* GetSurfaceInputSocketsRepresentedData(bool stereo);
    sRepresentedData* GetSurfaceCorvexInputSocketsRepresentedData(bool stereo);
    sRepresentedData* GetSurfaceIOPortAInputSocketsRepresentedData(bool stereo);
    sRepresentedData* GetSurfaceIOPortBInputSocketsRepresentedData(bool stereo);
    sRepresentedData* GetMixRackCorvex12InputSocketsRepresentedData(bool stereo);
    sRepresentedData* GetMixRackCorvex34InputSocketsRepresentedData(bool stereo);
    sRepresentedData* GetMixRackIOPortAInputSocketsRepresentedData(bool stereo);
    sRepresentedData* GetMixRackIOPortBInputSocketsRepresentedData(bool stereo);
    sRepresentedData* GetMixRackIOPortCInputSocketsRepresentedData(bool stereo);
    sRepresentedData* GetSurfaceUSBInputSocketsRepresentedData(bool stereo);
    sRepresentedData* GetDefaultRepresentedData(bool stereo);

private:
    struct sLocationData {
        std::vector<UWORD> mMonoValues;
        std::vector<QString> mMonoTexts;
        sRepresentedData mMono;
        std::vector<UWORD> mStereoValues;
        std::vector<QString> mStereoTexts;
        sRepresentedData mStereo;
    };

    // Makes one row of the inventory's sockets in the block, in index order.
    void AddRow(const SocketManagerLocal::sInventoryRow& row);
    void BuildRepresentedData(int index, cSocket::eSocketLocation location);

    // Receives the holder's new mixer configurations for every socket, on
    // the thread the sockets were made on.
    QObject mConfigurationReceiver;
    sRepresentedData* RepresentedData(cSocket::eSocketLocation location, bool stereo);
    static int InputListIndex(cSocket::eSocketLocation location);
    static int OutputListIndex(cSocket::eSocketLocation location);

    // The sockets live in one block, made in the inventory's order: a
    // thousand and more of them are made at every start.
    cSocket* mSocketStorage = nullptr;
    size_t mSocketCount = 0;
    QList<cSocket*> mAllSockets;
    std::array<QList<cSocket*>, kNumberOfInputLocations> mInputSockets;
    std::array<QList<cSocket*>, kNumberOfOutputLocations> mOutputSockets;
    // A location's lists are made when a picker first asks for them.
    QMutex mRepresentedDataMutex;
    std::array<std::unique_ptr<sLocationData>, kNumberOfInputLocations> mRepresentedData;
};
