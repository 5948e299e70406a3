// The editor's remote synchronisation objects and its metering repeater,
// each as the editor makes it, stormed with malformed messages from a peer:
// any method with any data must be refused or clamped with a logged error,
// never crash, hang or read past what was sent.
#include "KRX/KRXEditor/EditorMeteringRepeater.h"
#include "KRX/KRXEditor/RemoteConnection/InputConfigurationRemoteConnection.h"
#include "KRX/KRXEditor/RemoteConnection/MixerConfigurationRemoteConnection.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteOptionCardManager.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteUserLoginManager.h"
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
    EditorObjects, InterfacePeerMessageStormTest,
    ::testing::Values(sStormedObject{"MixerConfiguration", [] { return Stormed(new cMixerConfigurationRemoteConnection); }},
                      sStormedObject{"InputConfiguration", [] { return Stormed(new cInputConfigurationRemoteConnection); }},
                      sStormedObject{"OptionCards", [] { return Stormed(new cRemoteOptionCardManager(false, nullptr)); }},
                      sStormedObject{"MixRackOptionCards", [] { return Stormed(new cRemoteOptionCardManager(true, nullptr)); }},
                      sStormedObject{"UserLogin", [] { return Stormed(new cRemoteUserLoginManager(nullptr)); }},
                      sStormedObject{"MeteringRepeater", [] { return Stormed(new cEditorMeteringRepeater("Metering Repeater", nullptr)); }}),
    StormedObjectName);

} // namespace
