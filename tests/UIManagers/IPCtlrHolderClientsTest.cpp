// The touch screen's clients of a remote-controller holder against a probe
// standing for it: slot statuses by sync links, requests only once the holder
// is known, network settings and unit names of a selected slot.
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUINetworkSettingsManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUnitNameNetObject.h"

#include "support/NetObjectFixture.h"


#include <string>
#include <vector>

namespace {

using tHolderBytes = std::vector<std::vector<UBYTE>>;

// These tests run three touch-screen clients, for slot status, network settings and unit names,
// against one probe that plays the holder on 32 slot parameters. Each test makes its own client,
// lets it find the holder, then checks both directions: what the probe received by method number,
// and what the client signals when the probe sends. Requests carry the model and slot as their
// first two bytes, so a slot must be selected or passed before the payload means anything.
// Expected errors are registered before the call that logs them.
std::vector<UBYTE> StatusBytes(UBYTE state, UBYTE error, const std::string& target, const std::string& unit)
{
    std::vector<UBYTE> bytes{state, error};
    bytes.insert(bytes.end(), target.begin(), target.end());
    bytes.push_back(0);
    bytes.insert(bytes.end(), unit.begin(), unit.end());
    bytes.push_back(0);
    return bytes;
}

class IPCtlrHolderClientsTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mHolder = Probe("Surface IP Ctlr Manager Holder", 32);
        // Each slot starts with a well-formed blank status, the four bytes 0, 0, 0, 0: state,
        // error and two empty names with their terminators. A parameter left without both
        // terminators would be refused when the status client links to it.
        for (UWORD i = 0; i < 32; ++i)
            mHolder->SetParameter(UWORD(0x1000 + i), StatusBytes(0, 0, "", ""), false);
    }
    void DestroyObjects() override
    {
        // The clients go before the base fixture tears down the probe they are linked to.
        mStatus.reset();
        mNetwork.reset();
        mName.reset();
        cNetObjectFixture::DestroyObjects();
    }

    cProbeNetObject* mHolder = nullptr;
    std::unique_ptr<cIPCtlrStatusManager> mStatus;
    std::unique_ptr<cIPCtlrUINetworkSettingsManager> mNetwork;
    std::unique_ptr<cIPCtlrUnitNameNetObject> mName;
};

TEST_F(IPCtlrHolderClientsTest, StatusesArriveByLinkAndRequestsWaitForTheHolder)
{
    // Parameter 0x1013 is the 20th of the 32, and the test reads it back as slot 3 of the Lumo8:
    // the Lumo8 slots start at 0x1010, after 16 for the Lumo6.
    mHolder->SetParameter(0x1013, StatusBytes(3, 1, "10.0.0.7", "Lumo8 Left"), false);
    mStatus = std::make_unique<cIPCtlrStatusManager>("IPCtlr Surface Status Manager",
                                                     "Surface IP Ctlr Manager Holder");
    int changed = 0;
    // The counter is connected before LinkAll, so it sees the first status of each slot and must
    // reach 32.
    QObject::connect(mStatus.get(), &cIPCtlrStatusManager::IPCtlrStatusChanged, [&] { ++changed; });
    ExpectError("AssignUnitToSlot Called Before Target IPCtlrManager Found");
    ExpectError("ResetSlot Called Before Target IPCtlrManager Found");
    mStatus->AssignUnitToSlot(eIPControllerLumo6, 0, "Desk");
    mStatus->ResetSlot(eIPControllerLumo6, 0);
    EXPECT_TRUE(Params(mHolder).empty());
    LinkAll();
    EXPECT_EQ(changed, 32) << "every slot's status at once";
    const sIPStatus status = mStatus->GetIPStatus(eIPControllerLumo8, 3);
    EXPECT_EQ(status.mState, eIPConnected);
    EXPECT_TRUE(status.mError);
    EXPECT_EQ(status.mTargetName, "10.0.0.7");
    EXPECT_EQ(status.mUnitName, "Lumo8 Left");
    // The unit name of a Lumo8 slot is in use, not among the Lumo6 slots.
    EXPECT_TRUE(mStatus->IsIPControllerNameCurrentlyInUse("Lumo8 Left"));
    // The lookup by index stays within the given model, while the in-use check spans both. It also
    // matches a slot by its target name, as the next line shows, but the bare prefix "Lumo8"
    // matches nothing.
    EXPECT_EQ(mStatus->GetIndexOfIPControllerName(eIPControllerLumo6, "Lumo8 Left"), -1);
    EXPECT_EQ(mStatus->GetIndexOfIPControllerName(eIPControllerLumo8, "10.0.0.7"), 3);
    EXPECT_FALSE(mStatus->IsIPControllerNameCurrentlyInUse("Lumo8"));

    mHolder->ClearReceived();
    mStatus->AssignUnitToSlot(eIPControllerLumo6, 5, "Desk");
    mStatus->ResetSlot(eIPControllerLumo8, 2);
    Pump();
    // The assign request is the model (0 for Lumo6), the slot and the name with a terminating
    // zero. The reset request below holds just the model (1 for Lumo8) and the slot.
    EXPECT_EQ(mHolder->DataReceivedWithMethod(256), (tHolderBytes{{0, 5, 'D', 'e', 's', 'k', 0}}));
    EXPECT_EQ(mHolder->DataReceivedWithMethod(262), (tHolderBytes{{1, 2}}));

    // A status without its names is refused and the record kept.
    ExpectError("Message too short");
    ExpectError("Status of slot 3 without its names");
    // The first message ends inside the target name; the second has a whole target name but no
    // terminator after the unit name. Neither may overwrite part of the stored record.
    mHolder->SetParameter(0x1013, {0, 0, 'x'}, true);
    mHolder->SetParameter(0x1013, {0, 0, 'x', 0, 'y'}, true);
    Pump();
    EXPECT_EQ(mStatus->GetIPStatus(eIPControllerLumo8, 3).mUnitName, "Lumo8 Left");
}

