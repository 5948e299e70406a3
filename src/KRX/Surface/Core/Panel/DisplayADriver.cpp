/*
 * Draws text, icons and a segmented bar into a frame buffer and sends the changed parts to the
 * displays over USB. Drawing methods change mFrame and set bits in mDataActions and
 * mDirtyDisplays; configuration requests set bits in mConfigActions. USBSetup later takes those
 * bits and writes the matching command stream or page columns through SendStream, while
 * DisplaySetup and InitaliseDisplay write at once. mLock guards the frame, the pending bits and
 * the transfer buffer, and nested calls take it again, so it has to be recursive.
 */
#include "KRX/Surface/Core/Panel/DisplayADriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/Surface/Core/Panel/LCDFont.h"

#include <QMutexLocker>

#include <cstring>

namespace DisplayADriverLocal {
struct sRect {
    UBYTE mTopPage, mTopBit, mFirstColumn, mBottomPage, mBottomBit, mLastColumn;
};
// Page 3 is shared: bits 0 and 1 hold icons, bits 2 and 3 the eyebrow, and bits 4 to 7 the top of
// rectangle 2. Page 4 is split between rectangle 2 (bits 0 to 5) and rectangle 3 (bits 6 and 7).
// Drawing therefore has to change its own bits and leave the rest.
constexpr sRect kRects[4] = {{1, 0, 5, 1, 7, 37}, {2, 0, 5, 2, 7, 43}, {3, 4, 0, 4, 5, 46}, {4, 6, 10, 5, 5, 36}};
struct sIcon {
    UBYTE mPage, mBit, mColumn;
};
constexpr sIcon kIcons[7] = {{3, 0, 6}, {3, 0, 42}, {3, 0, 43}, {3, 1, 10}, {3, 1, 37}, {3, 1, 38}, {3, 1, 39}};
constexpr UBYTE kEyebrowPage = 3;
constexpr UBYTE kBarBit = 0x04;
constexpr UBYTE kOutlineBit = 0x08;
constexpr UBYTE kMarkAColumn = 24;
constexpr UBYTE kMarkBColumn = 34;
constexpr UBYTE kEyebrowFirstColumn = 8;
constexpr UBYTE kEyebrowLastColumn = 40;
// Segments 0-15 at columns 8-23, 16-24 at 25-33, 25-30 at 35-40.
UBYTE SegmentColumn(int segment) { return UBYTE(segment < 16 ? 8 + segment : segment < 25 ? 9 + segment : 10 + segment); }
constexpr UBYTE kSetup[14] = {0x24, 0x2F, 0xC4, 0xEA, 0x81, 0x00, 0xAF, 0x85, 0xF1, 0x3F, 0xF2, 0x12, 0xF3, 0x37};
// The byte after 0x81, the command WriteConfig also sends in front of a contrast value;
// SendSetupStreams fills in the current contrast here.
constexpr int kSetupContrastByte = 5;
constexpr UBYTE kConfigActions = 4;
constexpr UBYTE kDataActions = 12;
constexpr UBYTE kResetPin = 11;
} // namespace DisplayADriverLocal

cDisplayADriver::cDisplayADriver(cUSBManager* manager, UBYTE boardId)
    : cUSBDriverBase(manager),
      mBoardId(boardId),
      mEnabled(false),
      mContrast(kDefaultContrast),
      mConfigActions(0),
      mDirtyDisplays(0)
{
    // The frame must be zeroed before DisplaySetup, which sends it to the displays. The driver is
    // added once all state is set, so that USBSetup finds it ready.
    std::memset(mDataActions, 0, sizeof(mDataActions));
    std::memset(mDCA, 0, sizeof(mDCA));
    std::memset(mFrame, 0, sizeof(mFrame));
    DisplaySetup();
    AddDriver(kUSBOrderKey, 1);
    USBStart();
}

cDisplayADriver::~cDisplayADriver()
{
    SetEnabled(false);
    USBStart();
    RemoveDriver();
}

// ---- Streams ----------------------------------------------------------------

