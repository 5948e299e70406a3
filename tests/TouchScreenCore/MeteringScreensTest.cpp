// The "Meters" screen, its input and mix pages with their source point menu,
// and the FX page.
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/KRXQtGUIComponents/ToolbarWidget.h"
#include "KRX/TouchScreen/Forms/Metering/CustomMeteringForm.h"
#include "KRX/TouchScreen/Forms/Metering/FXMeteringForm.h"
#include "KRX/TouchScreen/Forms/Metering/InputMeteringForm.h"
#include "KRX/TouchScreen/Forms/Metering/MixMeteringForm.h"
#include "KRX/TouchScreen/Forms/Metering/ParentMeteringForm.h"
#include "KRX/TouchScreen/Forms/Metering/RTAForm.h"
#include "KRX/TouchScreen/Forms/SigGenSettingsForm.h"
#include "MeteringScreensTestSupport.h"
#include "TextFitTestSupport.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "QtGUIComponents/Widgets/ScaleUtility.h"
#include <QHash>
#include <cmath>
#include "KRX/TouchScreen/Forms/NotificationWidget.h"
#include "KRX/KRXQtGUIComponents/TabBar.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/RTAWidget.h"
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QPointer>
#include <QScrollBar>
#include <QSet>

#include <cmath>

namespace {

class MeteringScreensTest : public cMeteringScreenTest
{
protected:
    void DestroyMeteringPages() override
    {
        mScreen.reset();
        mInputPage.reset();
        mMixPage.reset();
        mFXPage.reset();
    }

