#pragma once
// What the surface picture of the editor window needs to know of the user
// interface's channel model: the surface's hardware layout, which channel
// each strip shows on each layer, which channel and mix are selected, how a
// channel is routed to a mix, and the scene numbers and names. The back end,
// its banks and strips ask the current model only; the program installs the
// one that answers from its managers, tests install their own.
//
// Channels are handed over as QObjects: the picture binds to their properties
// ("Colour", "name", "isVisible", ...) and the model alone knows their class.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"

#include <QObject>
#include <QString>

class cSurfaceQmlModel : public QObject
{
    Q_OBJECT
public:
    // The two parameter numbers of a route from a channel to a mix that the
    // strip highlights look at; 0 when the route has no such parameter.
    struct sRoute {
        UWORD mKeyParameter = 0;
        UWORD mLevelParameter = 0;
    };

    explicit cSurfaceQmlModel(QObject* parent = nullptr);
    ~cSurfaceQmlModel() override;

    // The model the picture asks; never null (a model without a channel model
    // answers from the in-process surface alone).
    static cSurfaceQmlModel* Current();
    // Installs a model (null restores the program's own); not owned.
    static void SetCurrent(cSurfaceQmlModel* model);

    // The hardware layout of the surface shown; never null.
    virtual const cSurfaceHardwareDiscoveryBase* GetSurfaceHardware() const;

    // The channel assigned to a strip position of a layer (0..5), or null.
    virtual QObject* GetAssignedChannel(eBank bank, UBYTE layer, UBYTE strip) const;
    // The channel visible on a strip position of a layer when it is valid and
    // the left-hand side of its pair, else null: a target of Tab.
    virtual QObject* GetTabTargetChannel(eBank bank, UBYTE layer, UBYTE strip) const;
    // The layer the surface last reported for the bank, or -1.
    virtual int GetBankLayer(eBank bank) const;
    // Asks the surface to select the channel.
    virtual void SelectChannel(QObject* channel);

    virtual QObject* GetMixChannel() const;
    virtual bool GetNoSendsOnFaders() const;
    // False when there is no routing manager to ask.
    virtual bool GetRoute(QObject* channel, QObject* mix, sRoute& route) const;
    // The channel's eChannelStripType.
    virtual int GetStripType(QObject* channel) const;

    virtual UWORD GetCurrentSceneNumber() const;
    virtual UWORD GetGoSceneNumber() const;
    virtual QString GetSceneName(UWORD number) const;

signals:
    void ChannelChanged(QObject* Channel);
    void MixChannelChanged(QObject* Channel);
    void BankSwitcherLayerChange(eBank Bank, UBYTE Layer);
    // The surface changed which channel a strip shows on some layer (a strip
    // assigned anew, a freeze, a new layout) without a layer change.
    void StripAssignmentsChanged();
    void NoSendsOnFadersChanged();
    void SceneIndexesChanged(UWORD CurrentIndex, UWORD CurrentSceneNumber, UWORD GoIndex, UWORD GoSceneNumber);
    void SceneHeaderChanged(UWORD SceneNumber);
};
