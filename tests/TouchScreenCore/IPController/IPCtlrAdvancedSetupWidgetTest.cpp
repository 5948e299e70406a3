// The remote controller's picture: which strip object each key and encoder
// is drawn with, the texts and colours of the current layer's settings, the
// encoder that follows its channel's colour, the touches it passes on, and
// its QML loaded with the strips that expand one at a time.
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/PAFLSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/SceneSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/TapTempoSoftSetting.h"
#include "KRX/KRXCommon/TouchScreen/IPCtlrUIUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrAdvancedSetupWidget.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrStripBackend.h"
#include "IPCtlrPagesTestSupport.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <memory>

namespace {

// Adds only a text helper to the pages fixture. The tests build their pictures on the manager that
// UIManager(true) returns.
class IPCtlrAdvancedSetupWidgetTest : public cIPCtlrPagesTest
{
protected:
    // Takes the number as shown to the user, which is one more than the strip index: a key for
    // input index 4 is expected to read InputText(5). The type's short name comes from the shared
    // utility, so a renamed type does not break the tests.
    static QString InputText(int number)
    {
        return cProjectUIUtility::GetChannelTypeShortName(eInputChannelStrip, true) + " " + QString::number(number);
    }
};

// Checks index arithmetic only, so the pictures need no parent and no setting. Keys count along
// the upper row of the strips, then the lower row, then the utility strip; encoders count along
// one row after the other.
TEST_F(IPCtlrAdvancedSetupWidgetTest, KeysAndEncodersMapOntoTheirStripObjects)
{
    cIPCtlrAdvancedSetupWidget lumo6(UIManager(true), eIPCtlrTypeLumo6, nullptr);
    cIPCtlrAdvancedSetupWidget lumo8(UIManager(true), eIPCtlrTypeLumo8, nullptr);
    struct sCase {
        cIPCtlrAdvancedSetupWidget* mWidget;
        bool mKey;
        int mIndex;
        int mStrip; // -1: the utility strip
        int mObject;
    };
    // With 6 strips, key 7 is 6 + 1, so strip 1's second key (object 1), and key 14 is 12 + 2, so
    // utility object 2. Encoder 9 is 6 + 3, so strip 3's second encoder (object 3). With 8 strips
    // the utility keys start at 16, so key 22 is utility object 6.
    const sCase cases[] = {
        {&lumo6, true, 0, 0, 0},   {&lumo6, true, 7, 1, 1},  {&lumo6, true, 14, -1, 2}, {&lumo6, true, 18, -1, 6},
        {&lumo6, false, 3, 3, 2},  {&lumo6, false, 9, 3, 3}, {&lumo8, true, 15, 7, 1},  {&lumo8, true, 16, -1, 0},
        {&lumo8, true, 22, -1, 6}, {&lumo8, false, 7, 7, 2},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.mWidget->GetType()).arg(c.mKey).arg(c.mIndex).toStdString());
        cIPCtlrStripBackend* strip =
            c.mStrip < 0 ? c.mWidget->GetUtilityStrip() : c.mWidget->GetChannelStrips()->at(c.mStrip);
        cColourAndTextObject* object = c.mKey ? c.mWidget->KeyObject(c.mIndex) : c.mWidget->EncoderObject(c.mIndex);
        // Compares pointers: the lookup must give the very object the strip holds, since an equal
        // copy would not change what is drawn.
        EXPECT_EQ(object, strip->GetObject(c.mObject));
    }
    EXPECT_EQ(lumo6.GetChannelStrips()->count(), 6);
    // Two keys and two encoders per strip on the Lumo6, but two keys and one encoder on the Lumo8,
    // so encoders are objects 2 and 3 on one and object 2 alone on the other.
    EXPECT_EQ(lumo6.GetChannelStrips()->at(0)->Count(), 4);
    EXPECT_EQ(lumo8.GetChannelStrips()->at(0)->Count(), 3);
    EXPECT_EQ(lumo8.GetUtilityStrip()->Count(), 7);
    // 8 strips of two keys take indices 0 to 15, so the utility strip's seven keys run from 16 to
    // 22, the view key being the last.
    EXPECT_EQ(lumo8.getLayerKeyStartIndex(), 16);
    EXPECT_EQ(lumo8.getViewKeyIndex(), 22);
    EXPECT_EQ(lumo6.getNumberOfChannelStrips(), 6);
    // Touches within the controller are passed on.
    QSignalSpy keys(&lumo8, &cIPCtlrAdvancedSetupWidget::SwitchWidgetPressed);
    QSignalSpy encoders(&lumo6, &cIPCtlrAdvancedSetupWidget::ContinuousControllerWidgetPressed);
    // The last valid index and the first invalid one are tried on each controller: 22 and 23 for
    // 16 + 7 keys, 11 and 12 for 6 x 2 encoders. Each expected error is announced before the call
    // that raises it.
    lumo8.switchWidgetPressed(22);
    ExpectError("index 23 out of bounds. Total number of soft keys is 23");
    lumo8.switchWidgetPressed(23);
    lumo6.continuousControllerWidgetPressed(11);
    ExpectError("index 12 out of bounds. Total number of continuous controllers is 12");
    lumo6.continuousControllerWidgetPressed(12);
    // A count of one shows that the touch out of range sent no signal. It is an ASSERT because
    // at(0) below needs an entry.
    ASSERT_EQ(keys.count(), 1);
    EXPECT_EQ(keys.at(0).at(0).toInt(), 22);
    ASSERT_EQ(encoders.count(), 1);
    EXPECT_EQ(encoders.at(0).at(0).toInt(), 11);
}

