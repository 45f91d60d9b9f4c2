#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace core {

/// Values by key, found through an array of slots that is probed from a key's hash onwards. A slot holds a
/// key's hash and the place of its entry, so that the slots stay small enough to lie in the processor's cache
/// while a look-up reads one of them, and then the entry. It is meant for sums that many rows add to, over
/// a few thousand keys.
///
/// The entries lie in one array in the order in which their keys were first met, which is the order of
/// forEach(). A reference to a value holds until a key is added, which may move every entry; looking up keys
/// that are there already moves nothing.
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
        if (2 * (entries_.size() + 1) > slots_.size())
            grow();
        const std::size_t hash = Hash{}(key);
        const std::size_t last = slots_.size() - 1;
        for (std::size_t at = hash & last;; at = (at + 1) & last) {
            Slot& slot = slots_[at];
            if (slot.entry == 0) {
                entries_.push_back({Key(key), Value{}});
                slot = {hash, entries_.size()};
                return entries_.back().value;
            }
            Entry& entry = entries_[slot.entry - 1];
            if (slot.hash == hash && Equal{}(entry.key, key))
                return entry.value;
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
        for (std::size_t at = hash & last; slots_[at].entry != 0; at = (at + 1) & last) {
            const Entry& entry = entries_[slots_[at].entry - 1];
            if (slots_[at].hash == hash && Equal{}(entry.key, key))
                return &entry.value;
        }
        return nullptr;
    }

    std::size_t size() const { return entries_.size(); }

    /// Calls visit(key, value) for each key, in the order in which the keys were added.
    template <class Visit>
    void forEach(const Visit& visit) const
    {
        for (const Entry& entry : entries_)
            visit(entry.key, entry.value);
    }

private:
    struct Slot {
        std::size_t hash = 0;
        /// The place of its entry plus one, or 0 when the slot is free.
        std::size_t entry = 0;
    };
    struct Entry {
        Key key;
        Value value;
    };

    void grow()
    {
        std::vector<Slot> slots(std::max<std::size_t>(1024, 2 * slots_.size()));
        const std::size_t last = slots.size() - 1;
        for (const Slot& slot : slots_) {
            if (slot.entry == 0)
                continue;
            std::size_t at = slot.hash & last;
            while (slots[at].entry != 0)
                at = (at + 1) & last;
            slots[at] = slot;
        }
        slots_ = std::move(slots);
    }

    std::vector<Slot> slots_;
    std::vector<Entry> entries_;
};

} // namespace core
