// The East and West panels' scene list over the holder's real scene client,
// with the surface's scene intermediary as a recording stand-in: the cue list
// and all scenes, the marks, what a selection and a touch send, header
// changes and swipes.
#include "ChannelModelTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXQtGUIComponents/ScenesListboxWidget.h"
#include "KRX/TouchScreen/Forms/EastWestSettingsSceneList.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "support/ProbeNetObject.h"

#include <QSignalSpy>

#include <memory>

namespace {

using tClient = cSceneManagerIntermediateClient;

class EastWestSceneListTest : public cChannelModelTest
{
protected:
    void DestroyObjects() override
    {
        mList.reset();
        cChannelModelTest::DestroyObjects();
    }
    cEastWestSettingsSceneList* Make(bool east)
    {
        mList = std::make_unique<cEastWestSettingsSceneList>(east, east, QRect(0, 0, 112, 541),
                                                             east ? "EAST_MAIN" : "WEST_MAIN",
                                                             east ? "East Page 3 Scenes List" : "West Settings Form Scenes List",
                                                             nullptr);
        Settle();
        return mList.get();
    }
    cProbeNetObject* Intermediary() const { return mPeers->mEngineClientPeers.mIntermediary; }
    void Settle()
    {
        LinkAll();
        Pump();
        QCoreApplication::processEvents();
        Pump();
        QCoreApplication::processEvents();
    }
    void ReportCues(const std::vector<UWORD>& cues)
    {
        std::vector<UBYTE> bytes(1000, 0xFF);
        for (size_t i = 0; i < cues.size(); ++i) {
            bytes[2 * i] = UBYTE(cues[i] >> 8);
            bytes[2 * i + 1] = UBYTE(cues[i] & 0xFF);
        }
        Intermediary()->SetParameter(tClient::P_CUE_LIST, bytes, true);
        Settle();
    }
    void ReportCueListSelected(bool selected)
    {
        Intermediary()->SetParameter(tClient::P_CUE_LIST_SELECTED, {UBYTE(selected)}, true);
        Settle();
    }
    void ReportIndexes(UWORD current, UWORD go)
    {
        std::vector<UBYTE> indexes;
        for (UWORD w : {current, current, go, go}) {
            indexes.push_back(UBYTE(w >> 8));
            indexes.push_back(UBYTE(w & 0xFF));
        }
        Intermediary()->SetParameter(tClient::P_INDEXES, indexes, true);
        Settle();
    }
    QStringList Shown() const
    {
        QStringList texts;
        for (int i = 0; i < mList->GetList()->GetItemCount(); ++i)
            texts << mList->GetList()->GetItemDescriptionAtIndex(i);
        return texts;
    }
    // What the list asked of the surface since the last clear, as "method:data".
    QStringList Requests()
    {
        Pump();
        QStringList out;
        for (const cQZNetMessage& m : Intermediary()->Received())
            if (m.mMethod >= 256 && m.mMethod < 300) {
                QString text = QString::number(m.mMethod);
                const std::vector<UBYTE> data = cProbeNetObject::Bytes(m);
                if (!data.empty())
                    text += ":";
                for (UBYTE b : data)
                    text += QString::asprintf("%02X", b);
                out << text;
            }
        Intermediary()->ClearReceived();
        return out;
    }
    void Select(int row, bool indexChanged)
    {
        mList->GetList()->SetSelectedIndex(row);
        Settle();
        Intermediary()->ClearReceived();
        mList->SelectedSceneChanged(indexChanged);
    }
    std::unique_ptr<cEastWestSettingsSceneList> mList;
};

TEST_F(EastWestSceneListTest, TheCueListAndAllScenesFollowTheClient)
{
    ReportCues({5, 2, 9});
    ReportCueListSelected(true);
    Make(true);
    EXPECT_TRUE(mList->IsCueListShown());
    const QStringList cues = Shown();
    ASSERT_EQ(cues.size(), 3);
    EXPECT_TRUE(cues[0].startsWith("6) "));
    EXPECT_TRUE(cues[1].startsWith("3) "));
    EXPECT_TRUE(cues[2].startsWith("10) "));
    // The surface control that scrolls the list reaches it by its name.
    EXPECT_EQ(mList->GetList()->objectName(), "East Page 3 Scenes List");

    // A new cue list while it is shown rebuilds the list.
    ReportCues({7});
    EXPECT_EQ(Shown().size(), 1);
    mList->GetList()->SetSelectedIndex(0);
    EXPECT_EQ(mList->GetSelectedSceneNumber(), 7);

    ReportCueListSelected(false);
    EXPECT_FALSE(mList->IsCueListShown());
    EXPECT_EQ(Shown().size(), 500);
    EXPECT_TRUE(Shown()[499].startsWith("500) "));
    // Under all scenes a cue change leaves the shown list alone.
    ReportCues({1, 2});
    EXPECT_EQ(Shown().size(), 500);
    ReportCueListSelected(true);
    EXPECT_EQ(Shown().size(), 2);
}

// A cue the surface reports past the last scene has no row; the last scene
// itself is a cue like any other.
TEST_F(EastWestSceneListTest, ACueBeyondTheLastSceneIsLeftOut)
{
    ReportCues({499, 500, 3, 0x7FFF});
    ReportCueListSelected(true);
    Make(true);
    const QStringList cues = Shown();
    ASSERT_EQ(cues.size(), 2);
    EXPECT_TRUE(cues[0].startsWith("500) "));
    EXPECT_TRUE(cues[1].startsWith("4) "));
    mList->GetList()->SetSelectedIndex(1);
    EXPECT_EQ(mList->GetSelectedSceneNumber(), 3);
}

TEST_F(EastWestSceneListTest, MarksSelectionsAndGoOnTouch)
{
    ReportIndexes(4, 6);
    Make(false);
    EXPECT_EQ(mList->GetList()->GetGoIndex(), 6);
    EXPECT_EQ(mList->GetList()->GetSelectedIndex(), 4);
    ReportIndexes(0xFFFF, 0xFFFF);
    EXPECT_EQ(mList->GetList()->GetGoIndex(), -1);
    ReportIndexes(4, 6);

    // A report without index change on the go row sends nothing; any other sends both indexes.
    Select(6, false);
    EXPECT_EQ(Requests(), QStringList());
    Select(6, true);
    EXPECT_EQ(Requests(), QStringList{"265:00060006"});
    Select(8, false);
    EXPECT_EQ(Requests(), QStringList{"265:00080008"});

    for (bool goOnTouch : {false, true}) {
        mHolder->GetPreferencesManagerClient()->SetSceneGoOnTouch(goOnTouch ? 1 : 0);
        Settle();
        Intermediary()->ClearReceived();
        emit mList->GetList()->ItemClicked();
        Settle();
        EXPECT_EQ(Requests(), goOnTouch ? QStringList{"260"} : QStringList()) << goOnTouch;
    }

    // Without a selection there is no scene number.
    mList->GetList()->SetSelectedIndex(-1);
    ExpectError("No Scene Selected");
    EXPECT_EQ(mList->GetSelectedSceneNumber(), 0xFFFF);
}

TEST_F(EastWestSceneListTest, HeadersRepaintTheirScenesAndOnlyTheEastListSwipes)
{
    ReportCues({7, 3, 7});
    Make(true);
    int changed = 0;
    for (cAbstractListItem* item : mList->findChildren<cAbstractListItem*>())
        QObject::connect(item, &cAbstractListItem::DescriptionChanged, [&changed] { ++changed; });
    mList->SceneHeaderChanged(7);
    // The scene item and both cue items of scene 8.
    EXPECT_EQ(changed, 3);

    QSignalSpy left(mList.get(), &cEastWestSettingsSceneList::SwipeLeft);
    emit mList->GetList()->SwipeLeft();
    EXPECT_EQ(left.count(), 1);

    Make(false);
    QSignalSpy westLeft(mList.get(), &cEastWestSettingsSceneList::SwipeLeft);
    QSignalSpy westRight(mList.get(), &cEastWestSettingsSceneList::SwipeRight);
    emit mList->GetList()->SwipeLeft();
    emit mList->GetList()->SwipeRight();
    EXPECT_EQ(westLeft.count() + westRight.count(), 0);
    EXPECT_FALSE(mList->DetectsSwipes());
}

} // namespace
