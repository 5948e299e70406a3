#pragma once
// A graph's touchable points (a dynamics graph's drag points, a filter
// graph's bands) and the value fields that edit them, coupled both ways:
// touching a point asks for the screen rotary on its field, and a field that
// has just taken the rotary names the point the graph is to mark. Losing the
// rotary, a point without a field and a field without a point do nothing.
// The pages keep their own slots and signals and let this answer them.
#include <QVector>

#include <initializer_list>
#include <utility>

class QObject;
class cValueWidget;

class cGraphFieldCoupling
{
public:
    using tPointField = std::pair<int, cValueWidget*>;

    cGraphFieldCoupling() = default;
    cGraphFieldCoupling(std::initializer_list<tPointField> points);

    // The graph's point was touched: its field asks for the screen rotary.
    void PointTouched(int point) const;
    // The point to mark for a field whose rotary binding changed; -1 when it
    // lost the rotary or edits no point of the graph.
    int PointToMark(const QObject* field, bool connected) const;
    // The coupled fields in the order given, for connecting their signals.
    QVector<cValueWidget*> Fields() const;

private:
    QVector<tPointField> mPoints;
};
