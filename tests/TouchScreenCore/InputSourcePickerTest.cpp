// The shared input source picker over the real patch model, in both page
// kinds: the thirteen source types, the dirty test behind Apply and Cancel,
// the one patch task Apply makes, and the preamp controls and links that
// follow the chosen socket.
#include "KRX/TouchScreen/Forms/Setup/Audio/InputSourcePicker.h"

#include "FrontEndPageTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QFrame>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A page with nothing but the picker's widgets, as a page lays them out.
class cInputSourcePickerTestPage : public cFormBase
{
public:
    // The kind goes straight to the picker, while nameBase is the prefix that keeps the nine
    // object names apart: "Picker Test TB" gives "Picker Test TB List", "Picker Test TB Field" and
    // so on.
    cInputSourcePickerTestPage(cInputSourcePicker::ePageKind kind, const char* nameBase) : cFormBase(nullptr)
    {
        resize(790, 560);
        sInputSourcePickerWidgets w;
        w.mSourceList = new cListSelectionWidget(this);
        w.mSourceList->setObjectName("mSourceList");
        w.mSocketFrame = new QFrame(this);
        w.mSocketLabel = new cTextDisplay(w.mSocketFrame);
        w.mSocketField = new cValueWidget(w.mSocketFrame);
        w.mSocketDescription = new cTextDisplay(w.mSocketFrame);
        w.mApplyButton = new cSwitchWidget(this);
        w.mCancelButton = new cSwitchWidget(this);
        auto* panel = new QWidget(this);
        panel->setGeometry(0, 200, 400, 300);
        // These controls sit on a plain panel instead of directly on the page, because Shown()
        // asks a control's parent for its visibility.
        w.m48VSwitch = new cSwitchWidget(panel);
        w.mGainValue = new cValueWidget(panel);
        w.mPadSwitch = new cSwitchWidget(panel);
        w.mSceneSafeSwitch = new cSwitchWidget(panel);
        w.mTrimValue = new cValueWidget(panel);
        w.mTrimMeter = new cMeterWidget(panel);
        const std::string base = nameBase;
        // The order of the suffixes matters: the aggregate below takes the strings by index, so
        // moving one here would give a control another control's name.
        for (const char* what : {"List", "Field", "48V", "Gain", "Pad", "Exponent", "Safe", "Trim", "Meter"})
            mNames.push_back(base + " " + what);
        // The pointers are taken after the loop has finished, since a push_back that grows the
        // vector may move the strings and leave earlier c_str() pointers dangling.
        const sInputSourcePickerNames names = {mNames[0].c_str(), mNames[1].c_str(), mNames[2].c_str(),
                                               mNames[3].c_str(), mNames[4].c_str(), mNames[5].c_str(),
                                               mNames[6].c_str(), mNames[7].c_str(), mNames[8].c_str()};
        mPicker = new cInputSourcePicker(kind, w, this, names);
    }
    // Holds the characters that the names struct points to. As a member it outlives the
    // constructor, so the pointers stay valid after the picker has been built.
    std::vector<std::string> mNames;
    cInputSourcePicker* mPicker = nullptr;
};

class InputSourcePickerTest : public cFrontEndPageTest
{
protected:
    // Only the holder is reset. mPage keeps its old value, so Picker() would not build a second
    // page after this and must not be called again.
    void DestroyPages() override { mHolder.reset(); }

