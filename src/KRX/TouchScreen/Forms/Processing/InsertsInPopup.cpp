/*
 * Opens and closes the insert popup from the surface's key and keeps two LEDs in step with the
 * selected channel. The popup owns the key's driver; its form owns the LED drivers and both
 * summaries. A channel change sets the form's size, connections and LEDs at once, while the
 * summaries and title are redone only when the popup is shown, which mSummariesBehind tracks.
 * Close() writes false back to the key driver, whatever caused the closing.
 */
#include "KRX/TouchScreen/Forms/Processing/InsertsInPopup.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Processing/InsertSummaryWidget.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>

namespace InsertsInLocal {
constexpr UWORD kSwitchMethod = 4096;
} // namespace InsertsInLocal

// ---- the popup ---------------------------------------------------------------

cInsertsInPopup::cInsertsInPopup(cFormBase* owner) : cFormBase(owner), mOwner(owner)
{
    setObjectName(QString("cInsertsInPopup - %1 ").arg(owner ? owner->objectName() : QString("NULL")));
    hide();
    mInSwitchDriver = new cQtSignalSlotSwitchDriver("Inserts In Switch", cQtSignalSlotSwitchDriver::kDefaultReadSignalDivider);
    connect(mInSwitchDriver, QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cInsertsInPopup::InSwitchStateChanged);
    mInSwitchDriver->Link(cInsertSummaryWidget::SurfaceObjectName("Control Surface Insert In Switch").constData(),
                          InsertsInLocal::kSwitchMethod, 0, 1);
    // Built after the key driver, because Init() ends in ChannelChanged(), which calls Close()
    // when no channel with inserts is selected, and Close() writes to that driver. Init() is not
    // part of the form's constructor because it can call back into ResizeToChild(), which needs
    // mForm to be set already.
    mForm = new cInsertsInForm(this);
    mForm->Init();
}

cInsertsInPopup::~cInsertsInPopup()
{
    delete mInSwitchDriver;
    mInSwitchDriver = nullptr;
}

void cInsertsInPopup::InSwitchStateChanged(bool State)
{
    // The key opens the popup only for a channel with inserts. Otherwise Close() runs, so a key
    // switched on for a channel without inserts is set back to off.
    cChannel* channel = cUIManagerHolder::Instance()->GetCurrentlySelectedChannel();
    if (State && channel && channel->HasInserts())
        Open();
    else
        Close();
}

void cInsertsInPopup::Open()
{
    // The summaries are left behind while the popup is closed.
    mForm->BringSummariesUpToDate();
    if (mOwner)
        mOwner->AddToLocalLayer(this, geometry(), eUILayer(kLayer), true);
    mShown = true;
}

void cInsertsInPopup::Close()
{
    // Tells the surface the key is released.
    mInSwitchDriver->setValue(false);
    RemoveFromLayer();
}

void cInsertsInPopup::ExternalCloseRequest(QPoint) { Close(); }

void cInsertsInPopup::RemoveFromLayer()
{
    // Close() also runs on a popup that is not open, as when the first channel has no inserts; the
    // owner's layer is then left alone.
    if (!mShown)
        return;
    if (mOwner)
        mOwner->RemoveFromLocalLayer(this);
    mShown = false;
}

void cInsertsInPopup::ResizeToChild()
{
    // The form must have its new fixed size before this is called. A 320 by 220 form in a 1280 by
    // 800 parent is centred at 480, 290; without a parent it stays at 0, 0.
    QRect rect(QPoint(0, 0), mForm->size());
    if (QWidget* parent = parentWidget())
        cDrawingUtility::CentreRectInRect(rect, parent->rect());
    setGeometry(rect);
}

// Qt offers a pointer event to a child first and to its parent only if the child ignores it, so
// the In switches still work. Returning true stops whatever gets this far.
bool cInsertsInPopup::event(QEvent* e)
{
    // Touches on the popup never reach the widgets beneath it.
    if (cUIUtility::IsPointerEvent(e))
        return true;
    return QWidget::event(e);
}

// ---- the form ----------------------------------------------------------------

