#pragma once
// Screenshots of the photo mode, named by a day character and an hour
// character followed by "Screenshot.png" in the app's data folder; a later
// shot in the same day and hour gets a numbered name of its own. The
// picture comes from the scene's screen reader (TripScreenReader); where no
// reader is bound the shot is a plain grey picture of the asked size.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"

class ScreenShotController : public Tarn::Template::SingletonComponent<ScreenShotController> {
public:
    static std::string getPath();
    // The name a shot taken now would get (the first free one of the hour).
    static std::string screenShotUrl();
    static std::string iconUrl() { return getPath() + "/Icon.png"; }
    // One character for 0..36, safe in any file name: 1..26 the letters A..Z,
    // 27..36 the digits 1..9 and 0, and 0 the digit 0.
    static std::string NunberToChar(int number);

    // Captures the region and writes it as PNG to path; false (with a log
    // line) when the picture could not be taken or written.
    static bool WriteShot(const std::string& path, int x, int y, int width, int height);
    // The whole screen to screenShotUrl; the path written, empty on failure.
    static std::string CaptureScreenshot();

    // Writes 24-bit RGB rows as a PNG file.
    static bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);
};
