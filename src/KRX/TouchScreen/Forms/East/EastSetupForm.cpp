/*
 * Keeps three views of each soft-rotary page in step: the page stored in its net object, the view
 * chosen on the quick form and the detailed settings in an options widget. Stored pages flow in
 * through PageUpdated, a queued NewPage and ResetPage, or all at once through Cancel; edits flow
 * out when Apply asks each options widget for a new page and sends it. Dirty tests compare the
 * widgets with the stored pages and decide whether Close may finish or must ask first. The
 * position in mOptions is the page number, so swapping pages has to keep both in line.
 */
#include "KRX/TouchScreen/Forms/East/EastSetupForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/SetupSwitchAccess.h"
#include "KRX/KRXQtGUIComponents/SurfacePrefix.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TFTSoftRotaryManager.h"
#include "KRX/TouchScreen/Core/TouchScreenApplicationServices.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/East/EastComponentBlock.h"
#include "KRX/TouchScreen/Forms/East/EastSetupOptionsWidget.h"
#include "KRX/TouchScreen/Forms/East/EastSetupQuickForm.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>

// Classifies a page by the pair of its block types, as one type alone does not settle the view. A
// pair that fits no view gives -1: SetQuickTypeFromNetObject shows that as type 0, and
// TestForDirtyViews leaves such a page out of its comparison.
int cEastSetupForm::QuickTypeOf(const sSoftPage& page)
{
    using O = cEastSetupOptionsWidget;
    const UBYTE u = page.mUpper.Field(sSoftControlBlock::eBlockType);
    const UBYTE l = page.mLower.Field(sSoftControlBlock::eBlockType);
    if (O::IsNone(u, l))
        return cEastSetupQuickForm::None;
    if (O::IsGateAndComp(u, l))
        return cEastSetupQuickForm::GateAndCompressor;
    if (O::IsGate(u, l))
        return cEastSetupQuickForm::Gate;
    if (O::IsComp(u, l))
        return cEastSetupQuickForm::Compressor;
    if (O::IsSends(u, l))
        return cEastSetupQuickForm::SendLevels;
    if (O::IsFX(u, l))
        return cEastSetupQuickForm::FX;
    if (O::IsScene(u, l))
        return cEastSetupQuickForm::Scenes;
    return -1;
}

