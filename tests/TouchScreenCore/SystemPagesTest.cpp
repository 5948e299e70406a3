// The utility's system pages: the date and time page against the clock it
// shows and sets, and the firmware page's rows and update request.
#include "KRX/KRXCommon/Diagnostics/DateTimeInterface.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Forms/Setup/Utility/DateTimeForm.h"
#include "KRX/TouchScreen/Forms/Setup/Utility/FirmwareUpdateForm.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/CalendarWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TextFitTestSupport.h"
#include "UnconnectedTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <memory>

// A clock the test sets, which says when it was synchronised.
class cClockStandIn : public cDateTimeInterface
{
    Q_OBJECT
public:
    // Only records the seconds and leaves mNow alone, so after an Apply the clock still reads the
    // old time. A page that is clean then must have taken the entered time as its new baseline.
    void SetDateTime(ULONG seconds) override { mSet.append(seconds); }
    QDateTime GetDateTime() override { return mNow; }
    // The new time is stored before the signal goes out, so a slot that calls GetDateTime()
    // already gets it.
    void Synchronise(const QDateTime& now)
    {
        mNow = now;
        emit TimeUpdated();
    }

    QDateTime mNow = QDateTime(QDate(2016, 3, 1), QTime(14, 5, 9), Qt::LocalTime);
    QList<ULONG> mSet;

signals:
    void TimeUpdated();
};

namespace {

class SystemPagesTest : public cUnconnectedTest
{
protected:
    void DestroyObjects() override
    {
        mDate.reset();
        cUnconnectedTest::DestroyObjects();
    }
    void MakeDateForm()
    {
        mDate = std::make_unique<cDateTimeForm>(nullptr);
        mDate->SetDateTimeSource(&mClock);
        mDate->SetFormToCurrentDateTime();
        Pump();
    }
    // Turns one control by posting to its driver: 0 is the hour, 1 the minute and 2 the second.
    void Post(int which, UWORD value)
    {
        mDate->GetDriver(which)->PostContinuousControllerValue(value);
        Pump();
    }
    // Apply and Reset must be enabled together, so each call also checks that they agree and then
    // answers with one of them.
    bool Dirty() const
    {
        EXPECT_EQ(mDate->GetApplyButton()->isEnabled(), mDate->GetResetButton()->isEnabled());
        return mDate->GetApplyButton()->isEnabled();
    }

