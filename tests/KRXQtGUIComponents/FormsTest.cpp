// Forms in holders: the local layer lent to the holder per show, the context
// menu closed under floating widgets, child forms, the veto on leaving, the
// help link and the touch-screen codes.
#include "KRX/KRXQtGUIComponents/ChangeMenuLayerWrapper.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/GlobalLayerHost.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/MenuHandlerBase.h"
#include "KRX/KRXQtGUIComponents/MenuHandlerParent.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "support/QZTestFixture.h"

#include <QPointer>
#include <QPushButton>

#include <memory>

namespace {

// Counts a holder's layer signals.
struct LayerSignalCount
{
    // The lambdas capture this object's address, so a counter must stay where it was built and not
    // be copied or moved. Counting starts here, so signals the holder sent earlier are not
    // included.
    explicit LayerSignalCount(cFormHolder* holder)
    {
        QObject::connect(holder, &cFormHolder::AddToLayer, [this](sLayeredWidgetDetail) { ++added; });
        QObject::connect(holder, &cFormHolder::RemoveFromLayer, [this](QWidget*) { ++removed; });
    }
    int added = 0;
    int removed = 0;
};

// Each notification is logged before it goes to the base class, and the base is what passes it on
// to the active child. A parent's entry therefore stands ahead of its child's, which the expected
// logs rely on. A form built without a log passes notifications on and records nothing.
class RecordingForm : public cFormBase
{
public:
    explicit RecordingForm(QString name, QStringList* log = nullptr) : cFormBase(nullptr), mLog(log)
    {
        setObjectName(name);
    }
    void AboutToShowForm() override
    {
        if (mLog)
            mLog->append(objectName() + " show");
        cFormBase::AboutToShowForm();
    }
    void AboutToHideForm() override
    {
        if (mLog)
            mLog->append(objectName() + " hide");
        cFormBase::AboutToHideForm();
    }
    void MakeContextMenu()
    {
        SetContextMenu(new cFormContextMenu(QSize(40, 30), this, "Options", Qt::Horizontal, Qt::blue, false));
    }

    QStringList* mLog;
};

// What a form that floats a widget on its holder's layer saw as it went.
struct sTeardownSeen
{
    // The counts start at -1, which no real count can be, so a destructor that returned early can
    // be told from one that found the popup on no layer (0).
    bool holderWhole = false;
    int onLayerBefore = -1;
    int onLayerAfter = -1;
};

// Takes its floating widget off the holder's layer in its destructor, as the
// pages with a library or a popup do.
class PopupOwningForm : public cFormBase
{
public:
    explicit PopupOwningForm(sTeardownSeen* seen) : cFormBase(nullptr), mSeen(seen) {}
    ~PopupOwningForm() override
    {
        // Cast from the QWidget: the holder's dynamic type tells whether more
        // than its QWidget part is left.
        cFormHolder* holder = dynamic_cast<cFormHolder*>(static_cast<QWidget*>(GetFormHolder()));
        mSeen->holderWhole = holder != nullptr;
        // With no popup set there is nothing to take off a layer, and both counts stay at -1. The
        // form that is deleted before its holder takes this way out.
        if (!holder || !mPopup)
            return;
        mSeen->onLayerBefore = holder->GetLayout()->LayerWidgets(UI_LAYER_POPUP).count(mPopup);
        // The counts on either side of this call show that the holder's layout still answers
        // during the form's destruction. One before and none after means the removal really went
        // through.
        RemoveFromLocalLayer(mPopup);
        mSeen->onLayerAfter = holder->GetLayout()->LayerWidgets(UI_LAYER_POPUP).count(mPopup);
    }
    QWidget* mPopup = nullptr;

private:
    sTeardownSeen* mSeen;
};

// Refuses every change until told to go ahead.
class ConfirmingForm : public RecordingForm
{
public:
    using RecordingForm::RecordingForm;
    // The base version is not called, so nothing here carries the change out. The handler and
    // index are kept so that a test can look at the question and later make the change itself
    // through SetCurrentForm.
    void CanClose(cMenuHandlerBase* handler, int formIndex) override
    {
        mAskedHandler = handler;
        mAskedIndex = formIndex;
    }
    cMenuHandlerBase* mAskedHandler = nullptr;
    int mAskedIndex = -1;
};

// The help link is the second base class, so its address differs from that of the QWidget part.
// Comparisons with GetLinkedChild have to cast to cHelpLinkedObject first.
class HelpWidget : public QWidget, public cHelpLinkedObject
{
public:
    explicit HelpWidget(const QString& tag) { SetHelpTag(tag); }
};

class RecordingDialog : public cMenuHandlerParent, public cGlobalLayerHost
{
public:
    // The holder shown before is told it is going before the new one is told it is coming, and the
    // new one is notified before it becomes visible. TwoFormHandler returns the same holder for
    // every index, so a switch there sends that one holder a hide and then a show.
    void ShowForm(cFormHolder* holder, eFormPosition position) override
    {
        if (mShown)
            mShown->AboutToHideForm();
        mShown = holder;
        mPositions.append(position);
        holder->AboutToShowForm();
        holder->show();
    }
    // The request is only stored. The widget is neither moved nor given a new parent here, so a
    // change to its parent during a global request comes from the form's side.
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) override { mAdded.append(detail); }
    void PublicRemoveFromGlobalLayer(QWidget* widget) override { mRemoved.append(widget); }

