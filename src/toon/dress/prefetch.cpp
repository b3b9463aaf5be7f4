/*
 * Passes orders from the calling thread through a channel to a worker, which dresses them and puts
 * the figures on a mutex-guarded shelf, where the caller finds them by key and level. The set of
 * queued keys has no lock, as the worker never touches it. Dropping the sender is what ends the
 * worker.
 */
#include "toon/dress/prefetch.h"

#include <map>
#include <mutex>
#include <utility>

#include "base/thread.h"

namespace ithmoor::toon {

/// The finished figures, which both threads share.
class Prefetch::Shelf {
public:
    // Replaces a figure already there: after a clearing, a key can be queued again while its
    // earlier order still waits.
    void put(const std::string& key, Level level, Figure dressed) {
        const std::lock_guard lock(mutex_);
        figures_.insert_or_assign({key, level}, std::move(dressed));
    }

    bool holds(const std::string& key, Level level) const {
        const std::lock_guard lock(mutex_);
        return figures_.contains({key, level});
    }

    std::optional<Figure> take(const std::string& key, Level level) {
        const std::lock_guard lock(mutex_);
        auto entry = figures_.extract({key, level});
        if (!entry) return std::nullopt;
        return std::move(entry.mapped());
    }

    void clear() {
        const std::lock_guard lock(mutex_);
        figures_.clear();
    }

    /// The thread's whole life. Once the sender is gone, nobody is left to take what it would dress.
    void stock(Receiver<Order>& orders) {
        while (const std::optional<Order> order = orders.receive()) {
            for (const Level level : {Level::Near, Level::Mid}) {
                if (orders.senders_gone()) return;
                // The figure is dressed before `put` takes the lock, so lookups wait only for the
                // move into the map.
                put(order->key(), level, order->dress(level));
            }
        }
    }

private:
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, Level>, Figure> figures_;
};

Prefetch::Prefetch() : prepared_(std::make_shared<Shelf>()) {}

Result<> Prefetch::start() {
    auto channel = Channel<Order>::open();
    queue_ = std::move(channel.sender);
    // The thread shares ownership of the shelf, which must outlive a `Prefetch` destroyed in
    // mid-figure.
    return start_thread("toon-prefetch",
                        [shelf = prepared_, orders = std::move(channel.receiver)]() mutable { shelf->stock(orders); });
}

void Prefetch::request(const Order& order) {
    // Clearing comes before the insertion, so with 128 keys queued the next request leaves just
    // its own.
    if (queued_.size() >= MAX_QUEUED) clear();
    const bool is_new = queued_.insert(order.key()).second;
    if (is_new && queue_) queue_->send(order);
}

bool Prefetch::is_prepared(const std::string& key, Level level) const { return prepared_->holds(key, level); }

std::optional<Figure> Prefetch::prepared_of(const std::string& key, Level level) { return prepared_->take(key, level); }

void Prefetch::clear() {
    queued_.clear();
    prepared_->clear();
}

}  // namespace ithmoor::toon
