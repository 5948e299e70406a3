/*
 * Keeps a stack of views in step with the setup holder's config list and moves through it on
 * switch presses. At start PopulateStack builds pages straight from the list; later edits arrive
 * as ConfigChanged, wait in mApplyWait and are replayed row by row by ReplayOnStack. Both paths
 * make pages through CreateView, which looks the maker up in one table shared by all forms.
 * mCurrentView is the index the keys step from, so it is read back from the stack after a fill or
 * a replay. A release on a PEQ page asks for the PEQ processing tab.
 */
#include "KRX/TouchScreen/Forms/SouthForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/SetupSwitchAccess.h"
#include "KRX/KRXQtGUIComponents/SurfacePrefix.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Forms/Processing/BuilderIdleWait.h"
#include "KRX/TouchScreen/Forms/ProcessingForm.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigBase.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigChange.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigurable.h"
#include "KRX/TouchScreen/Forms/South/SouthSetupFormHolder.h"
#include "KRX/TouchScreen/Forms/South/Views/Meters/SouthMeterDisplay.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthPEQViewMakers.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QEvent>
#include <QHash>
#include <QQuickWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace SouthFormLocal {
// The view classes this program has, by the class names the form asks for.
void AddProgramViewMakers(QHash<QString, cSouthForm::tViewMaker>& makers)
{
    makers.insert("cSouthMeterDisplay", [](int id, const cSouthConfigDataBase* record) -> QWidget* {
        return new cSouthMeterDisplay(id, dynamic_cast<const cSouthMeterConfigData*>(record), nullptr);
    });
    cSouthPEQViewMakers::AddTo(makers);
}

// A function-local static, filled on first use and returned by reference: a maker can be set
// before any form exists, and it serves every form from then on.
QHash<QString, cSouthForm::tViewMaker>& ViewMakers()
{
    static QHash<QString, cSouthForm::tViewMaker> makers = [] {
        QHash<QString, cSouthForm::tViewMaker> program;
        AddProgramViewMakers(program);
        return program;
    }();
    return makers;
}

cUserInterfaceDialog* SouthDialogOf(const QObject* object)
{
    for (QObject* p = object ? object->parent() : nullptr; p; p = p->parent())
        if (auto* dialog = qobject_cast<cUserInterfaceDialog*>(p))
            return dialog;
    return nullptr;
}

// The view itself, or the configurable view inside its container.
cSouthConfigurable* ConfigurableOf(QWidget* widget)
{
    if (auto* view = dynamic_cast<cSouthConfigurable*>(widget))
        return view;
    // Only direct children are searched. That is enough for the meter page, whose layout makes the
    // display a direct child of its container.
    for (QObject* child : widget->children())
        if (auto* view = dynamic_cast<cSouthConfigurable*>(child))
            return view;
    return nullptr;
}
} // namespace SouthFormLocal

cSouthForm::cSouthForm(eTouchScreenType type, QWidget* parent) : cFormBaseTouchScreenTypeAware(type, parent)
{
    setObjectName("cSouthForm");
    const double s = cScreenScaling::GetScalingFactor();
    // Set before CreateUI, which takes the stack and overlay sizes from width() and height().
    // Fractions are cut: a factor of 1.25 gives 1280 by 203, not 203.75.
    setGeometry(0, 0, int(kBaseWidth * s), int(kBaseHeight * s));
    SetHelpTag("South");
    CreateUI();
    connect(mSetupOverlay, &cColouredWidget::Pressed, this, &cSouthForm::SetupRequested);
    // The access object may not exist. The connection is queued, so the overlay changes from the
    // form's own event loop and not inside the emitter's call.
    if (cSetupSwitchAccess* access = cSetupSwitchAccess::Instance())
        connect(access, &cSetupSwitchAccess::SetupSwitchState, this, &cSouthForm::SetupSwitchState,
                Qt::QueuedConnection);
    connect(mViewStack, &QStackedWidget::currentChanged, this, &cSouthForm::UpdateHelpTags);
}

cSouthForm::~cSouthForm()
{
    mSetupHolder->ForceCloseAndDestroy();
    // The drivers are made with no parent passed, so the form deletes them itself.
    delete mViewModeDriver;
    delete mHomeDriver;
}

