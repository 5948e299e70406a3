// The south setup's content against a probe in place of the surface's store:
// a list from the store replaces the chosen views without going back, a
// damaged list changes nothing, acknowledging sends the list once, and a
// discard returns to the last applied list however often it is made.
#include "KRX/TouchScreen/Forms/South/SouthConfigClient.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigModel.h"
#include "KRX/TouchScreen/Forms/South/SouthMeterConfig.h"
#include "KRX/TouchScreen/Forms/South/SouthSetupForm.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"
#include "SouthSetupFormTestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;

// The page is loaded with the form: its pictures need the painters.
class SouthSetupFormTest : public cKeyboardTestOn<cQZNetTest>
{
protected:
    void SetUp() override
    {
        cKeyboardTestOn<cQZNetTest>::SetUp();
        mStore = std::make_unique<cProbeNetObject>("South Processing Config Manager", 1);
        mStore->SetParameter(0x1000, {1, 0, 0, 1, 0, 2}, false);
        mForm = std::make_unique<cSouthSetupForm>(eTouchScreenProcessing, nullptr);
        mSpy = std::make_unique<QSignalSpy>(mForm->GetConfigModel(), &cSouthConfigModel::ConfigModelChanged);
        mForm->Link();
        LinkAll();
        Pump();
    }
    void TearDown() override
    {
        SettleSouthSetupPictures(mForm.get());
        cKeyboardTestOn<cQZNetTest>::TearDown();
    }
    void DestroyObjects() override
    {
        mSpy.reset();
        mForm.reset();
        mStore.reset();
    }
    QList<int> Types() const
    {
        QList<int> types;
        for (cSouthConfigBase* config : mForm->GetViewConfigList())
            types << config->GetType();
        return types;
    }
    void StoreSends(const tBytes& list)
    {
        mStore->SetParameter(0x1000, list, true);
        Pump();
    }
    std::vector<tBytes> SentToStore() const { return mStore->DataReceivedWithMethod(0x1000); }

    std::unique_ptr<cProbeNetObject> mStore;
    std::unique_ptr<cSouthSetupForm> mForm;
    std::unique_ptr<QSignalSpy> mSpy;
};

TEST_F(SouthSetupFormTest, AListFromTheStoreReplacesTheViewsAndIsNeverEchoed)
{
    EXPECT_EQ(QString(mForm->GetClient()->GetObjectName()), "South Config Client Pr");
    // The link's sync brought the stored list.
    EXPECT_EQ(Types(), (QList<int>{0, 1, 2}));
    ASSERT_EQ(mSpy->count(), 1);
    EXPECT_TRUE(mSpy->at(0).at(0).toBool());
    EXPECT_EQ(cSouthConfigChange::DescribeResult(mForm->GetChanges()), "Add @ 0, Add @ 1, Add @ 2");
    mForm->AcknowledgeChanges(false);

    StoreSends({1, 3, 2, 5, 15});
    EXPECT_EQ(Types(), QList<int>{3});
    EXPECT_EQ(cSouthConfigChange::DescribeResult(mForm->GetChanges()), "Remove 2, Remove 1, Remove 0, Add @ 0");
    ASSERT_EQ(mForm->GetSavedState().size(), 1);
    EXPECT_EQ(static_cast<const cSouthMeterConfigData*>(mForm->GetSavedState()[0])->mBank, 2);
    mForm->AcknowledgeChanges(false);
    EXPECT_TRUE(SentToStore().empty());

    // A list too short to hold a record loads an empty stack.
    StoreSends({1});
    EXPECT_TRUE(Types().isEmpty());
    EXPECT_TRUE(mForm->GetSavedState().isEmpty());

    // The shortest list with a view: one values-only record.
    StoreSends({1, 2});
    EXPECT_EQ(Types(), QList<int>{2});
    EXPECT_EQ(mForm->GetSavedState().size(), 1);
}

TEST_F(SouthSetupFormTest, TheCurrentViewIsToldOnlyWhenItChanges)
{
    QSignalSpy changes(mForm.get(), &cSouthSetupForm::currentViewChanged);
    EXPECT_EQ(mForm->property("currentView").toInt(), 0);
    mForm->setCurrentView(0);
    EXPECT_EQ(changes.count(), 0);
    ASSERT_TRUE(mForm->setProperty("currentView", 2));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 2);
    mForm->setCurrentView(2);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(mForm->GetCurrentView(), 2);
}

