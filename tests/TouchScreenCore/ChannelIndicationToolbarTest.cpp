// The two corner toolbars over the holder's channel model: what they show of
// the selected channel and of the mix, the permission that guards the name
// and colour popup by kind of channel, and how both follow a renamed channel.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/UserPermissionSource.h"
#include "KRX/Surface/Core/Settings/QuickNameManager.h"
#include "KRX/TouchScreen/Core/ChannelIndicationToolbarWidget.h"
#include "KRX/TouchScreen/Core/MixChannelIndicationToolbarWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "ChannelModelTestSupport.h"
#include "KRX/TouchScreen/Forms/NameAndColourPopup.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "KeyboardTestSupport.h"
#include "UIManagers/HolderPeersStandIn.h"
#include "support/MixerConfigurations.h"

#include <QFontMetrics>

#include <memory>
#include <set>

namespace {

class ChannelIndicationToolbarTest : public cChannelModelTest
{
protected:
    // The main is the holder's mix, and the mix toolbar shows it alone, drawn
    // as a toolbar made afresh on it.
    void ExpectTheMainAloneAsTheMix(cMixChannelIndicationToolbarWidget& mix)
    {
        cChannel* main = Channel(eMainChannelStrip, 0);
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(mHolder->GetCurrentMixChannel(), main);
        EXPECT_FALSE(mix.isHidden());
        EXPECT_FALSE(mix.GetMainLabel()->isHidden());
        for (QWidget* hidden : std::initializer_list<QWidget*>{mix.GetNameLabel(), mix.GetTypeLabel(),
                                                               mix.GetNameUnderlay(), mix.GetTypeUnderlay()})
            EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
        QWidget freshParent;
        cMixChannelIndicationToolbarWidget fresh(&freshParent);
        ASSERT_EQ(fresh.size(), mix.size());
        EXPECT_EQ(mix.grab().toImage(), fresh.grab().toImage());
    }
};

TEST_F(ChannelIndicationToolbarTest, ThePermissionOfTheOverlayFollowsTheKindOfChannel)
{
    struct sCase {
        int type;
        bool guarded;
        int permission;
    };
    const sCase cases[] = {
        {1, true, 9},   {2, true, 9},   {3, true, 9},   {4, true, 16},  {5, true, 16},  {8, true, 16},
        {10, true, 16}, {11, true, 16}, {6, true, 25},  {7, true, 25},  {12, true, 25}, {13, true, 23},
        {14, true, 0},  {15, true, 0},  {16, true, 37}, {9, false, 0},  {0, false, 0},  {17, false, 0},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.type);
        eUserPermissions permission = eUserPermissions(99);
        EXPECT_EQ(cChannelIndicationToolbarWidget::PermissionForChannelType(c.type, permission), c.guarded);
        if (c.guarded)
            EXPECT_EQ(int(permission), c.permission);
    }
}

TEST_F(ChannelIndicationToolbarTest, TheSelectedChannelIsShownAndItsPopupGuardedByItsPermission)
{
    cChannel* input = Channel(eInputChannelStrip, 4);
    cChannel* dca = Channel(eDCAChannelStrip, 2);
    ASSERT_NE(input, nullptr);
    ASSERT_NE(dca, nullptr);
    input->SetName("Kick");
    cChannelIndicationToolbarWidget toolbar(mForm.get());
    cNameAndColourPopup* popup = toolbar.GetNameAndColourPopup();
    cPermissionBlockingWidget* overlay = toolbar.GetPermissionBlockingWidget();
    EXPECT_EQ(toolbar.GetNameLabel()->objectName(), "North West Channel Name Label");
    EXPECT_EQ(toolbar.GetTypeLabel()->objectName(), "North West Channel Type Label");
    // Nothing selected: hidden, and a touch opens nothing.
    EXPECT_TRUE(toolbar.isHidden());
    toolbar.ShowNameAndColourPopup();
    EXPECT_FALSE(popup->IsDisplayed());

    mHolder->SetCurrentlySelectedChannel(input);
    EXPECT_FALSE(toolbar.isHidden());
    EXPECT_EQ(toolbar.GetNameLabel()->GetText(), "Kick");
    EXPECT_EQ(toolbar.GetTypeLabel()->GetText(), TypeText(input));
    EXPECT_EQ(overlay->GetPermission(), eUserPermissions(9));
    toolbar.ShowNameAndColourPopup();
    EXPECT_TRUE(popup->IsDisplayed());
    EXPECT_EQ(popup->GetChannel(), input);
    EXPECT_TRUE(popup->GetTitle().startsWith("Kick\n")) << popup->GetTitle().toStdString();

    // A DCA the user may not rename: its permission, and the open popup closes.
    mPermissions.Refuse(eUserPermissions(23));
    mHolder->SetCurrentlySelectedChannel(dca);
    EXPECT_EQ(overlay->GetPermission(), eUserPermissions(23));
    EXPECT_TRUE(overlay->GetBlockingEnabled());
    EXPECT_FALSE(popup->IsDisplayed());

    // Nothing selected again: hidden, and an open popup closes.
    mHolder->SetCurrentlySelectedChannel(input);
    toolbar.ShowNameAndColourPopup();
    ASSERT_TRUE(popup->IsDisplayed());
    mHolder->SetCurrentlySelectedChannel(nullptr);
    EXPECT_TRUE(toolbar.isHidden());
    EXPECT_FALSE(popup->IsDisplayed());
}

