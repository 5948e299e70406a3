// The processing library browser over the holder's real library manager
// client and channel model: what each library type offers and guards, the
// requests of a recall, Store New with its checks and the overwrite and
// delete confirmations, the list across refreshes, the surface's library key
// as the page and the channel change, and the page going while the browser
// is open.
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryFormIntermediate.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SocketManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/LibraryListWidgetPainters.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/LibraryForm.h"
#include "LibraryFormTestSupport.h"
#include "MemoryPageTestSupport.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// A page with work of its own in its destructor, as the processing pages have.
class cLibraryTestPage : public cFormBase
{
public:
    // The size fixes the positions the tests expect: a browser 340 wide is centred at (790 - 340)
    // / 2 = 225, and a panel 300 high opens at 560 - 300 = 260.
    explicit cLibraryTestPage(QWidget* parent) : cFormBase(parent) { resize(790, 560); }
    ~cLibraryTestPage() override { mName.clear(); }
    QString mName = "page";
};

// Puts a library browser on a page over the holder's channels, sockets and library client. The
// usual order is Hold to fill the client, Select to choose a channel, then Make to build and show
// the browser. Names and Selected read the browser's list, while Stored asks the client, so a test
// can tell what is displayed from what is kept.
class LibraryFormTest : public cMemoryPageTest
{
protected:
    // Inputs 5 and 6 are a pair; input 8 is mono.
    std::vector<int> StereoPairs() const override { return {2}; }
    // The surface's discovery object names the surface's objects and lets
    // the channels take their sources.
    void BeforeHolder() override { cSurfaceDiscovery::Instance()->Connect("", nullptr); }
    cLibraryManagerClient* Client() const { return mHolder->GetLibraryManagerClient(); }
    // Takes the number as the user counts it and turns it into a zero-based index: Input(8) asks
    // for index 7.
    cChannel* Input(int number) const { return Channel(eInputChannelStrip, UBYTE(number - 1)); }
    // Looks through the mix outputs first and the FX returns second, and gives the first valid
    // channel of the type, or null when there is none. Tests that depend on a strip assert on the
    // result before using it.
    cChannel* FirstOf(eChannelStripType type) const
    {
        for (cChannel* channel : mHolder->GetChannelManager()->GetAllMixOutputChannels())
            if (channel->GetChannelStripKey().mType == type && channel->IsValid())
                return channel;
        for (cChannel* channel : mHolder->GetChannelManager()->GetAllFXReturnChannels())
            if (channel->GetChannelStripKey().mType == type && channel->IsValid())
                return channel;
        return nullptr;
    }
    // A library, with a stored block for each of its objects when `filled`.
    void Hold(const char* name, eLibraryLocation location, eLibraryType type, bool filled = false)
    {
        auto* library = new cLibraryData(name, location, type);
        if (filled)
            for (eLibraryObject object : sLibraryKey::GetLibraryObjects(type)) {
                // A fresh list for each object, so no block is shared between two objects of the
                // library.
                QList<UBYTE> block{1, 0, 2, 0};
                library->AddLibraryData(block, object);
            }
        // A failed ASSERT leaves just this helper, not the test that called it; the test is marked
        // failed but runs on without the library.
        ASSERT_TRUE(Client()->AddLibrary(library));
    }
    void Select(cChannel* channel)
    {
        mHolder->SetCurrentlySelectedChannel(channel);
        QCoreApplication::processEvents();
    }
    // The page in a holder, shown, with its browser of `type`.
    cLibraryForm* Make(eLibraryType type)
    {
        // The browser is built before the page is shown, so it is already there when
        // AboutToShowForm announces the page. A test that has to watch signals from that moment
        // builds the two by hand instead.
        mPage = new cLibraryTestPage(nullptr);
        mLibrary = new cLibraryForm(mPage, type);
        Show(mPage);
        mHolderWidget->AboutToShowForm();
        return mLibrary;
    }
    QStringList Names() const
    {
        // Names come in row order, so comparing them also checks the sorting, and indexOf on them
        // gives a row number.
        QStringList names;
        for (int i = 0; i < mLibrary->GetList()->GetItems().size(); ++i)
            names << mLibrary->GetList()->GetItemDescriptionAtIndex(i);
        return names;
    }
    QString Selected() const { return mLibrary->GetList()->GetSelectedItemDescription(); }
    void SelectRow(const QString& name)
    {
        // The match is exact, including case, and takes the first row of that name. When two
        // locations hold the same name, SelectLibraryByNameAndLocation is needed to reach the
        // second.
        const int index = Names().indexOf(name);
        ASSERT_GE(index, 0) << name.toStdString();
        mLibrary->GetList()->SetSelectedIndex(index);
    }
    QStringList Stored(eLibraryType type, eLibraryLocation location = eLibraryLocationUser) const
    {
        // Goes to the client and not to the list widget, so it sees a store or delete even before
        // the list has been refreshed.
        QList<sLibraryKey> keys;
        Client()->GetLibraries(keys, location, type);
        QStringList names;
        for (const sLibraryKey& key : keys)
            names << key.mName;
        return names;
    }
    void StoreNew(const QString& name) { StoreNewFromKeyboard(mLibrary, name); }
    static std::string PopupText(cPopupMessage* popup)
    {
        // Joins the title and the lines with bars, so one comparison covers the whole popup:
        // "Delete Library?|mine will be deleted.|Continue?".
        std::string text = popup->GetTitleLabel()->GetText().toStdString();
        for (cTextDisplay* line : popup->GetMessageLines())
            text += "|" + line->GetText().toStdString();
        return text;
    }
    // A fitted socket with its preamp, not used here before.
    cSocket* PreampSocket()
    {
        for (int location = 0; location < 8; ++location)
            for (cSocket* socket : mHolder->GetSocketManager()->GetInputSockets(cSocket::eSocketLocation(location))) {
                // Without a send point the socket could not be given to a channel as its source;
                // one handed out before would put two channels on the same preamp.
                if (!socket->GetSendPoint() || mUsedSockets.contains(socket))
                    continue;
                // The socket is marked as fitted before its preamp is looked at, so sockets that
                // are then passed over stay marked too.
                socket->setExists(true);
                if (socket->HasPreamp() && socket->GetPreampName()[0]) {
                    mUsedSockets << socket;
                    return socket;
                }
            }
        return nullptr;
    }
    // The input (and its partner, when a pair) patched to sockets with preamps.
    void GivePreamp(cChannel* input)
    {
        // The left socket is taken first and remembered in mUsedSockets, so the second call finds
        // a different one for the partner. A mono input passes null as its second source.
        cSocket* left = PreampSocket();
        cSocket* right = input->GetPairedChannel() ? PreampSocket() : nullptr;
        ASSERT_NE(left, nullptr);
        input->SetInputSource(left->GetSendPoint(), right ? right->GetSendPoint() : nullptr);
        // The new source is given time to take effect before the preamp is checked; a pair must
        // have one on both sides.
        Settle();
        ASSERT_TRUE(input->HasPreamp()) << input->GetChannelNumber();
        if (cChannel* partner = input->GetPairedChannel())
            ASSERT_TRUE(partner->HasPreamp());
    }
    // Finds the browser's entry among the page's layer widgets. Null means that it is not on the
    // layer, which is what the tests expect after a finished close.
    const sLayeredWidgetDetail* LayerDetail() const
    {
        for (const sLayeredWidgetDetail* detail : mPage->GetLocalLayerWidgets())
            if (detail->mWidget == mLibrary)
                return detail;
        return nullptr;
    }
    // Takes down in reverse: the page's holder widget first, then what the base class made, and
    // last the discovery instance that BeforeHolder connected before the rest existed.
    void DestroyObjects() override
    {
        mHolderWidget.reset();
        cMemoryPageTest::DestroyObjects();
        cSurfaceDiscovery::DeleteInstance();
    }

