// The channel strip tile over the holder's channel model: names, labels,
// sizes at two scaling factors, stereo partners, the invalid and blank tiles,
// following renames and colours, selection and painting.
#include "ChannelStripsFixture.h"

#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QVBoxLayout>

#include <QImage>

namespace {

using ChannelStripWidgetTest = cChannelStripsTest;
using ChannelStripWidgetLargeTest = cChannelStripsTestLarge;

// The helper fixes the constructor's third argument to true, which gives the tile its Fixed
// vertical size policy. A test that wants a tile able to grow in height has to call the
// constructor itself with false there.
std::unique_ptr<cChannelStripWidget> Tile(sChannelStripKey key, bool showType = true, bool separate = true,
                                          Qt::Orientation orientation = Qt::Vertical, int width = 0,
                                          bool frame = true)
{
    return std::make_unique<cChannelStripWidget>(key, frame, true, showType, separate, orientation, width);
}

// Each call renders the widget afresh into an image, so two calls around a state change can be
// compared. The point counts from the widget's top left corner, so give the tile its size first.
QColor PixelAt(QWidget& widget, QPoint point)
{
    return widget.grab().toImage().pixelColor(point);
}

TEST_F(ChannelStripWidgetTest, AnInputTileIsNamedAndSizedForItsOptions)
{
    // Key numbers count from zero while the texts count from one: number 4 gives "Input Channel
    // Strip 5" and ends the ID text with 5.
    auto tile = Tile({eInputChannelStrip, 4});
    EXPECT_EQ(tile->objectName(), "Input Channel Strip 5");
    EXPECT_TRUE(tile->IsValid());
    EXPECT_EQ(tile->GetIdText(), "1 5");
    EXPECT_EQ(tile->sizeHint(), QSize(27, 98));
    EXPECT_EQ(tile->minimumSizeHint(), tile->sizeHint());
    // The tile already has its hinted size here, with no layout, show or resize having run.
    EXPECT_EQ(tile->size(), QSize(27, 98));
    // Inputs 5 and 6 are a stereo pair.
    EXPECT_EQ(tile->GetLabelText(), "StIp\n5/6");
    EXPECT_EQ(Tile({eInputChannelStrip, 2})->GetLabelText(), "Ip\n3");
    EXPECT_EQ(tile->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // With this attribute a successful close() makes Qt delete the widget. A tile held in a
    // unique_ptr must therefore not be closed, or it would be deleted twice.
    EXPECT_TRUE(tile->testAttribute(Qt::WA_DeleteOnClose));

    // A horizontal name needs a wider tile; a larger asked width wins.
    EXPECT_EQ(Tile({eInputChannelStrip, 4}, true, true, Qt::Horizontal)->sizeHint(), QSize(62, 98));
    // With separate false the type and number share one line, which needs 40 pixels instead of 27.
    EXPECT_EQ(Tile({eInputChannelStrip, 4}, true, false, Qt::Vertical)->sizeHint(), QSize(40, 98));
    EXPECT_EQ(Tile({eInputChannelStrip, 4}, true, true, Qt::Vertical, 89)->sizeHint(), QSize(89, 98));
    auto expanding = std::make_unique<cChannelStripWidget>(sChannelStripKey{eInputChannelStrip, 4}, true, false,
                                                           true, true, Qt::Vertical, 0);
    EXPECT_EQ(expanding->sizePolicy().verticalPolicy(), QSizePolicy::MinimumExpanding);
    EXPECT_EQ(expanding->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
}

TEST_F(ChannelStripWidgetLargeTest, SizesScaleTruncatedAtOneAndAHalf)
{
    // Two lines: trunc(6) + trunc(34.5) = 40 beats the vertical name's 38.
    EXPECT_EQ(Tile({eInputChannelStrip, 4})->sizeHint(), QSize(40, 147));
    // Hiding the type does not narrow the tile. The width follows the separate flag: 60 for one
    // line and 40 for two, the same as with the type shown.
    EXPECT_EQ(Tile({eInputChannelStrip, 4}, false, false, Qt::Vertical)->sizeHint(), QSize(60, 147));
    EXPECT_EQ(Tile({eInputChannelStrip, 4}, false, true, Qt::Vertical)->sizeHint(), QSize(40, 147));
    // Truncation applies to the parts and not to the total: the 62 pixels of factor 1 times 1.5
    // would be 93, yet the width is 91. The height of 98 scales exactly to 147.
    EXPECT_EQ(Tile({eInputChannelStrip, 4}, true, true, Qt::Horizontal)->sizeHint(), QSize(91, 147));
    // One line: trunc(6) + trunc(54) = 60 beats the vertical name's 38.
    EXPECT_EQ(Tile({eInputChannelStrip, 4}, true, false, Qt::Vertical)->sizeHint(), QSize(60, 147));
    auto tile = Tile({eInputChannelStrip, 4});
    // A tile can lack a name plate, as a blank one does, so the test stops here rather than follow
    // a null pointer.
    ASSERT_NE(tile->GetNamePlate(), nullptr);
    EXPECT_EQ(tile->GetNamePlate()->minimumSize(), QSize(28, 81));
    EXPECT_EQ(tile->GetPanelLayout()->contentsMargins(), QMargins(1, 3, 1, 6));
    EXPECT_EQ(tile->GetPanelLayout()->spacing(), 4);
}

TEST_F(ChannelStripWidgetTest, LabelsFollowTypeNumberAndOptions)
{
    struct sCase {
        sChannelStripKey key;
        bool showType;
        bool separate;
        QString label;
        QString objectName;
    };
    // The main's text is asked from the utility instead of being written out. In the two-line case
    // each of its spaces becomes a line break.
    const QString main = cProjectUIUtility::GetMainChannelTypeDescription(0);
    const sCase cases[] = {
        {{eInputChannelStrip, 0}, true, true, "Ip\n1", "Input Channel Strip 1"},
        {{eInputChannelStrip, 0}, true, false, "Ip 1", "Input Channel Strip 1"},
        {{eInputChannelStrip, 0}, false, true, "1", "Input Channel Strip 1"},
        // Stereo pairs: the short stereo prefix and the pair's numbers.
        {{eInputChannelStrip, 4}, true, true, "StIp\n5/6", "Input Channel Strip 5"},
        {{eInputChannelStrip, 4}, false, false, "5/6", "Input Channel Strip 5"},
        // More than five characters: broken after the slash.
        {{eInputChannelStrip, 126}, false, false, "127/\n128", "Input Channel Strip 127"},
        {{eMonoAuxChannelStrip, 1},
         true,
         false,
         cProjectUIUtility::GetChannelTypeShortName(eMonoAuxChannelStrip, true) + " 2",
         cProjectUIUtility::GetChannelTypeFullName(eMonoAuxChannelStrip, true) + " Channel Strip 2"},
        {{eMainChannelStrip, 0}, true, true, QString(main).replace(" ", "\n"),
         cProjectUIUtility::GetChannelTypeFullName(eMainChannelStrip, true) + " Channel Strip 1"},
        {{eMainChannelStrip, 0}, true, false, main,
         cProjectUIUtility::GetChannelTypeFullName(eMainChannelStrip, true) + " Channel Strip 1"},
    };
    // The options change the label but not the object name, which carries the full type name and
    // the one-based number. Input 4 is "Input Channel Strip 5" whether its label reads "StIp\n5/6"
    // or "5/6".
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        auto tile = Tile(c.key, c.showType, c.separate);
        EXPECT_EQ(tile->GetLabelText(), c.label);
        EXPECT_EQ(tile->objectName(), c.objectName);
        // How the label is spread over displays depends on the font's width, so breaks are removed
        // from both sides before comparing. {"StIp", "5/6"} and {"StIp\n5/6"} both become
        // "StIp5/6". The label is copied first because remove() changes the string it is called
        // on.
        EXPECT_EQ(tile->GetLabelLines().join("\n").remove('\n'), QString(c.label).remove('\n'));
    }
}

TEST_F(ChannelStripWidgetTest, TheRightOfAStereoPairShowsTheLeft)
{
    cChannel* left = Channel(eInputChannelStrip, 4);
    ASSERT_NE(left, nullptr);
    left->SetName("Keys");
    Pump();
    auto right = Tile({eInputChannelStrip, 5});
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma inside the key would split the macro's argument.
    EXPECT_EQ(right->GetGivenKey(), (sChannelStripKey{eInputChannelStrip, 5}));
    EXPECT_EQ(right->GetShownKey(), (sChannelStripKey{eInputChannelStrip, 4}));
    EXPECT_EQ(right->GetIdText(), "1 5");
    EXPECT_EQ(right->GetLabelText(), "StIp\n5/6");
    EXPECT_EQ(right->GetShownName(), left->GetName().left(6));
    // The object name follows the shown key and not the given one; the given number 5 would have
    // ended in 6.
    EXPECT_EQ(right->objectName(), "Input Channel Strip 5");
}

TEST_F(ChannelStripWidgetTest, AMissingChannelOrUnconfiguredFXSendIsInvalid)
{
    // The worked example has two mono FX sends and no third; a mono aux 3 is
    // missing too.
    for (sChannelStripKey key : {sChannelStripKey{eMonoFXSendChannelStrip, 2},
                                 sChannelStripKey{eMonoAuxChannelStrip, 2}}) {
        SCOPED_TRACE(int(key.mNumber));
        auto tile = Tile(key);
        EXPECT_FALSE(tile->IsValid());
        // With no channel to resolve to, the shown key stays the given one.
        EXPECT_EQ(tile->GetShownKey(), key);
        // "INVALID" has seven letters, one more than the six a channel's name is cut to, so it
        // must bypass that cut.
        EXPECT_EQ(tile->GetShownName(), "INVALID");
        EXPECT_EQ(tile->GetColour(), QColor(255, 255, 255, 200));
        ASSERT_NE(tile->GetPanel(), nullptr);
        EXPECT_TRUE(tile->GetPanel()->GetStyleKey().contains("CONSTRUCTION_STRIPES"));
        // The colour of an invalid tile never reaches its background.
        tile->SetColour(QColor(10, 200, 10));
        EXPECT_TRUE(tile->GetPanel()->GetStyleKey().contains("CONSTRUCTION_STRIPES"));
    }
    // A configured FX send is valid.
    EXPECT_TRUE(Tile({eMonoFXSendChannelStrip, 1})->IsValid());
    // Long invalid names are not cut.
    EXPECT_EQ(Tile({eMonoAuxChannelStrip, 2})->GetName(), "INVALID");
}

TEST_F(ChannelStripWidgetTest, AnOutOfRangeTypeIsLoggedAndStillBuilt)
{
    // The message is logged while the tile is being constructed, so the expectation has to be set
    // before the call to Tile.
    ExpectError("Creating channel strip with invalid type 17");
    auto tile = Tile({eChannelStripType(17), 0});
    EXPECT_FALSE(tile->IsValid());
    EXPECT_EQ(tile->GetShownName(), "INVALID");
    EXPECT_EQ(tile->sizeHint(), QSize(27, 98));
}

TEST_F(ChannelStripWidgetTest, AMIDIStripTheHighestTypeIsAChannel)
{
    cChannel* midi = Channel(eMIDIChannelStrip, 3);
    ASSERT_NE(midi, nullptr);
    auto tile = Tile({eMIDIChannelStrip, 3});
    EXPECT_TRUE(tile->IsValid());
    EXPECT_EQ(tile->GetShownName(), midi->GetName().left(6));
    EXPECT_EQ(tile->GetIdText(), "16 4");
}

TEST_F(ChannelStripWidgetTest, ABlankTileHasNoPanelAndPaintsSpacer)
{
    // An empty key means a blank place, which is a different state from an invalid tile: that one
    // still has a panel and a name.
    auto blank = Tile({});
    EXPECT_TRUE(blank->IsBlank());
    EXPECT_EQ(blank->GetPanel(), nullptr);
    EXPECT_EQ(blank->GetNamePlate(), nullptr);
    EXPECT_TRUE(blank->GetLabelText().isEmpty());
    EXPECT_TRUE(blank->objectName().isEmpty());
    blank->resize(blank->sizeHint());
    // Frame: black border, white wash inside, the rotated text in grey.
    QImage image = blank->grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 40), QColor(0, 0, 0));
    // The rectangle (0, 0)-(width - 2, height - 2) is outlined on its outer
    // edge, so the last column and row are the border's.
    EXPECT_EQ(image.pixelColor(blank->width() - 1, 40), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(10, blank->height() - 1), QColor(0, 0, 0));
    // Somewhere in the middle band the spacer text left a mark.
    int marked = 0;
    // The scan covers 60 rows of 17 columns, 1020 pixels, and counts those that differ from the
    // plain wash at (3, 3). Asking for more than 10 avoids relying on exact glyph shapes, which
    // vary with the font.
    for (int y = 20; y < 80; ++y)
        for (int x = 5; x < 22; ++x)
            marked += image.pixelColor(x, y) != image.pixelColor(3, 3);
    EXPECT_GT(marked, 10);