TEST_F(IPCtlrHolderClientsTest, NetworkSettingsOfASelectedSlot)
{
    mNetwork = std::make_unique<cIPCtlrUINetworkSettingsManager>("IPCtlr Surface UI Network Manager",
                                                                 "Surface IP Ctlr Manager Holder");
    Pump();
    ASSERT_TRUE(mNetwork->IsHolderFound());
    mNetwork->SetSelectedDevice(eIPControllerLumo8, 4);
    Pump();
    // Selecting a slot is itself a request: the holder is asked for the settings of model 1, slot
    // 4.
    EXPECT_EQ(mHolder->DataReceivedWithMethod(259), (tHolderBytes{{1, 4}}));

    std::vector<std::string> update;
    QObject::connect(mNetwork.get(), &cIPCtlrUINetworkSettingsManager::UpdateNetworkSettings,
                     [&](bool dhcp, QString address, QString mask, QString gateway) {
                         update.push_back(std::to_string(dhcp) + " " + address.toStdString() + " " +
                                          mask.toStdString() + " " + gateway.toStdString());
                     });
    // The reply has 13 bytes: the DHCP flag, then four bytes each for address, mask and gateway.
    mHolder->Send(0, mNetwork->GetHandle(), 2, {1, 192, 168, 1, 20, 255, 255, 255, 0, 192, 168, 1, 1});
    Pump();
    EXPECT_EQ(update, std::vector<std::string>{"1 192.168.1.20 255.255.255.0 192.168.1.1"});

    // An address that does not parse goes as 0.
    mNetwork->SetNetworkSettings(false, "10.1.2.3", "not an address", "10.1.2.254");
    Pump();
    // The stored form is the reply's layout with model and slot in front, 15 bytes in all. The
    // unparsed mask becomes four zeros, so the gateway keeps its place.
    EXPECT_EQ(mHolder->DataReceivedWithMethod(258),
              (tHolderBytes{{1, 4, 0, 10, 1, 2, 3, 0, 0, 0, 0, 10, 1, 2, 254}}));

    ExpectError("StoreNetworkSettings Failure");
    mHolder->Send(0, mNetwork->GetHandle(), 3, {});
    // Three bytes cannot fill the 13-byte reply, so no signal follows and the count below stays at
    // 1.
    mHolder->Send(0, mNetwork->GetHandle(), 2, {1, 2, 3});
    Pump();
    EXPECT_EQ(update.size(), 1u);
}

TEST_F(IPCtlrHolderClientsTest, UnitNamesAreCutAtAWholeCharacterWithin16Bytes)
{
    mName = std::make_unique<cIPCtlrUnitNameNetObject>("IPCtlr Surface UI Unit Name NetObject",
                                                       "Surface IP Ctlr Manager Holder");
    ExpectError("SetUnitName before SeekObject Complete");
    // This name is dropped, not kept for later: the final list for method 260 holds just the two
    // names set after the holder was found.
    mName->SetUnitName("Early");
    Pump();
    ASSERT_TRUE(mName->IsHolderFound());
    mName->SetSelectedDevice(eIPControllerLumo6, 9);
    mName->SetUnitName("ABCDEFGHIJKLMNOPQRST");
    // 15 ASCII bytes and a two-byte character: the character would end past 16.
    mName->SetUnitName(QString("ABCDEFGHIJKLMNO") + QChar(0xE9));
    Pump();
    EXPECT_EQ(mHolder->DataReceivedWithMethod(261), (tHolderBytes{{0, 9}}));
    const std::string sixteen = "ABCDEFGHIJKLMNOP";
    std::vector<UBYTE> first{0, 9};
    first.insert(first.end(), sixteen.begin(), sixteen.end());
    first.push_back(0);
    std::vector<UBYTE> second{0, 9};
    // Dropping the last letter leaves the 15 bytes A to O; 15 plus the two of the accented
    // character would be 17.
    second.insert(second.end(), sixteen.begin(), sixteen.end() - 1);
    second.push_back(0);
    EXPECT_EQ(mHolder->DataReceivedWithMethod(260), (tHolderBytes{first, second}));

    std::vector<std::string> changed;
    QObject::connect(mName.get(), &cIPCtlrUnitNameNetObject::UnitNameChanged,
                     [&](QString name) { changed.push_back(name.toStdString()); });
    // The reply is 18 bytes with no terminator, so the client has to stop at 16 by itself and
    // leave out X and Y.
    std::vector<UBYTE> reply(sixteen.begin(), sixteen.end());
    reply.insert(reply.end(), {'X', 'Y'});
    mHolder->Send(0, mName->GetHandle(), 2, reply);
    Pump();
    EXPECT_EQ(changed, std::vector<std::string>{"ABCDEFGHIJKLMNOP"});
}

} // namespace
