// A picture box for the native tests: it keeps its size, logs every drawing
// call as text ("<name> <call>") into a shared log, and loads pictures from a
// table of known files, so tests see the order of calls and the sizes the
// logic works with. A call named in Failing fails, as the platform's would.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/picture_box.h"
#include "support/raster_context.h"

namespace vantrel::test {

struct FakePictureSize {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

// The pictures the fake boxes can load: path -> natural size. A path not in
// the table fails to load.
using FakePictureFiles = std::map<Text, FakePictureSize>;

class FakePictureBox final : public PictureBox {
public:
    FakePictureBox(std::string name, std::vector<std::string>& log, const FakePictureFiles* files = nullptr)
        : m_name(std::move(name))
        , m_log(log)
        , m_files(files)
    {
    }

    const std::string& Name() const { return m_name; }
    Rgb BackColour() const { return m_backColour; }
    // The size and back colour a box has from its design, without a log entry.
    void Preset(std::int32_t w, std::int32_t h, Rgb back)
    {
        SetSize(w, h);
        m_backColour = back;
        m_raster = std::make_unique<RasterContext>(w, h, back);
    }
    // What LoadBuiltInPicture gives for each resource number.
    std::map<int, FakePictureSize> BuiltIn;
    // The calls that fail, by the first word of their log entry ("place",
    // "resize", "backdrop"); a failed one is logged with " failed" after it.
    // A box whose image could not be made has none: it is 0 x 0.
    std::set<std::string> Failing;

