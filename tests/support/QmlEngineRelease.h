#pragma once
// The shared QML engine lives as long as the process, as in the program; a
// test binary that uses it includes this header once, so the engine is
// released after the last test, as the program's clean-up releases it, and
// the leak check at exit sees only what was really lost.
#include "QtGUIComponents/qml/QMLEngineManager.h"

#include <gtest/gtest.h>

class cQmlEngineRelease : public ::testing::Environment
{
public:
    void TearDown() override { cQMLEngineManager::DeleteInstance(); }
};

inline ::testing::Environment* const gQmlEngineRelease = ::testing::AddGlobalTestEnvironment(new cQmlEngineRelease);
