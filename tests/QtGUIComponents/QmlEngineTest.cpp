// The shared QML engine: one engine with its providers and root values, time
// sliced incubation, and a fresh engine after the old one is deleted.
#include "support/QmlEngineRelease.h"
#include "QtGUIComponents/qml/QMLEngineManager.h"
#include "QtGUIComponents/qml/QMLFXImageProvider.h"
#include "QtGUIComponents/qml/QMLImageSource.h"
#include "QtGUIComponents/qml/QMLFactoryImageProvider.h"
#include "QtGUIComponents/qml/QMLIncubationController.h"
#include "QtGUIComponents/qml/QMLProcessingImageProvider.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"
#include "support/QZTestFixture.h"

#include <QColor>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>

#include <memory>

namespace {

// Exercises the process-wide QML engine through its manager: the image providers and root context
// values it comes with, the timer that drives asynchronous object creation, and its deletion and
// rebuilding. Two further tests call image providers directly, with a registered source that
// returns images of telling sizes. The manager and the image source are shared state. Since one
// test replaces the engine, the helpers fetch it anew on each call instead of keeping a pointer,
// and a test that registers a source unregisters it before its local source goes away.
class QmlEngineTest : public cTraceTest
{
protected:
    // Null if the manager's controller is of another type. Looked up on each call, because a
    // rebuilt manager may bring another controller.
    static cQMLIncubationController* Controller()
    {
        return dynamic_cast<cQMLIncubationController*>(cQMLEngineManager::Instance()->GetIncubationController());
    }
    // Compiles the text and creates its object in the engine's root context, which is how names
    // such as _editor resolve. The URL only names the text, which is passed in directly. The
    // caller owns the object, which outlives the local component. On failure the error is reported
    // and null returned, so callers assert on the result.
    std::unique_ptr<QObject> Create(const QByteArray& qml)
    {
        QQmlEngine* engine = cQMLEngineManager::Instance()->GetEngine();
        QQmlComponent component(engine);
        component.setData(qml, QUrl("qrc:/engine-test.qml"));
        std::unique_ptr<QObject> object(component.create());
        // EXPECT and not ASSERT, since a fatal assertion can only be used in a function returning
        // void.
        EXPECT_TRUE(object) << component.errorString().toStdString();
        return object;
    }
};

TEST_F(QmlEngineTest, OneEngineWithItsThreeProvidersOnce)
{
    cQMLEngineManager* manager = cQMLEngineManager::Instance();
    ASSERT_NE(manager->GetEngine(), nullptr);
    EXPECT_EQ(cQMLEngineManager::Instance(), manager);
    EXPECT_EQ(cQQuickWidgetWithOwnContext::GetQmlEngine(), manager->GetEngine());
    QQmlEngine* engine = manager->GetEngine();
    // The cast checks the provider's class as well as its presence: it gives null for a missing
    // provider and for one of another type.
    EXPECT_NE(dynamic_cast<cQMLFactoryImageProvider*>(engine->imageProvider("graphicsfactory")), nullptr);
    EXPECT_NE(dynamic_cast<cQMLFXImageProvider*>(engine->imageProvider("fximages")), nullptr);
    EXPECT_NE(dynamic_cast<cQMLProcessingImageProvider*>(engine->imageProvider("processingimages")), nullptr);
    EXPECT_EQ(engine->imageProvider("graphicsfactory")->imageType(), QQmlImageProviderBase::Pixmap);
    EXPECT_EQ(engine->imageProvider("fximages")->imageType(), QQmlImageProviderBase::Image);
    // The flag asks the engine to load these pictures off the GUI thread even where the QML does
    // not, so a scene cannot count on a picture being there at once.
    for (const char* name : {"graphicsfactory", "fximages", "processingimages"})
        EXPECT_TRUE(engine->imageProvider(name)->flags() & QQmlImageProviderBase::ForceAsynchronousImageLoading)
            << name;
    // Asynchronous creation advances only through the controller installed in the engine, so it
    // has to be the same one whose timer the tests watch.
    EXPECT_EQ(engine->incubationController(), manager->GetIncubationController());
}

TEST_F(QmlEngineTest, QmlReadsTheRootContextValues)
{
    // Each property is bound to one context value. A name that did not resolve would leave the
    // bool false and the reals at 0, which the checks below would catch.
    std::unique_ptr<QObject> object = Create("import QtQuick 2.3\nQtObject {\n"
                                             "  property bool editor: _editor\n"
                                             "  property color blocking: _blockingLayerColour\n"
                                             "  property color active: _tftActiveColour\n"
                                             "  property real scaling: _screenScalingFactor\n"
                                             "  property real fonts: _fontScalingFactor\n}\n");
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->property("editor").toBool());
    const QColor blocking = object->property("blocking").value<QColor>();
    // The alpha is part of the comparison, so the failure text uses HexArgb; the default name
    // would leave it out.
    EXPECT_EQ(blocking, QColor(25, 25, 25, 170)) << blocking.name(QColor::HexArgb).toStdString();
    const QColor active = object->property("active").value<QColor>();
    EXPECT_EQ(active, QColor(247, 173, 52, 255)) << active.name(QColor::HexArgb).toStdString();
    EXPECT_GT(object->property("scaling").toDouble(), 0.0);
    EXPECT_GT(object->property("fonts").toDouble(), 0.0);
}

