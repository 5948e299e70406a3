#pragma once
// The content of the south area setup popup: the chosen views (the list model
// with its change list), the kinds that can be added, the client that talks
// to the surface's store, and the list as last loaded or applied, to which a
// discard returns. The page that edits them is QML in this form's own context.
#include "KRX/KRXQtGUIComponents/TouchScreenType.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigChange.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include <QList>

class cSouthConfigBase;
class cSouthConfigClient;
class cSouthConfigDataBase;
class cSouthConfigModel;
template <class T> class QQmlObjectListModel;

class cSouthSetupForm : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT
    Q_PROPERTY(QObject* viewModes READ GetViewModes CONSTANT)
    Q_PROPERTY(QObject* availableViewModes READ GetAvailableViewModes CONSTANT)
    Q_PROPERTY(int currentView READ GetCurrentView WRITE setCurrentView NOTIFY currentViewChanged)
    // False until the form is first shown: the page draws its pictures from
    // then on, so a setup that is never opened paints nothing.
    Q_PROPERTY(bool shown READ WasShown NOTIFY shownChanged)
public:
    cSouthSetupForm(eTouchScreenType type, QWidget* parent);
    ~cSouthSetupForm() override;

    // Loads the setup page into the form's context; false (logged) when it fails.
    bool LoadPage();
    void Link();
    QList<cSouthConfigBase*> GetViewConfigList() const;
    cSouthConfigModel* GetConfigModel() const { return mViewModes; }
    cSouthConfigClient* GetClient() const { return mClient; }
    QList<cSouthConfigChange> GetChanges() const;
    // The list as last loaded or acknowledged.
    const QList<cSouthConfigDataBase*>& GetSavedState() const { return mSavedState; }

    // Empties the change list and keeps the current list as the restore
    // point; with `Send`, the list also goes to the store.
    void AcknowledgeChanges(bool Send);
    void SaveState(const QList<cSouthConfigBase*>& configs);
    void SendConfigMessage(QList<cSouthConfigBase*> configs);
    // Back to the restore point, with no change left to replay.
    void Reset();

    QObject* GetViewModes() const;
    QObject* GetAvailableViewModes() const;
    int GetCurrentView() const { return mCurrentView; }
    bool WasShown() const { return mShown; }

signals:
    void formClosed();
    void formAboutToClose();
    void currentViewChanged(int index);
    void shownChanged();

public slots:
    // Replaces the chosen views with the client's last list message.
    void LoadConfigFromMessageSlot();
    void setCurrentView(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    const eTouchScreenType meType;
    cSouthConfigClient* mClient;
    QQmlObjectListModel<cSouthConfigBase>* mAvailableViewModes;
    cSouthConfigModel* mViewModes;
    QList<cSouthConfigDataBase*> mSavedState;
    int mCurrentView = 0;
    bool mShown = false;
};