cEastSetupForm::cEastSetupForm(cFormBaseTouchScreenTypeAware* owner) : QWidget(owner), mOwner(owner)
{
    setObjectName("cEastSetupForm");
    const double s = cScreenScaling::GetScalingFactor();
    setFixedSize(cScreenScaling::GetScaledGeometry(0, 0, 800, 700).size());
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName("mBasePanel");
    mPanel->setFixedSize(cScreenScaling::GetScaledGeometry(0, 0, 800, 610).size());
    mPanel->SetStyle("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    if (cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance())
        mPanel->SetFont(fonts->mPanelTitleStyle);
    mPanel->SetTitle(tr("Soft Rotary Setup"), UBYTE(36 * s));
    // The form is its own layer stack over the base panel: the options
    // widgets and the popups go on it.
    mLayout = new cLayeredWidgetLayout(QRect(QPoint(0, 0), size()), this);
    mLayout->SetBaseWidget(mPanel);
    // Layer changes go through the form's own signals. On the form's thread these connections are
    // direct, so mLayout is up to date when AddToLocalLayer or RemoveFromLocalLayer returns.
    connect(this, &cEastSetupForm::AddToLayer, this, &cEastSetupForm::AddingToLayer);
    connect(this, &cEastSetupForm::RemoveFromLayer, this, &cEastSetupForm::RemoveingFromLayer);

    mCloseButton = new cSwitchWidget(mPanel);
    mCloseButton->setObjectName("mCloseButton");
    mCloseButton->SetMomentary(true);
    ApplySwitchStyleByName(mCloseButton, "MOMENTARY_RED");
    const QString close = QCoreApplication::translate("cUICommonTr", "Close", "Button label");
    mCloseButton->SetLabelText(close, close);
    const QSize closeSize(int(std::lround(55 * s)), int(std::lround(30 * s)));
    // Right-aligned and centred in the title bar: at a scale of 1 the 55 x 30 button lands at x =
    // 796 - 55 = 741 and y = (36 - 30) / 2 = 3.
    mCloseButton->setGeometry(int(796 * s) - closeSize.width(), (int(36 * s) - closeSize.height()) / 2,
                              closeSize.width(), closeSize.height());
    connect(mCloseButton, &cSwitchWidget::Released, this, &cEastSetupForm::Close);

    mQuickForm = new cEastSetupQuickForm(owner ? owner->GetTouchScreenType() : eTouchScreenProcessing, mPanel,
                                         cEastSetupQuickForm::eLoad::OnFirstShow);
    // Placed just under the title bar; at a scale of 1 it ends at 36 + 572 = 608, inside the
    // panel's 610.
    mQuickForm->move(5, int(36 * s));
    mQuickForm->resize(int(790 * s), int(572 * s));
    connect(mQuickForm, &cEastSetupQuickForm::ApplyPressed, this, &cEastSetupForm::Apply);
    connect(mQuickForm, &cEastSetupQuickForm::DiscardPressed, this, &cEastSetupForm::Cancel);
    connect(mQuickForm, &cEastSetupQuickForm::PageSwitchRequest, this, &cEastSetupForm::SwitchOptionsPages);
    const eTouchScreenType type = owner ? owner->GetTouchScreenType() : eTouchScreenProcessing;
    // May be null, so the connection here and CurrentPageIndexChanged both check it. The two
    // directions are separate: the manager's page goes to the quick form here, the user's choice
    // goes back through CurrentPageIndexChanged.
    mSoftRotaries = cEastComponentBlock::SoftRotaryManager(type);
    if (mSoftRotaries)
        connect(mSoftRotaries, &cTFTSoftRotaryManager::SoftRotaryPage, mQuickForm,
                &cEastSetupQuickForm::NetworkSetCurrentPageIndex);

    // Appended in page order, so that mOptions[page] belongs to mPageObjects[page] from the start.
    for (UBYTE page = 0; page < kPages; ++page)
        mOptions.append(new cEastSetupOptionsWidget(this, page));

    const QString title = tr("Unsaved Changes");
    mUnsavedPopup = new cPopupMessage(this, title, tr("Apply/Discard alterations or press Cancel to return."),
                                      POPUP_BUTTONS_APPLY_DISCARD_CANCEL, MESSAGE_ICON_QUESTION, true, true, this);
    mChangedPopup = new cPopupMessage(this, title,
                                      tr("Settings have changed\nAccept these changes or press Cancel to return."),
                                      POPUP_BUTTONS_OK_CANCEL, MESSAGE_ICON_QUESTION, true, true, this);
    for (cPopupMessage* popup : {mUnsavedPopup, mChangedPopup})
        popup->SetScreenDimensions(int(790 * s), int(600 * s));

    const char* code = owner ? owner->GetTouchScreenTypeString() : "";
    {
        // Creating and deleting the page objects, reading a stored page and sending a new one are
        // all done under this lock in this form; keep new accesses to their pages under it too.
        cSyscallPollLocker lock;
        for (int page = 0; page < kPages; ++page) {
            char name[sParameterLinkingCommand::kPathSize];
            std::snprintf(name, sizeof(name), "East Setup Page %d %s", page + 1, code);
            mPageObjects[page] = new cSoftRotaryControlPageNetObject(this, name);
        }
    }
    // Each group of screen types has its own run of three parameters: 4096 to 4098 for the first,
    // 4099 to 4101 for the second. PageUpdated subtracts the same base to get the page back.
    switch (type) {
    case eTouchScreenProcessing:
    case eTouchScreenUnified: mParameterBase = 4096; break;
    case eTouchScreenSettings:
    case eTouchScreenExternal: mParameterBase = 4099; break;
    default: QZ_ERROR("Unknown app mode: %d", int(type)); mParameterBase = 4096; break;
    }
    // Queued, so the popup and widget work in ResetPage runs from the form's event loop after the
    // caller of PageUpdated has returned, whichever thread that call came on.
    connect(this, &cEastSetupForm::NewPage, this, &cEastSetupForm::ResetPage, Qt::QueuedConnection);
    char manager[sParameterLinkingCommand::kPathSize];
    std::snprintf(manager, sizeof(manager), "%sSoft Rotaries Control Manager", cSurfacePrefix::Get());
    for (int page = 0; page < kPages; ++page)
        mPageObjects[page]->CreateAssignments(manager, UWORD(mParameterBase + page), 0);

    ComputeFormRectangle();
    // Connected last, since the handlers index mOptions and read the page objects, which must
    // exist by then.
    connect(mQuickForm, &cEastSetupQuickForm::ChangePhysicalPageIndex, this, &cEastSetupForm::CurrentPageIndexChanged);
    connect(mQuickForm, &cEastSetupQuickForm::PageTypeChanged, this, &cEastSetupForm::PageTypeChanged);
    connect(mQuickForm, &cEastSetupQuickForm::OptionsPressed, this, &cEastSetupForm::OptionsPressed);
    hide();
}

// The page objects hold this form as their parent interface, so they are deleted first, while the
// form is still whole. The child widgets follow in QWidget's destructor.
cEastSetupForm::~cEastSetupForm()
{
    {
        cSyscallPollLocker lock;
        for (cSoftRotaryControlPageNetObject*& object : mPageObjects) {
            delete object;
            object = nullptr;
        }
    }
    mLocalLayer.clear();
}

// Centres the form on a 1024 x 768 screen: at a scale of 1 its 800 x 700 gives 512 - 400 = 112 and
// 384 - 350 = 34. Display places the form by this rectangle, and ExternalCloseRequest uses it to
// tell touches inside from those outside.
void cEastSetupForm::ComputeFormRectangle()
{
    const double s = cScreenScaling::GetScalingFactor();
    mFormRect = QRect(int(1024 * s) / 2 - width() / 2, int(768 * s) / 2 - height() / 2, width(), height());
}

void cEastSetupForm::resizeEvent(QResizeEvent*)
{
    ComputeFormRectangle();
}

// Updates are dropped while the form is hidden, because Display reloads every page through Cancel.
// With a base of 4096, parameter 4098 is page 2; a parameter below the base wraps to a large
// UBYTE, which ResetPage rejects.
void cEastSetupForm::PageUpdated(UWORD parameter)
{
    if (mShown)
        emit NewPage(UBYTE(parameter - mParameterBase));
}

// Returns a copy taken under the lock, so callers can compare it at leisure after the lock is
// released. A page out of range gives a default-constructed one.
sSoftPage cEastSetupForm::GetSoftPage(UBYTE page) const
{
    if (page >= kPages) {
        QZ_ERROR("Unhandled Page: %d", int(page));
        return sSoftPage();
    }
    cSyscallPollLocker lock;
    return mPageObjects[page]->GetStoredPage();
}

void cEastSetupForm::ResetPage(UBYTE PageIndex)
{
    if (PageIndex >= kPages)
        return;
    cEastSetupOptionsWidget* options = mOptions[PageIndex];
    // A stored page that equals the widget's settings, such as one Apply has just sent, passes
    // without a question. If they differ, nothing is overwritten until PopupResult gets the
    // answer.
    if (options->TestForDirtyStatus(GetSoftPage(PageIndex))) {
        // The control in use is let go before the popup appears, so it does not go on changing a
        // value behind the question.
        if (cExternalControllerManagerBase* controller = cUIManagerHolder::Instance()->GetExternalControllerManager())
            controller->DisconnectCurrentWidget();
        mChangedPopup->Display();
        return;
    }
    options->Cancel();
    SetQuickTypeFromNetObject(PageIndex);
}

// Refreshes the quick form's view and the options widget's cached page. The widget's live settings
// stay as they are until its own Cancel loads that cache.
void cEastSetupForm::SetQuickTypeFromNetObject(UBYTE page)
{
    const int type = QuickTypeOf(GetSoftPage(page));
    mQuickForm->setPageType(page, cEastSetupQuickForm::eEastSetupAvailableTypes(type < 0 ? 0 : type), false);
    UpdateOptionsWidgetCurrentSoftPage(page);
}

void cEastSetupForm::UpdateOptionsWidgetCurrentSoftPage(UBYTE PageIndex)
{
    if (PageIndex >= kPages) {
        QZ_ERROR("Could not update current page %d", int(PageIndex));
        return;
    }
    sSoftPage page;
    {
        cSyscallPollLocker lock;
        page = mPageObjects[PageIndex]->GetStoredPage();
    }
    mOptions[PageIndex]->SetLocallyCachedCurrentSoftPage(page);
}

void cEastSetupForm::Display()
{
    cSetupSwitchAccess* access = cSetupSwitchAccess::Instance();
    if (!mOwner || (access && !access->RequestSetupAccess(SETUP_MODE_EAST_SETUP_FORM)))
        return;
    // Set before the pages are read, so that an update arriving during the load is queued for
    // ResetPage instead of being dropped.
    mShown = true;
    mOwner->AddToGlobalLayer(this, mFormRect, eUILayer(5), true);
    Cancel();
    show();
    if (cUserInterfaceDialog* dialog = cTouchScreenApplicationServices::Dialog())
        dialog->PushOverrideHelpTag("EastSetup");
}

// Closes without the unsaved-changes question, so local edits are not sent. Nothing is deleted
// here.
void cEastSetupForm::ForceCloseAndDestroy()
{
    if (mShown)
        ActionClose();
}

void cEastSetupForm::DisconnectControls()
{
    for (cEastSetupOptionsWidget* options : mOptions)
        options->DisconnectControls();
}

void cEastSetupForm::Cancel()
{
    DisconnectControls();
    // All caches are refreshed before the loop below, as each options widget restores itself from
    // its cached page and would otherwise bring back an older one.
    for (UBYTE page = 0; page < kPages; ++page)
        SetQuickTypeFromNetObject(page);
    for (UBYTE page = 0; page < kPages; ++page) {
        mOptions[page]->Cancel();
        mQuickForm->SetOptionsDirty(page, false);
    }
    mQuickForm->SetApplyEnabled(false);
    mQuickForm->SetDiscardEnabled(false);
}

// Sends all three pages, changed or not. Each sent page also becomes the widget's cached one, so a
// later Cancel of that widget does not return to the settings from before Apply.
void cEastSetupForm::Apply()
{
    for (UBYTE page = 0; page < kPages; ++page) {
        const sSoftPage next = mOptions[page]->CalculateNewSoftPage();
        {
            cSyscallPollLocker lock;
            mPageObjects[page]->SendSoftPage(next);
        }
        mQuickForm->SetOptionsDirty(page, false);
        mOptions[page]->SetLocallyCachedCurrentSoftPage(next);
    }
    mQuickForm->SetApplyEnabled(false);
    mQuickForm->SetDiscardEnabled(false);
}

bool cEastSetupForm::TestForDirtyViews() const
{
    for (UBYTE page = 0; page < kPages; ++page) {
        const int stored = QuickTypeOf(GetSoftPage(page));
        // A stored pair that fits no view is skipped: the quick form shows type 0 for it, which
        // would never equal -1 and would keep the form dirty for good.
        if (stored >= 0 && int(mQuickForm->getPageType(page)) != stored)
            return true;
    }
    return false;
}

bool cEastSetupForm::TestForDirtyStatus() const
{
    if (TestForDirtyViews())
        return true;
    for (int position = 0; position < kPages; ++position)
        if (mOptions[position]->TestForDirtyStatus(GetSoftPage(UBYTE(position))))
            return true;
    return false;
}

void cEastSetupForm::SetApplyCancelState()
{
    const bool dirty = TestForDirtyStatus();
    mQuickForm->SetApplyEnabled(dirty);
    mQuickForm->SetDiscardEnabled(dirty);
}

// The marker of a page comes from the widget's local test, while the Apply and Discard buttons
// follow the comparison with the stored pages.
void cEastSetupForm::UpdateOptionsDirty(UBYTE page)
{
    if (page < kPages)
        mQuickForm->SetOptionsDirty(page, mOptions[page]->TestForLocalDirtyStatus());
}

// Either closes at once or leaves the form open under a popup; in the second case PopupResult does
// the closing.
void cEastSetupForm::Close()
{
    if (!TestForDirtyStatus()) {
        ActionClose();
        return;
    }
    mQuickForm->SetApplyEnabled(true);
    mQuickForm->SetDiscardEnabled(true);
    for (UBYTE page = 0; page < kPages; ++page)
        UpdateOptionsDirty(page);
    if (cExternalControllerManagerBase* controller = cUIManagerHolder::Instance()->GetExternalControllerManager())
        controller->DisconnectCurrentWidget();
    mUnsavedPopup->Display();
}

// Undoes Display: it leaves the global layer, gives back the setup access and pops the help tag
// that was pushed there. Run it once for each successful Display to keep those pairs balanced;
// ForceCloseAndDestroy checks mShown for this reason.
void cEastSetupForm::ActionClose()
{
    if (!mOwner)
        return;
    DisconnectControls();
    mShown = false;
    for (cEastSetupOptionsWidget* options : mOptions)
        options->hide();
    hide();
    mOwner->RemoveFromGlobalLayer(this);
    if (cSetupSwitchAccess* access = cSetupSwitchAccess::Instance())
        access->CancelSetupAccess(SETUP_MODE_EAST_SETUP_FORM);
    if (cUserInterfaceDialog* dialog = cTouchScreenApplicationServices::Dialog())
        dialog->PopOverrideHelpTag();
}

// On unsaved changes, the positive answer applies and closes, the negative one restores and
// closes, and any other leaves the form open with its edits. On changed settings, accepting
// reloads all three pages, not just the one that changed; any other answer keeps the local edits.
void cEastSetupForm::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Source == mUnsavedPopup) {
        if (Result == MESSAGE_RESULT_POSITIVE_ACTION) {
            Apply();
            ActionClose();
        } else if (Result == MESSAGE_RESULT_NEGATIVE_ACTION) {
            Cancel();
            ActionClose();
        }
    } else if (Source == mChangedPopup && Result == MESSAGE_RESULT_POSITIVE_ACTION) {
        Cancel();
    }
}

