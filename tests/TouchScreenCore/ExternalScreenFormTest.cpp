// The external screen page: the views offered per touch-screen type, the
// surface's offset replies, Apply and Cancel, and the application type file.
#include "ConfigPagesTestSupport.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/Surface/Core/Settings/ExternalScreenNetObject.h"
#include "KRX/TouchScreen/Core/UIExternalScreenNetObject.h"
#include "KRX/TouchScreen/Forms/Setup/Config/ExternalScreenForm.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "support/ProbeNetObject.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace {

// Runs the page against a probe that stands in for the surface: the probe records what the page
// sends and plays back replies as text. Method 4097 carries the page's question, 4098 the
// surface's answer and 4096 an offset the page wants set. A page is made, linked and pumped before
// anything is checked, because messages only arrive while the loop is pumped. The page also keeps
// an application type in a file, which the tests write beforehand and read back afterwards. One
// test swaps the probe for the real settings object to cover the whole round trip.
class ExternalScreenFormTest : public cConfigPageTest
{
protected:
    void SetUp() override
    {
        cConfigPageTest::SetUp();
        // A skip in the base SetUp only leaves that function, so it is checked here before the
        // probe is built.
        if (IsSkipped())
            return;
        mSurface = std::make_unique<cProbeNetObject>("External Screen Settings", 3);
    }
    void DestroyConfigPages() override
    {
        // mForm is a plain pointer to the page, so it is cleared along with the holder form; the
        // surface goes last, after the page that talks to it.
        mForm = nullptr;
        mHolderForm.reset();
        mSurface.reset();
    }
    cExternalScreenForm* Make(eTouchScreenType type = eTouchScreenSettings)
    {
        mForm = Hold(new cExternalScreenForm(type, nullptr));
        LinkAll();
        Pump();
        return mForm;
    }
    static QString Path() { return cFileLocations::ExternalAppTypePath(); }
    static void WriteFile(const QByteArray& content)
    {
        // Opening a file for writing does not create its directory, so that is made first.
        QDir().mkpath(cFileLocations::DataDirectory());
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    // No value means there is no file, which differs from a file that is empty.
    static std::optional<QByteArray> FileContent()
    {
        QFile file(Path());
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }
    // The offsets the page sent to the surface, in order.
    std::vector<int> OffsetsSent() const
    {
        std::vector<int> offsets;
        // An offset travels as two bytes, high byte first: 0x04 0x00 gives 4 * 256 + 0 = 1024. A
        // shorter message is listed as -1, so it fails the comparison instead of being read past
        // its end.
        for (const auto& data : mSurface->DataReceivedWithMethod(4096))
            offsets.push_back(data.size() >= 2 ? (data[0] << 8) | data[1] : -1);
        return offsets;
    }
    void Reply(const char* text)
    {
        // The + 1 sends the terminating zero along with the text.
        std::vector<UBYTE> bytes(text, text + strlen(text) + 1);
        mSurface->SetParameter(4098, bytes, true);
        Pump();
    }
    bool ApplyOn() const { return mForm->GetUi()->mApplyButton->isEnabled(); }
    bool CancelOn() const { return mForm->GetUi()->mCancelButton->isEnabled(); }

    std::unique_ptr<cProbeNetObject> mSurface;
    cExternalScreenForm* mForm = nullptr;
};

TEST_F(ExternalScreenFormTest, OffersTheMirrorsOfTheTouchScreensAndAsksTheSurface)
{
    Make();
    EXPECT_EQ(mForm->objectName(), "cExternalScreenForm");
    EXPECT_EQ(QString(mForm->GetNetObject()->GetObjectName()), "TouchScreen Screen Settings");
    ASSERT_EQ(mForm->GetViewEntries().size(), 2);
    EXPECT_EQ(mForm->GetViewList()->GetSelectedItemText(), "Mirror Left");
    EXPECT_EQ(mForm->GetViewEntries()[1].second, "Mirror Right");
    // Asked again on showing, once the links are there.
    mForm->AboutToShowForm();
    Pump();
    // One request in all: building the page and showing it together leave just this one at the
    // surface.
    EXPECT_EQ(mSurface->DataReceivedWithMethod(4097).size(), 1u);
    EXPECT_TRUE(mForm->GetUi()->mVGAAppLabeledComponent->isHidden());
    EXPECT_FALSE(ApplyOn());
    EXPECT_FALSE(CancelOn());

    // A reply of 1024: the right screen is the applied one.
    Reply("1024");
    EXPECT_EQ(mForm->GetAppliedView(), 1);
    EXPECT_EQ(mForm->GetViewList()->GetSelectedItemText(), "Mirror Right");
    EXPECT_FALSE(ApplyOn());

    // Moving away from the applied view is what enables both buttons; Cancel goes back to the view
    // last applied and sends the surface nothing.
    mForm->GetViewList()->SetCurrentIndex(0);
    EXPECT_TRUE(ApplyOn());
    EXPECT_TRUE(CancelOn());
    mForm->CancelButtonPressed();
    EXPECT_EQ(mForm->GetViewList()->GetSelectedItemText(), "Mirror Right");
    EXPECT_FALSE(ApplyOn());
    EXPECT_TRUE(OffsetsSent().empty());

    mForm->GetViewList()->SetCurrentIndex(0);
    // With the file gone, the "0" found below can only have been written by Apply.
    QFile::remove(Path());
    mForm->ApplyButtonPressed();
    Pump();
    EXPECT_EQ(OffsetsSent(), std::vector<int>({0}));
    EXPECT_EQ(FileContent(), std::optional<QByteArray>("0"));
    EXPECT_EQ(mForm->GetAppliedView(), 0);
    EXPECT_FALSE(ApplyOn());
    // No override cursor may be left on the application once Apply is done.
    EXPECT_FALSE(QGuiApplication::overrideCursor());
}

// Against the surface's own settings object: an Apply stores the view's
// offset in the surface's file, and a page built afterwards is told it and
// shows that view, clean.
TEST_F(ExternalScreenFormTest, AnApplyIsKeptByTheSurfaceAndShownByTheNextPage)
{
    // The probe is removed first, so that the real settings object alone answers the page.
    mSurface.reset();
    cExternalScreenNetObject surface(cExternalScreenNetObject::kClientObjectName, nullptr);
    QFile::remove(cFileLocations::VGAViewportPositionPath());
    Make();
    mForm->AboutToShowForm();
    Pump();
    // No file yet: the surface makes one holding 0 and says so.
    EXPECT_EQ(mForm->GetAppliedView(), 0);
    QFile stored(cFileLocations::VGAViewportPositionPath());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), QByteArray("0"));
    // The same QFile is opened again after Apply, which would fail if it were still open.
    stored.close();

    mForm->GetViewList()->SetCurrentIndex(1);
    ASSERT_TRUE(ApplyOn());
    mForm->ApplyButtonPressed();
    Pump();
    EXPECT_EQ(mForm->GetAppliedView(), 1);
    EXPECT_FALSE(ApplyOn());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), QByteArray("1024"));
    stored.close();

    // Only the page is destroyed. The surface object lives on, so the second page has to learn the
    // applied view, 1, from outside the first one.
    mHolderForm.reset();
    mForm = nullptr;
    Make();
    mForm->AboutToShowForm();
    Pump();
    EXPECT_EQ(mForm->GetAppliedView(), 1);
    EXPECT_EQ(mForm->GetViewList()->GetSelectedItemText(), "Mirror Right");
    EXPECT_FALSE(ApplyOn());
    EXPECT_FALSE(CancelOn());
}

