/*
 * Builds a complete set of button faces for a size and a style key: a picture for each switch
 * state in each of the display states up, down and disabled. The style first decides the number of
 * states, by exact key or by family, and the set is allocated with that number. The key's
 * beginning then picks a recipe, which loads pictures from the resources or asks the graphics
 * factory for them. A key without a recipe gets the general one, which appends state and display
 * markers to the key.
 */
#include "KRX/KRXQtGUIComponents/ProjectSwitchImageFactory.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QMutex>
#include <QSet>
#include <QStringList>
#include <QTransform>

#include <cmath>

namespace {

// This set and the two below are built on first use and shared by later calls. They are matched
// against the whole key, so a listed name with anything added to it is not found in them.
const QSet<QString>& ThreeStateSwitchStyles()
{
    static const QSet<QString> styles{"LF_EQ_TYPE_SWITCH", "HF_EQ_TYPE_SWITCH", "LF_EQ_TYPE_SMALL_SWITCH",
                                      "HF_EQ_TYPE_SMALL_SWITCH"};
    return styles;
}

const QSet<QString>& OneStateSwitchStyles()
{
    static const QSet<QString> styles{"TRANSPORT_SKIP_FORWARD_BUTTON", "TRANSPORT_SKIP_BACKWARD_BUTTON"};
    return styles;
}

const QSet<QString>& TwoStateSwitchStyles()
{
    static const QSet<QString> styles{
        "GREEN_RECT_BUTTON", "BLUE_RECT_BUTTON", "RED_RECT_BUTTON", "YELLOW_RECT_BUTTON", "GREEN_OVAL_BUTTON",
        "GREY_OVAL_BUTTON", "BLUE_OVAL_BUTTON", "RED_OVAL_BUTTON", "PULLOUT_MENU_NORTH_BUTTON",
        "PULLOUT_MENU_SOUTH_BUTTON", "PULLOUT_MENU_EAST_BUTTON", "PULLOUT_MENU_WEST_BUTTON",
        "OPAQUE_PULLOUT_MENU_NORTH_BUTTON", "OPAQUE_PULLOUT_MENU_SOUTH_BUTTON", "OPAQUE_PULLOUT_MENU_EAST_BUTTON",
        "OPAQUE_PULLOUT_MENU_WEST_BUTTON", "HELP_BUTTON", "KEYBOARD_BUTTON", "GREEN_RECT_NO_BORDER_BUTTON",
        "TEXT_ENTRY_BUTTON", "TEXT_EDIT_BUTTON", "QUICK_NAME_BUTTON", "TRANSPORT_PLAY_BUTTON",
        "TRANSPORT_PAUSE_BUTTON", "TRANSPORT_STOP_BUTTON", "TRANSPORT_RECORD_BUTTON",
        "TRANSPORT_SCRUB_FORWARD_BUTTON", "TRANSPORT_SCRUB_BACKWARD_BUTTON", "MAIN_LR_GANGED_BUTTON",
        "MAIN_LR_INDIVIDUAL_BUTTON", "SYSTEM_STATUS_PANEL_BUTTON", "SYSTEM_STATUS_PANEL_FIRST_BUTTON",
        "INDICATOR_ONLY", "RECALL_FILTER_BUTTON", "SCENE_SAFES_BUTTON", "TABLE_HEADER_BUTTON", "TAB_STYLE_BUTTON",
        "TAB_STYLE_ROUND_TR_BUTTON", "EDITOR_RED_RECT_BUTTON", "EDITOR_BLUE_RECT_BUTTON",
        "EDITOR_GREEN_RECT_BUTTON", "EDITOR_GREEN_WHITE_RECT_BUTTON", "EDITOR_BLUE_WHITE_RECT_BUTTON",
        "EDITOR_RGB_RECT_BUTTON", "EDITOR_GREEN_OVAL_BUTTON", "EDITOR_WHITE_OVAL_BUTTON", "EDITOR_RED_OVAL_BUTTON",
        "EDITOR_BLUE_OVAL_BUTTON", "EDITOR_ORANGE_OVAL_BUTTON", "EDITOR_GRAY_WHITE_OVAL_BUTTON",
        "EDITOR_WHITE_ROUND_BUTTON", "EDITOR_ORANGE_ROUND_BUTTON"};
    return styles;
}

// Families known by their beginning.
const QStringList kTwoStateSwitchFamilies{"MOMENTARY", "LATCHING", "ROUND_ICON"};

} // namespace

