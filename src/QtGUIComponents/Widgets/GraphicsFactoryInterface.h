/*
 * One macro list feeds two uses: here it is expanded into the pure virtual functions of an
 * abstract class, and an implementing class can expand it again with the override macro at the end
 * to declare the same functions. The list takes the name of another macro as its argument and
 * applies it to each entry in turn. A new entry therefore reaches every class that expands the
 * list, and each such class must then define the function. The override macro stays defined for
 * the files that include this one.
 */
#pragma once
// The 33 kinds of painted picture. Every operation takes a pixel size and a
// style name and answers with a pixmap of that size in the named look; a null
// pixmap means the style was not recognised. The list below is the single
// place the operations are named, in their slot order, so the interface, the
// cache and the implementations cannot drift apart.
#include <QPixmap>
#include <QSize>
#include <QString>

// Order matters as well as names: the functions are declared in this order, and the usual
// compilers lay out the virtual table by declaration order, so moving or inserting an entry means
// rebuilding everything that calls through the interface. Each line but the last must end in its
// backslash with nothing after it. A line comment inside the list would swallow all the entries
// below it, because lines are joined before comments are removed.
#define VORDA_GRAPHICS_FACTORY_OPERATIONS(X)                                                                         \
    X(GetMeterBorderedBackground)                                                                                      \
    X(GetStereoMeterBorderedBackground)                                                                                \
    X(GetMeterGradient)                                                                                                \
    X(GetStereoMeterGradient)                                                                                          \
    X(GetScaledMeter)                                                                                                  \
    X(GetScaledStereoMeter)                                                                                            \
    X(GetSeparateMeterScale)                                                                                           \
    X(GetThreeColourMeter)                                                                                             \
    X(GetValueWidgetBase)                                                                                              \
    X(GetListSelectionWidgetBase)                                                                                      \
    X(GetListSelectionWidgetHandle)                                                                                    \
    X(GetPanWidgetBase)                                                                                                \
    X(GetFaderKnob)                                                                                                    \
    X(GetFaderSlot)                                                                                                    \
    X(GetFaderBackground)                                                                                              \
    X(GetTabBackground)                                                                                                \
    X(GetTabPane)                                                                                                      \
    X(GetTabBar)                                                                                                       \
    X(GetListboxBackground)                                                                                            \
    X(GetListboxSlider)                                                                                                \
    X(GetListboxSliderGroove)                                                                                          \
    X(GetListboxItemBackground)                                                                                        \
    X(GetListboxItemOverlay)                                                                                           \
    X(GetButtonPixmap)                                                                                                 \
    X(GetPageControlBackground)                                                                                        \
    X(GetPageControlPip)                                                                                               \
    X(GetPanel)                                                                                                        \
    X(GetRotary)                                                                                                       \
    X(GetRotaryDial)                                                                                                   \
    X(GetIcon)                                                                                                         \
    X(GetCell)                                                                                                         \
    X(GetCellRegion)                                                                                                   \
    X(GetCustomWidget)

// Holds no data. A class derived from it can be instantiated only once it overrides every
// operation in the list.
class cGraphicsFactoryInterface
{
public:
    // Virtual, so that deleting an implementation through a pointer to this interface runs the
    // implementation's own destructor.
    virtual ~cGraphicsFactoryInterface() {}

// The semicolon belongs to the macro because the list puts nothing between its entries. GetIcon,
// for example, becomes "virtual QPixmap GetIcon(QSize size, QString style) = 0;".
#define VORDA_DECLARE_PURE_GRAPHICS_OPERATION(name) virtual QPixmap name(QSize size, QString style) = 0;
    // The helper macro is needed for this one expansion and is undefined straight after it, so its
    // name does not leak into including files.
    VORDA_GRAPHICS_FACTORY_OPERATIONS(VORDA_DECLARE_PURE_GRAPHICS_OPERATION)
#undef VORDA_DECLARE_PURE_GRAPHICS_OPERATION
};

// For implementations: declares every operation as an override.
#define VORDA_DECLARE_GRAPHICS_OPERATION_OVERRIDE(name) QPixmap name(QSize size, QString style) override;
