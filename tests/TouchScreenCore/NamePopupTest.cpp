// The name popup: inert without an owner, centred over the owner, and which
// ways of closing it report a name.
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/NameEditWidget.h"
#include "KRX/TouchScreen/Forms/NamePopup.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QuickNameTestSupport.h"

#include <QLineEdit>

namespace {

// A form whose local layer is a layered layout over a host of its own, and
// which records what is added and removed.
class cTestPopupOwner : public cFormBase
{
public:
    cTestPopupOwner() : cFormBase(nullptr)
    {
        mHost.resize(1024, 768);
        mLayer = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), &mHost);
    }
    void AddToLocalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override
    {
        // One line is logged for each call, such as "add 23,93 744x450 layer 0 blocking", and then
        // the call goes on to a real layout, so geometry and backdrop can be checked too.
        mCalls << QString("add %1,%2 %3x%4 layer %5 %6")
                      .arg(rect.x())
                      .arg(rect.y())
                      .arg(rect.width())
                      .arg(rect.height())
                      .arg(layer)
                      .arg(blocking ? "blocking" : "open");
        mLayer->AddToLayer({widget, rect, layer, blocking});
    }
    void RemoveFromLocalLayer(QWidget* widget) override
    {
        mCalls << "remove";
        mLayer->RemoveFromLayer(widget);
    }

    QWidget mHost;
    cLayeredWidgetLayout* mLayer;
    QStringList mCalls;
};

class NamePopupTest : public cQuickNameTest
{
protected:
    void SetUp() override
    {
        cQuickNameTest::SetUp();
        // A skip in the base leaves the owner and the popup null; the test body does not run then,
        // and TearDown copes with a null owner.
        if (IsSkipped())
            return;
        mOwner.reset(new cTestPopupOwner);
        mPopup = new cNamePopup(&mOwner->mHost);
        // The name goes into the same list as the layer calls, which lets a test compare the order
        // of the two.
        QObject::connect(mPopup, &cNamePopup::NameApplied, [this](const QString& name) {
            mOwner->mCalls << "applied " + name;
        });
        mOwner->mHost.show();
    }
    void TearDown() override
    {
        mOwner.reset();
        cQuickNameTest::TearDown();
    }
    cSwitchWidget* Button(const QString& name) const { return mPopup->findChild<cSwitchWidget*>(name); }
    QWidget* Backdrop() const
    {
        // The backdrop is found by a name built from the popup's own object name; the result is
        // null when there is none.
        return mOwner->mHost.findChild<QWidget*>("BlockingLayerWidget for " + mPopup->objectName());
    }

    std::unique_ptr<cTestPopupOwner> mOwner;
    cNamePopup* mPopup = nullptr;
};

TEST_F(NamePopupTest, NothingHappensBeforeTheOwnerIsSet)
{
    mPopup->Display();
    mPopup->Close();
    mPopup->ExternalCloseRequest(QPoint(0, 0));
    mPopup->SetText("Kick");
    EXPECT_TRUE(mOwner->mCalls.isEmpty());
    // The name entry exists only once SetFormBase has been called, so SetText before that has
    // nowhere to put its text.
    EXPECT_EQ(mPopup->GetNameEditWidget(), nullptr);
    EXPECT_TRUE(mPopup->GetPopupRect().isNull());
}

TEST_F(NamePopupTest, StandsCentredOverTheOwnerOnItsBaseLayerWithBlocking)
{
    mPopup->SetFormBase(mOwner.get());
    EXPECT_EQ(mPopup->size(), QSize(744, 450));
    // The centre is 23 + 372 = 395 across and 93 + 225 = 318 down. Centring in the host's 1024 x
    // 768 would have given 140,159 instead.
    EXPECT_EQ(mPopup->GetPopupRect(), QRect(23, 93, 744, 450));
    mPopup->Display();
    EXPECT_EQ(mOwner->mCalls, QStringList({"add 23,93 744x450 layer 0 blocking"}));
    EXPECT_EQ(mPopup->geometry(), QRect(23, 93, 744, 450));
    EXPECT_NE(Backdrop(), nullptr);
    EXPECT_NE(Button("Cancel Button 1"), nullptr);
}

TEST_F(NamePopupTest, ApplyReportsTheNameAfterLeavingTheLayer)
{
    mPopup->SetFormBase(mOwner.get());
    mPopup->SetText("Overheads");
    mPopup->Display();
    mOwner->mCalls.clear();
    Tap(Button("Apply Button 0"));
    // The popup is off the layer before the name is reported, so a receiver that shows something
    // else finds the layer free of it. The ninth letter of "Overheads" is cut.
    EXPECT_EQ(mOwner->mCalls, QStringList({"remove", "applied Overhead"}));
    // The text stays for the next showing.
    EXPECT_EQ(mPopup->GetNameEditWidget()->GetKeyboard()->GetText(), "Overhead");
}

TEST_F(NamePopupTest, CancelAndTouchesOutsideCloseWithoutAName)
{
    mPopup->SetFormBase(mOwner.get());
    mPopup->Display();
    mOwner->mCalls.clear();
    Tap(Button("Cancel Button 1"));
    EXPECT_EQ(mOwner->mCalls, QStringList({"remove"}));

    // Showing it again after a Cancel needs no second SetFormBase.
    mPopup->Display();
    mOwner->mCalls.clear();
    // A touch inside the popup's place that reaches the backdrop keeps it.
    mPopup->ExternalCloseRequest(QPoint(100, 200));
    EXPECT_TRUE(mOwner->mCalls.isEmpty());
    QWidget* backdrop = Backdrop();
    ASSERT_NE(backdrop, nullptr);
    // The popup covers x from 23 and y from 93, so 5,5 lies outside it, while 100,200 above lay
    // inside.
    QTest::mouseClick(backdrop, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(mOwner->mCalls, QStringList({"remove"}));
}

} // namespace
