/*
 * Lets the user edit a date and time and hands the result to a date-time source as seconds. Hour,
 * minute and second each live in a driver whose value interpreter feeds both the visible widget
 * and the form's change slots, while the calendar holds the date itself. SetFormToCurrentDateTime
 * loads the controls and remembers what it loaded; later edits are compared with that to enable
 * Apply and Cancel. Index 0 is the hour, 1 the minute and 2 the second in all the arrays.
 */
#include "KRX/TouchScreen/Forms/Setup/Utility/DateTimeForm.h"

#include "KRX/KRXCommon/Diagnostics/DateTimeInterface.h"
#include "KRX/KRXCommon/Surface/DateTimeNTPClient.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/CalendarWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>

namespace {
// The three drivers are given the address of this one object, so it has to outlive them; at file
// scope it does.
const cQZCCFormat kDateTimeFormFormat;
}

cDateTimeForm::cDateTimeForm(QWidget* parent) : cFormBase(parent)
{
    setObjectName("cDateTimeForm");
    SetHelpTag("DateAndTime");
    // The Designer set: the panel with the three controls, the calendar and the buttons.
    resize(800, 518);
    mDateEditPanel = new cStyledPanel(this);
    mDateEditPanel->setObjectName("mDateEditPanel");
    mDateEditPanel->setGeometry(7, 7, 756, 488);
    // Makes a container with a leading stretch. Each caller adds a stretch after its contents, and
    // the two together centre them. Widgets put into the layout become children of the container,
    // although they are created with the panel as parent.
    auto row = [this](const char* name, const QRect& geometry) {
        auto* widget = new QWidget(mDateEditPanel);
        widget->setObjectName(name);
        widget->setGeometry(geometry);
        auto* layout = new QHBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addStretch();
        return layout;
    };
    QHBoxLayout* controls = row("layoutWidget1", QRect(10, 10, 741, 71));
    controls->setSpacing(40);
    const char* names[3] = {"mHourEdit", "mMinuteEdit", "mSecondEdit"};
    for (int i = 0; i < 3; ++i) {
        mEdits[i] = new cLabeledComponent(mDateEditPanel);
        mEdits[i]->setObjectName(names[i]);
        mEdits[i]->setMinimumSize(86, 65);
        controls->addWidget(mEdits[i]);
    }
    controls->addStretch();
    QHBoxLayout* calendar = row("widget", QRect(10, 91, 741, 327));
    mDateEdit = new cCalendarWidget(mDateEditPanel);
    mDateEdit->setObjectName("mDateEdit");
    mDateEdit->setMinimumSize(550, 325);
    calendar->addWidget(mDateEdit);
    calendar->addStretch();
    QHBoxLayout* buttons = row("layoutWidget2", QRect(10, 430, 741, 51));
    auto* apply = new QHBoxLayout();
    apply->setObjectName("mApplyLayout");
    apply->setContentsMargins(0, 0, 5, 0);
    mApplyButton = new cSwitchWidget(mDateEditPanel);
    mApplyButton->setObjectName("mApplyButton");
    mResetButton = new cSwitchWidget(mDateEditPanel);
    mResetButton->setObjectName("mResetButton");
    for (cSwitchWidget* button : {mApplyButton, mResetButton}) {
        button->setMinimumSize(100, 30);
        apply->addWidget(button);
    }
    // The buttons were added while their layout had no parent widget; joining the row here moves
    // them into its container.
    buttons->addLayout(apply);
    buttons->addStretch();

    // The order matters: CreateUI makes the value widgets, which have to exist before the scaling
    // pass and before CreateDrivers hands them to the drivers. ConnectSignalSlots in turn uses the
    // drivers' interpreters and mSource.
    CreateUI();
    cScreenScaling::ScaleWidgetUIChildren(this);
    CreateDrivers();
    if (cUIManagerHolder::HasInstance())
        mSource = cUIManagerHolder::Instance()->GetDateTimeClient();
    ConnectSignalSlots();
    SetFormToCurrentDateTime();
    // Loading the form does not work out the dirty state itself, so the buttons get their first
    // state here.
    UpdateIsDirtyState();
    new cPermissionBlockingWidget(this, eUP_Utility);
}

