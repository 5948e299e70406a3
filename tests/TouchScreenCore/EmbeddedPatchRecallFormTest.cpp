// The embedded recall form: the recall texts with their delays, the list made
// from the scene's records, the recalls refused without a search, an add
// whose loop search runs on its own thread and then stores the recall, and
// the unit chooser, which leaves out surfaces, this rack and the unit the
// editor is connected to.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/TouchScreen/Forms/Scenes/EmbeddedPatchRecallForm.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "KeyboardTestSupport.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "SceneDownloadStandIn.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TextFitTestSupport.h"
#include "UnconnectedTestSupport.h"
#include "QZNet/QT/UnitFinder.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "support/ProbeNetObject.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

#include <QElapsedTimer>

#include <memory>
#include <numeric>
#include <thread>

namespace {

using tBytes = std::vector<UBYTE>;

tBytes RecallRecord(const std::string& unit, UWORD scene, UWORD delay)
{
    return SceneDownloadStandIn::Recall(unit, scene, delay);
}

class EmbeddedPatchRecallFormTest : public cKeyboardTestOn<cQZNetTest>
{
protected:
    void SetUp() override
    {
        cKeyboardTestOn<cQZNetTest>::SetUp();
        if (IsSkipped())
            return;
        AllowError("Can't find");
        cProjectUIUtility::Init();
        mRecall = std::make_unique<cProbeNetObject>("Embedded Scene Recall");
        mManager = std::make_unique<cProbeNetObject>("StageBox Scene Manager");
        mOwner = new cFormBase(nullptr);
        mOwner->setObjectName("mOwner");
        mHolderWidget = std::make_unique<cFormHolder>(eTouchScreenUnified, mOwner, QSize(790, 600));
        mHolderWidget->show();
        mHolderWidget->AboutToShowForm();
        mForm = new cEmbeddedPatchRecallForm(mOwner);
        Settle();
    }
    void DestroyObjects() override
    {
        mHolderWidget.reset();
        mRecall.reset();
        mManager.reset();
        cProjectUIUtility::CleanUp();
        cDiscovery::DeleteInstance();
    }
    void Settle()
    {
        LinkAll();
        Pump();
        QCoreApplication::processEvents();
        Pump();
    }
    // The rack's scene manager answers every scene request with `data`.
    void AnswerScenes(const tBytes& data)
    {
        const std::vector<cQZNetMessage> requests = mManager->ReceivedWithMethod(261);
        for (size_t i = mAnswered; i < requests.size(); ++i) {
            SceneDownloadStandIn::Reply(*mManager, requests[i], data);
        }
        mAnswered = requests.size();
        Pump();
    }
    void SetSceneNumber(UWORD shown)
    {
        mForm->GetSceneNumberDriver()->PostContinuousControllerValue(shown);
        Settle();
    }

