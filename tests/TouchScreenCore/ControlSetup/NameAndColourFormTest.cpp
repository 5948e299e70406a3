// The names and colours page on the interface's name and colour manager:
// one channel or a range of a type, names and colours handed over as one
// batch (a stereo input pair both, a range ending on a pair its right
// channel too), the resets and their questions, the wedge and IEM names
// held, the permission of each type, and the listening for the one channel
// shown.
#include "KRX/TouchScreen/Forms/Setup/Control/NameAndColourForm.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Core/ChannelColourSelectWidget.h"
#include "KRX/TouchScreen/Forms/NamePopup.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "../ChannelModelTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <memory>

namespace {

class NameAndColourFormTest : public cChannelModelTest
{
protected:
    void SetUp() override
    {
        cChannelModelTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        mNames = mHolder->GetUINameColourManager();
        ASSERT_NE(mNames, nullptr);
        mPage = new cNameAndColourForm(nullptr);
        mHolderWidget = std::make_unique<cFormHolder>(eTouchScreenUnified, mPage, QSize(790, 600));
        mHolderWidget->show();
        // As the hub does when its tab shows the page: its layers go up.
        mPage->AboutToShowForm();
        Pump();
    }
    void DestroyObjects() override
    {
        mHolderWidget.reset();
        cChannelModelTest::DestroyObjects();
    }
    // Inputs 5 and 6 (pair 2) and 9 and 10 (pair 4) are stereo.
    std::vector<int> StereoPairs() const override { return {2, 4}; }

    void Select(UWORD start, UWORD end)
    {
        mPage->GetEndRepresenter()->SetSelectedData(end);
        mPage->GetStartRepresenter()->SetSelectedData(start);
        Pump();
    }
    void ChooseType(int position)
    {
        mPage->GetTypeList()->SetCurrentIndex(position);
        Pump();
    }
    QString Colours(eChannelStripType type, int first, int last)
    {
        QStringList colours;
        for (int n = first; n <= last; ++n)
            colours << QString::number(int(mNames->GetLCDBacklightColour(type, UBYTE(n))));
        return colours.join(',');
    }
    const Ui_cNameAndColourForm& Ui() const { return mPage->GetUi(); }
    // A drag of the start control to the right in steps of `pixels`. The
    // control's driver reads it on the tick: a slow drag is ticked after each
    // move, a quick flick is let go before the next tick comes.
    void DragStart(int steps, int pixels, bool tickedWhileHeld)
    {
        QWidget* control = mPage->GetStartControl();
        const auto send = [control](QEvent::Type type, QPoint at, Qt::MouseButton changed, Qt::MouseButtons held) {
            QMouseEvent event(type, at, control->mapToGlobal(at), changed, held, Qt::NoModifier);
            QApplication::sendEvent(control, &event);
        };
        const QPoint from = control->rect().center();
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int step = 1; step <= steps; ++step) {
            send(QEvent::MouseMove, from + QPoint(step * pixels, 0), Qt::NoButton, Qt::LeftButton);
            if (tickedWhileHeld) {
                Tick(1);
                Pump();
            }
        }
        send(QEvent::MouseButtonRelease, from + QPoint(steps * pixels, 0), Qt::LeftButton, Qt::NoButton);
        Tick(1);
        Pump();
    }
    // The question's Yes (0) or No (1), touched as the user would.
    void Answer(cPopupMessage* popup, int button)
    {
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->IsDisplaying());
        ASSERT_GT(popup->GetButtons().size(), button);
        Tap(popup->GetButtons().at(button));
        Pump();
    }

    cUINameColourManager* mNames = nullptr;
    cNameAndColourForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolderWidget;
};

