/*
 * Checks the display driver through its frame buffers and through the frames it sends. Setting
 * text, icons or bars changes a display's pages under the driver's lock and marks an action as
 * pending. USBSetup then sends configuration ahead of data, with at most one data action per
 * display in a call, and returns false once nothing is left to send. A recorder on the USB manager
 * catches the frames, and must be in place before the driver is constructed, because the
 * constructor already sends.
 */
#include "PanelLockProbe.h"
#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Hardware/USBWriteRecorder.h"
#include "KRX/Surface/Core/Panel/DisplayADriver.h"
#include "KRX/Surface/Core/Panel/LCDFont.h"

#include <memory>
#include <vector>

namespace {
typedef std::vector<UBYTE> tDisplayBytes;

class cDisplayFrameSink : public cUSBWriteRecorder
{
public:
    // Copies the bytes, so the frames can be compared after the transfer has returned.
    void DeviceFrame(UBYTE, const UBYTE* bytes, UWORD length) override { mFrames.emplace_back(bytes, bytes + length); }
    std::vector<tDisplayBytes> mFrames;
};

// Checks from another thread that the driver's lock is held whenever a frame buffer changes.
class cLockCheckingDisplay : public cDisplayADriver
{
public:
    using cDisplayADriver::cDisplayADriver;
    // Runs inside the write it reports and counts it by whether the lock was held at that moment.
    // Writes made while the base class is being constructed are not counted, as the override is
    // not yet in effect.
    void FrameBufferWritten(UBYTE) override
    {
        ++(PanelLockIsFree(Lock()) ? mUnlocked : mLocked);
    }
    int mLocked = 0, mUnlocked = 0;
};

// A glyph is five bytes, one per column from left to right, with the low bits at the top.
tDisplayBytes DisplayGlyph(char c) { return tDisplayBytes(LCDFont::Glyph(UBYTE(c)), LCDFont::Glyph(UBYTE(c)) + 5); }
} // namespace

class PanelDisplayTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        mManager = std::make_unique<cUSBManager>("Display Board");
        // The settings and cleared pages go out from the constructor below; with the recorder set
        // later they would be missed.
        mManager->SetWriteRecorder(&mSink);
        mDisplay = std::make_unique<cLockCheckingDisplay>(mManager.get(), 5);
    }
    void TearDown() override
    {
        // The display was given a plain pointer to the manager, so it must be destroyed first.
        mDisplay.reset();
        mManager.reset();
        cTraceTest::TearDown();
    }
    // The columns of a page from first to last.
    tDisplayBytes Columns(UBYTE display, UBYTE page, int first, int last)
    {
        const tDisplayBytes p = mDisplay->GetPage(display, page);
        // Both ends count, so columns 5 to 9 are the five bytes of one glyph.
        return tDisplayBytes(p.begin() + first, p.begin() + last + 1);
    }
    // What one transfer opportunity sends.
    std::vector<tDisplayBytes> Transfer()
    {
        // Drops earlier frames, so the result holds those of this one call.
        mSink.mFrames.clear();
        mDisplay->USBSetup();
        return mSink.mFrames;
    }

    cDisplayFrameSink mSink;
    std::unique_ptr<cUSBManager> mManager;
    std::unique_ptr<cLockCheckingDisplay> mDisplay;
};

TEST_F(PanelDisplayTest, SetupSendsTheControllersTheirSettingsAndTheClearedPages)
{
    // Two settings frames, then five pages for each of four displays.
    ASSERT_EQ(mSink.mFrames.size(), 2u + 4 * 5);
    // Byte 3 is the display addressed and byte 4 the number of command bytes, here 14; 173, after
    // 0x81, is the contrast. Settings go to displays 0 and 2 only.
    const tDisplayBytes setup = {5, 0xC9, 0x00, 0, 14, 0x24, 0x2F, 0xC4, 0xEA, 0x81, 173, 0xAF,
                                 0x85, 0xF1, 0x3F, 0xF2, 0x12, 0xF3, 0x37};
    EXPECT_EQ(mSink.mFrames[0], setup);
    tDisplayBytes second = setup;
    second[3] = 2;
    EXPECT_EQ(mSink.mFrames[1], second);
    // Display 1, page 1: the odd display's columns start at 47.
    tDisplayBytes page = {5, 0xC9, 0x00, 1, 3, 0xB1, 0x0F, 0x12};
    page.resize(page.size() + 48, 0);
    // Pages count from 1, so the frame after the two settings frames and display 0's five pages is
    // display 1, page 1. Its start column 47 is 0x2F, sent as 0x0F and 0x10 + 2.
    EXPECT_EQ(mSink.mFrames[2 + 5], page);
    EXPECT_TRUE(mDisplay->IsEnabled());
    EXPECT_EQ(mDisplay->GetContrast(), 173);
    EXPECT_FALSE(mDisplay->USBSetup()); // nothing pending
}

