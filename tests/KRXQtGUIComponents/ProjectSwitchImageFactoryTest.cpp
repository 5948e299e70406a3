// Switch image sets: state counts by key, the general recipe's composed keys,
// the pictures from files, the rotated pull-out handles and the derived faces
// of the equaliser type switches.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ImageManager.h"
#include "KRX/KRXQtGUIComponents/ProjectGraphicsFactory.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "support/QZTestFixture.h"

#include <QApplication>
#include <QTransform>
#include <QWidget>

#include <memory>

namespace {

// The project's painter, but button faces are flat colours drawn from their
// key, and every key asked for is recorded.
class KeyRecordingGraphics : public cProjectGraphicsFactory
{
public:
    // The fill depends on the key alone, so two faces of one size compare equal when their keys
    // match and, barring a hash clash, differ when the keys do. That lets the tests identify a
    // face by its pixels without the project's real artwork.
    QPixmap GetButtonPixmap(QSize size, QString style) override
    {
        mKeys.append(style);
        QPixmap face(size);
        face.fill(QColor::fromRgb(qHash(style) | 0xFF000000u));
        return face;
    }
    // Keys stay in the order they were asked for and build up across a whole test, since UseScale
    // does not empty the list.
    QStringList mKeys;
};

class ProjectSwitchImageFactoryTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        // Every test starts at scale 1.0. A test that needs another scale calls UseScale again,
        // which first takes this set-up down.
        UseScale(1.0);
    }
    void TearDown() override
    {
        // The globals go down before the scale is reset and the base class finishes, so nothing
        // built at this test's scale reaches the next one.
        Down();
        cScreenScaling::ResetForTests();
        cTraceTest::TearDown();
    }
    // The scale has to be set before the fonts and graphics globals are built from it. The painter
    // is saved only after InitGraphicsGlobals has run, so that Down can put back the one belonging
    // to this set-up.
    void UseScale(double s)
    {
        Down();
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(s);
        cProjectFontManager::Init(float(s));
        InitGraphicsGlobals();
        mSavedGraphics = gProjectGraphicsFactory;
        gProjectGraphicsFactory = &mRecorder;
        mUp = true;
    }
    // Undoes UseScale in reverse. The recorder is a fixture member, so the global pointer must
    // stop naming it before the globals are torn down and the fixture dies. The mUp guard makes a
    // call with nothing set up harmless, as on the first UseScale from SetUp.
    void Down()
    {
        if (!mUp)
            return;
        gProjectGraphicsFactory = mSavedGraphics;
        UnInitGraphicsGlobals();
        cImageManager::DeleteInstance();
        cProjectFontManager::Cleanup();
        mUp = false;
    }
    // The factory hands back a raw pointer that the caller must delete; the unique_ptr takes that
    // over, so a set lives as long as the test's local variable.
    std::unique_ptr<cSwitchImages> Make(QSize size, const QString& style)
    {
        return std::unique_ptr<cSwitchImages>(mFactory.GetSwitchImages(size, style));
    }
    // QImage equality also compares the pixel format, so both sides are brought to ARGB32 before
    // they are compared.
    static QImage Image(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }
    static QImage Button(QSize size, const QString& key)
    {
        return Image(cGraphicsFactory::Instance()->GetButtonPixmap(size, key));
    }

    bool mUp = false;
    // Not owned, and meaningful only while mUp is true.
    cGraphicsFactoryInterface* mSavedGraphics = nullptr;
    KeyRecordingGraphics mRecorder;
    cProjectSwitchImageFactory mFactory;
};

TEST_F(ProjectSwitchImageFactoryTest, StateCountsByKey)
{
    const struct {
        const char* style;
        int states;
    } cases[] = {
        {"MOMENTARY_GREEN", 2}, {"LATCHING", 2}, {"LATCHING_GREY_RED", 2}, {"ROUND_ICON_RED_POWER", 2},
        {"LF_EQ_TYPE_SMALL_SWITCH", 3}, {"TRANSPORT_SKIP_BACKWARD_BUTTON", 1}, {"HELP_BUTTON", 2},
        {"EDITOR_ORANGE_ROUND_BUTTON", 2}, {"LATCH_GREY", 1}, {"", 1}, {"HELP_BUTTON2", 1},
    };
    // Three of the eleven keys are unknown and fall back to one state, each with an error.
    // TRANSPORT_SKIP_BACKWARD_BUTTON also has one state but is a known key, so the count below
    // stays at 3.
    ExpectError("Unhandled Style: LATCH_GREY");
    ExpectError("Unhandled Style: HELP_BUTTON2");
    ExpectError("Unhandled Style: \t");
    for (const auto& c : cases)
        EXPECT_EQ(mFactory.GetDefaultNumberOfSwitchStates(c.style), c.states) << c.style;
    EXPECT_EQ(ErrorCount("Unhandled Style: "), 3);
}

