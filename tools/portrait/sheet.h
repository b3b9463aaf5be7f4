#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "portrait/image.h"
#include "portrait/render.h"

namespace ithmoor::portrait {

/// Labelled pictures of one size, in rows.
class Sheet {
public:
    /// An empty title leaves the heading out.
    Sheet(std::string title, int columns, Size picture_size);

    void add(std::string_view label, const toon::Surfaces& figure, const View& view = {});

    /// Three pictures: from the front, the side and the back.
    void add_turnaround(std::string_view label, const toon::Surfaces& figure, const View& view = {});

    [[nodiscard]] Image image() const;

private:
    std::string title_;
    int columns_;
    Size picture_size_;
    std::vector<Image> cells_;
};

}  // namespace ithmoor::portrait