void cDisplayADriver::SendStream(UBYTE display, const std::vector<UBYTE>& commands, const UBYTE* data, int length)
{
    QMutexLocker lock(&mLock);
    // The stream is board, 0xC9, 0x00, display, the number of command bytes, the commands and then
    // any data. The count is one byte, so at most 255 command bytes can be described; the data has
    // no count of its own.
    mTransfer.assign({mBoardId, 0xC9, 0x00, display, static_cast<UBYTE>(commands.size())});
    mTransfer.insert(mTransfer.end(), commands.begin(), commands.end());
    if (data && length > 0)
        mTransfer.insert(mTransfer.end(), data, data + length);
    USBWriteSPI();
}

void cDisplayADriver::USBWriteSPI()
{
    // With no device the stream only reaches a write recorder.
    WriteFrame(mBoardId, mTransfer.data(), static_cast<UWORD>(mTransfer.size()));
    mTransfer.clear();
}

void cDisplayADriver::SendPage(UBYTE display, UBYTE page, UBYTE first, UBYTE last)
{
    // The column is split over two commands: column 37 (0x25) gives 0x05 and 0x12. Both end
    // columns are sent, so 5 to 37 makes 33 data bytes.
    const UBYTE column = static_cast<UBYTE>(ColumnBase(display) + first);
    const std::vector<UBYTE> commands = {static_cast<UBYTE>(0xB0 + page), static_cast<UBYTE>(column & 0x0F),
                                         static_cast<UBYTE>(0x10 + (column >> 4))};
    QMutexLocker lock(&mLock);
    SendStream(display, commands, &mFrame[display][page][first], last - first + 1);
}

void cDisplayADriver::SendSetupStreams()
{
    std::vector<UBYTE> setup(DisplayADriverLocal::kSetup, DisplayADriverLocal::kSetup + 14);
    setup[DisplayADriverLocal::kSetupContrastByte] = mContrast;
    SendStream(0, setup);
    SendStream(2, setup);
}

void cDisplayADriver::DisplaySetup()
{
    QMutexLocker lock(&mLock);
    SendSetupStreams();
    // The setup stream contains 0xAF, which WriteConfig sends for an enabled display, so the flag
    // is set to agree with it. USBSetup sends no drawing data while the flag is false.
    mEnabled = true;
    ClearDisplay();
}

void cDisplayADriver::InitaliseDisplay()
{
    QMutexLocker lock(&mLock);
    SendSetupStreams();
    mEnabled = true;
}

// Sends pages 1 and up as mFrame holds them and zeroes nothing: in the constructor they are blank,
// while a later setup action brings the current drawing back.
void cDisplayADriver::ClearDisplay()
{
    for (UBYTE d = 0; d < kDisplays; ++d)
        for (UBYTE page = 1; page < kPages; ++page)
            SendPage(d, page, 0, kColumns - 1);
}

void cDisplayADriver::AssertDisplayReset()
{
    if (mUSBManager)
        mUSBManager->USBSetPortPin(DisplayADriverLocal::kResetPin, false);
}

void cDisplayADriver::DeassertDisplayReset()
{
    if (mUSBManager)
        mUSBManager->USBSetPortPin(DisplayADriverLocal::kResetPin, true);
}

void cDisplayADriver::WriteConfig(eLCDConfigAction action)
{
    switch (action) {
    case 0:
        AssertDisplayReset();
        DeassertDisplayReset();
        break;
    case 1: DisplaySetup(); break;
    case 2:
        // The flag is read when the stream is built, not when the action was requested, so two
        // quick changes send the latest state; the contrast below works the same way.
        SendStream(0, {static_cast<UBYTE>(mEnabled ? 0xAF : 0xAE)});
        SendStream(2, {static_cast<UBYTE>(mEnabled ? 0xAF : 0xAE)});
        break;
    case 3:
        SendStream(0, {0x81, mContrast});
        SendStream(2, {0x81, mContrast});
        break;
    default: QZ_ERROR("Invalid LCD Config Action\r\n"); break;
    }
}

void cDisplayADriver::WriteRectData(UBYTE display, eLCDRect rect)
{
    if (display >= kDisplays || rect < 0 || rect > 3)
        return;
    const auto& r = DisplayADriverLocal::kRects[rect];
    // Whole bytes go out, so rectangle 2 also resends the icon and eyebrow bits of page 3 within
    // its columns, as they stand in mFrame.
    for (UBYTE page = r.mTopPage; page <= r.mBottomPage; ++page)
        SendPage(display, page, r.mFirstColumn, r.mLastColumn);
}

