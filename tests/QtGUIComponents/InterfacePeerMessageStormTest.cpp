// The interface's drivers, each with the net objects it makes, stormed with
// malformed messages from a peer: any method with any data must be refused
// or clamped with a logged error, never crash, hang or read past what was
// sent.
#include "QtGUIComponents/QZNetDrivers/HistogramDriverQObject.h"
#include "QtGUIComponents/QZNetDrivers/PEQNetObject.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotStringDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchNonPollingDriver.h"
#include "QtGUIComponents/QZNetDrivers/StringNetObject.h"
#include "support/InterfacePeerMessageStorm.h"
#include "support/QZTestFixture.h"

namespace {

// Runs one parameterised test over eleven named entries, where each entry pairs a name with a
// lambda that builds one driver or net object. The fixture adds nothing to its base; it gives this
// suite its own name, which the test and its instantiation below both use. The base makes the
// storm, and this code supplies the objects.
class InterfacePeerMessageStormTest : public cOneObjectStormTest
{
};

TEST_P(InterfacePeerMessageStormTest, SurvivesEveryMethodWithAnyData)
{
    // The parameter is not touched here: the inherited call has to find the entry for the running
    // instance.
    StormTheObjects();
}

// Objects are built inside the lambdas, so registering the suite before the tests run constructs
// no driver. StormedObjectName supplies the instance names, which GoogleTest requires to be
// unique, so a new entry needs an unused name. List and EmptyList build the same class with four
// entries and with none.
INSTANTIATE_TEST_SUITE_P(
    Drivers, InterfacePeerMessageStormTest,
    ::testing::Values(
        sStormedObject{"Switch", [] { return Stormed(new cQtSignalSlotSwitchDriver("Storm Switch", 1)); }},
        sStormedObject{"SwitchNonPolling",
                       [] { return Stormed(new cQtSignalSlotSwitchNonPollingDriver(QStringLiteral("Storm Soft Key"))); }},
        sStormedObject{"Level", [] { return Stormed(new cQtSignalSlotContinuousControllerDriver("Storm Level", 100, 200, true, 1)); }},
        sStormedObject{"Fader", [] { return Stormed(new cQtSignalSlotContinuousControllerDriver("Storm Fader", 0, 0xFFFF, false, 1)); }},
        sStormedObject{"List", [] { return Stormed(new cQtSignalSlotListBoxDriver("Storm List", {0, 4, 7, 9}, 1)); }},
        sStormedObject{"EmptyList", [] { return Stormed(new cQtSignalSlotListBoxDriver("Storm Empty List", {}, 1)); }},
        sStormedObject{"Meter", [] { return Stormed(new cQtSignalSlotMeterDriver("Storm Meter", -10000, 0, 100, 50, true)); }},
        sStormedObject{"String", [] { return Stormed(new cQtSignalSlotStringDriver("Storm Name")); }},
        sStormedObject{"StringNet", [] { return Stormed(new cStringNetObject("Storm String Net")); }},
        sStormedObject{"Histogram", [] { return Stormed(new cHistogramDriverQObject(nullptr, "Storm Histogram", 8)); }},
        sStormedObject{"PEQ", [] { return Stormed(new cPEQNetObject(nullptr, "Storm PEQ", 4)); }}),
    StormedObjectName);

} // namespace
