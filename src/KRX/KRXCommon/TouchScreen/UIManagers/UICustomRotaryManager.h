#pragma once
// The touch screen's copy of the surface's four custom rotary definitions,
// linked both ways with the surface's "Bank Switcher Manager". Forms read and
// change a definition on the GUI thread; changes go out on the next tick and
// every change, from here or from the network, is signalled.
#include "KRX/KRXCommon/Surface/CustomRotaryTypes.h"
#include "QZNet/Core/NetObject.h"

#include <QMetaType>
#include <QMutex>
#include <QObject>

#include <atomic>

class cUICustomRotaryManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "UI Custom Rotary Manager";
    static constexpr const char* kSurfaceManagerName = "Bank Switcher Manager";
    // The bank switcher manager's first custom rotary parameter.
    static constexpr UWORD kSurfaceFirstMethod = 0x100D;
    static constexpr UWORD kDefinitionBytes = 4;

    explicit cUICustomRotaryManager(const char* Name, QObject* parent = nullptr);
    ~cUICustomRotaryManager() override;

    void CreateStaticAssignments();
    // A copy; zeros (logged) for an unknown id.
    sCustomRotaryDefinition GetCustomRotarySetting(eCustomRotaryId Id) const;
    // Stores and queues a definition that counts as changed; drops any other.
    void SetCustomRotarySetting(eCustomRotaryId Id, sCustomRotaryDefinition Setting);
    void SignalChangesToNetwork(eCustomRotaryId Id);
    void SendCustomRotarySettingMessage(eCustomRotaryId Id);
    void NewCustomRotarySettingMessage(cQZNetMessage& message, eCustomRotaryId Id);

    void ActionTick() override;
    void EntrypointMessage(cQZNetMessage& message) override;

    // Whether `next` changes what a rotary with definition `old` does: the
    // colour matters to some modes, the channel only to the send level.
    static bool IsChanged(const sCustomRotaryDefinition& old, const sCustomRotaryDefinition& next);

signals:
    void CustomRotarySettingChanged(eCustomRotaryId CustomID, sCustomRotaryDefinition Setting);

private:
    bool IsValid(eCustomRotaryId id) const;

    QMutex mPendingLock;
    std::atomic<bool> mPending{false};
    mutable QMutex mDefinitionsLock;
    sCustomRotaryDefinition mDefinitions[kNumberOfCustomRotaries];
    bool mDirty[kNumberOfCustomRotaries] = {};
};

Q_DECLARE_METATYPE(sCustomRotaryDefinition)
Q_DECLARE_METATYPE(eCustomRotaryId)
