#pragma once
// The strip along the bottom of the screen: a stack of views (PEQ graphs, PEQ
// values, meter banks) built from the screen's south view list. The view key
// steps through them, the home key returns to the first; while the surface's
// Setup key is on, an overlay opens the setup popup. Edits and lists from the
// store are replayed on the stack as compacted changes, never by a rebuild.
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QList>
#include <QString>

#include <functional>

class QStackedWidget;
class cBuilderIdleWait;
class cColouredWidget;
class cImageWidget;
class cQtSignalSlotSwitchDriver;
class cSouthConfigChange;
class cSouthConfigDataBase;
class cSouthSetupFormHolder;
class cTextDisplay;

class cSouthForm : public cFormBaseTouchScreenTypeAware
{
    Q_OBJECT
public:
    // Makes the view of one kind: its unique id and the record it copies.
    using tViewMaker = std::function<QWidget*(int id, const cSouthConfigDataBase* record)>;
    // Milliseconds of a steady clock.
    using tClock = std::function<qint64()>;
    static constexpr int kBaseWidth = 1024;
    static constexpr int kBaseHeight = 163;

    cSouthForm(eTouchScreenType type, QWidget* parent);
    ~cSouthForm() override;

    // The view classes register their makers by class name: "cSouthPEQView",
    // "cSouthUnifiedPEQView", "cSouthValueView", "cSouthMeterDisplay".
    static void SetViewMaker(const QString& className, tViewMaker maker);
    // Back to the makers of the view classes this program has.
    static void ResetViewMakers();
    static QString ViewClassName(int type);
    // The clock an apply's wait for the system builder is measured by.
    void SetClock(tClock clock);

    int GetNextFreeUID();
    QWidget* CreateSeparateGraphsView(const cSouthConfigDataBase* record);
    QWidget* CreateUnifiedGraphView(const cSouthConfigDataBase* record);
    QWidget* CreateValuesOnlyView(const cSouthConfigDataBase* record);
    QWidget* CreateMeterBankView(const cSouthConfigDataBase* record);

    bool eventFilter(QObject* object, QEvent* event) override;

    // Replays compacted changes on the view stack; rows without a view and
    // records of no known kind are skipped (logged).
    void ReplayOnStack(const QList<cSouthConfigChange>& changes);

    QStackedWidget* GetViewStack() const { return mViewStack; }
    cColouredWidget* GetSetupOverlay() const { return mSetupOverlay; }
    cSouthSetupFormHolder* GetSetupHolder() const { return mSetupHolder; }
    cImageWidget* GetOptionsIcon() const { return mOptionsIcon; }
    int GetCurrentView() const { return mCurrentView; }
    bool IsApplyPending() const;
    cBuilderIdleWait* GetApplyWait() const { return mApplyWait; }

public slots:
    void SetupSwitchState(bool Active);
    void SetupRequested();
    void SwitchToNextViewMode(bool Pressed);
    void HomeSwitchPressed(bool Pressed);
    void ApplyConfigChanges(bool InformOthers);
    void PopulateStack();
    void UpdateHelpTags(int Index);
    // Looks again whether a waiting apply can go on.
    void RetryPendingApply();

signals:
    // A release on a PEQ or values view asks the processing screen for this
    // tab (the PEQ); the touch-screen dialog holding the form changes to it.
    void ProcessingTabRequested(int state);

private:
    void CreateUI();
    void CreateSwitchDrivers();
    QWidget* CreateView(const cSouthConfigDataBase* record);
    QWidget* MakeView(int type, const cSouthConfigDataBase* record);
    void ReplayChanges(bool InformOthers);

    QStackedWidget* mViewStack = nullptr;
    cColouredWidget* mSetupOverlay = nullptr;
    cTextDisplay* mSetupCaption = nullptr;
    cImageWidget* mOptionsIcon = nullptr;
    cSouthSetupFormHolder* mSetupHolder = nullptr;
    cQtSignalSlotSwitchDriver* mViewModeDriver = nullptr;
    cQtSignalSlotSwitchDriver* mHomeDriver = nullptr;
    int mCurrentView = 0;
    int mNextId = 0;
    cBuilderIdleWait* mApplyWait = nullptr;
    // Whether any apply joined into the waiting one came from the user.
    bool mPendingInform = false;
};
