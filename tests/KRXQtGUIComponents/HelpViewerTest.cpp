// Help bubbles: the help file read and written at the screen's scale, bad
// lines ending the read, bubbles chosen by the help path or an override tag,
// the arrow's place, and the field separator refused in texts and tags.
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/HelpBubble.h"
#include "KRX/KRXQtGUIComponents/HelpViewer.h"
#include "KRX/KRXQtGUIComponents/ImageManager.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "support/QZTestFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QMouseEvent>
#include <QTextEdit>
#include <QToolButton>

#include <memory>

namespace {

// Feeds small help files to a viewer and follows their bubbles from the read, through the choice
// by tag and the touch that puts them away, to the saved file. Each test sets the scale and writes
// HelpBubbles.txt in a temporary folder before it makes the viewer, because the file is read, and
// its positions scaled, at construction. The viewer sits on a 1024 x 768 area with a layered
// layout, and mAllOff counts its signal that all help is off. The derived edit fixture adds a
// marker file that turns editing on, and drives the edit handles with made-up mouse events.
class HelpViewerTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        UseScale(1.0);
        // The trailing slash matters: file names are appended to this string directly.
        mHelpDirectory = TempPath() + "/Help/";
        QDir().mkpath(mHelpDirectory);
    }
    void TearDown() override
    {
        // The viewer was built on the area and its layout, so it goes before the area, and both go
        // before the pictures and fonts.
        mViewer.reset();
        mArea.reset();
        Down();
        cScreenScaling::ResetForTests();
        cTraceTest::TearDown();
    }
    // The scale is set before the fonts and pictures, which are made for it. SetUp has already
    // made a set at 1.0, so a test that wants another scale has the old set taken down first.
    void UseScale(double s)
    {
        Down();
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(s);
        cProjectFontManager::Init(float(s));
        InitGraphicsGlobals();
        mUp = true;
    }
    void Down()
    {
        if (!mUp)
            return;
        UnInitGraphicsGlobals();
        cImageManager::DeleteInstance();
        cProjectFontManager::Cleanup();
        mUp = false;
    }
    void WriteHelp(const QByteArray& content)
    {
        QFile file(mHelpDirectory + "HelpBubbles.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray ReadHelp() const
    {
        QFile file(mHelpDirectory + "HelpBubbles.txt");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void MakeViewer()
    {
        mArea.reset(new QWidget);
        mArea->resize(1024, 768);
        auto* layout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), mArea.get());
        mViewer.reset(new cHelpViewer(layout, mArea.get(), QString(), mHelpDirectory));
        QObject::connect(mViewer.get(), &cHelpViewer::AllHelpTurnedOff, [this] { ++mAllOff; });
    }
    QStringList ShownTexts() const
    {
        QStringList texts;
        for (cHelpBubble* bubble : mViewer->GetBubbles())
            if (bubble->IsShown())
                texts.append(bubble->GetText());
        texts.sort();
        return texts;
    }

    bool mUp = false;
    QString mHelpDirectory;
    std::unique_ptr<QWidget> mArea;
    std::unique_ptr<cHelpViewer> mViewer;
    int mAllOff = 0;
};

