#pragma once
// The project's painter of every picture the widget library asks for by size
// and style key. The cache in front of it (cGraphicsFactory) calls it on a
// miss only. Stateless; GUI thread only.
//
// Each getter starts from the shared canvas: a pixmap of the asked size filled
// with fully transparent black, which is the answer for every style until the
// recipes of the styles are painted on it. An empty or negative size gives a
// null pixmap, as Qt makes it.
#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"

class cProjectGraphicsFactory : public cGraphicsFactoryInterface
{
public:
    cProjectGraphicsFactory() = default;
    ~cProjectGraphicsFactory() override = default;

    VORDA_GRAPHICS_FACTORY_OPERATIONS(VORDA_DECLARE_GRAPHICS_OPERATION_OVERRIDE)

protected:
    // A pixmap of the size filled with transparent black; null for an empty size.
    static QPixmap Canvas(QSize size);
};
