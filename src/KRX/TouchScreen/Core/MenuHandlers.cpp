/*
 * Builds the forms of the touch screen's menu pages, wraps each in a holder and hands the holder
 * out through GetCurrentForm, which builds on the first request. The create methods store their
 * result through Hold or HoldBuilt, which overwrite the current holder without looking at an
 * earlier one, so later callers test for a missing form before they create. The home handler also
 * receives trace events from its own aggregator over queued connections and passes errors and
 * notifications to the home screen's panel.
 */
#include "KRX/TouchScreen/Core/MenuHandlers.h"

#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/BackgroundScreens.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/TouchScreen/Core/EventLogAggregator.h"
#include "KRX/TouchScreen/Core/SystemInfoPanel.h"
#include "KRX/TouchScreen/Forms/EastComponentForm.h"
#include "KRX/TouchScreen/Forms/FXForm.h"
#include "KRX/TouchScreen/Forms/GangingForm.h"
#include "KRX/TouchScreen/Forms/HomeScreen.h"
#include "KRX/TouchScreen/Forms/IOForm.h"
#include "KRX/TouchScreen/Forms/ImageForm.h"
#include "KRX/TouchScreen/Forms/LoginForm.h"
#include "KRX/TouchScreen/Forms/MixrackSetupForm.h"
#include "KRX/TouchScreen/Forms/NoSelectionSplash.h"
#include "KRX/TouchScreen/Forms/Metering/ParentMeteringForm.h"
#include "KRX/TouchScreen/Forms/ProcessingForm.h"
#include "KRX/TouchScreen/Forms/RoutingForm.h"
#include "KRX/TouchScreen/Forms/Scenes/ScenesTabForm.h"
#include "KRX/TouchScreen/Forms/SouthForm.h"
#include "KRX/TouchScreen/Forms/SurfaceLockForm.h"
#include "KRX/TouchScreen/Forms/SurfaceSetupForm.h"

#include <QMetaObject>

#include <cmath>

namespace {
constexpr int kMenuPageWidth = 790;
constexpr int kMenuPageHeight = 600;
constexpr const char* kHomeEventLogPrefix = "Home Screen";
constexpr int kMenuScreenWidth = 1024;
constexpr int kMenuScreenHeight = 768;

// Adding 0.5 before the floor rounds halves up: at a scaling factor of 1.25, 790 gives 987.5 and
// becomes 988, while 541 gives 676.25 and becomes 676.
int MenuScaledHalfUp(double value) { return static_cast<int>(std::floor(value * cScreenScaling::GetScalingFactor() + 0.5)); }
} // namespace

QSize ScaledMenuFormSize(int width, int height) { return QSize(MenuScaledHalfUp(width), MenuScaledHalfUp(height)); }

cFormHolder* cBuildingMenuHandler::GetCurrentForm()
{
    if (!mCurrentFormHolder)
        BuildForm();
    // Still null after a build that creates nothing, as for the login handler on an external
    // screen, so callers there must expect it.
    return mCurrentFormHolder;
}

void cBuildingMenuHandler::Hold(cFormBase* form, QSize size, const char* name, eTouchScreenType holderType)
{
    mCurrentFormHolder = new cFormHolder(holderType, form, size);
    mCurrentFormHolder->setObjectName(name);
}

// Works in the reverse order of Hold: the holder exists and has its name before `build` runs, so
// the form can be constructed as its child. The holder is stored last, so during the first build
// mCurrentFormHolder is still null; a form constructor that asked this handler for its current
// form would start a second build.
void cBuildingMenuHandler::HoldBuilt(QSize size, const char* name,
                                     const std::function<cFormBase*(QWidget* holder)>& build)
{
    auto* holder = new cFormHolder(mTouchScreenType, size);
    holder->setObjectName(name);
    holder->SetForm(build(holder));
    mCurrentFormHolder = holder;
}

// East and south panels: built when the dialog first places them.

void cEastMenuHandler::CreateForm()
{
    Hold(new cEastComponentForm(mTouchScreenType, nullptr), ScaledMenuFormSize(112, 541), "mEastFormHolder");
}

