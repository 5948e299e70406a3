#pragma once
// Registers the module "QZItems" 1.0: PopupBase, the item behind the QML
// popups, and PinchZoom, the zoom and pan of the patching grids. The screens
// that load popups or grids and the tests call it before their QML; the
// widget library's own registration calls it too. Later calls do nothing.
void RegisterQZItemsQmlTypes();
