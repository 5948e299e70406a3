#pragma once
// The touch screen's end of the surface's ten screen-select keys: a press asks
// the dialog for that key's screen-select state, the key of the current state
// is lit, a second press of the lit key goes back, and holding Setup Surface
// for a second also opens the surface setup's brightness page.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/TFTSwitchStates.h"
#include "QZNet/Core/NetObject.h"

#include <QObject>

#include <atomic>

class cUserInterfaceDialog;

class cTFTSwitchRotaryManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "TFT Switch Rotary Manager Name";
    static constexpr UWORD kNumberOfParameters = 22;
    static constexpr UWORD kStateParameter = 0x1000;
    static constexpr UWORD kFirstSwitchParameter = 0x1001;
    static constexpr UWORD kFirstLEDParameter = 0x100B;
    static constexpr UWORD kDeselectChannelParameter = 0x1015;
    // Registry ticks of 20 ms: a one-second hold.
    static constexpr UWORD kSetupHoldTicks = 50;

    // Who runs this interface: the second press of a lit key goes back to
    // Home on the settings screen, to Processing on the unified screen and
    // in the editor.
    enum eAppType { APP_SETTINGS_SCREEN = 1, APP_UNIFIED_SCREEN = 2, APP_EDITOR = 4 };

    // Registers, links the keys, LEDs and the bank switcher manager. The
    // dialog, when given, is told of every state change and of a long
    // Setup Surface hold; the net object is made under the poll lock.
    cTFTSwitchRotaryManager(cUserInterfaceDialog* dialog, int appType = APP_EDITOR);
    ~cTFTSwitchRotaryManager() override;

    eTFTSwitchStates GetTFTState() const { return mCurrentState.load(); }
    static UWORD GetLEDMethod(eTFTSwitchStates state);
    void TFTSwitchPressed(eTFTSwitchStates state, UBYTE pressed) { TFTSwitchChangedFromUI(state, pressed != 0); }
    bool IsSetupHeld() const { return mSetupHeld.load(std::memory_order_relaxed); }

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

public slots:
    void SetTFTState(eTFTSwitchStates State);
    void DeselectChannel();
    void TFTSwitchChangedFromUI(eTFTSwitchStates State, bool Pressed);
    void SetupTimer();

signals:
    void RequestTFTStateChange(eTFTSwitchStates State);
    void TFTSwitchStateChanged(eTFTSwitchStates State);
    void SetupTimerOnEventThread();

private slots:
    void HolderSwitchChanged(int State, bool Pressed);

private:
    void StartSetupHold(bool held);
    bool LoginListShown() const;
    void SendLED(eTFTSwitchStates state, bool on);

    cUserInterfaceDialog* mDialog;
    int mAppType;
    // Written on the GUI thread, answered to link requests on the syscall thread.
    std::atomic<eTFTSwitchStates> mCurrentState{TFT_SWITCH_HOME};
    // Both set by key messages and counted by ticks on the syscall thread,
    // and by the interface's own key presses on the GUI thread.
    std::atomic<bool> mSetupHeld{false};
    std::atomic<UWORD> mHoldTicks{0};
};
