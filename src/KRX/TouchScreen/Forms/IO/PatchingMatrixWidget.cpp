/*
 * Hosts the patching screen's QML document and passes state between it and the application. The
 * constructor registers the types, fills the private context and then loads the document, whose
 * pages wait for "_load" to turn true after the first show. From then on the document reads
 * options and rights as properties and calls the invokable methods, which check their argument and
 * emit a signal. Changes of configuration and permission arrive from the holder and the permission
 * source and are passed on as signals.
 */
#include "KRX/TouchScreen/Forms/IO/PatchingMatrixWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Application/ApplicationBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/UserPermissionSource.h"
#include "KRX/TouchScreen/Forms/IO/AESInSRCBypassController.h"
#include "KRX/TouchScreen/Forms/IO/DigitalOutputSRCListBoxBackend.h"
#include "KRX/TouchScreen/Forms/IO/MicPreController.h"
#include "KRX/TouchScreen/Forms/IO/QuickInputMatrix.h"
#include "KRX/TouchScreen/Forms/IO/QuickOutputMatrix.h"
#include "KRX/TouchScreen/Forms/IO/QuickTieLineMatrix.h"
#include "QtGUIComponents/Widgets/IOScreenCellSize.h"
#include "QtGUIComponents/qml/QuickPinchZoom.h"
#include "QtGUIComponents/qml/QuickPopupMessage.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace PatchingMatrixWidgetLocal {

// Without a permission source the answer is true for any right, so the three rights below all read
// as granted.
bool Permitted(eUserPermissions permission)
{
    cUserPermissionSource* permissions = cUserPermissionSource::Get();
    return !permissions || permissions->GetCurrentUserPermission(permission);
}

} // namespace PatchingMatrixWidgetLocal

// Must run before a document that imports QZItems or QZDrivers is loaded, or its types do not
// resolve. The uncreatable types can still be named in QML for their properties and enums; trying
// to make one there reports the given text.
void cPatchingMatrixWidget::RegisterQmlTypes()
{
    qmlRegisterType<cDigitalOutputSRCListBoxBackend>("QZItems", 1, 0, "DigitalOutputSRCListBoxBackend");
    qmlRegisterType<cQuickPinchZoom>("QZItems", 1, 0, "PinchZoom");
    qmlRegisterType<cQuickInputMatrix>("QZItems", 1, 0, "InputMatrix");
    qmlRegisterType<cQuickOutputMatrix>("QZItems", 1, 0, "OutputMatrix");
    qmlRegisterType<cQuickTieLineMatrix>("QZItems", 1, 0, "TieLineMatrix");
    qmlRegisterType<cQuickPopupMessage>("QZItems", 1, 0, "PopupBase");
    qmlRegisterUncreatableType<cMicPreController>("QZItems", 1, 0, "MicPreController", kOwnedRefusal);
    qmlRegisterUncreatableType<cAESInSRCBypassController>("QZItems", 1, 0, "AESInSRCBypassController",
                                                          kOwnedRefusal);
    qmlRegisterUncreatableType<cQuickMatrix>("QZItems", 1, 0, "RoutingMatrix", kBaseRefusal);
    qmlRegisterUncreatableType<cChannel>("QZDrivers", 1, 0, "Channel", cChannel::kQmlRefusal);
    qmlRegisterUncreatableType<cSocket>("QZDrivers", 1, 0, "Socket", "cSocket should be created by the backend only");
    // Rows reach the matrices' slots from QML as pointers of their own kind.
    qRegisterMetaType<cIORow*>("cIORow*");
    qRegisterMetaType<cPatchingMatrixWidget::eTabType>("cPatchingMatrixWidget::eTabType");
}

cPatchingMatrixWidget::cPatchingMatrixWidget(QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent),
      mMicPreController(nullptr),
      mAESInSRCBypassController(nullptr)
{
    if (parent)
        setGeometry(parent->geometry());
    setAttribute(Qt::WA_AcceptTouchEvents);
    setObjectName("cPatchingMatrixWidget");
    // Both controllers must exist before setSource: their properties are CONSTANT, so a binding
    // that read null during the load would not be told of a later value.
    mMicPreController = new cMicPreController(this);
    mAESInSRCBypassController = new cAESInSRCBypassController(this);
    RegisterQmlTypes();
    QQmlContext* context = GetOwnContext();
    // The context properties are set before the source so that the document's first bindings
    // already find these names. "_load" starts false, which holds the pages back until load()
    // runs.
    context->setContextProperty("_ioCellSize", cIOScreenCellSize::mIOScreenCellSize);
    context->setContextProperty("_config", this);
    context->setContextProperty("_load", false);
    context->setContextProperty("_application", cApplicationBase::Current());
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setSource(QUrl(kQmlSource));
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cPatchingMatrixWidget::MixerConfigurationChanged);
    // This joins signal to signal with no slot between, whereas the mixer signal above goes
    // through a slot that drops its argument.
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cPatchingMatrixWidget::inputConfigurationChanged);
    if (cUserPermissionSource* permissions = cUserPermissionSource::Get())
        connect(permissions, &cUserPermissionSource::PermissionChanged, this,
                &cPatchingMatrixWidget::PermissionChanged);
}