// The exact sets are asked first, then the families by their beginning: "LATCHING_GREY_RED" is in
// no set and gets its 2 from LATCHING. An unknown style still gets 1, so the set built from this
// count has room for one state.
UBYTE cProjectSwitchImageFactory::GetDefaultNumberOfSwitchStates(QString style) const
{
    if (ThreeStateSwitchStyles().contains(style))
        return 3;
    if (OneStateSwitchStyles().contains(style))
        return 1;
    if (TwoStateSwitchStyles().contains(style))
        return 2;
    for (const QString& family : kTwoStateSwitchFamilies)
        if (style.startsWith(family))
            return 2;
    QZ_ERROR("Unhandled Style: %s", style.toLocal8Bit().constData());
    return 1;
}

namespace {

// The off marker brings its own leading space and a display marker follows it directly, as in
// "GREEN_RECT_BUTTON *OFF*DOWN*". The finished text is the key handed to the graphics factory, so
// a change of spelling here asks for a different picture.
const char* const kOffMarker = " *OFF*";
const char* const kDownMarker = "DOWN*";
const char* const kDisabledMarker = "DISABLED*";

// Used for states from 1 up, since state 0 takes the off marker: state 2 gives " *State:2*".
QString StateMarker(int state) { return QString(" *State:%1*").arg(state); }

// Halves go up.
int RoundScaled(double value) { return int(std::floor(value * cScreenScaling::GetScalingFactor() + 0.5)); }

// A set is never filled beyond its states: a key that only begins with a
// recipe's key may count fewer states than the recipe knows.
void PutFace(cSwitchImages* set, int state, cSwitchImages::eDisplayState display, const QPixmap& face)
{
    if (state < set->GetNumberOfStates())
        set->SetPixmap(UBYTE(state), display, face);
}

// For styles whose look depends on the state alone: pressing or disabling the switch shows the
// same picture.
void PutOneFace(cSwitchImages* set, int state, const QPixmap& face)
{
    PutFace(set, state, cSwitchImages::UP, face);
    PutFace(set, state, cSwitchImages::DOWN, face);
    PutFace(set, state, cSwitchImages::DISABLED, face);
}

// A picture from the resources; one that cannot be loaded is a null face,
// reported once per file.
QPixmap ResourceFace(const QString& path)
{
    QPixmap face(path);
    if (face.isNull()) {
        // Both statics come into being on the first failure only. The lock covers the test and the
        // insert together, so one path cannot be reported twice.
        static QMutex reportedLock;
        static QSet<QString> reported;
        QMutexLocker locker(&reportedLock);
        if (!reported.contains(path)) {
            reported.insert(path);
            QZ_ERROR("Switch picture \"%s\" could not be loaded", qPrintable(path));
        }
    }
    return face;
}

// The icon's place in mIcons is the switch state it shows. Width and height are before screen
// scaling.
struct sEqTypeRecipe
{
    const char* mStyle;
    int mWidth, mHeight;
    const char* mIcons[3];
};

const sEqTypeRecipe kEqTypeRecipes[] = {
    {"LF_EQ_TYPE_SWITCH", 46, 106, {"TYPE_SWITCH_LF_SHELF", "TYPE_SWITCH_LF_BELL", "TYPE_SWITCH_LF_LPASS"}},
    {"HF_EQ_TYPE_SWITCH", 46, 106, {"TYPE_SWITCH_HF_SHELF", "TYPE_SWITCH_HF_BELL", "TYPE_SWITCH_HF_HPASS"}},
    {"LF_EQ_TYPE_SMALL_SWITCH", 28, 28, {"LF_SHELF", "BELL", "LPASS"}},
    {"HF_EQ_TYPE_SMALL_SWITCH", 28, 28, {"HF_SHELF", "BELL", "HPASS"}},
};

// mAngle is in degrees, clockwise when positive, and turns the one stored handle picture, which is
// drawn for SOUTH.
struct sPulloutRecipe
{
    const char* mSide;
    qreal mAngle;
};

const sPulloutRecipe kPulloutRecipes[] = {{"NORTH", 180}, {"SOUTH", 0}, {"EAST", -90}, {"WEST", 90}};

// mFile is the common beginning of the picture names, without folder, state suffix or extension.
struct sTransportRecipe
{
    const char* mStyle;
    const char* mFile;
    bool mTwoStates;
    // The scrub keys show their disabled picture when pressed.
    bool mDownIsDisabled;
};

const sTransportRecipe kTransportRecipes[] = {
    {"TRANSPORT_PLAY_BUTTON", "Play_pause", true, false},
    {"TRANSPORT_STOP_BUTTON", "Stop", true, false},
    {"TRANSPORT_RECORD_BUTTON", "REC", true, false},
    {"TRANSPORT_SKIP_FORWARD_BUTTON", "Forward", false, false},
    {"TRANSPORT_SKIP_BACKWARD_BUTTON", "Rewind", false, false},
    {"TRANSPORT_SCRUB_FORWARD_BUTTON", "FF", true, true},
    {"TRANSPORT_SCRUB_BACKWARD_BUTTON", "REW", true, true},
};

void FillTransport(cSwitchImages* set, const sTransportRecipe& recipe)
{
    // For the stop key, state 1 loads ":/Icons/Stop_on.png" and, for disabled,
    // ":/Icons/Stop_on_dis.png". The skip keys have one state and so do not ask for "_on" files.
    const QString base = QString(":/Icons/%1").arg(recipe.mFile);
    const QStringList states = recipe.mTwoStates ? QStringList{"", "_on"} : QStringList{""};
    for (int state = 0; state < states.size(); ++state) {
        const QPixmap up = ResourceFace(base + states[state] + ".png");
        const QPixmap disabled = ResourceFace(base + states[state] + "_dis.png");
        PutFace(set, state, cSwitchImages::UP, up);
        PutFace(set, state, cSwitchImages::DOWN, recipe.mDownIsDisabled ? disabled : up);
        PutFace(set, state, cSwitchImages::DISABLED, disabled);
    }
}

// The Up and Down files stand for states 0 and 1, not for the press: each state keeps its picture
// while pressed. Both states share the disabled picture.
void FillKeyFromFiles(cSwitchImages* set, const QString& key)
{
    const QString base = QString(":/Buttons/%1_40x40_").arg(key);
    const QPixmap disabled = ResourceFace(base + "Disabled.png");
    const QPixmap faces[2] = {ResourceFace(base + "Up.png"), ResourceFace(base + "Down.png")};
    for (int state = 0; state < 2; ++state) {
        PutFace(set, state, cSwitchImages::UP, faces[state]);
        PutFace(set, state, cSwitchImages::DOWN, faces[state]);
        PutFace(set, state, cSwitchImages::DISABLED, disabled);
    }
}

// Asks for three pictures per state, the up face with no display marker. The loop runs over the
// set's own count, so an unknown style, counted as 1, gets just its off faces.
void FillGeneral(cSwitchImages* set, QSize size, const QString& style)
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    for (int state = 0; state < set->GetNumberOfStates(); ++state) {
        const QString marker = state == 0 ? QString(kOffMarker) : StateMarker(state);
        PutFace(set, state, cSwitchImages::UP, factory->GetButtonPixmap(size, style + marker));
        PutFace(set, state, cSwitchImages::DOWN, factory->GetButtonPixmap(size, style + marker + kDownMarker));
        PutFace(set, state, cSwitchImages::DISABLED,
                factory->GetButtonPixmap(size, style + marker + kDisabledMarker));
    }
}