// A touch inside the form is ignored. Outside, an open list popup on top handles the touch itself
// and the form stays; any other widget on top is taken off the local layer, and then the form
// closes or asks.
void cEastSetupForm::ExternalCloseRequest(QPoint Point)
{
    if (mFormRect.contains(Point))
        return;
    if (!mLocalLayer.isEmpty()) {
        QWidget* last = mLocalLayer.last().mWidget;
        if (auto* popup = qobject_cast<cListSelectionPopup*>(last)) {
            popup->ExternalCloseRequest(Point);
            return;
        }
        RemoveFromLocalLayer(last);
    }
    Close();
}

void cEastSetupForm::CurrentPageIndexChanged()
{
    if (mSoftRotaries)
        mSoftRotaries->SetCurrentPage(mQuickForm->GetCurrentPageIndex());
}

void cEastSetupForm::PageTypeChanged(UBYTE PageIndex)
{
    if (PageIndex >= kPages) {
        QZ_ERROR("Unknown page index %d", int(PageIndex));
        return;
    }
    cEastSetupOptionsWidget* options = mOptions[PageIndex];
    switch (mQuickForm->getPageType(PageIndex)) {
    case cEastSetupQuickForm::None: options->NoneSelected(); break;
    case cEastSetupQuickForm::GateAndCompressor: options->GateAndCompSelected(); break;
    case cEastSetupQuickForm::Compressor: options->CompSelected(); break;
    case cEastSetupQuickForm::Gate: options->GateSelected(); break;
    case cEastSetupQuickForm::SendLevels: options->SendsSelected(); break;
    case cEastSetupQuickForm::FX: options->FXSelected(); break;
    case cEastSetupQuickForm::Scenes: options->SceneSelected(); break;
    default: QZ_ERROR("Unhandled type"); break;
    }
    // Tested after the widget has taken the new view, since selecting it changes the types,
    // colours and channels that both tests look at.
    SetApplyCancelState();
    UpdateOptionsDirty(PageIndex);
}

