// The preamp page's source side over the real patch model: which entry and
// socket it shows for each kind of source, the dirty test behind Apply and
// Cancel, and what Apply patches for mono and stereo channels.
#include "KRX/TouchScreen/Forms/Processing/PreampForm.h"

#include "FrontEndPageTestSupport.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QStringList>

#include <memory>
#include <string>

namespace {

class PreampFormSourceTest : public cFrontEndPageTest
{
protected:
    void DestroyPages() override { mHolder.reset(); }

    // In a holder, so its popups have a layer; the holder owns it.
    cPreampForm* Page()
    {
        if (!mPage) {
            mPage = new cPreampForm(nullptr);
            mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, mPage, QSize(790, 600));
            Settle();
        }
        return mPage;
    }
    const Ui_cPreampForm& Ui() { return Page()->GetUi(); }
    cListSelectionWidget* List() { return Page()->GetVisibleSourceList(); }
    bool ApplyEnabled() { return Ui().mApplyButton->isEnabled(); }
    bool CancelEnabled() { return Ui().mCancelButton->isEnabled(); }
    // Chooses an entry in the visible list as the list's popup would.
    void Choose(int entry)
    {
        List()->SetCurrentIndex(entry);
        Settle();
    }
    // Moves the socket field to a value as a drag would.
    void ChooseSocket(UWORD data)
    {
        Page()->GetSocketRepresenter()->SetSelectedData(data);
        Settle();
    }
    cSocket* SocketAt(cSocket::eSocketLocation location, int index) const
    {
        const QList<cSocket*> list = mSockets->GetInputSockets(location);
        return index < list.size() ? list[index] : nullptr;
    }

    cPreampForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(PreampFormSourceTest, TheListsOfferTheFourteenSourcesInOrder)
{
    const char* const texts[] = {"Unassigned",         "MixRack Sockets",    "Surface Sockets",   "Surface Zv 5/6",
                                 "Surface I/O Port 4", "Surface I/O Port 5", "USB",               "MixRack Zv 1/2",
                                 "MixRack Zv 3/4",     "MixRack I/O Port 1", "MixRack I/O Port 2", "MixRack I/O Port 3",
                                 "Rack FX",            "SigGen"};
    Select(Input(2));
    for (cListSelectionWidget* list : {Ui().mSourceSelectMono, Ui().mSourceSelectStereo}) {
        ASSERT_EQ(list->Count(), 14);
        for (int i = 0; i < 14; ++i) {
            list->SetCurrentIndex(i);
            EXPECT_EQ(list->GetSelectedItemText(), texts[i]) << i;
        }
    }
    // Each entry with a socket list names its location; MixRack Xq has none.
    const int locations[] = {-1, 4, 0, 1, 2, 3, 11, 5, 6, 8, 9, 10, -1, -1};
    for (UBYTE i = 0; i < 14; ++i) {
        int location = -1;
        const bool has = cPreampForm::SocketLocationOfSourceSelect(i, location);
        EXPECT_EQ(has ? location : -1, locations[i]) << int(i);
    }
    // The shared texts stop at the last entry.
    for (UBYTE i = 0; i < 14; ++i)
        EXPECT_EQ(cPreampForm::SourceSelectText(i), texts[i]) << int(i);
    EXPECT_TRUE(cPreampForm::SourceSelectText(cPreampForm::kNumberOfSourceSelects).isEmpty());
    EXPECT_TRUE(cPreampForm::SourceSelectText(255).isEmpty());
    EXPECT_EQ(Page()->objectName(), "cPreampForm");
    EXPECT_EQ(Ui().mSourceSelectPanel->GetTitle(), "Source Select");
}

TEST_F(PreampFormSourceTest, EachSourceShowsItsEntryAndSocket)
{
    cChannel* mono = Input(2);
    Select(mono);
    struct sCase {
        std::string what;
        cAudioSendPoint* source;
        int entry;
        int socket;
    };
    std::vector<sCase> cases = {
        {"unassigned", mPoints->GetMutedChannelSendPoint(), 0, 0},
        {"FX output 5", Point(eAudioSourceFXOutput, 5), 12, 5},
        {"signal generator", Point(eAudioSourceMonitorDSP, 9), 13, 0},
        {"another monitor source", Point(eAudioSourceMonitorDSP, 3), 0, 0},
    };
    const struct {
        cSocket::eSocketLocation location;
        int entry;
    } sockets[] = {{cSocket::LOC_MIXRACK_LOCAL, 1},       {cSocket::LOC_SURFACE_LOCAL, 2},
                   {cSocket::LOC_SURFACE_CORVEX, 3},      {cSocket::LOC_SURFACE_IO_PORT_A, 4},
                   {cSocket::LOC_SURFACE_IO_PORT_B, 5},   {cSocket::LOC_SURFACE_USB, 6},
                   {cSocket::LOC_MIXRACK_CORVEX_12, 7},   {cSocket::LOC_MIXRACK_CORVEX_34, 8},
                   {cSocket::LOC_MIXRACK_IO_PORT_A, 9},   {cSocket::LOC_MIXRACK_IO_PORT_B, 10},
                   {cSocket::LOC_MIXRACK_IO_PORT_C, 11}};
    for (const auto& s : sockets) {
        const int count = mSockets->GetInputSockets(s.location).size();
        ASSERT_GT(count, 1) << int(s.location);
        // The last socket but one: a position, not just the first.
        cSocket* socket = SocketAt(s.location, count - 2);
        cases.push_back({socket->GetName().toStdString(), socket->GetSendPoint(), s.entry, count - 2});
    }
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        mono->SetInputSource(c.source, nullptr);
        Settle();
        ASSERT_EQ(SourceOf(mono), c.source);
        const cPreampForm::sSourceSettings settings = Page()->CalculateCurrentSourceSettings();
        EXPECT_EQ(int(settings.mSourceSelectIndex), c.entry);
        EXPECT_EQ(int(settings.mSocketIndex), c.socket);
        EXPECT_EQ(List()->CurrentIndex(), c.entry);
        EXPECT_EQ(Page()->GetSelectedSocketIndex(), c.socket);
        EXPECT_EQ(int(Page()->GetSocketRepresenter()->GetSelectedData()), c.socket);
        // What the page shows is the patch: nothing to apply or cancel.
        EXPECT_FALSE(ApplyEnabled());
        EXPECT_FALSE(CancelEnabled());
        const bool field = c.entry != 0 && c.entry != 13;
        EXPECT_EQ(Ui().mSocketField->isVisibleTo(Ui().mSourceSelectPanel), field);
    }
}

