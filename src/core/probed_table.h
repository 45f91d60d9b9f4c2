#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace core {

/// Values by key in one array of slots, probed from a key's hash onwards. A value lies in its key's slot, so
/// that a look-up that finds it reads one place of memory, where a map of nodes reads a bucket and then a
/// node elsewhere. It is meant for sums that many rows add to, over a few thousand keys.
///
/// A reference to a value holds until a key is added, which may move every slot; looking up keys that are
/// there already moves nothing. The order in which forEach() visits is that of the slots, which is no order
/// that a caller may rely on.
///
/// The hash and the comparison may take other types than the key, such as a std::string_view for a key
/// that is a std::string, so that a look-up builds no key until one is added.
template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<>>
class ProbedTable {
public:
    template <class Lookup>
    Value& operator[](const Lookup& key)
    {
        // At most half the slots are used, so that a probe soon meets a free one.
        if (2 * (size_ + 1) > slots_.size())
            grow();
        const std::size_t hash = Hash{}(key);
        const std::size_t last = slots_.size() - 1;
        for (std::size_t at = hash & last;; at = (at + 1) & last) {
            Slot& slot = slots_[at];
            if (!slot.used) {
                slot = {hash, true, Key(key), Value{}};
                ++size_;
                return slot.value;
            }
            if (slot.hash == hash && Equal{}(slot.key, key))
                return slot.value;
        }
    }

    /// The value of the key, or null when it has none; adds nothing.
    template <class Lookup>
    const Value* find(const Lookup& key) const
    {
        if (slots_.empty())
            return nullptr;
        const std::size_t hash = Hash{}(key);
        const std::size_t last = slots_.size() - 1;
        for (std::size_t at = hash & last; slots_[at].used; at = (at + 1) & last) {
            if (slots_[at].hash == hash && Equal{}(slots_[at].key, key))
                return &slots_[at].value;
        }
        return nullptr;
    }

    std::size_t size() const { return size_; }

    /// Calls visit(key, value) for each key.
    template <class Visit>
    void forEach(const Visit& visit) const
    {
        for (const Slot& slot : slots_) {
            if (slot.used)
                visit(slot.key, slot.value);
        }
    }

private:
    struct Slot {
        std::size_t hash = 0;
        bool used = false;
        Key key{};
        Value value{};
    };

    void grow()
    {
        std::vector<Slot> old(std::max<std::size_t>(1024, 2 * slots_.size()));
        std::swap(old, slots_);
        const std::size_t last = slots_.size() - 1;
        for (Slot& slot : old) {
            if (!slot.used)
                continue;
            std::size_t at = slot.hash & last;
            while (slots_[at].used)
                at = (at + 1) & last;
            slots_[at] = std::move(slot);
        }
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

} // namespace core