// The order matters: the setup holder comes before PopulateStack, which reads its list, and
// mApplyWait before the ConfigChanged connection and Link, as a change that arrives then goes
// straight to the wait. The switch drivers come last, when there is a stack to step through.
void cSouthForm::CreateUI()
{
    const QRect area(0, 0, width(), height());
    mSetupHolder = new cSouthSetupFormHolder(this);
    mSetupHolder->hide();
    mViewStack = new QStackedWidget(this);
    mViewStack->setObjectName("mViewStack");
    mViewStack->setGeometry(area);

    QColor colour(180, 0, 255, 190);
    mSetupOverlay = new cColouredWidget(this, colour.darker(200));
    mSetupOverlay->setObjectName("mSetupOverlay");
    mSetupOverlay->setGeometry(area);
    mSetupOverlay->SetRoundedCornerFlags(6);
    mSetupOverlay->SetCornerRadius(0, 0);
    mSetupOverlay->SetMouseReportingEnabled(true);
    mSetupOverlay->hide();
    mSetupCaption = new cTextDisplay(tr("Setup"),
                                     cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial16_FFFFFF,
                                     mSetupOverlay);
    mSetupCaption->setObjectName("mSetupCaption");
    mSetupCaption->setFixedSize(200, 30);
    mSetupCaption->SetAlignment(Qt::AlignCenter);
    mSetupCaption->move((area.width() - 200) / 2, area.height() / 2 - 30);
    const double s = cScreenScaling::GetScalingFactor();
    const QSize iconSize(int(std::lround(240 * s)), int(std::lround(40 * s)));
    mOptionsIcon = new cImageWidget(mSetupOverlay);
    mOptionsIcon->setObjectName("mOptionsIcon");
    mOptionsIcon->setFixedSize(iconSize);
    mOptionsIcon->SetIcon("OPTIONS_INDICATOR_ICON", cImageWidget::STRETCHED);
    // QRect::bottom() is the last row inside the caption, so the 1 steps past it and the 5 is the
    // gap. At factor 1 the caption starts at 81 - 30 = 51 and ends at row 80, which puts the icon
    // at 86.
    mOptionsIcon->move((area.width() - iconSize.width()) / 2, mSetupCaption->geometry().bottom() + 1 + 5);

    // An apply waits for the builder to make the links of the views it
    // replaces; the interface thread never sleeps for it.
    mApplyWait = new cBuilderIdleWait(
        [this] {
            // Taken and cleared before the replay, so a request made while the replay runs sets a
            // fresh flag for the next one.
            const bool inform = mPendingInform;
            mPendingInform = false;
            ReplayChanges(inform);
        },
        this);

    PopulateStack();
    connect(mSetupHolder, &cSouthSetupFormHolder::ConfigChanged, this, &cSouthForm::ApplyConfigChanges);
    mSetupHolder->Link();
    CreateSwitchDrivers();
}

// The type string goes into the driver names to tell the screens apart. The processing screen
// listens to its own view key, every other type to the settings key; the home key is the same for
// all.
void cSouthForm::CreateSwitchDrivers()
{
    const QByteArray code = GetTouchScreenTypeString();
    mViewModeDriver = new cQtSignalSlotSwitchDriver(("South View Mode Switch " + code).constData(), 50);
    mHomeDriver = new cQtSignalSlotSwitchDriver(("South Home Switch " + code).constData(), 50);
    connect(mViewModeDriver, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cSouthForm::SwitchToNextViewMode);
    connect(mHomeDriver, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cSouthForm::HomeSwitchPressed);
    const QByteArray prefix = cSurfacePrefix::Get();
    const QByteArray viewSwitch = prefix + (GetTouchScreenType() == eTouchScreenProcessing
                                                ? "Control Surface Processing View Switch"
                                                : "Control Surface Settings View Switch");
    mViewModeDriver->Link(viewSwitch.constData(), 0x1000, 0, 1);
    mHomeDriver->Link((prefix + "Control Surface Home Switch").constData(), 0x1000, 0, 1);
}

void cSouthForm::SetViewMaker(const QString& className, tViewMaker maker)
{
    SouthFormLocal::ViewMakers().insert(className, std::move(maker));
}

void cSouthForm::ResetViewMakers()
{
    QHash<QString, tViewMaker>& makers = SouthFormLocal::ViewMakers();
    makers.clear();
    SouthFormLocal::AddProgramViewMakers(makers);
}

void cSouthForm::SetClock(tClock clock) { mApplyWait->SetClock(std::move(clock)); }

