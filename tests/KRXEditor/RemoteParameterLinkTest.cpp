// The remote link base: which path is the source, host prefixes, formatted
// names and path limits; and the order in which the link manager drives its
// areas.
#include "support/QZTestFixture.h"

#include "KRX/KRXEditor/RemoteConnection/ParameterLink/RemoteParameterLink.h"
#include "KRX/KRXEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"
#include "QZNet/Core/SystemBuilder.h"

#include <memory>

namespace {

// An area that links one mix-rack object and, with a surface, one surface
// object; it records every call in a shared journal.
class cJournalRemoteLink : public cRemoteParameterLink
{
public:
    cJournalRemoteLink(std::string name, std::vector<std::string>* journal)
        : mName(std::move(name)), mJournal(journal)
    {
    }
    void CreateStaticAssignments() override
    {
        Note("static");
        sParameterLinkingCommand command;
        command.mSourceParameter = command.mDestinationParameter = 0x1003;
        command.mSync = 1;
        CreateSourceAndDestForLinkParam(mName.c_str(), command, true);
        AddLinkCommand(command);
        if (!mSurfacePrefix.empty()) {
            CreateSourceAndDestForLinkParam("Surface %02d", command, 2, false);
            AddLinkCommand(command);
        }
    }
    void CreateInitialInputAndMixerConfigAssignments() override { Note("initial"); }
    void CreateMixerConfigurationDependentAssignments() override { Note("create mixer"); }
    void RemoveMixerConfigurationDependentAssignments() override { Note("remove mixer"); }
    void CreateInputConfigurationDependentAssignments() override { Note("create input"); }
    void RemoveInputConfigurationDependentAssignments() override { Note("remove input"); }
    ~cJournalRemoteLink() override { Note("deleted"); }

private:
    void Note(const char* what) { mJournal->push_back(mName + " " + what); }
    std::string mName;
    std::vector<std::string>* mJournal;
};

std::vector<std::pair<std::string, std::string>> TakeRemoteLinkPaths()
{
    std::vector<std::pair<std::string, std::string>> paths;
    for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands())
        paths.emplace_back(c.mSourcePath, c.mDestinationPath);
    gSystemBuilder->AbortAllLinksAndExitbusy();
    return paths;
}

using RemoteParameterLinkTest = cQZNetTest;

