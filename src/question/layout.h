#pragma once

#include <array>
#include <cstdint>

#include "base/numbers.h"

// Proportional scaling of a window's contents. At load a window records its outer size and
// every control's geometry, font size and line end points as whole numbers; at every resize
// each value is recomputed from that record, scaled by how much the window has grown or shrunk
// since, so repeated resizing never drifts and the load-time size restores the load-time
// layout. Every single step may fail (a control lacks the property, a value is rejected) and is
// then skipped.
//
// Works with any window that offers width(), height() and controls(), whose controls offer
// the optional-returning getters and bool-returning setters of left, top, width, height,
// font_size, x1, y1, x2 and y2.

struct LayoutEntry {
    std::int16_t left = 0, top = 0, width = 0, height = 0, font_size = 0;
    std::int16_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

struct LayoutTable {
    static constexpr int max_controls = 50;
    float design_width = 0;
    std::int16_t design_height = 0;
    std::array<LayoutEntry, max_controls + 1> entries{};  // slot 0 unused
};

namespace layout_detail {
template <class Getter>
void record(std::int16_t& field, Getter&& get) {
    if (const auto value = get()) {
        if (const auto whole = to_int16_exact(*value)) {
            field = *whole;
        }
    }
}
}  // namespace layout_detail

template <class Window>
LayoutTable record_layout(Window& window) {
    using layout_detail::record;
    LayoutTable table;
    table.design_width = float(window.width());
    table.design_height = to_int16(window.height());
    int k = 0;
    for (auto* c : window.controls()) {
        if (++k > LayoutTable::max_controls) {
            break;
        }
        LayoutEntry& e = table.entries[std::size_t(k)];
        record(e.font_size, [c] { return c->font_size(); });
        record(e.height, [c] { return c->height(); });
        record(e.left, [c] { return c->left(); });
        record(e.top, [c] { return c->top(); });
        record(e.width, [c] { return c->width(); });
        record(e.x1, [c] { return c->x1(); });
        record(e.x2, [c] { return c->x2(); });
        record(e.y1, [c] { return c->y1(); });
        record(e.y2, [c] { return c->y2(); });
    }
    return table;
}

template <class Window>
void scale_layout(Window& window, const LayoutTable& table) {
    const double fw = window.width() / double(table.design_width);
    const double fh = window.height() / double(table.design_height);
    const double ff = fw < fh ? fw : fh;
    int k = 0;
    for (auto* c : window.controls()) {
        if (++k > LayoutTable::max_controls) {
            break;
        }
        const LayoutEntry& e = table.entries[std::size_t(k)];
        c->set_font_size(e.font_size * ff);
        c->set_height(e.height * fh);
        c->set_left(e.left * fw);
        c->set_top(e.top * fh);
        c->set_width(e.width * fw);
        c->set_x1(e.x1 * fw);
        c->set_x2(e.x2 * fw);
        c->set_y1(e.y1 * fh);
        c->set_y2(e.y2 * fh);
    }
}