bool cSouthForm::IsApplyPending() const { return mApplyWait->IsWaiting(); }

QString cSouthForm::ViewClassName(int type)
{
    switch (type) {
    case cSouthConfigDataBase::eSeparateGraphs: return "cSouthPEQView";
    case cSouthConfigDataBase::eUnifiedGraphs: return "cSouthUnifiedPEQView";
    case cSouthConfigDataBase::eValuesOnly: return "cSouthValueView";
    case cSouthConfigDataBase::eMeters: return "cSouthMeterDisplay";
    default: return QString();
    }
}

// Steps by 4 from the screen type: type 1 hands out 1, 5, 9. Forms of different types therefore
// never share an id, as long as the types lie in 0 to 3.
int cSouthForm::GetNextFreeUID()
{
    const int id = mNextId + int(GetTouchScreenType());
    mNextId += 4;
    return id;
}

QWidget* cSouthForm::MakeView(int type, const cSouthConfigDataBase* record)
{
    const QString name = ViewClassName(type);
    // value() gives an empty function for an unknown name, which tests false and leaves the table
    // unchanged.
    const auto maker = SouthFormLocal::ViewMakers().value(name);
    if (!maker) {
        // A build without that view class shows no view of the kind.
        QZ_TRACE("No south view class %s to build", qPrintable(name));
        return nullptr;
    }
    return maker(GetNextFreeUID(), record);
}

QWidget* cSouthForm::CreateSeparateGraphsView(const cSouthConfigDataBase* record)
{
    return MakeView(cSouthConfigDataBase::eSeparateGraphs, record);
}

QWidget* cSouthForm::CreateUnifiedGraphView(const cSouthConfigDataBase* record)
{
    return MakeView(cSouthConfigDataBase::eUnifiedGraphs, record);
}

QWidget* cSouthForm::CreateValuesOnlyView(const cSouthConfigDataBase* record)
{
    return MakeView(cSouthConfigDataBase::eValuesOnly, record);
}

QWidget* cSouthForm::CreateMeterBankView(const cSouthConfigDataBase* record)
{
    return MakeView(cSouthConfigDataBase::eMeters, record);
}

QWidget* cSouthForm::CreateView(const cSouthConfigDataBase* record)
{
    QWidget* view = nullptr;
    switch (record ? record->GetViewType() : cSouthConfigDataBase::eNumberOfViewTypes) {
    case cSouthConfigDataBase::eSeparateGraphs: view = CreateSeparateGraphsView(record); break;
    case cSouthConfigDataBase::eUnifiedGraphs: view = CreateUnifiedGraphView(record); break;
    case cSouthConfigDataBase::eValuesOnly: view = CreateValuesOnlyView(record); break;
    case cSouthConfigDataBase::eMeters: {
        QWidget* display = CreateMeterBankView(record);
        if (!display)
            return nullptr;
        // The meter display sits in a plain container, as the stack's page.
        auto* container = new QWidget();
        auto* layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 1, 0);
        layout->addWidget(display);
        // Returned before the event filter is installed, so a release on a meter page does not ask
        // for the PEQ tab.
        return container;
    }
    default: return nullptr;
    }
    if (view)
        view->installEventFilter(this);
    return view;
}

// Builds only the rows still marked dirty and clears the mark, so a second call makes no page
// twice.
void cSouthForm::PopulateStack()
{
    const QList<cSouthConfigBase*> configs = mSetupHolder->GetViewConfigList();
    for (int row = 0; row < configs.size(); ++row) {
        if (!configs[row]->IsDirty())
            continue;
        if (QWidget* view = CreateView(configs[row]->GetConfigData()))
            mViewStack->insertWidget(row, view);
        configs[row]->SetDirty(false);
    }
    mSetupOverlay->raise();
    // This is -1 while the stack is empty; the next view key press then steps to 0.
    mCurrentView = mViewStack->currentIndex();
}

// A false after a true must not clear the flag, since one replay answers both requests.
void cSouthForm::ApplyConfigChanges(bool InformOthers)
{
    // The builder makes the links of new views on the network's thread: the
    // replay goes on once it is idle, or, logged, after the wait's bound.
    mPendingInform = mPendingInform || InformOthers;
    mApplyWait->Request();
}

void cSouthForm::RetryPendingApply() { mApplyWait->Look(); }