    cFormHolder* mShown = nullptr;
    QList<int> mPositions;
    QList<sLayeredWidgetDetail> mAdded;
    QList<QWidget*> mRemoved;
};

// One menu with two forms in one holder: index 0 and 1 pick the form's child.
class TwoFormHandler : public cMenuHandlerBase
{
public:
    // The form is only kept as a pointer until GetCurrentForm first builds a holder, which then
    // owns it. If that never happens, the test has to delete the form itself.
    TwoFormHandler(cMenuHandlerParent* parent, cFormBase* form)
        : cMenuHandlerBase(parent, eTouchScreenUnified), mForm(form)
    {
    }
    // The holder is made on the first call and returned unchanged after that, whatever the index.
    // The call counter lets a test prove that a refused change never got as far as asking for the
    // form.
    cFormHolder* GetCurrentForm() override
    {
        ++mGetCalls;
        if (!mCurrentFormHolder)
            mCurrentFormHolder = new cFormHolder(mTouchScreenType, mForm, QSize(400, 300));
        return mCurrentFormHolder;
    }
    void ResetStateToDefault() override {}
    int mGetCalls = 0;
    cFormBase* mForm;
};

class FormsTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        // The context menu's indicator draws its title and icon.
        cProjectFontManager::Init(1.0f);
        InitGraphicsGlobals();
        mForm = new RecordingForm("Form", &mLog);
        mHolder.reset(new cFormHolder(eTouchScreenUnified, mForm, QSize(400, 300)));
    }
    void TearDown() override
    {
        // The holder goes first and takes its form with it, while the fonts and graphics set up
        // before them still exist. The rest is undone in the reverse order of SetUp.
        mHolder.reset();
        UnInitGraphicsGlobals();
        cProjectFontManager::Cleanup();
        cTraceTest::TearDown();
    }
    // The notification comes before the widget becomes visible, the same order RecordingDialog
    // uses. Calling show() alone would leave out the form's own preparation, such as lending its
    // local widgets to the holder.
    void Show()
    {
        mHolder->AboutToShowForm();
        mHolder->show();
    }
    void Hide()
    {
        mHolder->AboutToHideForm();
        mHolder->hide();
    }
    // Returns a count and not a yes or no, so a widget entered twice on a layer shows up as 2 and
    // fails a comparison with 1.
    int OnLayer(QWidget* widget, int layer) const
    {
        return mHolder->GetLayout()->LayerWidgets(layer).count(widget);
    }

    QStringList mLog;
    // Owned by mHolder, so this pointer is dead as soon as the holder is reset.
    RecordingForm* mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(FormsTest, HolderWrapsTheFormAsItsBase)
{
    EXPECT_EQ(mForm->GetFormHolder(), mHolder.get());
    // The form is the sole widget on layer 0, so widgets on higher layers float over it.
    EXPECT_EQ(mHolder->GetLayout()->LayerWidgets(0), QList<QWidget*>{mForm});
    EXPECT_EQ(mHolder->size(), QSize(400, 300));
    EXPECT_EQ(mHolder->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(mHolder->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(mForm->ListSelectionWidgetParentWidth(), mHolder->geometry().width());
    EXPECT_EQ(mForm->ListSelectionWidgetParentHeight(), 300);
}

TEST_F(FormsTest, AHolderDeletesItsFormWhileItIsWholeAndAFormDeletedFirstOnlyOnce)
{
    sTeardownSeen seen;
    auto* form = new PopupOwningForm(&seen);
    auto* holder = new cFormHolder(eTouchScreenUnified, form, QSize(400, 300));
    holder->AboutToShowForm();
    holder->show();
    auto* popup = new QWidget;
    form->mPopup = popup;
    form->AddToLocalLayer(popup, QRect(10, 10, 50, 50), UI_LAYER_POPUP, false);
    ASSERT_EQ(holder->GetLayout()->LayerWidgets(UI_LAYER_POPUP).count(popup), 1);
    // Watches the popup without owning it. Removal from the local layer makes the popup a child of
    // the form, so it should be deleted along with the form when the holder goes.
    QPointer<QWidget> popupLeft(popup);
    delete holder;
    EXPECT_TRUE(seen.holderWhole);
    EXPECT_EQ(seen.onLayerBefore, 1);
    EXPECT_EQ(seen.onLayerAfter, 0);
    EXPECT_TRUE(popupLeft.isNull());

    // A form deleted before its holder is not deleted again by it.
    sTeardownSeen alone;
    auto* first = new PopupOwningForm(&alone);
    auto* second = new cFormHolder(eTouchScreenUnified, first, QSize(400, 300));
    delete first;
    EXPECT_TRUE(alone.holderWhole);
    // The holder must forget the dead form in both places, its form pointer and its base layer.
    // Otherwise the delete of the holder below would reach the form a second time.
    EXPECT_EQ(second->GetForm(), nullptr);
    EXPECT_TRUE(second->GetLayout()->LayerWidgets(0).isEmpty());
    delete second;
}

TEST_F(FormsTest, LocalLayerWidgetReachesTheHolderOncePerShow)
{
    LayerSignalCount signalCount(mHolder.get());
    QWidget popup;
    mForm->AddToLocalLayer(&popup, QRect(10, 20, 100, 50), UI_LAYER_POPUP, false);
    // Hidden form: the widget waits, hidden, as the form's child.
    EXPECT_EQ(signalCount.added, 0);
    EXPECT_EQ(popup.parentWidget(), mForm);
    EXPECT_TRUE(popup.isHidden());

    // Two rounds show that lending can be repeated. Each show adds the widget exactly once more
    // and restores its rectangle and layer, and each hide brings it back under the form. The
    // form's record survives the hide, which is what makes the next show possible.
    for (int round = 1; round <= 2; ++round) {
        Show();
        EXPECT_EQ(signalCount.added, round);
        EXPECT_EQ(OnLayer(&popup, UI_LAYER_POPUP), 1);
        EXPECT_EQ(popup.geometry(), QRect(10, 20, 100, 50));
        EXPECT_EQ(popup.parentWidget(), mHolder.get());
        Hide();
        EXPECT_EQ(OnLayer(&popup, UI_LAYER_POPUP), 0);
        EXPECT_EQ(popup.parentWidget(), mForm);
        EXPECT_TRUE(popup.isHidden());
        EXPECT_EQ(mForm->GetLocalLayerWidgets().size(), 1);
    }
    // Ends the form's record while the widget still exists, since the popup lives on the stack and
    // the form outlives it.
    mForm->RemoveFromLocalLayer(&popup);
}

TEST_F(FormsTest, ReAddingAShownWidgetReplacesItsOneRecord)
{
    // With the form already shown, an added widget goes straight to the holder's layer instead of
    // waiting for the next show.
    Show();
    QWidget popup;
    mForm->AddToLocalLayer(&popup, QRect(0, 0, 50, 50), UI_LAYER_POPUP, false);
    // Created after the first add, so the one removal and one addition expected below both belong
    // to the second add.
    LayerSignalCount signalCount(mHolder.get());
    mForm->AddToLocalLayer(&popup, QRect(5, 5, 60, 70), UI_LAYER_HELP, true);

    ASSERT_EQ(mForm->GetLocalLayerWidgets().size(), 1);
    const sLayeredWidgetDetail* record = mForm->GetLocalLayerWidgets().first();
    EXPECT_EQ(record->mRect, QRect(5, 5, 60, 70));
    EXPECT_EQ(record->mLayer, UI_LAYER_HELP);
    EXPECT_TRUE(record->mBlocking);
    ASSERT_EQ(signalCount.removed, 1);
    ASSERT_EQ(signalCount.added, 1);
    EXPECT_EQ(OnLayer(&popup, UI_LAYER_POPUP), 0);
    EXPECT_EQ(OnLayer(&popup, UI_LAYER_HELP), 1);
    mForm->RemoveFromLocalLayer(&popup);
    EXPECT_EQ(OnLayer(&popup, UI_LAYER_HELP), 0);
}

TEST_F(FormsTest, RemovingAWidgetNeverAddedStillAsksTheHolderAndParksIt)
{
    LayerSignalCount signalCount(mHolder.get());
    QWidget stranger;
    mForm->RemoveFromLocalLayer(&stranger);
    EXPECT_EQ(signalCount.removed, 1);
    EXPECT_EQ(stranger.parentWidget(), mForm);
    EXPECT_TRUE(stranger.isHidden());
    // The removal made this stack widget a child of the form, and a form deletes its children. It
    // is taken back before it leaves scope.
    stranger.setParent(nullptr);
}

TEST_F(FormsTest, LayerRequestsWithoutHolderAreLoggedAndNotRecorded)
{
    RecordingForm loose("Loose");
    QWidget popup;
    popup.setObjectName("Popup");
    // The messages for the local layer name both the widget and the form, while those for the
    // global layer name neither.
    ExpectError("\"Popup\" - Request to AddToLocalLayer when mFormHolder is NULL in \"Loose\"");
    ExpectError("\"Popup\" - Request to RemoveFromLocalLayer when mFormHolder is NULL in \"Loose\"");
    ExpectError("Request to AddToGlobalLayer when mFormHolder is NULL");
    ExpectError("Request to RemoveFromGlobalLayer when mFormHolder is NULL");
    loose.AddToLocalLayer(&popup, QRect(), UI_LAYER_POPUP, false);
    loose.RemoveFromLocalLayer(&popup);
    loose.AddToGlobalLayer(&popup, QRect(), UI_LAYER_POPUP, false);
    loose.RemoveFromGlobalLayer(&popup);
    EXPECT_TRUE(loose.GetLocalLayerWidgets().isEmpty());
    // Null widgets are ignored without a word.
    loose.AddToLocalLayer(nullptr, QRect(), UI_LAYER_POPUP, false);
    // This form has a holder, but the test registers no dialog, so a real widget would be reported
    // as an error here. Null has to be caught before the dialog is looked up.
    mForm->RemoveFromGlobalLayer(nullptr);
}

TEST_F(FormsTest, GlobalLayerGoesThroughTheRegisteredDialog)
{
    QWidget keyboard;
    // At this point the form has a holder but there is no dialog to ask, a different failure from
    // the missing holder and one with its own message.
    ExpectError("Request to AddToGlobalLayer when user interface dialog is NULL");
    ExpectError("Request to RemoveFromGlobalLayer when user interface dialog is NULL");
    mForm->AddToGlobalLayer(&keyboard, QRect(1, 2, 3, 4), UI_LAYER_TOP, true);
    mForm->RemoveFromGlobalLayer(&keyboard);

    RecordingDialog dialog;
    // A unified-screen holder asks the second dialog, not the processing one.
    cGlobalLayerHost::RegisterProcessingDialog(&dialog);
    mForm->AddToGlobalLayer(&keyboard, QRect(1, 2, 3, 4), UI_LAYER_TOP, true);
    EXPECT_TRUE(dialog.mAdded.isEmpty());
    cGlobalLayerHost::RegisterProcessingDialog(nullptr);
    cGlobalLayerHost::RegisterSecondDialog(&dialog);
    mForm->AddToGlobalLayer(&keyboard, QRect(1, 2, 3, 4), UI_LAYER_TOP, true);
    ASSERT_EQ(dialog.mAdded.size(), 1);
    EXPECT_EQ(dialog.mAdded[0].mWidget, &keyboard);
    EXPECT_EQ(dialog.mAdded[0].mRect, QRect(1, 2, 3, 4));
    EXPECT_EQ(dialog.mAdded[0].mLayer, UI_LAYER_TOP);
    EXPECT_TRUE(dialog.mAdded[0].mBlocking);
    // A global request leaves no local record, so the widget would not be lent again when the form
    // is next shown.
    EXPECT_TRUE(mForm->GetLocalLayerWidgets().isEmpty());
    mForm->RemoveFromGlobalLayer(&keyboard);
    EXPECT_EQ(dialog.mRemoved, QList<QWidget*>{&keyboard});
    EXPECT_EQ(keyboard.parentWidget(), mForm);
    // The registration outlives this function while the dialog does not, so it has to be cleared
    // before the dialog goes out of scope.
    cGlobalLayerHost::RegisterSecondDialog(nullptr);
    keyboard.setParent(nullptr);
}

TEST_F(FormsTest, OpenContextMenuClosesUnderAPopupAndReopensAfter)
{
    mForm->MakeContextMenu();
    cFormContextMenu* menu = mForm->GetContextMenu();
    Show();
    EXPECT_TRUE(mForm->IsContextMenuEnabled());
    menu->Open();
    EXPECT_EQ(OnLayer(menu, cFormContextMenu::kContextMenuLayer), 1);

    QWidget popup;
    // Adding the popup closes the open menu, takes it off its layer and notes that it should
    // reopen. That note is what lets the removal below bring the menu back without another call to
    // Open.
    mForm->AddToLocalLayer(&popup, QRect(0, 0, 10, 10), UI_LAYER_POPUP, true);
    EXPECT_TRUE(menu->IsClosed());
    EXPECT_EQ(OnLayer(menu, cFormContextMenu::kContextMenuLayer), 0);
    EXPECT_TRUE(mForm->IsContextMenuReopenPending());

    mForm->RemoveFromLocalLayer(&popup);
    EXPECT_FALSE(menu->IsClosed());
    EXPECT_EQ(OnLayer(menu, cFormContextMenu::kContextMenuLayer), 1);

    // Hidden and shown again: the menu comes back with the form.
    Hide();
    EXPECT_TRUE(menu->IsClosed());
    Show();
    EXPECT_FALSE(menu->IsClosed());

    // A widget added after the last removal keeps it closed across a hide and show.
    mForm->AddToLocalLayer(&popup, QRect(0, 0, 10, 10), UI_LAYER_POPUP, false);
    Hide();
    Show();
    EXPECT_TRUE(menu->IsClosed());
    mForm->RemoveFromLocalLayer(&popup);
    EXPECT_FALSE(menu->IsClosed());

    // A disabled menu closes and stays closed when the popup goes.
    menu->setEnabled(false);
    EXPECT_TRUE(menu->IsClosed());
    mForm->AddToLocalLayer(&popup, QRect(0, 0, 10, 10), UI_LAYER_POPUP, false);
    mForm->RemoveFromLocalLayer(&popup);
    EXPECT_TRUE(menu->IsClosed());
    menu->setEnabled(true);
    EXPECT_FALSE(menu->IsClosed());

    // The form must drop its pointer when the menu is deleted from outside, or later shows and
    // popups would reach a dead object.
    delete menu;
    EXPECT_EQ(mForm->GetContextMenu(), nullptr);
}

TEST_F(FormsTest, ChildFormsGetNotificationsThroughTheActiveChild)
{
    RecordingForm first("First", &mLog), second("Second", &mLog);
    mForm->AddChildForm(&first);
    mForm->AddChildForm(&second);
    // The first child added becomes the active one without being asked for, and adding a second
    // does not replace it. Both children take over the parent's holder.
    EXPECT_EQ(mForm->GetActiveChildForm(), &first);
    EXPECT_EQ(second.GetFormHolder(), mHolder.get());

    Show();
    Hide();
    EXPECT_EQ(mLog, (QStringList{"Form show", "First show", "Form hide", "First hide"}));

    Show();
    // Drops the entries of the show itself, leaving only what the switch produces: the outgoing
    // child's hide, then the incoming child's show.
    mLog.clear();
    mForm->UpdateActiveChildAndInform(&second);
    EXPECT_EQ(mLog, (QStringList{"First hide", "Second show"}));

    // A hidden parent switches silently.
    Hide();
    mLog.clear();
    mForm->UpdateActiveChildAndInform(&first);
    EXPECT_TRUE(mLog.isEmpty());

    // The holder owns its form.
    auto* stranger = new RecordingForm("Stranger");
    cFormHolder otherHolder(eTouchScreenUnified, stranger, QSize(10, 10));
    // Removing a form that is not a child must change nothing. If it cleared the holder anyway,
    // the stranger would lose its link to otherHolder.
    mForm->RemoveChildForm(stranger);
    EXPECT_EQ(stranger->GetFormHolder(), &otherHolder);
    EXPECT_EQ(mForm->GetChildForms().size(), 2);

    mForm->RemoveChildForm(&first);
    EXPECT_EQ(first.GetFormHolder(), nullptr);
    // Removing the active child leaves no active child at all; the remaining one is not moved up
    // in its place.
    EXPECT_EQ(mForm->GetActiveChildForm(), nullptr);
    mForm->RemoveChildForm(&second);
}

TEST_F(FormsTest, LeavingIsDecidedByTheInnermostActiveChild)
{
    RecordingDialog dialog;
    TwoFormHandler handler(&dialog, new RecordingForm("Top"));
    // Shows the form through the dialog first, because a request for a change is refused until the
    // menu has a holder.
    handler.SetCurrentForm(0);
    ASSERT_NE(handler.GetCurrentFormHolder(), nullptr);
    EXPECT_EQ(dialog.mPositions, QList<int>{FORM_POSITION_MAIN});
    auto* top = static_cast<RecordingForm*>(handler.mForm);

    // Defaults at every level: the switch happens at once, the index cut to a byte.
    RecordingForm middle("Middle"), inner("Inner");
    top->AddChildForm(&middle);
    middle.AddChildForm(&inner);
    // 257 is 256 + 1, so cutting it to a byte leaves 1. The two recorded positions are the first
    // show and this switch.
    handler.RequestFormChange(257);
    EXPECT_EQ(handler.GetCurrentFormIndex(), 1);
    EXPECT_EQ(dialog.mPositions.size(), 2);

    // The innermost form refuses, then agrees from its own decision.
    ConfirmingForm confirming("Confirming");
    // With the inner form gone the middle one has no active child, so the next form added becomes
    // active and is the one that gets asked.
    middle.RemoveChildForm(&inner);
    middle.AddChildForm(&confirming);
    handler.RequestFormChange(3);
    EXPECT_EQ(confirming.mAskedHandler, &handler);
    EXPECT_EQ(confirming.mAskedIndex, 3);
    EXPECT_EQ(handler.GetCurrentFormIndex(), 1);
    // SetCurrentForm switches without asking any form, so it is the call that completes a change
    // once the form has agreed.
    handler.SetCurrentForm(static_cast<UBYTE>(confirming.mAskedIndex));
    EXPECT_EQ(handler.GetCurrentFormIndex(), 3);

    // A bound control asks through its wrapper; once unbound it asks no more.
    QPushButton button;
    auto* wrapper = new cChangeMenuLayerWrapper(&button, SIGNAL(clicked()), 7, &handler);
    // Without this the click below would again be put to the refusing form and the index would
    // stay at 3.
    middle.RemoveChildForm(&confirming);
    button.click();
    EXPECT_EQ(handler.GetCurrentFormIndex(), 7);
    wrapper->Disconnect();
    // Moves the index away from 7, so that a click still getting through would be noticed.
    handler.SetCurrentForm(0);
    button.click();
    EXPECT_EQ(handler.GetCurrentFormIndex(), 0);
    delete wrapper;
    top->RemoveChildForm(&middle);
}

TEST_F(FormsTest, FormChangeBeforeTheFirstShowIsRefusedAndLogged)
{
    RecordingDialog dialog;
    TwoFormHandler handler(&dialog, new RecordingForm("Top"));
    ExpectError("requested before the menu's form was shown");
    handler.RequestFormChange(2);
    EXPECT_EQ(handler.mGetCalls, 0);
    EXPECT_TRUE(dialog.mPositions.isEmpty());
    // The refusal came before any holder was made, so nothing has taken ownership of the form.
    delete handler.mForm;
}

TEST_F(FormsTest, HelpLinkFollowsTheHighestHelpLinkedLocalWidget)
{
    RecordingForm child("Child");
    mForm->AddChildForm(&child);
    EXPECT_EQ(mForm->GetLinkedChild(), &child);

    HelpWidget firstPopup("A"), secondPopup("B"), lowPopup("Low");
    QWidget plainTop;
    mForm->AddToLocalLayer(&plainTop, QRect(), UI_LAYER_TOP, false);
    EXPECT_EQ(mForm->GetLinkedChild(), nullptr) << "records without help links hide the child";
    mForm->AddToLocalLayer(&lowPopup, QRect(), UI_LAYER_BASE, false);
    mForm->AddToLocalLayer(&firstPopup, QRect(), UI_LAYER_POPUP, false);
    mForm->AddToLocalLayer(&secondPopup, QRect(), UI_LAYER_POPUP, false);
    // plainTop is on a higher layer but has no help link, so it is passed over, and lowPopup lies
    // beneath. Between the two on the popup layer the one added first wins, so the second takes
    // over only after the first is removed.
    EXPECT_EQ(mForm->GetLinkedChild(), static_cast<cHelpLinkedObject*>(&firstPopup));
    mForm->RemoveFromLocalLayer(&firstPopup);
    EXPECT_EQ(mForm->GetLinkedChild(), static_cast<cHelpLinkedObject*>(&secondPopup));
    // firstPopup is already off the layer, but a further removal only puts it under the form
    // again. Each widget is then freed from the form, as all of them live on the stack.
    for (QWidget* widget : {static_cast<QWidget*>(&plainTop), static_cast<QWidget*>(&lowPopup),
                            static_cast<QWidget*>(&secondPopup), static_cast<QWidget*>(&firstPopup)}) {
        mForm->RemoveFromLocalLayer(widget);
        widget->setParent(nullptr);
    }
    mForm->RemoveChildForm(&child);
}

TEST_F(FormsTest, TouchScreenCodes)
{
    // The type is a plain int so that 4, which has no code, can be passed as well. It must give an
    // empty string, not null, and still be reported back unchanged by GetTouchScreenType.
    const struct {
        int type;
        const char* code;
    } cases[] = {{0, "Pr"}, {1, "Se"}, {2, "Un"}, {3, "Ex"}, {4, ""}};
    ExpectError("Unknown touchscreen type");
    for (const auto& c : cases) {
        cFormBaseTouchScreenTypeAware form(static_cast<eTouchScreenType>(c.type), nullptr);
        EXPECT_STREQ(form.GetTouchScreenTypeString(), c.code) << c.type;
        EXPECT_EQ(form.GetTouchScreenType(), c.type);
    }
    // Four of the five types have a code, so only the last may log, and just once.
    EXPECT_EQ(ErrorCount("Unknown touchscreen type"), 1);
}

} // namespace
