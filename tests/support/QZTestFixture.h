#pragma once
// The deterministic harness: the test thread plays the dispatch thread, ticks
// are posted by hand, files and settings live in a temporary folder, and any
// "ERROR: " trace the test did not expect fails it.
#include "support/TestEventLogger.h"

#include "Common/Qt/QZTypes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

class cQZTestEnvironment
{
public:
    // Points HOME, the XDG folders, QSettings and the current folder at a new
    // temporary folder; restores them when destroyed.
    cQZTestEnvironment();
    ~cQZTestEnvironment();
    QString Path() const { return mDir.path(); }

private:
    QTemporaryDir mDir;
    QByteArray mOldHome, mOldDataHome, mOldConfigHome, mOldCacheHome;
    QByteArray mOldCwd;
};

// Base fixture of every layer's tests that need no object network.
class cTraceTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The trace must occur at least once before the test ends.
    void ExpectError(const std::string& fragment);
    // The trace may occur any number of times.
    void AllowError(const std::string& fragment);
    // How many error traces contained the fragment so far.
    int ErrorCount(const std::string& fragment) const;
    // Checks the error expectations now and forgets every recorded trace.
    void VerifyAndClearErrors();

    cTestEventLogger& Logger() { return *mLogger; }
    QString TempPath() const { return mEnvironment->Path(); }

private:
    void CheckErrors();

    std::unique_ptr<cQZTestEnvironment> mEnvironment;
    std::unique_ptr<cTestEventLogger> mLogger;
    std::vector<std::string> mExpected;
    std::vector<std::string> mAllowed;
};

// Fixture with the object network: router and default system builder exist, no
// dispatch or tick thread runs; the test pumps and ticks by hand.
class cQZNetTest : public cTraceTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the default builder unless overridden.
    virtual bool CreateSystemBuilder() const { return true; }
    // Called before the router goes: delete the test's net objects here.
    virtual void DestroyObjects() {}

    // Delivers queued messages and Qt's posted events until both are empty.
    // Past `limit` deliveries (or rounds of Qt events) the test fails and the
    // stuck link is printed.
    // Returns the number of messages delivered.
    int Pump(int limit = 200000);
    // Posts M_REG_TICK and pumps, n times.
    void Tick(int n = 1);
    // Ticks until the system builder is idle, at most maxTicks; fails otherwise.
    void LinkAll(int maxTicks = 50);
    int Queued() const;
};
