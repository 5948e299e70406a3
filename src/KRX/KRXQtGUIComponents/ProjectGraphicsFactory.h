#pragma once
// The project's painter of every picture the widget library asks for by size
// and style key. The cache in front of it (cGraphicsFactory) calls it on a
// miss only. Stateless; GUI thread only.
//
// Each getter starts from a pixmap of the asked size filled with fully
// transparent black and tests its key for words in a fixed order,
// case-sensitively; words it does not test are ignored. A key naming no family
// is logged and answered with a null pixmap, unless the getter has a fallback.
// An empty or negative size gives a null pixmap, on which nothing is painted.
// Lengths that are not proportions of the size are multiples of the screen
// scaling factor.
#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"

#include <QColor>

class QLinearGradient;
class QPainter;

class cProjectGraphicsFactory : public cGraphicsFactoryInterface
{
public:
    cProjectGraphicsFactory();
    ~cProjectGraphicsFactory() override = default;

    VORDA_GRAPHICS_FACTORY_OPERATIONS(VORDA_DECLARE_GRAPHICS_OPERATION_OVERRIDE)

    // Meter bars.
    void FillThreeColourMeterGradient(QLinearGradient* gradient, QSize size, QString style);
    QPixmap GetThreeColourPixmap(QSize size, QColor low, QColor middle, QColor high, int highHeight, int lowTop,
                                 int middleHeight, int lowHeight);
    // Meter scales.
    QPixmap GetMeterScale(QSize size, QString style);
    QPixmap GetStereoMeterScale(QSize size, QString style);
    QPixmap GetMeterScaleNumber(QSize size, QString text);
    void PaintMeterScaleNumberFromImage(QSize size, quint16 height, QString imagePath, QPainter& painter);
    // Panels, title bars and progress bars.
    QPixmap CreatePanelTitleBar(QSize size, QString style);
    QPixmap CreatePanelBackground(QSize size, QString style);
    QPixmap CreateProgressBarBackground(QSize size, QString style);
    QPixmap CreateProgressBarEnd(QSize size, QString style);
    QPixmap CreateProgressBar(QSize size, QString style);
    // The glow around a selected rotary or pan control.
    QPixmap CreateSelectionGlow(QSize size, QString style);
    // The up and down arrows of the editor's soft-key list.
    QPixmap CreateEditorArrow(QSize size, QString style);

    // Buttons, by the family at the start of the key; markers anywhere in it.
    QPixmap CreateSimStyleButtonPixmap(QSize size, QString style, QColor colour);
    QPixmap CreateEditorStyleButtonPixmap(QSize size, QString style, QColor onColour, QColor offColour);
    QPixmap CreateEditorStyleRGBButtonPixmap(QSize size, QString style, QColor offColour);
    QPixmap CreateMomentaryButtonPixmap(QSize size, QString style);
    QPixmap CreateLatchingButtonPixmap(QSize size, QString style);
    QPixmap CreateKeyboardKeyPixmap(QSize size, QString style);
    QPixmap CreateTextEditBoxPixmap(QSize size, QString style);
    QPixmap CreateTextBasedButtonPixmap(QSize size, QString style, QColor colour);
    QPixmap CreateTableHeaderButtonPixmap(QSize size);
    QPixmap CreateRoundIconButtonPixmap(QSize size, QString style);
    QPixmap CreateSystemPanelButtonPixmap(QSize size, QString style);
    QPixmap CreateBlankPixmap(QSize size);
    QPixmap CreateMainLRGangedPixmap(QSize size, QString style);
    QPixmap CreateMainLRIndividualPixmap(QSize size, QString style);

    // A meter key's range suffix " Min:**min** Max:**max** ", as 16-bit
    // gains; a missing or malformed number reads as 0.
    static void ReadMeterRange(const QString& style, qint16& min, qint16& max);

protected:
    // The number badge of a meter scale, painted once per side, text and font.
    QPixmap MeterScaleBadge(int side, const QString& text);
    // A pixmap of the size filled with transparent black; null for an empty size.
    static QPixmap Canvas(QSize size);
    static QPixmap LayerMeter(QSize size, const QPixmap& bar, const QPixmap& scale);
    // The screen scaling factor.
    static double S();
};