TEST_F(PreampFormSourceTest, AnotherEntryOrSocketMakesThePageDirtyAndGoingBackCleansIt)
{
    cChannel* mono = Input(2);
    mono->SetInputSource(SocketAt(cSocket::LOC_MIXRACK_LOCAL, 3)->GetSendPoint(), nullptr);
    Select(mono);
    ASSERT_EQ(List()->CurrentIndex(), 1);
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());

    ChooseSocket(6);
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_TRUE(CancelEnabled());
    ChooseSocket(3);
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());

    Choose(12);
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_TRUE(CancelEnabled());
    EXPECT_EQ(Ui().mSocketLabel->GetText(), "FX Output");

    // Cancel reads the patch back: entry and socket of the current source.
    Tap(Ui().mCancelButton);
    Settle();
    EXPECT_EQ(List()->CurrentIndex(), 1);
    EXPECT_EQ(Page()->GetSelectedSocketIndex(), 3);
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());
    EXPECT_EQ(SourceOf(mono), SocketAt(cSocket::LOC_MIXRACK_LOCAL, 3)->GetSendPoint());
}

TEST_F(PreampFormSourceTest, ApplyPatchesTheChoiceToTheChannelAndItsPartner)
{
    cChannel* left = Input(0);
    cChannel* right = Input(1);
    ASSERT_TRUE(left->IsStereo());
    ASSERT_EQ(left->GetPairedChannel(), right);
    Select(left);
    EXPECT_EQ(List(), Ui().mSourceSelectStereo);
    EXPECT_FALSE(Ui().mSourceSelectMono->isVisibleTo(Page()));

    struct sCase {
        const char* what;
        int entry;
        UWORD socket;
        cAudioSendPoint* expectedLeft;
        cAudioSendPoint* expectedRight;
    };
    const QList<cSocket*> zv = mSockets->GetInputSockets(cSocket::LOC_MIXRACK_CORVEX_12);
    ASSERT_GT(zv.size(), 5);
    const sCase cases[] = {
        {"FX outputs", 12, 4, Point(eAudioSourceFXOutput, 4), Point(eAudioSourceFXOutput, 5)},
        {"expander sockets", 7, 4, zv[4]->GetSendPoint(), zv[5]->GetSendPoint()},
        {"signal generator", 13, 0, Point(eAudioSourceMonitorDSP, 9), Point(eAudioSourceMonitorDSP, 9)},
        {"nothing", 0, 0, mPoints->GetMutedChannelSendPoint(), mPoints->GetMutedChannelSendPoint()},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        Choose(c.entry);
        if (c.entry != 0 && c.entry != 13)
            ChooseSocket(c.socket);
        ASSERT_TRUE(ApplyEnabled());
        Tap(Ui().mApplyButton);
        Settle();
        EXPECT_EQ(SourceOf(left), c.expectedLeft);
        EXPECT_EQ(SourceOf(right), c.expectedRight);
        // The patch came back and the page is clean again.
        EXPECT_EQ(List()->CurrentIndex(), c.entry);
        EXPECT_FALSE(ApplyEnabled());
        EXPECT_FALSE(CancelEnabled());
    }

    // A mono channel takes the left source only.
    cChannel* mono = Input(2);
    cAudioSendPoint* before = SourceOf(Input(3));
    Select(mono);
    Choose(12);
    ChooseSocket(7);
    Tap(Ui().mApplyButton);
    Settle();
    EXPECT_EQ(SourceOf(mono), Point(eAudioSourceFXOutput, 7));
    EXPECT_EQ(SourceOf(Input(3)), before);
}