    // Builds the page on the first call and returns the same picker afterwards, so kind counts on
    // that first call alone. A talkback test must set mKindTalkback and then call
    // Picker(eTalkbackPage) before anything reaches W(), or it gets a PAFL page.
    cInputSourcePicker* Picker(cInputSourcePicker::ePageKind kind = cInputSourcePicker::ePAFLPage)
    {
        if (!mPage) {
            mPage = new cInputSourcePickerTestPage(kind, kind == cInputSourcePicker::ePAFLPage ? "Picker Test PAFL"
                                                                                                 : "Picker Test TB");
            mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, mPage, QSize(790, 600));
            mHolder->show();
            mPage->mPicker->SetReceivePoint(Target());
            Settle();
        }
        return mPage->mPicker;
    }
    // Follows mKindTalkback and not the kind given to Picker(), so a test has to set both to
    // match.
    cAudioReceivePoint* Target() const
    {
        return mKindTalkback ? mPoints->GetReceivePoint(TARGET_TALKBACK, 0)
                             : mPoints->GetReceivePoint(TARGET_PAFL_EXTERNAL_INPUT, 1);
    }
    // Goes through Picker(), so the first use in a test also builds the page, with the PAFL kind
    // by default.
    const sInputSourcePickerWidgets& W() { return Picker()->GetWidgets(); }
    // Patches through the point manager, past the picker. Called before the page exists, it sets
    // what the picker finds when built; called later, it tests that the picker follows a change
    // made elsewhere.
    void Patch(cAudioSendPoint* source)
    {
        mPoints->PerformTaskSetTargetToHaveSource(Target(), source);
        Settle();
    }
    // Sets the type before the number, because the socket numbers belong to the chosen type.
    // Nothing is applied, so the target keeps its source.
    void Choose(int type, int number)
    {
        W().mSourceList->SetCurrentIndex(type);
        Picker()->GetSocketRepresenter()->SetSelectedData(UWORD(number));
        Settle();
    }
    // Dirty() and Clean() are not opposites: with just one of the two buttons enabled both return
    // false, so a half-updated pair fails whichever is expected.
    bool Dirty() { return W().mApplyButton->isEnabled() && W().mCancelButton->isEnabled(); }
    bool Clean() { return !W().mApplyButton->isEnabled() && !W().mCancelButton->isEnabled(); }
    // Tests the parent, so a control hidden by itself would still count as shown. isVisibleTo()
    // answers relative to the page, whatever the state of the windows above it.
    bool Shown(QWidget* control) { return control->parentWidget()->isVisibleTo(mPage); }
    // The index counts from zero and is not checked against the list's size.
    cSocket* Socket(cSocket::eSocketLocation location, int index)
    {
        return mSockets->GetInputSockets(location)[index];
    }

    bool mKindTalkback = false;
    cInputSourcePickerTestPage* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(InputSourcePickerTest, TheListOffersThirteenSourceTypesAndMapsLocations)
{
    const char* const texts[] = {"Unassigned",         "MixRack Sockets",    "Surface Sockets",    "Surface Zv 5/6",
                                 "Surface I/O Port 4", "Surface I/O Port 5", "USB",                "MixRack Zv 1/2",
                                 "MixRack Zv 3/4",     "MixRack I/O Port 1", "MixRack I/O Port 2", "MixRack I/O Port 3",
                                 "FX Output"};
    cListSelectionWidget* list = W().mSourceList;
    ASSERT_EQ(list->Count(), 13);
    for (int i = 0; i < 12; ++i) {
        list->SetCurrentIndex(i);
        EXPECT_EQ(list->GetSelectedItemText(), texts[i]) << i;
    }
    // The last type is tested apart from the loop because its two texts differ: the list entry
    // reads "Rack FX" while the socket label reads "FX Output".
    list->SetCurrentIndex(12);
    EXPECT_EQ(list->GetSelectedItemText(), "Rack FX");
    EXPECT_EQ(W().mSocketLabel->GetText(), texts[12]);
    // Indexed by socket location, holding the list index expected for it: location 0 gives 2,
    // "Surface Sockets", and location 4 gives 1, "MixRack Sockets". Locations 7 and 12 have no
    // type and give -1. Types 0 and 12 never appear, as "Unassigned" and "Rack FX" stand for no
    // socket location.
    const int types[] = {2, 3, 4, 5, 1, 7, 8, -1, 9, 10, 11, 6, -1};
    for (int location = 0; location < 13; ++location)
        EXPECT_EQ(cInputSourcePicker::SourceTypeOfLocation(location), types[location]) << location;
    // Each socket type numbers its sockets as its own location does.
    EXPECT_EQ(Picker()->GetInputSocketsDataRepresenterBySourceSelectIndex(cInputSourcePicker::eMixRackSockets),
              mSockets->GetMixRackInputSocketsRepresentedData(false));
    EXPECT_EQ(Picker()->GetInputSocketsDataRepresenterBySourceSelectIndex(cInputSourcePicker::eSurfaceSockets),
              mSockets->GetSurfaceInputSocketsRepresentedData(false));
    EXPECT_EQ(Picker()->GetInputSocketsDataRepresenterBySourceSelectIndex(cInputSourcePicker::eMixRackIOPort3),
              mSockets->GetMixRackIOPortCInputSocketsRepresentedData(false));
    // A socket type's number runs to its last socket and no further.
    W().mSourceList->SetCurrentIndex(cInputSourcePicker::eMixRackIOPort3);
    Settle();
    cUserControlDataRepresenter* number = Picker()->GetSocketRepresenter();
    // An empty list would make size() - 1 negative and wrap in the UWORD cast below.
    ASSERT_FALSE(Picker()->GetSocketList().isEmpty());
    EXPECT_EQ(number->GetRangeMaximum(), number->GetValue(UWORD(Picker()->GetSocketList().size() - 1)));
}