    std::unique_ptr<cParentMeteringForm> mScreen;
    std::unique_ptr<cInputMeteringForm> mInputPage;
    std::unique_ptr<cMixMeteringForm> mMixPage;
    std::unique_ptr<cFXMeteringForm> mFXPage;
};

TEST_F(MeteringScreensTest, TheScreenMakesEachPageOnceWhenItsTabIsFirstChosen)
{
    mScreen = std::make_unique<cParentMeteringForm>(nullptr);
    EXPECT_EQ(mScreen->objectName(), "cParentMeteringForm");
    EXPECT_EQ(mScreen->size(), QSize(800, 598));
    EXPECT_EQ(mScreen->GetHelpTag(), "Meters");
    EXPECT_EQ(mScreen->GetTitleToolbar()->GetTitle(), "Meters");
    QStringList labels;
    for (cTab* tab : mScreen->GetTabGroup()->GetTabs())
        labels << tab->GetLabel();
    const QString nbsp(QChar(0x00A0));
    EXPECT_EQ(labels, QStringList({"Inputs", "FX", "Mix", "User" + nbsp + "1", "User" + nbsp + "2",
                                   "User" + nbsp + "3", "User" + nbsp + "4", "RTA"}));

    // Only the input page exists, and it is the active child.
    ASSERT_NE(mScreen->GetInputPage(), nullptr);
    EXPECT_EQ(mScreen->GetActiveChildForm(), mScreen->GetInputPage());
    EXPECT_EQ(mScreen->GetMixPage(), nullptr);
    EXPECT_EQ(mScreen->GetFXPage(), nullptr);
    EXPECT_EQ(mScreen->GetRTAPage(), nullptr);
    for (int i = 0; i < cParentMeteringForm::kCustomPages; ++i)
        EXPECT_EQ(mScreen->GetCustomPage(i), nullptr);

    // RTA, Inputs, RTA: the RTA page is made once and kept.
    mScreen->GetTabWidget()->RequestTabChange(UBYTE(7));
    Pump();
    cRTAForm* rta = mScreen->GetRTAPage();
    ASSERT_NE(rta, nullptr);
    EXPECT_EQ(mScreen->GetActiveChildForm(), rta);
    cInputMeteringForm* inputs = mScreen->GetInputPage();
    mScreen->GetTabWidget()->RequestTabChange(UBYTE(0));
    mScreen->GetTabWidget()->RequestTabChange(UBYTE(7));
    Pump();
    EXPECT_EQ(mScreen->GetRTAPage(), rta);
    EXPECT_EQ(mScreen->GetInputPage(), inputs);
    EXPECT_EQ(mScreen->GetActiveChildForm(), rta);

    // The third custom tab makes the third custom page only.
    mScreen->GetTabWidget()->RequestTabChange(UBYTE(5));
    Pump();
    ASSERT_NE(mScreen->GetCustomPage(2), nullptr);
    EXPECT_EQ(mScreen->GetCustomPage(2)->GetName(), "User" + nbsp + "3");
    EXPECT_EQ(mScreen->GetCustomPage(0), nullptr);
    EXPECT_EQ(mScreen->GetMixPage(), nullptr);
    // The pages' meters are linked before they go.
    LinkAll();
}

TEST_F(MeteringScreensTest, InputStripsRun24ARowInTwoGroupsAndTheAreaGrowsByRows)
{
    // Visible inputs by stereo pairing: every pair, no pair, and 13 pairs.
    std::vector<int> allPairs(64);
    for (int i = 0; i < 64; ++i)
        allPairs[i] = i;
    std::vector<int> thirteen(allPairs.begin(), allPairs.begin() + 13);
    const std::vector<std::vector<int>> pairings = {allPairs, {}, thirteen};
    mInputPage = std::make_unique<cInputMeteringForm>(nullptr);
    EXPECT_EQ(mInputPage->objectName(), "cInputMeteringForm");
    EXPECT_EQ(mInputPage->GetHelpTag(), "InputMeters");
    EXPECT_EQ(mInputPage->size(), QSize(789, 556));
    EXPECT_EQ(mInputPage->GetCaption()->GetText(), "Current Meter Source Point:");
    for (const std::vector<int>& pairs : pairings) {
        SetStereoInputPairs(pairs);
        const int n = Channel(eInputChannelStrip, 0) ? mHolder->GetChannelManager()->GetVisibleInputChannels().size() : 0;
        SCOPED_TRACE(n);
        ASSERT_GT(n, 24);
        cStripLayoutManager* manager = mInputPage->GetStripLayoutManager();
        EXPECT_EQ(manager->height(), std::max(400, int(std::ceil(n / 24.0)) * 255));
        EXPECT_EQ(manager->width(), 747);
        EXPECT_EQ(mInputPage->GetStrips().size(), n);
        const QList<QList<cChannelStripWidget*>> rows = Rows(manager);
        ASSERT_EQ(rows.size(), (n + 23) / 24);
        // 24 strips and the narrow gap after the twelfth: 25 places.
        ASSERT_EQ(rows[0].size(), 25);
        for (int i = 0; i < 25; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rows[0][i]->IsFixedWidthSpacer(), i == 12);
        }
        EXPECT_EQ(rows[0][12]->width(), 4);
        EXPECT_EQ(rows[0][0]->GetGivenKey(), sChannelStripKey(eInputChannelStrip, 0));
        // The second row's gap follows its twelfth strip, the 36th.
        if (rows[1].size() > 12)
            EXPECT_TRUE(rows[1][12]->IsFixedWidthSpacer());
    }
    // Every input configuration change rebuilt the strips, and only those did.
    const int builds = mInputPage->GetBuildCount();
    SetMixer(MakeMixerConfiguration(4, 0, 0, 0, 4, 0, eMainMixLR, 1, 0, 0));
    EXPECT_EQ(mInputPage->GetBuildCount(), builds);
}

