/*
 * Paints widget artwork into pixmaps, choosing shape and colours from words found in a free-text
 * style key. A typical method starts with Canvas, returns early on a null pixmap, tests the key
 * with StyleHas or StyleStarts, and multiplies its dimensions by S(). Meter methods also read a
 * gain range out of the key through ReadMeterRange, and the scaled meters stack a bar and a scale
 * with LayerMeter. Tables pick panel brushes and icons by first match, so row order and test order
 * carry meaning. A null result stands for an empty size or, in several methods, an unrecognised
 * key.
 */
#include "KRX/KRXQtGUIComponents/ProjectGraphicsFactory.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/ColourPalette.h"
#include "QtGUIComponents/Widgets/IOScreenCellSize.h"
#include "KRX/KRXQtGUIComponents/ImageManager.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectGradients.h"
#include "KRX/KRXQtGUIComponents/ProjectResources.h"
#include "KRX/KRXQtGUIComponents/WidgetColours.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScaleUtility.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// Case-sensitive substring search without word boundaries: "ACTIVE" is also found in "INACTIVE",
// and "WEST" in "NORTH_WEST". Code that tells such words apart must test the longer one first, and
// a new key word must not happen to contain one that is already tested.
bool StyleHas(const QString& style, const char* word)
{
    return style.indexOf(QLatin1String(word)) != -1;
}

// Used where the start of the key names the widget kind. A prefix test keeps "GREY_GR_METER" apart
// from "GR_METER", which StyleHas would find in both.
bool StyleStarts(const QString& style, const char* word)
{
    return style.startsWith(QLatin1String(word));
}

// Square caps reach half the pen width past both ends of a line: a 3-pixel pen drawn from 0 to 100
// inks -1.5 to 101.5.
QPen FactoryPen(const QBrush& brush, double width)
{
    return QPen(brush, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// ---- meters ----

// Gain thresholds of the coloured bands, 1/256 dB.
constexpr int kRedTopGain = 3840;
// 3584 / 256 = 14 dB. The square meters begin their top band here, while the gradient meters place
// an orange stop here, just under the red one at 15 dB.
constexpr int kRedGain = 3584;
// 384 is 1.5 dB and kGreenGain is 0.5 dB, so a gradient meter turns from amber to green within one
// decibel.
constexpr int kAmberGain = 384;
constexpr int kGreenGain = 128;
// 3 dB, the bottom of the middle band in a square three-colour meter; a threshold-focused meter
// uses 0 dB in its place.
constexpr int kYellowFloorGain = 768;

// The pixel row of the gain counted from the top, within 0..: a gain above the
// range is row 0. An empty range has no rows between its ends: every gain is
// outside, above when it is at or over the top, below otherwise.
int RowOfGain(int gain, int min, int max, int height)
{
    // Keeps the division below from dividing by zero. Both ends are 0 when the key carries no
    // readable range, so this case does occur.
    if (min == max)
        return gain >= max ? 0 : height;
    const float k = float(height) / float(max - min);
    // For -15360 to 5120 over 200 rows, k is 200 / 20480 and gain 0 gives 5120 * k = row 50. The
    // cast drops the fraction: gain 384 works out at 46.25 and lands on row 46.
    const int row = int(float(max - gain) * k);
    return std::max(row, 0);
}

// The lit height below the gain.
int LitHeightBelow(int gain, int min, int max, int height)
{
    // Row 50 of 200 leaves 150 lit rows. A gain under min yields a row past the height, and the
    // outer max turns that negative rest into 0.
    return std::max(height - RowOfGain(gain, min, max, height), 0);
}

// Alpha of the bar colours. GetMeterGradient paints them over black, so 50 dims a full channel of
// 255 to about 50 instead of letting the widget behind shine through.
int MeterBarAlpha(const QString& style)
{
    return StyleHas(style, "INACTIVE") ? 50 : 255;
}

QColor ColourWithAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

struct sMeterMark
{
    // In 1/256 dB: 2560 is +10 dB and -15360 is -60 dB.
    int gain;
    // Carries no sign, so +10 and -10 dB both read "10". Null marks a line without a number, as at
    // 0 dB.
    const char* meterNumber;
};

// In the order the lines are drawn.
const sMeterMark kMeterMarks[] = {
    {0, nullptr}, {2560, "10"}, {-2560, "10"}, {-5120, "20"}, {-10240, "40"}, {-15360, "60"},
};

// ---- panels ----

struct sPanelBrushRow
{
    // Looked for anywhere in the key. The first matching row wins, so a word that contains another
    // must stand above it, as NORTH_WEST_MAIN does above WEST_MAIN.
    const char* word;
    int kind; // 0 solid colour, 1 grey-blue fill, 2 silver fill
    QColor colour;
};

QBrush PanelBrush(int kind, const QColor& colour, QSize size)
{
    const QSizeF sizeF(size);
    if (kind == 1)
        return cProjectGradients::FS_Grey_Blue().CreateBrush(sizeF);
    if (kind == 2)
        return cProjectGradients::FS_SilverGradent().CreateBrush(sizeF);
    return QBrush(colour);
}

// Searched from the top. DEFAULT stands last so that a more specific word beats it when a key
// holds both.
const sPanelBrushRow kPanelBackgrounds[] = {
    {"GREY_BLUE_BACKGROUND", 1, QColor()},
    {"PEQ_BAND_1", 0, QColor(0x92, 0x35, 0xC3)},
    {"PEQ_BAND_2", 0, QColor(0x22, 0x82, 0x82)},
    {"PEQ_BAND_3", 0, QColor(0x22, 0x45, 0x82)},
    {"PEQ_BAND_4", 0, QColor(0xBE, 0x2D, 0x2D)},
    {"SOUTH", 0, COLOUR_000000_A225},
    {"GREY_INNER_SUB_PANEL", 0, COLOUR_505050},
    {"TEXT_ENTRY", 0, COLOUR_FFFFFF},
    {"NORTH_WEST_MAIN", 0, COLOUR_000000},
    {"NORTH_EAST_MAIN", 0, COLOUR_000000},
    {"WEST_MAIN", 0, PANEL_BACKGROUND_COLOUR},
    {"EAST_MAIN", 0, PANEL_BACKGROUND_COLOUR},
    {"IO_SLIDEOUT", 0, COLOUR_231F20},
    {"CLOCK", 2, QColor()},
    {"LIST_POPUP_PANEL", 0, COLOUR_000000},
    {"STATUS_SLIDEOUT", 0, COLOUR_2A393D},
    {"TRANSPARENT", 0, COLOUR_000000_A0},
    {"INSET", 0, COLOUR_000000_A0},
    {"DEFAULT", 0, PANEL_BACKGROUND_COLOUR},
};

// Searched independently of the backgrounds, so one word can serve both tables:
// GREY_INNER_SUB_PANEL picks its background above and, because it contains INNER_SUB, its border
// here, unless PALE_BORDER is in the key too.
const sPanelBrushRow kPanelBorders[] = {
    {"PALE_BORDER", 0, COLOUR_0597C0},
    {"INNER_SUB", 0, COLOUR_52575C},
    {"SILVER_BORDER", 2, QColor()},
    {"BLUE_BORDER", 0, COLOUR_00ADEE},
    {"TRANSPARENT", 0, COLOUR_000000_A0},
};

// The custom-field block "|...|" of a panel key, empty when there is none.
QString CustomFieldBlock(const QString& style)
{
    // Greedy, so the block runs from a bar to the last bar reachable without white space. A blank
    // between two bars prevents a match across it, and the custom fields there are ignored.
    static const QRegularExpression block(QStringLiteral("\\|[\\S]*\\|"));
    const QRegularExpressionMatch match = block.match(style);
    return match.hasMatch() ? match.captured(0) : QString();
}

// ---- icons ----

struct sIconRow
{
    const char* word;
    const char* drawing;
};

// A key takes the first row whose word it contains: every word that contains
// another word of the table comes before it.
const sIconRow kIconRows[] = {
    {"POWER", ":/Icons/Power.svg"},
    {"WHITE_LOCK", ":/Icons/Padlock.svg"},
    {"WHITE_USER", ":/Icons/User_white.svg"},
    {"TYPE_SWITCH_LF_SHELF", ":/Switches/EQ_LF_Type_Switch_State_0_Up.svg"},
    {"TYPE_SWITCH_LF_BELL", ":/Switches/EQ_LF_Type_Switch_State_1_Up.svg"},
    {"TYPE_SWITCH_LF_LPASS", ":/Switches/EQ_LF_Type_Switch_State_2_Up.svg"},
    {"TYPE_SWITCH_HF_SHELF", ":/Switches/EQ_HF_Type_Switch_State_0_Up.svg"},
    {"TYPE_SWITCH_HF_BELL", ":/Switches/EQ_HF_Type_Switch_State_1_Up.svg"},
    {"TYPE_SWITCH_HF_HPASS", ":/Switches/EQ_HF_Type_Switch_State_2_Up.svg"},
    {"BELL", ":/Icons/Bell.svg"},
    {"LF_SHELF", ":/Icons/LF_shelf.svg"},
    {"LPASS", ":/Icons/LPass.svg"},
    {"HF_SHELF", ":/Icons/HF_shelf.svg"},
    {"HPASS", ":/Icons/HPass.svg"},
    {"HELP_EDIT_NEW", ":/Icons/HelpEditNew.svg"},
    {"HELP_EDIT_SAVE", ":/Icons/HelpEditSave.svg"},
    {"HELP_EDIT_RELOAD", ":/Icons/HelpEditReload.svg"},
    {"EDIT", ":/Icons/Edit.svg"},
    {"DOT_SCENE_SAFE", ":/Icons/Scene_safe.svg"},
    {"DOT_FILTER", ":/Icons/Dot_filter.svg"},
    {"DELETE_BUTTON", ":/Icons/Delete_button.svg"},
    {"YELLOW_LOCK_BUTTON", ":/Icons/Padlock_button_yellow.svg"},
    {"LOCK_BUTTON", ":/Icons/Padlock_button.svg"},
    {"FILTER_BUTTON", ":/Icons/Filter_button.svg"},
    {"EMBEDDED_RECALL_BUTTON", ":/Icons/Embedded_recall_button.svg"},
    {"RECALL_BUTTON", ":/Icons/Recall_button.svg"},
    {"LOCK_LIST", ":/Icons/Padlock_list.svg"},
    {"TICK_LIST", ":/Icons/Tick_list.svg"},
    {"FILTER_LIST", ":/Icons/Filter_list.svg"},
    {"EMBEDDED_RECALL_LIST", ":/Icons/Embedded_recall_list.svg"},
    {"DELETE_LIST", ":/Icons/Delete_list.svg"},
    {"SWAP", ":/Icons/Swap_list.svg"},
    {"DELETE", ":/Icons/Delete.svg"},
    {"LOCK", ":/Icons/Padlock.svg"},
    {"FILTER", ":/Icons/Filter.svg"},
    {"CROSSFADE", ":/Icons/Stopwatch.svg"},
    {"EMBEDDED_RECALL", ":/Icons/Embedded_recall.svg"},
    {"STORE", ":/Icons/Store_button.svg"},
    {"LAST_RECALLED", ":/Icons/Small_play_list.svg"},
    {"RECALL", ":/Icons/Recall.svg"},
    {"SCENE", ":/Icons/Scene.svg"},
    {"TICK", ":/Icons/Green_tick.svg"},
    {"CROSS", ":/Icons/Red_cross.svg"},
    {"USER", ":/Icons/User.svg"},
    {"INFORMATION", ":/Icons/Information.svg"},
    {"WARNING", ":/Icons/Warning.svg"},
    {"ERROR", ":/Icons/Error.svg"},
    {"UPDATING", ":/Icons/Blue_arrow.svg"},
    {"IP_CONNECTING", ":/Icons/IP_Connecting.svg"},
    {"IP_CONNECTED", ":/Icons/IP_Connected.svg"},
    {"IP_NOT_CONNECTED", ":/Icons/IP_Not_Connected.svg"},
    {"QUESTION", ":/Icons/Question.svg"},
    {"LANGUAGES", ":/Icons/Languages.svg"},
    {"FACTORY", ":/Icons/Factory.svg"},
    {"USB", ":/Icons/USB.svg"},
    {"SOCKET_IN", ":/Icons/Socket_in.svg"},
    {"SOCKET_OUT", ":/Icons/Socket_out.svg"},
    {"OPTIONS_INDICATOR_ICON", ":/Icons/Options_Indicator.svg"},
    {"COPY_INDICATOR_ICON", ":/Icons/Copy_Indicator.svg"},
    {"PASTE_INDICATOR_ICON", ":/Icons/Paste_Indicator.svg"},
    {"RESET_INDICATOR_ICON", ":/Icons/Reset_Indicator.svg"},
    {"LISTEN_INDICATOR_ICON", ":/Icons/Listen_Indicator.svg"},
    {"DROP_HERE", ":/Icons/Drag_drop.svg"},
    {"BACKSPACE", ":/Icons/Backspace.svg"},
    {"PLUS", ":/Icons/Plus.svg"},
    {"MINUS", ":/Icons/Minus.svg"},
    {"RETURN", ":/Icons/KeyB_Return.svg"},
    {"VORDA_LOGO", ":/Logos/VordaLogo.svg"},
};

} // namespace

cProjectGraphicsFactory::cProjectGraphicsFactory()
{
    InitProjectResources();
}

// A null pixmap signals an empty or negative size. Callers test for it before they open a
// QPainter, since Qt cannot paint on a null pixmap.
QPixmap cProjectGraphicsFactory::Canvas(QSize size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QPixmap();
    // A new QPixmap has undefined content, so it is filled before use. Methods that paint only
    // part of the area rely on the rest being clear.
    QPixmap pixmap(size);
    pixmap.fill(COLOUR_000000_A0);
    return pixmap;
}

double cProjectGraphicsFactory::S()
{
    return cScreenScaling::GetScalingFactor();
}

// The range sits in fields 1 and 3 of the key split at "**": "GR_METER**-15360**x**5120**" gives
// min -15360 and max 5120. A missing or unreadable field becomes 0, so a key without a range
// yields the empty range 0 to 0. Values have to fit 16 bits, because qint16 narrows them.
void cProjectGraphicsFactory::ReadMeterRange(const QString& style, qint16& min, qint16& max)
{
    const QString separator = QStringLiteral("**");
    min = qint16(style.section(separator, 1, 1).toInt());
    max = qint16(style.section(separator, 3, 3).toInt());
}

// ---------------------------------------------------------------- meter bars

QPixmap cProjectGraphicsFactory::GetMeterBorderedBackground(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, size.width(), size.height()), 2 * S(), 2 * S());
    if (StyleHas(style, "HISTOGRAM"))
        painter.fillPath(path, cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(size)));
    else
        painter.fillPath(path, METER_BACKGROUND_COLOUR);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetStereoMeterBorderedBackground(QSize size, QString style)
{
    // The blanks are part of the word: RIGHT must stand between two spaces in the key, otherwise
    // the left half is made.
    const bool right = StyleHas(style, " RIGHT ");
    // One pixel wider than the half to be made. The left half shows columns 0 to w - 1 and the
    // right half, shifted by -1, shows columns 1 to w, so each loses the outermost column on the
    // side where the two meet.
    const QPixmap mono = GetMeterBorderedBackground(QSize(quint16(size.width() + 1), size.height()), style);
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    painter.drawPixmap(QRectF(right ? -1 : 0, 0, size.width() + 1, size.height()), mono, QRectF(mono.rect()));
    return pixmap;
}

