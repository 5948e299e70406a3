/*
 * Forwards signals of the source widget to the handler as requests for the form index given at
 * construction.
 */
#include "KRX/KRXQtGUIComponents/ChangeMenuLayerWrapper.h"

#include "KRX/KRXQtGUIComponents/MenuHandlerBase.h"

#include <QWidget>

cChangeMenuLayerWrapper::cChangeMenuLayerWrapper(QWidget* source, const char* signal, UBYTE formIndex,
                                                 cMenuHandlerBase* handler)
    : QObject(source), mSource(source), mFormIndex(formIndex), mHandler(handler)
{
    Connect(signal);
}

cChangeMenuLayerWrapper::~cChangeMenuLayerWrapper()
{
    Disconnect();
}

void cChangeMenuLayerWrapper::Connect(const char* signal)
{
    if (mSource && signal)
        connect(mSource.data(), signal, this, SLOT(ChangeLayerNow()));
}

void cChangeMenuLayerWrapper::Disconnect()
{
    // While the widget's destructor deletes this child the QPointer already reads null, so the
    // dying widget is not touched.
    if (mSource)
        mSource->disconnect(this);
}

void cChangeMenuLayerWrapper::ChangeLayerNow()
{
    if (mHandler)
        mHandler->RequestFormChange(mFormIndex);
}
