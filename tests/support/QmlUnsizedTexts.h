#pragma once
// The QML texts that take no pixel size, for the tests that make the
// program's QML files and popups.
#include <QFont>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>
#include <QStringList>

// Every text under item (those its repeaters, loaders and views made
// included) whose font has no pixel size: such a text takes the application's
// point-sized font and outgrows the room its item was laid out with. The
// platform's style items letter their text in that font too; a hidden text
// inside Qt's own controls only measures a title, and is no text of ours.
inline void CollectQmlTextsWithoutPixelSize(const QString& loaded, QQuickItem* item, QStringList& found)
{
    const bool styleText = item->inherits("QQuickStyleItem1") && !item->property("text").toString().isEmpty();
    if (styleText || item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) {
        const QQmlContext* context = qmlContext(item);
        const QString declaredIn = context ? context->baseUrl().toString() : QString("?");
        const bool ours = declaredIn.startsWith("qrc:/");
        const QFont font = item->property("font").value<QFont>();
        if ((ours || item->isVisible()) && font.pixelSize() <= 0) {
            found << QString("%1 (in %2): %3 \"%4\" \"%5\" (%6 points)")
                         .arg(loaded, declaredIn, item->metaObject()->className(), item->objectName(),
                              item->property("text").toString().left(24))
                         .arg(font.pointSizeF());
        }
    }
    for (QQuickItem* child : item->childItems())
        CollectQmlTextsWithoutPixelSize(loaded, child, found);
}