TEST_F(ProjectSwitchImageFactoryTest, GeneralRecipeComposesKeysPerStateAndDisplay)
{
    const QSize size(60, 40);
    auto set = Make(size, "MOMENTARY_GREEN");
    ASSERT_EQ(set->GetNumberOfStates(), 2);
    // The list comparison fixes the order too: state by state, and within a state up, down,
    // disabled. It comes before any call to Button, whose own requests could add keys.
    EXPECT_EQ(mRecorder.mKeys, (QStringList{"MOMENTARY_GREEN *OFF*", "MOMENTARY_GREEN *OFF*DOWN*",
                                            "MOMENTARY_GREEN *OFF*DISABLED*", "MOMENTARY_GREEN *State:1*",
                                            "MOMENTARY_GREEN *State:1*DOWN*", "MOMENTARY_GREEN *State:1*DISABLED*"}));
    // Each part ends in an asterisk, so a suffix joins straight on: " *State:1*" plus "DOWN*"
    // gives "MOMENTARY_GREEN *State:1*DOWN*".
    const QString keys[2] = {" *OFF*", " *State:1*"};
    for (int state = 0; state < 2; ++state) {
        EXPECT_EQ(Image(set->GetUpPixmap(state)), Button(size, "MOMENTARY_GREEN" + keys[state])) << state;
        EXPECT_EQ(Image(set->GetDownPixmap(state)), Button(size, "MOMENTARY_GREEN" + keys[state] + "DOWN*"));
        EXPECT_EQ(Image(set->GetDisabledPixmap(state)), Button(size, "MOMENTARY_GREEN" + keys[state] + "DISABLED*"));
        EXPECT_EQ(set->GetUpPixmap(state).size(), size);
    }
    EXPECT_NE(Image(set->GetUpPixmap(0)), Image(set->GetUpPixmap(1))) << "off and lit differ";
    EXPECT_NE(Image(set->GetUpPixmap(0)), Image(set->GetDownPixmap(0)));

    // The recall and safes keys wear the latching keys' faces.
    auto recall = Make(size, "RECALL_FILTER_BUTTON");
    EXPECT_EQ(Image(recall->GetUpPixmap(0)), Button(size, "LATCHING_GREY_RED *OFF*"));
    // These borrowed faces carry no DISABLED or DOWN part: the disabled and pressed pictures are
    // the plain face of the same state.
    EXPECT_EQ(Image(recall->GetDisabledPixmap(1)), Button(size, "LATCHING_GREY_RED *State:1*"));
    auto status = Make(size, "SYSTEM_STATUS_PANEL_BUTTON");
    // This key is composed differently: the lit face adds "*ON*" with no space before it, and the
    // off face is the bare key.
    EXPECT_EQ(Image(status->GetUpPixmap(1)), Button(size, "SYSTEM_STATUS_PANEL_BUTTON*ON*"));
    EXPECT_EQ(Image(status->GetDownPixmap(0)), Button(size, "SYSTEM_STATUS_PANEL_BUTTON"));
    auto safes = Make(size, "SCENE_SAFES_BUTTON");
    EXPECT_EQ(Image(safes->GetDownPixmap(1)), Button(size, "LATCHING_GREY_BLUE *State:1*"));
}

TEST_F(ProjectSwitchImageFactoryTest, EqualiserTypeSwitchesUseTheirOwnScaledSize)
{
    UseScale(1.5);
    // The requested 10 by 10 is ignored. The switch has a base size of 46 by 106, which at scale
    // 1.5 gives 69 by 159; the small one below goes from 28 to 42.
    auto large = Make(QSize(10, 10), "LF_EQ_TYPE_SWITCH");
    ASSERT_EQ(large->GetNumberOfStates(), 3);
    for (int state = 0; state < 3; ++state) {
        EXPECT_EQ(large->GetUpPixmap(state).size(), QSize(69, 159)) << state;
        EXPECT_EQ(large->GetDownPixmap(state).size(), QSize(69, 159));
        EXPECT_EQ(large->GetDisabledPixmap(state).size(), QSize(69, 159));
        EXPECT_NE(Image(large->GetDownPixmap(state)), Image(large->GetUpPixmap(state)));
        EXPECT_NE(Image(large->GetDisabledPixmap(state)), Image(large->GetUpPixmap(state)));
    }
    // The recorder replaces only GetButtonPixmap, so the icon compared here is still drawn by the
    // project's painter.
    EXPECT_EQ(Image(large->GetUpPixmap(1)),
              Image(cGraphicsFactory::Instance()->GetIcon(QSize(69, 159), "TYPE_SWITCH_LF_BELL")));
    // Pressed: the face shrunk to 98 % about its centre, so its rim is clear.
    EXPECT_EQ(qAlpha(Image(large->GetDownPixmap(0)).pixel(0, 0)), 0);
    auto small = Make(QSize(100, 100), "HF_EQ_TYPE_SMALL_SWITCH");
    EXPECT_EQ(small->GetUpPixmap(2).size(), QSize(42, 42));
}

