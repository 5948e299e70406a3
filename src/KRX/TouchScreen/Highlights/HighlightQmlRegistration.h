#pragma once
// Registers the QML highlight back ends (QZQml 1.0) and the bundle that holds
// their items ("KRXQMLResources"); later calls do nothing.
void RegisterHighlightQmlTypes();
