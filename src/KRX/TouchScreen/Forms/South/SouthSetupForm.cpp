/*
 * Keeps an editable list of views in step with the list held in a store, next to a cloned snapshot
 * to return to. A list message from the client replaces both the model and the snapshot, an
 * acknowledgement moves the snapshot up to the current list, and a reset rebuilds the model from
 * it. The QML page reaches the form through the context property "_parent", which has to exist
 * while the page is loaded.
 */
#include "KRX/TouchScreen/Forms/South/SouthSetupForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigClient.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigModel.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigQmlRegistration.h"
#include "KRX/TouchScreen/Forms/South/SouthMeterConfig.h"
#include "QZNet/Core/QZNetMessage.h"

#include <QQmlContext>
#include <QShowEvent>
#include <QUrl>

cSouthSetupForm::cSouthSetupForm(eTouchScreenType type, QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent),
      meType(type),
      mClient(nullptr),
      mAvailableViewModes(new QQmlObjectListModel<cSouthConfigBase>(nullptr)),
      mViewModes(new cSouthConfigModel())
{
    RegisterSouthConfigQmlTypes();
    const QByteArray clientName =
        QByteArray("South Config Client ") + cFormBaseTouchScreenTypeAware::TouchScreenTypeString(type);
    mClient = new cSouthConfigClient(clientName.constData(), type, this);
    // The client hears the store on the network's thread; the list is read here.
    connect(mClient, &cSouthConfigClient::NewConfigMessage, this, &cSouthSetupForm::LoadConfigFromMessageSlot);

    mAvailableViewModes->setObjectName("mAvailableViewModes");
    mAvailableViewModes->append(new cSeparateGraphsConfig(mAvailableViewModes));
    mAvailableViewModes->append(new cUnifiedGraphsConfig(mAvailableViewModes));
    mAvailableViewModes->append(new cValuesOnlyConfig(mAvailableViewModes));
    mAvailableViewModes->append(new cSouthMeterConfig(mAvailableViewModes));
    mViewModes->setObjectName("mViewModes");

    setFocusPolicy(Qt::NoFocus);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    // Set before LoadPage(), because the page's bindings are evaluated while it loads and look up
    // _parent then.
    GetOwnContext()->setContextProperty("_parent", this);
    LoadPage();
}

cSouthSetupForm::~cSouthSetupForm()
{
    // The page goes first, at once, settings pages still loading included:
    // nothing of it outlives the models it shows.
    QQuickWidget::setSource(QUrl());
    GetOwnContext()->setContextProperty("_parent", nullptr);
    delete mAvailableViewModes;
    delete mViewModes;
    // The client was given this form at construction, yet an explicit delete is no double delete:
    // a dying QObject takes itself off its parent's child list.
    delete mClient;
    qDeleteAll(mSavedState);
}

bool cSouthSetupForm::LoadPage() { return setSource(QUrl("qrc:/South/SouthSetupForm.qml")); }

void cSouthSetupForm::Link() { mClient->Link(); }

QList<cSouthConfigBase*> cSouthSetupForm::GetViewConfigList() const
{
    // The pointers are the model's own objects, so the returned list is stale once the model is
    // cleared by a load or a reset.
    QList<cSouthConfigBase*> configs;
    for (int row = 0; row < mViewModes->count(); ++row)
        configs.append(mViewModes->at(row));
    return configs;
}

QList<cSouthConfigChange> cSouthSetupForm::GetChanges() const { return mViewModes->GetChanges(); }

void cSouthSetupForm::showEvent(QShowEvent* event)
{
    cQQuickWidgetWithOwnContext::showEvent(event);
    if (mShown)
        return;
    mShown = true;
    emit shownChanged();
}

void cSouthSetupForm::setCurrentView(int index)
{
    if (index == mCurrentView)
        return;
    mCurrentView = index;
    emit currentViewChanged(index);
}

QObject* cSouthSetupForm::GetViewModes() const { return mViewModes; }
QObject* cSouthSetupForm::GetAvailableViewModes() const { return mAvailableViewModes; }

void cSouthSetupForm::LoadConfigFromMessageSlot()
{
    // A message shorter than 2 bytes skips the parser and leaves configs empty, so it counts as an
    // empty list: the views are cleared and the snapshot is emptied with them.
    const cQZNetMessage message = mClient->GetConfigMessage();
    QList<cSouthConfigBase*> configs;
    // A damaged list is refused before the chosen views are touched: the
    // screen keeps showing what it had.
    if (message.GetLength() >= 2 && !cSouthConfigBase::ReadConfigList(message, mViewModes, configs)) {
        QZ_ERROR("South view list from the store refused; the views are kept");
        return;
    }
    mViewModes->clear();
    SaveState(configs);
    mViewModes->AppendViews(configs);
    // The holder takes this signal in ConfigChangedSlot and emits ConfigChanged(false), so a list
    // that came from the store is applied without being sent back to it.
    emit mViewModes->ConfigModelChanged(true);
}

void cSouthSetupForm::SaveState(const QList<cSouthConfigBase*>& configs)
{
    qDeleteAll(mSavedState);
    mSavedState.clear();
    // Clones are kept, so later edits to the views leave the snapshot alone. Null entries and
    // views without data are skipped.
    for (cSouthConfigBase* config : configs)
        if (config && config->GetConfigData())
            mSavedState.append(config->GetConfigData()->Clone());
}

void cSouthSetupForm::AcknowledgeChanges(bool Send)
{
    mViewModes->AcknowledgeChanges();
    SaveState(GetViewConfigList());
    if (Send)
        SendConfigMessage(GetViewConfigList());
}

void cSouthSetupForm::SendConfigMessage(QList<cSouthConfigBase*> configs) { mClient->SendConfigMessage(configs); }

void cSouthSetupForm::Reset()
{
    mViewModes->clear();
    // Parented to the model, so that the model deletes them when they go.
    QList<cSouthConfigBase*> configs;
    // Each record is cloned again for its view, which keeps mSavedState whole for a further reset.
    for (const cSouthConfigDataBase* record : mSavedState)
        if (cSouthConfigBase* config = cSouthConfigBase::CloneConfig(record->Clone(), mViewModes))
            configs.append(config);
    mViewModes->AppendViews(configs);
    // Runs last, so that anything the clear and the append entered in the change list goes too.
    mViewModes->AcknowledgeChanges();
}
