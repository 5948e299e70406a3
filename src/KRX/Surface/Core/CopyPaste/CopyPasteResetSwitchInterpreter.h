#pragma once
// "Copy Paste Reset Switch Interpreter": while the Copy, Paste or Reset key is
// active, a strip's Sel key asks for that task on the strip's channel (target
// Channel) and its Mix key on its mix assignments. Publishes the pending task.
#include "QZNet/Core/NetObject.h"

class cSurfaceHardwareDiscoveryBase;

class cCopyPasteResetSwitchInterpreter : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Copy Paste Reset Switch Interpreter";
    static constexpr int kNumberOfParameters = 27;
    enum eParameter : UWORD {
        M_COPY_REQUEST = 0x1000,
        M_PASTE_REQUEST = 0x1001,
        M_RESET_REQUEST = 0x1002,
        M_COPY_KEY = 0x1003,
        M_PASTE_KEY = 0x1004,
        M_RESET_KEY = 0x1005,
        M_CHANNEL_SEL = 0x1015,
        M_CHANNEL_MIX = 0x1016,
        M_TASK_PENDING = 0x1018,
        M_CUSTOM_REQUEST = 0x101A,
    };

    // The bank switchers of `hardware`'s fader banks are linked; none links no bank.
    explicit cCopyPasteResetSwitchInterpreter(const cSurfaceHardwareDiscoveryBase* hardware);
    ~cCopyPasteResetSwitchInterpreter() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    UBYTE GetPendingTask() const { return mPendingTask; }

private:
    void CreateStaticAssignments(const cSurfaceHardwareDiscoveryBase* hardware);
    void CopyPasteResetSwitchMessage(const cQZNetMessage& message, UBYTE task);
    void ChannelMessage(const cQZNetMessage& message, UBYTE target);
    void CustomTaskRequestMessage(const cQZNetMessage& message);
    void SendCopyPasteResetCommand(UBYTE task, UBYTE target, UBYTE type, UBYTE number);
    void SendTaskPending();

    UBYTE mPendingTask = 0;
};