    // Without a frame nothing is painted.
    auto bare = Tile({}, true, true, Qt::Vertical, 0, false);
    bare->resize(bare->sizeHint());
    QImage none(bare->size(), QImage::Format_ARGB32);
    none.fill(Qt::transparent);
    // Passing DrawChildren alone leaves out Qt's default DrawWindowBackground flag. Otherwise the
    // window background would fill the transparent image and hide that the tile itself painted
    // nothing.
    bare->render(&none, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(none.pixelColor(0, 40).alpha(), 0);

    // A fixed-width spacer keeps the width given.
    blank->SetIsFixedWidthSpacer(9);
    // A fixed-width spacer no longer counts as blank. Its size hint has width 0, so the real width
    // has to be read from the widget and not from the hint.
    EXPECT_FALSE(blank->IsBlank());
    EXPECT_EQ(blank->sizeHint(), QSize(0, 98));
    EXPECT_EQ(blank->width(), 9);
}

TEST_F(ChannelStripWidgetTest, NamesAreCutToSixAndFollowTheChannel)
{
    cChannel* input = Channel(eInputChannelStrip, 0);
    // The tile is built before the rename and the colour change, so the later checks prove that it
    // follows its channel and does not merely read it once.
    auto tile = Tile({eInputChannelStrip, 0});
    mHolder->GetUINameColourManager()->SetName(sChannelStripKey{eInputChannelStrip, 0}, "Overhead1");
    Pump();
    // The channel keeps all nine characters; the cut to "Overhe" happens in the tile.
    ASSERT_EQ(input->GetName(), "Overhead1");
    EXPECT_EQ(tile->GetShownName(), "Overhe");
    EXPECT_EQ(tile->GetName(), "Overhe");
    // Passing false as the second argument switches the cut off for this call.
    tile->SetName("Overhead1", false);
    EXPECT_EQ(tile->GetShownName(), "Overhead1");

    mHolder->GetUINameColourManager()->SetColour(sChannelStripKey{eInputChannelStrip, 0}, eLCDBacklightColours(3));
    Pump();
    QColor expected = cProjectUIUtility::GetQColour(eLCDBacklightColours(3));
    expected = cUIUtility::GetPastel(expected, 60);
    expected.setAlpha(200);
    EXPECT_EQ(tile->GetColour(), expected);
    // darker(200) halves the brightness. The panel's background then gets alpha 100, while the
    // colour the tile reports keeps alpha 200, so the two must not be compared directly.
    QColor background = expected.darker(200);
    background.setAlpha(100);
    EXPECT_EQ(tile->GetPanel()->GetStyleKey(),
              cStyledPanel::ConstructCustomPanelStyle("DEFAULT", background, QColor(), QString()));
}

TEST_F(ChannelStripWidgetTest, SelectionPaintsTheFrameYellow)
{
    // The frame shows where no panel covers it: on blank places of a row.
    auto tile = Tile({});
    tile->resize(tile->sizeHint());
    const QColor before = PixelAt(*tile, QPoint(2, 2));
    // ToggleSelected returns the new state, true when the tile has just become selected.
    EXPECT_TRUE(tile->ToggleSelected());
    EXPECT_TRUE(tile->IsSelected());
    const QColor selected = PixelAt(*tile, QPoint(2, 2));
    EXPECT_NE(before, selected);
    // (255, 200, 0) at alpha 200 over the grab's background.
    EXPECT_GT(selected.red(), 200);
    // Alpha 200 of 255 gives the yellow about 78 percent of the result. Green is then at least
    // about 157 and blue at most about 55, whatever lies beneath, so these limits hold on any
    // background.
    EXPECT_GT(selected.green(), 150);
    EXPECT_LT(selected.blue(), 80);
    EXPECT_FALSE(tile->ToggleSelected());
    EXPECT_EQ(PixelAt(*tile, QPoint(2, 2)), before);
}

TEST_F(ChannelStripWidgetTest, ADisabledTileShowsItsOverlay)
{
    auto tile = Tile({eInputChannelStrip, 0});
    // The parent must be a shown window, since isVisible() is false below a hidden one, and
    // setParent() hides the widget, so show() has to follow it. The unique_ptr deletes the tile at
    // the end of the test, before the fixture resets the window, so it is not deleted twice.
    tile->setParent(Window());
    tile->show();
    tile->resize(27, 120);
    // The overlay lies one pixel inside each edge and follows a resize: 27 - 2 = 25 wide and 120 -
    // 2 = 118 high.
    EXPECT_EQ(tile->DisabledOverlay()->geometry(), QRect(1, 1, 25, 118));
    tile->setEnabled(false);
    EXPECT_TRUE(tile->DisabledOverlay()->isVisible());
    EXPECT_TRUE(tile->DisabledOverlay()->testAttribute(Qt::WA_NoMousePropagation));
    // Among sibling widgets the last child is stacked on top, so the overlay covers the panel.
    EXPECT_EQ(tile->children().last(), tile->DisabledOverlay());
    tile->setEnabled(true);
    EXPECT_FALSE(tile->DisabledOverlay()->isVisible());
    EXPECT_FALSE(tile->DisabledOverlay()->testAttribute(Qt::WA_NoMousePropagation));
}

TEST_F(ChannelStripWidgetTest, ACopyHasTheGivenKeyAndOptionsAndNoParent)
{
    // The source has a parent, a right-hand key and options unlike the helper's defaults, so a
    // copy that dropped one of the checked values would show up.
    auto right = std::make_unique<cChannelStripWidget>(sChannelStripKey{eInputChannelStrip, 5}, true, true, false,
                                                       false, Qt::Horizontal, 70, Window());
    cChannelStripWidget copy(*right);
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_EQ(copy.GetGivenKey(), (sChannelStripKey{eInputChannelStrip, 5}));
    EXPECT_EQ(copy.GetShownKey(), (sChannelStripKey{eInputChannelStrip, 4}));
    EXPECT_EQ(copy.GetWidth(), 70);
    EXPECT_FALSE(copy.ShowsType());
    EXPECT_EQ(copy.GetNameOrientation(), Qt::Horizontal);
    EXPECT_EQ(copy.sizeHint(), right->sizeHint());
}

TEST_F(ChannelStripWidgetTest, AWideFirstLineIsSplitOverTwoDisplays)
{
    // One line with the type: "StIp 5/6" is wider than a 27-pixel tile.
    auto tile = Tile({eInputChannelStrip, 4}, true, true, Qt::Vertical, 0);
    // A first line that fits stays in one display with its break.
    EXPECT_EQ(Tile({eInputChannelStrip, 0})->GetLabelLines(), QStringList{"Ip\n1"});
    // The stereo label's first line is wider than 27 - 2 + 1 pixels in the
    // label font: it is split and the rest centred below.
    QFontMetrics metrics(cFontManager::Instance()->mStyleWhite10Bold.mFont->mQFont);
    // The font's width depends on the platform, so the expected lines are chosen by measuring. At
    // exactly 26 pixels the text still fits and stays in one display.
    if (metrics.horizontalAdvance("StIp") > 26)
        EXPECT_EQ(tile->GetLabelLines(), (QStringList{"StIp", "5/6"}));
    else
        EXPECT_EQ(tile->GetLabelLines(), QStringList{"StIp\n5/6"});
}

} // namespace

