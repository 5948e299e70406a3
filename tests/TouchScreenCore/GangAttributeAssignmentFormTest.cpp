// The ganging screen's attribute panel: which cells each strip type shows,
// which flag each switch sets, and the flags without a switch kept through edits.
#include "KRX/TouchScreen/Forms/Ganging/GangAttributeAssignmentForm.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "KeyboardTestSupport.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using tAttr = sChannelGang::sAttributes;
using GangAttributeTest = cKeyboardTest;

// Asks isVisibleTo(&form) and not isVisible(), so a cell counts as shown even while the form
// itself has never been opened. The flags are sorted because cells may stand in another order than
// the flag values; a list compared with this one must therefore be ascending.
std::vector<int> VisibleFlags(const cGangAttributeAssignmentForm& form)
{
    std::vector<int> flags;
    for (int i = 0; i < cGangAttributeAssignmentForm::kCells; ++i)
        if (form.GetCell(i).mPanel->isVisibleTo(&form))
            flags.push_back(form.GetCell(i).mFlag);
    std::sort(flags.begin(), flags.end());
    return flags;
}

TEST_F(GangAttributeTest, EachStripTypeShowsItsCells)
{
    cGangAttributeAssignmentForm form(nullptr);
    EXPECT_EQ(form.objectName(), "cGangAttributeAssignmentForm");
    const std::vector<int> all = {tAttr::eTrim,  tAttr::eFilter, tAttr::eGate, tAttr::ePEQ,  tAttr::eCompressor,
                                  tAttr::eGEQ,   tAttr::eDelay,  tAttr::eFader, tAttr::eMute, tAttr::ePans,
                                  tAttr::eRouting};
    // Takes flags out of all without reordering them, so an expected list is ascending only as
    // long as all is. A flag added to all out of order would fail the comparison with the sorted
    // VisibleFlags.
    auto without = [&](std::vector<int> gone) {
        std::vector<int> left;
        for (int f : all)
            if (std::find(gone.begin(), gone.end(), f) == gone.end())
                left.push_back(f);
        return left;
    };
    struct sCase {
        eChannelStripType type;
        std::vector<int> shown;
    };
    const std::vector<sCase> cases = {
        {eNoChannelStrip, {}},
        {eInputChannelStrip, without({tAttr::eGEQ})},
        {eMonoGroupChannelStrip, without({tAttr::eFilter, tAttr::eGate})},
        {eStereoGroupChannelStrip, without({tAttr::eFilter, tAttr::eGate})},
        {eMonoAuxChannelStrip, without({tAttr::eFilter, tAttr::eGate})},
        {eStereoAuxChannelStrip, without({tAttr::eFilter, tAttr::eGate})},
        {eMonoMatrixChannelStrip, without({tAttr::eFilter, tAttr::eGate, tAttr::ePans})},
        {eStereoMatrixChannelStrip, without({tAttr::eFilter, tAttr::eGate, tAttr::ePans})},
    };
    // One form runs through every type, so a case also checks that cells hidden by the case before
    // come back: GEQ is gone for an input and has to return for the mono group after it.
    for (const sCase& c : cases) {
        form.SetGangChannelStripType(c.type);
        EXPECT_EQ(VisibleFlags(form), c.shown) << int(c.type);
    }
}

TEST_F(GangAttributeTest, TouchingASwitchEditsItsFlagAndTheCopiesCompareByValue)
{
    cGangAttributeAssignmentForm form(nullptr);
    form.SetGangChannelStripType(eInputChannelStrip);
    form.resize(619, 157);
    form.show();
    // A fresh record has the fader and mute flags on, which is why the fader switch reads 1 below
    // although only polarity and reserved are set here.
    tAttr loaded;
    loaded.mPolarity = true;
    loaded.mReserved = true;
    form.SetGangAttributes(loaded);
    EXPECT_EQ(form.GetEditedAttributes(), form.GetAppliedAttributes());
    EXPECT_EQ(form.SwitchOf(tAttr::eFader)->GetCurrentState(), 1);
    EXPECT_EQ(form.SwitchOf(tAttr::eTrim)->GetCurrentState(), 0);
    EXPECT_EQ(form.SwitchOf(tAttr::ePolarity), nullptr) << "polarity has no switch";

    // Created after the record is loaded, so the count of 1 covers the click alone.
    QSignalSpy changes(&form, &cGangAttributeAssignmentForm::StateChanged);
    cSwitchWidget* gate = form.SwitchOf(tAttr::eGate);
    QTest::mouseClick(gate, Qt::LeftButton, Qt::NoModifier, gate->rect().center());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(form.GetEditedAttributes().mGate);
    EXPECT_NE(form.GetEditedAttributes(), form.GetAppliedAttributes());
    // Each switch sets only its own flag.
    for (int i = 0; i < tAttr::eRouting + 1; ++i)
        if (i != tAttr::eGate)
            EXPECT_EQ(form.GetEditedAttributes().Get(i), loaded.Get(i)) << i;
    // The second click puts the gate flag back to false. Edited and applied are compared by value,
    // so they are equal again; a form that only remembered being touched would still count as
    // changed.
    QTest::mouseClick(gate, Qt::LeftButton, Qt::NoModifier, gate->rect().center());
    EXPECT_EQ(form.GetEditedAttributes(), form.GetAppliedAttributes()) << "on and off again is clean";

    // A hidden cell keeps its flag.
    QTest::mouseClick(gate, Qt::LeftButton, Qt::NoModifier, gate->rect().center());
    form.SetGangChannelStripType(eMonoAuxChannelStrip);
    EXPECT_TRUE(form.GetEditedAttributes().mGate);
    EXPECT_TRUE(form.GetEditedAttributes().mPolarity);
    EXPECT_TRUE(form.GetEditedAttributes().mReserved);
}

TEST_F(GangAttributeTest, ACallFromSomethingOtherThanASwitchIsLoggedAndIgnored)
{
    cGangAttributeAssignmentForm form(nullptr);
    QSignalSpy changes(&form, &cGangAttributeAssignmentForm::StateChanged);
    ExpectError("AttributeChanged() hit by non-cSwitchWidget. This should not happen.");
    // Called directly and not through a signal, so no switch stands behind the call. The state
    // passed in does not say which flag it belongs to, hence the error and no StateChanged.
    form.AttributeChanged(1);
    EXPECT_EQ(changes.count(), 0);
}

} // namespace
