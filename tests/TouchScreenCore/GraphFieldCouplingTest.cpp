// The rule the compressor and gate pages share between a graph's points and
// the fields that edit them: a touched point asks for the rotary on its own
// field only, through the field's guarded request; a field taking the rotary
// names its point, and losing it or editing no point names none.
#include "KRX/TouchScreen/Forms/Processing/GraphFieldCoupling.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "support/QZTestFixture.h"

#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {

class GraphFieldCouplingTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        for (auto& field : mFields) {
            field = std::make_unique<cValueWidget>();
            // As a driver with a screen rotary to ask leaves it.
            field->SetExternalRequestsEnabled(true);
        }
        mCoupling = cGraphFieldCoupling({{0, mFields[0].get()}, {1, mFields[1].get()}, {2, mFields[2].get()}});
    }
    // How many rotary requests each field made.
    std::vector<int> RequestsAfter(int point)
    {
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (auto& field : mFields)
            spies.push_back(std::make_unique<QSignalSpy>(field.get(), &cUserControl::ConnectionRequested));
        mCoupling.PointTouched(point);
        std::vector<int> counts;
        for (auto& spy : spies)
            counts.push_back(spy->count());
        return counts;
    }

    std::unique_ptr<cValueWidget> mFields[4];
    cGraphFieldCoupling mCoupling;
};

TEST_F(GraphFieldCouplingTest, ATouchedPointAsksTheRotaryForItsOwnFieldOnly)
{
    EXPECT_EQ(RequestsAfter(0), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(RequestsAfter(2), (std::vector<int>{0, 0, 1, 0}));
    // Deselection (-1) and points the graph has but no field edits ask nothing.
    EXPECT_EQ(RequestsAfter(-1), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(RequestsAfter(3), (std::vector<int>{0, 0, 0, 0}));
    // A field that may not take the rotary now stays unbound.
    mFields[1]->SetExternalRequestsEnabled(false);
    EXPECT_EQ(RequestsAfter(1), (std::vector<int>{0, 0, 0, 0}));
    mFields[1]->SetExternalRequestsEnabled(true);
    mFields[1]->SetExternalControlSuspended(true);
    EXPECT_EQ(RequestsAfter(1), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(GraphFieldCouplingTest, AFieldTakingTheRotaryNamesItsPoint)
{
    struct sCase {
        const QObject* field;
        bool connected;
        int point;
    };
    for (const sCase& c : {sCase{mFields[0].get(), true, 0}, sCase{mFields[2].get(), true, 2},
                           sCase{mFields[1].get(), true, 1}, sCase{mFields[1].get(), false, -1},
                           sCase{mFields[3].get(), true, -1}, sCase{nullptr, true, -1}})
        EXPECT_EQ(mCoupling.PointToMark(c.field, c.connected), c.point);
    // The fields come back in the order given, for connecting their signals.
    const QVector<cValueWidget*> fields = mCoupling.Fields();
    ASSERT_EQ(fields.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(fields[i], mFields[i].get());
    EXPECT_TRUE(cGraphFieldCoupling().Fields().isEmpty());
    EXPECT_EQ(cGraphFieldCoupling().PointToMark(mFields[0].get(), true), -1);
}

} // namespace
