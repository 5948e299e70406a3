// The simulated controller's LCD screen and brightness drivers: what each
// screen parameter becomes as a QML-readable value, the colour and brightness
// tables, the net objects they own, and values crossing from the
// message-delivery thread to the GUI thread whole.
#include "KRX/KRXQtGUIComponents/IPController/Sim/QtSignalSlotIPCtlrBrightnessDriver.h"
#include "KRX/KRXQtGUIComponents/IPController/Sim/QtSignalSlotLCDScreenDriver.h"
#include "QZNet/Core/RegistryRouter.h"

#include "support/NetObjectFixture.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QSignalSpy>

#include <thread>

namespace {

using tSimScreenBytes = std::vector<UBYTE>;

// Fixture for one simulated screen and a probe net object that sends to it. Own takes the
// unique_ptr and hands back a raw pointer, so mScreen is borrowed and must not be deleted here.
class IPCtlrSimDriversTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mScreen = Own(std::make_unique<cQtSignalSlotLCDScreenDriver>("Sim IP Controller LCD Screen 03"));
        mSender = Probe("Sim Screen Sender");
    }
    void Deliver(UWORD method, const tSimScreenBytes& data) { Send(mSender, mScreen->GetAudioObject(), method, data); }
    // Builds a payload of one head byte, the characters and a closing zero. For 0x1002 and 0x1009
    // the head is the widget type, so Text(0, "Aux 12") is eight bytes; for 0x1004 and 0x1005 the
    // head is itself the first character, so Text('I', "nput 12345") carries "Input 12345".
    static tSimScreenBytes Text(UBYTE head, const char* text)
    {
        tSimScreenBytes bytes{head};
        for (const char* c = text; *c; ++c)
            bytes.push_back(UBYTE(*c));
        bytes.push_back(0);
        return bytes;
    }

    cQtSignalSlotLCDScreenDriver* mScreen = nullptr;
    cProbeNetObject* mSender = nullptr;
};

TEST_F(IPCtlrSimDriversTest, ANewScreenShowsItsPlaceholdersInDarkGrey)
{
    const QColor grey(30, 30, 30);
    EXPECT_EQ(mScreen->NorthButtonWidgetText(), QString("ABCDE"));
    EXPECT_EQ(mScreen->NorthTextWidgetText(), QString("ABCDEFGH"));
    EXPECT_EQ(mScreen->MidAreaText1(), QString("ABCDEFGH"));
    EXPECT_EQ(mScreen->MidAreaText2(), QString("ABCDEF"));
    EXPECT_EQ(mScreen->SouthButtonWidgetText(), QString("ABCDE"));
    // Read by name, as QML would. QObject::property needs the exact registered spelling and gives
    // an invalid QVariant for an unknown name, which would read as an empty string here.
    EXPECT_EQ(mScreen->property("soutTextWidgetText").toString(), QString("ABCDEFGH"));
    for (const char* colour : {"borderColour", "mixSendColour", "northButtonWidgetOffColour", "northButtonWidgetOnColour",
                               "southButtonWidgetOffColour", "southButtonWidgetOnColour"})
        EXPECT_EQ(mScreen->property(colour).value<QColor>(), grey) << colour;
    QColor background;
    // Called through the meta-object because QML reaches it that way. If the call failed,
    // background would stay an invalid QColor and the comparison below would catch it.
    QMetaObject::invokeMethod(mScreen, "getLCDDefaultColour", Q_RETURN_ARG(QColor, background));
    EXPECT_EQ(background, grey);
    EXPECT_EQ(mScreen->NetObjectName(), QString("Sim IP Controller LCD Screen 03"));
    // One parameter for each method number from 0x1000 to 0x100C: 0x0C + 1 = 13.
    EXPECT_EQ(mScreen->GetAudioObject()->GetNumberOfParameters(), 13);
}

TEST_F(IPCtlrSimDriversTest, EveryPropertyButTheNameAnnouncesItsChange)
{
    const QMetaObject& meta = cQtSignalSlotLCDScreenDriver::staticMetaObject;
    QStringList signalNames;
    // Starting at propertyOffset leaves out objectName, which is inherited from QObject.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (QByteArray(property.name()) == "netObjectName") {
            EXPECT_TRUE(property.isWritable());
            EXPECT_FALSE(property.hasNotifySignal());
            continue;
        }
        EXPECT_FALSE(property.isWritable()) << property.name();
        // This one asserts because the name of the notify signal is read next, and without a
        // signal there is none to read.
        ASSERT_TRUE(property.hasNotifySignal()) << property.name();
        signalNames << QString(property.notifySignal().name());
    }
    // The list keeps duplicates, so 21 counts the notifying properties, not distinct signals. A
    // new property changes this number, and the first and last checks below depend on declaration
    // order.
    ASSERT_EQ(signalNames.size(), 21);
    EXPECT_EQ(signalNames.first(), QString("BorderColourChanged"));
    EXPECT_TRUE(signalNames.contains("SouthTextWidgetTextChanged"));
    EXPECT_EQ(signalNames.last(), QString("SouthPanWidgetValueChanged"));
}

