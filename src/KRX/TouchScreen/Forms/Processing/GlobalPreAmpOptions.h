#pragma once
// The preamp page's setup menu: two buttons that enable or disable the
// preamp on surface of every input at once, each after a confirmation. The
// request goes out through a small net object of its own, linked to the mix
// rack's option manager, on the next tick.
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "QZNet/Core/NetObject.h"

#include <atomic>

class cSwitchWidget;

class cGlobablPreAmpNetObject : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Global PreAmp Option";
    static constexpr UWORD kDisableAll = 4096;
    static constexpr UWORD kEnableAll = 4097;
    // The option manager's all-inputs methods the two parameters reach.
    static constexpr UWORD kManagerSetAll = 256;
    static constexpr UWORD kManagerClearAll = 257;

    cGlobablPreAmpNetObject();
    ~cGlobablPreAmpNetObject() override;

    // Sends what the GUI thread asked for since the last tick: disabling first.
    void ActionTick() override;

    // GUI thread.
    void RequestDisableAll() { mDisableAllRequest.store(true); }
    void RequestEnableAll() { mEnableAllRequest.store(true); }
    bool IsDisableAllRequested() const { return mDisableAllRequest.load(); }
    bool IsEnableAllRequested() const { return mEnableAllRequest.load(); }

private:
    void Send(UWORD parameter);

    std::atomic<bool> mDisableAllRequest{false};
    std::atomic<bool> mEnableAllRequest{false};
};

class cGlobalPreAmpOptions : public cFormBase
{
    Q_OBJECT
public:
    explicit cGlobalPreAmpOptions(QWidget* parent);
    ~cGlobalPreAmpOptions() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    // Null until first asked.
    cSwitchWidget* GetEnableButton() const { return mEnableButton; }
    cSwitchWidget* GetDisableButton() const { return mDisableButton; }
    cPopupMessage* GetEnablePopup() const { return mEnablePopup; }
    cPopupMessage* GetDisablePopup() const { return mDisablePopup; }
    cGlobablPreAmpNetObject* GetNetObject() const { return mNetObject; }

public slots:
    void AskToEnable();
    void AskToDisable();

private:
    cPopupMessage* Question(cPopupMessage*& popup, const QString& title, const QString& text);

    cSwitchWidget* mEnableButton = nullptr;
    cSwitchWidget* mDisableButton = nullptr;
    cPopupMessage* mEnablePopup = nullptr;
    cPopupMessage* mDisablePopup = nullptr;
    cGlobablPreAmpNetObject* mNetObject = nullptr;
};
