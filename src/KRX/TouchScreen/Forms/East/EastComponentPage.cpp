/*
 * Follows one soft page kept by the surface and rebuilds the widget's content from it. PageUpdated
 * only emits NewPage; the queued ResetPage then copies the stored page and hands it to CreatePage,
 * which drops the old content and builds either two blocks with their highlights or a scene list.
 * The active, visible and forced flags outlive a rebuild, so new content takes on the state the
 * page already had. Before the first page there is neither a block nor a scene list, so code that
 * touches them tests for null.
 */
#include "KRX/TouchScreen/Forms/East/EastComponentPage.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/SurfacePrefix.h"
#include "KRX/TouchScreen/Core/TFTSoftRotaryManager.h"
#include "KRX/TouchScreen/Forms/East/EastComponentBlock.h"
#include "KRX/TouchScreen/Forms/EastWestSettingsSceneList.h"
#include "KRX/TouchScreen/Forms/Processing/BuilderIdleWait.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "KRX/TouchScreen/Highlights/ListenHighlightWidget.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QPainter>

#include <cmath>
#include <cstdio>

// Index 2 gives 4098 on the unified screen and 4101 on the settings screen. The index must stay
// below 3, as 4096 + 3 is already the first parameter of the other pair of screens. An unknown
// type is logged and treated like the processing screen.
UWORD cEastComponentPage::ManagerParameter(int touchScreenType, UBYTE index)
{
    switch (touchScreenType) {
    case eTouchScreenProcessing:
    case eTouchScreenUnified: return UWORD(4096 + index);
    case eTouchScreenSettings:
    case eTouchScreenExternal: return UWORD(4099 + index);
    default:
        QZ_ERROR("Unkown app mode: %d", touchScreenType);
        return UWORD(4096 + index);
    }
}

cEastComponentPage::cEastComponentPage(cFormBaseTouchScreenTypeAware* owner, UBYTE index, QWidget* parent)
    : QWidget(parent), mOwner(owner), mIndex(index)
{
    setObjectName(QString("cEastComponentPage%1").arg(index + 1));
    char name[sParameterLinkingCommand::kPathSize];
    std::snprintf(name, sizeof(name), "East Page %d %s", index + 1, owner->GetTouchScreenTypeString());
    {
        cSyscallPollLocker lock;
        mNetObject = new cSoftRotaryControlPageNetObject(this, name);
    }
    char manager[sParameterLinkingCommand::kPathSize];
    std::snprintf(manager, sizeof(manager), "%sSoft Rotaries Control Manager", cSurfacePrefix::Get());
    // Connected before the assignments are made, so that a page arriving at once still finds its
    // slot. The queued connection makes ResetPage run from the event loop of this widget's thread,
    // whichever thread emits.
    connect(this, &cEastComponentPage::NewPage, this, &cEastComponentPage::ResetPage, Qt::QueuedConnection);
    mNetObject->CreateAssignments(manager, ManagerParameter(owner->GetTouchScreenType(), index), 0);
    // Matches mVisible, which starts false; SetVisible acts only on a change.
    hide();
}

cEastComponentPage::~cEastComponentPage()
{
    // The net object holds a pointer back to this page and calls PageUpdated through it, so it
    // goes first, under the poll lock, while the page is still whole.
    cSyscallPollLocker lock;
    delete mNetObject;
    mNetObject = nullptr;
}

void cEastComponentPage::PageUpdated(UWORD)
{
    // Runs on the dispatch thread, where widgets must not be touched. The signal carries no page:
    // ResetPage reads whatever is stored by then, so after two quick updates both runs may build
    // the newer one.
    emit NewPage();
}

void cEastComponentPage::ResetPage()
{
    sSoftPage page;
    {
        cSyscallPollLocker lock;
        // Copied under the lock and built after it is released, so that polling is not held up
        // while widgets are made.
        page = mNetObject->GetStoredPage();
    }
    CreatePage(page);
}

void cEastComponentPage::DeleteContent()
{
    if (mUpperBlock || mLowerBlock) {
        // No queued link may name a block that goes.
        cBuilderIdleWait::WaitUntilIdle();
        delete mUpperBlock;
        delete mLowerBlock;
        // Nulled because Layout, SetActive and ForceControls take a non-null pointer as a live
        // block.
        mUpperBlock = mLowerBlock = nullptr;
    }
    delete mUpperCPR;
    delete mLowerCPR;
    delete mUpperListen;
    delete mLowerListen;
    mUpperCPR = mLowerCPR = nullptr;
    mUpperListen = mLowerListen = nullptr;
    delete mSceneList;
    mSceneList = nullptr;
}

