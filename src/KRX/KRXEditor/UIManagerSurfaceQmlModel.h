#pragma once
// The surface picture's model over the user interface's managers: strips
// show the channels the bank switcher manager assigns them, found in the
// channel manager; Tab selects through the channel-select listener; the
// highlights ask the routing manager; the scene names come from the scene
// client. The managers are read from the holder on every question, as they
// come and go with the mix rack; the signals are relayed from the holder and
// from the managers it had when the model was made, so the model is made
// once the holder has finished its first enquiry. Reports that the managers
// emit on the dispatch thread reach the picture queued on the GUI thread.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXEditor/SurfaceQmlModel.h"

class cChannel;
class cUIManagerHolder;

class cUIManagerSurfaceQmlModel : public cSurfaceQmlModel
{
    Q_OBJECT
public:
    explicit cUIManagerSurfaceQmlModel(cUIManagerHolder* holder, QObject* parent = nullptr);

    // The surface of this process; without one, the surface the managers found.
    const cSurfaceHardwareDiscoveryBase* GetSurfaceHardware() const override;
    QObject* GetAssignedChannel(eBank bank, UBYTE layer, UBYTE strip) const override;
    QObject* GetTabTargetChannel(eBank bank, UBYTE layer, UBYTE strip) const override;
    int GetBankLayer(eBank bank) const override;
    void SelectChannel(QObject* channel) override;

    QObject* GetMixChannel() const override;
    bool GetNoSendsOnFaders() const override;
    bool GetRoute(QObject* channel, QObject* mix, sRoute& route) const override;
    int GetStripType(QObject* channel) const override;

    UWORD GetCurrentSceneNumber() const override;
    UWORD GetGoSceneNumber() const override;
    QString GetSceneName(UWORD number) const override;

private:
    cChannel* ChannelOfKey(const sChannelStripKey& key) const;

    cUIManagerHolder* mHolder;
};