    // Both pointers stay null until Make or the test sets them, so the list helpers must not be
    // called earlier. They own nothing.
    cLibraryTestPage* mPage = nullptr;
    cLibraryForm* mLibrary = nullptr;
    QList<cSocket*> mUsedSockets;
};

// Builds one browser per library type and tries each against the same six channel choices. The FX
// send is there as a strip that suits none of the listed types, and the ballistics type is the one
// that suits having no channel.
TEST_F(LibraryFormTest, EachTypeHasItsTitleItsKeysAndTheChannelsItSuits)
{
    cChannel* input = Input(7);
    cChannel* group = FirstOf(eMonoGroupChannelStrip);
    cChannel* aux = FirstOf(eStereoAuxChannelStrip);
    cChannel* send = FirstOf(eMonoFXSendChannelStrip);
    cChannel* fxReturn = FirstOf(eFXReturnChannelStrip);
    for (cChannel* channel : {input, group, aux, send, fxReturn})
        ASSERT_NE(channel, nullptr);
    struct sCase {
        eLibraryType type;
        const char* title;
        // Suits: no channel, the input, the group, the aux, the FX send, the FX return.
        bool suits[6];
    };
    const sCase cases[] = {
        {eLibraryTypeGate, "Gate Libraries", {false, true, false, false, false, false}},
        {eLibraryTypeComp, "Deep Compressor Libraries", {false, true, true, true, false, false}},
        {eLibraryTypePEQ, "Parametric EQ Libraries", {false, true, true, true, false, false}},
        {eLibraryTypeGEQ, "Graphic EQ Libraries", {false, false, true, true, false, false}},
        {eLibraryTypeFXPEQ, "FX Unit PEQ Libraries", {false, false, false, false, false, true}},
        {eLibraryTypeInput, "Input Channel Libraries", {false, true, false, false, false, false}},
        {eLibraryTypeMix, "Mix Channel Libraries", {false, false, true, true, false, false}},
        {eLibraryTypePreampModel, "Preamp Model Libraries", {false, true, false, false, false, false}},
        {eLibraryTypeBallistics, "Metering Ballistics Libraries", {true, false, false, false, false, false}},
    };
    auto* page = new cLibraryTestPage(nullptr);
    std::unique_ptr<cLibraryTestPage> owner(page);
    for (const sCase& c : cases) {
        const QString alias = sLibraryKey::GetTypeAlias(c.type);
        SCOPED_TRACE(alias.toStdString());
        auto* library = new cLibraryForm(page, c.type);
        EXPECT_EQ(library->objectName(), "cLibraryForm - " + alias);
        EXPECT_EQ(library->GetPanel()->GetTitle(), c.title);
        EXPECT_EQ(library->GetPanel()->objectName(), "mLibraryPanel: " + alias);
        // isVisibleTo asks whether the key would show if the panel did, so the answer holds
        // although this page is never shown.
        EXPECT_EQ(library->GetPreampButton()->isVisibleTo(library->GetPanel()),
                  c.type == eLibraryTypeInput || c.type == eLibraryTypeMix);
        EXPECT_NE(gRegistryRouter->FindObjectByName((alias + " Library List Box").toLatin1().constData()), nullptr);
        // The order must match the columns of suits: index 0 is no channel, index 5 the FX return.
        const cChannel* channels[] = {nullptr, input, group, aux, send, fxReturn};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(library->IsChannelValidForLibraryType(const_cast<cChannel*>(channels[i])), c.suits[i]) << i;
        // The page would delete its browsers only at the end of the test. Deleting here frees the
        // list name of the type, which matters for the second GEQ browser built after the loop.
        delete library;
    }
    // The pull-out comes up from the bottom edge of its page, centred.
    auto* library = new cLibraryForm(page, eLibraryTypeGEQ);
    EXPECT_EQ(library->GetMenuContainer(), library->GetPanel());
    EXPECT_EQ(library->GetPanel()->size(), QSize(340, 300));
    // The browser is as high as the page and as wide as its panel; the panel slides inside it.
    // Open, its top is at 560 - 300 = 260; closed, it is at 560, just under the visible part.
    EXPECT_EQ(library->geometry(), QRect(225, 0, 340, 560));
    EXPECT_EQ(library->GetOpenPosition(), QPoint(0, 260));
    EXPECT_EQ(library->GetClosedPosition(), QPoint(0, 560));
    // The list ends at 35 + 260 = 295, five pixels above the panel's bottom edge, and at 5 + 200 =
    // 205 across, ten pixels before the column of keys at 215.
    EXPECT_EQ(library->GetList()->geometry(), QRect(5, 35, 200, 260));
    EXPECT_EQ(library->GetRecallButton()->parentWidget()->geometry(), QRect(215, 35, 120, 165));
    EXPECT_EQ(library->GetPreampButton()->geometry(), QRect(215, 250, 120, 36));
    EXPECT_EQ(library->GetRecallErrorPopup()->parent(), page);
    EXPECT_EQ(PopupText(library->GetOverwriteErrorPopup()), "Overwrite GEQ Library Error|Select a library");
    EXPECT_EQ(PopupText(library->GetDeleteErrorPopup()), "Delete GEQ Library Error|Select a library");
    EXPECT_EQ(PopupText(library->GetRecallErrorPopup()), "Recall GEQ Error|Select a library");
}

