// The check of a picture file's bytes and the rule of how many of them its
// loading reads, on any bytes: the verdict and the sizes agree with each
// other and with the limits, the length to read is never more than the
// largest file of its kind, and the part read is the bytes' beginning, of
// their kind where it is sound; a sound bitmap's rows apart are a sound
// bitmap of those rows.
#include <cstdlib>
#include <span>
#include <string_view>

#include "pictures/bitmap_rows.h"
#include "pictures/picture_check.h"

using namespace vantrel;

namespace {

// The longest file of any kind: a bitmap of the most pixels, 4 bytes each
// (or run-length rows of at most 4 bytes a pixel and 2 a row more) after
// the largest headers; a placeable metafile of 256 MiB.
constexpr std::uint64_t LongestBitmap
    = static_cast<std::uint64_t>(MaxPicturePixels) * 4 + 2ull * MaxPictureSidePx + 2 + PictureHeaderBytes;
constexpr std::uint64_t LongestMetafile = 256ull * 1024 * 1024;
constexpr std::uint64_t LongestFile = LongestBitmap > LongestMetafile ? LongestBitmap : LongestMetafile;

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const PictureCheck check = CheckPictureBytes(bytes);
    Require((check.Kind == PictureKind::Unknown) == (check.Verdict == PictureVerdict::Unknown));
    if (check.Verdict == PictureVerdict::Sound && check.Kind != PictureKind::Metafile)
        Require(WithinPictureLimits(check.Width, check.Height));
    else
        Require(check.Width == 0 && check.Height == 0);

    const std::string_view head = bytes.substr(0, PictureHeadBytes);
    const std::uint64_t toRead = PictureBytesToRead(head);
    Require(toRead <= LongestFile || toRead == head.size());
    Require(toRead > 0 || head.empty());
    if (check.Kind == PictureKind::Unknown)
        Require(toRead == head.size());

    // The part read is the beginning of the bytes, as long as the rule says
    // or all there is; what is sound in it is of the bytes' kind (a part cut
    // short by a header's own claims fails the check).
    const std::string_view read = PictureBytesOf(bytes);
    Require(read.data() == bytes.data());
    Require(read.size() == (toRead < bytes.size() ? toRead : bytes.size()));
    const PictureCheck readCheck = CheckPictureBytes(read);
    if (readCheck.Verdict == PictureVerdict::Sound)
        Require(readCheck.Kind == check.Kind);
    // A bitmap whose part read is sound holds its rows within that part, and
    // some of its rows apart make a sound bitmap of those rows.
    if (readCheck.Kind == PictureKind::Bitmap && readCheck.Verdict == PictureVerdict::Sound) {
        Require(read.size() <= LongestBitmap);
        const BitmapRows rows(read);
        Require(rows.Valid() && rows.Width() == readCheck.Width && rows.Height() == readCheck.Height);
        const std::int32_t last = rows.Height() - 1;
        const std::int32_t some[] = { 0, last / 2, last };
        const std::span<const std::int32_t> asked
            = last >= 2 ? std::span<const std::int32_t>(some) : std::span<const std::int32_t>(some + 2, 1);
        const PictureCheck part = CheckPictureBytes(rows.FileOf(asked));
        Require(part.Verdict == PictureVerdict::Sound && part.Width == rows.Width()
            && part.Height == static_cast<std::int32_t>(asked.size()));
    }
    return 0;
}
