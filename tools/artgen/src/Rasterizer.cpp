/*
 * Parses SVG text with librsvg, draws it on a cairo surface in memory and puts the PNG in place
 * with a write and a rename. Library objects sit in unique_ptrs with their matching release
 * functions, so an early return at any step frees them. A GError is turned into text for the
 * caller's error string.
 */
#include "Rasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <thread>

namespace artgen {

namespace {

// Taking void* lets one deleter serve the handle, the stream and the file.
struct GObjectDeleter {
    void operator()(void* object) const {
        if (object)
            g_object_unref(object);
    }
};
template <typename T>
using GPtr = std::unique_ptr<T, GObjectDeleter>;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Takes over the GError: the message is copied before the error is freed, so the caller must not
// use the pointer again.
std::string takeError(GError* gerror) {
    std::string text = gerror ? gerror->message : "unknown librsvg error";
    if (gerror)
        g_error_free(gerror);
    return text;
}

GPtr<RsvgHandle> loadHandle(const std::string& svgText, const std::string& basePath,
                            std::string& error) {
    // The stream reads svgText's bytes in place without copying them, so the text must outlive the
    // parse. The null argument means there is no function to free them.
    GPtr<GInputStream> stream(
        g_memory_input_stream_new_from_data(svgText.data(), svgText.size(), nullptr));
    GPtr<GFile> base(g_file_new_for_path(basePath.c_str()));
    GError* gerror = nullptr;
    GPtr<RsvgHandle> handle(rsvg_handle_new_from_stream_sync(
        stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &gerror));
    if (!handle) {
        error = "svg does not parse: " + takeError(gerror);
    }
    return handle;
}

}  // namespace

bool Rasterizer::render(const std::string& svgText, const std::string& basePath,
                        const std::string& pngPath, std::string& error) {
    auto handle = loadHandle(svgText, basePath, error);
    if (!handle) {
        return false;
    }
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width < 1 ||
        height < 1) {
        error = "svg needs a width and height in pixels";
        return false;
    }
    // Part pixels round up, but the small subtraction stops floating-point noise from adding a
    // pixel: 64.0000001 stays 64, while 64.5 becomes 65.
    const int w = static_cast<int>(std::ceil(width - 1e-6));
    const int h = static_cast<int>(std::ceil(height - 1e-6));
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    // The viewport keeps the unrounded size, so the drawing is not stretched to fill the
    // rounded-up surface.
    const RsvgRectangle viewport{0, 0, width, height};
    GError* gerror = nullptr;
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &gerror)) {
        error = "librsvg cannot draw it: " + takeError(gerror);
        return false;
    }
    cairo_surface_flush(surface.get());

    namespace fs = std::filesystem;
    std::error_code ec;
    // The result is not looked at here; a folder that could not be made shows up as a failed write
    // below.
    fs::create_directories(fs::path(pngPath).parent_path(), ec);
    const std::string temp =
        pngPath + ".tmp" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    if (cairo_surface_write_to_png(surface.get(), temp.c_str()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + temp;
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, pngPath, ec);
    if (ec) {
        // The message is built before the clean-up, because remove overwrites ec.
        error = "cannot move picture into place: " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace artgen
