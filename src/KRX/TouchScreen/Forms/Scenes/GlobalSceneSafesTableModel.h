#pragma once
// The table model of the global scene safes: every cell goes to one of two
// local mirrors of the engine's safe managers (the mix rack's and the
// surface's), and every change the mirrors report becomes a cell update on
// the GUI thread. Nothing is shown as changed until the mirrors have made all
// their links. A new mixer configuration or a recalled show replaces the
// mirrors, linked to the same managers.
#include "KRX/KRXCommon/TouchScreen/UIManagers/GlobalSceneSafesNetObjectListener.h"
#include "KRX/TouchScreen/Forms/Scenes/SceneSafesTableModelBase.h"

#include <QByteArray>

#include <atomic>
#include <functional>

class cGlobalStageBoxSceneSafesNetObject;
class cGlobalSurfaceSceneSafesNetObject;

class cGlobalSceneSafesTableModel : public cSceneSafesTableModelBase, public cGlobalSceneSafesNetObjectListener
{
    Q_OBJECT
public:
    using tTypes = cSceneSafesTypes;
    static constexpr int kManagerNameLength = 127;

    explicit cGlobalSceneSafesTableModel(QObject* parent = nullptr);
    ~cGlobalSceneSafesTableModel() override;

    void LinkStageBoxNetObject(const char* name, UBYTE remove);
    void LinkSurfaceNetObject(const char* name, UBYTE remove);
    void RecreateNetObjects();
    bool AreLinksMade() const { return mLinksMade.load(); }
    cGlobalStageBoxSceneSafesNetObject* GetStageBoxMirror() const { return mStageBoxMirror; }
    cGlobalSurfaceSceneSafesNetObject* GetSurfaceMirror() const { return mSurfaceMirror; }

    // The listener; called where the mirrors receive, handled on the GUI thread.
    void AllSafeParameterLinksMade() override;
    void InputSafeChanged(tTypes::eInputSafeType Type, UBYTE Channel, bool Safe) override;
    void FXSafeChanged(tTypes::eFXSafeType Type, UBYTE Unit, bool Safe) override;
    void FXReturnSafeChanged(tTypes::eFXReturnSafeType Type, UBYTE Return, bool Safe) override;
    void FXSendSafeChanged(tTypes::eFXSendSafeType Type, UBYTE Send, bool Safe) override;
    void MixSafeChanged(tTypes::eMixSafeType Type, UBYTE Mix, bool Safe) override;
    void DCASafeChanged(tTypes::eDCASafeType Type, UBYTE DCA, bool Safe) override;
    void MuteGroupSafeChanged(tTypes::eMuteGroupSafeType Type, UBYTE Group, bool Safe) override;
    void OtherSafeChanged(tTypes::eStageBoxOtherSafeType Type, bool Safe) override;
    void OtherSafeChanged(tTypes::eSurfaceOtherSafeType Type, bool Safe) override;
    void IPControllersSafeChanged(tTypes::eIPControllerSafeType Type, UBYTE Controller, bool Safe) override;
    void SoftkeySafeChanged(UBYTE Key, bool Safe) override;
    void MIDIStripSafeChanged(tTypes::eMIDIStripSafeType Type, UBYTE Strip, bool Safe) override;
    void PreampSafeChanged(UBYTE Preamp, bool Safe) override;
    void CorvexPreampSafeChanged(UBYTE Preamp, bool Safe) override;

    // The cell data, public for the page and the tests.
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

    // The row of an input channel: a stereo pair is one row.
    int InputRowOfChannel(UBYTE channel) const;

public slots:
    void MixerConfigurationChanged() override;
    void ShowRecalled();

private:
    // Runs `work` on the GUI thread once the links are made; at once when
    // already there.
    void OnGuiThread(std::function<void()> work);
    void CellChanged(eSafeType table, int row, int column);
    void ColumnChanged(eSafeType table, int column, int rows);
    static int Position(const sColumn* map, int count, int type);

    cGlobalStageBoxSceneSafesNetObject* mStageBoxMirror = nullptr;
    cGlobalSurfaceSceneSafesNetObject* mSurfaceMirror = nullptr;
    QByteArray mStageBoxManagerName;
    QByteArray mSurfaceManagerName;
    std::atomic<bool> mLinksMade{false};
};
