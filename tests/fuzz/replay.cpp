// Stands in for libFuzzer's main: feeds every file of one folder to the fuzz target.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <corpus folder>\n";
        return 2;
    }
    int replayed = 0;
    // Goes through the folder itself without descending, and throws if it cannot be opened.
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> input(std::istreambuf_iterator<char>(file), {});
        // An input that breaks the target aborts the whole run here, so the count below is reached
        // only if all passed.
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ++replayed;
    }
    std::cout << "replayed " << replayed << " inputs\n";
    // An empty folder counts as failure, since it would have tested nothing.
    return replayed > 0 ? 0 : 1;
}
