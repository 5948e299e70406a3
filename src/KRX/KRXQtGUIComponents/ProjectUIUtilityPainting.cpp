// The painting toolkit of the project UI utility: standard gradients, the
// pressed and disabled images derived from a button's up image, the sonogram
// colour scale, the drop shadow and the colour measures that choose black or
// white text over a coloured strip.
#include "KRX/KRXQtGUIComponents/ColourPalette.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"

#include "KRX/KRXQtGUIComponents/LCDColours.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

// Stops are added to whatever the gradient already holds: setColorAt replaces a stop at the same
// position but leaves others in place, so callers should pass a gradient without stops of its own.
// Positions must lie from 0 to 1, because Qt rejects others.
void AddUtilityStops(QLinearGradient& gradient, std::initializer_list<std::pair<double, QColor>> stops)
{
    for (const auto& stop : stops)
        gradient.setColorAt(stop.first, stop.second);
}

double ClampUnit(double value)
{
    return std::min(std::max(value, 0.0), 1.0);
}

// Truncates instead of rounding, so 0.5 becomes 127. The clamp matters because the colour ramps
// can overshoot 0 or 1 slightly through floating-point error, and QColor rejects channels outside
// 0 to 255.
int SonogramChannel(double value)
{
    return int(255.0 * ClampUnit(value));
}

} // namespace

// The stops crowd towards the start: half of the eight lie within the first 0.16, giving a thin
// light edge that falls off quickly into near black.
void cProjectUIUtility::SetButtonGradient(QLinearGradient& g)
{
    AddUtilityStops(g, {{0, COLOUR_5A5A5A},
                        {0.01, COLOUR_555555},
                        {0.08, COLOUR_3C3C3C},
                        {0.16, COLOUR_252525},
                        {0.26, COLOUR_141414},
                        {0.38, COLOUR_0A0A0A},
                        {0.54, COLOUR_030303},
                        {1, COLOUR_000000}});
}

void cProjectUIUtility::SetGreenButtonGradient(QLinearGradient& g)
{
    AddUtilityStops(g, {{0, COLOUR_8BC53F},
                        {0.13, COLOUR_83C23F},
                        {0.34, COLOUR_6CBA40},
                        {0.6, COLOUR_46AC42},
                        {0.9, COLOUR_129A44},
                        {1, COLOUR_009345}});
}

void cProjectUIUtility::SetRedButtonGradient(QLinearGradient& g)
{
    AddUtilityStops(g, {{0, QColor(0xC4, 0x3E, 0x3E)},
                        {0.13, QColor(0xC1, 0x3F, 0x3F)},
                        {0.34, QColor(0xC1, 0x4A, 0x40)},
                        {0.6, QColor(0xAA, 0x42, 0x42)},
                        {0.9, QColor(0x99, 0x12, 0x12)},
                        {1, QColor(0x91, 0x00, 0x00)}});
}

void cProjectUIUtility::SetBlueButtonGradient(QLinearGradient& g)
{
    AddUtilityStops(g, {{0, QColor(0x04, 0x96, 0xBF)}, {1, QColor(0x04, 0x62, 0xBF)}});
}

void cProjectUIUtility::SetGreyButtonGradientUp(QLinearGradient& g)
{
    AddUtilityStops(g, {{0, COLOUR_8D8F90}, {1, COLOUR_86919D}});
}

// The first two stops share a colour, which keeps the first 13 percent flat before the fade
// begins.
void cProjectUIUtility::SetGrayButtonGradientDown(QLinearGradient& g)
{
    AddUtilityStops(g, {{0, COLOUR_333333},
                        {0.13, COLOUR_333333},
                        {0.34, COLOUR_2D2D2D},
                        {0.6, COLOUR_1E1E1E},
                        {0.9, COLOUR_141414},
                        {1, COLOUR_0A0A0A}});
}

// From 0.5 onwards this is the SetButtonGradient ramp reversed and squeezed into half the length:
// the stop at 0.26 there lands at 1 - 0.26 / 2 = 0.87 here. The first half is a plain fade to
// black, so a change to the button ramp needs the matching change here.
void cProjectUIUtility::SetListSliderGradient(QLinearGradient& g)
{
    AddUtilityStops(g, {{0, COLOUR_5A5A5A},
                        {0.5, COLOUR_000000},
                        {0.73, COLOUR_030303},
                        {0.81, COLOUR_0A0A0A},
                        {0.87, COLOUR_141414},
                        {0.92, COLOUR_252525},
                        {0.96, COLOUR_3C3C3C},
                        {0.99, COLOUR_555555},
                        {1, COLOUR_5A5A5A}});
}

