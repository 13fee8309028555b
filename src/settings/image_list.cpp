// The picture list's additions, capped, and its order.
#include "settings/image_list.h"

#include <algorithm>

namespace vantrel {

bool ImageList::Add(Text path)
{
    if (Full())
        return false;
    m_paths.push_back(std::move(path));
    return true;
}

void ImageList::Sort() { std::sort(m_paths.begin(), m_paths.end()); }

void SortImageList(ImageList& list) { list.Sort(); }

}