// The reset is done in the body, while this object is still whole; after it, bindings would reach
// a partly destroyed one. A null of type QObject* keeps the name defined, so QML sees null and not
// an unknown name.
cPatchingMatrixWidget::~cPatchingMatrixWidget()
{
    // The pages are loaded only while "_config" is set: they go first.
    GetOwnContext()->setContextProperty("_config", QVariant::fromValue<QObject*>(nullptr));
}

bool cPatchingMatrixWidget::haveInputPreAmpPermission() const
{
    return PatchingMatrixWidgetLocal::Permitted(eUP_InputPreamp);
}

bool cPatchingMatrixWidget::haveOutputInsertFXRoutingPermission() const
{
    return PatchingMatrixWidgetLocal::Permitted(eUP_OutputAndFXPatchbay);
}

bool cPatchingMatrixWidget::haveAudioPermission() const { return PatchingMatrixWidgetLocal::Permitted(eUP_AudioSettings); }

// Called by name from showEvent, so it must stay invokable and keep this name. A repeated call
// sets the same value again.
void cPatchingMatrixWidget::load() { GetOwnContext()->setContextProperty("_load", true); }

void cPatchingMatrixWidget::showEvent(QShowEvent* event)
{
    cQQuickWidgetWithOwnContext::showEvent(event);
    if (mLoadQueued)
        return;
    // The flag is not cleared again, so hiding and showing the screen does not queue a second
    // load.
    mLoadQueued = true;
    // Queued, so the pages are built once control is back in the event loop and not inside the
    // show event itself.
    QMetaObject::invokeMethod(this, "load", Qt::QueuedConnection);
}

void cPatchingMatrixWidget::inputOutputTabChanged(int tabId)
{
    // The test relies on eOutputs and eTieLines being the lowest and highest ids with no gaps
    // between: 1 is passed on as eInputs, 3 is logged and dropped. A tab added after eTieLines
    // needs a new upper bound.
    if (tabId < eOutputs || tabId > eTieLines) {
        QZ_ERROR("Unknown tab id %d", tabId);
        return;
    }
    emit InputOutputTabChanged(eTabType(tabId));
}

void cPatchingMatrixWidget::requestNameAndColourPopup(QObject* row)
{
    // The cast gives null for a null pointer as well as for another type, so an empty row is
    // ignored too.
    if (auto* channel = qobject_cast<cChannel*>(row))
        emit showNameAndColourPopup(channel);
}

// As in the other three setters, an unchanged value returns early, which stops a two-way binding
// from going round in circles. The member is stored before the signal, because handlers read the
// property back.
void cPatchingMatrixWidget::setWarnReassign(bool warn)
{
    if (warn == mWarnReassign)
        return;
    mWarnReassign = warn;
    emit WarnReassignChanged(warn);
}

void cPatchingMatrixWidget::setAssignMode(bool assignMode)
{
    if (assignMode == mAssignMode)
        return;
    mAssignMode = assignMode;
    emit AssignModeChanged(assignMode);
}

void cPatchingMatrixWidget::setFullScreen(bool fullScreen)
{
    if (fullScreen == mFullScreen)
        return;
    mFullScreen = fullScreen;
    emit FullScreenChanged(fullScreen);
}

// The four options are independent here: switching this one leaves assign mode and the others as
// they are.
void cPatchingMatrixWidget::setRadioMode(bool radioMode)
{
    if (radioMode == mRadioMode)
        return;
    mRadioMode = radioMode;
    emit radioModeChanged(radioMode);
}

void cPatchingMatrixWidget::MixerConfigurationChanged(bool) { emit mixerConfigurationChanged(); }

// Each case emits the notify signal of one property, which makes QML call the getter again, so the
// value shown comes from the permission source and not from `newPermission`. A new right on this
// screen needs a case here as well as a getter, or its bindings go stale.
void cPatchingMatrixWidget::PermissionChanged(bool newPermission, eUserPermissions permission)
{
    switch (permission) {
    case eUP_AudioSettings:
        emit haveAudioPermissionChanged(newPermission);
        break;
    case eUP_InputPreamp:
        emit haveInputPreAmpPermissionChanged(newPermission);
        break;
    case eUP_OutputAndFXPatchbay:
        emit haveOutputInsertFXRoutingPermissionChanged(newPermission);
        break;
    default:
        break;
    }
}
