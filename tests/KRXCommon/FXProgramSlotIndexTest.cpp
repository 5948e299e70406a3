#include "KRX/KRXCommon/FX/FXProgramSlotIndex.h"

#include "support/QZTestFixture.h"

#include <set>
#include <string>

namespace {

using FXProgramSlotIndexTest = cTraceTest;

bool SameType(const sIFXDSPParameterType& a, const sIFXDSPParameterType& b)
{
    return a.meType == b.meType && std::string(a.mName) == b.mName && a.mMin == b.mMin && a.mMax == b.mMax &&
           a.meFormat == b.meFormat;
}

} // namespace

// The index answers every query as the table does, for every program, slot,
// type and sub-type the table holds; one index is rebuilt over all programs,
// so an entry left from the program before would show.
TEST_F(FXProgramSlotIndexTest, AnswersAsTheTableForEveryProgram)
{
    cFXProgramSlotIndex index;
    for (int p = cFXProgramDefine::kNumberOfPrograms - 1; p >= 0; --p) {
        const eIFXDSPProgType program = eIFXDSPProgType(p);
        index.Build(program);
        ASSERT_EQ(index.GetProgram(), program);
        ASSERT_TRUE(index.IsIndexed());
        std::set<std::pair<int, int>> held;
        for (UWORD slot = 0; slot < cFXProgramDefine::kNumberOfSlots + 2; ++slot) {
            const sIFXCCParameter expected = cFXProgramDefine::GetIFXParameter(program, slot);
            EXPECT_TRUE(index.Parameter(slot) == expected) << p << "/" << slot;
            EXPECT_TRUE(SameType(index.TypeOf(slot), cFXProgramDefine::GetParameterType(program, slot)))
                << p << "/" << slot;
            const sIFXDSPParameterType* known = index.KnownTypeOf(slot);
            EXPECT_EQ(known != nullptr, slot < cFXProgramDefine::kNumberOfSlots) << p << "/" << slot;
            if (known) {
                EXPECT_TRUE(SameType(*known, cFXProgramDefine::GetParameterType(expected))) << p << "/" << slot;
            }
            if (slot < cFXProgramDefine::kNumberOfSlots) {
                held.insert({expected.meType, expected.meSubType});
                EXPECT_EQ((index.HeldSlots() >> slot) & 1, expected.meType != IFX_PARAM_NULL ? 1u : 0u)
                    << p << "/" << slot;
            }
        }
        for (int t = 0; t < cFXProgramDefine::kNumberOfParameterTypes; ++t) {
            const eIFXDSPParamType type = eIFXDSPParamType(t);
            int first = cFXProgramDefine::kNumberOfSlots;
            for (int slot = cFXProgramDefine::kNumberOfSlots - 1; slot >= 0; --slot)
                if (cFXProgramDefine::GetIFXParameter(program, UWORD(slot)).meType == type)
                    first = slot;
            EXPECT_EQ(index.FirstOfType(type), first) << p << "/" << t;
        }
        for (const auto& h : held) {
            const eIFXDSPParamType type = eIFXDSPParamType(h.first);
            const eIFXDSPParamSubType subType = eIFXDSPParamSubType(h.second);
            ASSERT_TRUE(index.Has(type, subType)) << p << "/" << h.first << "/" << h.second;
            EXPECT_EQ(index.Index(type, subType), cFXProgramDefine::GetParameterIndex(program, type, subType))
                << p << "/" << h.first << "/" << h.second;
        }
        // A sub-type the program does not hold with a type it does.
        const sIFXCCParameter first = cFXProgramDefine::GetIFXParameter(program, 0);
        const eIFXDSPParamSubType foreign = eIFXDSPParamSubType(255);
        EXPECT_EQ(index.Has(first.meType, foreign), cFXProgramDefine::HasParameterIndex(program, first.meType, foreign));
    }
}

TEST_F(FXProgramSlotIndexTest, MissesAndProgramsBeyondTheTableAreLoggedAsTheTableLogsThem)
{
    cFXProgramSlotIndex index;
    index.Build(IFX_PROG_FLANGER);
    // Not held: logged, slot 0 answered.
    ExpectError("ParameterType 2: ");
    EXPECT_EQ(index.Index(eIFXDSPParamType(2), IFX_SUBTYPE_NONE), 0);
    EXPECT_FALSE(index.Has(eIFXDSPParamType(2), IFX_SUBTYPE_NONE));
    EXPECT_EQ(index.FirstOfType(eIFXDSPParamType(2)), cFXProgramDefine::kNumberOfSlots);
    // Types beyond the type table.
    EXPECT_EQ(index.FirstOfType(eIFXDSPParamType(-3)), cFXProgramDefine::kNumberOfSlots);
    EXPECT_EQ(index.FirstOfType(eIFXDSPParamType(900)), cFXProgramDefine::kNumberOfSlots);
    EXPECT_EQ(index.FirstOfType(eIFXDSPParamType(cFXProgramDefine::kNumberOfParameterTypes)),
              cFXProgramDefine::kNumberOfSlots);
    VerifyAndClearErrors();

    for (int p : {-1, int(cFXProgramDefine::kNumberOfPrograms)}) {
        index.Build(eIFXDSPProgType(p));
        EXPECT_FALSE(index.IsIndexed());
        EXPECT_EQ(index.KnownTypeOf(3), nullptr);
        EXPECT_EQ(index.HeldSlots(), 0u);
        ExpectError("FX program type " + std::to_string(p) + " is not valid");
        ExpectError("SubType 0x0 not matched");
        EXPECT_TRUE(index.Parameter(3) == cFXProgramDefine::GetIFXParameter(IFX_PROG_EMPTY_RACK, 48));
        EXPECT_FALSE(index.Has(eIFXDSPParamType(33), IFX_SUBTYPE_NONE));
        EXPECT_EQ(index.Index(eIFXDSPParamType(33), IFX_SUBTYPE_NONE), 0);
        EXPECT_EQ(index.FirstOfType(eIFXDSPParamType(33)), cFXProgramDefine::kNumberOfSlots);
        EXPECT_EQ(ErrorCount("is not valid"), 3) << "one trace per query, as the table gives";
        VerifyAndClearErrors();
    }
}
