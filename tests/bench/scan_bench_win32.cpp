// Cost of the picture folder scan on real files: a folder of 32767 matching
// files, and one of 40000 to show the cap, scanned with all four kinds on.
// Prints, for each folder, the time of the listing (the three passes of
// CollectFiles over one FolderSnapshot, as BuildImageList runs them), of
// SortImageList and of the whole BuildImageList, and, on the same unsorted
// list, the time of the pairwise exchange sort with its ratio to
// SortImageList.
//
// Creating tens of thousands of files through Wine is slow (every new name
// is looked up in the whole folder), so the folders may be made beforehand:
// VANTREL_SCAN_FOLDERS names a folder holding sub-folders "32767" and
// "40000" of empty files named like PictureFolder's.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/win32/win32_file_system.h"
#include "settings/folder_scan.h"
#include "settings/folder_snapshot.h"

#include "bench/bench_clock.h"

namespace {

using namespace vantrel;

constexpr int Repeats = 3;

using bench::Median;
using bench::Seconds;

const wchar_t* Wide(const Text& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

Text FromWide(const std::wstring& text) { return Text(text.begin(), text.end()); }

Text PreparedFolder(int count)
{
    wchar_t root[MAX_PATH] {};
    if (!GetEnvironmentVariableW(L"VANTREL_SCAN_FOLDERS", root, MAX_PATH))
        return {};
    const Text folder = FromWide(std::wstring(root) + L"\\" + std::to_wstring(count));
    return GetFileAttributesW(Wide(folder)) == INVALID_FILE_ATTRIBUTES ? Text {} : folder;
}

// A folder of count empty .jpg files with scrambled names, made here and
// removed at the end unless it was prepared beforehand.
class PictureFolder {
public:
    explicit PictureFolder(int count)
        : m_path(PreparedFolder(count))
    {
        if (!m_path.empty())
            return;
        wchar_t temp[MAX_PATH] {};
        GetTempPathW(MAX_PATH, temp);
        m_path = FromWide(std::wstring(temp) + L"vantrel-scan-bench-" + std::to_wstring(GetCurrentProcessId()) + L"-"
            + std::to_wstring(count));
        CreateDirectoryW(Wide(m_path), nullptr);
        for (int i = 0; i < count; ++i) {
            wchar_t name[32];
            // An odd multiplier is a bijection on 32 bits: unique, unordered names.
            wsprintfW(name, L"\\Pic%08lx.jpg", static_cast<unsigned long>(static_cast<std::uint32_t>(i) * 2654435761u));
            const Text path = m_path + reinterpret_cast<const char16_t*>(name);
            const HANDLE file
                = CreateFileW(Wide(path), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_ARCHIVE, nullptr);
            if (file != INVALID_HANDLE_VALUE)
                CloseHandle(file);
            m_files.push_back(path);
        }
    }
    ~PictureFolder()
    {
        if (m_files.empty())
            return; // prepared beforehand: left as it was
        for (const Text& file : m_files)
            DeleteFileW(Wide(file));
        RemoveDirectoryW(Wide(m_path));
    }

    const Text& Path() const { return m_path; }

private:
    Text m_path;
    std::vector<Text> m_files;
};

// The exchange sort: every pair a < b, exchanged when entry a >= entry b.
void ExchangeSort(std::vector<Text>& list)
{
    for (std::size_t a = 0; a < list.size(); ++a)
        for (std::size_t b = a + 1; b < list.size(); ++b)
            if (list[a] >= list[b])
                std::swap(list[a], list[b]);
}

void Measure(int fileCount)
{
    const double createStart = Seconds();
    const PictureFolder folder(fileCount);
    std::printf("folder of %d matching files (ready after %.1f s)\n", fileCount, Seconds() - createStart);
    win32::Win32FileSystem files;

    Settings settings;
    settings.ImageKinds = { 1, 1, 1, 1 };
    settings.ImageFolder = folder.Path();
    std::vector<double> listing, sort, whole;
    std::vector<Text> unsorted;
    ImageList sorted;
    for (int run = 0; run < Repeats; ++run) {
        // BuildImageList's passes, with the sort timed on its own.
        double start = Seconds();
        ImageList list;
        FolderSnapshot snapshot(files);
        for (std::int16_t attribute : { 0, 32, 1 })
            for (const char16_t* pattern : { u"\\*.bmp", u"\\*.gif", u"\\*.jpg", u"\\*.wmf" })
                CollectFiles(list, snapshot, folder.Path() + pattern, attribute);
        listing.push_back(Seconds() - start);
        unsorted = list.Paths();
        start = Seconds();
        SortImageList(list);
        sort.push_back(Seconds() - start);

        start = Seconds();
        sorted = BuildImageList(files, settings);
        whole.push_back(Seconds() - start);
    }

    const double exchangeStart = Seconds();
    ExchangeSort(unsorted);
    const double exchange = Seconds() - exchangeStart;
    const bool same = sorted.Paths() == unsorted;

    std::printf("  pictures listed %zu\n", sorted.Count());
    std::printf("  listing (3 passes)        %9.1f ms\n", Median(listing) * 1e3);
    std::printf("  SortImageList             %9.1f ms\n", Median(sort) * 1e3);
    std::printf("  BuildImageList, whole     %9.1f ms\n", Median(whole) * 1e3);
    std::printf("  exchange sort, same list  %9.1f ms\n", exchange * 1e3);
    std::printf(
        "  exchange / SortImageList  %9.0f x   (same order: %s)\n", exchange / Median(sort), same ? "yes" : "NO");
    std::fflush(stdout);
}

}

int main()
{
    std::printf("Picture folder scan (median of %d runs; exchange sort once)\n", Repeats);
    Measure(32767);
    Measure(40000);
    return 0;
}
