/*
 * Works out what a label shows and how large it is. Preferred sizes and drawn glyphs come from
 * Measure, which runs the text layout again only when the text or a style field differs from the
 * cached run. Sizing and drawing use separate caches, so neither pushes out the other.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <vector>

#include "platform/text/font_metrics.h"

namespace Platform {

std::string Text::StripRichText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        // "<b>Hi</b> 1<2" gives "Hi 1<2": a '<' that opens no known tag is copied and the scan
        // moves on by one character.
        if (text[i] == '<') {
            size_t close = text.find('>', i + 1);
            if (close != std::string::npos &&
                IsRichTextTag(std::string_view(text).substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

bool Text::SizeIsLaidOut() const {
    const GameObject* go = gameObject();
    // Without an object the answer is yes, so a layout is asked for rather than missed. Otherwise
    // only the label's own object and its direct parent are looked at.
    if (!go) return true;
    if (go->GetComponent<ILayoutController>()) return true;
    const Transform* parent = transform() ? transform()->parent() : nullptr;
    return parent && parent->gameObject()->GetComponent<ILayoutGroup>();
}

std::string Text::visibleText() const { return richText_ ? StripRichText(text_) : text_; }

float Text::MeasureWidth(const std::string& line, int fontSize) {
    return FontMetrics::Default().LineWidth(line, static_cast<float>(fontSize > 0 ? fontSize : 0));
}

namespace {
// Each style field that Measure sets must be compared here, or a change to it would return the
// stale layout.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.fontSize == b.fontSize && a.lineSpacing == b.lineSpacing && a.richText == b.richText &&
           a.wrap == b.wrap && a.truncate == b.truncate && a.width == b.width && a.height == b.height &&
           a.horizontalAlign == b.horizontalAlign && a.verticalAlign == b.verticalAlign && a.color == b.color;
}
}  // namespace

// The reference points into a cache, so a later call with other text or style rewrites what it
// refers to.
const TextLayout& Text::Measure(bool wrap, float width, float height, bool forDrawing) const {
    TextStyle style;
    style.fontSize = static_cast<float>(fontSize_ > 0 ? fontSize_ : 0);
    style.lineSpacing = lineSpacing_;
    style.richText = richText_;
    style.wrap = wrap;
    style.width = width;
    style.height = height;
    if (forDrawing) {
        // Relies on the enum's order of three rows by three columns: MiddleRight is 5, so column 2
        // and row 1.
        int a = static_cast<int>(alignment_);
        style.horizontalAlign = a % 3;
        style.verticalAlign = a / 3;
        style.truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
    }
    Cache& cache = forDrawing ? draw_ : measure_;
    if (!cache.valid || cache.text != text_ || !SameStyle(cache.style, style)) {
        cache.layout.Run(text_, style);
        cache.text = text_;
        cache.style = style;
        cache.valid = true;
    }
    return cache.layout;
}

float Text::preferredWidth() const {
    if (text_.empty()) return 0.0f;
    return Measure(false, 0.0f, 0.0f, false).width();
}

float Text::preferredHeight() const {
    if (text_.empty()) return 0.0f;
    float wrapWidth = 0.0f;
    if (horizontalOverflow_ == HorizontalWrapMode::Wrap)
        if (RectTransform* rt = rectTransform()) wrapWidth = rt->rect().width;
    // With no rect, or one without width, the lines are measured unwrapped.
    return Measure(wrapWidth > 0.0f, wrapWidth, 0.0f, false).height();
}

const TextLayout& Text::DrawLayout() const {
    Rect r = rectTransform() ? rectTransform()->rect() : Rect();
    return Measure(horizontalOverflow_ == HorizontalWrapMode::Wrap, r.width, r.height, true);
}

}  // namespace Platform
