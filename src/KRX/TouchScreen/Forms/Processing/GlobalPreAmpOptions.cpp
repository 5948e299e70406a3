/*
 * Turns a confirmed button press into one message for all inputs. A released button opens its
 * yes/no popup, ActionPopupResult raises a flag on the net object for a positive answer, and the
 * object's next ActionTick clears the flag and sends the matching parameter. The atomic flags are
 * the handover between the GUI thread and the tick, so the form itself sends nothing.
 */
#include "KRX/TouchScreen/Forms/Processing/GlobalPreAmpOptions.h"

#include "KRX/KRXCommon/NetObjects/OwnMessage.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

cGlobablPreAmpNetObject::cGlobablPreAmpNetObject() : cNetObject(kObjectName, 2, true, false)
{
    QByteArray manager;
    // Without a discovered rack the prefix stays empty and the links address the bare manager
    // name.
    if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        manager = rack->GetHostPrefix();
    manager += "PreAmp Option Manager";
    // The senses cross over: disabling reaches the manager's "set all" (4096 to 256), enabling its
    // "clear all" (4097 to 257).
    CreateAssignmentsUtility(kObjectName, kDisableAll, manager.constData(), kManagerSetAll, false, 0, 0);
    CreateAssignmentsUtility(kObjectName, kEnableAll, manager.constData(), kManagerClearAll, false, 0, 0);
}

cGlobablPreAmpNetObject::~cGlobablPreAmpNetObject()
{
    Unregister();
}

void cGlobablPreAmpNetObject::Send(UWORD parameter)
{
    cQZNetMessage message;
    InformOtherObjects(OwnMessage::Byte(message, parameter, 1));
}

void cGlobablPreAmpNetObject::ActionTick()
{
    // exchange reads and clears in one step, so a request stored just afterwards survives until
    // the next tick. Several requests before a tick merge into one message. If both flags are up,
    // enabling goes out last.
    if (mDisableAllRequest.exchange(false))
        Send(kDisableAll);
    if (mEnableAllRequest.exchange(false))
        Send(kEnableAll);
}

cGlobalPreAmpOptions::cGlobalPreAmpOptions(QWidget* parent) : cFormBase(parent)
{
    setObjectName("cGlobalPreAmpOptions");
    struct sButton {
        cSwitchWidget** button;
        const char* name;
        QString text;
        int y;
    };
    for (const sButton& entry : {sButton{&mEnableButton, "mEnableButton", tr("Enable Preamp on Surface"), 85},
                                 sButton{&mDisableButton, "mDisableButton", tr("Disable Preamp on Surface"), 150}}) {
        auto* button = new cSwitchWidget(this);
        button->setObjectName(QString::fromLatin1(entry.name));
        ApplySwitchStyleByName(button, "MOMENTARY_DEFAULT");
        button->SetLabelText(entry.text);
        button->setGeometry(15, entry.y, 220, 30);
        *entry.button = button;
    }
    cScreenScaling::ScaleWidgetUIChildren(this);

    {
        cSyscallPollLocker lock;
        mNetObject = new cGlobablPreAmpNetObject();
    }
    connect(mEnableButton, &cSwitchWidget::Released, this, &cGlobalPreAmpOptions::AskToEnable);
    connect(mDisableButton, &cSwitchWidget::Released, this, &cGlobalPreAmpOptions::AskToDisable);
}

// The questions are made when first asked: building a popup paints its
// picture, and most pages never open their setup menu.
cPopupMessage* cGlobalPreAmpOptions::Question(cPopupMessage*& popup, const QString& title, const QString& text)
{
    if (!popup) {
        popup = new cPopupMessage(this, title, text, POPUP_BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true);
        popup->SetSelfClosing(true);
    }
    return popup;
}

void cGlobalPreAmpOptions::AskToEnable()
{
    Question(mEnablePopup, tr("Enable Preamp on Surface"),
             tr("Enable Preamp On Surface for all Input channels.\nContinue?"))
        ->Display();
}

void cGlobalPreAmpOptions::AskToDisable()
{
    Question(mDisablePopup, tr("Disable Preamp on Surface"),
             tr("Disable Preamp On Surface for all Input channels.\nContinue?"))
        ->Display();
}

cGlobalPreAmpOptions::~cGlobalPreAmpOptions()
{
    // The net object has no Qt parent, so it is deleted by hand, under the same lock that covered
    // its creation.
    cSyscallPollLocker lock;
    delete mNetObject;
    mNetObject = nullptr;
}

void cGlobalPreAmpOptions::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // The null test matters: a popup member stays null until its question is first asked, so a
    // null argument would match mEnablePopup and enable every input.
    if (!popup || result != MESSAGE_RESULT_POSITIVE_ACTION)
        return;
    if (popup == mEnablePopup)
        mNetObject->RequestEnableAll();
    else if (popup == mDisablePopup)
        mNetObject->RequestDisableAll();
}
