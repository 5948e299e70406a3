#pragma once
// Registers the Bank page's types with QML, once per process: the strip back
// ends (module QZQml 1.0) and the page's list model. The program registers
// them with its other types; the page itself makes sure before it loads.
void RegisterBankPageQmlTypes();
