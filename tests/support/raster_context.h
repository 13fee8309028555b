// A drawing context over an in-memory image for the native tests: it keeps
// the pen and brush objects the way a device context does, logs every call,
// fills discs with the selected brush, and notes misuse (releasing a
// selected or unknown object, selecting an unknown one).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/drawing_context.h"

namespace vantrel::test {

// Keeps device context state in a map from handle to entry, with one slot each for the selected
// pen and brush. Select swaps a slot and hands back the old handle, and Circle paints with
// whatever brush the slot holds at that moment. Misuse is recorded as text instead of stopping the
// run, so a test has to look at misuse itself after drawing.
class RasterContext final : public DrawingContext {
public:
    RasterContext(int width, int height, Rgb fill = {})
        : m_width(width)
        , m_height(height)
        , m_pixels(static_cast<std::size_t>(width) * height, fill)
    {
        // The originals need entries of their own, or selecting them back after drawing would
        // count as an unknown object.
        m_objects[OriginalPen] = { "original pen", false, {} };
        m_objects[OriginalBrush] = { "original brush", true, {} };
        m_objects[StockNullPen] = { "null pen", false, {} };
    }

    // The fixed handles stay below FirstCreated, which is how Release tells them from created
    // brushes; 0 is left free to mean failure.
    static constexpr Object OriginalPen = 1;
    static constexpr Object OriginalBrush = 2;
    static constexpr Object StockNullPen = 3;

    std::vector<std::string> log;
    std::vector<std::string> misuse;
    // When set, the n-th CreateSolidBrush call (from 1) fails.
    int failBrushCall = 0;

    std::int32_t InnerWidth() const noexcept override { return m_width; }
    std::int32_t InnerHeight() const noexcept override { return m_height; }
    Object NullPen() noexcept override
    {
        log.push_back("null pen");
        return StockNullPen;
    }
    Object CreateSolidBrush(Rgb c) noexcept override
    {
        // Counted before the comparison, so the first call is 1 and a failBrushCall of 0 never
        // matches. A failed call is counted but uses up no handle: with failBrushCall 2, calls 1
        // and 3 return 100 and 101.
        ++m_brushCalls;
        if (m_brushCalls == failBrushCall) {
            log.push_back("create failed");
            return 0;
        }
        const Object id = m_next++;
        m_objects[id] = { "brush " + std::to_string(id - FirstCreated), true, c };
        ++m_liveBrushes;
        log.push_back("create " + Name(id) + " " + Text(c));
        return id;
    }
    Object Select(Object object) noexcept override
    {
        const auto found = m_objects.find(object);
        if (found == m_objects.end()) {
            misuse.push_back("select of unknown object");
            return 0;
        }
        // The entry's kind picks the slot, so selecting a brush leaves the pen alone.
        Object& slot = found->second.isBrush ? m_brush : m_pen;
        const Object replaced = slot;
        slot = object;
        log.push_back("select " + Name(object) + " replacing " + Name(replaced));
        return replaced;
    }
    void Release(Object object) noexcept override
    {
        const auto found = m_objects.find(object);
        if (found == m_objects.end() || object < FirstCreated) {
            misuse.push_back("release of unknown or stock object");
            return;
        }
        // Releasing the selected brush is noted but still carried out. The slot then holds a
        // handle with no entry, and a later Circle is logged but paints nothing.
        if (object == m_brush)
            misuse.push_back("release of the selected " + Name(object));
        // Logged before the erase, while the name can still be looked up.
        log.push_back("release " + Name(object));
        m_objects.erase(found);
        --m_liveBrushes;
    }
    void Circle(std::int32_t x, std::int32_t y, std::int32_t radius) noexcept override
    {
        log.push_back("circle " + std::to_string(x) + "," + std::to_string(y) + " r" + std::to_string(radius) + " with "
            + Name(m_pen) + " and " + Name(m_brush));
        // The count check comes first because operator[] would add an entry for a missing handle.
        if (m_objects.count(m_brush) == 0 || !m_objects[m_brush].isBrush || m_brush == OriginalBrush)
            return;
        const Rgb colour = m_objects[m_brush].colour;
        // The disc: pixel centres within the radius of the point.
        for (int py = 0; py < m_height; ++py)
            for (int px = 0; px < m_width; ++px) {
                // Distances run from pixel centres: radius 1 at (5,5) fills the four pixels 4 to 5
                // on both axes, each at squared distance 0.5, while pixel (6,5) gives 2.5 and
                // stays out.
                const double dx = px + 0.5 - x;
                const double dy = py + 0.5 - y;
                if (dx * dx + dy * dy <= double(radius) * radius)
                    m_pixels[static_cast<std::size_t>(py) * m_width + px] = colour;
            }
    }

    // Only logged; the pixels stay as they were.
    void Edge(
        std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, EdgeStyle style) noexcept override
    {
        log.push_back(std::string("edge ") + (style == EdgeStyle::Raised ? "raised " : "sunken ") + std::to_string(left)
            + "," + std::to_string(top) + "," + std::to_string(right) + "," + std::to_string(bottom));
    }

    const std::vector<Rgb>& Pixels() const { return m_pixels; }
    // Rows are stored top to bottom without a bounds check, so x and y must lie inside the image.
    Rgb At(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
    Object SelectedPen() const { return m_pen; }
    Object SelectedBrush() const { return m_brush; }
    int LiveBrushes() const { return m_liveBrushes; }
    int BrushCalls() const { return m_brushCalls; }

private:
    static constexpr Object FirstCreated = 100;
    struct Entry {
        std::string name;
        bool isBrush = false;
        Rgb colour;
    };
    static std::string Text(Rgb c)
    {
        return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
    }
    std::string Name(Object id) const
    {
        // A handle without an entry shows as its number, such as #100 for a released first brush.
        const auto found = m_objects.find(id);
        return found == m_objects.end() ? "#" + std::to_string(id) : found->second.name;
    }

    int m_width;
    int m_height;
    std::vector<Rgb> m_pixels;
    std::map<Object, Entry> m_objects;
    // Only ever goes up, so a released handle is never given out again and its later use shows as
    // misuse.
    Object m_next = FirstCreated;
    Object m_pen = OriginalPen;
    Object m_brush = OriginalBrush;
    int m_liveBrushes = 0;
    int m_brushCalls = 0;
};

}
