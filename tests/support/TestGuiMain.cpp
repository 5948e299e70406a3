// Test entry of the interface layers: a QApplication exists for the whole run,
// since widgets, pixmaps and QML need one. The tests run on their own Xvfb
// display (run-under-xvfb); started by hand without a display they fall back
// to the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "Common/Qt/SanitizerKeepLibraries.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