void cEastSetupForm::OptionsPressed(UBYTE PageIndex)
{
    if (PageIndex >= kPages) {
        QZ_ERROR("Unhandled Page: %d", int(PageIndex));
        return;
    }
    QWidget* options = mOptions[PageIndex];
    AddToLocalLayer(options, options->geometry(), UI_LAYER_BASE, false);
}

// Moves the widgets rather than copying their settings, so unsaved edits travel with the page. The
// index inside each widget must match its list position: Back reports by that index, while Apply
// sends by position. Stored pages stay as they are until Apply.
void cEastSetupForm::SwitchOptionsPages(int SourcePageIndex, int DestPageIndex)
{
    if (SourcePageIndex < 0 || SourcePageIndex >= kPages || DestPageIndex < 0 || DestPageIndex >= kPages) {
        QZ_ERROR("Could not swap detailed setup pages %d and %d", SourcePageIndex, DestPageIndex);
        return;
    }
    mOptions[SourcePageIndex]->SetPageIndex(UBYTE(DestPageIndex));
    mOptions[DestPageIndex]->SetPageIndex(UBYTE(SourcePageIndex));
    mOptions.swapItemsAt(SourcePageIndex, DestPageIndex);
    SetApplyCancelState();
    UpdateOptionsDirty(UBYTE(SourcePageIndex));
    UpdateOptionsDirty(UBYTE(DestPageIndex));
}

