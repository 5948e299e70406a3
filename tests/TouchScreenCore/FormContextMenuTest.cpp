// A form's context menu with the real Setup key manager: the indicator follows
// the key, the open menu holds the key off and pushes its help tag, closing
// gives both back, and the menu keeps itself placed over its form.
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/OverrideHelpTagHost.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

class MenuForm : public cFormBase
{
public:
    MenuForm() : cFormBase(nullptr) { setObjectName("Routing"); }
    cFormContextMenu* MakeMenu(bool fullScreen = false)
    {
        auto* menu = new cFormContextMenu(QSize(200, 100), this, "Options", Qt::Horizontal, Qt::darkCyan, fullScreen);
        SetContextMenu(menu);
        return menu;
    }
    int mPresses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++mPresses; }
};

class RecordingHelpHost : public cOverrideHelpTagHost
{
public:
    void PushOverrideHelpTag(const QString& tag) override { mTags.append(tag); }
    void PopOverrideHelpTag() override { mTags.removeLast(); }
    void HideHelp() override {}
    QStringList mTags;
};

class FormContextMenuTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        cProjectFontManager::Init(1.0f);
        InitGraphicsGlobals();
        cOverrideHelpTagHost::SetInstance(&mHelp);
        mSurface = std::make_unique<cProbeNetObject>("Surface Switch Manager", 1);
        mManager = std::make_unique<cUISetupSwitchManager>(cUISetupSwitchManager::kObjectName);
        LinkAll();
        mForm = new MenuForm;
        mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, mForm, QSize(790, 600));
        mHolder->AboutToShowForm();
        mHolder->show();
        mSurface->ClearReceived();
    }
    void TearDown() override
    {
        mHolder.reset();
        cOverrideHelpTagHost::SetInstance(nullptr);
        UnInitGraphicsGlobals();
        cProjectFontManager::Cleanup();
        cQZNetTest::TearDown();
    }
    void DestroyObjects() override
    {
        mHolder.reset();
        mManager.reset();
        mSurface.reset();
        cSurfaceDiscovery::DeleteInstance();
    }
    void SetupKey(UBYTE state)
    {
        mSurface->SetParameter(0x1000, {state}, true);
        Pump();
    }
    bool OnLocalLayer(QWidget* widget) const
    {
        return mHolder->GetLayout()->LayerWidgets(cFormContextMenu::kContextMenuLayer).contains(widget);
    }

    RecordingHelpHost mHelp;
    std::unique_ptr<cProbeNetObject> mSurface;
    std::unique_ptr<cUISetupSwitchManager> mManager;
    MenuForm* mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(FormContextMenuTest, NamedAfterTitleAndFormOrNull)
{
    cFormContextMenu* menu = mForm->MakeMenu();
    EXPECT_EQ(menu->objectName(), "cFormContextMenu - Options - Routing");
    EXPECT_TRUE(menu->IsClosed());
    EXPECT_FALSE(menu->isVisible());

    cFormContextMenu orphan(QSize(10, 10), nullptr, "Setup", Qt::Vertical, Qt::red, false);
    EXPECT_EQ(orphan.objectName(), "cFormContextMenu - Setup - NULL");
}

TEST_F(FormContextMenuTest, SetupKeyShowsIndicatorAndOpenMenuHoldsTheKeyUntilClosed)
{
    cFormContextMenu* menu = mForm->MakeMenu();
    menu->SetHelpTag("Routing Options");
    QSignalSpy opened(menu, &cFormContextMenu::Opened), closed(menu, &cFormContextMenu::Closed);
    SetupKey(1);
    EXPECT_TRUE(menu->GetSetupIndicator()->isVisible());

    // A touch on the indicator opens the menu, which claims the key.
    QTest::mousePress(menu->GetSetupIndicator(), Qt::LeftButton);
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(mManager->GetSetupMode(), SETUP_MODE_CONTEXT_MENU);
    EXPECT_FALSE(menu->GetSetupIndicator()->isVisible());
    EXPECT_TRUE(OnLocalLayer(menu));
    EXPECT_EQ(mHelp.mTags, QStringList{"Routing Options"});
    Pump();
    EXPECT_EQ(mSurface->DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{{0}}));

    // Pressed again while open: turned off, indicator stays hidden.
    SetupKey(1);
    EXPECT_FALSE(menu->GetSetupIndicator()->isVisible());
    EXPECT_EQ(mSurface->DataReceivedWithMethod(0x1000).size(), 2u);

    menu->ForceClose();
    EXPECT_TRUE(menu->IsClosed());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(mManager->GetSetupMode(), SETUP_MODE_NONE);
    EXPECT_TRUE(mHelp.mTags.isEmpty());
    EXPECT_FALSE(OnLocalLayer(menu));
    EXPECT_EQ(menu->parentWidget(), mForm);
    EXPECT_EQ(menu->pos(), mForm->GetContextMenuGeometry().topLeft());
    SetupKey(1);
    EXPECT_TRUE(menu->GetSetupIndicator()->isVisible());
}

