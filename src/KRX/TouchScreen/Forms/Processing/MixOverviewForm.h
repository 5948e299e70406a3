#pragma once
// The "Overview" tab of a mix: external input, PEQ, GEQ, compressor, insert
// and delay as read-only blocks. The blocks follow the selection themselves;
// touching one opens its tab.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cCompressorOverviewForm;
class cDelayOverviewForm;
class cGEQOverviewForm;
class cInsertOverviewForm;
class cPEQOverviewForm;
class cPreampOverviewForm;
class cProcessingForm;

class cMixOverviewForm : public cFormBase
{
    Q_OBJECT
public:
    cMixOverviewForm(cProcessingForm* screen, QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

    cProcessingForm* GetScreen() const { return mScreen; }
    cPreampOverviewForm* GetExtInBlock() const { return mExtIn; }
    cPEQOverviewForm* GetPEQBlock() const { return mPEQ; }
    cGEQOverviewForm* GetGEQBlock() const { return mGEQ; }
    cCompressorOverviewForm* GetCompressorBlock() const { return mCompressor; }
    cInsertOverviewForm* GetInsertBlock() const { return mInsert; }
    cDelayOverviewForm* GetDelayBlock() const { return mDelay; }

private:
    cProcessingForm* mScreen;
    cPreampOverviewForm* mExtIn = nullptr;
    cPEQOverviewForm* mPEQ = nullptr;
    cGEQOverviewForm* mGEQ = nullptr;
    cCompressorOverviewForm* mCompressor = nullptr;
    cInsertOverviewForm* mInsert = nullptr;
    cDelayOverviewForm* mDelay = nullptr;
};
