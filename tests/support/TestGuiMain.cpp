// Test entry of the interface layers: a QApplication exists for the whole run,
// since widgets, pixmaps and QML need one. The tests run on their own Xvfb
// display (run-under-xvfb); started by hand without a display they fall back
// to the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer every shared library stays loaded to the end:
// the leak check at exit must see the library of each allocation, and Mesa's
// driver, unloaded when the last window closes, would leave its own start-up
// allocations without a name or an owner.
extern "C" int dlclose(void*)
{
    return 0;
}
#endif

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
