// The menu layer change wrapper: signals of a widget asking one menu handler
// for one form, through Connect, until Disconnect; and its life as the
// widget's child.
#include "KRX/KRXQtGUIComponents/ChangeMenuLayerWrapper.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/MenuHandlerBase.h"
#include "KRX/KRXQtGUIComponents/MenuHandlerParent.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"

#include "support/QZTestFixture.h"

#include <QPointer>
#include <QPushButton>

namespace {

class cWrapperTestDialog : public cMenuHandlerParent
{
public:
    void ShowForm(cFormHolder* holder, eFormPosition) override { ++mShown; holder->show(); }
    int mShown = 0;
};

// One menu whose form agrees to every change: each request lands as the
// handler's current form index.
class cWrapperTestHandler : public cMenuHandlerBase
{
public:
    explicit cWrapperTestHandler(cMenuHandlerParent* parent) : cMenuHandlerBase(parent, eTouchScreenUnified) {}
    cFormHolder* GetCurrentForm() override
    {
        if (!mCurrentFormHolder)
            mCurrentFormHolder = new cFormHolder(mTouchScreenType, new cFormBase(nullptr), QSize(200, 100));
        return mCurrentFormHolder;
    }
    void ResetStateToDefault() override {}
    void SetCurrentForm(UBYTE formIndex) override
    {
        mRequests.append(formIndex);
        cMenuHandlerBase::SetCurrentForm(formIndex);
    }
    void Adopt(cChangeMenuLayerWrapper* wrapper) { mChangeMenuLayerWrappers.append(wrapper); }
    QList<int> mRequests;
};

class ChangeMenuLayerWrapperTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        cProjectFontManager::Init(1.0f);
        InitGraphicsGlobals();
        mHandler = std::make_unique<cWrapperTestHandler>(&mDialog);
        mHandler->SetCurrentForm(0);
        mHandler->mRequests.clear();
    }
    void TearDown() override
    {
        mHandler.reset();
        UnInitGraphicsGlobals();
        cProjectFontManager::Cleanup();
        cTraceTest::TearDown();
    }
    cWrapperTestDialog mDialog;
    std::unique_ptr<cWrapperTestHandler> mHandler;
};

TEST_F(ChangeMenuLayerWrapperTest, ConnectedSignalsAskForTheSameFormUntilDisconnected)
{
    QPushButton button;
    auto* wrapper = new cChangeMenuLayerWrapper(&button, SIGNAL(clicked()), 5, mHandler.get());
    EXPECT_EQ(wrapper->parent(), &button);
    wrapper->Connect(SIGNAL(pressed()));
    // A click is a press, then the click: two requests for form 5.
    button.click();
    EXPECT_EQ(mHandler->mRequests, (QList<int>{5, 5}));
    EXPECT_EQ(mHandler->GetCurrentFormIndex(), 5);

    mHandler->Adopt(wrapper);
    mHandler->ClearChangeMenuLayerWrappers();
    mHandler->mRequests.clear();
    button.click();
    EXPECT_TRUE(mHandler->mRequests.isEmpty());
    // Still alive, and harmless.
    wrapper->ChangeLayerNow();
    EXPECT_EQ(mHandler->mRequests, QList<int>{5});
}

TEST_F(ChangeMenuLayerWrapperTest, TheWrapperGoesWithItsWidget)
{
    auto* button = new QPushButton;
    QPointer<cChangeMenuLayerWrapper> wrapper = new cChangeMenuLayerWrapper(button, SIGNAL(clicked()), 2, mHandler.get());
    delete button;
    EXPECT_TRUE(wrapper.isNull());
    // A wrapper deleted before its widget leaves no connection behind.
    QPushButton kept;
    delete new cChangeMenuLayerWrapper(&kept, SIGNAL(clicked()), 3, mHandler.get());
    kept.click();
    EXPECT_TRUE(mHandler->mRequests.isEmpty());
}

} // namespace
