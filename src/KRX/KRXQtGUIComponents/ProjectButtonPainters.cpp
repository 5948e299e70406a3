// The button painters of the project graphics factory: the dispatcher that
// picks a painter by the family at the start of the key, and the families
// themselves. Pressed and disabled faces that are derived from an up face ask
// the cache for that face, so it is painted once and shared.
// Each painter ends its painter before it returns the picture: a pixmap
// handed on while a painter is still on it is copied whole.
#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/ColourPalette.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectGradients.h"
#include "KRX/KRXQtGUIComponents/ProjectGraphicsFactory.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/WidgetColours.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "KRX/KRXQtGUIComponents/FillStyle.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>

namespace {

// Looks for the marker anywhere in the key, with case. Where several words of a table fit one key,
// the order of the table's rows decides.
bool ButtonKeyHas(const QString& style, const char* marker)
{
    return style.contains(QLatin1String(marker));
}

// Works on its own copy of the key and takes out every occurrence of the marker; other state
// markers stay.
QString ButtonKeyWithout(QString style, const char* marker)
{
    return style.remove(QLatin1String(marker));
}

// Goes back through the factory with a shorter key. Each such call has to drop at least one state
// marker, which is what ends the recursion: a sim-style key with *DOWN* and *DISABLED* takes two
// steps to reach the face that is painted from nothing.
QPixmap CachedButton(QSize size, const QString& style)
{
    return cGraphicsFactory::Instance()->GetButtonPixmap(size, style);
}

// The square cap carries a line half its width past each end, which the status panel's underline
// counts on to reach both sides of the button.
QPen ButtonPen(const QBrush& brush, double width)
{
    return QPen(brush, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Each value needs its case in GetButtonPixmap. A value without one would let the search run on
// through the later rows and end in the error report.
enum class eButtonPainter {
    SimStyle,
    EditorStyle,
    EditorRGB,
    Momentary,
    Latching,
    KeyboardKey,
    TextEditBox,
    TextBased,
    TableHeader,
    RoundIcon,
    SystemPanel,
    Blank,
    MainLRGanged,
    MainLRIndividual
};

// A painter that takes no colour has an invalid QColor in its row. A sim-style row has no off
// colour because its off face is darkened from the on colour, and the RGB row has no on colour
// because a number in the key selects it.
struct sButtonFamily {
    const char* family;
    eButtonPainter painter;
    QColor onColour;
    QColor offColour;
};

// Tested in this order, by prefix: the first match decides. A longer family
// that shares a beginning with an earlier one must not be shadowed by it,
// which holds for every row here.
const sButtonFamily kButtonFamilies[] = {
    {"GREEN_RECT_BUTTON", eButtonPainter::SimStyle, COLOUR_00FF00, QColor()},
    {"GREEN_RECT_NO_BORDER_BUTTON", eButtonPainter::SimStyle, COLOUR_00FF00, QColor()},
    {"GREEN_OVAL_BUTTON", eButtonPainter::SimStyle, COLOUR_00FF00, QColor()},
    {"BLUE_RECT_BUTTON", eButtonPainter::SimStyle, COLOUR_0028FF, QColor()},
    {"BLUE_OVAL_BUTTON", eButtonPainter::SimStyle, COLOUR_0028FF, QColor()},
    {"RED_RECT_BUTTON", eButtonPainter::SimStyle, COLOUR_FF0000, QColor()},
    {"RED_OVAL_BUTTON", eButtonPainter::SimStyle, COLOUR_FF0000, QColor()},
    {"YELLOW_RECT_BUTTON", eButtonPainter::SimStyle, COLOUR_FFFF00, QColor()},
    {"GREY_OVAL_BUTTON", eButtonPainter::SimStyle, COLOUR_808080, QColor()},
    {"EDITOR_RED_RECT_BUTTON", eButtonPainter::EditorStyle, COLOUR_FF3649, COLOUR_8B8B8B},
    {"EDITOR_BLUE_RECT_BUTTON", eButtonPainter::EditorStyle, COLOUR_00B4E5, COLOUR_8B8B8B},
    {"EDITOR_GREEN_RECT_BUTTON", eButtonPainter::EditorStyle, COLOUR_58CE5E, COLOUR_8B8B8B},
    {"EDITOR_GREEN_WHITE_RECT_BUTTON", eButtonPainter::EditorStyle, COLOUR_58CE5E, COLOUR_D8D8D8},
    {"EDITOR_BLUE_WHITE_RECT_BUTTON", eButtonPainter::EditorStyle, COLOUR_03ACEE, COLOUR_D8D8D8},
    {"EDITOR_RGB_RECT_BUTTON", eButtonPainter::EditorRGB, QColor(), COLOUR_8B8B8B},
    {"EDITOR_GREEN_OVAL_BUTTON", eButtonPainter::EditorStyle, COLOUR_11CBA0, COLOUR_8B8B8B},
    {"EDITOR_WHITE_OVAL_BUTTON", eButtonPainter::EditorStyle, COLOUR_EFEFEF, COLOUR_8B8B8B},
    {"EDITOR_RED_OVAL_BUTTON", eButtonPainter::EditorStyle, COLOUR_FF3649, COLOUR_8B8B8B},
    {"EDITOR_BLUE_OVAL_BUTTON", eButtonPainter::EditorStyle, COLOUR_00B4E5, COLOUR_8B8B8B},
    {"EDITOR_ORANGE_OVAL_BUTTON", eButtonPainter::EditorStyle, COLOUR_F18F29, COLOUR_8B8B8B},
    {"EDITOR_GRAY_WHITE_OVAL_BUTTON", eButtonPainter::EditorStyle, COLOUR_8B8B8B, COLOUR_EFEFEF},
    {"EDITOR_WHITE_ROUND_BUTTON", eButtonPainter::EditorStyle, COLOUR_FCFCFC, COLOUR_8B8B8B},
    {"EDITOR_ORANGE_ROUND_BUTTON", eButtonPainter::EditorStyle, COLOUR_F5C350, COLOUR_8B8B8B},
    {"MOMENTARY", eButtonPainter::Momentary, QColor(), QColor()},
    {"LATCHING", eButtonPainter::Latching, QColor(), QColor()},
    {"TEXT_ENTRY_BUTTON", eButtonPainter::KeyboardKey, QColor(), QColor()},
    {"TEXT_EDIT_BUTTON", eButtonPainter::TextEditBox, QColor(), QColor()},
    {"QUICK_NAME_BUTTON", eButtonPainter::TextBased, COLOUR_9FFFFF, QColor()},
    {"TABLE_HEADER_BUTTON", eButtonPainter::TableHeader, QColor(), QColor()},
    {"ROUND_ICON", eButtonPainter::RoundIcon, QColor(), QColor()},
    {"SYSTEM_STATUS_PANEL_BUTTON", eButtonPainter::SystemPanel, QColor(), QColor()},
    {"SYSTEM_STATUS_PANEL_FIRST_BUTTON", eButtonPainter::SystemPanel, QColor(), QColor()},
    {"INDICATOR_ONLY", eButtonPainter::Blank, QColor(), QColor()},
    {"MAIN_LR_GANGED_BUTTON", eButtonPainter::MainLRGanged, QColor(), QColor()},
    {"MAIN_LR_INDIVIDUAL_BUTTON", eButtonPainter::MainLRIndividual, QColor(), QColor()},
};

// Rim, ring and face of a momentary or latching button.
struct sButtonLayers {
    QColor rim;
    QColor ring;
    QColor face;
};

// The rim is black for every word and so has no column here.
struct sMomentaryRow {
    const char* word;
    QColor ring;
    QColor faceUp;
    QColor facePressed;
};

const sMomentaryRow kMomentaryRows[] = {
    {"RED", COLOUR_ED1C24, COLOUR_000000, COLOUR_651214},
    {"GREEN", COLOUR_00A781, COLOUR_000000, COLOUR_004335},
    {"BLUE", COLOUR_1C75BC, COLOUR_000000, COLOUR_0B2E4A},
    {"YELLOW", COLOUR_FFF200, COLOUR_000000, COLOUR_646100},
    {"DEFAULT", COLOUR_BCBEC0, COLOUR_000000, COLOUR_525453},
};

// Disabled is tested before the colours, so a disabled key looks the same whatever its colour,
// pressed or not. A key with GREEN and *DOWN* gives a 00A781 ring round a 004335 face. A key with
// no known word gets a pink ring and face, and nothing is logged for it.
sButtonLayers MomentaryLayers(const QString& style)
{
    if (ButtonKeyHas(style, "*DISABLED*"))
        return {COLOUR_000000, COLOUR_58595B, COLOUR_2F2E30};
    const bool down = ButtonKeyHas(style, "*DOWN*");
    for (const sMomentaryRow& row : kMomentaryRows)
        if (ButtonKeyHas(style, row.word))
            return {COLOUR_000000, row.ring, down ? row.facePressed : row.faceUp};
    return {COLOUR_000000, COLOUR_FF69B4, COLOUR_FF69B4};
}

// upOnly takes the row out of the search for pressed keys.
struct sLatchingRow {
    const char* word;
    bool upOnly;
    QColor rim;
    QColor ringUp;
    QColor faceUp;
    QColor ringPressed;
    QColor facePressed;
};

// Derives the face of the PRE_POST rows from their ring colour. The up and the pressed face both
// use it, so these buttons show no change while pressed; only on, off and disabled differ.
QColor LatchingDimmed(const QColor& colour)
{
    return cDrawingUtility::TransformColour(colour, 0, -20, -100, 0);
}

// The returned pointer leads into the caller's table, so the table has to outlive it, as the
// static ones in LatchingLayers do. An up-only row is passed over while down is set and the search
// goes on after it. Null means that no row fits.
const sLatchingRow* LatchingFind(const std::vector<sLatchingRow>& rows, const QString& style, bool down)
{
    for (const sLatchingRow& row : rows)
        if ((!row.upOnly || !down) && ButtonKeyHas(style, row.word))
            return &row;
    return nullptr;
}

sButtonLayers LatchingLayers(const QString& style)
{
    // Built once, on first use, under the language's own guard for local statics, so no painting
    // thread sees a half-filled table. An off key needs one of these four words; a colour such as
    // GREEN alone matches no row here.
    static const std::vector<sLatchingRow> offRows{
        {"GREY", false, COLOUR_000000, COLOUR_BEBEBE, COLOUR_808080, COLOUR_808080, COLOUR_505050},
        {"PRE_POST", false, COLOUR_000000, COLOUR_B411CC, LatchingDimmed(COLOUR_B411CC), COLOUR_B411CC,
         LatchingDimmed(COLOUR_B411CC)},
        {"ASSIGN_LED", false, COLOUR_323232, COLOUR_323232, COLOUR_323232, COLOUR_323232, COLOUR_323232},
        {"DEFAULT", false, COLOUR_000000, COLOUR_B9DFF9, COLOUR_8AA7BA, COLOUR_B9DFF9, COLOUR_5F7280},
    };
    // Used for every key without *OFF*, so a key that carries no state marker counts as on.
    static const std::vector<sLatchingRow> onRows{
        {"GREEN", false, COLOUR_000000, COLOUR_00A781, COLOUR_004335, COLOUR_00A781, COLOUR_004335},
        {"RED", false, COLOUR_000000, COLOUR_ED1C24, COLOUR_651214, COLOUR_ED1C24, COLOUR_651214},
        {"YELLOW", false, COLOUR_000000, COLOUR_FFF200, COLOUR_646100, COLOUR_FFF200, COLOUR_646100},
        {"BLUE", false, COLOUR_000000, COLOUR_1C75BC, COLOUR_0B2E4A, COLOUR_1C75BC, COLOUR_0B2E4A},
        {"BLACK", true, COLOUR_000000, COLOUR_282828, COLOUR_000000, COLOUR_282828, COLOUR_000000},
        {"ASSIGN_LED", false, COLOUR_00FF00, COLOUR_00FF00, COLOUR_00FF00, COLOUR_00FF00, COLOUR_00FF00},
        {"PRE_POST", false, COLOUR_000000, COLOUR_1EF01E, LatchingDimmed(COLOUR_1EF01E), COLOUR_1EF01E,
         LatchingDimmed(COLOUR_1EF01E)},
        {"DEFAULT", false, COLOUR_000000, COLOUR_B9DFF9, COLOUR_B9DFF9, COLOUR_B9DFF9, COLOUR_006B94},
    };
    // Disabled wins over on, off and pressed. ASSIGN_LED stays one flat colour even then, while
    // the other buttons keep a ring round a darker face.
    if (ButtonKeyHas(style, "*DISABLED*")) {
        if (ButtonKeyHas(style, "ASSIGN_LED"))
            return {COLOUR_58595B, COLOUR_58595B, COLOUR_58595B};
        return {COLOUR_000000, COLOUR_58595B, COLOUR_2F2E30};
    }
    const bool down = ButtonKeyHas(style, "*DOWN*");
    const sLatchingRow* row = LatchingFind(ButtonKeyHas(style, "*OFF*") ? offRows : onRows, style, down);
    // The pink face is also a signal: CreateLatchingButtonPixmap looks for this very colour to log
    // the key. A table row that used it as a face would be reported as an unknown style.
    if (!row)
        return {COLOUR_000000, COLOUR_B9DFF9, COLOUR_FF69B4};
    return down ? sButtonLayers{row->rim, row->ringPressed, row->facePressed}
                : sButtonLayers{row->rim, row->ringUp, row->faceUp};
}

// The radius is in pixels and is ignored for an oval. Qt draws a radius of zero or less as a plain
// rectangle.
QPainterPath LayerPath(const QRectF& rect, double radius, bool oval)
{
    QPainterPath path;
    if (oval)
        path.addEllipse(rect);
    else
        path.addRoundedRect(rect, radius, radius, Qt::AbsoluteSize);
    return path;
}

// Rim, ring and face of the touch-screen buttons, each solid over the last.
void PaintButtonLayers(QPainter& painter, QSize size, double s, bool oval, const sButtonLayers& colours)
{
    const double w = size.width();
    const double h = size.height();
    // Each inner radius shrinks by its own inset, which keeps the corners concentric. With h = 40
    // and s = 1 the radii are 10, 9 and 7: a rim 1 wide, a ring 2 wide, then the face. At h = 12 *
    // s or less the face's radius is no longer positive and its corners are square.
    const double r = 0.25 * h;
    painter.fillPath(LayerPath(QRectF(0, 0, w, h), r, oval), colours.rim);
    painter.fillPath(LayerPath(QRectF(s, s, w - 2 * s, h - 2 * s), r - s, oval), colours.ring);
    painter.fillPath(LayerPath(QRectF(3 * s, 3 * s, w - 6 * s, h - 6 * s), r - 3 * s, oval), colours.face);
}

// A part of some faces made once per key of its own (size, scale, shape):
// looked up, or made and kept, under the map's lock, since the QML image
// provider paints on its own thread. A handful of keys exist; a map that ever
// holds more is cleared rather than grown.
template <typename tKey, typename tPart, typename tMake>
tPart ButtonPartOnce(QMutex& mutex, std::map<tKey, tPart>& parts, const tKey& key, tMake make)
{
    // Clearing drops every part at once, and they are made again as they are asked for. Parts are
    // returned by value, so a caller's copy outlives the clearing, and Qt's implicit sharing keeps
    // that copy cheap.
    constexpr size_t kMaxButtonParts = 64;
    // Held while make() runs, so two threads that ask for one key don't both make the part. make()
    // must therefore not ask for another part under the same mutex: a plain QMutex would block the
    // thread on itself.
    QMutexLocker lock(&mutex);
    // Whatever make() uses besides the key must follow from the key, or a later caller would be
    // given a part drawn for other values. Scales and pen widths are compared exactly, so a
    // slightly different one is a new entry.
    const auto found = parts.find(key);
    if (found != parts.end())
        return found->second;
    if (parts.size() >= kMaxButtonParts)
        parts.clear();
    return parts.emplace(key, make()).first->second;
}

// The black rim of a rounded sim-style key, antialiased, alone on a clear
// image: the same at a size for every colour and state, and most of a face's
// time (Qt strokes a thin antialiased outline pixel by pixel). Along the
// straight edges each pixel is blended once, so the rim laid over a face
// gives the pixels the stroke gives there, in the same arithmetic. In the
// rounded corners the stroke's short segments blend some pixels twice, which
// a picture cannot repeat: the corners are left out of it and stroked on the
// face itself, clipped to their boxes. A key too small for four boxes apart
// has no picture, and is stroked whole.
struct sSimStyleRim {
    // Null when the key is too small, which tells the painter to stroke the whole path itself.
    QImage straight;
    // The boxes don't overlap, so no pixel is stroked in two of them.
    QVector<QRect> corners;
};

// The path is not in the lookup key although the picture depends on it. That works because the
// caller builds it from the size, s and the radius alone; a path that came to depend on anything
// else would need that in the key too.
sSimStyleRim SimStyleButtonRim(QSize size, double s, int radius, const QPainterPath& path)
{
    static QMutex mutex;
    static std::map<std::tuple<int, int, double, int>, sSimStyleRim> rims;
    return ButtonPartOnce(mutex, rims, std::make_tuple(size.width(), size.height(), s, radius), [&] {
        sSimStyleRim rim;
        // Each box holds its arc, the pen's half width and a pixel of smoothing.
        const int box = int(std::ceil(radius + s + 2));
        const int w = size.width();
        const int h = size.height();
        // On a wide key with h = 50 and s = 1 the radius is 10 and the box 13, so two boxes fit.
        // With h = 10 and s = 2 the radius is 2 and the box 6, and 12 > 10 returns an empty rim.
        // The empty rim is kept in the map as well, so this is decided once per key.
        if (2 * box > std::min(w, h))
            return rim;
        rim.corners = {QRect(0, 0, box, box), QRect(w - box, 0, box, box), QRect(0, h - box, box, box),
                       QRect(w - box, h - box, box, box)};
        rim.straight = QImage(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage starts with undefined pixels, so it has to be filled before anything is
        // blended onto it.
        rim.straight.fill(Qt::transparent);
        QPainter painter(&rim.straight);
        cDrawingUtility::SetHighQuality(painter);
        // The same pen as the one that strokes the corners on the face, so the straight parts and
        // the corners meet without a step.
        painter.setPen(ButtonPen(QBrush(COLOUR_000000), s));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        // Clear mode wipes the boxes to full transparency whatever the fill colour. Any rim left
        // in them would be blended a second time when the caller strokes the corners, and they
        // would come out darker.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        for (const QRect& corner : rim.corners)
            painter.fillRect(corner, Qt::transparent);
        painter.end();
        return rim;
    });
}

// The main LR buttons' fader picture at a scale: decoded once, scaled and
// made a pixmap once per scale (a pixmap is shared, not copied, when drawn).
QPixmap MainLRFaderAtScale(double s)
{
    static const QImage image(QStringLiteral("://Buttons/MainLRConfigFader.png"));
    static QMutex mutex;
    static std::map<double, QPixmap> scaled;
    // Without the picture nothing is cached and the callers get a null pixmap. Its height of 0
    // makes the gap half the button's height, so the labels are still drawn and just the fader is
    // absent.
    if (image.isNull())
        return QPixmap();
    return ButtonPartOnce(mutex, scaled, s, [&] {
        // Sizes are cut to whole pixels: 21 at a scale of 1.5 becomes 31. The callers lay out by
        // the pixmap's own width and height, so the cut does not push the fader off its place.
        return QPixmap::fromImage(image.scaled(int(image.width() * s), int(image.height() * s),
                                               Qt::IgnoreAspectRatio, Qt::FastTransformation));
    });
}

// The outline of the main LR buttons' border, stroked once per size, scale
// and pen and shared by their on and off faces: filled in the border's brush
// it gives the pixels the pen gives (Qt strokes by filling this same outline).
// Each painting thread keeps its own: a fill keeps what it makes of a path
// inside the path's shared data, which two threads must not share.
QPainterPath MainLRBorderOutline(QSize size, double s, float pen, const QPainterPath& frame)
{
    // Being thread-local, this mutex is never contended; it is here because ButtonPartOnce takes
    // one. The frame follows from size, pen and scale (its radius is 6 * s), so these three are
    // enough as a key.
    thread_local QMutex mutex;
    thread_local std::map<std::tuple<int, int, double, float>, QPainterPath> outlines;
    return ButtonPartOnce(mutex, outlines, std::make_tuple(size.width(), size.height(), s, pen), [&] {
        QPainterPathStroker stroker;
        stroker.setWidth(pen);
        stroker.setCapStyle(Qt::SquareCap);
        stroker.setJoinStyle(Qt::BevelJoin);
        return stroker.createStroke(frame);
    });
}

} // namespace

// The prefix just selects the row; the whole key goes on to the painter, which reads shape, colour
// and state from it. EDITOR_BLUE_RECT_BUTTON*OFF* passes the sim-style rows, since it does not
// start with BLUE, and reaches the editor painter with 8B8B8B as its off colour. A key that no row
// fits is logged and gives a null pixmap.
QPixmap cProjectGraphicsFactory::GetButtonPixmap(QSize size, QString style)
{
    for (const sButtonFamily& row : kButtonFamilies) {
        if (!style.startsWith(QLatin1String(row.family)))
            continue;
        switch (row.painter) {
        case eButtonPainter::SimStyle:
            return CreateSimStyleButtonPixmap(size, style, row.onColour);
        case eButtonPainter::EditorStyle:
            return CreateEditorStyleButtonPixmap(size, style, row.onColour, row.offColour);
        case eButtonPainter::EditorRGB:
            return CreateEditorStyleRGBButtonPixmap(size, style, row.offColour);
        case eButtonPainter::Momentary:
            return CreateMomentaryButtonPixmap(size, style);
        case eButtonPainter::Latching:
            return CreateLatchingButtonPixmap(size, style);
        case eButtonPainter::KeyboardKey:
            return CreateKeyboardKeyPixmap(size, style);
        case eButtonPainter::TextEditBox:
            return CreateTextEditBoxPixmap(size, style);
        case eButtonPainter::TextBased:
            return CreateTextBasedButtonPixmap(size, style, row.onColour);
        case eButtonPainter::TableHeader:
            return CreateTableHeaderButtonPixmap(size);
        case eButtonPainter::RoundIcon:
            return CreateRoundIconButtonPixmap(size, style);
        case eButtonPainter::SystemPanel:
            return CreateSystemPanelButtonPixmap(size, style);
        case eButtonPainter::Blank:
            return CreateBlankPixmap(size);
        case eButtonPainter::MainLRGanged:
            return CreateMainLRGangedPixmap(size, style);
        case eButtonPainter::MainLRIndividual:
            return CreateMainLRIndividualPixmap(size, style);
        }
    }
    QZ_ERROR("Unhandled Switch Style: %s", style.toLocal8Bit().constData());
    return QPixmap();
}

// Builds the plain face from a flat underlay, a gradient body, a black rim and a gloss. Only keys
// without *DOWN* and *DISABLED* get that far; the other faces are made from the result.
QPixmap cProjectGraphicsFactory::CreateSimStyleButtonPixmap(QSize size, QString style, QColor colour)
{
    // "*DOWN*" first: a pressed and disabled key is the shrunk disabled face.
    if (ButtonKeyHas(style, "*DOWN*"))
        return cProjectUIUtility::CreateDownFromUp(CachedButton(size, ButtonKeyWithout(style, "*DOWN*")), 0.95f);
    if (ButtonKeyHas(style, "*DISABLED*"))
        return cProjectUIUtility::CreateDisabledFromUp(CachedButton(size, ButtonKeyWithout(style, "*DISABLED*")));

    QPixmap pixmap = Canvas(size);
    // A QPainter can't begin on a null pixmap, so a null canvas is handed back unpainted, here and
    // in the painters below.
    if (pixmap.isNull())
        return pixmap;
    const double s = S();
    const quint16 w = quint16(size.width());
    const quint16 h = quint16(size.height());

    QColor fill;
    QLinearGradient body;
    // On, the body runs from corner to corner, from the full colour to half its brightness. Off,
    // it runs from top to bottom, starting at the colour's brightness divided by 4.5 and ending at
    // a fifth of that. darker() keeps the alpha, so both off stops have 128 and the black underlay
    // shows through.
    if (!ButtonKeyHas(style, "*OFF*")) {
        fill = COLOUR_FFFFFF_A190;
        body = QLinearGradient(0, 0, w, h);
        QColor top = colour;
        top.setAlpha(255);
        body.setColorAt(0, top);
        body.setColorAt(1, colour.darker(200));
    } else {
        fill = COLOUR_000000;
        body = QLinearGradient(w / 2, 0, w / 2, h);
        QColor top = colour.darker(450);
        top.setAlpha(128);
        body.setColorAt(0, top);
        body.setColorAt(1, top.darker(500));
    }

    // Half a pen inside each edge, so that the stroke centred on the path is not cut off. With s =
    // 2 and w = 100 the path runs from 1 to 99 and its stroke covers 0 to 100.
    const float m = float(0.5 * s);
    const QRectF shape(m, m, w - s, h - s);
    QPainterPath path;
    // With neither word the path stays empty. The radius h / 5, in whole pixels, is passed to
    // SimStyleButtonRim as well, and the two must stay equal: the kept rim has to lie exactly on
    // this path.
    const int outline = ButtonKeyHas(style, "_RECT_") ? 1 : ButtonKeyHas(style, "_OVAL_") ? 2 : 0;
    if (outline == 1)
        path.addRoundedRect(shape, h / 5, h / 5, Qt::AbsoluteSize);
    else if (outline == 2)
        path.addEllipse(shape);

    // The gradient ends at half the height. Below that Qt carries the last colour on, so the lower
    // half gets an even gloss.
    QLinearGradient gloss(w / 2, 0, w / 2, h / 2);
    gloss.setColorAt(0, COLOUR_FFFFFF_A180);
    gloss.setColorAt(1, COLOUR_FFFFFF_A90);

    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(path, fill);
    // Ovals, borderless keys and keys too small for the corner boxes end up with a null picture
    // here and take the direct strokes below.
    const sSimStyleRim rim = outline == 1 && !ButtonKeyHas(style, "_NO_BORDER_")
                                 ? SimStyleButtonRim(size, s, h / 5, path)
                                 : sSimStyleRim();
    if (!rim.straight.isNull()) {
        // The body, then the black rim over it, as one stroked path gives it.
        painter.fillPath(path, body);
        painter.drawImage(0, 0, rim.straight);
        painter.setPen(ButtonPen(QBrush(COLOUR_000000), s));
        painter.setBrush(Qt::NoBrush);
        // The clip limits each stroke to a box that the rim picture left empty. Outside the boxes
        // the rim is already there, and a second antialiased blend would darken its soft edge.
        for (const QRect& corner : rim.corners) {
            painter.setClipRect(corner);
            painter.drawPath(path);
        }
        // Without this the gloss would land only in the last corner box.
        painter.setClipping(false);
    } else if (!ButtonKeyHas(style, "_NO_BORDER_")) {
        painter.setPen(ButtonPen(QBrush(COLOUR_000000), s));
        painter.setBrush(body);
        painter.drawPath(path);
    } else {
        // The pen uses the body's own gradient, so a borderless key has no dark edge. Its width is
        // one pixel at any scale.
        painter.setPen(ButtonPen(QBrush(body), 1.0));
        painter.setBrush(body);
        painter.drawPath(path);
    }
    // Painted after the rim: the fill reaches the path's centre line, so the gloss also lightens
    // the inner half of the rim.
    painter.fillPath(path, gloss);
    painter.end();
    return pixmap;
}

// One flat shape in one colour, without rim or gradient. *DOWN* and *OFF* stay in the key when
// *DISABLED* is taken off, so a disabled face is derived from the face of the same state.
QPixmap cProjectGraphicsFactory::CreateEditorStyleButtonPixmap(QSize size, QString style, QColor onColour,
                                                               QColor offColour)
{
    if (ButtonKeyHas(style, "*DISABLED*"))
        return cProjectUIUtility::CreateDisabledFromUp(CachedButton(size, ButtonKeyWithout(style, "*DISABLED*")));
    // A pressed off button shows the on colour: it is about to turn on.
    const QColor colour =
        ButtonKeyHas(style, "*OFF*") && !ButtonKeyHas(style, "*DOWN*") ? offColour : onColour;

    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = S();
    const quint16 w = quint16(size.width());
    const quint16 h = quint16(size.height());
    const float m = float(0.5 * s);
    QPainterPath path;
    if (ButtonKeyHas(style, "_RECT_")) {
        path.addRoundedRect(QRectF(m, m, w - s, h - s), h / 5, h / 5, Qt::AbsoluteSize);
    } else if (ButtonKeyHas(style, "_OVAL_")) {
        path.addEllipse(QRectF(m, m, w - s, h - s));
    } else if (ButtonKeyHas(style, "_ROUND_")) {
        // The shorter side sets the diameter: a 60 by 40 button at s = 1 gets a circle 39 wide,
        // placed at the top left.
        const int d = std::min<int>(w, h);
        path.addEllipse(QRectF(m, m, d - s, d - s));
    }
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(path, colour);
    painter.end();
    return pixmap;
}

QPixmap cProjectGraphicsFactory::CreateEditorStyleRGBButtonPixmap(QSize size, QString style, QColor offColour)
{
    static const QColor kRGBColours[] = {COLOUR_8B8B8B, COLOUR_FF3649, COLOUR_58CE5E, COLOUR_E6E619,
                                         COLOUR_00B4E5, COLOUR_FF00FF, COLOUR_00FFFF, COLOUR_EFEFEF};
    // Reads the text between the first two ** of the key: name**3** gives 3 and so E6E619. Text
    // that is no number, or none at all, reads as 0 and gives the first colour without an error. A
    // negative number, or 8 and above, gives the same colour and is logged.
    const int number = style.section(QStringLiteral("**"), 1, 1).toInt();
    QColor onColour = kRGBColours[0];
    if (number >= 0 && number < int(std::size(kRGBColours)))
        onColour = kRGBColours[number];
    else
        QZ_ERROR("Unhandled RGB colour in style '%s'", style.toLocal8Bit().constData());
    // The whole key is passed on, so on, off and pressed follow the rules of the other editor
    // buttons.
    return CreateEditorStyleButtonPixmap(size, style, onColour, offColour);
}

QPixmap cProjectGraphicsFactory::CreateMomentaryButtonPixmap(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    PaintButtonLayers(painter, size, S(), ButtonKeyHas(style, "OVAL"), MomentaryLayers(style));
    if (!ButtonKeyHas(style, "ICON"))
        return pixmap;

    // The icon is a square at the right end of the shrunk area, its side being that area's height
    // in whole pixels.
    const QRectF area = cDrawingUtility::ShrunkRectF(QRectF(0, 0, size.width(), size.height()), 4.0);
    const int side = int(area.height());
    const QPixmap icon = cGraphicsFactory::Instance()->GetIcon(QSize(side, side), style);
    // Set after the layers are painted, so the half opacity and the shift of one pixel down touch
    // only the icon.
    if (ButtonKeyHas(style, "*DOWN*")) {
        painter.setOpacity(0.5);
        painter.translate(0, 1);
    } else if (ButtonKeyHas(style, "*DISABLED*")) {
        // The icon's opaque pixels clear the button: a cut-out.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    }
    if (!icon.isNull())
        painter.drawPixmap(QRect(int(area.x() + area.width() - side - 1), int(area.y()), side, side), icon);
    painter.end();
    return pixmap;
}

QPixmap cProjectGraphicsFactory::CreateLatchingButtonPixmap(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const sButtonLayers layers = LatchingLayers(style);
    {
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQuality(painter);
        PaintButtonLayers(painter, size, S(), ButtonKeyHas(style, "OVAL"), layers);
    }
    // Recognises a key that no row matched by the fallback's face colour. The picture is returned
    // all the same, so an unknown style shows as a pink button as well as in the log.
    if (QBrush(layers.face) == QBrush(COLOUR_FF69B4))
        QZ_ERROR("Unimplemented style: %s", style.toLocal8Bit().constData());
    return pixmap;
}

QPixmap cProjectGraphicsFactory::CreateTextBasedButtonPixmap(QSize size, QString style, QColor colour)
{
    if (ButtonKeyHas(style, "*DISABLED*"))
        return cProjectUIUtility::CreateDisabledFromUp(CachedButton(size, ButtonKeyWithout(style, "*DISABLED*")));
    QColor top = COLOUR_FFFFFF;
    QColor bottom = colour;
    // The on face ignores *DOWN*. The off face turns its gradient upside down while pressed:
    // F6F7FA above DADBDE becomes DADBDE above F6F7FA, which makes the button look pushed in.
    if (ButtonKeyHas(style, "*OFF*")) {
        const bool down = ButtonKeyHas(style, "*DOWN*");
        top = down ? COLOUR_DADBDE : COLOUR_F6F7FA;
        bottom = down ? COLOUR_F6F7FA : COLOUR_DADBDE;
    }
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const int w = size.width();
    const int h = size.height();
    QPainterPath path;
    // Inset, radius and pen are fixed pixel counts that do not follow S(). The pen is 2 wide and
    // centred 1 inside the edge, so it covers exactly the outer two pixels along the sides.
    path.addRoundedRect(QRectF(1, 1, w - 2, h - 2), 5, 5);
    QLinearGradient gradient(0, 0, 0, h);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(path, gradient);
    painter.strokePath(path, ButtonPen(QBrush(COLOUR_000000), 2));
    painter.end();
    return pixmap;
}

// The key BLACK alone counts as on and up, the state in which the BLACK row of the latching table
// can be found.
QPixmap cProjectGraphicsFactory::CreateTableHeaderButtonPixmap(QSize size)
{
    // The header's own key is not passed on: it looks the same in every state.
    return CreateLatchingButtonPixmap(size, QStringLiteral("BLACK"));
}

QPixmap cProjectGraphicsFactory::CreateRoundIconButtonPixmap(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const int w = size.width();
    const int h = size.height();
    // Centres the largest circle that fits: 60 by 40 gives d = 40, offset = 10, x = 10 and y = 0.
    // An odd difference loses its half pixel, so 61 by 40 starts at 10 too.
    const int d = std::min(w, h);
    const int offset = std::abs(w - h) / 2;
    const double x = w < h ? 0 : offset;
    const double y = w < h ? offset : 0;
    const double s = S();
    const QRectF disc(x, y, d, d);
    const QRectF ring(x + s, y + s, d - 2 * s, d - 2 * s);
    const QRectF face(x + 3 * s, y + 3 * s, d - 6 * s, d - 6 * s);

    // There is no column for the up face, which is black for each word. DEFAULT is the one row
    // whose ring changes when pressed.
    struct sRoundRow {
        const char* word;
        QColor ringUp;
        QColor ringPressed;
        QColor facePressed;
    };
    static const sRoundRow kRoundRows[] = {
        {"RED", COLOUR_ED1C24, COLOUR_ED1C24, COLOUR_651214},
        {"GREEN", COLOUR_00A781, COLOUR_00A781, COLOUR_004335},
        {"BLUE", COLOUR_1C75BC, COLOUR_1C75BC, COLOUR_0B2E4A},
        {"YELLOW", COLOUR_FFF200, COLOUR_FFF200, COLOUR_646100},
        {"DEFAULT", COLOUR_58595B, COLOUR_BCBEC0, COLOUR_525453},
    };
    // These pink values remain when no row fits the key; that case is not logged here.
    QColor ringColour = COLOUR_FF69B4;
    QColor faceColour = COLOUR_FF69B4;
    if (ButtonKeyHas(style, "*DISABLED*")) {
        ringColour = COLOUR_58595B;
        faceColour = COLOUR_2F2E30;
    } else {
        const bool down = ButtonKeyHas(style, "*DOWN*");
        for (const sRoundRow& row : kRoundRows)
            if (ButtonKeyHas(style, row.word)) {
                ringColour = down ? row.ringPressed : row.ringUp;
                faceColour = down ? row.facePressed : COLOUR_000000;
                break;
            }
    }

    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath discPath, ringPath, facePath;
    discPath.addEllipse(disc);
    ringPath.addEllipse(ring);
    facePath.addEllipse(face);
    painter.fillPath(discPath, COLOUR_000000);
    painter.fillPath(ringPath, ringColour);
    painter.fillPath(facePath, faceColour);

    // The icon is laid out against the ring, not the face. With d = 40 and s = 1 the ring is 38
    // wide, the icon 36 and the face 34, so the icon may cover the face and one pixel of the ring
    // round it. Whole numbers let the size asked of the factory equal the rectangle drawn into.
    const QRect whole(qRound(ring.x()), qRound(ring.y()), qRound(ring.width()), qRound(ring.height()));
    const QPixmap icon = cGraphicsFactory::Instance()->GetIcon(QSize(whole.width() - 2, whole.height() - 2), style);
    if (!icon.isNull())
        painter.drawPixmap(QRect(whole.x() + 1, whole.y() + 1, whole.width() - 2, whole.height() - 2), icon);
    painter.end();
    return pixmap;
}

QPixmap cProjectGraphicsFactory::CreateSystemPanelButtonPixmap(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = S();
    const int w = size.width();
    const int h = size.height();
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    // The fill asks for *ON* itself, where other painters here test for *OFF*: a key with no state
    // marker stays unfilled.
    if (ButtonKeyHas(style, "*ON*"))
        painter.fillRect(pixmap.rect(), COLOUR_00ADEE);
    painter.setPen(ButtonPen(QBrush(COLOUR_0597C0), s));
    // Half a pen above the bottom edge, so the line is not cut: with h = 30 and s = 2 it lies at
    // 29 and covers 28 to 30. Both ends stop half a pen short, and the pen's square cap fills that
    // half.
    painter.drawLine(QPointF(s / 2, h - s / 2), QPointF(w - s / 2, h - s / 2));
    painter.end();
    return pixmap;
}

// Gives back the canvas as it is, whatever state the key names.
QPixmap cProjectGraphicsFactory::CreateBlankPixmap(QSize size)
{
    return Canvas(size);
}

QPixmap cProjectGraphicsFactory::CreateKeyboardKeyPixmap(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = S();
    // The insets use the scale cut to a whole number, so straight edges fall between pixels, while
    // the radius keeps the fraction: s = 1.5 gives i = 1 and r = 4.5. Below a scale of 1 the inset
    // is 0 and the three shapes coincide.
    const int i = int(s);
    const double r = 3 * s;
    const int w = size.width();
    const int h = size.height();
    const QSizeF whole(w, h);

    // Gradients span the whole key, not the rectangle they fill.
    QBrush rim = cProjectGradients::FS_ButtonGreyOutline().CreateBrush(whole);
    QBrush face(COLOUR_72757A);
    const bool off = ButtonKeyHas(style, "*OFF*");
    const bool down = ButtonKeyHas(style, "*DOWN*");
    // The order of the branches is the precedence: disabled, then pressed, then off; on and up
    // keeps the values set above. Disabled gives rim and face one colour, so the key looks flat.
    // An on key changes only its rim when pressed, an off key its face too.
    if (ButtonKeyHas(style, "*DISABLED*")) {
        rim = QBrush(COLOUR_58595B);
        face = QBrush(COLOUR_58595B);
    } else if (down) {
        rim = QBrush(COLOUR_58595B);
        face = QBrush(off ? COLOUR_808080 : COLOUR_72757A);
    } else if (off) {
        face = cProjectGradients::FS_KeyboardButton().CreateBrush(whole);
    }

    QPainterPath well, rimPath, facePath;
    well.addRoundedRect(QRectF(0, 0, w, h), r, r, Qt::AbsoluteSize);
    rimPath.addRoundedRect(QRectF(i, i, w - 2 * i, h - 2 * i), r, r, Qt::AbsoluteSize);
    facePath.addRoundedRect(QRectF(2 * i, 2 * i, w - 4 * i, h - 4 * i), r, r, Qt::AbsoluteSize);
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    // Painted from the outside in, each shape over the last, so a band i wide of the well and of
    // the rim stays visible round the face.
    painter.fillPath(well, cProjectGradients::FS_Inset().CreateBrush(whole));
    painter.fillPath(rimPath, rim);
    painter.fillPath(facePath, face);
    painter.end();
    return pixmap;
}

QPixmap cProjectGraphicsFactory::CreateTextEditBoxPixmap(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = S();
    const int w = size.width();
    const int h = size.height();
    {
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQuality(painter);
        QPainterPath frame, face;
        // The two radii differ by s, the same as the inset, so the frame keeps its width round the
        // corners.
        frame.addRoundedRect(QRectF(0, 0, w, h), 6 * s, 6 * s, Qt::AbsoluteSize);
        face.addRoundedRect(QRectF(s, s, w - 2 * s, h - 2 * s), 5 * s, 5 * s, Qt::AbsoluteSize);
        painter.fillPath(frame, COLOUR_B9DFF9);
        painter.fillPath(face, COLOUR_B9DFF9.darker(300));
    }
    // Returns before the pencil is drawn, so a disabled box has none. The block above has ended
    // its painter by now, so the disabled face is made from a finished picture.
    if (ButtonKeyHas(style, "*DISABLED*"))
        return cProjectUIUtility::CreateDisabledFromUp(pixmap);

    // The pencil's side is kept whole rather than wrapped to eight bits, so it
    // grows with the scale at any scaling factor.
    const int side = int(25 * s);
    const QPixmap pencil = cGraphicsFactory::Instance()->GetIcon(QSize(side, side), QStringLiteral("EDIT"));
    if (!pencil.isNull()) {
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQuality(painter);
        painter.setOpacity(0.3);
        // The margins stay at 2 pixels while the side follows the scale: s = 1.5 gives int(37.5) =
        // 37.
        painter.drawPixmap(QRect(w - side - 2, 2, side, side), pencil);
    }
    return pixmap;
}

namespace {

// The frame of the two main LR choice buttons, and what both draw inside it.
struct sMainLRFrame {
    QPixmap fader;
    // Points at a style held by the font manager; the frame does not own it.
    const sFontStyle* text = nullptr;
    int lineHeight = 0;
    int halfLine = 0;
    // The free height above the fader, equal to that below it; negative if the fader is taller
    // than the button.
    float gap = 0;
};

// Paints the fill and the border and leaves the label font and pen set on the painter, so the
// caller can draw its text at once. The fader is only handed back, since the two buttons place it
// differently.
sMainLRFrame PaintMainLRFrame(QPainter& painter, QSize size, const QString& style, double s, float pen)
{
    const int w = size.width();
    const int h = size.height();
    const double radius = 6 * s;
    QPainterPath frame;
    frame.addRoundedRect(QRectF(pen / 2, pen / 2, w - pen, h - pen), radius, radius, Qt::AbsoluteSize);
    QColor fill;
    QBrush border;
    // Alpha 51 of 255 is a fifth, so the on face is a light tint. Off has alpha 0: its fill adds
    // nothing and just the gradient border shows.
    if (!ButtonKeyHas(style, "*OFF*")) {
        fill = COLOUR_00AEEF;
        fill.setAlpha(51);
        border = QBrush(COLOUR_00AEEF);
    } else {
        fill = COLOUR_808080;
        fill.setAlpha(0);
        border = cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(w, h));
    }
    painter.fillPath(frame, fill);
    painter.fillPath(MainLRBorderOutline(size, s, pen, frame), border);

    sMainLRFrame result;
    result.fader = MainLRFaderAtScale(s);
    result.text = &cProjectFontManager::Instance()->mStyleArial12_D1D3D4;
    painter.setFont(result.text->mFont->mQFont);
    painter.setPen(*result.text->mColour);
    result.lineHeight = QFontMetrics(result.text->mFont->mQFont).height();
    result.halfLine = result.lineHeight / 2;
    result.gap = float((h - result.fader.height()) * 0.5);
    return result;
}

// The main LR buttons draw no pressed or disabled look of their own: those
// faces are the up face, painted once and shared.
QPixmap MainLRUpFace(QSize size, const QString& style)
{
    // Both markers go in one step, so the nested call paints at once. *OFF* stays in the key,
    // which keeps the on and off faces apart.
    return CachedButton(size, ButtonKeyWithout(ButtonKeyWithout(style, "*DOWN*"), "*DISABLED*"));
}

} // namespace

QPixmap cProjectGraphicsFactory::CreateMainLRGangedPixmap(QSize size, QString style)
{
    if (ButtonKeyHas(style, "*DOWN*") || ButtonKeyHas(style, "*DISABLED*"))
        return MainLRUpFace(size, style);
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    // The pen may be a fraction here, while the individual button rounds it up: 1.2 against 2 when
    // S() is 1. Since the pen is in the outline's key, the two don't get each other's outline.
    const sMainLRFrame frame = PaintMainLRFrame(painter, size, style, S(), float(S() * 1.2));
    const int w = size.width();
    const int h = size.height();
    const int fw = frame.fader.width();
    const int fh = frame.fader.height();
    if (!frame.fader.isNull())
        painter.drawPixmap((w - fw) / 2, (h - fh) / 2, frame.fader);
    // 1.5 * gap + fh is the middle of the space under the fader, and half a line less is the top
    // of the text. With h = 100, a fader 60 high and a line of 14, the gap is 20, the middle 90
    // and the top 83. The upper label has its middle at 10 and its top at 3.
    painter.drawText(QRect(0, int(1.5 * frame.gap + fh - frame.halfLine), w, frame.lineHeight), Qt::AlignCenter,
                     QStringLiteral("Combined"));
    painter.drawText(QRect(0, int(0.5 * frame.gap - frame.halfLine), w, frame.lineHeight), Qt::AlignCenter,
                     QStringLiteral("LR"));
    painter.end();
    return pixmap;
}

QPixmap cProjectGraphicsFactory::CreateMainLRIndividualPixmap(QSize size, QString style)
{
    if (ButtonKeyHas(style, "*DOWN*") || ButtonKeyHas(style, "*DISABLED*"))
        return MainLRUpFace(size, style);
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    const sMainLRFrame frame =
        PaintMainLRFrame(painter, size, style, S(), float(std::ceil(float(S() * 1.2))));
    const int w = size.width();
    const int h = size.height();
    const int fw = frame.fader.width();
    const int fh = frame.fader.height();
    // Equal gaps left, between and right; a narrow button makes them negative
    // and the faders overlap.
    const float spacing = float((w - 2 * fw) / 3);
    // With w = 100 and faders 20 wide the spacing is 60 / 3 = 20, so they start at 20 and 60. The
    // division is in whole pixels: at w = 101 the faders stay there and the extra pixel goes to
    // the right gap.
    const int left = int(spacing);
    const int right = int(fw + 2 * spacing);
    if (!frame.fader.isNull()) {
        painter.drawPixmap(left, (h - fh) / 2, frame.fader);
        painter.drawPixmap(right, (h - fh) / 2, frame.fader);
    }
    // Both letters share this top. Their boxes have the fader's width and left edge, so each
    // letter stays centred over its own fader even where the two overlap.
    const int labelTop = int(0.5 * frame.gap - frame.halfLine);
    painter.drawText(QRect(0, int(1.5 * frame.gap + fh - frame.halfLine), w, frame.lineHeight), Qt::AlignCenter,
                     QStringLiteral("Individual"));
    painter.drawText(QRect(left, labelTop, fw, frame.lineHeight), Qt::AlignCenter, QStringLiteral("L"));
    painter.drawText(QRect(right, labelTop, fw, frame.lineHeight), Qt::AlignCenter, QStringLiteral("R"));
    painter.end();
    return pixmap;
}
