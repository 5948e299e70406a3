/*
 * Combines a held Copy, Paste or Reset key with a channel press into one request for the manager.
 * The key messages set a single pending task, and a later channel or custom message supplies the
 * target, channel type and number that are sent under that task. The constructor sets up the links
 * that bring these messages in and carry the requests out.
 */
#include "KRX/Surface/Core/CopyPaste/CopyPasteResetSwitchInterpreter.h"

#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "KRX/Surface/Core/CopyPaste/CopyPasteResetManager.h"
#include "KRX/KRXCommon/CopyPaste/CopyPasteResetTypes.h"
#include "KRX/Surface/Core/Modes/SurfaceSwitchManager.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

cCopyPasteResetSwitchInterpreter::cCopyPasteResetSwitchInterpreter(const cSurfaceHardwareDiscoveryBase* hardware)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
{
    CreateStaticAssignments(hardware);
}

cCopyPasteResetSwitchInterpreter::~cCopyPasteResetSwitchInterpreter() { Unregister(); }

void cCopyPasteResetSwitchInterpreter::CreateStaticAssignments(const cSurfaceHardwareDiscoveryBase* hardware)
{
    // The same number is used on both sides, so the request numbers here must stay equal to the
    // manager's copy, paste and reset methods.
    for (UWORD p = M_COPY_REQUEST; p <= M_RESET_REQUEST; ++p)
        CreateAssignmentsUtility(mObjectName, p, cCopyPasteResetManager::kObjectName, p, false, 0, 0);
    // The switch manager's Copy, Paste and Reset keys.
    for (UWORD k = 0; k < 3; ++k)
        CreateAssignmentsUtility(cSurfaceSwitchManager::kObjectName, UWORD(0x1002 + k), mObjectName,
                                 UWORD(M_COPY_KEY + k), false, 0, 0);
    // Without hardware the key and request links above still exist; only the bank links are left
    // out.
    if (!hardware)
        return;
    for (eBank bank : hardware->GetBankList()) {
        // The local byte array owns the characters, so the pointer stays valid for both calls.
        const QByteArray name = hardware->GetBankSwitcherName(bank).toLatin1();
        CreateAssignmentsUtility(name.constData(), 0x1000, mObjectName, M_CHANNEL_SEL, false, 0, 0);
        CreateAssignmentsUtility(name.constData(), 0x1003, mObjectName, M_CHANNEL_MIX, false, 0, 0);
    }
}

void cCopyPasteResetSwitchInterpreter::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_COPY_KEY: CopyPasteResetSwitchMessage(message, eCPRTaskCopy); break;
    case M_PASTE_KEY: CopyPasteResetSwitchMessage(message, eCPRTaskPaste); break;
    case M_RESET_KEY: CopyPasteResetSwitchMessage(message, eCPRTaskReset); break;
    case M_CHANNEL_SEL: ChannelMessage(message, eCPRTargetChannel); break;
    case M_CHANNEL_MIX: ChannelMessage(message, eCPRTargetMixAssignments); break;
    case M_CUSTOM_REQUEST: CustomTaskRequestMessage(message); break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}

void cCopyPasteResetSwitchInterpreter::CopyPasteResetSwitchMessage(const cQZNetMessage& message, UBYTE task)
{
    if (!message.RequireLength(1, mObjectName))
        return;
    // The first key wins. While copy is pending, both press and release of paste are ignored, and
    // only the release of copy sets the task back to 0.
    if (mPendingTask != 0 && mPendingTask != task)
        return;
    mPendingTask = UBYTEToBool(message.GetDataBufferUBYTE(0)) ? task : 0;
    SendTaskPending();
}

void cCopyPasteResetSwitchInterpreter::ChannelMessage(const cQZNetMessage& message, UBYTE target)
{
    if (!message.RequireLength(2, mObjectName))
        return;
    // Sending does not clear the pending task, so one held key can serve several channel presses.
    SendCopyPasteResetCommand(mPendingTask, target, message.GetDataBufferUBYTE(0), message.GetDataBufferUBYTE(1));
}

void cCopyPasteResetSwitchInterpreter::CustomTaskRequestMessage(const cQZNetMessage& message)
{
    if (!message.RequireLength(3, mObjectName))
        return;
    SendCopyPasteResetCommand(mPendingTask, message.GetDataBufferUBYTE(0), message.GetDataBufferUBYTE(1),
                              message.GetDataBufferUBYTE(2));
}

void cCopyPasteResetSwitchInterpreter::SendCopyPasteResetCommand(UBYTE task, UBYTE target, UBYTE type, UBYTE number)
{
    // A press with no key held arrives with task 0 and is dropped here.
    if (task < eCPRTaskCopy || task > eCPRTaskReset)
        return;
    const UBYTE request[3] = {target, type, number};
    // The method number follows from the task: task 1 gives 0x1000, the manager's M_COPY. The task
    // values must therefore run in the order copy, paste, reset.
    InformBytes(UWORD(0x0FFF + task), request, 3);
}

void cCopyPasteResetSwitchInterpreter::SendTaskPending() { InformBytes(M_TASK_PENDING, &mPendingTask, 1); }