TEST_F(MeteringScreensTest, MixStripsLeaveOutFXSendsAndGapEveryChangeOfStripType)
{
    mMixPage = std::make_unique<cMixMeteringForm>(nullptr);
    EXPECT_EQ(mMixPage->objectName(), "cMixMeteringForm");
    EXPECT_EQ(mMixPage->GetHelpTag(), "MixMeters");
    EXPECT_EQ(mMixPage->size(), QSize(790, 557));
    const int builds = mMixPage->GetBuildCount();

    SetMixer(MakeMixerConfiguration(4, 0, 2, 1, 4, 0, eMainMixLR, 1, 0, 0));
    EXPECT_EQ(mMixPage->GetBuildCount(), builds + 1);
    const QList<QList<cChannelStripWidget*>> rows = Rows(mMixPage->GetStripLayoutManager());
    ASSERT_FALSE(rows.isEmpty());
    const QStringList tiles = Describe(rows[0]);
    ASSERT_GE(tiles.size(), 10);
    EXPECT_EQ(tiles.mid(0, 10), QStringList({"2.0", "2.1", "2.2", "2.3", "|27", "4.0", "4.1", "4.2", "4.3", "|27"}));
    for (const QList<cChannelStripWidget*>& row : rows)
        for (cChannelStripWidget* tile : row) {
            EXPECT_NE(tile->GetGivenKey().mType, eMonoFXSendChannelStrip);
            EXPECT_NE(tile->GetGivenKey().mType, eStereoFXSendChannelStrip);
        }
    int places = 0;
    for (const QList<cChannelStripWidget*>& row : rows)
        places += row.size();
    EXPECT_EQ(mMixPage->GetStripLayoutManager()->height(), std::max(400, int(std::ceil(places / 24.0)) * 255));

    // An input configuration change leaves the mix page alone.
    SetStereoInputPairs({0, 1});
    EXPECT_EQ(mMixPage->GetBuildCount(), builds + 1);
}

// The mix page as it is shown: every strip drawn at its full width inside the
// page, each one a meter and not the bare background, for the editor's first
// configuration (two auxes and the main pair) and for one of two rows.
TEST_F(MeteringScreensTest, MixStripsAreDrawnWholeInEveryConfiguration)
{
    struct sCase {
        const char* mName;
        sMixerConfigurationSettings mMixer;
        int mRows;
    };
    const sCase cases[] = {
        {"two auxes and the main", MakeMixerConfiguration(0, 0, 0, 0, 2, 0, eMainMixLR, 1, 0, 0), 1},
        {"44 groups, 10 auxes, 5.1", MakeMixerConfiguration(44, 0, 0, 0, 10, 0, eMainMix51Surround, 1, 2, 0), 3},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        SetMixer(c.mMixer);
        mMixPage = std::make_unique<cMixMeteringForm>(nullptr);
        mMixPage->show();
        LinkAll();
        Pump();
        cStripLayoutManager* manager = mMixPage->GetStripLayoutManager();
        const QList<QList<cChannelStripWidget*>> rows = Rows(manager);
        ASSERT_EQ(rows.size(), c.mRows);
        EXPECT_EQ(manager->width(), 747);
        const QImage page = mMixPage->grab().toImage();
        const QRect visible(mMixPage->GetScrollArea()->viewport()->mapTo(mMixPage.get(), QPoint(0, 0)),
                            mMixPage->GetScrollArea()->viewport()->size());
        int strips = 0;
        for (const QList<cChannelStripWidget*>& row : rows) {
            int previousRight = -1;
            for (cChannelStripWidget* tile : row) {
                const QRect place(tile->mapTo(mMixPage.get(), QPoint(0, 0)), tile->size());
                EXPECT_EQ(place.width(), 27) << Describe({tile}).join("").toStdString();
                EXPECT_GT(place.left(), previousRight);
                previousRight = place.right();
                if (tile->IsFixedWidthSpacer())
                    continue;
                ++strips;
                auto* strip = qobject_cast<cChannelStripWithMeters*>(tile);
                ASSERT_NE(strip, nullptr);
                QWidget* meter = strip->GetMainMeter();
                EXPECT_TRUE(meter->isVisible());
                EXPECT_GE(meter->width(), 11);
                if (&row != &rows.first())
                    continue;
                // The first row is on the screen: its strips' meters show.
                ASSERT_TRUE(visible.contains(place)) << Describe({tile}).join("").toStdString();
                const QRect meterPlace(meter->mapTo(mMixPage.get(), QPoint(0, 0)), meter->size());
                QSet<QRgb> colours;
                for (int y = meterPlace.top(); y <= meterPlace.bottom(); y += 2)
                    for (int x = meterPlace.left(); x <= meterPlace.right(); ++x)
                        colours.insert(page.pixel(x, y));
                EXPECT_GT(colours.size(), 8) << Describe({tile}).join("").toStdString();
            }
        }
        EXPECT_EQ(strips, cMixMeteringForm::MeteredMixChannels().size());
        mMixPage.reset();
    }
}

