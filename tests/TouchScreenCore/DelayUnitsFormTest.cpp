// The delay units popup on the rack's real "Delay Settings": its three
// variants, the driver names, which list follows which parameter, the
// temperature box's state and the temperatures it reports.
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/StageBox/Core/Processing/DelaySettings.h"
#include "KRX/TouchScreen/Forms/DelayUnitsForm.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QZNet/Core/RegistryRouter.h"
#include "support/ProbeNetObject.h"
#include "ChannelModelTestSupport.h"
#include "TextFitTestSupport.h"

#include <QSignalSpy>

namespace {

// Runs the popup against a real settings object, so a choice made in a list is checked where it is
// stored and a stored change is checked in the list. SetUp fills the settings with three different
// units. Make then builds a form, links its drivers and ticks once, and a test reads the lists
// only after that. The fixture owns the forms, the settings and the storage, and DestroyObjects
// releases them in that order.
class DelayUnitsFormTest : public cChannelModelTest
{
protected:
    void SetUp() override
    {
        cChannelModelTest::SetUp();
        // A skip or fatal failure in the base SetUp just returns from that function, so it has to
        // be tested here before anything is built on it.
        if (IsSkipped() || HasFatalFailure())
            return;
        mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Delay SRAM", 0x10000, false, true);
        mSettings = std::make_unique<cDelaySettings>(*mStorage);
        // The three units differ on purpose: they show as list indexes 1, 2 and 3, so a list that
        // follows the wrong parameter shows a wrong index.
        mSettings->SetInputUnits(eDelayUnitsMetres);
        mSettings->SetMixUnits(eDelayUnitsFeet);
        mSettings->SetPFLUnits(eDelayUnitsSamples);
        Pump();
    }
    void DestroyObjects() override
    {
        // The forms go first because they follow the settings, and the settings go before the
        // storage they were constructed on.
        mForms.clear();
        mSettings.reset();
        mStorage.reset();
        cChannelModelTest::DestroyObjects();
    }
    cDelayUnitsForm* Make(cDelayUnitsForm::eDelayUnitsChannelType type)
    {
        // mForms keeps ownership and the caller gets a borrowed pointer. It survives further Make
        // calls, since the vector moves the unique_ptr and not the form, but it dangles after
        // mForms.clear().
        mForms.emplace_back(std::make_unique<cDelayUnitsForm>(type, nullptr));
        LinkAll();
        // The switch drivers learn their device's state on their first tick.
        Tick();
        return mForms.back().get();
    }
    static bool Registered(const char* name) { return gRegistryRouter->FindObjectByName(name) != nullptr; }

    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cDelaySettings> mSettings;
    std::vector<std::unique_ptr<cDelayUnitsForm>> mForms;
};

TEST_F(DelayUnitsFormTest, EachVariantNamesItsDriversAndFollowsItsOwnUnits)
{
    struct sCase {
        cDelayUnitsForm::eDelayUnitsChannelType type;
        const char* prefix;
        int input;  // -1: no input list
        int second;
        bool inputEnabled, secondEnabled;
    };
    // The input and mix variants show the same two indexes, 1 for metres and 2 for feet, and
    // differ in which list is enabled. The PAFL variant shows 3, the samples set for PFL.
    const std::vector<sCase> cases = {
        {cDelayUnitsForm::eInputDelayUnits, "Input", 1, 2, true, false},
        {cDelayUnitsForm::eMixDelayUnits, "Mix", 1, 2, false, true},
        {cDelayUnitsForm::ePAFLDelayUnits, "PAFL", -1, 3, false, true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.prefix);
        cDelayUnitsForm* form = Make(c.type);
        EXPECT_EQ(form->objectName(), "cDelayUnitsForm");
        const QByteArray p(c.prefix);
        EXPECT_EQ(Registered(p + " Delay Input Units Combo"), c.input >= 0);
        // The second list is registered under the "Mix" name in the PAFL variant too, as "PAFL
        // Delay Mix Units Combo".
        EXPECT_TRUE(Registered(p + " Delay Mix Units Combo"));
        EXPECT_TRUE(Registered(p + " Delay Temperature TextField"));
        if (c.input >= 0) {
            EXPECT_EQ(form->GetInputUnitsList()->CurrentIndex(), c.input);
            EXPECT_EQ(form->GetInputUnitsList()->isEnabled(), c.inputEnabled);
        } else {
            EXPECT_EQ(form->GetInputUnitsList(), nullptr);
            EXPECT_TRUE(form->GetInputUnitsComponent()->isHidden());
        }
        EXPECT_EQ(form->GetSecondUnitsList()->CurrentIndex(), c.second);
        EXPECT_EQ(form->GetSecondUnitsList()->isEnabled(), c.secondEnabled);
        EXPECT_EQ(form->GetSecondUnitsList()->Count(), 4);
        EXPECT_EQ(form->GetSecondUnitsList()->GetSelectedItemText(),
                  QStringList({"Milliseconds (ms)", "Metres (m)", "Feet (ft)", "Samples (S)"}).at(c.second));
        mForms.clear();
        Pump();
    }
}

TEST_F(DelayUnitsFormTest, TextFitEachVariantReadsWhole)
{
    for (auto type : {cDelayUnitsForm::eInputDelayUnits, cDelayUnitsForm::eMixDelayUnits,
                      cDelayUnitsForm::ePAFLDelayUnits}) {
        cDelayUnitsForm* form = Make(type);
        form->show();
        SettleLayouts();
        EXPECT_EQ(TextCutsUnder(form, QString("variant %1").arg(int(type))), "");
        form->hide();
    }
}

// The temperature's digits read on the box's dark face (the text entry
// style drew them near-black on black).
TEST_F(DelayUnitsFormTest, TheTemperaturesDigitsStandOutFromItsFace)
{
    cDelayUnitsForm* form = Make(cDelayUnitsForm::eInputDelayUnits);
    cValueWidget* box = form->GetTemperatureBox();
    EXPECT_GT(InkOfTextOnFace(box, box->GetTextDisplay(), "20C"), 40);
}

TEST_F(DelayUnitsFormTest, AChoiceReachesTheSettingsAndOnlyDistancesEnableTheTemperature)
{
    cDelayUnitsForm* form = Make(cDelayUnitsForm::ePAFLDelayUnits);
    std::vector<int> units;
    QObject::connect(form, &cDelayUnitsForm::DelayUnitsChanged, [&](UBYTE index) { units.push_back(index); });
    EXPECT_FALSE(form->GetTemperatureBox()->isEnabled()) << "samples";
    const struct {
        int index;
        bool temperature;
    } cases[] = {{1, true}, {0, false}, {2, true}, {3, false}};
    // The form starts on samples, so each step picks a new unit and flips the box: metres on,
    // milliseconds off, feet on, samples off. A box that missed a change would fail at once.
    for (const auto& c : cases) {
        form->GetSecondUnitsList()->SetCurrentIndex(c.index);
        Tick(2);
        EXPECT_EQ(int(mSettings->GetPFLUnits()), c.index);
        EXPECT_EQ(form->GetTemperatureBox()->isEnabled(), c.temperature) << c.index;
        // Has to be fatal, because back() on an empty vector is undefined. The vector is not
        // cleared between rounds, but neighbouring indexes differ, so a missing signal shows as
        // the previous round's value.
        ASSERT_FALSE(units.empty());
        EXPECT_EQ(units.back(), c.index);
    }
    // The PAFL list never moves the mix or input units.
    EXPECT_EQ(mSettings->GetMixUnits(), eDelayUnitsFeet);
    EXPECT_EQ(mSettings->GetInputUnits(), eDelayUnitsMetres);

    // A change elsewhere of the PAFL units moves the list; one of the mix units does not.
    mSettings->SetPFLUnits(eDelayUnitsMetres);
    // The mix units change last, to index 3. A list that followed them as well would end on 3 and
    // not on the 1 that the PFL change gives.
    mSettings->SetMixUnits(eDelayUnitsSamples);
    Pump();
    EXPECT_EQ(form->GetSecondUnitsList()->CurrentIndex(), 1);
}

TEST_F(DelayUnitsFormTest, TheTemperatureIsReportedInDegrees)
{
    // 0x8000 is zero and 256 steps make one degree: 0x6C00 lies 0x1400 = 5120 steps below, which
    // is -20, and 0xA800 lies 0x2800 = 10240 steps above, which is 40.
    EXPECT_FLOAT_EQ(cDelayUnitsForm::TemperatureOf(0x8000), 0.0f);
    EXPECT_FLOAT_EQ(cDelayUnitsForm::TemperatureOf(0x6C00), -20.0f);
    EXPECT_FLOAT_EQ(cDelayUnitsForm::TemperatureOf(0xA800), 40.0f);

    cDelayUnitsForm* form = Make(cDelayUnitsForm::eMixDelayUnits);
    QSignalSpy degrees(form, &cDelayUnitsForm::TemperatureChanged);
    for (UWORD value : {UWORD(0x8000), UWORD(0x6C00), UWORD(0xA800)}) {
        mSettings->SetTemperature(value);
        Pump();
        ASSERT_FALSE(degrees.isEmpty()) << value;
        // takeLast reads the newest report and removes it from the spy.
        EXPECT_FLOAT_EQ(degrees.takeLast().at(0).toFloat(), cDelayUnitsForm::TemperatureOf(value));
    }
    // The box's own change reaches the settings.
    form->GetTemperatureDriver()->PostContinuousControllerValue(0x9000);
    Tick(2);
    EXPECT_EQ(mSettings->GetTemperature(), 0x9000);
}

} // namespace
