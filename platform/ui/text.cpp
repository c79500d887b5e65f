#include "platform/ui/text.h"

#include <algorithm>
#include <vector>

namespace Platform {

namespace {
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool IsRichTag(const std::string& tag) {
    static const char* plain[] = {"b", "/b", "i", "/i", "/size", "/color", "/material"};
    for (const char* p : plain)
        if (tag == p) return true;
    for (const char* p : {"size=", "color=", "material="})
        if (StartsWith(tag, p) && tag.size() > std::char_traits<char>::length(p)) return true;
    return StartsWith(tag, "quad ") || tag == "quad" || tag == "quad/";
}

// Number of bytes of the UTF-8 sequence starting with lead byte c.
size_t SequenceLength(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

std::vector<std::string> SplitLines(const std::string& s) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == '\n') {
            lines.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

float CharWidth(unsigned char lead, int fontSize) {
    return (lead < 0x80 ? 0.5f : 1.0f) * static_cast<float>(fontSize > 0 ? fontSize : 0);
}
}  // namespace

std::string Text::StripRichText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i + 1);
            if (close != std::string::npos) {
                std::string tag = text.substr(i + 1, close - i - 1);
                if (IsRichTag(tag)) {
                    i = close + 1;
                    continue;
                }
            }
        }
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

std::string Text::visibleText() const { return richText_ ? StripRichText(text_) : text_; }

float Text::EstimateWidth(const std::string& line, int fontSize) {
    float w = 0.0f;
    for (size_t i = 0; i < line.size();) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        if (c != '\r') w += CharWidth(c, fontSize);
        i += SequenceLength(c);
    }
    return w;
}

float Text::preferredWidth() const {
    std::string shown = visibleText();
    if (shown.empty()) return 0.0f;
    float w = 0.0f;
    for (auto& line : SplitLines(shown)) w = std::max(w, EstimateWidth(line, fontSize_));
    return w;
}

float Text::preferredHeight() const {
    std::string shown = visibleText();
    if (shown.empty()) return 0.0f;
    float wrapWidth = 0.0f;
    if (horizontalOverflow_ == HorizontalWrapMode::Wrap)
        if (RectTransform* rt = rectTransform()) wrapWidth = rt->rect().width;
    int lines = 0;
    for (auto& line : SplitLines(shown)) {
        ++lines;
        if (wrapWidth <= 0.0f) continue;
        // Character wrap: a new line when the next character would not fit.
        float x = 0.0f;
        for (size_t i = 0; i < line.size();) {
            unsigned char c = static_cast<unsigned char>(line[i]);
            float cw = CharWidth(c, fontSize_);
            if (x > 0.0f && x + cw > wrapWidth + 1e-3f) {
                ++lines;
                x = 0.0f;
            }
            x += cw;
            i += SequenceLength(c);
        }
    }
    return static_cast<float>(lines) * static_cast<float>(fontSize_ > 0 ? fontSize_ : 0) * lineSpacing_;
}

}  // namespace Platform