// The routing screen detaches its menu when a channel without options is
// selected and attaches it again for one with options, with the key held on
// all along: the indicator left showing opened the menu over the wrong channel.
TEST_F(FormContextMenuTest, ADetachedMenuHidesItsIndicatorAndAnAttachedOneShowsTheKeyAsItIsNow)
{
    cFormContextMenu* menu = mForm->MakeMenu();
    SetupKey(1);
    ASSERT_TRUE(menu->GetSetupIndicator()->isVisible());

    menu->ConnectSetupSwitch(false);
    EXPECT_FALSE(menu->GetSetupIndicator()->isVisible());
    SetupKey(0);
    SetupKey(1);
    EXPECT_FALSE(menu->GetSetupIndicator()->isVisible());
    EXPECT_TRUE(menu->IsClosed());

    // Attached again with the key on, off, then on while detached.
    menu->ConnectSetupSwitch(true);
    EXPECT_TRUE(menu->GetSetupIndicator()->isVisible());
    SetupKey(0);
    EXPECT_FALSE(menu->GetSetupIndicator()->isVisible());
    menu->ConnectSetupSwitch(false);
    menu->ConnectSetupSwitch(true);
    EXPECT_FALSE(menu->GetSetupIndicator()->isVisible());
}

// A form takes its menu away by disabling it (another kind of channel selected
// with the key held): the indicator goes with it, and comes back as the key is
// then once the menu is enabled again.
TEST_F(FormContextMenuTest, ADisabledMenuHidesItsIndicatorAndAnEnabledOneShowsTheKeyAsItIsNow)
{
    cFormContextMenu* menu = mForm->MakeMenu();
    SetupKey(1);
    ASSERT_TRUE(menu->GetSetupIndicator()->isVisible());

    menu->setEnabled(false);
    EXPECT_FALSE(menu->GetSetupIndicator()->isVisible());
    menu->setEnabled(true);
    EXPECT_TRUE(menu->GetSetupIndicator()->isVisible());

    menu->setEnabled(false);
    SetupKey(0);
    menu->setEnabled(true);
    EXPECT_FALSE(menu->GetSetupIndicator()->isVisible());
}

// A page is built the first time its screen or tab is shown, which may be with
// the key already on: its menu must be offered at once, not at the next press.
// While another mode holds the key the forms see it off, and so does a new menu.
TEST_F(FormContextMenuTest, AMenuMadeWhileTheKeyIsOnShowsItsIndicatorAtOnce)
{
    SetupKey(1);
    cFormContextMenu* menu = mForm->MakeMenu();
    EXPECT_TRUE(menu->GetSetupIndicator()->isVisible());
    // The form as drawn: the same as once the key is pressed again over a
    // menu made before it, and not as without the key.
    const QImage madeWithTheKeyOn = mHolder->grab().toImage();
    SetupKey(0);
    EXPECT_FALSE(menu->GetSetupIndicator()->isVisible());
    const QImage keyOff = mHolder->grab().toImage();
    SetupKey(1);
    EXPECT_EQ(madeWithTheKeyOn, mHolder->grab().toImage());
    EXPECT_NE(madeWithTheKeyOn, keyOff);
    SetupKey(0);

    SetupKey(1);
    ASSERT_TRUE(mManager->RequestSetupAccess(SETUP_MODE_EAST_SETUP_FORM));
    Pump();
    MenuForm other;
    cFormContextMenu* held = other.MakeMenu();
    EXPECT_TRUE(held->GetSetupIndicator()->isHidden());
    mManager->CancelSetupAccess(SETUP_MODE_EAST_SETUP_FORM);
}

