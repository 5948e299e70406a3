/*
 * Passes ePreampModelOff to the base watcher as the preamp's own value.
 */
#include "KRX/KRXQtGUIComponents/PreampModelTypeWatcher.h"

cPreampModelTypeWatcher::cPreampModelTypeWatcher(const char* name, QObject* parent)
    : cModelTypeWatcher(name, ePreampModelOff, parent)
{
}