TEST_F(PanelDisplayTest, TextIsClippedToItsRectangle)
{
    mDisplay->SetText(1, eLCDRectMainText, "ABCDEFGHIJ", 0, 0);
    // (43 - 5) div 6 = 6 characters, in columns 5 to 39.
    EXPECT_EQ(Columns(1, 2, 5, 9), DisplayGlyph('A'));
    // A character takes five columns and a gap, so the sixth starts at 5 + 5 * 6 = 35. G to J do
    // not fit and are dropped.
    EXPECT_EQ(Columns(1, 2, 35, 39), DisplayGlyph('F'));
    EXPECT_EQ(Columns(1, 2, 40, 47), tDisplayBytes(8, 0));
    EXPECT_EQ(Columns(1, 2, 0, 4), tDisplayBytes(5, 0));
    // A shorter text clears what was there.
    mDisplay->SetText(1, eLCDRectMainText, "Z", 0, 0);
    EXPECT_EQ(Columns(1, 2, 5, 9), DisplayGlyph('Z'));
    EXPECT_EQ(Columns(1, 2, 11, 43), tDisplayBytes(33, 0));
    // An offset past the rectangle draws nothing.
    mDisplay->SetText(1, eLCDRectMainText, "Z", 40, 0);
    EXPECT_EQ(Columns(1, 2, 0, 47), tDisplayBytes(48, 0));

    // Rect 2 with y offset 4: page 4 only, the glyphs unshifted and cut to bits 0 to 5.
    mDisplay->SetText(0, eLCDRectRotaryFunction, "Gain", 0, 4);
    tDisplayBytes g = DisplayGlyph('G');
    for (UBYTE& b : g)
        b &= 0x3F;
    EXPECT_EQ(Columns(0, 4, 0, 4), g);
    EXPECT_EQ(Columns(0, 3, 0, 46), tDisplayBytes(47, 0));
    // With no offset the text spans the two pages.
    mDisplay->SetText(0, eLCDRectRotaryFunction, "Pan", 0, 0);
    // The first column of P is 0x7F. Moved down four rows it leaves 0xF0 in the upper page and
    // 0x07 in the lower.
    EXPECT_EQ(mDisplay->GetPage(0, 3)[0], UBYTE((0x7F << 4) & 0xF0));
    EXPECT_EQ(mDisplay->GetPage(0, 4)[0], UBYTE(0x7F >> 4));
    EXPECT_EQ(mDisplay->mUnlocked, 0);
    // One locked write for each of the five SetText calls, including the one that drew nothing.
    EXPECT_EQ(mDisplay->mLocked, 5);
}

TEST_F(PanelDisplayTest, TextBelowItsRectangleIsLoggedAndStillSent)
{
    mDisplay->SetText(2, eLCDRectChannelType, "Ip", 0, 0);
    ExpectError("YOffset too large. Text out of LCD Rect bounds.");
    // The rectangle is one page of eight rows, so an offset of 8 leaves no row. The old text is
    // still cleared, and that has to reach the display.
    mDisplay->SetText(2, eLCDRectChannelType, "Ip", 0, 8);
    EXPECT_EQ(Columns(2, 1, 5, 37), tDisplayBytes(33, 0));
    const auto frames = Transfer();
    // Both calls mark the same rectangle, so a single frame with its latest content is sent.
    ASSERT_EQ(frames.size(), 1u);
    tDisplayBytes expected = {5, 0xC9, 0x00, 2, 3, 0xB1, 0x05, 0x10};
    expected.resize(expected.size() + 33, 0);
    EXPECT_EQ(frames[0], expected);
    EXPECT_FALSE(mDisplay->USBSetup());
}

TEST_F(PanelDisplayTest, IconsAndActionsGoOnePerDisplayPerTransfer)
{
    mDisplay->SetIcon(1, eLCDIconDCA, true);
    mDisplay->SetIcon(0, eLCDIconPre, true);
    mDisplay->SetText(0, eLCDRectMixChannelIcon, "Aux", 0, 0);
    // Display 0's lowest action (the pre icon) and display 1's icon.
    auto frames = Transfer();
    ASSERT_EQ(frames.size(), 2u);
    // Column 37 is 0x25, sent as 0x05 and 0x12. Display 1's icon is at column 42, and the odd
    // display's offset of 47 makes it 89, or 0x59.
    EXPECT_EQ(frames[0], (tDisplayBytes{5, 0xC9, 0x00, 0, 3, 0xB3, 37 & 0x0F, 0x10 + (37 >> 4), 0x02}));
    EXPECT_EQ(frames[1], (tDisplayBytes{5, 0xC9, 0x00, 1, 3, 0xB3, 89 & 0x0F, 0x10 + (89 >> 4), 0x01}));
    // Then rect 3, two pages of 27 columns.
    frames = Transfer();
    // One action may need several frames: the two pages of the rectangle go out in the same
    // transfer.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].size(), 8u + 27);
    EXPECT_EQ(frames[0][5], 0xB4);
    EXPECT_EQ(frames[1][5], 0xB5);
    EXPECT_FALSE(mDisplay->USBSetup());

    mDisplay->SetDCA(3, true);
    EXPECT_TRUE(mDisplay->GetDCA(3));
    // SetDCA and the DCA icon share this bit, so either call can undo the other.
    EXPECT_EQ(mDisplay->GetPage(3, 3)[42], 0x01);
    mDisplay->SetIcon(3, eLCDIconDCA, false);
    EXPECT_EQ(mDisplay->GetPage(3, 3)[42], 0x00);

    ExpectError("Invalid LCD Data Action");
    mDisplay->SetWriteDataAction(0, 12);
    ExpectError("Invalid LCD Config Action");
    mDisplay->SetWriteConfigAction(4);
}