// The drivers are deleted in this body, while the child widgets they were given still exist; Qt
// deletes those later, in the base class destructor. The date-time source is not owned and is left
// alone.
cDateTimeForm::~cDateTimeForm()
{
    // The drivers' net objects go under the object lock.
    cSyscallPollLocker lock;
    for (cUserControlDriverWrapper*& driver : mDrivers) {
        delete driver;
        driver = nullptr;
    }
}

void cDateTimeForm::CreateUI()
{
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    cProjectFontManager* project = fonts->mProjectFontManager;
    mDateEdit->Init(fonts->mPanelTitleStyle, fonts->mLabelStyle, fonts->mListPopupStyle, "MOMENTARY_DEFAULT",
                    project->mStyleArial12_D1D3D4, project->mStyleArial12_FFFFFF, eCellStyle(1));
    mDateEditPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER", true);
    // QT_TR_NOOP only marks the texts for translation; the tr call in the loop does the lookup.
    const char* labels[3] = {QT_TR_NOOP("Hour"), QT_TR_NOOP("Minute"), QT_TR_NOOP("Second")};
    for (int i = 0; i < 3; ++i) {
        // The value style, light on the field's black; the text entry
        // style's near-black digits did not show on it.
        mValues[i] = new cPaddedValueWidget(fonts->mListStyle, QSize(80, 40), cValueWidgetBase::eDisplayStyle(0),
                                            this);
        mEdits[i]->Init(tr(labels[i]), fonts->mLabelStyle, mValues[i], 2, eLabelAlignment(0));
    }
    ApplySwitchStyleByName(mApplyButton, "MOMENTARY_GREEN");
    // Both button texts come from the shared cUICommonTr context, not the form's own. The button
    // called mResetButton in the code reads "Cancel" on screen.
    mApplyButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Apply", "Button label"));
    ApplySwitchStyleByName(mResetButton, "MOMENTARY_RED");
    mResetButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"));
}

void cDateTimeForm::CreateDrivers()
{
    const char* names[3] = {kHourDriverName, kMinuteDriverName, kSecondDriverName};
    // With 0 as the lower bound these match what QTime accepts, which matters because
    // ApplyButtonPressed builds a QTime straight from the three values.
    const UWORD upper[3] = {23, 59, 59};
    cExternalControllerManagerBase* controllers =
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
    // Held to the end of the method, so the drivers are created and connected to their widgets
    // under the same lock the destructor takes.
    cSyscallPollLocker lock;
    for (int i = 0; i < 3; ++i)
        mDrivers[i] = new cUserControlDriverWrapper(&kDateTimeFormFormat, mValues[i], names[i], 0, upper[i], false,
                                                    controllers, cUserControl::LINEAR_DELTA);
    ConnectDrivers();
}

void cDateTimeForm::ConnectDrivers()
{
    for (int i = 0; i < 3; ++i)
        mValues[i]->ConnectToValueInterpreter(mDrivers[i]->GetValueInterpreter());
}

// Needs the drivers, whose interpreters are used without a null check.
void cDateTimeForm::ConnectSignalSlots()
{
    connect(mDrivers[0]->GetValueInterpreter(), &cQZCCValueInterpreterQObject::ValueChanged, this,
            &cDateTimeForm::HourChanged);
    connect(mDrivers[1]->GetValueInterpreter(), &cQZCCValueInterpreterQObject::ValueChanged, this,
            &cDateTimeForm::MinuteChanged);
    connect(mDrivers[2]->GetValueInterpreter(), &cQZCCValueInterpreterQObject::ValueChanged, this,
            &cDateTimeForm::SecondChanged);
    connect(mDateEdit, &cCalendarWidget::SelectedDateChanged, this, &cDateTimeForm::SelectedDateChanged);
    // Both buttons act on release, so holding one down does nothing yet, whatever the slot names
    // suggest.
    connect(mApplyButton, &cSwitchWidget::Released, this, &cDateTimeForm::ApplyButtonPressed);
    connect(mResetButton, &cSwitchWidget::Released, this, &cDateTimeForm::ResetButtonPressed);
    // Hands the stored source back to the setter, which drops any earlier connection and then
    // makes the one to TimeUpdated.
    SetDateTimeSource(mSource);
}