// The external controls drive one list per library type, by the type's name:
// while a page of a type has it, another page of that type gets none, and
// the next page after the first has gone takes it.
TEST_F(LibraryFormTest, OnePageOfATypeAtATimeHasTheListDriver)
{
    std::unique_ptr<cLibraryTestPage> firstPage(new cLibraryTestPage(nullptr));
    std::unique_ptr<cLibraryTestPage> secondPage(new cLibraryTestPage(nullptr));
    const QByteArray name = (sLibraryKey::GetTypeAlias(eLibraryTypeGate) + " Library List Box").toLatin1();
    auto* first = new cLibraryForm(firstPage.get(), eLibraryTypeGate);
    auto* second = new cLibraryForm(secondPage.get(), eLibraryTypeGate);
    auto* otherType = new cLibraryForm(secondPage.get(), eLibraryTypeComp);
    ASSERT_NE(first->GetListDriver(), nullptr);
    // The second browser still exists and can be used, it just has no driver. The limit is per
    // type, so the Comp browser on the same page gets one.
    EXPECT_EQ(second->GetListDriver(), nullptr);
    EXPECT_NE(otherType->GetListDriver(), nullptr);
    EXPECT_NE(gRegistryRouter->FindObjectByName(name.constData()), nullptr);

    // The page stays alive here: it is the browser's end that frees the name, not the page's.
    delete first;
    EXPECT_EQ(gRegistryRouter->FindObjectByName(name.constData()), nullptr);
    auto* third = new cLibraryForm(firstPage.get(), eLibraryTypeGate);
    EXPECT_NE(third->GetListDriver(), nullptr);
    EXPECT_NE(gRegistryRouter->FindObjectByName(name.constData()), nullptr);
    // The second browser never had the driver, so deleting it must not take away the name the
    // third one now holds.
    delete second;
    EXPECT_NE(gRegistryRouter->FindObjectByName(name.constData()), nullptr);
}