// Turns gains into gradient stops measured from the top, 0 to 1. For -15360 to 5120 over 200 rows
// the four gains fall on rows 12, 15, 46 and 48, that is 0.06, 0.075, 0.23 and 0.24. Gains above
// the range land on 0, where setColorAt replaces the stop already there, so the last one set wins.
void cProjectGraphicsFactory::FillThreeColourMeterGradient(QLinearGradient* gradient, QSize size, QString style)
{
    qint16 min = 0;
    qint16 max = 0;
    ReadMeterRange(style, min, max);
    const int alpha = MeterBarAlpha(style);
    const int h = size.height();
    auto position = [&](int gain) {
        // GetMeterGradient gets here before Canvas has rejected an empty size, so a height of 0
        // must not reach the division.
        if (h <= 0)
            return 0.0f;
        return float((h - LitHeightBelow(gain, min, max, h)) * (1.0 / h));
    };
    gradient->setColorAt(0, QColor(0xFF, 0x00, 0x00, alpha));
    gradient->setColorAt(position(kRedTopGain), QColor(0xFF, 0x00, 0x28, alpha));
    gradient->setColorAt(position(kRedGain), QColor(0xFB, 0x7F, 0x15, alpha));
    gradient->setColorAt(position(kAmberGain), QColor(0xFF, 0xAF, 0x03, alpha));
    gradient->setColorAt(position(kGreenGain), QColor(0x0F, 0xD2, 0x28, alpha));
    gradient->setColorAt(1, QColor(0x05, 0x82, 0x19, alpha));
}

// Bar of a mono meter. The square styles leave early with flat colours; the others choose their
// gradient stops by the key's prefix and share one painting step at the end. An unrecognised
// prefix logs an error and gives a null pixmap, which LayerMeter leaves out.
QPixmap cProjectGraphicsFactory::GetMeterGradient(QSize size, QString style)
{
    if (StyleStarts(style, "SQUARE_THRESHOLD_FOCUSED_METER") || StyleStarts(style, "SQUARE_THREE_COLOUR_METER"))
        return GetThreeColourMeter(size, style);
    const bool inactive = StyleHas(style, "INACTIVE");
    if (StyleStarts(style, "SQUARE_GREEN_METER") || StyleStarts(style, "SQUARE_RED_METER")) {
        QPixmap pixmap = Canvas(size);
        if (pixmap.isNull())
            return pixmap;
        const bool green = StyleStarts(style, "SQUARE_GREEN_METER");
        pixmap.fill(green ? (inactive ? QColor(0x00, 0x70, 0x00) : COLOUR_00FF00)
                          : (inactive ? QColor(0x70, 0x00, 0x00) : COLOUR_FF0000));
        return pixmap;
    }

    const int alpha = MeterBarAlpha(style);
    const int w = size.width();
    const int h = size.height();
    // Runs from corner to corner, not straight down. In a bar 10 wide and 200 high a line of equal
    // colour tilts by only 10 * 10 / 200 = 0.5 rows across the width; a wider bar shows a stronger
    // slant.
    QLinearGradient gradient(0, 0, w, h);
    // Compares prefixes, not substrings: GREY_HISTOGRAM contains HISTOGRAM and must still reach
    // the grey branch.
    auto anyPrefix = [&](std::initializer_list<const char*> words) {
        for (const char* word : words)
            if (StyleStarts(style, word))
                return true;
        return false;
    };
    if (anyPrefix({"METER_STYLE_DEFAULT", "METER_STEREO_STYLE_DEFAULT", "DEFAULT_TINY_METER",
                   "DEFAULT_TINY_STEREO_METER"})) {
        FillThreeColourMeterGradient(&gradient, size, style);
    } else if (anyPrefix({"HISTOGRAM", "GR_METER", "TINY_GR_METER"})) {
        gradient.setColorAt(0, ColourWithAlpha(COLOUR_EB2027, alpha));
    } else if (anyPrefix({"GREY_METER", "GREY_GR_METER", "TINY_GREY_GR_METER", "GREY_HISTOGRAM"})) {
        gradient.setColorAt(0, ColourWithAlpha(COLOUR_5A5A5A, alpha));
        gradient.setColorAt(1, ColourWithAlpha(COLOUR_787878, alpha));
    } else if (anyPrefix({"PEAK_HOLD_METER"})) {
        gradient.setColorAt(0, QColor(0xFF, 0xBE, 0x96, alpha));
        gradient.setColorAt(1, QColor(0xFF, 0xFF, 0x14, alpha));
    } else if (anyPrefix({"PEAK_HOLD_PEAK_BAND_METER"})) {
        gradient.setColorAt(0, QColor(0xFF, 0x50, 0x50, alpha));
        gradient.setColorAt(1, QColor(0xFF, 0x64, 0x50, alpha));
    } else if (anyPrefix({"METER_STYLE_EDITOR_FADER_STRIP"})) {
        FillThreeColourMeterGradient(&gradient, size, style);
    } else if (anyPrefix({"EDITOR_FADER_GR_METER"})) {
        gradient.setColorAt(0, QColor(0xDD, 0x7B, 0x32, alpha));
    } else {
        QZ_ERROR("cProjectGraphicsFactory: trying to get a meter gradient for a non meter-type widget! %s",
                 style.toLocal8Bit().constData());
        return QPixmap();
    }

    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    // Stays visible only in the corners, outside the rounded path that is painted next.
    pixmap.fill(StyleStarts(style, "METER_STYLE_EDITOR_FADER_STRIP") ? COLOUR_000000 : COLOUR_A7A9AC);
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    const double radius = 2 * S() - std::ceil(S());
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, w, h), radius, radius);
    // The black base matters for an inactive meter: its colours have alpha 50 and would otherwise
    // blend with the fill used for the corners.
    painter.fillPath(path, COLOUR_000000);
    painter.fillPath(path, QBrush(gradient));
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetStereoMeterGradient(QSize size, QString style)
{
    const bool right = StyleHas(style, " RIGHT ");
    // Uses the same one-pixel overlap as GetStereoMeterBorderedBackground. For an unrecognised key
    // mono is null, and the half then comes back clear, or filled with COLOUR_505050 when
    // inactive, and not as a null pixmap.
    const QPixmap mono = GetMeterGradient(QSize(size.width() + 1, size.height()), style);
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    if (StyleHas(style, "INACTIVE"))
        pixmap.fill(COLOUR_505050);
    QPainter painter(&pixmap);
    if (!mono.isNull())
        painter.drawPixmap(QRectF(right ? -1 : 0, 0, size.width() + 1, size.height()), mono, QRectF(mono.rect()));
    return pixmap;
}

