// The input and mix delay pages over the holder's whole patch model and the
// rack's real "Delay Settings": the mix page's tabs and the tab each kind of
// mix turns it to, the input page told it shows only with the delay
// permission, the units and temperature reaching every editor of a page, and
// the rebuild after a mixer configuration that waits for the system builder
// without holding the GUI thread.
#include "FrontEndPageTestSupport.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelDelayWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelDelayWidgetContainer.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/KRXQtGUIComponents/ValueFormats.h"
#include "KRX/StageBox/Core/Processing/DelaySettings.h"
#include "KRX/TouchScreen/Forms/DelayUnitsForm.h"
#include "KRX/TouchScreen/Forms/Processing/BuilderIdleWait.h"
#include "KRX/TouchScreen/Forms/Processing/ChannelDelayForm.h"
#include "KRX/TouchScreen/Forms/Processing/InputDelayForm.h"
#include "KRX/TouchScreen/Forms/Processing/MixDelayForm.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QGridLayout>
#include <QPointer>

#include <memory>

namespace {

class DelayPagesTest : public cFrontEndPageTest
{
protected:
    void SetUp() override
    {
        cFrontEndPageTest::SetUp();
        if (IsSkipped())
            return;
        MakeDelaySettings();
        mPermissions.mGranted.insert(eUP_InputDelay);
        mPermissions.mGranted.insert(eUP_MixDelay);
        Pump();
    }
    void DestroyPages() override
    {
        delete mMixPage;
        mMixPage = nullptr;
        delete mInputPage;
        mInputPage = nullptr;
        mHolder.reset();
        mSettings.reset();
        mDelayStorage.reset();
    }
    // The rack's "Delay Settings" the pages link to.
    void MakeDelaySettings()
    {
        mDelayStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Delay SRAM", 0x10000, false, true);
        mSettings = std::make_unique<cDelaySettings>(*mDelayStorage);
    }
    void MakeMixPage()
    {
        mMixPage = new cMixDelayForm(nullptr);
        Show(mMixPage);
    }
    void MakeInputPage()
    {
        mInputPage = new cInputDelayForm(nullptr);
        Show(mInputPage);
    }
    // The engine's delay objects the editors link to: each a probe holding
    // a delay time and an in switch.
    void StandInForDelays()
    {
        for (const sParameterLinkingCommand& command : gSystemBuilder->GetQueuedCommands()) {
            const std::string source = command.mSourcePath;
            if (source.rfind("Delay, ", 0) != 0 || gRegistryRouter->FindObjectByName(source.c_str()))
                continue;
            cProbeNetObject* delay = Probe(source.c_str(), 2);
            delay->SetParameter(cChannelDelayWidget::kDelayTimeParameter, {0x01, 0x20}, false);
            delay->SetParameter(cChannelDelayWidget::kDelayBypassParameter, {0}, false);
        }
    }
    void Show(cFormBase* page)
    {
        StandInForDelays();
        mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, page, QSize(790, 600));
        mHolder->AboutToShowForm();
        mHolder->show();
        Settle();
        Settle();
    }
    cChannel* Mix(eChannelStripType type) const { return mChannels->GetChannel(type, 0); }
    QString ActiveTabTitle() const { return mMixPage->GetTabWidget()->GetActiveTab()->GetLabel(); }
    static QList<cChannelDelayWidget*> Editors(cChannelDelayForm* panel) { return panel->GetContainer()->GetEditors(); }
    QList<cChannelDelayWidget*> MixEditors() const
    {
        QList<cChannelDelayWidget*> all;
        for (int k = 0; k < cMixDelayForm::eNumberOfPanels; ++k)
            all += Editors(mMixPage->GetPanel(cMixDelayForm::ePanel(k)));
        return all;
    }
    static cQZCCValueInterpreterQObject* Value(cChannelDelayWidget* editor)
    {
        return editor->GetValueDriver()->GetValueInterpreter();
    }

