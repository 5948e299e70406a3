// The south setup page on a real window, driven by a finger's presses,
// moves and releases: dragging views between and within the two lists,
// selecting a chosen view and editing its settings, then closing the popup
// and answering Cancel, Discard and Apply. Every QML warning fails a test.
#include "KRX/TouchScreen/Forms/South/SouthConfigChange.h"
#include "SouthSetupFormTestSupport.h"
#include "support/QmlMessageCatcher.h"

#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWidget>

#include <algorithm>

namespace {

class SouthSetupFormPageTest : public cSouthSetupTest
{
protected:
    void SetUp() override
    {
        cSouthSetupTest::SetUp();
        if (IsSkipped())
            return;
        mHolder->Display();
        Settle();
        ASSERT_NE(Root(), nullptr);
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            SettleSouthSetupPictures(Page());
            const QStringList messages = cQmlMessageCatcher::Take();
            EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
        }
        cSouthSetupTest::TearDown();
    }

    QQuickWidget* Page() const { return mHolder->GetForm(); }
    QQuickItem* Root() const { return Page()->rootObject(); }
    // Events delivered and a frame drawn: drawing lays the lists out, which
    // the view otherwise does on a timer of its own.
    void Settle()
    {
        for (int pass = 0; pass < 20; ++pass)
            QCoreApplication::processEvents();
        Page()->grabFramebuffer();
        QCoreApplication::processEvents();
    }
    static void Collect(QQuickItem* from, const QString& name, QList<QQuickItem*>& found)
    {
        for (QQuickItem* child : from->childItems()) {
            if (child->objectName() == name)
                found.append(child);
            Collect(child, name, found);
        }
    }
    QQuickItem* Find(const QString& name, QQuickItem* from = nullptr) const
    {
        QList<QQuickItem*> found;
        Collect(from ? from : Root(), name, found);
        return found.isEmpty() ? nullptr : found.first();
    }
    QQuickItem* List(const char* name) const { return Find(name); }
    // The entries of a list in row order.
    QList<QQuickItem*> Entries(const char* list) const
    {
        QList<QQuickItem*> found;
        Collect(List(list), "southListItem", found);
        std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->property("draggingIndex").toInt() < b->property("draggingIndex").toInt();
        });
        return found;
    }
    QStringList Titles(const char* list) const
    {
        QStringList titles;
        for (QQuickItem* entry : Entries(list))
            titles << entry->property("titleText").toString();
        return titles;
    }
    static QPoint Centre(QQuickItem* item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    // A point of a list, in its own coordinates, on the page.
    QPoint At(const char* list, double y) const
    {
        QQuickItem* item = List(list);
        return item->mapToScene(QPointF(item->width() / 2, y)).toPoint();
    }

    void Send(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, pos, Page()->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(Page(), &event);
        QCoreApplication::processEvents();
    }
    void Tap(QPoint pos)
    {
        Send(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
        Settle();
    }
    void Tap(QQuickItem* item) { Tap(Centre(item)); }
    using cSouthSetupTest::Tap;
    // Presses at `from`, moves through `path` and releases at its end; the
    // gap the target list showed just before the release is returned.
    int Drag(QPoint from, const QList<QPoint>& path, const char* target)
    {
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (const QPoint& pos : path)
            Send(QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
        const int gap = List(target)->property("hoverIndex").toInt();
        Send(QEvent::MouseButtonRelease, path.last(), Qt::LeftButton, Qt::NoButton);
        Settle();
        return gap;
    }
    // A chosen or available entry carried to a point of a list: first past
    // the drag threshold, then halfway, then there.
    int DragEntry(const char* fromList, int row, const char* toList, double y, const char* hoverList)
    {
        QQuickItem* entry = Entries(fromList).value(row);
        EXPECT_NE(entry, nullptr) << fromList << " " << row;
        if (!entry)
            return -99;
        const QPoint from = Centre(entry);
        const QPoint to = At(toList, y);
        const QPoint start = from + QPoint(0, to.y() >= from.y() ? 15 : -15);
        return Drag(from, {start, (start + to) / 2, to}, hoverList);
    }
    QString PanelTitle() const { return Find("settingsPanel")->property("title").toString(); }
    // The settings page shown for the selected chosen view, or null.
    QQuickItem* ShownSettings() const
    {
        QList<QQuickItem*> loaders;
        Collect(Root(), "settingsLoader", loaders);
        for (QQuickItem* loader : loaders)
            if (loader->isVisible())
                return loader->property("item").value<QQuickItem*>();
        return nullptr;
    }
    void StoreSends(const std::vector<UBYTE>& list)
    {
        mStore->SetParameter(0x1000, list, true);
        Pump();
        Settle();
    }

    cQmlMessageCatcher mMessages;
};

// Steps made one after another from the stored list (separate graphs,
// unified graph, values only); rows and heights count in entries of 60.
TEST_F(SouthSetupFormPageTest, DraggingAddsMovesAndRemovesChosenViews)
{
    struct sStep
    {
        const char* what;
        const char* fromList;
        int row;
        const char* toList;
        double y;
        int gap;
        QList<int> types;
        const char* change;
    };
    const sStep steps[] = {
        {"meters dropped below the last chosen view join the end", "availableList", 3, "chosenList", 4.5 * 60, 2,
         {0, 1, 2, 3}, "Add @ 3"},
        {"a view dropped on the first one's upper half goes first", "availableList", 1, "chosenList", 1.2 * 60, -1,
         {1, 0, 1, 2, 3}, "Add @ 0"},
        {"a sixth view is refused: no gap, nothing added", "availableList", 2, "chosenList", 2.2 * 60, -2,
         {1, 0, 1, 2, 3}, "Add @ 0"},
        {"the last view moved to the top", "chosenList", 4, "chosenList", 1.2 * 60, -1, {3, 1, 0, 1, 2},
         "Move from 4 to 0"},
        {"a view dropped on its own place stays", "chosenList", 2, "chosenList", 3.25 * 60, 1, {3, 1, 0, 1, 2},
         "Move from 4 to 0"},
        {"a view dragged out of its list is removed", "chosenList", 1, "availableList", 3 * 60, -2, {3, 0, 1, 2},
         "Remove 1"},
        {"the first view dropped below the third lands after it", "chosenList", 0, "chosenList", 3.8 * 60, 3,
         {0, 1, 2, 3}, "Move from 0 to 3"},
    };
    for (const sStep& step : steps) {
        SCOPED_TRACE(step.what);
        const int gap = DragEntry(step.fromList, step.row, step.toList, step.y, "chosenList");
        EXPECT_EQ(gap, step.gap);
        EXPECT_EQ(Types(), step.types);
        ASSERT_FALSE(mHolder->GetConfigChanges().isEmpty());
        EXPECT_EQ(mHolder->GetConfigChanges().last().Describe(), step.change);
        // The page shows what the model holds; the drag has left no trace.
        EXPECT_EQ(Entries("chosenList").size(), step.types.size());
        EXPECT_EQ(List("chosenList")->property("hoverIndex").toInt(), -2);
        for (QQuickItem* entry : Entries("chosenList") + Entries("availableList")) {
            EXPECT_EQ(entry->property("state").toString(), "Normal");
            EXPECT_EQ(entry->height(), 60);
        }
    }
    EXPECT_EQ(Entries("availableList").size(), 4);
    EXPECT_TRUE(mHolder->HasUnsavedChanges());
    EXPECT_EQ(mApplied, QList<bool>{false});
    Pump();
    EXPECT_TRUE(mStore->DataReceivedWithMethod(0x1000).empty());
}

TEST_F(SouthSetupFormPageTest, EntriesShowTheirKindsPictureAndTitle)
{
    StoreSends({1, 0, 0, 3, 0, 5, 15, 2});
    EXPECT_EQ(Titles("availableList"),
              (QStringList{"Individual PEQ Bands", "Multiband PEQ Graph", "PEQ Values Only", "Meters"}));
    EXPECT_EQ(Titles("chosenList"), (QStringList{"Individual PEQ Bands", "Meters: Inputs", "PEQ Values Only"}));
    const QStringList pictures{"Individual", "Meters", "ValueOnly"};
    const QList<QQuickItem*> chosen = Entries("chosenList");
    ASSERT_EQ(chosen.size(), 3);
    for (int row = 0; row < 3; ++row) {
        QQuickItem* face = Find("entryFace", chosen[row]);
        ASSERT_NE(face, nullptr);
        QQuickItem* picture = face->childItems().value(0);
        ASSERT_TRUE(picture && picture->inherits("QQuickImage"));
        EXPECT_EQ(picture->property("source").toUrl(), QUrl("qrc:/Images/" + pictures[row] + ".png"));
        EXPECT_EQ(picture->property("status").toInt(), 1) << "Ready";
        EXPECT_EQ(picture->implicitWidth(), 92);
        EXPECT_EQ(picture->implicitHeight(), 52);
    }
    // A new list from the store names its bank; the store hears nothing back.
    StoreSends({1, 3, 2, 5, 15});
    EXPECT_EQ(Titles("chosenList"), QStringList{"Meters: Mixes"});
    Pump();
    EXPECT_TRUE(mStore->DataReceivedWithMethod(0x1000).empty());
    EXPECT_FALSE(mHolder->HasUnsavedChanges());
}

TEST_F(SouthSetupFormPageTest, TheSelectedViewIsNamedInThePanelAndItsSettingsEditIt)
{
    StoreSends({1, 0, 0, 3, 0, 5, 15, 2});
    EXPECT_EQ(PanelTitle(), "Configure Selected View");
    EXPECT_TRUE(Find("noSelectionText")->isVisible());
    EXPECT_EQ(ShownSettings(), nullptr);

    Tap(Entries("chosenList")[1]);
    EXPECT_EQ(PanelTitle(), "Configure Selected View - Meters: Inputs (View 2)");
    EXPECT_FALSE(Find("noSelectionText")->isVisible());
    QQuickItem* meters = ShownSettings();
    ASSERT_NE(meters, nullptr);
    EXPECT_TRUE(Find("bankList", meters)->isVisible());
    EXPECT_TRUE(Find("inputPointList", meters)->isVisible());
    EXPECT_FALSE(Find("mixPointList", meters)->isVisible());
    // Tapping an available view selects nothing there.
    Tap(Entries("availableList")[0]);
    EXPECT_EQ(PanelTitle(), "Configure Selected View - Meters: Inputs (View 2)");

    // The bank chosen from the drop-down list: Mixes holds no inputs.
    Tap(Find("bankList", meters));
    QList<QQuickItem*> boxes;
    Collect(Root(), "listBox", boxes);
    auto open = std::find_if(boxes.begin(), boxes.end(), [](QQuickItem* box) { return box->isVisible(); });
    ASSERT_NE(open, boxes.end());
    QQuickItem* box = *open;
    QList<QQuickItem*> texts;
    Collect(box, "listItemText", texts);
    auto mixes = std::find_if(texts.begin(), texts.end(),
                              [](QQuickItem* text) { return text->property("text").toString() == "Mixes"; });
    ASSERT_NE(mixes, texts.end());
    Tap(*mixes);
    auto* config = qobject_cast<cSouthMeterConfig*>(mHolder->GetViewConfigList()[1]);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetBank(), 2);
    EXPECT_EQ(PanelTitle(), "Configure Selected View - Meters: Mixes (View 2)");
    EXPECT_FALSE(Find("inputPointList", meters)->isVisible());
    EXPECT_TRUE(Find("mixPointList", meters)->isVisible());
    EXPECT_EQ(mHolder->GetConfigChanges().last().Describe(), "Change 1");

    // The graph view's one setting, through its button.
    Tap(Entries("chosenList")[0]);
    EXPECT_EQ(PanelTitle(), "Configure Selected View - Individual PEQ Bands (View 1)");
    QQuickItem* graphs = ShownSettings();
    ASSERT_NE(graphs, nullptr);
    QQuickItem* button = Find("showValuesButton", graphs);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->property("text").toString(), "Off");
    Tap(button);
    EXPECT_EQ(button->property("text").toString(), "On");
    EXPECT_TRUE(mHolder->GetViewConfigList()[0]->property("ShowValuesOnChannelSelect").toBool());
    EXPECT_EQ(mHolder->GetConfigChanges().last().Describe(), "Change 0");

    // Any drag drops the selection.
    DragEntry("chosenList", 2, "chosenList", 3.2 * 60, "chosenList");
    EXPECT_EQ(PanelTitle(), "Configure Selected View");
    EXPECT_TRUE(Find("noSelectionText")->isVisible());
    EXPECT_EQ(ShownSettings(), nullptr);
}