TEST_F(LibraryFormTest, RecallIsGuardedByThePermissionOfTheChannelsKind)
{
    // With all of these refused at once, a block that fails to show cannot be excused by a granted
    // permission, and the permission read from the block tells which one the browser picked.
    for (eUserPermissions refused : {eUP_InputPreamp, eUP_InputEQ, eUP_InputDynamics, eUP_MixPEQ, eUP_MixGEQ,
                                     eUP_MixCompressor, eUP_FXParameters})
        mPermissions.Refuse(refused);
    cChannel* input = Input(3);
    cChannel* group = FirstOf(eStereoGroupChannelStrip);
    cChannel* aux = FirstOf(eMonoAuxChannelStrip);
    cChannel* fxReturn = FirstOf(eFXReturnChannelStrip);
    ASSERT_NE(group, nullptr);
    ASSERT_NE(aux, nullptr);
    struct sCase {
        eLibraryType type;
        cChannel* channel;
        int permission; // -1: not guarded
    };
    // Groups go by the input permissions and auxes by the mix ones: a compressor recall needs
    // eUP_InputDynamics on a group but eUP_MixCompressor on an aux. Whole input and mix libraries
    // have no single permission, so their Recall key is not blocked even with everything refused.
    const sCase cases[] = {
        {eLibraryTypeGate, input, eUP_InputDynamics},     {eLibraryTypeComp, input, eUP_InputDynamics},
        {eLibraryTypeComp, group, eUP_InputDynamics},     {eLibraryTypeComp, aux, eUP_MixCompressor},
        {eLibraryTypePEQ, group, eUP_InputEQ},            {eLibraryTypePEQ, aux, eUP_MixPEQ},
        {eLibraryTypeGEQ, group, eUP_InputEQ},            {eLibraryTypeGEQ, aux, eUP_MixGEQ},
        {eLibraryTypeFXPEQ, fxReturn, eUP_FXParameters},  {eLibraryTypePreampModel, input, eUP_InputPreamp},
        {eLibraryTypeInput, input, -1},                   {eLibraryTypeMix, aux, -1},
    };
    auto* page = new cLibraryTestPage(nullptr);
    std::unique_ptr<cLibraryTestPage> owner(page);
    for (const sCase& c : cases) {
        SCOPED_TRACE(sLibraryKey::GetTypeAlias(c.type).toStdString() + " on " + TypeText(c.channel).toStdString());
        // The channel is selected first because the browser takes its channel while it is being
        // built, as the ASSERT after it checks.
        Select(c.channel);
        auto* library = new cLibraryForm(page, c.type);
        ASSERT_EQ(library->GetChannel(), c.channel);
        EXPECT_EQ(library->GetRecallPermissionBlock()->IsBlocking(), c.permission >= 0);
        if (c.permission >= 0)
            EXPECT_EQ(library->GetRecallPermissionBlock()->GetPermission(), c.permission);
        delete library;
    }
}

TEST_F(LibraryFormTest, ARecallSendsOneRequestPerTargetAndThePreampsOnlyWhileLatched)
{
    // One mono input and the left side of the pair 5 and 6, each given preamps, so that the
    // request counts can be compared with and without a partner.
    cChannel* mono = Input(8);
    cChannel* left = Input(5);
    ASSERT_FALSE(mono->IsStereo());
    ASSERT_TRUE(left->IsStereo());
    GivePreamp(mono);
    GivePreamp(left);
    Hold("Vocal", eLibraryLocationUser, eLibraryTypeInput, true);
    // The channels' engine objects are not here: the recalls end unanswered.
    AllowError("Can't find");
    AllowError("Object Could not be Found by Library Manager");
    Select(mono);
    Make(eLibraryTypeInput);
    EXPECT_TRUE(mLibrary->GetPreampButton()->isEnabled());
    // Every object names its target when storing: eleven for an input.
    EXPECT_EQ(mLibrary->GetAllLibraryObjectTargetNamesForStore().size(), 11);

    struct sCase {
        cChannel* channel;
        bool latched;
        int requests;
    };
    // The pair needs one request more than the mono input while unlatched (9 against 8), and
    // latching the preamp key adds three more, making 12.
    const sCase cases[] = {{mono, false, 8}, {left, false, 9}, {left, true, 12}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(TypeText(c.channel).toStdString() + (c.latched ? " latched" : ""));
        Select(c.channel);
        mLibrary->GetPreampButton()->SetState(c.latched ? 1 : 0);
        mLibrary->SetPopupState(true);
        // The queue is not emptied between rounds, so each recall is measured as a difference from
        // the count just before it.
        const int before = Client()->GetQueuedCommandCount();
        Press(mLibrary->GetRecallButton());
        EXPECT_EQ(Client()->GetQueuedCommandCount() - before, c.requests);
        // A recall closes the browser by itself; the explicit close that follows leaves the same
        // starting point for the next round.
        EXPECT_FALSE(mLibrary->IsPopupOpen());
        mLibrary->SetPopupState(false);
    }
    // Latched on a pair, its preamp and its partner's are both recalled.
    const QList<QString> preamps = mLibrary->GetLibraryObjectTargetNames(eLibraryObjectPreamp, false);
    // This relies on the last case of the loop: the pair is still selected and its key still
    // latched. With false the names are the targets of a recall, both preamps of the pair; with
    // true they are the targets of a store, just the left one.
    EXPECT_EQ(preamps, QList<QString>({left->GetPreampName(), Input(6)->GetPreampName()}));
    EXPECT_EQ(mLibrary->GetLibraryObjectTargetNames(eLibraryObjectPreamp, true),
              QList<QString>({left->GetPreampName()}));
    EXPECT_FALSE(mLibrary->GetRecallErrorPopup()->IsDisplaying());

    // An input without a preamp: the key is off, and its latch no longer counts.
    Select(Input(12));
    ASSERT_FALSE(Input(12)->HasPreamp());
    EXPECT_FALSE(mLibrary->GetPreampButton()->isEnabled());
    // The recall target is one empty name, not an empty list, although the key was left latched by
    // the loop. Storing still names the input's attenuator.
    EXPECT_EQ(mLibrary->GetLibraryObjectTargetNames(eLibraryObjectTrim, false), QList<QString>({QString()}));
    EXPECT_EQ(mLibrary->GetLibraryObjectTargetNames(eLibraryObjectTrim, true),
              QList<QString>({Input(12)->GetDigitalAttenuatorName()}));
    // The key follows the channel's preamp as it comes.
    GivePreamp(Input(12));
    // The channel is not selected again: the browser already showing it has to notice the new
    // preamp.
    EXPECT_TRUE(mLibrary->GetPreampButton()->isEnabled());
}

