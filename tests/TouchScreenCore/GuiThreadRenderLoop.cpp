// The binary draws its windows with Qt Quick's render loop on the GUI thread.
// The threaded loop, made with the first QQuickWindow of the process (a
// test's own window, a menu's popup), installs an animation driver of its
// own and keeps it to the end: a test that drives Qt's animations with a
// clock of its own could then no longer install it, and its animations
// would run on real time whatever had run before it. The GUI-thread loop
// installs none. The pages themselves are QQuickWidgets, which no render
// loop draws.
#include <gtest/gtest.h>

#include <QByteArray>

namespace {

class cGuiThreadRenderLoop : public ::testing::Environment
{
public:
    // Before any test: Qt reads the choice when the first window is made.
    void SetUp() override { qputenv("QSG_RENDER_LOOP", "basic"); }
};

const ::testing::Environment* const gGuiThreadRenderLoop =
    ::testing::AddGlobalTestEnvironment(new cGuiThreadRenderLoop);

} // namespace
