#pragma once
// Owns the one form of one menu: creates it when first needed and asks the
// dialog to show it, after the shown form has agreed to be left.
#include "KRX/KRXQtGUIComponents/TouchScreenType.h"

#include <QList>
#include <QObject>

class cChangeMenuLayerWrapper;
class cFormHolder;
class cMenuHandlerParent;

class cMenuHandlerBase : public QObject
{
    Q_OBJECT
public:
    cMenuHandlerBase(cMenuHandlerParent* parent, eTouchScreenType type);
    ~cMenuHandlerBase() override;

    // Creates the form and its holder on the first call, stores the holder in
    // mCurrentFormHolder and returns it; later calls return the same holder.
    virtual cFormHolder* GetCurrentForm() = 0;
    virtual void SetCurrentForm(UBYTE formIndex);
    virtual void ResetStateToDefault() = 0;

    // Asks the shown form whether it may be left for `formIndex`.
    void RequestFormChange(int formIndex);
    void ClearChangeMenuLayerWrappers();

    UBYTE GetCurrentFormIndex() const { return mCurrentFormIndex; }
    cFormHolder* GetCurrentFormHolder() const { return mCurrentFormHolder; }
    eTouchScreenType GetTouchScreenType() const { return mTouchScreenType; }

protected:
    UBYTE mCurrentFormIndex = 0;
    QList<cChangeMenuLayerWrapper*> mChangeMenuLayerWrappers;
    cMenuHandlerParent* mParent;
    cFormHolder* mCurrentFormHolder = nullptr;
    eTouchScreenType mTouchScreenType;
};
