#pragma once
// The process-wide owner of the current mix-rack discovery object: the local
// rack at start, a real one once the editor connects to it.
#include <QObject>

class cApplicationStageboxInterface;
class cStageBoxDiscoveryObjectBase;

class cDiscovery : public QObject
{
public:
    static constexpr const char* kStageBoxDiscoveryObjectName = "StageBox Discovery Object";
    static constexpr unsigned long kRetryLimit = 12;

    static cDiscovery* Instance();
    static void DeleteInstance();

    // Replaces the current discovery object by one for the host ("" for the local rack).
    void Connect(const char* host, cApplicationStageboxInterface* application, bool createChannelSelector);
    cStageBoxDiscoveryObjectBase* GetStageBoxDiscoveryObject() const { return mStageBoxDiscoveryObject; }

private:
    cDiscovery() = default;
    ~cDiscovery() override;

    cStageBoxDiscoveryObjectBase* mStageBoxDiscoveryObject = nullptr;
};
