// Value formats: the texts of every format type, the rounding and frequency
// helpers, the value interpreter's queue and texts, and the exponent switcher.
#include "QtGUIComponents/QZNetDrivers/QZCCExponentSwitcher.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreter.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include "SignalLog.h"
#include "ControlDoubles.h"
#include "support/NetObjectFixture.h"

#include "KTS-Standards/ValueEncodings.h"

#include <QCoreApplication>
#include <QVariant>

#include <cmath>

namespace {

using QZCCFormatTest = cTraceTest;

// Each row feeds one raw 16-bit value to a shared format object and compares both halves of the
// result. A change to a scale, a rounding rule or a unit text shows up here as a single failing
// row, which the streamed format type and raw value identify.
TEST_F(QZCCFormatTest, TextsOfEachFormat)
{
    struct Case {
        const cQZCCFormat* format;
        UWORD value;
        // An offset in raw steps for the padded gain: -5120 / 256 moves 0 dB to -20 dB. The rows
        // of the other formats pass the neutral 1.
        double exponent;
        const char* text;
        const char* units;
    };
    // Gains count 256 steps per dB around 0x8000, so 0x8000 + 384 is 1.5 dB. Raw 0 reads -Inf in
    // the plain gain but a number in the padded one. The force-zero gain also flattens small
    // offsets: -38 steps is -0.148 dB and reads 0.0, while 52 steps is 0.203 dB and reads 0.2.
    // Time is logarithmic, with about 5958 steps per decade: 5958 reads 10.0 µs and 11916 reads
    // 100 µs. Frequency starts at 4 Hz and doubles each 4608 steps, so eight octaves give 1024 Hz.
    // Temperatures use 256 steps per degree Celsius, converted afterwards for Fahrenheit.
    const Case cases[] = {
        {&FORMAT_GAIN_1DP, 0, 1, "-Inf", " dB"},
        {&FORMAT_GAIN_1DP, 0x8000, 1, "0.0", " dB"},
        {&FORMAT_GAIN_1DP, 0x8000 + 384, 1, "1.5", " dB"},
        {&FORMAT_GAIN_1DP, 0x8000 - 26, 1, "-0.1", " dB"},
        {&FORMAT_GAIN_1DP, 0x8000 + 49, 1, "0.1", " dB"}, // 0.19 dB truncates
        {&FORMAT_GAIN_1DP, 0x8000 - 12, 1, "0.0", " dB"}, // -0.05 truncates to 0.0, not -0.0
        {&FORMAT_GAIN_2DP, 0x8000 - 26, 1, "-0.10", " dB"},
        {&FORMAT_GAIN_FORCE_ZERO, 0x8000 - 38, 1, "0.0", " dB"},
        {&FORMAT_GAIN_FORCE_ZERO, 0x8000 + 26, 1, "0.0", " dB"},
        {&FORMAT_GAIN_FORCE_ZERO, 0x8000 + 52, 1, "0.2", " dB"},
        {&FORMAT_GAIN_FORCE_ZERO, 0x8000 - 52, 1, "-0.2", " dB"},
        {&FORMAT_PADDED_GAIN, 0x8000, -5120, "-20", " dB"},
        {&FORMAT_PADDED_GAIN, 0, -5120, "-147", " dB"},
        {&FORMAT_GAIN_NO_UNITS, 0x8000 + 384, 1, "1.5", ""},
        {&FORMAT_GAIN_1DP_COMPRESSED, 0x8000, 1, "0.0", "dB"},
        {&FORMAT_TIME, 0, 1, "0.00", " µs"},
        {&FORMAT_TIME, 17874, 1, "1.00", " ms"},
        {&FORMAT_TIME, 35747, 1, "1.00", " s"},
        {&FORMAT_TIME, 29790, 1, "100", " ms"},
        // Each unit shows three digits: the places change where 10 and 100
        // of the unit begin, the unit where 1000 does.
        {&FORMAT_TIME, 5957, 1, "9.99", " µs"},
        {&FORMAT_TIME, 5958, 1, "10.0", " µs"},
        {&FORMAT_TIME, 11915, 1, "99.9", " µs"},
        {&FORMAT_TIME, 11916, 1, "100", " µs"},
        {&FORMAT_TIME, 17873, 1, "999", " µs"},
        {&FORMAT_TIME, 35746, 1, "999", " ms"},
        {&FORMAT_TIME, 41704, 1, "9.99", " s"},
        {&FORMAT_TIME, 41705, 1, "10.0", " s"},
        {&FORMAT_TIME, 47662, 1, "99.9", " s"},
        {&FORMAT_TIME, 47663, 1, "100", " s"},
        {&FORMAT_TIME, 65535, 1, "99923", " s"},
        {&FORMAT_FREQUENCY, 0, 1, "4.0", " Hz"},
        {&FORMAT_FREQUENCY, 4608 * 8, 1, "1.02", " kHz"},
        {&FORMAT_FREQUENCY_COMPACT, 4608 * 8, 1, "1.0", "k"},
        {&FORMAT_SAMPLES, 480, 1, "480", " S"},
        {&FORMAT_TEMP_C, 0x8000 + 6400, 1, "25", " °C"},
        {&FORMAT_TEMP_C, 0x8000 + 255, 1, "0", " °C"}, // 0.996 degrees truncates
        {&FORMAT_TEMP_F, 0x8000, 1, "32", " °F"},
        {&FORMAT_TEMP_F, 0x8000 + 100 * 256, 1, "212", " °F"},
        {&FORMAT_DOUBLED_VALUE, 40000, 1, "80000", ""},
        {&FORMAT_TIME_8_DOT_8, 640, 1, "2.5", " s"},
        {&FORMAT_TIME_8_DOT_8, 255, 1, "0.9", " s"}, // 255/256 s truncates
        {&FORMAT_NO_UNITS, 65535, 1, "65535", ""},
        {&FORMAT_DONT_INTERPRET, 7, 1, "7", ""},
    };
    for (const Case& c : cases) {
        const cValueUnitStrings texts = c.format->InterpretValue(c.value, c.exponent);
        // The expected texts are decoded as UTF-8 because µ and ° take more than one byte each.
        EXPECT_EQ(texts.mValue, QString::fromUtf8(c.text)) << c.format->GetType() << " " << c.value;
        EXPECT_EQ(texts.mUnits, QString::fromUtf8(c.units)) << c.format->GetType() << " " << c.value;
    }
    // The QML entry points give the same texts, exponent 1 by default.
    EXPECT_EQ(FORMAT_GAIN_1DP.interpretValue(UWORD(0x8000 + 384)), "1.5");
    // The unit stays even where the value reads -Inf.
    EXPECT_EQ(FORMAT_GAIN_1DP.interpretUnits(UWORD(0)), " dB");
    EXPECT_EQ(FORMAT_PADDED_GAIN.interpretValue(UWORD(0x8000), -5120.0), "-20");
}

// Covers the route QML takes: a default-constructed format whose properties are then set by name.
// The format reads its properties at each call, so the same object gives new texts after each
// change without being rebuilt.
TEST_F(QZCCFormatTest, FormatBuiltFromQmlAndUnknownTypes)
{
    cQZCCFormat format;
    EXPECT_EQ(format.GetType(), cQZCCFormat::NO_UNITS);
    EXPECT_EQ(format.interpretValue(UWORD(12)), "12");
    format.setProperty("qzCCType", int(cQZCCFormat::GAIN_OFFSET_DB));
    format.setProperty("decimalPlaces", int(cQZCCFormat::TWO_DECIMAL_PLACES));
    format.setProperty("compressUnits", true);
    // The same 384 steps that read 1.5 with one place now read 1.50, and compressed units lose
    // their leading space.
    EXPECT_EQ(format.interpretValue(UWORD(0x8000 + 384)), "1.50");
    EXPECT_EQ(format.interpretUnits(UWORD(0x8000)), "dB");

    // A type past the list (a stored or QML number) is logged and read as plain.
    format.setProperty("qzCCType", 15);
    // Setting the number itself logs nothing that is expected here. The error belongs to the
    // interpretation below, so it is announced just before that call.
    ExpectError("Unhandled eQZCCType: 15");
    const cValueUnitStrings texts = format.InterpretValue(300, 1);
    EXPECT_EQ(texts.mValue, "300");
    EXPECT_EQ(texts.mUnits, "");
}

// Pins the two ways of cutting digits and the helpers built on them. Rounding moves halves away
// from zero, so 0.25 gives 0.3 and -2.5 gives -3. Truncation moves towards zero for both signs, so
// -1.239 gives -1.23 and not -1.24.
TEST_F(QZCCFormatTest, RoundingAndFrequencyHelpers)
{
    using namespace QZCCValueInterpreter;
    EXPECT_DOUBLE_EQ(RoundAndTruncate(cQZCCFormat::ONE_DECIMAL_PLACE, 0.25), 0.3);
    EXPECT_DOUBLE_EQ(RoundAndTruncate(cQZCCFormat::NO_DECIMAL_PLACES, -2.5), -3);
    EXPECT_DOUBLE_EQ(Truncate(cQZCCFormat::ONE_DECIMAL_PLACE, 0.19), 0.1);
    EXPECT_DOUBLE_EQ(Truncate(cQZCCFormat::TWO_DECIMAL_PLACES, -1.239), -1.23);
    EXPECT_DOUBLE_EQ(RoundAndTruncate(cQZCCFormat::THREE_DECIMAL_PLACES, 1.23456), 1.235);
    EXPECT_DOUBLE_EQ(Truncate(cQZCCFormat::THREE_DECIMAL_PLACES, 1.23456), 1.234);
    // A number of places outside the enum leaves the value as it came.
    EXPECT_DOUBLE_EQ(Truncate(static_cast<cQZCCFormat::eQZCCTypeDecimalPlaces>(5), 1.23456), 1.23456);

    struct Case { double hz; bool compact; bool compress; const char* value; const char* units; };
    // Unit and places are chosen from the unrounded frequency, and rounding follows. So 999.6
    // stays in Hz and reads 1000, and 99.96 keeps the one decimal of values below 100 and reads
    // 100.0. Choosing after rounding would turn these into 1.00 kHz and 100. The compress flag
    // removes only the space before the unit.
    const Case cases[] = {
        {1000, false, false, "1.00", " kHz"},
        {999.6, false, false, "1000", " Hz"},
        {99.96, false, false, "100.0", " Hz"},
        {100, false, false, "100", " Hz"},
        {12345, true, true, "12.3", "k"},
        {12345, true, false, "12.3", " k"},
        {440, false, true, "440", "Hz"},
    };
    for (const Case& c : cases) {
        const cValueUnitStrings s = c.compact ? GetCompactFrequencyStrings(c.hz, c.compress)
                                              : GetFrequencyStrings(c.hz, c.compress);
        EXPECT_EQ(s.mValue, c.value) << c.hz;
        EXPECT_EQ(s.mUnits, c.units) << c.hz;
    }
    // The one-string helper takes a flag that drops the decimals: 12.345 k becomes 12k with it and
    // 12.35k without it.
    EXPECT_EQ(GetFrequencyString(12345, true), "12k");
    EXPECT_EQ(GetFrequencyString(12345, false), "12.35k");
    EXPECT_EQ(GetFrequencyString(99.96, false), "100.0");
    EXPECT_EQ(GetFrequencyString(99.4, true), "99");
    // The factor multiplies the gain in dB: 256 steps are 1 dB, times 3 gives +3. Positive results
    // carry a plus sign and zero carries none.
    EXPECT_EQ(GetOffsetGainString(0x8000 + 256, 3.0f), "+3");
    EXPECT_EQ(GetOffsetGainString(0x8000, 3.0f), "0");
    EXPECT_EQ(GetOffsetGainString(0x8000 - 512, 1.0f), "-2");
}

// Records the signals of one interpreter. Connecting to the two text signals also makes it count
// as a connected display, so an interpreter watched through this struct does build texts. A test
// that needs it to stay idle must record ValueChanged alone.
struct sTexts {
    explicit sTexts(cQZCCValueInterpreterQObject* interpreter)
        : mValues(RecordSignal(interpreter, &cValueInterpreterQObject::ValueTextChanged)),
          mUnits(RecordSignal(interpreter, &cValueInterpreterQObject::UnitsTextChanged)),
          mChanges(RecordSignal(interpreter, &cValueInterpreterQObject::ValueChanged)),
          mRequests(RecordSignal(interpreter, &cQZCCValueInterpreterQObject::RequestInterpretedValue))
    {
    }
    tSignalLog<QString> mValues;
    tSignalLog<QString> mUnits;
    tSignalLog<> mChanges;
    // Sent at the moment a value is queued, before the event loop runs, so its size counts queue
    // entries and not served values.
    tSignalLog<UWORD> mRequests;
};

// Follows one interpreter through queueing, serving, a burst, a format change and a broadcast. The
// counts are cumulative over the whole test, so a step added in the middle shifts the expected
// sizes after it.
TEST_F(QZCCFormatTest, InterpreterQueuesOnlyChangesAndBuildsTextsOnTheGuiThread)
{
    cQZCCValueInterpreterQObject interpreter(0x8000, &FORMAT_GAIN_1DP, nullptr);
    sTexts texts(&interpreter);
    interpreter.EmitInterpretedValue(0x8000); // the initial value: nothing
    interpreter.EmitInterpretedValue(5);
    interpreter.EmitInterpretedValue(5);
    // The repeated 5 adds no request, because it equals the value already waiting.
    EXPECT_EQ(texts.mRequests->size(), 1u);
    EXPECT_TRUE(texts.mValues->empty()) << "texts are built when the queue is served";
    QCoreApplication::processEvents();
    ASSERT_EQ(texts.mValues->size(), 1u);
    EXPECT_EQ(interpreter.GetCurrentValue(), 5);
    // Dividing by 25.6 turns raw steps into tenths of a dB, which are truncated and scaled back.
    // Raw 5 lies 32763 steps below 0x8000, that is -127.98 dB, and reads -127.9.
    EXPECT_EQ(std::get<0>(texts.mValues->back()), QString::number(std::trunc(UWORDToGain(5) / 25.6) / 10, 'f', 1));
    EXPECT_EQ(std::get<0>(texts.mUnits->back()), " dB");
    EXPECT_EQ(texts.mChanges->size(), 1u);

    // A burst before the GUI thread serves the queue: one request, the last
    // value's texts; after it is served the next change queues again.
    interpreter.EmitInterpretedValue(0x8000);
    // The request for 0x8000 is still waiting, so this value replaces what it will deliver instead
    // of queueing a second one. The total therefore goes from 1 to 2, and 0x8000 is never
    // announced.
    interpreter.EmitInterpretedValue(0x8100);
    EXPECT_EQ(texts.mRequests->size(), 2u);
    QCoreApplication::processEvents();
    EXPECT_EQ(interpreter.GetCurrentValue(), 0x8100);
    EXPECT_EQ(texts.mChanges->size(), 2u);
    interpreter.EmitInterpretedValue(5);
    EXPECT_EQ(texts.mRequests->size(), 3u);
    QCoreApplication::processEvents();
    EXPECT_EQ(interpreter.GetCurrentValue(), 5);
    EXPECT_EQ(texts.mChanges->size(), 3u);

    // A format change and an exponent change each rebuild once; equal ones nothing.
    interpreter.SetFormat(&FORMAT_NO_UNITS);
    interpreter.SetFormat(&FORMAT_NO_UNITS);
    // 1.0 is the exponent the interpreter already has, so this call and the repeated format add
    // nothing to the single rebuild.
    interpreter.SetExponent(1.0);
    QCoreApplication::processEvents();
    EXPECT_EQ(texts.mChanges->size(), 4u);
    EXPECT_EQ(std::get<0>(texts.mValues->back()), "5");

    // Broadcast repeats the texts for a display connected late.
    interpreter.Broadcast();
    // Four texts came from the three served values and the format change; the fifth is the
    // broadcast, which sends even though nothing changed.
    EXPECT_EQ(texts.mValues->size(), 5u);
}

// The comparison with the shown value is made again when the queue is served, not only when a
// value is queued. Here 5 queues a request, 0x8000 returns before it is served, and the request
// then finds nothing to announce.
TEST_F(QZCCFormatTest, AValueBackBeforeTheQueueIsServedChangesNothing)
{
    cQZCCValueInterpreterQObject interpreter(0x8000, &FORMAT_GAIN_1DP, nullptr);
    sTexts texts(&interpreter);
    interpreter.EmitInterpretedValue(5);
    interpreter.EmitInterpretedValue(0x8000);
    QCoreApplication::processEvents();
    EXPECT_EQ(interpreter.GetCurrentValue(), 0x8000);
    EXPECT_TRUE(texts.mValues->empty()) << "the shown value never changed";
    EXPECT_TRUE(texts.mChanges->empty());
}

// Counts the texts it makes.
class cCountingFormat : public cQZCCFormat
{
public:
    cCountingFormat() : cQZCCFormat(GAIN_OFFSET_DB, ONE_DECIMAL_PLACE, false) {}
    // The interpreter reaches its format through this virtual method, so one call here stands for
    // one value and unit pair built. The base class still makes the texts.
    cValueUnitStrings InterpretValue(UWORD value, double exponent) const override
    {
        ++mMade;
        return cQZCCFormat::InterpretValue(value, exponent);
    }
    // Mutable because the overridden method is const.
    mutable int mMade = 0;
};

// Building texts costs work for each value, so it is skipped while neither text signal has a
// receiver. The value and ValueChanged must keep going regardless, since other code may follow the
// number alone.
TEST_F(QZCCFormatTest, InterpreterMakesTextsOnlyWhileADisplayIsConnected)
{
    // Declared before the interpreter, which uses it by pointer, so that it is destroyed after it.
    cCountingFormat format;
    cQZCCValueInterpreterQObject interpreter(0x8000, &format, nullptr);
    // Listening to ValueChanged does not count as a display, which keeps the count of built texts
    // at zero below.
    tSignalLog<> changes = RecordSignal(&interpreter, &cValueInterpreterQObject::ValueChanged);
    // Each value served on its own, as when they come slower than the GUI loop.
    for (UWORD value : {UWORD(0x8100), UWORD(0x8000), UWORD(0x8200)}) {
        interpreter.EmitInterpretedValue(value);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(changes->size(), 3u);
    EXPECT_EQ(interpreter.GetCurrentValue(), 0x8200);
    EXPECT_EQ(format.mMade, 0) << "no display shows the texts";

    // A units display alone is enough; a display connected late gets the
    // current texts from Broadcast, then each change.
    QString units;
    QObject::connect(&interpreter, &cValueInterpreterQObject::UnitsTextChanged,
                     [&](const QString& text) { units = text; });
    interpreter.Broadcast();
    // One interpretation yields both texts, so the count rises by one per announcement, however
    // many of the two signals are connected.
    EXPECT_EQ(format.mMade, 1);
    EXPECT_EQ(units, " dB");
    tSignalLog<QString> values = RecordSignal(&interpreter, &cValueInterpreterQObject::ValueTextChanged);
    interpreter.EmitInterpretedValue(0x8000 + 384);
    QCoreApplication::processEvents();
    EXPECT_EQ(format.mMade, 2);
    // Only the change is recorded: this display was connected after the broadcast, and connecting
    // does not replay the current text.
    ASSERT_EQ(values->size(), 1u);
    EXPECT_EQ(std::get<0>(values->back()), "1.5");
}

// This format suppresses the text signals even with receivers connected. ValueChanged still comes
// twice, once for the new value and once for the broadcast.
TEST_F(QZCCFormatTest, DontInterpretEmitsOnlyValueChanged)
{
    cQZCCValueInterpreterQObject interpreter(0, &FORMAT_DONT_INTERPRET, nullptr);
    sTexts texts(&interpreter);
    interpreter.EmitInterpretedValue(3);
    QCoreApplication::processEvents();
    interpreter.Broadcast();
    EXPECT_TRUE(texts.mValues->empty());
    EXPECT_TRUE(texts.mUnits->empty());
    EXPECT_EQ(texts.mChanges->size(), 2u);
}

class QZCCInterpreterNetTest : public cNetObjectFixture
{
protected:
    // The engine's gain controller an attached control drives, and the
    // surface's rotary the manager links to it.
    cProbeNetObject* GainControllerAndRotary()
    {
        // The name and the parameter numbers 0x1000 and 0x1002 must match those the tests pass to
        // SetExternalControllerParams, or the manager would be pointed at something else.
        cProbeNetObject* controller = Probe("Gain Control", 5);
        controller->SetParameter(0x1000, Word(1), false);
        controller->SetParameter(0x1002, {0, 0, 0, 100, 0}, false);
        Probe("Test TFT Rotary", 5);
        Pump();
        return controller;
    }
};

// Drives attachment through the control's own signals and checks both ends: the control's
// connected state and the widget the manager holds. Requests that would repeat the present state
// must change nothing.
TEST_F(QZCCInterpreterNetTest, ControlRequestsReachTheManager)
{
    cProbeNetObject* controller = GainControllerAndRotary();
    cTestRotaryManager manager;
    cTestUserControl control;
    control.SetMouseControlSuspended(true);
    {
        cQZCCValueInterpreterQObject interpreter(0, &FORMAT_NO_UNITS, nullptr);
        interpreter.SetExternalControllerParams(&control, "Gain Control", &manager, 0x1000, 0x1002,
                                                cExternalControllerManagerBase::CONTINUOUS_CONTROL);
        // Handing the control to a driver lifts a mouse suspension set earlier.
        EXPECT_FALSE(control.IsMouseControlSuspended());
        control.Toggle();
        EXPECT_TRUE(control.IsControlConnected());
        control.Request(); // already attached: nothing
        EXPECT_EQ(manager.GetConnectedWidget(), &control);
        control.Toggle();
        EXPECT_FALSE(control.IsControlConnected());
        control.Release(); // detached: nothing, and no log
        control.Request();
        EXPECT_TRUE(control.IsControlConnected());
        control.Release();
        EXPECT_FALSE(control.IsControlConnected());
        // Leaves the control attached, so that the interpreter's destruction has an attachment to
        // end.
        control.Request();
        Pump();
        // The control was attached three times, yet the controller informs a single receiver:
        // attaching again does not pile up links.
        EXPECT_EQ(controller->GetNumberOfInformListItems(0x1000), 1);
    }
    // The interpreter (the driver) went: the manager forgets the control, links stay.
    EXPECT_EQ(manager.GetConnectedWidget(), nullptr);
    Pump();
    EXPECT_EQ(controller->GetNumberOfInformListItems(0x1000), 1);
}

// A form asks for the screen rotary through the control's public requests:
// they reach the manager once a driver that has one takes the control, and a
// control without one, or with attachment suspended, asks for nothing.
TEST_F(QZCCInterpreterNetTest, PublicRequestsReachTheManagerOfTheControlsDriver)
{
    GainControllerAndRotary();
    cTestRotaryManager manager;
    struct Case { bool withManager; bool suspended; bool attaches; };
    // Only the first case attaches: the second has no manager to ask and the third has attachment
    // suspended. The later toggles and disconnections run in all three and must be harmless where
    // nothing is attached.
    const Case cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    for (const Case& c : cases) {
        cTestUserControl control;
        // Before a driver takes the control there is no one to pass a request to.
        EXPECT_FALSE(control.AreExternalRequestsEnabled());
        cQZCCValueInterpreterQObject interpreter(0, &FORMAT_NO_UNITS, nullptr);
        interpreter.SetExternalControllerParams(&control, "Gain Control", c.withManager ? &manager : nullptr, 0x1000,
                                                0x1002, cExternalControllerManagerBase::CONTINUOUS_CONTROL);
        EXPECT_EQ(control.AreExternalRequestsEnabled(), c.withManager) << c.withManager << c.suspended;
        control.SetExternalControlSuspended(c.suspended);
        control.PublicRequestConnection();
        EXPECT_EQ(control.IsControlConnected(), c.attaches) << c.withManager << c.suspended;
        EXPECT_EQ(manager.GetConnectedWidget(), c.attaches ? &control : nullptr);
        control.PublicRequestConnection(); // attached already: stays
        EXPECT_EQ(control.IsControlConnected(), c.attaches);
        control.PublicRequestDisconnection();
        EXPECT_FALSE(control.IsControlConnected());
        control.PublicToggleConnection();
        EXPECT_EQ(control.IsControlConnected(), c.attaches);
        control.PublicToggleConnection();
        EXPECT_FALSE(control.IsControlConnected());
        // The manager is shared by the cases, so each must hand it back empty for the next.
        EXPECT_EQ(manager.GetConnectedWidget(), nullptr);
    }
    Pump();
}

// The switcher listens to a switch parameter on the network and sets the interpreter's exponent:
// the first number it is given for state 0, the second for a non-zero state. The interpreter then
// rebuilds its texts through its usual queue, which is why the event loop runs before the texts
// are read.
TEST_F(QZCCInterpreterNetTest, ExponentSwitcherFollowsTheSwitch)
{
    cQZCCValueInterpreterQObject interpreter(0x8000, &FORMAT_PADDED_GAIN, nullptr);
    sTexts texts(&interpreter);
    cProbeNetObject* pad = Probe("Pad Switch", 1);
    pad->SetParameter(0x1000, {0}, false);
    Pump();
    cQZCCExponentSwitcher switcher("Pad Exponent", &interpreter, 0, -5120, nullptr);
    switcher.Link("Pad Switch", 0x1000, 0);
    LinkAll();
    QCoreApplication::processEvents();
    // The interpreter starts with exponent 1, so 0 shows that linking alone applied the switch's
    // present state.
    EXPECT_EQ(interpreter.GetExponent(), 0.0);

    Send(pad, &switcher, 0x1000, {1});
    QCoreApplication::processEvents();
    EXPECT_EQ(interpreter.GetExponent(), -5120.0);
    // The value itself is still 0x8000, or 0 dB; the text moves by -5120 / 256 = -20 dB.
    EXPECT_EQ(std::get<0>(texts.mValues->back()), "-20");
    Send(pad, &switcher, 0x1000, {2}); // another non-zero state: same exponent
    EXPECT_EQ(switcher.GetState(), 2);

    // An empty state message is refused: state and exponent stay.
    ExpectError("Message too short");
    // The refused message arrives in state 2, so a wrong fallback to state 0 would be visible in
    // the next check.
    Send(pad, &switcher, 0x1000, {});
    EXPECT_EQ(switcher.GetState(), 2);
    Send(pad, &switcher, 0x1000, {0});
    QCoreApplication::processEvents();
    EXPECT_EQ(interpreter.GetExponent(), 0.0);
}

} // namespace
