#pragma once
// The "FX Unit" page: the front panel of the FX unit that feeds the selected
// FX send or FX return, with that unit's library browser in the corner.
// Panels are made when first needed and kept; a unit that changes effect
// type has its panel reset, replaced at once when on screen, or discarded to
// be made again when next needed. Other kinds of channel leave the page on
// its last unit.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QSet>

#include <array>
#include <functional>

class QTimer;
class cChannel;
class cFXControlUnitBase;
class cFXLibraryForm;
class cFXRack;
class cFXUnit;
class cTabWidget;

class cFXUnitForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kNumberOfFXUnits = 16;
    // How long a panel on screen waits for the system builder to finish its
    // links before it is replaced all the same.
    static constexpr qint64 kBuilderWaitLimitMs = 2000;
    using tClock = std::function<qint64()>;

    // The tab widget is the processing screen's.
    explicit cFXUnitForm(cTabWidget* tabWidget);

    void AboutToHideForm() override;
    void AboutToShowForm() override;

    UBYTE GetFXUnitNumber() const { return mFXUnitNumber; }
    cChannel* GetChannel() const { return mChannel; }
    cFXControlUnitBase* GetPanel(UBYTE unit) const { return unit < kNumberOfFXUnits ? mPanels[unit] : nullptr; }
    cFXLibraryForm* GetLibraryForm() const { return mLibraryForm; }
    bool IsWaitingForBuilder() const { return !mPendingUnits.isEmpty(); }

    // Test seam: the clock of the builder wait; an empty one restores the real one.
    static void SetClockForTests(tClock clock);

public slots:
    void ChangeChannel(cChannel* Channel);
    void IFXDSPProgTypeChanged(cFXUnit* FXUnit);
    void TabChanged();
    // Carries out the changes that waited for the builder, once it is idle or
    // the wait is over.
    void CheckPendingTypeChanges();

private:
    cFXControlUnitBase* BuildPanel(UBYTE unit);
    void ShowPanel(UBYTE unit);
    void DiscardPanel(UBYTE unit);
    void ResetOrReplacePanel(UBYTE unit);

    cFXRack* mFXRack;
    UBYTE mFXUnitNumber = 0;
    cChannel* mChannel = nullptr;
    std::array<cFXControlUnitBase*, kNumberOfFXUnits> mPanels{};
    cFXLibraryForm* mLibraryForm;
    QSet<UBYTE> mPendingUnits;
    qint64 mWaitStart = 0;
    QTimer* mBuilderWaitTimer;
};
