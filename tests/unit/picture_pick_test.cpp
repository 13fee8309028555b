// The kept pixels of a drawing, gathered from the stored rows: for every
// orientation tag, kept pixel (x, y) is the upright pixel (columns[x],
// rows[y]), whatever the order and repeats of the columns and rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "pictures/picture_pick.h"

namespace vantrel {
namespace {

// A stored pixel's value tells where it lies.
std::uint32_t StoredPixel(std::int32_t x, std::int32_t y) { return static_cast<std::uint32_t>(x) << 16 | y; }

struct StoredPoint {
    std::int32_t x, y;
};

// Where the tag's upright pixel (x, y) is stored, for a stored w x h picture:
// the eight tags as EXIF defines them.
StoredPoint StoredOf(int tag, std::int32_t w, std::int32_t h, std::int32_t x, std::int32_t y)
{
    switch (tag) {
    case 2:
        return { w - 1 - x, y };
    case 3:
        return { w - 1 - x, h - 1 - y };
    case 4:
        return { x, h - 1 - y };
    case 5:
        return { y, x };
    case 6:
        return { y, h - 1 - x };
    case 7:
        return { w - 1 - y, h - 1 - x };
    case 8:
        return { w - 1 - y, x };
    default:
        return { x, y };
    }
}

// Runs the pick as a decoder would: each stored row it asks for, whole, in
// the order it asks.
std::vector<std::uint32_t> Gather(const PixelPick& pick, std::int32_t storedWidth)
{
    std::vector<std::uint32_t> kept(static_cast<std::size_t>(pick.Kept().Width) * pick.Kept().Height, 0xDEADu);
    std::vector<std::uint32_t> row;
    for (const std::int32_t y : pick.StoredRows()) {
        row.clear();
        for (std::int32_t x = pick.FirstStoredColumn(); x < pick.EndStoredColumn(); ++x)
            row.push_back(StoredPixel(x, y));
        EXPECT_TRUE(pick.Scatter(y, row, kept));
    }
    EXPECT_LE(pick.EndStoredColumn(), storedWidth);
    return kept;
}

struct PickCase {
    const char* name;
    std::vector<std::int32_t> columns;
    std::vector<std::int32_t> rows;
};

TEST(PixelPick, KeepsTheUprightPixelsOfTheColumnsAndRowsForEveryTag)
{
    constexpr std::int32_t W = 7;
    constexpr std::int32_t H = 5;
    // Upright sizes: 7 x 5 for tags 1 to 4, 5 x 7 for 5 to 8; the maps stay
    // within 5 x 5.
    const PickCase cases[] = {
        { "each once", { 0, 1, 2, 3, 4 }, { 0, 1, 2, 3, 4 } },
        { "repeated, as an enlarging stretch picks", { 0, 0, 1, 1, 1, 2 }, { 1, 1, 1, 3 } },
        { "dropped, as a shrinking stretch picks", { 0, 2, 4 }, { 0, 3 } },
        { "a window, as an unscaled copy cut at the edges keeps", { 2, 3 }, { 1, 2, 3 } },
        { "a single pixel", { 4 }, { 4 } },
    };
    for (int tag = 1; tag <= 8; ++tag)
        for (const PickCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "tag " << tag << ", " << c.name);
            const PixelPick pick({ W, H }, tag, c.columns, c.rows);
            ASSERT_TRUE(pick.Valid());
            ASSERT_EQ(pick.Kept().Width, static_cast<std::int32_t>(c.columns.size()));
            ASSERT_EQ(pick.Kept().Height, static_cast<std::int32_t>(c.rows.size()));
            const std::vector<std::uint32_t> kept = Gather(pick, W);
            for (std::size_t y = 0; y < c.rows.size(); ++y)
                for (std::size_t x = 0; x < c.columns.size(); ++x) {
                    const StoredPoint at = StoredOf(tag, W, H, c.columns[x], c.rows[y]);
                    EXPECT_EQ(kept[y * c.columns.size() + x], StoredPixel(at.x, at.y)) << "at " << x << ", " << y;
                }
        }
}

TEST(PixelPick, AsksForEachStoredRowOnceInOrderAndOnlyTheColumnsItNeeds)
{
    // Upright 10 x 8 (tag 1): rows 6, 2, 2, 5 and columns 3 to 5.
    const PixelPick upright({ 10, 8 }, 1, { 5, 3, 4 }, { 6, 2, 2, 5 });
    EXPECT_EQ(upright.StoredRows(), (std::vector<std::int32_t> { 2, 5, 6 }));
    EXPECT_EQ(upright.FirstStoredColumn(), 3);
    EXPECT_EQ(upright.EndStoredColumn(), 6);
    // A quarter turn (tag 6, upright 8 x 10): the upright columns are the
    // stored rows counted from the bottom, the upright rows the stored columns.
    const PixelPick turned({ 10, 8 }, 6, { 0, 1 }, { 9, 4 });
    EXPECT_EQ(turned.StoredRows(), (std::vector<std::int32_t> { 6, 7 }));
    EXPECT_EQ(turned.FirstStoredColumn(), 4);
    EXPECT_EQ(turned.EndStoredColumn(), 10);
}

TEST(PixelPick, RefusesWhatLiesOutsideThePictureAndRowsItDoesNotNeed)
{
    EXPECT_FALSE(PixelPick({ 4, 3 }, 1, { 4 }, { 0 }).Valid());
    EXPECT_FALSE(PixelPick({ 4, 3 }, 1, { 0 }, { 3 }).Valid());
    EXPECT_FALSE(PixelPick({ 4, 3 }, 6, { 3 }, { 0 }).Valid()); // upright 3 x 4
    EXPECT_FALSE(PixelPick({ 4, 3 }, 1, { -1 }, { 0 }).Valid());
    EXPECT_FALSE(PixelPick({ 0, 3 }, 1, { 0 }, { 0 }).Valid());
    EXPECT_FALSE(PixelPick({ 4, 3 }, 1, {}, { 0 }).Valid());

    const PixelPick pick({ 4, 3 }, 1, { 1, 2 }, { 1 });
    std::vector<std::uint32_t> kept(2, 7);
    const std::vector<std::uint32_t> row { 10, 20 };
    EXPECT_FALSE(pick.Scatter(0, row, kept));
    EXPECT_FALSE(pick.Scatter(1, std::vector<std::uint32_t> { 10 }, kept));
    EXPECT_EQ(kept, (std::vector<std::uint32_t> { 7, 7 }));
    EXPECT_TRUE(pick.Scatter(1, row, kept));
    EXPECT_EQ(kept, (std::vector<std::uint32_t> { 10, 20 }));
}

}
}