TEST_F(IPCtlrSimDriversTest, EachParameterBecomesItsValue)
{
    struct sCase {
        UWORD method;
        tSimScreenBytes data;
        const char* property;
        QVariant expected;
    };
    // The rows run in order on one screen, so each starts from what the earlier ones left; the
    // empty text, for instance, must replace "Aux 12". Over-long texts are cut to 5 characters on
    // a button, 6 in midAreaText2 and 8 elsewhere. Levels are unsigned bytes over 255, so 51 gives
    // 0.2. Pan is a signed byte, so 0x81 is -127 and gives -127/128. A button payload holds type,
    // off image, on image and state before its text.
    const sCase cases[] = {
        {0x1000, {1}, "borderColour", QColor(255, 69, 74)},
        {0x1001, {6}, "mixSendColour", QColor(78, 205, 196)},
        {0x1002, Text(0, "Aux 12"), "northTextWidgetText", QString("Aux 12")},
        {0x1002, Text(0, ""), "northTextWidgetText", QString("")},
        {0x1002, {1, 1, 2, 1, 'M', 'u', 't', 'e', 'd', '!', 0}, "northButtonWidgetText", QString("Muted")},
        {0x1003, {0}, "northButtonWidgetState", false},
        {0x1004, Text('I', "nput 12345"), "midAreaText1", QString("Input 12")},
        {0x1005, Text('0', "123456789"), "midAreaText2", QString("012345")},
        {0x1006, {3}, "eastWidgetType", 3},
        {0x1007, {255}, "eastFaderWidgetValue", 1.0},
        {0x1008, {0}, "eastMeterWidgetValue", 0.0},
        {0x1009, {2}, "southWidgetType", 2},
        {0x1009, Text(0, "Stage Left"), "soutTextWidgetText", QString("Stage Le")},
        {0x100A, {1}, "southButtonWidgetState", true},
        {0x100B, {51}, "southGainWidgetValue", 0.2},
        {0x100C, {0x81}, "southPanWidgetValue", -127.0 / 128.0},
        {0x100C, {0x7F}, "southPanWidgetValue", 1.0},
    };
    for (const sCase& c : cases) {
        Deliver(c.method, c.data);
        const QVariant value = mScreen->property(c.property);
        // Computed fractions are compared with a tolerance of a few units in the last place; the
        // other types must match exactly.
        if (c.expected.type() == QVariant::Double)
            EXPECT_DOUBLE_EQ(value.toDouble(), c.expected.toDouble()) << c.property;
        else
            EXPECT_EQ(value, c.expected) << c.property << " " << value.toString().toStdString();
    }
    // The button payload set its colours and state too.
    Deliver(0x1002, {1, 1, 2, 1, 'O', 'n', 0});
    // The bytes 1, 1, 2, 1 read as widget type 1, off image 1 (red), on image 2 (green) and state
    // on.
    EXPECT_EQ(mScreen->NorthWidgetType(), 1);
    EXPECT_EQ(mScreen->NorthButtonWidgetOffColour(), QColor(237, 28, 36));
    EXPECT_EQ(mScreen->NorthButtonWidgetOnColour(), QColor(140, 197, 64));
    // The 0x1003 row left this state false, so true can only have come from the fourth byte of
    // this payload.
    EXPECT_TRUE(mScreen->NorthButtonWidgetState());
}

TEST_F(IPCtlrSimDriversTest, PanAndLevelConversions)
{
    struct sCase {
        SBYTE pan;
        double expected;
    };
    // The signed range is lopsided, yet both ends must reach full scale. Negative values divide by
    // 128, so -64 gives -0.5, while 127 gives exactly 1.0 and not 127/128, about 0.992.
    for (const sCase& c : {sCase{-128, -1.0}, sCase{-64, -0.5}, sCase{0, 0.0}, sCase{127, 1.0}, sCase{-1, -1.0 / 128}}) {
        mScreen->SetSouthPanWidgetValue(c.pan);
        // The cast makes a failure print the pan as a number instead of as a character.
        EXPECT_DOUBLE_EQ(mScreen->SouthPanWidgetValue(), c.expected) << int(c.pan);
    }
    mScreen->SetEastMeterWidgetValue(255);
    EXPECT_DOUBLE_EQ(mScreen->EastMeterWidgetValue(), 1.0);
    // Levels have no centre: 128 is 128/255, about 0.502, not one half.
    mScreen->SetEastFaderWidgetValue(128);
    EXPECT_DOUBLE_EQ(mScreen->EastFaderWidgetValue(), 128 / 255.0);
}

