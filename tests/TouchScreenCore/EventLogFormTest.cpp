// The event log page: live events, history chunks merged when their end
// arrives, at most 100 events per source newest first, the most recent error
// of a unit, clearing, and the export of every log to the USB drive with the
// system information file.
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Core/EventLogAggregator.h"
#include "KRX/TouchScreen/Forms/EventLogForm.h"
#include "KRX/TouchScreen/Forms/EventLogListItem.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "KRX/TouchScreen/Core/EventLogClient.h"
#include "KRX/TouchScreen/Core/TaggedEventLogClient.h"
#include "UnconnectedTestSupport.h"
#include "support/MixerConfigurations.h"
#include "support/ProbeNetObject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QUrl>

#include <memory>

namespace {

const QDateTime kStart(QDate(2016, 3, 1), QTime(14, 0, 0));

sTraceEvent Event(int second, const char* text, SLONG level = EventLogger::eEvent)
{
    sTraceEvent event;
    event.mTime = second < 0 ? QDateTime() : kStart.addSecs(second);
    event.SetText(text);
    event.mLevel = level;
    return event;
}

QList<sTraceEvent> Events(int first, int count)
{
    QList<sTraceEvent> events;
    for (int i = 0; i < count; ++i)
        events.append(Event(first + i, QByteArray::number(first + i).constData()));
    return events;
}

// A file beside this source: the source's path is relative to the checkout,
// which holds the build folder somewhere above the test binary.
QString GoldenPath(const QString& name)
{
    const QString relative = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(name);
    if (QFileInfo(relative).isAbsolute())
        return relative;
    QDir dir(QCoreApplication::applicationDirPath());
    for (int up = 0; up < 6; ++up, dir.cdUp())
        if (QFile::exists(dir.filePath(relative)))
            return dir.filePath(relative);
    return relative;
}

class EventLogFormTest : public cUnconnectedTest
{
protected:
    void SetUp() override
    {
        cUnconnectedTest::SetUp();
        AllowError("Attempting to link EventLogAggregator");
        mForm = new cEventLogForm(nullptr);
        mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, mForm, QSize(790, 600));
    }
    void DestroyObjects() override
    {
        mHolder.reset();
        mUSB.reset();
        cUnconnectedTest::DestroyObjects();
    }
    // The rows' texts, top first.
    QStringList Rows() const
    {
        QStringList rows;
        for (cAbstractListItem* item : mForm->GetList()->GetItems())
            rows.append(item->GetDescription());
        return rows;
    }
    // A drive stand-in in the test's folder, present once the manager has looked.
    void PlugUSB()
    {
        mDrive = TempPath() + "/usb";
        QDir().mkpath(mDrive);
        QSettings().setValue("Setup/USBDrive", QUrl::fromLocalFile(mDrive));
        mUSB = std::make_unique<cUSBHotPlugFileManager>();
        PollUSB();
        ASSERT_TRUE(mUSB->IsUSBPresent());
        mForm->SetUSBHotPlugFileManager(mUSB.get());
    }
    // One look of the watcher at its drive, as its one-second timer makes it.
    void PollUSB()
    {
        QTimerEvent poll(mUSB->GetPollTimerId());
        QCoreApplication::sendEvent(mUSB.get(), &poll);
    }

    cEventLogForm* mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    std::unique_ptr<cUSBHotPlugFileManager> mUSB;
    QString mDrive;
};