// Coordinates are multiplied by 1.5 on reading and divided on saving: 300 becomes 450 and returns
// as 300, while 41 becomes 61.5, is kept as 62 and returns as 41, since 62 / 1.5 is 41.33. The
// field x, which is no number, counts as 0, the blank line makes no bubble, and About is written
// before Mixer though it was read after it.
TEST_F(HelpViewerTest, ScaledOnReadingAndUnscaledOnSaving)
{
    UseScale(1.5);
    WriteHelp("Mixer|100|20|300|41|Two\\nlines  \n\nAbout|0|0|x|10|<b>Bold</b>\n");
    MakeViewer();
    const QList<cHelpBubble*> bubbles = mViewer->GetBubbles();
    ASSERT_EQ(bubbles.size(), 2);
    cHelpBubble* mixer = bubbles[0]->GetTag() == "Mixer" ? bubbles[0] : bubbles[1];
    EXPECT_EQ(mixer->GetBubblePosition(), QPoint(150, 30));
    EXPECT_EQ(mixer->GetTarget(), QPoint(450, 62)) << "61.5 rounds up";
    EXPECT_EQ(mixer->GetText(), "Two\nlines") << "line feeds restored, the trailing blanks trimmed";

    mViewer->SaveToHelpFile();
    EXPECT_EQ(ReadHelp(), "About|0|0|0|10|<b>Bold</b>\nMixer|100|20|300|41|Two\\nlines\n");
    EXPECT_EQ(QDir(mHelpDirectory).entryList(QDir::Files), QStringList{"HelpBubbles.txt"})
        << "no temporary file is left behind";
    EXPECT_EQ(mViewer->GetBubbles().size(), 2) << "reloaded after saving";
}

// The bar inside the text splits line B into seven fields where six are expected, and the read
// stops there: A is kept and C is not reached. The line number in the error counts from 0.
TEST_F(HelpViewerTest, ASevenFieldLineEndsTheRead)
{
    WriteHelp("A|1|2|3|4|first\nB|1|2|3|4|has | bar\nC|1|2|3|4|never read\n");
    ExpectError("Wrong number of fields in line 'B|1|2|3|4|has | bar'");
    ExpectError("Unable to parse line 1 of help file");
    MakeViewer();
    ASSERT_EQ(mViewer->GetBubbles().size(), 1);
    EXPECT_EQ(mViewer->GetBubbles()[0]->GetTag(), "A");
}

TEST_F(HelpViewerTest, MissingFilesAreLoggedAndLeaveNothing)
{
    ExpectError("Could not open help file");
    ExpectError("Could not open help version file");
    MakeViewer();
    EXPECT_TRUE(mViewer->GetBubbles().isEmpty());
    EXPECT_EQ(cHelpViewer::GetHelpVersion(mHelpDirectory), "");
    QFile version(mHelpDirectory + "Version.txt");
    ASSERT_TRUE(version.open(QIODevice::WriteOnly));
    version.write("  V2.1 \nsecond\n");
    // Closing flushes the text to disk before GetHelpVersion opens the file itself. Of its two
    // lines only the first is the version, with its blanks trimmed.
    version.close();
    EXPECT_EQ(cHelpViewer::GetHelpVersion(mHelpDirectory), "V2.1");
}

// The help set the build ships beside the binaries, where the program reads
// it: every line a bubble, a version for the firmware page, and the screen's
// own tag shows its bubble.
TEST_F(HelpViewerTest, TheShippedHelpSetReadsWhole)
{
    mHelpDirectory = cFileLocations::HelpDirectory();
    QFile file(mHelpDirectory + "HelpBubbles.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // Blank lines are left out because they make no bubble. A malformed line would end the read
    // early and leave fewer bubbles than lines.
    const int lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts).size();
    MakeViewer();
    EXPECT_GT(lines, 0);
    EXPECT_EQ(mViewer->GetBubbles().size(), lines);
    EXPECT_FALSE(cHelpViewer::GetHelpVersion().isEmpty());
    mViewer->SetHelpPath({"UnifiedScreen"});
    EXPECT_EQ(ShownTexts().size(), 1);
}

