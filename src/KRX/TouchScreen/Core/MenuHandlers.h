#pragma once
// The menu handlers of the touch screen's pages and fixed panels. Each builds
// its one form once (at construction, or when first asked), wraps it in a
// holder of its fixed size at the screen's scaling, keeps it for the rest of
// its life and hands it to the dialog whenever asked; the dialog decides
// where the holder is shown.
#include "KRX/KRXCommon/EventLog/EventLogSources.h"
#include "KRX/KRXCommon/EventLog/TraceEvent.h"
#include "KRX/KRXQtGUIComponents/MenuHandlerBase.h"
#include "KRX/KRXQtGUIComponents/ScreenState.h"

#include <QList>
#include <QSize>

#include <functional>

class cEventLogAggregator;
class cFXForm;
class cFormBase;
class cIOForm;
class cMixrackSetupForm;
class cProcessingForm;
class cRoutingForm;
class cScenesTabForm;
class cSurfaceSetupForm;

// A base size at the screen's scaling, each side to the nearest pixel, halves up.
QSize ScaledMenuFormSize(int width, int height);

// The shared build step: wraps the form in a holder of the base size scaled,
// stores it as the current holder and names it.
class cBuildingMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT
public:
    using cMenuHandlerBase::cMenuHandlerBase;

    // Builds the form first if there is none yet.
    cFormHolder* GetCurrentForm() override;
    // Every handler here keeps its form as it is.
    void ResetStateToDefault() override {}

protected:
    // The handler's own build operation.
    virtual void BuildForm() = 0;
    void Hold(cFormBase* form, QSize size, const char* name, eTouchScreenType holderType);
    void Hold(cFormBase* form, QSize size, const char* name) { Hold(form, size, name, mTouchScreenType); }
    // Builds the form inside its holder, for a form with its own style sheet.
    void HoldBuilt(QSize size, const char* name, const std::function<cFormBase*(QWidget* holder)>& build);
};

class cEastMenuHandler : public cBuildingMenuHandler
{
    Q_OBJECT
public:
    using cBuildingMenuHandler::cBuildingMenuHandler;
    void CreateForm();

protected:
    void BuildForm() override { CreateForm(); }
};

class cSouthMenuHandler : public cBuildingMenuHandler
{
    Q_OBJECT
public:
    using cBuildingMenuHandler::cBuildingMenuHandler;
    void CreateForm();

protected:
    void BuildForm() override { CreateForm(); }
};

// Built when the surface first locks: most sessions never show it.
class cSurfaceLockMenuHandler : public cBuildingMenuHandler
{
    Q_OBJECT
public:
    using cBuildingMenuHandler::cBuildingMenuHandler;
    void CreateSurfaceLockForm();

protected:
    void BuildForm() override { CreateSurfaceLockForm(); }
};

class cHomeMenuHandler : public cBuildingMenuHandler
{
    Q_OBJECT
public:
    // Every screen but a processing one also makes and links the merged
    // event log ("Home Screen" clients) that feeds the home page.
    cHomeMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type);
    ~cHomeMenuHandler() override;
    // The home screen, or on a processing screen the no-selection splash.
    void CreateHomeForm();
    // The handler's own merged event log; none on a processing screen.
    cEventLogAggregator* GetEventLogAggregator() const { return mEventLogAggregator; }

    // Connects the merged event log's EventOccurred and RecentEventsOccurred
    // (each with the source's name last) to this handler, queued, so that they
    // reach it on the interface's thread whichever thread emits them.
    void ListenToEventLog(QObject* aggregator);

public slots:
    // Errors and notifications of a unit's log reach the system information
    // panel; plain events, and every event on a processing screen, do nothing.
    void EventOccurred(sTraceEvent Event, eEventLogSources Source);
    void RecentEventsOccurred(QList<sTraceEvent> EventList, bool EndOfRecentHistory, eEventLogSources Source);

protected:
    void BuildForm() override { CreateHomeForm(); }

private:
    cEventLogAggregator* mEventLogAggregator = nullptr;
};

class cProcessingMenuHandler : public cBuildingMenuHandler
{
    Q_OBJECT
public:
    cProcessingMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type);
    // Shows the form's active tab again each time the page is asked for.
    cFormHolder* GetCurrentForm() override;
    void CreateProcessingForm();
    void SetScreenState(eScreenState state);
    cProcessingForm* GetProcessingForm() const { return mProcessingForm; }

