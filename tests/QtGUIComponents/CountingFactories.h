#pragma once
// Counting implementations of the picture interfaces, installed behind the
// caches for the widget tests: each call is recorded, each picture is a fresh
// fill of the asked size in a colour that tells one painting from another.
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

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

// Installs a counting graphics factory behind an empty cache for one test.
class cInstalledGraphicsFactory
{
public:
    cInstalledGraphicsFactory()
    {
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = &mFactory;
    }
    ~cInstalledGraphicsFactory()
    {
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = nullptr;
    }
    cCountingGraphicsFactory* operator->() { return &mFactory; }
    cCountingGraphicsFactory mFactory;
};