TEST_F(InputSourcePickerTest, SameSocketIsCleanAnotherIsDirtyAndCancelReturns)
{
    // No page exists yet, so the first W() builds one whose target already has socket 4 as its
    // source.
    Patch(Socket(cSocket::LOC_MIXRACK_LOCAL, 4)->GetSendPoint());
    EXPECT_EQ(W().mSourceList->CurrentIndex(), 1);
    EXPECT_EQ(Picker()->GetSocketRepresenter()->GetSelectedData(), 4);
    EXPECT_TRUE(Clean());
    Choose(1, 5);
    EXPECT_TRUE(Dirty());
    // Choosing the patched socket again is enough to be clean without Cancel: the test compares
    // the choice with the patch and does not remember that something was touched.
    Choose(1, 4);
    EXPECT_TRUE(Clean());
    Choose(7, 0);
    EXPECT_TRUE(Dirty());
    EXPECT_TRUE(W().mSocketFrame->isVisibleTo(mPage));
    Tap(W().mCancelButton);
    Settle();
    EXPECT_EQ(W().mSourceList->CurrentIndex(), 1);
    EXPECT_EQ(Picker()->GetSocketRepresenter()->GetSelectedData(), 4);
    EXPECT_TRUE(Clean());
}

TEST_F(InputSourcePickerTest, ApplyMakesOnePatchTaskAndTheReportUpdatesThePicker)
{
    Patch(Socket(cSocket::LOC_MIXRACK_LOCAL, 4)->GetSendPoint());
    // The manager's last patch parameter carries the PAFL external inputs.
    cProbeNetObject* listener = Listen(UWORD(4096 + cAudioSendReceivePointManager::kNumberOfParameters - 1));
    Choose(2, 3);
    Tap(W().mApplyButton);
    Settle();
    // The listener was made after the set-up patch, so the single message is the one from Apply. A
    // picker that patched again on hearing the report would make it two.
    EXPECT_EQ(listener->DataReceivedWithMethod(4096).size(), 1u);
    EXPECT_EQ(Target()->GetSendPoint(), Socket(cSocket::LOC_SURFACE_LOCAL, 3)->GetSendPoint());
    EXPECT_EQ(Picker()->GetCurrentSocket(), Socket(cSocket::LOC_SURFACE_LOCAL, 3));
    EXPECT_TRUE(Clean());

    // An FX output: the preamp hides, the PAFL page keeps its trim.
    Choose(12, 7);
    Tap(W().mApplyButton);
    Settle();
    EXPECT_EQ(Target()->GetSendPoint(), Point(eAudioSourceFXOutput, 7));
    EXPECT_EQ(W().mSourceList->CurrentIndex(), 12);
    EXPECT_EQ(Picker()->GetSocketRepresenter()->GetSelectedData(), 7);
    EXPECT_FALSE(Shown(W().mGainValue));
    EXPECT_TRUE(Picker()->IsTrimShown());
    EXPECT_TRUE(Clean());

    // Unassigned: the frame and the trim hide.
    Choose(0, 0);
    Tap(W().mApplyButton);
    Settle();
    // An unassigned target still has a send point object, recognised by its parent type and not by
    // a null pointer.
    EXPECT_EQ(Target()->GetSendPoint()->GetParentType(), PARENT_NONE);
    EXPECT_FALSE(W().mSocketFrame->isVisibleTo(mPage));
    EXPECT_FALSE(Picker()->IsTrimShown());
    EXPECT_TRUE(Clean());
}

TEST_F(InputSourcePickerTest, PreampControlsAndLinksFollowTheSocket)
{
    cSocket* rack = Socket(cSocket::LOC_MIXRACK_LOCAL, 2);
    ASSERT_TRUE(rack->HasPreamp());
    Patch(rack->GetSendPoint());
    for (QWidget* control : {static_cast<QWidget*>(W().m48VSwitch), static_cast<QWidget*>(W().mGainValue),
                             static_cast<QWidget*>(W().mPadSwitch), static_cast<QWidget*>(W().mSceneSafeSwitch)})
        EXPECT_TRUE(Shown(control));
    // A refresh drops the preamp's links and makes them again; the scene
    // safe reaches the rack's manager at the socket's own parameter.
    Picker()->Refresh();
    const std::string preamp = rack->GetPreampName();
    std::vector<std::pair<std::string, UWORD>> made;
    // Read right after Refresh() and before Settle(). Removals are skipped, so a link that was
    // dropped and not made again is missing from the list and fails the checks below.
    for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands())
        if (!c.mRemove)
            made.emplace_back(c.mSourcePath, c.mSourceParameter);
    // The loop variable is a UWORD so that make_pair() yields the vector's element type. A count
    // above one passes, as several links may share a parameter.
    for (UWORD parameter : {0x1001, 0x1002, 0x1003})
        EXPECT_NE(std::count(made.begin(), made.end(), std::make_pair(preamp, parameter)), 0) << parameter;
    EXPECT_NE(std::count(made.begin(), made.end(), std::make_pair(std::string("Scene safe manager"),
                                                                    rack->GetSceneSafeParam())),
              0);
    Settle();
    // Sets the value at the rack's end, so the switch can show 1 only if the link really carries
    // it back to the page.
    mRackSafes->SetParameter(rack->GetSceneSafeParam(), {1}, true);
    Settle();
    EXPECT_EQ(W().mSceneSafeSwitch->GetCurrentState(), 1);

    // The surface's I/O port sockets have no preamp: nothing shown or linked.
    cSocket* port = Socket(cSocket::LOC_SURFACE_IO_PORT_A, 1);
    ASSERT_FALSE(port->CouldHavePreamp());
    Patch(port->GetSendPoint());
    EXPECT_EQ(W().mSourceList->CurrentIndex(), 4);
    EXPECT_FALSE(Shown(W().mGainValue));
    EXPECT_FALSE(Shown(W().mSceneSafeSwitch));
}

