#pragma once
// A check both dynamics pages share: their side-chain filter fields select
// their band of the side-chain graph.
#include <gtest/gtest.h>

// The field that takes the screen rotary selects its band (low pass 1, high
// pass 0); losing the rotary selects nothing new.
template <typename tField, typename tGraph>
void ExpectSideChainFieldsSelectTheirBands(tField* lowPass, tField* highPass, tGraph* sideChain)
{
    emit lowPass->ConnectionChanged(true);
    EXPECT_EQ(sideChain->GetSelectedBand(), 1);
    emit highPass->ConnectionChanged(true);
    EXPECT_EQ(sideChain->GetSelectedBand(), 0);
    emit lowPass->ConnectionChanged(false);
    EXPECT_EQ(sideChain->GetSelectedBand(), 0);
}
