#pragma once
// Follows a channel's compressor type: the compressor pages change skin and
// controls with it.
#include "KRX/KRXQtGUIComponents/CompressType.h"
#include "KRX/KRXQtGUIComponents/ModelTypeWatcher.h"

class cCompressorTypeWatcher : public cModelTypeWatcher
{
    Q_OBJECT
    Q_PROPERTY(CompressTypes::eCompressType compressorType READ GetCompressorType NOTIFY compressorTypeChanged)
public:
    static constexpr eCompressType kStartType = CompressTypes::eCompressManualRMS;

    cCompressorTypeWatcher(const char* name, QObject* parent);

    eCompressType GetCompressorType() const { return eCompressType(Value()); }

signals:
    void compressorTypeChanged();

protected:
    void EmitValueChanged() override { emit compressorTypeChanged(); }
};