TEST_F(QmlEngineTest, OneZeroTimerRunsOnlyWhileObjectsIncubate)
{
    cQMLIncubationController* controller = Controller();
    ASSERT_NE(controller, nullptr);
    // The engine is shared with the other tests, so the count changes below mean something only if
    // no earlier incubation has left the timer running.
    ASSERT_EQ(controller->GetTimerId(), 0);
    controller->incubatingObjectCountChanged(3);
    const int timer = controller->GetTimerId();
    EXPECT_NE(timer, 0);
    controller->incubatingObjectCountChanged(5);
    // Going from 3 to 5 objects keeps the running timer: a second one would show up as a new id.
    EXPECT_EQ(controller->GetTimerId(), timer);
    controller->incubatingObjectCountChanged(0);
    EXPECT_EQ(controller->GetTimerId(), 0);
    controller->incubatingObjectCountChanged(0);
    EXPECT_EQ(controller->GetTimerId(), 0);
    controller->incubatingObjectCountChanged(2);
    // Checked only against 0, because Qt may hand out a released timer id again.
    EXPECT_NE(controller->GetTimerId(), 0);
    // A count below zero is treated like zero and stops the timer.
    controller->incubatingObjectCountChanged(-1);
    EXPECT_EQ(controller->GetTimerId(), 0);
}

TEST_F(QmlEngineTest, AsynchronousCreationFinishesThroughTheEventLoop)
{
    QQmlEngine* engine = cQMLEngineManager::Instance()->GetEngine();
    QQmlComponent component(engine);
    component.setData("import QtQuick 2.3\nItem { Repeater { model: 50; Item { } } }\n", QUrl("qrc:/incubated.qml"));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    // Asynchronous mode makes create return before the objects exist. The incubator is declared
    // after the component and so is destroyed before it.
    QQmlIncubator incubator(QQmlIncubator::Asynchronous);
    component.create(incubator);
    ASSERT_TRUE(incubator.isLoading());
    EXPECT_NE(Controller()->GetTimerId(), 0);
    // The timer advances the work: the loop only hands out events, a bounded number of times.
    for (int pass = 0; pass < 10000 && incubator.isLoading(); ++pass)
        QCoreApplication::processEvents();
    // Also catches the loop giving up after its 10000 passes and creation ending in an error.
    ASSERT_TRUE(incubator.isReady());
    EXPECT_EQ(Controller()->GetTimerId(), 0);
    // The incubator does not own the finished object, so the test has to delete it.
    delete incubator.object();
}