// The text builders are static and need only a setting, so no picture is made here. Indices are
// stored from 0 and shown from 1: scene 41 reads "42" and layer 3 reads "4".
TEST_F(IPCtlrAdvancedSetupWidgetTest, KeyTextsNameTheFunctionAndWhatItActsOn)
{
    struct sCase {
        std::shared_ptr<cSoftSetting> mSetting;
        const char* mText1;
        QString mText2;
    };
    const sChannelStripKey iem(eStereoIEMChannelStrip, 1);
    const sChannelStripKey input(eInputChannelStrip, 4);
    // Some rows leave the plain index plus one: the stereo IEM and mono wedge strips read without
    // a number, a send level names the input and not the aux it feeds, and DCA strip 26 reads "3"
    // for a mute group. The tap tempo with its first flag true has no second text, although its
    // index is 0.
    const sCase cases[] = {
        {std::make_shared<cChannelBasedSoftSetting>(eSoftFunctionMute, iem, eRGBLEDRed), "Mute", "St IEM"},
        {std::make_shared<cChannelBasedSoftSetting>(eSoftFunctionMute, sChannelStripKey(eMonoWedgeChannelStrip, 0),
                                                    eRGBLEDRed),
         "Mute", "Wedge"},
        {std::make_shared<cChannelBasedSoftSetting>(eSoftFunctionOn, input, eRGBLEDRed), "On", InputText(5)},
        {std::make_shared<cChannelBasedSoftSetting>(eSoftFunctionSel, input, eRGBLEDRed), "Sel", InputText(5)},
        {std::make_shared<cChannelBasedSoftSetting>(eSoftFunctionTalkbackAssign, input, eRGBLEDRed), "Talk",
         InputText(5)},
        {std::make_shared<cSendLevelSoftSetting>(eSoftFunctionSendLevelDown, input,
                                                 sChannelStripKey(eMonoAuxChannelStrip, 0), 0, 0, eRGBLEDRed),
         "Level -", InputText(5)},
        {std::make_shared<cTapTempoSoftSetting>(true, 0, true, eRGBLEDRed), "T. Tempo", ""},
        {std::make_shared<cTapTempoSoftSetting>(false, 2, true, eRGBLEDRed), "T. Tempo", "FX: 3"},
        {std::make_shared<cSceneRecallSoftSetting>(41, eRGBLEDRed), "Scene", "42"},
        {std::make_shared<cSceneGoSoftSetting>(true, eRGBLEDRed), "Scene", "Go"},
        {std::make_shared<cSceneSelectSoftSetting>(eSceneSelectPrevious, eRGBLEDRed), "Scene", "Prev"},
        {std::make_shared<cIPCtlrLayerSoftSetting>(eSoftFunctionLayerChange, 3, eRGBLEDGreen), "Layer", "4"},
        {std::make_shared<cIPCtlrLCDViewSoftSetting>(eSoftFunctionLCDView, eRGBLEDGreen), "View", ""},
        {std::make_shared<cChannelBasedSoftSetting>(eSoftFunctionMuteGroupOn, sChannelStripKey(eDCAChannelStrip, 26),
                                                    eRGBLEDRed),
         "MG On", "3"},
        {std::make_shared<cPAFLClearSoftSetting>(0, false, eRGBLEDRed), "PAFL Clr", ""},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mText1);
        EXPECT_EQ(cIPCtlrAdvancedSetupWidget::BuildSwitchDescriptionText1(c.mSetting.get()), c.mText1);
        EXPECT_EQ(cIPCtlrAdvancedSetupWidget::BuildSwitchDescriptionText2(c.mSetting.get()), c.mText2);
    }
    struct sCCCase {
        eIPCtlrContinuousControllerFunction mFunction;
        QString mText1;
        const char* mText2;
    };
    const sChannelStripKey aux(eMonoAuxChannelStrip, 2);
    const QString auxText = cProjectUIUtility::GetChannelTypeShortName(eMonoAuxChannelStrip, true) + " 3";
    // The second text carries its own leading space, so " Pan" can follow the channel's name
    // directly. A mix level adds nothing, and an unused encoder has neither text, even though a
    // channel is set in it.
    for (const sCCCase& c : {sCCCase{eIPCtlrCCUnused, "", ""}, sCCCase{eIPCtlrCCMixLevel, auxText, ""},
                             sCCCase{eIPCtlrCCAuxSendPan, auxText, " Pan"}, sCCCase{eIPCtlrCCGain, auxText, " Gain"}}) {
        SCOPED_TRACE(int(c.mFunction));
        const cIPCtlrContinuousControllerSetting setting(c.mFunction, aux, sChannelStripKey(), 0, 74, false);
        EXPECT_EQ(cIPCtlrAdvancedSetupWidget::BuildCCDescriptionText1(&setting), c.mText1);
        EXPECT_EQ(cIPCtlrAdvancedSetupWidget::BuildCCDescriptionText2(&setting), c.mText2);
    }
    // The cast makes a value the builder does not know. It must report the error and return an
    // empty text.
    const cIPCtlrContinuousControllerSetting bad(eIPCtlrContinuousControllerFunction(12), aux, aux, 0, 1, false);
    ExpectError("Invalid CC function: 12");
    EXPECT_EQ(cIPCtlrAdvancedSetupWidget::BuildCCDescriptionText1(&bad), "");
}

