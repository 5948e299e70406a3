// The channel delay editors and their container over the holder's channel
// model: titles, driver names and links, units and the speed of sound, the
// grid, following the selection with scrolling and the rotary, permissions.
#include "ChannelStripsFixture.h"

#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelDelayWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelDelayWidgetContainer.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/UserPermissionSource.h"
#include "KRX/KRXQtGUIComponents/ValueFormats.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QGridLayout>
#include <QPointer>
#include <QScrollBar>

#include <set>

namespace {

class cDelayPermissions : public cUserPermissionSource
{
public:
    bool GetCurrentUserPermission(eUserPermissions permission) const override { return !mRefused.count(permission); }
    void Set(eUserPermissions permission, bool granted)
    {
        if (granted)
            mRefused.erase(permission);
        else
            mRefused.insert(permission);
        emit PermissionChanged(granted, permission);
    }
    std::set<eUserPermissions> mRefused;
};

class ChannelDelayWidgetTest : public cChannelStripsTest
{
protected:
    // Input 5 mono here; inputs 7 and 8 a pair.
    std::vector<int> StereoInputPairs() const override { return {3}; }
    void SetUp() override
    {
        cChannelStripsTest::SetUp();
        mPrevious = cUserPermissionSource::Get();
        cUserPermissionSource::Register(&mPermissions);
        mForm = std::make_unique<cFormBase>(nullptr);
        mForm->resize(1024, 700);
        DelayObjects();
    }
    void DestroyObjects() override
    {
        mForm.reset();
        mObjects.clear();
        cUserPermissionSource::Register(mPrevious);
        cChannelStripsTest::DestroyObjects();
    }
    // The link commands queued for an object, as "parameter -> driver" lines.
    static std::set<std::string> LinksTo(const std::string& object)
    {
        std::set<std::string> links;
        for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands()) {
            if (object == c.mSourcePath)
                links.insert(std::to_string(c.mSourceParameter) + " -> " + c.mDestinationPath);
            if (object == c.mDestinationPath)
                links.insert(std::to_string(c.mDestinationParameter) + " <- " + c.mSourcePath);
        }
        return links;
    }
    std::unique_ptr<cChannelDelayWidgetContainer> Container(QList<eChannelStripType> types, UBYTE columns,
                                                            QRect geometry = QRect(0, 0, 1000, 600))
    {
        return std::make_unique<cChannelDelayWidgetContainer>(geometry, types, QSize(110, 120), columns, mForm.get());
    }
    // The delay objects of every input and mix bus stand in, so that the
    // editors' links find them whenever the test pumps.
    void DelayObjects()
    {
        char name[128];
        for (int n = 1; n <= 128; ++n) {
            std::snprintf(name, sizeof(name), "Delay, Input Channel %02d - Intermediate", n);
            DelayObject(name);
        }
        for (int n = 1; n <= 64; ++n) {
            std::snprintf(name, sizeof(name), "Delay, Mix Channel %02d - Intermediate", n);
            DelayObject(name);
        }
    }
    void DelayObject(const char* name)
    {
        mObjects.push_back(std::make_unique<cProbeNetObject>(name, 4));
        mObjects.back()->SetParameter(cChannelDelayWidget::kDelayTimeParameter, {0, 0}, false);
        mObjects.back()->SetParameter(cChannelDelayWidget::kDelayBypassParameter, {0}, false);
    }

    cDelayPermissions mPermissions;
    cUserPermissionSource* mPrevious = nullptr;
    std::unique_ptr<cFormBase> mForm;
    std::vector<std::unique_ptr<cProbeNetObject>> mObjects;
};

TEST_F(ChannelDelayWidgetTest, AMonoInputIsNamedTitledAndLinked)
{
    cChannel* input = Channel(eInputChannelStrip, 4);
    ASSERT_FALSE(input->IsStereo());
    cChannelDelayWidget editor(QSize(110, 120), input);
    EXPECT_EQ(editor.GetTitleDisplay()->GetText(), "Ip 5");
    EXPECT_EQ(QString(editor.GetValueDriver()->GetAudioObject()->GetObjectName()), "Input Channel 5 Delay TextField");
    EXPECT_EQ(editor.GetValueDriver()->GetControllerRangeUpper(), 0x7FFF);
    EXPECT_EQ(QString(editor.GetKeyDriver()->GetAudioObject()->GetObjectName()),
              "Input Channel 5 Delay Bypass Switch");
    EXPECT_EQ(LinksTo("Delay, Input Channel 05 - Intermediate"),
              (std::set<std::string>{"4096 -> Input Channel 5 Delay TextField",
                                     "4097 -> Input Channel 5 Delay Bypass Switch"}));
    EXPECT_EQ(editor.GetInOutKey()->size(), QSize(55, 30));
    EXPECT_EQ(editor.GetInOutKey()->pos(), QPoint(55 - 27, 84));
    EXPECT_EQ(editor.GetLabelBlock()->geometry(), QRect(55 - 49, 6, 99, 96));
    // The editors link while they and the delay objects exist.
    LinkAll();
}