TEST_F(QmlEngineTest, DeleteInstanceThenInstanceBuildsAnew)
{
    // Makes sure there is an instance to delete, whichever tests ran before.
    cQMLEngineManager::Instance();
    cQMLEngineManager::DeleteInstance();
    // Asked through HasInstance, because Instance would build a new manager. The second
    // DeleteInstance then finds nothing to delete and must do no harm.
    EXPECT_FALSE(cQMLEngineManager::HasInstance());
    cQMLEngineManager::DeleteInstance();
    cQMLEngineManager* manager = cQMLEngineManager::Instance();
    ASSERT_NE(manager->GetEngine(), nullptr);
    EXPECT_NE(manager->GetEngine()->imageProvider("graphicsfactory"), nullptr);
    EXPECT_NE(manager->GetEngine()->imageProvider("processingimages"), nullptr);
    // The rebuilt engine needs its root context values again, not only its providers.
    std::unique_ptr<QObject> object = Create("import QtQuick 2.3\nQtObject { property bool editor: _editor }\n");
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->property("editor").toBool());
}

// A source of the two images, standing in for the interface managers' caches.
class cTestImageSource : public cQMLImageSource
{
public:
    // The width carries the type, so the size of an image tells which type was asked for: type 5
    // gives 15 by 20. The pixels are left unset, as only sizes are compared.
    QImage GetFXUnitLogo(int type) override
    {
        mTypes.push_back(type);
        return QImage(10 + type, 20, QImage::Format_ARGB32);
    }
    QImage GetDualStageValveMiniLogo() override { return QImage(33, 11, QImage::Format_ARGB32); }
    std::vector<int> mTypes;
};

TEST_F(QmlEngineTest, TheEffectProviderTakesTheTypeBetweenTheStars)
{
    cTestImageSource source;
    // Registers a pointer to a local object, so it has to be unregistered before the test returns.
    cQMLImageSource::Register(&source);
    cQMLFXImageProvider fx;
    struct sCase {
        const char* id;
        int type;
    };
    // Two digits show that the whole number between the stars is read. An id without stars, or
    // with something other than a number between them, falls back to type 0.
    const sCase cases[] = {
        {"FX_BUTTON_LOGO_OFF UnitType: **5**", 5},
        {"FX_BUTTON_LOGO_OFF UnitType: **23**", 23},
        {"FX_BUTTON_LOGO_OFF", 0},
        {"FX_BUTTON_LOGO_OFF **x**", 0},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.id);
        QSize size(1, 1);
        // The requested 400 by 400 is ignored: the image keeps the source's size, and that size
        // replaces the 1 by 1 put in beforehand.
        const QImage image = fx.requestImage(c.id, &size, QSize(400, 400));
        EXPECT_EQ(image.size(), QSize(10 + c.type, 20));
        EXPECT_EQ(size, image.size());
        EXPECT_EQ(source.mTypes.back(), c.type);
    }

    // Case counts; the size is left alone.
    QSize size(7, 7);
    ExpectError("Unhandled style in cQMLFXImageProvider");
    EXPECT_TRUE(fx.requestImage("fx_button_logo_off UnitType: **5**", &size, QSize()).isNull());
    EXPECT_EQ(size, QSize(7, 7));
    // Still the four requests of the loop: the rejected id never reached the source.
    EXPECT_EQ(source.mTypes.size(), 4u);
    cQMLImageSource::Unregister(&source);
    EXPECT_EQ(cQMLImageSource::Get(), nullptr);
}

TEST_F(QmlEngineTest, TheProcessingProviderGivesThePreampLogoForAnyTail)
{
    cTestImageSource source;
    cQMLImageSource::Register(&source);
    cQMLProcessingImageProvider processing;
    QSize size;
    // The requested 5 by 5 does not scale the logo, which comes back at the source's 33 by 11.
    EXPECT_EQ(processing.requestImage("PREAMP_MODEL_DSV_LOGO", &size, QSize(5, 5)).size(), QSize(33, 11));
    EXPECT_EQ(size, QSize(33, 11));
    EXPECT_EQ(processing.requestImage("PREAMP_MODEL_DSV_LOGO/whatever", &size, QSize()).size(), QSize(33, 11));
    ExpectError("Unhandled style in cQMLProcessingImageProvider");
    EXPECT_TRUE(processing.requestImage("Gate", &size, QSize()).isNull());
    // Unregistered before the last request, which repeats a valid id so that the absent source is
    // the only reason for its null image.
    cQMLImageSource::Unregister(&source);
    // Without a source the providers answer a null image quietly.
    EXPECT_TRUE(processing.requestImage("PREAMP_MODEL_DSV_LOGO", &size, QSize()).isNull());
}

} // namespace
