#pragma once
// The index a list or output strip of the Bank page is told by its QML item.
// Drivers are named with it, so it is meant to be told once: -1 means no
// index and is ignored; a later, different index is logged and taken all
// the same.
enum class eStripIndexUpdate { eIgnored, eUnchanged, eChanged };

eStripIndexUpdate TakeStripIndex(int& held, int index);