void cSouthMenuHandler::CreateForm()
{
    Hold(new cSouthForm(mTouchScreenType, nullptr), ScaledMenuFormSize(kMenuScreenWidth, 163), "mSouthFormHolder");
}

void cSurfaceLockMenuHandler::CreateSurfaceLockForm()
{
    Hold(new cSurfaceLockForm(mTouchScreenType, nullptr), ScaledMenuFormSize(kMenuScreenWidth, kMenuScreenHeight),
         "mSurfaceLockFormHolder");
}

// Home: the unit status page, which the merged event log feeds.

cHomeMenuHandler::cHomeMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type)
    : cBuildingMenuHandler(parent, type)
{
    // Queued connections copy their arguments and look the types up by name, so both registrations
    // must come before ListenToEventLog connects; with an unregistered type the connect would
    // fail.
    RegisterEventLogMetaTypes();
    qRegisterMetaType<eEventLogSources>("eEventLogSources");
    CreateHomeForm();
    if (mTouchScreenType == eTouchScreenProcessing)
        return;
    // Only the recent history and new events: the home page shows no
    // historic list and offers no copy.
    mEventLogAggregator = new cEventLogAggregator(kHomeEventLogPrefix);
    // Connected before linking, so that nothing the aggregator emits once it is linked is missed.
    ListenToEventLog(mEventLogAggregator);
    mEventLogAggregator->Link(false, false);
}

cHomeMenuHandler::~cHomeMenuHandler()
{
    // The handler owns the aggregator, which was given no parent; on a processing screen the
    // pointer is null and the delete does nothing.
    delete mEventLogAggregator;
}

void cHomeMenuHandler::CreateHomeForm()
{
    // Both variants carry the same holder name, so code that needs the real home screen has to
    // look at the form's type, as EventOccurred does with its cast.
    if (mTouchScreenType == eTouchScreenProcessing)
        Hold(new cNoSelectionSplash(nullptr), ScaledMenuFormSize(kMenuPageWidth, kMenuPageHeight), "mHomeFormHolder",
             eTouchScreenProcessing);
    else
        Hold(new cHomeScreen(nullptr), ScaledMenuFormSize(kMenuPageWidth, kMenuPageHeight), "mHomeFormHolder");
}

void cHomeMenuHandler::ListenToEventLog(QObject* aggregator)
{
    if (!aggregator || mTouchScreenType == eTouchScreenProcessing)
        return;
    // The parameter is a plain QObject, so the signals are found by their signature text at run
    // time: a changed signature still compiles and only gives a warning when connecting. The slots
    // take one argument fewer than the signals, which drops the trailing source name.
    connect(aggregator, SIGNAL(EventOccurred(sTraceEvent, eEventLogSources, QString)), this,
            SLOT(EventOccurred(sTraceEvent, eEventLogSources)), Qt::QueuedConnection);
    connect(aggregator, SIGNAL(RecentEventsOccurred(QList<sTraceEvent>, bool, eEventLogSources, QString)), this,
            SLOT(RecentEventsOccurred(QList<sTraceEvent>, bool, eEventLogSources)), Qt::QueuedConnection);
}

void cHomeMenuHandler::EventOccurred(sTraceEvent Event, eEventLogSources Source)
{
    // Builds the home page if there is none yet. The cast gives null when the holder contains the
    // splash, and the event is then dropped.
    cFormHolder* holder = GetCurrentForm();
    auto* home = qobject_cast<cHomeScreen*>(holder->GetForm());
    if (!home)
        return;
    // The text field is zero-terminated within its size.
    const int length = static_cast<int>(qstrnlen(Event.mText, sTraceEvent::kTextSize));
    // Latin-1 maps each byte to one character, so no byte sequence can fail to decode.
    const QString text = QString::fromLatin1(Event.mText, length);
    switch (Event.mLevel) {
    case EventLogger::eError: home->GetSystemInfoPanel()->ErrorReported(Source, text); break;
    // The event's notification number is handed on as an eScreenState, so the numbers the units
    // log must agree with that enumeration.
    case EventLogger::eNotification:
        home->GetSystemInfoPanel()->NotificationReported(Source, text,
                                                         static_cast<eScreenState>(Event.mNotificationNumber));
        break;
    default:
        break;
    }
}