TEST_F(EventLogFormTest, LiveEventsGoOnTopAndThe101stPrunesItsSourcesEarliest)
{
    mForm->EventSlot(Event(0, "rack first"), EVENT_LOG_SOURCE_STAGEBOX, "StageBox");
    for (int i = 1; i <= 100; ++i)
        mForm->EventSlot(Event(i, QByteArray::number(i).constData()), EVENT_LOG_SOURCE_SURFACE, "Surface");
    ASSERT_EQ(mForm->GetItems(EVENT_LOG_SOURCE_SURFACE).size(), 100);
    mForm->GetList()->SetSelectedItem(mForm->GetItems(EVENT_LOG_SOURCE_SURFACE)[5]);
    mForm->EventSlot(Event(101, "101"), EVENT_LOG_SOURCE_SURFACE, "Surface");
    EXPECT_EQ(mForm->GetItems(EVENT_LOG_SOURCE_SURFACE).size(), 100);
    EXPECT_EQ(mForm->GetItems(EVENT_LOG_SOURCE_SURFACE).first()->GetDescription(), "Surface - 2");
    EXPECT_EQ(mForm->GetItems(EVENT_LOG_SOURCE_STAGEBOX).size(), 1);
    EXPECT_EQ(Rows().first(), "Surface - 101");
    EXPECT_EQ(Rows().size(), 101);
    // The selected row stays selected.
    EXPECT_EQ(mForm->GetList()->GetSelectedItemDescription(), "Surface - 6");
    // Unless it is the one pruned.
    mForm->GetList()->SetSelectedItem(mForm->GetItems(EVENT_LOG_SOURCE_SURFACE).first());
    mForm->EventSlot(Event(102, "102"), EVENT_LOG_SOURCE_SURFACE, "Surface");
    EXPECT_EQ(mForm->GetList()->GetSelectedIndex(), -1);
}

TEST_F(EventLogFormTest, HistoriesMergeAtTheirEndNewestFirstInvalidTimesLastAndPrunedFirst)
{
    mForm->HistoricEventsSlot(Events(0, 60), false, EVENT_LOG_SOURCE_STAGEBOX, "StageBox");
    mForm->RecentEventsSlot({Event(-1, "no time"), Event(500, "late")}, false, EVENT_LOG_SOURCE_SURFACE, "Surface");
    EXPECT_TRUE(Rows().isEmpty()) << "nothing shows before a history's end";
    // The surface's history ends while the mix rack's is still arriving.
    mForm->RecentEventsSlot({Event(7, "same"), Event(7, "same second")}, true, EVENT_LOG_SOURCE_SURFACE, "Surface");
    // Of two equal times, the one merged later sits above, as live rows do.
    EXPECT_EQ(Rows(), (QStringList{"Surface - late", "Surface - same second", "Surface - same", "Surface - no time"}));
    EXPECT_EQ(mForm->GetPendingHistoric(EVENT_LOG_SOURCE_STAGEBOX).size(), 60);
    mForm->HistoricEventsSlot(Events(60, 60), true, EVENT_LOG_SOURCE_STAGEBOX, "StageBox");
    // The 100 newest of 120 stay.
    ASSERT_EQ(mForm->GetItems(EVENT_LOG_SOURCE_STAGEBOX).size(), 100);
    EXPECT_EQ(mForm->GetItems(EVENT_LOG_SOURCE_STAGEBOX).first()->GetDescription(), "StageBox - 20");
    EXPECT_EQ(Rows().size(), 104);
    EXPECT_EQ(Rows()[0], "Surface - late");
    EXPECT_EQ(Rows()[1], "StageBox - 119");
    EXPECT_EQ(Rows().last(), "Surface - no time");
    // A history of 100 more surface events: the invalid time goes first.
    mForm->RecentEventsSlot(Events(1000, 99), true, EVENT_LOG_SOURCE_SURFACE, "Surface");
    EXPECT_FALSE(Rows().contains("Surface - no time"));
    EXPECT_EQ(mForm->GetItems(EVENT_LOG_SOURCE_SURFACE).size(), 100);
    // A live event shows at the top until the next merge.
    mForm->EventSlot(Event(-1, "live, no time"), EVENT_LOG_SOURCE_THIS_UNIT, "TouchScreen");
    EXPECT_EQ(Rows().first(), "TouchScreen - live, no time");
}

