/*
 * Defines the virtual destructor out of line, which anchors the virtual table here.
 */
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"

cHelpLinkedObject::~cHelpLinkedObject() = default;
