// The touch screen's own net objects, each as the screen makes it, stormed
// with malformed messages from a peer: any method with any data must be
// refused or clamped with a logged error, never crash, hang or read past
// what was sent.
#include "KRX/TouchScreen/Core/EventLogClient.h"
#include "KRX/TouchScreen/Core/ProcessingOrderingNetObject.h"
#include "KRX/TouchScreen/Core/SystemBusyStatusClient.h"
#include "KRX/TouchScreen/Core/TFTSoftRotaryManager.h"
#include "KRX/TouchScreen/Core/TFTSwitchRotaryManager.h"
#include "KRX/TouchScreen/Core/UIExternalScreenNetObject.h"
#include "KRX/TouchScreen/Core/UITalkbackNetObject.h"
#include "KRX/TouchScreen/Forms/East/EastPeakIntermediate.h"
#include "KRX/TouchScreen/Forms/East/EastSwitchIntermediate.h"
#include "KRX/TouchScreen/Forms/Ganging/GangDriverQObject.h"
#include "KRX/TouchScreen/Forms/Setup/FaderCalibrationClient.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigClient.h"
#include "support/InterfacePeerMessageStorm.h"
#include "support/QZTestFixture.h"

namespace {

class InterfacePeerMessageStormTest : public cOneObjectStormTest
{
};

TEST_P(InterfacePeerMessageStormTest, SurvivesEveryMethodWithAnyData)
{
    StormTheObjects();
}

INSTANTIATE_TEST_SUITE_P(
    TouchScreenObjects, InterfacePeerMessageStormTest,
    ::testing::Values(
        sStormedObject{"ProcessingOrdering", [] { return Stormed(new cProcessingOrderingNetObject()); }},
        sStormedObject{"SystemBusyStatus", [] { return Stormed(new cSystemBusyStatusClient()); }},
        sStormedObject{"ExternalScreen", [] { return Stormed(new cUIExternalScreenNetObject(cUIExternalScreenNetObject::kObjectName, nullptr)); }},
        sStormedObject{"Talkback", [] { return Stormed(new cUITalkbackNetObject(nullptr, cUITalkbackNetObject::kObjectName)); }},
        sStormedObject{"SoftRotaries", [] { return Stormed(new cTFTSoftRotaryManager(eTouchScreenUnified)); }},
        sStormedObject{"SwitchRotaries", [] { return Stormed(new cTFTSwitchRotaryManager(nullptr, cTFTSwitchRotaryManager::APP_UNIFIED_SCREEN)); }},
        sStormedObject{"SouthConfig", [] { return Stormed(new cSouthConfigClient("South Config Client Ex", eTouchScreenExternal, nullptr)); }},
        sStormedObject{"FaderCalibration", [] { return Stormed(new cFaderCalibrationClient()); }},
        sStormedObject{"EastPeak", [] { return Stormed(new cEastPeakIntermediate("East Peak Storm")); }},
        sStormedObject{"EastSwitch", [] { return Stormed(new cEastSwitchIntermediate("East Switch Storm")); }},
        sStormedObject{"Gang", [] { return Stormed(new cGangDriverQObject(3, nullptr)); }},
        sStormedObject{"EventLog", [] { return Stormed(new cEventLogClient("Event Log Client Storm")); }}),
    StormedObjectName);

} // namespace
