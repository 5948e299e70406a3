#pragma once
// A named widget at its place in base units of the page, made as the block
// pages' designed forms make theirs; the page scales every child once.
#include <QRect>
#include <QString>
#include <QWidget>

template <typename tWidget> tWidget* PlaceWidget(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* widget = new tWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}