TEST_F(IPCtlrSimDriversTest, TextsAreReadAsUTF8AndCutAtWholeCharacters)
{
    // Eight characters of two and three bytes each, then a ninth.
    mScreen->SetMidAreaText1("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC\xC3\xBC\xC3\xB6\xC3\xA4X");
    // The eight characters kept take 15 bytes. A cut at eight bytes would fall inside the euro
    // sign, which fills bytes seven to nine.
    EXPECT_EQ(mScreen->MidAreaText1(), QString::fromUtf8("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC\xC3\xBC\xC3\xB6\xC3\xA4"));
    // A character outside the basic plane is one character, never half of one.
    mScreen->SetNorthButtonText("abcd\xF0\x9F\x8E\xB5" "e");
    // The literal above is split before its "e" because a hex escape takes in all the hex digits
    // that follow, and \xB5e would not fit a char.
    EXPECT_EQ(mScreen->NorthButtonWidgetText(), QString::fromUtf8("abcd\xF0\x9F\x8E\xB5"));
    // The limit counts characters but QString::size counts UTF-16 units: three letters plus a
    // surrogate pair make 5.
    EXPECT_EQ(cQtSignalSlotLCDScreenDriver::TextOf("abc\xF0\x9F\x8E\xB5", 4).size(), 5);
    // QString's comparison treats null and empty as equal, so this shows that a null pointer
    // yields no text, not which of the two comes back.
    EXPECT_EQ(cQtSignalSlotLCDScreenDriver::TextOf(nullptr, 4), QString());
    mScreen->SetSouthButtonText("Solo");
    EXPECT_EQ(mScreen->SouthButtonWidgetText(), QString("Solo"));
}

TEST_F(IPCtlrSimDriversTest, ColourTables)
{
    // Indexed by enum value. The last two entries, 8 and 9, fall back to the same dark grey as
    // entry 0.
    const QColor backlight[] = {{30, 30, 30},   {255, 69, 74},  {46, 204, 113},  {245, 215, 110}, {68, 108, 179},
                                {200, 80, 200}, {78, 205, 196}, {225, 225, 225}, {30, 30, 30},    {30, 30, 30}};
    for (ULONG c = 0; c < 10; ++c)
        EXPECT_EQ(cQtSignalSlotLCDScreenDriver::LCDBacklightColourToQColor(eIPCtlrLCDBacklightColours(c)), backlight[c])
            << c;
    const QColor images[] = {{130, 130, 130}, {237, 28, 36}, {140, 197, 64}, {255, 242, 0}, {0, 174, 239}};
    for (ULONG i = 0; i < 5; ++i)
        EXPECT_EQ(cQtSignalSlotLCDScreenDriver::ButtonImageTypeToQColor(eLCDButtonImages(i)), images[i]) << i;
    // An unknown image: light grey and one message; an unknown backlight is silent.
    ExpectError("Unknown eLCDButtonImages type");
    // Image 5 is one past the five in the table. It is paired with a known image to show that the
    // bad one leaves its partner's colour alone.
    mScreen->SetSouthButtonImages(eLCDButtonGrey, eLCDButtonImages(5));
    EXPECT_EQ(mScreen->SouthButtonWidgetOffColour(), QColor(130, 130, 130));
    EXPECT_EQ(mScreen->SouthButtonWidgetOnColour(), QColor(225, 225, 225));
    EXPECT_EQ(ErrorCount("Unknown eLCDButtonImages type"), 1);
}

TEST_F(IPCtlrSimDriversTest, ButtonImagesAnnounceOffThenOn)
{
    QStringList order;
    // A lambda connected without a context object runs directly inside the emit, so the list
    // records the true order of the signals.
    QObject::connect(mScreen, &cQtSignalSlotLCDScreenDriver::NorthButtonWidgetOffColourChanged, [&] { order << "off"; });
    QObject::connect(mScreen, &cQtSignalSlotLCDScreenDriver::NorthButtonWidgetOnColourChanged, [&] { order << "on"; });
    QSignalSpy south(mScreen, &cQtSignalSlotLCDScreenDriver::SouthTextWidgetTextChanged);
    mScreen->SetNorthButtonImages(eLCDButtonRed, eLCDButtonBlue);
    mScreen->SetSouthTextWidgetText("Gtr");
    EXPECT_EQ(order, (QStringList{"off", "on"}));
    EXPECT_EQ(south.count(), 1);
}