    bool Place(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) noexcept override
    {
        const bool made = !Failing.count("place");
        SetSize(made ? w : 0, made ? h : 0);
        Log("place " + std::to_string(x) + "," + std::to_string(y) + " " + Size(w, h) + (made ? "" : " failed"));
        return made;
    }
    bool Resize(std::int32_t w, std::int32_t h) noexcept override
    {
        const bool made = !Failing.count("resize");
        SetSize(made ? w : 0, made ? h : 0);
        Log("resize " + Size(w, h) + (made ? "" : " failed"));
        m_raster = std::make_unique<RasterContext>(m_width, m_height, m_backColour);
        return made;
    }
    void SetBackColour(Rgb c) noexcept override
    {
        Log("backcolour " + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
        m_backColour = c;
    }
    void Clear() noexcept override { Log("clear"); }
    void SetLineColour(Rgb c) noexcept override { m_grey = c.r; }
    // Lines wider than a pixel log their width too.
    void SetDrawWidth(std::int32_t width) noexcept override { m_drawWidth = width; }
    void Line(float, float, float, float) noexcept override
    {
        Log("line " + std::to_string(m_grey) + (m_drawWidth == 1 ? "" : " width " + std::to_string(m_drawWidth)));
    }
    bool SetBackdropFrom(const PictureBox& source) noexcept override
    {
        const bool made = !Failing.count("backdrop");
        Log("backdrop from " + NameOf(source) + (made ? "" : " failed"));
        return made;
    }
    std::int32_t Width() const noexcept override { return m_width; }
    std::int32_t Height() const noexcept override { return m_height; }
    bool LoadPicture(const Text& path) override
    {
        const auto found = m_files ? m_files->find(path) : FakePictureFiles::const_iterator {};
        const bool loaded = m_files && found != m_files->end();
        Log(std::string(loaded ? "load " : "load failed ") + Narrow(path));
        if (loaded)
            SetSize(found->second.Width, found->second.Height);
        return loaded;
    }
    // Loads that do not wait: a path listed here is still being decoded for
    // that many more of them (-1: for ever), each logged "pending <path>".
    std::map<Text, int> Decoding;
    PictureLoad LoadPictureWithoutWaiting(const Text& path) override
    {
        const auto decoding = Decoding.find(path);
        if (decoding != Decoding.end() && decoding->second != 0) {
            if (decoding->second > 0)
                --decoding->second;
            Log("pending " + Narrow(path));
            return PictureLoad::Pending;
        }
        return LoadPicture(path) ? PictureLoad::Loaded : PictureLoad::Failed;
    }
    // The hints, in order, and the drawing rule the box was told last; they
    // take no part in the log.
    std::vector<Text> Ahead;
    DrawingRule KeptAs;
    void LoadPictureAhead(const Text& path) override { Ahead.push_back(path); }
    void KeepWhatIsDrawn(const DrawingRule& rule) override { KeptAs = rule; }
    bool LoadBuiltInPicture(int resourceId) override
    {
        const auto found = BuiltIn.find(resourceId);
        Log((found != BuiltIn.end() ? "load built-in " : "load built-in failed ") + std::to_string(resourceId));
        if (found == BuiltIn.end())
            return false;
        SetSize(found->second.Width, found->second.Height);
        return true;
    }

    // Copies between boxes, logged with the source's name and the rectangles.
    void SetStretchMode(StretchMode) noexcept override { Log("stretch mode colour-on-colour"); }
    void StretchBltFrom(const PictureBox& source, std::int32_t sw, std::int32_t sh, std::int32_t x, std::int32_t y,
        std::int32_t w, std::int32_t h) noexcept override
    {
        Log("stretch " + NameOf(source) + " " + Size(sw, sh) + " to " + std::to_string(x) + "," + std::to_string(y)
            + " " + Size(w, h));
    }
    static std::string Narrow(const Text& text) { return std::string(text.begin(), text.end()); }

    // Sprites: each use of the drawing context is logged as "paint" and
    // draws into an image of the box's size, its edges logged as "edge
    // <style> <left>,<top>,<right>,<bottom>"; blocks are logged by
    // operation, source, size and place.
    DrawingContext& Context() noexcept override
    {
        Log("paint");
        if (!m_raster)
            m_raster = std::make_unique<RasterContext>(0, 0);
        return m_context;
    }
    void Blit(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, const PictureBox& source, std::int32_t sx,
        std::int32_t sy, RasterOp op) noexcept override
    {
        static const char* const ops[] = { "copy", "and", "invert" };
        Log(std::string("blit ") + ops[static_cast<int>(op)] + " " + NameOf(source) + " " + std::to_string(sx) + ","
            + std::to_string(sy) + " " + Size(w, h) + " at " + std::to_string(x) + "," + std::to_string(y));
    }
    const RasterContext& Raster() const { return *m_raster; }

private:
    // The raster's context, with the edges in the box's log.
    class LoggedContext final : public DrawingContext {
    public:
        explicit LoggedContext(FakePictureBox& box)
            : m_box(box)
        {
        }
        std::int32_t InnerWidth() const noexcept override { return m_box.m_raster->InnerWidth(); }
        std::int32_t InnerHeight() const noexcept override { return m_box.m_raster->InnerHeight(); }
        Object NullPen() noexcept override { return m_box.m_raster->NullPen(); }
        Object CreateSolidBrush(Rgb colour) noexcept override { return m_box.m_raster->CreateSolidBrush(colour); }
        Object Select(Object object) noexcept override { return m_box.m_raster->Select(object); }
        void Release(Object object) noexcept override { m_box.m_raster->Release(object); }
        void Circle(std::int32_t x, std::int32_t y, std::int32_t radius) noexcept override
        {
            m_box.m_raster->Circle(x, y, radius);
        }
        void Edge(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
            EdgeStyle style) noexcept override
        {
            m_box.Log(std::string("edge ") + (style == EdgeStyle::Raised ? "raised " : "sunken ") + std::to_string(left)
                + "," + std::to_string(top) + "," + std::to_string(right) + "," + std::to_string(bottom));
        }

    private:
        FakePictureBox& m_box;
    };

    // Every box a fake is given to is a fake too.
    static const std::string& NameOf(const PictureBox& box) { return dynamic_cast<const FakePictureBox&>(box).m_name; }
    static std::string Size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }
    void SetSize(std::int32_t w, std::int32_t h)
    {
        m_width = w;
        m_height = h;
    }
    void Log(const std::string& what) { m_log.push_back(m_name + " " + what); }

    std::string m_name;
    std::vector<std::string>& m_log;
    const FakePictureFiles* m_files;
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
    int m_grey = 0;
    std::int32_t m_drawWidth = 1;
    Rgb m_backColour;
    std::unique_ptr<RasterContext> m_raster;
    LoggedContext m_context { *this };
};

}
