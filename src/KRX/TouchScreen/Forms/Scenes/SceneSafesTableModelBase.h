#pragma once
// The table model behind every scene safes and recall filter table: one
// table at a time, chosen by a safe type, with rows laid out from the current
// mixer and input configurations and columns from fixed item tables. It
// stores no safe: the derived model keeps the items and answers the pure
// item readers and writers. The preamp safe of an input or a mix belongs to
// the preamp patched to the channel, which the model resolves itself.
//
// Nothing is cached: every call reads the configurations, the patch and the
// expander state as they are, so the tables follow every change. Every change
// the model makes is wrapped in a model reset (views re-read the whole
// table), with dataChanged on top. GUI thread only.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/Scene/SceneSafesTypes.h"
#include "KRX/KRXCommon/SoftControls/IPControllerManagerType.h"

#include <QAbstractTableModel>

class cCorvexStatusManager;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

class cSceneSafesTableModelBase : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum eSafeType : SLONG {
        ST_INPUT = 0,
        ST_FX_SEND = 1,
        ST_FX_RETURN = 2,
        ST_MIX = 3,
        ST_DCA = 4,
        ST_SOFTKEY = 5,
        ST_MIDI_STRIP = 6,
        ST_FX = 7,
        ST_STAGEBOX_OTHER = 8,
        ST_SURFACE_OTHER = 9,
        ST_MUTE_GROUP = 10,
        ST_IP_CONTROLLER = 11,
    };
    // One column: its item and its untranslated label.
    struct sColumn
    {
        int mItem;
        const char* mLabel;
    };
    static const sColumn INPUT_SAFE_MAP[16];
    static const sColumn MIX_SAFE_MAP[13];
    static const sColumn FX_SAFE_MAP[2];
    static const sColumn FX_SEND_SAFE_MAP[5];
    static const sColumn FX_RETURN_SAFE_MAP[6];
    static const sColumn DCA_SAFE_MAP[4];
    static const sColumn MUTE_GROUP_SAFE_MAP[2];
    static const sColumn MIDISTRIP_SAFE_MAP[2];
    static const sColumn IP_CONTROLLER_SAFE_MAP[4];
    // The role a remote controller cell answers its slot's status text in.
    static constexpr int kStatusTextRole = 9;
    static constexpr int kInputChannels = 128;
    // The items of inputs and mixes that need a look of their own.
    static constexpr int kPreampItem = 0;
    static constexpr int kTrimItem = 1;
    static constexpr int kInputStereoImageItem = 2;
    static constexpr int kMixPanItem = 8;

    explicit cSceneSafesTableModelBase(QObject* parent = nullptr);
    ~cSceneSafesTableModelBase() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void SetSafeType(eSafeType type);
    eSafeType GetSafeType() const { return mSafeType; }
    UWORD GetNumberOfSoftkeys() const { return mNumberOfSoftkeys; }
    UBYTE GetNumberOfIPControllerSlots() const { return mNumberOfIPControllerSlots; }

    int InputRowCount(const QModelIndex& parent = QModelIndex()) const;
    int FXSendRowCount(const QModelIndex& parent = QModelIndex()) const;
    int MixRowCount(const QModelIndex& parent = QModelIndex()) const;
    int InputColumnCount(const QModelIndex& = QModelIndex()) const { return 16; }
    int FXColumnCount(const QModelIndex& = QModelIndex()) const { return 2; }
    int FXSendColumnCount(const QModelIndex& = QModelIndex()) const { return 5; }
    int FXReturnColumnCount(const QModelIndex& = QModelIndex()) const { return 6; }
    int MixColumnCount(const QModelIndex& = QModelIndex()) const { return 13; }
    int DCAColumnCount(const QModelIndex& = QModelIndex()) const { return 4; }
    int MuteGroupColumnCount(const QModelIndex& = QModelIndex()) const { return 2; }
    int SoftkeyColumnCount(const QModelIndex& = QModelIndex()) const { return 1; }
    int MIDIStripColumnCount(const QModelIndex& = QModelIndex()) const { return 2; }
    int IPControllerColumnCount(const QModelIndex& = QModelIndex()) const { return 4; }

    bool GetInputChannelIsStereo(int channel) const;
    int GetInputChannelFromRow(int row) const;
    int ConvertRowToMixOutputNumber(int row, bool& panAvailable) const;
    int ConvertRowToMixOutputNumber(int row) const;
    int ConvertMixOutputNumberToRowNumber(UBYTE mixNumber) const;

    // The strip key of a mix number in the current configuration.
    sChannelStripKey MixStripKey(UBYTE mixNumber) const;
    bool GetMicPreData(sChannelStripKey key, bool& valid) const;
    bool GetMicPreData(sChannelStripKey key) const;
    bool SetMicPreData(sChannelStripKey key, bool value);

    QVariant MixData(int row, int column, int role) const;
    bool GetAllSafe() const;

    // Whether anything of a type, an item, a channel is set (the forms' indicators).
    bool GetAnySafe(eSafeType type) const;
    bool GetAnyOfTypeSafe(eSafeType type, UBYTE item, UBYTE channel) const;
    bool GetAnyOfAllSafeType(eSafeType type, UBYTE itemCount, UBYTE channelCount) const;
    bool GetAnyOfAllSafeTypeForChannel(eSafeType type, UBYTE itemCount, UBYTE channel) const;
    bool GetAnyOfAllSafeTypeType(eSafeType type, UBYTE item, UBYTE channelCount) const;
    bool ChannelIsValid(eSafeType type, UBYTE channel) const;

    // Whole types, each in its own model reset.
    void SetAll(bool value);
    void SetAllOfSafeType(eSafeType type, bool value);
    void SetAllOfCurrentSafeType(bool value);

    // Every item of one object; no reset, no signal: the caller's.
    void SetAllInputChannelSafes(UBYTE channel, bool value);
    void SetAllFXChannelSafes(UBYTE unit, bool value);
    void SetAllFXSendChannelSafes(UBYTE send, bool value);
    void SetAllFXReturnChannelSafes(UBYTE channel, bool value);
    void SetAllMixChannelSafes(UBYTE mixNumber, bool value);
    void SetAllDCAChannelSafes(UBYTE dca, bool value);
    void SetAllMuteGroupChannelSafes(UBYTE group, bool value);
    void SetAllMIDIStripChannelSafes(UBYTE strip, bool value);
    void SetAllIPControllerSafes(UBYTE slot, bool value);
    void SetAllSoftkeySafes(bool value);
    void SetAllOtherSafes(bool value);