TEST_F(MeteringScreensTest, TheSourcePointMenuSendsAndEveryPageFollowsTheGlobalObject)
{
    mInputPage = std::make_unique<cInputMeteringForm>(nullptr);
    mMixPage = std::make_unique<cMixMeteringForm>(nullptr);
    LinkAll();
    Pump();
    EXPECT_EQ(mInputPage->GetValueText()->GetText(), "Post Delay");
    EXPECT_EQ(mMixPage->GetValueText()->GetText(), "Post Fader");
    EXPECT_EQ(mInputPage->GetContextMenu()->GetHelpTag(), "MeteringSourceSetup");

    // The rows of each list, by the kind of menu.
    cMeteringSourceSelectMenu* inputMenu = mInputPage->GetSourceSelectMenu();
    cMeteringSourceSelectMenu* mixMenu = mMixPage->GetSourceSelectMenu();
    const struct {
        cListSelectionWidget* mList;
        QStringList mRows;
        bool mEnabled;
        QString mSelected;
    } lists[] = {
        {inputMenu->GetInputList(), {"Post Preamp", "Post Gate/PEQ", "Post Compressor", "Post Delay"}, true, "Post Delay"},
        {inputMenu->GetMixList(),
         {"Post Preamp", "Post Insert Return", "Post PEQ", "Post GEQ", "Post Compressor", "Post Fader"}, false,
         "Post Fader"},
        {mixMenu->GetInputList(), {"Post Preamp", "Post Gate/PEQ", "Post Compressor", "Post Delay"}, false,
         "Post Delay"},
        {mixMenu->GetMixList(),
         {"Post Preamp", "Post Insert Return", "Post PEQ", "Post GEQ", "Post Compressor", "Post Fader"}, true,
         "Post Fader"},
    };
    for (const auto& list : lists) {
        QStringList rows;
        for (int i = 0; i < list.mList->Count(); ++i)
            rows << list.mList->GetUserControl()->GetItemDescriptionAtIndex(i);
        EXPECT_EQ(rows, list.mRows);
        EXPECT_EQ(list.mList->isEnabled(), list.mEnabled);
        EXPECT_EQ(list.mList->GetSelectedItemText(), list.mSelected);
    }
    EXPECT_NE(inputMenu->GetInputListDriver(), nullptr);
    EXPECT_EQ(inputMenu->GetMixListDriver(), nullptr);

    // "Post Compressor" goes out as 4 on 0x1000.
    mGlobalSources->ClearReceived();
    inputMenu->GetInputList()->SetCurrentIndex(2);
    Pump();
    EXPECT_EQ(mGlobalSources->DataReceivedWithMethod(4096), (std::vector<std::vector<UBYTE>>{{4}}));
    EXPECT_TRUE(mGlobalSources->DataReceivedWithMethod(4097).empty());

    // The global object passes it on: every input page and every menu follow.
    mGlobalSources->SetParameter(4096, {4}, true);
    Pump();
    EXPECT_EQ(mInputPage->GetValueText()->GetText(), "Post Compressor");
    EXPECT_EQ(mMixPage->GetValueText()->GetText(), "Post Fader");
    EXPECT_EQ(mixMenu->GetInputList()->GetSelectedItemText(), "Post Compressor");

    // A mix point from elsewhere reaches the greyed list of the input menu.
    mGlobalSources->SetParameter(4097, {13}, true);
    Pump();
    EXPECT_EQ(inputMenu->GetMixList()->GetSelectedItemText(), "Post GEQ");
    EXPECT_EQ(mMixPage->GetValueText()->GetText(), "Post GEQ");

    // Points no row holds keep the selection; the page still names them.
    for (UBYTE type : {1, 6, 7}) {
        mGlobalSources->SetParameter(4096, {type}, true);
        Pump();
        EXPECT_EQ(inputMenu->GetInputList()->GetSelectedItemText(), "Post Compressor");
    }
    EXPECT_EQ(mInputPage->GetValueText()->GetText(), "Post Compressor Sidechain");

    // A point without its byte is refused, logged.
    ExpectError("Input Metering Source Point Menu");
    ExpectError("Mix Metering Source Point Menu");
    AllowError("Metering Sources Slave");
    mGlobalSources->SetParameter(4096, {}, true);
    Pump();
    VerifyAndClearErrors();
    EXPECT_EQ(inputMenu->GetInputList()->GetSelectedItemText(), "Post Compressor");

    // A point set elsewhere selects its row and is not sent back.
    mGlobalSources->ClearReceived();
    mGlobalSources->SetParameter(4096, {3}, true);
    Pump();
    EXPECT_EQ(inputMenu->GetInputList()->GetSelectedItemText(), "Post Gate/PEQ");
    EXPECT_TRUE(mGlobalSources->DataReceivedWithMethod(4096).empty());

    // The mix page's menu sends "Post Insert Return" as 16 on 0x1001 only.
    mGlobalSources->ClearReceived();
    mixMenu->GetMixList()->SetCurrentIndex(1);
    Pump();
    EXPECT_EQ(mGlobalSources->DataReceivedWithMethod(4097), (std::vector<std::vector<UBYTE>>{{16}}));
    EXPECT_TRUE(mGlobalSources->DataReceivedWithMethod(4096).empty());
}

