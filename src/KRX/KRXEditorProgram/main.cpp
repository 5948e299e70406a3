// The editor program.
#include "KRX/KRXEditor/EditorMain.h"

int main(int argc, char** argv) { return RunEditor(argc, argv); }