    std::unique_ptr<cProbeNetObject> mRecall, mManager;
    std::unique_ptr<cFormHolder> mHolderWidget;
    cFormBase* mOwner = nullptr;
    cEmbeddedPatchRecallForm* mForm = nullptr;
    size_t mAnswered = 0;
};

// Shown, the form stands on its owner's layer, away from its owner, while its
// unit list's popup stays on the owner's form with the list's driver under
// it: the holder taken down (as at the program's end) may delete the owner
// and that driver first, and the form must not delete the driver again.
TEST_F(EmbeddedPatchRecallFormTest, AHolderTakenDownWithTheFormShownDeletesItsUnitListDriverOnce)
{
    mForm->Display();
    Settle();
    ASSERT_NE(mForm->parentWidget(), mOwner);
    QPointer<cEmbeddedPatchRecallForm> form(mForm);
    QPointer<cListboxControlDriverWrapper> driver(mForm->GetUnitListDriver());
    ASSERT_FALSE(driver.isNull());
    mHolderWidget.reset();
    mForm = nullptr;
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(driver.isNull());
}

// External controls reach the form's three lists and fields by these names,
// and the conflict message tells the user where the unit name is changed.
TEST_F(EmbeddedPatchRecallFormTest, ItsDriversAndTheUnitNameConflictCarryTheirTexts)
{
    const std::pair<const char*, const cNetObject*> drivers[] = {
        {"Embedded Scene Recall Unit Name List", mForm->GetUnitListDriver()->GetAudioObject()},
        {"Embeded Scenes List", mForm->GetSceneListDriver() ? mForm->GetSceneListDriver()->GetAudioObject() : nullptr},
    };
    for (const auto& driver : drivers) {
        ASSERT_NE(driver.second, nullptr) << driver.first;
        EXPECT_EQ(gRegistryRouter->FindObjectByName(driver.first), driver.second) << driver.first;
    }
    EXPECT_EQ(mForm->GetSceneListDriver()->GetType(), cListboxControlDriverWrapper::CC_DELTA_DRIVER);
    cPopupMessage* conflict = mForm->GetUnitNameConflictPopup();
    EXPECT_EQ(conflict->GetTitleLabel()->GetText(), "Unit name conflict");
    QStringList lines;
    for (cTextDisplay* line : conflict->GetMessageLines())
        lines << line->GetText();
    EXPECT_EQ(lines.join(' '), "Please alter Unit Name in Setup / Config / Network");
}

TEST_F(EmbeddedPatchRecallFormTest, RecallTextsAndTheirDelays)
{
    const std::pair<UWORD, const char*> delays[] = {
        {0, "0.0s"}, {640, "2.5s"}, {15334, "59.9s"}, {15360, "1m 0.0s"}, {23040, "1m 30.0s"}};
    for (const auto& delay : delays)
        EXPECT_EQ(cEmbeddedPatchRecallForm::DelayText(delay.first), delay.second) << delay.first;
    EXPECT_EQ(cEmbeddedPatchRecallForm::RecallText("Local Unit", 11, 640), "Local Unit - Scene 12 - Delay 2.5s");
}

// The scene number's and the delay's digits read on their dark faces, in
// the value font (the text entry style drew them near-black on black).
TEST_F(EmbeddedPatchRecallFormTest, TheFieldsDigitsStandOutFromTheirFaces)
{
    std::vector<cValueWidget*> fields;
    for (QWidget* widget : mForm->findChildren<QWidget*>())
        if (auto* field = dynamic_cast<cValueWidget*>(widget))
            fields.push_back(field);
    ASSERT_EQ(fields.size(), 2u);
    for (cValueWidget* field : fields)
        EXPECT_GT(InkOfTextOnFace(field, field->GetTextDisplay(), "12"), 40) << field->objectName().toStdString();
}

// The delay field reaches every delay of its 2,401: one past the 256th and
// the last, 4 minutes, each shown and taken for the recall that is added.
TEST_F(EmbeddedPatchRecallFormTest, EveryDelayUpToTheLastCanBeChosen)
{
    const sRepresentedData* delays = cProjectUIUtility::GetEmbeddedPatchRecallDelayRepresentedData();
    ASSERT_NE(delays, nullptr);
    ASSERT_EQ(delays->mCount, 2401);
    auto* field = mForm->findChild<cUserControlDataRepresenter*>();
    ASSERT_NE(field, nullptr);
    field->SetSelectedData(delays->mValues[300]);
    Settle();
    EXPECT_EQ(field->GetText(), delays->mTexts[300]);
    EXPECT_DOUBLE_EQ(mForm->GetDelayTime(), 30.0);
    field->SetSelectedDataToMax();
    Settle();
    EXPECT_EQ(field->GetText(), delays->mTexts[2400]);
    EXPECT_DOUBLE_EQ(mForm->GetDelayTime(), 240.0);
}

// A drag on the scene number moves one scene every few pixels, so a slow
// drag stops on every scene: with the fields' usual 270 pixels for the whole
// range it jumped two scenes a pixel and scene 2 could not be picked.
TEST_F(EmbeddedPatchRecallFormTest, ASlowDragOnTheSceneNumberStopsOnEveryScene)
{
    mForm->Display();
    Settle();
    // The scene number field is the one that shows scene 1 (the delay shows seconds).
    cValueWidget* field = nullptr;
    for (QWidget* widget : mForm->findChildren<QWidget*>())
        if (auto* value = dynamic_cast<cValueWidget*>(widget); value && value->GetTextDisplay()->GetText() == "1")
            field = value;
    ASSERT_NE(field, nullptr);
    const QPoint from(field->width() / 2, field->height() / 2);
    const auto send = [field](QEvent::Type type, QPoint at, Qt::MouseButton changed, Qt::MouseButtons held) {
        QMouseEvent event(type, at, field->mapToGlobal(at), changed, held, Qt::NoModifier);
        QApplication::sendEvent(field, &event);
    };
    ASSERT_EQ(mForm->GetAddSceneNumber(), 0);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    std::vector<UWORD> shown{UWORD(mForm->GetAddSceneNumber() + 1)};
    for (int pixel = 1; pixel <= 40; ++pixel) {
        send(QEvent::MouseMove, from - QPoint(0, pixel), Qt::NoButton, Qt::LeftButton);
        // The driver reads the control on the tick.
        Tick(1);
        Settle();
        if (UWORD(mForm->GetAddSceneNumber() + 1) != shown.back())
            shown.push_back(UWORD(mForm->GetAddSceneNumber() + 1));
    }
    send(QEvent::MouseButtonRelease, from - QPoint(0, 40), Qt::LeftButton, Qt::NoButton);
    Settle();
    std::vector<UWORD> everyScene(shown.size());
    std::iota(everyScene.begin(), everyScene.end(), UWORD(1));
    EXPECT_EQ(shown, everyScene);
    // Forty pixels of a 2000-pixel sweep over 500 scenes: about ten scenes.
    EXPECT_GE(shown.back(), 9);
    EXPECT_LE(shown.back(), 11);
    EXPECT_EQ(field->GetTextDisplay()->GetText(), QString::number(shown.back()));
}

TEST_F(EmbeddedPatchRecallFormTest, TheSceneIsFetchedAndItsRecallsListed)
{
    mForm->SetStoreSceneNumber(4);
    EXPECT_EQ(mForm->GetTitle(), "Scene 5 - Current Embedded Recalls");
    Tick(2);
    tBytes data = RecallRecord("Local Unit", 11, 640);
    const tBytes second = RecallRecord("RackB", 2, 15360);
    data.insert(data.end(), second.begin(), second.end());
    AnswerScenes(data);
    QCoreApplication::processEvents();
    ASSERT_EQ(mForm->GetRecallList()->GetItemCount(), 2);
    EXPECT_EQ(mForm->GetRecallList()->GetItemDescriptionAtIndex(0), "Local Unit - Scene 12 - Delay 2.5s");
    EXPECT_EQ(mForm->GetRecallList()->GetItemDescriptionAtIndex(1), "RackB - Scene 3 - Delay 1m 0.0s");
    EXPECT_TRUE(mForm->GetAddButton()->isEnabled());
    // Remove names the selected recall.
    mForm->GetRecallList()->SetSelectedIndex(1);
    emit mForm->GetRemoveButton()->Released();
    Pump();
    EXPECT_EQ(mManager->DataReceivedWithMethod(266), (std::vector<tBytes>{{0, 4, 0, 1}}));
}

// The scene's records are read within themselves: a record past the data is
// not listed, a recall cut before its name is logged and not listed, and a
// name ends with its record.
TEST_F(EmbeddedPatchRecallFormTest, DamagedRecallRecordsAreNotListed)
{
    auto listed = [this](const tBytes& data) {
        mForm->GotNewPatchSlot(QByteArray(reinterpret_cast<const char*>(data.data()), int(data.size())), true);
        QStringList texts;
        for (int i = 0; i < mForm->GetRecallList()->GetItemCount(); ++i)
            texts << mForm->GetRecallList()->GetItemDescriptionAtIndex(i);
        return texts;
    };
    const tBytes good = RecallRecord("RackB", 2, 256);
    tBytes pastTheEnd = RecallRecord("RackC", 7, 256);
    pastTheEnd[1] = UBYTE(pastTheEnd[1] + 1);
    tBytes all = good;
    all.insert(all.end(), pastTheEnd.begin(), pastTheEnd.end());
    EXPECT_EQ(listed(all), QStringList{"RackB - Scene 3 - Delay 1.0s"});

    tBytes cut = RecallRecord("RackC", 7, 256);
    cut.resize(cut.size() - 6);
    cut[1] = UBYTE(cut[1] - 6);
    ExpectError("Unknown Embedded Patch Recall Version");
    EXPECT_TRUE(listed(cut).isEmpty());

    // A name without its NUL, then a record whose length starts with 0x01.
    tBytes unterminated = RecallRecord("RackC", 7, 256);
    unterminated.pop_back();
    unterminated[1] = UBYTE(unterminated[1] - 1);
    tBytes other(2 + 300, 0x41);
    other[0] = 0x01;
    other[1] = 0x2C;
    other[2] = 'G';
    other[3] = 0;
    unterminated.insert(unterminated.end(), other.begin(), other.end());
    EXPECT_EQ(listed(unterminated), QStringList{"RackC - Scene 8 - Delay 1.0s"});
}

TEST_F(EmbeddedPatchRecallFormTest, ARecallOfTheSceneItselfIsALoopWithoutASearch)
{
    mForm->SetStoreSceneNumber(4);
    SetSceneNumber(5);
    emit mForm->GetAddButton()->Released();
    EXPECT_TRUE(mForm->GetLoopDetectedPopup()->IsDisplaying());
    EXPECT_FALSE(mForm->IsSearching());
    EXPECT_TRUE(mRecall->ReceivedWithMethod(256).empty());
}

TEST_F(EmbeddedPatchRecallFormTest, AnAddSearchesOffTheGuiThreadThenStores)
{
    mForm->SetStoreSceneNumber(4);
    Tick(2);
    AnswerScenes({});
    SetSceneNumber(8);
    emit mForm->GetAddButton()->Released();
    EXPECT_TRUE(mForm->IsSearching());
    EXPECT_TRUE(mForm->GetSearchingNote()->IsDisplaying());
    EXPECT_FALSE(mForm->GetAddButton()->isEnabled());
    // The search asks the rack for scene 8 (7 counted from 0), which holds no recall.
    QElapsedTimer bound;
    bound.start();
    while (mForm->IsSearching() && bound.elapsed() < 20000) {
        Pump();
        AnswerScenes({});
        QCoreApplication::processEvents();
        std::this_thread::yield();
    }
    ASSERT_FALSE(mForm->IsSearching());
    EXPECT_FALSE(mForm->GetSearchingNote()->IsDisplaying());
    Pump();
    const std::vector<tBytes> settings = mRecall->DataReceivedWithMethod(256);
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0], (tBytes{0, 7, 0, 0, 'L', 'o', 'c', 'a', 'l', ' ', 'U', 'n', 'i', 't', 0}));
    EXPECT_EQ(mManager->DataReceivedWithMethod(256).size(), 1u);
}

