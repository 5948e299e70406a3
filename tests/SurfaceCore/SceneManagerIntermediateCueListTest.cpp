/*
 * Tests how the scene intermediary keeps one current cue list in Cuelist.dat and named lists in
 * .cue files, and how it tells clients about changes. StartLocal brings it up on the Local folder,
 * and files that it should find at start are written before that. ToLocal sends it a message,
 * after which a test compares the files, the getters and the messages mClient heard, in their
 * exact order. Received messages are cleared before a step so that the comparison covers that step
 * alone.
 */
#include "CueListTestSupport.h"

// Adds nothing to cCueListTest and exists to give these tests a suite name of their own.
class SceneManagerIntermediateCueListTest : public cCueListTest
{
};

TEST_F(SceneManagerIntermediateCueListTest, AnEditWritesTheCurrentListAndMarksItDirtyOnce)
{
    StartLocal();
    EXPECT_TRUE(Packed(mLocal->GetCueList()).empty());
    ToLocal(tIM::M_SET_CUE_LIST, ListMessage({4, 9}));
    EXPECT_EQ(ReadFile(Folder("Local") + "Cuelist.dat"), ListFile({4, 9}));
    // The first edit sends the list, then action 1 (changed) for its file, then the dirty flag.
    EXPECT_EQ(Informs(mClient), (tInforms{{0x1003, ListMessage({4, 9})},
                                          {0x100E, Action(1, "Cuelist.dat")},
                                          {0x100D, {1}}}));
    mClient->ClearReceived();
    ToLocal(tIM::M_SET_CUE_LIST, ListMessage({4}));
    // The list is dirty already, so the flag is not sent a second time.
    EXPECT_EQ(Informs(mClient), (tInforms{{0x1003, ListMessage({4})}, {0x100E, Action(1, "Cuelist.dat")}}));

    // The list and its file come back after a restart, and so do the name and the flag.
    mLocal.reset();
    // The storage is opened again only after the old intermediary is gone, so what the new one
    // knows can come only from what was stored.
    OpenStorage();
    StartLocal();
    EXPECT_EQ(Packed(mLocal->GetCueList()), (std::vector<UWORD>{4}));
    EXPECT_TRUE(mLocal->IsCueListDirty());
}