void cEastComponentPage::CreatePage(const sSoftPage& page)
{
    DeleteContent();
    const eTouchScreenType type = mOwner->GetTouchScreenType();
    // The upper block alone decides: on a scenes page the lower block's fields are not looked at.
    if (page.mUpper.Field(sSoftControlBlock::eBlockType) == eSoftRotaryBlockScene) {
        char name[sParameterLinkingCommand::kPathSize];
        std::snprintf(name, sizeof(name), "East Page %d Scenes List", mIndex + 1);
        mSceneList = new cEastWestSettingsSceneList(true, true, cScreenScaling::GetScaledGeometry(0, 0, 112, 541),
                                                    "EAST_MAIN", name, this);
        mOwner->AddChildForm(mSceneList);
        // The directions cross: a swipe to the left asks for the page on the right.
        connect(mSceneList, &cEastWestSettingsSceneList::SwipeLeft, this, &cEastComponentPage::PageRight);
        connect(mSceneList, &cEastWestSettingsSceneList::SwipeRight, this, &cEastComponentPage::PageLeft);
        Layout();
        // Qt does not show a child added to a parent that is already visible, so a page rebuilt on
        // screen must show its new content itself.
        if (mVisible) {
            mSceneList->show();
            // A scenes page has no blocks to drive the surface's rotary, In and peak LEDs, so what
            // an earlier page lit is put out here. A hidden page leaves them alone.
            if (cTFTSoftRotaryManager* manager = cEastComponentBlock::SoftRotaryManager(type)) {
                for (bool upper : {true, false}) {
                    for (UBYTE p = 0; p < cTFTSoftRotaryManager::kRotariesPerBlock; ++p)
                        manager->SetRotaryLEDColour(upper, p, eRGBLEDOff);
                    manager->TurnOffInSwitchLED(upper);
                    manager->TurnOffPeakLED(upper);
                }
            }
        }
        mPaintPanel = false;
        update();
        return;
    }
    mUpperBlock = new cEastComponentBlock(mIndex, true, page.mUpper, type, this);
    mLowerBlock = new cEastComponentBlock(mIndex, false, page.mLower, type, this);
    for (cEastComponentBlock* block : {mUpperBlock, mLowerBlock}) {
        connect(block, &cEastComponentBlock::PageLeft, this, &cEastComponentPage::PageLeft);
        connect(block, &cEastComponentBlock::PageRight, this, &cEastComponentPage::PageRight);
    }
    Layout();
    // Linking takes over the surface's rotaries, so only the active page does it; for another page
    // SetActive links the blocks later.
    if (mActive) {
        mUpperBlock->Link();
        mLowerBlock->Link();
    }
    if (mVisible) {
        mUpperBlock->show();
        mLowerBlock->show();
    }
    mUpperBlock->ForceControls(mForced);
    mLowerBlock->ForceControls(mForced);
    // Fetched for the first block page and then kept across rebuilds; resizeEvent renews it.
    // Without a factory it stays null and paintEvent draws just the separator.
    if (mPanel.isNull())
        if (cGraphicsFactory* factory = cGraphicsFactory::Instance())
            mPanel = factory->GetPanel(size(), "EAST_MAIN");
    mPaintPanel = true;
    // Needs the geometry set by Layout, and comes after the blocks are made so that the highlights
    // are stacked above them.
    SetupHighlightWidgets();
    update();
}

void cEastComponentPage::Layout()
{
    const double s = cScreenScaling::GetScalingFactor();
    const int m = int(s);
    if (mSceneList) {
        mSceneList->setGeometry(rect());
        return;
    }
    if (!mUpperBlock || !mLowerBlock)
        return;
    const int space = height() - 2 * m;
    // The gap takes up the odd pixel so that both blocks get the same height. At scale 1, a height
    // of 541 leaves 539, so the gap is 1 and each block 269; a height of 540 leaves 538, so the
    // gap is 2 and each block 268.
    const int gap = space % 2 ? m : int(2 * s);
    const int blockHeight = (space - gap) / 2;
    mUpperBlock->setGeometry(m, m, width() - m, blockHeight);
    mLowerBlock->setGeometry(m, m + blockHeight + gap, width() - m, blockHeight);
    mSeparator = QRect(m, blockHeight, width() - m, gap);
}

// For other block types the two outputs are left untouched, so they must be null beforehand, as
// DeleteContent leaves them; null then means no highlight. They are overwritten without deleting
// what they held.
void cEastComponentPage::MakeHighlights(const cEastComponentBlock* block, bool upper, cCPRHighlightWidget** cpr,
                                        cListenHighlightWidget** listen)
{
    eCopyPasteResetTarget target;
    eMonitorSourcePoint point;
    switch (block->GetBlockType()) {
    case eSoftRotaryBlockCompressorUpper:
        target = eCPRTargetCompressor;
        point = eMonitorComp;
        break;
    case eSoftRotaryBlockGateUpper:
        target = eCPRTargetGate;
        point = eMonitorGate;
        break;
    default: return;
    }
    const double s = cScreenScaling::GetScalingFactor();
    const QSize iconSize(int(std::lround(240 * s)), int(std::lround(40 * s)));
    *cpr = new cCPRHighlightWidget(this, target, QString(), QString(), QColor(0, 0, 0, 0));
    (*cpr)->SetTarget(target);
    if (upper)
        (*cpr)->setObjectName("mTopCPRHighlight");
    else
        (*cpr)->setObjectName("mBottomCPRHighlight");
    *listen = new cListenHighlightWidget(this, point, tr("Listen"));
    (*listen)->SetMonitorSourcePoint(point);
    const sSoftControlBlock& fields = upper ? mNetObject->GetStoredPage().mUpper : mNetObject->GetStoredPage().mLower;
    for (cHighlightWidget* highlight : {static_cast<cHighlightWidget*>(*cpr), static_cast<cHighlightWidget*>(*listen)}) {
        // A locked block's highlights are pinned to the channel stored in its own fields, whatever
        // channel is selected.
        if (block->GetBehaviour() == eSoftRotaryChannelLocked)
            highlight->SetChannelLocked(fields.LockedChannel());
        // The upper block uses 1 and the lower 4; a pair over the whole page gets 5, both flags
        // together.
        highlight->SetRoundedCornerFlags(upper ? 1 : 4);
        highlight->SetIndicatorIconSize(iconSize);
        // SetVisible does not show the highlights either; showing them is left to code outside
        // this class.
        highlight->hide();
    }
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    // Either manager may be absent; its highlight is then made but stays unconnected.
    if (cUICopyPasteResetManager* manager = holder->GetUICopyPasteResetManager())
        manager->ConnectCPRHighlightWidget(*cpr);
    if (cUIListenManager* manager = holder->GetUIListenManager())
        manager->ConnectListenHighlightWidget(*listen);
}

