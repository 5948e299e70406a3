#pragma once
// Ties the surface's library key ("Control Surface Libraries Switch") to the
// library popups of the touch screen: a press opens or closes the popup of the
// page shown, the lamp is lit while that popup is open, and a page with no
// usable library turns the key off and makes it ignore presses. One per
// system, made by the UI manager holder once the mix rack has answered.
// Key presses arrive on the network's thread; the slots run on the GUI thread.
#include "KRX/KRXQtGUIComponents/TouchScreenType.h"
#include "QZNet/Core/NetObject.h"

#include <QObject>

#include <atomic>

class cLibraryFormIntermediate : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "Library Form Intermediate";
    static constexpr const char* kSwitchName = "Control Surface Libraries Switch";
    static constexpr UWORD kKeyParameter = 0x1000;

    // A Settings touch screen has no library pages: it links nothing.
    cLibraryFormIntermediate(QObject* parent, eTouchScreenType type);
    ~cLibraryFormIntermediate() override;

    // Links the surface key both ways, whatever the screen.
    void CreateAssignments();
    void EntrypointMessage(cQZNetMessage& message) override;
    bool IsDisabled() const { return mDisabled.load(std::memory_order_relaxed); }

signals:
    void LibrarySwitchStatusChanged(bool Status);

public slots:
    void SetLibrarySwitchOff(bool Off);
    void SetLibrarySwitchDisabled(bool Disabled, bool Shown);

private:
    void KeyStateReceived(const cQZNetMessage& message);
    void SendKeyState(bool on);

    // Written on the GUI thread, read where the key's presses arrive.
    std::atomic<bool> mDisabled{true};
};
