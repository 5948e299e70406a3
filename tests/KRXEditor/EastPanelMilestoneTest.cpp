// The East strip in the editor's window, in one process: the window at
// 1920 x 1200 with the large touch screen laid over it, the touch screen's
// holder on stand-ins for its peers, and the surface's soft rotaries control
// manager played by the test. Page 1's blocks show; the Setup key's overlay
// opens "Soft Rotary Setup"; "Comp" dragged onto Page 2 with the mouse and
// Apply send the page to the surface, and once the surface reports it page 2
// shows compressor blocks. Each state is captured and its landmarks checked.
#include "EditorQmlFixture.h"
#include "KRX/KRXCommon/Surface/SoftPage.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/SurfaceQmlBackEnd.h"
#include "KRX/KRXEditor/SurfaceQmlModel.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/East/EastComponentBlock.h"
#include "KRX/TouchScreen/Forms/East/EastComponentPage.h"
#include "KRX/TouchScreen/Forms/East/EastSetupForm.h"
#include "KRX/TouchScreen/Forms/East/EastSetupOptionsWidget.h"
#include "KRX/TouchScreen/Forms/East/EastSetupQuickForm.h"
#include "KRX/TouchScreen/Forms/EastComponentForm.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QZNet/QT/NetworkConnection.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"
#include "UIManagers/HolderPeersStandIn.h"
#include "support/SoftRotaryTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using tEastMilestoneBytes = std::vector<UBYTE>;

// The surface's soft rotaries control manager as the test plays it: pages
// sent to it are held until the test lets the surface report them.
class cEastMilestoneRotaryManager : public cProbeNetObject
{
public:
    cEastMilestoneRotaryManager() : cProbeNetObject("Soft Rotaries Control Manager", 6) {}
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod >= 4096 && message.mMethod < 4102)
            mHeld.push_back({message.mMethod, Bytes(message)});
        else
            cProbeNetObject::EntrypointMessage(message);
    }
    std::vector<tEastMilestoneBytes> Held(UWORD method) const
    {
        std::vector<tEastMilestoneBytes> pages;
        for (const auto& held : mHeld)
            if (held.first == method)
                pages.push_back(held.second);
        return pages;
    }
    // The surface keeps the page and tells every object linked to it.
    void Report(UWORD method, const tEastMilestoneBytes& page) { SetParameter(method, page, true); }

    std::vector<std::pair<UWORD, tEastMilestoneBytes>> mHeld;
};