TEST_F(RemoteParameterLinkTest, TheMasterSideIsTheSourceAndASurfaceOfSlashAloneIsNone)
{
    std::vector<std::string> journal;
    struct sCase {
        const char* mSurfacePrefix;
        bool mLocalIsMaster;
        std::vector<std::pair<std::string, std::string>> mPaths;
    };
    const sCase cases[] = {
        {"/", false, {{"10.0.0.7/Input Mixer", "Input Mixer"}}},
        {"/", true, {{"Input Mixer", "10.0.0.7/Input Mixer"}}},
        {"10.0.0.8/",
         false,
         {{"10.0.0.7/Input Mixer", "Input Mixer"}, {"10.0.0.8/Surface 03", "Surface 03"}}},
        {"10.0.0.8/",
         true,
         {{"Input Mixer", "10.0.0.7/Input Mixer"}, {"Surface 03", "10.0.0.8/Surface 03"}}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(std::string(c.mSurfacePrefix) + (c.mLocalIsMaster ? " push" : " pull"));
        cJournalRemoteLink link("Input Mixer", &journal);
        link.CreateAssignments("10.0.0.7/", c.mSurfacePrefix, c.mLocalIsMaster);
        EXPECT_EQ(link.GetSurfacePrefix(), std::string(c.mSurfacePrefix) == "/" ? "" : c.mSurfacePrefix);
        EXPECT_EQ(TakeRemoteLinkPaths(), c.mPaths);
    }
}

TEST_F(RemoteParameterLinkTest, FormattedNamesCountFromOne)
{
    std::vector<std::string> journal;
    cJournalRemoteLink link("Unused", &journal);
    link.CreateAssignments("10.0.0.7/", "/", false);
    TakeRemoteLinkPaths();
    sParameterLinkingCommand command;
    command.mSourceParameter = 0x1234;
    command.mSync = 0xFF;
    link.CreateSourceAndDestForLinkParam("FX Manager %02d", command, 0, true);
    EXPECT_STREQ(command.mSourcePath, "10.0.0.7/FX Manager 01");
    EXPECT_STREQ(command.mDestinationPath, "FX Manager 01");
    link.CreateSourceAndDestForLinkParam("FX Manager %02d", command, 15, true);
    EXPECT_STREQ(command.mSourcePath, "10.0.0.7/FX Manager 16");
    // Only the paths are touched.
    EXPECT_EQ(command.mSourceParameter, 0x1234);
    EXPECT_EQ(command.mSync, 0xFF);
}

TEST_F(RemoteParameterLinkTest, ASurfacePathWithoutASurfaceIsLoggedAndNamesTheObjectAlone)
{
    std::vector<std::string> journal;
    cJournalRemoteLink link("Unused", &journal);
    link.CreateAssignments("10.0.0.7/", "/", false);
    TakeRemoteLinkPaths();
    sParameterLinkingCommand command;
    ExpectError("Remote surface not specified");
    link.CreateSourceAndDestForLinkParam("Soft Key 01", command, false);
    EXPECT_STREQ(command.mSourcePath, "Soft Key 01");
}

TEST_F(RemoteParameterLinkTest, LongPathsAreLoggedAndCutOnEitherSide)
{
    std::vector<std::string> journal;
    struct sCase {
        size_t mLength;
        size_t mKept;
    };
    const sCase cases[] = {{126, 126}, {127, 127}, {200, 127}};
    for (bool localIsMaster : {false, true}) {
        for (const sCase& c : cases) {
            SCOPED_TRACE(std::to_string(c.mLength) + (localIsMaster ? " push" : " pull"));
            const std::string name = "Input Mixer";
            const std::string prefix = std::string(c.mLength - name.size() - 1, 'h') + "/";
            cJournalRemoteLink link(name, &journal);
            if (c.mLength > 126)
                ExpectError(localIsMaster ? "Destination Path name truncated due to a possible buffer overflow"
                                          : "Source Path name truncated due to a possible buffer overflow");
            link.CreateAssignments(prefix, "/", localIsMaster);
            const auto paths = TakeRemoteLinkPaths();
            ASSERT_EQ(paths.size(), 1u);
            const std::string& remote = localIsMaster ? paths[0].second : paths[0].first;
            EXPECT_EQ(remote, (prefix + name).substr(0, c.mKept));
            VerifyAndClearErrors();
        }
    }
}

TEST_F(RemoteParameterLinkTest, ManagerDrivesItsAreasInOrder)
{
    std::vector<std::string> journal;
    std::vector<cRemoteParameterLinkManager::tLinkPtr> links;
    links.push_back(std::make_unique<cJournalRemoteLink>("PEQ Attributes", &journal));
    links.push_back(std::make_unique<cJournalRemoteLink>("Last Show Recalled Manager", &journal));
    auto manager = std::make_unique<cRemoteParameterLinkManager>(
        std::move(links), std::make_unique<cJournalRemoteLink>("Channel Ganging", &journal),
        std::make_unique<cJournalRemoteLink>("IP Controller Manager", &journal),
        std::make_unique<cJournalRemoteLink>("Metering", &journal));

    manager->CreateAssignments("10.0.0.7/", "/", false);
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "Channel Ganging static", "Channel Ganging initial", "IP Controller Manager static",
                           "IP Controller Manager initial", "PEQ Attributes static", "PEQ Attributes initial",
                           "Last Show Recalled Manager static", "Last Show Recalled Manager initial"}));
    // The metering links come only when asked for apart.
    EXPECT_EQ(TakeRemoteLinkPaths().size(), 4u);
    journal.clear();
    manager->CreateMeteringAssignments("10.0.0.7/", "/", false);
    EXPECT_EQ(journal, (std::vector<std::string>{"Metering static", "Metering initial"}));
    EXPECT_EQ(TakeRemoteLinkPaths(),
              (std::vector<std::pair<std::string, std::string>>{{"10.0.0.7/Metering", "Metering"}}));

    // Old links down before new ones; the ganging follows the mixer configuration only.
    journal.clear();
    manager->RemoveMixerConfigDependentAssignments();
    manager->CreateMixerConfigDependentAssignments();
    manager->RemoveInputConfigDependentAssignments();
    manager->CreateInputConfigDependentAssignments();
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "Channel Ganging remove mixer", "PEQ Attributes remove mixer",
                           "Last Show Recalled Manager remove mixer", "Channel Ganging create mixer",
                           "PEQ Attributes create mixer", "Last Show Recalled Manager create mixer",
                           "PEQ Attributes remove input", "Last Show Recalled Manager remove input",
                           "PEQ Attributes create input", "Last Show Recalled Manager create input"}));

    journal.clear();
    manager.reset();
    EXPECT_EQ(journal, (std::vector<std::string>{"PEQ Attributes deleted", "Last Show Recalled Manager deleted",
                                                 "Channel Ganging deleted", "IP Controller Manager deleted",
                                                 "Metering deleted"}));
}

} // namespace
