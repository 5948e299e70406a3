#include "KRX/KRXQtGUIComponents/ChangeMenuLayerWrapper.h"

#include "KRX/KRXQtGUIComponents/MenuHandlerBase.h"

#include <QWidget>

cChangeMenuLayerWrapper::cChangeMenuLayerWrapper(QWidget* source, const char* signal, UBYTE formIndex,
                                                 cMenuHandlerBase* handler)
    : QObject(nullptr), mSource(source), mFormIndex(formIndex), mHandler(handler)
{
    if (source)
        connect(source, signal, this, SLOT(ChangeLayerNow()));
}

void cChangeMenuLayerWrapper::Disconnect()
{
    if (mSource)
        mSource->disconnect(this);
}

void cChangeMenuLayerWrapper::ChangeLayerNow()
{
    if (mHandler)
        mHandler->RequestFormChange(mFormIndex);
}
