#pragma once
// The "Overview" tab of an input: the channel's whole chain as read-only
// blocks (preamp, filters, gate, PEQ, compressor, inserts A and B, delay).
// The blocks follow the selection themselves; touching one opens its tab.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cCompressorOverviewForm;
class cDelayOverviewForm;
class cFiltersOverviewForm;
class cGateOverviewForm;
class cInsertOverviewForm;
class cPEQOverviewForm;
class cPreampOverviewForm;
class cProcessingForm;

class cInputOverviewForm : public cFormBase
{
    Q_OBJECT
public:
    cInputOverviewForm(cProcessingForm* screen, QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

    cProcessingForm* GetScreen() const { return mScreen; }
    cPreampOverviewForm* GetPreampBlock() const { return mPreamp; }
    cFiltersOverviewForm* GetFiltersBlock() const { return mFilters; }
    cGateOverviewForm* GetGateBlock() const { return mGate; }
    cPEQOverviewForm* GetPEQBlock() const { return mPEQ; }
    cCompressorOverviewForm* GetCompressorBlock() const { return mCompressor; }
    cInsertOverviewForm* GetInsertABlock() const { return mInsertA; }
    cInsertOverviewForm* GetInsertBBlock() const { return mInsertB; }
    cDelayOverviewForm* GetDelayBlock() const { return mDelay; }

private:
    cProcessingForm* mScreen;
    cPreampOverviewForm* mPreamp = nullptr;
    cFiltersOverviewForm* mFilters = nullptr;
    cGateOverviewForm* mGate = nullptr;
    cPEQOverviewForm* mPEQ = nullptr;
    cCompressorOverviewForm* mCompressor = nullptr;
    cInsertOverviewForm* mInsertA = nullptr;
    cInsertOverviewForm* mInsertB = nullptr;
    cDelayOverviewForm* mDelay = nullptr;
};
