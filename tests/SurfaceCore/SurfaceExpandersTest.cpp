/*
 * Writes expander settings, builds the surface's option card manager, its Corvex link and one
 * status manager each for surface and stagebox, and checks what they made of those settings. The
 * settings come first, the objects next, and LinkAll runs before the connection and card checks.
 * The surface link and the stagebox driver share one storage image, which the fixture opens in a
 * temporary folder.
 */
#include "KRX/KRXCommon/Expanders/CorvexDriver.h"
#include "KRX/KRXCommon/Expanders/CorvexNetObject.h"
#include "KRX/KRXCommon/Expanders/CorvexStatusManager.h"
#include "KRX/KRXCommon/OptionCards/OptionCardDiscoveryNetObject.h"
#include "KRX/KRXCommon/OptionCards/PortBPlusManager.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/Surface/Core/Expanders/SurfaceExpanders.h"
#include "QZNet/Core/SystemBuilder.h"

#include "support/QZTestFixture.h"
#include "support/USBDeviceStandIn.h"

#include <QSettings>
#include <QStringList>

namespace {

class SurfaceExpandersTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Surface SRAM", 0x10000, false, true);
    }
    // Both Corvex links were built on a reference to the storage, so they are released before it.
    void DestroyObjects() override
    {
        mRackLink.reset();
        mLink.reset();
        mStatus.reset();
        mRackStatus.reset();
        mCards.reset();
        mStorage.reset();
    }
    cUSBDeviceStandIn mUSB;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cPortBPlusManager> mCards;
    std::unique_ptr<cCorvexStatusManager> mStatus;
    std::unique_ptr<cCorvexStatusManager> mRackStatus;
    std::unique_ptr<cSurfaceCorvexLink> mLink;
    std::unique_ptr<cCorvexDriver> mRackLink;
};

} // namespace

TEST_F(SurfaceExpandersTest, TheSurfaceBuildsItsSlotsItsLinkAndBothStatusManagers)
{
    QSettings settings;
    settings.setValue("Setup/SurfaceOptionCards", QStringList{"0", "4"});
    settings.setValue("Zv32 2 Connected", true);
    settings.setValue("Zv32 2/Slot 1 CardId", 5);
    settings.setValue("Zv32 1 Connected", true);
    settings.setValue("Zv32 1/Slot 3 CardId", 3);

    mCards = SurfaceExpanders::CreateOptionCardManager(&mUSB);
    EXPECT_STREQ(mCards->GetDiscoveryObject()->GetObjectName(), "Surface Option Card Discovery");
    EXPECT_EQ(mCards->GetDiscoveryObject()->SlotList(), (std::vector<UBYTE>{2, 3, 0, 4, 4}));
    EXPECT_EQ(mCards->GetOutputEnableByte(), 0x50) << "the second slot enabled";

    mStatus = SurfaceExpanders::CreateCorvexStatusManager(nullptr);
    mLink = std::make_unique<cSurfaceCorvexLink>(&mUSB, *mStorage, 0x10);
    EXPECT_STREQ(mLink->GetDriver()->GetNetObject()->GetObjectName(), "Surface Corvex NetObject");
    // The base 0x10 is the address of index 0 and index 1 adds one to it; index 2 gets no address
    // and reads as 0.
    EXPECT_EQ(mLink->GetDriver()->GetMacAddress(0), 0x10u);
    EXPECT_EQ(mLink->GetDriver()->GetMacAddress(1), 0x11u);
    EXPECT_EQ(mLink->GetDriver()->GetMacAddress(2), 0u);
    mLink->Initialised(*mStatus);
    mRackStatus = SurfaceExpanders::CreateStageboxCorvexStatusManager(nullptr);
    mRackLink = std::make_unique<cCorvexDriver>(nullptr, "Stagebox Corvex NetObject", *mStorage, 1, 33, false, false);
    SurfaceExpanders::LinkStageboxCorvexStatusManager(*mRackStatus, "");
    LinkAll();

    EXPECT_STREQ(mStatus->GetObjectName(), "Surface Corvex Status Manager");
    // Setting "Zv32 2" appears here as device 0, while slot 1 keeps its number and card id 5
    // counts as an analogue input card.
    EXPECT_TRUE(mStatus->IsDeviceConnected(0)) << "the surface's port 0 is setting port 2";
    EXPECT_TRUE(mStatus->IsAnalogueInputCard(0, 1));
    EXPECT_FALSE(mStatus->IsDeviceConnected(1));
    EXPECT_STREQ(mRackStatus->GetObjectName(), "Surface Stagebox Corvex Status Manager");
    // Setting "Zv32 1" appears as device 1 of the stagebox manager, with card id 3 in slot 3 as a
    // digital input card. Neither manager reports the other one's device as connected.
    EXPECT_TRUE(mRackStatus->IsDeviceConnected(1));
    EXPECT_TRUE(mRackStatus->IsDigitalInputCard(1, 3));
    EXPECT_FALSE(mRackStatus->IsDeviceConnected(0));
}