class EastPanelMilestoneTest : public cEditorQmlTest
{
protected:
    void SetUp() override
    {
        cEditorQmlTest::SetUp();
        // The mix rack's and surface's other objects the forms link to are not here.
        for (const char* absent : {"Can't find", "mSourcePath", "SourceParam", "UpdateNewObject needs overloading",
                                   "No graphics factory installed"})
            AllowError(absent);
        mPeers = std::make_unique<sHolderPeersStandIn>();
        mPeers->mManagerPeers.mUserIdentification.SetParameter(0x1000, Word(0), false);
        // The surface's soft rotary pages: page 1 gate over compressor following
        // the selection, the others empty.
        mManager = std::make_unique<cEastMilestoneRotaryManager>();
        for (UWORD p = 4096; p < 4102; ++p)
            mManager->SetParameter(p, tEastMilestoneBytes(28, 0), false);
        mManager->SetParameter(4096, SoftPageBytes(Page(1, 3)), false);
        // The unified screen's rotaries, keys, LEDs and page switch.
        for (const char* object : kSoftRotarySurfaceObjects) {
            mSurface.push_back(
                std::make_unique<cProbeNetObject>((std::string("Control Surface Settings ") + object).c_str(), 5));
            for (UWORD p = 4096; p < 4101; ++p)
                mSurface.back()->SetParameter(p, {0}, false);
        }
        cUIManagerHolder::Instance()->InitialEnquiryComplete();
        LinkAll();
        Pump();
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        holder->SetCurrentlySelectedChannel(holder->GetChannelManager()->GetChannel(eInputChannelStrip, 1));

        // The window: the editor's QML over the whole of it, the touch screen
        // its child, laid over the QML's touch-screen area.
        cNetworkConnection::AllowInstanceOf(true);
        cApplication::CreateInstance();
        mWindow = std::make_unique<QWidget>();
        mWindow->resize(1920, 1200);
        cApplication::Instance()->CreateTouchScreen();
        mDialog = static_cast<cUserInterfaceDialog*>(cApplication::Instance()->GetProcessingUserInterfaceDialog());
        mDialog->setParent(mWindow.get());
        cSurfaceQmlModel::SetCurrent(&mModel);
        SyscallMessagesPollLock();
        mBackEnd = std::make_unique<cSurfaceQmlBackEnd>();
        SyscallMessagesPollUnLock();
        mApplication.mBackEnd = mBackEnd.get();
        mView = new cQQuickWidgetWithOwnContext(mWindow.get());
        mView->GetOwnContext()->setContextProperty("_application", &mApplication);
        mView->setResizeMode(QQuickWidget::SizeRootObjectToView);
        mView->resize(1920, 1200);
        ASSERT_TRUE(mView->setSource(QUrl("qrc:/qml/main.qml")));
        mWindow->show();
        mDialog->InitialEnquiryComplete();
        LinkUntilIdle();
        QQuickItem* image = FindItem(mView->rootObject(), "touchScreenImage");
        ASSERT_NE(image, nullptr);
        image->setState("large");
        Settle();
        QQuickItem* wrapper = FindItem(mView->rootObject(), "touchScreen");
        ASSERT_NE(wrapper, nullptr);
        QMetaObject::invokeMethod(wrapper, "windowGeometryChanged");
        mDialog->raise();
        Settle();
        mForm = mDialog->findChild<cEastComponentForm*>();
    }
    void DestroyObjects() override
    {
        mView = nullptr;
        if (cApplication* app = cApplication::Instance()) {
            app->StopApplication();
            cApplication::DeleteInstance();
        }
        mWindow.reset();
        mBackEnd.reset();
        ReleasePictureLinks();
        cNetworkConnection::DeleteInstance();
        mSurface.clear();
        mAbsent.clear();
        mManager.reset();
        mPeers.reset();
    }
    // The window's QML, the quick page's drags and drops included, ran without a warning.
    void TearDown() override
    {
        cEditorQmlTest::TearDown();
        const QStringList messages = cQmlMessageCatcher::Take();
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    }

