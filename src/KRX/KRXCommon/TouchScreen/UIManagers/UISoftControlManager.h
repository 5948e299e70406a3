#pragma once
// The touch screen's copy of the surface's soft key settings (what each key
// does and how its LED lights). The soft key setup form reads and edits it;
// the copy stays linked both ways with the surface's "Surface Soft Controls",
// so a change made here is sent on the next tick and a change made elsewhere
// reaches every listener here.
#include "KRX/KRXCommon/SoftSettings/SoftSetting.h"
#include "QZNet/Core/NetObject.h"

#include <QMutex>
#include <QObject>
#include <QVector>

#include <atomic>
#include <memory>

class cSurfaceSoftSettingFactory;

// Told of a setting change that the listener did not make itself.
class cUISoftControlSettingsChangeListener
{
public:
    virtual ~cUISoftControlSettingsChangeListener() = default;
    virtual void SoftSwitchSettingChanged(UWORD Index, cSoftSetting* Setting) = 0;
    virtual void SoftLEDSettingChanged(UWORD Index, cSoftSetting* Setting) = 0;
};

class cUISoftControlManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "UI Surface Soft Control Manager";
    static constexpr const char* kSurfaceBaseName = "Surface Soft Controls";

    // switches, leds: the number of key switch settings and key LED settings.
    cUISoftControlManager(const char* name, const char* surfaceBaseName, UWORD switches, UWORD leds,
                          QObject* parent = nullptr);
    ~cUISoftControlManager() override;

    void ActionTick() override;
    void EntrypointMessage(cQZNetMessage& message) override;

    // The stored setting (replaced on the next change: read what is needed at
    // once); null, logged, for an index out of range.
    const cSoftSetting* GetSoftSwitchSetting(UWORD Index) const;
    const cSoftSetting* GetSoftLEDSetting(UWORD Index) const;
    // Stores a copy of the setting (the caller keeps its object), queues it
    // for the next tick and tells every listener but `Source`.
    void SetSoftSwitchSetting(UWORD Index, cSoftSetting* Setting, cUISoftControlSettingsChangeListener* Source);
    void SetSoftLEDSetting(UWORD Index, cSoftSetting* Setting, cUISoftControlSettingsChangeListener* Source);
    void SignalSwitchSettingChangesToNetwork(UWORD Index);
    void SignalLEDSettingChangesToNetwork(UWORD Index);
    // Sends one setting to every subscriber now.
    void SendSoftSwitchSettingMessage(UWORD Index);
    void SendSoftLEDSettingMessage(UWORD Index);

    void ListenToSoftControlSettingsChanges(cUISoftControlSettingsChangeListener* Listener);
    void StopListeningToSoftControlSettingsChanges(cUISoftControlSettingsChangeListener* Listener);

    UWORD GetFirstSwitchMethod() const { return PARAMETER_FIRST; }
    UWORD GetFirstLEDMethod() const { return UWORD(PARAMETER_FIRST + mSwitchCount); }

signals:
    void SwitchSettingChanged(UWORD SwitchIndex);
    void LEDSettingChanged(UWORD SwitchIndex);

private:
    static constexpr UWORD PARAMETER_FIRST = 0x1000;
    // One array of settings (switches or LEDs) with what goes with it.
    struct sBank
    {
        std::vector<std::unique_ptr<cSoftSetting>> mSettings;
        QVector<UWORD> mPending;
        UWORD mFirstMethod;
        const char* mIndexError;
    };

    bool CheckIndex(const sBank& bank, UWORD index) const;
    void SetSetting(sBank& bank, UWORD index, cSoftSetting* setting, cUISoftControlSettingsChangeListener* source);
    void QueueLocked(sBank& bank, UWORD index);
    void Queue(sBank& bank, UWORD index);
    void Send(sBank& bank, UWORD index);
    void NewSettingFromNetwork(sBank& bank, UWORD index, cQZNetMessage& message);
    void TellListeners(bool led, UWORD index, cSoftSetting* setting, cUISoftControlSettingsChangeListener* source);
    bool IsLED(const sBank& bank) const { return &bank == &mLEDs; }

    std::unique_ptr<cSurfaceSoftSettingFactory> mFactory;
    UWORD mSwitchCount;
    UWORD mLEDCount;
    sBank mSwitches;
    sBank mLEDs;
    std::atomic<bool> mPendingFlag{false};
    QVector<cUISoftControlSettingsChangeListener*> mListeners;
    // Lock order: settings, then pending; the listener lock is taken alone.
    mutable QMutex mSettingsLock;
    QMutex mPendingLock;
    QMutex mListenerLock;
};
