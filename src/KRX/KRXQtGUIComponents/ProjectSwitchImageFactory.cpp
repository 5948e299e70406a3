#include "KRX/KRXQtGUIComponents/ProjectSwitchImageFactory.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QSet>
#include <QStringList>

namespace {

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

cSwitchImages* cProjectSwitchImageFactory::GetSwitchImages(QSize, QString style)
{
    return new cSwitchImages(GetDefaultNumberOfSwitchStates(style));
}
