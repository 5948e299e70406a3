// The remote-controller show area against the real manager holder: the 32
// target host names go into the show and come back at a recall.
#include "KRXCommon/IPController/IPCtlrManagerTestSupport.h"

#include "KRX/Surface/Core/ShowManagement/IPCtlrArchiverRestorer.h"

#include <QDir>

#include <memory>

namespace {

using namespace IPCtlrTest;

class IPCtlrArchiverHolderRoundTripTest : public cManagerTest
{
protected:
    void DestroyObjects() override
    {
        // The archiver goes before the base destroys the holder it works with.
        mArchiver.reset();
        cManagerTest::DestroyObjects();
    }
    // The holder's pointer is used unchecked, so model and index must name an existing manager;
    // this test stays within models 0 and 1 and indexes 0 to 15.
    cIPCtlrManagerBase& Manager(UBYTE model, UBYTE index)
    {
        return *mHolder->GetIPCtlrManager(static_cast<eIPControllerManagerType>(model), index);
    }

    std::unique_ptr<cIPCtlrArchiverRestorer> mArchiver;
};

TEST_F(IPCtlrArchiverHolderRoundTripTest, HostNamesGoIntoTheShowAndComeBack)
{
    mHolder = std::make_unique<cTestHolder>(cIPCtlrManagerHolder::kStageBoxHolderName, *mStorage);
    mArchiver = std::make_unique<cIPCtlrArchiverRestorer>("StageBox IP Controller Archiver Restorer", "",
                                                          cIPCtlrManagerHolder::kStageBoxHolderName, "Stagebox");
    // Linking comes after both objects exist under the shared holder name, and before the archiver
    // is asked whether it found the holder.
    LinkAll();
    ASSERT_TRUE(mArchiver->IsFound());
    Manager(0, 0).SetTargetHostName("Lumo-Left");
    Manager(0, 15).SetTargetHostName("192.168.1.40");
    Manager(1, 3).SetTargetHostName("Fader Wing");
    const QDir show(TempPath() + "/Show");
    mArchiver->Archive(show);
    Pump();
    ASSERT_TRUE(mArchiver->GetArchiveComplete());

    // With all 2 x 16 names emptied, a name read after the recall can only have come from the
    // show.
    for (UBYTE model = 0; model < 2; ++model)
        for (UBYTE index = 0; index < 16; ++index)
            Manager(model, index).SetTargetHostName("");
    mArchiver->Restore(show, 6);
    Pump();
    EXPECT_STREQ(Manager(0, 0).GetTargetHostName(), "Lumo-Left");
    EXPECT_STREQ(Manager(0, 15).GetTargetHostName(), "192.168.1.40");
    EXPECT_STREQ(Manager(1, 3).GetTargetHostName(), "Fader Wing");
    // The neighbour of 1/3 stays empty, which a shift by one place would break.
    EXPECT_STREQ(Manager(1, 4).GetTargetHostName(), "");
}

} // namespace