// Splits the height at two gains. For -15360 to 5120 over 200 rows p1 is 185 and p2 is 158, so the
// top band takes 15 rows, the middle one 27 and the low one 158, 200 in all. For a
// threshold-focused meter the floor is 0 dB: p2 is 150 and the middle band grows to 35.
QPixmap cProjectGraphicsFactory::GetThreeColourMeter(QSize size, QString style)
{
    qint16 min = 0;
    qint16 max = 0;
    ReadMeterRange(style, min, max);
    const int h = size.height();
    const int yellowFloor = StyleStarts(style, "SQUARE_THRESHOLD_FOCUSED_METER") ? 0 : kYellowFloorGain;
    const int p1 = LitHeightBelow(kRedGain, min, max, h);
    const int p2 = LitHeightBelow(yellowFloor, min, max, h);
    const bool inactive = StyleHas(style, "INACTIVE");
    const QColor low = inactive ? QColor(0x00, 0x70, 0x00) : COLOUR_00FF00;
    const QColor middle = inactive ? QColor(0x6F, 0x70, 0x00) : COLOUR_FFFF00;
    const QColor high = inactive ? QColor(0x70, 0x00, 0x00) : COLOUR_FF0000;
    // kRedGain has to stay above both possible floors, so that the middle height p1 - p2 cannot
    // become negative.
    return GetThreeColourPixmap(size, low, middle, high, h - p1, h - p2, p1 - p2, p2);
}

QPixmap cProjectGraphicsFactory::GetThreeColourPixmap(QSize size, QColor low, QColor middle, QColor high,
                                                      int highHeight, int lowTop, int middleHeight, int lowHeight)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    pixmap.fill(low);
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    const int w = size.width();
    painter.fillRect(QRect(0, 0, w, highHeight), high);
    painter.fillRect(QRect(0, highHeight, w, middleHeight), middle);
    painter.fillRect(QRect(0, lowTop, w, lowHeight), low);
    return pixmap;
}

// -------------------------------------------------------------- meter scales

QPixmap cProjectGraphicsFactory::GetMeterScale(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    qint16 min = 0;
    qint16 max = 0;
    ReadMeterRange(style, min, max);
    // An empty range holds no mark and has no heights to place numbers at.
    const bool emptyRange = min == max;
    const double s = S();
    const int w = size.width();
    const int h = size.height();
    const float minDb = min / 256.0f;
    const float maxDb = max / 256.0f;
    // Both comparisons are strict, so a mark on an end of the range is not drawn: for -15360 to
    // 5120 the -60 dB line is left out and the five others remain.
    auto holds = [&](int gain) {
        const float db = gain / 256.0f;
        return !emptyRange && minDb < db && db < maxDb;
    };
    auto heightOf = [&](int gain) { return cScaleUtility::GetHeightFromGain(gain, min, max, h); };

    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    const bool histogram = StyleStarts(style, "HISTOGRAM") || StyleStarts(style, "GREY_HISTOGRAM");
    // Histograms keep a column free on both sides for the numbers: a margin of 2 * s, a badge of
    // 16 * s and a gap of 2 * s. At a scale of 1 the lines run from 20 to w - 20.
    const float x0 = histogram ? float(2 * (2 * s) + 16 * s) : 0.0f;
    const float xEnd = histogram ? float(w - x0) : float(w);
    painter.setPen(FactoryPen(QBrush(METER_SCALE_LINE_COLOUR), s));
    for (const sMeterMark& mark : kMeterMarks) {
        if (!holds(mark.gain))
            continue;
        // Heights count from the bottom, painting from the top. The pen is s wide and centred on
        // the line, so adding s / 2 makes the line start at the computed row instead of straddling
        // it.
        const double y = quint16(h - heightOf(mark.gain)) + s / 2;
        const double start = mark.gain == -15360 ? 0.0 : x0;
        painter.drawLine(QLineF(start, y, xEnd, y));
    }

    if (!StyleHas(style, "NUMERICAL_SCALE"))
        return pixmap;

    // Rounds to the nearest whole side: at a scale of 1.1, 16 * 1.1 is 17.6 and the badge is 18
    // pixels wide.
    const int n = int(std::floor(16 * s + 0.5));
    const bool meter = StyleStarts(style, "METER_STYLE_DEFAULT") || StyleStarts(style, "METER_STEREO_STYLE_DEFAULT") ||
                       StyleStarts(style, "GREY_METER") || StyleStarts(style, "GREY_GR_METER") || StyleStarts(style, "GR_METER");
    if (meter) {
        // Narrower bars keep their lines but get no numbers. For a stereo half GetStereoMeterScale
        // has already doubled the width, so a half 3 pixels wide arrives as 6 and passes the limit
        // of 5.
        const int minimumWidth = StyleStarts(style, "METER_STEREO_STYLE_DEFAULT") ? 5 : 7;
        if (w < minimumWidth)
            return pixmap;
        const bool gainReduction = StyleStarts(style, "GR_METER") || StyleStarts(style, "GREY_GR_METER");
        for (const sMeterMark& mark : kMeterMarks) {
            if (!mark.meterNumber || !holds(mark.gain))
                continue;
            const QPixmap badge = MeterScaleBadge(n, QString::fromLatin1(mark.meterNumber));
            const float x = w / 2.0f - n / 2.0f;
            const float line = float(h - heightOf(mark.gain));
            // Gain-reduction meters carry the number above the line, the others below it, with a
            // gap of s. At s = 1, n = 16 and a line at 50, the badge covers 33 to 49 or 51 to 67.
            const float y = gainReduction ? float(line - (n + s)) : float(line + s);
            painter.drawPixmap(QRectF(x, y, n, n), badge, QRectF(badge.rect()));
        }
    } else if (histogram) {
        if (emptyRange)
            return pixmap;
        const std::pair<int, const char*> numbers[] = {{-2560, "10"}, {-5120, "20"}};
        for (const auto& number : numbers) {
            const QPixmap badge = MeterScaleBadge(n, QString::fromLatin1(number.second));
            const int y = int(float(h - (badge.height() / 2.0f + heightOf(number.first))));
            painter.drawPixmap(int(2 * s), y, badge);
            painter.drawPixmap(int(w - (badge.width() + 2 * s)), y, badge);
        }
    } else {
        // Reached only by a key that asks for numbers. Without NUMERICAL_SCALE an unknown kind has
        // already returned with its lines.
        painter.end();
        QZ_ERROR("cProjectGraphicsFactory: trying to get a meter scale for an unrecognised/non meter-type widget! %s",
                 style.toLocal8Bit().constData());
        return QPixmap();
    }
    return pixmap;
}

QPixmap cProjectGraphicsFactory::MeterScaleBadge(int side, const QString& text)
{
    // Every meter and histogram scale shows the same few numbers at the same
    // side: each is painted once and kept as an image. The key carries the
    // font, which is fixed while the font manager lives.
    struct sBadgeKey
    {
        int side;
        QString text;
        QString font;
        bool operator==(const sBadgeKey& other) const
        {
            return side == other.side && text == other.text && font == other.font;
        }
    };
    struct sBadgeKeyHash
    {
        // A member hashed here must also be compared in operator==, or equal keys could hash
        // differently and a stored badge would not be found again.
        std::size_t operator()(const sBadgeKey& key) const { return qHash(key.text) ^ uint(key.side) ^ qHash(key.font); }
    };
    // Shared by all factory objects, never emptied and used without a lock, so calls have to stay
    // on one thread. It holds images because a static map outlives the application object, which a
    // QPixmap must not do.
    static std::unordered_map<sBadgeKey, QImage, sBadgeKeyHash> badges;
    const sBadgeKey key{side, text, cFontManager::Instance()->mFont6Bold.mQFont.key()};
    auto found = badges.find(key);
    if (found == badges.end())
        found = badges.emplace(key, GetMeterScaleNumber(QSize(side, side), text).toImage()).first;
    return QPixmap::fromImage(found->second);
}

// Draws the scale of both halves at twice the width and cuts out one, so that a number centred on
// the pair is split at the seam. With w = 12 and a 16-pixel badge, the badge covers 4 to 20 of 24:
// the left half shows its first 8 columns and the right half the other 8. An unrecognised key
// gives a clear pixmap here, not a null one.
QPixmap cProjectGraphicsFactory::GetStereoMeterScale(QSize size, QString style)
{
    const int w = size.width();
    const int h = size.height();
    const QPixmap both = GetMeterScale(QSize(2 * w, h), style);
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull() || both.isNull())
        return pixmap;
    const bool right = StyleHas(style, " RIGHT ");
    QPainter painter(&pixmap);
    painter.drawPixmap(QRectF(0, 0, w, h), both, QRectF(right ? w : 0, 0, w, h));
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetSeparateMeterScale(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    qint16 min = 0;
    qint16 max = 0;
    ReadMeterRange(style, min, max);
    // An empty range offers no heights to place labels at, so the result stays clear.
    if (min == max)
        return pixmap;
    const int w = size.width();
    const int h = size.height();
    QPainter painter(&pixmap);
    painter.setFont(cProjectFontManager::Instance()->mStyleArial6_FFFFFF.mFont->mQFont);
    painter.setPen(Qt::white);
    // Height of a label's box, centred on the row of its gain: with b = 10, a label for row 50 is
    // drawn in rows 45 to 55.
    const int b = int(10 * S());
    const Qt::Alignment alignment = StyleHas(style, "LEFT") ? Qt::AlignRight : Qt::AlignLeft;
    const std::pair<int, const char*> labels[] = {{2560, "+10"}, {0, "0"}, {-2560, "-10"}, {-5120, "-20"}};
    for (const auto& label : labels) {
        const int height = cScaleUtility::GetHeightFromGain(label.first, min, max, h);
        painter.drawText(QRectF(0, h - height - b / 2, w, b), int(alignment), QString::fromLatin1(label.second));
    }
    return pixmap;
}