TEST_F(FormContextMenuTest, MenuOpensEvenWhenAnotherModeHoldsTheKey)
{
    cFormContextMenu* menu = mForm->MakeMenu();
    ASSERT_TRUE(mManager->RequestSetupAccess(SETUP_MODE_EAST_SETUP_FORM));
    menu->Open();
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(mManager->GetSetupMode(), SETUP_MODE_EAST_SETUP_FORM);
    ExpectError("CancelSetupAccess called for SetupMode: 4, but current mode is 1");
    menu->ForceClose();
    EXPECT_TRUE(menu->IsClosed());
    EXPECT_EQ(mManager->GetSetupMode(), SETUP_MODE_EAST_SETUP_FORM);
}

TEST_F(FormContextMenuTest, TitleLineBreakChoosesTheTwoLineTitleBar)
{
    cFormContextMenu* menu = mForm->MakeMenu();
    struct sCase {
        QString title;
        QString style;
        int height;
    };
    const sCase cases[] = {
        {"Options\nPage", "POPUP_TWO_LINE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER", 50},
        {"Options", "POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER", 32},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        menu->SetMenuPanelTitle(c.title);
        EXPECT_EQ(menu->GetPanel()->GetBaseStyle(), c.style);
        EXPECT_EQ(menu->GetTitleBarHeight(), c.height);
        EXPECT_EQ(menu->GetPanel()->GetTitle(), c.title);
    }
}

TEST_F(FormContextMenuTest, ResizingTheFormReopensAnOpenMenuRecentred)
{
    cFormContextMenu* menu = mForm->MakeMenu();
    EXPECT_EQ(menu->GetPanel()->pos(), QPoint((790 - 200) / 2, (600 - 100) / 2));
    menu->Open();
    QSignalSpy opened(menu, &cFormContextMenu::Opened), closed(menu, &cFormContextMenu::Closed);

    mHolder->Resize(QSize(501, 301));
    mForm->resize(501, 301);
    menu->ParentWidgetResized();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(opened.count(), 1);
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(menu->size(), QSize(501, 301));
    EXPECT_EQ(menu->GetPanel()->pos(), QPoint(150, 100));
    EXPECT_EQ(mManager->GetSetupMode(), SETUP_MODE_CONTEXT_MENU);

    // Closed, a resize changes only the placing.
    menu->ForceClose();
    menu->ParentWidgetResized();
    EXPECT_EQ(opened.count(), 1);
}

TEST_F(FormContextMenuTest, FullScreenMenuCoversTheScreenCentred)
{
    cFormContextMenu* menu = mForm->MakeMenu(true);
    EXPECT_EQ(menu->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(menu->GetPanel()->pos(), QPoint(412, 334));
}

TEST_F(FormContextMenuTest, DisabledMenuIgnoresTheKeyAndPanelSwallowsTouches)
{
    cFormContextMenu* menu = mForm->MakeMenu();
    menu->setEnabled(false);
    SetupKey(1);
    EXPECT_FALSE(menu->GetSetupIndicator()->isVisible());
    menu->setEnabled(true);
    SetupKey(1);
    EXPECT_TRUE(menu->GetSetupIndicator()->isVisible());
    SetupKey(0);
    EXPECT_FALSE(menu->GetSetupIndicator()->isVisible());

    menu->Open();
    QTest::mousePress(menu->GetPanel(), Qt::LeftButton);
    QTest::mouseDClick(menu->GetPanel(), Qt::LeftButton);
    EXPECT_EQ(mForm->mPresses, 0);
    menu->ForceClose();
}

} // namespace

namespace {

// Content that answers an outside touch from a list of answers.
class CloseGuard : public cFormContextMenuCloseInterface
{
public:
    bool CheckClose() override
    {
        ++mAsked;
        return mAnswer;
    }
    bool mAnswer = false;
    int mAsked = 0;
};

TEST_F(FormContextMenuTest, AnOutsideTouchClosesOnlyWhenTheContentAgrees)
{
    cFormContextMenu* menu = mForm->MakeMenu();
    CloseGuard guard;
    menu->SetCloseInterface(&guard);
    menu->Open();
    // The content says no: the menu stays open.
    menu->ExternalCloseRequest(QPoint(1, 1));
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(guard.mAsked, 1);
    guard.mAnswer = true;
    menu->ExternalCloseRequest(QPoint(1, 1));
    EXPECT_TRUE(menu->IsClosed());
    // The content's own request closes without asking.
    menu->Open();
    menu->ExternalCloseRequest();
    EXPECT_TRUE(menu->IsClosed());
    EXPECT_EQ(guard.mAsked, 2);
    menu->SetCloseInterface(nullptr);
}

} // namespace
