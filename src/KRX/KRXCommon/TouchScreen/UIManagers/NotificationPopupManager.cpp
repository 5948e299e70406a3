/*
 * Shows notices on a touch screen in two ways. One lasting popup, driven by a four-state machine,
 * carries messages from the proxy and from the engine; ShowMessage and HideMessage steer it by
 * emitting signals that the machine uses as transitions. NewTimedPopup instead builds a separate
 * popup with its own timer and machine, which removes itself at the end. The listen notice is
 * cached, so that hiding a passing message brings it back instead of leaving the screen empty.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupText.h"
#include "KRX/KRXQtGUIComponents/NotificationPopupWidget.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include <QState>
#include <QStateMachine>
#include <QTimer>

#include <cstdio>

cNotificationPopupManager::cNotificationPopupManager(eTouchScreenType type, cLayeredWidgetLayout* layout,
                                                     cNotificationPopupProxy* proxy)
    : QObject(nullptr),
      cNetObject(type == eTouchScreenProcessing ? kProcessingName : kSettingsName, kNumberOfParameters, false, false),
      mNotificationPopup(new cNotificationPopupWidget(0)), mLayout(layout)
{
    // Queued connections can carry these types only once they are registered under these names.
    qRegisterMetaType<sNotificationLookAndFeel>("sNotificationLookAndFeel");
    qRegisterMetaType<eNotificationTaskType>("eNotificationTaskType");
    CreateStateMachine();
    connect(this, &cNotificationPopupManager::SetTextSignal, mNotificationPopup.data(),
            &cNotificationPopupWidget::SetText);
    connect(mNotificationPopup.data(), &cNotificationPopupWidget::MouseReleased, this,
            &cNotificationPopupManager::PopupMouseReleased);
    // Engine messages are turned into signals with this object as receiver, so one handled on
    // another thread is queued to the popup's own thread before any widget is touched.
    connect(this, &cNotificationPopupManager::ShowFromSyscall, this,
            [this](QString text) { ShowMessage(text); });
    connect(this, &cNotificationPopupManager::HideFromSyscall, this, &cNotificationPopupManager::HideMessage);
    CreateAssignments();
    // A touch on the listen notice cancels the listen; a started popup shows
    // the listened source again.
    if (cUIManagerHolder::HasInstance()) {
        if (cUIListenManager* listen = cUIManagerHolder::Instance()->GetUIListenManager()) {
            connect(this, &cNotificationPopupManager::CancelListenRequested, listen, &cUIListenManager::Reset);
            connect(this, &cNotificationPopupManager::StateMachineStartedSignal, listen,
                    &cUIListenManager::NotificationPopupManagerReady);
        }
    }
    // Every part of the interface asks for its notices through the holder's
    // proxy, so a screen made without one of its own listens to that one.
    if (!proxy && cUIManagerHolder::HasInstance())
        proxy = cUIManagerHolder::Instance()->GetNotificationPopupProxy();
    if (proxy) {
        connect(proxy, &cNotificationPopupProxy::NewTimedPopup, this, &cNotificationPopupManager::NewTimedPopup);
        connect(proxy, &cNotificationPopupProxy::ShowMessageSignal, this, &cNotificationPopupManager::ShowMessage);
        connect(proxy, &cNotificationPopupProxy::HideMessageSignal, this, &cNotificationPopupManager::HideMessage);
    }
    // Starts with an empty cache and gives the popup the default look.
    ClearNotificationPopupCache();
}

cNotificationPopupManager::~cNotificationPopupManager()
{
    Unregister();
    // The machine was made without a parent, so it has to be deleted here.
    delete mStateMachine;
    if (mNotificationPopup)
        mNotificationPopup->deleteLater();
}

// SetTextSignal brings the popup up from hidden or hiding, and HideMessageSignal sends it away
// from showing or visible. The popup's TransitionComplete ends the two moving states. A new text
// while showing or visible causes no transition; only the words change.
void cNotificationPopupManager::CreateStateMachine()
{
    cNotificationPopupWidget* popup = mNotificationPopup.data();
    mStateMachine = new QStateMachine();
    QState* hidden = new QState(mStateMachine);
    QState* showing = new QState(mStateMachine);
    QState* visible = new QState(mStateMachine);
    QState* hiding = new QState(mStateMachine);
    hidden->setObjectName("hidden");
    showing->setObjectName("showing");
    visible->setObjectName("visible");
    hiding->setObjectName("hiding");
    connect(showing, &QState::entered, popup, &cNotificationPopupWidget::StartTransitionToVisible);
    connect(hiding, &QState::entered, popup, &cNotificationPopupWidget::StartTransitionToHidden);
    hidden->addTransition(this, &cNotificationPopupManager::SetTextSignal, showing);
    showing->addTransition(this, &cNotificationPopupManager::HideMessageSignal, hiding);
    showing->addTransition(popup, &cNotificationPopupWidget::TransitionComplete, visible);
    visible->addTransition(this, &cNotificationPopupManager::HideMessageSignal, hiding);
    // A message that arrives while the popup is on its way out turns it back, so it is not lost.
    hiding->addTransition(this, &cNotificationPopupManager::SetTextSignal, showing);
    hiding->addTransition(popup, &cNotificationPopupWidget::TransitionComplete, hidden);
    mStateMachine->setInitialState(hidden);
    connect(mStateMachine, &QStateMachine::started, this, &cNotificationPopupManager::StateMachineStartedSignal);
    // The start takes effect from the event loop, so the connections the constructor makes after
    // this call are in place when the started signal comes. A text sent before then reaches the
    // widget but does not bring the popup up.
    mStateMachine->start();
}

// Two engine objects can ask for notices, and both are linked to the same show and hide methods
// here. Without a surface discovery object the prefix is empty and the bare object names are used.
void cNotificationPopupManager::CreateAssignments()
{
    const char* prefix = "";
    if (cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        prefix = surface->GetHostPrefix();
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%s%s", prefix, "Channel Left Bank Switcher");
    CreateAssignmentsUtility(path, 0x15B1, GetObjectName(), M_SHOW_NOTICE, true, 0, 0);
    CreateAssignmentsUtility(path, 0x15B2, GetObjectName(), M_HIDE_NOTICE, true, 0, 0);
    std::snprintf(path, sizeof(path), "%s%s", prefix, "Control Surface Channel Selector Lite");
    CreateAssignmentsUtility(path, 0x1076, GetObjectName(), M_SHOW_NOTICE, true, 0, 0);
    CreateAssignmentsUtility(path, 0x1077, GetObjectName(), M_HIDE_NOTICE, true, 0, 0);
}

// Only the lasting popup is placed here; timed popups add themselves when they are made.
void cNotificationPopupManager::AddToGlobalLayer()
{
    if (mLayout && mNotificationPopup)
        mLayout->AddToLayer({mNotificationPopup.data(), mNotificationPopup->geometry(), kPopupLayer, false});
}

void cNotificationPopupManager::ShowMessage(QString Text, sNotificationLookAndFeel LookAndFeel)
{
    // The listen message is kept to come back when a passing notice hides.
    if (LookAndFeel.mTaskType == eNotificationTaskCancelListen) {
        mCachedText = Text;
        mCachedLookAndFeel = LookAndFeel;
    }
    if (mNotificationPopup)
        mNotificationPopup->SetLookAndFeel(LookAndFeel);
    // One signal both sets the text and drives the machine. The look is set before it, so the
    // popup does not come up with the previous notice's colours.
    emit SetTextSignal(Text);
}

// With ClearCache the popup hides and the listen notice is forgotten. Without it, a cached listen
// notice takes the place of the passing one: after a listen text and then "Saved",
// HideMessage(false) shows the listen text again, and HideMessage(true) hides everything.
void cNotificationPopupManager::HideMessage(bool ClearCache)
{
    if (!mNotificationPopup) {
        QZ_ERROR("mNotificationPopup = 0");
        return;
    }
    if (ClearCache) {
        emit HideMessageSignal();
        mCachedText.clear();
        mCachedLookAndFeel = sNotificationLookAndFeel();
        return;
    }
    // With no listen notice cached there is nothing to go back to, so the popup really hides.
    if (mCachedLookAndFeel.mTaskType != eNotificationTaskCancelListen) {
        emit HideMessageSignal();
        return;
    }
    mNotificationPopup->SetLookAndFeel(mCachedLookAndFeel);
    emit SetTextSignal(mCachedText);
}

// Empties the cache and resets the look but sends no hide signal, so a popup on show stays up.
void cNotificationPopupManager::ClearNotificationPopupCache()
{
    mCachedText.clear();
    mCachedLookAndFeel = sNotificationLookAndFeel();
    if (mNotificationPopup)
        mNotificationPopup->SetLookAndFeel(mCachedLookAndFeel);
}

void cNotificationPopupManager::PopupMouseReleased(eNotificationTaskType NotificationTask)
{
    if (NotificationTask == eNotificationTaskCancelListen) {
        emit CancelListenRequested();
        return;
    }
    QZ_ERROR("eNotificationTaskType triggered MouseRelease event.");
}

// Frees the id when the popup begins to hide, so another with the same id may appear before this
// one is gone. Ids of 0 and below were never added, and removing them does nothing.
void cNotificationPopupManager::PopupTransitioningToHidden(int PopupID) { mActiveSingleInstanceIDs.removeOne(PopupID); }

void cNotificationPopupManager::CleanUpNotificationPopup(QWidget* Popup)
{
    if (mLayout)
        mLayout->RemoveFromLayer(Popup);
    // Deleted later and not at once, because this runs from a state of the machine that the popup
    // itself owns.
    Popup->deleteLater();
}

// While a popup with id 7 is up, a second request with id 7 is dropped; it changes neither the
// text nor the time left.
void cNotificationPopupManager::NewTimedPopup(QString Text, int TimeMsec, int SingleInstancePopupID)
{
    if (mActiveSingleInstanceIDs.contains(SingleInstancePopupID))
        return;
    // Ids of 0 and below never block another popup.
    if (SingleInstancePopupID > 0)
        mActiveSingleInstanceIDs.append(SingleInstancePopupID);
    cNotificationPopupWidget* popup = new cNotificationPopupWidget(SingleInstancePopupID);
    popup->SetText(Text);
    if (mLayout)
        mLayout->AddToLayer({popup, popup->geometry(), kPopupLayer, false});

    // The timer and the machine are children of the popup and are deleted with it.
    QTimer* timer = new QTimer(popup);
    timer->setSingleShot(true);
    QStateMachine* machine = new QStateMachine(popup);
    QState* showing = new QState(machine);
    QState* visible = new QState(machine);
    QState* hiding = new QState(machine);
    QState* finished = new QState(machine);
    connect(showing, &QState::entered, popup, &cNotificationPopupWidget::StartTransitionToVisible);
    connect(hiding, &QState::entered, popup, &cNotificationPopupWidget::StartTransitionToHidden);
    connect(finished, &QState::entered, this, [this, popup] { CleanUpNotificationPopup(popup); });
    showing->addTransition(popup, &cNotificationPopupWidget::TransitionComplete, visible);
    // The timer fires only once. If it ran out during the showing transition and was not handled
    // here, the popup would reach visible and stay there.
    showing->addTransition(timer, &QTimer::timeout, hiding);
    visible->addTransition(timer, &QTimer::timeout, hiding);
    hiding->addTransition(popup, &cNotificationPopupWidget::TransitionComplete, finished);
    machine->setInitialState(showing);
    machine->start();
    // The time counts from here, so it includes the transition to visible: with 3000, hiding
    // starts about three seconds after this call.
    timer->start(TimeMsec);
    connect(popup, &cNotificationPopupWidget::TransitioningToHidden, this,
            &cNotificationPopupManager::PopupTransitioningToHidden);
}

void cNotificationPopupManager::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_SHOW_NOTICE:
        // The notice is chosen by a two-byte number, which is looked up as text here. A shorter
        // message shows nothing.
        if (message.RequireLength(2, "cNotificationPopupManager"))
            emit ShowFromSyscall(cNotificationPopupText::GetText(message.GetDataBufferUWORD(0)));
        return;
    // Passes false, so an engine hide lets a cached listen notice return.
    case M_HIDE_NOTICE: emit HideFromSyscall(false); return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}
