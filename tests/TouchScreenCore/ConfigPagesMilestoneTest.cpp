// The configuration pages in a window of the touch screen's content size, as
// a setup hub shows them: the mixer configuration page through one more
// stereo aux and a confirmed apply, the network tab offline, the user
// profiles. Each step is kept as a picture beside the test's files (and in
// $VORDA_SCREENSHOT_DIR when set) and checked at its landmarks.
#include "ConfigPagesTestSupport.h"
#include "KRX/KRXCommon/Security/Encryption.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Forms/Setup/Config/MixerConfigForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/NetworkFormParent.h"
#include "KRX/TouchScreen/Forms/Setup/Config/UserProfilesForm.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QDir>
#include <QImage>

namespace {

// Walks three pages through one test body, each placed in a 790 by 600 holder by Show, pictured by
// Shot and judged by its pixels instead of by stored reference images. Differing and HasColour
// read pictures of the whole holder, so widget rectangles are mapped to the holder's coordinates
// first. The mixer page's apply runs against the fixture's recording services and moves on when
// the test emits the next answer, so the order of those answers matters. The holder is dropped
// before the next page is built.
class ConfigPagesMilestoneTest : public cConfigPageTest
{
protected:
    // Pending events run first so that queued repaints are in the picture. RGB32 fixes the alpha
    // byte at 255, which lets pixels be compared directly with qRgb values.
    QImage Shot(const char* name)
    {
        QCoreApplication::processEvents();
        const QImage shot = mHolderForm->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // An unset variable gives an empty string and is skipped. A failed save fails the test but
        // still returns the picture for the later checks.
        for (const QString& dir : {TempPath(), qEnvironmentVariable("VORDA_SCREENSHOT_DIR")})
            if (!dir.isEmpty())
                EXPECT_TRUE(shot.save(QDir(dir).filePath(QString("%1.png").arg(name))));
        return shot;
    }
    template <class tPage>
    tPage* Show(tPage* page)
    {
        Hold(page);
        mHolderForm->show();
        mHolderForm->AboutToShowForm();
        Pump();
        return page;
    }
    // Pixels that differ between two pictures inside a rectangle, every other one.
    static int Differing(const QImage& a, const QImage& b, QRect in)
    {
        int count = 0;
        // Steps of two in both directions sample about a quarter of the area: a 40 by 20 rectangle
        // gives 20 times 10, so at most 200. The rectangle has to lie inside both pictures,
        // because reading a pixel outside an image gives no defined value.
        for (int y = in.top(); y <= in.bottom(); y += 2)
            for (int x = in.left(); x <= in.right(); x += 2)
                count += a.pixel(x, y) != b.pixel(x, y);
        return count;
    }
    // The match is exact, so blended edge pixels of text don't count. An empty rectangle returns
    // false, just as a missing colour does.
    static bool HasColour(const QImage& image, QRect in, QRgb colour)
    {
        for (int y = in.top(); y <= in.bottom(); ++y)
            for (int x = in.left(); x <= in.right(); ++x)
                if (image.pixel(x, y) == colour)
                    return true;
        return false;
    }
};

TEST_F(ConfigPagesMilestoneTest, MixerConfigApplyNetworkOfflineAndTheTenUsers)
{
    ASSERT_EQ(cScreenScaling::Scaled(100), 100) << "landmarks are in base units";
    auto* mixer = Show(new cMixerConfigForm(nullptr, &mServices));
    const Ui_cMixerConfigForm& ui = *mixer->GetUi();
    int fields = 0;
    // isVisible needs the parents to be shown too, so the fields are counted after Show.
    for (int f = 0; f < cMixerConfigForm::NUMBER_OF_FIELDS; ++f)
        fields += mixer->GetFieldWidget(cMixerConfigForm::eField(f))->isVisible();
    EXPECT_EQ(fields, 9);
    EXPECT_EQ(ui.mMixesRemainingLabel->GetText(), "Mixes Remaining");
    EXPECT_EQ(ui.mFXRemainingLabel->GetText(), "FX Remaining");
    const QImage loaded = Shot("MixerConfig_Loaded");

    mixer->GetFieldDriver(cMixerConfigForm::AUX_STEREO)->PostContinuousControllerValue(2);
    Pump();
    EXPECT_EQ(ui.mMixesRemainingField->GetText(), "42");
    EXPECT_TRUE(ui.mApplyButton->isEnabled());
    const QImage edited = Shot("MixerConfig_OneMoreStereoAux");
    // The remaining count and the Apply key changed, nothing at the panel's far corner.
    const QRect remaining(ui.mMixesRemainingField->mapTo(mHolderForm.get(), QPoint()),
                          ui.mMixesRemainingField->size());
    EXPECT_GT(Differing(loaded, edited, remaining), 0);
    const QRect apply(ui.mApplyButton->mapTo(mHolderForm.get(), QPoint()), ui.mApplyButton->size());
    EXPECT_GT(Differing(loaded, edited, apply), 0);
    // All 200 samples must match, which shows that the differences found above are local to the
    // edit.
    EXPECT_EQ(Differing(loaded, edited, QRect(10, 470, 40, 20)), 0);

    mixer->ApplyButtonClicked();
    Pump();
    const QImage asking = Shot("MixerConfig_Confirm");
    ASSERT_TRUE(mixer->GetConfirmationPopup()->IsDisplaying());
    const QRect confirm = mixer->GetConfirmationPopup()->geometry();
    // The bound is about half of the samples: a 400 by 200 popup has 20000 of them and more than
    // 10000 must have changed.
    EXPECT_GT(Differing(edited, asking, confirm), confirm.width() * confirm.height() / 8);
    mixer->GetConfirmationPopup()->ReportPositiveAction();
    Pump();
    ASSERT_TRUE(mixer->GetWaitPopup()->IsDisplaying());
    EXPECT_EQ(mixer->GetWaitPopup()->GetTitleLabel()->GetText(), "Applying Config");
    const QImage applying = Shot("MixerConfig_Applying");
    const QRect wait = mixer->GetWaitPopup()->geometry();
    EXPECT_TRUE(QRect(0, 0, 790, 600).contains(wait));
    // Compared with the picture taken before either popup, so leftovers of the confirmation don't
    // hide or imitate a change.
    EXPECT_GT(Differing(edited, applying, wait), wait.width() * wait.height() / 8);

    // The answers follow the apply in order: settings stored, new configuration reported by the
    // rack, settings recalled, system no longer busy. The wait popup is expected to be gone after
    // the last one.
    emit mServices.CurrentSettingsStored();
    Pump();
    // The settings the page sent come back as the rack's own report. at(0) throws if nothing has
    // been sent by this point.
    RackReports(mServices.mSentMixer.at(0));
    emit mServices.SceneCurrentSettingsRecalled();
    mServices.EndBusy();
    Pump();
    EXPECT_FALSE(mixer->GetWaitPopup()->IsDisplaying());
    EXPECT_FALSE(ui.mApplyButton->isEnabled());
    EXPECT_FALSE(ui.mResetButton->isEnabled());
    const QImage applied = Shot("MixerConfig_Applied");
    // The count shown after the rack's report must look the same as the one previewed while
    // editing.
    EXPECT_EQ(Differing(edited, applied, remaining), 0);
    EXPECT_GT(Differing(edited, applied, apply), 0);
    // Hold builds a new holder before releasing the old one, so this reset keeps two from existing
    // at once.
    mHolderForm.reset();

    auto* network = Show(new cNetworkFormParent(nullptr, nullptr, true, nullptr));
    ASSERT_NE(network->GetUnavailableNetworkForm(), nullptr);
    EXPECT_TRUE(network->GetUnavailableNetworkForm()->isVisible());
    const QImage offline = Shot("Network_Offline");
    const cTextDisplay* notice = network->GetUnavailableNetworkForm()->GetUi()->mUnavailableLabel;
    const QRect text(notice->mapTo(mHolderForm.get(), QPoint()), notice->size());
    // White heading text on the panel.
    EXPECT_TRUE(HasColour(offline, text, qRgb(255, 255, 255)));
    mHolderForm.reset();

    cUIUserProfileManager* manager = mHolder->GetUIUserProfileManager();
    const char* const names[] = {"FOH", "Monitors", "Guest", "Band", "Tech", "Director", "Stage", "Spare 1", "Spare 2"};
    for (UWORD id = 1; id < 10; ++id) {
        cUserProfile user;
        user.SetName(names[id - 1]);
        // Users 1 to 3 are active and 4 to 9 are not, which gives the toggle checks below one row
        // of either kind: 1 and 5.
        user.SetActive(id <= 3);
        if (id == 1)
            user.SetPasswordHash(0x1234);
        if (id == 2)
            user.SetSceneToRecall(4);
        manager->SetUserProfile(id, user);
    }
    manager->LoginUser(0, BLANK_PASSWORD_HASH, nullptr);
    auto* users = Show(new cUserProfilesForm(nullptr));
    EXPECT_EQ(users->GetUi()->mUserProfileSelect->GetItems().size(), 10);
    const QImage profiles = Shot("UserProfiles");
    const cKRXListboxWidget* list = users->GetUi()->mUserProfileSelect;
    // All ten rows were painted, one row height apart, and the list holds them all.
    const QRect first = users->GetRow(0)->GetToggleRect();
    const QRect last = users->GetRow(9)->GetToggleRect();
    // Validity is checked because a colour search in an empty rectangle would report the colour as
    // absent.
    EXPECT_TRUE(first.isValid());
    EXPECT_TRUE(last.isValid());
    // Ten rows have nine gaps between their tops: at a row height of 40 the tops lie 360 apart and
    // the list needs at least 400.
    EXPECT_EQ(last.top() - first.top(), 9 * list->GetItemHeight());
    EXPECT_GE(list->height(), 10 * list->GetItemHeight());
    EXPECT_FALSE(profiles.isNull());
    // The toggles of an active and an inactive user differ; the Admin's row has none.
    const QPoint origin = list->mapTo(mHolderForm.get(), QPoint());
    const QRect activeToggle = users->GetRow(1)->GetToggleRect().translated(origin);
    const QRect inactiveToggle = users->GetRow(5)->GetToggleRect().translated(origin);
    EXPECT_TRUE(HasColour(profiles, activeToggle, qRgb(57, 181, 74)));
    EXPECT_FALSE(HasColour(profiles, inactiveToggle, qRgb(57, 181, 74)));
    EXPECT_FALSE(HasColour(profiles, first.translated(origin), qRgb(57, 181, 74)));
}

} // namespace
