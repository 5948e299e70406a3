#pragma once
// Which engine parameters route one channel to another: a fixed table of
// routing records picked by a symmetric matrix of routing types, the offset
// of a pair's parameters within each record's bases, and which types can
// feed, be fed by or control which. Forms link their send level, pan,
// pre/post and on controls with the answer; a base of 0 means the pair has no
// such control.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"

#include <QList>

#include <array>

class cChannel;

struct sRoutingParams {
    enum eChannelType : SLONG {
        ROUTING_INPUT = 0,
        ROUTING_FX_RETURN = 1,
        ROUTING_GROUP = 2,
        ROUTING_AUX = 3,
        ROUTING_FX_SEND = 4,
        ROUTING_MAIN = 5,
        ROUTING_MATRIX = 6,
        ROUTING_DCA = 7,
        ROUTING_MONITOR = 8,
        ROUTING_NONE = 9,
        ROUTING_ANY_MIX = 10,
    };

    sRoutingParams() = default;
    sRoutingParams(UWORD on, UWORD level, UWORD prePost, UWORD pan, eChannelType mixType, eChannelType channelType);
    // Copies all but the alternative.
    sRoutingParams(const sRoutingParams& other);
    sRoutingParams& operator=(const sRoutingParams& other);
    ~sRoutingParams();

    static eChannelType Translate(eChannelStripType type);
    static QList<eChannelStripType> ChannelTypeToStripType(eChannelType type);
    // The offset to add to each non-zero base; the sending side's mixer name
    // goes to objectName (at least 128 characters) when given.
    int GetParamOffset(cChannel* a, cChannel* b, char* objectName) const;

    UWORD mOnBase = 0;
    UWORD mLevelBase = 0;
    UWORD mPrePostBase = 0;
    UWORD mPanBase = 0;
    eChannelType mMixType = ROUTING_NONE;
    eChannelType mChannelType = ROUTING_NONE;
    int mOffsetKind = 0;
    sRoutingParams* mAlternative = nullptr;
};

class cRoutingManager
{
public:
    static constexpr int kNumberOfRecords = 81;
    static constexpr int kNumberOfRoutingTypes = 9;
    static const UBYTE RoutingMatrix[kNumberOfRoutingTypes][kNumberOfRoutingTypes];
    static const SLONG RoutingMatrix2[kNumberOfRoutingTypes][kNumberOfRoutingTypes];

    cRoutingManager();
    virtual ~cRoutingManager() = default;

    void RefreshMixConfig();
    UBYTE GetMainMixMode() const { return mMainMixMode; }
    // A null second channel stands for the main mix.
    sRoutingParams GetRoutingInfo(cChannel* channel, cChannel* mix) const;
    std::array<UBYTE, kNumberOfRoutingTypes> GetRelevantChannels(sRoutingParams::eChannelType type) const;
    QList<eChannelStripType> GetRelevantChannelTypesIn(sRoutingParams::eChannelType type) const;
    QList<eChannelStripType> GetRelevantChannelTypesOut(sRoutingParams::eChannelType type) const;
    QList<eChannelStripType> GetRelevantChannelTypesDCA(sRoutingParams::eChannelType type) const;

private:
    bool IsThirdMain(cChannel* channel) const;
    void SetRecord(int number, UWORD on, UWORD level, UWORD prePost, UWORD pan, sRoutingParams::eChannelType mix,
                   sRoutingParams::eChannelType channel, int kind);
    void SetAlternative(int number, UWORD on, UWORD level, UWORD prePost, UWORD pan);

    std::array<sRoutingParams, kNumberOfRecords> mRecords;
    UBYTE mMainMixMode = 0;
};