TEST_F(HelpViewerTest, PathAndOverrideTagsChooseTheBubbles)
{
    WriteHelp("Mixer|10|10|5|5|one\nMixer|60|10|5|5|two\nScenes|10|60|5|5|three\n");
    MakeViewer();
    mAllOff = 0;
    // The empty tag is dropped from the path, and a tag without bubbles, here UnifiedScreen, adds
    // none.
    mViewer->SetHelpPath({"UnifiedScreen", "", "Mixer"});
    EXPECT_EQ(ShownTexts(), (QStringList{"one", "two"}));
    EXPECT_EQ(mViewer->GetShownCount(), 2);
    EXPECT_EQ(mViewer->GetHelpPath(), (QStringList{"UnifiedScreen", "Mixer"}));
    mViewer->Show();

    mViewer->Hide();
    // While a tag is pushed, it decides which bubbles show in place of the path given to
    // SetHelpPath.
    mViewer->PushOverrideHelpTag("Scenes");
    mViewer->SetHelpPath({"Mixer"});
    EXPECT_EQ(ShownTexts(), QStringList{"three"});
    mViewer->PopOverrideHelpTag();
    // This is one pop more than was pushed, and it has to leave the viewer choosing by the path.
    mViewer->PopOverrideHelpTag();
    mViewer->SetHelpPath({"Mixer"});
    EXPECT_EQ(ShownTexts(), (QStringList{"one", "two"}));

    // Touching the last shown bubble turns help off; the first touch does not.
    mAllOff = 0;
    // With two bubbles shown, the first press leaves a count of 1 and no signal, the second a
    // count of 0 and one signal.
    for (cHelpBubble* bubble : mViewer->GetBubbles()) {
        if (!bubble->IsShown())
            continue;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bubble->GetBody(), &press);
        EXPECT_EQ(mAllOff, mViewer->GetShownCount() == 0 ? 1 : 0);
    }
    EXPECT_EQ(mViewer->GetShownCount(), 0);
    EXPECT_EQ(mAllOff, 1);
    // An empty path shows nothing and signals once more that all help is off, though no bubble was
    // showing.
    mViewer->SetHelpPath({});
    EXPECT_TRUE(ShownTexts().isEmpty());
    EXPECT_EQ(mAllOff, 2);
}