TEST_F(PanelDisplayTest, ConfigurationComesBeforeData)
{
    // This is the contrast already set, so nothing is queued. Other values are held to 148 to 198,
    // which is 25 either side of 173.
    mDisplay->SetContrast(173);
    EXPECT_FALSE(mDisplay->IsConfigActionPending(3));
    mDisplay->SetContrast(100);
    EXPECT_EQ(mDisplay->GetContrast(), 148);
    mDisplay->SetContrast(250);
    EXPECT_EQ(mDisplay->GetContrast(), 198);
    mDisplay->ShowLev(0, 3);
    mDisplay->SetEnabled(false);
    auto frames = Transfer();
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0], (tDisplayBytes{5, 0xC9, 0x00, 0, 1, 0xAE}));
    EXPECT_EQ(frames[1], (tDisplayBytes{5, 0xC9, 0x00, 2, 1, 0xAE}));
    // Only the last contrast is sent, as the value is read at the transfer and not when it is set.
    EXPECT_EQ(frames[2], (tDisplayBytes{5, 0xC9, 0x00, 0, 2, 0x81, 198}));
    // Disabled displays get no data.
    EXPECT_FALSE(mDisplay->USBSetup());
    mDisplay->SetEnabled(true);
    // The first transfer after enabling is taken up by configuration; the level bar drawn before
    // the displays were disabled is still pending and follows in the next.
    Transfer();
    frames = Transfer();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].size(), 8u + 33); // the eyebrow, columns 8 to 40
}

TEST_F(PanelDisplayTest, EyebrowBarsAndMarks)
{
    struct sCase {
        int mKind; // 0 level, 1 gain, 2 pan, 3 generic, 4 off
        UBYTE mValue;
        bool mMarkA, mMarkB;
        int mFirstLit, mLastLit; // -1: none
    };
    // Level and gain light a bar from segment 0 up to the value, and a level of 40 is cut to 30.
    // Pan and generic light one segment, and a pan of 31 lights none. The cases share a display,
    // so each must also wipe what the one before it drew.
    const sCase cases[] = {
        {0, 3, false, true, 0, 3},     {0, 15, true, true, 0, 15},   {0, 40, true, true, 0, 30},
        {1, 14, false, false, 0, 14},  {1, 24, true, true, 0, 24},   {2, 15, false, false, 15, 15},
        {2, 0, true, false, 0, 0},     {2, 24, true, true, 24, 24},  {2, 31, true, false, -1, -1},
        {3, 15, true, false, 15, 15},  {3, 30, false, false, 30, 30}, {4, 0, false, false, -1, -1},
    };
    // The segments skip columns 24 and 34, which hold the two marks: segment 15 is column 23 and
    // segment 16 column 25.
    const int columns[31] = {8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                             25, 26, 27, 28, 29, 30, 31, 32, 33, 35, 36, 37, 38, 39, 40};
    for (const sCase& c : cases) {
        switch (c.mKind) {
        case 0: mDisplay->ShowLev(2, c.mValue); break;
        case 1: mDisplay->ShowGain(2, c.mValue); break;
        case 2: mDisplay->ShowPan(2, c.mValue); break;
        case 3: mDisplay->ShowGeneric(2, c.mValue); break;
        default: mDisplay->EyebrowOff(2); break;
        }
        const tDisplayBytes page = mDisplay->GetPage(2, 3);
        const std::string label = "kind " + std::to_string(c.mKind) + " value " + std::to_string(c.mValue);
        EXPECT_EQ((page[24] & 0x04) != 0, c.mMarkA) << label;
        EXPECT_EQ((page[34] & 0x04) != 0, c.mMarkB) << label;
        for (int s = 0; s < 31; ++s) {
            const bool lit = c.mFirstLit >= 0 && s >= c.mFirstLit && s <= c.mLastLit;
            EXPECT_EQ((page[columns[s]] & 0x04) != 0, lit) << label << " segment " << s;
            // Bit 3 outlines the scale whatever the value, and goes only when the eyebrow is off;
            // bit 2 is the lit part.
            EXPECT_EQ((page[columns[s]] & 0x08) != 0, c.mKind != 4) << label << " outline " << s;
        }
        EXPECT_TRUE(mDisplay->IsDataActionPending(2, 9));
    }
    EXPECT_EQ(mDisplay->mUnlocked, 0);
}
