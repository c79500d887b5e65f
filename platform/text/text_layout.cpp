/*
 * Turns UTF-8 text with inline tags into positioned glyphs. Run strips the tags while carrying the
 * current colour and size, collects one paragraph's characters in items_, and hands them to
 * Paragraph at each line break and at the end of the text. Paragraph picks the break positions,
 * appends glyphs with line-relative x to glyphs_ and adds an entry per line to lines_. Alignment,
 * baselines and truncation come last in Run, because they need the final line widths and line
 * count.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <cstdlib>

#include "platform/text/font_metrics.h"

namespace Platform {

namespace {
bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The ideographic space 0x3000 counts as a space; a no-break space does not, so it neither hangs
// at a line end nor allows a break.
bool IsSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

// Closing punctuation never starts a line, opening punctuation never ends one.
bool NoBreakBefore(char32_t cp) {
    switch (cp) {
        case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF01: case 0xFF1F: case 0xFF1A: case 0xFF1B:
        case 0x201D: case 0x2019: case 0xFF09: case 0x300B: case 0x300D: case 0x300F: case 0x3011: case 0x3009:
        case ',': case '.': case '!': case '?': case ':': case ';': case ')':
            return true;
        default:
            return false;
    }
}
bool NoBreakAfter(char32_t cp) {
    switch (cp) {
        case 0x201C: case 0x2018: case 0xFF08: case 0x300A: case 0x300C: case 0x300E: case 0x3010: case 0x3008:
        case '(':
            return true;
        default:
            return false;
    }
}
}  // namespace

bool IsRichTextTag(std::string_view tag) {
    for (std::string_view p : {"b", "/b", "i", "/i", "/size", "/color", "/material"})
        if (tag == p) return true;
    for (std::string_view p : {"size=", "color=", "material="})
        if (StartsWith(tag, p) && tag.size() > p.size()) return true;
    return StartsWith(tag, "quad ") || tag == "quad" || tag == "quad/";
}

bool ParseTagColor(std::string_view v, Color& out) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        if (v.size() != 7 && v.size() != 9) return false;
        float ch[4] = {1, 1, 1, 1};
        // Each step reads the two digits at k + 1 and k + 2, so #FF8000 gives 255, 128 and 0 over
        // 255; alpha keeps its preset 1 unless nine characters are given.
        for (size_t k = 0; k + 1 < v.size(); k += 2) {
            int hi = Hex(v[k + 1]), lo = Hex(v[k + 2]);
            if (hi < 0 || lo < 0) return false;
            ch[k / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = Color(ch[0], ch[1], ch[2], ch[3]);
        return true;
    }
    static const std::pair<std::string_view, Color> names[] = {
        {"white", Color::white}, {"black", Color::black}, {"red", Color::red},
        {"green", Color(0.0f, 0.5f, 0.0f)}, {"blue", Color::blue}, {"yellow", Color::yellow},
        {"cyan", Color::cyan}, {"magenta", Color::magenta}, {"grey", Color::gray}, {"gray", Color::gray},
        {"orange", Color(1.0f, 0.647f, 0.0f)}, {"lime", Color::green}};
    for (auto& [name, c] : names)
        if (v == name) {
            out = c;
            return true;
        }
    return false;
}

void TextLayout::Run(std::string_view text, const TextStyle& style) {
    FontMetrics& font = FontMetrics::Default();
    glyphs_.clear();
    lines_.clear();
    colors_.clear();
    sizes_.clear();
    lineCount_ = 0;
    width_ = 0.0f;
    lineHeight_ = font.LineHeight(style.fontSize);
    items_.clear();
    Color color = style.color;
    float size = style.fontSize;
    // Running up to i == text.size() treats the end as one more line break: empty text still
    // yields one line, and a trailing newline adds an empty one.
    for (size_t i = 0; i <= text.size();) {
        if (i == text.size() || text[i] == '\n') {
            Paragraph(style);
            items_.clear();
            ++i;
            continue;
        }
        if (style.richText && text[i] == '<') {
            size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                if (IsRichTextTag(tag)) {
                    if (StartsWith(tag, "color=")) {
                        // Pushed even when the value cannot be parsed, so that the matching
                        // closing tag pops this entry and not an outer one.
                        colors_.push_back(color);
                        Color c;
                        // The tag's alpha is scaled by the style's, so a faded label fades its
                        // tagged text too: 0.5 times 0.5 gives 0.25.
                        if (ParseTagColor(tag.substr(6), c)) color = Color(c.r, c.g, c.b, c.a * style.color.a);
                    } else if (tag == "/color") {
                        if (!colors_.empty()) {
                            color = colors_.back();
                            colors_.pop_back();
                        }
                    } else if (StartsWith(tag, "size=")) {
                        sizes_.push_back(size);
                        // strtof needs a terminated string, hence the copy; a value that gives no
                        // positive number leaves the size unchanged.
                        float s = std::strtof(std::string(tag.substr(5)).c_str(), nullptr);
                        if (s > 0.0f) size = s;
                    } else if (tag == "/size") {
                        if (!sizes_.empty()) {
                            size = sizes_.back();
                            sizes_.pop_back();
                        }
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        char32_t cp = NextCodePoint(text, i);
        if (cp == '\r') continue;
        items_.push_back({cp, font.Advance(cp, size), size, color, !colors_.empty()});
    }
    // The line step follows the style's font size alone; a larger size tag does not push lines
    // apart.
    const float step = lineHeight_ * style.lineSpacing;
    height_ = static_cast<float>(lines_.size()) * step;

    size_t shown = lines_.size();
    if (style.truncate && style.height > 0.0f && step > 0.0f) {
        // The first line always shows: a label a little lower than its
        // font's line stays readable.
        size_t fit = std::max<size_t>(1, static_cast<size_t>((style.height + 1e-3f) / step));
        shown = std::min(shown, fit);
    }
    float total = static_cast<float>(shown) * step;
    float y0 = 0.0f;
    if (style.verticalAlign == 1) y0 = (style.height - total) * 0.5f;
    if (style.verticalAlign == 2) y0 = style.height - total;
    const float ascent = font.Ascent(style.fontSize);
    for (auto& g : glyphs_) {
        if (static_cast<size_t>(g.line) >= shown) continue;
        const Line& ln = lines_[g.line];
        float x0 = 0.0f;
        if (style.horizontalAlign == 1) x0 = (style.width - ln.width) * 0.5f;
        if (style.horizontalAlign == 2) x0 = style.width - ln.width;
        g.x += x0;
        g.baseline = y0 + static_cast<float>(g.line) * step + ascent;
    }
    if (shown < lines_.size())
        glyphs_.erase(std::remove_if(glyphs_.begin(), glyphs_.end(),
                                     [shown](const LaidOutGlyph& g) { return static_cast<size_t>(g.line) >= shown; }),
                      glyphs_.end());
    // Count and width cover all lines, also those that truncation has just removed from glyphs_.
    lineCount_ = static_cast<int>(lines_.size());
    for (auto& l : lines_) width_ = std::max(width_, l.width);
}

void TextLayout::Paragraph(const TextStyle& style) {
    const bool wrap = style.wrap && style.width > 0.0f;
    const float limit = style.width + 1e-3f;
    // Closes one line over items [begin, end): spaces move the pen but leave no glyph, and visible
    // stops at the last non-space, so trailing spaces add no width.
    auto emit = [&](size_t begin, size_t end) {
        int line = static_cast<int>(lines_.size());
        float x = 0.0f, visible = 0.0f;
        for (size_t k = begin; k < end; ++k) {
            const Item& it = items_[k];
            if (!IsSpace(it.cp)) {
                glyphs_.push_back({it.cp, x, 0.0f, it.size, it.advance, it.color, it.tagged, line});
                visible = x + it.advance;
            }
            x += it.advance;
        }
        lines_.push_back({begin, end, visible});
    };
    // Both are item indices; lastBreak is the item that would start the next line, and a value not
    // above lineStart means that no break has been found on this line.
    size_t lineStart = 0, lastBreak = 0;
    float x = 0.0f;
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item& it = items_[i];
        bool wide = IsWideCodePoint(it.cp);
        if (wide && i > lineStart && !NoBreakBefore(it.cp) && !NoBreakAfter(items_[i - 1].cp)) lastBreak = i;
        // With advances of 10 and a width of 50, the e of "ab cdef" would reach 60, so the line
        // closes at the break after the space, c and d move down and x restarts at 20. A space
        // never triggers a wrap, and the i > lineStart test lets a glyph wider than the limit
        // stand on a line without an empty one before it.
        if (wrap && i > lineStart && !IsSpace(it.cp) && x + it.advance > limit) {
            size_t b = lastBreak > lineStart ? lastBreak : i;
            emit(lineStart, b);
            // Spaces that ended the line do not start the next one.
            while (b < i && IsSpace(items_[b].cp)) ++b;
            lineStart = b;
            lastBreak = b;
            x = 0.0f;
            for (size_t k = b; k < i; ++k) x += items_[k].advance;
        }
        x += it.advance;
        if ((IsSpace(it.cp) || wide) && !NoBreakAfter(it.cp) &&
            !(i + 1 < items_.size() && NoBreakBefore(items_[i + 1].cp)))
            lastBreak = i + 1;
    }
    emit(lineStart, items_.size());
}

}  // namespace Platform
