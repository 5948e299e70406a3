/*
 * Hands the base class kStartType as the value to start from.
 */
#include "KRX/KRXQtGUIComponents/CompressorTypeWatcher.h"

cCompressorTypeWatcher::cCompressorTypeWatcher(const char* name, QObject* parent)
    : cModelTypeWatcher(name, kStartType, parent)
{
}
