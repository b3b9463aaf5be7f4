/*
 * Collects rendered pictures with a caption strip under each, and pastes them row by row into one
 * image. Adding draws at once, so a cell keeps nothing of its figure; the size of the whole is
 * worked out only when the image is asked for.
 */
#include "portrait/sheet.h"

#include <utility>

#include "portrait/lettering.h"

namespace ithmoor::portrait {
namespace {

constexpr int TITLE_HEIGHT = 38;
constexpr int LABEL_HEIGHT = 22;
constexpr toon::Srgb TEXT{0x2B343A};

}  // namespace

Sheet::Sheet(std::string title, int columns, Size picture_size)
    : title_(std::move(title)), columns_(columns), picture_size_(picture_size) {}

void Sheet::add(std::string_view label, const toon::Surfaces& figure, const View& view) {
    const auto [width, height] = picture_size_;
    Image& cell = cells_.emplace_back(Size{width, height + LABEL_HEIGHT}, BACKDROP);
    cell.paste(0, 0, render(figure, view, picture_size_));
    cell.paste(0, height, caption(label, {width, LABEL_HEIGHT}, TEXT, BACKDROP));
}

void Sheet::add_turnaround(std::string_view label, const toon::Surfaces& figure, const View& view) {
    // The elevation is passed on because from() would otherwise reset it to 0.
    add("", figure, view.from(FRONT, view.elevation));
    add(label, figure, view.from(SIDE, view.elevation));
    add("", figure, view.from(BACK, view.elevation));
}

Image Sheet::image() const {
    const int cell_height = picture_size_.height + LABEL_HEIGHT;
    const int top = title_.empty() ? 0 : TITLE_HEIGHT;
    // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows, and no cells give none. columns_
    // must be at least 1.
    const int rows = (static_cast<int>(cells_.size()) + columns_ - 1) / columns_;
    Image sheet({columns_ * picture_size_.width, top + rows * cell_height}, BACKDROP);
    sheet.paste(0, 0, caption(title_, {sheet.size().width, top}, TEXT, BACKDROP));
    for (int at = 0; at < static_cast<int>(cells_.size()); ++at) {
        sheet.paste(at % columns_ * picture_size_.width, top + at / columns_ * cell_height, cells_[at]);
    }
    return sheet;
}

}  // namespace ithmoor::portrait
