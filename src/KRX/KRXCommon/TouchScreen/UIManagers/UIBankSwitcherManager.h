#pragma once
// The touch screen's copy of the surface's fader banks: per bank and layer
// which channel each strip carries, as assigned and as visible (frozen strips
// applied); each bank's current layer, its layer link and deselection; and
// the surface's no-sends-on-faders state. Kept in step with the three bank
// switchers and the surface's "Bank Switcher Manager". Forms change strips
// through strip assignment tasks, applied at once here and sent on the next
// tick; tables from the surface are applied and never sent back.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QZNet/Core/NetObject.h"

#include <QList>
#include <QVector>
#include <QMap>
#include <QMutex>
#include <QObject>

#include <atomic>

class cBankConfigurationChangeListener;

// The strip table of one bank: six layers of one key per strip.
class cChannelStripAssignments
{
public:
    static constexpr UBYTE kNumberOfLayers = 6;

    cChannelStripAssignments(eBank bank, UBYTE numberOfStrips);
    virtual ~cChannelStripAssignments();
    cChannelStripAssignments(const cChannelStripAssignments&) = delete;
    cChannelStripAssignments& operator=(const cChannelStripAssignments&) = delete;

    // The empty key (logged) for a layer or strip out of range. Inline, as
    // a task list or a table reads and writes every strip of a bank.
    const sChannelStripKey& GetKey(UBYTE layer, UBYTE strip) const
    {
        return IsValid(layer, strip) ? mKeys[layer * mNumberOfStrips + strip] : mFallbackKey;
    }
    // Nothing (logged) for a layer or strip out of range.
    void SetKey(UBYTE layer, UBYTE strip, sChannelStripKey key)
    {
        if (IsValid(layer, strip))
            mKeys[layer * mNumberOfStrips + strip] = key;
    }
    // The key of a layer and strip the caller has checked against the
    // table's size.
    sChannelStripKey& CheckedKey(UBYTE layer, UBYTE strip) { return mKeys[layer * mNumberOfStrips + strip]; }
    // Type and number of every strip, layer by layer, as the strip table
    // message carries them: two bytes a strip, kNumberOfLayers * strips in all.
    void WriteTable(UBYTE* out) const;
    eBank GetBank() const { return mBank; }
    UBYTE GetNumberOfStrips() const { return mNumberOfStrips; }

private:
    bool IsValid(UBYTE layer, UBYTE strip) const
    {
        if (layer < kNumberOfLayers && strip < mNumberOfStrips)
            return true;
        LogInvalid(layer, strip);
        return false;
    }
    void LogInvalid(UBYTE layer, UBYTE strip) const;

    sChannelStripKey mFallbackKey;
    eBank mBank;
    UBYTE mNumberOfStrips;
    // Layer by layer, mNumberOfStrips keys each.
    sChannelStripKey* mKeys;
};

class cUIBankSwitcherManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD kNumberOfParameters = 18;
    static constexpr UBYTE kNumberOfLayers = cChannelStripAssignments::kNumberOfLayers;
    // Two bytes (type, number) per strip and layer.
    static constexpr int kBytesPerStrip = 2 * kNumberOfLayers;
    static constexpr const char* kBankSwitcherManagerName = "Bank Switcher Manager";
    static constexpr const char* kHomeSwitchName = "Control Surface Home Switch";

    enum eParameter : UWORD {
        M_STRIP_SETTINGS = 0x1000,            // + bank
        M_LAYER_LINKS = 0x1003,
        M_NO_SENDS_ON_FADERS = 0x1004,
        M_STRIP_SETTINGS_WITH_FREEZE = 0x1005, // + bank
        M_CURRENT_LAYER = 0x1008,             // + bank
        M_LAYER_PRESSED = 0x100B,             // + bank
        M_HOME_KEY = 0x100E,
        M_LAYER_DESELECTED = 0x100F,          // + bank
    };
    // The partners' parameters.
    enum ePartnerParameter : UWORD {
        M_SWITCHER_ASSIGNMENTS = 0x1001,
        M_SWITCHER_CURRENT_LAYER = 0x1004,
        M_SWITCHER_LAYER_DESELECTED = 0x1005,
        M_SWITCHER_LAYER_PRESSED = 0x1006,
        M_SWITCHER_ASSIGNMENTS_WITH_FREEZE = 0x15B0,
        M_MANAGER_LAYER_LINKS = 0x1012,
        M_MANAGER_NO_SENDS_ON_FADERS = 0x1013,
        M_HOME_SWITCH = 0x1000,
    };

    struct sUIStripAssignmentEvent {
        eBank mBank;
        UBYTE mLayer;
        UBYTE mStrip;
        sChannelStripKey mKey;
        bool operator==(const sUIStripAssignmentEvent& other) const
        {
            return mBank == other.mBank && mLayer == other.mLayer && mStrip == other.mStrip && mKey == other.mKey;
        }
    };

    // The surface layout is the surface discovery object's unless given;
    // without either no bank is mirrored.
    explicit cUIBankSwitcherManager(const char* name, const cSurfaceHardwareDiscoveryBase* hardware = nullptr);
    ~cUIBankSwitcherManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;

    sChannelStripKey GetAssignedChannelStripKey(eBank bank, UBYTE layer, UBYTE strip);
    sChannelStripKey GetVisibleChannelStripKey(eBank bank, UBYTE layer, UBYTE strip);
    QList<sChannelStripKey> GetAssignedChannelStripKeys(eBank bank, UBYTE layer);
    QList<QList<sChannelStripKey>> GetAssignedChannelStripKeys(eBank bank);
    QList<sChannelStripKey> GetVisibleChannelStripKeys(eBank bank, UBYTE layer);
    int GetBankIndexForBank(eBank bank) const;
    bool GetBankLayerLinked(UBYTE bank);
    bool GetBankLayerDeselected(eBank bank);
    bool GetNoSendsOnFaders() const { return mNoSendsOnFaders; }
    // The layer the surface last reported for the bank, -1 before its first
    // report (and for a bank out of range).
    int GetBankLayer(eBank bank) const { return bank < kNumberOfBanks ? mBankLayers[bank].load() : -1; }

    UWORD GetBankStripSettingsParameter(eBank bank) const { return UWORD(M_STRIP_SETTINGS + BankOffset(bank)); }
    UWORD GetBankStripSettingsWithFreezeParameter(eBank bank) const
    {
        return UWORD(M_STRIP_SETTINGS_WITH_FREEZE + BankOffset(bank));
    }
    UWORD GetBankLayerParameter(eBank bank) const { return UWORD(M_CURRENT_LAYER + BankOffset(bank)); }
    UWORD GetBankLayerPressedParameter(eBank bank) const { return UWORD(M_LAYER_PRESSED + BankOffset(bank)); }
    UWORD GetBankLayerDeselectedParameter(eBank bank) const
    {
        return UWORD(M_LAYER_DESELECTED + BankOffset(bank));
    }

    // Returns the previous keys of every strip that changed, newest first:
    // applying that list undoes the call. `origin` is not told of the change.
    QVector<sUIStripAssignmentEvent> PerformStripAssignTasks(QVector<sUIStripAssignmentEvent> events,
                                                           cBankConfigurationChangeListener* origin);
    QVector<sUIStripAssignmentEvent> PerformStripAssignTask(sUIStripAssignmentEvent event,
                                                          cBankConfigurationChangeListener* origin);
    void SetBankLayerLinked(UBYTE bank, bool linked);

    void ListenToBankConfigurationChanges(cBankConfigurationChangeListener* listener);
    void StopListeningToBankConfigurationChanges(cBankConfigurationChangeListener* listener);
    QList<cBankConfigurationChangeListener*> CreateListenerList(cBankConfigurationChangeListener* origin);
    static void NotifyListeners(const QList<cBankConfigurationChangeListener*>& listeners,
                                const QVector<sUIStripAssignmentEvent>& events);