TEST_F(ChannelDelayWidgetTest, TheKeyShowsInWhileTheDelayIsNotBypassed)
{
    cChannelDelayWidget editor(QSize(110, 120), Channel(eInputChannelStrip, 4));
    LinkAll();
    Pump();
    EXPECT_EQ(editor.GetInOutKey()->GetLabelText(), "In");
    cProbeNetObject* delay = mObjects[4].get();
    delay->SetParameter(cChannelDelayWidget::kDelayBypassParameter, {1}, true);
    Pump();
    EXPECT_EQ(editor.GetInOutKey()->GetLabelText(), "Out");
}

TEST_F(ChannelDelayWidgetTest, AStereoPairShowsBothNumbersAndLinksItsLeftOnly)
{
    cChannel* left = Channel(eInputChannelStrip, 6);
    cChannel* right = Channel(eInputChannelStrip, 7);
    ASSERT_TRUE(left->IsStereo());
    cChannelDelayWidget editor(QSize(110, 120), left);
    EXPECT_EQ(editor.GetTitleDisplay()->GetText(), "Ip 7/8");
    EXPECT_EQ(LinksTo("Delay, Input Channel 07 - Intermediate").size(), 2u);
    ExpectError("Input delay widget trying to link RHS of stereo channel.");
    cChannelDelayWidget rhs(QSize(110, 120), right);
    EXPECT_TRUE(LinksTo("Delay, Input Channel 08 - Intermediate").empty());
    // The editors link while they and the delay objects exist.
    LinkAll();
}

TEST_F(ChannelDelayWidgetTest, MixEditorsAndEditorsOfOtherChannels)
{
    cChannel* aux = Channel(eMonoAuxChannelStrip, 1);
    cChannelDelayWidget editor(QSize(110, 120), aux);
    const QString title = cProjectUIUtility::GetChannelTypeShortName(eMonoAuxChannelStrip, false) + " 2";
    EXPECT_EQ(editor.GetTitleDisplay()->GetText(), title);
    EXPECT_EQ(QString(editor.GetValueDriver()->GetAudioObject()->GetObjectName()), "4 Channel 02 Delay TextField");
    EXPECT_EQ(editor.GetValueDriver()->GetControllerRangeUpper(), 0xFFFF);
    EXPECT_EQ(QString(editor.GetKeyDriver()->GetAudioObject()->GetObjectName()), "4 Channel 2 Delay Bypass Switch");
    char object[128];
    std::snprintf(object, sizeof(object), "Delay, Mix Channel %02d - Intermediate", aux->GetChannelNumber() + 1);
    EXPECT_EQ(LinksTo(object).size(), 2u);

    // A DCA has no delay: its editor is never linked.
    ExpectError("Channel is not of type Input or Mix Output!");
    ExpectError("Cannot Create Assignment. Channel is not of type Input or Mix Output!");
    const size_t before = gSystemBuilder->GetQueuedCommands().size();
    cChannelDelayWidget dca(QSize(110, 120), Channel(eDCAChannelStrip, 0));
    EXPECT_EQ(dca.GetValueDriver(), nullptr);
    EXPECT_EQ(dca.GetKeyDriver(), nullptr);
    dca.CreateAssignments(0);
    EXPECT_EQ(gSystemBuilder->GetQueuedCommands().size(), before);
    VerifyAndClearErrors();
    // Units and temperature leave it alone too.
    dca.DelayUnitsChanged(2);
    dca.SetTemperature(20);
    // The editors link while they and the delay objects exist.
    LinkAll();
}

