/*
 * Builds a fixed table of 77 text styles, each a pair of pointers to a font held by one of two
 * font managers and to a constant colour defined here. The constructor spreads 40 distinct styles
 * over the slots through an index table, so many slots share the same pair. Init has to run first,
 * Instance then hands out the single object, and Cleanup removes it before the project fonts. A
 * style copied from a slot must therefore not be used after Cleanup.
 */
#include "KRX/KRXQtGUIComponents/FXGUIFontManager.h"

#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"

#include <array>
#include <atomic>

namespace FXGUIFontManagerLocal {
std::atomic<cFXGUIFontManager*> gInstance{nullptr};

// The colours of the effect styles.
const QColor kGrey206(206, 207, 206);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kGreen250(0, 250, 0);
const QColor kDark30(30, 30, 30);
const QColor kPale239(239, 235, 239);
const QColor kLight230(230, 230, 230);
const QColor kGreen247(48, 247, 2);
const QColor kGrey190(190, 190, 190);
const QColor kRed(255, 0, 0);
const QColor kDark50(50, 50, 50);
const QColor kLight235(235, 235, 235);
const QColor kGrey100(100, 100, 100);
const QColor kDark29(29, 29, 29);
const QColor kGrey130(130, 130, 130);
const QColor kGrey80(80, 80, 80);
const QColor kSand(181, 166, 138);
const QColor kCrimson(197, 0, 57);

// The 40 distinct styles; slots point at them (see kSlotStyles).
std::array<sFontStyle, 40> DistinctStyles(const cFontManager& f, const cProjectFontManager& p)
{
    // kSlotStyles refers to these entries by the numbers at the right, so a new style belongs at
    // the end. The entries hold addresses, so editing a colour above recolours each style that
    // names it.
    return {{
        {&p.mScaledErasTEEMed12Bold, &kGrey206},        // 1
        {&p.mScaledErasMedium10Bold, &kGrey206},        // 2
        {&p.mScaledHandwriting24, &kBlack},             // 3
        {&p.mScaledHandwriting20, &kBlack},             // 4
        {&f.mFont12, &kWhite},                          // 5
        {&p.mScaledGoodTimes11, &kGreen250},            // 6
        {&f.mFont13, &kWhite},                          // 7
        {&f.mFont14, &kWhite},                          // 8
        {&f.mFont13, &kDark30},                         // 9
        {&f.mFont12, &kBlack},                          // 10
        {&f.mFont14, &kDark30},                         // 11
        {&p.mScaledOrdnerInverted10, &kWhite},          // 12
        {&p.mScaledOrdnerInverted9, &kWhite},           // 13
        {&p.mScaledMicrogramma10, &kPale239},           // 14
        {&p.mScaledOrdnerInverted13, &kWhite},          // 15
        {&p.mScaledErasTEEMed14, &kBlack},              // 16
        {&p.mScaledSwissLightCondensed12, &kLight230},  // 17
        {&p.mScaledSwissLightCondensed14, &kGreen247},  // 18
        {&p.mScaledSwissLightCondensed14LightItalic, &kLight230}, // 19
        {&p.mScaledSwissLightCondensed14, &kLight230},  // 20
        {&p.mScaledSwissLightCondensed11, &kLight230},  // 21
        {&p.mScaledSwissLightCondensed12, &kGrey190},   // 22
        {&p.mScaledArialBlack10, &kWhite},              // 23
        {&p.mScaledDigital7_12, &kRed},                 // 24
        {&p.mScaledErasTEEMed10Bold, &kWhite},          // 25
        {&p.mScaledDigital7_13, &kRed},                 // 26
        {&p.mScaledArialNarrow12Bold, &kDark50},        // 27
        {&p.mScaledArialNarrow12Bold, &kLight235},      // 28
        {&f.mFont12, &kGrey100},                        // 29
        {&p.mScaledArialNarrow10Bold, &kDark50},        // 30
        {&f.mFont10, &kWhite},                          // 31
        {&f.mFont11, &kWhite},                          // 32
        {&p.mScaledBradleyHand12Bold, &kDark29},        // 33
        {&f.mFont10, &kBlack},                          // 34
        {&f.mFont10, &kGrey130},                        // 35
        {&f.mFont9, &kBlack},                           // 36
        {&f.mFont11, &kBlack},                          // 37
        {&f.mFont10, &kGrey80},                         // 38
        {&f.mFont12, &kSand},                           // 39
        {&p.mScaledDigital7_20, &kCrimson},             // 40
    }};
}

// The style (1 to 40) of each slot 0 to 76.
const unsigned char kSlotStyles[cFXGUIFontManager::kNumberOfStyles] = {
    1,  2,  3,  4,  5,  6,  7,  5,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
    20, 17, 21, 17, 17, 22, 17, 7,  5,  7,  7,  23, 8,  24, 25, 26, 27, 28, 27, 29,
    30, 28, 27, 31, 5,  32, 33, 5,  33, 32, 5,  32, 34, 35, 34, 36, 34, 10, 37, 34,
    38, 38, 37, 36, 9,  5,  11, 9,  10, 11, 39, 39, 40, 10, 5,  5,  5};

} // namespace FXGUIFontManagerLocal

// The scale is unused here because Init has already given it to the project font manager. Both
// managers are dereferenced below and must exist by now.
cFXGUIFontManager::cFXGUIFontManager(float)
    : mFontManager(cFontManager::Instance()), mProjectFontManager(cProjectFontManager::Instance())
{
    const auto distinct = FXGUIFontManagerLocal::DistinctStyles(*mFontManager, *mProjectFontManager);
    // Style numbers start at 1 and array positions at 0: slot 40 holds 30 and takes distinct[29],
    // the 10 bold Arial Narrow in kDark50. An entry missing from the slot table would be 0 and
    // index before the array.
    for (int slot = 0; slot < kNumberOfStyles; ++slot)
        mStyles[slot] = distinct[FXGUIFontManagerLocal::kSlotStyles[slot] - 1];
}

void cFXGUIFontManager::Init(float scale)
{
    // A later call returns here even with another scale; the first one stays in force until
    // Cleanup. The check and the store are separate steps, so calls must not overlap.
    if (FXGUIFontManagerLocal::gInstance.load(std::memory_order_acquire))
        return;
    cProjectFontManager::Init(scale);
    // The release store pairs with the acquire load in Instance: whoever sees the pointer also
    // sees the filled styles.
    FXGUIFontManagerLocal::gInstance.store(new cFXGUIFontManager(scale), std::memory_order_release);
}

cFXGUIFontManager* cFXGUIFontManager::Instance()
{
    cFXGUIFontManager* current = FXGUIFontManagerLocal::gInstance.load(std::memory_order_acquire);
    // The fatal call ends the program, so callers need no null test of their own.
    if (!current)
        FatalFontsUsedBeforeInit(__FILE__);
    return current;
}

// Answers without the fatal stop that Instance makes when there is no manager.
bool cFXGUIFontManager::HasInstance() { return FXGUIFontManagerLocal::gInstance.load() != nullptr; }

void cFXGUIFontManager::Cleanup()
{
    // Taking the pointer out first makes HasInstance false before the deletion starts, and a
    // repeated call finds null and does not clean up the project fonts twice.
    cFXGUIFontManager* current = FXGUIFontManagerLocal::gInstance.exchange(nullptr, std::memory_order_acq_rel);
    if (!current)
        return;
    // This frees the table alone; the fonts it points to are left to the managers.
    delete current;
    cProjectFontManager::Cleanup();
}