TEST_F(ChannelIndicationToolbarTest, TheNameUnderlayWidensForALongNameAndKeepsItsMinimum)
{
    cChannel* input = Channel(eInputChannelStrip, 0);
    ASSERT_NE(input, nullptr);
    mHolder->SetCurrentlySelectedChannel(input);
    cChannelIndicationToolbarWidget toolbar(mForm.get());
    const int minimum = int(112 * 0.66);
    const QFont font = cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial14_FFFFFF.mFont->mQFont;

    input->SetName("A");
    EXPECT_EQ(toolbar.GetNameUnderlay()->geometry(), QRect((112 - 2 - minimum) / 2, 4, minimum, 20));
    input->SetName("WWWWWWWW");
    const int wide = QFontMetrics(font).horizontalAdvance("WWWWWWWW") + 4;
    ASSERT_GT(wide, minimum);
    EXPECT_EQ(toolbar.GetNameUnderlay()->geometry(), QRect(int((112 - 2 - wide) * 0.5), 4, wide, 20));
    EXPECT_EQ(toolbar.GetNameLabel()->GetText(), "WWWWWWWW");
}

TEST_F(ChannelIndicationToolbarTest, TheMixToolbarShowsMainAloneAndAnAuxByNameAndType)
{
    cChannel* main = Channel(eMainChannelStrip, 0);
    cChannel* aux = Channel(eStereoAuxChannelStrip, 0);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(aux, nullptr);
    QWidget parent;
    cMixChannelIndicationToolbarWidget mix(&parent);
    EXPECT_TRUE(mix.isHidden());

    mHolder->SetCurrentMixChannel(main);
    EXPECT_FALSE(mix.isHidden());
    EXPECT_EQ(mix.GetMainLabel()->GetText(), "Main");
    EXPECT_FALSE(mix.GetMainLabel()->isHidden());
    EXPECT_FALSE(mix.GetMainUnderlay()->isHidden());
    for (QWidget* hidden : std::initializer_list<QWidget*>{mix.GetNameLabel(), mix.GetTypeLabel(),
                                                           mix.GetNameUnderlay(), mix.GetTypeUnderlay()})
        EXPECT_TRUE(hidden->isHidden());

    aux->SetName("Wedges");
    mHolder->SetCurrentMixChannel(aux);
    EXPECT_TRUE(mix.GetMainLabel()->isHidden());
    EXPECT_FALSE(mix.GetNameLabel()->isHidden());
    EXPECT_EQ(mix.GetNameLabel()->GetText(), "Wedges");
    EXPECT_EQ(mix.GetTypeLabel()->GetText(), TypeText(aux));
    EXPECT_TRUE(mix.GetTypeLabel()->GetText().endsWith(aux->GetChannelNumberString()));

    // Renamed while it is both the selection and the mix: both corners follow,
    // and the main mix no longer hears it.
    cChannelIndicationToolbarWidget selected(mForm.get());
    mHolder->SetCurrentlySelectedChannel(aux);
    aux->SetName("IEMs");
    EXPECT_EQ(mix.GetNameLabel()->GetText(), "IEMs");
    EXPECT_EQ(selected.GetNameLabel()->GetText(), "IEMs");
    mHolder->SetCurrentMixChannel(nullptr);
    EXPECT_TRUE(mix.isHidden());
    aux->SetName("Monitors");
    EXPECT_EQ(mix.GetNameLabel()->GetText(), "IEMs");
}