// Paints one badge from scratch; the scales reach it through MeterScaleBadge, which keeps the
// result. Its look may depend only on the side, the text and mFont6Bold, because those make up the
// cache key.
QPixmap cProjectGraphicsFactory::GetMeterScaleNumber(QSize size, QString text)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    const QRectF all(0, 0, size.width(), size.height());
    QPainterPath disc;
    // Half a pixel inside the edges, which leaves room for antialiasing so that the disc is not
    // cut flat at its four extremes.
    disc.addEllipse(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    painter.fillPath(disc, COLOUR_000000_A100);
    painter.setPen(COLOUR_FFFFFF_A120);
    painter.setFont(cFontManager::Instance()->mFont6Bold.mQFont);
    painter.drawText(all, Qt::AlignHCenter | Qt::AlignVCenter, text);
    return pixmap;
}

// height counts from the bottom, and the image is centred on it: 200 - 150 = 50, less half of a
// 16-pixel image, gives y = 42. height must not exceed size.height(), since quint16 would wrap 100
// - 105 to 65531.
void cProjectGraphicsFactory::PaintMeterScaleNumberFromImage(QSize size, quint16 height, QString imagePath,
                                                             QPainter& painter)
{
    const QImage image(imagePath);
    const int y = quint16(size.height() - height) - image.height() / 2;
    painter.drawImage(QRectF(0, y, image.width(), image.height()), image);
}

// The bar with its scale over it, on a clear canvas of the size; a missing
// layer is left out.
QPixmap cProjectGraphicsFactory::LayerMeter(QSize size, const QPixmap& bar, const QPixmap& scale)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    if (!bar.isNull())
        painter.drawPixmap(0, 0, bar);
    if (!scale.isNull())
        painter.drawPixmap(0, 0, scale);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetScaledMeter(QSize size, QString style)
{
    const QPixmap bar = GetMeterGradient(size, style);
    const QPixmap scale = GetMeterScale(size, style);
    return LayerMeter(size, bar, scale);
}

QPixmap cProjectGraphicsFactory::GetScaledStereoMeter(QSize size, QString style)
{
    const QPixmap bar = GetStereoMeterGradient(size, style);
    const QPixmap scale = GetStereoMeterScale(size, style);
    return LayerMeter(size, bar, scale);
}

// -------------------------------------------------------------------- panels

QPixmap cProjectGraphicsFactory::CreatePanelBackground(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = S();
    // Rounding up keeps the rim in whole pixels and at least one pixel wide: a scale of 1.25 gives
    // m = 2. The rim p of the compass-named panels is cut down instead, so int(2.5) is 2 as well.
    const double m = std::ceil(s);
    const int mi = int(m);
    const int p = int(2 * s);

    // Remains in place when no word of kPanelBackgrounds is in the key; the border falls back to
    // the silver fill in the same way.
    QBrush background(COLOUR_FF69B4);
    for (const sPanelBrushRow& row : kPanelBackgrounds)
        if (StyleHas(style, row.word)) {
            background = PanelBrush(row.kind, row.colour, size);
            break;
        }
    QBrush border = cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(size));
    for (const sPanelBrushRow& row : kPanelBorders)
        if (StyleHas(style, row.word)) {
            border = PanelBrush(row.kind, row.colour, size);
            break;
        }

    QPixmap pattern;
    const QString block = CustomFieldBlock(style);
    // The custom fields are read after both tables and override what those chose. If a field is
    // given twice, the later value counts.
    if (!block.isEmpty()) {
        // Each field uses up its closing dash, so neighbouring fields need a dash each:
        // "-BGCOLOUR:#102030--FGCOLOUR:#405060-" sets both, while with a single dash between them
        // the second is not found. The lazy quantifier ends a value at its first dash.
        static const QRegularExpression fields(
            QStringLiteral("-BGCOLOUR:(?<bgcolour>#[\\S]*?)-|-FGCOLOUR:(?<fgcolour>#[\\S]*?)-|"
                           "-BGPATTERN:(?<bgpattern>[\\S]*?)-"));
        QString patternName;
        QRegularExpressionMatchIterator it = fields.globalMatch(block);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            // An unreadable colour is invalid, which paints as opaque black.
            if (!match.captured(QStringLiteral("bgcolour")).isEmpty())
                background = QBrush(QColor(match.captured(QStringLiteral("bgcolour"))));
            if (!match.captured(QStringLiteral("fgcolour")).isEmpty())
                border = QBrush(QColor(match.captured(QStringLiteral("fgcolour"))));
            if (!match.captured(QStringLiteral("bgpattern")).isEmpty())
                patternName = match.captured(QStringLiteral("bgpattern"));
        }
        if (patternName == QLatin1String("CONSTRUCTION_STRIPES"))
            pattern = QPixmap::fromImage(cImageManager::Instance()->mTextureImages->mRedConstructionLines);
    }

    // The corners are inclusive, hence the + 1 in W and H. A TABBAR key with TOP leaves a clear
    // strip 32 * s high above the panel: at a scale of 1 and a height of 200, y1 is 32 and H is
    // 199 - 32 + 1 = 168.
    int x1 = 0;
    int y1 = 0;
    int x2 = size.width() - 1;
    int y2 = size.height() - 1;
    if (StyleHas(style, "TABBAR")) {
        const int shift = int(32 * s);
        if (StyleHas(style, "TOP"))
            y1 += shift;
        if (StyleHas(style, "LEFT"))
            x1 += shift;
        if (StyleHas(style, "RIGHT"))
            x2 += shift;
        if (StyleHas(style, "BOTTOM"))
            y2 += shift;
    }
    const double W = x2 - x1 + 1;
    const double H = y2 - y1 + 1;

    QPainterPath borderPath;
    QPainterPath fillPath;
    // The order of the tests matters: NORTH_WEST and NORTH_EAST contain WEST and EAST, so they are
    // asked for first. A key that matches nothing here gets a plain rounded rectangle.
    if (StyleHas(style, "TITLEBAR") || StyleHas(style, "TAB_PANE")) {
        // Marks the corners that take the large radius of 10 * s, the others take 3 * s: the top
        // two by default, the left two with SIDE, and all four with POPUP.
        bool tl = true;
        bool tr = true;
        bool br = false;
        bool bl = false;
        if (StyleHas(style, "SIDE")) {
            tr = false;
            bl = true;
        } else if (StyleHas(style, "POPUP")) {
            br = true;
            bl = true;
        }
        cDrawingUtility::DrawMajorMinorRoundedRect(borderPath, QRectF(x1, y1, W, H), 3 * s, 10 * s, tl, tr, br, bl);
        // The radii shrink by the rim width so that the inner and outer curves share a centre and
        // the rim keeps its thickness round the corner. At a scale of 1, radii 3 and 10 become 2
        // and 9.
        cDrawingUtility::DrawMajorMinorRoundedRect(fillPath, QRectF(x1 + mi, y1 + mi, W - 2 * mi, H - 2 * mi),
                                                   3 * s - m, 10 * s - m, tl, tr, br, bl);
    } else if (StyleHas(style, "NORTH_WEST")) {
        // The outline begins p outside the top and left edges, so no rim shows there. The fill
        // stops p short at the right and bottom: with p = 2, W = 300 and H = 200 it measures 298
        // by 198 and leaves a 2-pixel rim along those two sides. NORTH_EAST mirrors this.
        cDrawingUtility::DrawMajorMinorRoundedRect(borderPath, QRectF(x1 - p, y1 - p, W + p, H + p), 0, 10 * s,
                                                   false, false, true, false);
        cDrawingUtility::DrawMajorMinorRoundedRect(fillPath, QRectF(x1, y1, W - p, H - p), 0, 8 * s, false, false,
                                                   true, false);
    } else if (StyleHas(style, "NORTH_EAST")) {
        cDrawingUtility::DrawMajorMinorRoundedRect(borderPath, QRectF(x1, y1 - p, W + p, H + p), 0, 10 * s, false,
                                                   false, false, true);
        cDrawingUtility::DrawMajorMinorRoundedRect(fillPath, QRectF(x1 + p, y1, W - p, H - p), 0, 8 * s, false,
                                                   false, false, true);
    } else if (StyleHas(style, "WEST")) {
        // Shows a rim at the top, right and bottom, while the left side lies outside the pixmap.
        // The fill's radius of 8 * s is the outline's 10 * s less the 2 * s rim. EAST mirrors
        // this.
        cDrawingUtility::DrawMajorMinorRoundedRect(borderPath, QRectF(x1 - p, y1, W + p, H), 0, 10 * s, false, true,
                                                   true, false);
        cDrawingUtility::DrawMajorMinorRoundedRect(fillPath, QRectF(x1, y1 + p, W - p, H - 2 * p), 0, 8 * s, false,
                                                   true, true, false);
    } else if (StyleHas(style, "EAST")) {
        cDrawingUtility::DrawMajorMinorRoundedRect(borderPath, QRectF(x1, y1, W + p, H), 0, 10 * s, true, false,
                                                   false, true);
        cDrawingUtility::DrawMajorMinorRoundedRect(fillPath, QRectF(x1 + p, y1 + p, W - p, H - 2 * p), 0, 8 * s,
                                                   true, false, false, true);
    } else if (StyleHas(style, "PEQ_BAND")) {
        // Nothing is added to borderPath in this branch or the next, so the border fill below
        // paints nothing and these panels have no rim.
        cDrawingUtility::DrawMajorMinorRoundedRect(fillPath, QRectF(x1, y1, W, H), 0, 3 * s, false, true, false,
                                                   true);
    } else if (StyleHas(style, "IO_SLIDEOUT")) {
        cDrawingUtility::DrawMajorMinorRoundedRect(fillPath, QRectF(x1, y1, W, H), 3 * s, 10 * s, false, true,
                                                   false, true);
    } else {
        borderPath.addRoundedRect(QRectF(x1, y1, W, H), 3 * s, 3 * s);
        fillPath.addRoundedRect(QRectF(x1 + mi, y1 + mi, W - 2 * mi, H - 2 * mi), 3 * s, 3 * s);
    }

    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(borderPath, border);
    // Source mode replaces what the border fill left inside the rim. In the default mode a clear
    // background, such as the one for TRANSPARENT, would let the border brush show across the
    // whole panel.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillPath(fillPath, background);
    if (!pattern.isNull())
        painter.drawPixmap(0, 0, pattern);
    return pixmap;
}

