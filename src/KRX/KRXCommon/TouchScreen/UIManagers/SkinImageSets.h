#pragma once
// The builders of the picture sets that the skinned model faces share: a
// switch with one picture per state and a knob drawn from a body and a
// turning pointer. The caller owns what they return.
#include "Common/Qt/QZTypes.h"

#include <QImage>

#include <initializer_list>

class cSwitchImages;
struct sAffinePotImages;
struct sLEDImages;

class cSkinImageSets
{
public:
    // Loads the picture when the cache is still null (the file may have
    // appeared since) and returns a shared copy.
    static QImage Cached(QImage& image, const char* path);
    // Each state shows the same picture up and held; disabled is drawn from up.
    static cSwitchImages* BuildSwitch(std::initializer_list<const char*> files);
    // The third body is the one shown disabled: the models show it unlit.
    static sAffinePotImages* BuildRotary(const char* base, const char* selected, const char* pointer, UWORD steps,
                                         UWORD stepAngle);
    static sLEDImages* BuildLED(const char* off, const char* on);
};