// A bank past the last from the network, on the shown view's bank list: the
// page goes on showing the view's bank, pixel for pixel.
TEST_F(SouthSetupFormPageTest, ABankFromTheNetworkPastTheLastLeavesThePageAsItWas)
{
    StoreSends({1, 3, 2, 5, 15});
    Tap(Entries("chosenList")[0]);
    ASSERT_EQ(PanelTitle(), "Configure Selected View - Meters: Mixes (View 1)");
    const QImage before = Page()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    const QByteArray listName = QString::asprintf("South Meter Config Bank List %lu",
                                                  static_cast<unsigned long>(cSouthMeterConfig::LastSequenceNumber()))
                                    .toLatin1();
    cNetObject* list = gRegistryRouter->FindObjectByName(listName.constData());
    ASSERT_NE(list, nullptr);
    cProbeNetObject peer("South Bank Page Peer");
    ExpectError("South meter bank 15 refused");
    AllowError("List box index out of range");
    peer.Send(LOCAL_CONNECTION, list->GetHandle(), PARAMETER_BASE, {UBYTE(15)});
    Pump();
    Settle();
    EXPECT_EQ(PanelTitle(), "Configure Selected View - Meters: Mixes (View 1)");
    EXPECT_EQ(Titles("chosenList"), QStringList{"Meters: Mixes"});
    const QImage after = Page()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(after, before);
}

