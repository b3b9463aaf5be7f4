/*
 * Gives a test its own folder under the system's temporary path, with short ways to name, write
 * and read files in it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace ithmoor::net {

/// A new, empty folder that lasts as long as this object.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp writes the chosen name over the six X's, so it needs a string it can change.
        std::string name = std::filesystem::temp_directory_path() / "ithmoor-XXXXXX";
        path_ = mkdtemp(name.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] std::string operator/(const std::string& name) const { return path_ / name; }

    // The temporary stream closes as the statement ends, so the text can be read on return.
    void write(const std::string& name, const std::string& text) const { std::ofstream(path_ / name) << text; }

    [[nodiscard]] std::string read(const std::string& name) const {
        std::ifstream file(path_ / name);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::filesystem::path path_;
};

}  // namespace ithmoor::net