// The points the rack kept from before a restart: each page names them from
// its start, as its menu's lists select them.
TEST_F(MeteringScreensTest, PagesNameThePointsTheGlobalObjectKept)
{
    mGlobalSources->SetParameter(4096, {2}, false);
    mGlobalSources->SetParameter(4097, {12}, false);
    mInputPage = std::make_unique<cInputMeteringForm>(nullptr);
    mMixPage = std::make_unique<cMixMeteringForm>(nullptr);
    LinkAll();
    Pump();
    EXPECT_EQ(mInputPage->GetValueText()->GetText(), "Post Preamp");
    EXPECT_EQ(mInputPage->GetSourceSelectMenu()->GetInputList()->GetSelectedItemText(), "Post Preamp");
    EXPECT_EQ(mMixPage->GetValueText()->GetText(), "Post PEQ");
    EXPECT_EQ(mMixPage->GetSourceSelectMenu()->GetMixList()->GetSelectedItemText(), "Post PEQ");
}

TEST_F(MeteringScreensTest, TheFirstRowIsSelectedUntilTheGlobalObjectAnswers)
{
    mGlobalSources.reset();
    mInputPage = std::make_unique<cInputMeteringForm>(nullptr);
    EXPECT_EQ(mInputPage->GetSourceSelectMenu()->GetInputList()->GetSelectedItemText(), "Post Preamp");
    EXPECT_EQ(mInputPage->GetSourceSelectMenu()->GetMixList()->GetSelectedItemText(), "Post Preamp");
}

