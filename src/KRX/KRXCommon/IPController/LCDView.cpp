/*
 * Stores a view's widget types and texts, with each text setter going through one bounded copy
 * that takes its limit from the field's own array size.
 */
#include "KRX/KRXCommon/IPController/LCDView.h"

#include <cstring>

namespace LCDViewText {
// Copies at most `length` characters and terminates the field.
template <size_t N>
void Copy(char (&field)[N], const char* text)
{
    if (!text) {
        field[0] = '\0';
        return;
    }
    std::strncpy(field, text, N - 1);
    // strncpy writes no NUL when the text fills all N - 1 characters, so the last element is set
    // here. With the 7-byte second middle line, "Monitor" is cut to "Monito".
    field[N - 1] = '\0';
}
} // namespace LCDViewText

cLCDView::cLCDView()
    : mNorthWidgetType(eLCDNorthText), mEastWidgetType(eLCDEastNone), mSouthWidgetType(eLCDSouthText),
      mNorthTextWidgetText{}, mNorthButtonWidgetText{}, mMidAreaText1{}, mMidAreaText2{}, mSouthTextWidgetText{},
      mSouthButtonWidgetText{}
{
}

cLCDView::~cLCDView() = default;

void cLCDView::SetNorthTextWidgetText(const char* text) { LCDViewText::Copy(mNorthTextWidgetText, text); }
void cLCDView::SetNorthButtonWidgetText(const char* text) { LCDViewText::Copy(mNorthButtonWidgetText, text); }
void cLCDView::SetMidAreaText1(const char* text) { LCDViewText::Copy(mMidAreaText1, text); }
void cLCDView::SetMidAreaText2(const char* text) { LCDViewText::Copy(mMidAreaText2, text); }
void cLCDView::SetSouthTextWidgetText(const char* text) { LCDViewText::Copy(mSouthTextWidgetText, text); }
void cLCDView::SetSouthButtonWidgetText(const char* text) { LCDViewText::Copy(mSouthButtonWidgetText, text); }