// Takes the size of the whole panel but makes only the strip: T wide and full height for SIDE,
// otherwise full width and T high. At a scale of 1.25 the three depths are 40, 62 (cut from 62.5)
// and 45.
QPixmap cProjectGraphicsFactory::CreatePanelTitleBar(QSize size, QString style)
{
    const double s = S();
    const double t = StyleHas(style, "COMPRESSED") ? 32 * s : StyleHas(style, "TWO_LINE") ? 50 * s : 36 * s;
    const int T = int(t);
    const bool side = StyleHas(style, "SIDE");
    const QSize titleSize = side ? QSize(T, size.height()) : QSize(size.width(), T);
    QPixmap pixmap = Canvas(titleSize);
    if (pixmap.isNull())
        return pixmap;

    // Gradient brushes are made for the full panel size, not for the strip. GetPanel draws the
    // strip at the panel's top left corner, so the gradient there matches the one beneath it.
    const QBrush inner = StyleHas(style, "GREY_BLUE_BACKGROUND")
                             ? cProjectGradients::FS_Grey_Blue().CreateBrush(QSizeF(size))
                             : QBrush(COLOUR_000000_A0);
    QBrush border = StyleHas(style, "SILVER_BORDER") ? cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(size))
                                                : QBrush(COLOUR_0597C0);
    const QString block = CustomFieldBlock(style);
    if (!block.isEmpty()) {
        // Only FGCOLOUR counts for a title; the background fields of the same block are used by
        // CreatePanelBackground alone.
        static const QRegularExpression field(QStringLiteral("-FGCOLOUR:(?<fgcolour>#[\\S]*?)-"));
        QRegularExpressionMatchIterator it = field.globalMatch(block);
        while (it.hasNext()) {
            const QString colour = it.next().captured(QStringLiteral("fgcolour"));
            if (!colour.isEmpty())
                border = QBrush(QColor(colour));
        }
    }

    const int mi = int(std::ceil(s));
    const double pw = titleSize.width();
    const double ph = titleSize.height();
    const bool tr = !side;
    const bool bl = side;
    QPainterPath borderPath;
    QPainterPath innerPath;
    cDrawingUtility::DrawMajorMinorRoundedRect(borderPath, QRectF(0, 0, pw, ph), 3 * s, 10 * s, true, tr, false, bl);
    cDrawingUtility::DrawMajorMinorRoundedRect(innerPath, QRectF(mi, mi, pw - 2 * mi, ph - 2 * mi), 2 * s, 9 * s,
                                               true, tr, false, bl);
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(borderPath, border);
    // Painted in the default mode, unlike the panel fill. Without GREY_BLUE_BACKGROUND the inner
    // brush is clear and changes nothing, so the whole strip keeps the border colour.
    painter.fillPath(innerPath, inner);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::CreateProgressBarBackground(QSize size, QString)
{
    QPixmap pixmap = Canvas(size);
    if (!pixmap.isNull())
        pixmap.fill(COLOUR_1D1D1D);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::CreateProgressBarEnd(QSize size, QString)
{
    return Canvas(QSize(size.height(), size.height()));
}

QPixmap cProjectGraphicsFactory::CreateProgressBar(QSize size, QString)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    // The 2-pixel margin is not scaled with the screen: a bar of 100 by 10 paints 96 by 6.
    painter.fillRect(QRect(2, 2, size.width() - 4, size.height() - 4), COLOUR_D1D3D4);
    return pixmap;
}

// ------------------------------------------------------------------- faders

namespace {

// B is the centre line and F the width. The half-pixel inset puts a one-pixel stroke exactly on
// the first and last pixel rows, and a radius of F / 2 turns the ends into half circles.
QPainterPath RoundedFaderSlot(double B, double F, int h)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(B - F / 2, 0.5, F, h - 1), F / 2, F / 2);
    return path;
}

QPainterPath SquareFaderSlot(double B, double F, int h)
{
    QPainterPath path;
    path.addRect(QRectF(B - F / 2, 0.5, F, h - 1));
    return path;
}

double FaderSlotWidth(double k)
{
    return double(float(k * cScreenScaling::GetScalingFactor()));
}

} // namespace