// Goes through the names a user can type: empty, blank, padded, differing in case, and already
// taken. New names are stored at once; only an exact match with a user library of the same type
// leads to the question.
TEST_F(LibraryFormTest, StoreNewCreatesAUserLibraryOrAsksBeforeOverwritingTheExactName)
{
    // The same name under another type and a factory library are there as distractions: neither
    // may show up among the user's Comp libraries.
    Hold("Bus Glue", eLibraryLocationUser, eLibraryTypeComp);
    Hold("Bus Glue", eLibraryLocationUser, eLibraryTypeGate);
    Hold("Factory Glue", eLibraryLocationFactory, eLibraryTypeComp);
    AllowError("Can't find");
    cChannel* aux = FirstOf(eMonoAuxChannelStrip);
    Select(aux);
    Make(eLibraryTypeComp);
    EXPECT_EQ(mLibrary->GetAllLibraryObjectTargetNamesForStore(), QList<QString>({aux->GetCompAudioObjectName()}));

    StoreNew("");
    EXPECT_TRUE(mLibrary->GetEmptyNamePopup()->IsDisplaying());
    EXPECT_EQ(PopupText(mLibrary->GetEmptyNamePopup()), "Empty Name|Please enter a name");
    mLibrary->GetEmptyNamePopup()->Close();
    // Kept to compare later, showing that further stores use the same keyboard form and do not
    // build another.
    cKeyboardForm* keyboard = mLibrary->GetKeyboard();

    // The name the user sees: spaces at either end are not kept (no file may
    // hold them), and a name of spaces alone is no name.
    StoreNew("   ");
    EXPECT_TRUE(mLibrary->GetEmptyNamePopup()->IsDisplaying());
    mLibrary->GetEmptyNamePopup()->Close();
    EXPECT_EQ(Stored(eLibraryTypeComp), QStringList({"Bus Glue"}));
    StoreNew("  Late Glue ");
    EXPECT_EQ(Stored(eLibraryTypeComp), QStringList({"Bus Glue", "Late Glue"}));
    EXPECT_EQ(Selected(), "Late Glue");

    // Another case is another library.
    StoreNew("bus glue");
    EXPECT_EQ(mLibrary->GetKeyboard(), keyboard);
    EXPECT_EQ(Stored(eLibraryTypeComp), QStringList({"Bus Glue", "Late Glue", "bus glue"}));
    EXPECT_EQ(Selected(), "bus glue");
    // The popup is made when it is first needed, so null proves that none of the stores so far
    // asked about overwriting.
    EXPECT_EQ(mLibrary->GetConfirmOverwritePopup(), nullptr);

    // The exact name asks first and selects it; No changes nothing.
    SelectRow("Factory Glue");
    StoreNew("Bus Glue");
    cPopupMessage* confirm = mLibrary->GetConfirmOverwritePopup();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->IsDisplaying());
    EXPECT_EQ(PopupText(confirm), "Overwrite Library?|Bus Glue will lose old settings.|Continue?");
    EXPECT_EQ(mLibrary->GetPainters().at(mLibrary->GetList()->GetSelectedIndex())->GetLibraryKey().mLocation,
              eLibraryLocationUser);
    EXPECT_EQ(Selected(), "Bus Glue");
    // The earlier stores have queued commands of their own, so No is checked against this count
    // and Yes against one more.
    const int queued = Client()->GetQueuedCommandCount();
    confirm->ReportNegativeAction();
    EXPECT_EQ(Client()->GetQueuedCommandCount(), queued);
    // Yes stores the channel into it again; no second library.
    StoreNew("Bus Glue");
    // The popup is fetched again and not reused from the pointer above, since this second question
    // need not be the same object.
    EXPECT_NE(mLibrary->GetConfirmOverwritePopup(), nullptr);
    mLibrary->GetConfirmOverwritePopup()->ReportPositiveAction();
    // Exactly one command, because a compressor library has one target on this aux, as checked
    // near the start of the test.
    EXPECT_EQ(Client()->GetQueuedCommandCount(), queued + 1);
    EXPECT_EQ(Stored(eLibraryTypeComp), QStringList({"Bus Glue", "Late Glue", "bus glue"}));
}

