#pragma once
// The mix rack's MIDI channel and the MMC transport. The page is also the
// net object "MIDI Form Driver", which holds the channel the rack uses
// (applied) and the one the field shows (pending); only Apply sends a new
// channel to the rack's "MIDI Manager". The transport buttons drive the
// rack's "MIDI MMC Mediator".
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "QZNet/Core/NetObject.h"

#include <atomic>

class cLabeledComponent;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;

class Ui_cMIDIForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mMIDIControlsPanel = nullptr;
    cSwitchWidget* mScrubBackwardButton = nullptr;
    cSwitchWidget* mScrubForwardButton = nullptr;
    cSwitchWidget* mStopButton = nullptr;
    cSwitchWidget* mPlayPauseButton = nullptr;
    cSwitchWidget* mRecordButton = nullptr;
    cStyledPanel* mMIDIChannelPanel = nullptr;
    cLabeledComponent* mMIDIChannelTextField = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
};

class cMIDIForm : public cFormBase, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "MIDI Form Driver";
    static constexpr UWORD kFieldParameter = 0x1000;
    static constexpr UWORD kChannelParameter = 0x1001;
    static constexpr UWORD kOffNodeParameter = 0x1002;

    explicit cMIDIForm(QWidget* parent);
    ~cMIDIForm() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void NewMidiChannelNumber(cQZNetMessage& message);
    void NewCCMidiChannelNumber(cQZNetMessage& message);
    void Validate();

    Ui_cMIDIForm* GetUI() const { return mUI; }
    UBYTE GetAppliedChannel() const { return mApplied; }
    UBYTE GetPendingChannel() const { return mPending; }
    cUserControlDriverWrapper* GetChannelDriver() const { return mChannelDriver; }
    cValueWidget* GetChannelField() const { return mChannelField; }

signals:
    void IsDirty(bool IsDirty);

public slots:
    void PlayPauseButtonPressed();
    void ApplyPressed();
    void CancelPressed();

private:
    void CreateUI();
    void CreateAssignments();
    void SendField(UWORD connectionId, UWORD handle, bool toAll);

    std::atomic<UBYTE> mApplied{0};
    std::atomic<UBYTE> mPending{0};
    bool mPlaying = false;
    Ui_cMIDIForm* mUI;
    cSwitchControlDriverWrapper* mBackwardDriver = nullptr;
    cSwitchControlDriverWrapper* mPlayDriver = nullptr;
    cSwitchControlDriverWrapper* mPauseDriver = nullptr;
    cSwitchControlDriverWrapper* mStopDriver = nullptr;
    cSwitchControlDriverWrapper* mForwardDriver = nullptr;
    cSwitchControlDriverWrapper* mRecordDriver = nullptr;
    cSwitchWidget* mPlaySwitch = nullptr;
    cSwitchWidget* mPauseSwitch = nullptr;
    cValueWidget* mChannelField = nullptr;
    cUserControlDriverWrapper* mChannelDriver = nullptr;
};
