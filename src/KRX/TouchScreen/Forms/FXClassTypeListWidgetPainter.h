#pragma once
// A row of the FX library's effect class list: the class name, centred.
#include "QtGUIComponents/Widgets/ListItems.h"

#include <QString>

struct sFXClassType {
    QString mName;
};

class cFXClassTypeListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT
public:
    explicit cFXClassTypeListWidgetPainter(const sFXClassType& type) : mType(type) {}

    QString GetDescription() override { return mType.mName; }
    void CustomPaint(QPainter& painter, QRect& rect) override;

private:
    sFXClassType mType;
};
