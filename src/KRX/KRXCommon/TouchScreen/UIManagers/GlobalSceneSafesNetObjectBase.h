#pragma once
// What the two global scene safes mirrors share: one flag per parameter, each
// item's own method mapped to the safe manager's method of the same item, the
// two-way links made in a fixed order, sends from the GUI thread, and the one
// call that tells the listener every link is made.
#include "KRX/KRXCommon/TouchScreen/UIManagers/GlobalSceneSafesNetObjectListener.h"
#include "QZNet/Core/NetObject.h"

#include <atomic>
#include <memory>
#include <vector>

class cGlobalSceneSafesNetObjectBase : public cNetObject
{
public:
    // Queues a two-way link with sync from the manager to this object for
    // every item, in the object's order.
    void CreateAssignments(const char* managerPath, UBYTE remove);

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool AreAllLinksMade() const { return mAllLinksMade.load(std::memory_order_relaxed); }
    // The manager's method of the item this object carries under `ownMethod`;
    // 0 when none.
    UWORD GetManagerMethod(UWORD ownMethod) const;

protected:
    // The item families; what a report of each tells the listener is the
    // derived object's business.
    enum eFamily : UBYTE {
        eNoItem,
        eInputItem,
        eFXItem,
        eFXReturnItem,
        eFXSendItem,
        eMixItem,
        eDCAItem,
        eOtherItem,
        eIPControllerItem,
        ePreampItem,
        eExpanderPreampItem,
        eSoftKeyItem,
        eMIDIStripItem,
    };
    struct sItem
    {
        eFamily mFamily = eNoItem;
        UBYTE mType = 0;
        UBYTE mIndex = 0;
        UWORD mManagerMethod = 0;
        bool mSyncAnswered = false; // answers a subscriber's sync link
    };

    cGlobalSceneSafesNetObjectBase(const char* name, UWORD numberOfParameters,
                                   cGlobalSceneSafesNetObjectListener* listener);
    ~cGlobalSceneSafesNetObjectBase() override;

    // Describes the item carried under `ownMethod`.
    void DefineItem(UWORD ownMethod, eFamily family, UBYTE type, UBYTE index, UWORD managerMethod,
                    bool syncAnswered = false);
    // The own methods in link order, and the method whose first report means
    // every link is made.
    virtual std::vector<UWORD> LinkOrder() const = 0;
    virtual UWORD LastLinkParameter() const = 0;
    // Tells the listener of one reported flag.
    virtual void Report(const sItem& item, bool safe) = 0;

    bool GetFlag(UWORD ownMethod) const;
    // Stores the flag and sends it to the manager and every other subscriber.
    void SetFlag(UWORD ownMethod, bool safe);
    // Logs and refuses an index at or above `count`.
    bool CheckIndex(const char* what, int index, int count) const;

    cGlobalSceneSafesNetObjectListener* mListener;

private:
    std::vector<sItem> mItems;
    std::unique_ptr<std::atomic<UBYTE>[]> mFlags;
    std::atomic<bool> mAllLinksMade{false};
};