TEST_F(ChannelIndicationToolbarTest, OnlyTheShownChannelsChangesReachTheToolbars)
{
    cChannel* first = Channel(eInputChannelStrip, 1);
    cChannel* second = Channel(eInputChannelStrip, 6);
    cChannel* aux = Channel(eStereoAuxChannelStrip, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(aux, nullptr);
    second->SetName("Snare");
    mHolder->SetCurrentlySelectedChannel(first);
    cChannelIndicationToolbarWidget toolbar(mForm.get());
    mHolder->SetCurrentlySelectedChannel(second);
    // The channel shown before is no longer heard.
    first->SetName("Kick");
    EXPECT_EQ(toolbar.GetNameLabel()->GetText(), "Snare");

    // A new colour is drawn as a toolbar made afresh shows it.
    const QImage before = toolbar.grab().toImage();
    second->SetColour(second->GetColour() == eLCDBacklightColours(3) ? eLCDBacklightColours(5)
                                                                         : eLCDBacklightColours(3));
    Pump();
    cChannelIndicationToolbarWidget fresh(mForm.get());
    EXPECT_NE(toolbar.grab().toImage(), before);
    EXPECT_EQ(toolbar.grab().toImage(), fresh.grab().toImage());

    // A channel renumbered (a new stereo pairing) shows its new number on both corners.
    QWidget parent;
    cMixChannelIndicationToolbarWidget mix(&parent);
    mHolder->SetCurrentMixChannel(aux);
    mHolder->SetCurrentlySelectedChannel(aux);
    emit aux->ChannelNumberStringChanged("7/8");
    const QString renumbered = QString("%1 7/8").arg(cProjectUIUtility::GetChannelTypeShortName(eStereoAuxChannelStrip, true));
    EXPECT_EQ(mix.GetTypeLabel()->GetText(), renumbered);
    EXPECT_EQ(toolbar.GetTypeLabel()->GetText(), renumbered);

    // The mix's new colour too.
    emit aux->ChannelNumberStringChanged(aux->GetChannelNumberString());
    const QImage mixBefore = mix.grab().toImage();
    aux->SetColour(aux->GetColour() == eLCDBacklightColours(3) ? eLCDBacklightColours(5) : eLCDBacklightColours(3));
    Pump();
    QWidget freshParent;
    cMixChannelIndicationToolbarWidget freshMix(&freshParent);
    EXPECT_NE(mix.grab().toImage(), mixBefore);
    EXPECT_EQ(mix.grab().toImage(), freshMix.grab().toImage());
}

// The mix is a stereo aux when a new mixer configuration takes the stereo
// auxes away, and the surface makes the main the mix again, before or after
// the touch screen has the new configuration. The toolbar had kept the aux's
// name and type on the main's colour: the channel object of the aux's bus
// stands for the main in the new configuration.
TEST_F(ChannelIndicationToolbarTest, TheMixToolbarShowsMainAloneOnceANewConfigurationTakesTheMixAway)
{
    QWidget parent;
    cMixChannelIndicationToolbarWidget mix(&parent);
    auto configure = [this](const sMixerConfigurationSettings& settings) {
        cQZNetMessage mixer = MixerConfigurationMessage(settings);
        ASSERT_TRUE(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&mixer));
        mHolder->NewMixerConfiguration(false);
        Pump();
    };
    // The worked example without its stereo aux.
    const sMixerConfigurationSettings withoutStereoAux = MakeMixerConfiguration(2, 1, 2, 1, 2, 0, 1, 1, 2, 1);
    for (const bool surfaceFirst : {false, true}) {
        SCOPED_TRACE(surfaceFirst ? "the surface's main first" : "the configuration first");
        if (surfaceFirst)
            configure(WorkedExampleMixerConfiguration()); // back to the fixture's, with its stereo aux
        cChannel* aux = Channel(eStereoAuxChannelStrip, 0);
        ASSERT_NE(aux, nullptr);
        mHolder->SetCurrentMixChannel(aux);
        ASSERT_FALSE(mix.GetNameLabel()->isHidden());
        if (surfaceFirst)
            mHolder->SetCurrentMixChannel(Channel(eMainChannelStrip, 0));
        configure(withoutStereoAux);
        if (!surfaceFirst)
            mHolder->SetCurrentMixChannel(Channel(eMainChannelStrip, 0));
        Pump();
        ExpectTheMainAloneAsTheMix(mix);
    }
}

// A connection or a show recall that takes the mix rack's configuration: the
// rack's new configuration reaches the discovery object, the surface names
// the main as the mix at once, and the channel model takes the configuration
// only with the show restore's rebuild on the next tick. The channel found
// for the surface's main was the object of the main's new bus, still
// standing for the mix of the old configuration on that bus, and the rebuild
// went back to that mix by its key: the toolbar showed it (or no mix at all,
// where that mix had gone) while the surface mixed to the main.
TEST_F(ChannelIndicationToolbarTest, TheMainTheSurfaceNamesBeforeTheRebuildIsTheMixAfterIt)
{
    QWidget parent;
    cMixChannelIndicationToolbarWidget mix(&parent);
    const struct {
        const char* mWhat;
        sMixerConfigurationSettings mSettings;
    } cases[] = {
        // The main moves from buses 12-13 to 10-11, where the stereo aux was.
        {"without the stereo group", MakeMixerConfiguration(2, 0, 2, 1, 2, 1, 1, 1, 2, 1)},
        // The main comes two mixes earlier, onto a bus the old aux had.
        {"without the stereo aux", MakeMixerConfiguration(2, 1, 2, 1, 2, 0, 1, 1, 2, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        // From the fixture's configuration each time (the first case has it).
        cQZNetMessage worked = MixerConfigurationMessage(WorkedExampleMixerConfiguration());
        if (cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&worked)) {
            mHolder->NewMixerConfiguration(false);
            Pump();
        }
        mHolder->SetCurrentMixChannel(Channel(eMainChannelStrip, 0));
        cQZNetMessage mixer = MixerConfigurationMessage(c.mSettings);
        ASSERT_TRUE(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&mixer));
        mPeers->mSurface.mManager->SetParameter(cUIChannelSelectListener::M_SURFACE_SELECTED_MIX_CHANNEL,
                                                {UBYTE(eMainChannelStrip), 0, 0}, true);
        Pump();
        mHolder->NewMixerConfiguration(true);
        Pump();
        ExpectTheMainAloneAsTheMix(mix);
    }
}

} // namespace