QPixmap cProjectGraphicsFactory::GetFaderKnob(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const double w = size.width();
    const double h = size.height();
    const double s = S();
    QPainter painter(&pixmap);
    // Editor knobs come from a drawing that is fitted without distortion and centred. This branch
    // returns before the state words are read, so INACTIVE and HIGHLIGHTED do not alter them. A
    // drawing that fails to load leaves the knob clear.
    if (StyleStarts(style, "FADER_STYLE_EDITOR_FADER")) {
        cDrawingUtility::SetHighQuality(painter);
        QSvgRenderer renderer(QStringLiteral(":/Faders/Editor_Fader_knob.svg"));
        if (renderer.isValid()) {
            QRectF target(QPointF(0, 0), QSizeF(renderer.defaultSize().scaled(size, Qt::KeepAspectRatio)));
            cDrawingUtility::CentreRectInRect(target, QRectF(0, 0, w, h));
            renderer.render(&painter, target);
        }
        return pixmap;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    // Inset by s because the outline stroked at the end is 2 * s wide and centred on this path, so
    // its outer half just reaches the edge of the pixmap.
    body.addRoundedRect(QRectF(s, s, w - 2 * s, h - 2 * s), 5 * s, 5 * s);
    painter.fillPath(body, COLOUR_231F20);
    const QLineF grip(0, 0.5 * h, w, 0.5 * h);
    // Two strokes along the same line: 9 * s of black and then 3 * s of a lighter colour, which
    // leaves 3 * s of black on each side of the light stripe.
    painter.setPen(FactoryPen(QBrush(COLOUR_000000), 9 * s));
    painter.drawLine(grip);
    painter.setPen(FactoryPen(QBrush(COLOUR_D1D3D4), 3 * s));
    painter.drawLine(grip);
    if (StyleHas(style, "INACTIVE"))
        painter.strokePath(body, FactoryPen(cProjectGradients::FS_Outset().CreateBrush(QSizeF(w, h)), 2 * s));
    else if (StyleHas(style, "HIGHLIGHTED"))
        painter.strokePath(body, FactoryPen(QBrush(TFT_ACTIVE_COLOUR), 2 * s));
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetFaderSlot(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const int w = size.width();
    const int h = size.height();
    const double s = S();
    const double B = 0.5 * w;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The branch taken below must leave its opening in this path, because the highlight at the end
    // of the method fills it.
    QPainterPath slot;

    auto backInBlack = [&](double F, double sourceX) {
        slot = RoundedFaderSlot(B, F, h);
        // Confines the foam texture to the slot. The clip has to be lifted before the rim is
        // stroked, or the outer half of that stroke would be cut away.
        painter.setClipPath(slot);
        // The negative sizes make Qt use the image's own extent from sourceX on, so the texture is
        // not stretched to the slot.
        painter.drawImage(QRectF(0, 0, -1, -1), cImageManager::Instance()->mTextureImages->mBlackFoam,
                          QRectF(sourceX, 0, -1, -1));
        painter.setClipping(false);
        painter.strokePath(slot, FactoryPen(QBrush(COLOUR_FFFFFF_A60), 1));
        painter.setPen(FactoryPen(QBrush(COLOUR_000000), 1));
        painter.drawLine(QLineF(0.5 * w, 0.5 * F, w / 2, h - 0.5 * F));
    };
    auto minority = [&](double F) {
        // Half a pixel in on each side, so that a one-pixel stroke ends flush with the width F:
        // for B = 10 and F = 5 the rectangle spans 8 to 12 and the stroke 7.5 to 12.5.
        slot.addRect(QRectF(B - F / 2 + 0.5, 0.5, float(F - 1), h - 1));
    };
    auto badScience = [&](double G) {
        const float r = float(G * 0.5);
        const int ri = int(r);
        QPainterPath groove;
        groove.addRoundedRect(QRectF(B - r, 0.5, G, h - 2), r, r);
        painter.strokePath(groove, FactoryPen(QBrush(COLOUR_000000_A100), 2));
        QPainterPath shade;
        // The dark line starts on the left side and goes over the top with sectors 0 and 1; the
        // light line starts on the right side and goes round the bottom with sectors 2 and 3. The
        // dark upper and light lower edge make the groove look sunken.
        shade.moveTo(B - r, 0.5 + r);
        cDrawingUtility::DrawClockwiseQuarterEllipse(shade, eEllipseSector(0), ri);
        shade.lineTo(B, 0.5);
        cDrawingUtility::DrawClockwiseQuarterEllipse(shade, eEllipseSector(1), ri);
        painter.strokePath(shade, FactoryPen(QBrush(COLOUR_000000_A150), 1));
        QPainterPath light;
        light.moveTo(B + r + 1, h - 0.5 - r);
        cDrawingUtility::DrawClockwiseQuarterEllipse(light, eEllipseSector(2), ri);
        light.lineTo(B - 1, h - 0.5);
        cDrawingUtility::DrawClockwiseQuarterEllipse(light, eEllipseSector(3), ri);
        painter.strokePath(light, FactoryPen(QBrush(COLOUR_FFFFFF_A50), 1));
        const double N = FaderSlotWidth(4);
        slot.addRoundedRect(QRectF(B - N / 2, 7.5 * s, N, h - 15 * s), N / 2, N / 2);
        painter.fillPath(slot, COLOUR_000000_A190);
        painter.strokePath(slot, FactoryPen(QBrush(COLOUR_FFFFFF_A50), 1));
    };
    auto defaultSlot = [&]() {
        slot = RoundedFaderSlot(B, FaderSlotWidth(6), h);
        painter.fillPath(slot, COLOUR_000000);
    };

    if (StyleStarts(style, "FADER_STYLE_DEFAULT")) {
        defaultSlot();
    } else if (StyleStarts(style, "SIMPLE_OVERVIEW_FADER")) {
        slot = RoundedFaderSlot(B, FaderSlotWidth(1), h);
        painter.fillPath(slot, COLOUR_000000_A150);
    } else if (StyleStarts(style, "BACK_IN_BLACK_EDITOR_FADER")) {
        backInBlack(FaderSlotWidth(4), 2);
    } else if (StyleStarts(style, "BACK_IN_BLACK_FADER")) {
        backInBlack(FaderSlotWidth(6), 5);
    } else if (StyleStarts(style, "BACK_IN_BLACK_OVERVIEW_FADER")) {
        slot = RoundedFaderSlot(B, FaderSlotWidth(3), h);
        painter.setPen(FactoryPen(QBrush(COLOUR_FFFFFF_A60), 1));
        painter.setBrush(COLOUR_000000);
        painter.drawPath(slot);
    } else if (StyleStarts(style, "BRUSHED_ALU_FADER") || StyleStarts(style, "BRUSHED_ALU_EDITOR_FADER")) {
        slot = RoundedFaderSlot(B, FaderSlotWidth(StyleStarts(style, "BRUSHED_ALU_FADER") ? 6 : 4), h);
        painter.fillPath(slot, COLOUR_000000);
        painter.strokePath(slot, FactoryPen(QBrush(COLOUR_FFFFFF_A150), 1));
    } else if (StyleStarts(style, "BRUSHED_ALU_OVERVIEW_FADER")) {
        slot = RoundedFaderSlot(B, FaderSlotWidth(2), h);
        painter.fillPath(slot, COLOUR_000000);
        painter.strokePath(slot, FactoryPen(QBrush(COLOUR_000000_A150), 1));
    } else if (StyleStarts(style, "PLASTIC_ALIEN_FADER")) {
        const double F = FaderSlotWidth(18);
        QPainterPath groove;
        groove.addRect(QRectF(B - F / 2, 0.5, F, h - 2));
        painter.strokePath(groove, FactoryPen(QBrush(COLOUR_000000_A128), 2));
        QPainterPath top;
        top.addRect(QRectF(B - F / 2, 0.5, F, 1));
        painter.strokePath(top, FactoryPen(QBrush(COLOUR_000000), 1));
        QPainterPath bottom;
        bottom.addRect(QRectF(B - F / 2, h - 1, F, 1));
        painter.strokePath(bottom, FactoryPen(QBrush(COLOUR_FFFFFF_A100), 1));
        const double G = FaderSlotWidth(8);
        slot.addRect(QRectF(B - G / 2, 5.5 * s, G, h - 11 * s));
        painter.fillPath(slot, COLOUR_000000_A200);
        painter.strokePath(slot, FactoryPen(QBrush(COLOUR_FFFFFF_A50), 1));
    } else if (StyleStarts(style, "BAD_SCIENCE_FADER")) {
        badScience(FaderSlotWidth(18));
    } else if (StyleStarts(style, "BAD_SCIENCE_EDITOR_FADER")) {
        badScience(FaderSlotWidth(10));
    } else if (StyleStarts(style, "PLASTIC_ALIEN_OVERVIEW_FADER") || StyleStarts(style, "BAD_SCIENCE_OVERVIEW_FADER")) {
        // This outline is kept out of slot, so the highlight fills only the narrower opening
        // inside it.
        painter.strokePath(SquareFaderSlot(B, FaderSlotWidth(6), h), FactoryPen(QBrush(COLOUR_000000_A128), 1));
        const double G = FaderSlotWidth(2);
        slot.addRect(QRectF(B - G / 2, 2 * s, G, h - 4 * s));
        painter.fillPath(slot, COLOUR_000000_A200);
    } else if (StyleStarts(style, "MINORITY_REPORT_FADER")) {
        minority(FaderSlotWidth(5));
        painter.strokePath(slot, FactoryPen(QBrush(COLOUR_0F0F0F), 1));
    } else if (StyleStarts(style, "MINORITY_REPORT_EDITOR_FADER") || StyleStarts(style, "MINORITY_REPORT_OVERVIEW_FADER")) {
        minority(FaderSlotWidth(3));
        painter.strokePath(slot, FactoryPen(QBrush(COLOUR_0F0F0F), 1));
    } else if (StyleStarts(style, "FADER_STYLE_EDITOR_FADER")) {
        minority(FaderSlotWidth(3));
        painter.strokePath(slot, FactoryPen(QBrush(COLOUR_000000_A0), 1));
    } else {
        // An unknown style is logged but still gets the default slot, so the caller receives a
        // pixmap it can show.
        QZ_ERROR("Unhandled Fader Style: %s", style.toLocal8Bit().constData());
        defaultSlot();
    }

    // The highlight is on unless the key says INACTIVE. Alpha 170 of 255 lets a third of the slot
    // painted before show through.
    if (!StyleHas(style, "INACTIVE"))
        painter.fillPath(slot, ColourWithAlpha(COLOUR_FFA500, 170));
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetFaderBackground(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const bool editor = StyleStarts(style, "FADER_STYLE_EDITOR_FADER");
    if (!editor)
        pixmap.fill(COLOUR_000000);
    const int w = size.width();
    const int h = size.height();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (StyleStarts(style, "FADER_STYLE_DEFAULT")) {
        painter.fillPath(RoundedFaderSlot(0.5 * w, FaderSlotWidth(6), h), COLOUR_000000);
    } else if (editor && StyleHas(style, "SCALE")) {
        // The "**" layout of the meter keys carries two fractions here. With k = 1.5, kh = 80 and
        // a height of 500, the text is 48 pixels high, the "10" sits at y = 40 and the "0" at 420
        // * 0.231 + 40, about 137.
        const QString separator = QStringLiteral("**");
        const float k = style.section(separator, 1, 1).toFloat();
        const float kh = style.section(separator, 3, 3).toFloat();
        int px = int(32 * k);
        // setPixelSize needs a value above 0, and k is 0 when its field is missing or unreadable.
        if (px <= 0)
            px = 10;
        QFont font = cFontManager::Instance()->mFont24.mQFont;
        font.setPixelSize(px);
        painter.setFont(font);
        painter.setPen(COLOUR_FFFFFF);
        const QFontMetrics metrics(font);
        const int w10 = metrics.horizontalAdvance(QStringLiteral("10"));
        const int w0 = metrics.horizontalAdvance(QStringLiteral("0"));
        const double y10 = kh / 2.0;
        const double y0 = (h - kh) * 0.231 + kh / 2.0;
        // Both texts use a box as wide as "10", which centres the "0" beneath it. That is why the
        // lower line starts from (w10 + w0) / 2, the right edge of the centred "0", plus the gap
        // of 5 * k.
        painter.drawText(QRectF(0, y10 - px, w10, 2 * px), Qt::AlignCenter, QStringLiteral("10"));
        painter.drawText(QRectF(0, y0 - px, w10, 2 * px), Qt::AlignCenter, QStringLiteral("0"));
        painter.drawLine(QLineF(w10 + 5 * k, y10, 55 * k, y10));
        painter.drawLine(QLineF(5 * k + (w10 + w0) / 2, y0, 55 * k, y0));
    }
    return pixmap;
}

// ------------------------------------------------------ tabs and list boxes

QPixmap cProjectGraphicsFactory::GetTabBackground(QSize size, QString style)
{
    const double s = S();
    const int w = size.width();
    const int h = size.height();
    QBrush outer;
    QBrush inner;
    const QBrush silver = cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(size));
    // TITLE is tested first, and INACTIVE before ACTIVE because it contains that word. A key with
    // none of the three gives a null pixmap.
    if (StyleHas(style, "TITLE")) {
        outer = silver;
        inner = silver;
    } else if (StyleHas(style, "INACTIVE")) {
        outer = silver;
        inner = QBrush(TAB_BACKGROUND_COLOUR);
    } else if (StyleHas(style, "ACTIVE")) {
        outer = QBrush(COLOUR_00ADEE);
        inner = QBrush(COLOUR_00ADEE);
    } else {
        QZ_ERROR("Tab type not recognised! %s", style.toLocal8Bit().constData());
        return QPixmap();
    }
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;

    // Pushes one end of the tab 10 * s outside the pixmap, so that its rim and corners are cut off
    // and the tab looks open on that side. At a scale of 1 and a height of 40 the outline spans 0
    // to 50 for the first group and -10 to 40 for the second.
    int t = 0;
    int b = h - 1;
    if (StyleHas(style, "TOP_EDGE") || StyleHas(style, "LEFT_EDGE") || StyleHas(style, "MAIN"))
        b = h - 1 + int(10 * s);
    else if (StyleHas(style, "RIGHT_EDGE") || StyleHas(style, "BOTTOM_EDGE") || StyleHas(style, "TITLE"))
        t = int(-10 * s);

    const double ra = 3 * s;
    const double rb = 10 * s;
    const double m = std::ceil(s);
    const int mi = int(m);
    const QRectF outerRect(0, t, w, b + 1 - t);
    const QRectF innerRect(mi, mi + t, w - 2 * mi, b + 1 - t - 2 * mi);
    QPainterPath outerPath;
    QPainterPath innerPath;
    // The major radius is ra, the minor rb: a flagged corner takes rb.
    if (StyleHas(style, "FREE")) {
        cDrawingUtility::DrawMajorMinorRoundedRect(outerPath, outerRect, ra, rb, true, true, true, true, false, true,
                                                   false, true);
        cDrawingUtility::DrawMajorMinorRoundedRect(innerPath, innerRect, ra - m, rb - m, true, true, true, true,
                                                   false, true, false, true);
    } else if (StyleHas(style, "TITLE")) {
        cDrawingUtility::DrawMajorMinorRoundedRect(outerPath, outerRect, ra, rb, false, false, true, true, false,
                                                   false, false, true);
        cDrawingUtility::DrawMajorMinorRoundedRect(innerPath, innerRect, ra, rb, false, false, true, true, false,
                                                   false, false, true);
    } else {
        cDrawingUtility::DrawMajorMinorRoundedRect(outerPath, outerRect, ra, rb, true, true, false, false, false,
                                                   true, false, false);
        cDrawingUtility::DrawMajorMinorRoundedRect(innerPath, innerRect, ra - m, rb - m, true, true, false, false,
                                                   false, true, false, false);
    }
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(outerPath, outer);
    painter.fillPath(innerPath, inner);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetTabPane(QSize size, QString style)
{
    return CreatePanelBackground(size, style);
}

QPixmap cProjectGraphicsFactory::GetTabBar(QSize size, QString)
{
    return Canvas(size);
}

QPixmap cProjectGraphicsFactory::GetListboxBackground(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = S();
    const bool active = StyleHas(style, "TFTACTIVE");
    const QBrush rim = active ? QBrush(TFT_ACTIVE_COLOUR) : cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(size));
    // The rim is a whole number of pixels, and the inner radius shrinks by it. At a scale of 1.25
    // the rim is 2, or 3 when active, and the radius falls from 6.25 to 4.25 or 3.25.
    const double bw = active ? std::ceil(2 * s) : std::ceil(s);
    const double r = 5 * s;
    const QRectF all(0, 0, size.width(), size.height());
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath outer;
    outer.addRoundedRect(all, r, r);
    painter.fillPath(outer, rim);
    QPainterPath inner;
    inner.addRoundedRect(cDrawingUtility::ShrunkRectF(all, bw), r - bw, r - bw);
    painter.fillPath(inner, COLOUR_000000);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetListboxSlider(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const int w = size.width();
    const int h = size.height();
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath pill;
    // The pill is built upright, h wide and w long, and then turned: a point (x, y) lands on (w -
    // y, x), which fills the w by h pixmap exactly. translate has to come before rotate, since the
    // shift is meant along the unrotated axis.
    if (StyleHas(style, "Horizontal")) {
        pill.addRoundedRect(QRectF(0, 0, h, w), h / 2, h / 2);
        painter.translate(w, 0);
        painter.rotate(90);
    } else {
        pill.addRoundedRect(QRectF(0, 0, w, h), w / 2, w / 2);
    }
    painter.fillPath(pill, StyleHas(style, "Indicator") ? COLOUR_808285 : COLOUR_D1D3D4);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetListboxSliderGroove(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const double m = std::ceil(S());
    const double w = size.width();
    const double h = size.height();
    const double r = StyleHas(style, "Horizontal") ? h / 2 : w / 2;
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath outer;
    outer.addRoundedRect(QRectF(0, 0, w, h), r, r);
    painter.fillPath(outer, COLOUR_808285);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(m, m, w - 2 * m, h - 2 * m), r, r);
    painter.fillPath(inner, COLOUR_1D1D1D);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetListboxItemBackground(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = S();
    QColor rim = LIST_ITEM_RIM_COLOUR;
    QColor field = LIST_ITEM_COLOUR;
    double bw = std::ceil(s);
    // TFTACTIVE counts as selected. For a selected item SPECIAL outranks STORE, and STORE has no
    // effect together with NEXT.
    const bool selected = StyleHas(style, "SELECTED") || StyleHas(style, "TFTACTIVE");
    const bool next = StyleHas(style, "NEXT");
    if (selected && next) {
        rim = LIST_ITEM_NEXT_RIM_COLOUR;
        field = StyleHas(style, "SPECIAL") ? LIST_ITEM_SPECIAL_COLOUR : LIST_ITEM_NEXT_COLOUR;
        // Three times the normal rim before rounding. At a scale of 1 the inner radius 3 * s - bw
        // drops to 0, so the field gets square corners inside a rounded rim.
        bw = std::ceil(3 * s);
    } else if (selected) {
        field = StyleHas(style, "SPECIAL") ? LIST_ITEM_SPECIAL_COLOUR_2
                : StyleHas(style, "STORE") ? LIST_ITEM_STORE_COLOUR
                                      : LIST_ITEM_SELECTED_COLOUR;
    } else if (next) {
        field = LIST_ITEM_NOT_SELECTED_NEXT_COLOUR;
    } else if (StyleHas(style, "TOUCHED")) {
        field = LIST_ITEM_TOUCHED_COLOUR;
    }
    const double w = size.width();
    const double h = size.height();
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath outer;
    outer.addRoundedRect(QRectF(0, 0, w, h), 3 * s, 3 * s);
    painter.fillPath(outer, rim);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(bw, bw, w - 2 * bw, h - 2 * bw), 3 * s - bw, 3 * s - bw);
    painter.fillPath(inner, field);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetListboxItemOverlay(QSize size, QString style)
{
    QBrush brush;
    const bool outline = StyleStarts(style, "GO OUTLINE");
    // INACTIVE is tested before ACTIVE, which it contains. The state words outrank the GO
    // variants, so a GO OUTLINE key that also holds ACTIVE is filled and not outlined.
    if (StyleHas(style, "INACTIVE"))
        brush = QBrush(COLOUR_6464FF_A128);
    else if (StyleHas(style, "ACTIVE"))
        brush = QBrush(ColourWithAlpha(COLOUR_FFA500, 128));
    else if (StyleHas(style, "HIGHLIGHTED"))
        brush = QBrush(COLOUR_FFFF00_A128);
    else if (outline)
        ;
    else if (style == QLatin1String("GO ON TOUCH"))
        brush = QBrush(COLOUR_FF0000_A130);
    else if (style == QLatin1String("GO ON TOUCH LIGHT"))
        brush = QBrush(ColourWithAlpha(COLOUR_C83232, 128));
    else if (StyleStarts(style, "GO"))
        brush = QBrush(COLOUR_00FF00_A80);
    else {
        QZ_ERROR("Unhandled GraphicsType: %s", style.toLocal8Bit().constData());
        return QPixmap();
    }
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const QRectF all(0, 0, size.width(), size.height());
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    // A brush left at its default marks the plain GO OUTLINE, the one accepted case that sets
    // none. The pen is centred on the pixmap's edge, so 3 of its 6 pixels are visible; pen and
    // radius are not scaled.
    if (brush.style() == Qt::NoBrush) {
        painter.setPen(QPen(QBrush(COLOUR_00FF00_A190), 6));
        painter.drawRoundedRect(all, 12, 12);
        return pixmap;
    }
    QPainterPath path;
    path.addRoundedRect(all, 4 * S(), 4 * S());
    painter.fillPath(path, brush);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetPageControlBackground(QSize size, QString)
{
    return Canvas(size);
}

QPixmap cProjectGraphicsFactory::GetPageControlPip(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const QColor pip = StyleHas(style, "OFF") ? PANEL_BACKGROUND_COLOUR : COLOUR_E6E6E6;
    const double w = size.width();
    const double h = size.height();
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath path;
    path.addEllipse(QRectF(0.5, 0.5, w - 1, h - 1));
    // This fill is needed although drawPath fills again below: the second ellipse joins the same
    // path, and the default odd-even rule then leaves the area inside both ellipses empty.
    painter.fillPath(path, pip);
    path.addEllipse(QRectF(1, 1, w - 1.5, h - 1.5));
    painter.setBrush(pip);
    painter.setPen(QPen(QBrush(COLOUR_E6E6E6), 1));
    painter.drawPath(path);
    return pixmap;
}

// --------------------------------------------------- panels, rotaries, glows

QPixmap cProjectGraphicsFactory::GetPanel(QSize size, QString style)
{
    QPixmap pixmap = CreatePanelBackground(size, style);
    // TITLE is also found in TITLEBAR. The strip is drawn over the finished panel, so its clear
    // corner pixels leave the panel visible.
    if (pixmap.isNull() || !StyleHas(style, "TITLE"))
        return pixmap;
    const QPixmap title = CreatePanelTitleBar(size, style);
    QPainter painter(&pixmap);
    painter.drawPixmap(0, 0, title);
    return pixmap;
}

namespace {
// The square of a rotary: side the shorter side, centred along the longer.
void RotarySquare(QSize size, int& side, double& x0, double& y0)
{
    const int w = size.width();
    const int h = size.height();
    side = std::min(w, h);
    // For 100 by 61 the side is 61 and half is 39 / 2 = 19, so the square starts at (19, 0). With
    // equal sides both offsets are 0.
    const int half = std::abs(w - h) / 2;
    x0 = w < h ? 0 : half;
    y0 = w < h ? half : 0;
}
} // namespace

QPixmap cProjectGraphicsFactory::GetRotary(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = S();
    const QSizeF sizeF(size);
    QBrush knob;
    // Disabled beats any colour word. After that the first colour found in this order counts, and
    // grey is the fallback.
    if (StyleHas(style, "*DISABLED*"))
        knob = QBrush(COLOUR_231F20);
    else if (StyleHas(style, "YELLOW"))
        knob = cProjectGradients::FS_YellowRotary().CreateBrush(sizeF);
    else if (StyleHas(style, "RED"))
        knob = cProjectGradients::FS_RedRotary().CreateBrush(sizeF);
    else if (StyleHas(style, "BLUE"))
        knob = cProjectGradients::FS_BlueRotary().CreateBrush(sizeF);
    else if (StyleHas(style, "GREEN"))
        knob = cProjectGradients::FS_GreenRotary().CreateBrush(sizeF);
    else if (StyleHas(style, "MAGENTA"))
        knob = cProjectGradients::FS_MagentaRotary().CreateBrush(sizeF);
    else if (StyleHas(style, "CYAN"))
        knob = cProjectGradients::FS_CyanRotary().CreateBrush(sizeF);
    else if (StyleHas(style, "WHITE"))
        knob = cProjectGradients::FS_WhiteRotary().CreateBrush(sizeF);
    else
        knob = cProjectGradients::FS_GreyRotary().CreateBrush(sizeF);
    // The asterisks are part of the word and keep other words that merely contain ON from lighting
    // the ring.
    const bool on = StyleHas(style, "*ON*");
    const QColor ring = on ? TFT_ACTIVE_COLOUR : DEFAULT_BACKGROUND_COLOUR;

    int side = 0;
    double x0 = 0;
    double y0 = 0;
    RotarySquare(size, side, x0, y0);
    double d = side;
    const bool glow = StyleHas(style, "GLOW");
    // Makes room for the halo whether or not the rotary is on, so the knob keeps its size when it
    // is switched. A 100-pixel square at a scale of 1 gets an 80-pixel ring starting at 10.
    if (glow) {
        d = std::trunc(side - 20 * s);
        x0 += 10 * s;
        y0 += 10 * s;
    }
    const QRectF ringRect(x0, y0, d, d);
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    // The halo is made 10 pixels larger and drawn shrunk to the pixmap, before the ring so that
    // the ring covers its middle. For 100 pixels at a scale of 1 its fade from radius 35 to 55
    // shrinks to about 32 to 50, and the ring has a radius of 40.
    if (glow && on) {
        const QPixmap halo = CreateSelectionGlow(QSize(size.width() + 10, size.height() + 10), QStringLiteral("ROTARY"));
        painter.drawPixmap(QRectF(0, 0, size.width(), size.height()), halo, QRectF(halo.rect()));
    }
    QPainterPath ringPath;
    ringPath.addEllipse(ringRect);
    painter.fillPath(ringPath, ring);
    QPainterPath knobPath;
    knobPath.addEllipse(cDrawingUtility::ShrunkRectF(ringRect, 2 * s));
    painter.fillPath(knobPath, knob);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetRotaryDial(QSize size, QString)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = S();
    int side = 0;
    double x0 = 0;
    double y0 = 0;
    RotarySquare(size, side, x0, y0);
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath clip;
    // Matches the knob disc that GetRotary paints for the same size without GLOW, so the pointer,
    // which starts at the top edge, does not cross the ring.
    clip.addEllipse(cDrawingUtility::ShrunkRectF(QRectF(x0, y0, side, side), 2 * s));
    painter.setClipPath(clip);
    const double x = x0 + side / 2;
    painter.setPen(FactoryPen(QBrush(COLOUR_000000), 2 * s));
    painter.drawLine(QLineF(x, y0, x, y0 + 0.7 * size.height() * 0.5));
    return pixmap;
}

QPixmap cProjectGraphicsFactory::CreateSelectionGlow(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = S();
    const int w = size.width();
    const int h = size.height();
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    if (StyleHas(style, "ROTARY")) {
        const QPointF centre(w / 2, h / 2);
        // Stop 0 lies on the inner radius w / 2 - 20 * s and stop 1 on the outer radius w / 2, so
        // the fade fills a band 20 * s wide: radius 35 to 55 for 110 pixels at a scale of 1.
        QRadialGradient gradient(centre, w / 2, centre, w / 2 - 20 * s);
        gradient.setColorAt(0, cDrawingUtility::TransformColour(TFT_ACTIVE_COLOUR, 0, 0, 0, -80));
        gradient.setColorAt(0.5, cDrawingUtility::TransformColour(TFT_ACTIVE_COLOUR, 0, 0, 0, -200));
        gradient.setColorAt(1, COLOUR_000000_A0);
        painter.fillRect(QRectF(0, 0, w, h), QBrush(gradient));
    } else if (StyleHas(style, "PAN")) {
        // Decoded once; kept as an image, which needs no application to destroy.
        static const QImage glowImage(QStringLiteral("://Buttons/PanGlow.png"));
        const QPixmap glow = QPixmap::fromImage(glowImage);
        if (!glow.isNull()) {
            // The requested size affects only the placing. The picture is scaled by the screen
            // factor and centred, so a smaller canvas crops it.
            const QPixmap scaled = glow.scaled(int(glow.width() * s), int(glow.height() * s), Qt::IgnoreAspectRatio,
                                               Qt::FastTransformation);
            painter.drawPixmap((w - scaled.width()) / 2, (h - scaled.height()) / 2, scaled);
        }
    } else {
        QZ_ERROR("Unkown style \"%s\"", style.toLocal8Bit().constData());
    }
    return pixmap;
}

// --------------------------------------------------------------------- icons

QPixmap cProjectGraphicsFactory::GetIcon(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    // Compared with the whole key, because ON is also part of words such as QUESTION in the icon
    // table.
    if (style == QLatin1String("ON") || style == QLatin1String("OFF")) {
        // A slide toggle: a green track with the knob at the right when on, a
        // grey one with the knob at the left when off.
        const bool on = style == QLatin1String("ON");
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQuality(painter);
        const double W = size.width(), H = size.height();
        // For 60 by 30 the track is 15 high and starts at 7.5; the knob is 18 across and sits at x
        // = 41 when on and x = 1 when off.
        const QRectF track(1, H * 0.25, W - 2, H * 0.5);
        painter.setPen(QPen(COLOUR_1D1D1D, 1));
        painter.setBrush(on ? QColor(57, 181, 74) : QColor(88, 89, 91));
        painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
        const double d = H * 0.6;
        const QRectF knob(on ? W - 1 - d : 1, (H - d) / 2, d, d);
        painter.setBrush(COLOUR_E6E6E6);
        painter.drawEllipse(knob);
        return pixmap;
    }
    // Stops at the first row whose word is in the key. A key without a known word gives a clear
    // pixmap and logs nothing.
    for (const sIconRow& row : kIconRows) {
        if (!StyleHas(style, row.word))
            continue;
        QSvgRenderer renderer;
        renderer.load(QString::fromLatin1(row.drawing));
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQuality(painter);
        // Fits the drawing without distortion: a square one in 60 by 30 becomes 30 by 30 and is
        // then centred at x = 15.
        QRectF target(QPointF(0, 0), QSizeF(renderer.defaultSize().scaled(size, Qt::KeepAspectRatio)));
        cDrawingUtility::CentreRectInRect(target, QRectF(0, 0, size.width(), size.height()));
        renderer.render(&painter, target);
        break;
    }
    return pixmap;
}

// --------------------------------------------------- cells and custom parts

QPixmap cProjectGraphicsFactory::GetCell(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = S();
    const double W = size.width();
    const double H = size.height();
    const double b = 2 * s;
    const double r = 4 * s;
    const bool invalid = StyleHas(style, "INVALID");
    const bool stereo = StyleHas(style, "STEREO");
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath outer;
    outer.addRoundedRect(QRectF(0, 0, W, H), r, r);
    const QRectF I(b, b, W - 2 * b, H - 2 * b);
    QPainterPath inner;
    inner.addRoundedRect(I, r - b, r - b);
    painter.fillPath(outer, COLOUR_C8C8C8);
    painter.fillPath(inner, invalid ? COLOUR_787878 : COLOUR_A3B9C3);
    const QRectF left(I.x(), I.y(), I.width() / 2, I.height());
    const QRectF right(I.x() + I.width() / 2, I.y(), I.width() / 2, I.height());
    if (invalid) {
        // Keeps the stripes inside the rounded field. The clip is switched off again before the
        // letters are drawn.
        painter.setClipPath(inner);
        // Decoded once: every invalid cell of every size draws the same stripes.
        static const QImage stripes(QStringLiteral(":/IOScreen/IO/InvalidStripes2.png"));
        if (!stereo) {
            painter.drawImage(QRectF(0, 0, W, H), stripes);
        } else {
            for (const QRectF& half : {left, right})
                painter.drawImage(QRectF(qRound(half.x()), qRound(half.y()), qRound(half.width()),
                                         qRound(half.height())),
                                  stripes);
        }
        painter.setClipping(false);
    }
    if (stereo) {
        QFont font = cFontManager::Instance()->mFont24.mQFont;
        // The letters follow the cell height: a base size of 24 in a cell 50 high gives 24 * 50 *
        // 0.03 = 36. qMax keeps the value positive, as setPixelSize requires, in very low cells
        // and for a font without a pixel size, which reports -1.
        font.setPixelSize(qMax(1, qRound(font.pixelSize() * H * 0.03)));
        painter.setFont(font);
        painter.setPen(COLOUR_231F20);
        painter.drawText(left, Qt::AlignCenter, QStringLiteral("L"));
        painter.drawText(right, Qt::AlignCenter, QStringLiteral("R"));
    }
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetCellRegion(QSize size, QString)
{
    if (size.width() % 3 != 0 || size.height() % 3 != 0)
        QZ_ERROR("Warning! Attempting to create cell region BorderImage whose dimensions aren't multiples of 3 "
                 "(Width: %d, Height: %d). Expect artefacts.",
                 size.width(), size.height());
    QPixmap pixmap = Canvas(size);
    // The tile side comes from this shared setting and not from size, so K = 40 covers 120 by 120
    // whatever was asked for. A size that fails the test above is only logged, and painting goes
    // on.
    const int K = cIOScreenCellSize::mIOScreenCellSize;
    if (pixmap.isNull() || K <= 0)
        return pixmap;
    const double s = S();
    QPixmap tile(K, K);
    tile.fill(COLOUR_72757A);
    {
        // The block ends this painter before the next one reads tile, so the drawing is complete
        // by then.
        QPainter painter(&tile);
        cDrawingUtility::SetHighQuality(painter);
        QPainterPath cell;
        cell.addRoundedRect(QRectF(2 * s, 2 * s, K - 4 * s, K - 4 * s), 2 * s, 2 * s);
        painter.fillPath(cell, COLOUR_231F20);
    }
    QPainter painter(&pixmap);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            painter.drawPixmap(i * K, j * K, tile);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetCustomWidget(QSize size, QString style)
{
    // The two longer words are tested first because both contain PROGRESS_BAR. A style that
    // matches nothing is logged and gives a null pixmap.
    if (StyleHas(style, "PROGRESS_BAR_BACKGROUND"))
        return CreateProgressBarBackground(size, style);
    if (StyleHas(style, "PROGRESS_BAR_END"))
        return CreateProgressBarEnd(size, style);
    if (StyleHas(style, "PROGRESS_BAR"))
        return CreateProgressBar(size, style);
    if (StyleStarts(style, "EDITOR_ARROW"))
        return CreateEditorArrow(size, style);
    if (StyleStarts(style, "GLOW_EFFECT"))
        return CreateSelectionGlow(size, style);
    QZ_ERROR("Unhandled style in GetCustomWIdget");
    return QPixmap();
}

QPixmap cProjectGraphicsFactory::CreateEditorArrow(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const int W = size.width();
    const int H = size.height();
    QPainterPath path;
    // A key without UP gives an arrow pointing down. For 20 by 10, UP has its base from (1.5, 8.5)
    // to (18.5, 8.5) and its tip at (10, 1.5); the margin leaves room for the stroke.
    if (StyleHas(style, "UP")) {
        path.moveTo(1.5, H - 1.5);
        path.lineTo(W - 1.5, H - 1.5);
        path.lineTo(W / 2, 1.5);
        path.lineTo(1.5, H - 1.5);
    } else {
        path.moveTo(1.5, 1.5);
        path.lineTo(W - 1.5, 1.5);
        path.lineTo(W / 2, H - 1.5);
        path.lineTo(1.5, 1.5);
    }
    const QBrush brush(COLOUR_28AAE1);
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.strokePath(path, QPen(brush, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    // The outline is drawn in either case and ENABLED adds the fill, so an arrow without that word
    // is hollow.
    if (StyleHas(style, "ENABLED"))
        painter.fillPath(path, brush);
    return pixmap;
}