TEST_F(LibraryFormTest, AFullMemoryRefusesStoreNew)
{
    // Numbers are padded to three digits, so 7 becomes "L007" and each name is different. The
    // libraries are Gate ones while the store below is PEQ: the limit counts user libraries of
    // different types together.
    for (int i = 0; i < cLibraryManagerClient::kMaxUserLibraries; ++i)
        Hold(QString("L%1").arg(i, 3, 10, QChar('0')).toLatin1().constData(), eLibraryLocationUser,
             eLibraryTypeGate);
    Select(Input(12));
    Make(eLibraryTypePEQ);
    StoreNew("One more");
    EXPECT_TRUE(mLibrary->GetMemoryErrorPopup()->IsDisplaying());
    EXPECT_EQ(PopupText(mLibrary->GetMemoryErrorPopup()), "Memory Error|Out of library memory");
    EXPECT_TRUE(Stored(eLibraryTypePEQ).isEmpty());
}

TEST_F(LibraryFormTest, OverwriteAndDeleteAskFirstAndLeaveFactoryLibrariesAlone)
{
    Hold("Warm", eLibraryLocationFactory, eLibraryTypePEQ);
    Hold("mine", eLibraryLocationUser, eLibraryTypePEQ);
    Select(Input(12));
    Make(eLibraryTypePEQ);
    // "mine" comes before "Warm", so sorting ignores case; by character code the capital W would
    // come first.
    EXPECT_EQ(Names(), QStringList({"mine", "Warm"}));
    SelectRow("Warm");
    EXPECT_TRUE(mLibrary->GetRecallButton()->isEnabled());
    EXPECT_FALSE(mLibrary->GetOverwriteButton()->isEnabled());
    EXPECT_FALSE(mLibrary->GetDeleteButton()->isEnabled());
    // Called directly, past the disabled keys, to show that the actions themselves refuse a
    // factory library.
    mLibrary->PerformDelete();
    mLibrary->PerformOverwrite();
    EXPECT_EQ(Stored(eLibraryTypePEQ, eLibraryLocationFactory), QStringList({"Warm"}));
    // Zero also shows that Hold puts libraries into the client without queueing a command.
    EXPECT_EQ(Client()->GetQueuedCommandCount(), 0);

    SelectRow("mine");
    ASSERT_TRUE(mLibrary->GetDeleteButton()->isEnabled());
    Press(mLibrary->GetDeleteButton());
    cPopupMessage* confirm = mLibrary->GetConfirmDeletePopup();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(PopupText(confirm), "Delete Library?|mine will be deleted.|Continue?");
    // After No the library must still be there; the key is then pressed again to reach the same
    // question and answer Yes.
    confirm->ReportNegativeAction();
    EXPECT_EQ(Stored(eLibraryTypePEQ), QStringList({"mine"}));
    Press(mLibrary->GetDeleteButton());
    ASSERT_TRUE(mLibrary->GetConfirmDeletePopup()->IsDisplaying());
    mLibrary->GetConfirmDeletePopup()->ReportPositiveAction();
    EXPECT_TRUE(Stored(eLibraryTypePEQ).isEmpty());
    // The client has already dropped the library; the list is read once pending events have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(Names(), QStringList({"Warm"}));

    // An empty list offers neither Overwrite nor Delete; asked all the same
    // (an external control), each says what is missing.
    Client()->RemoveLibrariesByLocation(eLibraryLocationFactory);
    mLibrary->LibrariesChanged();
    EXPECT_TRUE(Names().isEmpty());
    for (cSwitchWidget* key : {mLibrary->GetRecallButton(), mLibrary->GetOverwriteButton(), mLibrary->GetDeleteButton()})
        EXPECT_FALSE(key->isEnabled()) << key->objectName().toStdString();
    EXPECT_TRUE(mLibrary->GetStoreNewButton()->isEnabled());
    // Clicks on disabled keys are ignored, so no error popup may appear. The handlers are then
    // called directly, which is the way past the disabled state.
    QTest::mouseClick(mLibrary->GetOverwriteButton(), Qt::LeftButton);
    QTest::mouseClick(mLibrary->GetDeleteButton(), Qt::LeftButton);
    EXPECT_FALSE(mLibrary->GetOverwriteErrorPopup()->IsDisplaying());
    EXPECT_FALSE(mLibrary->GetDeleteErrorPopup()->IsDisplaying());
    mLibrary->OverwriteButtonClicked();
    EXPECT_TRUE(mLibrary->GetOverwriteErrorPopup()->IsDisplaying());
    mLibrary->GetOverwriteErrorPopup()->Close();
    mLibrary->DeleteButtonClicked();
    EXPECT_TRUE(mLibrary->GetDeleteErrorPopup()->IsDisplaying());
    mLibrary->GetDeleteErrorPopup()->Close();

    // A user library stored again: selected, it can be replaced or deleted.
    Hold("again", eLibraryLocationUser, eLibraryTypePEQ);
    mLibrary->LibrariesChanged();
    SelectRow("again");
    EXPECT_TRUE(mLibrary->GetOverwriteButton()->isEnabled());
    EXPECT_TRUE(mLibrary->GetDeleteButton()->isEnabled());
}