TEST_F(SouthSetupFormTest, ADamagedListIsRefusedAndTheViewsKept)
{
    mForm->AcknowledgeChanges(false);
    const int before = mSpy->count();
    ExpectError("cut short");
    ExpectError("views are kept");
    StoreSends({1, 3, 0, 5});
    EXPECT_EQ(Types(), (QList<int>{0, 1, 2}));
    EXPECT_TRUE(mForm->GetChanges().isEmpty());
    EXPECT_EQ(mForm->GetSavedState().size(), 3);
    EXPECT_EQ(mSpy->count(), before);
}

TEST_F(SouthSetupFormTest, AcknowledgingSendsTheListOnceAndDiscardReturnsToIt)
{
    mForm->AcknowledgeChanges(false);
    cSouthConfigModel* model = mForm->GetConfigModel();
    model->insertView(0, 3);
    static_cast<cSouthMeterConfig*>(model->at(0))->setBank(1);
    mForm->AcknowledgeChanges(true);
    Pump();
    ASSERT_EQ(SentToStore().size(), 1u);
    EXPECT_EQ(SentToStore()[0], (tBytes{1, 3, 1, 5, 15, 0, 0, 1, 0, 2}));
    EXPECT_TRUE(mForm->GetChanges().isEmpty());

    // Edits, then two discards: both return to the applied list.
    for (int round = 0; round < 2; ++round) {
        model->removeView(1);
        model->moveView(0, 3);
        static_cast<cSouthMeterConfig*>(model->at(2))->setBank(6);
        mForm->Reset();
        EXPECT_EQ(Types(), (QList<int>{3, 0, 1, 2})) << round;
        EXPECT_EQ(static_cast<cSouthMeterConfig*>(model->at(0))->GetBank(), 1) << round;
        EXPECT_TRUE(mForm->GetChanges().isEmpty()) << round;
    }
    Pump();
    EXPECT_EQ(SentToStore().size(), 1u);
}

// A bank the meter view does not have, sent to its bank list from the
// network, is refused: the view keeps the bank it shows.
TEST_F(SouthSetupFormTest, ABankFromTheNetworkPastTheLastIsRefused)
{
    cSouthConfigModel* model = mForm->GetConfigModel();
    model->insertView(0, 3);
    auto* meters = static_cast<cSouthMeterConfig*>(model->at(0));
    meters->setBank(2);
    const QByteArray listName =
        QString::asprintf("South Meter Config Bank List %lu", static_cast<unsigned long>(cSouthMeterConfig::LastSequenceNumber()))
            .toLatin1();
    cNetObject* list = gRegistryRouter->FindObjectByName(listName.constData());
    ASSERT_NE(list, nullptr);
    cProbeNetObject peer("South Bank Peer");
    ExpectError("South meter bank 15 refused");
    ExpectError("South meter bank 7 refused");
    // The list shows no entry for it.
    AllowError("List box index out of range");
    for (UBYTE bank : {UBYTE(15), UBYTE(7)}) {
        peer.Send(LOCAL_CONNECTION, list->GetHandle(), PARAMETER_BASE, {bank});
        Pump();
        EXPECT_EQ(meters->GetBank(), 2) << int(bank);
    }
}

// The form makes QML know the configurations' types, but a page that tries
// to make one itself is refused, and told why.
TEST_F(SouthSetupFormTest, APageThatMakesAConfigurationIsToldWhyNot)
{
    QQmlEngine engine;
    const struct {
        const char* type;
        const char* reason;
    } cases[] = {{"BaseConfig", "Create instances of derived classes, not this"},
                 {"SeparateGraphsConfig", "Only the model may create configs"},
                 {"UnifiedGraphsConfig", "Only the model may create configs"},
                 {"ValuesOnlyConfig", "Only the model may create configs"},
                 {"MeterConfig", "Only the model may create configs"}};
    for (const auto& c : cases) {
        QQmlComponent component(&engine);
        component.setData(QByteArray("import SouthConfig 1.0\n") + c.type + " {}\n", QUrl("qrc:/Refused.qml"));
        ASSERT_TRUE(component.isError()) << c.type;
        ASSERT_EQ(component.errors().size(), 1) << c.type;
        EXPECT_EQ(component.errors()[0].description().toStdString(), c.reason) << c.type;
    }
}

} // namespace