protected:
    void BuildForm() override { CreateProcessingForm(); }

private:
    cProcessingForm* mProcessingForm = nullptr;
};

class cMeteringMenuHandler : public cBuildingMenuHandler
{
    Q_OBJECT
public:
    using cBuildingMenuHandler::cBuildingMenuHandler;
    void CreateMeteringForm();

protected:
    void BuildForm() override { CreateMeteringForm(); }
};

class cFXMenuHandler : public cBuildingMenuHandler
{
    Q_OBJECT
public:
    using cBuildingMenuHandler::cBuildingMenuHandler;
    void CreateFXForm();
    // Built when first asked for.
    cFormBase* GetFXForm();
    // The effect rack's width as it is; its height plus 326 scaled.
    static QSize CalculateFormSize();

public slots:
    // Gives a built holder its size again, after the scaling changed.
    void Resize();

protected:
    void BuildForm() override { CreateFXForm(); }

private:
    cFXForm* mFXForm = nullptr;
};

// Built when the I/O screen is first opened: the form reads the patching
// and its options as it is made, so a late build shows what the rack holds.
class cOutputsMenuHandler : public cBuildingMenuHandler
{
    Q_OBJECT
public:
    using cBuildingMenuHandler::cBuildingMenuHandler;
    // `queueInit`: lay the form out for the full screen once control returns
    // to the event loop; otherwise at once.
    void CreateOutputsForm(bool queueInit);
    // Builds a missing form; an existing one is left as it is.
    void SetScreenState(eScreenState state);
    cIOForm* GetIOForm() const { return mIOForm; }

protected:
    // Asked for before the dialog places it: the layout waits for the event loop.
    void BuildForm() override { CreateOutputsForm(true); }

private:
    cIOForm* mIOForm = nullptr;
};

class cScenesMenuHandler : public cBuildingMenuHandler
{
    Q_OBJECT
public:
    using cBuildingMenuHandler::cBuildingMenuHandler;
    void CreateScenesForm();
    void SetScreenState(eScreenState state);
    cScenesTabForm* GetScenesForm() const { return mScenesForm; }

protected:
    void BuildForm() override { CreateScenesForm(); }

private:
    cScenesTabForm* mScenesForm = nullptr;
};

class cGangingMenuHandler : public cBuildingMenuHandler
{
    Q_OBJECT
public:
    using cBuildingMenuHandler::cBuildingMenuHandler;
    void CreateGangingForm();

protected:
    void BuildForm() override { CreateGangingForm(); }
};

class cMixrackSetupMenuHandler : public cBuildingMenuHandler
{
    Q_OBJECT
public:
    cMixrackSetupMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type);
    void CreateSetupForm();
    void SetScreenState(eScreenState state);
    cMixrackSetupForm* GetSetupForm() const { return mSetupForm; }

protected:
    void BuildForm() override { CreateSetupForm(); }

private:
    cMixrackSetupForm* mSetupForm = nullptr;
};

class cSurfaceSetupMenuHandler : public cBuildingMenuHandler
{
    Q_OBJECT
public:
    cSurfaceSetupMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type);
    void CreateSetupForm();
    void SetScreenState(eScreenState state);
    void ConnectTFTBrightnessControl();
    cSurfaceSetupForm* GetSetupForm() const { return mSetupForm; }

protected:
    void BuildForm() override { CreateSetupForm(); }

private:
    cSurfaceSetupForm* mSetupForm = nullptr;
};

// Built when the routing page is first shown; it takes the selected channel
// as it is made.
class cRoutingMenuHandler : public cBuildingMenuHandler
{
    Q_OBJECT
public:
    using cBuildingMenuHandler::cBuildingMenuHandler;
    void CreateRoutingForm();
    cRoutingForm* GetRoutingForm() const { return mRoutingForm; }

protected:
    void BuildForm() override { CreateRoutingForm(); }

private:
    cRoutingForm* mRoutingForm = nullptr;
};

// An external screen has no login form: it answers none, and tries again on
// every call.
class cLoginMenuHandler : public cBuildingMenuHandler
{
    Q_OBJECT
public:
    cLoginMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type);
    // The login form on settings and unified screens, the splash picture on a
    // processing screen, nothing on an external one.
    void CreateLoginForm();

protected:
    void BuildForm() override { CreateLoginForm(); }
};
