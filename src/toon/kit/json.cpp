/*
 * Parses JSON from the events of nlohmann's parser into flat arrays, and reads it back through
 * views. Finished values wait on a stack; when their array or object ends, they move together into
 * the list of children, and a range that names them goes on the stack in their place. Children are
 * therefore stored before their parent, and the root is the last value to wait. Strings and keys
 * share one run of characters, also named by ranges.
 */
#include "toon/kit/json.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace ithmoor::toon::kit {

/// Takes the parser's events. A value waits on a stack until its array or object ends.
class Json::Builder final : public nlohmann::json::json_sax_t {
public:
    explicit Builder(std::size_t text_size) {
        constexpr std::size_t USUAL_BYTES_PER_VALUE = 10;
        document_.children_.reserve(text_size / USUAL_BYTES_PER_VALUE);
        // An escape decodes to no more bytes than it is written with, so all strings and keys fit
        // into this.
        document_.characters_.reserve(text_size);
    }

    bool null() override { return add(std::monostate{}); }
    bool boolean(bool value) override { return add(value); }
    // The parser reports integers with a minus sign here and the others as unsigned, which is what
    // `natural` relies on.
    bool number_integer(std::int64_t value) override { return add(value); }
    bool number_unsigned(std::uint64_t value) override { return add(value); }
    bool number_float(double value, const std::string& /*spelling*/) override { return add(value); }
    bool string(std::string& value) override { return add(store(value)); }
    bool binary(binary_t& /*never_in_a_text*/) override { return null(); }
    bool start_array(std::size_t /*size*/) override { return open(); }
    bool start_object(std::size_t /*size*/) override { return open(); }
    // `close` runs before `add`, and so has put back this array's own key by the time `add` reads
    // it.
    bool end_array() override { return add(Array{close()}); }
    bool end_object() override { return add(Object{close()}); }

    bool key(std::string& name) override {
        key_ = store(name);
        return true;
    }

    bool parse_error(std::size_t /*at*/, const std::string& /*token*/,
                     const nlohmann::json::exception& error) override {
        error_ = error.what();
        return false;
    }

    Result<Json> finish() && {
        if (!error_.empty()) return fail("{}", error_);
        // A parse without error leaves one value waiting. After an error the stack may be empty,
        // hence the check above.
        document_.root_ = waiting_.back();
        return std::move(document_);
    }

private:
    /// An array or object that has begun.
    struct Open {
        Text key;
        // How many values were waiting when it began; those above that mark are its children.
        std::size_t first_waiting = 0;
    };

    static Range range(std::size_t first, std::size_t count) {
        return {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(count)};
    }

    template <class T>
    bool add(T content) {
        // An array's elements get whatever key came last, which does no harm, as keys are compared
        // only among an object's members.
        waiting_.push_back({content, key_});
        return true;
    }

    Text store(const std::string& text) {
        const Text stored{range(document_.characters_.size(), text.size())};
        document_.characters_ += text;
        return stored;
    }

    bool open() {
        open_.push_back({key_, waiting_.size()});
        return true;
    }

    // For {"a":[1,2]}, the end of the array moves 1 and 2 to children 0 and 1, and the range (0,
    // 2) then waits under the key "a". The end of the object moves that to child 2.
    Range close() {
        const Open closing = open_.back();
        open_.pop_back();
        const std::span<const Value> children = std::span(waiting_).subspan(closing.first_waiting);
        const Range stored = range(document_.children_.size(), children.size());
        document_.children_.insert(document_.children_.end(), children.begin(), children.end());
        // Only after the copy, as `children` looks into this very stack.
        waiting_.resize(closing.first_waiting);
        key_ = closing.key;
        return stored;
    }

    Json document_;
    std::vector<Value> waiting_;
    std::vector<Open> open_;
    Text key_;
    std::string error_;
};

Result<Json> Json::parse(std::span<const std::uint8_t> text) {
    Builder builder(text.size());
    // The returned flag is not needed, as a failed parse has left its message in the builder.
    nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder);
    return std::move(builder).finish();
}

Json::View Json::root() const { return {*this, &root_}; }

Json::View Json::View::operator[](std::string_view key) const {
    // A missing value or one of another type acts as an object without members, so the loop is
    // skipped.
    const Object members = as<Object>().value_or(Object{});
    for (std::uint32_t left = members.count; left > 0; --left) {
        const Value& member = document_->children_[members.first + left - 1];
        if (document_->characters_of(member.key) == key) return {*document_, &member};
    }
    return {*document_, nullptr};
}

Json::View Json::View::operator[](std::uint64_t index) const {
    const Array elements = as<Array>().value_or(Array{});
    return {*document_, index < elements.count ? &document_->children_[elements.first + index] : nullptr};
}

std::optional<std::size_t> Json::View::array_size() const {
    if (const auto elements = as<Array>()) return elements->count;
    return std::nullopt;
}

std::optional<std::string_view> Json::View::text() const {
    if (const auto stored = as<Text>()) return document_->characters_of(*stored);
    return std::nullopt;
}

std::optional<double> Json::View::number() const {
    // Tries the three stored forms in turn. Integers beyond 2^53 may be rounded to the nearest
    // double.
    if (const auto whole = natural()) return static_cast<double>(*whole);
    if (const auto negative = as<std::int64_t>()) return static_cast<double>(*negative);
    return as<double>();
}

}  // namespace ithmoor::toon::kit
