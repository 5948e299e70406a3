#pragma once
// What the lower displays of the test surface were last set to, for tests
// that connect one listener to the strip under test.

#include <string>

// The last lower-display state written since the previous call ("nothing"
// when none was), and forgets it so the next call sees only new writes.
template <typename Displays> std::string TakeLowerDisplay(Displays& displays)
{
    std::string shown = "nothing";
    for (auto& display : displays) {
        for (const auto& entry : display.mLower)
            shown = entry.second;
        display.mLower.clear();
    }
    return shown;
}
