#pragma once
// The entries of a list box. An entry belongs to its QObject parent, never to
// the list box, which only keeps pointers; list boxes compare, search and show
// entries by their description.
#include "QZNet/QT/UnitFinder.h"

#include <QObject>
#include <QRect>
#include <QString>

class QPainter;

class cAbstractListItem : public QObject
{
    Q_OBJECT
public:
    explicit cAbstractListItem(QObject* parent = nullptr) : QObject(parent) {}

    virtual QString GetDescription() = 0;
    // Draws the entry into its text rectangle with the font and pen the box
    // has set; by default the description, centred both ways.
    virtual void CustomPaint(QPainter& painter, QRect& rect);
    // One line of text in its rectangle with the painter's font and pen, as
    // drawText would place it, ending in an ellipsis where it is wider than
    // the rectangle: a free text (a logged line, a status) must not end in
    // a letter cut through at the edge, which hides that it goes on.
    static void DrawLineElided(QPainter& painter, const QRect& rect, int alignment, const QString& text);
    // A press at `x` pixels from the box's left; true when the entry consumed
    // it (a check box inside the entry, say).
    virtual bool MousePressed(int x);

    // The entry draws its own background: the box paints no state picture.
    bool mCustomBackground = false;

signals:
    void DescriptionChanged();
    void NeedsRepaint();
};

class cTextListItem : public cAbstractListItem
{
    Q_OBJECT
public:
    explicit cTextListItem(QString text, QObject* parent = nullptr) : cAbstractListItem(parent), mText(text) {}

    QString GetDescription() override { return mText; }
    // Announces a changed text.
    void SetText(const QString& text);

    QString mText;
};

// A unit found on the network; forms read the copy back from the chosen entry.
class cUnitListItem : public cAbstractListItem
{
    Q_OBJECT
public:
    cUnitListItem(sUnit unit, QObject* parent) : cAbstractListItem(parent), mUnit(unit) {}

    QString GetDescription() override { return mUnit.mUnitName; }

    sUnit mUnit;
};