TEST_F(ExternalScreenFormTest, AUnifiedScreenMirrorsOnlyItselfAndOtherOffsetsAreReset)
{
    Make(eTouchScreenUnified);
    ASSERT_EQ(mForm->GetViewEntries().size(), 1);
    EXPECT_EQ(mForm->GetViewList()->GetSelectedItemText(), "Mirror Touchscreen");
    // 1024 is the right screen's offset, which a unified screen does not offer: the page sends 0
    // back and stays on its single view. 2048 and 77 are reset the same way, but with an error
    // message. OffsetsSent accumulates, hence one more 0 after each reply.
    Reply("1024");
    EXPECT_EQ(OffsetsSent(), std::vector<int>({0}));
    EXPECT_EQ(mForm->GetAppliedView(), 0);
    EXPECT_EQ(mForm->GetViewList()->GetSelectedItemText(), "Mirror Touchscreen");

    ExpectError("Viewport offset value 2048 invalid!");
    Reply("2048");
    EXPECT_EQ(OffsetsSent(), std::vector<int>({0, 0}));
    ExpectError("Viewport offset value 77 invalid!");
    Reply("77");
    EXPECT_EQ(OffsetsSent(), std::vector<int>({0, 0, 0}));
    EXPECT_FALSE(ApplyOn());
}

TEST_F(ExternalScreenFormTest, TheApplicationTypeFileIsReadClampedOrMade)
{
    // content is what the file holds before the page is built, with no value for no file; message
    // tells whether the error must be reported, and after is what the file holds once the page is
    // up.
    struct sCase {
        const char* what;
        std::optional<QByteArray> content;
        int type;
        bool message;
        std::optional<QByteArray> after;
    };
    // 8 is the highest type accepted. Numbers outside 0 to 8 fall back to 0 with a message, text
    // that is no number does so silently, and in both cases the file keeps its content. Only a
    // missing file is written, with "0".
    const sCase cases[] = {
        {"five", QByteArray("5"), 5, false, QByteArray("5")},
        {"eight", QByteArray("8"), 8, false, QByteArray("8")},
        {"nine, one past the last", QByteArray("9"), 0, true, QByteArray("9")},
        {"twelve", QByteArray("12"), 0, true, QByteArray("12")},
        {"minus one", QByteArray("-1"), 0, true, QByteArray("-1")},
        {"no number", QByteArray("abc"), 0, false, QByteArray("abc")},
        {"missing", std::nullopt, 0, false, QByteArray("0")},
    };
    // Some cases report this error and others do not, so it is allowed throughout and each case
    // compares the error count before and after building its page.
    AllowError("Unknown external app type. Using default...");
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(Path());
        if (c.content)
            WriteFile(*c.content);
        const int before = ErrorCount("Unknown external app type");
        Make();
        EXPECT_EQ(mForm->GetStoredAppType(), c.type);
        EXPECT_EQ(mForm->GetSelectedAppType(), c.type);
        EXPECT_EQ(mForm->GetAppList()->CurrentIndex(), c.type);
        EXPECT_EQ(ErrorCount("Unknown external app type") > before, c.message);
        EXPECT_EQ(FileContent(), c.after);
        EXPECT_FALSE(ApplyOn());
        mHolderForm.reset();
    }
    WriteFile("5");
    Make();
    EXPECT_EQ(mForm->GetAppList()->GetSelectedItemText(), "Mixrack");
    // Apply writes the type back, without a line end.
    mForm->GetViewList()->SetCurrentIndex(1);
    mForm->ApplyButtonPressed();
    Pump();
    EXPECT_EQ(OffsetsSent(), std::vector<int>({1024}));
    EXPECT_EQ(FileContent(), std::optional<QByteArray>("5"));
}

} // namespace
