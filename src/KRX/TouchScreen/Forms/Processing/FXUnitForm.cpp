/*
 * Keeps a panel slot per FX unit in mPanels and shows the one for mFXUnitNumber. A selected FX
 * channel goes through ChangeChannel to ShowPanel, which builds the panel if its slot is empty. A
 * change of effect type discards a hidden panel at once, but puts a visible one in mPendingUnits;
 * CheckPendingTypeChanges then polls the system builder by timer and hands the units to
 * ResetOrReplacePanel.
 */
#include "KRX/TouchScreen/Forms/Processing/FXUnitForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "KRX/TouchScreen/Forms/FXForm.h"
#include "KRX/TouchScreen/Forms/FXLibraryForm.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <QDateTime>
#include <QTimer>

namespace {

// One clock shared by all forms, created on first use; SetClockForTests replaces it and
// FXUnitFormNow reads it.
cFXUnitForm::tClock& FXUnitFormClock()
{
    static cFXUnitForm::tClock clock;
    return clock;
}

qint64 FXUnitFormNow()
{
    const cFXUnitForm::tClock& clock = FXUnitFormClock();
    return clock ? clock() : QDateTime::currentMSecsSinceEpoch();
}

constexpr int kBuilderPollMs = 10;

} // namespace

void cFXUnitForm::SetClockForTests(tClock clock) { FXUnitFormClock() = std::move(clock); }

cFXUnitForm::cFXUnitForm(cTabWidget* tabWidget)
    : cFormBase(nullptr)
    , mFXRack(cUIManagerHolder::Instance()->GetFXRack())
    , mLibraryForm(new cFXLibraryForm("FXUnitForm", 130, 162, this))
    , mBuilderWaitTimer(new QTimer(this))
{
    setObjectName("cFXUnitForm");
    setFixedSize(cScreenScaling::Scaled(790), cScreenScaling::Scaled(560));
    mLibraryForm->move(cScreenScaling::Scaled(10), cScreenScaling::Scaled(388));
    AddChildForm(mLibraryForm);
    BuildPanel(0);

    mBuilderWaitTimer->setSingleShot(true);
    mBuilderWaitTimer->setInterval(kBuilderPollMs);
    connect(mBuilderWaitTimer, &QTimer::timeout, this, &cFXUnitForm::CheckPendingTypeChanges);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cFXUnitForm::ChangeChannel);
    // Needs the library form and the panel slots in place. A channel that is not an FX one returns
    // early here, which is why the library is given its unit again below.
    ChangeChannel(holder->GetCurrentlySelectedChannel());
    if (mFXRack)
        for (UBYTE unit = 0; unit < kNumberOfFXUnits; ++unit)
            if (cFXUnit* fx = mFXRack->GetFXUnit(unit))
                connect(fx, &cFXUnit::IFXDSPProgTypeChanged, this, &cFXUnitForm::IFXDSPProgTypeChanged);
    mLibraryForm->SetFXUnit(mFXUnitNumber);
    if (tabWidget)
        connect(tabWidget, &cTabWidget::TabChanged, this, &cFXUnitForm::TabChanged);
}

// Returns null and leaves the slot alone when there is no rack or unit. An occupied slot would be
// overwritten without deleting its panel, so DiscardPanel must come first.
cFXControlUnitBase* cFXUnitForm::BuildPanel(UBYTE unit)
{
    cFXUnit* fx = mFXRack ? mFXRack->GetFXUnit(unit) : nullptr;
    if (!fx)
        return nullptr;
    cFXControlUnitBase* panel = cFXForm::CreateFXControlUnit("FXUnitForm", this, fx);
    mPanels[unit] = panel;
    panel->hide();
    panel->move(0, cScreenScaling::Scaled(110));
    AddChildForm(panel);
    // A panel built while the page is already visible has missed the page's own AboutToShowForm,
    // so it is told here.
    if (unit == mFXUnitNumber && isVisible())
        panel->AboutToShowForm();
    return panel;
}

void cFXUnitForm::ShowPanel(UBYTE unit)
{
    cFXControlUnitBase* panel = mPanels[unit] ? mPanels[unit] : BuildPanel(unit);
    if (!panel)
        return;
    panel->show();
    UpdateActiveChildAndInform(panel);
}