// Replays a chunk of the recent history through the same path as live events, in list order, so
// older errors and notifications reach the panel just as new ones do. The calls are direct, since
// this slot already runs on the handler's thread. Nothing is kept between chunks, so the end flag
// has no use here.
void cHomeMenuHandler::RecentEventsOccurred(QList<sTraceEvent> EventList, bool EndOfRecentHistory,
                                            eEventLogSources Source)
{
    Q_UNUSED(EndOfRecentHistory);
    for (const sTraceEvent& event : qAsConst(EventList))
        EventOccurred(event, Source);
}

// Processing: built at once; each visit shows the active tab again.

cProcessingMenuHandler::cProcessingMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type)
    : cBuildingMenuHandler(parent, type)
{
    CreateProcessingForm();
}

cFormHolder* cProcessingMenuHandler::GetCurrentForm()
{
    // The form and its holder are created together, so testing the holder is enough to use
    // mProcessingForm. Only a form that existed before this call gets ShowActiveTab; one built
    // here is returned as constructed.
    if (mCurrentFormHolder)
        mProcessingForm->ShowActiveTab();
    else
        CreateProcessingForm();
    return mCurrentFormHolder;
}

void cProcessingMenuHandler::CreateProcessingForm()
{
    mProcessingForm = new cProcessingForm(mTouchScreenType, nullptr);
    Hold(mProcessingForm, ScaledMenuFormSize(kMenuPageWidth, kMenuPageHeight), "mProcessingFormHolder");
}

void cProcessingMenuHandler::SetScreenState(eScreenState state)
{
    if (!mProcessingForm)
        CreateProcessingForm();
    mProcessingForm->SetScreenState(state);
}

void cMeteringMenuHandler::CreateMeteringForm()
{
    Hold(new cParentMeteringForm(nullptr), ScaledMenuFormSize(kMenuPageWidth, kMenuPageHeight), "mMeteringFormHolder");
}

// Effects: sized by the effect rack, which scales itself.

void cFXMenuHandler::CreateFXForm()
{
    mFXForm = new cFXForm(nullptr);
    Hold(mFXForm, CalculateFormSize(), "mFXFormHolder");
}

// Returns the form itself rather than its holder. CreateFXForm makes both, so a later
// GetCurrentForm finds the holder and does not build again.
cFormBase* cFXMenuHandler::GetFXForm()
{
    if (!mFXForm)
        CreateFXForm();
    return mFXForm;
}

// Only the 326 is scaled here, because the rack size already includes the scaling. The sum is cut
// off, not rounded as in MenuScaledHalfUp: a rack height of 400 at a factor of 1.25 gives 400 +
// 407.5 = 807.5 and becomes 807.
QSize cFXMenuHandler::CalculateFormSize()
{
    const QSize rack = cFXGUIIdentity::GetFXSize();
    return QSize(rack.width(), static_cast<int>(rack.height() + 326 * cScreenScaling::GetScalingFactor()));
}

void cFXMenuHandler::Resize()
{
    // Before the first build there is nothing to resize, and CreateFXForm works out the size
    // afresh when it runs.
    if (mCurrentFormHolder)
        mCurrentFormHolder->Resize(CalculateFormSize());
}

// Outputs: the patching matrix needs its place before its full-screen layout.

void cOutputsMenuHandler::CreateOutputsForm(bool queueInit)
{
    mIOForm = new cIOForm(nullptr);
    // The queued call runs only when control is back in the event loop, so after Hold below has
    // put the form into its holder. It is made by name, so InitFullScreen must stay a slot or
    // invokable method of cIOForm; renaming it would not be caught when compiling.
    if (queueInit)
        QMetaObject::invokeMethod(mIOForm, "InitFullScreen", Qt::QueuedConnection);
    else
        mIOForm->InitFullScreen();
    Hold(mIOForm, ScaledMenuFormSize(kMenuScreenWidth, kMenuScreenHeight), "mOutputsFormHolder");
}

void cOutputsMenuHandler::SetScreenState(eScreenState state)
{
    Q_UNUSED(state);
    // Passing false finishes InitFullScreen before this call returns, whereas a build through
    // GetCurrentForm leaves it queued.
    if (!mIOForm)
        CreateOutputsForm(false);
}