TEST_F(PreampFormSourceTest, AStereoSocketRangeStopsBeforeTheLastSocketAndNothingPastItIsApplied)
{
    cChannel* left = Input(0);
    Select(left);
    Choose(9);
    const QList<cSocket*> sockets = mSockets->GetInputSockets(cSocket::LOC_MIXRACK_IO_PORT_A);
    const int count = sockets.size();
    ASSERT_GT(count, 2);
    cUserControlDataRepresenter* field = Page()->GetSocketRepresenter();
    // Pairs "1/2", "3/4", ...: the last pair starts one before the last socket.
    EXPECT_EQ(field->GetRangeMaximum(), field->GetValue(UWORD(count - 2)));
    ChooseSocket(UWORD(count - 2));
    EXPECT_EQ(int(field->GetSelectedData()), count - 2);
    Tap(Ui().mApplyButton);
    Settle();
    EXPECT_EQ(SourceOf(left), sockets[count - 2]->GetSendPoint());
    EXPECT_EQ(SourceOf(Input(1)), sockets[count - 1]->GetSendPoint());

    // Straight after a change of entry the field still holds the old
    // location's socket until its driver has the new one: Apply must not
    // reach past the two USB sockets with it.
    Choose(1);
    ChooseSocket(40);
    List()->SetCurrentIndex(6);
    ASSERT_GE(int(field->GetSelectedData()), 2);
    EXPECT_FALSE(Ui().mApplyButton->isEnabled());
    ExpectError("No source 40 of selection 6 to patch");
    Page()->ApplyPressed();
    EXPECT_EQ(SourceOf(left), sockets[count - 2]->GetSendPoint());
    // Once the field has caught up the choice is the first pair of USB sockets.
    Settle();
    EXPECT_EQ(int(field->GetSelectedData()), 0);
    EXPECT_TRUE(Ui().mApplyButton->isEnabled());
}

TEST_F(PreampFormSourceTest, ThePageFollowsPatchChangesOfItsOwnChannelOnly)
{
    cChannel* mono = Input(2);
    Select(mono);
    Page();
    Input(4)->SetInputSource(Point(eAudioSourceFXOutput, 2), nullptr);
    Settle();
    EXPECT_EQ(List()->CurrentIndex(), Page()->CalculateCurrentSourceSettings().mSourceSelectIndex);
    const int before = List()->CurrentIndex();
    EXPECT_NE(before, 12);

    // Patched elsewhere (a patch screen, a scene): the page shows it.
    mono->SetInputSource(Point(eAudioSourceFXOutput, 2), nullptr);
    Settle();
    EXPECT_EQ(List()->CurrentIndex(), 12);
    EXPECT_EQ(Page()->GetSelectedSocketIndex(), 2);
    EXPECT_FALSE(ApplyEnabled());

    // An edit in progress on this page survives a change of another channel.
    Choose(13);
    Input(4)->SetInputSource(Point(eAudioSourceFXOutput, 3), nullptr);
    Settle();
    EXPECT_EQ(List()->CurrentIndex(), 13);
    EXPECT_TRUE(ApplyEnabled());
}

