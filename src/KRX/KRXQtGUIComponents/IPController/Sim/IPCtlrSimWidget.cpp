/*
 * Assembles the simulated controller: the constructor registers types and resources, sizes the
 * widget and calls SetupQML, which makes the back ends and then loads the model's QML file. The
 * back ends call back into this widget for their names, the model and the manager, so those
 * members must be set before SetupQML runs. On destruction the QML goes first and the drivers
 * after it.
 */
#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimResources.h"
#include "KRX/KRXQtGUIComponents/ProjectResources.h"

#include <QColor>
#include <QQmlContext>
#include <QUrl>

namespace IPCtlrSimWidgetLocal {
// The share of the design width one strip takes, by model.
constexpr double kLumo6StripShare = 0.125;
// Eight strips take 8 * 0.1 = 0.8 of the width, the six of a Lumo6 6 * 0.125 = 0.75.
constexpr double kLumo8StripShare = 0.1;
const QColor kActiveColour(247, 173, 52);
} // namespace IPCtlrSimWidgetLocal

cIPCtlrSimWidget::cIPCtlrSimWidget(eIPControllerType model, QSize size, float scale, QString prefix,
                                   cExternalControllerManagerBase* manager, QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent), cIPCtlrSimNames(model, prefix), mSize(size), mScale(scale),
      mManager(manager), mChannelStrips(nullptr), mUtilityStrip(nullptr), mBrightnessDriver(nullptr)
{
    setFocusPolicy(Qt::NoFocus);
    // The pointer types are registered under the names the Q_PROPERTY lines use, before the QML
    // that reads those properties is loaded.
    qRegisterMetaType<QQmlObjectListModel<cIPCtlrSimChannelStripBackend>*>(
        "QQmlObjectListModel<cIPCtlrSimChannelStripBackend>*");
    qRegisterMetaType<cIPCtlrSimUtilityStripBackend*>("cIPCtlrSimUtilityStripBackend*");
    qRegisterMetaType<cQtSignalSlotIPCtlrBrightnessDriver*>("cQtSignalSlotIPCtlrBrightnessDriver*");
    InitIPCtlrSimResources();
    // The pots and the fader knob are the project's own pictures.
    InitProjectResources();
    resize(int(size.width() * scale), int(size.height() * scale));
    SetupQML();
    show();
}

cIPCtlrSimWidget::~cIPCtlrSimWidget()
{
    // The picture goes before what it shows: no binding reads a driver gone.
    QQuickWidget::setSource(QUrl());
    // Made without a parent, so it is deleted by hand; it is null for an unknown model, which
    // delete accepts. The strips and the utility strip go later, as children of the widget.
    delete mBrightnessDriver;
}

cIPCtlrSimChannelStripBackend* cIPCtlrSimWidget::GetChannelStrip(int index) const
{
    // The list itself is null when the model was unknown, so it is tested before its count.
    return mChannelStrips && index >= 0 && index < mChannelStrips->count() ? mChannelStrips->at(index) : nullptr;
}

void cIPCtlrSimWidget::SetupQML()
{
    using namespace IPCtlrSimWidgetLocal;
    const char* file = nullptr;
    double stripShare = 0.0;
    switch (GetModel()) {
    case eIPCtlrTypeLumo6:
        file = "qrc:/Lumo6Sim.qml";
        stripShare = kLumo6StripShare;
        break;
    case eIPCtlrTypeLumo8:
        file = "qrc:/Lumo8Sim.qml";
        stripShare = kLumo8StripShare;
        break;
    default:
        // An unknown model gets no back ends and no picture: the widget stays empty and the three
        // members stay null.
        QZ_ERROR("Invalid Sim type");
        return;
    }
    mChannelStrips = new QQmlObjectListModel<cIPCtlrSimChannelStripBackend>(this);
    for (int strip = 0; strip < GetNumberOfChannelStrips(); ++strip)
        mChannelStrips->append(new cIPCtlrSimChannelStripBackend(strip, this, this));
    mUtilityStrip = new cIPCtlrSimUtilityStripBackend(this, this);
    mBrightnessDriver = new cQtSignalSlotIPCtlrBrightnessDriver(GetBrightnessObjectName().toLocal8Bit().constData());

    // The properties are set before setSource, because bindings look these names up while the file
    // loads.
    QQmlContext* context = GetOwnContext();
    context->setContextProperty("_parent", this);
    context->setContextProperty("_tftConnectable", mManager != nullptr);
    context->setContextProperty("_tftActiveColour", kActiveColour);
    context->setContextProperty("_overallWidth", mSize.width() * mScale);
    context->setContextProperty("_overallHeight", mSize.height() * mScale);
    context->setContextProperty("_screenScalingFactor", mScale);
    // A Lumo6 of design width 800 at scale 1.5 gets strips of 1.5 * 800 * 0.125 = 150.
    context->setContextProperty("_stripWidth", mScale * mSize.width() * stripShare);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setSource(QUrl(file));
}