TEST_F(MeteringScreensTest, FXStripsFollowTheirUnitsShortPaths)
{
    // No FX sends: the returns take the first row and the area is 400 high.
    SetMixer(MakeMixerConfiguration(2, 1, 0, 0, 2, 1, eMainMixLR, 1, 2, 1));
    mFXPage = std::make_unique<cFXMeteringForm>(nullptr);
    EXPECT_EQ(mFXPage->GetHelpTag(), "FXMeters");
    EXPECT_TRUE(mFXPage->GetSendStrips().isEmpty());
    ASSERT_FALSE(mFXPage->GetReturnStrips().isEmpty());
    EXPECT_EQ(mFXPage->GetStripLayoutManager()->height(), 400);
    EXPECT_EQ(Rows(mFXPage->GetStripLayoutManager())[0].first(), mFXPage->GetReturnStrips().first());

    // Two mono sends and a stereo one: sends on row 1, returns on row 2, 514 high.
    SetMixer(MakeMixerConfiguration(2, 1, 2, 1, 2, 1, eMainMixLR, 1, 2, 1));
    ASSERT_EQ(mFXPage->GetSendStrips().size(), 3);
    const QList<QList<cChannelStripWidget*>> rows = Rows(mFXPage->GetStripLayoutManager());
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[0].mid(0, 3), (QList<cChannelStripWidget*>{mFXPage->GetSendStrips()[0], mFXPage->GetSendStrips()[1],
                                                               mFXPage->GetSendStrips()[2]}));
    EXPECT_EQ(rows[1].first(), mFXPage->GetReturnStrips().first());
    EXPECT_EQ(mFXPage->GetStripLayoutManager()->height(), 514);
    // A stereo send has the wide meter, a mono one the narrow; returns are wide.
    auto meterWidth = [](cChannelStripWithMeters* strip) {
        return static_cast<QWidget*>(strip->GetMainMeter())->minimumWidth();
    };
    EXPECT_GT(meterWidth(mFXPage->GetSendStrips()[2]), meterWidth(mFXPage->GetSendStrips()[0]));
    EXPECT_EQ(meterWidth(mFXPage->GetReturnStrips()[0]), meterWidth(mFXPage->GetSendStrips()[2]));

    // The first unit's short send off hides its strip, on shows it again.
    cAudioSendReceivePointManager* points = mHolder->GetAudioSendReceivePointManager();
    cChannelStripWithMeters* send = mFXPage->GetSendStrips()[0];
    points->PerformTaskSetTargetToHaveSource(TARGET_FX_UNIT_INPUT, 0, SOURCE_FX_SEND, 0);
    Pump();
    EXPECT_FALSE(send->isHidden());
    points->PerformTaskSetTargetToHaveSource(TARGET_FX_UNIT_INPUT, 0, SOURCE_MIXRACK_LOCAL_INPUT, 1);
    Pump();
    EXPECT_TRUE(send->isHidden());
    points->PerformTaskSetTargetToHaveSource(TARGET_FX_UNIT_INPUT, 0, SOURCE_FX_SEND, 0);
    Pump();
    EXPECT_FALSE(send->isHidden());

    // No unit on its short send: the sends' row shows no strip, and no
    // scales either, while the returns' row keeps its own.
    cStripLayoutRow* sendRow = mFXPage->GetStripLayoutManager()->GetRows().at(0);
    cStripLayoutRow* returnRow = mFXPage->GetStripLayoutManager()->GetRows().at(1);
    for (UBYTE unit = 0; unit < 3; ++unit)
        points->PerformTaskSetTargetToHaveSource(TARGET_FX_UNIT_INPUT, unit, SOURCE_MIXRACK_LOCAL_INPUT, 1);
    Pump();
    for (cChannelStripWithMeters* strip : mFXPage->GetSendStrips())
        EXPECT_TRUE(strip->isHidden());
    EXPECT_TRUE(sendRow->GetLeftLabels()->isHidden());
    EXPECT_TRUE(sendRow->GetRightLabels()->isHidden());
    EXPECT_FALSE(returnRow->GetLeftLabels()->isHidden());
    points->PerformTaskSetTargetToHaveSource(TARGET_FX_UNIT_INPUT, 0, SOURCE_FX_SEND, 0);
    Pump();
    EXPECT_FALSE(sendRow->GetLeftLabels()->isHidden());
    EXPECT_FALSE(sendRow->GetRightLabels()->isHidden());
}

} // namespace

namespace {

TEST_F(MeteringScreensTest, AShownPageSettles)
{
    mInputPage = std::make_unique<cInputMeteringForm>(nullptr);
    mInputPage->show();
    LinkAll();
    Pump();
    EXPECT_TRUE(mInputPage->isVisible());
}

} // namespace

