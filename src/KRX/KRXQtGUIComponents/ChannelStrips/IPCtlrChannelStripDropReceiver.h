#pragma once
// The target of one strip of a remote controller layer: like a bank target,
// and it also shows (as a coloured bar) the mix the strip sends to. The mix a
// dropped strip gets follows the controller's current mix: inputs and FX
// returns send to it unless it is a matrix, auxes and mains only to a matrix,
// groups always.
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDropReceiverBase.h"

#include <QColor>
#include <QList>
#include <QPointer>

class cChannel;
class cIPCtlrUIManager;

struct sIPCtlrStripAssignmentTask {
    UBYTE mLayer = 0;
    UBYTE mStrip = 0;
    sChannelStripKey mKey;
    sChannelStripKey mMixKey;
};

class cIPCtlrChannelStripDropReceiver : public cChannelStripDropReceiverBase
{
    Q_OBJECT

public:
    cIPCtlrChannelStripDropReceiver(UBYTE Layer, UBYTE Strip, sChannelStripKey Key, sChannelStripKey MixKey,
                                    cIPCtlrUIManager* Manager, int Width, QWidget* Parent = nullptr);

    void DropAction(cDragSource* Source) override;
    void DropEvent(cDropReceiver* Target) override;
    void ReciprocalDropAction(cChannelStripDropReceiverBase* Other) override;

    void AssignStrips(sChannelStripKey Key, sChannelStripKey MixKey);
    void UpdateChannelKeys(sChannelStripKey Key, sChannelStripKey MixKey);
    void UpdateMixChannel(sChannelStripKey MixKey);
    sChannelStripKey CalculateTargetMixKeyFromSourceKey(sChannelStripKey Key) const;
    void PerformAssignTasks(const QList<sIPCtlrStripAssignmentTask>& Tasks);

    sChannelStripKey GetMixKey() const { return mMixKey; }
    QColor GetMixBarColour() const;
    QWidget* GetMixBar() const;

public slots:
    void MixChannelColourChangedSlot(QColor Colour);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceMixBar();

    cIPCtlrUIManager* const mManager;
    sChannelStripKey mMixKey;
    QPointer<cChannel> mMixChannel;
    class cColouredWidget* mMixBar;
};
