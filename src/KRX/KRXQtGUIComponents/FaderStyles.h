#pragma once
// A fader's named skin: the image data a fader widget paints from. The two
// generic skins take knob and slot from the graphics factory; the graphic EQ
// skins build the knob from a cap image with a coloured bar across it and
// size the fader's knob to the image.
#include "QtGUIComponents/Widgets/FaderWidget.h"

#include <QImage>
#include <QString>

class cFaderStyles : public cFaderImageData
{
public:
    // Hands itself to the fader (which owns it from then on), then applies the skin.
    cFaderStyles(cFaderWidget* fader, QString style);

    void SetStyle(QString style);
    // Applies the skin unless it is the current one.
    void ChangeStyle(QString style);
    // The cap image of a skin scaled to the screen; null for a skin without one.
    static QImage GetFaderImage(QString style);

    void CreateFader() override;
    void CreateBackground() override;

    // Changes the skin of a fader that has one, or gives it one.
    static void SetFaderStyle(cFaderWidget* fader, QString style);

    QString mStyle;
};
