// The trailing backslash, the folder check and the parent path.
#include "settings/picture_paths.h"

#include "settings/pattern_listing.h"

namespace vantrel {

Text AddBackslash(TextView path)
{
    while (!path.empty() && path.back() == u' ')
        path.remove_suffix(1);
    Text result(path);
    if (result.empty() || result.back() != u'\\')
        result.push_back(u'\\');
    return result;
}

bool FolderExists(FileSystem& files, TextView path)
{
    // With folders admitted, a folder holding nothing but subfolders or its own "." entry still
    // counts as existing.
    PatternListing listing(files, AddBackslash(path) + u"*.*", FileAttribute::Directory);
    return !listing.NextName().empty();
}

Text ParentPath(TextView path)
{
    const std::size_t last = path.find_last_of(u":\\");
    if (last == TextView::npos)
        return {};
    // "C:\a.bmp" and "C:a.bmp" both give "C:".
    TextView head = path.substr(0, last + 1);
    if (head.back() == u'\\')
        head.remove_suffix(1);
    return Text(head);
}

}
