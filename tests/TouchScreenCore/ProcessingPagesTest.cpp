// The preamp and insert pages over the holder's whole patch model: which
// channels they take on, and how they name themselves for the screen.
#include "KRX/TouchScreen/Forms/Processing/InsertForm.h"
#include "KRX/TouchScreen/Forms/Processing/PreampForm.h"
#include "FrontEndPageTestSupport.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <memory>

namespace {

class ProcessingPagesTest : public cFrontEndPageTest
{
protected:
    void DestroyPages() override
    {
        mInsertA.reset();
        mInsertB.reset();
        mPreamp.reset();
    }

    std::unique_ptr<cPreampForm> mPreamp;
    std::unique_ptr<cInsertForm> mInsertA, mInsertB;
};

TEST_F(ProcessingPagesTest, ThePagesTakeOnlyChannelsWithTheirBlock)
{
    cChannel* input = Input(0);
    cChannel* mix = FirstMix();
    cChannel* dca = FirstValid(mChannels->GetDCAChannels());
    cChannel* fxSend = FirstValid(mChannels->GetAllFXSendChannels());
    ASSERT_NE(mix, nullptr);
    ASSERT_NE(dca, nullptr);
    ASSERT_NE(fxSend, nullptr);

    Select(input);
    mPreamp = std::make_unique<cPreampForm>(nullptr);
    QWidget screen;
    screen.setObjectName("cProcessingForm");
    mInsertA = std::make_unique<cInsertForm>(&screen, cChannel::eInsertA);
    mInsertB = std::make_unique<cInsertForm>(nullptr, cChannel::eInsertB);
    mInsertA->setParent(nullptr);
    EXPECT_EQ(mPreamp->objectName(), "cPreampForm");
    EXPECT_EQ(mInsertA->objectName(), "cInsertForm - A - cProcessingForm");
    EXPECT_EQ(mInsertB->objectName(), "cInsertForm - B - NULL");
    EXPECT_EQ(mInsertA->GetInsertPoint(), cChannel::eInsertA);
    EXPECT_EQ(mInsertB->GetInsertPoint(), cChannel::eInsertB);
    // Each starts on the channel selected when it is made.
    EXPECT_EQ(mPreamp->GetChannel(), input);
    EXPECT_EQ(mInsertA->GetChannel(), input);
    EXPECT_EQ(mInsertB->GetChannel(), input);
    EXPECT_EQ(mPreamp->GetHelpTag(), "Preamp");

    // A mix has an external input and insert A.
    Select(mix);
    EXPECT_EQ(mPreamp->GetChannel(), mix);
    EXPECT_EQ(mPreamp->GetHelpTag(), "ExtIn");
    EXPECT_EQ(mInsertA->GetChannel(), mix);

    // Neither a DCA nor an FX send has a front end or inserts.
    for (cChannel* other : {dca, fxSend}) {
        Select(other);
        EXPECT_EQ(mPreamp->GetChannel(), mix);
        EXPECT_EQ(mInsertA->GetChannel(), mix);
    }
    Select(input);
    EXPECT_EQ(mPreamp->GetChannel(), input);
    EXPECT_EQ(mPreamp->GetHelpTag(), "Preamp");

    // The widgets alone: the same tree, no drivers, no menu, no channel.
    cPreampForm bare(nullptr, cPreampForm::eWidgetsOnly);
    EXPECT_EQ(bare.GetSocketRepresenter(), nullptr);
    EXPECT_EQ(bare.GetContextMenu(), nullptr);
    EXPECT_EQ(bare.GetChannel(), nullptr);
    EXPECT_EQ(bare.GetUi().mSourceSelectMono->Count(), 14);
    EXPECT_EQ(bare.GetUi().mSourceSelectPanel->GetTitle(), "Source Select");
}

} // namespace
