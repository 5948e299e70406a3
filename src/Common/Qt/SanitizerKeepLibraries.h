#pragma once
// Included by exactly one source file of each program that draws windows.
// Under the address sanitizer every shared library stays loaded to the end:
// the leak check at exit must see the library of each allocation, and Mesa's
// driver, unloaded when the last window closes, would leave its own start-up
// allocations without a name or an owner. Other builds are unchanged.
#if defined(__SANITIZE_ADDRESS__)
extern "C" int dlclose(void*)
{
    return 0;
}
#endif