// Settings are written to the manager, and the picture is read only after Settle(), so these
// checks cover the whole way from a changed setting to the drawn object.
TEST_F(IPCtlrAdvancedSetupWidgetTest, TheCurrentLayersSettingsGiveColoursAndTexts)
{
    cIPCtlrUIManager* manager = UIManager(true);
    // The first Lumo6 of the mix rack, linked.
    Adopt();
    ASSERT_TRUE(manager->IsLinked());
    cIPCtlrAdvancedSetupWidget picture(manager, eIPCtlrTypeLumo6, nullptr);
    const cChannelBasedSoftSetting mute(eSoftFunctionMute, sChannelStripKey(eInputChannelStrip, 4), eRGBLEDRed);
    // Layer 0, key 7: on a Lumo6 this is the second strip's lower key.
    manager->SetSoftSwitchSetting(0, 7, &mute);
    Settle();
    cColourAndTextObject* lower2 = picture.KeyObject(7);
    EXPECT_EQ(lower2->GetColour(), cIPCtlrUIUtility::GetQColour(eRGBLEDRed));
    EXPECT_EQ(lower2->GetText1(), "Mute");
    EXPECT_EQ(lower2->GetText2(), InputText(5));
    // LED colour off: transparent, still named.
    const cChannelBasedSoftSetting dark(eSoftFunctionSel, sChannelStripKey(eInputChannelStrip, 0), eRGBLEDOff);
    // The alpha is checked rather than the colour, because a transparent key must still carry its
    // text.
    manager->SetSoftSwitchSetting(0, 0, &dark);
    Settle();
    EXPECT_EQ(picture.KeyObject(0)->GetColour().alpha(), 0);
    EXPECT_EQ(picture.KeyObject(0)->GetText1(), "Sel");
    // Another layer is not drawn.
    QSignalSpy recoloured(lower2, &cColourAndTextObject::ColourChanged);
    // The slot is called directly with a valid key index, so the layer alone can be the reason
    // that nothing is recoloured.
    picture.SwitchSettingChangedSlot(3, 7);
    EXPECT_EQ(recoloured.count(), 0);
    ExpectError("SwitchIndex 19 out of range");
    // The first index past the end for each kind: 6 x 2 + 7 = 19 keys and 6 x 2 = 12 encoders.
    picture.SwitchSettingChangedSlot(0, 19);
    ExpectError("CCIndex 12 out of range");
    picture.CCSettingChangedSlot(0, 12);

    // A shift rotary on a channel follows its colour until set to nothing.
    cChannel* channel = mHolder->GetChannelManager()->GetChannel(eInputChannelStrip, 2);
    ASSERT_NE(channel, nullptr);
    const cIPCtlrContinuousControllerSetting pan(eIPCtlrCCPan, sChannelStripKey(eInputChannelStrip, 2),
                                                 sChannelStripKey(), 0, 74, false);
    // Encoder 9 is the fourth strip's second one. Its setting names input index 2, hence
    // InputText(3) below.
    manager->SetContinuousControllerSetting(0, 9, &pan);
    Settle();
    cColourAndTextObject* shift4 = picture.EncoderObject(9);
    EXPECT_EQ(shift4->GetFollowedChannel(), channel);
    EXPECT_EQ(shift4->GetColour(), channel->GetQColour());
    EXPECT_EQ(shift4->GetText1(), InputText(3));
    EXPECT_EQ(shift4->GetText2(), " Pan");
    // Emitted by hand with a colour of its own, so the encoder must take the colour the signal
    // carries.
    emit channel->ColourChanged(QColor(1, 2, 3));
    EXPECT_EQ(shift4->GetColour(), QColor(1, 2, 3));
    const cIPCtlrContinuousControllerSetting unused;
    manager->SetContinuousControllerSetting(0, 9, &unused);
    Settle();
    EXPECT_EQ(shift4->GetColour().alpha(), 0);
    // The encoder must have let go of the channel: if it still followed, this opaque colour would
    // make it visible again.
    emit channel->ColourChanged(QColor(9, 9, 9));
    EXPECT_EQ(shift4->GetColour().alpha(), 0);
    EXPECT_EQ(shift4->GetText1(), "");
}