TEST_F(SceneManagerIntermediateCueListTest, SaveLoadAndDeleteKeepTheNamedFilesAndTheLoadedName)
{
    StartLocal();
    ToLocal(tIM::M_SET_CUE_LIST, ListMessage({2, 3}));
    mClient->ClearReceived();
    ToLocal(tIM::M_SAVE_CUE_LIST, NameField("Show A"));
    EXPECT_EQ(ReadFile(Folder("Local") + "Show A.cue"), ListFile({2, 3}));
    // A save sends the loaded name, the cleared dirty flag, the name of the new file and action 0
    // (added). Saving under a name that exists gives action 1 instead.
    EXPECT_EQ(Informs(mClient), (tInforms{{0x100C, NameField("Show A")},
                                          {0x100D, {0}},
                                          {0x100A, NameField("Show A")},
                                          {0x100E, Action(0, "Show A")}}));
    EXPECT_EQ(mLocal->GetCueFileList(), QStringList{"Show A"});

    // Saved again under the same name: replaced, announced as changed, not added twice.
    ToLocal(tIM::M_SET_CUE_LIST, ListMessage({7}));
    mClient->ClearReceived();
    ToLocal(tIM::M_SAVE_CUE_LIST, NameField("Show A"));
    EXPECT_EQ(ReadFile(Folder("Local") + "Show A.cue"), ListFile({7}));
    EXPECT_EQ(Informs(mClient).back(), (std::pair<UWORD, tSceneBytes>{0x100E, Action(1, "Show A")}));
    EXPECT_EQ(mLocal->GetCueFileList(), QStringList{"Show A"});

    // Loading replaces the current list and its file.
    WriteFile(Folder("Local") + "Other.cue", ListFile({11, 12}));
    mClient->ClearReceived();
    // Other.cue was written behind the intermediary's back and is not in its file list. Loading
    // works all the same, because it goes by the file in the folder.
    ToLocal(tIM::M_LOAD_CUE_LIST, NameField("Other"));
    EXPECT_EQ(ReadFile(Folder("Local") + "Cuelist.dat"), ListFile({11, 12}));
    EXPECT_EQ(Informs(mClient), (tInforms{{0x1003, ListMessage({11, 12})},
                                          {0x100C, NameField("Other")},
                                          {0x100D, {0}},
                                          {0x100E, Action(3, "Other")}}));
    // A name without a file loads nothing and announces only the action.
    mClient->ClearReceived();
    ToLocal(tIM::M_LOAD_CUE_LIST, NameField("Nothing"));
    EXPECT_EQ(Informs(mClient), (tInforms{{0x100E, Action(3, "Nothing")}}));

    // Deleting the loaded list clears the stored name and the dirty flag.
    ToLocal(tIM::M_SET_CUE_LIST, ListMessage({1}));
    mClient->ClearReceived();
    ToLocal(tIM::M_DELETE_CUE_LIST, NameField("Other"));
    EXPECT_FALSE(QFile::exists(Folder("Local") + "Other.cue"));
    // The edit before had set the flag again. Deleting the loaded list sends the empty name and
    // the cleared flag first, then the removed file name and action 2.
    EXPECT_EQ(Informs(mClient), (tInforms{{0x100C, NameField("")},
                                          {0x100D, {0}},
                                          {0x100B, NameField("Other")},
                                          {0x100E, Action(2, "Other")}}));
    EXPECT_STREQ(mLocal->GetLoadedCueListName(), "");
}

TEST_F(SceneManagerIntermediateCueListTest, NamesThatWouldLeaveTheScenesFolderAreRefused)
{
    StartLocal();
    // A real file one level above the scenes folder, so a load or delete that followed
    // "../Outside" would find it and change what is checked below.
    WriteFile(TempPath() + "/Local/Outside.cue", ListFile({5}));
    ToLocal(tIM::M_SET_CUE_LIST, ListMessage({2}));
    mClient->ClearReceived();
    for (const char* name : {"../Outside", "a/b", ".hidden", "a\\b", "tab\tname"}) {
        ExpectError("cue list name");
        for (UWORD method : {tIM::M_SAVE_CUE_LIST, tIM::M_LOAD_CUE_LIST, tIM::M_DELETE_CUE_LIST})
            ToLocal(method, NameField(name));
        VerifyAndClearErrors();
    }
    EXPECT_TRUE(Params(mClient).empty());
    EXPECT_EQ(ReadFile(TempPath() + "/Local/Outside.cue"), ListFile({5}));
    EXPECT_EQ(Packed(mLocal->GetCueList()), (std::vector<UWORD>{2}));
    // Hidden files are listed too, since a file saved as .hidden would otherwise go unnoticed.
    EXPECT_EQ(QDir(Folder("Local")).entryList(QDir::Files | QDir::Hidden), QStringList{"Cuelist.dat"});
}