void cProjectUIUtility::SetListItemGradientActive(QLinearGradient& g)
{
    AddUtilityStops(g, {{0, COLOUR_6FBFE1}, {1, COLOUR_065594}});
}

void cProjectUIUtility::SetListItemGradientTouched(QLinearGradient& g)
{
    AddUtilityStops(g, {{0, COLOUR_A3B9C3}, {1, COLOUR_95BCE3}});
}

void cProjectUIUtility::SetBackgroundGradient(QLinearGradient& g)
{
    AddUtilityStops(g, {{0, COLOUR_5A5A5A}, {1, COLOUR_252525}});
}

void cProjectUIUtility::SetPanelSteelGradient(QLinearGradient& g)
{
    AddUtilityStops(g, {{0, COLOUR_436775}, {0.5, COLOUR_B4D4E1}, {1, COLOUR_4E7280}});
}

void cProjectUIUtility::SetButtonOuterBorderGradient(QLinearGradient& g)
{
    AddUtilityStops(g, {{0, COLOUR_000000}, {1, COLOUR_95BCE3}});
}

void cProjectUIUtility::SetGreyButtonInnerBorderGradient(QLinearGradient& g)
{
    AddUtilityStops(g, {{0, COLOUR_BCBEC0}, {1, COLOUR_808285}});
}

void cProjectUIUtility::SetBlueButtonInnerBorderGradient(QLinearGradient& g)
{
    AddUtilityStops(g, {{0, COLOUR_6FBFE1}, {1, COLOUR_005694}});
}

