// The channel picker, its mute-group variant and the mute group picker over a
// real channel model (worked-example configuration: 2 mono groups, 1 stereo
// group, 2 mono auxes, 1 stereo aux, 2 mono and 1 stereo matrix).
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "KRX/TouchScreen/Forms/ChannelSelectForm.h"
#include "KRX/TouchScreen/Forms/ChannelSelectWithMuteGroupsForm.h"
#include "KRX/TouchScreen/Forms/MuteGroupSelectForm.h"
#include "KRX/TouchScreen/Forms/NetObjectNameText.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QZNet/Core/RegistryRouter.h"
#include "ChannelModelTestSupport.h"
#include "TextFitTestSupport.h"

namespace {

// These tests run the channel pickers against a channel model built from a mixer configuration,
// choosing keys by call or by list row and checking the key, the labels and the signals that
// follow. What the pickers emit collects in mKeys and mValidity. A number chosen in a picker
// settles only on a later poll, so most checks of a settled key come after Pump(). An error the
// code is meant to log is announced with ExpectError before the call that logs it.
class ChannelSelectFormTest : public cChannelModelTest
{
protected:
    // The form owns the picker, so DestroyObjects deletes it with mForm while the holder and its
    // managers still stand. A test must not delete it or keep the pointer past its own body.
    template <typename tPicker>
    tPicker* Make(const QString& name)
    {
        auto* picker = new tPicker(mForm.get(), name, mForm.get());
        // Connected after construction and before any types are offered, so the first key selected
        // by Offer is recorded as well. The lambdas capture the fixture, which outlives the
        // picker.
        QObject::connect(picker, &cChannelSelectForm::SelectedChannelStripKeyChanged,
                         [this](sChannelStripKey key) { mKeys.push_back(key); });
        QObject::connect(picker, &cChannelSelectForm::SelectionValidityChanged,
                         [this](bool valid) { mValidity.push_back(valid); });
        return picker;
    }
    static void Offer(cChannelSelectForm* picker, std::vector<eChannelStripType> types, const QString& caption)
    {
        sChannelTypes list;
        // The list only borrows the storage of types, which ends with this call. An empty vector
        // gives a count of 0, and its pointer may then be null.
        list.mTypes = types.data();
        list.mCount = UWORD(types.size());
        picker->SetChannelTypes(list, caption);
    }
    // The list gives only the selected row's text, so each row is selected in turn and the old row
    // put back. With row 1 of 3 selected, it goes through 0, 1 and 2 and returns to 1.
    static QStringList Items(cChannelSelectForm* picker)
    {
        cListSelectionWidget* list = picker->Ui().mChannelTypeSelect;
        QStringList items;
        const int current = list->CurrentIndex();
        for (int i = 0; i < list->Count(); ++i) {
            // Without the block each step would reach the picker as a choice of type, changing the
            // very selection under test and filling mKeys.
            const QSignalBlocker block(list);
            list->SetCurrentIndex(i);
            items << list->GetSelectedItemText();
        }
        const QSignalBlocker block(list);
        list->SetCurrentIndex(current);
        return items;
    }
    static bool Registered(const QByteArray& name) { return gRegistryRouter->FindObjectByName(name) != nullptr; }

