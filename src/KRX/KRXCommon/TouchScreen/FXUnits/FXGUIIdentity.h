#pragma once
// The effects interface's shared geometry: every effect panel is designed at
// 790 x 272 and drawn at the touch screen's scaling.
#include <QSize>

class cFXGUIIdentity
{
public:
    cFXGUIIdentity() = delete;

    static constexpr int kDesignWidth = 790;
    static constexpr int kDesignHeight = 272;

    // The panel at the current scaling, each side to the nearest pixel, halves up.
    static QSize GetFXSize();
};
