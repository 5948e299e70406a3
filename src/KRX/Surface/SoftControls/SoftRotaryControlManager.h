#pragma once
// "Soft Rotaries Control Manager": the six pages of the soft rotaries beside
// the surface's two touch screens (three processing pages, three settings
// pages, each an upper and a lower block of three rotaries). It keeps them in
// the storage image, hands each page to the objects linked to its parameter
// (0x1000 to 0x1002 processing, 0x1003 to 0x1005 settings), takes changed pages
// from them, and takes part in scenes through its status block.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Surface/SoftPage.h"
#include "QZNet/Core/NetObject.h"

class cNonVolatileStorageManager;

class cSoftRotaryControlManager : public cNetObject
{
public:
    static constexpr int kNumberOfPages = 3;
    static constexpr UWORD kNumberOfParameters = 2 * kNumberOfPages;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusSize = 1 + 2 * kNumberOfPages * sSoftPage::kMessageSize;

    explicit cSoftRotaryControlManager(cNonVolatileStorageManager& storage);
    ~cSoftRotaryControlManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void LoadDefaults();
    void SetRecallFilter(bool on) { mRecallFilter = on; }
    bool GetRecallFilter() const { return mRecallFilter; }
    void InformObjectsOfNewSettings();
    // False (logged, nothing stored) for a message shorter than a page.
    bool SetProcessingSoftPage(cQZNetMessage& message, int page);
    bool SetSettingsSoftPage(cQZNetMessage& message, int page);
    // False (logged, nothing changed or sent) for another version or a short block.
    bool SetStatus(cQZNetMessage& message);
    void PackStatus(cQZNetMessage& message) const;

    // Page n of the processing area (parameter 0x1000 + n) or, from 3 on, of the settings area.
    sSoftPage GetPage(int parameterIndex) const;

    static void PackSoftControlBlock(cQZNetMessage& message, UWORD& position, const sSoftControlBlock& block);
    static sSoftControlBlock UnpackSoftControlBlock(const cQZNetMessage& message, UWORD& position);

private:
    UBYTE* PageStorage(int parameterIndex) const;
    void StorePage(int parameterIndex, const sSoftPage& page);
    bool SetPage(cQZNetMessage& message, int parameterIndex);
    void PackPage(cQZNetMessage& message, UWORD& position, int parameterIndex) const;

    UWORD* mSentinelA;
    UBYTE* mProcessingPages;
    UBYTE* mSettingsPages;
    UWORD* mSentinelB;
    bool mRecallFilter;
    cQZNetMessage mOutgoing;
};
