#include "CueListTestSupport.h"

// Two intermediaries in one process: the local one is given the peer, the
// peer ("Peer " names, its own folder and image) serves it.
class SceneManagerIntermediateCueSyncTest : public cCueListTest
{
protected:
    QStringList SortedFiles(const cSceneManagerIntermediate& im) const
    {
        QStringList files = im.GetCueFileList();
        files.sort();
        return files;
    }
};

TEST_F(SceneManagerIntermediateCueSyncTest, WhenThisSideLeadsEveryListIsUploadedAndThePeerEndsWithTheLastLoaded)
{
    WriteFile(Folder("Local") + "Cuelist.dat", ListFile({1, 2}));
    WriteFile(Folder("Local") + "A.cue", ListFile({3}));
    WriteFile(Folder("Local") + "B.cue", ListFile({4, 5}));
    WriteFile(Folder("Peer") + "Cuelist.dat", ListFile({9}));
    StartBoth();
    const QString lastNamed = mLocal->GetCueFileList().back();

    Connect(true);
    EXPECT_FALSE(mLocal->IsSyncing());
    EXPECT_EQ(mLocal->GetSyncQueueSize(), 0u);
    EXPECT_EQ(SortedFiles(*mPeer), (QStringList{"A", "B"}));
    EXPECT_EQ(ReadFile(Folder("Peer") + "A.cue"), ListFile({3}));
    EXPECT_EQ(ReadFile(Folder("Peer") + "B.cue"), ListFile({4, 5}));
    // Each named upload became the peer's current list in turn.
    EXPECT_EQ(QString::fromLocal8Bit(mPeer->GetLoadedCueListName()), lastNamed);
    EXPECT_EQ(ReadFile(Folder("Peer") + "Cuelist.dat"), ReadFile(Folder("Local") + lastNamed + ".cue"));
}

TEST_F(SceneManagerIntermediateCueSyncTest, WhenThePeerLeadsItsListsAreFetchedAndNothingIsLoaded)
{
    WriteFile(Folder("Peer") + "Cuelist.dat", ListFile({7, 8}));
    WriteFile(Folder("Peer") + "Gig.cue", ListFile({10}));
    WriteFile(Folder("Peer") + "Rehearsal.cue", ListFile({11, 12}));
    WriteFile(Folder("Local") + "Cuelist.dat", ListFile({1}));
    StartBoth();

    Connect(false);
    EXPECT_FALSE(mLocal->IsSyncing());
    EXPECT_EQ(Packed(mLocal->GetCueList()), (std::vector<UWORD>{7, 8}));
    EXPECT_EQ(ReadFile(Folder("Local") + "Cuelist.dat"), ListFile({7, 8}));
    EXPECT_EQ(ReadFile(Folder("Local") + "Gig.cue"), ListFile({10}));
    EXPECT_EQ(ReadFile(Folder("Local") + "Rehearsal.cue"), ListFile({11, 12}));
    // The local file list is read again and announced after the last download.
    EXPECT_EQ(SortedFiles(*mLocal), (QStringList{"Gig", "Rehearsal"}));
    const auto informs = Informs(mClient);
    size_t lastClear = informs.size();
    for (size_t i = 0; i < informs.size(); ++i)
        if (informs[i].first == tIM::P_CUE_FILES_CLEARED)
            lastClear = i;
    ASSERT_LT(lastClear, informs.size());
    std::vector<tSceneBytes> announced;
    for (size_t i = lastClear + 1; i < informs.size(); ++i)
        if (informs[i].first == tIM::P_CUE_FILE_NAME)
            announced.push_back(informs[i].second);
    EXPECT_EQ(announced.size(), 2u);
    EXPECT_STREQ(mLocal->GetLoadedCueListName(), "");
}

TEST_F(SceneManagerIntermediateCueSyncTest, EditsUploadAndDeletesAndLoadsAreMirroredThroughTheStatusLink)
{
    WriteFile(Folder("Local") + "Set.cue", ListFile({6}));
    StartBoth();
    Connect(true);

    // An edit of the current list is uploaded, not announced as a file action.
    mClient->ClearReceived();
    ToLocal(tIM::M_SET_CUE_LIST, ListMessage({21, 22}));
    EXPECT_EQ(Packed(mPeer->GetCueList()), (std::vector<UWORD>{21, 22}));
    EXPECT_TRUE(mClient->ReceivedWithMethod(tIM::P_CUE_FILE_STATUS).empty());

    // A load and a delete reach the peer over the link, and the peer echoes nothing.
    mPeerListener->ClearReceived();
    ToLocal(tIM::M_LOAD_CUE_LIST, NameField("Set"));
    EXPECT_EQ(Packed(mPeer->GetCueList()), (std::vector<UWORD>{6}));
    ToLocal(tIM::M_DELETE_CUE_LIST, NameField("Set"));
    EXPECT_FALSE(QFile::exists(Folder("Peer") + "Set.cue"));
    EXPECT_TRUE(mPeer->GetCueFileList().isEmpty());
    EXPECT_TRUE(Params(mPeerListener).empty());

    // A save adds the file on the peer.
    ToLocal(tIM::M_SAVE_CUE_LIST, NameField("New"));
    EXPECT_EQ(ReadFile(Folder("Peer") + "New.cue"), ListFile({6}));
}

