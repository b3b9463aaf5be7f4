#include "net/session_file.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/lasting.h"
#include "base/text.h"
#include "base/utf8.h"
#include "net/descriptor.h"

namespace ithmoor::net {
namespace {

namespace fs = std::filesystem;

constexpr mode_t OWNER_ONLY = S_IRUSR | S_IWUSR;
constexpr int MAX_LINKS = 40;

/// Without O_NONBLOCK, opening a named pipe would wait for ever with the ledger locked.
constexpr int OPEN_FLAGS = O_CLOEXEC | O_NONBLOCK;

constinit std::atomic<std::uint64_t> sessions_started = 0;

struct Ledger {
    std::mutex mutex;
    std::map<std::string, std::uint64_t> latest_user;  ///< By resolved path, the highest number that used the file.
};

Ledger& ledger() {
    static Lasting<Ledger> instance;
    return *instance;
}

/// Where the path leads once every link is followed. The file itself need not exist.
Result<fs::path> resolve_links(const std::string& text) {
    if (text.empty()) return os_error(ENOENT);
    if (text.find('\0') != std::string::npos) return fail("the path contains a NUL byte");

    fs::path path = fs::path(".") / text;
    for (int links = 0; links < MAX_LINKS; ++links) {
        std::error_code error;
        const fs::path folder = fs::canonical(path.parent_path(), error);
        if (error) return os_error(error.value());
        const fs::path link = fs::read_symlink(path, error);
        if (error) return folder / path.filename();
        path = folder / link;
    }
    return os_error(ELOOP);
}

std::optional<std::string> read_whole(const fs::path& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | OPEN_FLAGS));
    if (!file) return std::nullopt;
    std::string text;
    for (std::array<char, 512> piece{};;) {
        const ssize_t count = read(file.get(), piece.data(), piece.size());
        if (count == 0) return text;
        if (count > 0) text.append(piece.data(), static_cast<std::size_t>(count));
        if (count < 0 && errno != EINTR) return std::nullopt;
    }
}

Result<> write_whole(const Descriptor& file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = write(file.get(), text.data(), text.size());
        if (count >= 0) text.remove_prefix(static_cast<std::size_t>(count));
        if (count < 0 && errno != EINTR) return os_error(errno);
    }
    return {};
}

Result<> write_in_place(const fs::path& path, std::string_view text) {
    const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | OPEN_FLAGS, OWNER_ONLY));
    if (!file) return os_error(errno);
    struct stat status {};
    if (fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode)) fchmod(file.get(), OWNER_ONLY);
    return write_whole(file, text);
}

/// Puts the bytes on the disk, so that the rename that follows leaves either the old file or the new one.
bool flush_to_disk(const Descriptor& file) {
#ifdef __APPLE__
    // There fsync leaves them in the drive's cache. Some file systems lack the full flush.
    if (fcntl(file.get(), F_FULLFSYNC) == 0) return true;
#endif
    return fsync(file.get()) == 0;
}

/// Writes a new file beside the target and renames it over the target.
Result<> replace(const fs::path& target, std::string_view text) {
    std::string temporary = target.parent_path() / ".session-XXXXXX";
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (!file) return os_error(errno);

    Result<> replaced = write_whole(file, text);
    if (replaced && (!flush_to_disk(file) || rename(temporary.c_str(), target.c_str()) != 0))
        replaced = os_error(errno);
    if (!replaced) unlink(temporary.c_str());
    return replaced;
}

bool may_write(const fs::path& path) { return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; }

Result<> store(const fs::path& target, std::string_view text) {
    struct stat status {};
    if (stat(target.c_str(), &status) == 0) {
        // A rename would go through a file's write protection, and would turn a device into a file.
        if (!may_write(target)) return os_error(errno);
        if (!S_ISREG(status.st_mode)) return write_in_place(target, text);
    }
    return may_write(target.parent_path()) ? replace(target, text) : write_in_place(target, text);
}

}  // namespace

SessionFile::SessionFile(std::string path) : path_(std::move(path)), number_(++sessions_started) {}

std::optional<std::string> SessionFile::load() const {
    const auto target = resolve_links(path_);
    if (!target) return std::nullopt;

    const std::lock_guard lock(ledger().mutex);
    const std::optional<std::string> text = read_whole(*target);
    if (!text || !utf8::is_valid(*text) || trim(*text).empty()) return std::nullopt;
    std::uint64_t& latest = ledger().latest_user[*target];
    latest = std::max(latest, number_);
    return std::string(trim(*text));
}

Result<> SessionFile::save(std::string_view token) const {
    const auto target = resolve_links(path_);
    if (!target) return error_of(target);

    const std::lock_guard lock(ledger().mutex);
    std::uint64_t& latest = ledger().latest_user[*target];
    if (latest > number_) return {};
    Result<> stored = store(*target, token);
    if (stored) latest = number_;
    return stored;
}

}  // namespace ithmoor::net