// An event without a time counts as the oldest wherever it arrives in the
// history, so it is the one a full source drops.
TEST_F(EventLogFormTest, AnUntimedEventLateInAFullHistoryIsTheOnePruned)
{
    QList<sTraceEvent> history = Events(0, 50);
    history.append(Event(-1, "no time"));
    history.append(Events(50, 50));
    mForm->HistoricEventsSlot(history, true, EVENT_LOG_SOURCE_SURFACE, "Surface");
    const QList<cEventLogListItem*> kept = mForm->GetItems(EVENT_LOG_SOURCE_SURFACE);
    ASSERT_EQ(kept.size(), 100);
    EXPECT_EQ(kept.first()->GetDescription(), "Surface - 0");
    EXPECT_EQ(kept.last()->GetDescription(), "Surface - 99");
    EXPECT_FALSE(Rows().contains("Surface - no time"));
    EXPECT_EQ(Rows().first(), "Surface - 99");
    EXPECT_EQ(Rows().last(), "Surface - 0");
}

TEST_F(EventLogFormTest, MostRecentErrorOfAUnitOrOfTheSurfaceAndTouchScreensTogether)
{
    mForm->RecentEventsSlot({Event(1, "rack old", EventLogger::eError), Event(2, "rack new", EventLogger::eError),
                             Event(3, "rack note", EventLogger::eNotification)},
                            true, EVENT_LOG_SOURCE_STAGEBOX, "StageBox");
    mForm->RecentEventsSlot({Event(5, "surface", EventLogger::eError), Event(9, "plain")}, true,
                            EVENT_LOG_SOURCE_SURFACE, "Surface");
    mForm->RecentEventsSlot({Event(4, "screen", EventLogger::eError)}, true, EVENT_LOG_SOURCE_THIS_UNIT,
                            "TouchScreen");
    mForm->CentreOnMostRecentError(EVENT_LOG_SOURCE_STAGEBOX);
    EXPECT_EQ(mForm->GetList()->GetSelectedItemDescription(), "StageBox - rack new");
    mForm->CentreOnMostRecentError(EVENT_LOG_SOURCE_THIS_UNIT);
    EXPECT_EQ(mForm->GetList()->GetSelectedItemDescription(), "Surface - surface");
    mForm->CentreOnMostRecentError(EVENT_LOG_SOURCE_EDITOR_SURFACE);
    EXPECT_EQ(mForm->GetList()->GetSelectedIndex(), -1);
    mForm->CentreOnMostRecentError(EVENT_LOG_SOURCE_STAGEBOX);
    mForm->CentreOnMostRecentError(eEventLogSources(8));
    EXPECT_EQ(mForm->GetList()->GetSelectedIndex(), -1);
    // Hiding clears the selection.
    mForm->CentreOnMostRecentError(EVENT_LOG_SOURCE_STAGEBOX);
    mForm->AboutToHideForm();
    EXPECT_EQ(mForm->GetList()->GetSelectedIndex(), -1);
    EXPECT_EQ(mForm->GetList()->GetTouchedIndex(), -1);
}

