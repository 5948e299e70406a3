// The label widget: what each setter invalidates, the alignment word, the
// cached rendering and its sizes, the painted pixels of text, border and
// background, vertical and tight captions, and the outlined relative.
#include "KRX/KRXQtGUIComponents/ColourPalette.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/TextBoundsCache.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "support/QZTestFixture.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEvent>

#include <functional>
#include <thread>

namespace {

// Reads the display's inner state and counts rebuilds of its rendering.
class cProbedTextDisplay : public cTextDisplay
{
public:
    using cTextDisplay::cTextDisplay;

    bool SizeCacheValid() const { return mSizeCacheValid; }
    bool PixmapDirty() const { return mPixmapDirty; }
    int AlignmentWord() const { return mAlignment; }
    const QPixmap& CachedPixmap() const { return mPixmap; }
    QRect Document() const { return DocumentRect(); }
    // Returns the address, so a test can tell that the display points at the font manager's own
    // record and not at an equal copy.
    const sFont* Font() const { return mFont; }
    const QColor* TextColour() const { return mTextColour; }
    // Runs the paint handler as the toolkit would for the whole widget.
    void PaintNow()
    {
        QPaintEvent event(rect());
        paintEvent(&event);
    }

    QPixmap CreatePixmap() override
    {
        // Counts before forwarding to the real rendering. CreatePixmap is virtual, so direct calls
        // and those made by Render() count too; tests therefore compare against a count taken
        // beforehand.
        ++mRebuilds;
        return cTextDisplay::CreatePixmap();
    }
    int mRebuilds = 0;
};

class TextDisplayTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes up first and goes down last. The font manager must be initialised
        // before its instance is fetched, and before a test builds a display from its styles.
        cTraceTest::SetUp();
        cFontManager::Init(1.0f);
        mFonts = cFontManager::Instance();
    }
    void TearDown() override
    {
        // Displays are locals of the test bodies, so they are gone before the fonts they point to
        // are released here.
        cFontManager::Cleanup();
        cTraceTest::TearDown();
    }

    // Borrowed from the font manager, not owned. A test that cleans up and initialises the manager
    // again must fetch this anew, since the old pointer no longer holds.
    const cFontManager* mFonts = nullptr;
};

bool IsColour(QRgb pixel, const QColor& colour)
{
    // Exact comparison of all four channels, alpha included. A blended pixel at the edge of a
    // letter matches neither the text colour nor the background.
    return pixel == colour.rgba();
}