namespace {

TEST_F(ChannelStripWidgetTest, ATileFromAChannelTakesItsKey)
{
    cChannelStripWidget fromChannel(Channel(eMonoGroupChannelStrip, 1), true, true, true, true, Qt::Vertical, 0);
    EXPECT_EQ(fromChannel.GetGivenKey(), (sChannelStripKey{eMonoGroupChannelStrip, 1}));
    EXPECT_TRUE(fromChannel.IsValid());
    // The cast selects the constructor taking a channel. A null channel gives a blank tile, not
    // one marked "INVALID", though IsValid() is false for both.
    cChannelStripWidget fromNothing(static_cast<cChannel*>(nullptr), true, true, true, true, Qt::Vertical, 0);
    EXPECT_TRUE(fromNothing.IsBlank());
    EXPECT_FALSE(fromNothing.IsValid());
}

// Inputs 99 and 100 a stereo pair: a number text of six characters.
class ChannelStripWidgetPairOf99Test : public cChannelStripsTest
{
protected:
    // Pair indices count from zero: pair 49 holds the key numbers 98 and 99, shown as 99/100. The
    // list replaces the fixture's own pairs, so inputs 5/6 and 127/128 are not set stereo here.
    std::vector<int> StereoInputPairs() const override { return {49}; }
};

TEST_F(ChannelStripWidgetPairOf99Test, ANumberOfSixCharactersIsBrokenAfterTheSlash)
{
    EXPECT_EQ(Tile({eInputChannelStrip, 98}, false, false)->GetLabelText(), "99/\n100");
    // Number 96 belongs to pair 48, which is not in the list, so the label is a single number with
    // no slash to break at.
    EXPECT_EQ(Tile({eInputChannelStrip, 96}, false, false)->GetLabelText(), "97");
}

} // namespace