void Ui_cInsertsInForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cInsertsInForm"));
    form->resize(400, 300);
    form->setWindowTitle(QStringLiteral("Form"));
    horizontalLayout = new QHBoxLayout(form);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(form);
    mPanel->setObjectName(QStringLiteral("mPanel"));
    horizontalLayout->addWidget(mPanel);
    horizontalLayout_2 = new QHBoxLayout(mPanel);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    QMargins margins = horizontalLayout_2->contentsMargins();
    margins.setTop(41);
    horizontalLayout_2->setContentsMargins(margins);
    mInsertASummary = new cInsertSummaryWidget(mPanel);
    mInsertASummary->setObjectName(QStringLiteral("mInsertASummary"));
    horizontalLayout_2->addWidget(mInsertASummary);
    mInsertBSummary = new cInsertSummaryWidget(mPanel);
    mInsertBSummary->setObjectName(QStringLiteral("mInsertBSummary"));
    horizontalLayout_2->addWidget(mInsertBSummary);
}

cInsertsInForm::cInsertsInForm(cInsertsInPopup* popup) : cFormBase(popup), mUi(new Ui_cInsertsInForm), mPopup(popup) {}

cInsertsInForm::~cInsertsInForm()
{
    // The LED drivers have no parent and are deleted by hand. Deleting mUi frees only the struct
    // of pointers; the widgets belong to Qt's parent tree.
    delete mInsertsInLEDDriver;
    mInsertsInLEDDriver = nullptr;
    delete mAssignedLEDDriver;
    mAssignedLEDDriver = nullptr;
    delete mUi;
    mUi = nullptr;
}

void cInsertsInForm::Init()
{
    // The drivers are created in CreateUI(), linked in CreateAssignments() and first needed by
    // ChannelChanged(), so the order matters. The last call picks up a channel that was selected
    // before the form was connected.
    CreateUI();
    CreateAssignments();
    ChannelChanged(cUIManagerHolder::Instance()->GetCurrentlySelectedChannel());
}

void cInsertsInForm::CreateUI()
{
    mUi->setupUi(this);
    Ui_cInsertsInForm& ui = *mUi;
    ui.mPanel->SetStyle("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    ui.mPanel->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    ui.mPanel->SetTitle(tr("Inserts"), 40, Qt::Horizontal);
    ui.mInsertASummary->Init(cChannel::eInsertA);
    ui.mInsertBSummary->Init(cChannel::eInsertB);
    mInsertsInLEDDriver = new cQtSignalSlotSwitchDriver("Inserts In LED", cQtSignalSlotSwitchDriver::kDefaultReadSignalDivider);
    mAssignedLEDDriver = new cQtSignalSlotSwitchDriver("Insert Surface Assigned LED Driver",
                                                       cQtSignalSlotSwitchDriver::kDefaultReadSignalDivider);
    for (cInsertSummaryWidget* summary : {ui.mInsertASummary, ui.mInsertBSummary})
        connect(summary, &cInsertSummaryWidget::InButtonReleased, this, &cInsertsInForm::InButtonReleased);
    for (cInsertSummaryWidget* summary : {ui.mInsertASummary, ui.mInsertBSummary})
        connect(summary, &cInsertSummaryWidget::InSwitchStateChanged, this, &cInsertsInForm::UpdateSwitchLED);
    for (cInsertSummaryWidget* summary : {ui.mInsertASummary, ui.mInsertBSummary}) {
        connect(summary, &cInsertSummaryWidget::AssignedChanged, this, &cInsertsInForm::UpdateSurfaceAssignedLED);
        connect(summary, &cInsertSummaryWidget::AssignedChanged, this, &cInsertsInForm::UpdateSwitchLED);
    }
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::ChannelChanged, this, &cInsertsInForm::ChannelChanged);
}

void cInsertsInForm::CreateAssignments()
{
    mInsertsInLEDDriver->Link(cInsertSummaryWidget::SurfaceObjectName("Control Surface Insert In Switch LED").constData(),
                              InsertsInLocal::kSwitchMethod, 0, 1);
    mAssignedLEDDriver->Link(cInsertSummaryWidget::SurfaceObjectName("Control Surface Insert Assigned LED").constData(),
                             InsertsInLocal::kSwitchMethod, 0, 1);
}

// Tells how many summaries to make room for, not whether there are inserts: a non-input channel
// without any still counts as 1, and ChannelChanged() tests HasInserts() separately.
UBYTE cInsertsInForm::CountInserts(const cChannel* channel)
{
    if (!channel)
        return 0;
    return channel->IsInputKind() ? 2 : 1;
}