// Draws the up image scaled by the factor and centred on a canvas of the original size, so a
// button can swap pictures without its layout moving. A null input gives a null pixmap.
QPixmap cProjectUIUtility::CreateDownFromUp(QPixmap up, float factor)
{
    if (up.isNull())
        return QPixmap();
    // The float factor is widened before multiplying: 0.95f makes 94.9999988
    // of 100, which still rounds to 95.
    const double k = double(factor);
    const int w = int(std::floor(double(up.width()) * k + 0.5));
    const int h = int(std::floor(double(up.height()) * k + 0.5));
    // Both halves are integer divisions, so an odd difference puts the spare pixel on the left or
    // top: 100 wide at 95 gives 50 - 47 = 3 pixels on the left and 2 on the right.
    const int x = up.width() / 2 - w / 2;
    const int y = up.height() / 2 - h / 2;
    // Painted into an image, not a pixmap: no conversions on the way out.
    QImage result(up.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, and the scaled picture does not reach the margins
    // when the factor is below 1, so the fill has to come first.
    result.fill(COLOUR_000000_A0);
    QPainter painter(&result);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawImage(QRect(x, y, w, h), up.toImage());
    // The painter must let go of the image before its data is moved into the pixmap on the next
    // line.
    painter.end();
    return QPixmap::fromImage(std::move(result));
}

QPixmap cProjectUIUtility::CreateDisabledFromUp(QPixmap up)
{
    if (up.isNull())
        return QPixmap();
    // The veil takes the up image's coverage (a copy of it filled source-in)
    // and is laid over it (source-over). Images, not pixmaps: no conversions.
    const QImage base = up.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The mask starts as the up image because source-in needs its alpha as the destination; the
    // colours in it are then replaced.
    QImage mask = base.copy();
    {
        // The inner scope ends the painter before the mask is read as a source below.
        QPainter painter(&mask);
        // Source-in multiplies the veil by the alpha already there: transparent pixels stay
        // transparent and a half-covered edge gets half the veil, so no grey box appears around a
        // rounded button. It must be set before the fill.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(mask.rect(), COLOUR_323232_A180);
    }
    QImage result = base.copy();
    {
        QPainter painter(&result);
        painter.drawImage(0, 0, mask);
    }
    return QPixmap::fromImage(std::move(result));
}

// Works from the up pictures, so calling it again with another factor replaces the down pictures
// instead of shrinking them further. A state without an up picture gets a null down picture.
void cProjectUIUtility::SetDownPixmapsFromUpPixmaps(cSwitchImages* images, float factor)
{
    if (!images)
        return;
    for (int state = 0; state < images->GetNumberOfStates(); ++state)
        images->SetPixmap(UBYTE(state), cSwitchImages::DOWN, CreateDownFromUp(images->GetUpPixmap(UBYTE(state)), factor));
}

void cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(cSwitchImages* images)
{
    if (!images)
        return;
    for (int state = 0; state < images->GetNumberOfStates(); ++state)
        images->SetPixmap(UBYTE(state), cSwitchImages::DISABLED, CreateDisabledFromUp(images->GetUpPixmap(UBYTE(state))));
}

// Maps a level from 0 to 1 onto black, purple, blue, cyan, green, yellow and red. Each branch
// relies on the ones above having returned, so their order matters. Neighbouring ranges meet at
// nearly the same colour, which avoids visible steps in the scale.
QColor cProjectUIUtility::GetSonogramColour(double v)
{
    if (v <= 0)
        return QColor(0, 0, 0, 255);
    if (v >= 1)
        return QColor(255, 0, 0, 255);
    if (v < 0.1) {
        // Red and blue rise together to 0.3 of full scale: 0.05 gives 0.15, hence 38 in both
        // channels.
        const int c = SonogramChannel(v * 10 * 0.3);
        return QColor(c, 0, c, 255);
    }
    if (v < 0.2) {
        // Red fades out from 0.3 while blue climbs from 0.3 to 1: at 0.15 red is 38 and blue is
        // 165.
        const double x = v - 0.1;
        return QColor(SonogramChannel(0.3 - 10 * x * 0.3), 0, SonogramChannel(0.3 + 10 * x * 0.7), 255);
    }
    // From here on one channel moves per range, and its factor is the reciprocal of the range's
    // width: 5 for 0.2, about 6.67 for 0.15 and 4 for 0.25. Moving a boundary means changing the
    // factor too.
    if (v < 0.4)
        return QColor(0, SonogramChannel((v - 0.2) * 5), 255, 255);
    if (v < 0.6)
        return QColor(0, 255, SonogramChannel(1 - (v - 0.4) * 5.000000000000001), 255);
    if (v < 0.75)
        return QColor(SonogramChannel((v - 0.6) * 6.666666666666666), 255, 0, 255);
    // Green falls as the level nears the top: 0.875 gives 1 - 0.125 * 4 = 0.5, hence 127.
    return QColor(255, SonogramChannel(1 - (v - 0.75) * 4), 0, 255);
}

void cProjectUIUtility::SetDropShadow(QWidget* widget)
{
    if (!widget)
        return;
    // setGraphicsEffect deletes the effect it replaces.
    auto* effect = new QGraphicsDropShadowEffect(widget);
    effect->setBlurRadius(10);
    // With no offset the blur spreads evenly, so the shadow is a halo on all sides.
    effect->setOffset(0, 0);
    effect->setColor(COLOUR_000000);
    widget->setGraphicsEffect(effect);
}

// Converts one sRGB channel, given as 0 to 255, to linear light. The threshold falls just above
// 10, so values up to 10 take the straight segment and 11 upwards the power curve; 128 comes out
// near 0.216, not 0.5.
double cProjectUIUtility::GetLuminancePartial(double value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white 1. Alpha is ignored.
double cProjectUIUtility::GetLuminance(QColor colour)
{
    return 0.2126 * GetLuminancePartial(colour.red()) + 0.7152 * GetLuminancePartial(colour.green()) +
           0.0722 * GetLuminancePartial(colour.blue());
}

// The colours are not sorted, so the order of the arguments counts: white then black gives 1.05 /
// 0.05 = 21, black then white about 0.048. The added 0.05 also keeps the divisor above zero.
double cProjectUIUtility::GetContrastRatio(QColor first, QColor second)
{
    return (GetLuminance(first) + 0.05) / (GetLuminance(second) + 0.05);
}

const QColor& cProjectUIUtility::GetQColour(eLCDBacklightColours colour)
{
    switch (colour) {
    case eLCDBacklightRed:
        return LCD_COLOUR_RED;
    case eLCDBacklightGreen:
        return LCD_COLOUR_GREEN;
    case eLCDBacklightYellow:
        return LCD_COLOUR_YELLOW;
    case eLCDBacklightBlue:
        return LCD_COLOUR_BLUE;
    case eLCDBacklightMagenta:
        return LCD_COLOUR_MAGENTA;
    case eLCDBacklightCyan:
        return LCD_COLOUR_CYAN;
    case eLCDBacklightWhite:
        return LCD_COLOUR_WHITE;
    case eLCDBacklightOff:
    // Values outside the listed ones share the answer for off, so there is a colour for any input.
    default:
        return LCD_COLOUR_OFF;
    }
}
