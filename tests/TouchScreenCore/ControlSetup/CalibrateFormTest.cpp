// The fader calibration page against a fake "Fader Calibration Manager"
// that answers every point it is asked to take: the order of the requests,
// the texts, "Finish" at the last point, and hiding the page part-way.
#include "KRX/Surface/Core/Panel/FaderCalibrationManager.h"
#include "KRX/TouchScreen/Forms/Setup/CalibrateForm.h"
#include "KRX/TouchScreen/Forms/Setup/FaderCalibrationClient.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "support/ProbeNetObject.h"
#include "../ChannelModelTestSupport.h"

namespace {

// Answers a calibrate request by sending its point byte back as kCalibrated, so a request for
// point 2 is answered with 2. That answer is what moves the page on.
class cFakeCalibrationManager : public cProbeNetObject
{
public:
    cFakeCalibrationManager() : cProbeNetObject("Fader Calibration Manager", 5) {}
    void EntrypointMessage(cQZNetMessage& message) override
    {
        // The base handles the message before mAnswering is looked at, so Requests() also lists
        // requests that were left unanswered.
        cProbeNetObject::EntrypointMessage(message);
        // The length check keeps the byte read below within the message. A request of any other
        // length gets no answer.
        if (message.mMethod == cFaderCalibrationClient::kCalibrate && mAnswering && message.GetLength() == 1)
            SetParameter(cFaderCalibrationClient::kCalibrated, {message.GetDataBufferUBYTE(0)}, true);
    }
    // Each request as its method and bytes.
    std::vector<std::pair<UWORD, std::vector<UBYTE>>> Requests() const
    {
        std::vector<std::pair<UWORD, std::vector<UBYTE>>> requests;
        // Keeps only the methods from kEnter to kCalibrate, so other traffic from linking does not
        // disturb the exact comparisons. This relies on the request numbers lying together; the
        // tests see 4096 to 4099.
        for (const cQZNetMessage& m : Received())
            if (m.mMethod >= cFaderCalibrationClient::kEnter && m.mMethod <= cFaderCalibrationClient::kCalibrate)
                requests.emplace_back(m.mMethod, Bytes(m));
        return requests;
    }
    // Set to false to hold the page at its current step, as if the manager were slow to reply.
    bool mAnswering = true;
};

// The page shown and linked to the manager the fixture makes, which goes
// after the page.
template <class tManager> class cCalibratePageTest : public cChannelModelTest
{
protected:
    void SetUp() override
    {
        cChannelModelTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // MakeManager is virtual and is called here rather than in a constructor, where the
        // derived override would not be reached yet. Manager and page must both exist before
        // LinkAll.
        mManager = MakeManager();
        mPage = std::make_unique<cCalibrateForm>(nullptr);
        mPage->show();
        LinkAll();
        Pump();
    }
    void DestroyObjects() override
    {
        mPage.reset();
        mManager.reset();
        cChannelModelTest::DestroyObjects();
    }
    virtual std::unique_ptr<tManager> MakeManager() = 0;

    std::unique_ptr<tManager> mManager;
    std::unique_ptr<cCalibrateForm> mPage;
};

class CalibrateFormTest : public cCalibratePageTest<cFakeCalibrationManager>
{
protected:
    std::unique_ptr<cFakeCalibrationManager> MakeManager() override
    {
        return std::make_unique<cFakeCalibrationManager>();
    }
    // Pumps after the tap so that the request has gone out and the fake's answer has come back
    // before the caller checks the step or the label.
    void Press(cSwitchWidget* button)
    {
        Tap(button);
        Pump();
    }
    // Asks for visibility relative to the page, so the result depends on the button's own state
    // and not on whether the page's window is really showing.
    bool Visible(QWidget* w) const { return w->isVisibleTo(mPage.get()); }
};

using tRequests = std::vector<std::pair<UWORD, std::vector<UBYTE>>>;

TEST_F(CalibrateFormTest, FivePointsInOrderThenExit)
{
    Ui_cCalibrateForm* ui = mPage->GetUI();
    EXPECT_TRUE(Visible(ui->mFaderStartButton));
    EXPECT_FALSE(Visible(ui->mFaderNextButton));
    EXPECT_FALSE(Visible(ui->mFaderLabel));
    EXPECT_TRUE(mManager->Requests().empty());

    Press(ui->mFaderStartButton);
    EXPECT_EQ(mPage->GetStep(), 1);
    const QStringList texts = {"Move all faders to +10dB and press Next", "Move all faders to 0dB and press Next",
                               "Move all faders to GEQ line and press Next", "Move all faders to -30dB and press Next",
                               "Move all faders to -Inf and press Finish to exit"};
    // The checks come before the press, so each pass sees the prompt for the point it is about to
    // request. At point 0 that is the +10dB text put up by Start, and the press then sends byte 0.
    for (int point = 0; point < 5; ++point) {
        SCOPED_TRACE(point);
        EXPECT_EQ(ui->mFaderLabel->GetText(), texts[point]);
        EXPECT_EQ(ui->mFaderNextButton->GetLabelText(), point == 4 ? "Finish" : "Next");
        Press(ui->mFaderNextButton);
    }
    EXPECT_EQ(mPage->GetStep(), 0);
    EXPECT_TRUE(Visible(ui->mFaderStartButton));
    EXPECT_FALSE(Visible(ui->mFaderNextButton));
    // Start sends 4096, each Next sends 4099 with its point, and the answer to point 4 makes the
    // page send 4098 by itself. A 4097 in the list would be the cancel.
    const tRequests expected = {{4096, {}}, {4099, {0}}, {4099, {1}}, {4099, {2}},
                                {4099, {3}}, {4099, {4}}, {4098, {}}};
    EXPECT_EQ(mManager->Requests(), expected) << "no cancel after a whole calibration";
}

TEST_F(CalibrateFormTest, HidingPartWayCancelsAndAnAnswerDecidesTheStep)
{
    Ui_cCalibrateForm* ui = mPage->GetUI();
    // At step 0 no calibration is running, so hiding must send neither cancel nor exit.
    mPage->AboutToHideForm();
    Pump();
    EXPECT_TRUE(mManager->Requests().empty()) << "idle: nothing to end";

    Press(ui->mFaderStartButton);
    Press(ui->mFaderNextButton);
    Press(ui->mFaderNextButton);
    // Start gives step 1 and the two answered points, 0 and 1, bring it to 3.
    ASSERT_EQ(mPage->GetStep(), 3);
    mManager->mAnswering = false;
    Press(ui->mFaderNextButton);
    Press(ui->mFaderNextButton);
    EXPECT_EQ(mPage->GetStep(), 3) << "waiting for the answer";
    // Delivers the answer by hand. The step becomes the answered point plus 2, so the GEQ line,
    // point 2, gives step 4.
    mPage->NextFaderPosition(eFaderCalibrationGEQLine);
    EXPECT_EQ(mPage->GetStep(), 4);
    // The points run from 0 to 4, so 9 stands for a value that the enum type lets through but the
    // page must not act on.
    mPage->NextFaderPosition(eFaderCalibrationPoint(9));
    EXPECT_EQ(mPage->GetStep(), 4) << "an unknown point is ignored";

    // Drops the start and calibrate requests made so far, leaving only what hiding sends.
    mManager->ClearReceived();
    mPage->AboutToHideForm();
    Pump();
    // Hiding part-way sends the cancel, 4097, before the exit, 4098; a completed run sends only
    // the exit.
    EXPECT_EQ(mManager->Requests(), (tRequests{{4097, {}}, {4098, {}}}));
    EXPECT_EQ(mPage->GetStep(), 0);
    EXPECT_TRUE(Visible(ui->mFaderStartButton));
}

TEST_F(CalibrateFormTest, NextTwiceBeforeTheAnswerAsksForTheSamePointTwice)
{
    mManager->mAnswering = false;
    Press(mPage->GetUI()->mFaderStartButton);
    Press(mPage->GetUI()->mFaderNextButton);
    Press(mPage->GetUI()->mFaderNextButton);
    // The point requested follows the step, and the step moves only on an answer, so the second
    // press repeats point 0 instead of skipping to 1.
    EXPECT_EQ(mManager->Requests(), (tRequests{{4096, {}}, {4099, {0}}, {4099, {0}}}));
}

TEST_F(CalibrateFormTest, TheClientSignalsOnlyTheManagersAnswer)
{
    cFaderCalibrationClient* client = mPage->GetClient();
    std::vector<int> calibrated;
    QObject::connect(client, &cFaderCalibrationClient::Calibrated, [&](eFaderCalibrationPoint point) {
        calibrated.push_back(point);
    });
    // Built by hand and passed straight to the client, so neither the network nor the fake takes
    // part. The arguments of SetDataBufferUBYTE are value, then index: byte 0 is 4, the point for
    // -Inf.
    cQZNetMessage answer(1);
    answer.mMethod = cFaderCalibrationClient::kCalibrated;
    answer.SetDataBufferUBYTE(4, 0);
    client->EntrypointMessage(answer);
    EXPECT_EQ(calibrated, std::vector<int>{eFaderCalibrationMinusInf});
    // An answer without its point is refused before anything is read.
    cQZNetMessage empty(1);
    empty.mMethod = cFaderCalibrationClient::kCalibrated;
    empty.SetLength(0);
    // The expectation has to be in place before the call that raises the error.
    ExpectError("Message too short");
    client->EntrypointMessage(empty);
    // Settles the first expected error here, so that it cannot be mixed up with the unknown method
    // expected next.
    VerifyAndClearErrors();
    EXPECT_EQ(calibrated.size(), 1u);
    // A request arriving here is an ordinary, unknown message.
    ExpectError("Unknown Method: 4099");
    cQZNetMessage request(1);
    request.mMethod = cFaderCalibrationClient::kCalibrate;
    request.SetDataBufferUBYTE(2, 0);
    client->EntrypointMessage(request);
    EXPECT_EQ(calibrated.size(), 1u) << "a request arriving here is no answer";
    Pump(); // the page, idle, takes the answer for -Inf as the end
    mManager->mAnswering = false;
    // Cleared only after the pump, so whatever the page sent on taking the -Inf answer is gone and
    // the list below holds just the client's own request.
    mManager->ClearReceived();
    client->Calibrate(eFaderCalibrationGEQLine);
    Pump();
    EXPECT_EQ(mManager->Requests(), (tRequests{{4099, {2}}}));
}

// The surface's own calibration manager (a surface without motor-fader
// boards) answering the real page: each step shows its own prompt in order,
// "Finish" at the last, and the end brings "Calibrate" back.
class cCalibrateNoBoards : public cFaderCalibrationHost
{
public:
    // With an empty list the manager has no fader hardware to wait for, and the test depends only
    // on the messages between manager and page.
    std::vector<cMotorFaderUSBDriver*> GetMotorFaderUSBDrivers() override { return {}; }
};

class CalibrateWithSurfaceManagerTest : public cCalibratePageTest<cFaderCalibrationManager>
{
protected:
    std::unique_ptr<cFaderCalibrationManager> MakeManager() override
    {
        return std::make_unique<cFaderCalibrationManager>(&mHost);
    }
    // The manager is given this object's address but lives in the base class, whose members are
    // destroyed after this one. DestroyObjects therefore has to reset the manager before the
    // fixture itself goes.
    cCalibrateNoBoards mHost;
};

TEST_F(CalibrateWithSurfaceManagerTest, EveryStepShowsItsOwnPromptAndTheEndShowsCalibrate)
{
    Ui_cCalibrateForm* ui = mPage->GetUI();
    Tap(ui->mFaderStartButton);
    Pump();
    const QStringList prompts = {"Move all faders to +10dB and press Next", "Move all faders to 0dB and press Next",
                                 "Move all faders to GEQ line and press Next",
                                 "Move all faders to -30dB and press Next",
                                 "Move all faders to -Inf and press Finish to exit"};
    // Collects the prompts as displayed and compares them in one go, so a skipped or repeated step
    // shows up in the whole sequence.
    QStringList shown;
    for (int point = 0; point < 5; ++point) {
        // Stops at once if the label is hidden, since the remaining passes would only repeat the
        // same failure.
        ASSERT_TRUE(ui->mFaderLabel->isVisibleTo(mPage.get()));
        shown << ui->mFaderLabel->GetText();
        EXPECT_EQ(ui->mFaderNextButton->GetLabelText(), point == 4 ? "Finish" : "Next");
        Tap(ui->mFaderNextButton);
        Pump();
        // The manager's answer arrives queued on this thread.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(shown, prompts);
    // The fifth answer must bring the page back to its idle state: step 0, label and Next hidden,
    // and the start button shown again.
    EXPECT_EQ(mPage->GetStep(), 0);
    EXPECT_FALSE(ui->mFaderLabel->isVisibleTo(mPage.get()));
    EXPECT_FALSE(ui->mFaderNextButton->isVisibleTo(mPage.get()));
    EXPECT_TRUE(ui->mFaderStartButton->isVisibleTo(mPage.get()));
    EXPECT_EQ(ui->mFaderStartButton->GetLabelText(), "Calibrate");
}

} // namespace