void cEastSetupForm::AddToLocalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking)
{
    if (!widget)
        return;
    bool replaced = false;
    const sLayeredWidgetDetail detail = PutLayerRecord(mLocalLayer, widget, rect, layer, blocking, replaced);
    // A widget that already had a record is first taken out of the layout, so that it is not
    // entered twice with two different rectangles.
    if (replaced)
        emit RemoveFromLayer(widget);
    emit AddToLayer(detail);
}

void cEastSetupForm::RemoveFromLocalLayer(QWidget* widget)
{
    if (!widget)
        return;
    TakeLayerRecord(mLocalLayer, widget);
    emit RemoveFromLayer(widget);
    widget->hide();
    // Taking the widget back as a child keeps it owned by the form, so the same options widget can
    // be put on a layer again later.
    widget->setParent(this);
}

// Widgets inside the form that ask for the global layer get the form's own layers, so their popups
// are tracked in mLocalLayer and ExternalCloseRequest can find them.
void cEastSetupForm::AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking)
{
    AddToLocalLayer(widget, rect, layer, blocking);
}

void cEastSetupForm::RemoveFromGlobalLayer(QWidget* widget)
{
    RemoveFromLocalLayer(widget);
}

void cEastSetupForm::AddingToLayer(sLayeredWidgetDetail Detail)
{
    mLayout->AddToLayer(Detail);
}

void cEastSetupForm::RemoveingFromLayer(QWidget* Widget)
{
    mLayout->RemoveFromLayer(Widget);
}