// A touch where the user sees the bubble, delivered to the widget under it as
// the window delivers it: on the body's rim or on its text, the bubble goes,
// text and all, and the screen is the one before help came on.
TEST_F(HelpViewerTest, ATouchOnABubbleOrItsTextPutsAllOfItAway)
{
    WriteHelp("Mixer|100|100|50|50|First line<br />second line<br />third and last line\n");
    for (const char* where : {"rim", "text"}) {
        SCOPED_TRACE(where);
        MakeViewer();
        mArea->show();
        // Taken before help comes on, so the comparison at the end finds anything a bubble leaves
        // behind.
        const QImage before = mArea->grab().toImage();
        mViewer->SetHelpPath({"Mixer"});
        mViewer->Show();
        ASSERT_EQ(mViewer->GetShownCount(), 1);
        cHelpBubble* bubble = mViewer->GetBubbles().at(0);
        const QRect text = bubble->GetTextBox()->geometry();
        ASSERT_TRUE(bubble->GetTextBox()->isVisible());
        EXPECT_NE(mArea->grab().toImage(), before) << "the bubble is drawn";
        const QPoint at = std::string(where) == "rim" ? QPoint(bubble->GetBubblePosition().x() + 2, text.center().y())
                                                      : text.center();
        // childAt finds the topmost visible child at the point, so the press goes to the widget
        // that really covers the bubble there, not to one the test chose.
        QWidget* under = mArea->childAt(at);
        ASSERT_NE(under, nullptr);
        const QPoint local = under->mapFrom(mArea.get(), at);
        QMouseEvent press(QEvent::MouseButtonPress, local, under->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, local, under->mapToGlobal(local), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        // In the second round the count still holds the 1 from the first.
        mAllOff = 0;
        QApplication::sendEvent(under, &press);
        QApplication::sendEvent(under, &release);
        EXPECT_EQ(mViewer->GetShownCount(), 0);
        EXPECT_EQ(mAllOff, 1);
        EXPECT_FALSE(bubble->GetTextBox()->isVisible());
        EXPECT_EQ(mArea->grab().toImage(), before) << "nothing of the bubble is left drawn";
        mViewer.reset();
        mArea.reset();
    }
}

// A bar in a text or tag would add a field to its line and end the next read there, so both
// setters refuse it and keep the old value. A line feed is accepted, because saving writes it as a
// backslash and an n.
TEST_F(HelpViewerTest, TheSeparatorNeverEntersABubble)
{
    WriteHelp("Mixer|10|10|5|5|text\n");
    MakeViewer();
    cHelpBubble* bubble = mViewer->GetBubbles()[0];
    ExpectError("refused: it holds the field separator '|'");
    EXPECT_FALSE(bubble->SetText("a|b"));
    EXPECT_EQ(bubble->GetText(), "text");
    bubble->SetNewTag("x|y");
    EXPECT_EQ(bubble->GetTag(), "Mixer");
    EXPECT_TRUE(bubble->SetText("a\nb"));
    mViewer->SaveToHelpFile();
    EXPECT_EQ(ReadHelp(), "Mixer|10|10|5|5|a\\nb\n");
}

TEST_F(HelpViewerTest, ArrowPlaces)
{
    // Body at (100, 100), 200 x 100: centre (200, 150).
    const struct {
        // Places count clockwise from the left half of the top edge, 0, to the upper half of the
        // left edge, 7; -1 means the target lies inside the body.
        int tx, ty, arrow;
    } cases[] = {
        {150, 50, 0}, {250, 50, 1}, {350, 120, 2}, {350, 180, 3}, {250, 250, 4}, {150, 250, 5},
        {50, 180, 6}, {50, 120, 7}, {150, 150, -1}, {100, 100, 0}, // on the corner: the earlier row
        {350, 300, 4}, // beyond the corner along the diagonal: bottom edge
    };
    // The rows follow the line from the body's centre to the target. For (350, 300) it crosses the
    // bottom edge, y = 200, at x = 250, right of the centre, which is place 4; for (350, 180) it
    // crosses the right edge at y = 170, in the lower half, which is place 3.
    for (const auto& c : cases)
        EXPECT_EQ(cHelpBubble::ArrowPosition(100, 100, 200, 100, c.tx, c.ty), c.arrow) << c.tx << "," << c.ty;
}

TEST_F(HelpViewerTest, EditModeFromTheUSBMarkerAddsAndSavesBubbles)
{
    WriteHelp("Mixer|10|10|5|5|text\n");
    const QString usb = TempPath() + "/usb/";
    const QString marker = usb + cFileLocations::HelpEnableEditFileUSBPath();
    QDir().mkpath(QFileInfo(marker).absolutePath());
    // An empty file is enough, as its presence alone turns editing on. The temporary QFile creates
    // it and closes it at once.
    QFile(marker).open(QIODevice::WriteOnly);
    mArea.reset(new QWidget);
    auto* layout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), mArea.get());
    mViewer.reset(new cHelpViewer(layout, mArea.get(), usb, mHelpDirectory));
    ASSERT_TRUE(mViewer->IsEditMode());

    mViewer->CreateNewHelpBubble();
    EXPECT_EQ(mViewer->GetBubbles().size(), 1) << "no help path: nothing made";
    mViewer->SetHelpPath({"UnifiedScreen", "Scenes"});
    // The new bubble is filed under the last tag of the path, Scenes, and starts with a default
    // position, target and text.
    mViewer->CreateNewHelpBubble();
    ASSERT_EQ(mViewer->GetBubbles().size(), 2);
    mViewer->SaveToHelpFile();
    EXPECT_EQ(ReadHelp(), "Mixer|10|10|5|5|text\nScenes|462|70|562|90|Enter text\n");

    // Without the marker the same folder gives a viewer that cannot edit.
    QFile::remove(marker);
    cHelpViewer plain(nullptr, nullptr, usb, mHelpDirectory);
    EXPECT_FALSE(plain.IsEditMode());
}

