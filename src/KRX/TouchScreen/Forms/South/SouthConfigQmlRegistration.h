#pragma once
// Registers the QML module "SouthConfig" 1.0: the view configurations the
// south area setup page edits, and the types of the south views' own QML.
// Once per process; later calls do nothing.
void RegisterSouthConfigQmlTypes();
