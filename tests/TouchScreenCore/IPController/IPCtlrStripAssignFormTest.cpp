// The remote controllers' strip assignment page: the source tabs and their
// range labels, the strips of the selected model redrawn from the manager's
// settings, a block that runs on into the next layer, the layer controls and
// the mix line.
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/IPCtlrChannelStripDropReceiver.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/LayerWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrReceiverWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrStripAssignForm.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "IPCtlrPagesTestSupport.h"

#include <memory>

namespace {

class IPCtlrStripAssignFormTest : public cIPCtlrPagesTest
{
protected:
    void SetUp() override
    {
        cIPCtlrPagesTest::SetUp();
        AllLumoManagers(true);
        Adopt();
    }
    static cIPCtlrChannelStripDropReceiver* Strip(cIPCtlrStripAssignForm* form, int layer, int strip)
    {
        cLayerWidget* widget = form->GetReceiverWidget()->GetLayerWidget(UBYTE(layer));
        return widget ? qobject_cast<cIPCtlrChannelStripDropReceiver*>(widget->GetReceiver(UBYTE(strip))) : nullptr;
    }
};

TEST_F(IPCtlrStripAssignFormTest, SourcesAreTiledInRangesAndTheMixPageHoldsNoFXSends)
{
    auto* form = Hold(new cIPCtlrStripAssignForm(true, nullptr));
    EXPECT_EQ(form->GetHelpTag(), "IPCtlrQuickSetup");
    ASSERT_FALSE(form->GetInputFrames().isEmpty());
    cChannelManager* channels = mHolder->GetChannelManager();
    const QList<cChannel*> inputs = channels->GetVisibleInputChannels();
    EXPECT_EQ(form->GetInputFrames().size(), (inputs.size() + 31) / 32);
    EXPECT_EQ(form->GetInputFrames().first()->GetStrips().size(), qMin(32, inputs.size()));
    ASSERT_FALSE(form->GetMixFrames().isEmpty());
    EXPECT_EQ(form->GetMixFrames().first()->objectName(), "Mixes Frame: 0");
    for (cChannelStripDragSource* tile : form->GetMixFrames().first()->GetStrips())
        EXPECT_TRUE(tile->GetKey().mType != eMonoFXSendChannelStrip && tile->GetKey().mType != eStereoFXSendChannelStrip);
    const QList<cChannelStripDragSource*>& fx = form->GetFxFrame()->GetStrips();
    ASSERT_FALSE(fx.isEmpty());
    EXPECT_TRUE(fx.first()->GetKey().mType == eMonoFXSendChannelStrip || fx.first()->GetKey().mType == eStereoFXSendChannelStrip);
    // The input ranges count the inputs of their tiles: with inputs 33 and 34
    // paired, the first range ends on the pair's second input.
    ASSERT_TRUE(StoreStereoPairs({0, 16}));
    mHolder->NewInputConfiguration();
    Settle();
    cTabGroup* ranges = form->GetInputTabs()->GetActiveTabGroup();
    ASSERT_NE(ranges, nullptr);
    EXPECT_EQ(ranges->GetTab(0)->GetLabel(), "1-34");
    EXPECT_EQ(ranges->GetTab(1)->GetLabel(), "35-66");
    // The main mix names the mix line.
    EXPECT_TRUE(form->GetMixLine()->GetText().startsWith("Mix:  ")) << form->GetMixLine()->GetText().toStdString();
    cChannel* main = channels->GetChannel(eMainChannelStrip, 0);
    ASSERT_NE(main, nullptr);
    emit main->ChannelNameChanged("Front PA", main);
    EXPECT_EQ(form->GetMixLine()->GetText(), "Mix:  Front PA");
    emit main->ChannelNameChanged("7", main);
    EXPECT_EQ(form->GetMixLine()->GetText(),
              "Mix:  " + cProjectUIUtility::GetChannelTypeFullName(eMainChannelStrip, true) + " 1");
}

TEST_F(IPCtlrStripAssignFormTest, StripsFollowTheManagerAndABlockRunsOnIntoTheNextLayer)
{
    auto* form = Hold(new cIPCtlrStripAssignForm(true, nullptr));
    ASSERT_EQ(form->GetStripsPerLayer(), 6);
    for (int layer = 0; layer < 6; ++layer)
        EXPECT_EQ(form->GetReceiverWidget()->GetLayerWidget(UBYTE(layer))->GetStripCount(), 6) << layer;
    // An index of a second rotary, from the first one on, is no strip.
    for (UWORD rotary : {6, 9}) {
        form->StripSettingChangedSlot(2, rotary);
        EXPECT_EQ(form->GetReceiverWidget()->GetLayerWidget(2)->GetStripCount(), 6) << rotary;
    }
    UIManager(true)->SetNumberOfLayers(2);
    Settle();
    // Five tiles on strip 5 of layer 1: strips 5, 6 of layer 1 and 1 to 3 of layer 2.
    QList<cChannelStripDragSource*> tiles = form->GetInputFrames().first()->GetStrips().mid(0, 5);
    ASSERT_EQ(tiles.size(), 5);
    cLayerWidget* first = form->GetReceiverWidget()->GetLayerWidget(0);
    first->AssignMultiple(Strip(form, 0, 4), tiles);
    Settle();
    const sChannelStripKey expected[] = {tiles[0]->GetKey(), tiles[1]->GetKey(), tiles[2]->GetKey(),
                                         tiles[3]->GetKey(), tiles[4]->GetKey()};
    const std::pair<int, int> targets[] = {{0, 4}, {0, 5}, {1, 0}, {1, 1}, {1, 2}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        std::unique_ptr<cIPCtlrContinuousControllerSetting> setting(
            UIManager(true)->GetSoftContinuousControllerSettingCopy(UBYTE(targets[i].first), UWORD(targets[i].second)));
        ASSERT_NE(setting, nullptr);
        EXPECT_EQ(setting->GetChannelStripKey(), expected[i]);
        EXPECT_EQ(Strip(form, targets[i].first, targets[i].second)->GetKey(), expected[i]);
        // The strip's mix is the one it sends to, not its own channel.
        EXPECT_EQ(Strip(form, targets[i].first, targets[i].second)->GetMixKey(), setting->GetReceiveChannelStripKey());
        EXPECT_NE(setting->GetReceiveChannelStripKey(), expected[i]);
    }
    // A Lumo8 brings back 8 strips per layer as the manager reports them.
    UIManager(true)->SelectedSlotChanged(eIPControllerLumo8, 0);
    Adopt();
    EXPECT_EQ(form->GetStripsPerLayer(), 8);
    EXPECT_EQ(form->GetReceiverWidget()->GetLayerWidget(0)->GetStripCount(), 8);
}

TEST_F(IPCtlrStripAssignFormTest, TheLayerControlsFollowTheManager)
{
    auto* form = Hold(new cIPCtlrStripAssignForm(true, nullptr));
    UIManager(true)->SetNumberOfLayers(6);
    Settle();
    form->LayerButtonPressed(4);
    Settle();
    EXPECT_EQ(UIManager(true)->GetUILayer(), 4);
    EXPECT_TRUE(form->GetReceiverWidget()->GetLayerWidget(4)->isVisibleTo(form->GetReceiverWidget()));
    EXPECT_FALSE(form->GetReceiverWidget()->GetLayerWidget(0)->isVisibleTo(form->GetReceiverWidget()));
    form->NumberOfLayersUpdatedSlot(3);
    Settle();
    EXPECT_FALSE(form->GetUi().mLayerButtons[3]->isEnabled());
    EXPECT_TRUE(form->GetUi().mLayerButtons[2]->isEnabled());
    EXPECT_EQ(UIManager(true)->GetUILayer(), 0);
    EXPECT_EQ(form->GetLayerButtons()->GetSelectedButtonIndex(), 0);
    // The last layer of three goes too when only two are left.
    form->LayerButtonPressed(2);
    Settle();
    ASSERT_EQ(UIManager(true)->GetUILayer(), 2);
    form->NumberOfLayersUpdatedSlot(2);
    Settle();
    EXPECT_EQ(UIManager(true)->GetUILayer(), 0);
    ExpectError("NumLayers 7 out of range");
    form->NumberOfLayersUpdatedSlot(7);
    ExpectError("Selected Number of Layers 7 is out of range");
    form->NumberOfLayersComboSelectionChanged(6);
}

// The number of layers reads as every other list field of the touch screen
// does: its closed field drawn as a list made with the lists' own styles,
// showing the same number.
TEST_F(IPCtlrStripAssignFormTest, TheNumberOfLayersReadsAsTheOtherListFields)
{
    auto* form = Hold(new cIPCtlrStripAssignForm(true, nullptr));
    UIManager(true)->SetNumberOfLayers(4);
    Settle();
    cListSelectionWidget* layers = form->GetLayersList();
    ASSERT_EQ(layers->GetSelectedItemText(), "4");
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    auto* reference = new cListSelectionWidget(form);
    reference->Init(form, form, fonts->mListStyle, fonts->mListSelectedStyle, fonts->mListStyle,
                    fonts->mListPopupStyle);
    reference->setFixedSize(layers->size());
    for (int i = 1; i <= 6; ++i)
        reference->AddItemLater(QString::number(i), true);
    reference->UpdateList();
    reference->SetCurrentIndex(3);
    Settle();
    const sFontStyle shown = layers->GetTextDisplay()->GetFontStyle();
    ASSERT_TRUE(shown.mColour && fonts->mListStyle.mColour);
    EXPECT_EQ(shown.mColour->name(), fonts->mListStyle.mColour->name());
    // On the screen: as many of the number's pixels in the lists' text
    // colour as the reference draws.
    auto textPixels = [&fonts](QWidget* list) {
        const QImage image = list->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb text = fonts->mListStyle.mColour->rgb();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qAbs(qRed(image.pixel(x, y)) - qRed(text)) + qAbs(qGreen(image.pixel(x, y)) - qGreen(text)) +
                                     qAbs(qBlue(image.pixel(x, y)) - qBlue(text)) <
                                 24
                             ? 1
                             : 0;
        return count;
    };
    EXPECT_GT(textPixels(reference), 10);
    EXPECT_EQ(textPixels(layers), textPixels(reference));
}

} // namespace