    // Keys in the order they were signalled: back() is the latest, and an unchanged size means
    // that nothing was signalled in between.
    std::vector<sChannelStripKey> mKeys;
    std::vector<bool> mValidity;
};

TEST_F(ChannelSelectFormTest, TypesAreOfferedOnceInTheirOrderAndTheSameListChangesNothing)
{
    cChannelSelectForm* picker = Make<cChannelSelectForm>("SoftkeySetupForm Channel");
    EXPECT_EQ(picker->objectName(), "SoftkeySetupForm Channel");
    EXPECT_EQ(picker->size(), QSize(478, 85));
    // A driver registers under the picker's name plus its own suffix. This picker's name already
    // ends in "Channel", hence the word twice. Two pickers with the same name would ask for the
    // same driver names.
    EXPECT_TRUE(Registered("SoftkeySetupForm Channel Channel Select Driver"));
    EXPECT_TRUE(Registered("SoftkeySetupForm Channel Channel Number Driver"));

    Offer(picker, {eInputChannelStrip, eMonoAuxChannelStrip, eDCAChannelStrip}, "Channel Type");
    EXPECT_EQ(Items(picker), QStringList({"Input", "Mono Aux", "DCA"}));
    EXPECT_EQ(picker->Ui().mChannelTypeLabel->GetText(), "Channel Type");
    // Offering types selects the first of them with number 0, without any choice by the user.
    EXPECT_EQ(picker->GetSelectedChannelStripKey(), sChannelStripKey(eInputChannelStrip, 0));
    EXPECT_TRUE(picker->IsListening());
    EXPECT_FALSE(picker->Ui().mValidImage->isVisibleTo(picker));
    EXPECT_TRUE(picker->HasChannelStripType(eMonoAuxChannelStrip));
    EXPECT_FALSE(picker->HasChannelStripType(eMainChannelStrip));

    // The same list again: no signal, not even the caption changes.
    mKeys.clear();
    // Created after the first offer, so it counts only what the repeated one emits.
    QSignalSpy controls(picker, &cChannelSelectForm::FormControlsChanged);
    Offer(picker, {eInputChannelStrip, eMonoAuxChannelStrip, eDCAChannelStrip}, "Other Caption");
    EXPECT_EQ(controls.count(), 0);
    EXPECT_TRUE(mKeys.empty());
    EXPECT_EQ(picker->Ui().mChannelTypeLabel->GetText(), "Channel Type");
    // Another order is another list.
    Offer(picker, {eMonoAuxChannelStrip, eInputChannelStrip, eDCAChannelStrip}, "Other Caption");
    EXPECT_EQ(Items(picker), QStringList({"Mono Aux", "Input", "DCA"}));
    EXPECT_EQ(picker->Ui().mChannelTypeLabel->GetText(), "Other Caption");
    // A new order starts the selection afresh at the head of the list; it does not stay on Input,
    // although Input is still offered.
    EXPECT_EQ(picker->GetSelectedChannelStripKey(), sChannelStripKey(eMonoAuxChannelStrip, 0));

    // A single type passed with true leaves one row and a disabled list, so the user can change
    // only the number. Reset() enables the list again.
    picker->SetChannelType(eMonoGroupChannelStrip, "Group", true);
    EXPECT_EQ(Items(picker), QStringList({"Mono Group"}));
    EXPECT_FALSE(picker->Ui().mChannelTypeSelect->isEnabled());
    picker->Reset();
    EXPECT_TRUE(picker->Ui().mChannelTypeSelect->isEnabled());
}

TEST_F(ChannelSelectFormTest, AKeyChosenElsewhereShowsItsNameAndBadKeysAreRefused)
{
    cChannelSelectForm* picker = Make<cChannelSelectForm>("Rotary Channel");
    Offer(picker, {eInputChannelStrip, eMonoAuxChannelStrip, eDCAChannelStrip}, "Type");
    mHolder->GetUINameColourManager()->SetName({eMonoAuxChannelStrip, 1}, "Wedges");
    Pump();
    cUINameColourManager* names = mHolder->GetUINameColourManager();
    // Other objects may listen to the same names, so the counts before the choice are the baseline
    // and only the difference is checked. The picker goes from Input 0 to Mono Aux 1 by way of
    // Mono Aux 0, and a listener left behind on that passing key would show as others0 + 1.
    const int others1 = names->NumberOfNameListeners({eMonoAuxChannelStrip, 1});
    const int others0 = names->NumberOfNameListeners({eMonoAuxChannelStrip, 0});
    const int colours1 = names->NumberOfColourListeners({eMonoAuxChannelStrip, 1});
    picker->SetSelectedChannelStripKey({eMonoAuxChannelStrip, 1});
    // The owner reads the key before the number box's value comes back on
    // the next poll: it holds the number asked for already.
    EXPECT_EQ(picker->GetSelectedChannelStripKey(), sChannelStripKey(eMonoAuxChannelStrip, 1));
    Pump();
    EXPECT_EQ(picker->GetSelectedChannelStripKey(), sChannelStripKey(eMonoAuxChannelStrip, 1));
    ASSERT_FALSE(mKeys.empty());
    EXPECT_EQ(mKeys.back(), sChannelStripKey(eMonoAuxChannelStrip, 1));
    EXPECT_EQ(picker->Ui().mChannelNameLabel->GetText(), "Wedges");
    EXPECT_EQ(names->NumberOfNameListeners({eMonoAuxChannelStrip, 1}), others1 + 1);
    EXPECT_EQ(names->NumberOfNameListeners({eMonoAuxChannelStrip, 0}), others0) << "the passing key is let go";
    EXPECT_EQ(names->NumberOfColourListeners({eMonoAuxChannelStrip, 1}), colours1 + 1);

    // A name reported for another key is logged and still shown.
    ExpectError("Linked to unknown Channel Strip Key");
    picker->NameChanged({eInputChannelStrip, 3}, "Odd");
    EXPECT_EQ(picker->Ui().mChannelNameLabel->GetText(), "Odd");

    const size_t before = mKeys.size();
    // The main is type 8 and was not offered. A refused type changes nothing at all: no signal,
    // and the old key stays.
    ExpectError("Channel type 8 not available in current selection");
    picker->SetSelectedChannelStripKey({eMainChannelStrip, 0});
    EXPECT_EQ(mKeys.size(), before);
    EXPECT_EQ(picker->GetSelectedChannelStripKey(), sChannelStripKey(eMonoAuxChannelStrip, 1));

    // The base picker does not know mute groups: the type is taken, the number refused.
    ExpectError("Channel type number 24 not available in current data selection");
    picker->SetSelectedChannelStripKey({eDCAChannelStrip, 24});
    Pump();
    // A refused number is not a refused key. DCA is on offer, so the type moves there and the
    // number falls back to 0, and the earlier Mono Aux 1 is not restored.
    EXPECT_EQ(picker->GetSelectedChannelStripKey(), sChannelStripKey(eDCAChannelStrip, 0));
    ExpectError("Channel type number 64 not available in current data selection");
    picker->SetSelectedChannelStripKey({eMonoAuxChannelStrip, 64});
    Pump();
    EXPECT_EQ(picker->GetSelectedChannelStripKey(), sChannelStripKey(eMonoAuxChannelStrip, 0));
}

TEST_F(ChannelSelectFormTest, LosingTheSelectedBusMovesToTheFirstNumberAndTheCrossFollowsValidity)
{
    cChannelSelectForm* picker = Make<cChannelSelectForm>("Remote Channel");
    Offer(picker, {eMonoAuxChannelStrip, eMonoMatrixChannelStrip}, "Type");
    // The second of two auxes is chosen so that the number can be lost while its type remains. The
    // fifth argument of the configurations below is the count of mono auxes: 2, then 1, then 0.
    picker->SetSelectedChannelStripKey({eMonoAuxChannelStrip, 1});
    Pump();
    ASSERT_EQ(picker->GetSelectedChannelStripKey(), sChannelStripKey(eMonoAuxChannelStrip, 1));
    // Still two auxes: the number is kept.
    ChangeMixerConfiguration(MakeMixerConfiguration(2, 1, 2, 1, 2, 1, eMainMixLR, 1, 1, 0));
    EXPECT_EQ(picker->GetSelectedChannelStripKey(), sChannelStripKey(eMonoAuxChannelStrip, 1));
    // One aux left: the box moves to the first.
    ChangeMixerConfiguration(MakeMixerConfiguration(2, 1, 2, 1, 1, 1, eMainMixLR, 1, 1, 0));
    // With one aux left only number 0 exists, so 1 cannot stand. ChangeMixerConfiguration pumps by
    // itself, so the key can be read at once.
    EXPECT_EQ(picker->GetSelectedChannelStripKey(), sChannelStripKey(eMonoAuxChannelStrip, 0));
    EXPECT_FALSE(picker->Ui().mValidImage->isVisibleTo(picker));
    ASSERT_FALSE(mValidity.empty());
    EXPECT_TRUE(mValidity.back());
    EXPECT_TRUE(picker->IsListening());
    // No aux at all: the first number is shown and crossed out.
    ChangeMixerConfiguration(MakeMixerConfiguration(2, 1, 2, 1, 0, 1, eMainMixLR, 1, 1, 0));
    // The key is the same as with one aux left, and the picker does not move on to the matrix type
    // it also offers. Only the cross and the validity signal tell an owner that no such channel
    // exists.
    EXPECT_EQ(picker->GetSelectedChannelStripKey(), sChannelStripKey(eMonoAuxChannelStrip, 0));
    EXPECT_TRUE(picker->Ui().mValidImage->isVisibleTo(picker));
    EXPECT_FALSE(mValidity.back());
}

TEST_F(ChannelSelectFormTest, TheMuteGroupEntryGivesDCANumbersFromTwentyFour)
{
    auto* picker = Make<cChannelSelectWithMuteGroupsForm>("Softkey Mute");
    // No types have been offered yet, so there is no mute group row.
    EXPECT_EQ(picker->GetMuteGroupIndex(), -1);
    Offer(picker, {eInputChannelStrip, eDCAChannelStrip}, "Type");
    EXPECT_EQ(Items(picker), QStringList({"Input", "DCA", "Mute Group"}));
    // The entry comes after the offered types, so its row equals their count: 2 here, and 0 when
    // none are offered.
    EXPECT_EQ(picker->GetMuteGroupIndex(), 2);

    picker->Ui().mChannelTypeSelect->SetCurrentIndex(2);
    Pump();
    EXPECT_EQ(picker->GetSelectedChannelStripKey(), sChannelStripKey(eDCAChannelStrip, 24));
    EXPECT_EQ(picker->Ui().mChannelNameLabel->GetText(), "Mute Group 1");
    // A mute group is valid without being listened to, so IsListening() being false does not mean
    // a bad selection.
    EXPECT_FALSE(picker->IsListening());
    EXPECT_FALSE(picker->Ui().mValidImage->isVisibleTo(picker));

    picker->SetSelectedChannelStripKey({eDCAChannelStrip, 27});
    Pump();
    // Mute groups are DCA keys counted from 24, while their names count from 1: 27 - 24 + 1 gives
    // Mute Group 4.
    EXPECT_EQ(picker->GetSelectedChannelStripKey(), sChannelStripKey(eDCAChannelStrip, 27));
    EXPECT_EQ(picker->Ui().mChannelNameLabel->GetText(), "Mute Group 4");
    picker->SetSelectedChannelStripKey({eDCAChannelStrip, 3});
    Pump();
    // Two rows share the DCA type, and the number decides between them: 3 is below 24, so the DCA
    // row is selected.
    EXPECT_EQ(picker->Ui().mChannelTypeSelect->CurrentIndex(), 1);
    EXPECT_EQ(picker->GetSelectedChannelStripKey(), sChannelStripKey(eDCAChannelStrip, 3));
    EXPECT_TRUE(picker->IsListening());
    // The first mute group, chosen elsewhere from a DCA, is a mute group too.
    picker->SetSelectedChannelStripKey({eDCAChannelStrip, 24});
    Pump();
    EXPECT_EQ(picker->Ui().mChannelTypeSelect->CurrentIndex(), 2);
    EXPECT_EQ(picker->GetSelectedChannelStripKey(), sChannelStripKey(eDCAChannelStrip, 24));
    EXPECT_EQ(picker->Ui().mChannelNameLabel->GetText(), "Mute Group 1");
}

TEST_F(ChannelSelectFormTest, WithNoTypesTheMuteGroupEntryIsThereAndDoesNothing)
{
    auto* picker = Make<cChannelSelectWithMuteGroupsForm>("Empty Mute");
    Offer(picker, {}, "Type");
    EXPECT_EQ(Items(picker), QStringList({"Mute Group"}));
    picker->Ui().mChannelTypeSelect->SetCurrentIndex(0);
    EXPECT_EQ(picker->GetSelectedChannelStripKey(), sChannelStripKey(eNoChannelStrip, 0));
    EXPECT_TRUE(mKeys.empty());
    // The mute group row alone does not make its keys acceptable. The key's type, DCA (13), must
    // be among the offered types, and here there are none.
    ExpectError("Channel type 13 not available in current selection");
    picker->SetSelectedChannelStripKey({eDCAChannelStrip, 24});
}

TEST_F(ChannelSelectFormTest, LongNamesAreCutAtAWholeCharacterKeepingTheSuffix)
{
    struct sCase {
        QString text;
        QByteArray suffix;
        int bytes;
    };
    // One UTF-16 unit, so e[0] holds the whole character and can fill a QString. The clef takes
    // two units and has to be repeated as a string.
    const QString e = QString::fromUtf8("\xC3\xA9");         // two bytes
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E"); // four bytes, a surrogate pair
    // The whole name, suffix included, stays within 63 bytes. Forty two-byte characters are cut to
    // 31, 62 bytes, as a 32nd would end at 64. One "a" and 15 clefs make 61. The 22-byte suffix
    // leaves 41 bytes for the text, so 20 two-byte characters fit, and 40 + 22 is 62.
    const std::vector<sCase> cases = {
        {"Short", "", 5},
        {QString(63, 'a'), "", 63},
        {QString(70, 'a'), "", 63},
        {QString(40, e[0]), "", 62},
        {QString("a") + clef.repeated(20), "", 61},
        {QString(40, e[0]), " Channel Select Driver", 62},
    };
    for (const sCase& c : cases) {
        const QByteArray name = NetObjectNameText(c.text, c.suffix);
        EXPECT_EQ(name.size(), c.bytes) << c.text.toStdString();
        EXPECT_TRUE(name.endsWith(c.suffix));
        const QByteArray text = name.left(name.size() - c.suffix.size());
        // Half a character would not decode to the original one, so the cut text would no longer
        // be a prefix. The bytes are read in the local 8-bit encoding, which must be UTF-8 for the
        // longer characters.
        EXPECT_TRUE(c.text.startsWith(QString::fromLocal8Bit(text))) << "no half character";
    }
    // Both drivers of a picker with a long name register, apart.
    Make<cChannelSelectForm>(QString(55, e[0]));
    // Each suffix is 22 bytes, so the 55 characters are cut to 20 for both drivers. The suffix is
    // kept whole because it is all that tells the two names apart.
    EXPECT_TRUE(Registered(QString(20, e[0]).toUtf8() + " Channel Select Driver"));
    EXPECT_TRUE(Registered(QString(20, e[0]).toUtf8() + " Channel Number Driver"));
}

// The pickers' number boxes draw their digits in the lists' light style, as
// the lists beside them do: the text entry style drew them near-black on the
// boxes' black faces.
TEST_F(ChannelSelectFormTest, TheNumberBoxesDigitsStandOutFromTheirFaces)
{
    cChannelSelectForm* picker = Make<cChannelSelectForm>("Softkey Picker");
    // Made on the stack with the form as parent: it is destroyed at the end of the test, before
    // the form, and so leaves the form's children in time.
    cMuteGroupSelectForm groups("Softkey Groups", mForm.get());
    for (cValueWidget* box : {picker->Ui().mChannelNumberEdit, groups.Ui().mChannelNumberEdit})
        EXPECT_GT(InkOfTextOnFace(box, box->GetTextDisplay(), "8"), 20) << box->parent()->parent()->objectName().toStdString();
}

using MuteGroupSelectFormTest = ChannelSelectFormTest;

TEST_F(MuteGroupSelectFormTest, ResetGivesMuteGroupOneAndOtherKeysAreRefused)
{
    // This picker has its own key signal and works without a form, so it is made and connected
    // here and not through Make().
    cMuteGroupSelectForm picker("Softkey", nullptr);
    EXPECT_EQ(picker.objectName(), "cMuteGroupSelectForm");
    EXPECT_EQ(picker.size(), QSize(121, 85));
    EXPECT_TRUE(Registered("Softkey Channel Number Driver"));
    std::vector<sChannelStripKey> keys;
    QObject::connect(&picker, &cMuteGroupSelectForm::SelectedChannelStripKeyChanged,
                     [&](sChannelStripKey key) { keys.push_back(key); });

    picker.SetSetSelectedChannelStripKey({eDCAChannelStrip, 30});
    // Kept at once, before the number box's value comes back on a poll.
    EXPECT_EQ(picker.GetSelectedChannelStripKey(), sChannelStripKey(eDCAChannelStrip, 30));
    Pump();
    EXPECT_EQ(picker.GetSelectedChannelStripKey(), sChannelStripKey(eDCAChannelStrip, 30));
    picker.Reset();
    Pump();
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.back(), sChannelStripKey(eDCAChannelStrip, 24));
    // The box counts from 1 while the key counts from 24, so key 24 reads "1".
    EXPECT_EQ(picker.GetNumberDriver()->GetText(), "1");

    const size_t before = keys.size();
    ExpectError("Channel type number 3 not available in current data selection");
    picker.SetSetSelectedChannelStripKey({eDCAChannelStrip, 3});
    ExpectError("Channel type 1 not available in current selection");
    // Number 25 would be a mute group, but the type is wrong, so a good number does not save the
    // key.
    picker.SetSetSelectedChannelStripKey({eInputChannelStrip, 25});
    EXPECT_EQ(keys.size(), before);
    // Unlike the channel picker, which falls back to number 0, this one keeps its key when a
    // number is refused.
    EXPECT_EQ(picker.GetSelectedChannelStripKey(), sChannelStripKey(eDCAChannelStrip, 24));
}

} // namespace
