/*
 * Registers a maker for each of the three PEQ views under its class name, so that a view can be
 * created from a name, an id and a config record.
 */
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthPEQViewMakers.h"

#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthPEQView.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthUnifiedPEQView.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthValueView.h"

void cSouthPEQViewMakers::AddTo(QHash<QString, cSouthForm::tViewMaker>& makers)
{
    // The views are created without a parent, so whoever calls a maker has to take ownership.
    // Inserting a name already in the hash replaces its maker.
    makers.insert("cSouthPEQView",
                  [](int id, const cSouthConfigDataBase* record) -> QWidget* { return new cSouthPEQView(id, record); });
    makers.insert("cSouthUnifiedPEQView", [](int id, const cSouthConfigDataBase* record) -> QWidget* {
        return new cSouthUnifiedPEQView(id, record);
    });
    makers.insert("cSouthValueView",
                  [](int id, const cSouthConfigDataBase* record) -> QWidget* { return new cSouthValueView(id, record); });
}