TEST_F(IPCtlrAdvancedSetupWidgetTest, ThePictureLoadsAndExpandsOneStripAtATime)
{
    // The page lives inside the loop and owns the picture as its parent, so each type starts with
    // a fresh page and the picture is deleted with it.
    for (eIPControllerType type : {eIPCtlrTypeLumo6, eIPCtlrTypeLumo8}) {
        SCOPED_TRACE(int(type));
        QWidget page;
        page.resize(756, 488);
        auto* picture = new cIPCtlrAdvancedSetupWidget(UIManager(true), type, &page);
        picture->setGeometry(80, 60, 590, 410);
        page.show();
        Settle();
        QQuickItem* root = picture->rootObject();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->width(), 590);
        QList<QQuickItem*> items{root};
        // Walks the whole item tree breadth first. The list grows while it is read, so the loop
        // goes by index and asks for the size each time; iterators could be invalidated by the
        // appending.
        for (int i = 0; i < items.size(); ++i)
            items << items[i]->childItems();
        QList<QQuickItem*> strips;
        // A strip is known by having an expandedStripWidth property. The limit of 6 leaves out
        // higher strip indices, such as the Lumo8's last two, so both types go through the same
        // checks.
        for (QQuickItem* item : items)
            if (item->property("expandedStripWidth").isValid() && item->property("stripIndex").toInt() < 6)
                strips << item;
        ASSERT_GE(strips.size(), 6);
        QQuickItem* third = nullptr;
        QQuickItem* fifth = nullptr;
        for (QQuickItem* strip : strips) {
            if (strip->property("stripIndex").toInt() == 2)
                third = strip;
            if (strip->property("stripIndex").toInt() == 4)
                fifth = strip;
        }
        ASSERT_TRUE(third && fifth);
        const double standard = third->width();
        // The width follows the page's 756 and not the picture's 590: 756 x 0.075 = 56.7, where
        // 590 would give 44.25.
        EXPECT_DOUBLE_EQ(standard, 756 * 0.075);
        // Functions written in QML take their arguments as QVariant, so the index is passed as
        // one. The width is read straight after the call, so it must change at once: 56.7 x 1.7 =
        // 96.39.
        QMetaObject::invokeMethod(root, "expandStrip", Q_ARG(QVariant, 2));
        EXPECT_DOUBLE_EQ(third->width(), standard * 1.7);
        // Expanding the fifth strip must also bring the third back, with no minimiseStrips call in
        // between.
        QMetaObject::invokeMethod(root, "expandStrip", Q_ARG(QVariant, 4));
        EXPECT_DOUBLE_EQ(third->width(), standard);
        EXPECT_DOUBLE_EQ(fifth->width(), standard * 1.7);
        QMetaObject::invokeMethod(root, "minimiseStrips");
        EXPECT_DOUBLE_EQ(fifth->width(), standard);
    }
}

} // namespace
