/*
 * Answers both directions of the coupling with a linear search through the pairs, in which the
 * first match wins.
 */
#include "KRX/TouchScreen/Forms/Processing/GraphFieldCoupling.h"

#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QObject>

cGraphFieldCoupling::cGraphFieldCoupling(std::initializer_list<tPointField> points) : mPoints(points) {}

void cGraphFieldCoupling::PointTouched(int point) const
{
    for (const tPointField& entry : mPoints)
        if (entry.first == point && entry.second) {
            // The field's own request, so a field that may not take the
            // rotary stays unbound.
            entry.second->PublicRequestConnection();
            return;
        }
}

int cGraphFieldCoupling::PointToMark(const QObject* field, bool connected) const
{
    // Rejecting a null field here keeps it from matching a pair that was listed without a field,
    // which would return that pair's point instead of -1.
    if (!connected || !field)
        return -1;
    for (const tPointField& entry : mPoints)
        if (entry.second == field)
            return entry.first;
    return -1;
}

QVector<cValueWidget*> cGraphFieldCoupling::Fields() const
{
    QVector<cValueWidget*> fields;
    fields.reserve(mPoints.size());
    for (const tPointField& entry : mPoints)
        fields.append(entry.second);
    return fields;
}