TEST_F(ChannelDelayWidgetTest, UnitsAndTheSpeedOfSound)
{
    auto container = Container({eInputChannelStrip}, 8);
    container->DelayUnitsChanged(2);
    // The interpreters take a new format on their own thread's turn.
    Pump();
    for (cChannelDelayWidget* editor : container->GetEditors())
        ASSERT_EQ(editor->GetValueDriver()->GetValueInterpreter()->GetFormat(), DELAY_UNITS[2].format);
    container->DelayUnitsChanged(1);
    container->SetTemperature(20);
    Pump();
    cChannelDelayWidget* first = container->GetEditors().first();
    EXPECT_NEAR(first->GetValueDriver()->GetValueInterpreter()->GetExponent(), 343.42, 1e-4);
    EXPECT_EQ(first->GetValueDriver()->GetValueInterpreter()->GetFormat(), DELAY_UNITS[1].format);
    EXPECT_NEAR(cChannelDelayWidget::SpeedOfSound(0), 331.3, 1e-9);
    ExpectError("Delay unit 4 out of range");
    first->DelayUnitsChanged(4);
    Pump();
    EXPECT_EQ(first->GetValueDriver()->GetValueInterpreter()->GetFormat(), DELAY_UNITS[1].format);
    // The editors link while they and the delay objects exist.
    LinkAll();
}

TEST_F(ChannelDelayWidgetTest, TheGridAndTheSpacingBesideTheScrollBar)
{
    // 20 inputs: the first twenty of the list, 8 to a row.
    auto container = Container({eInputChannelStrip}, 8);
    const QList<cChannel*> inputs = container->GetChannels();
    ASSERT_GT(inputs.size(), 20);
    QGridLayout* grid = container->GetGrid();
    int rows = 0;
    for (int k = 0; k < 20; ++k) {
        int row, column, rs, cs;
        grid->getItemPosition(grid->indexOf(container->GetEditors()[k]), &row, &column, &rs, &cs);
        EXPECT_EQ(row, k / 8);
        EXPECT_EQ(column, k % 8);
        rows = std::max(rows, row + 1);
    }
    EXPECT_EQ(rows, 3);
    // Many rows: the editors share the width left beside the scroll bar.
    EXPECT_EQ(grid->horizontalSpacing(), (1000 - 20 - 8 * 110) / 8);
    EXPECT_EQ(grid->verticalSpacing(), 5);
    // One row that fits: the plain spacing.
    auto mixes = Container({eMonoAuxChannelStrip}, 8);
    EXPECT_EQ(mixes->GetGrid()->horizontalSpacing(), 8);
    EXPECT_EQ(mixes->GetUserPermission(), eUP_MixDelay);
    EXPECT_EQ(container->GetUserPermission(), eUP_InputDelay);
    // Groups are guarded with the inputs.
    EXPECT_EQ(Container({eMonoGroupChannelStrip, eStereoGroupChannelStrip}, 8)->GetUserPermission(), eUP_InputDelay);
    auto sends = Container({eMonoFXSendChannelStrip}, 8);
    EXPECT_EQ(sends->GetUserPermission(), eUP_NumberOfPermissions);
    EXPECT_EQ(Container({}, 8)->GetUserPermission(), eUP_NumberOfPermissions);
    EXPECT_EQ(container->GetScrollArea()->mVerticalFlickThreshold, 60);
    // The editors link while they and the delay objects exist.
    LinkAll();
}

// A new mixer configuration rebuilds the grid: the old editors' drivers, net
// objects named after the channels, leave the network before the new ones
// take the same names, so no name clashes and every new editor links.
TEST_F(ChannelDelayWidgetTest, ARebuildTakesTheOldEditorsOffTheNetworkFirst)
{
    auto container = Container({eInputChannelStrip, eMonoAuxChannelStrip}, 8);
    LinkAll();
    const QPointer<QWidget> oldArea = container->GetScrollArea();
    const QPointer<cChannelDelayWidget> oldEditor = container->EditorOf(Channel(eInputChannelStrip, 4));
    ASSERT_FALSE(oldEditor.isNull());
    const int editors = container->GetEditors().size();

    container->ConfigurationChanged();
    EXPECT_TRUE(oldArea.isNull());
    EXPECT_TRUE(oldEditor.isNull());
    ASSERT_EQ(container->GetEditors().size(), editors);
    EXPECT_EQ(ErrorCount("not unique"), 0);
    // The names find the new editors' drivers, and their links are queued.
    struct Case { eChannelStripType type; int number; const char* value; const char* key; const char* object; };
    char aux[3][64];
    cChannel* mix = Channel(eMonoAuxChannelStrip, 1);
    std::snprintf(aux[0], sizeof(aux[0]), "4 Channel 02 Delay TextField");
    std::snprintf(aux[1], sizeof(aux[1]), "4 Channel 2 Delay Bypass Switch");
    std::snprintf(aux[2], sizeof(aux[2]), "Delay, Mix Channel %02d - Intermediate", mix->GetChannelNumber() + 1);
    const Case cases[] = {
        {eInputChannelStrip, 4, "Input Channel 5 Delay TextField", "Input Channel 5 Delay Bypass Switch",
         "Delay, Input Channel 05 - Intermediate"},
        {eMonoAuxChannelStrip, 1, aux[0], aux[1], aux[2]},
    };
    for (const Case& c : cases) {
        cChannelDelayWidget* editor = container->EditorOf(Channel(c.type, c.number));
        ASSERT_NE(editor, nullptr) << c.value;
        EXPECT_EQ(gRegistryRouter->FindObjectByName(c.value), editor->GetValueDriver()->GetAudioObject()) << c.value;
        EXPECT_EQ(gRegistryRouter->FindObjectByName(c.key), editor->GetKeyDriver()->GetAudioObject()) << c.key;
        EXPECT_EQ(LinksTo(c.object), (std::set<std::string>{"4096 -> " + std::string(c.value),
                                                            "4097 -> " + std::string(c.key)}))
            << c.object;
    }
    // The editors link while they and the delay objects exist.
    LinkAll();
}

