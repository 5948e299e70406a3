/*
 * Builds all images in one static table on the first valid request and hands out pointers into it,
 * which the caller must not free.
 */
#include "KRX/StageBox/Core/FX/FXProgramImages.h"

namespace {

struct sFXProgramImagesTable {
    ULONG mWords[FXProgramImages::kNumberOfImages][FXProgramImages::kImageWords];

    sFXProgramImagesTable()
    {
        // The tag is the image number plus one: word 5 of image 2 is 0x30005, and even image 0
        // differs from the zero fill.
        for (int image = 0; image < FXProgramImages::kNumberOfImages; ++image)
            for (int i = 0; i < FXProgramImages::kImageWords; ++i)
                mWords[image][i] = i < FXProgramImages::kProgramWords ? ULONG(((image + 1) << 16) | i) : 0;
    }
};

} // namespace

const ULONG* FXProgramImages::GetImage(int image)
{
    if (image < 0 || image >= kNumberOfImages)
        return nullptr;
    static const sFXProgramImagesTable table;
    return table.mWords[image];
}