void cSouthForm::ReplayChanges(bool InformOthers)
{
    ReplayOnStack(cSouthConfigChange::Compact(mSetupHolder->GetConfigChanges()));
    // The keys step on from the view now shown, wherever the edits moved it.
    mCurrentView = mViewStack->currentIndex();
    mSetupHolder->AcknowledgeChanges(InformOthers);
}

// Each row counts on the stack as the changes before it left it, so they must run in order. A
// break leaves only the switch: a change that cannot be applied is passed over and the next one
// still runs.
void cSouthForm::ReplayOnStack(const QList<cSouthConfigChange>& changes)
{
    for (const cSouthConfigChange& change : changes) {
        switch (change.GetTask()) {
        case cSouthConfigChange::eAdd: {
            const cSouthConfigDataBase* record = change.GetRecord();
            if (!record || record->GetViewType() >= cSouthConfigDataBase::eNumberOfViewTypes) {
                QZ_ERROR("Null view!");
                break;
            }
            QWidget* view = CreateView(record);
            if (!view)
                break;
            mViewStack->insertWidget(change.GetRow(), view);
            break;
        }
        case cSouthConfigChange::eRemove: {
            QWidget* view = mViewStack->widget(change.GetRow());
            if (!view)
                break;
            // removeWidget takes the page off the stack but does not delete it. A QQuickWidget
            // page is deleted at once, the others when control is back in the event loop.
            mViewStack->removeWidget(view);
            if (qobject_cast<QQuickWidget*>(view))
                delete view;
            else
                view->deleteLater();
            break;
        }
        case cSouthConfigChange::eMove: {
            QWidget* view = mViewStack->widget(change.GetRow());
            if (!view)
                break;
            // The target row counts after the removal: with pages A, B, C, a move from 0 to 2
            // leaves B, C and then gives B, C, A.
            mViewStack->removeWidget(view);
            mViewStack->insertWidget(change.GetToRow(), view);
            break;
        }
        case cSouthConfigChange::eChange: {
            QWidget* view = mViewStack->widget(change.GetRow());
            if (!view)
                break;
            // The page stays and only takes the new record; for meters ConfigurableOf reaches
            // through the container.
            if (cSouthConfigurable* configurable = SouthFormLocal::ConfigurableOf(view))
                configurable->SetConfig(change.GetRecord());
            else
                QZ_ERROR("Unexpected view type");
            break;
        }
        }
    }
}

void cSouthForm::SetupSwitchState(bool Active) { mSetupOverlay->setVisible(Active); }

void cSouthForm::SetupRequested() { mSetupHolder->Display(); }

// Acts on the press and ignores the release, or one push would step twice. With three views the
// index runs 0, 1, 2 and back to 0.
void cSouthForm::SwitchToNextViewMode(bool Pressed)
{
    if (!Pressed)
        return;
    ++mCurrentView;
    if (mCurrentView >= mViewStack->count())
        mCurrentView = 0;
    mViewStack->setCurrentIndex(mCurrentView);
}

// Resets mCurrentView as well as the page, so that the next view key press steps on from the first
// view.
void cSouthForm::HomeSwitchPressed(bool Pressed)
{
    if (!Pressed)
        return;
    mCurrentView = 0;
    mViewStack->setCurrentIndex(0);
}

void cSouthForm::UpdateHelpTags(int Index)
{
    if (cUserInterfaceDialog* dialog = SouthFormLocal::SouthDialogOf(this))
        dialog->HideHelp();
    // The stack reports -1 when its last page is gone; there is no row to look up then, and the
    // sub tag stays as it was.
    if (Index == -1)
        return;
    const QList<cSouthConfigBase*> configs = mSetupHolder->GetViewConfigList();
    const bool meters = Index < configs.size() && configs[Index]->GetType() == cSouthConfigBase::SouthMeters;
    SetHelpSubTag(meters ? "SouthMeters" : "");
}

// Serves the graph and values pages, on which CreateView installs it. Returning true keeps the
// release from the page itself; other events go on to the base class. The request goes out as a
// signal and, when a dialog holds the form, as a direct call too.
bool cSouthForm::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && object != this) {
        emit ProcessingTabRequested(PROCESSING_STATE_PEQ);
        if (cUserInterfaceDialog* dialog = SouthFormLocal::SouthDialogOf(this))
            dialog->ChangeProccessingTab(PROCESSING_STATE_PEQ);
        return true;
    }
    return cFormBaseTouchScreenTypeAware::eventFilter(object, event);
}
