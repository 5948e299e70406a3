/*
 * Declares a table model that holds two filter records and gives access to their flags by kind and
 * element, plus a derived model that fills those records from the scene client. The base overrides
 * the typed accessors of cSceneSafesTableModelBase, and both models share the records through
 * protected members. Edits stay in this copy: no setter here sends anything to the client.
 */
#pragma once
// The table model of a recall filter: its own copy of the mix-rack and
// surface records, each flag one byte, answered to the safes table cell by
// cell. A set flag blocks the item from the scene's recall.
#include "KRX/KRXCommon/Scene/StageBoxSceneSafesOrRecallFilter.h"
#include "KRX/KRXCommon/Scene/SurfaceSceneSafesOrRecallFilter.h"
#include "KRX/TouchScreen/Forms/Scenes/SceneSafesTableModelBase.h"

class cRecallSceneSafesTableModelBase : public cSceneSafesTableModelBase
{
    Q_OBJECT
public:
    using tTypes = cSceneSafesTypes;
    // First element of the mix rack's DCA array that holds a mute group; the elements below it are
    // the DCAs. Mute group g is element 24 + g.
    static constexpr int kMuteGroupElement = 24;

    explicit cRecallSceneSafesTableModelBase(QObject* parent = nullptr);

    // The pointer reaches into the model, so it must not outlive it. Flags written through it
    // bypass the accessors, with their range checks and signals, and the caller has to see that
    // the views are refreshed.
    cStageBoxSceneSafesOrRecallFilter* GetStageBoxFilter() { return &mStageBoxFilter; }
    cSurfaceSceneSafesOrRecallFilter* GetSurfaceFilter() { return &mSurfaceFilter; }
    // Read-only view of the same record, not a copy, so it follows later edits.
    const cStageBoxSceneSafesOrRecallFilter& StageBoxFilter() const { return mStageBoxFilter; }
    const cSurfaceSceneSafesOrRecallFilter& SurfaceFilter() const { return mSurfaceFilter; }

    // The accessors, public so that the forms and the tests reach the records' flags by kind.
    void SetInputData(tTypes::eInputSafeType item, UBYTE channel, bool value) override;
    bool GetInputData(tTypes::eInputSafeType item, UBYTE channel) const override;
    void SetMixData(tTypes::eMixSafeType item, UBYTE mixNumber, bool value) override;
    bool GetMixData(tTypes::eMixSafeType item, UBYTE mixNumber) const override;
    void SetFXData(tTypes::eFXSafeType item, UBYTE unit, bool value) override;
    bool GetFXData(tTypes::eFXSafeType item, UBYTE unit) const override;
    void SetFXSendData(tTypes::eFXSendSafeType item, UBYTE send, bool value) override;
    bool GetFXSendData(tTypes::eFXSendSafeType item, UBYTE send) const override;
    void SetFXReturnData(tTypes::eFXReturnSafeType item, UBYTE channel, bool value) override;
    bool GetFXReturnData(tTypes::eFXReturnSafeType item, UBYTE channel) const override;
    void SetDCAData(tTypes::eDCASafeType item, UBYTE dca, bool value) override;
    bool GetDCAData(tTypes::eDCASafeType item, UBYTE dca) const override;
    void SetMuteGroupData(tTypes::eMuteGroupSafeType item, UBYTE group, bool value) override;
    bool GetMuteGroupData(tTypes::eMuteGroupSafeType item, UBYTE group) const override;
    void SetSoftkeyData(UBYTE key, bool value) override;
    bool GetSoftkeyData(UBYTE key) const override;
    void SetMIDIStripData(tTypes::eMIDIStripSafeType item, UBYTE strip, bool value) override;
    bool GetMIDIStripData(tTypes::eMIDIStripSafeType item, UBYTE strip) const override;
    void SetIPControllerData(tTypes::eIPControllerSafeType item, UBYTE slot, bool value) override;
    bool GetIPControllerData(tTypes::eIPControllerSafeType item, UBYTE slot) const override;
    void SetStageBoxMicPreData(UBYTE preamp, bool value) override;
    bool GetStageBoxMicPreData(UBYTE preamp) const override;
    void SetSurfaceMicPreData(UBYTE preamp, bool value) override;
    bool GetSurfaceMicPreData(UBYTE preamp) const override;
    void SetStageBoxCorvexMicPreData(UBYTE input, bool value) override;
    bool GetStageBoxCorvexMicPreData(UBYTE input) const override;
    void SetSurfaceCorvexMicPreData(UBYTE input, bool value) override;
    bool GetSurfaceCorvexMicPreData(UBYTE input) const override;
    void SetOtherData(tTypes::eStageBoxOtherSafeType item, bool value) override;
    void SetOtherData(tTypes::eSurfaceOtherSafeType item, bool value) override;
    bool GetOtherData(tTypes::eStageBoxOtherSafeType item) const override;
    bool GetOtherData(tTypes::eSurfaceOtherSafeType item) const override;

    using cSceneSafesTableModelBase::InputSafeTypeEnabled;
    using cSceneSafesTableModelBase::MixSafeTypeEnabled;

protected:
    // Announces every cell of the current table as changed.
    void AnnounceWholeTable();

    // The surface record: soft keys, MIDI strips, surface preamps, surface other flags and IP
    // controller kinds 2 and 3.
    cSurfaceSceneSafesOrRecallFilter mSurfaceFilter;
    // The mix rack's record: inputs, mixes, effects, DCAs with mute groups, rack preamps, rack
    // other flags and IP controller kinds 0 and 1.
    cStageBoxSceneSafesOrRecallFilter mStageBoxFilter;

private:
    // Logs `text` when no table has `expected` columns. It stops nothing, so it cannot stand in
    // for a range check.
    void CheckColumns(int expected, const char* text) const;
};

// The recall filter of the scene the scene client last received.
class cRecallSceneSafesTableModel : public cRecallSceneSafesTableModelBase
{
    Q_OBJECT
public:
    // `client` defaults to the holder's.
    explicit cRecallSceneSafesTableModel(QObject* parent = nullptr, class cSceneManagerIntermediateClient* client = nullptr);

public slots:
    // Connected to the client's signal of the same name through a queued connection.
    void StageBoxSceneRecallFilterReceived(UWORD SceneNumber);
    void SurfaceSceneRecallFilterReceived(UWORD SceneNumber);

private:
    // Null when no client was passed and no holder exists. It is tested before each use and is not
    // deleted by the model.
    cSceneManagerIntermediateClient* mClient;
};