TEST_F(SceneManagerIntermediateCueListTest, SelectingTheListTurnsIndexesIntoPositions)
{
    StartLocal();
    // Two words, high byte first: current scene 3 and Go scene 8.
    ToLocal(tIM::M_SET_INDEXES, {0, 3, 0, 8});
    // An empty list: no scene at all.
    ToLocal(tIM::M_SELECT_CUE_LIST, {1});
    EXPECT_EQ(mLocal->GetCurrentSceneIndex(), 0xFFFF);
    EXPECT_EQ(mLocal->GetGoSceneIndex(), 0xFFFF);
    ToLocal(tIM::M_SELECT_CUE_LIST, {0});
    // Selecting the empty list replaced both indexes with 0xFFFF, and leaving it does not bring
    // them back, so they are set again.
    ToLocal(tIM::M_SET_INDEXES, {0, 3, 0, 8});

    ToLocal(tIM::M_SET_CUE_LIST, ListMessage({5, 8, 3}));
    ToLocal(tIM::M_SELECT_CUE_LIST, {1});
    // In the list 5, 8, 3 the current scene 3 stands at position 2 and the Go scene 8 at position
    // 1.
    EXPECT_EQ(mLocal->GetCurrentSceneIndex(), 2);
    EXPECT_EQ(mLocal->GetGoSceneIndex(), 1);
    EXPECT_EQ(mLocal->GetCurrentSceneNumber(), 3);
    // Back to numbers: the scenes stay.
    ToLocal(tIM::M_SELECT_CUE_LIST, {0});
    EXPECT_EQ(mLocal->GetCurrentSceneIndex(), 3);
    EXPECT_EQ(mLocal->GetGoSceneIndex(), 8);

    // Neither scene in the list: both at its start.
    ToLocal(tIM::M_SET_INDEXES, {0, 40, 0, 41});
    ToLocal(tIM::M_SELECT_CUE_LIST, {1});
    EXPECT_EQ(mLocal->GetCurrentSceneIndex(), 0);
    EXPECT_EQ(mLocal->GetGoSceneIndex(), 0);
    // An edit of the selected list starts it again.
    ToLocal(tIM::M_SET_INDEXES, {0, 2, 0, 2});
    ToLocal(tIM::M_SET_CUE_LIST, ListMessage({9}));
    // Position 2 would lie outside the new list of one scene, so an edit puts the index back to 0.
    EXPECT_EQ(mLocal->GetCurrentSceneIndex(), 0);
    EXPECT_EQ(mLocal->SceneIndexToNumber(0), 9);
    EXPECT_EQ(mLocal->SceneIndexToNumber(1), 0xFFFF);
}

TEST_F(SceneManagerIntermediateCueListTest, TheFileListIsReadFromTheFolderAndLongNamesAreCut)
{
    WriteFile(Folder("Local") + "A name longer than twenty.cue", ListFile({1}));
    WriteFile(Folder("Local") + "Short.cue", ListFile({2}));
    WriteFile(Folder("Local") + "Cuelist.dat", ListFile({6, 600, 7}));
    StartLocal();
    // The file holds 6, 600 and 7. The 600 is no scene and is dropped, while its neighbours are
    // kept.
    EXPECT_EQ(Packed(mLocal->GetCueList()), (std::vector<UWORD>{6, 7}));
    QStringList files = mLocal->GetCueFileList();
    // The folder gives its files in no promised order, so they are sorted here and either order is
    // accepted in the messages below.
    files.sort();
    EXPECT_EQ(files, (QStringList{"A name longer than twenty", "Short"}));
    mLocal->ReSyncCueFileList();
    Pump();
    const auto names = mClient->DataReceivedWithMethod(0x100A);
    ASSERT_EQ(names.size(), 2u);
    // The list keeps the full 25 characters, but a message carries 20 of them, which ends the name
    // at the first letter of twenty.
    EXPECT_TRUE(names[0] == NameField("A name longer than t") || names[1] == NameField("A name longer than t"));
    EXPECT_EQ(mClient->ReceivedWithMethod(0x1009).size(), 1u);

    // A show's restored files: read, announced as changed, and the name and flag taken.
    WriteFile(Folder("Local") + "Cuelist.dat", ListFile({3}));
    mClient->ClearReceived();
    mLocal->CuelistFilesRestored("Short", true);
    Pump();
    EXPECT_EQ(Packed(mLocal->GetCueList()), (std::vector<UWORD>{3}));
    EXPECT_STREQ(mLocal->GetLoadedCueListName(), "Short");
    EXPECT_TRUE(mLocal->IsCueListDirty());
    // One message for each of the three files in the folder: the current list and the two named
    // ones.
    EXPECT_EQ(mClient->ReceivedWithMethod(0x100E).size(), 3u);
}