public slots:
    void ChangeBankSwitcherLayer(eBank Bank, UBYTE Layer);
    void NewNoSendsOnFadersSlot(bool NoSendsOnFaders);

signals:
    void LayerLinkChanged(UBYTE BankIndex, bool LayerLink);
    void VisibleChannelStripsAssignmentsChanged();
    void BankSwitcherLayerChange(eBank Bank, UBYTE Layer);
    void BankSwitcherLayerPressed(eBank Bank, UBYTE Layer);
    void HomePressed(UBYTE Pressed);
    void NewNoSendsOnFaders(bool NoSendsOnFaders);
    void NoSendsOnFadersChanged();

private:
    static constexpr int kNumberOfBanks = cSurfaceHardwareDiscoveryBase::kNumberOfBanks;
    static UBYTE BankOffset(eBank bank) { return bank <= eBankRight ? UBYTE(bank) : 0; }
    // The bank's place in the tables; -1 for a bank this surface lacks.
    int IndexOf(eBank bank) const { return bank < kNumberOfBanks ? mBankIndexes[bank] : -1; }
    sChannelStripKey ReadKey(const QList<cChannelStripAssignments*>& tables, eBank bank, UBYTE layer, UBYTE strip);
    // Applies an incoming strip table, adding the changed strips; false
    // (logged) when the bank is not on this surface or the table is short.
    bool ApplyStripTable(const QList<cChannelStripAssignments*>& tables, eBank bank, const cQZNetMessage& message,
                         QVector<sUIStripAssignmentEvent>& changes);
    void NewBankChannelStripSettings(eBank bank, cQZNetMessage& message);
    void NewBankChannelStripSettingsWithFreeze(eBank bank, cQZNetMessage& message);
    void NewLayerLinkMessage(cQZNetMessage& message);
    void NewNoSendsOnFadersMessage(cQZNetMessage& message);
    void BankSwitcherLayerDeselected(eBank bank, const cQZNetMessage& message);
    // False when the tables are busy: the bank stays pending for the next tick.
    bool SendStripSettingsMessage(eBank bank);
    void SignalChangesToNetwork(const bool (&banks)[kNumberOfBanks]);
    void CreateStaticAssignments();

    QMutex mTickLock;
    // Set under the tick lock, read first without it by the tick.
    std::atomic<bool> mDirty{false};
    QMutex mAssignmentsLock;
    // Also guards the deselection flags.
    QMutex mLayerLinkLock;
    QMutex mListenerLock;
    // By bank; the tables and the pending flags by the bank's index.
    int mBankIndexes[kNumberOfBanks] = {-1, -1, -1};
    bool mPendingSend[kNumberOfBanks] = {false, false, false};
    bool mLayerLinksChanged = false;
    QList<cChannelStripAssignments*> mAssignedTables;
    QList<cChannelStripAssignments*> mVisibleTables;
    QList<cBankConfigurationChangeListener*> mListeners;
    const cSurfaceHardwareDiscoveryBase* mHardware;
    bool mLayerLinked[cSurfaceHardwareDiscoveryBase::kNumberOfBanks] = {false, false, false};
    QMap<eBank, bool> mLayerDeselected;
    bool mNoSendsOnFaders = false;
    // Written on the message thread, read by views as they are made.
    std::atomic<int> mBankLayers[kNumberOfBanks] = {-1, -1, -1};
};

Q_DECLARE_METATYPE(cUIBankSwitcherManager::sUIStripAssignmentEvent)
// Plain bytes, all zero being the left bank's first strip with no key: the
// event lists are copied and sized as blocks.
Q_DECLARE_TYPEINFO(cUIBankSwitcherManager::sUIStripAssignmentEvent, Q_PRIMITIVE_TYPE);

// Told of strip assignment changes (the strip assignments form, the
// multi-channel widget), on the thread that made them.
class cBankConfigurationChangeListener
{
public:
    virtual ~cBankConfigurationChangeListener() = default;
    virtual void BankConfigurationChanged(QVector<cUIBankSwitcherManager::sUIStripAssignmentEvent> events) = 0;
};
