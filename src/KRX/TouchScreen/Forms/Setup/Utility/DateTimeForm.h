#pragma once
// The date and time page: hour, minute and second controls and a calendar
// showing the system clock (the mix rack's, through the date and time
// object), and Apply and Cancel, enabled while the entry differs from the
// clock reading last loaded. Apply sends the entered local time.
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QDate>

class cCalendarWidget;
class cDateTimeInterface;
class cLabeledComponent;
class cPaddedValueWidget;
class cStyledPanel;
class cSwitchWidget;
class cUserControlDriverWrapper;

class cDateTimeForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr const char* kHourDriverName = "DateTime Edit Hour";
    static constexpr const char* kMinuteDriverName = "DateTime Edit Minute";
    static constexpr const char* kSecondDriverName = "DateTime Edit Second";

    explicit cDateTimeForm(QWidget* parent);
    ~cDateTimeForm() override;

    void AboutToShowForm() override;

    void CreateUI();
    void CreateDrivers();
    void ConnectSignalSlots();
    void UpdateIsDirtyState();
    bool IsFormDirty() const;
    void UpdateApplyCancelEnabled();
    void ConnectDrivers();
    // The clock the page shows and sets; the UI manager holder's by default.
    void SetDateTimeSource(cDateTimeInterface* source);

    cCalendarWidget* GetCalendar() const { return mDateEdit; }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetResetButton() const { return mResetButton; }
    cUserControlDriverWrapper* GetDriver(int which) const { return which >= 0 && which < 3 ? mDrivers[which] : nullptr; }
    bool GetDirtyFlag() const { return mDirty; }

public slots:
    void HourChanged();
    void MinuteChanged();
    void SecondChanged();
    void SelectedDateChanged();
    void SetFormToCurrentDateTime();
    void ApplyButtonPressed();
    void ResetButtonPressed();
    void DateTimeChanged();

private:
    UWORD ControlValue(int which) const;

    cStyledPanel* mDateEditPanel = nullptr;
    cCalendarWidget* mDateEdit = nullptr;
    cLabeledComponent* mEdits[3] = {};
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mResetButton = nullptr;
    cPaddedValueWidget* mValues[3] = {};
    cUserControlDriverWrapper* mDrivers[3] = {};
    UWORD mEdited[3] = {};
    QDate mLoadedDate;
    UWORD mLoaded[3] = {};
    bool mDirty = false;
    cDateTimeInterface* mSource = nullptr;
};