TEST_F(InputSourcePickerTest, USBShowsItsLocationTextOthersNone)
{
    Patch(Socket(cSocket::LOC_SURFACE_USB, 1)->GetSendPoint());
    EXPECT_EQ(W().mSourceList->CurrentIndex(), 6);
    EXPECT_EQ(W().mSocketDescription->GetText(), "USB Play");
    // The description follows the choice, not the patch: nothing is applied here, and the USB
    // socket is still the source.
    Choose(1, 1);
    EXPECT_EQ(W().mSocketDescription->GetText(), "");
}

TEST_F(InputSourcePickerTest, TalkbackKindHidesTheTrimWithThePreamp)
{
    mKindTalkback = true;
    Picker(cInputSourcePicker::eTalkbackPage);
    Patch(Socket(cSocket::LOC_MIXRACK_LOCAL, 1)->GetSendPoint());
    EXPECT_TRUE(Picker()->IsTrimShown());
    Patch(Point(eAudioSourceFXOutput, 3));
    EXPECT_EQ(W().mSourceList->CurrentIndex(), 12);
    // The same kind of source leaves the trim shown on the PAFL page, so this result depends on
    // the page kind.
    EXPECT_FALSE(Picker()->IsTrimShown());
    EXPECT_FALSE(Shown(W().mGainValue));
}

} // namespace

namespace {

// The talkback page numbers most locations plainly, so a number can stand
// past the chosen type's sockets; such a choice, or no source type at all, is
// refused on Apply: no patch task, the source kept.
TEST_F(InputSourcePickerTest, AnApplyOutsideTheListIsRefusedAndPatchesNothing)
{
    mKindTalkback = true;
    Picker(cInputSourcePicker::eTalkbackPage);
    cSocket* kept = Socket(cSocket::LOC_MIXRACK_LOCAL, 4);
    Patch(kept->GetSendPoint());
    cProbeNetObject* listener = Listen(UWORD(4096 + cAudioSendReceivePointManager::kNumberOfParameters - 1));
    struct sCase {
        int mType;
        int mNumber;
        const char* mError;
    };
    const sCase cases[] = {
        {6, 40, "No socket 40 of source type 6 to patch"},
        {3, 40, "No socket 40 of source type 3 to patch"},
        {-1, 0, "Unhandled selection, -1"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mError);
        Choose(c.mType, c.mNumber);
        // These checks make sure the choice was not clamped or changed on the way. Otherwise Apply
        // would be given a valid socket and the case would prove nothing.
        ASSERT_EQ(W().mSourceList->CurrentIndex(), c.mType);
        ASSERT_EQ(Picker()->GetSocketRepresenter()->GetSelectedData(), c.mNumber) << "the choice stands";
        if (c.mType >= 0)
            ASSERT_LE(Picker()->GetSocketList().size(), c.mNumber);
        // Has to come before Apply(), which reports the error; verifying inside the loop ties the
        // message to its own case.
        ExpectError(c.mError);
        // Called directly instead of tapping the button, so the refusal is tested whether or not
        // the button is enabled.
        Picker()->Apply();
        Settle();
        VerifyAndClearErrors();
        EXPECT_TRUE(listener->DataReceivedWithMethod(4096).empty());
        EXPECT_EQ(Target()->GetSendPoint(), kept->GetSendPoint());
    }
    // The first number past a type's sockets is refused as well.
    Choose(6, 0);
    // Numbers count from zero, so the size is itself the first invalid number: with two sockets, 0
    // and 1 exist and 2 is refused. Type 6 is chosen first so that the size is that of its own
    // list.
    const int past = Picker()->GetSocketList().size();
    Choose(6, past);
    ASSERT_EQ(Picker()->GetSocketRepresenter()->GetSelectedData(), past);
    ExpectError(QString("No socket %1 of source type 6 to patch").arg(past).toStdString());
    Picker()->Apply();
    Settle();
    VerifyAndClearErrors();
    EXPECT_EQ(Target()->GetSendPoint(), kept->GetSendPoint());
}

} // namespace