void cScenesMenuHandler::CreateScenesForm()
{
    mScenesForm = new cScenesTabForm(mTouchScreenType, nullptr);
    Hold(mScenesForm, ScaledMenuFormSize(kMenuPageWidth, kMenuPageHeight), "mScenesFormHolder");
}

void cScenesMenuHandler::SetScreenState(eScreenState state)
{
    if (!mScenesForm)
        CreateScenesForm();
    mScenesForm->SetScreenState(state);
}

void cGangingMenuHandler::CreateGangingForm()
{
    Hold(new cGangingForm(nullptr), ScaledMenuFormSize(kMenuPageWidth, kMenuPageHeight), "mGangingFormHolder");
}

cMixrackSetupMenuHandler::cMixrackSetupMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type)
    : cBuildingMenuHandler(parent, type)
{
    CreateSetupForm();
}

void cMixrackSetupMenuHandler::CreateSetupForm()
{
    // The assignment inside the return keeps the typed pointer that SetScreenState needs, while
    // the holder gets the same object as its form. mSetupForm is set only after the form's
    // constructor has finished.
    HoldBuilt(ScaledMenuFormSize(kMenuPageWidth, kMenuPageHeight), "mMixrackSetupFormHolder",
              [this](QWidget* holder) { return mSetupForm = new cMixrackSetupForm(holder); });
}

void cMixrackSetupMenuHandler::SetScreenState(eScreenState state)
{
    if (!mSetupForm)
        CreateSetupForm();
    mSetupForm->SetScreenState(state);
}

cSurfaceSetupMenuHandler::cSurfaceSetupMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type)
    : cBuildingMenuHandler(parent, type)
{
    CreateSetupForm();
}

void cSurfaceSetupMenuHandler::CreateSetupForm()
{
    // The style sheet reason for building inside the holder applies here too, and the lambda runs
    // within HoldBuilt, so capturing `this` cannot outlive the handler.
    HoldBuilt(ScaledMenuFormSize(kMenuPageWidth, kMenuPageHeight), "mSurfaceSetupFormHolder",
              [this](QWidget* holder) { return mSetupForm = new cSurfaceSetupForm(mTouchScreenType, holder); });
}

void cSurfaceSetupMenuHandler::SetScreenState(eScreenState state)
{
    if (!mSetupForm)
        CreateSetupForm();
    mSetupForm->SetScreenState(state);
}

void cSurfaceSetupMenuHandler::ConnectTFTBrightnessControl()
{
    if (!mSetupForm)
        CreateSetupForm();
    mSetupForm->ConnectTFTBrightnessControl();
}

void cRoutingMenuHandler::CreateRoutingForm()
{
    mRoutingForm = new cRoutingForm();
    Hold(mRoutingForm, ScaledMenuFormSize(kMenuPageWidth, kMenuPageHeight), "mRoutingFormHolder");
}

// Login: shown full screen before the interface, where the screen needs one.

cLoginMenuHandler::cLoginMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type)
    : cBuildingMenuHandler(parent, type)
{
    CreateLoginForm();
}

void cLoginMenuHandler::CreateLoginForm()
{
    const QSize screen = ScaledMenuFormSize(kMenuScreenWidth, kMenuScreenHeight);
    switch (mTouchScreenType) {
    case eTouchScreenSettings:
    case eTouchScreenUnified:
        Hold(new cLoginForm(true, false, nullptr), screen, "mLoginFormHolder");
        break;
    case eTouchScreenProcessing: {
        auto* splash = new cImageForm(nullptr);
        const QPixmap picture(BACKGROUND_SPLASH);
        // A picture that cannot be loaded gives a null pixmap, and the splash is then held without
        // one. Width and height are rounded separately, so the aspect ratio is ignored to get
        // exactly those two sizes; keeping it could make one side a pixel smaller.
        if (!picture.isNull())
            splash->SetPixmap(picture.scaled(MenuScaledHalfUp(picture.width()), MenuScaledHalfUp(picture.height()),
                                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        Hold(splash, screen, "mBlankLoginFormHolder");
        break;
    }
    case eTouchScreenExternal:
        break;
    }
}