void cEastComponentPage::SetupHighlightWidgets()
{
    if (!mUpperBlock || !mLowerBlock)
        return;
    const double s = cScreenScaling::GetScalingFactor();
    MakeHighlights(mUpperBlock, true, &mUpperCPR, &mUpperListen);
    const UBYTE upperType = mUpperBlock->GetBlockType();
    const UBYTE lowerType = mLowerBlock->GetBlockType();
    // Both halves must belong to the same processor. A compressor upper block above a gate upper
    // block fails this test and gets a pair for each block instead.
    if ((upperType == eSoftRotaryBlockGateUpper && lowerType == eSoftRotaryBlockGateLower) ||
        (upperType == eSoftRotaryBlockCompressorUpper && lowerType == eSoftRotaryBlockCompressorLower)) {
        // A gate or a compressor page: one pair over the whole page.
        const QRect area(0, 0, int(width() + 3 * s), height());
        for (QWidget* highlight : {static_cast<QWidget*>(mUpperCPR), static_cast<QWidget*>(mUpperListen)})
            if (highlight) {
                highlight->setGeometry(area);
                static_cast<cColouredWidget*>(highlight)->SetRoundedCornerFlags(5);
            }
        return;
    }
    MakeHighlights(mLowerBlock, false, &mLowerCPR, &mLowerListen);
    // Extends a block's area by one scaled unit above and below and three in width. At scale 1, a
    // block at y 1 with height 269 gives a highlight at y 0 with height 271.
    const auto cover = [s](QWidget* highlight, const QWidget* block) {
        const QRect g = block->geometry();
        highlight->setGeometry(g.x(), int(g.y() - s), int(g.width() + 3 * s), int(g.height() + 2 * s));
    };
    if (mUpperCPR && mLowerCPR) {
        cover(mUpperCPR, mUpperBlock);
        cover(mLowerCPR, mLowerBlock);
    }
    if (mUpperListen && mLowerListen) {
        cover(mUpperListen, mUpperBlock);
        cover(mLowerListen, mLowerBlock);
    }
}

void cEastComponentPage::paintEvent(QPaintEvent*)
{
    if (!mPaintPanel)
        return;
    QPainter painter(this);
    if (!mPanel.isNull())
        painter.drawPixmap(rect(), mPanel);
    painter.fillRect(mSeparator, QColor(82, 87, 92));
}

void cEastComponentPage::resizeEvent(QResizeEvent*)
{
    Layout();
    // With no panel fetched yet there is nothing to renew: CreatePage will ask for one at the size
    // the page has then.
    if (!mPanel.isNull())
        if (cGraphicsFactory* factory = cGraphicsFactory::Instance())
            mPanel = factory->GetPanel(size(), "EAST_MAIN");
}

void cEastComponentPage::SetActive(bool active)
{
    // Keeps Link and Unlink paired: a repeated call with the same state does not reach the blocks.
    if (mActive == active)
        return;
    mActive = active;
    for (cEastComponentBlock* block : {mUpperBlock, mLowerBlock})
        if (block) {
            if (active)
                block->Link();
            else
                block->Unlink();
        }
    if (!active && mSceneList)
        mSceneList->RequestDisconnection();
}

void cEastComponentPage::SetVisible(bool visible)
{
    if (mVisible == visible)
        return;
    mVisible = visible;
    QWidget::setVisible(visible);
    if (visible) {
        for (QWidget* child : {static_cast<QWidget*>(mUpperBlock), static_cast<QWidget*>(mLowerBlock),
                               static_cast<QWidget*>(mSceneList)})
            if (child)
                child->show();
    }
}

void cEastComponentPage::ForceControls(bool forced)
{
    if (mForced == forced)
        return;
    // Stored even when there are no blocks, since CreatePage passes it on to the next ones.
    mForced = forced;
    for (cEastComponentBlock* block : {mUpperBlock, mLowerBlock})
        if (block)
            block->ForceControls(forced);
}