// The editor connected to the rack at 10.0.0.6.
class cConnectedApplicationStandIn : public cApplicationServicesStandIn
{
public:
    QStringList GetTouchScreenRemoteConnectedHostAddresses() const override { return {"10.0.0.6"}; }
};

TEST_F(EmbeddedPatchRecallFormTest, TheUnitChooserListsOtherUnitsAndTakesAChoiceAsItsPopupCloses)
{
    // The chosen units' patch managers are sought and not found here.
    AllowError("Failed To Find");
    cConnectedApplicationStandIn application;
    cTouchScreenApplicationServices::Register(&application);
    // This system's rack, known by its host prefix.
    cDiscovery::Instance()->Connect("OwnRack", nullptr, false);
    cMultiUnitFinder finder;
    cMultiUnitFinder* const kept = gMultiUnitFinder;
    gMultiUnitFinder = &finder;
    const sUnit units[] = {
        {QHostAddress(QString("10.0.0.7")), "Desk", "KRX Surface Find"},
        {QHostAddress(QString("10.0.0.5")), "OwnRack", "KRX Find"},
        {QHostAddress(QString("10.0.0.6")), "Connected Rack", "KRX Find"},
        {QHostAddress(QString("10.0.0.1")), "Zembla Desk", "Zembla Find"},
        {QHostAddress(QString("10.0.0.3")), "Wexo Rack", "Wexo Find"},
    };
    for (const sUnit& unit : units)
        finder.SingleUnitFound(unit);
    // A form made while the finder holds them, in place of the fixture's.
    delete mForm;
    mForm = nullptr;
    Settle();
    auto form = std::make_unique<cEmbeddedPatchRecallForm>(mOwner);
    Settle();
    cListSelectionWidget* chooser = form->GetUnitChooser();
    auto items = [chooser]() {
        QStringList names;
        for (int i = 0; i < chooser->Count(); ++i)
            names << chooser->GetUserControl()->GetItemDescriptionAtIndex(i);
        return names;
    };
    EXPECT_EQ(items(), (QStringList{"My Vorda", "Zembla Desk", "Wexo Rack"}));
    EXPECT_EQ(chooser->CurrentIndex(), 0);
    EXPECT_EQ(form->GetUnitName(), "Local Unit");
    EXPECT_NE(form->GetUnitListDriver(), nullptr);

    // A pick in the open popup waits for the popup to close.
    form->Display();
    chooser->OpenListBox();
    QCoreApplication::processEvents();
    ASSERT_TRUE(chooser->GetPopup()->IsDisplayed());
    chooser->GetUserControl()->SetSelectedIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->GetChosenUnitName(), "My Vorda");
    chooser->CloseListBox();
    QCoreApplication::processEvents();
    Settle();
    EXPECT_EQ(form->GetChosenUnitName(), "Zembla Desk");
    EXPECT_EQ(form->GetUnitName(), "Zembla Desk");
    EXPECT_EQ(form->GetSceneNumberDriver()->GetControllerRangeUpper(), 250);

    // A closed chooser takes a choice at once; a Wexo rack has 500 scenes.
    chooser->SetCurrentIndex(2);
    Settle();
    EXPECT_EQ(form->GetChosenUnitName(), "Wexo Rack");
    EXPECT_EQ(form->GetSceneNumberDriver()->GetControllerRangeUpper(), 500);

    // The chosen unit goes away: the list loses it and the choice falls back to this rack.
    finder.SingleUnitLost(units[4]);
    Settle();
    EXPECT_EQ(items(), (QStringList{"My Vorda", "Zembla Desk"}));
    EXPECT_EQ(form->GetChosenUnitName(), "My Vorda");
    EXPECT_EQ(form->GetUnitName(), "Local Unit");

    form->Close();
    form.reset();
    gMultiUnitFinder = kept;
    cTouchScreenApplicationServices::Register(nullptr);
}

} // namespace
