/*
 * Builds a page of eight blocks that sum up an input's processing, and turns a touch on a block
 * into a tab change on the processing screen. The constructor creates the blocks, places and fills
 * them one after another, then scales the whole page at once. Afterwards control comes in through
 * eventFilter, which pairs each block with the screen call that opens its tab. The screen pointer
 * may be null, and touches then open nothing.
 */
#include "KRX/TouchScreen/Forms/Processing/InputOverviewForm.h"

#include "KRX/KRXCommon/Surface/LibraryKey.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/TouchScreen/Forms/LibraryForm.h"
#include "KRX/TouchScreen/Forms/ProcessingForm.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/DelayOverviewForm.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/DynamicsOverviewForms.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/EQOverviewForms.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/InsertOverviewForm.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/OverviewPage.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/PreampOverviewForm.h"

#include <QCoreApplication>

cInputOverviewForm::cInputOverviewForm(cProcessingForm* screen, QWidget* parent) : cFormBase(parent), mScreen(screen)
{
    using OverviewPage::PlaceBlock;
    SetHelpTag("Overview");
    setObjectName("cInputOverviewForm");
    OverviewPage::SetPageSize(this);

    mPreamp = new cPreampOverviewForm(true, this);
    mFilters = new cFiltersOverviewForm(this);
    mGate = new cGateOverviewForm(this);
    mPEQ = new cPEQOverviewForm(this);
    mCompressor = new cCompressorOverviewForm(this);
    mInsertA = new cInsertOverviewForm(false, this);
    mInsertB = new cInsertOverviewForm(true, this);
    mDelay = new cDelayOverviewForm(true, this);
    // Looks the titles up in the shared "cUICommonTr" context, not in this class's own, so they
    // use the common translations.
    const auto common = [](const char* text) { return QCoreApplication::translate("cUICommonTr", text); };

    // Init makes each block's links: their order follows this one.
    PlaceBlock(this, mPreamp, "mPreampOverview", QRect(10, 10, 120, 267));
    mPreamp->Init("Input", common("Preamp"));
    // Columns are 5 units apart: the preamp ends at 10 + 120 = 130 and this block starts at 135.
    // The two short blocks at the right fill one full height: 283 + 131 = 414, then 419 + 131 =
    // 550, where the PEQ also ends.
    PlaceBlock(this, mFilters, "mFiltersOverview", QRect(135, 10, 195, 267));
    mFilters->Init("Input", common("Filter"));
    PlaceBlock(this, mGate, "mGateOverview", QRect(335, 10, 320, 267));
    PlaceBlock(this, mInsertA, "mInsertAOverview", QRect(660, 10, 120, 267));
    mInsertA->Init("Input A", cChannel::eInsertA, common("Insert A"));
    PlaceBlock(this, mPEQ, "mPEQOverview", QRect(10, 283, 320, 267));
    mPEQ->Init("Input");
    PlaceBlock(this, mCompressor, "mCompressorOverview", QRect(335, 283, 320, 267));
    mCompressor->Init("Input");
    PlaceBlock(this, mInsertB, "mInsertBOverview", QRect(660, 283, 120, 131));
    mInsertB->Init("Input B", cChannel::eInsertB, common("Insert B"));
    PlaceBlock(this, mDelay, "mDelayOverview", QRect(660, 419, 120, 131));
    mDelay->Init("Input");

    // Has to follow the last PlaceBlock, since one pass scales the children that exist by now.
    cScreenScaling::ScaleWidgetUIChildren(this);
    // Owned by the page through Qt; nothing here needs it again.
    new cLibraryForm(this, eLibraryTypeInput);
}

bool cInputOverviewForm::eventFilter(QObject* watched, QEvent* event)
{
    cProcessingForm* s = mScreen;
    const OverviewPage::tRequests requests = {
        {mPreamp, [s] { s->ShowPreampTab(); }},   {mFilters, [s] { s->ShowFiltersTab(); }},
        {mGate, [s] { s->ShowGateTab(); }},       {mInsertA, [s] { s->ShowInsertATab(); }},
        {mPEQ, [s] { s->ShowPEQTab(); }},         {mCompressor, [s] { s->ShowCompTab(); }},
        {mInsertB, [s] { s->ShowInsertBTab(); }}, {mDelay, [s] { s->ShowDelayTab(); }},
    };
    // The null test comes first because the lambdas above call through the pointer without
    // checking it.
    if (mScreen && OverviewPage::HandleBlockTouch(watched, event, requests))
        return true;
    return cFormBase::eventFilter(watched, event);
}
