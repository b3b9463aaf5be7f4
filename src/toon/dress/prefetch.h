#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "base/channel.h"
#include "base/result.h"
#include "toon/dress/order.h"

namespace ithmoor::toon {

/// Dresses the near and mid figures of characters on a thread of its own, while they are still far away.
///
/// One thread at a time uses it, and never waits for a figure. Nor does destroying it wait: the thread finishes the
/// figure in hand, drops the orders that are left and ends.
class Prefetch {
public:
    /// With so many keys queued, the next request first clears everything. This bounds the figures that nobody takes.
    static constexpr std::size_t MAX_QUEUED = 128;

    Prefetch();

    /// Starts the thread. Without one, or once a fault has ended it, requests are simply never served.
    [[nodiscard]] Result<> start();

    /// Queues an order, unless its key has been queued since the last clearing. The near figure comes first.
    void request(const Order& order);

    /// Never true of the far level.
    [[nodiscard]] bool is_prepared(const std::string& key, Level level) const;

    /// Takes a figure out, if it is ready. It is not prepared a second time.
    [[nodiscard]] std::optional<Figure> prepared_of(const std::string& key, Level level);

    /// Forgets the queued keys and the figures that are ready. Orders that are still waiting go ahead.
    void clear();

private:
    class Shelf;

    std::shared_ptr<Shelf> prepared_;
    std::optional<Sender<Order>> queue_;
    std::unordered_set<std::string> queued_;
};

}  // namespace ithmoor::toon