void cInsertsInForm::ChannelChanged(cChannel* Channel)
{
    const UBYTE count = CountInserts(Channel);
    // Compared before mChannel is overwritten. Going from an input to another kind takes the count
    // from 2 to 1 and the width from 320 to 160; input to input changes nothing, and going to no
    // channel gives a width of 0.
    if (count != CountInserts(mChannel)) {
        // Sizes of their own, not scaled with the screen.
        setFixedSize(kSummaryWidth * count, kHeight);
        mPopup->ResizeToChild();
    }
    if (mChannel && mChannel != Channel) {
        disconnect(mChannel, &cChannel::InsertReturnReceivePointUpdated, this, &cInsertsInForm::InsertPointsUpdated);
        disconnect(mChannel, &cChannel::InsertSendPointUpdated, this, &cInsertsInForm::InsertPointsUpdated);
    }
    mChannel = Channel;
    // The LEDs below read only the summaries' surface values, which follow
    // the surface's selector whatever channel a summary shows: a closed
    // popup's pictures and texts wait until it opens.
    mSummariesBehind = true;
    if (mPopup->IsShown())
        BringSummariesUpToDate();
    if (Channel && Channel->HasInserts()) {
        // If the same channel is announced again, it was not disconnected above; the unique
        // connection keeps its updates from then arriving twice.
        connect(Channel, &cChannel::InsertReturnReceivePointUpdated, this, &cInsertsInForm::InsertPointsUpdated,
                Qt::UniqueConnection);
        connect(Channel, &cChannel::InsertSendPointUpdated, this, &cInsertsInForm::InsertPointsUpdated,
                Qt::UniqueConnection);
    } else {
        mPopup->Close();
    }
    UpdateSwitchLED();
    UpdateAssignedLED();
}

void cInsertsInForm::BringSummariesUpToDate()
{
    if (!mSummariesBehind)
        return;
    mSummariesBehind = false;
    Ui_cInsertsInForm& ui = *mUi;
    const bool input = mChannel && mChannel->IsInputKind();
    ui.mInsertASummary->ChannelChanged(mChannel);
    ui.mInsertBSummary->ChannelChanged(input ? mChannel : nullptr);
    // Without inserts, the title and B's visibility keep their last state; ChannelChanged() closes
    // the popup for such a channel.
    if (mChannel && mChannel->HasInserts()) {
        ui.mInsertBSummary->setVisible(input);
        ui.mPanel->SetTitle(tr("%1 Inserts").arg(mChannel->ShortName()), 40, Qt::Horizontal);
    }
}

void cInsertsInForm::InButtonReleased()
{
    // Close() resets the key driver but not this LED, so the LED goes on showing the In state
    // after the popup has gone.
    UpdateSwitchLED();
    mPopup->Close();
}

void cInsertsInForm::InsertPointsUpdated(cChannel*)
{
    // The summaries follow the channel's insert points themselves.
    UpdateSwitchLED();
    UpdateAssignedLED();
}

void cInsertsInForm::UpdateSwitchLED()
{
    // Lit when at least one insert is in. On an input, A out and B in still lights it; on any
    // other channel B is not asked. No channel, or one without inserts, turns it off.
    bool in = false;
    if (mChannel && mChannel->HasInserts()) {
        in = mUi->mInsertASummary->GetIn();
        if (!in && mChannel->IsInputKind())
            in = mUi->mInsertBSummary->GetIn();
    }
    mInsertsInLEDDriver->setValue(in);
}

void cInsertsInForm::UpdateSurfaceAssignedLED()
{
    // An insert's assignment came from the surface: its summary's texts
    // ("Unassigned", "Partially Assigned!") depend on it. Summaries left
    // behind are redone in full when the popup opens.
    if (!mSummariesBehind) {
        mUi->mInsertASummary->UpdateLogo();
        mUi->mInsertBSummary->UpdateLogo();
    }
    UpdateAssignedLED();
}

void cInsertsInForm::UpdateAssignedLED()
{
    // Follows the same rule as the In LED, but from GetAssigned(). Starting from false clears what
    // an earlier channel left lit when the new one has no inserts.
    bool assigned = false;
    if (mChannel && mChannel->HasInserts()) {
        assigned = mUi->mInsertASummary->GetAssigned();
        if (!assigned && mChannel->IsInputKind())
            assigned = mUi->mInsertBSummary->GetAssigned();
    }
    mAssignedLEDDriver->setValue(assigned);
}
