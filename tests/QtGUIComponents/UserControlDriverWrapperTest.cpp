// The binding forms use: the wrapper choosing and owning a driver by control
// kind, the data representer mapping list entries to network values, and the
// visibility driver.
#include "KRX/KRXCommon/Faders/FaderLookup.h"
#include "QZNet/Core/ContinuousController.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlVisibilityDriver.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UserControlVisibilityManager.h"

#include "ControlDoubles.h"
#include "SignalLog.h"
#include "support/NetObjectFixture.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

class UserControlDriverWrapperTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mEngine = Probe("Engine", 2);
        // A known start value, so that a control linked to 0x1000 begins from 0.
        mEngine->SetParameter(0x1000, Word(0), false);
        Pump();
    }
    // The control, with the wrapper as its child, is deleted before the network goes.
    void DestroyObjects() override
    {
        mControls.clear();
        cNetObjectFixture::DestroyObjects();
    }
    // The control stays owned by mControls and the caller gets a plain pointer. The vector holds
    // unique_ptrs, so earlier pointers remain valid when it grows.
    cTestUserControl* Control()
    {
        mControls.push_back(std::make_unique<cTestUserControl>());
        return mControls.back().get();
    }
    // Lets the interpreter take the queued values.
    void Settle()
    {
        // Network first, Qt events second: delivering a message is what queues work for the
        // interpreter, so the other order would leave that work waiting.
        Pump();
        QCoreApplication::processEvents();
    }

    cProbeNetObject* mEngine = nullptr;
    // Owns the controls and, through Qt's parent and child tree, the wrappers made on them. That
    // is why the tests never delete a wrapper.
    std::vector<std::unique_ptr<cTestUserControl>> mControls;
};