TEST_F(PreampFormSourceTest, AnotherChannelOnTheSameKindOfSourceMovesTheSocketFieldStraightToItsSocket)
{
    cChannel* first = Input(2);
    cChannel* other = Input(4);
    first->SetInputSource(SocketAt(cSocket::LOC_MIXRACK_LOCAL, 3)->GetSendPoint(), nullptr);
    other->SetInputSource(SocketAt(cSocket::LOC_MIXRACK_LOCAL, 5)->GetSendPoint(), nullptr);
    Select(first);
    ASSERT_EQ(List()->CurrentIndex(), 1);
    cUserControlDataRepresenter* field = Page()->GetSocketRepresenter();
    QStringList shown;
    QObject guard;
    QObject::connect(field, &cUserControlDataRepresenter::TextChanged, &guard,
                     [&](const QString& text) { shown << text; });

    Select(other);
    EXPECT_EQ(List()->CurrentIndex(), 1);
    EXPECT_EQ(Page()->GetSelectedSocketIndex(), 5);
    EXPECT_EQ(field->GetText(), "6");
    // The socket it showed, then the new one once its driver has it: the
    // field is moved, not set up for the location again (set up, it was
    // posted the location's first socket and announced the old one twice).
    EXPECT_EQ(shown, QStringList({"4", "6"}));
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());
}

TEST_F(PreampFormSourceTest, ASourceChangedWhileAnotherChannelWasSelectedShowsWhenItIsSelected)
{
    cChannel* shownFirst = Input(2);
    cChannel* changed = Input(4);
    cChannel* stereo = Input(0);
    const QList<cSocket*> rack = mSockets->GetInputSockets(cSocket::LOC_MIXRACK_LOCAL);
    const QList<cSocket*> surface = mSockets->GetInputSockets(cSocket::LOC_SURFACE_LOCAL);
    ASSERT_GT(rack.size(), 9);
    ASSERT_GT(surface.size(), 4);
    // The pair's list already on the rack's sockets, as the mono list is.
    stereo->SetInputSource(rack[0]->GetSendPoint(), rack[1]->GetSendPoint());
    Select(stereo);
    ASSERT_EQ(Ui().mSourceSelectStereo->CurrentIndex(), 1);
    struct sCase {
        const char* what;
        cChannel* channel;
        cAudioSendPoint* left;
        cAudioSendPoint* right;
        int entry;
        int socket;
        const char* text;
        const char* label;
    };
    const sCase cases[] = {
        {"another rack socket", changed, rack[7]->GetSendPoint(), nullptr, 1, 7, "8", "Socket"},
        {"a surface socket", changed, surface[4]->GetSendPoint(), nullptr, 2, 4, "5", "Socket"},
        {"an FX output", changed, Point(eAudioSourceFXOutput, 2), nullptr, 12, 2, nullptr, "FX Output"},
        {"rack sockets in pairs", stereo, rack[8]->GetSendPoint(), rack[9]->GetSendPoint(), 1, 8, "9/10", "Socket"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        shownFirst->SetInputSource(rack[3]->GetSendPoint(), nullptr);
        Select(shownFirst);
        ASSERT_EQ(List()->CurrentIndex(), 1);
        ASSERT_EQ(Page()->GetSelectedSocketIndex(), 3);
        // Patched while the page shows another channel, then selected.
        c.channel->SetInputSource(c.left, c.right);
        Settle();
        EXPECT_EQ(Page()->GetSelectedSocketIndex(), 3);
        Select(c.channel);
        EXPECT_EQ(List()->CurrentIndex(), c.entry);
        EXPECT_EQ(int(Page()->GetSelectedSocketIndex()), c.socket);
        EXPECT_EQ(int(Page()->GetSocketRepresenter()->GetSelectedData()), c.socket);
        if (c.text)
            EXPECT_EQ(Page()->GetSocketRepresenter()->GetText(), c.text);
        EXPECT_EQ(Ui().mSocketLabel->GetText(), c.label);
        EXPECT_FALSE(ApplyEnabled());
        EXPECT_FALSE(CancelEnabled());
    }
}

TEST_F(PreampFormSourceTest, EntriesWithoutASocketListHaveNone)
{
    Select(Input(2));
    ExpectError("Unhandeled Source Select Index");
    for (UBYTE entry : {0, 6, 12, 13})
        EXPECT_TRUE(Page()->GetInputSocketsBySourceSelectIndex(entry).isEmpty()) << int(entry);
    EXPECT_EQ(Page()->GetInputSocketsBySourceSelectIndex(1), mSockets->GetInputSockets(cSocket::LOC_MIXRACK_LOCAL));
}

} // namespace
