#pragma once
// The two picture implementations of the program, made at start-up before any
// window exists and released after the application loop, each cache before
// the implementation it forwards to.

// Creates the project graphics factory and the project switch image factory
// and installs them behind the caches.
void InitGraphicsGlobals();
// The switch image cache, the switch image implementation, the graphics cache
// and the graphics implementation, in that order; clears both globals.
void UnInitGraphicsGlobals();
