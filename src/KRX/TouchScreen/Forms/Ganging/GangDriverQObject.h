#pragma once
// The ganging screen's end of one of the engine's sixteen gangs: a net object
// linked both ways with "Channel Ganging" for its gang. The screen writes the
// record and the next tick sends it once, however many writes came between;
// a record from the engine replaces the local one and is signalled.
#include "KRX/KRXCommon/Configuration/ChannelGang.h"
#include "QZNet/Core/NetObject.h"

#include <QList>
#include <QMutex>
#include <QObject>

class cGangDriverQObject : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD kGangParameter = 0x1000;
    static constexpr UBYTE kNumberOfGangs = 16;

    // The caller holds the network's poll lock.
    cGangDriverQObject(UBYTE gangNumber, QObject* parent);
    ~cGangDriverQObject() override;

    UBYTE GetGangNumber() const { return mGangNumber; }
    QList<sChannelStripKey> GetGangMembers() const;
    bool Contains(sChannelStripKey key) const;
    sChannelGang::sAttributes GetGangAttributes() const;
    sChannelGang GetGang() const;

    void SetGangMembersAndInform(const QList<sChannelStripKey>& members);
    void SetGangAttributesAndInform(const sChannelGang::sAttributes& attributes);
    void SetGangAndInform(const QList<sChannelStripKey>& members, const sChannelGang::sAttributes& attributes);
    void ResetGangToDefaults();
    void SendSettingsToGangMaster();

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;

signals:
    void ReceivedNewGangSettings();

private:
    void LinkToGangMaster();
    void NewGangSettings(const cQZNetMessage& message);
    // Record lock held by the caller.
    void WriteMembers(const QList<sChannelStripKey>& members);
    void MarkPending();

    const UBYTE mGangNumber;
    sChannelGang mGang;
    QMutex mSendLock;
    bool mPendingSend = false;
    mutable QMutex mRecordLock;
};