// Disconnecting first means that setting the same source twice still leaves one connection. Null
// is accepted and leaves the form reading the system clock. The controls are not reloaded here.
void cDateTimeForm::SetDateTimeSource(cDateTimeInterface* source)
{
    if (mSource)
        disconnect(mSource, nullptr, this, nullptr);
    // The signal is looked up by name at run time, so a source without it can be used too.
    mSource = source;
    // Sources that follow a synchronisation say so with TimeUpdated().
    if (mSource && mSource->metaObject()->indexOfSignal("TimeUpdated()") >= 0)
        connect(mSource, SIGNAL(TimeUpdated()), this, SLOT(DateTimeChanged()));
}

UWORD cDateTimeForm::ControlValue(int which) const
{
    return mDrivers[which]->GetValueInterpreter()->GetCurrentValue();
}

void cDateTimeForm::SetFormToCurrentDateTime()
{
    // The clock is read once, so the date and the three values belong to the same moment even
    // around midnight. A time of 14:05:09 gives the values 14, 5 and 9.
    const QDateTime now = mSource ? mSource->GetDateTime() : QDateTime::currentDateTime();
    const UWORD values[3] = {UWORD(now.time().hour()), UWORD(now.time().minute()), UWORD(now.time().second())};
    for (int i = 0; i < 3; ++i)
        mDrivers[i]->PostContinuousControllerValue(values[i]);
    // Apply sends an unsigned count of seconds since the start of 1970, which cannot express
    // earlier dates. The limit is set before the date is selected.
    mDateEdit->SetMinimumDate(QDate(1970, 1, 1));
    mDateEdit->SetSelectedDate(now.date());
    for (int i = 0; i < 3; ++i) {
        // Both copies are set directly, so the form counts as unedited without waiting for the
        // drivers to report the posted values.
        mEdited[i] = values[i];
        mLoaded[i] = values[i];
    }
    mLoadedDate = now.date();
}

void cDateTimeForm::HourChanged()
{
    mEdited[0] = ControlValue(0);
    UpdateIsDirtyState();
}

void cDateTimeForm::MinuteChanged()
{
    mEdited[1] = ControlValue(1);
    UpdateIsDirtyState();
}

void cDateTimeForm::SecondChanged()
{
    mEdited[2] = ControlValue(2);
    UpdateIsDirtyState();
}

// The date needs no copy in mEdited, because IsFormDirty asks the calendar for it.
void cDateTimeForm::SelectedDateChanged() { UpdateIsDirtyState(); }

// Compares values instead of remembering that something was touched: with 14 loaded, turning the
// hour to 15 makes the form dirty and turning it back to 14 makes it clean again.
bool cDateTimeForm::IsFormDirty() const
{
    return mDateEdit->SelectedDate() != mLoadedDate || mEdited[0] != mLoaded[0] || mEdited[1] != mLoaded[1] ||
           mEdited[2] != mLoaded[2];
}

void cDateTimeForm::UpdateIsDirtyState()
{
    mDirty = IsFormDirty();
    UpdateApplyCancelEnabled();
}

void cDateTimeForm::UpdateApplyCancelEnabled()
{
    mApplyButton->setEnabled(mDirty);
    mResetButton->setEnabled(mDirty);
}

void cDateTimeForm::ApplyButtonPressed()
{
    // The entry is taken as local time and converted to seconds since 1970 in UTC. Where local
    // time is one hour ahead, midnight on 2 January 1970 gives 86400 - 3600 = 82800.
    const QDateTime local(mDateEdit->SelectedDate(), QTime(ControlValue(0), ControlValue(1), ControlValue(2), 0),
                          Qt::LocalTime);
    if (mSource)
        mSource->SetDateTime(ULONG(local.toTime_t()));
    // Switched off directly, without going through mDirty. The loaded values are renewed when the
    // form is next loaded, for instance on the source's TimeUpdated.
    mApplyButton->setEnabled(false);
    mResetButton->setEnabled(false);
}

// Cancel loads the time as it is now, not the values the form held before editing.
void cDateTimeForm::ResetButtonPressed() { SetFormToCurrentDateTime(); }
// A time update from the source also replaces edits that were not applied.
void cDateTimeForm::DateTimeChanged() { SetFormToCurrentDateTime(); }

void cDateTimeForm::AboutToShowForm()
{
    // The controls do not advance by themselves while time passes, so they are reloaded before
    // each show.
    SetFormToCurrentDateTime();
    cFormBase::AboutToShowForm();
}
