#pragma once
// Binds a control's signal to a menu handler's request for one of its forms.
#include "Common/Qt/QZTypes.h"

#include <QObject>
#include <QPointer>

class QWidget;
class cMenuHandlerBase;

class cChangeMenuLayerWrapper : public QObject
{
    Q_OBJECT
public:
    // `signal` as SIGNAL() spells it.
    cChangeMenuLayerWrapper(QWidget* source, const char* signal, UBYTE formIndex, cMenuHandlerBase* handler);

    void Disconnect();
    UBYTE GetFormIndex() const { return mFormIndex; }

public slots:
    void ChangeLayerNow();

private:
    QPointer<QWidget> mSource;
    UBYTE mFormIndex;
    cMenuHandlerBase* mHandler;
};
