// The effects' value formats: each display format number gives its format
// object, and each object turns a parameter word into its value and units
// texts by its rule; the four-figure display splits a value text into its
// first four characters.
#include "KRX/KRXQtGUIComponents/FX4FigureValueWidget.h"
#include "KRX/KRXQtGUIComponents/FXCCFormat.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"
#include "support/QZTestFixture.h"

namespace {

class FXCCFormatTest : public cTraceTest
{
};

// The texts are compared exactly, so the spaces in them count: most units carry their own leading
// space, and format 26 pads both of its texts on either side.
struct sFXFormatCase {
    int mFormat;
    UWORD mWord;
    const char* mValue;
    const char* mUnits;
};

// The cast lets a test ask for numbers outside the enum. The result is a shared object that the
// caller does not own, which is why tests can compare formats by address.
const cQZCCFormat* Format(int format) { return sFXCCFormat::GetQZCCFormat(static_cast<eIFXDSPParamFormat>(format)); }

TEST_F(FXCCFormatTest, EveryFormatShowsItsWordsByItsRule)
{
    // Several formats measure from a centre word of 32768. In format 5, 32808 is 40 above it, and
    // 40 / 16 gives 2.5; format 4 cuts the same result to 2. Format 9 has 32 steps to a dB and
    // cuts towards zero to a half: 32728 is -40 / 32 = -1.25, shown as -1.0. Format 24 has 48
    // steps to a millisecond, so 4095 gives 85.31. Format 26 shows 60000 / ms as whole beats: 1001
    // gives 59.9, cut to 59, and is also the point where the time turns to seconds.
    const sFXFormatCase cases[] = {
        {0, 1234, "Null", ""},
        {2, 250, "250", "ms"},
        {3, 5, "0005", ""},
        {3, 12345, "12345", ""},
        {4, 32808, "2", ""},
        {5, 32808, "2.5", ""},
        {5, 32728, "-2.5", ""},
        {6, 32808, "2", " ms"},
        {7, 32784, "+1", ""},
        {7, 32783, "0", ""},
        {7, 32752, "-1", ""},
        {8, 32769, "+1", ""},
        {8, 32768, "0", ""},
        {8, 32767, "-1", ""},
        {9, 32744, "-0", ".5 dB"},
        {9, 32728, "-1", ".0 dB"},
        {9, 32840, "2", ".0 dB"},
        // The ends of the "-0" band: -31/32 dB is still minus a half, -1 dB is not.
        {9, 32737, "-0", ".5 dB"},
        {9, 32736, "-1", ".0 dB"},
        {10, 32808, "4", ""},
        {11, 32768, "0.32", " s"},
        {12, 32768, "316", " ms"},
        {12, 40000, "5.17", " s"},
        {15, 8787, "Off", ""},
        {16, 10698, "Off", ""},
        {17, 56622, "Off", ""},
        {18, 0x8000, "0.55", " k"},
        {20, 22528, "Off", ""},
        {20, 32768, "0.0", " dB"},
        {21, 37888, "Off", ""},
        {21, 32768, "-20.0", " dB"},
        {23, 128, "0.3", ""},
        {23, 0, "1.0", ""},
        {24, 0, "0.00", " ms"},
        {24, 48, "1.00", " ms"},
        {24, 4095, "85.31", " ms"},
        {25, 4095, "85.31", ""},
        {26, 500, "  500 ms  ", "  120 BPM  "},
        {26, 1000, "  1000 ms  ", "  60 BPM  "},
        {26, 1001, "  1.001 s  ", "  59 BPM  "},
        {27, 1, "12000", ""},
        {27, 0, "23", ""},
        {28, 1, "12000", " BPM"},
        {28, 500, "120", " BPM"},
    };
    for (const sFXFormatCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.mFormat << " word " << c.mWord);
        const cValueUnitStrings texts = Format(c.mFormat)->InterpretValue(c.mWord, 1.0);
        EXPECT_EQ(texts.Value(), QString::fromLatin1(c.mValue));
        EXPECT_EQ(texts.Units(), QString::fromLatin1(c.mUnits));
        // The exponent changes nothing.
        const cValueUnitStrings other = Format(c.mFormat)->InterpretValue(c.mWord, 3.5);
        EXPECT_EQ(other.Value(), texts.Value());
        EXPECT_EQ(other.Units(), texts.Units());
    }
}

TEST_F(FXCCFormatTest, FrequenciesAboveTheirOffEndShowHertz)
{
    // Just above the "Off" ends, the shared frequency texts.
    const cValueUnitStrings low = Format(15)->InterpretValue(8788, 1.0);
    EXPECT_EQ(low.Units(), " Hz");
    EXPECT_NE(low.Value(), "Off");
    // Format 17 has its "Off" end at the top of the range: 56622 reads "Off" in the table above,
    // so the word one below it is the nearest that shows a frequency. Format 15 is the other way
    // round, with "Off" at 8787 and a frequency from 8788.
    const cValueUnitStrings high = Format(17)->InterpretValue(56621, 1.0);
    EXPECT_EQ(high.Units(), " kHz");
}