namespace {

// The contrast ratio (relative luminances, as for text on a background) of
// one row of a list box, inside the row's margins: between the row's most
// frequent colour, its background, and the pixel farthest from it, the core
// of its letters. Readable text has 4.5 or more.
double MeteringRowContrast(const QImage& list, int top, int height)
{
    auto luminance = [](QRgb rgb) {
        auto channel = [](int value) {
            const double c = value / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
    };
    QHash<QRgb, int> counts;
    for (int y = top + 4; y < top + height - 4; ++y)
        for (int x = 8; x < list.width() - 16; ++x)
            ++counts[list.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    const double ground = luminance(background);
    double ratio = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double l = luminance(it.key());
        ratio = std::max(ratio, (std::max(l, ground) + 0.05) / (std::min(l, ground) + 0.05));
    }
    return ratio;
}

// The RTA's bands lay themselves out at the screen's factor; the page's own
// scaling pass scaled them again, so at 0.7 the band box came out at half its
// size, its labels ran into each other and its frame stood apart from it.
TEST_F(MeteringScreensTest, TheRTAPageScalesItsBandsOnce)
{
    const double before = cScreenScaling::GetScalingFactor();
    for (const double factor : {0.7, 1.04, 1.5}) {
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(factor);
        auto rta = std::make_unique<cRTAForm>(nullptr);
        LinkAll();
        Pump();
        const QSize panel = rta->GetRTAWidget()->GetPanel()->size();
        EXPECT_EQ(panel, QSize(cScreenScaling::Scaled(cRTAWidget::kPanelWidth),
                               cScreenScaling::Scaled(cRTAWidget::kPanelHeight)))
            << "at " << factor;
        rta.reset();
        Pump();
    }
    cScreenScaling::ResetForTests();
    cScreenScaling::SetScalingFactor(before);
}

// The drop-down lists of the meter pages' source menu and of the RTA's
// signal generator, as they open: every row's text stands out of its
// background, the ordinary rows' (it was dark grey on black) and the
// selected row's (it was light grey on the light blue selected item).
TEST_F(MeteringScreensTest, TheSourceAndSignalListsRowsReadOnTheirBackground)
{
    mInputPage = std::make_unique<cInputMeteringForm>(nullptr);
    auto rta = std::make_unique<cRTAForm>(nullptr);
    LinkAll();
    Pump();
    const struct {
        const char* mName;
        cListSelectionWidget* mList;
    } lists[] = {
        {"input source points", mInputPage->GetSourceSelectMenu()->GetInputList()},
        {"signal types", rta->GetSigGenSettingsForm()->GetSignalTypeList()},
    };
    for (const auto& c : lists) {
        SCOPED_TRACE(c.mName);
        cListboxWidget* box = c.mList->GetUserControl();
        const int rows = box->GetItemCount();
        ASSERT_GE(rows, 2);
        const int rowHeight = box->GetItemHeight();
        box->resize(220, rowHeight * rows + 8);
        const QImage shown = box->grab().toImage();
        ASSERT_GE(box->GetSelectedIndex(), 0);
        for (int row = 0; row < rows; ++row)
            EXPECT_GE(MeteringRowContrast(shown, 2 + row * rowHeight, rowHeight), 4.5)
                << "row " << row << (row == box->GetSelectedIndex() ? ", selected" : "") << " ("
                << box->GetItemDescriptionAtIndex(row).toStdString() << ")";
    }
}

} // namespace

namespace {

// The dialog's notification sign lies over the top right corner of the form,
// shown in the main area at the holder's size: no tab may lie under it
// (again at QT_SCALE_FACTOR=2).
TEST_F(MeteringScreensTest, TextFitNoTabLiesUnderTheNotificationSign)
{
    mScreen = std::make_unique<cParentMeteringForm>(nullptr);
    const double scale = cScreenScaling::GetScalingFactor();
    mScreen->resize(qRound(790 * scale), qRound(600 * scale));
    mScreen->show();
    LinkAll();
    Pump();
    SettleLayouts();
    const QRect sign = cNotificationWidget::GeometryOverMainAreaForm();
    const QList<cStyledTab*> tabs = mScreen->GetTabBar()->findChildren<cStyledTab*>();
    ASSERT_EQ(tabs.size(), 8);
    for (cStyledTab* tab : tabs) {
        const QRect drawn(tab->mapTo(mScreen.get(), QPoint(0, 0)), tab->size());
        EXPECT_FALSE(drawn.intersects(sign)) << tab->objectName().toStdString() << " ends at " << drawn.right()
                                             << ", the sign starts at " << sign.left();
    }
    EXPECT_EQ(TextCutsUnder(mScreen.get()), "");
    LinkAll();
}

// Each metering page as it first shows: every text reads whole, the strip
// rows' scales and the mix page's caption among them (again at
// QT_SCALE_FACTOR=2).
TEST_F(MeteringScreensTest, TextFitEveryMeteringPageReadsWhole)
{
    mScreen = std::make_unique<cParentMeteringForm>(nullptr);
    mScreen->show();
    LinkAll();
    Pump();
    for (UBYTE tab = 0; tab < 8; ++tab) {
        mScreen->GetTabWidget()->RequestTabChange(tab);
        LinkAll();
        Pump();
        QCoreApplication::processEvents();
        SettleLayouts();
        EXPECT_EQ(TextCutsUnder(mScreen.get(), QString("tab %1").arg(tab)), "");
    }
    LinkAll();
}

} // namespace
namespace {
// The scale beside a row of meters and each strip's gain-reduction bar stand
// on the meters as the strips lay them out: every label's middle on its gain,
// the bar from the 0 dB mark to the -20 dB one.
TEST_F(MeteringScreensTest, TheRowsScaleAndTheReductionBarsLineUpWithTheMeters)
{
    mInputPage = std::make_unique<cInputMeteringForm>(nullptr);
    mInputPage->show();
    SettleLayouts();
    cStripLayoutManager* manager = mInputPage->GetStripLayoutManager();
    const QList<QList<cChannelStripWidget*>> rows = Rows(manager);
    ASSERT_FALSE(rows.isEmpty());
    auto* strip = qobject_cast<cChannelStripWithMeters*>(rows[0][0]);
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(strip->GetCompMeter(), nullptr);
    auto* row = qobject_cast<cStripLayoutRow*>(strip->parentWidget());
    ASSERT_NE(row, nullptr);
    QWidget* meter = strip->GetMainMeter();
    const int top = meter->mapTo(row, QPoint(0, 0)).y();
    const int height = meter->height();
    auto rowOf = [&](int gain) {
        return top + height - cScaleUtility::GetHeightFromGain(gain, -7680, 4608, height);
    };
    int labelsSeen = 0;
    for (auto* labels : row->findChildren<cStripLayoutRowLabels*>()) {
        if (!labels->isVisibleTo(row))
            continue;
        for (int i = 0; i < labels->GetLabels().size(); ++i) {
            cTextDisplay* label = labels->GetLabels()[i];
            const int middle = label->mapTo(row, QPoint(0, 0)).y() + label->height() / 2;
            EXPECT_NEAR(middle, rowOf(2560 - 2560 * i), 1) << qPrintable(label->GetText());
        }
        ++labelsSeen;
    }
    EXPECT_GT(labelsSeen, 0);
    QWidget* bar = strip->GetCompMeter();
    const int barTop = bar->mapTo(row, QPoint(0, 0)).y();
    EXPECT_NEAR(barTop + 1, rowOf(0), 1) << "the bar starts at 0 dB";
    EXPECT_NEAR(barTop + bar->height() - 1, rowOf(-5120), 1) << "and ends at -20 dB";
}
}
namespace {
// The input page as it shows at each screen factor: the strip area fits the
// scroll area's width beside its vertical scroll bar, so no horizontal scroll
// bar shows (it had nothing to scroll) and the scales at the rows' right ends
// lie whole inside the visible area.
TEST_F(MeteringScreensTest, TheInputStripsFitAcrossAtEveryScale)
{
    const double before = cScreenScaling::GetScalingFactor();
    for (const double factor : {0.7, 1.04, 1.4}) {
        SCOPED_TRACE(factor);
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(factor);
        mInputPage = std::make_unique<cInputMeteringForm>(nullptr);
        mInputPage->show();
        LinkAll();
        Pump();
        SettleLayouts();
        cFlickableScrollArea* area = mInputPage->GetScrollArea();
        cStripLayoutManager* manager = mInputPage->GetStripLayoutManager();
        QWidget* viewport = area->viewport();
        ASSERT_TRUE(area->verticalScrollBar()->isVisible()) << "two rows are taller than the area";
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        EXPECT_LE(manager->width(), viewport->width());
        int labels = 0;
        for (cStripLayoutRowLabels* scale : manager->findChildren<cStripLayoutRowLabels*>()) {
            if (!scale->isVisibleTo(manager))
                continue;
            for (cTextDisplay* label : scale->GetLabels()) {
                const QRect shown(label->mapTo(viewport, QPoint(0, 0)), label->size());
                EXPECT_GE(shown.left(), 0) << qPrintable(label->GetText());
                EXPECT_LE(shown.right(), viewport->width() - 1) << qPrintable(label->GetText());
                ++labels;
            }
        }
        EXPECT_GT(labels, 0);
        mInputPage.reset();
        Pump();
    }
    cScreenScaling::ResetForTests();
    cScreenScaling::SetScalingFactor(before);
}
} // namespace
