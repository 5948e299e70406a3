#pragma once
// Counting implementations of the picture interfaces, installed behind the
// caches for the widget tests: each call is recorded, each picture is a fresh
// fill of the asked size in a colour that tells one painting from another.
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QColor>

#include <functional>
#include <string>
#include <vector>

class cCountingGraphicsFactory : public cGraphicsFactoryInterface
{
public:
    struct sCall
    {
        std::string mOperation;
        QSize mSize;
        QString mStyle;
    };

#define VORDA_COUNTING_GRAPHICS_OPERATION(name)                                                                      \
    QPixmap name(QSize size, QString style) override { return Paint(#name, size, style); }
    VORDA_GRAPHICS_FACTORY_OPERATIONS(VORDA_COUNTING_GRAPHICS_OPERATION)
#undef VORDA_COUNTING_GRAPHICS_OPERATION

    // Styles beginning "UNKNOWN" are not recognised: a null pixmap.
    QPixmap Paint(const char* operation, QSize size, const QString& style)
    {
        mCalls.push_back({operation, size, style});
        if (mDuringPaint) {
            auto hook = mDuringPaint;
            mDuringPaint = nullptr;
            hook();
        }
        if (style.startsWith("UNKNOWN") || size.isEmpty())
            return QPixmap();
        QPixmap pixmap(size);
        pixmap.fill(ColourOfPainting(int(mCalls.size())));
        return pixmap;
    }
    static QColor ColourOfPainting(int n) { return QColor(n % 256, 40, 200); }

    int Count(const QString& style) const
    {
        int n = 0;
        for (const sCall& call : mCalls)
            n += call.mStyle == style ? 1 : 0;
        return n;
    }

    std::vector<sCall> mCalls;
    // Runs once, inside the next painting.
    std::function<void()> mDuringPaint;
};


// Switch images with every face a flat colour that names its state and
// display state; "THREE..." styles have 3 states, "ONE..." 1, "ZERO" 0 (a
// faulty answer), every other 2.
class cCountingSwitchImageFactory : public cSwitchImageFactoryInterface
{
public:
    UBYTE GetDefaultNumberOfSwitchStates(QString style) const override
    {
        if (style.startsWith("THREE"))
            return 3;
        if (style.startsWith("ONE"))
            return 1;
        if (style == "ZERO")
            return 0;
        return 2;
    }
    cSwitchImages* GetSwitchImages(QSize size, QString style) override
    {
        mCalls.push_back({size, style});
        const UBYTE states = GetDefaultNumberOfSwitchStates(style);
        auto* images = new cSwitchImages(states);
        for (UBYTE state = 0; state < states; ++state)
            for (int face = 0; face < cSwitchImages::kNumberOfDisplayStates; ++face) {
                QPixmap pixmap(qMax(size.width(), 1), qMax(size.height(), 1));
                pixmap.fill(FaceColour(state, face));
                images->SetPixmap(state, cSwitchImages::eDisplayState(face), pixmap);
            }
        return images;
    }
    static QColor FaceColour(int state, int face) { return QColor(20 + 60 * state, 30 + 70 * face, 90); }

    std::vector<std::pair<QSize, QString>> mCalls;
};

// Installs a counting implementation behind an empty cache for one test, and
// leaves neither behind.
template <typename Factory, typename Cache, typename Interface, Interface*& Installed>
class cInstalledFactory
{
public:
    cInstalledFactory()
    {
        Cache::DeleteInstance();
        Installed = &mFactory;
    }
    ~cInstalledFactory()
    {
        Cache::DeleteInstance();
        Installed = nullptr;
    }
    Factory* operator->() { return &mFactory; }
    Factory mFactory;
};

using cInstalledGraphicsFactory =
    cInstalledFactory<cCountingGraphicsFactory, cGraphicsFactory, cGraphicsFactoryInterface, gProjectGraphicsFactory>;
using cInstalledSwitchImageFactory = cInstalledFactory<cCountingSwitchImageFactory, cSwitchImageFactory,
                                                       cSwitchImageFactoryInterface, gProjectSwitchImageFactory>;