TEST_F(FXCCFormatTest, SharedFormatsAndFormatsBeyondTheTable)
{
    EXPECT_EQ(Format(1), &FORMAT_NO_UNITS);
    EXPECT_EQ(Format(13), &FORMAT_TIME);
    EXPECT_EQ(Format(14), &FORMAT_FREQUENCY);
    EXPECT_EQ(Format(19), &FORMAT_GAIN_1DP);
    EXPECT_EQ(Format(22), &FORMAT_GAIN_NO_UNITS);
    // 29 is the first number past the last format, 28. Numbers beyond either end give the format
    // without units instead of a null pointer, so callers can use the result directly.
    for (int beyond : {29, 300, -1}) {
        SCOPED_TRACE(beyond);
        EXPECT_EQ(Format(beyond), &FORMAT_NO_UNITS);
    }
    EXPECT_EQ(Format(29)->InterpretValue(300, 1.0).Value(), "300");
    EXPECT_EQ(Format(29)->InterpretValue(300, 1.0).Units(), "");
    // Twenty-four formats of their own, all distinct.
    QSet<const cQZCCFormat*> own;
    // The 29 numbers from 0 to 28 less the five shared formats checked above leave 24. The cast
    // skips the shared ones, and the set would come out smaller if two numbers gave the same
    // object.
    for (int format = 0; format <= 28; ++format)
        if (dynamic_cast<const sFXCCFormat*>(Format(format)))
            own.insert(Format(format));
    EXPECT_EQ(own.size(), 24);
    EXPECT_EQ(Format(2)->GetType(), cQZCCFormat::DERIVED_TYPE);
    EXPECT_TRUE(Format(2)->GetCompressUnits());
}

TEST_F(FXCCFormatTest, ARuleBeyondTheTableIsLoggedAndShowsTheWord)
{
    // This 23 is a rule number, not a display format number; format 23 is a working one in the
    // table above. The object is built by hand because the lookup answers numbers beyond its table
    // with a shared format.
    const sFXCCFormat damaged(static_cast<sFXCCFormat::eFXCCRule>(23), cQZCCFormat::NO_DECIMAL_PLACES, false);
    ExpectError("Unhandled type: 23");
    const cValueUnitStrings texts = damaged.InterpretValue(777, 1.0);
    EXPECT_EQ(texts.Value(), "777");
    EXPECT_EQ(texts.Units(), "");
}

// Four figures: each character of the value text in its own display.
class cFigureSource : public cValueInterpreterQObject
{
public:
    void Broadcast() override { emit ValueTextChanged(mText); }
    // The text is stored before the signal goes out, so a later Broadcast repeats the latest text.
    void Say(const QString& text)
    {
        mText = text;
        emit ValueTextChanged(text);
    }
    QString mText = QStringLiteral("0000");
};

class FX4FigureValueWidgetTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        // The font manager has to be initialised before the widget is built, because the
        // constructor is given a style taken from its instance.
        cTraceTest::SetUp();
        cFontManager::Init(1.0f);
        for (QImage* image : {&mImages.mInactive, &mImages.mActive, &mImages.mDisabled}) {
            *image = QImage(20, 20, QImage::Format_ARGB32);
            image->fill(Qt::black);
        }
        mWidget = std::make_unique<cFX4FigureValueWidget>(cFontManager::Instance()->mStyleWhite12, &mImages, nullptr);
    }
    void TearDown() override
    {
        // The widget goes before the font manager is cleaned up, since it was built with one of
        // that manager's styles.
        mWidget.reset();
        cFontManager::Cleanup();
        cTraceTest::TearDown();
    }
    QStringList Figures() const
    {
        QStringList figures;
        for (int i = 0; i < 4; ++i)
            figures << mWidget->GetFigureDisplay(i)->GetText();
        return figures;
    }
    // The widget is given the address of these images, so they are declared before it and outlive
    // it.
    sValueWidgetImages mImages;
    std::unique_ptr<cFX4FigureValueWidget> mWidget;
};

TEST_F(FX4FigureValueWidgetTest, TheFirstFourCharactersGoOneToADisplay)
{
    cFigureSource source;
    // Setting the member emits nothing. The figures can show this text only if connecting makes
    // the source broadcast its current value.
    source.mText = QStringLiteral("0250");
    mWidget->ConnectToValueInterpreter(&source);
    EXPECT_EQ(Figures(), (QStringList{"0", "2", "5", "0"}));
    source.Say(QStringLiteral("0350"));
    EXPECT_EQ(Figures(), (QStringList{"0", "3", "5", "0"}));
    // The fifth character is dropped without an error; only a text that is too short is refused.
    source.Say(QStringLiteral("12345"));
    EXPECT_EQ(Figures(), (QStringList{"1", "2", "3", "4"}));

    // Three characters are not a four-figure value: logged, nothing changes.
    ExpectError("TextChanged: 987");
    source.Say(QStringLiteral("987"));
    EXPECT_EQ(ErrorCount("TextChanged: "), 1);
    EXPECT_EQ(Figures(), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(mWidget->GetFigureDisplay(4), nullptr);
}

TEST_F(FX4FigureValueWidgetTest, ColumnsSplitTheWidthLessTheMargins)
{
    mWidget->resize(101, 30);
    // The width of 101 less a margin of 6 on each side leaves 89, which is four columns of 22 and
    // one pixel over. Aligned right, that pixel goes to the left: the columns start at 7 and end
    // at 95, exactly 6 from the right edge.
    mWidget->SetTwinTextAlignment(cUIUtility::ALIGN_RIGHT, 6);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mWidget->GetFigureDisplay(i)->geometry(), QRect(7 + 22 * i, 0, 22, 30));
    }
    // Centred, the odd pixel stays at the right.
    mWidget->SetTwinTextAlignment(cUIUtility::ALIGN_CENTRE, 6);
    // The widget is not resized in between, so setting the alignment has to lay the columns out
    // again by itself. The last one now starts at 6 + 3 * 22 = 72.
    EXPECT_EQ(mWidget->GetFigureDisplay(0)->geometry(), QRect(6, 0, 22, 30));
    EXPECT_EQ(mWidget->GetFigureDisplay(3)->geometry(), QRect(72, 0, 22, 30));
}

} // namespace
