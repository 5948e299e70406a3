// The editor program.
#include "Common/Qt/SanitizerKeepLibraries.h"
#include "KRX/KRXEditor/EditorMain.h"

// The process exits with whatever code RunEditor returns.
int main(int argc, char** argv) { return RunEditor(argc, argv); }
