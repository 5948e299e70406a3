#pragma once
// What the Qt signal/slot drivers share: naming (the net object is created
// once, under the poll lock) and the divided read announcement.
#include "Common/Qt/QZTypes.h"

#include <QString>

#include <functional>

class cNetObject;

namespace QtSignalSlotDriverSupport {

// Creates the object under the name when there is none: true when it did.
// An empty name does nothing; a second name is logged and refused.
bool CreateNetObjectOnce(cNetObject*& object, const QString& name,
                         const std::function<cNetObject*(const char*)>& create);
// The same for a name already in the network layer's 8-bit form, as a
// driver made in code is named: no round trip through a QString.
bool CreateNetObjectOnce(cNetObject*& object, const char* name,
                         const std::function<cNetObject*(const char*)>& create);
// The object's name, empty when there is no object.
const char* NameOf(const cNetObject* object);
// Counts one read: true for every divider-th.
bool CountRead(UBYTE& counter, UBYTE divider);

} // namespace QtSignalSlotDriverSupport
