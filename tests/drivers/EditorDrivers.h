#pragma once
// The drivers of the editor program's end-to-end tests. They are one program,
// linked once: each is started under its own name (a link to the program) and
// the program runs the driver of that name.

int EditorConnectDriverMain(int argc, char** argv);
int EditorConnectPageDriverMain(int argc, char** argv);
int EditorIODriverMain(int argc, char** argv);
int EditorIdleDriverMain(int argc, char** argv);
int EditorMemoryTourDriverMain(int argc, char** argv);
int EditorMeteringDriverMain(int argc, char** argv);
int EditorProcessingDriverMain(int argc, char** argv);
int EditorRestartDriverMain(int argc, char** argv);
int EditorRightsDriverMain(int argc, char** argv);
int EditorRoutingDriverMain(int argc, char** argv);
int EditorSelectionDriverMain(int argc, char** argv);
int EditorSetupHubsDriverMain(int argc, char** argv);
int EditorSurfacePictureDriverMain(int argc, char** argv);
int EditorTouchScreenDriverMain(int argc, char** argv);
