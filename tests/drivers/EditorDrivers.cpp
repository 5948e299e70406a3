// The one program of the editor's drivers: it runs the driver named by the
// name it was started under ("VordaEditorIODriver" runs the I/O screen's), so
// that the build links the whole editor once for all of them.
#include "Common/Qt/SanitizerKeepLibraries.h"
#include "EditorDrivers.h"

#include <cstdio>
#include <cstring>

namespace {

struct sEditorDriver
{
    const char* name;
    int (*run)(int, char**);
};

const sEditorDriver kEditorDrivers[] = {
    {"VordaEditorConnectDriver", EditorConnectDriverMain},
    {"VordaEditorConnectPageDriver", EditorConnectPageDriverMain},
    {"VordaEditorIODriver", EditorIODriverMain},
    {"VordaEditorIdleDriver", EditorIdleDriverMain},
    {"VordaEditorMemoryTourDriver", EditorMemoryTourDriverMain},
    {"VordaEditorMeteringDriver", EditorMeteringDriverMain},
    {"VordaEditorProcessingDriver", EditorProcessingDriverMain},
    {"VordaEditorRestartDriver", EditorRestartDriverMain},
    {"VordaEditorRightsDriver", EditorRightsDriverMain},
    {"VordaEditorRoutingDriver", EditorRoutingDriverMain},
    {"VordaEditorSelectionDriver", EditorSelectionDriverMain},
    {"VordaEditorSetupHubsDriver", EditorSetupHubsDriverMain},
    {"VordaEditorSurfacePictureDriver", EditorSurfacePictureDriverMain},
    {"VordaEditorTouchScreenDriver", EditorTouchScreenDriverMain},
};

} // namespace

int main(int argc, char** argv)
{
    const char* path = argc > 0 && argv[0] ? argv[0] : "";
    const char* slash = std::strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    for (const sEditorDriver& driver : kEditorDrivers)
        if (std::strcmp(name, driver.name) == 0)
            return driver.run(argc, argv);
    std::fprintf(stderr, "No editor driver is named \"%s\"; start this program through one of its links:\n", name);
    for (const sEditorDriver& driver : kEditorDrivers)
        std::fprintf(stderr, "  %s\n", driver.name);
    return 2;
}