TEST_F(ProjectSwitchImageFactoryTest, PicturesFromFiles)
{
    const QImage handle = Image(QPixmap(":/Buttons/Form_Popup_Drag_Button.png"));
    ASSERT_EQ(handle.size(), QSize(88, 21));
    const struct {
        const char* style;
        qreal angle;
        QSize size;
    } handles[] = {{"PULLOUT_MENU_EAST_BUTTON", -90, {21, 88}}, {"PULLOUT_MENU_NORTH_BUTTON", 180, {88, 21}},
                   {"PULLOUT_MENU_WEST_BUTTON", 90, {21, 88}}};
    for (const auto& h : handles) {
        auto set = Make(QSize(300, 300), h.style);
        // A quarter turn swaps the sides, 88 by 21 becoming 21 by 88, while a half turn keeps
        // them. The fast transformation does no smoothing, so the pixels can be compared exactly.
        const QImage turned = handle.transformed(QTransform().rotate(h.angle), Qt::FastTransformation);
        // All six faces of a handle are the same picture, so neither state nor pressing shows.
        for (int state = 0; state < 2; ++state)
            for (const QPixmap& face : {set->GetUpPixmap(state), set->GetDownPixmap(state), set->GetDisabledPixmap(state)}) {
                EXPECT_EQ(face.size(), h.size) << h.style;
                EXPECT_EQ(Image(face), turned) << h.style;
            }
    }
    EXPECT_NE(Image(Make(QSize(1, 1), "OPAQUE_PULLOUT_MENU_SOUTH_BUTTON")->GetUpPixmap(0)), handle);

    auto skip = Make(QSize(10, 10), "TRANSPORT_SKIP_FORWARD_BUTTON");
    ASSERT_EQ(skip->GetNumberOfStates(), 1);
    EXPECT_EQ(skip->GetUpPixmap(0).size(), QSize(58, 44));
    EXPECT_EQ(Image(skip->GetDownPixmap(0)), Image(skip->GetUpPixmap(0)));
    EXPECT_EQ(Image(skip->GetDisabledPixmap(0)), Image(QPixmap(":/Icons/Forward_dis.png")));

    auto scrub = Make(QSize(10, 10), "TRANSPORT_SCRUB_BACKWARD_BUTTON");
    // A lit scrub key has a separate picture for being pressed, whereas the play key below keeps
    // its lit picture when pressed.
    EXPECT_EQ(Image(scrub->GetDownPixmap(1)), Image(QPixmap(":/Icons/REW_on_dis.png")));
    EXPECT_EQ(Image(scrub->GetUpPixmap(1)), Image(QPixmap(":/Icons/REW_on.png")));
    auto play = Make(QSize(10, 10), "TRANSPORT_PLAY_BUTTON");
    EXPECT_EQ(Image(play->GetDownPixmap(1)), Image(QPixmap(":/Icons/Play_pause_on.png")));

    auto help = Make(QSize(10, 10), "HELP_BUTTON");
    EXPECT_EQ(help->GetUpPixmap(0).size(), QSize(40, 40));
    EXPECT_EQ(Image(help->GetDownPixmap(1)), Image(QPixmap(":/Buttons/HelpButton_40x40_Down.png")));
    EXPECT_EQ(Image(help->GetDisabledPixmap(0)), Image(QPixmap(":/Buttons/HelpButton_40x40_Disabled.png")));
}

TEST_F(ProjectSwitchImageFactoryTest, KeysThatOnlyBeginLikeARecipeStayWithinTheirStates)
{
    // Errors are tolerated here, not counted; the state count test checks them exactly.
    AllowError("Unhandled Style:");
    for (const char* style : {"HELP_BUTTON2", "LF_EQ_TYPE_SWITCH_X", "TAB_STYLE_BUTTON_WIDE", ""}) {
        auto set = Make(QSize(40, 30), style);
        ASSERT_EQ(set->GetNumberOfStates(), 1) << style;
        EXPECT_FALSE(set->GetUpPixmap(0).isNull()) << style;
        // Asking for a state past the last one yields a null pixmap, not a repeat of state 0.
        EXPECT_TRUE(set->GetUpPixmap(1).isNull());
    }
    // The loop above has already painted the empty key at 40 by 30. Clearing the list and asking
    // for 41 by 31 makes the faces be painted afresh, so that the recorder sees all three
    // requests.
    mRecorder.mKeys.clear();
    auto empty = Make(QSize(41, 31), "");
    EXPECT_EQ(mRecorder.mKeys, (QStringList{" *OFF*", " *OFF*DOWN*", " *OFF*DISABLED*"}));
}