TEST_F(UserControlDriverWrapperTest, LinearWrapperPostsThroughItsController)
{
    cTestUserControl* control = Control();
    // The control becomes the wrapper's parent and deletes it, so the plain new needs no matching
    // delete.
    auto* wrapper = new cUserControlDriverWrapper(&FORMAT_NO_UNITS, control, "Send Level", 0, 100, false, nullptr,
                                                  cUserControl::LINEAR);
    EXPECT_EQ(wrapper->parent(), control);
    // The interpreter has no Qt parent, so the object tree cannot delete it a second time after
    // the wrapper has.
    EXPECT_EQ(wrapper->GetValueInterpreter()->parent(), nullptr) << "owned by the wrapper alone";
    EXPECT_EQ(control->GetContinuousControllerType(), cUserControl::LINEAR);
    EXPECT_STREQ(wrapper->GetAudioObject()->GetObjectName(), "Send Level");
    EXPECT_EQ(wrapper->GetControllerRangeLower(), 0);
    EXPECT_EQ(wrapper->GetControllerRangeUpper(), 100);
    wrapper->Link("Engine", 0x1000, 0, true);
    LinkAll();
    // Linking causes traffic of its own. Dropping it here lets the counts below start from
    // nothing.
    mEngine->ClearReceived();

    // 50 in a range of 0..100 puts the control halfway and reaches the engine once, with no echo
    // added by the control's own move.
    wrapper->PostContinuousControllerValue(50);
    Settle();
    EXPECT_FLOAT_EQ(control->GetPosition(), 0.5f);
    ASSERT_EQ(mEngine->DataReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(mEngine->DataReceivedWithMethod(0x1000).back(), Word(50));

    // A value above the range is logged but not dropped: it is limited to 100, which moves the
    // control to its end and is sent to the engine like any other value.
    ExpectError("PostCCValue provided out of range value. Min:0, Max:100, Val:150, \"Send Level\"");
    wrapper->PostContinuousControllerValue(150);
    Settle();
    EXPECT_FLOAT_EQ(control->GetPosition(), 1.0f);
    EXPECT_EQ(mEngine->DataReceivedWithMethod(0x1000).back(), Word(100));
    EXPECT_EQ(wrapper->GetValueInterpreter()->GetCurrentValue(), 100);

    // A new range and value in one go.
    wrapper->PostContinuousControllerRangeAndValue(0, 200, 50);
    Settle();
    // 50 of 200 is a quarter. Had the value been placed by the old range of 0..100, the control
    // would stand at 0.5.
    EXPECT_FLOAT_EQ(control->GetPosition(), 0.25f);
    EXPECT_EQ(wrapper->GetControllerRangeUpper(), 200);
}

TEST_F(UserControlDriverWrapperTest, DeltaWrapperAndItsType)
{
    cTestUserControl* control = Control();
    auto* wrapper = new cUserControlDriverWrapper(&FORMAT_NO_UNITS, control, "Delta Control", 0, 9, false, nullptr,
                                                  cUserControl::LINEAR_DELTA);
    EXPECT_EQ(control->GetContinuousControllerType(), cUserControl::LINEAR_DELTA);
    Tick();
    // 0x1004 is where the driver takes deltas. On a span of 9 ten counts make one value, so ten
    // messages of 1 move the value from 0 to 1, and nine would leave it at 0.
    for (int i = 0; i < 10; ++i)
        mEngine->Send(0, wrapper->GetAudioObject()->GetHandle(), 0x1004, Word(1));
    Settle();
    EXPECT_EQ(wrapper->GetValueInterpreter()->GetCurrentValue(), 1);
}

TEST_F(UserControlDriverWrapperTest, NonLinearWrapperRefusesTheLinearOperations)
{
    cTestUserControl* control = Control();
    // This constructor takes a fader law in place of the two limits and the linear kind. The
    // control becomes NON_LINEAR, and its range comes with the law.
    auto* wrapper =
        new cUserControlDriverWrapper(&FORMAT_GAIN_1DP, control, "Law Control", &gFaderLookupFullRange, nullptr);
    EXPECT_EQ(control->GetContinuousControllerType(), cUserControl::NON_LINEAR);
    EXPECT_EQ(wrapper->GetControllerRangeLower(), 0);
    EXPECT_EQ(wrapper->GetControllerRangeUpper(), 35328);
    // A range cannot be set from outside when the law fixes it, so each of these calls is logged
    // and does nothing more. The expectations have to stand before the calls.
    ExpectError("LinkRange called for NON_LINEAR");
    ExpectError("PostContinuousControllerValue called for NON_LINEAR");
    ExpectError("PostContinuousControllerRangeAndValue called for NON_LINEAR");
    wrapper->LinkRange("Engine", 0x1001, 0);
    wrapper->ReverseLinkRange("Engine", 0x1001, 0);
    wrapper->PostContinuousControllerValue(10);
    wrapper->PostContinuousControllerRangeAndValue(0, 10, 5);
    // The message from ReverseLinkRange matches this text too, which makes two.
    EXPECT_EQ(ErrorCount("LinkRange called for NON_LINEAR"), 2);
    EXPECT_EQ(Pump(), 0) << "nothing was queued";

    // Link works: the engine's gain places the control by the law.
    mEngine->SetParameter(0x1000, Word(27648), false);
    wrapper->Link("Engine", 0x1000, 0, true);
    LinkAll();
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(control->GetPosition(), 93.0f / 255.0f);
}

TEST_F(UserControlDriverWrapperTest, DeletingTheControlDeletesTheDriverFirst)
{
    // Held here and not in mControls, so that the test can delete the control at a moment of its
    // choosing.
    auto control = std::make_unique<cTestUserControl>();
    auto* wrapper = new cUserControlDriverWrapper(&FORMAT_NO_UNITS, control.get(), "Short Lived", 0, 10, false,
                                                  nullptr, cUserControl::LINEAR);
    // Taken after the wrapper was built, so its driver is in the count; exactly one net object
    // must be gone at the end.
    const int live = cNetObject::LiveObjectCount();
    bool driverGoneBeforeWrapper = false;
    // The wrapper pointer is still good inside this slot, because QObject deletes children only in
    // its own destructor, after the signal has been handled.
    QObject::connect(control.get(), &cUserControl::AboutToBeDeleted, [&] {
        // Connected after the wrapper: runs after its slot, before the wrapper itself goes.
        driverGoneBeforeWrapper = wrapper->GetAudioObject() == nullptr;
    });
    control.reset();
    EXPECT_TRUE(driverGoneBeforeWrapper);
    EXPECT_EQ(cNetObject::LiveObjectCount(), live - 1);
}

// Values {10, 20, 30} with texts "Ten", "Twenty", "Thirty".
const UWORD kValues[] = {10, 20, 30};
const QString kTexts[] = {"Ten", "Twenty", "Thirty"};
// Four entries against three, so a change to this list is also a change of length.
const UWORD kOtherValues[] = {1, 2, 3, 4};
const QString kOtherTexts[] = {"One", "Two", "Three", "Four"};
// Belongs to the same values as kTexts, so only the texts differ after a change of list.
const QString kRenamedTexts[] = {"Low", "Mid", "High"};

class DataRepresenterTest : public UserControlDriverWrapperTest
{
protected:
    void SetUp() override
    {
        UserControlDriverWrapperTest::SetUp();
        // Fonts come after the base set-up, which makes no displays, and before a test builds its
        // first cTextDisplay.
        cFontManager::Init(1.0f);
    }
    void TearDown() override
    {
        // The reverse order of SetUp: whatever the base destroys goes while the font manager still
        // exists.
        UserControlDriverWrapperTest::TearDown();
        cFontManager::Cleanup();
    }
    // Makes a new control on each call, so mControl names only the latest one. Tests that build
    // two representers must give the second its own name.
    cUserControlDataRepresenter* Representer(cUserControl::eContinuousControllerType type, bool centred,
                                             cTextDisplay* display, const char* name = "Selector")
    {
        mControl = Control();
        return new cUserControlDataRepresenter(mControl, name, &mData, nullptr, type, centred, display);
    }

    // The lists are handed over by address. As members they last beyond TearDown, and so beyond
    // the controls destroyed there.
    sRepresentedData mData{kValues, kTexts, 3};
    sRepresentedData mOther{kOtherValues, kOtherTexts, 4};
    sRepresentedData mRenamed{kValues, kRenamedTexts, 3};
    cTestUserControl* mControl = nullptr;
};

TEST_F(DataRepresenterTest, EntriesByDeltaSteps)
{
    cTextDisplay display;
    cUserControlDataRepresenter* representer = Representer(cUserControl::LINEAR_DELTA, false, &display);
    EXPECT_EQ(display.GetText(), "Ten") << "the display shows the entry at once";
    // With delta steps the controller value is simply the entry's index, so three entries give
    // 0..2.
    EXPECT_EQ(representer->GetRangeMinimum(), 0);
    EXPECT_EQ(representer->GetRangeMaximum(), 2);
    auto selected = RecordSignal(representer, &cUserControlDataRepresenter::SelectedDataChanged);
    Tick();

    // 20 is entry 1. The request travels through the network, so until Settle runs the interpreter
    // still holds entry 0 and its data of 10.
    representer->SetSelectedData(20);
    ASSERT_FALSE(selected->empty());
    EXPECT_EQ(std::get<0>(selected->back()), 10) << "announced at once with what the interpreter knows";
    Settle();
    EXPECT_EQ(representer->GetValueInterpreter()->GetCurrentValue(), 1);
    EXPECT_EQ(std::get<0>(selected->back()), 20) << "and again when the value came back";
    EXPECT_EQ(display.GetText(), "Twenty");
    EXPECT_EQ(representer->GetSelectedData(), 20);

    representer->SetSelectedData(25); // not in the list: entry 0
    Settle();
    EXPECT_EQ(representer->GetIndex(), 0);
    EXPECT_EQ(display.GetText(), "Ten");
    // The question is put in data and not in indexes: 30 is entry 2 and inside the range, while 25
    // belongs to no entry and is therefore outside.
    EXPECT_TRUE(representer->IsDataRepresentedWithinBounds(30));
    EXPECT_FALSE(representer->IsDataRepresentedWithinBounds(25));
    EXPECT_TRUE(representer->DoesRangeMatch(0, 2));
}

TEST_F(DataRepresenterTest, CentredAndPlainLinearEntries)
{
    cUserControlDataRepresenter* centred = Representer(cUserControl::LINEAR, true, nullptr);
    // Centred entries start at 0x8000 and lie 16 apart, so entry 2 has the value 0x8020, which is
    // also the maximum.
    EXPECT_EQ(centred->GetRangeMinimum(), 0x8000);
    EXPECT_EQ(centred->GetRangeMaximum(), 0x8020);
    EXPECT_EQ(centred->GetValue(30), 0x8020);
    // 0x8013 lies three past entry 1 at 0x8010 and short of entry 2 at 0x8020, so it reads as
    // entry 1. Values between the steps are accepted.
    centred->SetRangeAndValue(0x8000, 0x8020, 0x8013);
    Settle();
    EXPECT_EQ(centred->GetIndex(), 1);
    EXPECT_EQ(centred->GetText(), "Twenty");

    cUserControlDataRepresenter* plain = Representer(cUserControl::LINEAR, false, nullptr, "Plain Selector");
    // Plain entries are 256 apart, so entry 2 starts at 512. The maximum lies half a step beyond
    // that, at 3 * 256 - 128 = 640, and 600 therefore still reads as entry 2.
    EXPECT_EQ(plain->GetRangeMaximum(), 640);
    EXPECT_EQ(plain->GetValue(30), 512);
    plain->SetRangeAndValue(0, 640, 600);
    Settle();
    EXPECT_EQ(plain->GetIndex(), 2);

    // A new list posts value 0, which the centred controller raises to its minimum.
    AllowError("GetTextDisplay was not overloaded");
    ExpectError("PostContinuousControllerRangeAndValue provided out of range values. Min:32768, Max:32800, Val:0");
    centred->SetDataSet(&mRenamed);
    Settle();
    EXPECT_EQ(centred->GetIndex(), 0);
    EXPECT_EQ(centred->GetText(), "Low");
}

TEST_F(DataRepresenterTest, DataSetsOfAnotherLengthOrEmptyAreRefused)
{
    AllowError("GetTextDisplay was not overloaded");
    cUserControlDataRepresenter* representer = Representer(cUserControl::LINEAR_DELTA, false, nullptr);
    // Selects entry 2, the last one, so that the kept index can be told from a reset to 0.
    representer->SetSelectedData(30);
    Settle();
    auto texts = RecordSignal(representer, &cUserControlDataRepresenter::TextChanged);

    ExpectError("SetDataSetSameIndex but data size is differnt: 3 !=  4");
    // Keeping the index makes sense only between lists of equal length. Four entries against three
    // are refused before anything changes, so no text is announced either.
    representer->SetDataSetSameIndex(&mOther);
    EXPECT_TRUE(texts->empty());
    EXPECT_EQ(representer->GetText(), "Thirty");

    representer->SetDataSetSameIndex(&mRenamed);
    ASSERT_FALSE(texts->empty());
    EXPECT_EQ(std::get<0>(texts->back()), "High") << "same index, new text";

    // An empty list has no entry to select: refused, the old list stays.
    sRepresentedData empty{kValues, kTexts, 0};
    ExpectError("empty represented data set refused");
    representer->SetDataSet(&empty);
    // A null list is refused in the same way as one with a count of 0.
    representer->SetDataSet(nullptr, 1);
    representer->SetDataSetSameIndex(&empty);
    // Counted before the constructor below, which meets an empty list and logs as well.
    EXPECT_EQ(ErrorCount("empty represented data set refused"), 3);
    EXPECT_EQ(representer->GetText(), "High");

    // Built on an empty list: logged, shows nothing, reads nothing past the end.
    cUserControlDataRepresenter* none =
        new cUserControlDataRepresenter(Control(), "Empty Selector", &empty, nullptr, cUserControl::LINEAR_DELTA,
                                        false, nullptr);
    // Without entries there is nothing to read, so the text is empty and both the data and the
    // maximum are 0.
    EXPECT_EQ(none->GetText(), "");
    EXPECT_EQ(none->GetSelectedData(), 0);
    EXPECT_EQ(none->GetRangeMaximum(), 0);
}

TEST_F(DataRepresenterTest, RangesByData)
{
    AllowError("GetTextDisplay was not overloaded");
    cUserControlDataRepresenter* representer = Representer(cUserControl::LINEAR_DELTA, false, nullptr);
    // 20 is entry 1 and 10 is entry 0, so the range closes to 1..1. The requested 30, entry 2, is
    // limited to it, and 20 ends up selected.
    representer->SetMinMaxDataAndValue(20, 10, 30); // highest below lowest: the range closes on the lowest
    EXPECT_TRUE(representer->DoesRangeMatch(1, 1));
    Settle();
    EXPECT_EQ(representer->GetSelectedData(), 20);
    // Only the lower end moves, to entry 0; the upper end stays at 1 from the call before.
    representer->SetMinimumDataAndValue(10);
    EXPECT_TRUE(representer->DoesRangeMatch(0, 1));
    Settle();
    EXPECT_EQ(representer->GetSelectedData(), 10);
    auto texts = RecordSignal(representer, &cUserControlDataRepresenter::TextChanged);
    auto selected = RecordSignal(representer, &cUserControlDataRepresenter::SelectedDataChanged);
    // The minimum is given as data and the length as a count: data 2 is entry 1 of the new list,
    // and two entries from there make 1..2. The value 3 is entry 2, with the text "Three".
    representer->SetDataSetWithMinAndSizeNoEmit(&mOther, 2, 2, 3);
    EXPECT_TRUE(representer->DoesRangeMatch(1, 2));
    // Checked before Settle, so this one announcement comes from the call itself and not from a
    // value returning through the network.
    ASSERT_EQ(texts->size(), 1u);
    EXPECT_EQ(std::get<0>(texts->back()), "Three");
    EXPECT_TRUE(selected->empty()) << "the no-emit forms only announce the text";
    Settle();
    EXPECT_EQ(representer->GetSelectedData(), 3);
}

// Lists of every length keep every entry reachable: the first, one past 256
// and the last entry are selected, shown and read back, and the largest value
// of the range is the last entry. Up to 256 entries (2,048 centred) the values
// are the fixed steps stored files and peers know.
TEST_F(DataRepresenterTest, EveryEntryOfALongListIsReachable)
{
    AllowError("GetTextDisplay was not overloaded");
    struct sCase {
        UWORD count;
        bool centred;
        // The controller value of the last entry, where its band begins.
        UWORD lastValue;
        // The upper end of the range. Plain linear lists put it half a step above lastValue, the
        // others exactly on it.
        UWORD maximum;
        cUserControl::eContinuousControllerType type = cUserControl::LINEAR;
    };
    // Values have 16 bits. At 256 per entry, index 256 would need 65536 and wrap to 0, so longer
    // lists take a smaller whole step: 65536 / 500 gives 131 and 65536 / 2401 gives 27. Centred
    // lists have only the upper half, so 32768 / 3000 gives 10. The plain maximum must stay inside
    // the last band: 500 * 131 - 65 is 65435, between 65369, where entry 499 begins, and 65500.
    const sCase cases[] = {
        {255, false, 254 * 256, 255 * 256 - 128},
        {256, false, 255 * 256, 256 * 256 - 128},
        {500, false, 499 * 131, 500 * 131 - 65},  // the scene numbers
        {2401, false, 2400 * 27, 2401 * 27 - 13}, // the embedded recall's delays
        {2048, true, 0x8000 + 2047 * 16, 0xFFF0},
        {3000, true, 0x8000 + 2999 * 10, 0x8000 + 2999 * 10},
        // Sockets, channels and groups step by one: nothing to wrap.
        {500, false, 499, 499, cUserControl::LINEAR_DELTA},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << (c.centred ? " centred" : ""));
        std::vector<UWORD> values(c.count);
        std::vector<QString> texts(c.count);
        for (UWORD i = 0; i < c.count; ++i) {
            // Data and text are both the position counted from 1, so the last entry's data equals
            // the count and one number checks both.
            values[i] = UWORD(i + 1);
            texts[i] = QString::number(i + 1);
        }
        sRepresentedData data{values.data(), texts.data(), c.count};
        cTextDisplay display;
        // Controls from earlier turns live until tear-down, so each name must be unique. The count
        // of 500 occurs twice, and only the type tells those two apart.
        const QByteArray name =
            QString("Selector of %1%2 %3").arg(c.count).arg(c.centred ? " centred" : "").arg(int(c.type)).toLatin1();
        auto* representer =
            new cUserControlDataRepresenter(Control(), name.constData(), &data, nullptr, c.type, c.centred, &display);
        EXPECT_EQ(representer->GetRangeMaximum(), c.maximum);
        EXPECT_EQ(representer->GetValue(c.count), c.lastValue);
        // 257 is the entry at index 256, the first that a fixed step of 256 would wrap back to 0.
        // Shorter lists use their last entry in its place.
        for (UWORD entry : {UWORD(1), std::min<UWORD>(257, c.count), UWORD(c.count - 1), c.count}) {
            representer->SetSelectedData(entry);
            Settle();
            EXPECT_EQ(representer->GetSelectedData(), entry);
            EXPECT_EQ(display.GetText(), QString::number(entry));
        }
        representer->SetSelectedDataToMin();
        Settle();
        EXPECT_EQ(representer->GetSelectedData(), 1);
        // For plain lists this value is above the last entry's own, so it also shows that the
        // upper part of the band reads back as that entry.
        representer->SetSelectedDataToMax();
        Settle();
        EXPECT_EQ(representer->GetSelectedData(), c.count) << "the range's end is the last entry";
    }
}

TEST_F(UserControlDriverWrapperTest, VisibilityDriverShowsAndHides)
{
    QWidget window;
    window.show();
    auto* control = new cTestUserControl(&window);
    cUserControlVisibilityManager manager(nullptr);
    manager.SetUserControl(control);
    auto* driver = Own(std::make_unique<cUserControlVisibilityDriver>(&manager, "Band Visible"));
    EXPECT_EQ(manager.objectName(), "Band Visible");
    EXPECT_EQ(driver->ReadSwitch(), 0);
    // The parameter is 0 when the link is made, so linking alone must hide the control.
    mEngine->SetParameter(0x1001, {0}, false);
    driver->Link("Engine", 0x1001, 0, 1);
    LinkAll();
    QCoreApplication::processEvents();
    EXPECT_TRUE(control->isHidden());
    // This message goes straight to the driver's switch object and shows the control again without
    // a change to the engine's parameter.
    Send(mEngine, driver->GetSwitchObject(), 0x1000, {1});
    QCoreApplication::processEvents();
    EXPECT_FALSE(control->isHidden());
}

} // namespace
