// The sorted list box's order worked out beforehand, against a real sorted
// list box that places every entry itself.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "platform/win32/list_box_order.h"
#include "platform/win32/wide_text.h"

namespace vantrel::win32 {
namespace {

// A hidden sorted list box, as the settings dialog's.
class SortedListBox {
public:
    SortedListBox()
        : m_window(CreateWindowExW(0, L"LISTBOX", L"", WS_POPUP | LBS_SORT | LBS_NOTIFY, 0, 0, 200, 200, nullptr,
              nullptr, GetModuleHandleW(nullptr), nullptr))
    {
    }
    ~SortedListBox() { DestroyWindow(m_window); }
    SortedListBox(const SortedListBox&) = delete;
    SortedListBox& operator=(const SortedListBox&) = delete;

    HWND Get() const { return m_window; }
    LCID Locale() const { return static_cast<LCID>(SendMessageW(m_window, LB_GETLOCALE, 0, 0)); }

    // The entries as the list box places them, one search each.
    std::vector<Text> Sorted(const std::vector<Text>& entries)
    {
        SendMessageW(m_window, LB_RESETCONTENT, 0, 0);
        for (const Text& entry : entries)
            SendMessageW(m_window, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(entry)));
        std::vector<Text> texts;
        const auto count = static_cast<int>(SendMessageW(m_window, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            std::vector<wchar_t> text(static_cast<std::size_t>(SendMessageW(m_window, LB_GETTEXTLEN, i, 0)) + 1);
            SendMessageW(m_window, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
            texts.emplace_back(reinterpret_cast<const char16_t*>(text.data()));
        }
        return texts;
    }

private:
    HWND m_window;
};

std::vector<Text> InOrder(const std::vector<Text>& entries, const std::vector<std::size_t>& order)
{
    std::vector<Text> out;
    for (const std::size_t i : order)
        out.push_back(entries[i]);
    return out;
}

TEST(SortedListBoxOrder, IsTheOrderTheListBoxGivesEntryByEntry)
{
    // Letter case, digits, punctuation the locale's comparison weighs apart
    // from the code units, widths, kana, kanji, accents and a surrogate
    // pair; no two equal under the list box's comparison.
    const std::vector<Text> entries = { u"img10.jpg", u"img2.jpg", u"Zebra.jpg", u"apple.jpg", u"_x.jpg", u"-x.jpg",
        u"x-y.jpg", u"xy.jpg", u"co-op.jpg", u"coop.jpg", u"'a.jpg", u"a.jpg", u"ａ.jpg", u"ｱ.jpg", u"ア.jpg",
        u"あ.jpg", u"画.jpg", u"é.jpg", u"E.jpg", u"😀.jpg", u"1.jpg", u"01.jpg", u"~a.jpg", u"a b.jpg", u"ab.jpg",
        u"Pic0a1b2c3d.jpg", u"Pic0A1B2C3E.jpg", u"[x].jpg", u"x.jpeg", u"x.JPG1" };
    SortedListBox list;
    ASSERT_NE(list.Get(), nullptr);
    const std::optional<std::vector<std::size_t>> order = SortedListBoxOrder(list.Locale(), entries);
    ASSERT_TRUE(order) << "no two entries are equal";
    EXPECT_EQ(InOrder(entries, *order), list.Sorted(entries));
    // Given in another order, the same.
    const std::vector<Text> reversed(entries.rbegin(), entries.rend());
    const std::optional<std::vector<std::size_t>> again = SortedListBoxOrder(list.Locale(), reversed);
    ASSERT_TRUE(again);
    EXPECT_EQ(InOrder(reversed, *again), list.Sorted(entries));
}

TEST(SortedListBoxOrder, EntriesThatCompareEqualLeaveTheOrderToTheListBox)
{
    SortedListBox list;
    ASSERT_NE(list.Get(), nullptr);
    for (const std::vector<Text>& entries : { std::vector<Text> { u"b.jpg", u"a.jpg", u"A.jpg" },
             std::vector<Text> { u"A.JPG", u"b.jpg", u"a.jpg" }, std::vector<Text> { u"same", u"same" } })
        EXPECT_FALSE(SortedListBoxOrder(list.Locale(), entries)) << ::testing::PrintToString(entries);
    const std::optional<std::vector<std::size_t>> none = SortedListBoxOrder(list.Locale(), {});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

}
}