void cDisplayADriver::WriteIconData(UBYTE display, eLCDIcon icon)
{
    if (display >= kDisplays || icon < 0 || icon > 6)
        return;
    const auto& i = DisplayADriverLocal::kIcons[icon];
    SendPage(display, i.mPage, i.mColumn, i.mColumn);
}

void cDisplayADriver::WriteEyeData(UBYTE display)
{
    if (display < kDisplays)
        SendPage(display, DisplayADriverLocal::kEyebrowPage, DisplayADriverLocal::kEyebrowFirstColumn,
                 DisplayADriverLocal::kEyebrowLastColumn);
}

void cDisplayADriver::WriteData(UBYTE display, eLCDDataAction action)
{
    // Actions 0 and 1 are rectangles 0 and 1, 2 to 8 are icons 0 to 6, 9 is the eyebrow, 10 and 11
    // are rectangles 2 and 3. SetText and SetIcon apply the same mapping in reverse.
    if (action <= 1)
        WriteRectData(display, static_cast<eLCDRect>(action));
    else if (action <= 8)
        WriteIconData(display, static_cast<eLCDIcon>(action - 2));
    else if (action == 9)
        WriteEyeData(display);
    else if (action <= 11)
        WriteRectData(display, static_cast<eLCDRect>(action - 8));
    else
        QZ_ERROR("Invalid LCD Data Action\r\n");
}

bool cDisplayADriver::USBSetup()
{
    QMutexLocker lock(&mLock);
    if (mConfigActions) {
        // Pending configuration goes before any data, in number order and all in one call: with
        // bits 1 and 3 set, setup runs and then contrast.
        for (UBYTE a = 0; a < DisplayADriverLocal::kConfigActions; ++a) {
            if (mConfigActions & (1 << a)) {
                mConfigActions &= static_cast<UBYTE>(~(1 << a));
                WriteConfig(a);
            }
        }
        return true;
    }
    // Drawing done while the displays are disabled stays marked and can go out once mEnabled is
    // true again.
    if (!mDirtyDisplays || !mEnabled)
        return false;
    for (UBYTE d = 0; d < kDisplays; ++d) {
        if (!(mDirtyDisplays & (1 << d)))
            continue;
        // Each call writes one data action per display, lowest number first, and the display stays
        // dirty until its last bit is gone. With actions 0 and 9 pending, this call sends
        // rectangle 0 and the next one the eyebrow.
        for (UBYTE a = 0; a < DisplayADriverLocal::kDataActions; ++a) {
            if (mDataActions[d] & (1 << a)) {
                mDataActions[d] &= static_cast<UWORD>(~(1 << a));
                WriteData(d, a);
                break;
            }
        }
        if (!mDataActions[d])
            mDirtyDisplays &= static_cast<UBYTE>(~(1 << d));
    }
    return true;
}

// ---- Pending actions ----------------------------------------------------------

void cDisplayADriver::MarkData(UBYTE display, eLCDDataAction action)
{
    // Needs the lock held and a display and action already checked. Both bits matter, because
    // USBSetup skips a display whose dirty bit is clear.
    mDataActions[display] |= static_cast<UWORD>(1 << action);
    mDirtyDisplays |= static_cast<UBYTE>(1 << display);
}

void cDisplayADriver::SetWriteConfigAction(eLCDConfigAction action)
{
    if (action >= DisplayADriverLocal::kConfigActions) {
        QZ_ERROR("Invalid LCD Config Action\r\n");
        return;
    }
    QMutexLocker lock(&mLock);
    mConfigActions |= static_cast<UBYTE>(1 << action);
}

void cDisplayADriver::SetWriteDataAction(UBYTE display, eLCDDataAction action)
{
    if (action >= DisplayADriverLocal::kDataActions) {
        QZ_ERROR("Invalid LCD Data Action\r\n");
        return;
    }
    if (display >= kDisplays)
        return;
    QMutexLocker lock(&mLock);
    MarkData(display, action);
}

void cDisplayADriver::SetEnabled(bool enabled)
{
    {
        QMutexLocker lock(&mLock);
        if (enabled == mEnabled)
            return;
        mEnabled = enabled;
        mConfigActions |= 1 << 2;
    }
    USBStart();
}

