#pragma once
// The remote-controller simulator's QML bundle: "Lumo6Sim.qml", "Lumo8Sim.qml",
// their strips, the keys and the LCD screen, at the resource root.

// Registers the bundle; once, however often it is called.
void InitIPCtlrSimResources();