// The recipe the style's beginning picks; false for the general recipe.
bool FillByRecipe(cSwitchImages* set, QSize size, const QString& style)
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    // The tests look at the beginning of the key only, while the state count needs the whole key.
    // A longer key can therefore reach a recipe with a set of fewer states, and PutFace drops the
    // surplus.
    for (const sEqTypeRecipe& recipe : kEqTypeRecipes) {
        if (!style.startsWith(recipe.mStyle))
            continue;
        // The icon size comes from the recipe and the asked size is not used. At a scaling factor
        // of 1.25 a width of 46 becomes 57.5 and is rounded to 58.
        const QSize iconSize(RoundScaled(recipe.mWidth), RoundScaled(recipe.mHeight));
        for (int state = 0; state < 3; ++state)
            PutFace(set, state, cSwitchImages::UP, factory->GetIcon(iconSize, recipe.mIcons[state]));
        // Only the up faces are painted above. The two helpers make the other faces from them and
        // so have to come after the loop.
        cProjectUIUtility::SetDownPixmapsFromUpPixmaps(set, 0.98f);
        cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(set);
        return true;
    }
    for (const char* prefix : {"PULLOUT_MENU_", "OPAQUE_PULLOUT_MENU_"}) {
        for (const sPulloutRecipe& recipe : kPulloutRecipes) {
            if (!style.startsWith(QString("%1%2_BUTTON").arg(prefix, recipe.mSide)))
                continue;
            const bool opaque = QString(prefix).startsWith("OPAQUE");
            const QPixmap handle = ResourceFace(opaque ? ":/Buttons/Form_Popup_Drag_Button_Opaque.png"
                                                       : ":/Buttons/Form_Popup_Drag_Button.png");
            // Turns by multiples of 90 degrees need no smoothing. EAST and WEST swap the width and
            // height of the handle. A null picture is passed on as it is.
            const QPixmap face =
                handle.isNull() ? handle : handle.transformed(QTransform().rotate(recipe.mAngle), Qt::FastTransformation);
            PutOneFace(set, 0, face);
            PutOneFace(set, 1, face);
            return true;
        }
    }
    for (const char* key : {"HELP_BUTTON", "KEYBOARD_BUTTON"}) {
        if (style.startsWith(key)) {
            FillKeyFromFiles(set, QString(key) == "HELP_BUTTON" ? "HelpButton" : "KeyboardButton");
            return true;
        }
    }
    for (const sTransportRecipe& recipe : kTransportRecipes) {
        if (style.startsWith(recipe.mStyle)) {
            FillTransport(set, recipe);
            return true;
        }
    }
    // The tab's place in the row chooses the word in the key: an ordinary tab that is off asks for
    // "DEFAULT_GLASS_TAB NORMAL_TAB INACTIVE".
    if (style.startsWith("TAB_STYLE_BUTTON") || style.startsWith("TAB_STYLE_ROUND_TR_BUTTON")) {
        const QString place = style.startsWith("TAB_STYLE_BUTTON") ? "NORMAL_TAB" : "LAST_TAB";
        PutOneFace(set, 0, factory->GetTabBackground(size, QString("DEFAULT_GLASS_TAB %1 INACTIVE").arg(place)));
        PutOneFace(set, 1, factory->GetTabBackground(size, QString("DEFAULT_GLASS_TAB %1 ACTIVE").arg(place)));
        return true;
    }
    if (style.startsWith("SYSTEM_STATUS_PANEL_BUTTON") || style.startsWith("SYSTEM_STATUS_PANEL_FIRST_BUTTON")) {
        PutOneFace(set, 0, factory->GetButtonPixmap(size, style));
        PutOneFace(set, 1, factory->GetButtonPixmap(size, style + "*ON*"));
        return true;
    }
    // These two styles borrow the pictures of a latching button. The family name replaces the
    // style in the key, so anything added to the style has no effect on the picture.
    if (style.startsWith("RECALL_FILTER_BUTTON") || style.startsWith("SCENE_SAFES_BUTTON")) {
        const QString shared = style.startsWith("RECALL_FILTER_BUTTON") ? "LATCHING_GREY_RED" : "LATCHING_GREY_BLUE";
        PutOneFace(set, 0, factory->GetButtonPixmap(size, shared + kOffMarker));
        PutOneFace(set, 1, factory->GetButtonPixmap(size, shared + StateMarker(1)));
        return true;
    }
    return false;
}

} // namespace

// The count has to be known before the set exists, as it fixes how many states PutFace accepts.
// The general recipe runs only when no special one has taken the key.
cSwitchImages* cProjectSwitchImageFactory::GetSwitchImages(QSize size, QString style)
{
    auto* set = new cSwitchImages(GetDefaultNumberOfSwitchStates(style));
    if (!FillByRecipe(set, size, style))
        FillGeneral(set, size, style);
    return set;
}
