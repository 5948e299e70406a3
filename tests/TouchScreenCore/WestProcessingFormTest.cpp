// The west panel over the holder's whole patch model (inputs 1 and 2 a
// stereo pair) with a probe in place of the surface's channel selector: its
// links, what each kind of channel shows, the preamp model's meter and logo,
// and the tab each area's release asks for.
#include "KRX/TouchScreen/Forms/WestProcessingForm.h"

#include "FrontEndPageTestSupport.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QSignalSpy>

#include <memory>

namespace {

class WestProcessingFormTest : public cFrontEndPageTest
{
protected:
    void SetUp() override
    {
        cFrontEndPageTest::SetUp();
        if (IsSkipped())
            return;
        // The filters' frequencies are words: 100 Hz and 10 kHz.
        mSelector->SetParameter(4098, {0x3A, 0x00}, false);
        mSelector->SetParameter(4101, {0xC0, 0x00}, false);
    }
    void DestroyPages() override { mHolder.reset(); }
    cWestProcessingForm* Form()
    {
        if (!mForm) {
            mForm = new cWestProcessingForm(nullptr);
            mForm->Init();
            mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, mForm, QSize(112, 541));
            Settle();
        }
        return mForm;
    }
    bool Shown(QWidget* widget) { return widget->isVisibleTo(Form()); }
    cSocket* SocketAt(cSocket::eSocketLocation location, int index) const
    {
        return mSockets->GetInputSockets(location)[index];
    }

    cWestProcessingForm* mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(WestProcessingFormTest, TheControlsAreLinkedToTheSelectorInTheirOrder)
{
    mForm = new cWestProcessingForm(nullptr);
    mForm->Init();
    mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, mForm, QSize(112, 541));
    std::vector<std::pair<UWORD, std::string>> links;
    for (const sParameterLinkingCommand& command : gSystemBuilder->GetQueuedCommands())
        if (std::string(command.mSourcePath) == "Control Surface Channel Selector Lite" && !command.mRemove)
            links.emplace_back(command.mSourceParameter, command.mDestinationPath);
    const std::vector<std::pair<UWORD, std::string>> expected = {
        {4103, "West Preamp Gain Rotary"},       {4106, "West Preamp Pad Exponent Switcher"},
        {4104, "West Preamp Trim Rotary"},       {4098, "West Preamp HPF Freq Textfield"},
        {4101, "West Preamp LPF Freq Textfield"}, {4110, "West Preamp Model Type"},
    };
    EXPECT_EQ(links, expected);
    Settle();
}

TEST_F(WestProcessingFormTest, EachKindOfChannelShowsItsControls)
{
    cChannel* fxReturn = FirstValid(mChannels->GetAllFXReturnChannels());
    ASSERT_NE(fxReturn, nullptr);
    Select(fxReturn);
    Form();
    EXPECT_FALSE(Shown(mForm->GetGainRotary()));
    EXPECT_FALSE(Shown(mForm->GetTrimRotary()));
    EXPECT_FALSE(Shown(mForm->GetTrimMeter()));
    EXPECT_EQ(Shown(mForm->GetHPFValue()), fxReturn->HasHPF());
    EXPECT_EQ(Shown(mForm->GetLPFValue()), fxReturn->HasLPF());

    // An input from a socket without a preamp: trim, no gain; the socket
    // gaining its preamp shows the gain without a new selection.
    cChannel* input = Input(4);
    cSocket* socket = SocketAt(cSocket::LOC_MIXRACK_LOCAL, 5);
    socket->setExists(false);
    input->SetInputSource(socket->GetSendPoint(), nullptr);
    Select(input);
    ASSERT_EQ(mForm->GetFollowedSocket(), socket);
    EXPECT_FALSE(Shown(mForm->GetGainRotary()));
    EXPECT_TRUE(Shown(mForm->GetTrimRotary()));
    EXPECT_TRUE(Shown(mForm->GetHPFValue()));
    EXPECT_TRUE(Shown(mForm->GetLPFValue()));
    socket->setExists(true);
    Settle();
    ASSERT_TRUE(socket->HasPreamp());
    EXPECT_TRUE(Shown(mForm->GetGainRotary()));

    // No channel: nothing shows.
    mForm->ChangeChannel(nullptr);
    EXPECT_FALSE(Shown(mForm->GetGainRotary()));
    EXPECT_FALSE(Shown(mForm->GetTrimRotary()));
    EXPECT_FALSE(Shown(mForm->GetHPFValue()));
}

TEST_F(WestProcessingFormTest, TheDualStageModelShowsItsMeterAndMovesTheTrimMeter)
{
    Select(Input(4));
    Form();
    EXPECT_FALSE(Shown(mForm->GetPreampModelMeter()));
    EXPECT_EQ(mForm->GetTrimMeter()->geometry(), QRect(84, 21, 11, 93));
    mSelector->SetParameter(4110, {1}, true);
    Settle();
    EXPECT_TRUE(Shown(mForm->GetPreampModelMeter()));
    EXPECT_TRUE(Shown(mForm->GetPreampModelLogo()));
    EXPECT_EQ(mForm->GetTrimMeter()->geometry(), QRect(75, 11, 11, 93));
    // A mix never shows the model's meter.
    Select(FirstMix());
    EXPECT_FALSE(Shown(mForm->GetPreampModelMeter()));
    EXPECT_EQ(mForm->GetTrimMeter()->geometry(), QRect(84, 21, 11, 93));
    Select(Input(4));
    mSelector->SetParameter(4110, {0}, true);
    Settle();
    EXPECT_FALSE(Shown(mForm->GetPreampModelLogo()));
    EXPECT_EQ(mForm->GetTrimMeter()->geometry(), QRect(84, 21, 11, 93));
}

TEST_F(WestProcessingFormTest, AReleaseInAnAreaAsksForItsTab)
{
    Select(Input(4));
    Form();
    mHolder->show();
    QSignalSpy asked(mForm, &cWestProcessingForm::ProcessingTabRequested);
    const struct
    {
        int mArea;
        QPoint mAt;
        int mTab;
    } cases[] = {
        {0, QPoint(5, 5), 0},   // gain area, outside the rotary
        {1, QPoint(105, 130), 0},
        {2, QPoint(50, 30), 10}, // over the HPF's graph
        {2, QPoint(50, 110), 10}, // over the HPF's value
        {3, QPoint(50, 120), 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mArea);
        asked.clear();
        QWidget* target = mForm->childAt(mForm->GetArea(c.mArea)->mapTo(mForm, c.mAt));
        ASSERT_EQ(target, mForm->GetArea(c.mArea));
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, c.mAt);
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, c.mAt);
        ASSERT_EQ(asked.count(), 1);
        EXPECT_EQ(asked.at(0).at(0).toInt(), c.mTab);
    }
}

} // namespace