// The unit's own log as its server sends it while the page reads its recent
// history: the server's list is the log as it stood when asked, while new
// events are pushed as they come, so an event logged around the read reaches
// the page both ways, its live copy before or after its history chunk.
TEST_F(EventLogFormTest, EventsLoggedAroundTheHistoryReadShowOnceInTimeOrder)
{
    const sTraceEvent pushedBefore = Event(1, "System Started");     // in the list only
    const sTraceEvent liveFirst = Event(2, "Admin logged in");       // live, then in chunk 1
    const sTraceEvent liveBetween = Event(3, "Switching to Stagebox Clock"); // live, then in chunk 2
    const sTraceEvent liveAfter = Event(4, "Channel Select Pressed"); // in chunk 2, then live
    const sTraceEvent notInList = Event(5, "Logged during the read"); // live only
    const sTraceEvent later = Event(6, "Logged after the read");      // live only
    const sTraceEvent again = Event(7, "System Started");             // the same text, logged again

    auto text = [](const QList<sTraceEvent>& events) {
        QByteArray lines;
        for (const sTraceEvent& event : events)
            lines += (TraceEventLine(event) + '\n').toLocal8Bit();
        return lines;
    };
    auto chunk = [&](bool last, const QList<sTraceEvent>& events) {
        const QByteArray lines = text(events);
        std::vector<UBYTE> data = {UBYTE(last ? 1 : 0), 0, UBYTE(events.size())};
        data.insert(data.end(), lines.begin(), lines.end());
        data.push_back(0);
        return data;
    };
    // The unit's server: the link's sync brings the first chunk of its recent
    // history and its (empty) full history.
    cProbeNetObject server("Event Log Server", 8);
    server.SetParameter(0x1001, chunk(false, {pushedBefore, liveFirst}), false);
    server.SetParameter(0x1002, chunk(true, {}), false);
    const UWORD client = mForm->GetEventLogAggregator()->GetClient(EVENT_LOG_SOURCE_THIS_UNIT)->GetClient()->GetHandle();
    auto live = [&](const sTraceEvent& event) {
        const QByteArray line = text({event});
        std::vector<UBYTE> data(line.begin(), line.end());
        data.push_back(0);
        server.Send(LOCAL_CONNECTION, client, 0x1000, data);
        Pump();
    };
    live(liveFirst);
    live(notInList);
    LinkAll();
    Pump();
    live(liveBetween);
    server.Send(LOCAL_CONNECTION, client, 0x1001, chunk(true, {liveBetween, liveAfter}));
    Pump();
    live(liveAfter);
    live(later);
    live(again);

    const QStringList expected = {"Pellanor - System Started",
                                  "Pellanor - Logged after the read",
                                  "Pellanor - Logged during the read",
                                  "Pellanor - Channel Select Pressed",
                                  "Pellanor - Switching to Stagebox Clock",
                                  "Pellanor - Admin logged in",
                                  "Pellanor - System Started"};
    EXPECT_EQ(Rows().join('\n'), expected.join('\n'));
    EXPECT_EQ(mForm->GetItems(EVENT_LOG_SOURCE_THIS_UNIT).size(), expected.size());
    const QImage shown = mForm->GetList()->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The same events each delivered once look the same.
    mHolder.reset();
    mForm = new cEventLogForm(nullptr);
    mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, mForm, QSize(790, 600));
    mForm->RecentEventsSlot({pushedBefore, liveFirst, liveBetween, liveAfter, notInList}, true,
                            EVENT_LOG_SOURCE_THIS_UNIT, "Pellanor");
    mForm->EventSlot(later, EVENT_LOG_SOURCE_THIS_UNIT, "Pellanor");
    mForm->EventSlot(again, EVENT_LOG_SOURCE_THIS_UNIT, "Pellanor");
    ASSERT_EQ(Rows().join('\n'), expected.join('\n'));
    EXPECT_TRUE(mForm->GetList()->grab().toImage().convertToFormat(QImage::Format_RGB32) == shown)
        << "the list looks different from one given each event once";
}