// The whole popup as the user meets it: open on the screen, edit on the
// page, close, and each answer of the question.
TEST_F(SouthSetupFormPageTest, ClosingAfterEditsOnThePageAsksAndEachAnswerDoesWhatItSays)
{
    ASSERT_TRUE(mHolder->isVisible());
    EXPECT_EQ(Page()->size(), Root()->size().toSize());
    SettleSouthSetupPictures(Page());
    const QString shots = qEnvironmentVariable("VORDA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        mOwner->grab().save(QDir(shots).filePath("SouthAreaSetup.png"));
    // A lit segment of the meter picture, right-aligned in the last
    // available entry, and the entry's own grey beside the title.
    const QImage page = Page()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    QQuickItem* meters = Entries("availableList").value(3);
    ASSERT_NE(meters, nullptr);
    const QColor lit = page.pixelColor(meters->mapToScene(QPointF(meters->width() - 50, 44)).toPoint());
    EXPECT_TRUE(lit.green() > 150 && lit.red() < 100) << lit.name().toStdString();
    const QColor face = page.pixelColor(meters->mapToScene(QPointF(meters->width() / 2, 50)).toPoint());
    EXPECT_EQ(face, QColor("#303030"));

    // Cancel: the popup goes, the edits stay.
    DragEntry("availableList", 3, "chosenList", 4.5 * 60, "chosenList");
    ASSERT_EQ(Types(), (QList<int>{0, 1, 2, 3}));
    Tap(mHolder->GetCloseButton());
    ASSERT_TRUE(mHolder->GetConfirmationPopup()->IsDisplaying());
    Answer("Cancel");
    EXPECT_TRUE(mHolder->IsDisplayed());
    EXPECT_EQ(Entries("chosenList").size(), 4);

    // Discard: the page shows the applied list again, nothing is sent.
    Tap(mHolder->GetCloseButton());
    Answer("Discard");
    Settle();
    EXPECT_FALSE(mHolder->IsDisplayed());
    EXPECT_EQ(Types(), (QList<int>{0, 1, 2}));
    EXPECT_EQ(Titles("chosenList"), (QStringList{"Individual PEQ Bands", "Multiband PEQ Graph", "PEQ Values Only"}));
    Pump();
    EXPECT_TRUE(mStore->DataReceivedWithMethod(0x1000).empty());
    EXPECT_EQ(mApplied, QList<bool>{false});

    // Apply: the owner is handed the edits, the list goes to the store once.
    mHolder->Display();
    Settle();
    DragEntry("chosenList", 1, "availableList", 2 * 60, "chosenList");
    Tap(Entries("chosenList")[0]);
    Tap(Find("showValuesButton", ShownSettings()));
    ASSERT_EQ(Types(), (QList<int>{0, 2}));
    Tap(mHolder->GetCloseButton());
    Answer("Apply");
    EXPECT_FALSE(mHolder->IsDisplayed());
    EXPECT_EQ(mApplied, (QList<bool>{false, true}));
    EXPECT_EQ(mAppliedChanges.last(), "Remove 1, Change 0");
    Pump();
    const auto sent = mStore->DataReceivedWithMethod(0x1000);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<UBYTE>{1, 0, 1, 2}));
    EXPECT_FALSE(mHolder->HasUnsavedChanges());
}

} // namespace
