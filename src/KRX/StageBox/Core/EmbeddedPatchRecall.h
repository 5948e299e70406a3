#pragma once
// "Embedded Scene Recall": the settings of one embedded recall record (scene
// or patch number, delay, target unit). A scene store reads them; a scene
// recall sends a record back, which starts a worker that recalls that number
// on the named unit (another unit found by discovery, or "Local Unit").
#include "KRX/StageBox/Core/EmbeddedPatchRecallWorker.h"
#include "QZNet/Core/NetObject.h"

#include <QString>

#include <functional>
#include <vector>

class cMultiUnitFinder;

class cEmbeddedPatchRecall : public cNetObject
{
public:
    static constexpr UWORD M_SET_SETTINGS = 256;
    static constexpr int kUnitNameLength = 16;
    // Workers running at once; more records in one recall are refused.
    static constexpr size_t kMaxWorkers = 32;

    cEmbeddedPatchRecall(const cMultiUnitFinder* finder = nullptr);
    ~cEmbeddedPatchRecall() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;

    eBoxType ConvertNameAddrToHostAddr(const char* name, QHostAddress& address) const;
    // This rack's unit name as it is now (it can be renamed while running);
    // a record naming it recalls nothing.
    void SetOwnUnitName(std::function<QString()> name) { mOwnUnitName = std::move(name); }
    void SetUnitFinder(const cMultiUnitFinder* finder) { mFinder = finder; }
    const std::vector<cEmbeddedPatchRecallWorker*>& GetWorkers() const { return mWorkers; }

private:
    void SetStatus(const cQZNetMessage& message);
    void GetStatus(const cQZNetMessage& request);
    void SetSettings(const cQZNetMessage& message);
    // Reads a terminated name of at most kUnitNameLength characters; false when none.
    static bool ReadName(const cQZNetMessage& message, int offset, char (&name)[kUnitNameLength + 1]);

    std::vector<cEmbeddedPatchRecallWorker*> mWorkers;
    UWORD mNumber = 0;
    UWORD mDelay = 0;
    char mUnitName[kUnitNameLength + 1] = {};
    const cMultiUnitFinder* mFinder;
    std::function<QString()> mOwnUnitName;
};
