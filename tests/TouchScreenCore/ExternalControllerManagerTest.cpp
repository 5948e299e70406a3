// The touch screen's external controller: the TFT rotary of the surface
// below it, by application type, behind the surface's prefix.
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/TouchScreen/Core/ExternalControllerManager.h"
#include "support/QZTestFixture.h"

#include <string>

namespace {

// Connects a surface under a unit name, builds a manager for one application type and compares the
// controller name it gives. The surface discovery object is shared by the cases and deleted when
// the fixture is torn down.
class ExternalControllerManagerTest : public cQZNetTest
{
protected:
    void DestroyObjects() override { cSurfaceDiscovery::DeleteInstance(); }
};

TEST_F(ExternalControllerManagerTest, TheRotaryFollowsTheApplicationTypeAndTheSurfacesPrefix)
{
    // Only the processing type gets a name of its own; an empty unit name adds no prefix and no
    // slash, while "Desk" gives "Desk/Control Surface ...".
    const struct {
        const char* mUnitName;
        eAppType mType;
        const char* mName;
    } cases[] = {
        {"", eAppTypeEditor, "Control Surface Settings TFT Rotary"},
        {"", eAppTypeProcessing, "Control Surface Processing TFT Rotary"},
        {"", eAppTypeSettings, "Control Surface Settings TFT Rotary"},
        {"", eAppTypeUnified, "Control Surface Settings TFT Rotary"},
        {"", eAppTypeExternalScreen, ""},
        {"Desk", eAppTypeEditor, "Desk/Control Surface Settings TFT Rotary"},
        {"Desk", eAppTypeProcessing, "Desk/Control Surface Processing TFT Rotary"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mUnitName) + " " + std::to_string(c.mType));
        cSurfaceDiscovery::Instance()->Connect(c.mUnitName, nullptr);
        cExternalControllerManager manager(c.mType);
        EXPECT_STREQ(manager.GetExternalControlNetObjectName(), c.mName);
    }
    ExpectError("Unknown touch screen app type");
    // The surface is still connected as "Desk" here, yet an unknown type gives an empty name, not
    // a bare "Desk/".
    cExternalControllerManager unknown(eAppType(9));
    EXPECT_STREQ(unknown.GetExternalControlNetObjectName(), "");
}

} // namespace