int CountPixels(const QImage& image, const std::function<bool(QRgb)>& test)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// The bounds of the pixels with some ink (alpha above half).
QRect InkBounds(const QImage& image)
{
    // Starts as a null rectangle, and uniting with a null rectangle yields the other one, so the
    // first inked pixel sets the bounds. Without ink the result stays empty, which callers check
    // before they use its edges.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QImage Render(cTextDisplay& display)
{
    // Builds a new rendering directly instead of reading the kept pixmap, so the result reflects
    // the current settings whether or not the display is marked dirty. A null pixmap comes out as
    // a null image.
    return display.CreatePixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(TextDisplayTest, NewDisplayTakesTheDefaults)
{
    cProbedTextDisplay display;
    EXPECT_TRUE(display.GetText().isEmpty());
    EXPECT_EQ(display.Font(), &mFonts->mFont10);
    EXPECT_EQ(display.TextColour(), &COLOUR_000000);
    // 0x484 is AlignHCenter (0x004) with AlignVCenter (0x080) and TextExpandTabs (0x400). The text
    // flag shares the word with the alignment, but Alignment() on the next line returns 0x84
    // without it.
    EXPECT_EQ(display.AlignmentWord(), 0x484);
    EXPECT_EQ(display.Alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(display.Indent(), -1);
    EXPECT_EQ(display.Margin(), 0);
    EXPECT_EQ(display.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    EXPECT_EQ(display.sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    EXPECT_EQ(display.sizePolicy().controlType(), QSizePolicy::Label);
    EXPECT_FALSE(display.PixmapDirty());
    EXPECT_TRUE(display.CachedPixmap().isNull());

    cProbedTextDisplay styled("Caption", mFonts->mStyleWhite12);
    EXPECT_EQ(styled.GetText(), "Caption");
    EXPECT_EQ(styled.Font(), &mFonts->mFont12);
    EXPECT_EQ(styled.TextColour(), &COLOUR_FFFFFF);
    // Goes through Qt's property system. Had "Text" not been declared, setProperty would merely
    // add a dynamic property and GetText() would still return "Caption", so the check through
    // GetText() is the telling one.
    styled.setProperty("Text", "Other");
    EXPECT_EQ(styled.GetText(), "Other");
    EXPECT_EQ(styled.property("Text").toString(), "Other");
}

// A text shown again takes the size measured for it, which must be the size
// a fresh display measures: after the font, the margin or the minimum width
// changed, every text is measured anew.
TEST_F(TextDisplayTest, ATextShownAgainHasTheSizeAFreshDisplayMeasures)
{
    const sFontStyle black10 = mFonts->mStyleBlack10;
    const sFontStyle black12 = mFonts->mStyleBlack12;
    // The reference: a new display whose margin and minimum width are set before its first
    // sizeHint(), so it has no earlier size of its own to fall back on.
    auto fresh = [](const QString& text, const sFontStyle& style, int margin, int minimumWidth) {
        cTextDisplay display(text, style);
        display.SetMargin(margin);
        display.setMinimumWidth(minimumWidth);
        return display.sizeHint();
    };
    cTextDisplay display("-12.5", black10);
    // "iii" and "WWW": texts of one length are not of one width.
    const QStringList texts = {"-12.5", "3", "Wide text here", "3", "-12.5", "iii", "WWW", "iii"};
    // The repeats matter here: "3", "-12.5" and "iii" come back after other texts, so a size
    // remembered for the wrong text would show up.
    for (const QString& text : texts) {
        display.SetText(text);
        EXPECT_EQ(display.sizeHint(), fresh(text, black10, 0, 0)) << text.toStdString();
    }
    display.SetFontStyle(black12);
    // Guards the loop below: if both fonts gave "3" the same size, a size left over from the old
    // font would pass unnoticed.
    ASSERT_NE(fresh("3", black12, 0, 0), fresh("3", black10, 0, 0));
    for (const QString& text : texts) {
        display.SetText(text);
        EXPECT_EQ(display.sizeHint(), fresh(text, black12, 0, 0)) << "font " << text.toStdString();
    }
    // "3" was last measured with margin 0, so a remembered size that ignored the margin would come
    // out too small here.
    display.SetMargin(5);
    display.SetText("3");
    EXPECT_EQ(display.sizeHint(), fresh("3", black12, 5, 0));
    // setMinimumWidth alone does not drop the cached size. The SetText calls after it do, and "3"
    // must then be at least 200 wide although it was measured earlier without that limit.
    display.setMinimumWidth(200);
    display.SetText("Wide text here");
    display.SetText("3");
    EXPECT_EQ(display.sizeHint(), fresh("3", black12, 5, 200));
}

// Texts are measured once for all displays: a text met before in another
// font, weight or font manager must still be measured in its own.
TEST_F(TextDisplayTest, DisplaysSharingATextEachHaveTheSizeTheirOwnFontMeasures)
{
    // Drops entries left by earlier tests, so the sizes and the count below come from the texts
    // shown here.
    cTextBoundsCache::Clear();
    auto measured = [](const sFontStyle& style, const QString& text, QWidget* device) {
        // Measures with Qt directly, past the shared cache, for the font and device of the display
        // under test. The 2000 by 2000 box is far larger than these texts, so nothing wraps.
        const QFontMetrics metrics(style.mFont->mQFont, device);
        return metrics.boundingRect(0, 0, 2000, 2000, Qt::AlignLeft, text).size();
    };
    auto shown = [&](const sFontStyle& style, const QString& text) {
        cTextDisplay display(text, style);
        display.SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        EXPECT_EQ(display.sizeHint(), measured(style, text, &display)) << text.toStdString();
        // A width of 30 is narrower than some of these texts, yet the height stays that of the
        // size hint: the given width does not cause wrapping in the sizes.
        EXPECT_EQ(display.heightForWidth(30), display.sizeHint().height()) << text.toStdString();
        return display.sizeHint();
    };
    // Each text in two or three fonts, of other sizes and weights.
    auto showAll = [&]() {
        // The style addresses are read from mFonts on each call, so the run after the font manager
        // is made again uses the new styles and not dangling ones.
        const std::pair<const sFontStyle*, QString> cases[] = {
            {&mFonts->mStyleBlack10, "12"},           {&mFonts->mStyleBlack12, "12"},
            {&mFonts->mStyleWhite10Bold, "12"},       {&mFonts->mStyleBlack10, "-12.5 dB"},
            {&mFonts->mStyleWhite10Bold, "-12.5 dB"}, {&mFonts->mStyleBlack12, "one\ntwo"},
            {&mFonts->mStyleBlack10, "one\ntwo"},     {&mFonts->mStyleBlack10, ""},
        };
        for (const auto& entry : cases)
            shown(*entry.first, entry.second);
    };
    showAll();
    // Shows that the two fonts differ for "12"; without that, a cache that mixed up fonts could
    // still pass the comparisons.
    ASSERT_NE(shown(mFonts->mStyleBlack10, "12"), shown(mFonts->mStyleBlack12, "12"));

    // Found again, a text adds nothing; and a second display shows the same.
    const int count = cTextBoundsCache::Count();
    EXPECT_GT(count, 0);
    const QSize again = shown(mFonts->mStyleBlack12, "12");
    // The size of "12" in this font was already stored by showAll(), so showing it in a new
    // display must find that entry and not add a second one.
    EXPECT_EQ(cTextBoundsCache::Count(), count);
    EXPECT_EQ(again, shown(mFonts->mStyleBlack12, "12"));

    // A font manager made again at twice the scale may put its fonts where the
    // old ones were: its displays measure the new, larger fonts.
    const QSize before = shown(mFonts->mStyleBlack10, "12");
    // The order is fixed: clean up, initialise, then fetch the instance. The test does not clear
    // the bounds cache itself, so entries of the old fonts must not be taken for the new ones,
    // even at the same addresses.
    cFontManager::Cleanup();
    cFontManager::Init(2.0f);
    mFonts = cFontManager::Instance();
    const QSize after = shown(mFonts->mStyleBlack10, "12");
    EXPECT_GT(after.height(), before.height());

    // Past its capacity the cache starts again and stays right.
    for (int i = 0; i <= cTextBoundsCache::kCapacity; ++i)
        cTextBoundsCache::BoundingRect(mFonts->mFont10.mQFont, nullptr, 2000, 2000, 0, QString::number(i));
    // The loop asks for kCapacity + 1 different number strings, one more than fits, so a cache
    // without a limit would exceed the bound here.
    EXPECT_LE(cTextBoundsCache::Count(), cTextBoundsCache::kCapacity);
    // Repeats the comparisons after the overflow, when earlier entries may be gone and the texts
    // have to be measured again.
    showAll();
}

// Runs a table of single calls, each on a new display with a filled size cache, and checks three
// effects: whether the size cache is dropped, whether UpdateVisuals is emitted, and whether the
// pixmap becomes dirty.
TEST_F(TextDisplayTest, EachSetterInvalidatesWhatItsRuleSays)
{
    struct Rule
    {
        const char* name;
        // Brings the display into the starting state. It runs before the signal is connected, so
        // what it emits is not counted.
        std::function<void(cTextDisplay&)> prepare;
        // The one call whose effects are judged.
        std::function<void(cTextDisplay&)> change;
        bool invalidatesSize;
        // True means exactly one emission; a setter that emitted twice would fail as well.
        bool emitsVisuals;
    };
    const sFontStyle black10 = mFonts->mStyleBlack10;
    const sFontStyle yellow10 = mFonts->mStyleYellow10; // same record, other colour
    const sFontStyle black12 = mFonts->mStyleBlack12;
    const auto none = [](cTextDisplay&) {};
    const auto active = [](cTextDisplay& d) { d.SetActive(true); };
    // "same" marks a call that passes the value already in force. Setters differ there: SetMargin,
    // SetAlignment and SetBorderWidth then do nothing, while SetText, SetIndent and SetBackground
    // act regardless. Colour and border changes leave the size alone; text, font, indent and
    // margin changes drop it. SetTextWrapMode does neither.
    const Rule rules[] = {
        {"SetText", none, [](cTextDisplay& d) { d.SetText("Other"); }, true, true},
        {"SetText same", none, [](cTextDisplay& d) { d.SetText("Label"); }, true, true},
        {"TextChanged", none, [](cTextDisplay& d) { d.TextChanged("Other"); }, true, true},
        {"UpdateLabel", none, [](cTextDisplay& d) { d.UpdateLabel(); }, true, true},
        {"SetFontStyle same", none, [&](cTextDisplay& d) { d.SetFontStyle(black10); }, false, false},
        {"SetFontStyle colour", none, [&](cTextDisplay& d) { d.SetFontStyle(yellow10); }, false, true},
        {"SetFontStyle font", none, [&](cTextDisplay& d) { d.SetFontStyle(black12); }, true, true},
        {"SetAlignment same", none, [](cTextDisplay& d) { d.SetAlignment(Qt::AlignCenter); }, false, false},
        {"SetAlignment", none, [](cTextDisplay& d) { d.SetAlignment(Qt::AlignLeft); }, true, true},
        {"SetIndent same", none, [](cTextDisplay& d) { d.SetIndent(-1); }, true, true},
        {"SetMargin same", none, [](cTextDisplay& d) { d.SetMargin(0); }, false, false},
        {"SetMargin", none, [](cTextDisplay& d) { d.SetMargin(4); }, true, true},
        {"SetTextOrientation same", none, [](cTextDisplay& d) { d.SetTextOrientation(Qt::Horizontal); }, true,
         true},
        {"SetActive same", none, [](cTextDisplay& d) { d.SetActive(false); }, false, false},
        {"SetActive", none, [](cTextDisplay& d) { d.SetActive(true); }, false, true},
        {"SetActiveColour inactive", none, [](cTextDisplay& d) { d.SetActiveColour(Qt::red); }, false, false},
        {"SetActiveColour active", active, [](cTextDisplay& d) { d.SetActiveColour(Qt::red); }, false, true},
        {"SetActiveColour same", active, [](cTextDisplay& d) { d.SetActiveColour(QColor(255, 165, 0)); }, false,
         false},
        {"SetBorderWidth same", none, [](cTextDisplay& d) { d.SetBorderWidth(1); }, false, false},
        {"SetBorderWidth", none, [](cTextDisplay& d) { d.SetBorderWidth(2); }, false, true},
        {"SetBackground same", none, [](cTextDisplay& d) { d.SetBackground(QColor(0, 0, 0, 0)); }, false, true},
        {"SetBorderColour same", none, [](cTextDisplay& d) { d.SetBorderColour(QColor(0, 0, 0, 0)); }, false,
         true},
        {"SetCornerRadius same", none, [](cTextDisplay& d) { d.SetCornerRadius(0); }, false, true},
        {"OccupyMinimumHeight same", none, [](cTextDisplay& d) { d.OccupyMinimumHeight(false); }, false, true},
        {"SetTextWrapMode", none, [](cTextDisplay& d) { d.SetTextWrapMode(Qt::TextSingleLine); }, false, false},
    };
    for (const Rule& rule : rules) {
        cProbedTextDisplay display("Label", black10);
        rule.prepare(display);
        // Called for its side effect: it fills the size cache. Without a valid cache at this
        // point, an invalidation could not be seen.
        display.minimumSizeHint();
        ASSERT_TRUE(display.SizeCacheValid());
        int emitted = 0;
        QObject::connect(&display, &cTextDisplay::UpdateVisuals, [&emitted] { ++emitted; });
        // The display may already be dirty from its construction or from prepare, so the check
        // below accepts an old mark and demands a new one where the rule emits.
        const bool dirtyBefore = display.PixmapDirty();
        rule.change(display);
        EXPECT_EQ(!display.SizeCacheValid(), rule.invalidatesSize) << rule.name;
        EXPECT_EQ(emitted, rule.emitsVisuals ? 1 : 0) << rule.name;
        // The signal reaches the display's own rebuild mark.
        EXPECT_EQ(display.PixmapDirty(), dirtyBefore || rule.emitsVisuals) << rule.name;
    }
}

TEST_F(TextDisplayTest, SetAlignmentReplacesOnlyTheAlignmentBits)
{
    cProbedTextDisplay display;
    display.SetAlignment(Qt::AlignLeft);
    // The default word 0x484 loses both centring bits and gains AlignLeft, giving 0x401. Passing
    // no vertical flag leaves none set; the old AlignVCenter is not kept.
    EXPECT_EQ(display.AlignmentWord(), Qt::AlignLeft | Qt::TextExpandTabs);
    EXPECT_EQ(display.Alignment(), Qt::AlignLeft);
    // Flags passed above the alignment bits are not taken.
    display.SetAlignment(Qt::Alignment(Qt::AlignRight | Qt::AlignBottom | Qt::TextWordWrap));
    // AlignRight (0x002), AlignBottom (0x040) and the kept TextExpandTabs (0x400) make 0x442;
    // TextWordWrap (0x1000) is dropped.
    EXPECT_EQ(display.AlignmentWord(), Qt::AlignRight | Qt::AlignBottom | Qt::TextExpandTabs);
}

TEST_F(TextDisplayTest, ZeroWidthBuildsNoPixmapUntilResized)
{
    cProbedTextDisplay display("Label", mFonts->mStyleBlack10);
    // One zero dimension is enough to get a null pixmap, whichever it is.
    for (QSize blank : {QSize(0, 20), QSize(50, 0)}) {
        display.resize(blank);
        EXPECT_TRUE(display.CreatePixmap().isNull());
    }
    display.resize(0, 20);
    display.UpdatePixmap();
    // Taken after UpdatePixmap(), so whatever that call rebuilt is left out of the counts below.
    const int before = display.mRebuilds;
    display.PaintNow();
    EXPECT_EQ(display.mRebuilds, before + 1);
    EXPECT_TRUE(display.CachedPixmap().isNull());
    // The mark is cleared although the rebuild gave a null pixmap. Were it left set, each paint of
    // an empty display would try again.
    EXPECT_FALSE(display.PixmapDirty());

    // A later resize to a real size marks it, and the next paint rebuilds it once.
    display.resize(80, 20);
    display.show();
    const QPixmap shown = display.grab();
    // One rebuild came from PaintNow() at zero width and one from the grab after the resize, hence
    // two.
    EXPECT_EQ(display.mRebuilds, before + 2);
    EXPECT_EQ(display.CachedPixmap().size(), QSize(80, 20));
    // grab() returns a pixmap in device pixels, so this equality assumes a device pixel ratio of
    // 1.
    EXPECT_EQ(shown.size(), QSize(80, 20));
    // Painting again only copies the kept rendering.
    QCoreApplication::processEvents();
    display.grab();
    EXPECT_EQ(display.mRebuilds, before + 2);
    display.hide();
}

// A label on a page that is hidden lets its picture go; shown again it paints
// the same picture anew, once, and keeps it while shown.
TEST_F(TextDisplayTest, AHiddenPagesLabelLetsItsPictureGoAndPaintsItAgainWhenShown)
{
    QWidget page;
    page.resize(120, 40);
    // The page becomes the parent and deletes the display, so the test does not.
    auto* display = new cProbedTextDisplay("Input 12", mFonts->mStyleWhite12, &page);
    display->SetBackground(QColor(40, 60, 90));
    display->resize(100, 30);
    // Showing the page shows the child with it, as the child was created before and not hidden by
    // itself.
    page.show();
    const QImage shown = display->grab().toImage();
    const int rebuilds = display->mRebuilds;
    ASSERT_EQ(display->CachedPixmap().size(), QSize(100, 30));

    // The label is hidden through its parent here; hide() is not called on the label itself.
    page.hide();
    EXPECT_TRUE(display->CachedPixmap().isNull()) << "a hidden page's label keeps its picture";
    EXPECT_TRUE(display->PixmapDirty());

    page.show();
    const QImage again = display->grab().toImage();
    // The count covers show() and grab() together: between them they may rebuild the picture just
    // once.
    EXPECT_EQ(display->mRebuilds, rebuilds + 1);
    EXPECT_EQ(again, shown);
    display->grab();
    EXPECT_EQ(display->mRebuilds, rebuilds + 1) << "a shown label paints its kept picture";
}

TEST_F(TextDisplayTest, BorderAndBackgroundFillTheirRings)
{
    const QColor red(255, 0, 0), blue(0, 0, 255);
    cProbedTextDisplay display;
    display.resize(40, 20);
    display.SetBorderWidth(3);
    display.SetBorderColour(red);
    display.SetBackground(blue);
    QImage image = Render(display);
    // A border of 3 covers columns and rows 0 to 2, so (2, 10) is its innermost left pixel and (3,
    // 3) the first of the background. In a 40 by 20 display, (39, 19) is the far corner.
    EXPECT_TRUE(IsColour(image.pixel(0, 0), red));
    EXPECT_TRUE(IsColour(image.pixel(2, 10), red));
    EXPECT_TRUE(IsColour(image.pixel(39, 19), red));
    EXPECT_TRUE(IsColour(image.pixel(3, 3), blue));
    EXPECT_TRUE(IsColour(image.pixel(20, 10), blue));
    // An empty text paints nothing else.
    EXPECT_EQ(CountPixels(image, [&](QRgb p) { return !IsColour(p, red) && !IsColour(p, blue); }), 0);

    display.SetText("HI");
    image = Render(display);
    // The letters are drawn in the default black with blended edges, so their pixels are neither
    // pure red nor pure blue.
    EXPECT_GT(CountPixels(image, [&](QRgb p) { return !IsColour(p, red) && !IsColour(p, blue); }), 0);

    // A transparent background shows the border colour everywhere.
    display.SetText(QString());
    display.SetBackground(QColor(0, 0, 0, 0));
    image = Render(display);
    EXPECT_EQ(CountPixels(image, [&](QRgb p) { return !IsColour(p, red); }), 0);

    // Rounded corners leave the corner pixel clear.
    display.SetCornerRadius(8);
    image = Render(display);
    // The rounded edge may be blended, so the corner has to be less than half opaque and not fully
    // clear. The middle, far from the curve, keeps the plain border colour.
    EXPECT_LT(qAlpha(image.pixel(0, 0)), 128);
    EXPECT_TRUE(IsColour(image.pixel(20, 10), red));
}

TEST_F(TextDisplayTest, ActiveColourShowsOnlyWhileActive)
{
    const QColor green(0, 255, 0);
    // The colour checks need pixels that ink covers fully. Large letters with straight strokes
    // provide them; small or curved ones might yield blended pixels alone.
    cProbedTextDisplay display("HH", mFonts->mStyleWhite20);
    display.resize(120, 50);
    int emitted = 0;
    QObject::connect(&display, &cTextDisplay::UpdateVisuals, [&emitted] { ++emitted; });
    // The colour is stored silently while the display is inactive: no signal is emitted and the
    // next rendering stays white. It takes effect with SetActive(true).
    display.SetActiveColour(green);
    EXPECT_EQ(emitted, 0);
    QImage image = Render(display);
    EXPECT_GT(CountPixels(image, [&](QRgb p) { return IsColour(p, COLOUR_FFFFFF); }), 0);
    EXPECT_EQ(CountPixels(image, [&](QRgb p) { return IsColour(p, green); }), 0);

    display.SetActive(true);
    EXPECT_EQ(emitted, 1);
    image = Render(display);
    EXPECT_GT(CountPixels(image, [&](QRgb p) { return IsColour(p, green); }), 0);
    // The active colour replaces the text colour altogether, so no pure white pixel may remain.
    EXPECT_EQ(CountPixels(image, [&](QRgb p) { return IsColour(p, COLOUR_FFFFFF); }), 0);
}

TEST_F(TextDisplayTest, IndentAndMarginWidenTheSizeAndNarrowTheDocument)
{
    cProbedTextDisplay display("Label", mFonts->mStyleBlack10);
    display.resize(100, 40);
    display.SetAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QSize plainHint = display.sizeHint();
    const QRect plainDocument = display.Document();
    EXPECT_EQ(plainDocument, QRect(0, 0, 100, 40));
    // Zero and negative indents add nothing, so the default of -1 behaves like 0 here.
    for (short indent : {short(-5), short(0)}) {
        display.SetIndent(indent);
        EXPECT_EQ(display.sizeHint(), plainHint) << indent;
        EXPECT_EQ(display.Document(), plainDocument) << indent;
    }
    display.SetIndent(5);
    EXPECT_EQ(display.sizeHint(), plainHint + QSize(5, 5));
    // With left and top alignment, an indent of 5 moves both of those edges inwards: 100 by 40
    // becomes 95 by 35, starting at (5, 5). The size hint grows by the same 5 in each direction.
    EXPECT_EQ(display.Document(), QRect(5, 5, 95, 35));
    display.SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(display.sizeHint(), plainHint + QSize(5, 0));
    // The indent follows the aligned edge. Right alignment takes the 5 off the right side, so x
    // stays 0 and the width is 95; vertical centring has no edge to indent from, so the height
    // stays 40.
    EXPECT_EQ(display.Document(), QRect(0, 0, 95, 40));

    // Switches the indent off first, so that the differences below come from the margin alone.
    display.SetIndent(-1);
    display.SetMargin(3);
    EXPECT_EQ(display.sizeHint(), plainHint + QSize(6, 6));
    // Unlike the indent, the margin applies on both sides of each axis whatever the alignment: 100
    // - 2 * 3 = 94 and 40 - 2 * 3 = 34.
    EXPECT_EQ(display.Document(), QRect(3, 3, 94, 34));
    EXPECT_EQ(display.heightForWidth(100), display.sizeHint().height());
    EXPECT_EQ(display.minimumSizeHint(), display.sizeHint());
}

TEST_F(TextDisplayTest, OnlyExplicitLineBreaksMakeMoreLinesInTheSizes)
{
    cProbedTextDisplay display("one", mFonts->mStyleBlack10);
    const int lineHeight = display.sizeHint().height();
    EXPECT_EQ(lineHeight, QFontMetrics(mFonts->mFont10.mQFont).height());
    display.SetText("one\ntwo");
    // Accepts a total one pixel short of two full line heights, since the two-line bounds need not
    // be an exact multiple of the single line's height.
    EXPECT_GE(display.sizeHint().height(), 2 * lineHeight - 1);
    // A long line stays one line in the sizes, though it wraps when painted.
    display.SetText(QString("word ").repeated(60));
    EXPECT_EQ(display.sizeHint().height(), lineHeight);
    EXPECT_EQ(display.minimumSizeHint().height(), lineHeight);
    EXPECT_EQ(display.heightForWidth(50), lineHeight);
    display.resize(100, 200);
    // Painting does wrap the sixty words within the 100 pixels, into more than two lines. The size
    // functions cannot be used to learn how much height such a text needs.
    EXPECT_GT(InkBounds(Render(display)).height(), 2 * lineHeight);

    EXPECT_EQ(display.contentSize().height(), lineHeight);
    EXPECT_EQ(display.GetAscent(), QFontMetrics(mFonts->mFont10.mQFont).ascent());
    // The metrics end up cached in the shared font record, not just in this display.
    EXPECT_TRUE(mFonts->mFont10.mMetricsCached);
}

TEST_F(TextDisplayTest, SizeHintsAreKeptUntilTheSizePolicyChanges)
{
    cProbedTextDisplay display("Label", mFonts->mStyleBlack10);
    display.setMinimumWidth(300);
    // This first call computes and caches the size while the minimum width of 300 is in force; the
    // checks further down rely on that stale 300.
    EXPECT_EQ(display.sizeHint().width(), 300);
    EXPECT_EQ(display.minimumSizeHint().width(), 300);
    // Kept: a change that invalidates nothing leaves the cached sizes.
    display.setMinimumWidth(0);
    EXPECT_EQ(display.minimumSizeHint().width(), 300);
    EXPECT_EQ(display.sizeHint().width(), 300);
    // A changed policy makes the minimum size be computed afresh.
    display.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The flag stays set after the policy change, so it does not tell that the sizes are outdated;
    // the next minimumSizeHint() has to notice the new policy itself.
    EXPECT_TRUE(display.SizeCacheValid());
    EXPECT_LT(display.minimumSizeHint().width(), 300);
    EXPECT_LT(display.sizeHint().width(), 300);
}

TEST_F(TextDisplayTest, VerticalTextRunsDownTheRightEdge)
{
    cProbedTextDisplay display("HHHH", mFonts->mStyleWhite20);
    // Tall and narrow, so four large letters fit when they run downwards.
    display.resize(60, 220);
    display.SetAlignment(Qt::AlignLeft | Qt::AlignTop);
    display.SetTextOrientation(Qt::Vertical);
    const QRect ink = InkBounds(Render(display));
    ASSERT_FALSE(ink.isEmpty());
    // Turned clockwise: the letters' tops face right, the text starts at the top.
    EXPECT_GT(ink.height(), 2 * ink.width());
    EXPECT_LE(ink.top(), 10);
    // With the letter tops facing right, top alignment places the line against the right edge,
    // here within the last 15 of 60 columns.
    EXPECT_GE(ink.right(), 45);

    // Turning back must restore the ordinary layout, with the ink at the left and top again and
    // wider than it is high.
    display.SetTextOrientation(Qt::Horizontal);
    const QRect flat = InkBounds(Render(display));
    EXPECT_GT(flat.width(), flat.height());
    EXPECT_LE(flat.left(), 10);
    EXPECT_LE(flat.top(), 15);
}

TEST_F(TextDisplayTest, TightCaptionsAreCentredAndRaisedByTheirShortfall)
{
    // The raise is the expected upward shift in pixels against the normal rendering.
    struct Case { const char* text; int raise; };
    // 14 pixels (the console's points): a third is 4; 3 more in any case.
    const Case cases[] = {{"HH", 3}, {"ace", 7}};
    // For "HH" just the fixed 3 applies. For "ace", which lacks tall letters, 14 / 3 = 4 in whole
    // pixels is added, so 4 + 3 = 7, checked to within one pixel.
    for (const Case& c : cases) {
        cProbedTextDisplay display(c.text, mFonts->mStyleWhite12);
        display.resize(120, 40);
        display.SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
        const QRect normal = InkBounds(Render(display));
        // Left alignment is set on purpose: the tight rendering must come out centred all the
        // same, at the same middle as the centred reference above.
        display.SetAlignment(Qt::AlignLeft | Qt::AlignTop);
        display.OccupyMinimumHeight(true);
        // Neither text has letters reaching below the baseline, so the bottom of the ink marks the
        // baseline in both renderings.
        const QRect tight = InkBounds(Render(display));
        ASSERT_FALSE(tight.isEmpty()) << c.text;
        // Measured at the baseline: raised that far, the tops of small
        // letters may leave the display.
        EXPECT_NEAR(normal.bottom() - tight.bottom(), c.raise, 1) << c.text;
        // Centred whatever the stored alignment.
        EXPECT_NEAR(tight.center().x(), normal.center().x(), 1) << c.text;
    }
}

TEST_F(TextDisplayTest, VisibilityFromAnotherThreadChangesOnTheWidgetsOwn)
{
    cProbedTextDisplay display;
    ASSERT_TRUE(display.isHidden());
    std::thread other([&display] { display.ThreadSafeSetVisible(true); });
    // Joining first makes sure the call has finished. That the widget is still hidden afterwards
    // shows the change was queued, not made from the other thread.
    other.join();
    EXPECT_TRUE(display.isHidden());
    // Delivers the queued change on the thread that owns the widget.
    QCoreApplication::processEvents();
    EXPECT_FALSE(display.isHidden());
    display.hide();
}

TEST_F(TextDisplayTest, AStyleWithoutFontOrColourIsRefused)
{
    // The expected message is announced before the call that reports it.
    ExpectError("given a style without a font or colour: the default style is used");
    cProbedTextDisplay display("Label", sFontStyle{});
    EXPECT_EQ(display.Font(), &mFonts->mFont10);
    EXPECT_EQ(display.TextColour(), &COLOUR_000000);

    ExpectError("given a style without a font or colour: style kept");
    // The font is valid and the colour is missing, yet the style is refused as a whole: the
    // display keeps mFont10 and does not take over mFont12 alone.
    display.SetFontStyle(sFontStyle{&mFonts->mFont12, nullptr});
    EXPECT_EQ(display.Font(), &mFonts->mFont10);
    display.resize(60, 20);
    EXPECT_FALSE(Render(display).isNull());
}

TEST_F(TextDisplayTest, OutlinedTextIsFilledInsideABlackRimAndCentred)
{
    const QColor green(0, 255, 0);
    cOutlinedTextDisplay display;
    display.resize(160, 60);
    // Without text the rendering is fully transparent, even in the middle.
    EXPECT_EQ(display.CreatePixmap().toImage().pixel(80, 30), QColor(0, 0, 0, 0).rgba());
    display.SetFontStyle(mFonts->mStyleWhite20);
    display.SetText("HH");
    display.SetActiveColour(green);
    display.SetActive(true);
    const QImage image = Render(display);
    EXPECT_GT(CountPixels(image, [](QRgb p) { return IsColour(p, COLOUR_000000); }), 0);
    EXPECT_GT(CountPixels(image, [](QRgb p) { return IsColour(p, COLOUR_FFFFFF); }), 0);
    // Active with a green active colour, the outlined display still fills with the style's white:
    // unlike the plain display, its rendering shows no active colour.
    EXPECT_EQ(CountPixels(image, [&](QRgb p) { return IsColour(p, green); }), 0);
    const QRect ink = InkBounds(image);
    EXPECT_NEAR(ink.center().x(), 80, 2);
    EXPECT_NEAR(ink.center().y(), 30, 2);

    // Left-aligned: the outline starts just inside the left edge.
    display.SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QRect left = InkBounds(Render(display));
    EXPECT_LE(left.left(), 6);
    // At least one clear column must remain at the left; ink in column 0 could mean that the rim
    // is cut off.
    EXPECT_GE(left.left(), 1);

    cOutlinedTextDisplay blank;
    blank.resize(0, 10);
    EXPECT_TRUE(blank.CreatePixmap().isNull());
}

} // namespace