TEST_F(LibraryFormTest, TheListSortsAllLocationsAndKeepsItsSelectionAcrossARefresh)
{
    // One name in two locations and one library of another type: the list must show both "Delta"
    // rows and leave the PEQ library out.
    Hold("beta", eLibraryLocationFactory, eLibraryTypeGEQ);
    Hold("Delta", eLibraryLocationUser, eLibraryTypeGEQ);
    Hold("Delta", eLibraryLocationUSB, eLibraryTypeGEQ);
    Hold("Other type", eLibraryLocationUser, eLibraryTypePEQ);
    Select(FirstOf(eStereoAuxChannelStrip));
    Make(eLibraryTypeGEQ);
    EXPECT_EQ(Names(), QStringList({"beta", "Delta", "Delta"}));
    EXPECT_EQ(mLibrary->GetList()->GetSelectedIndex(), 0);
    // The two rows read alike, so only the key with its location can choose the USB one.
    mLibrary->SelectLibraryByNameAndLocation(sLibraryKey("Delta", eLibraryLocationUSB, eLibraryTypeGEQ));
    const cLibraryListWidgetPainter* selected = mLibrary->GetPainters().at(mLibrary->GetList()->GetSelectedIndex());
    EXPECT_EQ(selected->GetLibraryKey().mLocation, eLibraryLocationUSB);

    // "alpha" sorts to the top and moves the other rows down by one, so a selection kept by row
    // number would land on a different library.
    Hold("alpha", eLibraryLocationUser, eLibraryTypeGEQ);
    emit Client()->LibraryChangedSignal(eLibraryLocationUser);
    QCoreApplication::processEvents();
    EXPECT_EQ(Names().first(), "alpha");
    // The painter is looked up again through the current index after the refresh, and its whole
    // key is compared: name, location and type.
    selected = mLibrary->GetPainters().at(mLibrary->GetList()->GetSelectedIndex());
    EXPECT_EQ(selected->GetLibraryKey(), sLibraryKey("Delta", eLibraryLocationUSB, eLibraryTypeGEQ));
    Client()->RemoveLibrariesByLocation(eLibraryLocationUSB);
    mLibrary->LibrariesChanged();
    // The selected library went with its location, so the selection falls back to the first row.
    EXPECT_EQ(mLibrary->GetList()->GetSelectedIndex(), 0);
}