TEST_F(IPCtlrSimDriversTest, BrightnessTable)
{
    auto* brightness = Own(std::make_unique<cQtSignalSlotIPCtlrBrightnessDriver>("Sim IP Controller Brightness Object"));
    EXPECT_DOUBLE_EQ(brightness->BrightnessValue(), 1.0);
    QSignalSpy changed(brightness, &cQtSignalSlotIPCtlrBrightnessDriver::BrightnessValueChanged);
    struct sCase {
        UWORD pwm;
        double factor;
    };
    // The factor rises by 0.15 for each 256 steps of PWM, from 0.7 at 0 to 1.3 at 1024; 768 gives
    // 0.7 + 3 * 0.15 = 1.15.
    for (const sCase& c : {sCase{0, 0.7}, sCase{256, 0.85}, sCase{512, 1.0}, sCase{768, 1.15}, sCase{1024, 1.3}}) {
        // The PWM word travels high byte first: 768 is 0x0300 and is sent as 3, 0.
        Send(mSender, brightness->GetAudioObject(), 0x1000, {UBYTE(c.pwm >> 8), UBYTE(c.pwm & 0xFF)});
        EXPECT_DOUBLE_EQ(brightness->property("brightnessValue").toDouble(), c.factor) << c.pwm;
    }
    // Each factor differs from the one before it, and the first from the initial 1.0, so five
    // changes are due even if repeats were not announced.
    EXPECT_EQ(changed.count(), 5);
    ExpectError("Unknown PWM value. Using default.");
    // 300 lies between two table entries and is not interpolated. The factor was 1.3 just before,
    // so the 1.0 below comes from the fallback and is not a leftover.
    brightness->SetBrightnessValue(300);
    EXPECT_DOUBLE_EQ(brightness->BrightnessValue(), 1.0);
    EXPECT_EQ(brightness->GetAudioObject()->GetNumberOfParameters(), 1);
}

TEST_F(IPCtlrSimDriversTest, ADriverKeepsItsOneNetObject)
{
    cNetObject* first = mScreen->GetAudioObject();
    ExpectError("Driver already has a net object");
    // Writing the property goes through the same naming step as the constructor. The second name
    // must be refused whole: same object, old name still registered, new name unknown.
    mScreen->setProperty("netObjectName", "Sim Another Screen");
    EXPECT_EQ(mScreen->GetAudioObject(), first);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Sim Another Screen"), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Sim IP Controller LCD Screen 03"), first);

    // Without a name nothing is made; an empty name makes nothing either.
    auto* unnamed = Own(std::make_unique<cQtSignalSlotLCDScreenDriver>(nullptr));
    // An empty name does not use up the driver's one naming; the real name given below still
    // creates the object.
    unnamed->SetNetObjectName(QString());
    EXPECT_EQ(unnamed->GetAudioObject(), nullptr);
    EXPECT_EQ(unnamed->NetObjectName(), QString());
    unnamed->SetNetObjectName("Sim Late Screen");
    // Asserted first because an unknown name is looked up as nullptr, and two null pointers would
    // pass the next check as equal.
    ASSERT_NE(unnamed->GetAudioObject(), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Sim Late Screen"), unnamed->GetAudioObject());

    auto* brightness = Own(std::make_unique<cQtSignalSlotIPCtlrBrightnessDriver>(nullptr));
    brightness->SetNetObjectName("");
    EXPECT_EQ(brightness->GetAudioObject(), nullptr);
    brightness->SetNetObjectName("Sim Brightness");
    brightness->SetNetObjectName("Sim Brightness Again");
    EXPECT_EQ(brightness->NetObjectName(), QString("Sim Brightness"));
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Sim Brightness Again"), nullptr);

    // Gone with its driver.
    Drop(unnamed);
    // The lookup goes by name because the pointer from unnamed is no longer valid once the driver
    // is dropped.
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Sim Late Screen"), nullptr);
}

// Texts written on another thread while the GUI thread reads: every read is
// one whole text, never a mixture of two.
TEST_F(IPCtlrSimDriversTest, TextsWrittenOnAnotherThreadAreReadWhole)
{
    // The two texts differ in length as well as in letters, so a mixture would show up in either
    // way.
    constexpr int kWrites = 20000;
    std::thread writer([this] {
        for (int i = 0; i < kWrites; ++i)
            mScreen->SetMidAreaText1(i % 2 ? "AAAAAAAA" : "BBBBBBB");
    });
    int reads = 0;
    for (; reads < kWrites; ++reads) {
        const QString text = mScreen->MidAreaText1();
        // The placeholder is allowed too, since the first reads may come before the writer's first
        // text.
        ASSERT_TRUE(text == "AAAAAAAA" || text == "BBBBBBB" || text == "ABCDEFGH") << text.toStdString();
    }
    writer.join();
    // After the join the result is fixed: the last index, 19999, is odd and so wrote the A text.
    EXPECT_EQ(mScreen->MidAreaText1(), QString("AAAAAAAA"));
}

} // namespace
