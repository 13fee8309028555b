#include "platform/win32/picture_ahead.h"

#include <objbase.h>

#include "platform/win32/ole_picture.h"
#include "platform/win32/upright_picture.h"
#include "platform/win32/win32_file_system.h"

namespace vantrel::win32 {

namespace {

// COM for the worker's own use of the picture loader.
class ComApartment {
public:
    ComApartment()
        : m_initialised(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)))
    {
    }
    ~ComApartment()
    {
        if (m_initialised)
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool m_initialised;
};

}

PictureAhead::~PictureAhead() { Wait(); }

void PictureAhead::Start(const Text& path, Rgb backColour)
{
    Wait();
    m_prepared = Prepared { path, backColour, {}, {} };
    try {
        m_worker = std::thread([this] {
            Win32FileSystem files;
            if (files.ReadWholeFile(m_prepared.Path, m_prepared.Bytes) != FileRead::Read) {
                m_prepared.Bytes.clear();
                return;
            }
            const ComApartment apartment;
            m_prepared.Image = RenderUpright(OlePicture::FromBytes(m_prepared.Bytes), m_prepared.BackColour);
        });
    } catch (...) {
        // No worker: the next load decodes the picture itself.
        m_prepared = {};
    }
}

Dib PictureAhead::Take(const Text& path, const std::string& bytes, Rgb backColour)
{
    Wait();
    Prepared prepared = std::move(m_prepared);
    m_prepared = {};
    if (!prepared.Image || prepared.Path != path || !(prepared.BackColour == backColour) || prepared.Bytes != bytes)
        return {};
    return std::move(prepared.Image);
}

void PictureAhead::Wait()
{
    if (m_worker.joinable())
        m_worker.join();
}

}
