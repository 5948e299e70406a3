#pragma once
// What both channel indication toolbars write and how they size the dark
// underlays behind their texts.
#include <QString>

class cChannel;
class cColouredWidget;
struct sFontStyle;

namespace ChannelIndicationTexts {
// "%1 %2": the short type name with its stereo prefix and the number string.
QString TypeText(const cChannel* channel, const QString& numberString);
// The width of an underlay behind the text: the text's width plus a margin,
// never narrower than two thirds of the toolbar.
int UnderlayWidth(const QString& text, const sFontStyle& style, double scale);
// The underlays' black at a quarter alpha; each corner rounded.
void StyleUnderlay(cColouredWidget* underlay, int radius);
} // namespace ChannelIndicationTexts