    cClockStandIn mClock;
    std::unique_ptr<cDateTimeForm> mDate;
};

TEST_F(SystemPagesTest, DateChangesAreDirtyUntilTheLoadedReadingIsBack)
{
    MakeDateForm();
    EXPECT_EQ(mDate->GetHelpTag(), "DateAndTime");
    EXPECT_EQ(mDate->GetCalendar()->SelectedDate(), QDate(2016, 3, 1));
    EXPECT_FALSE(Dirty());
    mDate->GetCalendar()->SetSelectedDate(QDate(2016, 3, 2));
    EXPECT_TRUE(Dirty());
    mDate->GetCalendar()->SetSelectedDate(QDate(2016, 3, 1));
    // Going back to 1 March makes the page clean again, so dirty means different from the loaded
    // reading, not merely touched.
    EXPECT_FALSE(Dirty());
    // The seconds count as much as the rest (the clock reads 14:05:09).
    Post(2, 10);
    EXPECT_TRUE(Dirty());
    Post(2, 9);
    EXPECT_FALSE(Dirty());
    Post(1, 30);
    EXPECT_TRUE(Dirty());
    // Nothing before the first of January 1970.
    mDate->GetCalendar()->SetSelectedDate(QDate(1969, 12, 31));
    EXPECT_EQ(mDate->GetCalendar()->SelectedDate(), QDate(1970, 1, 1));
    // A synchronisation replaces the edits with the clock.
    mClock.Synchronise(QDateTime(QDate(2017, 6, 2), QTime(8, 0, 0), Qt::LocalTime));
    Pump();
    EXPECT_EQ(mDate->GetCalendar()->SelectedDate(), QDate(2017, 6, 2));
    EXPECT_FALSE(Dirty());
    // Shown again, the page reads the clock again and drops the edits.
    Post(0, 9);
    ASSERT_TRUE(Dirty());
    // The clock is changed without the signal, so only AboutToShowForm() can bring the new time to
    // the page.
    mClock.mNow = QDateTime(QDate(2018, 1, 3), QTime(7, 30, 0), Qt::LocalTime);
    mDate->AboutToShowForm();
    Pump();
    EXPECT_EQ(mDate->GetCalendar()->SelectedDate(), QDate(2018, 1, 3));
    EXPECT_EQ(mDate->GetDriver(0)->GetValueInterpreter()->GetCurrentValue(), 7);
    EXPECT_FALSE(Dirty());
}

// Two-digit readings near the ends of each control's range, the widest each
// field shows: whole in their fields, and in a colour that stands out from
// the fields' black (the ink inside the border is light).
TEST_F(SystemPagesTest, TextFitTheHourMinuteAndSecondReadWhole)
{
    mClock.mNow = QDateTime(QDate(2016, 12, 28), QTime(23, 59, 58), Qt::LocalTime);
    MakeDateForm();
    mDate->show();
    SettleLayouts();
    // With this variable set, a picture of the page is saved for a person to look at; the checks
    // do not depend on it.
    if (const char* dir = getenv("VORDA_TEST_CAPTURE"))
        mDate->grab().save(QDir(dir).filePath("DateTimeForm.png"));
    EXPECT_EQ(TextCutsUnder(mDate.get(), "date and time"), "");
    const QList<cPaddedValueWidget*> fields = mDate->findChildren<cPaddedValueWidget*>();
    ASSERT_EQ(fields.size(), 3);
    for (cPaddedValueWidget* field : fields) {
        const QImage shot = field->grab().toImage();
        // The grabbed image is in device pixels, so the 8-pixel border grows with the scale: at a
        // ratio of 2, 16 pixels are skipped on each side.
        const int inset = qRound(8 * shot.devicePixelRatio());
        int light = 0;
        // Each pixel with a grey above 140 adds one. At a ratio of 1 at least 11 light pixels are
        // needed, so a blank field or dark digits on black would fail.
        for (int y = inset; y < shot.height() - inset; ++y)
            for (int x = inset; x < shot.width() - inset; ++x)
                light += qGray(shot.pixel(x, y)) > 140;
        EXPECT_GT(light, 10 * shot.devicePixelRatio()) << field->objectName().toStdString();
    }
    mDate->hide();
}

TEST_F(SystemPagesTest, ApplySendsTheEnteredLocalTimeInSecondsSince1970)
{
    MakeDateForm();
    Post(0, 23);
    Post(1, 59);
    Post(2, 59);
    mDate->GetCalendar()->SetSelectedDate(QDate(2020, 2, 29));
    ASSERT_TRUE(Dirty());
    emit mDate->GetApplyButton()->Released();
    ASSERT_EQ(mClock.mSet.size(), 1);
    EXPECT_EQ(mClock.mSet[0], QDateTime(QDate(2020, 2, 29), QTime(23, 59, 59), Qt::LocalTime).toTime_t());
    EXPECT_FALSE(Dirty());
    // Each control gives its own part of the time.
    Post(1, 7);
    emit mDate->GetApplyButton()->Released();
    ASSERT_EQ(mClock.mSet.size(), 2);
    // The hour and the second keep their 23 and 59, and only the minute drops from 59 to 7.
    EXPECT_EQ(mClock.mSet[1], QDateTime(QDate(2020, 2, 29), QTime(23, 7, 59), Qt::LocalTime).toTime_t());
    // Out of range: each control ends at its own top, 23 or 59.
    for (const std::pair<int, UWORD>& beyond : {std::pair<int, UWORD>{0, 24}, {1, 60}, {2, 60}}) {
        // The expected error is set and checked within each pass, so every control must report its
        // own value; 24 and 60 are the first values past the ends.
        ExpectError("out of range value");
        mDate->GetDriver(beyond.first)->PostContinuousControllerValue(beyond.second);
        VerifyAndClearErrors();
    }
}

TEST_F(SystemPagesTest, FirmwareRowsAndTheUpdateRequestMarker)
{
    EXPECT_EQ(cFirmwareUpdateForm::MotorFaderText("L1", "", ""), "L1");
    EXPECT_EQ(cFirmwareUpdateForm::MotorFaderText("L1", "M1", ""), "L1 / M1");
    // An empty part takes its separator with it, so no doubled slash is left.
    EXPECT_EQ(cFirmwareUpdateForm::MotorFaderText("L1", "", "R1"), "L1 / R1");
    EXPECT_EQ(cFirmwareUpdateForm::MotorFaderText("L1", "M1", "R1"), "L1 / M1 / R1");
    {
        auto* form = new cFirmwareUpdateForm(false, false, nullptr);
        cFormHolder holder(eTouchScreenUnified, form, QSize(790, 600));
        // Rows are 29 apart, except that row 11, the MixRack's first, stands 34 below row 10 (300
        // to 334), which sets the two units' groups apart.
        const int tops[14] = {10, 39, 68, 97, 126, 155, 184, 213, 242, 271, 300, 334, 363, 392};
        for (int row = 0; row < 14; ++row) {
            EXPECT_EQ(form->GetLabel(row)->y(), tops[row]) << row;
            EXPECT_EQ(form->GetValue(row)->geometry(), QRect(377, tops[row], 450, 24)) << row;
        }
        EXPECT_EQ(form->GetLabel(0)->GetText(), "Surface:");
        EXPECT_EQ(form->GetLabel(11)->GetText(), "MixRack:");
        // The home panel's test expects the same version text; change both together.
        EXPECT_EQ(form->GetValue(1)->GetText(), "V1.30 - Rev. 27648");
        EXPECT_EQ(form->GetUpdateButton()->geometry(), QRect(345, 450, 80, 30));
        ASSERT_NE(form->GetUpdateBlocker(), nullptr) << "guarded even before a surface is accepted";
        EXPECT_EQ(form->GetUpdateBlocker()->GetPermission(), eUP_Utility);
        // With both flags false the button asks for confirmation through the warning; with both
        // true, as in the second form below, it goes straight to the restart popup.
        emit form->GetUpdateButton()->Released();
        EXPECT_TRUE(form->GetWarningPopup()->IsDisplaying());
        EXPECT_FALSE(form->GetRestartPopup()->IsDisplaying());
        form->ActionPopupResult(form->GetWarningPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
        EXPECT_FALSE(QFile::exists(cFileLocations::FirmwareUpdateRequestFilePath()));
    }
    // QFile::open() does not create folders, so the path has to be there before the old marker is
    // written.
    QDir().mkpath(QFileInfo(cFileLocations::FirmwareUpdateRequestFilePath()).path());
    QFile old(cFileLocations::FirmwareUpdateRequestFilePath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stale");
    old.close();
    auto* form = new cFirmwareUpdateForm(true, true, nullptr);
    cFormHolder holder(eTouchScreenUnified, form, QSize(790, 600));
    emit form->GetUpdateButton()->Released();
    EXPECT_TRUE(form->GetRestartPopup()->IsDisplaying());
    form->ActionPopupResult(form->GetRestartPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(QFile::exists(cFileLocations::FirmwareUpdateRequestFilePath()));
    // Zero bytes shows that the request replaces the five stale ones; an appended or untouched
    // file would still have them.
    EXPECT_EQ(QFileInfo(cFileLocations::FirmwareUpdateRequestFilePath()).size(), 0);
}

} // namespace

#include "SystemPagesTest.moc"