TEST_F(ChannelDelayWidgetTest, FollowingTheSelectionScrollsAndMovesTheRotary)
{
    auto container = Container({eInputChannelStrip}, 8);
    container->show();
    QApplication::processEvents();
    QScrollBar* bar = container->GetScrollArea()->verticalScrollBar();
    const QList<cChannel*>& inputs = container->GetChannels();
    auto connected = [&](cChannel* channel) {
        return container->EditorOf(channel)->GetValueField()->IsControlConnected();
    };

    // Far down: scrolled so that its editor's top is at the top.
    cChannel* far = inputs[8 * 10];
    mHolder->SetCurrentlySelectedChannel(far);
    EXPECT_EQ(container->GetCurrentChannel(), far);
    EXPECT_EQ(bar->value(), std::min(bar->maximum(), container->EditorOf(far)->y()));
    EXPECT_TRUE(connected(far));
    // One fully in view stays where it is.
    const int position = bar->value();
    cChannel* near = inputs[8 * 10 + 1];
    mHolder->SetCurrentlySelectedChannel(near);
    EXPECT_EQ(bar->value(), position);
    EXPECT_TRUE(connected(near));
    EXPECT_FALSE(connected(far));
    // So does one in the next row, still in view below it.
    cChannel* below = inputs[8 * 11];
    ASSERT_GT(container->EditorOf(below)->y(), position);
    mHolder->SetCurrentlySelectedChannel(below);
    EXPECT_EQ(bar->value(), position);
    mHolder->SetCurrentlySelectedChannel(near);

    // A channel of another kind leaves everything as it was.
    mHolder->SetCurrentlySelectedChannel(Channel(eMonoAuxChannelStrip, 0));
    EXPECT_EQ(container->GetCurrentChannel(), near);

    // A hidden page scrolls but leaves the rotary.
    container->CurrentlyShowing(false);
    mHolder->SetCurrentlySelectedChannel(inputs[0]);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(connected(near));
    EXPECT_FALSE(connected(inputs[0]));
    container->CurrentlyShowing(true);

    // Without the permission the rotary goes to nobody; a grant gives it to
    // the selected channel.
    mPermissions.Set(eUP_InputDelay, false);
    for (cChannel* channel : inputs)
        ASSERT_FALSE(connected(channel));
    mHolder->SetCurrentlySelectedChannel(inputs[2]);
    EXPECT_FALSE(connected(inputs[2]));
    mPermissions.Set(eUP_InputDelay, true);
    EXPECT_TRUE(connected(inputs[2]));
    // The editors link while they and the delay objects exist.
    LinkAll();
}

TEST_F(ChannelDelayWidgetTest, ANameChangeIsShownElided)
{
    cChannel* input = Channel(eInputChannelStrip, 0);
    cChannelDelayWidget editor(QSize(60, 120), input);
    mHolder->GetUINameColourManager()->SetName(Key(1, 0), "Kick Drum In");
    Pump();
    const QString shown = editor.GetNameDisplay()->GetText();
    EXPECT_NE(shown, "Kick Drum In");
    EXPECT_TRUE(shown.startsWith("Ki")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    mHolder->GetUINameColourManager()->SetName(Key(1, 0), "Kick");
    Pump();
    EXPECT_EQ(editor.GetNameDisplay()->GetText(), "Kick");
    // The editors link while they and the delay objects exist.
    LinkAll();
}

} // namespace