void cDisplayADriver::SetContrast(UBYTE contrast)
{
    if (contrast < kMinimumContrast)
        contrast = kMinimumContrast;
    if (contrast > kMaximumContrast)
        contrast = kMaximumContrast;
    QMutexLocker lock(&mLock);
    if (contrast == mContrast)
        return;
    mContrast = contrast;
    // Queued without a USBStart, so the new contrast is sent when USBSetup next runs.
    mConfigActions |= 1 << 3;
}

void cDisplayADriver::SetDisplayResetAction()
{
    SetWriteConfigAction(0);
    USBStart();
}

void cDisplayADriver::SetDisplaySetupAction() { SetWriteConfigAction(1); }

bool cDisplayADriver::IsConfigActionPending(eLCDConfigAction action) const
{
    QMutexLocker lock(&mLock);
    return action < DisplayADriverLocal::kConfigActions && (mConfigActions & (1 << action));
}

bool cDisplayADriver::IsDataActionPending(UBYTE display, eLCDDataAction action) const
{
    QMutexLocker lock(&mLock);
    return display < kDisplays && action < DisplayADriverLocal::kDataActions && (mDataActions[display] & (1 << action));
}

std::vector<UBYTE> cDisplayADriver::GetPage(UBYTE display, UBYTE page) const
{
    if (display >= kDisplays || page >= kPages)
        return {};
    QMutexLocker lock(&mLock);
    return std::vector<UBYTE>(mFrame[display][page], mFrame[display][page] + kColumns);
}

// ---- Drawing ----------------------------------------------------------------

void cDisplayADriver::SetText(UBYTE display, eLCDRect rect, const char* text, UBYTE xOffset, UBYTE yOffset)
{
    if (display >= kDisplays || rect < 0 || rect > 3)
        return;
    const auto& r = DisplayADriverLocal::kRects[rect];
    const bool twoPages = r.mBottomPage != r.mTopPage;
    // The masks confine changes to the rectangle: rectangle 2 runs from bit 4 of page 3 to bit 5
    // of page 4, giving 0xF0 and 0x3F. The old text is cleared even when the new text is null or
    // cannot be drawn.
    const UBYTE topMask = static_cast<UBYTE>(0xFF << r.mTopBit);
    const UBYTE bottomMask = static_cast<UBYTE>(0xFF >> (7 - r.mBottomBit));
    QMutexLocker lock(&mLock);
    UBYTE* top = mFrame[display][r.mTopPage];
    UBYTE* bottom = mFrame[display][r.mBottomPage];
    for (int c = r.mFirstColumn; c <= r.mLastColumn; ++c) {
        top[c] &= static_cast<UBYTE>(~topMask);
        if (twoPages)
            bottom[c] &= static_cast<UBYTE>(~bottomMask);
    }

    const int start = r.mFirstColumn + xOffset;
    const int y = r.mTopBit + yOffset;
    const int length = text ? int(std::strlen(text)) : 0;
    // Each character takes six columns and characters beyond the count are dropped: rectangle 0
    // with no offset has (37 - 5) / 6 = 5 places.
    int characters = start > r.mLastColumn ? 0 : (r.mLastColumn - start) / 6;
    if (length < characters)
        characters = length;
    // y counts from bit 0 of the top page, so 8 to 15 fall on the second page and need a rectangle
    // that has one.
    if (y > 15 || (y > 7 && !twoPages)) {
        QZ_ERROR("YOffset too large. Text out of LCD Rect bounds.\r\n");
        characters = 0;
    }
    for (int i = 0; i < characters; ++i) {
        const UBYTE* glyph = LCDFont::Glyph(static_cast<UBYTE>(text[i]));
        for (int g = 0; g < LCDFont::kColumns; ++g) {
            const int c = start + 6 * i + g;
            // A glyph column that crosses the page edge is split: in rectangle 2 at y = 4, 0x7F
            // sets 0xF0 in the top page and 0x07 in the bottom one.
            if (y <= 7) {
                top[c] |= static_cast<UBYTE>((glyph[g] << y) & topMask);
                if (twoPages)
                    bottom[c] |= static_cast<UBYTE>((glyph[g] >> (8 - y)) & bottomMask);
            } else {
                bottom[c] |= static_cast<UBYTE>((glyph[g] << (y - 8)) & bottomMask);
            }
        }
    }
    FrameBufferWritten(display);
    MarkData(display, static_cast<eLCDDataAction>(rect <= 1 ? rect : rect + 8));
}

