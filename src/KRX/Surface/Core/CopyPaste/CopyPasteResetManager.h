#pragma once
// "Copy Paste Reset Manager": copies, pastes and resets one target of one
// channel. Every accepted request becomes a block of steps at the tail of one
// queue; steps run one at a time: find the object by name, then fetch its
// status block, send it a stored block, or ask it for its defaults.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/Surface/Core/CopyPaste/CopyPasteResetRules.h"
#include "KRX/KRXCommon/CopyPaste/CopyPasteResetTypes.h"
#include "QZNet/Core/SeekObject.h"

#include <deque>
#include <vector>

class cCopyPasteResetHelpers;
class cSurfaceApplicationServices;

class cCopyPasteResetManager : public cSeekObject
{
public:
    static constexpr const char* kObjectName = "Copy Paste Reset Manager";
    static constexpr int kNumberOfParameters = 11;
    // Registry ticks (20 ms) an outstanding find or status request may take
    // before its step is given up.
    static constexpr int kTimeOutTicks = 100;

    enum eParameter : UWORD {
        M_COPY = 0x1000,
        M_PASTE = 0x1001,
        M_RESET = 0x1002,
        M_COMPLETE = 0x1003,
        M_STATUS = 0x1004,
    };
    enum eCommandType : UBYTE {
        eGetStatus = 0,
        eSetStatus = 1,
        eResetStatus = 2,
        eBeginCopy = 3,
        eEndCopy = 4,
        eCopyComplete = 5,
        ePasteComplete = 6,
        eResetComplete = 7,
    };
    struct sCopyPasteResetCommand {
        eCommandType mCommandType = eGetStatus;
        UBYTE mTarget = 0;
        eCopyPasteResetDataType mDataType = eCPRDataNone;
        sChannelStripKey mKey;
        char mObjectName[kPathSize] = {};
    };
    struct sStoredStatus {
        bool mPresent = false;
        UBYTE mVersion = 0;
        std::vector<UBYTE> mBody;
    };

    // `helpers` must outlive the manager; `application` (permissions) may be none.
    cCopyPasteResetManager(cCopyPasteResetHelpers* helpers, cSurfaceApplicationServices* application);
    ~cCopyPasteResetManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;
    void ActionTick() override;

    void NewMixerConfiguration() { ResetStateMachine(); }
    void NewInputConfiguration() { ResetStateMachine(); }
    void ResetStateMachine();

    UBYTE GetState() const { return mState; }
    size_t GetQueueLength() const { return mCommands.size(); }
    const sStoredStatus& GetStoredStatus(UBYTE dataType) const { return mStore[dataType % eCPRNumberOfDataTypes]; }

private:
    void CopyMessage(const cQZNetMessage& message);
    void PasteMessage(const cQZNetMessage& message);
    void ResetMessage(const cQZNetMessage& message);
    // Decodes and checks a request; false when it was refused or its channel does not exist.
    bool AcceptRequest(const cQZNetMessage& message, UBYTE task, UBYTE& target, sChannelStripKey& key);
    void AddCommandsForTarget(UBYTE target, const sChannelStripKey& key, eCommandType type, bool rightSides,
                              const tCopyPasteResetDataTypes& list);
    void AddCommand(eCommandType type, UBYTE target, const sChannelStripKey& key);
    void StartProcessingCommands();
    void ProcessCommand();
    // An asynchronous event: runs it and goes on with the queue.
    void ProcessEvent(int event, const cQZNetMessage* message);
    // Moves the machine and runs the action; true when the head step is done.
    bool RunEvent(int event, const cQZNetMessage* message);
    // Finds the head's object, waiting in `state`; true when answered at once.
    bool StartFind(UBYTE state);
    void StoreStatus(const cQZNetMessage& message);
    void SendGetStatus(const sCopyPasteResetCommand& command);
    void SendSetStatus(const sCopyPasteResetCommand& command);
    void SendResetStatus(const sCopyPasteResetCommand& command);
    void SendStatusCompleteMessage(UBYTE task, const sCopyPasteResetCommand& command);
    void SendStatusMessage(UBYTE status);
    void ClearCopyState();
    bool IsFindAnswer(const cQZNetMessage& message) const;

    cCopyPasteResetHelpers* mHelpers;
    cSurfaceApplicationServices* mApplication;
    UBYTE mState = 0;
    std::deque<sCopyPasteResetCommand> mCommands;
    UBYTE mCopiedTarget = 0;
    sChannelStripKey mCopiedKey;
    UWORD mFoundConnection = 0xFFFF;
    UWORD mFoundHandle = 0xFFFF;
    sStoredStatus mStore[eCPRNumberOfDataTypes];
    int mWaitTicks = 0;
    // Find answers still due for finds that were given up; dropped on arrival.
    int mStaleFinds = 0;
};