// Adds a viewer in edit mode and the means to press and drag its handles. WriteHelp has to come
// before MakeEditingViewer, or the viewer finds no bubbles to edit.
class HelpEditTest : public HelpViewerTest
{
protected:
    void MakeEditingViewer()
    {
        const QString usb = TempPath() + "/usb/";
        const QString marker = usb + cFileLocations::HelpEnableEditFileUSBPath();
        QDir().mkpath(QFileInfo(marker).absolutePath());
        QFile(marker).open(QIODevice::WriteOnly);
        mArea.reset(new QWidget);
        mArea->resize(1024, 768);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), mArea.get());
        mViewer.reset(new cHelpViewer(mLayout, mArea.get(), usb, mHelpDirectory));
        ASSERT_TRUE(mViewer->IsEditMode());
        // Picked by its position among the viewer's tool buttons, so creating them in another
        // order would pick a different one. value gives null when there are fewer than two.
        mSave = mViewer->findChildren<QToolButton*>().value(1);
    }
    cHelpBubble* Bubble(const QString& text) const
    {
        for (cHelpBubble* bubble : mViewer->GetBubbles())
            if (bubble->GetText() == text)
                return bubble;
        return nullptr;
    }
    static void SendPress(QWidget* widget)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), QPointF(3, 3), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
    }
    // Sends a move with the left button held. The position inside the handle stays at (3, 3); the
    // window and global positions carry the place to drag to.
    static void DragTo(QWidget* handle, QPointF windowPos)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), windowPos, windowPos, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(handle, &move);
    }

    cLayeredWidgetLayout* mLayout = nullptr;
    QToolButton* mSave = nullptr;
};

TEST_F(HelpEditTest, HandlesChooserAndDeleteButtonGoOnTheLayerWithTheBubble)
{
    WriteHelp("Mixer|100|100|50|50|first\nMixer|300|300|400|200|second\nOther|10|10|5|5|third\n");
    MakeEditingViewer();
    int dirty = 0;
    for (cHelpBubble* bubble : mViewer->GetBubbles())
        QObject::connect(bubble, &cHelpBubble::DirtyChanged, [&] { ++dirty; });
    mViewer->SetHelpPath({"UnifiedScreen", "Mixer"});
    mViewer->Show();
    cHelpBubble* first = Bubble("first");
    ASSERT_NE(first, nullptr);
    const QList<QWidget*> edit = first->GetEditWidgets();
    ASSERT_EQ(edit.size(), 5);
    EXPECT_EQ(edit[4], first->GetTextBox());
    const QSize body = first->GetBodySize();
    // Both handles and the delete button are 30 x 30 and centred on their point, so a bubble at
    // (100, 100) puts the move handle's corner at 85. The tests pick these widgets by index, so
    // their order must hold.
    EXPECT_EQ(edit[0]->geometry(), QRect(85, 85, 30, 30)) << "move handle on the bubble's corner";
    EXPECT_EQ(edit[1]->geometry(), QRect(35, 35, 30, 30)) << "target handle on the target";
    EXPECT_EQ(edit[2]->geometry(), QRect(100, 100 + body.height() + 5, body.width(), 20));
    EXPECT_EQ(edit[3]->geometry(), QRect(100 + body.width() - 15, 85, 30, 30)) << "delete on the top-right corner";

    // On the help layer: body, bubble, then the edit widgets in order.
    const QList<QWidget*> layer = mLayout->LayerWidgets(cHelpViewer::kHelpLayer);
    const int at = layer.indexOf(first->GetBody());
    ASSERT_GE(at, 0);
    // The seven entries are the body, the bubble and the five edit widgets, next to each other
    // with nothing of another bubble between them.
    EXPECT_EQ(layer.mid(at, 7), (QList<QWidget*>{first->GetBody(), first, edit[0], edit[1], edit[2], edit[3], edit[4]}));
    EXPECT_EQ(mLayout->LayerWidgets(cHelpViewer::kHelpLayer).indexOf(Bubble("third")), -1) << "not on the path";

    // The chooser offers the path with the bubble's tag chosen, and filling
    // it is no edit.
    EXPECT_EQ(first->GetTagChooser()->count(), 2);
    EXPECT_EQ(first->GetTagChooser()->currentText(), "Mixer");
    EXPECT_EQ(dirty, 0);
    EXPECT_FALSE(mSave->isEnabled());

    mViewer->Hide();
    EXPECT_EQ(mLayout->LayerWidgets(cHelpViewer::kHelpLayer), QList<QWidget*>{});
}