TEST_F(NameAndColourFormTest, OneChannelShowsItsNameAndColourAndIsListenedToARangeIsNot)
{
    mNames->SetName({eInputChannelStrip, 0}, "Kick");
    mNames->SetColour({eInputChannelStrip, 0}, eLCDBacklightBlue);
    mNames->SetColour({eInputChannelStrip, 2}, eLCDBacklightRed);
    ChooseType(3);
    ChooseType(0);
    EXPECT_EQ(mPage->GetChannelType(), eInputChannelStrip);
    EXPECT_EQ(mPage->objectName().toStdString(), "cNameAndColourForm");
    EXPECT_EQ(mPage->GetHelpTag().toStdString(), "NameAndColour");
    EXPECT_EQ(Ui().mNameEditButton->GetLabelText().toStdString(), "Kick");
    EXPECT_TRUE(Ui().mNameEditButton->isEnabled());
    EXPECT_EQ(Ui().mColourSelect->GetSelectedColour(), eLCDBacklightBlue);
    EXPECT_TRUE(mPage->IsListening());
    const int listeners = mNames->NumberOfNameListeners({eInputChannelStrip, 0});
    EXPECT_GE(listeners, 1);

    // A name given elsewhere for the channel shown reaches the button.
    mNames->SetName({eInputChannelStrip, 0}, "BD");
    EXPECT_EQ(Ui().mNameEditButton->GetLabelText().toStdString(), "BD");

    Select(0, 2);
    EXPECT_EQ(mPage->GetStartChannel(), 0);
    EXPECT_EQ(mPage->GetEndChannel(), 2);
    EXPECT_EQ(Ui().mNameEditButton->GetLabelText().toStdString(), "");
    EXPECT_FALSE(Ui().mNameEditButton->isEnabled());
    EXPECT_EQ(Ui().mColourSelect->GetSelectedColour(), eLCDBacklightGreen) << "the type's default colour";
    EXPECT_FALSE(mPage->IsListening());
    EXPECT_EQ(mNames->NumberOfNameListeners({eInputChannelStrip, 0}), listeners - 1);
    EXPECT_EQ(mPage->SelectedChannelsString().toStdString(), "Input Channels 1 to 3");

    // A report for a key the page does not show is logged and shown all the same.
    Select(2, 2);
    ExpectError("Listening to wrong channel strip key");
    mPage->NameChanged({eMonoAuxChannelStrip, 4}, "Odd");
    VerifyAndClearErrors();
    EXPECT_EQ(Ui().mNameEditButton->GetLabelText().toStdString(), "Odd");
}

TEST_F(NameAndColourFormTest, ColoursGoToTheWholeRangeAndTheRightChannelOfAPairEndingIt)
{
    struct sCase {
        UWORD mStart, mEnd;
        const char* mColours; // inputs 1 to 11 afterwards
    };
    // Ranges: within mono inputs, ending on the pair 5/6 (its right channel
    // too), a single stereo pair (both), and starting on a pair.
    for (const sCase& c : {sCase{0, 2, "5,5,5,2,2,2,2,2,2,2,2"}, sCase{2, 4, "2,2,5,5,5,5,2,2,2,2,2"},
                           sCase{8, 8, "2,2,2,2,2,2,2,2,5,5,2"}, sCase{4, 6, "2,2,2,2,5,5,5,2,2,2,2"}}) {
        SCOPED_TRACE(QString("%1-%2").arg(c.mStart).arg(c.mEnd).toStdString());
        QList<cUINameColourManager::sUINCMColourTask> reset;
        for (int n = 0; n < 11; ++n)
            reset.append({sChannelStripKey(eInputChannelStrip, UBYTE(n)), eLCDBacklightGreen});
        mNames->PerformColourTasks(reset);
        Select(c.mStart, c.mEnd);
        emit Ui().mColourSelect->UserColourSelection(eLCDBacklightMagenta);
        EXPECT_EQ(Colours(eInputChannelStrip, 0, 10).toStdString(), c.mColours);
        EXPECT_EQ(Ui().mColourSelect->GetSelectedColour(), eLCDBacklightMagenta);
    }
}