    // A page following the selection as the setup writes it: the view's ring colours.
    static sSoftPage Page(UBYTE upper, UBYTE lower)
    {
        const UBYTE gateAndComp[] = {6, 3, 1, 6, 2, 1};
        const UBYTE comp[] = {6, 2, 1, 6, 5, 3};
        return SoftPageOf(upper, lower, eSoftRotaryFollowSel, upper == eSoftRotaryBlockGateUpper ? gateAndComp : comp);
    }
    // Ticks until every queued link is made. The mix rack's and surface's
    // other objects the screen's forms link to stand in without values.
    void LinkUntilIdle()
    {
        for (int tick = 0; tick < 50 && gSystemBuilder->IsBusy(); ++tick) {
            // Each as large as the highest parameter any queued link names of it.
            std::map<std::string, UWORD> absent;
            for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands())
                for (int end = 0; end < 2; ++end) {
                    const char* name = end ? c.mDestinationPath : c.mSourcePath;
                    const UWORD method = end ? c.mDestinationParameter : c.mSourceParameter;
                    if (!gRegistryRouter->FindObjectByName(name))
                        absent[name] = std::max<UWORD>(absent[name], method >= 4096 ? UWORD(method - 4096 + 1) : 1);
                }
            for (const auto& object : absent)
                mAbsent.push_back(std::make_unique<cProbeNetObject>(object.first.c_str(), object.second));
            Tick();
            Settle();
        }
        EXPECT_FALSE(gSystemBuilder->IsBusy()) << gSystemBuilder->DescribeCurrentLink();
        Settle();
    }
    // Messages and events delivered, pictures painted, twice over.
    void Settle()
    {
        for (int pass = 0; pass < 2; ++pass) {
            Pump();
            for (int round = 0; round < 10; ++round)
                QCoreApplication::processEvents();
        }
    }
    // The window as the screen shows it, kept beside the test's files and,
    // when asked, in a folder to be looked at.
    QImage Capture(const char* name)
    {
        const QImage shot = mWindow->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shot.save(TempPath() + "/" + name + ".png");
        const QByteArray folder = qgetenv("VORDA_EAST_CAPTURE_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(folder));
            shot.save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
            std::printf("Milestone capture: %s/%s.png\n", folder.constData(), name);
        }
        return shot;
    }
    // Distinct colours of a region, sampled every third pixel.
    static int Colours(const QImage& shot, QRect region)
    {
        QSet<QRgb> colours;
        region &= shot.rect();
        for (int y = region.top(); y <= region.bottom(); y += 3)
            for (int x = region.left(); x <= region.right(); x += 3)
                colours.insert(shot.pixel(x, y));
        return colours.size();
    }
    QRect InWindow(const QWidget* widget) const
    {
        return QRect(widget->mapTo(mWindow.get(), QPoint(0, 0)), widget->size());
    }
    // Mouse events straight to the quick page, as the pointer moves over it.
    void Mouse(QWidget* view, QEvent::Type type, QPointF at)
    {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, at, at, view->mapToGlobal(at.toPoint()), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
        QCoreApplication::processEvents();
    }
    static QPointF Centre(const QQuickItem* item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }
    std::unique_ptr<sHolderPeersStandIn> mPeers;
    std::unique_ptr<cEastMilestoneRotaryManager> mManager;
    std::vector<std::unique_ptr<cProbeNetObject>> mSurface;
    std::vector<std::unique_ptr<cProbeNetObject>> mAbsent;
    cLargestSurfaceQmlModel mModel;
    cViewApplication mApplication;
    std::unique_ptr<cSurfaceQmlBackEnd> mBackEnd;
    std::unique_ptr<QWidget> mWindow;
    cQQuickWidgetWithOwnContext* mView = nullptr;
    cUserInterfaceDialog* mDialog = nullptr;
    cEastComponentForm* mForm = nullptr;
};