TEST_F(HelpEditTest, DraggedRetaggedAndDeletedBubblesAreSavedSo)
{
    UseScale(1.5);
    WriteHelp("Mixer|100|100|50|50|first\nMixer|300|300|400|200|second\nMixer|20|20|5|5|third\n");
    MakeEditingViewer();
    mViewer->SetHelpPath({"UnifiedScreen", "Mixer"});
    mViewer->Show();
    cHelpBubble* first = Bubble("first");
    ASSERT_NE(first, nullptr);

    // Handles follow the pointer's window position, whole pixels.
    DragTo(first->GetEditWidgets()[0], QPointF(450.7, 300.2));
    EXPECT_EQ(first->GetBubblePosition(), QPoint(450, 300));
    EXPECT_EQ(first->GetEditWidgets()[0]->geometry().topLeft(), QPoint(435, 285));
    EXPECT_TRUE(mSave->isEnabled());
    DragTo(first->GetEditWidgets()[1], QPointF(600, 150));
    EXPECT_EQ(first->GetTarget(), QPoint(600, 150));
    EXPECT_EQ(first->GetEditWidgets()[1]->geometry().topLeft(), QPoint(585, 135));

    // Another tag from the chooser refiles the bubble under it.
    cHelpBubble* second = Bubble("second");
    second->GetTagChooser()->setCurrentText("UnifiedScreen");
    EXPECT_EQ(second->GetTag(), "UnifiedScreen");

    // Delete takes the bubble off the layer and out of the file.
    cHelpBubble* third = Bubble("third");
    ASSERT_NE(third, nullptr);
    QWidget* deleteButton = third->GetEditWidgets()[3];
    SendPress(deleteButton);
    EXPECT_EQ(Bubble("third"), nullptr);
    EXPECT_EQ(mLayout->LayerWidgets(cHelpViewer::kHelpLayer).indexOf(third), -1);

    mViewer->SaveToHelpFile();
    // Dividing by 1.5 turns the dragged position (450, 300) into 300|200 and the target (600, 150)
    // into 400|100. The second bubble returns with the numbers it was read with, under its new
    // tag.
    EXPECT_EQ(ReadHelp(), "Mixer|300|200|400|100|first\nUnifiedScreen|300|300|400|200|second\n");
    EXPECT_FALSE(mSave->isEnabled());
}

TEST_F(HelpEditTest, EditedTextKeepsOnlyBoldBreaksAndImages)
{
    WriteHelp("Mixer|100|100|50|50|plain\n");
    MakeEditingViewer();
    mViewer->SetHelpPath({"Mixer"});
    mViewer->Show();
    cHelpBubble* bubble = mViewer->GetBubbles().value(0);
    ASSERT_NE(bubble, nullptr);
    // The text box turns the markup into a document of its own, from which the bubble's text is
    // taken back: bold and breaks survive, and the entities come back as plain characters.
    bubble->GetTextBox()->setHtml("Turn <b>Gain</b> &amp; trim<br />to 5 &lt; 6");
    EXPECT_EQ(bubble->GetText(), "Turn <b>Gain</b> & trim<br />to 5 < 6");
    EXPECT_TRUE(mSave->isEnabled());

    // The field separator never enters the text: the last good text stays.
    AllowError("refused");
    bubble->GetTextBox()->setPlainText("a|b");
    EXPECT_EQ(bubble->GetText(), "Turn <b>Gain</b> & trim<br />to 5 < 6");
}

} // namespace