TEST_F(NameAndColourFormTest, ANewNameGoesToBothChannelsOfAStereoPairAndResetsAskFirst)
{
    // Input 5 stands for the stereo pair 5/6.
    Select(4, 4);
    EXPECT_EQ(mPage->SelectedChannelsString().toStdString(), "Input Channel 5/6");
    Tap(Ui().mNameEditButton);
    Pump();
    EXPECT_TRUE(mPage->GetNamePopup()->isVisible());
    emit mPage->GetNamePopup()->NameApplied("Keys");
    Pump();
    // Each channel's own entry, not the read that gives a pair's right channel its left's.
    EXPECT_EQ(mNames->GetNames(eInputChannelStrip)[4].toStdString(), "Keys");
    EXPECT_EQ(mNames->GetNames(eInputChannelStrip)[5].toStdString(), "Keys");
    EXPECT_EQ(Ui().mNameEditButton->GetLabelText().toStdString(), "Keys");

    // A name reset over 1 to 5/6 asks first; No keeps, Yes resets them all.
    for (int n : {0, 2})
        mNames->SetName({eInputChannelStrip, UBYTE(n)}, "Tom");
    Select(0, 4);
    Tap(Ui().mNameResetButton);
    Pump();
    cPopupMessage* question = mPage->GetNameResetPopup();
    ASSERT_NE(question, nullptr);
    Answer(question, 1);
    EXPECT_EQ(mNames->GetName(eInputChannelStrip, 0).toStdString(), "Tom");
    Tap(Ui().mNameResetButton);
    Pump();
    EXPECT_NE(mPage->GetNameResetPopup(), nullptr);
    Answer(mPage->GetNameResetPopup(), 0);
    EXPECT_EQ(mNames->GetName(eInputChannelStrip, 0).toStdString(), "1");
    EXPECT_EQ(mNames->GetName(eInputChannelStrip, 2).toStdString(), "3");
    EXPECT_EQ(mNames->GetName(eInputChannelStrip, 4).toStdString(), "5");
    EXPECT_EQ(mNames->GetNames(eInputChannelStrip)[5].toStdString(), "6") << "the pair's right channel";
}

TEST_F(NameAndColourFormTest, TheColourResetNamesTheTypesDefaultAndSetsIt)
{
    struct sCase {
        int mPosition;
        eChannelStripType mType;
        const char* mText;
        eLCDBacklightColours mDefault;
    };
    for (const sCase& c : {sCase{0, eInputChannelStrip, "Reset the colour of Input Channel 2 to Green.\nContinue?",
                                 eLCDBacklightGreen},
                           sCase{14, eMIDIChannelStrip, "Reset the colour of MIDI Channel 2 to White.\nContinue?",
                                 eLCDBacklightWhite}}) {
        SCOPED_TRACE(c.mPosition);
        ChooseType(c.mPosition);
        Select(1, 1);
        mNames->SetColour({c.mType, 1}, eLCDBacklightCyan);
        EXPECT_EQ(mPage->ColourResetMessage().toStdString(), c.mText);
        Tap(Ui().mColourResetButton);
        Pump();
        Answer(mPage->GetColourResetPopup(), 0);
        EXPECT_EQ(mNames->GetLCDBacklightColour(c.mType, 1), c.mDefault);
        EXPECT_EQ(Ui().mColourSelect->GetSelectedColour(), c.mDefault);
    }
}

TEST_F(NameAndColourFormTest, TheWedgeAndIEMNamesAreHeldAndEachTypeHasItsPermission)
{
    struct sCase {
        int mPosition;
        eUserPermissions mPermission;
        bool mNamesOpen;
    };
    for (const sCase& c : {sCase{0, eUP_InputNameAndColour, true}, sCase{4, eUP_MixNameAndColour, true},
                           sCase{10, eUP_FXNameAndColour, true}, sCase{11, eUP_DCANameAndColour, true},
                           sCase{12, eUP_AudioSettings, false}, sCase{13, eUP_AudioSettings, false},
                           sCase{14, eUP_MIDINameAndColour, true}}) {
        SCOPED_TRACE(c.mPosition);
        ChooseType(c.mPosition);
        Select(0, 0);
        EXPECT_EQ(mPage->GetChannelType(), cNameAndColourForm::kTypes[c.mPosition].mType);
        EXPECT_EQ(Ui().mNameEditButton->isEnabled(), c.mNamesOpen);
        EXPECT_EQ(Ui().mNameResetButton->isEnabled(), c.mNamesOpen);
        EXPECT_EQ(mPage->GetColourSelectBlock()->GetPermission(), c.mPermission);
    }
    // The wedge's colour can still be set.
    ChooseType(12);
    emit Ui().mColourSelect->UserColourSelection(eLCDBacklightYellow);
    EXPECT_EQ(mNames->GetLCDBacklightColour(eMonoWedgeChannelStrip, 0), eLCDBacklightYellow);
}

