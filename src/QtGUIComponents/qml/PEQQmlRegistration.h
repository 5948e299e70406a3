#pragma once
// Registers the parametric EQ types with QML ("QZDrivers" 1.0: the EQ net
// object and its wrapper; "QZQml" 1.0: the graph item, its bands and scale
// labels), the value types their queued signals carry, and the
// "qml/controls" resources. Call once at start-up, before any QML that uses
// them is loaded.
void RegisterPEQQmlTypes();