public slots:
    void HorizontalHeaderClicked(int Section);
    void VerticalHeaderClicked(int Section);
    void InputConfigurationChanged();
    virtual void MixerConfigurationChanged();
    void CorvexDeviceStatusChangedSlot(cCorvexStatusManager* Manager, UBYTE Device);
    void IPCtlrStatusChangedSlot(eIPControllerManagerType Type, UWORD Slot);

signals:
    void InputSafeChanged();
    void FXSafeChanged();
    void FXReturnSafeChanged();
    void FXSendSafeChanged();
    void MixSafeChanged();
    void DCASafeChanged();
    void MuteGroupSafeChanged();
    void OtherSafeChanged();
    void SoftkeySafeChanged();
    void MIDIStripSafeChanged();
    void IPControllerSafeChanged();

protected:
    // Item columns a derived model switches off: their cells are empty and
    // cell edits leave them alone; row, column and whole-type edits still write them.
    virtual bool InputSafeTypeEnabled(cSceneSafesTypes::eInputSafeType) const { return true; }
    virtual bool MixSafeTypeEnabled(cSceneSafesTypes::eMixSafeType) const { return true; }
    virtual bool FXSendSafeTypeEnabled(cSceneSafesTypes::eFXSendSafeType) const { return true; }
    virtual bool FXReturnSafeTypeEnabled(cSceneSafesTypes::eFXReturnSafeType) const { return true; }
    virtual bool MIDISafeTypeEnabled(cSceneSafesTypes::eMIDIStripSafeType) const { return true; }
    virtual bool DCASafeTypeEnabled(cSceneSafesTypes::eDCASafeType) const { return true; }
    virtual bool MuteGroupSafeTypeEnabled(cSceneSafesTypes::eMuteGroupSafeType) const { return true; }
    virtual bool IPControllerSafeTypeEnabled(cSceneSafesTypes::eIPControllerSafeType) const { return true; }

    // The derived model's storage. The Preamp item of an input or a mix is
    // answered through GetMicPreData / SetMicPreData with the channel's key.
    virtual void SetInputData(cSceneSafesTypes::eInputSafeType item, UBYTE channel, bool value) = 0;
    virtual bool GetInputData(cSceneSafesTypes::eInputSafeType item, UBYTE channel) const = 0;
    virtual void SetMixData(cSceneSafesTypes::eMixSafeType item, UBYTE mixNumber, bool value) = 0;
    virtual bool GetMixData(cSceneSafesTypes::eMixSafeType item, UBYTE mixNumber) const = 0;
    virtual void SetFXData(cSceneSafesTypes::eFXSafeType item, UBYTE unit, bool value) = 0;
    virtual bool GetFXData(cSceneSafesTypes::eFXSafeType item, UBYTE unit) const = 0;
    virtual void SetFXSendData(cSceneSafesTypes::eFXSendSafeType item, UBYTE send, bool value) = 0;
    virtual bool GetFXSendData(cSceneSafesTypes::eFXSendSafeType item, UBYTE send) const = 0;
    virtual void SetFXReturnData(cSceneSafesTypes::eFXReturnSafeType item, UBYTE channel, bool value) = 0;
    virtual bool GetFXReturnData(cSceneSafesTypes::eFXReturnSafeType item, UBYTE channel) const = 0;
    virtual void SetDCAData(cSceneSafesTypes::eDCASafeType item, UBYTE dca, bool value) = 0;
    virtual bool GetDCAData(cSceneSafesTypes::eDCASafeType item, UBYTE dca) const = 0;
    virtual void SetMuteGroupData(cSceneSafesTypes::eMuteGroupSafeType item, UBYTE group, bool value) = 0;
    virtual bool GetMuteGroupData(cSceneSafesTypes::eMuteGroupSafeType item, UBYTE group) const = 0;
    virtual void SetSoftkeyData(UBYTE key, bool value) = 0;
    virtual bool GetSoftkeyData(UBYTE key) const = 0;
    virtual void SetMIDIStripData(cSceneSafesTypes::eMIDIStripSafeType item, UBYTE strip, bool value) = 0;
    virtual bool GetMIDIStripData(cSceneSafesTypes::eMIDIStripSafeType item, UBYTE strip) const = 0;
    virtual void SetIPControllerData(cSceneSafesTypes::eIPControllerSafeType item, UBYTE slot, bool value) = 0;
    virtual bool GetIPControllerData(cSceneSafesTypes::eIPControllerSafeType item, UBYTE slot) const = 0;
    virtual void SetStageBoxMicPreData(UBYTE preamp, bool value) = 0;
    virtual bool GetStageBoxMicPreData(UBYTE preamp) const = 0;
    virtual void SetSurfaceMicPreData(UBYTE preamp, bool value) = 0;
    virtual bool GetSurfaceMicPreData(UBYTE preamp) const = 0;
    virtual void SetStageBoxCorvexMicPreData(UBYTE input, bool value) = 0;
    virtual bool GetStageBoxCorvexMicPreData(UBYTE input) const = 0;
    virtual void SetSurfaceCorvexMicPreData(UBYTE input, bool value) = 0;
    virtual bool GetSurfaceCorvexMicPreData(UBYTE input) const = 0;
    virtual void SetOtherData(cSceneSafesTypes::eStageBoxOtherSafeType item, bool value) = 0;
    virtual void SetOtherData(cSceneSafesTypes::eSurfaceOtherSafeType item, bool value) = 0;
    virtual bool GetOtherData(cSceneSafesTypes::eStageBoxOtherSafeType item) const = 0;
    virtual bool GetOtherData(cSceneSafesTypes::eSurfaceOtherSafeType item) const = 0;

    // The cells of each table.
    QVariant InputData(const QModelIndex& index, int role) const;
    QVariant FXData(const QModelIndex& index, int role) const;
    QVariant FXSendData(const QModelIndex& index, int role) const;
    QVariant FXReturnData(const QModelIndex& index, int role) const;
    QVariant MixData(const QModelIndex& index, int role) const;
    QVariant DCAData(const QModelIndex& index, int role) const;
    QVariant MuteGroupData(const QModelIndex& index, int role) const;
    QVariant SoftkeyData(const QModelIndex& index, int role) const;
    QVariant MIDIStripData(const QModelIndex& index, int role) const;
    QVariant IPControllerData(const QModelIndex& index, int role) const;
    bool SetInputData(const QModelIndex& index, const QVariant& value, int role);
    bool SetFXData(const QModelIndex& index, const QVariant& value, int role);
    bool SetFXSendData(const QModelIndex& index, const QVariant& value, int role);
    bool SetFXReturnData(const QModelIndex& index, const QVariant& value, int role);
    bool SetMixData(const QModelIndex& index, const QVariant& value, int role);
    bool SetDCAData(const QModelIndex& index, const QVariant& value, int role);
    bool SetMuteGroupData(const QModelIndex& index, const QVariant& value, int role);
    bool SetSoftkeyData(const QModelIndex& index, const QVariant& value, int role);
    bool SetMIDIStripData(const QModelIndex& index, const QVariant& value, int role);
    bool SetIPControllerData(const QModelIndex& index, const QVariant& value, int role);

    QVariant InputHeaderData(int section, Qt::Orientation orientation, int role) const;
    QVariant FXSendHeaderData(int section, Qt::Orientation orientation, int role) const;
    QVariant FXReturnHeaderData(int section, Qt::Orientation orientation, int role) const;
    QVariant MixHeaderData(int section, Qt::Orientation orientation, int role) const;
    QVariant DCAHeaderData(int section, Qt::Orientation orientation, int role) const;
    QVariant SoftkeyHeaderData(int section, Qt::Orientation orientation, int role) const;
    QVariant MIDIStripHeaderData(int section, Qt::Orientation orientation, int role) const;
    QVariant FXHeaderData(int section, Qt::Orientation orientation, int role) const;
    QVariant MuteGroupHeaderData(int section, Qt::Orientation orientation, int role) const;
    QVariant IPControllerHeaderData(int section, Qt::Orientation orientation, int role) const;

    void InputHorizontalHeaderClicked(int section);
    void FXSendHorizontalHeaderClicked(int section);
    void FXReturnHorizontalHeaderClicked(int section);
    void MixHorizontalHeaderClicked(int section);
    void DCAHorizontalHeaderClicked(int section);
    void SoftkeyHorizontalHeaderClicked(int section);
    void MIDIStripHorizontalHeaderClicked(int section);
    void FXHorizontalHeaderClicked(int section);
    void MuteGroupHorizontalHeaderClicked(int section);
    void IPControllerHorizontalHeaderClicked(int section);

    // The expander status of the surface's and of the mix rack's expander links: the holder's.
    virtual const cCorvexStatusManager* SurfaceExpanderStatus() const;
    virtual const cCorvexStatusManager* StageBoxExpanderStatus() const;

private:
    // The configurations of the current mix rack; defaults when none is known.
    const sMixerConfigurationSettings& MixerConfiguration() const;
    const sInputConfigurationSettings& InputConfiguration() const;
    // The mix rows' ranges in table order; the valid main strips, in order.
    QList<UBYTE> ValidMainStrips() const;
    bool CellExists(const QModelIndex& index) const;
    QVariant Header(const QString& label, bool flag) const;
    QVariant RowHeader(eChannelStripType type, bool stereoPrefix, int number, bool flag) const;
    QVariant ColumnHeader(const sColumn* map, int count, int section, bool flag) const;
    // Announces a changed column over every row of the current table, or a changed row over every column.
    void AnnounceColumn(int section);
    void AnnounceRow(int section);
    // Clears or sets every input row's preamp from `fromRow` on.
    bool SetInputPreampFromRow(int fromRow, bool value);
    void EmitTypeSignal(eSafeType type);

    eSafeType mSafeType = ST_INPUT;
    const UWORD mNumberOfSoftkeys = 26;
    const UBYTE mNumberOfIPControllerSlots = 16;
};
