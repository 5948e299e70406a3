#pragma once
// The interface's compiled-in pictures live in a static library, whose
// resource registration the linker would drop unless something calls it:
// the image holders, the graphics factory and the font registration call this
// before they read a resource. Safe to call any number of times.
void InitProjectResources();
