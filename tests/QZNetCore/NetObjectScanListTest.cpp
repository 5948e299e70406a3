// The scan lists' order, holes and walks: objects are only compared, never
// reached, so stand-in addresses do.
#include "QZNet/Core/NetObjectScanList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class NetObjectScanListTest : public ::testing::Test
{
protected:
    cNetObject* At(int i) { return reinterpret_cast<cNetObject*>(&mStandIns[i]); }
    std::vector<int> Visited()
    {
        std::vector<int> order;
        mList.Walk([&](cNetObject* object) { order.push_back(int(reinterpret_cast<char*>(object) - mStandIns)); });
        return order;
    }

    char mStandIns[1000] = {};
    cNetObjectScanList mList;
};

TEST_F(NetObjectScanListTest, RemovalsKeepTheOrderOfAdditionAndCloseTheirHoles)
{
    for (int i = 0; i < 10; ++i)
        mList.Add(At(i));
    mList.Add(At(3)); // already there: no second visit
    for (int i : {0, 4, 9, 5})
        mList.Remove(At(i));
    // Holes stay until they are half the list, then they are closed.
    EXPECT_EQ(mList.Places(), 10u);
    mList.Remove(At(2));
    EXPECT_EQ(mList.Places(), 5u);
    mList.Remove(At(8));
    mList.Remove(At(4)); // gone already
    EXPECT_EQ(mList.Places(), 5u);
    EXPECT_EQ(Visited(), (std::vector<int>{1, 3, 6, 7}));
    EXPECT_EQ(mList.Count(), 4u);
    mList.Add(At(0));
    EXPECT_EQ(Visited(), (std::vector<int>{1, 3, 6, 7, 0}));
}

TEST_F(NetObjectScanListTest, AWalkSkipsWhatItRemovesAndVisitsWhatItAdds)
{
    for (int i = 0; i < 6; ++i)
        mList.Add(At(i));
    std::vector<int> order;
    mList.Walk([&](cNetObject* object) {
        const int i = int(reinterpret_cast<char*>(object) - mStandIns);
        order.push_back(i);
        if (i == 1) {
            for (int gone : {0, 2, 3, 4})
                mList.Remove(At(gone));
            mList.Add(At(7));
        }
    });
    EXPECT_EQ(order, (std::vector<int>{0, 1, 5, 7}));
    // The walk left its holes for afterwards: they are closed now.
    EXPECT_EQ(mList.Places(), 3u);
    EXPECT_EQ(Visited(), (std::vector<int>{1, 5, 7}));
}

TEST_F(NetObjectScanListTest, TakingEveryObjectDownOneByOneLeavesItEmpty)
{
    for (int i = 0; i < 1000; ++i)
        mList.Add(At(i));
    for (int i = 0; i < 1000; i += 2)
        mList.Remove(At(i));
    std::vector<int> odd;
    for (int i = 1; i < 1000; i += 2)
        odd.push_back(i);
    EXPECT_EQ(Visited(), odd);
    for (int i = 999; i > 0; i -= 2)
        mList.Remove(At(i));
    EXPECT_EQ(mList.Count(), 0u);
    EXPECT_EQ(mList.Places(), 0u);
    EXPECT_TRUE(Visited().empty());
}

} // namespace