TEST_F(NameAndColourFormTest, SelectAllTakesTheWholeTypeAndAOneChannelTypeHidesTheRange)
{
    ChooseType(3);
    Select(2, 2);
    // As a drag of the start does: the end may not go below the start.
    mPage->GetEndRepresenter()->SetMinimumDataAndValue(2);
    Tap(Ui().mSelectAllButton);
    Pump();
    EXPECT_EQ(mPage->GetStartChannel(), 0);
    EXPECT_EQ(mPage->GetEndChannel(), mPage->GetEndRepresenter()->GetMax());
    EXPECT_GT(mPage->GetEndChannel(), 0);
    EXPECT_FALSE(mPage->IsListening());
    // The whole type is selectable again: the end control reaches down to the first channel.
    EXPECT_EQ(mPage->GetEndRepresenter()->GetRangeMinimum(), mPage->GetEndRepresenter()->GetValue(0));
    EXPECT_TRUE(Ui().mRangeStartEdit->isVisibleTo(mPage));

    // The monitor's one stereo IEM has one entry: no range to pick.
    ChooseType(13);
    EXPECT_FALSE(Ui().mRangeStartEdit->isVisibleTo(mPage));
    EXPECT_FALSE(Ui().mRangeEndEdit->isVisibleTo(mPage));
    EXPECT_FALSE(Ui().mSelectAllButton->isVisibleTo(mPage));
    EXPECT_EQ(mPage->GetStartChannel(), mPage->GetEndChannel());
    EXPECT_TRUE(mPage->IsListening());
}

TEST_F(NameAndColourFormTest, DraggingTheStartPastTheEndCollapsesTheRangeHoweverQuickTheDrag)
{
    const struct
    {
        const char* mDrag;
        bool mTickedWhileHeld;
    } drags[] = {{"slow", true}, {"quick flick", false}};
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.mDrag);
        ChooseType(3); // Mono Aux
        Select(3, 8);
        DragStart(8, 30, drag.mTickedWhileHeld);
        const UWORD start = mPage->GetStartChannel();
        ASSERT_GT(start, 8) << "the drag takes the start past the end";
        EXPECT_EQ(mPage->GetEndChannel(), start);
        EXPECT_EQ(mPage->GetEndRepresenter()->GetSelectedData(), start);
        EXPECT_TRUE(mPage->IsListening()) << "one channel: its name is shown";

        // Drawn as the same one channel picked afresh.
        const QImage dragged = mHolderWidget->grab().toImage();
        Select(0, 0);
        ASSERT_NE(mHolderWidget->grab().toImage(), dragged);
        Select(start, start);
        EXPECT_EQ(mHolderWidget->grab().toImage(), dragged);

        // A start that then changes without a drag leaves the end alone.
        mPage->GetStartRepresenter()->SetSelectedData(2);
        Pump();
        EXPECT_EQ(mPage->GetStartChannel(), 2);
        EXPECT_EQ(mPage->GetEndChannel(), start);
        mPage->GetEndRepresenter()->SetMinimumDataAndValue(0);
        Pump();
    }
}

TEST_F(NameAndColourFormTest, AnotherTypeKeepsTheChannelsItAlsoHas)
{
    struct
    {
        UWORD mInput;
        int mTypePosition;
        UWORD mExpected;
    } const cases[] = {
        {11, 11, 11}, // Input 12 -> DCA 12
        {39, 3, 39},  // Input 40 -> Mono Aux 40
        {39, 11, 0},  // Input 40 -> DCA 1: the 24 DCAs have no 40th
    };
    mNames->SetName({eDCAChannelStrip, 11}, "Vox");
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 -> %2").arg(c.mInput).arg(c.mTypePosition).toStdString());
        ChooseType(0);
        Select(c.mInput, c.mInput);
        ASSERT_EQ(mPage->GetStartChannel(), c.mInput);
        ChooseType(c.mTypePosition);
        EXPECT_EQ(mPage->GetStartChannel(), c.mExpected);
        EXPECT_EQ(mPage->GetEndChannel(), c.mExpected);
        EXPECT_EQ(mPage->GetStartRepresenter()->GetSelectedData(), c.mExpected);
        EXPECT_EQ(mPage->GetEndRepresenter()->GetSelectedData(), c.mExpected);
    }
    // The channel kept is the one shown and named.
    ChooseType(0);
    Select(11, 11);
    ChooseType(11);
    EXPECT_EQ(Ui().mNameEditButton->GetLabelText().toStdString(), "Vox");
    EXPECT_TRUE(mPage->IsListening());

    // The page as drawn: the same as with DCA 12 picked on the page itself.
    const QImage kept = mHolderWidget->grab().toImage();
    Select(0, 0);
    ASSERT_NE(mHolderWidget->grab().toImage(), kept);
    Select(11, 11);
    EXPECT_EQ(mHolderWidget->grab().toImage(), kept);
}

} // namespace
