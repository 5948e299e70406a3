#pragma once
// Whether the texts a page draws in QML read whole: a one-line text that
// neither wraps nor elides must not be wider than its item, or it runs over
// its neighbours, and no item that clips may cut it.
#include <QQuickItem>
#include <QQuickWidget>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <string>

// The cuts of the QML texts shown by the QML views under `top`, one a line,
// the first twenty; empty when every text reads whole. `looked`, when given,
// counts the texts looked at.
inline std::string QmlTextCutsUnder(const QWidget* top, const QString& where = QString(), int* looked = nullptr)
{
    QStringList cuts;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (!item || !item->isVisible() || item->opacity() <= 0 || cuts.size() >= 20)
            return;
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty() &&
            item->property("wrapMode").toInt() == 0 && item->property("elide").toInt() == Qt::ElideNone &&
            item->width() > 0) {
            if (looked)
                ++*looked;
            const QString text = item->property("text").toString();
            const double content = item->property("contentWidth").toDouble();
            QString cut;
            if (content > item->width() + 1)
                cut = QString("\"%1\" is %2 wide in %3").arg(text).arg(content).arg(item->width());
            // Where it is drawn, in the scene, against every clipping parent.
            double left = 0;
            const int alignment = item->property("horizontalAlignment").toInt();
            if (alignment & Qt::AlignRight)
                left = item->width() - content;
            else if (alignment & Qt::AlignHCenter)
                left = (item->width() - content) / 2;
            const QRectF drawn = item->mapRectToScene(QRectF(left, 0, content, item->height()));
            for (QQuickItem* parent = item->parentItem(); parent && cut.isEmpty(); parent = parent->parentItem())
                if (parent->clip()) {
                    const QRectF room = parent->mapRectToScene(QRectF(0, 0, parent->width(), parent->height()));
                    if (drawn.left() < room.left() - 1 || drawn.right() > room.right() + 1)
                        cut = QString("\"%1\" at x %2..%3 is clipped by %4 at %5..%6")
                                  .arg(text)
                                  .arg(drawn.left())
                                  .arg(drawn.right())
                                  .arg(parent->objectName())
                                  .arg(room.left())
                                  .arg(room.right());
                }
            if (!cut.isEmpty())
                cuts << QString("%1%2: %3")
                            .arg(where.isEmpty() ? QString() : where + " / ")
                            .arg(item->objectName().isEmpty() ? item->parentItem()->objectName() : item->objectName())
                            .arg(cut);
        }
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    for (QQuickWidget* view : top->findChildren<QQuickWidget*>())
        if (view->isVisibleTo(top) && view->rootObject())
            visit(view->rootObject());
    return cuts.join('\n').toStdString();
}
