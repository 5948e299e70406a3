#pragma once
// The stripes over a socket's header cell while the socket is missing or its
// patch is invalid: the 50 x 50 picture "qrc:/IOScreen/IO/InvalidStripes.png"
// stretched over the cell inset by 6 x s, at opacity 0.2. Most cells of a
// console without its expanders show them, some thousands: a plain item
// drawing one texture shared by its window costs a third of what a QML Image
// did for the same pixels. The cell's size is fixed once it is made, so the
// stripes take it once.
#include <QQuickItem>

class cIOSocketStripes : public QQuickItem
{
    Q_OBJECT
public:
    // Made over `cell`, as its visual and object child.
    cIOSocketStripes(QQuickItem* cell, qreal scale);

    static const char* PictureSource() { return "qrc:/IOScreen/IO/InvalidStripes.png"; }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
};