TEST_F(EastPanelMilestoneTest, PageOneShowsItsBlocksAndCompDraggedOntoPageTwoShowsOnceTheSurfaceReportsIt)
{
    ASSERT_NE(mForm, nullptr);
    QWidget* strip = mDialog->findChild<QWidget*>("mEastFormHolder");
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->isVisibleTo(mWindow.get()));
    // The large touch screen lies inside the window, the strip at its right edge.
    const QRect screen = InWindow(mDialog);
    EXPECT_TRUE(mWindow->rect().contains(screen)) << screen.x() << "," << screen.y();
    const QRect east = InWindow(strip);
    EXPECT_EQ(east.right(), screen.right());

    // Page 1: gate over compressor, both shown.
    cEastComponentPage* first = mForm->GetPage(0);
    ASSERT_NE(first->GetUpperBlock(), nullptr);
    ASSERT_NE(first->GetLowerBlock(), nullptr);
    EXPECT_EQ(first->GetUpperBlock()->GetTitle()->GetText(), "Gate");
    EXPECT_EQ(first->GetLowerBlock()->GetTitle()->GetText(), "Comp");
    EXPECT_TRUE(first->GetUpperBlock()->isVisibleTo(mWindow.get()));
    const QImage pageOne = Capture("east-page-1");
    EXPECT_GT(Colours(pageOne, east), 20);
    // The strip's blocks are painted: its upper and lower halves each differ within.
    EXPECT_GT(Colours(pageOne, InWindow(first->GetUpperBlock())), 10);
    EXPECT_GT(Colours(pageOne, InWindow(first->GetLowerBlock())), 10);

    // The Setup key puts the overlay over the strip; a touch on it opens the setup.
    mForm->SetupSwitchState(true);
    Settle();
    cColouredWidget* overlay = mForm->GetSetupOverlay();
    ASSERT_TRUE(overlay->isVisibleTo(mWindow.get()));
    QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, overlay->rect().center());
    QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, overlay->rect().center());
    Settle();
    cEastSetupForm* setup = mForm->GetSetupForm();
    ASSERT_TRUE(setup->IsShown());
    ASSERT_TRUE(setup->isVisibleTo(mWindow.get()));
    EXPECT_EQ(setup->GetBasePanel()->GetTitle(), "Soft Rotary Setup");
    const QRect form = InWindow(setup);
    EXPECT_TRUE(screen.contains(form));

    // "Comp" dragged from the available views onto Page 2.
    cEastSetupQuickForm* quick = setup->GetQuickForm();
    ASSERT_NE(quick->rootObject(), nullptr) << cQmlMessageCatcher::Take().join('\n').toStdString();
    QQuickItem* comp = FindItem(quick->rootObject(), "availableView" + QString::number(cEastSetupQuickForm::Compressor));
    QQuickItem* slot = FindItem(quick->rootObject(), "pageSlot1");
    ASSERT_NE(comp, nullptr);
    ASSERT_NE(slot, nullptr);
    const QPointF from = Centre(comp);
    const QPointF to = Centre(slot);
    Mouse(quick, QEvent::MouseButtonPress, from);
    for (int step = 1; step <= 20; ++step)
        Mouse(quick, QEvent::MouseMove, from + (to - from) * step / 20.0);
    Mouse(quick, QEvent::MouseButtonRelease, to);
    Settle();
    EXPECT_EQ(quick->getPageType(1), cEastSetupQuickForm::Compressor);
    EXPECT_EQ(quick->getPageType(0), cEastSetupQuickForm::GateAndCompressor);
    EXPECT_TRUE(quick->GetApplyEnabled());
    const QImage chosen = Capture("east-setup-comp-on-page-2");
    EXPECT_GT(Colours(chosen, form), 20);
    EXPECT_NE(chosen.copy(form), pageOne.copy(form));

    // Page 2's options show the compressor's detailed setup over the quick page.
    QQuickItem* options = FindItem(quick->rootObject(), "optionsButton1");
    ASSERT_NE(options, nullptr);
    Mouse(quick, QEvent::MouseButtonPress, Centre(options));
    Mouse(quick, QEvent::MouseButtonRelease, Centre(options));
    Settle();
    cEastSetupOptionsWidget* detail = setup->GetOptionsWidget(1);
    ASSERT_TRUE(detail->isVisibleTo(mWindow.get()));
    EXPECT_EQ(detail->GetTitle(), "Detailed Compressor Setup");
    const QImage detailed = Capture("east-setup-page-2-options");
    EXPECT_GT(Colours(detailed, InWindow(detail->GetLeftArea())), 10);
    EXPECT_NE(detailed.copy(form), chosen.copy(form));
    QTest::mouseClick(detail->GetBackButton(), Qt::LeftButton, Qt::NoModifier, detail->GetBackButton()->rect().center());
    Settle();
    EXPECT_FALSE(detail->isVisibleTo(mWindow.get()));

    // Apply hands page 2 to its page object; nothing changes on the strip
    // until the surface has the page and reports it back.
    LinkUntilIdle();
    QQuickItem* apply = FindItem(quick->rootObject(), "applyButton");
    ASSERT_NE(apply, nullptr);
    Mouse(quick, QEvent::MouseButtonPress, Centre(apply));
    Mouse(quick, QEvent::MouseButtonRelease, Centre(apply));
    EXPECT_FALSE(quick->GetApplyEnabled());
    cEastComponentPage* second = mForm->GetPage(1);
    ASSERT_NE(second->GetUpperBlock(), nullptr);
    EXPECT_EQ(second->GetUpperBlock()->GetBlockType(), 0);
    EXPECT_TRUE(mManager->Held(4097).empty());

    // The page object sends on its tick: the surface has the page.
    Tick();
    Settle();
    const std::vector<tEastMilestoneBytes> sent = mManager->Held(4097);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 28u);
    EXPECT_EQ(sent[0][sSoftControlBlock::eBlockType], eSoftRotaryBlockCompressorUpper);
    EXPECT_EQ(sent[0][14 + sSoftControlBlock::eBlockType], eSoftRotaryBlockCompressorLower);
    EXPECT_EQ(sent[0][sSoftControlBlock::eBehaviour], eSoftRotaryFollowSel);
    // Page 1 keeps its view.
    for (const tEastMilestoneBytes& page : mManager->Held(4096)) {
        EXPECT_EQ(page[sSoftControlBlock::eBlockType], eSoftRotaryBlockGateUpper);
        EXPECT_EQ(page[14 + sSoftControlBlock::eBlockType], eSoftRotaryBlockCompressorUpper);
    }
    EXPECT_EQ(second->GetUpperBlock()->GetBlockType(), 0);
    // Once the surface reports it, page 2 is made of compressor blocks.
    mManager->Report(4097, sent[0]);
    Settle();
    LinkUntilIdle();
    ASSERT_NE(second->GetUpperBlock(), nullptr);
    ASSERT_NE(second->GetLowerBlock(), nullptr);
    EXPECT_EQ(second->GetUpperBlock()->GetBlockType(), eSoftRotaryBlockCompressorUpper);

    // Closed, and the surface turns to page 2.
    setup->Close();
    mForm->SetupSwitchState(false);
    auto* pageSwitch = static_cast<cProbeNetObject*>(
        gRegistryRouter->FindObjectByName("Control Surface Settings East Page Switch Manager"));
    ASSERT_NE(pageSwitch, nullptr);
    pageSwitch->SetParameter(0x1000, {1}, true);
    Settle();
    mForm->AnimationFinished();
    LinkUntilIdle();
    EXPECT_EQ(mForm->GetCurrentPage(), 1);
    EXPECT_FALSE(setup->isVisibleTo(mWindow.get()));
    EXPECT_EQ(second->GetUpperBlock()->GetBlockType(), eSoftRotaryBlockCompressorUpper);
    EXPECT_EQ(second->GetUpperBlock()->GetTitle()->GetText(), "Comp");
    // The lower block carries on the compressor's controls, labelled.
    EXPECT_EQ(second->GetLowerBlock()->GetBlockType(), eSoftRotaryBlockCompressorLower);
    for (int position = 0; position < cEastComponentBlock::kPositions; ++position)
        if (second->GetLowerBlock()->GetRotary(position)->isVisibleTo(mWindow.get()))
            EXPECT_FALSE(second->GetLowerBlock()->GetLabel(position)->GetText().isEmpty()) << position;
    EXPECT_TRUE(second->GetUpperBlock()->isVisibleTo(mWindow.get()));
    EXPECT_TRUE(second->IsActive());
    const QImage pageTwo = Capture("east-page-2");
    EXPECT_GT(Colours(pageTwo, east), 20);
    EXPECT_GT(Colours(pageTwo, InWindow(second->GetLowerBlock())), 10);
    // Page 2's lower block is a compressor's, where page 1 had its gate over a compressor.
    EXPECT_NE(pageTwo.copy(InWindow(second->GetUpperBlock())), pageOne.copy(InWindow(second->GetUpperBlock())));
}

} // namespace