    std::unique_ptr<cNonVolatileStorageManager> mDelayStorage;
    std::unique_ptr<cDelaySettings> mSettings;
    cMixDelayForm* mMixPage = nullptr;
    cInputDelayForm* mInputPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(DelayPagesTest, TheMixPageHasATabPerKindOfMixAndTurnsToTheSelectedOnes)
{
    Select(Mix(eMonoGroupChannelStrip));
    MakeMixPage();
    EXPECT_EQ(mMixPage->objectName(), "cMixDelayForm");
    EXPECT_EQ(mMixPage->GetHelpTag(), "Delay");
    struct sPanel {
        cMixDelayForm::ePanel panel;
        const char* title;
        QList<eChannelStripType> types;
    };
    for (const sPanel& p :
         {sPanel{cMixDelayForm::eGroupPanel, "Group Delays", {eMonoGroupChannelStrip, eStereoGroupChannelStrip}},
          sPanel{cMixDelayForm::eAuxPanel, "Aux Delays", {eMonoAuxChannelStrip, eStereoAuxChannelStrip}},
          sPanel{cMixDelayForm::eMainPanel, "Main Delays", {eMainChannelStrip}},
          sPanel{cMixDelayForm::eMatrixPanel, "Matrix Delays", {eMonoMatrixChannelStrip, eStereoMatrixChannelStrip}}}) {
        EXPECT_EQ(mMixPage->GetTab(p.panel)->GetLabel(), p.title);
        EXPECT_EQ(mMixPage->GetPanel(p.panel)->GetTypes(), p.types) << p.title;
        EXPECT_FALSE(Editors(mMixPage->GetPanel(p.panel)).isEmpty()) << p.title;
    }
    EXPECT_EQ(ActiveTabTitle(), "Group Delays");
    EXPECT_EQ(mMixPage->GetActiveChildForm(), mMixPage->GetPanel(cMixDelayForm::eGroupPanel));

    // An FX send or an input leaves the tab as it is.
    cChannel* fxSend = Mix(eStereoFXSendChannelStrip);
    ASSERT_NE(fxSend, nullptr);
    struct sStep {
        cChannel* channel;
        const char* tab;
    };
    for (const sStep& step : {sStep{Mix(eStereoAuxChannelStrip), "Aux Delays"}, sStep{fxSend, "Aux Delays"},
                              sStep{Input(4), "Aux Delays"}, sStep{Mix(eMainChannelStrip), "Main Delays"},
                              sStep{Mix(eStereoMatrixChannelStrip), "Matrix Delays"},
                              sStep{Mix(eMonoFXSendChannelStrip), "Matrix Delays"},
                              sStep{Mix(eStereoGroupChannelStrip), "Group Delays"}}) {
        Select(step.channel);
        EXPECT_EQ(ActiveTabTitle(), step.tab) << step.channel->GetChannelStripKey().mType;
    }
    // The active panel follows the tab.
    Select(Mix(eMonoAuxChannelStrip));
    EXPECT_EQ(mMixPage->GetActiveChildForm(), mMixPage->GetPanel(cMixDelayForm::eAuxPanel));
    EXPECT_EQ(mMixPage->GetChannel(), Mix(eMonoAuxChannelStrip));
}

TEST_F(DelayPagesTest, TheInputPanelHearsItShowsOnlyWithTheDelayPermission)
{
    Select(Input(4));
    mPermissions.mGranted.erase(eUP_InputDelay);
    MakeInputPage();
    ASSERT_FALSE(Editors(mInputPage->GetPanel()).isEmpty());
    EXPECT_TRUE(mInputPage->IsShowing());
    EXPECT_FALSE(mInputPage->GetPanel()->IsShowing());

    mHolder->AboutToHideForm();
    mPermissions.mGranted.insert(eUP_InputDelay);
    mHolder->AboutToShowForm();
    EXPECT_TRUE(mInputPage->GetPanel()->IsShowing());
}

// A tap as the screen delivers it: to the topmost widget at the centre of
// the given one, which is the permission overlay where one covers it.
void TapWhereAFingerWould(QWidget* widget)
{
    QWidget* window = widget->window();
    const QPoint at = widget->mapTo(window, widget->rect().center());
    QWidget* top = window->childAt(at);
    ASSERT_NE(top, nullptr);
    const QPoint local = top->mapFrom(window, at);
    QTest::mousePress(top, Qt::LeftButton, Qt::NoModifier, local);
    QTest::mouseRelease(top, Qt::LeftButton, Qt::NoModifier, local);
}

// Without the delay right a touch on either page's grid is refused with the
// popup on the screen, and the editor's In key stays as it was; with the
// right the same tap puts the delay out. The input page's panel is not told
// it shows without the right (above), so its refusal must not go on the
// panel's own layer, where it would wait unseen.
TEST_F(DelayPagesTest, WithoutTheDelayRightATouchOnEitherGridIsRefusedOnTheScreen)
{
    struct sCase {
        const char* page;
        bool input;
        eUserPermissions right;
    };
    for (const sCase& c : {sCase{"input", true, eUP_InputDelay}, sCase{"mix", false, eUP_MixDelay}}) {
        for (bool granted : {false, true}) {
            SCOPED_TRACE(std::string(c.page) + (granted ? " with the right" : " without the right"));
            if (granted)
                mPermissions.mGranted.insert(c.right);
            else
                mPermissions.mGranted.erase(c.right);
            cChannelDelayForm* panel = nullptr;
            if (c.input) {
                Select(Input(4));
                MakeInputPage();
                panel = mInputPage->GetPanel();
            } else {
                Select(Mix(eMonoAuxChannelStrip));
                MakeMixPage();
                panel = mMixPage->GetPanel(cMixDelayForm::eAuxPanel);
            }
            const QList<cChannelDelayWidget*> editors = Editors(panel);
            ASSERT_GT(editors.size(), 2);
            cSwitchWidget* key = editors[2]->GetInOutKey();
            const bool wasOn = key->GetIsOn();

            TapWhereAFingerWould(key);
            Settle();
            cPopupMessage* refusal = panel->GetContainer()->GetBlockingOverlay()->GetPopup();
            if (granted) {
                EXPECT_EQ(refusal, nullptr);
                EXPECT_NE(key->GetIsOn(), wasOn);
            } else {
                ASSERT_NE(refusal, nullptr);
                EXPECT_TRUE(refusal->isVisible()) << "the refusal waits off the screen";
                EXPECT_TRUE(mHolder->isAncestorOf(refusal));
                EXPECT_EQ(refusal->GetTitleLabel()->GetText(), "User Permissions");
                EXPECT_EQ(key->GetIsOn(), wasOn);
            }
            DestroyPages();
            MakeDelaySettings();
            Settle();
        }
    }
}

// A new input configuration rebuilds the input grid: its editors are made
// again for the inputs the configuration now has, eight to a row.
TEST_F(DelayPagesTest, ANewInputConfigurationRebuildsTheInputGrid)
{
    Select(Input(4));
    MakeInputPage();
    const QList<cChannelDelayWidget*> before = Editors(mInputPage->GetPanel());
    ASSERT_FALSE(before.isEmpty());
    QPointer<cChannelDelayWidget> first(before.front());
    emit cUIManagerHolder::Instance()->InputConfigurationChanged();
    Settle();
    EXPECT_TRUE(first.isNull()) << "the old editors stay";
    EXPECT_EQ(Editors(mInputPage->GetPanel()).size(), before.size());
    ASSERT_GT(before.size(), 8);
    EXPECT_EQ(mInputPage->GetPanel()->GetContainer()->GetGrid()->columnCount(), 8);
}

TEST_F(DelayPagesTest, WarmerAirChangesDistancesNotTimes)
{
    Select(Input(4));
    MakeInputPage();
    mSettings->SetInputUnits(eDelayUnitsMetres);
    mSettings->SetTemperature(0x9400); // 20 degrees
    Settle();
    const QList<cChannelDelayWidget*> editors = Editors(mInputPage->GetPanel());
    ASSERT_FALSE(editors.isEmpty());
    std::vector<UWORD> times;
    for (cChannelDelayWidget* editor : editors) {
        EXPECT_EQ(Value(editor)->GetFormat(), DELAY_UNITS[eDelayUnitsMetres].format);
        EXPECT_NEAR(Value(editor)->GetExponent(), 343.42, 1e-6);
        times.push_back(Value(editor)->GetCurrentValue());
        EXPECT_EQ(times.back(), 0x0120);
    }
    mSettings->SetTemperature(0x9E00); // 30 degrees
    Settle();
    for (int k = 0; k < editors.size(); ++k) {
        EXPECT_NEAR(Value(editors[k])->GetExponent(), 349.48, 1e-6) << k;
        EXPECT_EQ(Value(editors[k])->GetCurrentValue(), times[size_t(k)]) << k;
    }
}

// The setup popup holds the whole delay units form: its temperature box, the
// lowest control, stands inside the popup's panel.
void ExpectSetupPopupShowsTheUnitsFormWhole(cFormBase* page)
{
    cFormContextMenu* menu = page->GetContextMenu();
    ASSERT_NE(menu, nullptr);
    QWidget* panel = menu->GetPanel();
    panel->show();
    if (panel->layout())
        panel->layout()->activate();
    auto* form = panel->findChild<cDelayUnitsForm*>();
    ASSERT_NE(form, nullptr);
    auto* temperature = form->findChild<QWidget*>("mTemperatureTextField");
    ASSERT_NE(temperature, nullptr);
    const QRect box(temperature->mapTo(panel, QPoint(0, 0)), temperature->size());
    EXPECT_TRUE(panel->rect().contains(box))
        << "box " << box.top() << ".." << box.bottom() << " in a panel " << panel->height() << " high";
    const QRect shown(form->mapTo(panel, QPoint(0, 0)), form->size());
    EXPECT_TRUE(shown.contains(box)) << "the form, " << form->height() << " high, cuts the box";
}

TEST_F(DelayPagesTest, TheInputPagesSetupPopupShowsTheUnitsFormWhole)
{
    Select(Input(4));
    MakeInputPage();
    ExpectSetupPopupShowsTheUnitsFormWhole(mInputPage);
}

TEST_F(DelayPagesTest, TheMixPagesSetupPopupShowsTheUnitsFormWhole)
{
    Select(Mix(eMonoGroupChannelStrip));
    MakeMixPage();
    ExpectSetupPopupShowsTheUnitsFormWhole(mMixPage);
}

TEST_F(DelayPagesTest, SamplesOnTheMixPageReachAllFourPanels)
{
    Select(Mix(eMonoGroupChannelStrip));
    MakeMixPage();
    const QList<cChannelDelayWidget*> editors = MixEditors();
    ASSERT_FALSE(editors.isEmpty());
    for (UBYTE unit : {UBYTE(eDelayUnitsSamples), UBYTE(eDelayUnitsFeet), UBYTE(eDelayUnitsMilliseconds)}) {
        mSettings->SetMixUnits(unit);
        Settle();
        for (cChannelDelayWidget* editor : editors)
            EXPECT_EQ(Value(editor)->GetFormat(), DELAY_UNITS[unit].format) << int(unit);
    }
    // The input units are another choice: the mix editors keep theirs.
    mSettings->SetInputUnits(eDelayUnitsSamples);
    Settle();
    EXPECT_EQ(Value(editors.front())->GetFormat(), DELAY_UNITS[eDelayUnitsMilliseconds].format);
}

// The air's temperature reaches the distances of every mix panel, not only
// the first.
TEST_F(DelayPagesTest, WarmerAirReachesAllFourMixPanels)
{
    Select(Mix(eMonoGroupChannelStrip));
    MakeMixPage();
    mSettings->SetMixUnits(eDelayUnitsMetres);
    mSettings->SetTemperature(0x9E00); // 30 degrees
    Settle();
    for (int k = 0; k < cMixDelayForm::eNumberOfPanels; ++k) {
        const QList<cChannelDelayWidget*> editors = Editors(mMixPage->GetPanel(cMixDelayForm::ePanel(k)));
        ASSERT_FALSE(editors.isEmpty()) << k;
        for (cChannelDelayWidget* editor : editors)
            EXPECT_NEAR(Value(editor)->GetExponent(), 349.48, 1e-6) << "panel " << k;
    }
}

TEST_F(DelayPagesTest, ANewMixerConfigurationRebuildsThePanelsOnceTheBuilderIsIdleOrAfterTheBound)
{
    Select(Mix(eMonoGroupChannelStrip));
    MakeMixPage();
    // The page's delay objects are not built here: the editors' links find
    // nothing. The old editors leave the network before the new ones take
    // their names, so no name clashes (checked at the end).
    AllowError("Can't find");
    AllowError("mSourcePath");
    AllowError("SourceParam");
    cBuilderIdleWait* wait = mMixPage->GetRebuildWait();
    bool busy = false;
    qint64 now = 1000;
    wait->SetBusyTest([&busy] { return busy; });
    wait->SetClock([&now] { return now; });
    // Watched through guards: an old scroll area goes at once, and a new one
    // may take its address.
    using Areas = std::vector<QPointer<QWidget>>;
    auto scrollAreas = [this] {
        Areas areas;
        for (int k = 0; k < cMixDelayForm::eNumberOfPanels; ++k)
            areas.emplace_back(mMixPage->GetPanel(cMixDelayForm::ePanel(k))->GetContainer()->GetScrollArea());
        return areas;
    };
    auto rebuilt = [&scrollAreas](const Areas& before) {
        const Areas after = scrollAreas();
        for (size_t k = 0; k < before.size(); ++k) {
            EXPECT_TRUE(before[k].isNull()) << k;
            EXPECT_FALSE(after[k].isNull()) << k;
        }
    };
    auto untouched = [&scrollAreas](const Areas& before) {
        const Areas now = scrollAreas();
        for (size_t k = 0; k < before.size(); ++k) {
            EXPECT_FALSE(before[k].isNull()) << k;
            EXPECT_EQ(now[k], before[k]) << k;
        }
    };

    // Idle builder: at once.
    Areas before = scrollAreas();
    mMixPage->MixerConfigurationChanged();
    rebuilt(before);

    // Busy builder: the GUI thread goes on; the panels wait for the builder.
    busy = true;
    before = scrollAreas();
    mMixPage->MixerConfigurationChanged();
    EXPECT_TRUE(wait->IsWaiting());
    now += 1500;
    wait->Look();
    untouched(before);
    busy = false;
    wait->Look();
    EXPECT_FALSE(wait->IsWaiting());
    rebuilt(before);

    // A builder that stays busy: rebuilt after the bound, logged.
    busy = true;
    before = scrollAreas();
    mMixPage->MixerConfigurationChanged();
    now += 1000;
    mMixPage->MixerConfigurationChanged(); // joins the waiting one, whose bound runs on
    now += cBuilderIdleWait::kBoundMs - 1000 - 1;
    wait->Look();
    untouched(before);
    ExpectError("System builder still busy after 2000 ms");
    now += 1;
    wait->Look();
    EXPECT_FALSE(wait->IsWaiting());
    rebuilt(before);
    EXPECT_EQ(ErrorCount("not unique"), 0);
}

} // namespace