// One row of the list as the list draws it, in its font, on black.
QImage DrawnRow(const sTraceEvent& event, const QString& prefix, const sFontStyle& style, const QRect& row)
{
    cEventLogListItem item(event, prefix, false);
    QImage image(row.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(style.mFont->mQFont);
    QRect rect = row;
    item.CustomPaint(painter, rect);
    return image;
}

// A logged line longer than its row (a file's path, a reason) ends in an
// ellipsis, not in a letter cut through at the row's edge: drawn in the
// list's own font and width, the row is the row of the same event whose
// text already ends where the ellipsis stands.
// The list and both buttons carry the page's one style sheet; their own
// painting covers it, so the page looks as without it.
TEST_F(EventLogFormTest, TheListAndItsButtonsCarryThePagesStyleSheet)
{
    const QWidget* widgets[] = {mForm->GetList(), mForm->GetCopyButton(), mForm->GetClearButton()};
    for (const QWidget* widget : widgets)
        EXPECT_EQ(widget->styleSheet(), "background-color: rgb(0, 220, 120);") << widget->objectName().toStdString();
}

TEST_F(EventLogFormTest, ALoggedLineLongerThanItsRowEndsInAnEllipsis)
{
    const QString prefix = "Pellanor";
    const char* full = "ERROR: Could not open help file '/opt/vorda/Resources/Help/HelpBubbles.txt'\t"
                       "(KRX/KRXQtGUIComponents/HelpViewer.cpp:95) and a reason that runs on past any row";
    const sFontStyle& style = mForm->GetList()->GetFontStyle();
    ASSERT_NE(style.mFont, nullptr);
    const QRect row(0, 0, mForm->GetList()->width(), 40);
    auto drawn = [&](const sTraceEvent& event) { return DrawnRow(event, prefix, style, row); };
    cEventLogListItem longRow(Event(1, full), prefix, false);
    const QString shortened = QFontMetrics(style.mFont->mQFont)
                                  .elidedText(longRow.GetDescription(), Qt::ElideRight,
                                              cEventLogListItem::RowPlaces(row).mDescription.width());
    ASSERT_LT(shortened.size(), longRow.GetDescription().size());
    ASSERT_TRUE(shortened.endsWith(QChar(0x2026)));
    const QString shortenedText = shortened.mid(prefix.size() + 3);
    EXPECT_TRUE(drawn(Event(1, full)) == drawn(Event(1, shortenedText.toUtf8().constData())));
}

// The log reads a line's UTF-8 bytes as Latin-1 characters, so a name such as
// "Ünï Show" reaches the list holding U+009C, which Qt's text drawing takes
// for the end of a first "length variant": the row showed the text up to it
// and nothing after. The row shows the whole line, the control unseen.
TEST_F(EventLogFormTest, ALoggedLineHoldingALatin1StandInIsDrawnWhole)
{
    const QString prefix = "Pellanor";
    const QByteArray logged =
        QString::fromLatin1(QString::fromUtf8("Show name \"\u00dcn\u00ef\" is longer than 16 bytes").toUtf8())
            .toUtf8();
    ASSERT_TRUE(QString::fromUtf8(logged).contains(QChar(0x9c)));
    const sFontStyle& style = mForm->GetList()->GetFontStyle();
    ASSERT_NE(style.mFont, nullptr);
    const QRect row(0, 0, mForm->GetList()->width(), 40);
    auto drawn = [&](const QByteArray& text) { return DrawnRow(Event(1, text.constData()), prefix, style, row); };
    const QByteArray unseen = QString::fromUtf8(logged).remove(QChar(0x9c)).toUtf8();
    EXPECT_TRUE(drawn(logged) == drawn(unseen));
}

TEST_F(EventLogFormTest, ClearingOnlyOnYesAndOnlyWithAWorkingSurface)
{
    EXPECT_TRUE(mForm->GetClearButton()->isHidden()) << "no surface: no clearing";
    EXPECT_EQ(mForm->GetListDriver(), nullptr);
    mForm->RecentEventsSlot(Events(0, 3), true, EVENT_LOG_SOURCE_STAGEBOX, "StageBox");
    mForm->RecentEventsSlot(Events(0, 2), true, EVENT_LOG_SOURCE_SURFACE, "Surface");
    mForm->ClearLogsButtonPressed();
    EXPECT_TRUE(mForm->GetClearPopup()->IsDisplaying());
    mForm->ActionPopupResult(mForm->GetClearPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_EQ(Rows().size(), 5);
    mForm->ClearLogs(EVENT_LOG_SOURCE_STAGEBOX);
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_TRUE(mForm->GetItems(EVENT_LOG_SOURCE_STAGEBOX).isEmpty());
    EXPECT_EQ(mForm->GetItems(EVENT_LOG_SOURCE_SURFACE).size(), 2);
    mForm->ClearLogs(EVENT_LOG_SOURCE_SURFACE);
    EXPECT_TRUE(mForm->GetItems(EVENT_LOG_SOURCE_SURFACE).isEmpty());
}

TEST_F(EventLogFormTest, SystemInfoMatchesTheGoldenFileByteForByte)
{
    cStageBoxDiscoveryObjectBase* rack = ConnectMixRack();
    SetUnitType(rack, "KRXRestavoStagebox V1.31");
    SetBootStatus(rack, 0);
    cQZNetMessage mixer = MixerConfigurationMessage(WorkedExampleMixerConfiguration());
    ASSERT_TRUE(rack->StoreMixerConfiguration(&mixer));
    cQZNetMessage stereo(64);
    std::vector<UBYTE> flags(64, 0);
    flags[0] = 1;
    flags[63] = 1;
    stereo.SetData(flags.data(), 64);
    rack->StoreInputStereoConfiguration(&stereo);
    ASSERT_TRUE(mForm->DumpSystemInfo());
    QFile written(QDir(cFileLocations::EventExportParentDirectory()).filePath("SystemInfo"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QFile golden(GoldenPath("Golden/SystemInfo"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // The golden file leaves the versions of the factory data beside the
    // binaries open: they are the build's (the firmware versions' own test
    // reads them), and the folder is shared by every test binary.
    QByteArray expected = golden.readAll();
    const cUIFirmwareVersions versions;
    for (const auto& line : {std::make_pair("Help: ", versions.mHelp),
                             std::make_pair("Factory Shows: ", versions.mFactoryShows),
                             std::make_pair("Factory Libraries: ", versions.mFactoryLibraries)})
        expected.replace(QByteArray(line.first) + "\r\n", QByteArray(line.first) + line.second.toLatin1() + "\r\n");
    const QByteArray actual = written.readAll();
    EXPECT_EQ(actual.count("\r\n"), 105);
    EXPECT_EQ(actual.toStdString(), expected.toStdString());

    // Main mix modes beyond the table, and no mix rack at all.
    sMixerConfigurationSettings odd = WorkedExampleMixerConfiguration();
    odd.mMainMixMode = 6;
    EXPECT_TRUE(cEventLogForm::MixRackInfoText(0, odd, sInputConfigurationSettings())
                    .contains("\r\nMain Mix Mode: Unknown or Invalid\r\n"));
    // The table's ends: "None" and the last named mode.
    for (const auto& mode : {std::make_pair(0, "None"), std::make_pair(5, "5.1 Surround")}) {
        odd.mMainMixMode = UBYTE(mode.first);
        EXPECT_TRUE(cEventLogForm::MixRackInfoText(0, odd, sInputConfigurationSettings())
                        .contains(QString("\r\nMain Mix Mode: %1\r\n").arg(mode.second)))
            << mode.first;
    }
    cDiscovery::DeleteInstance();
    EXPECT_TRUE(cEventLogForm::SystemInfoText().endsWith(
        "Surface State: Unknown or Invalid State\r\n\r\nCould not get Input or Mixer configuration\r\n"));
}

TEST_F(EventLogFormTest, ExportPacksTheFolderOntoTheDriveAndDeletesOnlyTheExportFolder)
{
    PlugUSB();
    EXPECT_TRUE(mForm->GetCopyButton()->isEnabled());
    // The surface's own logs are copied when no surface answers.
    const QString surfaceLogs = cFileLocations::SurfaceEventLogDirectory();
    QDir().mkpath(surfaceLogs + "/Older");
    QFile log(surfaceLogs + "/Older/log.txt");
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("old");
    log.close();
    const QString sibling = QFileInfo(cFileLocations::EventExportParentDirectory()).dir().filePath("Keep");
    QDir().mkpath(sibling);
    mForm->CopyLogsToUSBPressed();
    EXPECT_TRUE(mForm->GetProgressPopup()->IsDisplaying());
    EXPECT_TRUE(mForm->GetCopyTimer()->isActive());
    mForm->LogsFinishedCopyingToUSB(false);
    EXPECT_FALSE(mForm->GetProgressPopup()->IsDisplaying());
    EXPECT_FALSE(mForm->GetCopyTimer()->isActive());
    const QStringList archives = QDir(mDrive + "/TavroVesko-Vorda/EventLogs").entryList({"All Logs *.tar.gz"});
    ASSERT_EQ(archives.size(), 1);
    EXPECT_TRUE(QRegExp("All Logs \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.tar\\.gz").exactMatch(archives[0]));
    EXPECT_FALSE(QDir(cFileLocations::EventExportParentDirectory()).exists());
    EXPECT_TRUE(QDir(sibling).exists());
    // The mix rack's logs could not be fetched: said once the archive is written.
    ASSERT_NE(mForm->GetErrorPopup(), nullptr);
    EXPECT_TRUE(mForm->GetErrorPopup()->IsDisplaying());
    mForm->ActionPopupResult(mForm->GetErrorPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_FALSE(mForm->GetErrorPopup()->IsDisplaying());
}

TEST_F(EventLogFormTest, AStuckOrUnpluggedExportGivesWayToTheError)
{
    PlugUSB();
    mForm->CopyLogsToUSBPressed();
    EXPECT_EQ(mForm->GetCopyTimer()->interval(), cEventLogForm::kCopyTimeoutMs);
    mForm->CopyTimedOut();
    EXPECT_FALSE(mForm->GetProgressPopup()->IsDisplaying());
    ASSERT_NE(mForm->GetCopyFailedPopup(), nullptr);
    EXPECT_TRUE(mForm->GetCopyFailedPopup()->IsDisplaying());
    mForm->ActionPopupResult(mForm->GetCopyFailedPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    mForm->CopyLogsToUSBPressed();
    mForm->USBHotplugChanged(false);
    EXPECT_FALSE(mForm->GetCopyButton()->isEnabled());
    EXPECT_FALSE(mForm->GetProgressPopup()->IsDisplaying());
    EXPECT_TRUE(mForm->GetCopyFailedPopup()->IsDisplaying());
    // A late completion writes nothing.
    mForm->LogsFinishedCopyingToUSB(true);
    EXPECT_FALSE(QDir(mDrive + "/TavroVesko-Vorda").exists());
}

// The user chooses a second drive: the logs go there and not to the first;
// its folder gone before the watcher has looked, the export fails with the
// error instead of making the folder again and saying nothing.
TEST_F(EventLogFormTest, TheLogsGoToTheChosenDriveAndNotToOneGoneMeanwhile)
{
    PlugUSB();
    const QString second = TempPath() + "/second drive";
    ASSERT_TRUE(QDir().mkpath(second));
    mUSB->SetUSBFileLocations(second, second);
    EXPECT_FALSE(mForm->GetCopyButton()->isEnabled()) << "the first drive is left at once";
    PollUSB();
    ASSERT_TRUE(mForm->GetCopyButton()->isEnabled());

    mForm->CopyLogsToUSBPressed();
    mForm->LogsFinishedCopyingToUSB(true);
    EXPECT_EQ(QDir(second + "/TavroVesko-Vorda/EventLogs").entryList({"All Logs *.tar.gz"}).size(), 1);
    EXPECT_FALSE(QDir(mDrive + "/TavroVesko-Vorda").exists());
    EXPECT_EQ(mForm->GetCopyFailedPopup(), nullptr);

    ASSERT_TRUE(QDir(second).removeRecursively());
    mForm->CopyLogsToUSBPressed();
    ExpectError("Logs not copied: the USB drive has gone");
    mForm->LogsFinishedCopyingToUSB(true);
    EXPECT_FALSE(mForm->GetProgressPopup()->IsDisplaying());
    ASSERT_NE(mForm->GetCopyFailedPopup(), nullptr);
    EXPECT_TRUE(mForm->GetCopyFailedPopup()->IsDisplaying());
    EXPECT_FALSE(QFileInfo::exists(second));
}

// A drive whose logs folder is a link leading off the drive: nothing is
// packed where it leads, and the export ends with the error.
TEST_F(EventLogFormTest, ALogsFolderLinkLeadingOffTheDriveGetsNoLogs)
{
    PlugUSB();
    const QString outside = TempPath() + "/outside";
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(QDir().mkpath(mDrive + "/TavroVesko-Vorda"));
    ASSERT_TRUE(QFile::link(outside, mDrive + "/TavroVesko-Vorda/EventLogs"));
    mForm->CopyLogsToUSBPressed();
    ExpectError("leads off the USB drive");
    mForm->LogsFinishedCopyingToUSB(true);
    EXPECT_TRUE(QDir(outside).isEmpty());
    ASSERT_NE(mForm->GetCopyFailedPopup(), nullptr);
    EXPECT_TRUE(mForm->GetCopyFailedPopup()->IsDisplaying());
}

} // namespace