// A page left lets its switches' sets go, and the picture cache may then
// drop their faces: a switch shown again has its faces painted anew by the
// program's own recipes and draws what it drew, as a new switch does.
TEST_F(ProjectSwitchImageFactoryTest, ASwitchShownAgainAfterItsSetWentDrawsTheSame)
{
    // The real painter is needed here, because flat colours would not show whether the recipes
    // redraw the same picture.
    gProjectGraphicsFactory = mSavedGraphics;
    struct sCase {
        const char* style;
        QSize size;
        UBYTE state;
        bool enabled;
    };
    const sCase cases[] = {
        {"LATCHING_GREY_RED", QSize(80, 40), 1, true},
        {"MOMENTARY_GREEN", QSize(60, 30), 0, false},
        {"HF_EQ_TYPE_SWITCH", QSize(46, 106), 2, true},
        {"LF_EQ_TYPE_SMALL_SWITCH", QSize(28, 28), 1, false},
        {"PULLOUT_MENU_EAST_BUTTON", QSize(30, 60), 1, true},
    };
    // The form on the stack owns the page and the page owns the keys, so the plain pointers
    // collected below need no deleting.
    QWidget form;
    form.resize(400, 200);
    auto* page = new QWidget(&form);
    page->resize(400, 200);
    std::vector<cSwitchWidget*> keys;
    for (const sCase& c : cases) {
        auto* key = new cSwitchWidget(page);
        // Keys stand 80 pixels apart, so the fifth begins at 320 and ends at 350, inside the 400
        // wide page.
        key->move(int(keys.size()) * 80, 0);
        key->resize(c.size);
        key->SetStyle(c.style);
        key->SetState(c.state);
        key->setEnabled(c.enabled);
        keys.push_back(key);
    }
    form.show();
    QApplication::processEvents();
    std::vector<QImage> before;
    for (size_t i = 0; i < keys.size(); ++i) {
        before.push_back(keys[i]->grab().toImage().convertToFormat(QImage::Format_ARGB32));
        const QImage& face = before.back();
        // Guards against a hollow pass, where blank images before and after would compare equal.
        EXPECT_GT(qAlpha(face.pixel(face.width() / 2, face.height() / 2)), 0) << cases[i].style << " has a face";
    }

    // Only the page is hidden; the form stays shown so that the twins below can appear on it.
    page->hide();
    cSwitchImageFactory* sets = cSwitchImageFactory::Instance();
    for (const sCase& c : cases)
        EXPECT_EQ(sets->GetSwitchImagesByKey(c.size, c.style), nullptr) << c.style;
    EXPECT_EQ(sets->GetNumberOfHeldSets(), 0);
    // A budget of zero makes the cache drop every face no set holds, so the second showing cannot
    // reuse the old pixmaps.
    cGraphicsFactory::Instance()->SetUnheldBudget(0);
    EXPECT_TRUE(cGraphicsFactory::Instance()->GetPixmapByKey(QSize(80, 40), "LATCHING_GREY_RED *State:1*").isNull())
        << "the face is painted again";

    page->show();
    QApplication::processEvents();
    for (size_t i = 0; i < keys.size(); ++i) {
        const sCase& c = cases[i];
        SCOPED_TRACE(c.style);
        EXPECT_EQ(keys[i]->grab().toImage().convertToFormat(QImage::Format_ARGB32), before[i]);
        // The twin is a child of the form and is destroyed at the end of each pass, before the
        // form itself.
        cSwitchWidget twin(&form);
        twin.resize(c.size);
        twin.SetStyle(c.style);
        twin.SetState(c.state);
        twin.setEnabled(c.enabled);
        twin.show();
        EXPECT_EQ(twin.grab().toImage().convertToFormat(QImage::Format_ARGB32), before[i]);
    }
    // The graphics factory is shared, so the budget is put back. The checks above are all EXPECTs,
    // which do not return early, so a failed comparison still reaches this line.
    cGraphicsFactory::Instance()->SetUnheldBudget(cGraphicsFactory::kDefaultUnheldBudget);
}

} // namespace
