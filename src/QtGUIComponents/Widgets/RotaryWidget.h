#pragma once
// The rotary knob's shared types, used by the image holders that paint its
// image sets ahead of the widget.

class cRotaryWidget
{
public:
    // How the value is shown around the knob.
    enum eRotaryStyle
    {
        ROTARY_STYLE_PLAIN = 0,
        ROTARY_STYLE_ARC = 1,
        ROTARY_STYLE_CENTRE_ARC = 2,
    };

    // The standard knob sizes: 80, 40, 35 and 20 pixels, and a 35-pixel knob
    // drawn with an inset.
    enum eStandardRotarySizes
    {
        STANDARD_ROTARY_LARGE = 0,
        STANDARD_ROTARY_MEDIUM = 1,
        STANDARD_ROTARY_SMALL = 2,
        STANDARD_ROTARY_TINY = 3,
        STANDARD_ROTARY_SMALL_INSET = 4,
    };
};