void cDisplayADriver::SetIcon(UBYTE display, eLCDIcon icon, bool on)
{
    if (display >= kDisplays || icon < 0 || icon > 6)
        return;
    const auto& i = DisplayADriverLocal::kIcons[icon];
    QMutexLocker lock(&mLock);
    UBYTE& b = mFrame[display][i.mPage][i.mColumn];
    b = on ? static_cast<UBYTE>(b | (1 << i.mBit)) : static_cast<UBYTE>(b & ~(1 << i.mBit));
    FrameBufferWritten(display);
    MarkData(display, static_cast<eLCDDataAction>(icon + 2));
}

void cDisplayADriver::SetDCA(UBYTE display, bool on)
{
    if (display >= kDisplays)
        return;
    {
        QMutexLocker lock(&mLock);
        mDCA[display] = on;
    }
    SetIcon(display, eLCDIconDCA, on);
}

void cDisplayADriver::DrawEyebrow(UBYTE display, eEyebrow kind, UBYTE n)
{
    using namespace DisplayADriverLocal;
    if (display >= kDisplays)
        return;
    // The two marks sit at columns 24 and 34, which the segments skip. Pan clears the first mark
    // at n = 15 and generic lights it there; gain lights it from 15 and the second from 24.
    bool markA = false, markB = false;
    switch (kind) {
    case eEyebrowLevel: markA = n > 14; markB = true; break;
    case eEyebrowGain: markA = n >= 15; markB = n >= 24; break;
    case eEyebrowPan: markA = n != 15; markB = n == 24; break;
    case eEyebrowGeneric: markA = n == 15; markB = n == 24; break;
    case eEyebrowOff: break;
    }
    QMutexLocker lock(&mLock);
    UBYTE* page = mFrame[display][kEyebrowPage];
    for (int s = 0; s < kEyebrowSegments; ++s) {
        // Level and gain fill from segment 0 up to n, so n = 20 lights 21 segments; pan and
        // generic light segment n alone.
        bool lit = false;
        if (kind == eEyebrowLevel || kind == eEyebrowGain)
            lit = s <= n;
        else if (kind == eEyebrowPan || kind == eEyebrowGeneric)
            lit = s == n;
        UBYTE& b = page[SegmentColumn(s)];
        b = lit ? static_cast<UBYTE>(b | kBarBit) : static_cast<UBYTE>(b & ~kBarBit);
        b = kind != eEyebrowOff ? static_cast<UBYTE>(b | kOutlineBit) : static_cast<UBYTE>(b & ~kOutlineBit);
    }
    page[kMarkAColumn] = markA ? static_cast<UBYTE>(page[kMarkAColumn] | kBarBit)
                               : static_cast<UBYTE>(page[kMarkAColumn] & ~kBarBit);
    page[kMarkBColumn] = markB ? static_cast<UBYTE>(page[kMarkBColumn] | kBarBit)
                               : static_cast<UBYTE>(page[kMarkBColumn] & ~kBarBit);
    FrameBufferWritten(display);
    MarkData(display, 9);
}

void cDisplayADriver::ShowLev(UBYTE display, UBYTE value) { DrawEyebrow(display, eEyebrowLevel, value); }
void cDisplayADriver::ShowGain(UBYTE display, UBYTE value) { DrawEyebrow(display, eEyebrowGain, value); }
void cDisplayADriver::ShowTrim(UBYTE display, UBYTE value) { DrawEyebrow(display, eEyebrowGain, value); }
void cDisplayADriver::ShowPan(UBYTE display, UBYTE value) { DrawEyebrow(display, eEyebrowPan, value); }
void cDisplayADriver::ShowGeneric(UBYTE display, UBYTE value) { DrawEyebrow(display, eEyebrowGeneric, value); }
void cDisplayADriver::EyebrowOff(UBYTE display) { DrawEyebrow(display, eEyebrowOff, 0); }
