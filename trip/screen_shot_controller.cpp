/*
 * Saves the screen or a region of it as a PNG. CaptureScreenshot picks a free file name in the
 * persistent data folder, WriteShot gets the pixels from the bound screen reader, and WritePng
 * encodes them as tightly packed 8-bit RGB rows. Failures are logged on the way and end as an
 * empty path.
 */
#include "trip/screen_shot_controller.h"

#include <png.h>

#include <cstdio>
#include <filesystem>

#include "platform/core/application.h"
#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/core/screen.h"
#include "platform/core/wall_clock.h"
#include "trip/trip_host.h"

std::string ScreenShotController::getPath() { return Platform::Application::persistentDataPath(); }

std::string ScreenShotController::NunberToChar(int number) {
    // Day 15 at 9 o'clock gives O and I; 27 gives 1 and 36 wraps to 0. Zero, the midnight hour,
    // gives 0 without a warning.
    if (number >= 1 && number <= 26) return std::string(1, static_cast<char>('A' + number - 1));
    if (number >= 27 && number <= 36) return std::string(1, static_cast<char>('0' + (number - 26) % 10));
    if (number != 0) Platform::Debug::LogWarning("screenshot name: number out of range " + std::to_string(number));
    return "0";
}

std::string ScreenShotController::screenShotUrl() {
    const auto now = Platform::WallClock::Now();
    const std::string stem = getPath() + "/" + NunberToChar(now.day) + NunberToChar(now.hour) + "Screenshot";
    std::string path = stem + ".png";
    std::error_code ec;
    // The name holds no month, so the same day and hour come round again; _2, _3 and so on keep
    // the older shots. An error in the test reads as not existing and ends the loop.
    for (int n = 2; std::filesystem::exists(path, ec); ++n) path = stem + "_" + std::to_string(n) + ".png";
    return path;
}

bool ScreenShotController::WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb) {
    if (width <= 0 || height <= 0 || rgb.size() < static_cast<size_t>(width) * height * 3) return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    // libpng reports an error by jumping back here with a non-zero value, which skips the block
    // and leaves ok false for the cleanup below.
    if (png && info && !setjmp(png_jmpbuf(png))) {
        png_init_io(png, file);
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int row = 0; row < height; ++row)
            png_write_row(png, const_cast<png_bytep>(rgb.data() + static_cast<size_t>(row) * width * 3));
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // fclose stands first so that the file is closed even after an error, and a failed last flush
    // counts as a failure too.
    ok = (std::fclose(file) == 0) && ok;
    if (!ok) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    return ok;
}

bool ScreenShotController::WriteShot(const std::string& path, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) {
        Platform::Debug::LogWarning("screenshot: empty region");
        return false;
    }
    std::vector<uint8_t> rgb;
    if (TripScreenReader* screen = Platform::Bindings::Find<TripScreenReader>()) {
        if (!screen->ReadRegion(x, y, width, height, rgb)) {
            Platform::Debug::LogWarning("screenshot: the screen could not be read");
            return false;
        }
    } else {
        // With no reader bound the shot is plain mid-grey and still counts as written, while a
        // reader that fails gives no file.
        rgb.assign(static_cast<size_t>(width) * height * 3, 128);
    }
    if (!WritePng(path, width, height, rgb)) {
        Platform::Debug::LogWarning("screenshot: could not write " + path);
        return false;
    }
    Platform::Debug::Log(path);
    return true;
}

std::string ScreenShotController::CaptureScreenshot() {
    const std::string path = screenShotUrl();
    return WriteShot(path, 0, 0, Platform::Screen::width(), Platform::Screen::height()) ? path : std::string();
}

namespace {
// The game scene binds its renderer's reader.
const Platform::Needs<ScreenShotController, TripScreenReader> kNeeds;
}  // namespace