TEST_F(LibraryFormTest, TheSurfaceKeyFollowsThePageAndAChannelThatSuitsTheType)
{
    cLibraryFormIntermediate* intermediate = mHolder->GetLibraryFormIntermediate();
    ASSERT_NE(intermediate, nullptr);
    cChannel* aux = FirstOf(eMonoAuxChannelStrip);
    Select(aux);
    // Built without Make so that both spies are connected before the page is shown and the first
    // signals are not missed.
    mPage = new cLibraryTestPage(nullptr);
    mLibrary = new cLibraryForm(mPage, eLibraryTypeMix);
    QSignalSpy disabled(mLibrary, &cLibraryForm::LibrarySwitchDisabled);
    QSignalSpy closed(mLibrary, &cPopupMenuBase::IsClosedHasChanged);
    Show(mPage);
    // An offset of 40 makes the page's and the layer's coordinates differ; without it the check of
    // the layer rectangle could not tell them apart.
    mPage->move(0, 40);
    mHolderWidget->AboutToShowForm();
    ASSERT_TRUE(mLibrary->IsOwnerShown());
    ASSERT_FALSE(disabled.isEmpty());
    // The first value says whether the key is disabled; the second stays false throughout this
    // test.
    EXPECT_EQ(disabled.last(), QVariantList({false, false}));
    EXPECT_FALSE(intermediate->IsDisabled());

    // The key opens it on the page's layer, moved by the page's offset.
    emit intermediate->LibrarySwitchStatusChanged(true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(mLibrary->IsPopupOpen());
    // One signal for one opening, carrying false because the menu is no longer closed.
    ASSERT_EQ(closed.count(), 1);
    EXPECT_FALSE(closed.at(0).at(0).toBool());
    const sLayeredWidgetDetail* detail = LayerDetail();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(int(detail->mLayer), 3);
    EXPECT_TRUE(detail->mBlocking);
    // The browser sits at (225, 0) in its page, and the page's offset of (0, 40) makes that (225,
    // 40) on the layer.
    EXPECT_EQ(detail->mRect, QRect(225, 40, 340, 560));

    // An input does not suit a mix library: the browser closes, the key goes off.
    Select(Input(2));
    // A channel that does not suit the type is not kept: the browser holds null, which also turns
    // off Store New.
    EXPECT_EQ(mLibrary->GetChannel(), nullptr);
    EXPECT_FALSE(mLibrary->IsPopupOpen());
    EXPECT_TRUE(mLibrary->IsLibrarySwitchDisabled());
    EXPECT_EQ(disabled.last(), QVariantList({true, false}));
    EXPECT_FALSE(mLibrary->GetStoreNewButton()->isEnabled());
    // Ends the closing at once. Only then is it certain that the browser is off the layer, a child
    // of its page again and back at (225, 0), without the 40 of the layer.
    mLibrary->FinishedClosing();
    EXPECT_EQ(LayerDetail(), nullptr);
    EXPECT_EQ(mLibrary->parent(), mPage);
    EXPECT_EQ(mLibrary->pos(), QPoint(225, 0));
    // The key's signal still arrives, but a disabled browser must not open on it.
    emit intermediate->LibrarySwitchStatusChanged(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(mLibrary->IsPopupOpen());
    // Back on a mix while the page is shown: the key acts again.
    Select(aux);
    EXPECT_FALSE(mLibrary->IsLibrarySwitchDisabled());
    EXPECT_EQ(disabled.last(), QVariantList({false, false}));
    EXPECT_TRUE(mLibrary->GetStoreNewButton()->isEnabled());

    // Hidden, the page's browser leaves the key alone.
    mHolderWidget->AboutToHideForm();
    // The aux still suits the type; here the key goes off purely because the page is hidden.
    EXPECT_EQ(disabled.last(), QVariantList({true, false}));
    emit intermediate->LibrarySwitchStatusChanged(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(mLibrary->IsPopupOpen());
    EXPECT_TRUE(intermediate->IsDisabled());
    // A change of user closes an open browser.
    mHolderWidget->AboutToShowForm();
    mLibrary->SetPopupState(true);
    emit mHolder->GetUIUserProfileManager()->CurrentUserChanged(2);
    // Checks that closing has begun, not that it has finished.
    EXPECT_TRUE(mLibrary->IsClosing());
}

TEST_F(LibraryFormTest, TheBallisticsLibraryWantsNoChannelAndStoresTheSurfacesRepeater)
{
    Select(Input(4));
    Make(eLibraryTypeBallistics);
    // Input 4 is selected, yet the browser keeps no channel, and Store New stays enabled because
    // this type does not need one.
    EXPECT_EQ(mLibrary->GetChannel(), nullptr);
    EXPECT_TRUE(mLibrary->GetStoreNewButton()->isEnabled());
    EXPECT_FALSE(mLibrary->IsLibrarySwitchDisabled());
    // The target is a fixed name and not one taken from a channel.
    EXPECT_EQ(mLibrary->GetAllLibraryObjectTargetNamesForStore(), QList<QString>({"Metering Repeater"}));
    // A channel chosen while it is open still closes it.
    mLibrary->SetPopupState(true);
    Select(Input(9));
    EXPECT_FALSE(mLibrary->IsPopupOpen());
    // The key goes off although Store New stays on: the first follows the selection, the second
    // whether the library has what it needs to store.
    EXPECT_TRUE(mLibrary->IsLibrarySwitchDisabled());
    EXPECT_TRUE(mLibrary->GetStoreNewButton()->isEnabled());
}

TEST_F(LibraryFormTest, APageGoingWithItsBrowserParkedOpenOrClosedTakesTheBrowserAlong)
{
    struct Case { bool pageShown; bool open; };
    // The four combinations cover both owners of the browser. Only a shown page with an open
    // browser hands it to the holder's layer; in the other three it stays a child of its page.
    const Case cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "shown " << c.pageShown << " open " << c.open);
        auto* screen = new cFormBase(nullptr);
        cFormHolder holder(eTouchScreenUnified, screen, QSize(790, 600));
        auto* page = new cLibraryTestPage(screen);
        page->SetFormHolder(&holder);
        // The page is a child of the holder's screen and not its form, so it is told directly that
        // it is being shown.
        if (c.pageShown)
            page->AboutToShowForm();
        // A QPointer turns null when the object is destroyed, so the test can ask about the
        // browser after its page has gone.
        QPointer<cLibraryForm> library = new cLibraryForm(page, eLibraryTypePEQ);
        EXPECT_EQ(library->GetOwner(), page);
        library->SetPopupState(c.open);
        ASSERT_EQ(library->IsPopupOpen(), c.open);
        // Open on a shown page, the browser stands on the holder's layer,
        // no child of its page.
        const bool onHolder = c.pageShown && c.open;
        EXPECT_EQ(holder.GetLayout()->LayerWidgets(cLibraryForm::kLayer).contains(library.data()), onHolder);
        EXPECT_EQ(library->parent() == page, !onHolder);

        delete page;
        // Carries out deletions put off with deleteLater. A browser on the holder's layer is no
        // child of the page, so deleting the page does not remove it through Qt's parent
        // ownership.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(library.isNull());
        EXPECT_TRUE(holder.GetLayout()->LayerWidgets(cLibraryForm::kLayer).isEmpty());
    }
}

TEST_F(LibraryFormTest, DeletedWhileOpenOnAWholePageItLeavesThePagesLayer)
{
    auto* screen = new cFormBase(nullptr);
    cFormHolder holder(eTouchScreenUnified, screen, QSize(790, 600));
    auto* page = new cLibraryTestPage(screen);
    page->SetFormHolder(&holder);
    page->AboutToShowForm();
    auto* library = new cLibraryForm(page, eLibraryTypeGate);
    // Opened, closed and opened again before the delete, so the layer entry is shown to be added
    // and removed in normal use first.
    library->SetPopupState(true);
    ASSERT_EQ(page->GetLocalLayerWidgets().size(), 1);
    library->SetPopupState(false);
    EXPECT_TRUE(page->GetLocalLayerWidgets().isEmpty());
    EXPECT_EQ(library->parent(), page);
    library->SetPopupState(true);
    delete library;
    // Checked before any deferred deletion runs, so the browser's own destructor must have removed
    // the page's entry; the page lives on and would otherwise keep a pointer to a deleted widget.
    EXPECT_TRUE(page->GetLocalLayerWidgets().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The holder's layer is checked after the deferred deletions, so whatever was put off for
    // later has gone as well.
    EXPECT_TRUE(holder.GetLayout()->LayerWidgets(cLibraryForm::kLayer).isEmpty());
}

} // namespace