TEST_F(SceneManagerIntermediateCueSyncTest, AnEditOnTheServedSideIsFetchedWithoutALoad)
{
    WriteFile(Folder("Peer") + "Keep.cue", ListFile({30}));
    StartBoth();
    Connect(true);
    ASSERT_STREQ(mPeer->GetLoadedCueListName(), "");

    Send(mClient, mPeer.get(), tIM::M_SET_CUE_LIST, ListMessage({41}));
    EXPECT_EQ(Informs(mPeerListener), (tInforms{{tIM::P_CUE_FILE_STATUS, Action(1, "Cuelist.dat")}}));
    EXPECT_EQ(Packed(mLocal->GetCueList()), (std::vector<UWORD>{41}));
    EXPECT_STREQ(mLocal->GetLoadedCueListName(), "");

    // A named list changed on the peer is fetched and loaded.
    WriteFile(Folder("Peer") + "Keep.cue", ListFile({31}));
    mPeer->BuildCueFileList();
    Send(mClient, mPeer.get(), tIM::M_SAVE_CUE_LIST, NameField("Keep"));
    EXPECT_EQ(ReadFile(Folder("Local") + "Keep.cue"), ListFile({41}));
    EXPECT_STREQ(mLocal->GetLoadedCueListName(), "Keep");
}

TEST_F(SceneManagerIntermediateCueSyncTest, FailuresAreLoggedAndBadPeerInputIsRefused)
{
    StartBoth();
    Connect(true);

    // A download of a list the peer does not have is answered with a failure
    // and stays queued for the next run.
    ExpectError("Sync of Cue List Ghost Failed");
    Send(mClient, mLocal.get(), tIM::P_CUE_FILE_NAME, NameField("Ghost"));
    EXPECT_FALSE(mLocal->IsSyncing());
    EXPECT_EQ(mLocal->GetSyncQueueSize(), 1u);
    VerifyAndClearErrors();

    // Names from the peer that would leave the folder are refused.
    ExpectError("cue list name \"../Escape\" refused");
    tSceneBytes upload = NameField("../Escape");
    const tSceneBytes list = ListMessage({1});
    upload.insert(upload.end(), list.begin(), list.end());
    mClient->ClearReceived();
    Send(mClient, mLocal.get(), tIM::M_UPLOAD_CUE_LIST, upload);
    EXPECT_EQ(mClient->ReceivedWithMethod(M_REPLY_FAIL).size(), 1u);
    EXPECT_FALSE(QFile::exists(Folder("Local") + "../Escape.cue"));
    VerifyAndClearErrors();

    ExpectError("Unhandled  eCueFileAction 7");
    Send(mClient, mLocal.get(), tIM::P_CUE_FILE_STATUS, Action(7, "X"));
    ExpectError("Message too short");
    Send(mClient, mLocal.get(), tIM::M_UPLOAD_CUE_LIST, NameField("Short"));
    VerifyAndClearErrors();

    // A peer path that does not fit is refused whole; a null path forgets the peer.
    ExpectError("remote path of 140 characters refused");
    mLocal->SetRemoteSceneManagerIntermediate(std::string(140, 'x').c_str(), true);
    EXPECT_TRUE(mLocal->IsRemoteFound());
    mLocal->SetRemoteSceneManagerIntermediate(nullptr, false);
    mClient->ClearReceived();
    ToLocal(tIM::M_SET_CUE_LIST, ListMessage({2}));
    EXPECT_EQ(mClient->ReceivedWithMethod(tIM::P_CUE_FILE_STATUS).size(), 1u);
    EXPECT_EQ(mLocal->GetSyncQueueSize(), 1u);
    EXPECT_NE(Packed(mPeer->GetCueList()), (std::vector<UWORD>{2}));
}

TEST_F(SceneManagerIntermediateCueSyncTest, APeerThatCannotBeFoundLeavesNoLinkAndNoTransfer)
{
    StartBoth();
    ExpectError("Seek Remote Scene Manager Intermediate Failed");
    mLocal->SetRemoteSceneManagerIntermediate("Nobody Scene Manager Intermediate", true);
    Pump();
    EXPECT_FALSE(mLocal->IsRemoteFound());
    ExpectError("FoundObject in Incorrect State");
    mLocal->FoundObject("Nobody", 0, 5);
    EXPECT_FALSE(mLocal->IsRemoteFound());
}