// Expects an existing panel, which both callers check. The slot, the active child and the child
// list let go of it before the delete, so none keeps a dangling pointer.
void cFXUnitForm::DiscardPanel(UBYTE unit)
{
    cFXControlUnitBase* panel = mPanels[unit];
    mPanels[unit] = nullptr;
    if (mActiveChildForm == panel)
        mActiveChildForm = nullptr;
    RemoveChildForm(panel);
    delete panel;
}

void cFXUnitForm::ChangeChannel(cChannel* Channel)
{
    if (!Channel || !(Channel->IsFXSend() || Channel->GetChannelType() == cChannel::eFXReturn))
        return;
    // The old panel is hidden before the number changes, as ShowPanel hides nothing itself.
    if (mPanels[mFXUnitNumber])
        mPanels[mFXUnitNumber]->hide();
    mChannel = Channel;
    // The remainder keeps the index inside mPanels: 15 stays 15, 16 becomes 0.
    mFXUnitNumber = Channel->GetFXUnitNumber() % kNumberOfFXUnits;
    ShowPanel(mFXUnitNumber);
    mLibraryForm->SetFXUnit(mFXUnitNumber);
}

void cFXUnitForm::IFXDSPProgTypeChanged(cFXUnit* FXUnit)
{
    if (!FXUnit)
        return;
    const UBYTE unit = FXUnit->GetFXUnitNumber();
    if (unit >= kNumberOfFXUnits || !mPanels[unit])
        return;
    // isVisible is also false when the page around the panel is hidden, so such a panel is
    // discarded as well.
    if (!mPanels[unit]->isVisible()) {
        DiscardPanel(unit);
        return;
    }
    // A panel on screen changes only once the builder has made the links
    // already queued; the GUI thread never sleeps for it, and waits no longer
    // than a bound.
    if (mPendingUnits.isEmpty())
        mWaitStart = FXUnitFormNow();
    // The set merges repeated changes of one unit. The wait is timed from the first pending unit,
    // so one added 1500 ms later has only 500 ms left.
    mPendingUnits.insert(unit);
    CheckPendingTypeChanges();
}

void cFXUnitForm::CheckPendingTypeChanges()
{
    if (mPendingUnits.isEmpty())
        return;
    // A missing builder counts as idle. With a busy one, 1990 ms re-arms the single-shot timer,
    // while 2000 ms logs the error and goes on.
    if (gSystemBuilder && gSystemBuilder->IsBusy()) {
        if (FXUnitFormNow() - mWaitStart < kBuilderWaitLimitMs) {
            mBuilderWaitTimer->start();
            return;
        }
        QZ_ERROR("System builder still busy after %d ms: FX unit panels changed without waiting",
                 int(kBuilderWaitLimitMs));
    }
    // Copied and cleared before the loop, so a type change raised during the replacement starts a
    // new wait and does not alter the set being walked.
    const QSet<UBYTE> units = mPendingUnits;
    mPendingUnits.clear();
    mBuilderWaitTimer->stop();
    for (UBYTE unit : units)
        ResetOrReplacePanel(unit);
}

void cFXUnitForm::ResetOrReplacePanel(UBYTE unit)
{
    cFXUnit* fx = mFXRack ? mFXRack->GetFXUnit(unit) : nullptr;
    // The panel may have been discarded during the wait, if it was hidden and its unit changed
    // type again.
    if (!fx || !mPanels[unit])
        return;
    cSyscallPollLocker lock;
    if (mPanels[unit]->GetFXUnitType() == fx->GetEFXUnitType()) {
        mPanels[unit]->ResetControlUnit();
        return;
    }
    DiscardPanel(unit);
    BuildPanel(unit);
    // BuildPanel leaves the new panel hidden. The selection may have moved on during the wait, so
    // only the current unit's panel is shown.
    if (unit == mFXUnitNumber)
        ShowPanel(unit);
}

void cFXUnitForm::TabChanged() { mLibraryForm->SetPopupState(false); }

void cFXUnitForm::AboutToShowForm()
{
    // The current panel may have been discarded while the page was hidden; it is rebuilt before
    // the base class handles the showing.
    if (!mPanels[mFXUnitNumber])
        ShowPanel(mFXUnitNumber);
    cFormBase::AboutToShowForm();
    mLibraryForm->AboutToShowForm();
}

void cFXUnitForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    mLibraryForm->AboutToHideForm();
}
